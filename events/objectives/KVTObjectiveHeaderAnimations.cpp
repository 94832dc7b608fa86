/*
 * Builds the tweens of the objective's intro and completion, and keeps the rest positions they
 * start from or return to. SetElements records those positions and must run before the other
 * steps; PrepareForIntro must then run before BuildIntroSequence, which takes the container's
 * current position as the start of its slide. Steps are timed from the start of the sequence, so
 * the builders add up earlier end times to place later ones. The cleanup handlers put the layout
 * back and capture this object by raw pointer, so it must outlive any sequence that can still
 * clean up.
 */
#include "events/objectives/KVTObjectiveHeaderAnimations.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Objectives {

using Engine::Vector2;
using Engine::Vector3;
using Easing = UI::KVTTweenerBase::TweenEasing;

namespace {

// The outermost rectangle above the container: the canvas.
Engine::UI::RectTransform* CanvasRect(Engine::UI::RectTransform* rect) {
    // A rectangle with no parent is its own canvas, and null gives null, which callers use as the
    // sign that nothing is bound.
    Engine::UI::RectTransform* top = rect;
    while (top && top->ParentRect()) top = top->ParentRect();
    return top;
}

float Float(const Common::KVTJsonValue& d, const char* key, float fallback) {
    auto it = d.find(key);
    return it != d.end() && it->is_number() ? it->get<float>() : fallback;
}

}  // namespace

KVTObjectiveHeaderAnimations KVTObjectiveHeaderAnimations::FromJson(const Common::KVTJsonValue& d) {
    KVTObjectiveHeaderAnimations a;
    if (!d.is_object()) return a;
// The macro turns the member's name into the JSON key, so renaming a member also changes the key
// that is read. A missing or non-numeric value keeps the default.
#define KVT_READ(field) a.field = Float(d, #field, a.field)
    KVT_READ(objectiveTransitionInDuration);
    KVT_READ(objectiveTransitionInDelay);
    KVT_READ(objectiveRiseAnimDuration);
    KVT_READ(objectiveRiseAnimDelay);
    KVT_READ(objectiveCompleteAnimDuration);
    KVT_READ(objectiveCompleteAnimDelay);
    KVT_READ(completedMessageDuration);
    KVT_READ(completedMessageDelay);
    KVT_READ(gleamAnimationDuration);
    KVT_READ(gleamAnimationDelay);
    KVT_READ(objectiveContainerScaleUpDuration);
    KVT_READ(objectiveContainerScaleUpDelay);
    KVT_READ(extraDelayAtEnd);
    KVT_READ(fastForwardTimeScale);
    KVT_READ(objectiveChallengeTextInDuration);
    KVT_READ(objectiveChallengeTextInDelay);
    KVT_READ(objectiveChallengeTextOutDuration);
    KVT_READ(objectiveChallengeTextOutDelay);
#undef KVT_READ
    // The scale is taken only as a list of exactly two numbers; any other shape leaves the default
    // in place.
    if (auto it = d.find("objectiveContainerScaleUp"); it != d.end() && it->is_array() &&
                                                       it->size() == 2 && (*it)[0].is_number() &&
                                                       (*it)[1].is_number())
        a.objectiveContainerScaleUp = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    if (auto it = d.find("scaleUpPlayStyle"); it != d.end() && it->is_number_integer()) {
        const int style = it->get<int>();
        // The range is checked before the cast so that a number outside 0 to 3 can't become an
        // enum value; the default style stays instead.
        if (style >= 0 && style <= 3) a.scaleUpPlayStyle = static_cast<PlayStyle>(style);
    }
    return a;
}

