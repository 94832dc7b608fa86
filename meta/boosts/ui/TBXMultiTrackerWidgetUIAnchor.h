#pragma once
// The table's spot for widget trackers of several features, used as a
// stack: only the top tracker is subscribed, and not before the owner's
// first update. Visibility and touchability pass to the top tracker when it
// can take them.
#include <vector>

#include "meta/boosts/ui/TBXWidgetUIAnchorBase.h"
#include "ui/shell/cardgame/TBXIMultiTrackerWidgetUIAnchor.h"

namespace TBX::UI {

class TBXMultiTrackerWidgetUIAnchor : public TBXWidgetUIAnchorBase,
                                      public TBXIMultiTrackerWidgetUIAnchor {
public:
    void DoFirstUpdate() override { TBXWidgetUIAnchorBase::DoFirstUpdate(); }
    TBXIWidgetTracker* tracker() const override {
        return trackers.empty() ? nullptr : trackers.back();
    }
    bool requiresInitialization() const override { return true; }

    Engine::Object& GetAnchorObject() override { return GetObject(); }
    void PushTracker(TBXIWidgetTracker* newTracker) override;
    bool RemoveTracker(TBXIWidgetTracker* oldTracker);
    void SetTrackerVisibility(bool show) override;
    void SetTrackerInteractable(bool flag) override;
    const std::vector<TBXIWidgetTracker*>& Trackers() const { return trackers; }

private:
    void ApplyToggles(TBXIWidgetTracker* t) const;

    std::vector<TBXIWidgetTracker*> trackers;
    bool shouldBeVisible = true;
    bool shouldBeInteractable = true;
};

}  // namespace TBX::UI
