// The souvenir map's flows around the screens: the airplane transition,
// closing the scrapbook and the walk on, and the prompts (new event,
// ending soon, ended, and the new-feature popup for existing players).
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "events/framework/KVTEventTexts.h"
#include "events/travel/KVTTravelPatternPrompts.h"
#include "events/travel/souvenir/KVTTravelSouvenirAirplane.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirAirplaneView.h"
#include "foundations/timers/KVTTimerManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::TravelSouvenir {

using S = Travel::KVTTravelEventsServices;
using Travel::PatternEventName;
using Travel::PatternPopupName;
using Travel::PatternPrompt;
using Travel::PatternTextWithName;

namespace {

// On the next frame of the frame loop; at once without its timers.
void NextFrame(std::function<void()> f) {
    if (auto* timers = Timer::KVTTimerManager::instance())
        timers->StartFrameTimer(1, [f = std::move(f)](Timer::KVTTimerBase&) { f(); });
    else
        f();
}

constexpr std::string_view kAirplaneFlow = "airplane";
constexpr std::string_view kScrapbookOutFlow = "scrapbookOut";
constexpr std::string_view kMapWalkFlow = "mapWalk";
constexpr std::string_view kLevelUnlockFlow = "levelUnlock";

}  // namespace

// ---------------------------------------------------------------------------
// The airplane

void KVTTravelSouvenirEventsManager::StartAirplaneTransition(float initialDelay,
                                                             std::function<void()> atMidFlight) {
    CancelAirplaneTransition();
    auto plane = CreateAirplane();
    if (!plane) {
        // Without the template the step still happens, only unseen.
        if (atMidFlight) atMidFlight();
        return;
    }
    plane->mapBlockerWidth = plane->canvasWidth;
    plane->visible = false;
    plane->AttemptConfigureCloudParticlesLandscape(
        KVT::UI::KVTUIManagerBaseCore::currentLayout().IsOrientationMatch(
            KVT::UI::KVTLayout::LayoutOrientations::Landscape));
    const float w = plane->canvasWidth;
    auto fly = KVT::UI::KVTGenericTweener::WithAction(
        [plane, w](float t) { plane->anchoredX = 2.0f * w - 4.0f * w * t; }, AIRPLANE_FLY_DURATION,
        initialDelay);
    fly->startCallbacks.Add([this, plane] {
        plane->visible = true;
        inputLock.Acquire(kAirplaneFlow);
    });
    // The airplane's lock is let go once the flight has ended and the step
    // at mid-flight has run: the map's unlock (which holds input off until
    // its walk ends) has by then taken its own.
    auto stepPending = std::make_shared<bool>(true);
    fly->completeCallbacks.Add([this, plane, stepPending, alive = std::weak_ptr(alive_),
                                atMidFlight = std::move(atMidFlight)] {
        plane->particles.visible = false;
        NextFrame([this, plane, stepPending, alive, atMidFlight] {
            if (alive.expired()) return;
            if (atMidFlight) atMidFlight();
            // Over the screens the step has just shown.
            plane->inFront = true;
            *stepPending = false;
            inputLock.Release(kAirplaneFlow);
            NextFrame([plane] {
                auto fade = KVT::UI::KVTGenericTweener::WithAction(
                    [plane](float t) { plane->alpha = 1.0f - t; }, AIRPLANE_FADE_OUT_DURATION, 0.0f,
                    KVT::UI::KVTTweenerBase::TweenEasing::IOSEaseIn);
                fade->completeCallbacks.Add([plane] { plane->destroyed = true; });
                fade->Start();
            });
        });
    });
    // Cancelled before the end: nothing waits for the step, the lock goes.
    fly->cleanupCallbacks.Add([this, stepPending](KVT::UI::KVTTweenerBase& t) {
        airplaneTransitionPlaying_ = false;
        if (!t.tweenCompleted() || !*stepPending) inputLock.Release(kAirplaneFlow);
    });
    airplaneTransitionPlaying_ = true;
    airplane_ = plane;
    airplaneTransitionTweener_ = fly;
    if (travelServices.playAudioHook)
        travelServices.playAudioHook("travelSouvenirSagamapTransition");
    fly->Start();
}

std::shared_ptr<KVTTravelSouvenirAirplane> KVTTravelSouvenirEventsManager::CreateAirplane() const {
    auto* ui = travelServices.uiManager;
    auto* canvas = ui ? ui->GetUIRootCanvas() : nullptr;
    if (!canvas) return nullptr;
    return KVTTravelSouvenirAirplaneView::Create(
        canvas->GetObject().GetWorld(), canvas->GetObject(), travelSouvenirAirplaneTransitionUI);
}

void KVTTravelSouvenirEventsManager::CancelAirplaneTransition() {
    auto fly = std::exchange(airplaneTransitionTweener_, nullptr);
    if (!fly) return;
    fly->startCallbacks.Clear();
    fly->completeCallbacks.Clear();
    fly->cleanupCallbacks.Clear();
    fly->Remove(false, false);
    airplaneTransitionPlaying_ = false;
    inputLock.Release(kAirplaneFlow);
    if (airplane_) airplane_->destroyed = true;
}

