/*
 * Adds the card-game layer to the framework's UI manager: goals, toolbar, in-game header, play
 * menu, playfield banners and progression bar. Many overrides call the framework's version and
 * then put their own settings on top, so the order inside them matters; others only narrow the
 * framework's answer. The toolbar's undo slot has two forms, leagues and undo, chosen from the
 * deal and the online state. Banner space depends on flags that the remote configuration callback
 * sets and the availability test itself changes.
 */
#include "ui/shell/cardgame/TBXUIManager.h"

#include <algorithm>
#include <cmath>

#include "competition/services/TBXILeaguesManager.h"
#include "competition/services/TBXISpecialOpponentManager.h"
#include "content/assets/KVTHotSwapBank.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/EventSystem.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "meta/achievements/TBXGoalsManager.h"
#include "meta/achievements/screens/TBXGoalsScreenController.h"
#include "online/TBXIOnlineGameManager.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/emotes/TBXIEmoteUIManager.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "ui/shell/directory/TBXSubDefinitions.h"
#include "ui/shell/widgets/cardgame/TBXCurtainTransitionView.h"

namespace TBX::UI {

using KVT::UI::KVTToolbarButtons;
using KVT::UI::KVTUIManagerServices;
using Deal = KVT::Common::KVTDealBase;

// The listener is only built here; InitToolbar attaches it to the online manager, and each new
// ticket then refreshes the badges.
TBXUIManager::TBXUIManager(Engine::World& world, KVTUIManagerServices services,
                           KVT::UI::KVTIShellWidgetFactory* widgetFactory)
    : KVTUIManager(world, std::move(services), widgetFactory),
      onNewTicketListener(listenerOwner, [this] { RefreshPlayMenuBadges(); }) {}

// Null when no manager is registered or the registered one is not of this type.
TBXUIManager* TBXUIManager::TBXInstance() {
    return dynamic_cast<TBXUIManager*>(KVTUIManager::instance());
}

// Null both when there is no goals screen and when the present one is not the card game's, so
// callers test it.
TBXGoalsScreenController* TBXUIManager::goalsScreenController() const {
    return dynamic_cast<TBXGoalsScreenController*>(goalsScreen());
}

// The services are installed before the framework is asked to show the screen, so they are in
// place by then. Without a goals manager the screen is still requested.
KVT::UI::KVTIGoalsScreen* TBXUIManager::ShowGoalsUI(std::function<void()> onDonePressed,
                                                    bool shouldAwardGoals) {
    if (auto* goals = TBX::Goals::TBXGoalsManager::tbxInstance())
        goals->goalsScreenServices = GoalsScreenCardGameServices();
    return KVTUIManager::ShowGoalsUI(std::move(onDonePressed), shouldAwardGoals);
}

// Hands over functions rather than values, so badge counts and opponent state are worked out when
// the screen asks. Several capture this, and must not be called after the manager is gone.
TBX::Goals::TBXGoalsScreenServices TBXUIManager::GoalsScreenCardGameServices() {
    TBX::Goals::TBXGoalsScreenServices s;
    s.dailyTabBadgeCount = [this] { return GetAmountShouldShowOnSubmenuGoalsBadge(); };
    s.specialOpponentBadgeCount = [this] { return SpecialOpponentGoalsBadgeCount(); };
    s.updateGoalsButtonBadge = [this] { UpdateGoalsButtonBadgeIfNeeded(); };
    s.showAchievementsTutorialPopup = [this](std::function<void()> onDone) {
        // Without a tutorial in the directory the step does not wait for one.
        if (!prefabDefs().IsSet("goalsAchievementsTutorialPopupPath")) {
            if (onDone) onDone();
            return;
        }
        ShowGoalsAchievementsTutorialPopup(std::move(onDone));
    };
    // The leagues' special opponent as the special tab shows it.
    using TBX::Leagues::TBXILeaguesManager;
    // Looks the opponent manager up on each call instead of keeping a pointer, and gives null when
    // the leagues or their opponent manager are absent. The callbacks below then answer false or
    // do nothing.
    auto special = [] {
        auto* leagues = TBXILeaguesManager::instance();
        return leagues ? leagues->specialOpponentManager() : nullptr;
    };
    s.hasSpecialOpponentToShow = [special] {
        auto* so = special();
        return so != nullptr && so->HasDefinitionToBeShownInGoalsScreen();
    };
    s.markSpecialOpponentSeenInGoalsTab = [special] {
        auto* so = special();
        return so != nullptr && so->MarkGoalsScreenOpponentSeenInGoalsTab();
    };
    s.showSpecialOpponentReveal = [special] {
        if (auto* so = special()) so->ShowGoalsScreenSpecialOpponentReveal();
    };
    // The result tells the caller whether a tutorial was requested; false means that the directory
    // names none.
    s.showSpecialGoalsTutorial = [this] {
        if (!prefabDefs().IsSet("specialGoalsTutorialPopupPath")) return false;
        ShowTutorialPopup("specialGoalsTutorialPopupPath", "special_goals_info_panel", nullptr);
        return true;
    };
    return s;
}

// The framework handles the resize first, and the layout read after it goes to the goals and
// profile screens. The emote screens get only whether that layout is portrait.
void TBXUIManager::HandleScreenResize() {
    KVTUIManager::HandleScreenResize();
    const KVT::UI::KVTLayout& layout = currentLayout();
    if (auto* goals = goalsScreenController()) goals->HandleScreenSizeChanged(layout);
    using TBX::Profile::TBXPlayerProfileManager;
    if (TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable())
        TBXPlayerProfileManager::instance()->HandleScreenSizeChanged(layout);
    // The emote screens (bubbles, menu, reply bubble) follow the turn too.
    using TBX::Emotes::TBXEmoteManager;
    if (TBXEmoteManager::IsEmotesSupported())
        if (auto* emoteUI = TBXEmoteManager::instance()->emoteUIManager())
            emoteUI->HandleScreenSizeChanged(
                layout.IsOrientationMatch(KVT::UI::KVTLayout::LayoutOrientations::Portrait));
}

void TBXUIManager::DoFirstUpdate() {
    KVTUIManager::DoFirstUpdate();
    InitSupportedOrientations();
    InitToolbar();
    // The settings button is the header's; the toolbar keeps More Games in its place.
    if (toolBar) {
        // Right is the starting hand. When a handedness service exists, its answer below replaces
        // it on the toolbar and is passed to the header as well.
        toolBar->HandleHandednessChanged(KVT::UI::KVTHandedness::Right);
        toolBar->ShowToolbarButton(KVTToolbarButtons::MoreGames, true);
    }
    if (inGameHeader) {
        inGameHeader->SetSettingsButtonCallback([this] { OnSettingButtonPressed(); });
        inGameHeader->SetSettingsButtonVisible(true);
    }
    if (toolBar) {
        toolBar->ShowToolbarButton(KVTToolbarButtons::Settings, false);
        if (services().userHandedness) {
            const auto hand = services().userHandedness();
            toolBar->HandleHandednessChanged(hand);
            if (inGameHeader) inGameHeader->HandleHandednessChanged(hand);
        }
    }
    if (playfieldWidgetAnchor) playfieldWidgetAnchor->DoFirstUpdate();
    if (auto* curtains = curtainsTransitionView.Get()) curtains->GetObject().SetActive(false);
}

// The framework creates the header and may leave none. Score, moves and time are hidden, and the
// last call decides the deal button's image and action, replacing the defaults set just above when
// the deal is a daily one.
void TBXUIManager::CreateInGameHeader() {
    KVTUIManager::CreateInGameHeader();
    if (!inGameHeader) return;
    inGameHeader->Init(currentLayout(), supportedLayouts());
    inGameHeader->SetDealTypeButtonCallback([this] { OnMidGameScoreButtonPressed(); });
    inGameHeader->SetDealTypeButtonVisible(true);
    inGameHeader->SetDealTypeButtonImage(KVT::Assets::WinningDealImages::Local);
    inGameHeader->SetScoreVisibility(false);
    inGameHeader->SetMovesVisibility(false);
    inGameHeader->SetTimeVisibility(false);
    UpdateHeaderButtonForGameType();
}

// Image and callback are set together in both branches, so going from a daily deal back to another
// one also undoes the calendar action. A daily deal without a daily challenges manager is treated
// like any other deal.
void TBXUIManager::UpdateHeaderButtonForGameType() {
    if (!inGameHeader) return;
    const Deal* deal = CurrentDeal();
    // A daily deal opens the daily challenges calendar, where there are daily
    // challenges; every other deal keeps the mid-game score.
    if (deal && deal->type == Deal::Type::Daily &&
        KVT::Common::KVTIDailyChallengesManager::instance()) {
        inGameHeader->SetDealTypeButtonImage(KVT::Assets::WinningDealImages::Daily);
        inGameHeader->SetDealTypeButtonCallback([this] {
            if (IsToolbarButtonsActive()) ShowDailyChallengesUI();
        });
        return;
    }
    inGameHeader->SetDealTypeButtonImage(KVT::Assets::WinningDealImages::Local);
    inGameHeader->SetDealTypeButtonCallback([this] { OnMidGameScoreButtonPressed(); });
}

// Where emotes are supported, a view that comes up closes an open emote menu, and the menu
// indicators are updated even if none was open.
void TBXUIManager::HandleShownView(KVT::UI::KVTIPresentableUIView* view) {
    KVTUIManager::HandleShownView(view);
    using TBX::Emotes::TBXEmoteManager;
    if (!TBXEmoteManager::IsEmotesSupported()) return;
    if (auto* emoteUI = TBXEmoteManager::instance()->emoteUIManager())
        if (emoteUI->IsEmoteMenuShowing()) emoteUI->CloseEmoteMenu();
    TBXEmoteManager::instance()->UpdateEmoteMenuIndicators(false);
}

KVT::UI::KVTICustomizePicker* TBXUIManager::ShowThemesPickerMenu(
    CustomizationPage page, CustomizationType type, CustomizationPreviewCallbackCB onPreview,
    CustomizationPreviewCallbackCB onSet, CustomizationPreviewCallbackCB onCancel,
    std::function<void()> onTweenIn) {
    auto* picker =
        KVTUIManager::ShowThemesPickerMenu(page, type, std::move(onPreview), std::move(onSet),
                                           std::move(onCancel), std::move(onTweenIn));
    if (KVTUIManagerServices::Ask(isTournamentGameActive))
        KVTUIManagerServices::Run(showTournamentCustomizationEnterPopup);
    return picker;
}

std::string TBXUIManager::GetTrophyRoomSolvedTextFormat() const {
    return Text("DAILY_CHALLENGER_TROPHY_ROOM_TEXT");
}

void TBXUIManager::InitToolbar() {
    if (!toolBar) return;
    toolBar->Init(currentLayout(), supportedLayouts());
    // Saved before the slot is configured, since the leagues form may replace the sprite and the
    // undo form needs the original to restore it.
    toolbarButtonUndoSprite = toolBar->GetDefaultUndoButtonSprite();
    ConfigureUndoToolbarButton();
    RefreshPlayMenuBadges();
    // A new online ticket badges the Play button (listened to once).
    if (auto* online = TBX::Online::TBXIOnlineGameManager::instance()) {
        // Removing first keeps a repeated InitToolbar from attaching the listener twice, which
        // would refresh the badges twice for each ticket.
        online->onNewTicketDispensed -= onNewTicketListener;
        online->onNewTicketDispensed += onNewTicketListener;
    }
}

void TBXUIManager::ConfigureUndoToolbarButton() {
    if (KVTUIManagerServices::Ask(isOnlineGameAwaitedOrPlayed)) {
        // The leagues form, out of reach while the online game lasts.
        SetUndoToolbarButtonAsLeagues();
        // Has to follow the call above, which turns interaction on.
        if (toolBar) toolBar->SetInteractionWithToolbarButton(KVTToolbarButtons::Undo, false);
        return;
    }
    if (ShouldShowUndoToolbarButtonAsLeagues())
        SetUndoToolbarButtonAsLeagues();
    else
        SetUndoToolbarButtonAsUndo();
}

// The tests run in order of precedence. A tournament wins even with leagues off; with leagues on,
// no current deal gives the leagues form, and a current deal gives it only if it is a leagues
// game. So an ordinary deal with leagues on shows undo.
bool TBXUIManager::ShouldShowUndoToolbarButtonAsLeagues() const {
    if (KVTUIManagerServices::Ask(isTournamentGameActive)) return true;
    if (!KVTUIManagerServices::Ask(isLeaguesEnabled)) return false;
    if (!CurrentDeal()) return true;
    return KVTUIManagerServices::Ask(isCurrentDealLeaguesGame);
}

// Puts the slot into its leagues form, shown and open to touches. An empty sprite path leaves the
// present picture.
void TBXUIManager::SetUndoToolbarButtonAsLeagues() {
    if (!toolBar) return;
    toolBar->ShowToolbarButton(KVTToolbarButtons::Undo, true);
    toolBar->SetInteractionWithToolbarButton(KVTToolbarButtons::Undo, true);
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::Undo,
                                      [this] { KVTUIManagerServices::Run(openLeaguesHub); });
    if (!toolbarButtonLeaguesSprite.empty())
        toolBar->SetUndoButtonSprite(toolbarButtonLeaguesSprite);
    toolBar->SetUndoButtonLabel(toolbarButtonCompetitiveGameKey);
}

