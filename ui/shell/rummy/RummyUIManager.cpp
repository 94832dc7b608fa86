/*
 * Runs the shell around the card table: it wires the toolbar, shows and hides the HUD, passes
 * layout changes on and refreshes per-frame state. Construction stores the directory and the
 * callbacks, the first update fills in the table effects and registers persistent views, and later
 * updates and resizes go to the base class before the parts added here. Game facts and game
 * actions come through two sets of callbacks, services() from the base and rummy_ for this game,
 * so a button handler asks first, then acts, then logs. Scene pointers may be null, and each use
 * tests for that. The wantsToShowHUD and isShowingGameResultsController flags carry state between
 * calls, because hiding and dismissal finish later than the call that starts them.
 */
#include "ui/shell/rummy/RummyUIManager.h"

#include "ui/shell/manager/KVTIProgressionView.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "game/base/services/KVTICrossPromoManager.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "meta/boosts/TBXBoostManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/views/KVTNonDismissingViews.h"
#include "ui/shell/bridges/KVTTableUIBridge.h"
#include "ui/shell/bridges/RummyGameUIBridge.h"
#include "ui/shell/manager/KVTIVictoryViews.h"
#include "ui/shell/rummy/RummyHUDCalls.h"

namespace Rummy::UI {

using KVT::UI::KVTToolbarButtons;
using KVT::UI::KVTUIManagerServices;

// The factory goes to the base and is also kept here under its Rummy type, because
// CreateTableEffects is called through that type. The two service sets are moved in, so the
// caller's copies must not be used afterwards.
RummyUIManager::RummyUIManager(Engine::World& world, RummyLazyLoadingDefinitions directory,
                               KVT::UI::KVTUIManagerServices services,
                               RummyUIManagerServices rummyServices,
                               RummyIShellWidgetFactory* widgetFactory)
    : TBXUIManager(world, std::move(services), widgetFactory),
      rummyWidgetFactory_(widgetFactory),
      trnPrefabDefs(std::move(directory)),
      rummy_(std::move(rummyServices)) {
    // The first manager built holds the static pointer until it is destroyed; one built meanwhile
    // does not replace it. The destructor therefore clears the pointer only when it refers to
    // itself.
    if (!s_gameInstance) s_gameInstance = this;
    tableBridge_ = std::make_unique<KVT::UI::KVTTableUIBridge>(*this);
    gameBridge_ = std::make_unique<RummyGameUIBridge>(*this);
    // The handler reads tableBridge_ when the event is raised, so the bridge has to be made before
    // this subscription can fire.
    DelHandleScreenSizeChanged += [this] { tableBridge_->RaiseScreenSizeChanged(); };
}

RummyUIManager::~RummyUIManager() {
    *settingsScrollAlive_ = false;
    // The waiting tween's callback captures this manager, so the tween is removed before the
    // members it would touch are destroyed.
    if (lastCardEffectReplay) lastCardEffectReplay->Remove(false, false);
    if (s_gameInstance == this) s_gameInstance = nullptr;
}

// Effects already given by the scene are kept. With neither scene effects nor a factory,
// tableEffects stays null and the resize and fade code skips it.
void RummyUIManager::DoFirstUpdate() {
    TBXUIManager::DoFirstUpdate();
    // The effects among the cards are made once and reused; the card action
    // buttons are the HUD's.
    if (!tableEffects && rummyWidgetFactory_)
        tableEffects = rummyWidgetFactory_->CreateTableEffects();
    // The HUD makes its card action buttons from the directory's templates.
    if (playerHUDs)
        HUDCalls::UseCardActionButtonTemplates(*playerHUDs,
                                               trnPrefabDefs.Path("cardActionButtonPath"),
                                               trnPrefabDefs.Path("meldCardActionButtonPath"));
    // A round results view given by the scene starts hidden; the game's own
    // results screens are made from the directory's results entries.
    if (roundResults)
        if (auto* c = dynamic_cast<Engine::Component*>(roundResults))
            c->GetObject().SetActive(false);
    // The header, the toolbar and the seats' HUD are hidden by a full-screen
    // view and come back with its dismissal.
    if (inGameHeader) AddPersistentView(inGameHeader);
    if (toolBar) AddPersistentView(toolBar);
    // The game's titles come in one form: the bar offers no gender choice.
    if (progressionBarController) progressionBarController->SetGenderSelectionAvailable(false);
    if (playerHUDs) AddPersistentView(HUDCalls::AsPersistentView(*playerHUDs));
}

void RummyUIManager::HandleHandednessChanged(KVT::UI::KVTHandedness handedness) {
    KVTUIManagerBaseCore::HandleHandednessChanged(handedness);
    if (toolBar) toolBar->HandleHandednessChanged(handedness);
}

void RummyUIManager::DismissAllViewsImmediately() {
    TBXUIManager::DismissAllViewsImmediately();
    KVTUIManagerServices::Run(rummy_.refreshDrawCounter);
}

void RummyUIManager::UpdateUIForPlayfieldChange() {
    TBXUIManager::UpdateUIForPlayfieldChange();
    KVTUIManagerServices::Run(rummy_.positionHUDPanels);
    PositionCardActionButton();
}

std::string RummyUIManager::GetCurrentDeviceAndOrientationString() const {
    return currentLayout().orientation == KVT::UI::KVTLayout::LayoutOrientations::Landscape
               ? "landscape"
               : "portrait";
}

bool RummyUIManager::ShouldUseQuickVictoryAnimation() const {
    // The switch is tested first, so with it off the game is not asked. With it on, a game still
    // in progress gives false.
    return useQuickVictoryAnimation && KVTUIManagerServices::Ask(rummy_.isGameCompleted);
}

void RummyUIManager::DismissPlayMenu() {
    if (!playMenu) return;
    // The glow and the HUD are dealt with only after the dismissal has been requested. Closing the
    // menu over round or game results leaves the HUD as it was.
    DismissView(playMenu, nullptr, services().onBlockingViewDismissed, true, true, true);
    if (KVTUIManagerServices::Ask(services().shouldGlowPlayButton) && toolBar)
        toolBar->StartPlayButtonGlow();
    if (!IsRoundResultsShowing() && !IsGameResultsShowing()) ShowHUD(true);
}

bool RummyUIManager::IsNonDismissingViewDisplayed() const {
    // The free function shares this method's name, so the qualification is required: the bare name
    // would find this member, which takes no argument, and the call would not compile.
    return KVT::UI::IsNonDismissingViewDisplayed(*this);
}

void RummyUIManager::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    TBXUIManager::DoUpdate(timeVals);
    // The game results view is updated from here while the flag is set. The first frame that finds
    // it gone or no longer showing clears the flag, which also stops HandleScreenResize from
    // passing it layouts.
    if (isShowingGameResultsController) {
        if (auto* shown = GameResults(); shown && shown->IsShowing())
            shown->DoUpdate(timeVals);
        else
            isShowingGameResultsController = false;
    }
    if (playerHUDs) HUDCalls::UpdateCardActionButtons(*playerHUDs);
    // Undo is compared with the previous frame so that the button is refreshed on a change only.
    // For example, false then true gives one refresh, and a following true gives none. The stored
    // value starts as false, so undo being available on the first frame counts as a change.
    const bool undoAvailable = KVTUIManagerServices::Ask(isUndoAvailable);
    if (undoAvailable != undoWasAvailable_) UpdateToolbarUndoButtonInteractionForCurrentGameState();
    undoWasAvailable_ = undoAvailable;
}