// ---------------------------------------------------------------------------
// The scrapbook

bool KVTTravelSouvenirEventsManager::DismissScrapbook() {
    auto* screen = sagaMapUIController();
    if (!screen || !screen->IsScrapbookShowing()) return false;
    inputLock.Acquire(kScrapbookOutFlow);
    SetPlayButtonEnabled(false, !IsEventCompleted());
    screen->DismissScrapbook([this] { OnSagaMapEarnBadgeAnimationCompleted(); });
    return true;
}

void KVTTravelSouvenirEventsManager::OnSagaMapEarnBadgeAnimationCompleted() {
    // Every lock the unlock, the walk or the scrapbook's slide-out took goes
    // here.
    const auto finished = [this] {
        OnSagaMapBlockerLevelUpdated();
        SetPlayButtonEnabled(true, !IsEventCompleted());
        inputLock.Release(kMapWalkFlow);
        inputLock.Release(kScrapbookOutFlow);
        inputLock.Release(kLevelUnlockFlow);
        AttemptToShowCloudSavePopup();
    };
    auto e = activeEvent();
    if (!e || highestUnlockedLevel() > e->GetNumberOfLevelsInEvent()) {
        // The last level was won: the hub opens on its reward collection.
        finished();
        DismissSagaMap();
        ShowEventsHubAtOnce();
        S::Call(travelServices.showEventsRewardCollection);
        HandleEventCompleted();
        return;
    }
    RefreshBlockerLevel();
    TransitionSagaMapFromLastLevelToCurrentLevel(finished);
    if (auto* map = sagaMapWorldSpaceController();
        map && map->GetCloudLevel() < highestUnlockedLevel()) {
        map->ClearClouds();
        map->SetCloudsAtNextNode(highestUnlockedLevel());
    }
}

void KVTTravelSouvenirEventsManager::ShowEventsHubAtOnce() {
    if (auto* hub = Hub::instance()) hub->ShowEventsHub(true, {});
}

// ---------------------------------------------------------------------------
// Prompts

bool KVTTravelSouvenirEventsManager::AttemptToShowStartupPrompt() {
    if (AttemptToShowNewEventPrompt()) return true;
    return AttemptToShowEventEndingSoonPrompt();
}

bool KVTTravelSouvenirEventsManager::CanShowNewEventPrompt() const {
    auto e = activeEvent();
    return Base::CanShowNewEventPrompt() && e && !e->HasEventBeenAttempted() &&
           !e->IsEventCompleted() && !e->HasSeenEventStartedPopup();
}

bool KVTTravelSouvenirEventsManager::AttemptToShowNewEventPrompt() {
    if (!CanShowNewEventPrompt() || !travelServices.showEventsPrompt) return false;
    auto e = activeEvent();
    const std::string name = PatternEventName(*e);
    auto p = PatternPrompt(*e, PatternTextWithName("TRAVEL_EVENTS_BEGIN_PROMPT_HEADER", name),
                           PatternTextWithName("TRAVEL_EVENTS_BEGIN_PROMPT_BODY", name), "PLAY_NOW",
                           "TRY_LATER", true, "FirstPrompt", "PlayNow", "TryLater");
    p.checkBoxEnabled = true;
    p.checkBoxText = KVTEventTexts::Get("DONT_SHOW_AGAIN");
    p.checkBoxCallback = [this](bool on) { HandleEventPromptsCheckBoxToggle(on); };
    p.playAction = [this] { NewEventPromptPlayNowPressed(); };
    p.closeAction = [this] { NewEventPromptTryLaterPressed(); };
    travelServices.showEventsPrompt(std::move(p));
    e->MarkEventStartedPopupSeen();
    return true;
}

void KVTTravelSouvenirEventsManager::NewEventPromptPlayNowPressed() {
    Base::NewEventPromptPlayNowPressed();
    PlayFromPrompt("TryNow_" + PatternPopupName("FirstPrompt"));
}

void KVTTravelSouvenirEventsManager::PlayFromPrompt(const std::string& entryPoint) {
    if (travelServices.setLastKnownEntryPoint) travelServices.setLastKnownEntryPoint(entryPoint);
    const auto play = [this] { StartDealWithoutSagaMap(); };
    if (!S::Ask(travelServices.isGoalsDealInProgress) || !travelServices.showDealForfeitPopup)
        play();
    else
        travelServices.showDealForfeitPopup(play);
}

void KVTTravelSouvenirEventsManager::NewEventPromptTryLaterPressed() {
    Base::NewEventPromptTryLaterPressed();
    if (!S::Ask(travelServices.isGameInProgress)) S::Call(travelServices.showPlayMenu);
}

bool KVTTravelSouvenirEventsManager::CanShowEventEndingSoonPrompt() const {
    auto e = activeEvent();
    if (!Base::CanShowEventEndingSoonPrompt() || !e || e->IsEventCompleted() ||
        e->HasSeenEventEndingSoonPopup())
        return false;
    const auto hoursLeft = static_cast<std::int64_t>(e->GetTimeRemainingInEvent().TotalHours());
    return hoursLeft < GetEndingSoonPopupHoursLeft();
}

