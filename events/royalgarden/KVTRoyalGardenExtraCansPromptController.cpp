/*
 * Lets the player water the garden at once or watch a rewarded video for more cans, then flies the
 * granted cans to the events button. Configure wires the buttons; the video result arrives in
 * OnExtraCansAwardFinished, which launches one AnimatePiece per can, and the last landing leads to
 * a short delay, the dismissal and the award callback. The cansAwardInProgress flag blocks both
 * buttons during the flight. Timers and tweens can outlive the prompt, so their callbacks hold
 * handles and test them before use.
 */
#include "events/royalgarden/KVTRoyalGardenExtraCansPromptController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "events/framework/KVTEventTexts.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenPopupSupport.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::RoyalGarden {

namespace Support = PopupSupport;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;
using PlayStyle = KVT::UI::KVTTweenerBase::PlayStyle;
using Elements = KVTRoyalGardenExtraCansPromptElements;
using Prompt = KVTRoyalGardenExtraCansPromptController;

namespace {

// Without an analytics manager the click goes unlogged and the button's action carries on.
void LogPopupClicked(std::string_view option) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->FirePopupClickedEvent(Prompt::POPUP_NAME, option);
}

}  // namespace

// Base fields are described first so the inherited ones are in the table too. The quoted names are
// separate from the member names, so renaming a member alone does not change them.
void Elements::DescribeFields(Engine::FieldTable<Elements>& t) {
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("waterButton", &Elements::waterButton)
        .Field("extraWateringCansButton", &Elements::extraWateringCansButton)
        .Field("extraCansSpawnTransforms", &Elements::extraCansSpawnTransforms);
}

// Both buttons change together or not at all: if a layout lacks either one, the other is left as
// it is.
void Elements::UpdateWaterButtonsInteractiveState(bool interactable) {
    KVT::UI::KVTTMPButton* water = waterButton.Get();
    KVT::UI::KVTTMPButton* extra = extraWateringCansButton.Get();
    if (!water || !extra) return;
    water->SetInteractable(interactable);
    extra->SetInteractable(interactable);
}

void Prompt::DescribeFields(Engine::FieldTable<Prompt>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVT::UI::KVTMultiLayoutUI<Elements>>());
    t.Field("dimmer", &Prompt::_dimmer).Field("wateringCanSprite", &Prompt::wateringCanSprite);
}

// Wires every instanced layout, not just the visible one, so the buttons keep working when a
// screen change swaps layouts. Call it after the layouts exist, since one created later would have
// no handlers.
void Prompt::Configure(std::function<void()> onWater, std::function<void()> onExtraCansAwarded,
                       int extraCans, bool showRewardedVideoBadge) {
    waterGardenCallback = std::move(onWater);
    extraCansAwardCallback = std::move(onExtraCansAwarded);
    Engine::Handle<Prompt> self(this);
    const std::string label =
        KVTEventTexts::Format("ROYAL_GARDEN_EVENT_EXTRA_WATERING_CANS", {extraCans});
    for (Elements* e : instancedLayouts) {
        if (KVT::UI::KVTTMPButton* water = e->waterButton.Get()) {
            if (Engine::UI::Label* text = water->label.Get())
                text->SetText(KVTEventTexts::Get("ROYAL_GARDEN_EVENT_WATER_THE_GARDEN"));
            // Clearing first makes a repeated Configure harmless; otherwise one tap would run the
            // handler twice.
            water->onClick.RemoveAllListeners();
            water->onClick.AddListener([self] {
                if (Prompt* p = self.Get()) p->OnWaterPressed();
            });
        }
        KVT::UI::KVTTMPButton* extra = e->extraWateringCansButton.Get();
        // A layout without the extra button keeps its water handler, which was set above.
        if (!extra) continue;
        extra->onClick.RemoveAllListeners();
        extra->onClick.AddListener([self] {
            if (Prompt* p = self.Get()) p->OnExtraWateringCansButtonPressed();
        });
        if (Engine::UI::Label* text = extra->label.Get()) text->SetText(label);
        if (showRewardedVideoBadge) {
            // The badge is decoration: if attaching it throws, the error is logged and the
            // remaining layouts are still wired.
            try {
                KVT::UI::KVTBadge::Attach(&extra->GetObject(), true,
                                          KVT::UI::KVTBadge::BADGE_RV_PREFAB_RESOURCE_PATH);
            } catch (const std::exception& error) {
                Common::KVTLogger::LogError(error.what());
            }
        }
    }
}

