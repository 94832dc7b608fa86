// The Rummy results screens, the settings menu, the Rummy prompts, the help
// views and the world-cup flag picker and its versus and victory views.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "player/avatars/RummyWorldCupFlagPicker.h"
#include "player/screens/RummyWorldCupViews.h"
#include "ui/controls/help/KVTFTUEHelpController.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/menus/listview/KVTListViewEntryViews.h"
#include "ui/shell/manager/KVTIProgressionView.h"
#include "ui/shell/rummy/RummyHUDCalls.h"
#include "ui/shell/rummy/RummyIMidGameScorePopup.h"
#include "ui/shell/rummy/RummyIWorldCupAvatarPicker.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/rummy/RummySimplePaginatedPopupController.h"

namespace Rummy::UI {

using KVT::UI::KVTToolbarButtons;
using KVT::UI::KVTUIManagerServices;
using Color = KVT::UI::KVTMessageBoxController::ButtonColor;

// Puts the Rummy overlays on screen and takes them down, reading game state through callbacks in
// rummy_ that may be unset. A typical method makes or reuses a view, fills it, and then hands it
// to the framework's ShowView. The results methods share gameResults and its companion
// gameResultsObject_. The settings methods share a flag that the sorting prompt raises and the
// next opening of the menu spends. Help and paginated views get their close handlers before they
// are shown, while the world-cup victory and versus views are picked by layout and remove
// themselves when their sequence completes.
bool RummyUIManager::IsGameResultsShowing() const {
    const auto* shown = GameResults();
    return (isShowingGameResultsController && shown && shown->IsShowing()) ||
           KVTUIManagerServices::Ask(rummy_.isGameResultsShowing);
}

// Hands out the raw gameResults pointer while gameResultsObject_ still tests as set, and null
// otherwise. Go through this method instead of reading gameResults directly, since the pointer by
// itself does not tell whether its object is still there.
RummyIGameResultsView* RummyUIManager::GameResults() const {
    return gameResultsObject_ ? gameResults : nullptr;
}

// A view that is being dismissed no longer counts as showing, even if it is still displayed. The
// second half covers round results that the game displays itself, which roundResults does not know
// about.
bool RummyUIManager::IsRoundResultsShowing() const {
    return (roundResults && IsViewDisplayed(roundResults) && !IsDismissing(roundResults)) ||
           KVTUIManagerServices::Ask(rummy_.isRoundResultsShowing);
}

void RummyUIManager::UpdateRoundResultsAvatars() {
    if (IsRoundResultsShowing()) KVTUIManagerServices::Run(rummy_.updateRoundResultsAvatars);
}

// The view needs a round number above 0 and an existing roundResults. An unset round callback
// reads as round 0, so the view is skipped, but the player HUDs are hidden in either case.
void RummyUIManager::ShowRoundResults(bool animate) {
    // The table comes out from behind the victory banner's dimmer first.
    UnDimVictorySequence(false);
    const int round = rummy_.currentRoundNumber ? rummy_.currentRoundNumber() : 0;
    if (round > 0 && roundResults) {
        ShowView(roundResults, nullptr, {}, false, true, false);
        if (animate) roundResults->StartRoundResultsAnimation();
        // The deal type button is off while the results are up. DismissResultsMenu turns it back
        // on when the game goes on and keeps it off after a forfeit.
        if (inGameHeader) inGameHeader->SetDealTypeButtonInteraction(false);
    }
    if (playerHUDs) HUDCalls::HideAll(*playerHUDs);
}

// Builds a new game results view on each call that gets past the first check, so that check is
// what prevents a second set of results over the first. The progression UI and the goals setting
// are handled before the view is made, and therefore stay changed even if no view results.
void RummyUIManager::ShowResultsMenu(bool isEndGameFlow, bool isShownAtLaunch) {
    if (IsGameResultsShowing()) return;
    ShowProgressionUI(true, {});
    if (KVTUIManagerServices::Ask(services().isGoalsEnabled))
        if (auto* goals = KVT::Common::KVTIGoalsManager::instance())
            goals->SetSkippingGoalAwardSequence(false);
    // The game's results screens make the view with the finished game's
    // content; without them, the directory's template.
    gameResults = rummy_.createGameResultsView
                      ? rummy_.createGameResultsView()
                      : InstantiateEntry<RummyIGameResultsView>("gameResultsPopupPath");
    // The view is held through an interface, so the cast finds the engine object behind it. A null
    // view, or one that is not a component, leaves gameResultsObject_ null, and GameResults() then
    // ends the method before gameResults is used.
    auto* component = dynamic_cast<Engine::Component*>(gameResults);
    gameResultsObject_ = component ? &component->GetObject() : nullptr;
    if (!GameResults()) return;
    gameResults->SetDimmer(sharedBackgroundDimmer.Get(), true);
    gameResults->SetDisplayContext(isEndGameFlow, isShownAtLaunch);
    // After-game prompts follow the podium when a game has just ended in this session. With
    // isEndGameFlow true and isShownAtLaunch false the callback is attached; with true and true,
    // or with false for the first, an empty action replaces it.
    if (isEndGameFlow && !isShownAtLaunch)
        gameResults->SetPodiumAnimationCompleteAction(rummy_.attemptShowAfterGamePrompts);
    else
        gameResults->SetPodiumAnimationCompleteAction({});
    isShowingGameResultsController = true;
    ShowView(gameResults, nullptr, {}, true, true, false);
    // This comes after ShowView so that the progression bar ends up in front of the results just
    // shown.
    if (progressionBarController) progressionBarController->BringToFront();
}

// Takes one of three routes. A forfeited game is tested first and wins even if the game also reads
// as completed; a game still in progress drops its round results; a completed one dismisses the
// game results view. The toolbar and HUD are restored after any of them.
void RummyUIManager::DismissResultsMenu(bool animate) {
    const bool completed = KVTUIManagerServices::Ask(rummy_.isGameCompleted);
    if (KVTUIManagerServices::Ask(rummy_.isGameForfeited)) {
        if (roundResults) DismissView(roundResults, nullptr, {}, animate, true, true);
        if (inGameHeader) inGameHeader->SetDealTypeButtonInteraction(false);
    } else if (!completed) {
        if (roundResults) DismissView(roundResults, nullptr, {}, animate, true, true);
        if (inGameHeader) inGameHeader->SetDealTypeButtonInteraction(true);
    } else if (auto* shown = GameResults(); shown && IsGameResultsShowing()) {
        // The game results view runs its own dismissal instead of going through DismissView. The
        // service may report results showing while GameResults() is null, hence the separate
        // pointer check.
        shown->Dismiss(animate);
    }
    if (auto* tray = resultsScreenCrossPromoTray(); tray && tray->IsAttached()) tray->Detach();
    for (auto b : {KVTToolbarButtons::Settings, KVTToolbarButtons::MoreGames,
                   KVTToolbarButtons::Play, KVTToolbarButtons::Goals, KVTToolbarButtons::Help})
        SetToolBarButtonInteraction(b, true);
    SetToolbarShowing(true, {});
    ShowHUD(true);
}

// True when seat 0, the person, is to move with exactly one card in hand. Seat 0 with two cards
// gives false, as does any other seat, and so does either callback being unset.
bool RummyUIManager::ShouldSuppressDiscardWarnings() const {
    return rummy_.currentTurnPlayerIndex && rummy_.activeHandCardCount &&
           rummy_.currentTurnPlayerIndex() == 0 && rummy_.activeHandCardCount() == 1;
}

// Before the game is completed this opens a score popup; afterwards it opens the full results and
// turns them one page left. If the results are already up, ShowResultsMenu returns early and the
// page turn still happens.
void RummyUIManager::OnMidGameScoreButtonPressed() {
    if (!IsToolbarButtonsActive()) return;
    if (KVTUIManagerServices::Ask(rummy_.isGameCompleted)) {
        ShowResultsMenu(false, false);
        if (auto* shown = GameResults(); shown && IsGameResultsShowing())
            shown->TurnPageLeft(false);
    } else if (auto* popup = InstantiateEntry<RummyIMidGameScorePopup>("midGameScorePopupPath")) {
        const int round = rummy_.currentRoundNumber ? rummy_.currentRoundNumber() : 0;
        std::vector<RummyPlayerScoreRow> players;
        if (rummy_.playerTotals) players = rummy_.playerTotals();
        // Highest total first, with ties left in the order the game supplied. Totals of 40, 75 and
        // 40 become 75, then the first 40, then the second.
        std::stable_sort(players.begin(), players.end(),
                         [](const auto& a, const auto& b) { return a.totalScore > b.totalScore; });
        // The popup is given at least round 1, so a counter of 0 or an unset callback shows as 1.
        // The target score falls back to 0.
        popup->Configure(std::max(1, round), rummy_.scoreToEndGame ? rummy_.scoreToEndGame() : 0,
                         players);
        ShowView(popup, nullptr, {}, true, true, false);
    }
    LogEvent(KVTUIManagerServices::Routing::Flurry, "GameScoreView");
}

void RummyUIManager::ShowSettingsMenu() {
    // The menu is built on the first opening and reused later. If the builder returned null, the
    // next opening asks it again. The refresh below runs on each opening, so a reused menu picks
    // up current settings.
    if (!settingsMenu && rummy_.preCacheSettingsMenu) settingsMenu = rummy_.preCacheSettingsMenu();
    KVTUIManagerServices::Run(rummy_.updateSettingsMenu);
    if (settingsMenu) {
        // Moving the object to the end of its siblings makes it draw over them, which matters for
        // a reused menu that may sit below newer views.
        if (auto* c = dynamic_cast<Engine::Component*>(settingsMenu))
            c->GetObject().SetAsLastSibling();
        ShowView(settingsMenu, nullptr, {}, true, true, false);
    }
    // Two frames on, the list has laid its entries out. The flag is spent
    // either way so a later opening does not scroll.
    if (settingsMenuShownFromAutomaticSortingPrompt && settingsMenu) {
        // The alive flag is captured next to this and tested before the manager is touched,
        // because the timer can fire after the manager has gone. Without a timer manager the
        // scroll runs at once.
        auto alive = settingsScrollAlive_;
        if (auto* timers = KVT::Timer::KVTTimerManager::instance())
            timers->StartFrameTimer(2, [this, alive](auto&&...) {
                if (*alive) ScrollSettingsMenuToAutomaticSortingEntry();
            });
        else
            ScrollSettingsMenuToAutomaticSortingEntry();
    }
    settingsMenuShownFromAutomaticSortingPrompt = false;
    // A waiting answer badges the support entry and brings every layout to
    // the information entries; the menu may have closed by then.
    if (rummy_.isCustomerServiceResponseWaiting) {
        auto alive = settingsScrollAlive_;
        rummy_.isCustomerServiceResponseWaiting([this, alive](bool waiting) {
            // The answer may arrive much later, so the alive flag is tested before anything else.
            // An answer of false leaves existing badges as they are; UpdateCustomerServiceBadging
            // removes them.
            if (!*alive || !waiting) return;
            // The menu is looked up when the answer arrives, not when the question was asked. The
            // cast also yields null for a menu that is not a list.
            auto* list = dynamic_cast<KVT::UI::KVTListViewController*>(settingsMenu);
            if (!list) return;
            list->ForEachEntryWithID(
                "Support", [](KVT::UI::KVTListViewEntryBase& e) { e.AddBadgeToButton(1); });
            list->ForEachLayout([](KVT::UI::KVTListViewElements& element) {
                Engine::UI::ScrollRect* scroll = element.scrollRect();
                if (!scroll) return;
                for (const auto& entry : element.entryViews()) {
                    const KVT::UI::KVTListViewEntryBase* view = entry.Get();
                    if (!view || !view->dataModel() || view->dataModel()->ID != "Information")
                        continue;
                    if (auto* item = Engine::UI::RectTransform::Of(view->GetObject()))
                        scroll->ScrollToItem(*item, false);
                    // Leaves the callback for this layout at its first matching entry;
                    // ForEachLayout still goes on to the other layouts.
                    return;
                }
            });
        });
    }
    StopPlayButtonGlow();
    PauseGameplayTimer();
}

// Moves each layout of the settings list to the automatic sorting entry, then replays the move as
// an animation on the layout being displayed. Does nothing without a list menu or when the game
// supplies no ID for the entry.
void RummyUIManager::ScrollSettingsMenuToAutomaticSortingEntry() {
    auto* list = dynamic_cast<KVT::UI::KVTListViewController*>(settingsMenu);
    if (!list || rummy_.automaticSortingIDName.empty()) return;
    const float duration = rummy_.settingsMenuScrollAnimationTime
                               ? rummy_.settingsMenuScrollAnimationTime()
                               : SETTINGS_MENU_SCROLL_ANIMATION_TIME;
    const auto easing = rummy_.settingMenuScrollAnimationTweenEasing
                            ? rummy_.settingMenuScrollAnimationTweenEasing()
                            : SETTING_MENU_SCROLL_ANIMATION_TWEEN_EASING;
    list->ForEachLayout([&](KVT::UI::KVTListViewElements& element) {
        Engine::UI::ScrollRect* scroll = element.scrollRect();
        Engine::UI::RectTransform* content = scroll ? scroll->Content() : nullptr;
        if (!content) return;
        const Engine::UI::RectTransform* item = nullptr;
        for (const auto& entry : element.entryViews()) {
            const KVT::UI::KVTListViewEntryBase* view = entry.Get();
            if (view && view->dataModel() && view->dataModel()->ID == rummy_.automaticSortingIDName)
                item = Engine::UI::RectTransform::Of(view->GetObject());
            // The search ends once a rect is found. A matching entry without a RectTransform
            // leaves item null, and the loop goes on to later entries.
            if (item) break;
        }
        if (!item) return;
        // Any scrolling still under way is stopped first, as leftover momentum would carry the
        // list away from the position set next.
        scroll->StopMovement();
        const Engine::Vector2 target = scroll->ScrollToItem(*item, true);
        // Hidden layouts keep the position they were just given, as does the displayed one when
        // the duration is zero or negative. The tween below needs that position as its end point.
        if (&element != list->currentlyDisplayedElement || duration <= 0.0f) return;
        // On screen: from the top of the list to the entry.
        content->SetAnchoredPosition({0.0f, 0.0f});
        // The tween outlives this call and the menu may be destroyed meanwhile, so it holds a
        // handle and its steps do nothing once the content is gone. Position scales with t: for a
        // target of (0, 400), a t of 0.25 gives (0, 100).
        Engine::Handle<Engine::UI::RectTransform> handle(content);
        KVT::UI::KVTGenericTweener::WithAction(
            [handle, target](float t) {
                if (auto* c = handle.Get()) c->SetAnchoredPosition(target * t);
            },
            duration, 0.0f, easing)
            ->Start();
    });
}

// The support entry is updated when a settings list exists, while the badge on the settings button
// is set regardless. A menu that is not built yet gets its own badge through the query in
// ShowSettingsMenu.
void RummyUIManager::UpdateCustomerServiceBadging(bool show) {
    if (auto* list = dynamic_cast<KVT::UI::KVTListViewController*>(settingsMenu))
        list->ForEachEntryWithID("Support", [show](KVT::UI::KVTListViewEntryBase& e) {
            if (show)
                e.AddBadgeToButton(1);
            else
                e.RemoveBadgeFromButton();
        });
    SetSettingsButtonBadgeVisible(show);
}

void RummyUIManager::ShowWarningBeforeAction(const std::string& titleKey,
                                             const std::string& textKey,
                                             std::function<void()> argListenToWarning,
                                             std::function<void()> argDoTheGameMove,
                                             const std::vector<std::string>& textArgs) {
    // With warnings turned off the move is made immediately and no box appears. An unset callback
    // counts as warnings being on.
    if (rummy_.warningMessagesEnabled && !rummy_.warningMessagesEnabled()) {
        if (argDoTheGameMove) argDoTheGameMove();
        return;
    }
    KVT::UI::KVTMessageBoxController* box = CreateMessageBox();
    // When no box can be made, neither callback runs, so the move is not made.
    if (!box) return;
    box->SetTitle(Text(titleKey));
    // Text without arguments bypasses the formatter and is shown exactly as translated.
    box->SetMainText(textArgs.empty()
                         ? Text(textKey)
                         : KVT::Common::FormatCompositeLenient(Text(textKey), textArgs));
    box->SetImage("Message Box Images/Img_Popup_Icon_MessageBox_DiscardWarning");
    box->SetButton1(Text("DISCARD_WARNING_NO_BUTTON"), std::move(argListenToWarning), Color::Grey);
    box->SetButton2(Text("DISCARD_WARNING_YES_BUTTON"), std::move(argDoTheGameMove), Color::Blue);
    // The default box sound is left out because the meld break warning sound plays in its place.
    ShowMessageBoxWithoutDefaultAudio(*box);
    KVTUIManagerServices::Run(rummy_.playMeldBreakWarningSound);
}

void RummyUIManager::ShowAutomaticSortingMessageBox() {
    KVT::UI::KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("AUTO_SORT_PROMPT_TITLE"));
    box->SetMainText(Text("AUTO_SORT_PROMPT_BODY"));
    box->SetImage("Message Box Images/img_messagebox_manual_sort");
    box->SetButton1(Text("CLOSE"), nullptr, Color::Grey);
    box->SetButton2(
        Text("SETTINGS"),
        [this] {
            // Must be raised before ShowSettingsMenu, which reads the flag to decide whether to
            // scroll and then clears it.
            settingsMenuShownFromAutomaticSortingPrompt = true;
            ShowSettingsMenu();
        },
        Color::Blue);
    // The prompt counts as seen once it is about to be shown, whichever button is pressed. If no
    // box could be made it stays unseen and can be offered again.
    KVTUIManagerServices::Run(rummy_.markAutomaticSortingPromptSeen);
    ShowMessageBox(*box);
}