// Leaves visibility and interaction alone; UpdateToolbarUndoButtonInteractionForCurrentGameState
// decides whether the button can be pressed.
void TBXUIManager::SetUndoToolbarButtonAsUndo() {
    if (!toolBar) return;
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::Undo, [this] { OnUndoButtonPressed(); });
    if (toolbarButtonUndoSprite) toolBar->SetUndoButtonSprite(toolbarButtonUndoSprite);
    toolBar->SetUndoButtonLabel("KVT.UNDO");
}

// The leagues form needs no undoable move, while the undo form does. An online game awaited or
// played blocks both.
void TBXUIManager::UpdateToolbarUndoButtonInteractionForCurrentGameState() {
    if (!toolBar) return;
    const bool allow =
        !KVTUIManagerServices::Ask(isOnlineGameAwaitedOrPlayed) &&
        (ShouldShowUndoToolbarButtonAsLeagues() || KVTUIManagerServices::Ask(isUndoAvailable));
    toolBar->SetInteractionWithToolbarButton(KVTToolbarButtons::Undo, allow);
}

// Help and Goals are complements: one of them shows at a time. A badge is attached only for a
// count above zero.
void TBXUIManager::ConfigureGoalToolbarButton() {
    if (!toolBar) return;
    const bool goalsVisible = KVTUIManagerServices::Ask(services().goalsVisibleToUser);
    toolBar->ShowToolbarButton(KVTToolbarButtons::Help, !goalsVisible);
    toolBar->ShowToolbarButton(KVTToolbarButtons::Goals, goalsVisible);
    if (goalsVisible) {
        const int amount = GetAmountShouldShowOnGoalsBadge();
        if (amount > 0) toolBar->AttachBadgeToGoalsButton(amount);
    }
}

