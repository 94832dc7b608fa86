// The point flights: pooled icons, one tween sequence per flight, the
// events button's pulse or shake, its return once the last card flight has
// ended, and cancelling every flight on a screen-size change.
#include "events/braintraining/KVTBrainTrainingPointsController.h"

#include <algorithm>
#include <exception>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/braintraining/KVTBrainTrainingEventsManager.h"
#include "events/hub/KVTEventImages.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "meta/minigames/KVTMiniGameBase.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Events::BrainTraining {

using Engine::Vector3;
using KVT::UI::KVTTweenerBase;
using Easing = KVTTweenerBase::TweenEasing;
using Style = KVTTweenerBase::PlayStyle;

// The timer's callback captures this object, so it must not fire after the destructor.
KVTBrainTrainingPointsController::~KVTBrainTrainingPointsController() {
    StopDismissalTimer();
}

// Looks up the manager on each call, so a flight uses the configuration in force when it is built.
const KVTBrainTrainingAnimationConfig& KVTBrainTrainingPointsController::Config() const {
    const auto* m = KVTBrainTrainingEventsManager::instance();
    return m ? m->GetBrainTrainingAnimationConfig() : fallbackConfig_;
}

// Starts a flight from the given position to the playfield's events button, which pulses for a
// counted point and shakes for a refused one. Without the button there is no target: the error is
// logged and the start callback is not run.
void KVTBrainTrainingPointsController::HandleCardPointAwarded(
    Engine::Vector2 canvasPosition, bool wasPointAwarded, std::function<void()> animationStartCb) {
    Engine::Object* button =
        pointsServices.playfieldButtonRoot ? pointsServices.playfieldButtonRoot() : nullptr;
    if (button == nullptr) {
        Common::KVTLogger::LogError(
            "Unable to animate brain training points - playfield button is null");
        return;
    }
    auto* m = KVTBrainTrainingEventsManager::instance();
    auto active = m ? m->activeEvent() : nullptr;
    if (active && pointsServices.bringPlayfieldButtonToFront)
        pointsServices.bringPlayfieldButtonToFront();
    Flight f;
    f.start = canvasPosition;
    f.parent = &GetObject();
    f.sprite = active && active->eventDefinition()
                   ? active->eventDefinition()->brainTrainingEventAssets().playfieldPointSprite()
                   : std::string();
    f.target = button;
    f.pointAwarded = wasPointAwarded;
    f.buttonCleanup = true;
    if (!cardGameCelebrationPoints.empty()) {
        // The sound rises with the points collected in this deal and stays on the last one. With 5
        // sounds, point 1 takes index 0 and point 8 takes index 4; a count of 0 is also held at
        // index 0.
        const int n = m ? m->cardPointsCollectedInCurrentDeal : 0;
        const int last = static_cast<int>(cardGameCelebrationPoints.size()) - 1;
        f.beganSound =
            cardGameCelebrationPoints[static_cast<std::size_t>(std::clamp(n - 1, 0, last))];
    }
    // A refused point brings up the toast when its flight ends. The manager is looked up again
    // then, since it may have gone in the meantime.
    if (!wasPointAwarded)
        f.onComplete = [] {
            if (auto* mm = KVTBrainTrainingEventsManager::instance())
                mm->ShowPlayfieldButtonToast();
        };
    // Sequences retired by earlier flights are released here, outside their own callbacks.
    retired_.clear();
    auto sequence = BuildFlight(std::move(f));
    if (animationStartCb) sequence->onSequenceStarted.Add(std::move(animationStartCb));
    // Listed before it starts, because the cleanup finds the sequence in this list and uses the
    // list to tell whether other flights are still under way.
    pointRewardSequences.push_back(sequence);
    sequence->StartSequence();
}

// Differs from a card flight in that the parent and target come from the caller and the playfield
// button is left alone at the end. Without a target the icon stays at its starting point while it
// shrinks and fades, and nothing pulses.
void KVTBrainTrainingPointsController::HandleMiniGamePointAwarded(
    Engine::Vector2 canvasPosition, Engine::Transform* pointIconParent,
    Engine::Transform* eventButtonTransform, std::function<void()> onAnimationComplete) {
    auto* m = KVTBrainTrainingEventsManager::instance();
    auto active = m ? m->activeEvent() : nullptr;
    Flight f;
    f.start = canvasPosition;
    f.parent = pointIconParent ? &pointIconParent->GetObject() : &GetObject();
    f.sprite = active && active->eventDefinition()
                   ? active->eventDefinition()->brainTrainingEventAssets().miniGamePointSprite()
                   : std::string();
    f.target = eventButtonTransform ? &eventButtonTransform->GetObject() : nullptr;
    f.pointAwarded = true;
    f.buttonCleanup = false;
    // Despite the field's name, the sound is played when the target begins to pulse, not when the
    // icon sets off.
    if (const auto* game = m ? m->GetMiniGame() : nullptr)
        f.beganSound = game->GetBrainPointAnimationEndedSound();
    retired_.clear();
    auto sequence = BuildFlight(std::move(f));
    if (onAnimationComplete)
        sequence->onSequenceCompleted = [done = std::move(onAnimationComplete)](bool, bool) {
            done();
        };
    pointRewardSequences.push_back(sequence);
    sequence->StartSequence();
}