// Offers the prompt to players from level 30 up, or after a third invalid move in the turn. Level
// 12 with 3 invalid moves qualifies; level 29 with 2 does not. Unset callbacks count as 0.
bool RummyUIManager::CanShowAutomaticSortingPrompt() const {
    if (KVTUIManagerServices::Ask(rummy_.hasSeenAutomaticSortingPromptOrChangedSetting))
        return false;
    const int level = rummy_.playerLevel ? rummy_.playerLevel() : 0;
    const int invalid = rummy_.invalidMovesThisTurn ? rummy_.invalidMovesThisTurn() : 0;
    return level > 29 || invalid > 2;
}

void RummyUIManager::ShowEmojiStylePopup() {
    KVT::UI::KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("EMOJI_STYLE_PROMPT_TITLE"));
    box->SetMainText(Text("EMOJI_STYLE_PROMPT_BODY"));
    box->SetImage("Message Box Images/img_messagebox_new_emote_art_style");
    box->SetButton1(Text("CLOSE"), nullptr, Color::Grey);
    box->SetButton2(Text("GENERAL_TRY_IT_NOW"), rummy_.reloadAvatarAssets, Color::Blue);
    ShowMessageBox(*box);
}

// Shared by the rules panel and both tutorials. It returns null, without pausing the gameplay
// timer, when the view cannot be made. The page and close handler are set before ShowView, so the
// view appears ready to use.
KVT::UI::KVTFTUEHelpController* RummyUIManager::ShowMultiPageView(
    int startPage, bool keepOpenUntilEnd, std::string_view entry,
    InfoPanelOpenLocation openedLocation) {
    auto* view = InstantiateEntry<KVT::UI::KVTFTUEHelpController>(entry);
    if (!view) return nullptr;
    view->SetKeepOpenUntilEnd(keepOpenUntilEnd);
    view->ShowPage(startPage);
    view->SetOnCloseButtonPressed([this, view, openedLocation] {
        KVTUIManagerServices::Run(rummy_.playButtonTapSound);
        // The page count is read from the view, so the report has to come before the dismissal.
        if (rummy_.reportInfoPanelPagesViewed)
            rummy_.reportInfoPanelPagesViewed(static_cast<int>(openedLocation),
                                              view->GetNumberPagesViewedBeforeClosing());
        DismissView(view, nullptr, {}, true, true, true);
    });
    ShowView(view, nullptr, {}, true, true, false);
    PauseGameplayTimer();
    return view;
}