void TBXUIManager::OnUndoButtonPressed() {
    if (IsToolbarButtonsActive()) KVTUIManagerServices::Run(performUndo);
}

// Logged only when the press was accepted, so presses ignored while the buttons are inactive leave
// no event.
void TBXUIManager::OnSettingButtonPressed() {
    if (!IsToolbarButtonsActive()) return;
    ShowSettingsMenu();
    LogEvent("SettingsEnter");
}

bool TBXUIManager::IsTutorialGameActive() const {
    const Deal* deal = CurrentDeal();
    return deal && deal->type == Deal::Type::Tutorial &&
           KVTUIManagerServices::Ask(services().isGameInProgress);
}

void TBXUIManager::ShowDealBasedToolbarButtons() {
    KVTUIManager::ShowDealBasedToolbarButtons();
    ConfigureUndoToolbarButton();
    ConfigureGoalToolbarButton();
}

// The flow builds the menu before the framework's step, which then finds one in place. An existing
// menu is kept, not rebuilt.
void TBXUIManager::InitPlayMenu() {
    if (playMenuFlow && !playMenu) playMenu = playMenuFlow->BuildPlayMenuController();
    KVTUIManager::InitPlayMenu();
    if (playMenuFlow && playMenu) playMenuFlow->ConfigurePlayMenuBeforeShowing();
}

