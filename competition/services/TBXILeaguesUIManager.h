#pragma once
// What the leagues manager asks of the leagues screens: the hub (opened
// plainly or in the end-of-game mode with its points animation), its refresh
// and the promotion popup naming the new tier. The screens' manager is made
// by the game's leagues manager; without it nothing is shown and every
// completion runs at once.
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Texture;
}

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

    // --- The special opponent's popups and hub pieces ------------------------------------
    // Each popup calls each of its callbacks at most once, and the one that
    // closes it exactly once (at once when it cannot be shown).
    // A new opponent arrived: its name, title, body text and portrait (may
    // be none).
    virtual void ShowNewSpecialOpponentPopup(const std::string& opponentName,
                                             const std::string& title, const std::string& body,
                                             std::shared_ptr<const Engine::Texture> portrait,
                                             std::function<void()> onPopupClosed) = 0;
    // The player may give up the next match against the opponent.
    virtual void ShowSpecialOpponentOptOutPopup(const std::string& opponentName,
                                                std::function<void()> onConfirm,
                                                std::function<void()> onCancel) = 0;
    // An XP boost was earned: false, with nothing shown and onComplete not
    // called, when the popup cannot be made.
    virtual bool ShowSpecialOpponentXPBoostEarnedPopup(std::function<void()> onComplete,
                                                       bool skipToAnimation,
                                                       const std::string& alternateText) = 0;
    // A cosmetic reward was earned: its type name, the alternate text (may
    // be empty), the equip action and the completion.
    virtual void ShowSpecialOpponentEquipRewardPopup(const std::string& rewardTypeName,
                                                     const std::string& alternateText,
                                                     std::function<void()> onEquip,
                                                     std::function<void()> onComplete) = 0;
    // Rewards of earlier opponents were granted: one OK button.
    virtual void ShowSpecialOpponentRetroactiveRewardsPopup(const std::string& title,
                                                            const std::string& body,
                                                            std::function<void()> onClose) = 0;
    // The opponent's row and the next-game panel after a bought match.
    virtual void UpdateSpecialOpponentLeaderboardLineItemState() = 0;
    virtual void PlaySpecialOpponentAnimationsFromCompletingRV() = 0;
};

}  // namespace TBX::Leagues