KVT::UI::KVTFTUEHelpController* RummyUIManager::ShowInfoView(InfoPanelOpenLocation openedLocation) {
    return ShowMultiPageView(0, false, "infoViewPath", openedLocation);
}

KVT::UI::KVTFTUEHelpController* RummyUIManager::ShowTutorialView(int startPage,
                                                                 bool keepOpenUntilEnd,
                                                                 bool worldCup) {
    return ShowMultiPageView(startPage, keepOpenUntilEnd,
                             worldCup ? "worldCupTutorialViewPath" : "tutorialViewPath",
                             InfoPanelOpenLocation::FTUE);
}

// Judges by the type of the top view, so the rules panel from ShowInfoView counts too, while a
// tutorial covered by another view does not.
bool RummyUIManager::IsTutorialViewShowing() const {
    return dynamic_cast<KVT::UI::KVTFTUEHelpController*>(GetTopDisplayedView()) != nullptr;
}

void RummyUIManager::DismissTutorialView() {
    // Goes through the view's close button method, since the sound and page report are attached to
    // that route and a direct DismissView would skip them.
    if (auto* help = dynamic_cast<KVT::UI::KVTFTUEHelpController*>(GetTopDisplayedView()))
        help->OnCloseButtonPressed();
}

RummySimplePaginatedPopupController* RummyUIManager::ShowSimplePaginatedPopup(
    std::string_view entry, std::function<void()> onClosed) {
    auto* popup = InstantiateEntry<RummySimplePaginatedPopupController>(entry);
    if (!popup) return nullptr;
    popup->ShowPage(0);
    // The popup is dismissed before onClosed runs, so a callback that opens another view does so
    // after this one has been told to leave. The caller's callback may be empty.
    popup->SetOnCloseButtonPressed([this, popup, onClosed = std::move(onClosed)] {
        DismissView(popup, nullptr, {}, true, true, true);
        if (onClosed) onClosed();
    });
    ShowView(popup, nullptr, {}, true, true, false);
    return popup;
}

