#pragma once
// The leagues hub screen: one TBXLeaguesHubElements per layout kind, the
// shown one taking the frame update, the back key (consumed; ignored while
// the end-of-game animation plays) and the end-of-game animation. A
// rotation ends every animation at its final state and refreshes the hub
// without a rank animation. Made anew for each opening from the screen
// table; destroyed after its dismissal, when the leagues UI manager forgets
// it (only when it still points to this hub).
//
// Data fields: "layoutPrefabs", "dimmer" (KVTBackgroundDimmer id),
// "onlyDimTablet", "clickingDimmerDismissesView".
#include "competition/leagues/screens/TBXLeaguesHubElements.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace TBX::Leagues {

class TBXLeaguesHubController : public KVT::UI::KVTPresentedMultiLayoutUI<TBXLeaguesHubElements>,
                                public virtual KVT::UI::KVTIDimmableView,
                                public KVT::UI::KVTIFullScreenCover {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesHubController>& t);

    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return _onlyDimTablet; }
    bool clickingDimmerDismissesView() override { return _clickingDimmerDismissesView; }
    void ViewDismissedByClickingDimmer() override {}
    // A layout that covers the screen (its template says so) hides what lies
    // below: the table then stops drawing under the hub.
    bool IsCovering() override {
        return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
    }
    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;

    void RefreshHub(bool shouldScrollToPlayer, bool needsToPlayRankAnimation);
    void HandleEndGameLeaguesHubAnimation();
    void OnLeaguesHubPointsAnimationFinished();
    void UpdatePlayersNicknameInHubs(const std::string& nickname);
    void UpdateSpecialOpponentLeaderboardLineItemState();
    void HandleCloseButtonClicked(bool userPressedCloseButton);
    void HandleSpecialOpponentOptOutButtonClicked();
    void ForceUpdateParticipantsNewRankPosition();

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;
    bool _onlyDimTablet = false;
    bool _clickingDimmerDismissesView = false;
    bool isAnimationPlaying = false;
};

}  // namespace TBX::Leagues
