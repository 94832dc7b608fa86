/*
 * Builds the play menu, chooses its buttons, labels and badges, and puts a forfeit warning before
 * actions that end a game. The outside is reached through the callbacks in services, which may be
 * unset. BuildPlayMenuController comes first, since the configuring and badge steps do nothing
 * while playMenu is null. A tapped new-game button closes the menu and hands its action to
 * AttemptForfeitWarningBeforeAction, which runs it at once or after a Yes. The field
 * contextForAttemptedForfeit carries the reason for the attempt to ShouldSuppressForfeitWarning.
 * RummyPlayMenuFlow narrows the buttons and supplies the deal itself.
 */
#include "ui/shell/widgets/playmenu/TBXPlayMenuFlow.h"

#include <string>

#include "content/localization/TBXLocStringConfiguration.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/widgets/KVTWidgetAssets.h"

namespace TBX::UI {

using KVT::Content::LocString;
using KVT::UI::PlayMenuButtons;
using LocKey = KVT::Content::LocKey;

namespace {
// Values compared with services.currentDealType(); they must match the numbers that callback
// returns.
constexpr std::int32_t DEAL_RANDOM = 1;
constexpr std::int32_t DEAL_DAILY = 3;
constexpr std::int32_t DEAL_ONLINE = 101;

// An unset query counts as no, so a feature whose callback is missing stays off. Where a missing
// callback must not read as no, the callers test it themselves.
bool Ask(const std::function<bool()>& f) {
    return f && f();
}
void Run(const std::function<void()>& f) {
    if (f) f();
}
// Picks one text by member pointer. The fallback is static because a reference is returned, and it
// must outlive the call when services.texts is null.
const LocString& Text(const TBXPlayMenuServices& s,
                      LocString Content::TBXLocStringConfiguration::*member) {
    static const LocString none;
    return s.texts ? s.texts->*member : none;
}
// Used for the log only. The return after the switch covers a number cast to the enum that matches
// no enumerator.
const char* ButtonName(PlayMenuButtons b) {
    switch (b) {
        case PlayMenuButtons::RandomDeal:
            return "RandomDeal";
        case PlayMenuButtons::ReplayDeal:
            return "ReplayDeal";
        case PlayMenuButtons::WinningDeal:
            return "WinningDeal";
        case PlayMenuButtons::Events:
            return "Events";
        case PlayMenuButtons::NumberedDeal:
            return "NumberedDeal";
        case PlayMenuButtons::DailyChallenge:
            return "DailyChallenge";
        case PlayMenuButtons::Multiplayer:
            return "Multiplayer";
        case PlayMenuButtons::Close:
            return "Close";
        case PlayMenuButtons::OnlineGame:
            return "OnlineGame";
        case PlayMenuButtons::DailyTournament:
            return "DailyTournament";
    }
    return "Unknown";
}
}  // namespace

// [SECTION] building and configuring

KVT::UI::KVTIPlayMenuController* TBXPlayMenuFlow::BuildPlayMenuController() {
    // The menu is made once and reused. When the world, the root, the path or the template is
    // lacking, playMenu stays null, so a later call tries again.
    if (playMenu) return playMenu;
    auto* stack = services.viewStack;
    Engine::World* world = KVT::Common::KVTEngineContext::World();
    Engine::UI::RectTransform* root = stack ? stack->GetUiRoot() : nullptr;
    if (!world || !root || services.playMenuPath.empty()) return nullptr;
    auto menuTemplate = world->GetResources().Load<Engine::ObjectTemplate>(services.playMenuPath);
    if (!menuTemplate) return nullptr;
    Engine::Object* object = world->Instantiate(*menuTemplate, &root->GetObject());
    playMenu = object ? object->Find<KVT::UI::KVTIPlayMenuController>() : nullptr;
    return playMenu;
}

// Hides the eight game buttons before choosing, because the same menu object is shown again and
// would keep the buttons of its last configuration. Events and Close are not in the list and keep
// their state. The default set is used only when the tutorial set declines.
void TBXPlayMenuFlow::ConfigurePlayMenuBeforeShowing() {
    if (!playMenu) return;
    for (PlayMenuButtons b : {PlayMenuButtons::Multiplayer, PlayMenuButtons::DailyChallenge,
                              PlayMenuButtons::DailyTournament, PlayMenuButtons::NumberedDeal,
                              PlayMenuButtons::RandomDeal, PlayMenuButtons::ReplayDeal,
                              PlayMenuButtons::WinningDeal, PlayMenuButtons::OnlineGame})
        playMenu->SetButtonVisible(b, false);
    if (!AttemptToConfigureTutorialOnlyPlayMenuButtons()) ConfigureDefaultPlayMenuButtons();
}

void TBXPlayMenuFlow::UpdatePlayMenuBadgesAfterShowing() {
    if (!playMenu) return;
    // The ticket badge is acknowledged only when it is really put on the button; during a tutorial
    // game it stays unacknowledged and can appear at a later opening.
    if (Ask(services.isOnlinePlayEnabled) && AreNonTutorialPlayMenuFeaturesEnabled() &&
        Ask(services.onlineWantsTicketBadge)) {
        playMenu->SetButtonBadge(PlayMenuButtons::OnlineGame, true);
        Run(services.acknowledgeOnlineTicketBadge);
    }
    if (services.dynamicEventPlayMenuBadges) {
        // The button kinds arrive as plain numbers, so those outside the enum are dropped before
        // the cast: 0 to 9 pass, -1 and 10 are ignored.
        for (const auto& [button, on] : services.dynamicEventPlayMenuBadges())
            if (button >= 0 &&
                button <= static_cast<std::int32_t>(PlayMenuButtons::DailyTournament))
                playMenu->SetButtonBadgeWithPreferredValues(static_cast<PlayMenuButtons>(button),
                                                            on);
        Run(services.dynamicEventPlayMenuOpened);
    }
    // The opening is recorded before shouldBadgePlayMenu is asked, so the answer can take this
    // opening into account. The callback is tested here instead of through Ask: unset would read
    // as no and remove the badge.
    Run(services.recordPlayMenuOpened);
    if (services.shouldBadgePlayMenu && !services.shouldBadgePlayMenu())
        Run(services.removePlayButtonBadge);
}

// A tutorial deal that has been completed no longer counts, so the full menu returns as soon as
// the tutorial game is over.
bool TBXPlayMenuFlow::IsTutorialGameActive() const {
    return Ask(services.isTutorialDeal) && !Ask(services.isCurrentGameCompleted);
}

bool TBXPlayMenuFlow::AreNonTutorialPlayMenuFeaturesEnabled() const {
    return !IsTutorialGameActive();
}

// Returns true when it has set up the tutorial menu, which has NumberedDeal as its one game
// button, and false when the default set is due. It uses playMenu unchecked;
// ConfigurePlayMenuBeforeShowing has tested it.
bool TBXPlayMenuFlow::AttemptToConfigureTutorialOnlyPlayMenuButtons() {
    if (AreNonTutorialPlayMenuFeaturesEnabled()) return false;
    playMenu->SetButtonVisible(PlayMenuButtons::NumberedDeal, true);
    playMenu->SetButtonCallback(PlayMenuButtons::NumberedDeal,
                                [this] { OnPlayMenuNewGamePressedFromTutorial(); });
    SetPlayMenuButtonLocalizationByLocString(
        PlayMenuButtons::NumberedDeal,
        Text(services, &Content::TBXLocStringConfiguration::playMenuDuringFTUE));
    return true;
}

// The button kinds are slots here, and their names do not tell the action. With leagues on,
// RandomDeal opens the competitive game and NumberedDeal the relaxed one; with leagues off,
// NumberedDeal alone stands for a new game and gets a text that does not mention the difference.
// Needs a non-null playMenu.
void TBXPlayMenuFlow::ConfigureDefaultPlayMenuButtons() {
    using C = Content::TBXLocStringConfiguration;
    playMenu->SetButtonCallback(PlayMenuButtons::NumberedDeal,
                                [this] { OnPlayMenuNewGamePressed(); });
    playMenu->SetButtonVisible(PlayMenuButtons::NumberedDeal, true);
    if (Ask(services.leaguesEnabled)) {
        playMenu->SetButtonVisible(PlayMenuButtons::RandomDeal, true);
        playMenu->SetButtonCallback(PlayMenuButtons::RandomDeal,
                                    [this] { OnPlayMenuLeaguesPressed(); });
        SetPlayMenuButtonLocalizationByLocString(PlayMenuButtons::RandomDeal,
                                                 Text(services, &C::playMenuCompetitiveGame));
        SetPlayMenuButtonLocalizationByLocString(PlayMenuButtons::NumberedDeal,
                                                 Text(services, &C::playMenuRelaxedGame));
    } else {
        SetPlayMenuButtonLocalizationByLocString(
            PlayMenuButtons::NumberedDeal, Text(services, &C::playMenuNewGameWithoutCompetitive));
    }
    if (Ask(services.isOnlinePlayEnabled)) {
        playMenu->SetButtonVisible(PlayMenuButtons::OnlineGame, true);
        playMenu->SetButtonCallback(PlayMenuButtons::OnlineGame,
                                    [this] { OnPlayMenuOnlinePressed("MPPlayMenu"); });
        SetPlayMenuButtonLocalizationByLocString(PlayMenuButtons::OnlineGame,
                                                 Text(services, &C::playMenuOnlineGame));
        // The free-play icon with a ticket or without ads, else the
        // watch-ad icon; it shows unless interstitials stand in for
        // rewarded ads.
        Engine::World* world = KVT::Common::KVTEngineContext::World();
        // If the sprite does not load, the button keeps the icon it already has.
        if (world && services.onlinePlayMenuIconSprite)
            if (auto sprite = KVT::UI::LoadSprite(
                    *world, services.onlinePlayMenuIconSprite(Ask(services.onlinePlaysFree))))
                playMenu->SetButtonIconSprite(PlayMenuButtons::OnlineGame, sprite);
        playMenu->ToggleButtonIconSprite(PlayMenuButtons::OnlineGame,
                                         !Ask(services.onlineUsesInterstitials));
    }
    playMenu->SetButtonVisible(PlayMenuButtons::DailyTournament, false);
    playMenu->SetNewDailyChallengeIconActive(false);
}

// Takes the first valid key in the order kvtLocKey, gameLocKey, tbxLocKey. The middle argument, 0,
// 1 or 2, says which of the three the number came from, since the number alone does not tell. With
// no valid key the label stays as it is and an error is logged.
void TBXPlayMenuFlow::SetPlayMenuButtonLocalizationByLocString(PlayMenuButtons button,
                                                               const LocString& text) {
    if (!playMenu) return;
    if (text.kvtLocKey != LocKey::KVT::INVALID_KEY)
        playMenu->SetButtonLocalization(button, 0, static_cast<std::int32_t>(text.kvtLocKey));
    else if (text.gameLocKey != LocKey::Game::INVALID_KEY)
        playMenu->SetButtonLocalization(button, 1, static_cast<std::int32_t>(text.gameLocKey));
    else if (text.tbxLocKey != LocKey::TBX::INVALID_KEY)
        playMenu->SetButtonLocalization(button, 2, static_cast<std::int32_t>(text.tbxLocKey));
    else
        KVT::Common::KVTLogger::LogErrorFormat("LocString is not set for menu button: {0}",
                                               std::string(ButtonName(button)));
}

// [SECTION] actions

void TBXPlayMenuFlow::OnPlayMenuNewGamePressedFromTutorial() {
    // The badges are refreshed right after the attempt, without waiting for an answer when the
    // warning dialog is up.
    OnPlayMenuNewGamePressed();
    Run(services.refreshPlayMenuBadges);
}

void TBXPlayMenuFlow::OnPlayMenuNewGamePressed() {
    // The menu closes before the warning, so answering No returns the player to the game and not
    // to the menu.
    Run(services.dismissPlayMenu);
    AttemptForfeitWarningBeforeAction([this] { DealNewGameFromPlayMenu(); },
                                      ForfeitWarningContext::PlayMenuNewGame);
}

void TBXPlayMenuFlow::OnPlayMenuLeaguesPressed() {
    Run(services.dismissPlayMenu);
    if (services.logAnalyticsEvent) services.logAnalyticsEvent("LeaguesBarClick");
    contextForAttemptedForfeit = ForfeitWarningContext::PlayMenuLeagues;
    // With the hub showing, the game at stake is the saved leagues game and not the one on the
    // table, so the usual suppress rules are skipped and the player is asked directly. A Yes
    // forfeits the saved game, closes the hub and only then starts the new one.
    if (Ask(services.leaguesEnabled) && Ask(services.isSuspendedLeaguesGameSaved) &&
        Ask(services.isLeaguesHubShowing)) {
        ShowForfeitConfirmationDialog(
            [this](bool confirmed) {
                if (!confirmed) return;
                Run(services.forfeitLeaguesGame);
                if (services.dismissLeaguesHub) services.dismissLeaguesHub(false);
                Run(services.startNewLeaguesGame);
            },
            false);
        return;
    }
    AttemptForfeitWarningBeforeAction([this] { Run(services.openLeaguesFromPlayMenu); },
                                      ForfeitWarningContext::PlayMenuLeagues);
}

// Leagues and tournament games are suspended, not forfeited, so no warning is shown on this path.
// Suspending, closing the menu and logging the click happen even when online play is off; only the
// start depends on it.
void TBXPlayMenuFlow::OnPlayMenuOnlinePressed(std::string_view location) {
    Run(services.suspendLeaguesGame);
    Run(services.suspendTournamentGame);
    if (Ask(services.leaguesEnabled) && services.dismissLeaguesHub)
        services.dismissLeaguesHub(false);
    Run(services.dismissPlayMenu);
    if (services.logAnalyticsEvent) services.logAnalyticsEvent("MultiplayerGameClick");
    if (Ask(services.isOnlinePlayEnabled) && services.startOnlineGame)
        services.startOnlineGame(location);
}

void TBXPlayMenuFlow::AttemptForfeitWarningBeforeStartingOnlineGame(
    std::function<void()> onSuccessfulForfeit) {
    if (!Ask(services.isOnlinePlayEnabled)) {
        KVT::Common::KVTLogger::LogError(
            "AttemptForfeitWarningBeforeStartingOnlineGame should not be called outside of "
            "online games.");
        return;
    }
    // This action runs after the common forfeit steps, so a running online game has already been
    // given up when the queries below are asked. The PlayMenuOnline context suppresses the warning
    // for an unfinished leagues game unless an online game is awaited or played, so such a game is
    // normally forfeited here without a dialog.
    AttemptForfeitWarningBeforeAction(
        [this, onSuccessfulForfeit = std::move(onSuccessfulForfeit)] {
            if (!Ask(services.hasOnlineGameLogic)) {
                KVT::Common::KVTLogger::LogError(
                    "TBXIOnlineGameLogic must be implemented to support online.");
                return;
            }
            const bool leaguesGameActive = Ask(services.leaguesEnabled) &&
                                           Ask(services.isLeaguesDeal) &&
                                           !Ask(services.isCurrentGameCompleted);
            if (leaguesGameActive)
                Run(services.forfeitLeaguesGame);
            else if (!Ask(services.isOnlineGamePlayed))
                Run(services.tellOnlineGameForfeited);
            if (onSuccessfulForfeit) onSuccessfulForfeit();
        },
        ForfeitWarningContext::PlayMenuOnline);
}

// [SECTION] the forfeit warning

void TBXPlayMenuFlow::AttemptForfeitWarningBeforeAction(std::function<void()> onForfeitConfirmation,
                                                        ForfeitWarningContext context) {
    contextForAttemptedForfeit = context;
    AttemptForfeitWarningBeforeAction(std::move(onForfeitConfirmation));
}

void TBXPlayMenuFlow::AttemptForfeitWarningBeforeAction(
    std::function<void()> onForfeitConfirmation) {
    // Shared by the silent path and the Yes button. The queries run when it is called, not when
    // the dialog opens, so it acts on the state at the moment of the answer. It holds this, so the
    // flow must outlive an open dialog.
    auto forfeit = [this, action = std::move(onForfeitConfirmation)] {
        if (Ask(services.isOnlineGameAwaitedOrPlayed)) Run(services.forfeitOnlineGame);
        if (Ask(services.isDailyChallengeInProgress)) Run(services.cleanupGameToEmptyState);
        if (action) action();
    };
    if (ShouldSuppressForfeitWarning()) {
        // Cleared before the action runs, because the action may start another attempt that sets
        // its own context.
        contextForAttemptedForfeit = ForfeitWarningContext::Invalid;
        forfeit();
        return;
    }
    // Read once, so the click is logged exactly when the popup was logged as an online one, even
    // if the online game ends while the dialog is open.
    const bool online = Ask(services.isOnlineGameAwaitedOrPlayed);
    if (online && services.logOnlinePopupShown)
        services.logOnlinePopupShown("MultiplayerForfeitPopup");
    auto clicked = online ? services.logOnlinePopupClicked : nullptr;
    ShowForfeitConfirmationDialog(
        [forfeit, clicked](bool confirmed) {
            if (clicked) clicked("MultiplayerForfeitClicked", confirmed);
            if (confirmed) forfeit();
        },
        Ask(services.hasCurrentDeal));
    contextForAttemptedForfeit = ForfeitWarningContext::Invalid;
}

// The order of the tests decides. The two Force contexts override everything, and an online game
// always warns before a completed table can silence it. An active leagues game is silent unless
// the context is PlayMenuLeagues and leaguesAllowForfeit says yes; then the later tests still
// apply. Example: an untouched daily deal under PlayMenuNewGame gives true, and once it is in
// progress it gives false.
bool TBXPlayMenuFlow::ShouldSuppressForfeitWarning() const {
    const ForfeitWarningContext c = contextForAttemptedForfeit;
    if (c == ForfeitWarningContext::ForceWarning) return false;
    if (c == ForfeitWarningContext::ForceNoWarning) return true;
    if (Ask(services.isOnlineGameAwaitedOrPlayed)) return false;
    if (Ask(services.isCurrentGameCompleted)) return true;
    const bool leaguesGameActive = Ask(services.leaguesEnabled) && Ask(services.isLeaguesDeal) &&
                                   !Ask(services.isCurrentGameCompleted);
    if (leaguesGameActive &&
        (c != ForfeitWarningContext::PlayMenuLeagues || !Ask(services.leaguesAllowForfeit)))
        return true;
    if (Ask(services.isTournamentGameActive)) return true;
    // Leaving a daily deal that has not been started loses nothing, so these two contexts skip the
    // warning for it.
    const bool playMenuContext =
        c == ForfeitWarningContext::PlayMenuNewGame || c == ForfeitWarningContext::PlayMenuLeagues;
    if (Ask(services.hasCurrentDeal) && playMenuContext && services.currentDealType &&
        services.currentDealType() == DEAL_DAILY && !Ask(services.isGameInProgress))
        return true;
    return false;
}

// Reports the choice through onDialogClosed. When no box can be made the callback is never called,
// so the guarded action does not run.
void TBXPlayMenuFlow::ShowForfeitConfirmationDialog(std::function<void(bool)> onDialogClosed,
                                                    bool withCurrentDeal) {
    using C = Content::TBXLocStringConfiguration;
    std::string title = Text(services, &C::forfeitDialogTitle).Get();
    std::string text = Text(services, &C::forfeitDialogMessage).Get();
    // Only two deal types have a name for the special texts: 101 gives the online name, and 1 the
    // relaxed name unless it is a leagues deal. With type 3, or type 1 in leagues, name stays
    // invalid and the general texts remain.
    if (withCurrentDeal && services.currentDealType) {
        const std::int32_t type = services.currentDealType();
        LocString name;
        if (type == DEAL_ONLINE)
            name = LocString(LocKey::TBX::TBX_DEAL_TYPE_ONLINE);
        else if (type == DEAL_RANDOM && !Ask(services.isLeaguesDeal))
            name = LocString(LocKey::TBX::TBX_DEAL_TYPE_RELAXED);
        if (name.IsValid()) {
            const std::string dealName = name.Get();
            title = LocString(LocKey::TBX::FORFEIT_X_GAME_TITLE).GetWith(dealName);
            text = LocString(LocKey::TBX::FORFEIT_X_GAME_MESSAGE).GetWith(dealName);
        }
    }
    auto* stack = services.viewStack;
    Engine::World* world = KVT::Common::KVTEngineContext::World();
    KVT::UI::KVTMessageBoxController* box =
        stack && world ? KVT::UI::CreateMessageBox(*stack, *world) : nullptr;
    if (!box) return;
    using Colour = KVT::UI::KVTMessageBoxController::ButtonColor;
    box->SetTitle(title).SetMainText(text).SetImage(FORFEIT_DIALOG_IMAGE);
    box->SetButton1(
        Text(services, &C::forfeitDialogButtonNo).Get(),
        [onDialogClosed] {
            if (onDialogClosed) onDialogClosed(false);
        },
        Colour::Grey);
    box->SetButton2(
        Text(services, &C::forfeitDialogButtonYes).Get(),
        [onDialogClosed] {
            if (onDialogClosed) onDialogClosed(true);
        },
        Colour::Blue);
    KVT::UI::ShowMessageBox(*stack, *box);
    // Reached only when the box is really shown, so a failed dialog does not stop the timer.
    Run(services.pauseGameplayTimer);
}

void TBXPlayMenuFlow::DisplayNoInternetConnectionMessageBox() {
    auto* stack = services.viewStack;
    Engine::World* world = KVT::Common::KVTEngineContext::World();
    KVT::UI::KVTMessageBoxController* box =
        stack && world ? KVT::UI::CreateMessageBox(*stack, *world) : nullptr;
    if (!box) return;
    using Colour = KVT::UI::KVTMessageBoxController::ButtonColor;
    // A plain notice: the single OK button has no action of its own, and the second button is
    // hidden.
    box->SetImage(NO_INTERNET_IMAGE)
        .SetTitle(LocString(LocKey::KVT::NO_INTERNET_TITLE).Get())
        .SetMainText(LocString(LocKey::KVT::NO_INTERNET_ERROR_MESSAGE).Get())
        .SetButton1(LocString(LocKey::KVT::OK).Get(), nullptr, Colour::Blue);
    box->SetButton2Active(false);
    KVT::UI::ShowMessageBox(*stack, *box);
    Run(services.pauseGameplayTimer);
}

}  // namespace TBX::UI