void Prompt::OnWaterPressed() {
    if (cansAwardInProgress) return;
    Support::PlaySound(KVTRoyalGardenAudioHooks::Current().royalGardenRVPopupWater);
    LogPopupClicked("Water");
    // Copied before Dismiss because dismissal leads to ViewWasDismissed, which destroys this
    // object. Calling the member afterwards could read freed memory.
    auto water = waterGardenCallback;
    Dismiss();
    if (water) water();
}

void Prompt::SetButtonsInteractable(bool interactable) {
    for (Elements* e : instancedLayouts) e->UpdateWaterButtonsInteractiveState(interactable);
}

void Prompt::OnExtraWateringCansButtonPressed() {
    if (cansAwardInProgress) return;
    // Locks the buttons before the request goes out. The cansAwardInProgress flag is set only once
    // cans start flying, so during the video this lock is what stops a second request.
    SetButtonsInteractable(false);
    Support::PlaySound(KVTRoyalGardenAudioHooks::Current().royalGardenRVPopupDoubleWateringCans);
    LogPopupClicked("WatchRV");
    auto* m = Support::Manager();
    Engine::Handle<Prompt> self(this);
    const bool started = m && m->AttemptToAwardExtraWateringCansFromRV(
                                  m->GetNumExtraWateringCansToAwardForRV(),
                                  [self](bool success, std::int32_t granted) {
                                      if (Prompt* p = self.Get())
                                          p->OnExtraCansAwardFinished(success, granted);
                                  },
                                  GAME_LOCATION, nullptr);
    // Also reached without a manager, because the && above then yields false. The player gets the
    // buttons back instead of a frozen prompt.
    if (!started) SetButtonsInteractable(true);
}

// Has three ways out: no active event or no usable animation goes straight to the completion, a
// failed video unlocks the buttons for another try, and a success starts the flight.
void Prompt::OnExtraCansAwardFinished(bool success, std::int32_t cansGranted) {
    // The event may end while the video plays. The prompt then closes through the normal
    // completion, so the award callback still runs.
    if (!Support::HasActiveEvent()) {
        OnExtraCansAnimationCompleted();
        return;
    }
    if (!success) {
        SetButtonsInteractable(true);
        return;
    }
    // The button is shown and raised before its rect is requested, because a button reported as
    // not visible counts as no destination below.
    Support::SetEventsButtonVisible(true);
    Support::BringEventsButtonToFront();
    bool visible = false;
    Engine::UI::RectTransform* destination = Support::EventsButtonRect(visible);
    std::vector<Engine::UI::RectTransform*> spawns;
    if (Elements* e = currentlyDisplayedElement)
        for (auto& rect : e->extraCansSpawnTransforms)
            if (Engine::UI::RectTransform* r = rect.Get()) spawns.push_back(r);
    // The flight needs a start and a visible end. Without them only the animation is skipped, and
    // the completion still closes the prompt.
    if (spawns.empty() || !visible || !destination) {
        Common::KVTLogger::LogError("Failed to show extra cans award animation");
        OnExtraCansAnimationCompleted();
        return;
    }
    cansAwardTweeners.clear();
    // Running countdowns are stopped before assign overwrites their entries, otherwise an old one
    // could still launch a can.
    for (auto& timer : canTimers) Support::StopCountdown(timer);
    // The max keeps a negative count from turning into a huge size. Entry 0 stays null, as the
    // first can leaves without a timer.
    canTimers.assign(static_cast<std::size_t>(std::max(cansGranted, 0)), nullptr);
    cansAwardInProgress = true;
    Engine::Handle<Prompt> self(this);
    Engine::Handle<Engine::UI::RectTransform> target(destination);
    for (std::int32_t i = 0; i < cansGranted; ++i) {
        Engine::Handle<Engine::UI::RectTransform> start(spawns[i % spawns.size()]);
        // Counts the cans still to land after this one. With 5 cans and 3 spawn points, cans 0 to
        // 4 start at points 0, 1, 2, 0, 1 and get offsets 4, 3, 2, 1, 0; offset 0 marks the last
        // can, the only one given a completion callback.
        const std::int32_t offset = cansGranted - 1 - i;
        auto fly = [self, i, start, target, offset] {
            Prompt* p = self.Get();
            if (!p || !start.Get() || !target.Get()) return;
            std::function<void()> done;
            if (offset == 0)
                done = [self] {
                    if (Prompt* q = self.Get()) q->OnExtraCansAnimationCompleted();
                };
            p->AnimatePiece(i, *start.Get(), *target.Get(), offset, std::move(done));
        };
        if (i == 0)
            fly();
        else
            Support::StartCountdown(canTimers[static_cast<std::size_t>(i)],
                                    static_cast<float>(i) * COLLECT_EVENT_DELAY_BETWEEN_PIECES,
                                    std::move(fly));
    }
}

