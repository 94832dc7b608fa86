#pragma once
// One layout of a dynamic event's screen: it keeps what the screen was opened
// with and receives every step the controller forwards. Derived elements
// draw the event; this base stores and forwards.
//
// Data fields: the layout and presentation fields of every element.
#include <memory>
#include <string>

#include "engine/core/FieldTable.h"
#include "foundations/core/KVTTimeVals.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace TBX::DynamicEvent {

class TBXIDynamicEventInstance;
class TBXIDynamicEventManager;
class TBXIDynamicEventScreenController;

class TBXDynamicEventScreenElementBase : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXDynamicEventScreenElementBase> t) {
        KVT::UI::DescribeLayoutPresentationFields(t);
    }

    virtual void Init(TBXIDynamicEventManager* manager,
                      std::shared_ptr<TBXIDynamicEventInstance> instance,
                      const std::string& argEntryPoint,
                      TBXIDynamicEventScreenController* argController);
    virtual void DoUpdate(KVT::Common::KVTTimeVals) {}
    virtual void HandleScreenSizeChanged(const KVT::UI::KVTLayout&) {}
    virtual void ViewWillBeShown() = 0;
    virtual void ViewWasShown() = 0;
    // Destroys the element's object.
    virtual void Dismiss();

    TBXIDynamicEventManager* eventManager = nullptr;
    std::shared_ptr<TBXIDynamicEventInstance> optionalEventInstance;
    std::string entryPoint;
    TBXIDynamicEventScreenController* controller = nullptr;
};

}  // namespace TBX::DynamicEvent
