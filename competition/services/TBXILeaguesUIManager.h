#pragma once
// What the leagues manager asks of the leagues screens: the hub (opened
// plainly or in the end-of-game mode with its points animation), its refresh
// and the promotion popup naming the new tier. The screens' manager is made
// by the game's leagues manager; without it nothing is shown and every
// completion runs at once. Every popup calls its completion once, when it
// closes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundations/time/DateTime.h"

namespace Engine {
class Texture;
}

namespace TBX::Leagues {

class TBXLeaguesSeasonsMonthArchive;
class TBXLeaguesParticipantData;

// A leagues message popup: texts are text keys (or plain texts), one button.
struct TBXLeaguesMessagePopup {
    std::string title;
    std::string body;
    std::string button;
    std::string image;
};

// A leagues message box with two buttons: texts are shown as given (the
// caller translates), each action runs when its button is pressed, the
// cancel action when the back key closes a cancelable box, and the dismissed
// action once when the box has gone, whichever way it closed.
struct TBXLeaguesChoicePopup {
    enum class Color { Blue, Grey, Red, Green };
    std::string title;
    std::string body;
    // The secondary grey text under the main text; empty for none.
    std::string secondaryText;
    std::string image;
    std::string button1;
    Color button1Color = Color::Blue;
    std::function<void()> onButton1;
    std::string button2;
    Color button2Color = Color::Grey;
    std::function<void()> onButton2;
    bool cancelable = false;
    std::function<void()> onCancel;
    std::function<void()> onDismissed;
    // Made from the leagues screen table's reminders message box (the
    // rulesets' reminders); the plain message box when the table has none.
    bool fromRemindersTemplate = false;
};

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
    // The mini hub panel shown after a game, and its dismissal (once its
    // minimum time has passed when its animations were still waited for).
    virtual bool IsShowingMiniLeagueHub() const = 0;
    virtual void CallDismissalOfMiniPanelHubUI() = 0;
    // The end of the hub's end-of-game animation reaches the hub (its back
    // key works again).
    virtual void OnLeaguesHubPointsAnimationFinished() = 0;
    // The first-time help popup.
    virtual void ShowLeaguesInfoPopup() = 0;

    // --- Popups of the hub's steps ---------------------------------------------------------
    // The seasons' message boxes (seasons removed, tier rebalance, resets removed).
    virtual void ShowLeaguesMessagePopup(const TBXLeaguesMessagePopup& popup,
                                         std::function<void()> onClosed) = 0;
    virtual void ShowSeasonsFTUEPopup(std::function<void()> onClosed) = 0;
    // "Season completed" for the month of the date.
    virtual void ShowSeasonCompletedText(KVT::System::DateTime completedSeason,
                                         std::function<void()> onClosed) = 0;
    virtual void ShowSeasonsSummary(const TBXLeaguesSeasonsMonthArchive& month, std::int32_t year,
                                    bool isShowingSummaryFromBadgeCollection,
                                    std::function<void()> onClosed) = 0;
    // The badge earned for the month: the season start/end popup when the
    // month knows no season start (withSummary false), else the summary's
    // badge popup.
    virtual void ShowSeasonsBadgeAwardedPopup(const TBXLeaguesSeasonsMonthArchive& month,
                                              std::int32_t year, bool withSummary,
                                              std::function<void()> onClosed) = 0;
    // The badge collection at the year with the new badge landing in its
    // month's slot, then dismissed towards the hub's season badge.
    virtual void ShowSeasonsBadgeCollectionUI(std::int32_t year, std::int32_t landingMonth,
                                              std::function<void()> onClosed) = 0;
    // A two-button message box (the champions' and the rulesets' prompts).
    virtual void ShowLeaguesChoicePopup(const TBXLeaguesChoicePopup& popup) = 0;

    // --- The champions tiers' popups ----------------------------------------------------------
    // The notice after the first promotion into a champions tier with
    // threshold rules.
    virtual void ShowChampionsFirstTimePointsPromotionPopup(std::function<void()> onComplete) = 0;
    // The champions information popup; onClose runs when it closes (at once
    // when it cannot be shown).
    virtual void ShowChampionsInfoPopup(std::function<void()> onClose) = 0;
    // The end of a weekly promotion-zone frame: the user's placement,
    // whether the user promoted, the rivals who promoted too; onCompletion
    // runs once, when the popup starts to close.
    virtual void ShowChampionsTimeEndedPopup(
        std::int32_t playerPlacement, bool shouldPromote,
        const std::vector<std::shared_ptr<TBXLeaguesParticipantData>>& promotableBots,
        std::function<void()> onCompletion) = 0;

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