// The buttons are set before the menu shows; its badges and the record that
// it opened follow once it is shown.
void TBXUIManager::ShowPlayMenu(std::function<void()> onTweenInComplete) {
    if (!playMenu && playMenuFlow) InitPlayMenu();
    if (playMenuFlow) playMenuFlow->ConfigurePlayMenuBeforeShowing();
    KVTUIManager::ShowPlayMenu(std::move(onTweenInComplete));
    if (playMenuFlow && playMenu) playMenuFlow->UpdatePlayMenuBadgesAfterShowing();
}

bool TBXUIManager::ShouldDismissPlayMenuImmediately() const {
    return playMenuFlow && playMenuFlow->ShouldDismissPlayMenuImmediately();
}

// On the first run the value is taken as the starting state, with no change recorded. Later, a
// switch such as false to true marks it as recently changed, which makes
// PlayfieldBannerAdsAvailable wait for an ad before granting space. Without a remote source the
// defaults apply.
void TBXUIManager::LoadFirebaseRemoteCallback(bool isFirstRun) {
    const bool previous =
        isFirstRun ? defaultInAppPlayfieldBannersValue() : firebaseAppSupportsPlayfieldBanners;
    const auto& remote = services().remoteBool;
    firebaseAppSupportsPlayfieldBanners =
        remote ? remote(KEY_FIREBASE_BANNERS_ALLOWED, defaultInAppPlayfieldBannersValue())
               : defaultInAppPlayfieldBannersValue();
    if (!isFirstRun && previous != firebaseAppSupportsPlayfieldBanners)
        hasFirebasePlayfieldBannerValueRecentlyChanged = true;
    firebaseAppUseOpaqueForPlayfieldBanner =
        remote ? remote(KEY_FIREBASE_BANNERS_USE_OPAQUE, defaultInAppPlayfieldBannersOpaqueValue)
               : defaultInAppPlayfieldBannersOpaqueValue;
}

