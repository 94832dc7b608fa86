/*
 * Shows the cans won in a deal flying into the events button while its badge counts up. The
 * controller splits the pending cans into two batches in Configure, which must run before the view
 * is shown, and starts the flight once the displayed layout has scaled up. The layout's elements
 * play each batch as a timed sequence and chain the second to the first. The paths that end the
 * screen meet in OnCollectedFinished, which clears the badge offset and runs the stored completion
 * after a short countdown. Callbacks hold handles, since either object may be destroyed while
 * tweens or timers run.
 */
#include "events/royalgarden/KVTRoyalGardenWateringCansEarnedController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "events/framework/KVTEventTexts.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenPopupSupport.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::Events::RoyalGarden {

namespace Support = PopupSupport;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;
using PlayStyle = KVT::UI::KVTTweenerBase::PlayStyle;
using Elements = KVTRoyalGardenWateringCansEarnedElements;
using Controller = KVTRoyalGardenWateringCansEarnedController;

// [SECTION] the elements

void Elements::DescribeFields(Engine::FieldTable<Elements>& t) {
    // The base class describes its own fields in the same table, ahead of the ones added here.
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("doubleTextCanvasGroup", &Elements::doubleTextCanvasGroup)
        .Field("doubleText", &Elements::doubleText)
        .Field("cansEarnedText", &Elements::cansEarnedText)
        .Field("godRays", &Elements::godRays)
        .Field("wateringCansContainer", &Elements::wateringCansContainer)
        .Field("wateringCanObjects", &Elements::wateringCanObjects);
}

void Elements::AnimateShowView(std::function<void()> onShown) {
    Support::PlaySound(
        KVTRoyalGardenAudioHooks::Current().royalGardenWateringCansEarnedSequenceStart);
    // The can images stay hidden during the scale-up; the flight sequence turns them on one at a
    // time.
    for (auto& can : wateringCanObjects)
        if (Engine::Object* o = can.Get()) o->SetActive(false);
    Engine::Handle<Elements> self(this);
    viewScaleUpTweener = KVT::UI::KVTScaleTweener::GetPooledTween(
        {0, 0, 0}, {1, 1, 1}, &GetObject(), false, SHOW_VIEW_DURATION, 0.0f, Easing::Linear);
    viewScaleUpTweener->completeCallbacks.Add([self, onShown = std::move(onShown)] {
        Elements* e = self.Get();
        if (!e) return;
        if (Engine::Object* c = e->wateringCansContainer.Get()) c->SetActive(true);
        // Dropped before onShown runs, because a tween that is still set counts as a playing
        // animation in IsCollectionAnimationPlaying.
        e->viewScaleUpTweener.reset();
        if (onShown) onShown();
    });
    viewScaleUpTweener->Start();
}

void Elements::FinishShowAnimation() {
    // The local copy keeps the tween alive while it ends, as its completion callback resets the
    // member.
    if (auto tween = viewScaleUpTweener) tween->EndTween(true, true);
}

