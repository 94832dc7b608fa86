// The souvenir map's flows around the screens: the airplane transition,
// closing the scrapbook and the walk on, and the prompts (new event,
// ending soon, ended, and the new-feature popup for existing players).
#include "content/audio/KVTCoreAudioHooks.h"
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

// Each flow takes and releases the input lock under its own name, so one flow finishing does not
// let go of a lock another still needs. Acquire and Release must use the same constant.
constexpr std::string_view kAirplaneFlow = "airplane";
constexpr std::string_view kScrapbookOutFlow = "scrapbookOut";
constexpr std::string_view kMapWalkFlow = "mapWalk";
constexpr std::string_view kLevelUnlockFlow = "levelUnlock";

}  // namespace

// ---------------------------------------------------------------------------
// The airplane

void KVTTravelSouvenirEventsManager::StartAirplaneTransition(
    float initialDelay, std::function<void()> showSagamapAction) {
    // Only one flight runs at a time. One still in the air is removed together with its step, so
    // the caller's new step replaces the old one.
    CancelAirplaneTransition();
    auto plane = CreateAirplane();
    if (!plane) {
        // Without the template the step still happens, only unseen.
        if (showSagamapAction) showSagamapAction();
        return;
    }
    plane->mapBlockerWidth = plane->canvasWidth;
    // Hidden until the tweener raises its start callback, so the plane is not seen waiting through
    // the initial delay.
    plane->visible = false;
    plane->AttemptConfigureCloudParticlesLandscape(
        KVT::UI::KVTUIManagerBaseCore::currentLayout().IsOrientationMatch(
            KVT::UI::KVTLayout::LayoutOrientations::Landscape));
    const float w = plane->canvasWidth;
    // Moves from right to left over four canvas widths. With a width of 1000, t = 0 puts the plane
    // at 2000, t = 0.5 at 0 and t = 1 at -2000, so it begins and ends well off centre.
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
                                showSagamapAction = std::move(showSagamapAction)] {
        plane->particles.visible = false;
        NextFrame([this, plane, stepPending, alive, showSagamapAction] {
            // The manager may have been destroyed during the frame's wait. This test has to come
            // before the step and the input lock, which both belong to it.
            if (alive.expired()) return;
            if (showSagamapAction) showSagamapAction();
            // Over the screens the step has just shown.
            plane->inFront = true;
            *stepPending = false;
            inputLock.Release(kAirplaneFlow);
            // The fade waits one more frame, after the step has shown its screens. It captures
            // only the plane, which the shared pointer keeps alive, so no check on the manager is
            // needed.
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
        // The flag drops when the tween ends for whatever reason, even though the step at the end
        // may still be a frame away.
        airplaneTransitionPlaying_ = false;
        // A flight that did not complete never reaches the step, so the lock is released here. If
        // it completed and the step is still pending, the step releases it. Without frame timers
        // the step runs at once and may already be done by now.
        if (!t.tweenCompleted() || !*stepPending) inputLock.Release(kAirplaneFlow);
    });
    // Flag, plane and tweener are stored before Start, so callbacks raised from it find the
    // manager's state complete.
    airplaneTransitionPlaying_ = true;
    airplane_ = plane;
    airplaneTransitionTweener = fly;
    if (const Audio::KVTCoreAudioHooks* core = CoreAudioHooks())
        PlayCoreAudioHook(core->travelSouvenirSagamapTransition());
    fly->Start();
}

std::shared_ptr<KVTTravelSouvenirAirplane> KVTTravelSouvenirEventsManager::CreateAirplane() const {
    auto* ui = travelServices.uiManager;
    auto* canvas = ui ? ui->GetUIRootCanvas() : nullptr;
    // Null without a UI manager or a root canvas. StartAirplaneTransition then runs its step
    // directly, with no flight.
    if (!canvas) return nullptr;
    return KVTTravelSouvenirAirplaneView::Create(
        canvas->GetObject().GetWorld(), canvas->GetObject(), travelSouvenirAirplaneTransitionUI);
}