void RummyUIManager::ShowToolbarForCurrentGameAndAppUserHasControl() {
    for (auto b : {KVTToolbarButtons::Play, KVTToolbarButtons::Hint, KVTToolbarButtons::Goals})
        SetToolBarButtonInteraction(b, true);
    UpdateToolbarUndoButtonInteractionForCurrentGameState();
}

void RummyUIManager::HandleScreenResize() {
    TBXUIManager::HandleScreenResize();
    // The layout is read after the base has handled the resize, so everything below receives the
    // same, current one. The casts give the three menus a common type for the list; a menu not yet
    // built is null, the dynamic_cast keeps it null, and it is skipped.
    const auto& layout = currentLayout();
    // The menus kept while closed follow the new layout too (a second pass
    // over a shown one changes nothing).
    for (KVT::UI::KVTIUIView* menu : {static_cast<KVT::UI::KVTIUIView*>(settingsMenu),
                                      static_cast<KVT::UI::KVTIUIView*>(statisticsMenu),
                                      static_cast<KVT::UI::KVTIUIView*>(dailyChallengesView())})
        if (auto* multi = dynamic_cast<KVT::UI::KVTIMultiLayoutUI*>(menu))
            multi->HandleScreenSizeChanged(layout);
    if (victoryViews) victoryViews->HandleScreenSizeChanged(layout);
    // The boosts' widgets follow the layout too.
    if (auto* boosts = TBX::Boosts::TBXBoostManager::instance())
        boosts->HandleScreenSizeChanged(layout);
    // The seats' HUD takes its layout from here only (the table re-lays its
    // cards, not the HUD's controls).
    if (playerHUDs) HUDCalls::HandleScreenSizeChanged(*playerHUDs, layout);
    if (roundResults) roundResults->HandleScreenSizeChanged(layout);
    if (auto* shown = GameResults(); shown && isShowingGameResultsController)
        shown->HandleScreenSizeChanged(layout);
    // What follows concerns the table effects alone, so without them no replay is scheduled.
    // Resize work that doesn't need them belongs above this line.
    if (!tableEffects) return;
    tableEffects->PlayDrawDiscardStackVFXIfNeeded();
    // The moved card settles with the re-laid table: replay its effect a little later.
    if (lastCardEffectReplay) lastCardEffectReplay->Remove(false, false);
    // A resize during the 0.1 s wait replaces the waiting tween, so waits don't pile up: resizes
    // at 0 s and 0.06 s put the replay at about 0.16 s. The effects pointer is tested again in the
    // callback because it may have changed by then.
    lastCardEffectReplay =
        std::make_shared<KVT::UI::KVTGenericTweener>(LAST_CARD_EFFECT_RESIZE_DELAY, [this] {
            lastCardEffectReplay.reset();
            if (tableEffects) tableEffects->ResetLastCardInHandVFXFromRotation();
        });
    lastCardEffectReplay->Start();
}