Avatars::RummyIWorldCupAvatarPicker* RummyUIManager::ShowWorldCupAvatarPicker() {
    using Avatars::RummyIWorldCupAvatarPicker;
    // One picker of the looks at a time (the flags are one of its pages):
    // the flags wait while another shows.
    if (IsShowingUI<KVT::UI::KVTICustomizePicker>() || !rummy_.makeWorldCupFlagPicker)
        return nullptr;
    std::unique_ptr<Avatars::RummyWorldCupFlagPicker> model = rummy_.makeWorldCupFlagPicker();
    if (!model) return nullptr;
    auto* picker = InstantiateScreen<RummyIWorldCupAvatarPicker>("worldCupAvatarPickerPath");
    // The instance has to serve both as the world-cup picker and as a general customization
    // picker. The second interface is what the check above looks for to keep pickers from
    // overlapping.
    auto* page = dynamic_cast<KVT::UI::KVTICustomizePicker*>(picker);
    if (!page) return nullptr;
    // Ownership of the model passes to the picker here. Init and Configure both precede ShowView,
    // so the picker has its flags and page before it appears.
    picker->Init(*this, std::move(model), [](const std::string& key) { return Text(key); });
    page->Configure(KVT::UI::KVTICustomizePicker::CustomizationPage::SingleExtension,
                    customizationHost ? customizationHost->CustomizationOptions() : nullptr,
                    KVT::UI::KVTICustomizePicker::CustomizationType::Extension);
    ShowView(picker, nullptr, {}, true, true, false);
    return picker;
}