// Not a pure query: it can grant space for the session, withdraw that grant, or clear the
// recent-change mark, so calling it has an effect on later answers.
bool TBXUIManager::PlayfieldBannerAdsAvailable() {
    // Card games grant the banner space only when the client supports it
    // (this game does not) and remote configuration allows it.
    if (!clientAppSupportsPlayfieldBanners() || !KVTUIManager::PlayfieldBannerAdsAvailable())
        return false;
    if (IsCurrentDeviceAShortPhone() && !clientSupportsPlayfieldBannersOnShortPhones())
        return false;
    if (!isTablet() && !isPortrait()) {
        // A phone in landscape has no banner space; turning back needs the full test.
        hasShownPlayfieldBannerSpacingThisSession = false;
        return false;
    }
    // Once granted, the space stays without asking the ad service or the remote value again. The
    // tests above still apply on each call, and phone landscape withdraws the grant.
    if (hasShownPlayfieldBannerSpacingThisSession) return true;
    if (!bannerAdService || !bannerAdService->AreBannerAdsEnabled() ||
        !firebaseAppSupportsPlayfieldBanners)
        return false;
    if (hasFirebasePlayfieldBannerValueRecentlyChanged) {
        // Switched on while the app runs: only once an ad is showing.
        if (!bannerAdService->HasReceivedBannerAd()) return false;
        hasFirebasePlayfieldBannerValueRecentlyChanged = false;
    }
    hasShownPlayfieldBannerSpacingThisSession = true;
    return true;
}