// Reuses the icon that has waited longest. Pooled handles whose icon has since been destroyed are
// dropped on the way, and a new icon is made only when the pool runs out.
KVTBrainTrainingPointIcon& KVTBrainTrainingPointsController::TakeIcon() {
    while (!pointsIconPool.empty()) {
        auto handle = pointsIconPool.front();
        pointsIconPool.erase(pointsIconPool.begin());
        if (auto* icon = handle.Get()) return *icon;
    }
    return iconSource_.Create(GetWorld(), GetObject(), {64, 64});
}

// Prepares an icon and lays out all its tweens on one time line, each with an absolute delay from
// the start of the sequence. The caller lists and starts the result.
KVTBrainTrainingPointsController::Sequence KVTBrainTrainingPointsController::BuildFlight(
    Flight flight) {
    const auto& c = Config();
    KVTBrainTrainingPointIcon& icon = TakeIcon();
    Engine::Object& o = icon.GetObject();
    o.SetParent(flight.parent, false);
    o.SetAsFirstSibling();
    icon.SetIconImage(flight.sprite);
    o.SetActive(true);
    // A reused icon still has the zero alpha of its last fade-out, so it is restored here. Scale
    // zero keeps the icon out of sight until the first tween begins.
    if (auto* g = icon.GetIconCanvasGroup()) g->SetAlpha(1);
    o.GetTransform().SetLocalScale({0, 0, 0});
    o.GetTransform().SetLocalPosition({0, 0, 0});
    if (auto* r = icon.GetIconRectTransform()) r->SetAnchoredPosition(flight.start);

    const float d = c.sequenceDelay;
    const Vector3 D(c.defaultScale, c.defaultScale, c.defaultScale);
    const Vector3 U(c.scaleUpScale, c.scaleUpScale, c.scaleUpScale);
    // Read only after the parent and the anchored position are set, because the flight runs in
    // world coordinates and an earlier reading would give the icon's old place.
    const Vector3 start = o.GetTransform().Position();
    const Vector3 T = flight.target ? flight.target->GetTransform().Position() : start;
    // d1 is the moment of departure and d2 the moment when the slowest of move, shrink and fade is
    // over. With a delay of 0.1 and spawn sums of 0.3 and 0.2, d1 is 0.6; if the three then take
    // 0.5, 0.4 and 0.3, d2 is 1.1.
    const float d1 =
        d + c.spawnScaleUp.GetDurationDelaySum() + c.spawnScaleDown.GetDurationDelaySum();
    const float d2 = d1 + std::max({c.iconToPlayfieldButtonPosition.GetDurationDelaySum(),
                                    c.outroScaleDown.GetDurationDelaySum(),
                                    c.outroFadeOut.GetDurationDelaySum()});
    auto sequence = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    auto sounds = pointsServices.playSound;
    // The sound is in the completion slot, so it is heard when the icon has reached its largest
    // size.
    sequence->AddTweener(std::make_shared<KVT::UI::KVTScaleTweener>(
        D, U, &o, false, c.spawnScaleUp.duration, d + c.spawnScaleUp.delay, Easing::Linear,
        [sounds] {
            if (sounds) sounds("brainPointAnimatingToBrain");
        },
        Style::Once, c.spawnScaleUp.animationCurve));
    sequence->AddTweener(std::make_shared<KVT::UI::KVTScaleTweener>(
        U, D, &o, false, c.spawnScaleDown.duration,
        d + c.spawnScaleUp.GetDurationDelaySum() + c.spawnScaleDown.delay, Easing::Linear,
        KVTTweenerBase::OnTweenCompletedCallback{}, Style::Once, c.spawnScaleDown.animationCurve));
    // The middle control point has the target's x and the start's y, so the icon leaves sideways
    // and then bends towards the target. From (0, 0) to (10, 5) the control point is (10, 0).
    sequence->AddTweener(std::make_shared<KVT::UI::KVTBezierCurvePositionTweener>(
        start, Vector3(T.x, start.y, T.z), T, &o, true, c.iconToPlayfieldButtonPosition.duration,
        d1 + c.iconToPlayfieldButtonPosition.delay, Easing::Linear,
        KVTTweenerBase::OnTweenCompletedCallback{}, Style::Once,
        c.iconToPlayfieldButtonPosition.animationCurve));
    // The shrink and the fade are timed from d1 like the move, so they overlap the flight unless
    // their own delays hold them back.
    sequence->AddTweener(std::make_shared<KVT::UI::KVTScaleTweener>(
        D, Vector3(0, 0, 0), &o, false, c.outroScaleDown.duration, d1 + c.outroScaleDown.delay,
        Easing::Linear, KVTTweenerBase::OnTweenCompletedCallback{}, Style::Once,
        c.outroScaleDown.animationCurve));
    sequence->AddTweener(std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(
        1.0f, 0.0f, icon.GetIconCanvasGroup(), c.outroFadeOut.duration, d1 + c.outroFadeOut.delay,
        Easing::Linear, KVTTweenerBase::OnTweenCompletedCallback{}, Style::Once,
        c.outroFadeOut.animationCurve));
    // The target reacts only after d2, when the icon has arrived and vanished. The ping-pong style
    // brings the pulse back to scale 1.
    if (flight.target != nullptr) {
        if (flight.pointAwarded) {
            const float up = c.playfieldButtonScaleUpScale;
            auto pulse = std::make_shared<KVT::UI::KVTScaleTweener>(
                Vector3(1, 1, 1), Vector3(up, up, up), flight.target, false,
                c.playfieldButtonPulse.duration, d2 + c.playfieldButtonPulse.delay, Easing::Linear,
                KVTTweenerBase::OnTweenCompletedCallback{}, Style::PingPongOnce,
                c.playfieldButtonPulse.animationCurve);
            if (flight.beganSound)
                pulse->startCallbacks.Add([sounds, s = *flight.beganSound] {
                    if (sounds) sounds(s);
                });
            sequence->AddTweener(pulse);
        } else {
            sequence->AddTweener(std::make_shared<KVT::UI::KVTShakeTween>(
                c.playfieldButtonShakeNumTimes, Vector3(c.playfieldButtonShakeDistance, 0, 0),
                flight.target, c.playfieldButtonShake.duration, d2 + c.playfieldButtonShake.delay,
                Easing::Linear, KVTTweenerBase::OnTweenCompletedCallback{}, Style::Once,
                c.playfieldButtonShake.animationCurve));
        }
    }
    Engine::Handle<KVTBrainTrainingPointIcon> handle = &icon;
    // The callback is stored in the sequence itself, so it holds a raw pointer; a shared one would
    // make the sequence keep itself alive.
    KVT::UI::KVTTweenSequenceController* raw = sequence.get();
    sequence->onSequenceCleanup = [this, raw, handle, cleanup = flight.buttonCleanup,
                                   done = std::move(flight.onComplete)](bool, bool) {
        // Dropping the sequence from the list destroys this very callback:
        // what it needs afterwards is taken first.
        const auto icon = handle;
        const bool buttonCleanup = cleanup;
        if (done) done();
        // The sequence still reports its completion after this: it is kept
        // on the retired list until the next flight or cancel.
        for (auto& s : pointRewardSequences)
            if (s.get() == raw) retired_.push_back(s);
        // The sequence leaves the list before CleanUp runs, so that the last flight finds the list
        // empty and gives the button back.
        std::erase_if(pointRewardSequences, [raw](const Sequence& s) { return s.get() == raw; });
        if (auto* i = icon.Get()) CleanUp(*i, buttonCleanup);
    };
    return sequence;
}