// Tries the listed templates in order and shows the first whose view matches the current layout.
// If none fits it returns null and onCompletion is never called, so a caller waiting on it must
// check the result.
Avatars::RummyWorldCupVictoryView* RummyUIManager::ShowWorldCupVictoryView(
    std::function<void()> onCompletion) {
    // A victory view left from an earlier call is destroyed immediately, so two never overlap.
    if (auto* previous = existingWorldCupVictoryView.Get()) World().DestroyNow(*previous);
    existingWorldCupVictoryView = {};
    const KVT::UI::KVTLayout& layout = currentLayout();
    Engine::Object* parent = uiRoot ? &uiRoot->GetObject() : nullptr;
    for (const std::string& path : prefabDefs().ListOptions("worldCupVictoryViewsByLayoutAssets")) {
        auto viewTemplate =
            path.empty() ? nullptr : World().GetResources().Load<Engine::ObjectTemplate>(path);
        if (!viewTemplate) continue;
        Engine::Handle<Engine::Object> object = World().Instantiate(*viewTemplate, parent);
        auto* view = object ? object->Find<Avatars::RummyWorldCupVictoryView>() : nullptr;
        // The layout is read from the instance, so a template has to be instantiated before it can
        // be rejected. With a first option for another layout and a second that matches, the first
        // is created and destroyed at once and the second is shown.
        if (view == nullptr || !KVT::UI::KVTLayout::IsMatch(&view->layoutType(), &layout)) {
            if (auto* o = object.Get()) World().DestroyNow(*o);
            continue;
        }
        object->SetActive(true);
        existingWorldCupVictoryView = object;
        Engine::World& world = World();
        // Moving onCompletion inside the loop is sound because the method returns right after. The
        // callback holds a handle, so an object already destroyed is skipped and the caller is
        // still notified.
        view->Show([&world, object, onCompletion = std::move(onCompletion)] {
            if (auto* o = object.Get()) world.Destroy(*o);
            if (onCompletion) onCompletion();
        });
        return view;
    }
    return nullptr;
}