bool TBXUIManager::HeaderPlayfieldBannerAdEnabled() {
    return PlayfieldBannerAdsAvailable() && KVTUIManager::HeaderPlayfieldBannerAdEnabled();
}

// Collapse is passed on only if the space is no longer available: with collapseSpace true and
// space available, the framework gets false and is not asked to collapse it. Passing false skips
// the test altogether.
void TBXUIManager::HidePlayfieldBannerAds(bool collapseSpace) {
    KVTUIManager::HidePlayfieldBannerAds(collapseSpace ? !PlayfieldBannerAdsAvailable() : false);
}

// Compares the backdrop before and after, so the layout is updated only when it appears or
// disappears. Changing between gradient and opaque counts as no change.
void TBXUIManager::UpdatePlayfieldBannerAdSpace() {
    const auto backdropShown = [this] {
        return inGameHeader && (inGameHeader->GetCurrentBannerGradientVisibility() ||
                                inGameHeader->GetCurrentBannerOpaqueVisibility());
    };
    const bool hadBackdrop = backdropShown();
    KVTUIManager::UpdatePlayfieldBannerAdSpace();
    if (!inGameHeader) return;
    const bool banner = HeaderPlayfieldBannerAdEnabled();
    const bool opaque = useOpaqueImageForPlayfieldBanners();
    inGameHeader->SetBannerGradientVisibility(banner && !opaque);
    inGameHeader->SetBannerOpaqueVisibility(banner && opaque);
    if (backdropShown() != hadBackdrop) KVTUIManagerServices::Run(services().updateLayout);
}

bool TBXUIManager::CurrentGameStateAllowsPlayfieldBannerAds() {
    return KVTUIManager::CurrentGameStateAllowsPlayfieldBannerAds() && bannerAdService &&
           bannerAdService->AreBannerAdsEnabled();
}

bool TBXUIManager::CanHideProgressionUIBetweenWinningSequences() const {
    const Deal* deal = CurrentDeal();
    if (deal && deal->type == Deal::Type::Daily) return true;
    return KVTUIManager::CanHideProgressionUIBetweenWinningSequences();
}

Engine::UI::EventSystem* TBXUIManager::GetEventSystem() const {
    return eventSystem.Get();
}

bool TBXUIManager::IsShortPhoneScreen(int width, int height) {
    const float longSide = static_cast<float>(std::max(width, height));
    const float shortSide = static_cast<float>(std::min(width, height));
    if (shortSide <= 0.0f) return false;
    constexpr float kSixteenNine = 16.0f / 9.0f;
    const float ratio = longSide / shortSide;
    return ratio < kSixteenNine || std::fabs(ratio - kSixteenNine) <= 0.001f;
}

bool TBXUIManager::IsCurrentDeviceAShortPhone() {
    const auto& screen = World().GetScreen();
    return !isTablet() && IsShortPhoneScreen(screen.Width(), screen.Height());
}

// The profile variant needs three things: a viewable profile page, its sub-definition and a path
// that is not empty. If one is missing, the framework's path is used.
std::string TBXUIManager::GetProgressionBarPrefabPath() const {
    if (TBX::Profile::TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable())
        if (const auto* profile =
                prefabDefs().GetSubDefinition<TBXPlayerProfilesLazyLoadingDefinitions>())
            if (const std::string& path = profile->Path("progressionBarWithProfilePrefab");
                !path.empty())
                return path;
    return KVTUIManager::GetProgressionBarPrefabPath();
}