void KVTObjectiveHeaderAnimations::SetElements(
    Engine::UI::RectTransform* container, Engine::UI::RectTransform* headerBar,
    Engine::UI::RectTransform* challengeHeaderBar, Engine::UI::RectTransform* gleamContainer,
    Engine::UI::RectTransform* completedContainer, Engine::ParticleEmitter* completeParticles,
    Engine::ParticleEmitter* challengeCompleteParticles, Engine::UI::Label* challengeTitleText) {
    objectiveContainer = container;
    objectiveHeaderBar = headerBar;
    objectiveChallengeHeaderBar = challengeHeaderBar;
    objectiveGleamContainer = gleamContainer;
    objectiveCompletedContainer = completedContainer;
    objectiveCompleteParticles = completeParticles;
    objectiveChallengeCompleteParticles = challengeCompleteParticles;
    objectiveChallengeTitleTextContainer = challengeTitleText;
    // The container must be at rest in the header here, because its position now becomes the one
    // that every later reset returns to. Depth is flattened to 0 both on the object and in the
    // stored copy.
    if (container) {
        objectiveContainerParent = container->GetObject().Parent();
        Vector3 start = container->AnchoredPosition3D();
        start.z = 0;
        container->SetAnchoredPosition3D(start);
        objectiveContainerStartingAnchoredPosition = start;
    }
    // The message is hidden after its place is stored; it stays so until its own tween starts and
    // shows it.
    if (completedContainer) {
        startingPositionObjectiveCompleteContainer = completedContainer->AnchoredPosition();
        completedContainer->GetObject().SetActive(false);
    }
}

void KVTObjectiveHeaderAnimations::ResetObjectiveContainerState() {
    if (auto* c = objectiveContainer.Get()) {
        Vector3 start = objectiveContainerStartingAnchoredPosition;
        start.z = 0;
        c->SetAnchoredPosition3D(start);
        c->GetObject().GetTransform().SetLocalScale({1, 1, 1});
    }
    // The pulse scales one of these bars, depending on the header type. Both are reset, so the
    // type need not be known here.
    for (auto* bar : {objectiveHeaderBar.Get(), objectiveChallengeHeaderBar.Get()})
        if (bar) bar->GetObject().GetTransform().SetLocalScale({1, 1, 1});
    if (auto* m = objectiveCompletedContainer.Get()) {
        m->SetAnchoredPosition(startingPositionObjectiveCompleteContainer);
        m->GetObject().SetActive(false);
    }
    // The gleam's rest place is the fixed point 0, 0 and not a stored one, matching where
    // GetGleamPositionTweener puts it.
    if (auto* g = objectiveGleamContainer.Get()) {
        g->SetAnchoredPosition({0, 0});
        g->GetObject().SetActive(false);
    }
}

float KVTObjectiveHeaderAnimations::OffScreenDistance() const {
    auto* canvas = CanvasRect(objectiveContainer.Get());
    // Without a bound container the width is 0, so tweens built on it would have no sideways
    // travel.
    return canvas ? canvas->Size().x : 0.0f;
}

Vector3 KVTObjectiveHeaderAnimations::ScreenCentreWorld() const {
    auto* container = objectiveContainer.Get();
    auto* canvas = CanvasRect(container);
    if (!canvas) return {};
    const auto corners =
        canvas->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    const auto& screen = container->GetObject().GetWorld().GetScreen();
    // The safe area is turned into a fraction of the screen. On a screen 1000 wide with a safe
    // area from 100 and 900 wide, u is (100 + 450) / 1000 = 0.55, slightly right of the middle.
    const auto safe = screen.SafeArea();
    // The lower bound of 1 avoids a division by zero when the screen reports no size.
    const float w = static_cast<float>(std::max(1, screen.Width()));
    const float h = static_cast<float>(std::max(1, screen.Height()));
    const float u = (safe.x + safe.width / 2) / w;
    const float v = (safe.y + safe.height / 2) / h;
    // The fraction is applied between the bottom-left and top-right corners: with x from -5 to 5
    // and u = 0.55, the centre lies at 0.5. This relies on the canvas covering the screen without
    // rotation.
    Vector3 centre{corners[0].x + (corners[2].x - corners[0].x) * u,
                   corners[0].y + (corners[2].y - corners[0].y) * v, 0};
    if (auto* parent = objectiveContainerParent.Get())
        centre.z = parent->GetTransform().Position().z;
    return centre;
}