// Builds one sequence from the start times of all cans in the batch. Can i appears at i times
// delayBetweenCansToMove, leaves delayToMoveAwardedCan later and lands after
// awardedCanToBadgeDuration. If these were 0.2, 0.1 and 0.5 s, can 2 would appear at 0.4, leave at
// 0.5 and land at 1.0.
void Elements::StartWateringCansAnimation(std::int32_t count, std::int32_t stillToCome,
                                          std::function<void()> onComplete) {
    // A count above the number of images is only logged: the images there are still fly. With 7
    // cans and 5 images the last landing leaves the badge offset at -2, and the sequence's
    // clean-up then sets it to 0.
    if (static_cast<std::size_t>(count) > wateringCanObjects.size())
        Common::KVTLogger::LogError(
            "[RoyalGardenWateringCansEarnedElement] - too many watering cans to display");
    auto& sequence = wateringCansToButtonSequenceController;
    sequence.ResetTweeners();
    Engine::UI::RectTransform* target = GetEventButtonRectTransform();
    Support::PlaySound(KVTRoyalGardenAudioHooks::Current().royalGardenWateringCansEarnedAppear);
    const auto* m = Support::Manager();
    const KVTRoyalGardenScreenAnimationParameters params =
        m ? m->screenAnimationParams() : KVTRoyalGardenScreenAnimationParameters{};
    Engine::Handle<Elements> self(this);
    canStartPositions.resize(wateringCanObjects.size());
    float t = 0.0f;
    for (std::size_t i = 0; i < wateringCanObjects.size(); ++i) {
        Engine::Object* can = wateringCanObjects[i].Get();
        // An empty slot uses up its index but no time, so the cans after it follow without a gap
        // and its badge step is left out.
        if (!can) continue;
        if (static_cast<std::int32_t>(i) >= count) {
            can->SetActive(false);
            continue;
        }
        // Remembered so that OnCanLanded can put the image back; the next batch reads its start
        // position from the same image.
        canStartPositions[i] = can->GetTransform().Position();
        Engine::Handle<Engine::Object> canHandle(can);
        // The can shows up at t.
        sequence.AddTweener(std::make_shared<KVT::UI::KVTGenericTweener>(t, [canHandle] {
            if (Engine::Object* o = canHandle.Get()) o->SetActive(true);
        }));
        // Without a button to fly to, the cans only appear one by one, and no landing is counted.
        if (target) {
            const float moveAt = t + params.delayToMoveAwardedCan;
            auto move = KVT::UI::KVTPositionTweener::GetPooledTween(
                canStartPositions[i], target->GetTransform().Position(), can, true,
                params.awardedCanToBadgeDuration, moveAt, params.awardedCanToBadgeTweening);
            move->cleanupCallbacks.Add([self, i, count, stillToCome](KVT::UI::KVTTweenerBase&) {
                if (Elements* e = self.Get()) e->OnCanLanded(i, count, stillToCome);
            });
            sequence.AddTweener(move);
            // The button's pulse to 1.2 and back starts at the moment this can arrives.
            sequence.AddTweener(KVT::UI::KVTScaleTweener::GetPooledTween(
                {1, 1, 1}, {TARGET_PULSE_SCALE, TARGET_PULSE_SCALE, TARGET_PULSE_SCALE},
                &target->GetObject(), false, params.delayBetweenCansToMove,
                moveAt + params.awardedCanToBadgeDuration, Easing::Linear, {},
                PlayStyle::PingPongOnce));
        }
        t += params.delayBetweenCansToMove;
    }
    sequence.onSequenceCleanup = [self, stillToCome, onComplete = std::move(onComplete)](bool,
                                                                                         bool) {
        // Settles the badge for the whole batch, whatever the single landings left: only the cans
        // of later batches are still held back.
        if (Elements* e = self.Get()) e->SetEventBadgeNumberOffset(-stillToCome);
        // The next batch reuses this sequence: it starts on the next frame,
        // once this one has finished cleaning up.
        if (onComplete) std::make_shared<KVT::UI::KVTGenericTweener>(0.0f, onComplete)->Start();
    };
    sequence.StartSequence();
}

// Handles one arrival: plays the hit sound, resets the image for the next batch and moves the
// badge on by one.
void Elements::OnCanLanded(std::size_t index, std::int32_t count, std::int32_t stillToCome) {
    if (const auto* m = Support::Manager())
        Support::PlaySound(
            m->royalGardenAudioHooks.GetRoyalGardenWateringCanEarnedHitAudioHook(wateringCanCount));
    ++wateringCanCount;
    if (Engine::Object* can = wateringCanObjects[index].Get()) {
        can->SetActive(false);
        can->GetTransform().SetPosition(canStartPositions[index]);
    }
    // The offset is minus the number of cans not yet landed. For two batches of 3, the first can
    // gives 0 - 3 - 3 + 1 = -5 and the third -3; in the second batch, with none to come, they give
    // -2 and 0.
    SetEventBadgeNumberOffset(static_cast<std::int32_t>(index) - stillToCome - count + 1);
}

void Elements::OnCollectDoubleCans(std::int32_t first, std::int32_t second,
                                   std::function<void()> onComplete) {
    wateringCanCount = 0;
    Engine::Handle<Elements> self(this);
    // Passing second as stillToCome keeps the badge short by the second batch while the first one
    // lands.
    StartWateringCansAnimation(first, second,
                               [self, second, onComplete = std::move(onComplete)]() mutable {
                                   Elements* e = self.Get();
                                   if (!e) return;
                                   e->Show2XTextAnimation();
                                   // The second batch does not wait for the doubling label; both
                                   // run at the same time. The completion is moved on to this
                                   // batch, so it runs after the second flight and not after the
                                   // first.
                                   e->StartWateringCansAnimation(second, 0, std::move(onComplete));
                               });
}

void Elements::OnCollectSingleCans(std::int32_t count, std::function<void()> onComplete) {
    wateringCanCount = 0;
    StartWateringCansAnimation(count, 0, std::move(onComplete));
}