// Gives the rect's middle relative to its pivot. For size 100 by 40 and pivot (0, 1) the result is
// (50, -20); a centred pivot gives (0, 0).
Engine::Vector2 Prompt::GetCenterInLocalSpace(const Engine::UI::RectTransform& rect) {
    const Engine::Vector2 size = rect.Size();
    const Engine::Vector2 pivot = rect.Pivot();
    return {size.x * 0.5f - pivot.x * size.x, size.y * 0.5f - pivot.y * size.y};
}

// Builds a temporary can under the UI root and moves, scales, turns and fades it in one sequence.
// The object belongs to that sequence, whose cleanup destroys it.
void Prompt::AnimatePiece(std::int32_t index, Engine::UI::RectTransform& start,
                          Engine::UI::RectTransform& destination, std::int32_t countOffset,
                          std::function<void()> onComplete) {
    if (!cansAwardInProgress) return;
    auto* ui = Support::UIManager();
    Engine::UI::RectTransform* root = ui ? ui->GetUiRoot() : nullptr;
    if (!root) return;
    Engine::Object& can =
        GetWorld().CreateObject("Watering Can " + std::to_string(index), root->GetObject());
    auto& rect = can.Add<Engine::UI::RectTransform>();
    auto& image = can.Add<Engine::UI::Image>();
    if (Engine::UI::Image* sprite = wateringCanSprite.Get()) image.SetSprite(sprite->GetSprite());
    can.GetTransform().SetLocalScale({1, 1, 1});
    can.GetTransform().SetPosition(start.GetTransform().Position());
    can.GetTransform().SetRotation(start.GetTransform().Rotation());
    const Engine::Vector2 startSize = start.Size();
    // The shorter side makes the can square: a 120 by 80 spawn rect gives an 80 by 80 can.
    const float side = std::min(startSize.x, startSize.y);
    rect.SetSizeDelta({side, side});

    const Engine::Vector2 centre = GetCenterInLocalSpace(destination);
    Engine::Vector3 to = destination.GetTransform().TransformPoint({centre.x, centre.y, 0.0f});
    // Keeping the can's own depth makes the flight flat, whatever depth the button has.
    to.z = can.GetTransform().Position().z;
    const Engine::Vector2 endSize = destination.Size();
    // A spawn rect with no width or height would divide by zero, so that axis keeps scale 1.
    const Engine::Vector3 endScale(startSize.x > 0 ? endSize.x / startSize.x : 1.0f,
                                   startSize.y > 0 ? endSize.y / startSize.y : 1.0f, 1.0f);
    const float delay = COLLECT_CANS_POSITION_DELAY, duration = COLLECT_CANS_POSITION_DURATION;

    auto sequence = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    Engine::Handle<Prompt> self(this);
    Engine::Handle<Engine::Object> canHandle(&can);
    Engine::Handle<Engine::Object> target(&destination.GetObject());
    auto move = KVT::UI::KVTPositionTweener::GetPooledTween(can.GetTransform().Position(), to, &can,
                                                            true, duration, delay, Easing::QuadIn);
    move->completeCallbacks.Add([self, index, target, countOffset, onComplete]() mutable {
        Prompt* p = self.Get();
        if (!p) return;
        p->PlayWateringCanLandAudio(index);
        // With the button gone there is nothing to pulse, so the completion is called directly;
        // otherwise the last can would leave the prompt open.
        if (Engine::Object* t = target.Get()) {
            const float s = COLLECT_EVENT_BTN_SCALE_UP_MULTIPLIER;
            // The pulse grows the button and returns it to normal size, and only its end reports
            // completion, so the prompt does not begin closing mid-pulse.
            auto pulse = KVT::UI::KVTScaleTweener::GetPooledTween(
                {1, 1, 1}, {s, s, s}, t, false, COLLECT_EVENT_BTN_SCALE_UP_DURATION, 0.0f,
                Easing::Linear, {}, PlayStyle::PingPongOnce);
            pulse->completeCallbacks.Add([onComplete] {
                if (onComplete) onComplete();
            });
            pulse->Start();
        } else if (onComplete) {
            onComplete();
        }
        // Holds the badge back by the cans still in the air: with 5 cans the offset goes -4, -3,
        // -2, -1, 0, so the number rises by one per landing.
        Support::SetBadgeNumberOffset(-countOffset);
    });
    sequence->AddTweener(move);
    sequence->AddTweener(KVT::UI::KVTScaleTweener::GetPooledTween({1, 1, 1}, endScale, &can, false,
                                                                  duration, delay, Easing::QuadIn));
    const Engine::Vector3 angles = can.GetTransform().EulerAngles();
    auto turn = KVT::UI::KVTRotationTweener::GetPooledTween(
        angles, angles + Engine::Vector3(0, 0, 180), &can, true, duration, delay, Easing::BackIn);
    turn->SetQuaternionInterpolationEnabled(true);
    sequence->AddTweener(turn);
    const float startAlpha = image.GetColor().a;
    Engine::Handle<Engine::UI::Image> imageHandle(&image);
    // The fade covers the last fifth of the flight and ends with it. With a delay of 0.5 and a
    // duration of 1 it runs from 1.3 to 1.5.
    sequence->AddTweener(KVT::UI::KVTGenericTweener::WithAction(
        [imageHandle, startAlpha](float f) {
            if (Engine::UI::Image* i = imageHandle.Get()) {
                Engine::Color c = i->GetColor();
                c.a = 1.0f - startAlpha * f;
                i->SetColor(c);
            }
        },
        0.2f * duration, delay + 0.8f * duration));
    sequence->AddTweener(std::make_shared<KVT::UI::KVTGenericTweener>(
        delay, [] { Support::PlaySound("winningSequencePuzzlePieceAwardedFlyingDown"); }));
    // Cleanup is the one place that removes the can, whether the sequence finishes or is
    // cancelled. The handle covers a can that was already destroyed with its parent.
    sequence->onSequenceCleanup = [canHandle](bool, bool) {
        if (Engine::Object* o = canHandle.Get()) o->GetWorld().Destroy(*o);
    };
    // Kept so that a screen size change or the prompt's destruction can end flights early.
    cansAwardTweeners.push_back(sequence);
    sequence->StartSequence();
}