void RummyUIManager::InitSupportedOrientations() {
    // Both orientations and both aspect ratios: the supported layouts keep
    // "any" in those fields, which the base set up.
}

void RummyUIManager::InitToolbar() {
    TBXUIManager::InitToolbar();
    ConfigureGoalToolbarButton();
    if (!toolBar) return;
    // The callbacks capture this manager, so the toolbar must not call them once the manager is
    // gone.
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::MoreGames,
                                      [this] { OnMoreGamesButtonPressed(); });
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::Goals, [this] { OnGoalsButtonPressed(); });
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::Help, [this] { OnHelpButtonPressed(); });
    // Shown only for a winning or a daily deal, which this game does not deal.
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::Winning,
                                      [this] { OnWinningDealsLeaderboardButtonPressed(); });
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::DailyChallenge,
                                      [this] { ShowDailyChallengesUI(); });
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::Play, [this] { OnPlayButtonPressed(); });
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::Hint, [this] { OnHintButtonPressed(); });
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::Undo, [this] { OnUndoButtonPressed(); });
    // The tray is set up only when the cross-promotion service exists. OnMoreGamesButtonPressed
    // checks whether the tray is ready and falls back to the popup.
    if (KVT::Common::KVTICrossPromoManager::instance()) toolBar->SetupCrossPromoTray(true);
    // An empty sprite path leaves the button with the picture it already has.
    if (!rummyPlayButtonSprite.empty()) toolBar->SetPlayButtonSprite(rummyPlayButtonSprite);
    // With multiplication, white leaves the button's colours unchanged, while the grey (142/255)
    // takes them down to about 56 percent: a channel of 200 becomes about 111.
    toolBar->SetPlayButtonGlowVisualParameters(
        Engine::Color(1, 1, 1, 1), Engine::Color(0.5568628f, 0.5568628f, 0.5568628f, 1),
        KVT::UI::KVTIToolbarController::GlowModification::Multiply);
    // The Undo wiring above is the undo form's; in a leagues game the button
    // is the leagues entry from the start.
    ConfigureUndoToolbarButton();
}

// All four answers must be no; one yes makes the Help, Play, Hint, Goals and Settings handlers
// return before acting or logging. More Games does not consult this.
bool RummyUIManager::IsToolbarButtonsActive() const {
    return !KVTUIManagerServices::Ask(rummy_.isDealAnimating) &&
           !KVTUIManagerServices::Ask(services().isWinningSequenceRunning) &&
           !KVTUIManagerServices::Ask(rummy_.isWonGameWaitingForAnimation) &&
           !KVTUIManagerServices::Ask(rummy_.isHowToPlayPending);
}