void Elements::Show2XTextAnimation() {
    // The heading gives way to the doubling label, and is hidden even if the layout has no such
    // label.
    if (Engine::Object* heading = cansEarnedText.Get()) heading->SetActive(false);
    Engine::UI::Label* label = doubleText.Get();
    if (!label) return;
    label->SetText(KVTEventTexts::Get(DOUBLE_TEXT_KEY));
    label->GetObject().SetActive(true);
    Engine::UI::CanvasGroup* group = doubleTextCanvasGroup.Get();
    // An earlier run leaves the group faded out, so the alpha is set back before the label is
    // shown again.
    if (group) group->SetAlpha(1.0f);
    auto& sequence = double2XSequenceController;
    sequence.ResetTweeners();
    // The label rises from 200 to 600 during the first second. The fade has the same length and is
    // delayed by it, so it runs from second 1 to second 2.
    sequence.AddTweener(KVT::UI::KVTPositionTweener::GetPooledTween(
        {0, DOUBLE_OFFSET_FROM_POSITION, 0}, {0, DOUBLE_OFFSET_TO_POSITION, 0}, &label->GetObject(),
        false, DOUBLE_TEXT_DURATION, 0.0f, Easing::Linear));
    if (group)
        sequence.AddTweener(KVT::UI::KVTCanvasGroupAlphaTweener::GetPooledTween(
            1.0f, 0.0f, group, DOUBLE_TEXT_DURATION, DOUBLE_TEXT_DURATION, Easing::Linear));
    sequence.StartSequence();
}

void Elements::CancelAnimationTweeners() {
    for (auto* sequence : {&wateringCansToButtonSequenceController, &double2XSequenceController}) {
        // The callbacks are cleared before cancelling; otherwise the clean-up of the first batch
        // could start the second one or report the collection as finished.
        sequence->onSequenceCleanup = nullptr;
        sequence->onSequenceCompleted = nullptr;
        if (sequence->isPlaying()) sequence->CancelSequence(false, false, false);
    }
}

bool Elements::IsCollectionAnimationPlaying() const {
    // The scale-up counts as playing for as long as its tween is held, while the two sequences are
    // asked directly.
    return viewScaleUpTweener != nullptr || wateringCansToButtonSequenceController.isPlaying() ||
           double2XSequenceController.isPlaying();
}

void Elements::SetEventBadgeNumberOffset(std::int32_t offset) {
    Support::SetBadgeNumberOffset(offset);
}

Engine::UI::RectTransform* Elements::GetEventButtonRectTransform() const {
    bool visible = false;
    // The visibility result is not used here; the controller asks Support::HubShowsEventsButton
    // before it starts a flight.
    return Support::EventsButtonRect(visible);
}

void Elements::SetTextVisible(bool visible) {
    for (Engine::Object* o : {cansEarnedText.Get(), godRays.Get()})
        if (o) o->SetActive(visible);
    if (Engine::UI::Label* label = doubleText.Get()) label->GetObject().SetActive(visible);
}

void Elements::OnDestroyed() {
    if (auto tween = std::exchange(viewScaleUpTweener, nullptr)) {
        // Cleared first, so that removing the tween cannot run onShown and start a flight on a
        // view that is being destroyed.
        tween->completeCallbacks.Clear();
        tween->Remove(false, false);
    }
    CancelAnimationTweeners();
}

// [SECTION] the controller

void Controller::DescribeFields(Engine::FieldTable<Controller>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVT::UI::KVTMultiLayoutUI<Elements>>());
    t.Field("dimmer", &Controller::_dimmer)
        .Field("onlyDimTablet", &Controller::_onlyDimTablet)
        .Field("clickingDimmerDismissesView", &Controller::_clickingDimmerDismissesView);
}

// Stores the completion and works out the two batches. Without an active event the completion runs
// immediately and nothing is stored.
void Controller::Configure(std::function<void()> onFinished,
                           Engine::Component* resultsScreenBlock) {
    (void)resultsScreenBlock;  // the block asks for the screen; the flow needs nothing of it
    if (!Support::HasActiveEvent()) {
        if (onFinished) onFinished();
        return;
    }
    // An empty onFinished leaves a callback that was set earlier in place.
    if (onFinished) viewDismissCallback = std::move(onFinished);
    const std::string heading = KVTEventTexts::Get(Elements::HEADING_KEY);
    for (Elements* e : instancedLayouts)
        if (Engine::Object* o = e->cansEarnedText.Get())
            if (auto* text = o->Find<Engine::UI::Label>()) text->SetText(heading);
    const auto* m = Support::Manager();
    // The second batch never holds more than is pending, so no can flies
    // that the win did not earn.
    const std::int32_t pending = std::max(m->NumberOfAwardedWateringCansPending(), 0);
    // With 6 pending and 3 extra, both batches hold 3. With 4 pending and 10 extra, the bonus is
    // cut to 4 and the first batch is 0. A negative extra count becomes 0.
    bonusWateringCans = std::clamp(m->GetNumExtraWateringCansToAward(), 0, pending);
    numberOfAwardedWateringCans = pending - bonusWateringCans;
    // With nothing pending the end is set going here, still with the usual delay before the
    // completion.
    if (pending <= 0) OnCollectedFinished();
}