void KVTBrainTrainingPointsController::CleanUp(KVTBrainTrainingPointIcon& icon,
                                               bool buttonCleanup) {
    pointsIconPool.push_back(&icon);
    icon.GetObject().SetParent(&GetObject(), false);
    icon.GetObject().SetActive(false);
    // Only the last flight returns the button, and running mini-game flights count too, as they
    // share the list. With two card flights under way, the first to end merely pools its icon.
    if (!buttonCleanup || !pointRewardSequences.empty()) return;
    // A button that should be on show is reset at once. Otherwise it stays in view for the
    // configured delay, which leaves time to see its reaction.
    if (pointsServices.shouldShowPlayfieldButton && pointsServices.shouldShowPlayfieldButton()) {
        ResetPlayfieldButton();
        return;
    }
    // An earlier countdown is stopped first, so at most one reset is pending.
    StopDismissalTimer();
    playfieldButtonDismissalTimer = std::make_shared<Timer::KVTCountdownTimer>(
        Config().playfieldButtonResetDelay, [this](auto&) {
            playfieldButtonDismissalTimer.reset();
            ResetPlayfieldButton();
        });
    playfieldButtonDismissalTimer->Start();
}

void KVTBrainTrainingPointsController::ResetPlayfieldButton() {
    if (pointsServices.resetPlayfieldButton) pointsServices.resetPlayfieldButton();
}

void KVTBrainTrainingPointsController::StopDismissalTimer() {
    if (playfieldButtonDismissalTimer) playfieldButtonDismissalTimer->Stop();
    playfieldButtonDismissalTimer.reset();
}

void KVTBrainTrainingPointsController::CancelAllAnimations() {
    // Works on a copy, since cancelling can run the cleanup callback, which removes entries from
    // the real list. The copy also keeps each sequence alive during its own cancellation.
    const auto running = pointRewardSequences;
    for (const auto& s : running) {
        s->CancelSequence(false, false, false);
        std::erase(pointRewardSequences, s);
    }
    // Comes after the loop because the cleanup of a cancelled card flight may just have started
    // the countdown. The button is then reset directly, without the delay.
    StopDismissalTimer();
    ResetPlayfieldButton();
}

}  // namespace KVT::Events::BrainTraining