bool KVTTravelSouvenirEventsManager::AttemptToShowEventEndingSoonPrompt() {
    if (!CanShowEventEndingSoonPrompt() || !travelServices.showEventsPrompt) return false;
    auto e = activeEvent();
    auto p = PatternPrompt(
        *e, KVTEventTexts::Get("TRAVEL_EVENTS_ENDING_SOON_PROMPT_HEADER"),
        PatternTextWithName("TRAVEL_EVENTS_ENDING_SOON_PROMPT_BODY", PatternEventName(*e)),
        "PLAY_NOW", "TRAVEL_EVENTS_NOT_NOW_BUTTON", true, "EndingSoon", "PlayNow", "NotNow");
    p.playAction = [this] {
        if (travelServices.setLastKnownEntryPoint)
            travelServices.setLastKnownEntryPoint("TryNow_" + PatternPopupName("EndingSoon"));
        const auto show = [this] { HandleShowSagaMap(false, true); };
        if (!S::Ask(travelServices.isGoalsDealInProgress) || !travelServices.showDealForfeitPopup)
            show();
        else
            travelServices.showDealForfeitPopup(show);
    };
    p.closeAction = [this] {
        if (!S::Ask(travelServices.isGameInProgress)) S::Call(travelServices.showPlayMenu);
    };
    travelServices.showEventsPrompt(std::move(p));
    e->MarkEventEndingSoonPopupSeen();
    return true;
}

bool KVTTravelSouvenirEventsManager::CanShowEventExpiredPrompt() const {
    auto e = expiredEvent();
    return Base::CanShowEventExpiredPrompt() && e && e->HasEventBeenAttempted() &&
           !e->IsEventCompleted() && !e->HasSeenEventEndedPopup();
}

bool KVTTravelSouvenirEventsManager::AttemptToShowEventExpiredPrompt() {
    if (!CanShowEventExpiredPrompt() || !travelServices.showEventsPrompt) return false;
    auto e = expiredEvent();
    const std::string name = PatternEventName(*e);
    auto p = PatternPrompt(*e, PatternTextWithName("TRAVEL_EVENTS_ENDED_PROMPT_HEADER", name),
                           PatternTextWithName("TRAVEL_EVENTS_ENDED_PROMPT_BODY", name),
                           "GENERAL_TRY_NOW", "TRAVEL_EVENTS_NOT_NOW_BUTTON", false, "HasEnded",
                           "TryNow", "NotNow");
    p.playAction = [] {
        if (auto* hub = Hub::instance()) hub->ShowEventsHub(false, {});
    };
    p.closeAction = [this] { S::Call(travelServices.showPlayMenu); };
    travelServices.showEventsPrompt(std::move(p));
    e->MarkEventEndedPopupSeen();
    return true;
}

bool KVTTravelSouvenirEventsManager::CanShowTravelSouvenirNewFeaturePrompt() const {
    auto e = activeEvent();
    return shouldSeeTravelSouvenirNewFeaturePrompt && e && !e->HasEventBeenAttempted() &&
           !e->IsEventCompleted() && !e->HasSeenEventStartedPopup();
}

bool KVTTravelSouvenirEventsManager::AttemptToShowSouvenirNewFeaturePopup() {
    if (!CanShowTravelSouvenirNewFeaturePrompt() || !travelServices.showEventsPrompt) return false;
    ShowSouvenirNewFeaturePopup();
    // The new-event prompt does not follow.
    activeEvent()->MarkEventStartedPopupSeen();
    return true;
}

void KVTTravelSouvenirEventsManager::ShowSouvenirNewFeaturePopup() {
    auto e = activeEvent();
    if (!e || !travelServices.showEventsPrompt) return;
    S::Call(services.dismissPlayMenu);
    constexpr const char* popup = "souvenirNewPrompter";
    auto p = PatternPrompt(*e, KVTEventTexts::Get("TRAVEL_SOUVENIR_NEW_FEATURE_PROMPT_TITLE"),
                           KVTEventTexts::Get("TRAVEL_SOUVENIR_NEW_FEATURE_PROMPT_BODY"),
                           "PLAY_NOW", "TRY_LATER", false, "", "PlayNow", "TryLater");
    p.setYearText = false;
    p.popupName = popup;
    p.playAction = [this] { NewFeaturePromptPlayNowPressed(); };
    travelServices.showEventsPrompt(std::move(p));
    S::Call(souvenirServices.pauseGameplayTimer);
    if (travelServices.logPopupShown) travelServices.logPopupShown(popup);
    shouldSeeTravelSouvenirNewFeaturePrompt = false;
}

void KVTTravelSouvenirEventsManager::NewFeaturePromptPlayNowPressed() {
    PlayFromPrompt("TryNow_souvenirNewPrompter");
}

void KVTTravelSouvenirEventsManager::ShowCloudSavePopup() {
    S::Call(travelServices.showCloudSaveReminder);
}

}  // namespace KVT::Events::TravelSouvenir
