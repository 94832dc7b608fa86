#pragma once
// Every leagues screen is opened, refreshed and closed through this one
// object, which the leagues manager keeps in its `uiManager` field: the hub
// (from a menu, or in end-of-game mode with its animation), the mini hub,
// the help and promotion popups, the champions message box, the badge
// collections and the layout fan-out. It also keeps the one points tally
// badge. Screens are made from the screen table at each opening and
// destroyed after their dismissal; the manager holds handles only.
//
// Faults mended: a dismissed hub clears `leaguesHubController` only when it
// still points to that hub; opening while a hub shows refreshes it instead
// of stacking a second one.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/services/TBXICurrentTournamentWinners.h"
#include "competition/services/TBXILeaguesUIManager.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Sprite.h"
#include "foundations/time/DateTime.h"
#include "ui/layout/KVTLayout.h"

namespace Engine {
class World;
}
namespace KVT::UI {
class KVTUIManagerBaseCore;
}
namespace KVT::Timer {
class KVTCountdownTimer;
}
namespace TBX::UI {
class TBXLeaguesLazyLoadingDefinitions;
class TBXSpecialOpponentLazyLoadingDefinitions;
}  // namespace TBX::UI

namespace TBX::Leagues {

class TBXLeaguesBadgeCollectionController;
class TBXLeaguesHubController;
class TBXLeaguesTravelAnimationLeaguesBadge;
class TBXLeaguesSeasonsStartEndController;
class TBXLeaguesSeasonsSummaryTextAnimationController;
class TBXLeaguesHubNextGameView;
class TBXLeaguesManager;

// The leagues manager, when there is one.
TBXLeaguesManager* TheLeaguesManager();
class TBXLeaguesChampionsInfoController;
class TBXLeaguesPointsTallyBadge;
class TBXLeaguesPromotionController;
class TBXSpecialOpponentProgressArchive;

class TBXLeaguesUIManager : public TBXILeaguesUIManager {
public:
    // The tournament's winners mark the hub's rows; a game without the
    // tournament hands one that answers no. All three must outlive this.
    TBXLeaguesUIManager(KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world,
                        const TBX::UI::TBXLeaguesLazyLoadingDefinitions* table,
                        const TBXICurrentTournamentWinners& tournamentWinners);
    ~TBXLeaguesUIManager() override;

    // The leagues manager's screens manager, when it is this class.
    static TBXLeaguesUIManager* Current();
    // The picture of active player `index` (the user's own for the app user).
    static std::shared_ptr<Engine::Sprite> GetActiveLeaguesPlayerAvatar(int index, bool isAppUser);
    static bool IsSpecialOpponent(int activePlayerIndex);
    // The special opponent's archive of that unique id; none without one.
    static const TBXSpecialOpponentProgressArchive* FindSpecialOpponentArchive(
        std::int32_t uniqueId);

    const TBX::UI::TBXLeaguesLazyLoadingDefinitions* GetPrefabDefinitions() const { return table_; }
    KVT::UI::KVTUIManagerBaseCore& ui() { return ui_; }
    const TBXICurrentTournamentWinners& TournamentWinners() const { return tournamentWinners_; }