// Selects its view by layout like ShowWorldCupVictoryView, but tracks it in a separate handle, so
// showing one does not remove the other. A null return means that neither onIdle nor onCompletion
// will run.
Avatars::RummyWorldCupVSView* RummyUIManager::ShowWorldCupVSView(
    std::function<std::optional<Avatars::RummyWorldCupVSContent>()> content,
    std::function<void()> onIdle, std::function<void()> onCompletion) {
    if (auto* previous = existingWorldCupVSView.Get()) World().DestroyNow(*previous);
    existingWorldCupVSView = {};
    const KVT::UI::KVTLayout& layout = currentLayout();
    Engine::Object* parent = uiRoot ? &uiRoot->GetObject() : nullptr;
    for (const std::string& path : prefabDefs().ListOptions("worldCupVSViewsByLayoutAssets")) {
        auto viewTemplate =
            path.empty() ? nullptr : World().GetResources().Load<Engine::ObjectTemplate>(path);
        if (!viewTemplate) continue;
        Engine::Handle<Engine::Object> object = World().Instantiate(*viewTemplate, parent);
        auto* view = object ? object->Find<Avatars::RummyWorldCupVSView>() : nullptr;
        if (view == nullptr || !KVT::UI::KVTLayout::IsMatch(&view->layoutType(), &layout)) {
            if (auto* o = object.Get()) World().DestroyNow(*o);
            continue;
        }
        object->SetActive(true);
        existingWorldCupVSView = object;
        // The content source and sound hook are set before ShowPlayfieldState starts the sequence,
        // so both are in place from its first step.
        view->getContent = std::move(content);
        // Looks up playAudioHook each time a sound is requested, so a hook replaced later takes
        // effect and an unset one stays silent. It captures this, so the manager must outlive the
        // view's sounds.
        view->playSound = [this](std::string_view hook) {
            if (playAudioHook) playAudioHook(hook);
        };
        Engine::World& world = World();
        view->ShowPlayfieldState(std::move(onIdle),
                                 [&world, object, onCompletion = std::move(onCompletion)] {
                                     if (auto* o = object.Get()) world.Destroy(*o);
                                     if (onCompletion) onCompletion();
                                 });
        return view;
    }
    return nullptr;
}

}  // namespace Rummy::UI