Vector2 KVTObjectiveHeaderAnimations::ScreenCentreInParent() const {
    auto* parent = objectiveContainerParent.Get();
    const Vector3 world = ScreenCentreWorld();
    if (!parent) return {world.x, world.y};
    // The world point is first brought into the parent's space, but an anchored position counts
    // from the anchor and not from the parent's origin, so the anchor's own place is subtracted
    // below.
    const Vector3 local = parent->GetTransform().InverseTransformPoint(world);
    // The anchored position of a centred, centre-anchored container.
    auto* container = objectiveContainer.Get();
    auto* parentRect = Engine::UI::RectTransform::Of(*parent);
    Vector2 offset{0, 0};
    if (container && parentRect) {
        const auto rect = parentRect->GetRect();
        // For stretched anchors the midpoint is used. With a parent rectangle from x = -500 and
        // 1000 wide, an anchor of 0.5 gives an offset of 0, while an anchor of 0 gives -500, so a
        // local x of 0 becomes 500.
        const Vector2 anchor{(container->AnchorMin().x + container->AnchorMax().x) / 2,
                             (container->AnchorMin().y + container->AnchorMax().y) / 2};
        offset = {rect.x + rect.width * anchor.x, rect.y + rect.height * anchor.y};
    }
    return {local.x - offset.x, local.y - offset.y};
}

void KVTObjectiveHeaderAnimations::PrepareForIntro() {
    auto* c = objectiveContainer.Get();
    if (!c) return;
    const float w = OffScreenDistance();
    const Vector3 centre = ScreenCentreWorld();
    auto& t = c->GetObject().GetTransform();
    // The offset is given in the container's own space, so the point lies one canvas width to the
    // left of where the container is now. Only its x is used; height and depth come from the
    // screen centre, which makes the slide purely horizontal.
    const Vector3 left = t.TransformPoint({-w, 0, 0});
    t.SetPosition({left.x, centre.y, centre.z});
    t.SetLocalScale({1, 1, 1});
    if (auto* m = objectiveCompletedContainer.Get()) {
        m->SetAnchoredPosition(startingPositionObjectiveCompleteContainer);
        m->GetObject().SetActive(false);
    }
}

std::shared_ptr<UI::KVTTweenerBase> KVTObjectiveHeaderAnimations::GetGleamPositionTweener(
    float delayOffset) {
    auto* gleam = objectiveGleamContainer.Get();
    if (!gleam) return nullptr;
    // Hiding happens when the tween is built, not when it runs, so the gleam stays out of sight
    // during the delay.
    gleam->GetObject().SetActive(false);
    gleam->SetAnchoredPosition({0, 0});
    const float w = OffScreenDistance();
    auto tween = std::make_shared<UI::KVTAnchoredPositionTweener>(
        Vector2{-w, 0}, Vector2{w, 0}, gleam, gleamAnimationDuration,
        gleamAnimationDelay + delayOffset, Easing::Linear,
        UI::KVTTweenerBase::OnTweenCompletedCallback{}, PlayStyle::Once, gleamAnimationCurve);
    // The callback holds a handle and not the pointer, so a gleam destroyed before the tween
    // starts is simply skipped.
    Engine::Handle<Engine::UI::RectTransform> handle = gleam;
    tween->startCallbacks.Add([handle] {
        if (auto* g = handle.Get()) g->GetObject().SetActive(true);
    });
    return tween;
}

