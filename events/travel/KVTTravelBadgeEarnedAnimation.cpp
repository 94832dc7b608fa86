/*
 * Shows an earned badge over the map screen, holds it, flies it to the rewards button and fades it
 * out there. Play ends any earlier run, prepares the widget, lays out the whole sequence as tweens
 * with start delays and then starts them together. The widget is instantiated on first use and
 * kept for later runs, so each run has to reset what the last one changed. Layout, widget and
 * container are held through handles and checked at each use, because the screen can be destroyed
 * while tweens are still running.
 */
#include "events/travel/KVTTravelBadgeEarnedAnimation.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/hub/KVTEventHubBadgeWidget.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenElements.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::Events::Travel {

using Easing = KVT::UI::KVTTweenerBase::TweenEasing;
using Widget = UI::KVTEventHubBadgeWidget;

// Just stores its arguments; the template is loaded on the first Play.
KVTTravelBadgeEarnedAnimation::KVTTravelBadgeEarnedAnimation(
    UI::KVTEventsHubSagaMapScreenElements& layout, std::string widgetTemplate, float badgeScale)
    : layout_(&layout), widgetTemplate_(std::move(widgetTemplate)), badgeScale_(badgeScale) {}

// The last tween's end callback captures this, so the tweens must be removed before the object
// goes away.
KVTTravelBadgeEarnedAnimation::~KVTTravelBadgeEarnedAnimation() {
    Stop();
}

// Once the layout is destroyed the handle gives null, so the answer is false for any screen and
// the owner can tell that it needs a new animation.
bool KVTTravelBadgeEarnedAnimation::IsFor(const UI::KVTEventsHubSagaMapScreenElements& l) const {
    return layout_.Get() == &l;
}

Widget* KVTTravelBadgeEarnedAnimation::widget() const {
    return widget_.Get();
}

Engine::Object* KVTTravelBadgeEarnedAnimation::container() const {
    return container_.Get();
}

// Returns the existing widget or builds it under the layout. A missing layout or an empty template
// path gives null without a log entry; a template that fails to load or has no badge widget is
// logged as well.
Widget* KVTTravelBadgeEarnedAnimation::EnsureWidget() {
    if (auto* w = widget_.Get()) {
        // The previous run left the container at the rewards button. Without this reset the next
        // flight would start where it ends.
        if (auto* c = container_.Get()) c->GetTransform().SetLocalPosition({0, 0, 0});
        return w;
    }
    auto* layout = layout_.Get();
    if (!layout || widgetTemplate_.empty()) return nullptr;
    auto& world = layout->GetWorld();
    auto t = world.GetResources().Load<Engine::ObjectTemplate>(widgetTemplate_);
    Engine::Object* object = t ? world.Instantiate(*t, &layout->GetObject()) : nullptr;
    auto* w = object ? object->FindInChildren<Widget>(true) : nullptr;
    if (!w) {
        Common::KVTLogger::LogErrorFormat("The badge widget template '{0}' has no badge widget",
                                          widgetTemplate_);
        // The useless instance is removed, and widget_ stays empty, so a later Play tries again
        // without piling up objects.
        if (object) Engine::Destroy(*object);
        return nullptr;
    }
    widget_ = w;
    // The container is what gets moved and shrunk. A template that names no container image has
    // its whole instance moved instead.
    container_ = w->containerImage.Get() ? w->containerImage.Get() : object;
    return w;
}

// Gives the target in the space of the container's parent, since Play writes it as a local
// position. If the button, its rect or the parent is missing, the result is the parent's origin.
Engine::Vector3 KVTTravelBadgeEarnedAnimation::RewardsButtonTarget() const {
    auto* layout = layout_.Get();
    auto* container = container_.Get();
    auto* button = layout ? layout->rewardsButton.Get() : nullptr;
    if (!button || !container || !container->Parent()) return {0, 0, 0};
    auto* rect = button->GetObject().Find<Engine::UI::RectTransform>();
    if (!rect) return {0, 0, 0};
    const Engine::Vector2 size = rect->Size();
    const auto& t = rect->GetObject().GetTransform();
    // The inner transform pair yields the button's own origin, to which half the width and minus
    // half the height are added: a 100 by 40 button gives the offset (50, -20). Adding it in local
    // space lets the button's scale and rotation apply.
    Engine::Vector3 world = t.TransformPoint(t.InverseTransformPoint(t.Position()) +
                                             Engine::Vector3{size.x / 2, -size.y / 2, 0});
    world.z = 0;
    return container->Parent()->GetTransform().InverseTransformPoint(world);
}

