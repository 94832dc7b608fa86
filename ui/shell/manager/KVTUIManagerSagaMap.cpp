// The weekly event's prompts (new event, ended, ending soon, locked level)
// and its saga map screen with the badge-earned animation and the level
// transition after a won level. Only the weekly-events manager and event
// deals reach these; each checks that the manager is there all the same.
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/KVTTouchInputManager.h"
#include "game/base/services/KVTISagaMapWorldSpace.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "ui/shell/flows/KVTWeeklyEventRules.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/widgets/interfaces/KVTIHeaderController.h"
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"

namespace KVT::UI {

namespace {

using Common::KVTIWeeklyEventDefinition;
using Common::KVTIWeeklyEventsManager;
using Prompt = KVTIWeeklyEventsPromptController;

// Builds the content of the weekly event's prompts and hands it to ShowPrompt, which ties the
// button actions to the prompt's dismissal. Play actions lead either to the saga map or straight
// to the next level. After a won level the map opens with input switched off: the badge step's
// callback starts the level transition, and OnWeeklyEventSagaMapLevelTransitionCompleted switches
// input on again, so that chain has to reach its end. The sagaMapController handle, set when the
// map screen is made, is what the enabled check and the dismissal look at later. Callbacks fetch
// the weekly-events manager anew instead of capturing it, since they run later.
constexpr const char* kBlockerPopup = "NoAvailableObjectiveLevel";
// The popup names go into both the popup-shown event and the PopupClicked log, so sharing one
// constant keeps the two matched in analytics.
constexpr const char* kNewEventPopup = "ObjectiveEventFirstPrompt";
constexpr const char* kEndedPopup = "ObjectiveEventHasEnded";
constexpr const char* kEndingSoonPopup = "ObjectiveEventEndingSoon";

// A null definition gives an empty name, so the prompts still format their texts when the manager
// has no event to offer.
std::string Location(const KVTIWeeklyEventDefinition* definition) {
    return definition ? definition->GetEventLocationName() : std::string();
}

// A prompt's content; each of its buttons also dismisses it: button 1 after
// its action, button 2 before its action unless told otherwise.
struct PromptContent {
    std::string title, mainText, button1, button2, image;
    bool showTimer = false, decoration = false, button2BeforeDismiss = false;
    // Borrowed, not owned; it may stay null, as it does for the blocker prompt.
    const KVTIWeeklyEventDefinition* definition = nullptr;
    // Any of these may be empty: a button without an action just dismisses the prompt.
    std::function<void()> onButton1, onButton2, viewWasShown;
};

// Makes, fills and shows one prompt; null means that no prompt could be made. The content comes by
// value so that its strings and actions can be moved into the config.
Prompt* ShowPrompt(KVTUIManager& ui, PromptContent content) {
    Prompt* prompt = ui.InstantiateScreen<Prompt>("weeklyEventNewEventPromptPath");
    if (!prompt) return nullptr;
    // The prompt may be gone when a button runs: held by its component's
    // handle. It is built for this showing only, so it goes once dismissed.
    Engine::Handle<Engine::Component> handle = dynamic_cast<Engine::Component*>(prompt);
    // Both button handlers keep their own copy of this. It looks the prompt up through the handle
    // at the moment of the press, so a press after the prompt is gone does nothing. The destroy
    // step looks it up once more, because the object can also vanish between the dismissal and its
    // callback.
    auto dismiss = [&ui, handle] {
        auto destroy = [handle] {
            if (Engine::Component* c = handle.Get()) Engine::Destroy(c->GetObject());
        };
        if (auto* p = dynamic_cast<Prompt*>(handle.Get()))
            ui.DismissView(p, nullptr, destroy, true, true, true);
    };
    Prompt::Config config;
    config.title = std::move(content.title);
    config.mainText = std::move(content.mainText);
    config.button1Text = std::move(content.button1);
    config.button2Text = std::move(content.button2);
    config.imagePath = std::move(content.image);
    config.showTimer = content.showTimer;
    config.eventDefinition = content.definition;
    config.showPlayButtonDecoration = content.decoration;
    config.viewWasShown = std::move(content.viewWasShown);
    // The action runs while the prompt is still up, so a saga map or level it opens is started
    // before the prompt is dismissed.
    config.onPlay = [dismiss, action = std::move(content.onButton1)] {
        if (action) action();
        dismiss();
    };
    // The flag picks one of the two places, so the action runs once at most. With true (the
    // blocker prompt) the order is action, dismiss; with false (the other prompts) it is dismiss,
    // action.
    config.onClose = [dismiss, before = content.button2BeforeDismiss,
                      action = std::move(content.onButton2)] {
        if (before && action) action();
        dismiss();
        if (!before && action) action();
    };
    // Configured before it is shown, so the prompt has its texts and handlers from its first
    // appearance.
    prompt->Configure(std::move(config));
    ui.ShowView(prompt);
    return prompt;
}

}  // namespace

KVTIWeeklyEventsPromptController* KVTUIManager::ShowWeeklyEventsNewEventPrompt() {
    KVTIWeeklyEventsManager* weekly = KVTIWeeklyEventsManager::instance();
    if (!weekly) return nullptr;
    const KVTIWeeklyEventDefinition* definition = weekly->GetCurrentEventDefinition();
    const std::string location = Location(definition);
    PromptContent content;
    content.title = TextFormat("SPECIAL_EVENTS_POP_UP_ACTIVE_EVENT_TITLE", location);
    content.mainText = TextFormat("WEEKLY_EVENTS_BEGIN_POPUP_BODY", location);
    content.button1 = Text("PLAY_NOW");
    content.button2 = Text("TRY_LATER");
    content.showTimer = true;
    content.definition = definition;
    // Tied to the view being shown, not to its creation: the delayed start is marked as passed
    // only when the prompt comes up.
    content.viewWasShown = [this] {
        if (services().firePopupShown) services().firePopupShown(kNewEventPopup, {});
        if (auto* w = KVTIWeeklyEventsManager::instance()) w->ForceDelayedStartHasPassed();
    };
    content.onButton1 = [this] {
        LogEvent("PopupClicked", {{"popup_name", kNewEventPopup}, {"popup_option", "PlayNow"}});
        KVTIWeeklyEventsManager* w = KVTIWeeklyEventsManager::instance();
        // With an event deal already being played, the press is logged and the prompt goes away,
        // but the play menu and the deal are left alone.
        if (!w || w->IsPlayingEventDeal()) return;
        DismissPlayMenu();
        // A completed event has no next level to start, so then the press only clears the play
        // menu and the prompt.
        if (!w->IsEventCompleted()) OnWeeklyEventsNewEventPromptTryNowPressed();
    };
    content.onButton2 = [this] {
        LogEvent("PopupClicked", {{"popup_name", kNewEventPopup}, {"popup_option", "TryLater"}});
    };
    return ShowPrompt(*this, std::move(content));
}

// The common play step of the new-event, ended and ending-soon prompts. It opens the saga map or
// goes directly to the next level, as PlayNowOpensSagaMap decides from the manager's delay state
// and the remote switch.
void KVTUIManager::OnWeeklyEventsNewEventPromptTryNowPressed() {
    KVTIWeeklyEventsManager* weekly = KVTIWeeklyEventsManager::instance();
    if (!weekly) return;
    // Without the remoteBool service the answer is true, the same as the fallback handed to it,
    // and not the false that a missing query usually gives.
    const bool playFromPopup =
        services().remoteBool ? services().remoteBool("weekly_events_play_from_popup", true) : true;
    if (PlayNowOpensSagaMap(weekly->ShouldWeeklyEventsBeDelayed(), playFromPopup))
        ShowWeeklyEventsPopup();
    else
        weekly->PlayNextLevelOnSagaMap(false);
}

KVTIWeeklyEventsPromptController* KVTUIManager::ShowEndEventPopup() {
    KVTIWeeklyEventsManager* weekly = KVTIWeeklyEventsManager::instance();
    if (!weekly) return nullptr;
    // The event this prompt is about is over, so its name comes from the previous definition, not
    // the current one; for the same reason no timer is asked for.
    const KVTIWeeklyEventDefinition* definition = weekly->GetPreviousEventDefinition();
    const std::string location = Location(definition);
    PromptContent content;
    content.title = TextFormat("WEEKLY_EVENTS_ENDED_POPUP_HEADER", location);
    content.mainText = TextFormat("WEEKLY_EVENTS_ENDED_POPUP_BODY", location);
    content.button1 = Text("PLAY_NOW");
    content.button2 = Text("WEEKLY_EVENTS_NOT_NOW_BUTTON");
    content.definition = definition;
    content.viewWasShown = [this] {
        if (services().firePopupShown) services().firePopupShown(kEndedPopup, {});
    };
    content.onButton1 = [this] {
        LogEvent("PopupClicked", {{"popup_name", kEndedPopup}, {"popup_option", "PlayNow"}});
        OnWeeklyEventsNewEventPromptTryNowPressed();
    };
    content.onButton2 = [this] {
        // Runs after the dismissal has been requested, because this prompt leaves
        // button2BeforeDismiss at false.
        SetHUDButtonInteraction(true);
        LogEvent("PopupClicked", {{"popup_name", kEndedPopup}, {"popup_option", "NotNow"}});
    };
    if (playAudioHook) playAudioHook("windowInSound");
    return ShowPrompt(*this, std::move(content));
}

KVTIWeeklyEventsPromptController* KVTUIManager::ShowWeeklyEventsEndingSoonPopup() {
    KVTIWeeklyEventsManager* weekly = KVTIWeeklyEventsManager::instance();
    if (!weekly) return nullptr;
    const KVTIWeeklyEventDefinition* definition = weekly->GetCurrentEventDefinition();
    PromptContent content;
    content.title = Text("WEEKLY_EVENTS_ENDING_SOON_POPUP_HEADER");
    content.mainText = TextFormat("WEEKLY_EVENTS_ENDING_SOON_POPUP_BODY", Location(definition));
    content.button1 = Text("PLAY_NOW");
    content.button2 = Text("WEEKLY_EVENTS_NOT_NOW_BUTTON");
    content.showTimer = true;
    content.definition = definition;
    // Here the play step comes before the log entry, unlike in the new-event and ended prompts, so
    // anything it logs itself comes ahead of this click.
    content.onButton1 = [this] {
        OnWeeklyEventsNewEventPromptTryNowPressed();
        LogEvent("PopupClicked", {{"popup_name", kEndingSoonPopup}, {"popup_option", "PlayNow"}});
    };
    content.onButton2 = [this] {
        LogEvent("PopupClicked", {{"popup_name", kEndingSoonPopup}, {"popup_option", "NotNow"}});
    };
    Prompt* prompt = ShowPrompt(*this, std::move(content));
    // Sent from here and not through viewWasShown, hence the check: no prompt, no shown event. The
    // blocker prompt does the same.
    if (prompt && services().firePopupShown) services().firePopupShown(kEndingSoonPopup, {});
    return prompt;
}

// The level number is used for the title alone: 4 puts "4" into the level text. No definition and
// no timer are set, since this prompt is about a locked level and not about the event as a whole.
KVTIWeeklyEventsPromptController* KVTUIManager::ShowWeeklyEventSagaMapBlockerPopup(
    int unlockedLevel) {
    KVTIWeeklyEventsManager* weekly = KVTIWeeklyEventsManager::instance();
    if (!weekly) return nullptr;
    PromptContent content;
    content.title = TextFormat("GENERAL_LEVEL_X", std::to_string(unlockedLevel));
    content.mainText = Text("WEEKLY_EVENTS_COME_BACK_TOMORROW_OR_WATCH_RV");
    content.button1 = Text("WEEKLY_EVENTS_POPUP_BLOCKER_WATCH_RV_BUTTON");
    content.button2 = Text("CLOSE");
    content.image = weekly->GetBlockerImagePath();
    content.decoration = true;
    content.onButton1 = [this] {
        OnWeeklyEventSagaMapBlockerPopupPlayButtonPressed(kBlockerPopup, "UnlockLevels");
    };
    content.onButton2 = [this] {
        OnWeeklyEventSagaMapBlockerPopupCloseButtonPressed(kBlockerPopup, "Close");
    };
    content.button2BeforeDismiss = true;
    Prompt* prompt = ShowPrompt(*this, std::move(content));
    if (prompt && services().firePopupShown) services().firePopupShown(kBlockerPopup, {});
    return prompt;
}

void KVTUIManager::OnWeeklyEventSagaMapBlockerPopupPlayButtonPressed(
    const std::string& popupName, const std::string& optionName) {
    // Set before the manager is asked for the next level, so the entry point is already in place
    // when that level starts.
    if (services().setLastKnownEntryPoint)
        services().setLastKnownEntryPoint("BlockerPromptUnlockLevelsButton");
    // This is the one call here that passes true; the map's play button and the Play now step pass
    // false.
    if (auto* weekly = KVTIWeeklyEventsManager::instance()) weekly->PlayNextLevelOnSagaMap(true);
    LogEvent("PopupClicked", {{"popup_name", popupName}, {"popup_option", optionName}});
}

void KVTUIManager::OnWeeklyEventSagaMapBlockerPopupCloseButtonPressed(
    const std::string& popupName, const std::string& optionName) {
    LogEvent("PopupClicked", {{"popup_name", popupName}, {"popup_option", optionName}});
}

// Reached from the Play now step and from the playfield button. It opens the map without a level
// transition, so input stays on.
void KVTUIManager::ShowWeeklyEventsPopup() {
    if (playAudioHook) playAudioHook("sagaMapPlayfieldButton");
    ShowWeeklyEventSagaMap(false);
    KVTIWeeklyEventsManager* weekly = KVTIWeeklyEventsManager::instance();
    // Asked after the map has been opened: while the event still counts as delayed, the
    // ending-soon prompt is given high priority.
    if (weekly && weekly->ShouldWeeklyEventsBeDelayed())
        weekly->SetEndingSoonPopupHighPriority(true);
}

void KVTUIManager::ShowWeeklyEventsGameWonPopup(std::function<void()> /*onShown*/,
                                                std::function<void()> /*onClose*/) {
    ShowWeeklyEventSagaMap(true);
}

Common::KVTISagaMapWorldSpace* KVTUIManager::GetWeeklyEventSagaMapWorldSpaceController() const {
    const KVTIWeeklyEventsManager* weekly = KVTIWeeklyEventsManager::instance();
    return weekly ? weekly->GetSagaMapWorldSpaceController() : nullptr;
}

// Opens the map in one of two ways. With false it places map and marker and is done. With true,
// after a win, it switches input off and starts the badge and transition chain. Null means that
// there is no manager or that no usable screen could be made.
Common::KVTISagaMapScreen* KVTUIManager::ShowWeeklyEventSagaMap(bool unlockNextLevel) {
    KVTIWeeklyEventsManager* weekly = KVTIWeeklyEventsManager::instance();
    if (!weekly) return nullptr;
    Common::KVTISagaMapWorldSpace* map = weekly->GetSagaMapWorldSpaceController();
    // Told before the screen is made and configured, so the map already knows whether a transition
    // is coming when the screen starts to use it.
    if (map) map->SetUnlockNextLevelTransitionInProgress(unlockNextLevel);
    auto* screen = InstantiateScreen<Common::KVTISagaMapScreen>("eventsSagaMapPath");
    // The screen and view interfaces are reached by a cast from one to the other. Casting a null
    // screen gives null, so the check below covers both a failed creation and a screen that is no
    // view.
    auto* view = dynamic_cast<KVTIPresentableUIView*>(screen);
    if (!view) return nullptr;
    sagaMapController = dynamic_cast<Engine::Component*>(screen);
    // The screen gets its access to the manager through these closures. The header and the
    // highlight service are tested when a closure is called, not now, since either may be missing
    // at that moment.
    Common::KVTISagaMapScreen::Host host;
    host.hideInGameHeader = [this] {
        if (inGameHeader) inGameHeader->SetHeaderVisibility(false, false, {});
    };
    host.clearHints = [this] {
        if (services().clearCardHighlights) services().clearCardHighlights();
    };
    host.pauseGameplayTimer = [this] { PauseGameplayTimer(); };
    host.enableInput = [this] { EnableInput(); };
    host.showHud = [this](bool show) { ShowHUD(show); };
    host.logEvent = [this](std::string_view event) {
        LogEvent(KVTUIManagerServices::Routing::FlurryAndTD, event, {});
    };
    // Host, map and buttons are all set before ShowView, so the screen has no moment on display
    // without its handlers.
    screen->SetHost(std::move(host));
    screen->Configure(map, nullptr);
    Common::KVTISagaMapScreen::ButtonHandlers buttons;
    buttons.play = [this] { OnWeeklyEventSagaMapPlayButtonClicked(); };
    buttons.home = [this] { OnWeeklyEventSagaMapHomeButtonPressed(); };
    buttons.settings = [this] {
        LogEvent(KVTUIManagerServices::Routing::TreasureData, "SettingsEnter",
                 {{"parameter_settings_entry_point", "objective_saga_map"}});
        ShowSettingsMenu();
    };
    buttons.goals = [this] { ShowGoalsUI(nullptr, false); };
    buttons.badges = [this] { ShowWeeklyEventsBadgeScreen(); };
    screen->ConfigureButtons(std::move(buttons));
    const KVTIWeeklyEventDefinition* definition = weekly->GetCurrentEventDefinition();
    if (map && definition) map->SetMarkerSprite(definition->GetMarkerSpritePath());
    // Dismissed before the map goes up, and only if it is really displayed.
    if (playMenu && IsViewDisplayed(playMenu)) DismissPlayMenu();
    if (playAudioHook) playAudioHook("sagaMapOpen");
    ShowView(view, nullptr, {}, true, false, false);

    const int level = weekly->GetHighestUnlockedLevel();
    const int deals = weekly->GetDealsInCurrentEvent();
    const bool decoration = map && map->IsDecorationLevel(level);
    // The won level, the map position and the marker position can differ, so the code below takes
    // each from the targets and does not reuse the highest unlocked level.
    const KVTSagaMapTargets targets = SagaMapTargets(level, deals, unlockNextLevel, decoration);
    // Input has not been switched off on this path, so it needs no callback to finish and can
    // return at once.
    if (!unlockNextLevel) {
        if (map) {
            map->MoveMapToLevel(targets.mapLevel, true);
            map->MoveMarkerToLevel(targets.markerLevel);
        }
        return screen;
    }
    // Input stays off from here until OnWeeklyEventSagaMapLevelTransitionCompleted. A new way out
    // of the badge or transition steps must still end there, or the player is left with a map that
    // does not respond.
    DisableInput();
    screen->SetPlayButtonEnabled(false, !weekly->IsEventCompleted());
    // The badge is looked up for the level just won, not for the newly unlocked one. The callback
    // carries on with the chain in the same way whether or not an animation was played.
    screen->AttemptShowBadgeEarnedAnimation(
        targets.levelWon, definition, weekly->GetBadgeStatus(targets.levelWon),
        weekly->IsEventCompleted(), weekly->GetCurrentEventStartDate().Year(),
        [this](bool played) { OnWeeklyEventSagaMapEarnBadgeAnimationCompleted(played); });
    if (map) {
        map->MoveMapToLevel(targets.mapLevel, false);
        map->MoveMarkerToLevel(targets.markerLevel);
        map->ShowPathUpToHighestLockedLevel();
    }
    LogEvent(weekly->IsEventCompleted() ? "ObjectiveEventComplete" : "ObjectiveEventProgress");
    return screen;
}

// Chooses between finishing the event and moving on a level. With 7 deals, a highest unlocked
// level of 8 means the last level was won: 7 < 8, so there is nothing to move to and the badge
// screen follows. At 7 the last level has just been unlocked, 7 < 7 is false, and the map moves to
// it. A missing manager takes the first way too, so input still comes back.
void KVTUIManager::OnWeeklyEventSagaMapEarnBadgeAnimationCompleted(bool /*wasAnimationPlayed*/) {
    KVTIWeeklyEventsManager* weekly = KVTIWeeklyEventsManager::instance();
    if (!weekly || weekly->GetDealsInCurrentEvent() < weekly->GetHighestUnlockedLevel()) {
        // Run first, so that input is on again before the badge screen opens.
        OnWeeklyEventSagaMapLevelTransitionCompleted();
        ShowWeeklyEventsBadgeScreen();
        return;
    }
    // Input remains off during the move; the callback ends the chain.
    weekly->TransitionSagaMapFromLastLevelToCurrentLevel(
        [this] { OnWeeklyEventSagaMapLevelTransitionCompleted(); });
}

// The end of the chain begun after a won level. The play button is updated only if the map screen
// still exists, but input is switched on in any case.
void KVTUIManager::OnWeeklyEventSagaMapLevelTransitionCompleted() {
    const KVTIWeeklyEventsManager* weekly = KVTIWeeklyEventsManager::instance();
    if (auto* screen = sagaMapScreen())
        screen->SetPlayButtonEnabled(true, weekly && !weekly->IsEventCompleted());
    EnableInput();
}

void KVTUIManager::OnWeeklyEventSagaMapPlayButtonClicked() {
    KVTIWeeklyEventsManager* weekly = KVTIWeeklyEventsManager::instance();
    if (!weekly) return;
    const Common::KVTISagaMapWorldSpace* map = weekly->GetSagaMapWorldSpaceController();
    // Without a map the level counts as not blocked. The result affects just the analytics event
    // and the entry point; the manager gets the same call in both cases.
    const bool blocked = map && map->IsLevelBlocked(weekly->GetHighestUnlockedLevel());
    if (blocked) {
        LogEvent("ClickedUnlockEventsButton");
    } else {
        LogEvent("ObjectiveEventMapClickPlay", {{"parameter_if_has_rv_icon", "False"}});
    }
    if (services().setLastKnownEntryPoint)
        services().setLastKnownEntryPoint(blocked ? "PlayLevelXButtonHasRVIcon"
                                                  : "PlayLevelXButtonNoRVIcon");
    weekly->PlayNextLevelOnSagaMap(false);
}

// Makes the button that opens the saga map from the playfield. It quietly does nothing when the
// feature is unavailable, the template path is empty or the UI root is gone.
void KVTUIManager::CreateWeeklyEventsPlayfieldButton() {
    if (!KVTIWeeklyEventsManager::IsFeatureAvailable()) return;
    const std::string& path = prefabDefs().Path("weeklyEventPlayfieldButtonPath");
    Engine::UI::RectTransform* parent = uiRoot.Get();
    if (path.empty() || !parent) return;
    auto buttonTemplate = World().GetResources().Load<Engine::ObjectTemplate>(path);
    Engine::Object* object =
        buttonTemplate ? World().Instantiate(*buttonTemplate, &parent->GetObject()) : nullptr;
    // The object must offer both interfaces: layoutUI for the layout calls below and the button
    // for its host and its press. A failed load or a missing component comes through as null, so
    // one check on the button covers them all.
    auto* layoutUI = object ? object->Find<KVTIMultiLayoutUI>() : nullptr;
    auto* button = dynamic_cast<Common::KVTIWeeklyEventsPlayfieldButton*>(layoutUI);
    if (!button) {
        // An object without the button interface was already placed under the UI root and would
        // stay there if it were not destroyed.
        if (object) Engine::Destroy(*object);
        return;
    }
    weeklyEventsPlayfieldButton = dynamic_cast<Engine::Component*>(button);
    object->SetSiblingIndex(1);
    // Only the depth is reset; x and y stay as the template placed them.
    Engine::Vector3 position = object->GetTransform().LocalPosition();
    position.z = 0;
    object->GetTransform().SetLocalPosition(position);
    Common::KVTIWeeklyEventsPlayfieldButton::Host host;
    // With no handedness service the button is laid out for the right hand.
    host.isRightHandMode = [this] {
        return !services().userHandedness || services().userHandedness() == KVTHandedness::Right;
    };
    // Turns the setting into the yes-or-no form the button expects: Right gives true, Left gives
    // false.
    host.watchHandedness = [this](std::function<void(bool)> onChanged) {
        if (services().watchHandedness)
            services().watchHandedness([onChanged = std::move(onChanged)](KVTHandedness hand) {
                onChanged(hand == KVTHandedness::Right);
            });
    };
    // The toolbar is looked up when the button asks to watch, so one that appears later is not
    // subscribed to. The tray's new state is dropped; the button learns only that it changed.
    host.watchCrossPromoTray = [this](std::function<void()> onToggled) {
        if (auto* toolbar = dynamic_cast<KVTToolbarController*>(toolBar))
            toolbar->onCrossPromoTrayToggled.Subscribe(
                [onToggled = std::move(onToggled)](bool) { onToggled(); });
    };
    host.uiBackgroundCanvas = [this]() -> Engine::Object* {
        auto* canvas = UIBackgroundCanvas.Get();
        return canvas ? &canvas->GetObject() : nullptr;
    };
    host.cardOnTheWay = [] {
        const auto* touch = Common::KVTTouchInputManager::instance();
        return touch && touch->IsTouchingCardGroup();
    };
    host.logEvent = [this](std::string_view event) {
        LogEvent(KVTUIManagerServices::Routing::FlurryAndTD, event, {});
    };
    // Without a toolbar the height is 0, so no space is kept for one.
    host.toolbarHeightForLayout = [this](const KVTLayout& layout) {
        const auto* toolbar = dynamic_cast<const KVTToolbarController*>(toolBar);
        return toolbar ? toolbar->GetHeightForLayout(layout) : 0.0f;
    };
    host.miniBottomBarHeight = [this] { return GetMiniBottomBarHeight(); };
    // The host goes in before Init and the first layout, so its closures can answer if layout code
    // asks for handedness or bar heights. The button is made visible last, once it has been laid
    // out.
    button->SetHost(std::move(host));
    layoutUI->Init(currentLayout(), supportedLayouts());
    button->SetOnEventButtonPressed([this] { ShowWeeklyEventsPopup(); });
    layoutUI->HandleScreenSizeChanged(currentLayout());
    button->SetButtonVisible(true);
}

// A live handle is not enough: the object must also be active along with its parents, and the
// component itself enabled.
bool KVTUIManager::IsSagaMapEnabled() const {
    const Engine::Component* screen = sagaMapController.Get();
    return screen && screen->GetObject().IsActiveInHierarchy() && screen->IsEnabled();
}

void KVTUIManager::OnWeeklyEventSagaMapHomeButtonPressed() {
    if (playAudioHook) playAudioHook("sagaMapHomeButton");
    LogEvent("ObjectiveEventMapClickMenu");
    // Back to the game when one is on, else to the play menu.
    const bool inGame = services().currentDeal && services().currentDeal() &&
                        KVTUIManagerServices::Ask(services().isGameInProgress);
    // With a timer manager this takes effect two frames later, so outside a game the play menu
    // below is shown while the map is still up.
    DismissSagaMap();
    if (inGame) return;
    SetUIForAfterGame();
    ShowPlayMenu({});
}

void KVTUIManager::DismissSagaMap() {
    auto* screen = dynamic_cast<KVTIPresentableUIView*>(sagaMapController.Get());
    // A map that is gone or not on display is left alone, so a repeated call after the dismissal
    // does nothing.
    if (!screen || !IsViewDisplayed(screen)) return;
    // A copy of the handle ties the delayed dismissal to this map. If another map is opened within
    // the two frames, sagaMapController changes but the copy does not.
    Engine::Handle<Engine::Component> handle = sagaMapController;
    auto dismiss = [this, handle] {
        if (auto* s = dynamic_cast<KVTIPresentableUIView*>(handle.Get()))
            DismissView(s, nullptr, {}, true, true, false);
    };
    // The timer's own arguments are ignored. Without a timer manager the map is dismissed at once,
    // not left up.
    if (auto* timers = Timer::KVTTimerManager::instance())
        timers->StartFrameTimer(2, [dismiss](auto&&...) { dismiss(); });
    else
        dismiss();
}

}  // namespace KVT::UI
