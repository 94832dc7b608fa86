/*
 * Draws the victory banner and supplies its motions: texts on stacked labels in a golden or blue
 * look, decorations switched on or off, and either a clip or a scaling of the body. The header and
 * subheader share one routine for their texts, and the pop in and pop out share one tween builder.
 * The methods that play something return a tween already started and keep no reference to it, so
 * the caller must hold it to cancel it. When no clip is found the caller gets null and can use the
 * pop in instead.
 */
#include "game/results/KVTVictoryAnimation.h"

#include <algorithm>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::UI {

void KVTVictoryAnimation::DescribeFields(Engine::FieldTable<KVTVictoryAnimation> t) {
    using V = KVTVictoryAnimation;
    t.Field("victoryAnimation", &V::victoryAnimation)
        .Field("victoryAnimationClip", &V::victoryAnimationClip)
        .Field("iconAnimation", &V::iconAnimation)
        .Field("headerLabel", &V::headerLabel)
        .Field("headerShadowLabel", &V::headerShadowLabel)
        .Field("headerBackLabel", &V::headerBackLabel)
        .Field("subheaderLabel", &V::subheaderLabel)
        .Field("subheaderShadowLabel", &V::subheaderShadowLabel)
        .Field("subheaderBackLabel", &V::subheaderBackLabel)
        .Field("goldenMaterial", &V::goldenMaterial)
        .Field("goldenBackMaterial", &V::goldenBackMaterial)
        .Field("blueMaterial", &V::blueMaterial)
        .Field("blueBackMaterial", &V::blueBackMaterial)
        .Field("goldenColor", &V::goldenColor)
        .Field("goldenBackColor", &V::goldenBackColor)
        .Field("blueColor", &V::blueColor)
        .Field("blueBackColor", &V::blueBackColor)
        .Field("canvasSquare", &V::canvasSquare)
        .Field("particleParent", &V::particleParent)
        .Field("shineCircle", &V::shineCircle)
        .Field("vignette", &V::vignette)
        .Field("quadStars", &V::quadStars)
        .Field("animationDuration", &V::animationDuration)
        .Field("popInScale", &V::popInScale)
        .Field("popInFraction", &V::popInFraction);
}

void KVTVictoryAnimation::SetTexts(const std::string& text, VictoryColor color, float maxFontSize,
                                   float minFontSize, const Engine::Handle<Engine::UI::Label>& main,
                                   const Engine::Handle<Engine::UI::Label>& back,
                                   const Engine::Handle<Engine::UI::Label>& shadow) {
    // The main, back and shadow labels take the same text and size limits so that the layers line
    // up. A label that is not set is skipped.
    for (const auto* handle : {&main, &back, &shadow}) {
        Engine::UI::Label* label = handle->Get();
        if (!label) continue;
        label->SetMaxFontSize(maxFontSize);
        label->SetMinFontSize(minFontSize);
        label->SetFontSize(maxFontSize);
        label->SetText(text);
    }
    const bool blue = color == VictoryColor::Blue;
    auto apply = [this](Engine::UI::Label* label,
                        const Engine::ResourceHandle<Engine::Material>& look, Engine::Color tint) {
        if (!label) return;
        const auto& current = label->GetMaterial();
        // Tells a look put on the label earlier from the label's own material. When golden had a
        // material and blue has none, the golden one is still taken off, so it does not show
        // through the blue tint.
        const bool currentIsALook =
            current && (current == goldenMaterial || current == goldenBackMaterial ||
                        current == blueMaterial || current == blueBackMaterial);
        // A label's own material stays unless a look replaces it.
        if (look || currentIsALook) label->SetMaterial(look);
        // White leaves the material's own colours unchanged; the tint is used only when there is
        // no material to carry the look.
        label->SetColor(look ? Engine::Color::White() : tint);
    };
    // The shadow label is left out here: it receives text and sizes but no look.
    apply(main.Get(), blue ? blueMaterial : goldenMaterial, blue ? blueColor : goldenColor);
    apply(back.Get(), blue ? blueBackMaterial : goldenBackMaterial,
          blue ? blueBackColor : goldenBackColor);
}

void KVTVictoryAnimation::SetHeaderText(const std::string& text, VictoryColor color,
                                        float maxFontSize, float minFontSize) {
    SetTexts(text, color, maxFontSize, minFontSize, headerLabel, headerBackLabel,
             headerShadowLabel);
}

void KVTVictoryAnimation::SetSubheaderText(const std::string& text, VictoryColor color,
                                           float maxFontSize, float minFontSize) {
    SetTexts(text, color, maxFontSize, minFontSize, subheaderLabel, subheaderBackLabel,
             subheaderShadowLabel);
}