// A false result means that nothing was started and onComplete will not be called, so the caller
// has to carry on by itself. The earlier run has been stopped even then.
bool KVTTravelBadgeEarnedAnimation::Play(const KVTTravelBadgeLook& look,
                                         const KVTTravelBadgeAnimationTimings& c,
                                         bool eventCompleted, PlaySound playSound,
                                         std::function<void()> onComplete) {
    // Must come before the resets below, or tweens of the earlier run would go on overwriting
    // scale, position and alpha.
    Stop();
    Widget* widget = EnsureWidget();
    Engine::Object* container = container_.Get();
    if (!widget || !container) return false;
    const Engine::Vector3 rest{badgeScale_, badgeScale_, 1.0f};
    const Engine::Vector3 smallest{c.minimumBadgeScale, c.minimumBadgeScale, c.minimumBadgeScale};
    // A finished run leaves the container inactive and shrunk to the minimum scale, so both are
    // restored here.
    container->SetActive(true);
    container->GetTransform().SetLocalScale(rest);
    widget->ToggleGleamEffect(look.gleam);
    if (auto* rays = widget->godrays.Get()) rays->SetActive(true);
    widget->SetEvent(look.badgeSprite, look.borderSprite, look.badgeColor, look.borderColor, {});
    if (look.fitIconAndWidenBorder) {
        widget->SetEventIconAspectRatioFitterConfig(KVTBadgeAspectMode::HeightControlsWidth, 1.0f);
        widget->SetBorderImageScale({1.75f, 1.75f, 0.0f});
    }
    if (auto* dimmer = widget->badgeEarnedDimmerImage.Get()) dimmer->SetEnabled(true);
    // Alpha and scale start at zero so that the badge cannot flash at full size before the first
    // tween step.
    widget->SetAlpha(0.0f);
    widget->GetObject().GetTransform().SetLocalScale({0, 0, 0});
    const Engine::Vector3 from = container->GetTransform().LocalPosition();
    // Both ends of the flight are read once, after the position reset; a button that moves during
    // the animation is not followed.
    const Engine::Vector3 target = RewardsButtonTarget();

    auto sound = [playSound](std::string_view hook) {
        if (playSound) playSound(hook);
    };
    Engine::Handle<Widget> w(widget);
    Engine::Handle<Engine::Object> box(container);
    Engine::Handle<UI::KVTEventsHubSagaMapScreenElements> layout = layout_;
    auto dimmer = [w](float a) {
        if (auto* x = w.Get())
            if (auto* g = x->dimmerCanvasGroup.Get()) g->SetAlpha(a);
    };
    // Each tween is recorded so that Stop can reach it, and returned so that a start callback can
    // be attached.
    auto add = [this](KVT::UI::KVTTweenerPtr tween) {
        tweens_.push_back(tween);
        return tween;
    };
    // Start times are measured from the beginning of Play. With 0.5 to appear, 1.0 to hold and 0.4
    // to move, the flight starts at 1.5 and the fade-out at 1.9.
    const float appearHold = c.badgeAppearDuration + c.holdDuration;
    const float fadeOutAt = appearHold + c.moveToTabDuration;

    // Runs beside the badge's appearance on its own duration, so the confetti and its sound come
    // when the dimmer is fully in, whatever the badge is doing then.
    add(KVT::UI::KVTGenericTweener::WithAction([dimmer, c](float t) { dimmer(t * c.dimmerAlpha); },
                                               c.dimmerFadeInDuration, 0, Easing::IOSEaseInOut,
                                               [dimmer, w, c, sound] {
                                                   dimmer(c.dimmerAlpha);
                                                   if (auto* x = w.Get())
                                                       if (auto* confetti =
                                                               x->badgeCompleteConfetti.Get())
                                                           confetti->Play();
                                                   sound("weeklyEventFinalConfettiFlutter");
                                               }));
    add(KVT::UI::KVTGenericTweener::WithAction(
        [w](float t) {
            if (auto* x = w.Get()) x->SetAlpha(t);
        },
        c.badgeFadeInDuration, 0, Easing::IOSEaseIn));
    // The tween itself is linear because ElasticOut already shapes the curve; a second easing
    // would distort the bounce. The scale may pass 1 for a moment before it settles.
    auto appear = add(KVT::UI::KVTGenericTweener::WithAction(
        [w, c](float t) {
            const float e = KVT::UI::KVTTweenerBase::ElasticOut(t, c.appearTweenElasticity);
            if (auto* x = w.Get()) x->GetObject().GetTransform().SetLocalScale({e, e, e});
        },
        c.badgeAppearDuration, 0, Easing::Linear));
    appear->startCallbacks.Add([sound, eventCompleted] {
        sound(eventCompleted ? "weeklyEventCompleteBadgeAppear"
                             : "weeklyEventMilestoneBadgeAppear");
    });
    // Shrinks and moves the container, while the pop-in above scales the widget's own object. From
    // scale 1 to 0.2, t = 0.5 gives 0.6. The position is clamped so that the badge cannot go past
    // the button.
    auto move = add(KVT::UI::KVTGenericTweener::WithAction(
        [box, rest, smallest, from, target](float t) {
            auto* o = box.Get();
            if (!o) return;
            o->GetTransform().SetLocalScale(rest + (smallest - rest) * t);
            o->GetTransform().SetLocalPosition(from + (target - from) * std::clamp(t, 0.0f, 1.0f));
        },
        c.moveToTabDuration, appearHold, Easing::CubeIn,
        [layout, sound, eventCompleted] {
            sound(eventCompleted ? "weeklyEventCompleteBadgeLand"
                                 : "weeklyEventMilestoneBadgeLand");
            // The button gets its mark on landing, before the fade-out has run and before
            // onComplete.
            if (auto* l = layout.Get()) l->SetRewardsBadged(true);
        }));
    move->startCallbacks.Add([sound] { sound("weeklyEventBadgeMove"); });
    // Counts down from the dimmer's full alpha: at 0.6, t = 0.25 gives 0.45. The end callback sets
    // an exact zero.
    add(KVT::UI::KVTGenericTweener::WithAction(
        [dimmer, c](float t) { dimmer(c.dimmerAlpha * (1.0f - t)); }, c.badgeFadeOutDuration,
        fadeOutAt, Easing::IOSEaseInOut, [dimmer] { dimmer(0.0f); }));
    add(KVT::UI::KVTGenericTweener::WithAction(
        [w](float t) {
            if (auto* x = w.Get()) x->SetAlpha(1.0f - t);
        },
        c.badgeFadeOutDuration, fadeOutAt, Easing::CubeIn,
        [this, layout, box, done = std::move(onComplete)] {
            // A layout destroyed mid-flight is not called back.
            if (!layout.Get()) return;
            // Faded out, the badge leaves nothing behind on the button.
            if (auto* o = box.Get()) o->SetActive(false);
            // Cleared before done runs, because done may call Play again and clearing afterwards
            // would drop the new run's tweens.
            tweens_.clear();
            if (done) done();
        }));
    // Started together once all are made: a step that ends at once cannot
    // find the list half built.
    const auto started = tweens_;
    // Walks the copy, since the final callback clears tweens_ and would invalidate a loop over the
    // member.
    for (const auto& t : started) t->Start();
    return true;
}

void KVTTravelBadgeEarnedAnimation::Stop() {
    // The list is moved out before anything is removed, so a callback that touches tweens_ cannot
    // disturb this loop. Calling it with nothing running does no harm.
    auto tweens = std::move(tweens_);
    tweens_.clear();
    for (auto& t : tweens) t->Remove(false, false);
}

}  // namespace KVT::Events::Travel