// The framework's own lookup comes first. If it gives nothing, the qualified call reads the
// framework's path and bypasses the profile variant chosen by the override; a path equal to the
// last cached one gives null instead of another load.
Engine::ResourceHandle<Engine::ObjectTemplate> TBXUIManager::GetProgressionBarPrefab() {
    if (auto chosen = KVTUIManager::GetProgressionBarPrefab()) return chosen;
    const std::string base = KVTUIManager::GetProgressionBarPrefabPath();
    if (base.empty() || base == getProgressionBarPrefabPath_LastCachedPrefabPath) return nullptr;
    return World().GetResources().Load<Engine::ObjectTemplate>(base);
}

void TBXUIManager::ShowProgressionUI(bool withInteraction, std::function<void()> onShown) {
    // A hidden bar made from another template than the one wanted now (the
    // profile page became viewable) is made again before it shows.
    if (progressionBarController && !progressionBarController->VisibleHeight() &&
        GetProgressionBarPrefabPath() != getProgressionBarPrefabPath_LastCachedPrefabPath)
        PrecacheProgressionUI();
    KVTUIManager::ShowProgressionUI(withInteraction, std::move(onShown));
}

// Adds up to three sources. With 2 from the framework, 3 unclaimed achievements and 1 from the
// special opponent the badge shows 6; while an achievements toast is queued the achievements are
// left out and it shows 3.
int TBXUIManager::GetAmountShouldShowOnGoalsBadge() const {
    int amount = KVTUIManager::GetAmountShouldShowOnGoalsBadge();
    if (unclaimedAchievementCount &&
        !IsToastOfTypeInToastQueue(KVT::UI::KVTToastManager::ToastType::Achievements) &&
        !KVTUIManagerServices::Ask(isAchievementsToastMarkedQueued))
        amount += unclaimedAchievementCount();
    if (KVTUIManagerServices::Ask(isLeaguesEnabled)) {
        const auto* leagues = TBX::Leagues::TBXILeaguesManager::instance();
        if (leagues && leagues->isSpecialOpponentCapabilityEnabled())
            amount += SpecialOpponentGoalsBadgeCount();
    }
    return amount;
}

// A supplied function overrides the count from the leagues' opponent manager, and without either
// the answer is 0.
int TBXUIManager::SpecialOpponentGoalsBadgeCount() const {
    if (specialOpponentGoalsBadgeCount) return specialOpponentGoalsBadgeCount();
    const auto* leagues = TBX::Leagues::TBXILeaguesManager::instance();
    auto* special = leagues ? leagues->specialOpponentManager() : nullptr;
    return special ? special->GetGoalsScreenSpecialOpponentBadgeCount() : 0;
}

// Nothing is reset here directly; the work waits for the yes button, and without a box the request
// ends.
void TBXUIManager::OnResetStatistics() {
    KVT::UI::KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    using Color = KVT::UI::KVTMessageBoxController::ButtonColor;
    box->SetTitle(Text("RESET"));
    box->SetMainText(Text("RESET_WARNING"));
    box->SetImage("Message Box Images/Img_Popup_Icon_MessageBox_Warning_");
    box->SetButton1(
        Text("YES"),
        [this] {
            // Reset before refresh, so that an existing statistics menu is refreshed from the
            // state after the reset.
            KVTUIManagerServices::Run(resetStatistics);
            if (statisticsMenu) statisticsMenu->Refresh();
            LogEvent(KVTUIManagerServices::Routing::TreasureData, "PlayerResetStats");
        },
        Color::Red);
    box->SetButton2(Text("NO"), nullptr, Color::Blue);
    ShowMessageBox(*box);
}

}  // namespace TBX::UI
