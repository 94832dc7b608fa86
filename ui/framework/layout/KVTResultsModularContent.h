#pragma once
// A feature's own block on the framework's results screen: it carries the
// layout it was made for and follows the screen's life. Features below the
// card game make their blocks on it; the results screen above them hosts them.
#include "foundations/core/KVTTimeVals.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::UI {

class KVTResultsController;

class KVTResultsModularContent : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTResultsModularContent> t) {
        KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    }
    virtual void Init(KVTResultsController& controller) { (void)controller; }
    virtual void ContainerWasShown(KVTResultsController& controller) { (void)controller; }
    virtual void ContainerWillBeDismissed(KVTResultsController& controller) { (void)controller; }
    virtual void ContainerWasDismissed(KVTResultsController& controller) { (void)controller; }
    virtual void DoUpdate(Common::KVTTimeVals timeVals) { (void)timeVals; }
};

}  // namespace KVT::UI
