#pragma once
// What the leagues manager asks of the leagues screens: the hub (opened
// plainly or in the end-of-game mode with its points animation), its refresh
// and the promotion popup naming the new tier. The screens' manager is made
// by the game's leagues manager; without it nothing is shown and every
// completion runs at once.
#include <functional>

namespace TBX::Leagues {

class TBXILeaguesUIManager {
public:
    virtual ~TBXILeaguesUIManager() = default;

    virtual void InitUI() = 0;
    virtual void ShowLeaguesHubUI(bool endGameFlowAnimations, bool checkPreLaunchActions,
                                  bool checkPostLaunchActions) = 0;
    // Nothing while the hub is closed.
    virtual void RefreshHubUI(bool shouldScrollToPlayer, bool needsToPlayRankAnimation) = 0;
    // Starts the hub's end-of-game animation (from previous to current points).
    virtual void SetupLeaguesHubUIAnimation() = 0;
    virtual void ShowLeaguesPromotedPopup(std::function<void()> onCompletion) = 0;
    virtual bool IsShowingHub() const = 0;
    virtual void DimissLeaguesHubUI(bool dismissImmediately) = 0;
    // The end of the hub's end-of-game animation reaches the hub (its back
    // key works again).
    virtual void OnLeaguesHubPointsAnimationFinished() = 0;
    // The first-time help popup.
    virtual void ShowLeaguesInfoPopup() = 0;
};

}  // namespace TBX::Leagues