std::shared_ptr<UI::KVTTweenerBase> KVTObjectiveHeaderAnimations::PlayScaleUpAnimation(
    float delay, ObjectiveHeaderType headerType) {
    auto* bar = headerType == ObjectiveHeaderType::Challenge ? objectiveChallengeHeaderBar.Get()
                                                             : objectiveHeaderBar.Get();
    if (!bar) return nullptr;
    auto& t = bar->GetObject().GetTransform();
    // The starting scale is read when the tween is built, so the bar should be at its rest scale
    // by then. The target's z is 0, which ResetObjectiveContainerState later sets back to 1.
    return std::make_shared<UI::KVTScaleTweener>(
        t.LocalScale(), Vector3{objectiveContainerScaleUp.x, objectiveContainerScaleUp.y, 0},
        &bar->GetObject(), false, objectiveContainerScaleUpDuration,
        objectiveContainerScaleUpDelay + delay, Easing::Linear,
        UI::KVTTweenerBase::OnTweenCompletedCallback{}, scaleUpPlayStyle,
        objectiveContainerScaleUpCurve);
}

std::shared_ptr<UI::KVTTweenerBase> KVTObjectiveHeaderAnimations::ShowCompletedMessage(
    float offset) {
    auto* m = objectiveCompletedContainer.Get();
    if (!m) return nullptr;
    const Vector2 start = startingPositionObjectiveCompleteContainer;
    // Only x changes: the message enters from one canvas width left of the anchor at its stored
    // height and stops at its stored place.
    auto message = std::make_shared<UI::KVTAnchoredPositionTweener>(
        Vector2{-OffScreenDistance(), start.y}, start, m, completedMessageDuration,
        completedMessageDelay + offset, Easing::Linear,
        UI::KVTTweenerBase::OnTweenCompletedCallback{}, PlayStyle::Once, completedMessageCurve);
    Engine::Handle<Engine::UI::RectTransform> handle = m;
    message->startCallbacks.Add([handle] {
        if (auto* r = handle.Get()) r->GetObject().SetActive(true);
    });
    return message;
}

std::shared_ptr<UI::KVTTweenerBase> KVTObjectiveHeaderAnimations::PlayCompletedParticles(
    float offset, ObjectiveHeaderType headerType) {
    Engine::Handle<Engine::ParticleEmitter> particles =
        headerType == ObjectiveHeaderType::Challenge ? objectiveChallengeCompleteParticles.Get()
                                                     : objectiveCompleteParticles.Get();
    auto burst = std::make_shared<UI::KVTGenericTweener>(
        offset, UI::KVTTweenerBase::OnTweenCompletedCallback{});
    burst->startCallbacks.Add([particles] {
        if (auto* p = particles.Get()) p->Play();
    });
    return burst;
}

namespace {
// A step that has nothing to move is left out of the sequence.
void AddStep(UI::KVTTweenSequenceController& sequence, std::shared_ptr<UI::KVTTweenerBase> step) {
    // Later delays are worked out without regard to a missing step, so its time passes as a pause
    // and the other steps keep their places.
    if (step) sequence.AddTweener(std::move(step));
}
}  // namespace

