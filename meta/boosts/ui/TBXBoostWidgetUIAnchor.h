#pragma once
// A spot that shows a boost's widget while it is enabled: its dynamic
// tracker (location key from the template, or given by code) makes the
// widget under the anchor.
//
// Data fields: "locationStringKey" (makes the tracker, its parent the
// anchor's object).
#include <memory>
#include <string>

#include "engine/core/FieldTable.h"
#include "meta/boosts/ui/TBXBoostWidgetTrackerDynamic.h"
#include "meta/boosts/ui/TBXWidgetUIAnchorBase.h"

namespace TBX::Boosts {

class TBXBoostWidgetUIAnchor : public TBX::UI::TBXWidgetUIAnchorBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXBoostWidgetUIAnchor> t);

    TBX::UI::TBXIWidgetTracker* tracker() const override { return boostTracker.get(); }
    TBXBoostWidgetTrackerDynamic* dynamicTracker() const { return boostTracker.get(); }
    // Gives the anchor its tracker; it subscribes at the next enable.
    void SetTracker(std::unique_ptr<TBXBoostWidgetTrackerDynamic> newTracker);
    std::string LocationStringKey() const;
    void SetLocationStringKey(std::string key);

protected:
    void OnDestroyed() override;

private:
    std::unique_ptr<TBXBoostWidgetTrackerDynamic> boostTracker;
};

}  // namespace TBX::Boosts