void KVTTravelSouvenirEventsManager::CancelAirplaneTransition() {
    // The member is emptied first, so a second cancel finds nothing to do.
    auto fly = std::exchange(airplaneTransitionTweener, nullptr);
    if (!fly) return;
    // Callbacks are cleared before Remove so that removing the tweener can run neither the step
    // nor the cleanup. That is why the flag and the lock are put right by hand below.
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
    // False means there was nothing to close, and the button handlers then carry on with their own
    // action. True means the press was used up by the scrapbook.
    if (!screen || !screen->IsScrapbookShowing()) return false;
    // Held through the slide-out and beyond it: the release is in
    // OnSagaMapEarnBadgeAnimationCompleted, at the end of the walk or straight away when there is
    // none.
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
    // In an event of 10 levels, a highest unlocked level of 11 means the tenth was won and no node
    // is left to walk to. A missing event takes the same way out.
    if (!e || highestUnlockedLevel() > e->GetNumberOfLevelsInEvent()) {
        // The last level was won: the hub opens on its reward collection.
        finished();
        // The closing steps have already run directly, as no walk will call them here. They come
        // before the dismissal because they still update the map's blocker and play button.
        DismissSagaMap();
        ShowEventsHubAtOnce();
        S::Call(travelServices.showEventsRewardCollection);
        HandleEventCompleted();
        return;
    }
    RefreshBlockerLevel();
    TransitionSagaMapFromLastLevelToCurrentLevel(finished);
    // Clouds only move forward. With clouds at level 3 and level 5 unlocked they are cleared and
    // set again for 5; when the levels are equal they stay.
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
    return AttemptToShowStartupPrompts(false);
}

bool KVTTravelSouvenirEventsManager::AttemptToShowNewEventPrompt() {
    return ShowNewEventPrompt(Travel::TRAVEL_PROMPT_TEXTS);
}

void KVTTravelSouvenirEventsManager::NewEventPromptPlayNowPressed() {
    Base::NewEventPromptPlayNowPressed();
    PlayFromPrompt("TryNow_" + PatternPopupName("FirstPrompt"));
}

void KVTTravelSouvenirEventsManager::PlayFromPrompt(const std::string& entryPoint) {
    // Goes straight to a deal without opening the map, once PlayThroughForfeit lets it through.
    PlayThroughForfeit(entryPoint, [this] { StartDealWithoutSagaMap(); });
}

bool KVTTravelSouvenirEventsManager::AttemptToShowEventEndingSoonPrompt() {
    // Unlike the other play prompts, this one leads to the map behind the airplane rather than
    // directly into a deal.
    return ShowEndingSoonPrompt(Travel::TRAVEL_PROMPT_TEXTS, [this] {
        PlayThroughForfeit("TryNow_" + PatternPopupName("EndingSoon"),
                           [this] { HandleShowSagaMap(false, true); });
    });
}

bool KVTTravelSouvenirEventsManager::AttemptToShowEventExpiredPrompt() {
    return ShowEndedPrompt(Travel::TRAVEL_PROMPT_TEXTS, [] {
        if (auto* hub = Hub::instance()) hub->ShowEventsHub(false, {});
    });
}

bool KVTTravelSouvenirEventsManager::CanShowTravelSouvenirNewFeaturePrompt() const {
    auto e = activeEvent();
    // Meant for a player who has not touched this event yet: one attempt, a completed event or an
    // already seen start popup each rule it out.
    return shouldSeeTravelSouvenirNewFeaturePrompt && e && !e->HasEventBeenAttempted() &&
           !e->IsEventCompleted() && !e->HasSeenEventStartedPopup();
}

bool KVTTravelSouvenirEventsManager::AttemptToShowSouvenirNewFeaturePopup() {
    // The prompt service is checked here too, so the start popup is not marked as seen when
    // nothing could be shown. CanShowTravelSouvenirNewFeaturePrompt has also established that
    // there is an active event for the call below.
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
    // Logs the local constant because p has been moved from by this point.
    if (travelServices.logPopupShown) travelServices.logPopupShown(popup);
    // Cleared once the popup has been handed over, so it is not offered again unless the flag is
    // set anew.
    shouldSeeTravelSouvenirNewFeaturePrompt = false;
}

void KVTTravelSouvenirEventsManager::NewFeaturePromptPlayNowPressed() {
    // The part after "TryNow_" repeats the popup name used in ShowSouvenirNewFeaturePopup; the two
    // must change together for the reports to match.
    PlayFromPrompt("TryNow_souvenirNewPrompter");
}

}  // namespace KVT::Events::TravelSouvenir