void KVTObjectiveHeaderAnimations::BuildIntroSequence(UI::KVTTweenSequenceController& sequence,
                                                      ObjectiveHeaderType type, float r,
                                                      const Hooks& hooks) {
    // The factor multiplies delays and durations, so 0.5 halves them and a smaller value means a
    // faster intro. It does not reach the gleams or the pulse, which keep their tuned lengths.
    if (r <= 0 || r > 1) {
        Common::KVTLogger::LogErrorFormat(
            "Error: Attempting to reduce animation speed by out of bounds value: {0}! Value must "
            "be greater than 0 and less then or equal to 1. Defaulting value to original speed of "
            "1",
            r);
        r = 1;
    }
    auto* c = objectiveContainer.Get();
    // Without a container nothing is added, and the sequence gets no dimming or cleanup handler
    // either.
    if (!c) return;
    const Vector3 centre = ScreenCentreWorld();
    const float slideDelay = r * objectiveTransitionInDelay;
    const float slideDuration = r * objectiveTransitionInDuration;
    // The slide works in world space from wherever the container stands now, so without
    // PrepareForIntro it would start from the header.
    auto slide = std::make_shared<UI::KVTPositionTweener>(
        c->GetObject().GetTransform().Position(), centre, &c->GetObject(), true, slideDuration,
        slideDelay, Easing::Linear, UI::KVTTweenerBase::OnTweenCompletedCallback{}, PlayStyle::Once,
        objectiveTransitionInCurve);
    if (hooks.playIntroInSound) slide->startCallbacks.Add(hooks.playIntroInSound);
    sequence.AddTweener(slide);

    if (type == ObjectiveHeaderType::Challenge) {
        if (auto* title = objectiveChallengeTitleTextContainer.Get()) {
            Engine::Handle<Engine::UI::Label> handle = title;
            auto in = std::make_shared<UI::KVTUIGraphicColorTweener>(
                TRANSPARENT, Engine::Color::White(), title, r * objectiveChallengeTextInDuration,
                r * objectiveChallengeTextInDelay, Easing::Linear,
                UI::KVTTweenerBase::OnTweenCompletedCallback{}, PlayStyle::Once,
                objectiveChallengeTextInCurve);
            in->startCallbacks.Add([handle] {
                if (auto* l = handle.Get()) l->GetObject().SetActive(true);
            });
            // Both title tweens count their delay from the start of the sequence; the fade-out is
            // not chained to the end of the fade-in. Its completion also deactivates the label,
            // which the fade-in's start had activated.
            auto out = std::make_shared<UI::KVTUIGraphicColorTweener>(
                Engine::Color::White(), TRANSPARENT, title, r * objectiveChallengeTextOutDuration,
                r * objectiveChallengeTextOutDelay, Easing::Linear,
                [handle] {
                    if (auto* l = handle.Get()) l->GetObject().SetActive(false);
                },
                PlayStyle::Once, objectiveChallengeTextOutCurve);
            sequence.AddTweener(in);
            sequence.AddTweener(out);
        }
    }
    // With the default tuning and r = 1 the slide ends at 0.05 + 1.5 = 1.55 seconds, so this gleam
    // runs from 1.65 to 2.15, before the rise begins at 2.5.
    AddStep(sequence, GetGleamPositionTweener(slideDelay + slideDuration));

    // The rise moves the anchored position while the slide moved the world position. Both are
    // derived from ScreenCentreWorld, so the container does not jump between them.
    const Vector2 centreLocal = ScreenCentreInParent();
    const Vector3 start = objectiveContainerStartingAnchoredPosition;
    const float riseDelay = r * objectiveRiseAnimDelay;
    // The rise delay is not added to the slide's end, so the tuning itself must leave room for the
    // slide. By default the rise runs from 2.5 to 3.5 seconds.
    const float riseEnd = riseDelay + r * objectiveRiseAnimDuration;
    auto rise = std::make_shared<UI::KVTAnchoredPositionTweener>(
        centreLocal, Vector2{start.x, start.y}, c, r * objectiveRiseAnimDuration, riseDelay,
        Easing::Linear, UI::KVTTweenerBase::OnTweenCompletedCallback{}, PlayStyle::Once,
        objectiveRiseAnimCurve);
    if (hooks.playIntroUpSound) rise->startCallbacks.Add(hooks.playIntroUpSound);
    sequence.AddTweener(rise);

    // The background clears gradually half a second after the rise, at 4.0 seconds by default.
    // That half second is not scaled by r.
    auto undim = std::make_shared<UI::KVTGenericTweener>(riseEnd + 0.5f, [clear = hooks.clearDim] {
        if (clear) clear(false);
    });
    sequence.AddTweener(undim);
    AddStep(sequence, GetGleamPositionTweener(riseEnd));
    // By default 0.1 + 3.5 + 0.5 = 4.1 seconds, so the pulse waits for the second gleam to finish.
    const float gleam2End = gleamAnimationDelay + riseEnd + gleamAnimationDuration;
    AddStep(sequence, PlayScaleUpAnimation(gleam2End, type));

    sequence.onSequenceStarted.Add([dim = hooks.dim] {
        if (dim) dim(false);
    });
    // The handler ignores both flags, so the dimming is removed at once and the layout restored
    // however the sequence ended, even before the gradual clearing had its turn. It is assigned,
    // not added, and so replaces any earlier cleanup handler.
    sequence.onSequenceCleanup = [this, clear = hooks.clearDim](bool, bool) {
        if (clear) clear(true);
        ResetObjectiveContainerState();
    };
}