void RummyUIManager::OnMoreGamesButtonPressed() {
    if (toolBar && toolBar->IsCrossPromoTrayReady()) {
        toolBar->ToggleCrossPromoTray();
        // The button's badge goes with any tap that toggles the tray, while the service's own
        // badge is cleared only if it still asks for one.
        toolBar->RemoveBadgeFromMoreGames();
        auto* promo = KVT::Common::KVTICrossPromoManager::instance();
        if (promo && promo->ShouldBadgeCrossPromoTray()) promo->ClearCrossPromoBadge();
    } else {
        KVTUIManagerServices::Run(services().showMoreGamesPopup);
        KVTUIManagerServices::Run(rummy_.playButtonTapSound);
    }
    LogEvent("ToolbarGames");
}

void RummyUIManager::OnHelpButtonPressed() {
    if (!IsToolbarButtonsActive()) return;
    ShowInfoView(InfoPanelOpenLocation::INFO_TOOLBAR);
    LogEvent("ToolbarHelp");
}

void RummyUIManager::OnPlayButtonPressed() {
    if (!IsToolbarButtonsActive()) return;
    // The glow stops as the menu opens; DismissPlayMenu starts it again if the game still wants
    // it.
    StopPlayButtonGlow();
    ShowPlayMenu({});
    LogEvent(KVTUIManagerServices::Routing::Flurry, "ToolbarPlay", {});
}

void RummyUIManager::OnHintButtonPressed() {
    if (!IsToolbarButtonsActive()) return;
    if (!KVTUIManagerServices::Ask(rummy_.isHumanToMove)) {
        // During a bot's turn the button tidies the person's hand instead.
        KVTUIManagerServices::Run(rummy_.resortHumanHand);
        return;
    }
    // On the person's turn, a tap while the model is not waiting for input is dropped without a
    // hint or a log entry.
    if (!KVTUIManagerServices::Ask(rummy_.modelWaitsForInput)) return;
    // A yes here skips both the hint and its sound, but the button's glow still stops and the
    // press is still logged.
    if (!KVTUIManagerServices::Ask(rummy_.showsOutOfMovesMessage)) {
        KVTUIManagerServices::Run(rummy_.performHints);
        KVTUIManagerServices::Run(rummy_.playNextHintSound);
    }
    if (toolBar) toolBar->StopHintButtonGlow();
    LogEvent(KVTUIManagerServices::Routing::Flurry, "ToolbarHint", {});
}

void RummyUIManager::OnGoalsButtonPressed() {
    // Without the goals feature in the app the button does nothing at all.
    if (!IsToolbarButtonsActive() || !KVT::Common::KVTIGoalsManager::instance()) return;
    // Goals switched off gives an explanation in place of the screen. If no message box can be
    // made, nothing is shown, yet the press is still logged as ToolbarGoals below.
    if (!KVTUIManagerServices::Ask(services().isGoalsEnabled)) {
        if (KVT::UI::KVTMessageBoxController* box = CreateMessageBox()) {
            using Color = KVT::UI::KVTMessageBoxController::ButtonColor;
            box->SetTitle(Text("LOCKED_GOALS_PROMPT_TITLE"));
            box->SetMainText(Text("GOALS_UNAVAILABLE_MESSAGE"));
            box->SetImage("Message Box Images/Img_Popup_Icon_MessageBox_Feature_Progression");
            box->SetButton1(Text("OK"), nullptr, Color::Blue);
            box->SetButton2Active(false);
            ShowMessageBox(*box);
            LogEvent("PopupShown", {{"parameter_popup_name", "goals_popup"},
                                    {"parameter_goals_unavailable", "unavailable"}});
        }
    } else {
        // Opened from the toolbar, the screen awards nothing, so ShowGoalsUI leaves the
        // progression bar where it is.
        ShowGoalsUI(nullptr, false);
        if (toolBar) toolBar->ForceAllCrossPromoTraysClosed();
    }
    LogEvent("ToolbarGoals");
}

KVT::UI::KVTIGoalsScreen* RummyUIManager::ShowGoalsUI(std::function<void()> onDonePressed,
                                                      bool shouldAwardGoals) {
    KVT::UI::KVTIGoalsScreen* screen =
        TBXUIManager::ShowGoalsUI(std::move(onDonePressed), shouldAwardGoals);
    // The base may return no screen, and that null is passed on, so callers must test the result.
    if (!screen) return nullptr;
    // Goal games are dealt from the play menu in this game.
    screen->SetPlayButtonsVisible(false);
    // The bar is raised after the screen has been made, so that it is brought forward over a
    // screen that already exists.
    if (shouldAwardGoals && progressionBarController) progressionBarController->BringToFront();
    return screen;
}