    // --- TBXILeaguesUIManager ----------------------------------------------------
    void InitUI() override;
    void ShowLeaguesHubUI(bool endGameFlowAnimations, bool checkPreLaunchActions,
                          bool checkPostLaunchActions) override;
    void RefreshHubUI(bool shouldScrollToPlayer, bool needsToPlayRankAnimation) override;
    void SetupLeaguesHubUIAnimation() override;
    void ShowLeaguesPromotedPopup(std::function<void()> onCompletion) override;
    bool IsShowingHub() const override;
    // The hub shows in its end-of-game mode (the testing options' shots).
    bool IsShowingEndGameHub() const { return IsShowingHub() && endGameMode_; }
    // The hub is the top-most view: the screen the player sees now.
    bool IsHubTheScreenShown() const;
    void DimissLeaguesHubUI(bool dismissImmediately) override;
    void OnLeaguesHubPointsAnimationFinished() override;
    void ShowLeaguesInfoPopup() override;
    // The seasons' screens (TBXLeaguesUIManagerSeasons.cpp): each made from
    // the screen table; one that does not load is logged and its completion
    // runs at once, so the hub's steps go on.
    void ShowLeaguesMessagePopup(const TBXLeaguesMessagePopup& popup,
                                 std::function<void()> onClosed) override;
    void ShowSeasonsFTUEPopup(std::function<void()> onClosed) override;
    void ShowSeasonCompletedText(KVT::System::DateTime completedSeason,
                                 std::function<void()> onClosed) override;
    void ShowSeasonsSummary(const TBXLeaguesSeasonsMonthArchive& month, std::int32_t year,
                            bool fromBadgeCollection, std::function<void()> onClosed) override;
    // The popup's button starts the travelling season badge over the popup's
    // badge; the badge collection then lands it.
    void ShowSeasonsBadgeAwardedPopup(const TBXLeaguesSeasonsMonthArchive& month, std::int32_t year,
                                      bool withSummary, std::function<void()> onClosed) override;
    void ShowSeasonsBadgeCollectionUI(std::int32_t year, std::int32_t landingMonth,
                                      std::function<void()> onClosed) override;
    // The special opponent's popups (TBXLeaguesUIManagerSpecialOpponent.cpp):
    // the announcement, opt-out and equip-reward screens; each runs the
    // callback that closes it exactly once (at once when its template does
    // not load). The XP-boost popup is the boosts' own screen, shown through
    // `showXPBoostEarnedPopup`; the retroactive-rewards popup is a message box.
    void ShowNewSpecialOpponentPopup(const std::string& opponentName, const std::string& title,
                                     const std::string& body,
                                     std::shared_ptr<const Engine::Texture> portrait,
                                     std::function<void()> onPopupClosed) override;
    void ShowSpecialOpponentOptOutPopup(const std::string& opponentName,
                                        std::function<void()> onConfirm,
                                        std::function<void()> onCancel) override;
    bool ShowSpecialOpponentXPBoostEarnedPopup(std::function<void()> onComplete,
                                               bool skipToAnimation,
                                               const std::string& alternateText) override;
    void ShowSpecialOpponentEquipRewardPopup(const std::string& rewardTypeName,
                                             const std::string& alternateText,
                                             std::function<void()> onEquip,
                                             std::function<void()> onComplete) override;
    // The reward's popup with its emote (-1 for none) and picture.
    void ShowSpecialOpponentEquipRewardPopup(const std::string& rewardTypeName,
                                             std::int32_t rewardedEmoteId,
                                             std::shared_ptr<const Engine::Texture> rewardImage,
                                             const std::string& alternateText,
                                             std::function<void()> onEquip,
                                             std::function<void()> onComplete);
    void ShowSpecialOpponentRetroactiveRewardsPopup(const std::string& title,
                                                    const std::string& body,
                                                    std::function<void()> onClose) override;
    void UpdateSpecialOpponentLeaderboardLineItemState() override { RefreshHubUI(false, false); }
    // The hub is refreshed, then its shown panel plays the opponent's pop-in
    // and emote (TBXLeaguesUIManagerSpecialOpponent.cpp).
    void PlaySpecialOpponentAnimationsFromCompletingRV() override;

    // --- The rest of the leagues screens -----------------------------------------------
    // The menu form: ShowLeaguesHubUI(false, true, false).
    void ShowLeaguesHubUI() { ShowLeaguesHubUI(false, true, false); }
    void UpdateLeaguesAvatarUINickname(const std::string& nickname);
    std::shared_ptr<Engine::ObjectTemplate> GetLeaguesHubNextGameFooter(
        const KVT::UI::KVTLayout& layout) const;
    bool CanShowMiniPanelHub() const;
    void ShowMiniPanelHub(std::function<void()> onCompletion);
    bool IsShowingMiniLeagueHub() const override;
    void CallDismissalOfMiniPanelHubUI() override;
    void ShowChampionsFirstTimePointsPromotionPopup(std::function<void()> argOnComplete) override;
    void ShowChampionsInfoPopup(std::function<void()> onClose) override;
    void ShowChampionsTimeEndedPopup(
        std::int32_t playerPlacement, bool shouldPromote,
        const std::vector<std::shared_ptr<TBXLeaguesParticipantData>>& promotableBots,
        std::function<void()> onCompletion) override;
    void ShowLeaguesChoicePopup(const TBXLeaguesChoicePopup& popup) override;
    // The champions information popup (none, logged, when its template does
    // not load); shown without the default sound after `championsInfoButton`.
    TBXLeaguesChampionsInfoController* ShowChampionsLeaguesInfoPopup();
    // Makes each version once; the screen version closes with its back key
    // and close button.
    TBXLeaguesBadgeCollectionController* ShowSeasonsBadgeCollectionUI(std::int32_t selectedYear,
                                                                      bool showPopupVersion);
    void DismissSeasonsBadgeCollectionUI();
    // The kept full-screen collection (its back button dismisses it) or the
    // kept popup one, made from the screen table on first use; none (logged)
    // when its template does not load.
    TBXLeaguesBadgeCollectionController* CreateLeaguesSeasonBadgeCollection() {
        return MakeBadgeCollection(false);
    }
    TBXLeaguesBadgeCollectionController* CreateLeaguesSeasonBadgeCollectionPopup() {
        return MakeBadgeCollection(true);
    }
    void HandleScreenResize(const KVT::UI::KVTLayout& currentLayout);
    void ShowLeagueModePopup(std::function<void()> onDenyCallback);
    void ShowLeagueModeDonePopup(std::function<void()> onDenyCallback);
    // Called by a hub after its dismissal: forgotten only when it is the kept one.
    void OnHubDismissed(TBXLeaguesHubController* hub);