void Controller::ViewWillBeShown() {
    if (auto* m = Support::Manager()) {
        KVTRoyalGardenServices::Run(m->gardenServices.showHud);
        // The counterpart, sendBackgroundCameraToBack, runs in OnCollectedFinished just before the
        // completion.
        KVTRoyalGardenServices::Run(m->gardenServices.bringBackgroundCameraToFront);
        KVTRoyalGardenServices::Run(m->gardenServices.dismissWinAnimationCollectionPopup);
    }
    // Stays set until the scale-up has ended; with no displayed layout it is cleared again at
    // once.
    _isTransitioning = true;
    Engine::Handle<Controller> self(this);
    if (Elements* e = currentlyDisplayedElement) {
        e->AnimateShowView([self] {
            if (Controller* c = self.Get()) c->OnShowAnimationEnded();
        });
    } else {
        OnShowAnimationEnded();
    }
}

void Controller::OnShowAnimationEnded() {
    _isTransitioning = false;
    // The cans need the events button as their target, so if the hub does not show it the flight
    // is skipped and the screen goes straight to its end.
    if (Support::HubShowsEventsButton()) {
        Support::SetEventsButtonVisible(true);
        HandleCansCollected(numberOfAwardedWateringCans, bonusWateringCans);
    } else {
        OnCollectedFinished();
    }
}

void Controller::HandleCansCollected(std::int32_t first, std::int32_t second) {
    // Takes the whole win off the badge before the first can flies: batches of 3 and 3 start at
    // -6, and each landing brings the offset nearer to 0.
    SetEventBadgesNumberOffset(-(first + second));
    Elements* e = currentlyDisplayedElement;
    if (!e || !Support::HubShowsEventsButton() || !Support::HasActiveEvent()) {
        OnCollectedFinished();
        return;
    }
    Engine::Handle<Controller> self(this);
    e->OnCollectDoubleCans(first, second, [self] {
        if (Controller* c = self.Get()) c->OnCollectedFinished();
    });
    // Plays as the flight begins, not when a can lands.
    Support::PlaySound(KVTRoyalGardenAudioHooks::Current().royalGardenWateringCanDunk);
}

void Controller::ViewWasShown() {
    if (auto* m = Support::Manager()) m->hasSeenEarnedCansAnimation = true;
}

void Controller::ViewWasDismissed() {
    for (Elements* e : instancedLayouts) {
        // The order matters: ending the scale-up runs its completion, which can start the flight,
        // and the cancel that follows stops that flight again.
        e->FinishShowAnimation();
        e->CancelAnimationTweeners();
    }
    GetWorld().Destroy(GetObject());
}

void Controller::HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    // A running animation is not carried over to the new layout. The badge goes back to its full
    // number and the completion is scheduled early instead.
    if (IsAnyLayoutAnimating()) OnCollectedFinished();
}

bool Controller::IsAnyLayoutAnimating() const {
    for (const Elements* e : instancedLayouts)
        if (e->IsCollectionAnimationPlaying()) return true;
    return false;
}

// Reached from several places, such as the end of the flight, a dismissal or a change of layout,
// so it must bear being called more than once.
void Controller::OnCollectedFinished() {
    SetEventBadgesNumberOffset(0);
    Engine::Handle<Controller> self(this);
    Support::StartCountdown(finishTimer, FINISH_DELAY, [self] {
        Controller* c = self.Get();
        // Once the callback has been taken, a later countdown stops here, so neither the camera
        // call nor the completion is repeated.
        if (!c || !c->viewDismissCallback) return;
        if (auto* m = Support::Manager())
            KVTRoyalGardenServices::Run(m->gardenServices.sendBackgroundCameraToBack);
        // Moved into a local first: the member is already empty if the callback leads back here,
        // and the function stays valid even if it destroys the controller.
        auto callback = std::exchange(c->viewDismissCallback, nullptr);
        callback();
    });
}

void Controller::SetEventBadgesNumberOffset(std::int32_t offset) {
    // The layouts all pass the offset to the same badge, so repeating it is harmless; with no
    // layouts created the badge is left as it is.
    for (Elements* e : instancedLayouts) e->SetEventBadgeNumberOffset(offset);
}

void Controller::OnDestroyed() {
    // A countdown that is still running ends with the controller, and its completion is then not
    // called.
    Support::StopCountdown(finishTimer);
}

}  // namespace KVT::Events::RoyalGarden