void KVTObjectiveHeaderAnimations::BuildCompleteSequence(UI::KVTTweenSequenceController& sequence,
                                                         ObjectiveHeaderType type,
                                                         const Hooks& hooks) {
    auto* c = objectiveContainer.Get();
    if (!c) return;
    const float w = OffScreenDistance();
    const Vector2 messageStart = startingPositionObjectiveCompleteContainer;
    // The message is parked off screen and hidden in case an earlier run left it in view.
    if (auto* m = objectiveCompletedContainer.Get()) {
        m->SetAnchoredPosition({-w, messageStart.y});
        m->GetObject().SetActive(false);
    }
    const Vector3 start = objectiveContainerStartingAnchoredPosition;
    const float moveEnd = objectiveCompleteAnimDelay + objectiveCompleteAnimDuration;
    // The move starts from the stored rest position, not the current one, so the container should
    // already be back in the header when this plays.
    auto move = std::make_shared<UI::KVTAnchoredPositionTweener>(
        Vector2{start.x, start.y}, ScreenCentreInParent(), c, objectiveCompleteAnimDuration,
        objectiveCompleteAnimDelay, Easing::Linear, UI::KVTTweenerBase::OnTweenCompletedCallback{},
        PlayStyle::Once, objectiveCompleteAnimCurve);
    // Dimming is tied to the start of the move here, whereas the intro ties it to the start of the
    // sequence.
    move->startCallbacks.Add([dim = hooks.dim] {
        if (dim) dim(false);
    });
    sequence.AddTweener(move);

    AddStep(sequence, ShowCompletedMessage(moveEnd));
    // Each end time is the step's own delay, plus the previous end, plus its duration. By default
    // the move ends at 1.55 seconds, the message takes no time, and the gleam ends at 0.1 + 1.55 +
    // 0.5 = 2.15.
    const float messageEnd = completedMessageDelay + moveEnd + completedMessageDuration;
    AddStep(sequence, GetGleamPositionTweener(messageEnd));
    const float gleamEnd = gleamAnimationDelay + messageEnd + gleamAnimationDuration;
    AddStep(sequence, PlayScaleUpAnimation(gleamEnd, type));
    const float pulseEnd =
        objectiveContainerScaleUpDelay + gleamEnd + objectiveContainerScaleUpDuration;
    AddStep(sequence, PlayCompletedParticles(gleamEnd, type));
    // This tween moves nothing; it keeps the sequence open so that the result can be seen before
    // cleanup. By default the pulse takes no time, so the hold lasts until 2.15 + 1.0 = 3.15
    // seconds.
    sequence.AddTweener(std::make_shared<UI::KVTGenericTweener>(
        pulseEnd + extraDelayAtEnd, UI::KVTTweenerBase::OnTweenCompletedCallback{}));
    // No tween takes the container back to the header after the completion; this reset does it in
    // one step, together with hiding the message and the gleam.
    sequence.onSequenceCleanup = [this, clear = hooks.clearDim](bool, bool) {
        if (clear) clear(true);
        ResetObjectiveContainerState();
    };
}

}  // namespace KVT::Objectives