void Prompt::PlayWateringCanLandAudio(std::int32_t canIndex) const {
    if (const auto* m = Support::Manager())
        Support::PlaySound(
            m->royalGardenAudioHooks.GetRoyalGardenWateringCanEarnedHitAudioHook(canIndex));
}

// Common end for the finished flight, the skipped animation and the expired event. The work waits
// for COMPLETION_DELAY and is dropped if the prompt is gone by then.
void Prompt::OnExtraCansAnimationCompleted() {
    Engine::Handle<Prompt> self(this);
    Support::StartCountdown(completionTimer, COMPLETION_DELAY, [self] {
        Prompt* p = self.Get();
        if (!p) return;
        p->cansAwardInProgress = false;
        // Removes any leftover offset, so the badge shows the full count even when no can landed.
        Support::SetBadgeNumberOffset(0);
        Support::SendEventsButtonToBack();
        // Copied for the same reason as in OnWaterPressed: Dismiss may destroy the prompt before
        // the callback runs.
        auto extra = p->extraCansAwardCallback;
        p->Dismiss();
        if (extra) extra();
    });
}

// A flight's end point is computed at launch, so after a resize it could miss the button; the
// flights are ended instead. Cans still waiting on a timer are left alone, as they read positions
// when they launch.
void Prompt::HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    if (!cansAwardInProgress) return;
    // Copies: an ending sequence may start the completion that clears the list.
    const auto flying = cansAwardTweeners;
    for (const auto& sequence : flying) sequence->EndTweeners(false, true, true, false);
}

void Prompt::ViewWasShown() {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->FirePopupShownEvent(POPUP_NAME);
}

void Prompt::Dismiss() {
    if (auto* ui = Support::UIManager()) ui->DismissView(this);
}

// The object is destroyed once dismissed, so a prompt serves a single showing and the next one
// needs a new object and a new Configure.
void Prompt::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

void Prompt::OnDestroyed() {
    // Timers stop first, so no further can takes off while the running sequences are being
    // cancelled.
    for (auto& timer : canTimers) Support::StopCountdown(timer);
    // A can still in flight goes with its sequence's cleanup.
    const auto flying = std::exchange(cansAwardTweeners, {});
    // Works on the list moved out of the member, so a callback fired by a cancel cannot change the
    // list being walked.
    for (const auto& sequence : flying)
        if (sequence->isPlaying()) sequence->CancelSequence(false, false, false);
}

}  // namespace KVT::Events::RoyalGarden