void RummyUIManager::OnSettingButtonPressed() {
    if (!IsToolbarButtonsActive()) return;
    ShowSettingsMenu();
    LogEvent("SettingsEnter");
}

void RummyUIManager::ShowHUD(bool show) {
    // The wish is stored before any animation starts, because a hide still running reads it when
    // it finishes.
    wantsToShowHUD = show;
    if (show) {
        if (inGameHeader) {
            // The objects are activated before their show animations are requested, since an
            // earlier hide may have left them inactive.
            inGameHeader->gameObject().SetActive(true);
            AddPersistentView(inGameHeader);
        }
        if (toolBar) {
            toolBar->gameObject().SetActive(true);
            AddPersistentView(toolBar);
        }
        SetToolbarShowing(true, {});
        if (inGameHeader) inGameHeader->SetHeaderVisibility(true, true, {});
        FadeTableauBackgrounds(true);
        // The events hub's button shows with the HUD when it may.
        if (auto* hub = AvailableEventsHub()) hub->SetPlayfieldButtonVisible(true);
        return;
    }
    // Header and toolbar go away together once both have finished hiding;
    // a show asked for in between keeps them.
    auto pending = std::make_shared<int>(inGameHeader ? 2 : 1);
    // Both hide animations get a copy of this step, and the copies share one counter. With a
    // header it goes from 2 to 1 on the first finish and to 0 on the second, which does the
    // hiding; without one it starts at 1 and the toolbar's finish is enough. Each hide has its own
    // counter, set before either animation starts, so one that finishes at once cannot hide the
    // other early.
    auto hideStep = [this, pending] {
        if (--*pending > 0 || wantsToShowHUD) return;
        if (inGameHeader) {
            // The view leaves the persistent list before it is deactivated, since a persistent
            // view comes back when a full-screen view is dismissed.
            RemovePersistentView(inGameHeader);
            inGameHeader->gameObject().SetActive(false);
        }
        if (toolBar) {
            RemovePersistentView(toolBar);
            toolBar->gameObject().SetActive(false);
        }
    };
    SetToolbarShowing(false, hideStep);
    if (inGameHeader) inGameHeader->SetHeaderVisibility(false, true, hideStep);
    FadeTableauBackgrounds(false);
}

void RummyUIManager::ResetHUDHeaderValues() {
    if (!inGameHeader) return;
    // Only the displayed texts are reset here; the game's own score, moves and time are not
    // touched.
    inGameHeader->SetScoreText("0");
    inGameHeader->SetMovesText("0");
    inGameHeader->SetTimeText("0:00");
}

void RummyUIManager::FadeTableauBackgrounds(bool show) {
    TBXUIManager::FadeTableauBackgrounds(show);
    if (tableEffects) tableEffects->FadeHandPileBackgrounds(show);
}

void RummyUIManager::HandleUIForNewRound() {
    // The answer is negated: an intro to come (true) passes false, which keeps the avatars hidden
    // until the intro brings them in.
    SetUIVisibilityForBeginningOfRound(!KVTUIManagerServices::Ask(rummy_.willShowVSIntroAnimation));
    // This callback takes an argument, so it is tested and called directly instead of through Run.
    if (rummy_.removeEmoteBlocker) rummy_.removeEmoteBlocker("PostEndGameAnimations");
    if (playerHUDs) {
        HUDCalls::StopAllOnlineMatchmakingUI(*playerHUDs);
        HUDCalls::ResetEmoteBubbleIndicatorToNeutral(*playerHUDs, 0);
    }
}

// The argument affects the in-game HUD alone; the sort and undo panels, the decks background and
// the card action button are hidden either way.
void RummyUIManager::SetUIVisibilityForBeginningOfRound(bool includeAvatars) {
    if (playerHUDs) {
        HUDCalls::SetVisibilityOfInGameplayHUDs(*playerHUDs, includeAvatars, false);
        HUDCalls::SetSortAndUndoPanelsVisible(*playerHUDs, false, false);
    }
    if (decksBackground) decksBackground->SetActive(false);
    HideCardActionButton();
}

}  // namespace Rummy::UI