namespace Rummy::UI {

// Widens the tutorial case: the restricted menu also applies while the first tutorial game is
// still to start, when no tutorial deal is on the table yet.
bool RummyPlayMenuFlow::AreNonTutorialPlayMenuFeaturesEnabled() const {
    if (services.willStartFirstTutorialGame && services.willStartFirstTutorialGame()) return false;
    return TBXPlayMenuFlow::AreNonTutorialPlayMenuFeaturesEnabled();
}

void RummyPlayMenuFlow::ConfigureDefaultPlayMenuButtons() {
    // The base set-up must come first, since it shows NumberedDeal and labels RandomDeal, and both
    // are changed below.
    TBXPlayMenuFlow::ConfigureDefaultPlayMenuButtons();
    // With the relaxed mode on, or without a leagues manager, the base choice stands. Otherwise
    // the relaxed button goes and RandomDeal, still opening leagues, takes the plain new-game text
    // because there is no second mode to tell it from.
    if (relaxedModeSetting && relaxedModeSetting()) return;
    if (services.noLeaguesManager && services.noLeaguesManager()) return;
    playMenu->SetButtonVisible(KVT::UI::PlayMenuButtons::NumberedDeal, false);
    if (services.texts)
        SetPlayMenuButtonLocalizationByLocString(KVT::UI::PlayMenuButtons::RandomDeal,
                                                 services.texts->playMenuNewGameWithoutCompetitive);
}

void RummyPlayMenuFlow::DealNewGameFromPlayMenu() {
    // The game on the table is left, not set aside: a tutorial or leagues
    // game kept for later would come back under the next game's rivals.
    if (services.updateTutorialDealToExitTutorial) services.updateTutorialDealToExitTutorial(false);
    // The table is emptied before the start, as doing it afterwards would clear the new game.
    // Every new game dealt here goes through startNewLeaguesGame, including one from the
    // NumberedDeal button.
    if (services.cleanupGameToEmptyState) services.cleanupGameToEmptyState();
    if (services.startNewLeaguesGame) services.startNewLeaguesGame();
}

}  // namespace Rummy::UI