// Brings back the decorations that ShowForReducedAnimations hides, but does not change
// playAutomatically or the scale of the texts.
void KVTVictoryAnimation::ShowForFullAnimations() {
    for (const auto* o : {&shineCircle, &particleParent, &vignette})
        if (auto* object = o->Get()) object->SetActive(true);
    for (auto& star : quadStars)
        if (auto* s = star.Get()) s->GetObject().SetActive(true);
}

void KVTVictoryAnimation::ShowForReducedAnimations() {
    // The banner's clip does not start by itself when the view first shows.
    if (auto* animation = victoryAnimation.Get()) animation->playAutomatically = false;
    for (const auto* o : {&shineCircle, &particleParent, &vignette})
        if (auto* object = o->Get()) object->SetActive(false);
    for (auto& star : quadStars)
        if (auto* s = star.Get()) s->GetObject().SetActive(false);
    // The scale is set on each label's parent, so anything else under that parent is scaled along
    // with the text.
    for (const auto* label : {&headerLabel, &subheaderLabel})
        if (auto* l = label->Get())
            if (auto* parent = l->GetObject().Parent())
                parent->GetTransform().SetLocalScale({1, 1, 1});
}

namespace {
// Scales the body during the first fraction of the duration and holds it for the rest, with onDone
// called only when the whole duration is over. With 2.5 seconds and a fraction of 0.15, the growth
// takes 0.375 seconds and the hold 2.125.
KVTTweenerPtr PlayBodyScale(Engine::Handle<Engine::UI::RectTransform> body, float duration,
                            float from, float to, float fraction, bool backOut,
                            std::function<void()> onDone) {
    // Keeps the division below valid: zero or less means scaling over the whole duration.
    if (fraction <= 0.0f) fraction = 1.0f;
    // The tween itself is linear because the easing is applied to t; an eased f would move the
    // point where the scaling ends.
    auto tween = std::make_shared<KVTGenericTweener>(
        [body, from, to, fraction, backOut](float f, bool) {
            if (auto* b = body.Get()) {
                // With a fraction of 0.15, an f of 0.075 gives t 0.5, and from 0.15 onwards t
                // stays at 1.
                const float t = std::min(1.0f, f / fraction);
                // The limit of 1 applies to t and not to the eased value, so the back-out curve
                // can still overshoot the final size before it settles.
                const float eased = backOut ? KVTTweenerBase::BackOut(t) : t;
                const float s = from + (to - from) * eased;
                b->GetObject().GetTransform().SetLocalScale({s, s, 1});
            }
        },
        duration, 0.0f, KVTTweenerBase::TweenEasing::Linear);
    // An empty onDone is never installed, as calling an empty std::function throws.
    if (onDone) tween->SetOnTweenCompleted([done = std::move(onDone)] { done(); });
    tween->Start();
    return tween;
}
}  // namespace

KVTTweenerPtr KVTVictoryAnimation::PlayPopIn(float duration, std::function<void()> onDone) {
    return PlayBodyScale(canvasSquare, duration, popInScale, 1.0f, popInFraction, true,
                         std::move(onDone));
}

// Shrinks evenly over the full duration, with no hold: from 1 to 0.6, the body is at 0.8 halfway.
KVTTweenerPtr KVTVictoryAnimation::PlayPopOut(float duration, std::function<void()> onDone) {
    return PlayBodyScale(canvasSquare, duration, 1.0f, popInScale, 1.0f, false, std::move(onDone));
}

namespace {
// An empty name selects the default clip. The result is null when the component, the named state
// or its clip is absent, and PlayClip and ClipLength both rely on this one answer.
std::shared_ptr<const Engine::Anim::AnimationClip> FindClip(
    const Engine::Anim::ClipAnimationComponent* component, const std::string& name) {
    if (!component) return nullptr;
    const auto& player = component->Player();
    if (name.empty()) return player.DefaultClip();
    const auto* state = player.FindState(name);
    return state ? state->clip : nullptr;
}
}  // namespace

KVTTweenerPtr KVTVictoryAnimation::PlayClip(const std::string& name, std::function<void()> onDone) {
    auto* component = victoryAnimation.Get();
    auto clip = FindClip(component, name);
    // On null nothing has started and onDone will not run, so the caller must play something else
    // or finish by itself.
    if (!clip) return nullptr;
    auto tween = KVTClipAnimationTweener::Create(
        component, clip, 0.0f, KVTTweenerBase::TweenEasing::Linear, [done = std::move(onDone)] {
            if (done) done();
        });
    tween->Start();
    return tween;
}

// Looks the clip up the same way as PlayClip, so a length above 0 means PlayClip would find one
// too.
float KVTVictoryAnimation::ClipLength(const std::string& name) const {
    auto clip = FindClip(victoryAnimation.Get(), name);
    return clip ? clip->Length() : 0.0f;
}

}  // namespace KVT::UI