    Engine::Handle<TBXLeaguesHubController> leaguesHubController;
    Engine::Handle<TBXLeaguesHubController> currentLeaguesMiniPanelController;
    std::function<void()> onMiniHubDismissedCompletionHandler;
    Engine::Handle<TBXLeaguesPointsTallyBadge> leaguesPointsTallyBadge;

    // What the game supplies: the user's avatar picture, whether the round
    // results show (a running game is then not resumed), the user's row tap,
    // the season's end (the hub's season countdown; none without seasons)
    // and the pause of the gameplay timer while the hub opens.
    std::function<std::shared_ptr<Engine::Sprite>()> userAvatarSource;
    std::function<bool()> isRoundResultsShowing;
    std::function<void()> onUserRowTapped;
    std::function<KVT::System::DateTime()> currentSeasonEndsDate;
    std::function<void()> pauseGameplayTimer;
    // The emote's picture, and the emote picker opened from an entry point
    // whose answer says whether it was saved and which emotes are equipped.
    std::function<std::shared_ptr<Engine::Sprite>(std::int32_t emoteId)> emoteSprite;
    using ReactionsAnswer = std::function<void(bool saved, const std::vector<std::int32_t>&)>;
    std::function<void(const std::string& entryPoint, ReactionsAnswer)> showMyReactions;
    // The popup of an XP boost won from the special opponent, a screen of the
    // boosts, which sit above the leagues screens: shows it and answers true,
    // or answers false (onComplete then never runs) when it cannot.
    using XPBoostEarnedPopup = std::function<bool(
        std::function<void()> onComplete, bool skipToAnimation, const std::string& alternateText)>;
    XPBoostEarnedPopup showXPBoostEarnedPopup;
    // The special opponent's screen table; the UI manager's own when unset.
    const TBX::UI::TBXSpecialOpponentLazyLoadingDefinitions* specialOpponentTable = nullptr;

    Engine::Handle<TBXLeaguesBadgeCollectionController> leaguesSeasonBadgeCollection;
    Engine::Handle<TBXLeaguesBadgeCollectionController> leaguesSeasonBadgeCollectionPopup;
    // The season badge that flies from the awarded popup into the collection,
    // made once; the season start/end popup and the season-completed text
    // while they are shown.
    Engine::Handle<TBXLeaguesTravelAnimationLeaguesBadge> leaguesAnimatedLeaguesBadge;
    Engine::Handle<TBXLeaguesSeasonsStartEndController> leaguesSeasonsStartEndController;
    Engine::Handle<TBXLeaguesSeasonsSummaryTextAnimationController>
        leaguesSeasonsSummaryTextAnimationController;

private:
    void LogEvent(const char* name) const;
    const TBX::UI::TBXSpecialOpponentLazyLoadingDefinitions* SpecialOpponentTable() const;
    TBXLeaguesBadgeCollectionController* MakeBadgeCollection(bool popupVersion);
    TBXLeaguesTravelAnimationLeaguesBadge* AnimatedLeaguesBadge();
    void FinishMiniHub();

    KVT::UI::KVTUIManagerBaseCore& ui_;
    Engine::World& world_;
    const TBX::UI::TBXLeaguesLazyLoadingDefinitions* table_;
    const TBXICurrentTournamentWinners& tournamentWinners_;
    struct MiniHubState;
    std::shared_ptr<MiniHubState> miniHub_;
    bool endGameMode_ = false;
};

}  // namespace TBX::Leagues
