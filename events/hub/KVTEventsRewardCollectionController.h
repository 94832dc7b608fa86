#pragma once
// The reward collection: a full-screen popup of everything earned in events,
// one calendar year per page. Closing it clears the newly-earned marks of
// every entry; it destroys its scene object once dismissed. The back key acts
// as the close button.
//
// Data fields: "layoutPrefabs", "dimmer" (KVTBackgroundDimmer id).
#include <memory>
#include <vector>

#include "events/hub/KVTEventsRewardCollectionElements.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::Events::UI {

class KVTEventsRewardCollectionController
    : public KVT::UI::KVTMultiLayoutUI<KVTEventsRewardCollectionElements>,
      public virtual KVT::UI::KVTIDimmableView,
      public KVT::UI::KVTIFullScreenCover {
public:
    static void DescribeFields(Engine::FieldTable<KVTEventsRewardCollectionController>& t);

    // Wires the arrows and the close button of every layout.
    void InitButtons();
    void SetRewardCollectionData(std::shared_ptr<const KVTEventsRewardCollectionPrefabsSO> prefabs,
                                 const std::vector<KVTEventsRewardCollectionData>& records);
    void SetRewardsPageYearToShow(System::DateTime year);
    void HandleCloseButtonClicked();
    System::DateTime rewardPageYearShown() const { return rewardPageYearShown_; }

    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}
    bool IsCovering() override;
    // The displayed layout's list is being scrolled: the frame-rate limiter
    // holds the full rate while it is, from shown to dismissed.
    bool ShouldBlockFrameRateLimiter() const;

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;

protected:
    void OnDestroyed() override;

private:
    System::DateTime rewardPageYearShown_{};
};

}  // namespace KVT::Events::UI
