/*
 * Drives a pooled menu button through its life: cloned hidden from a template, configured with
 * content and a tap listener, shown, moved, and hidden again. Visibility is the group's alpha plus
 * the object's scale and active state, which the instant and the animated calls both set. Tweens
 * are kept in one list so that they can be cancelled or dropped with the button. Hiding removes
 * the listener, so a button must be configured again before it is reused.
 */
#include "game/talk/views/TBXEmoteMenuButton.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace TBX::Emotes {

using Engine::Object;
using Engine::Vector2;
using namespace Engine::UI;

void TBXEmoteMenuButton::DescribeFields(Engine::FieldTable<TBXEmoteMenuButton>& t) {
    // The keys are the template's names and may differ from the members: "optionalText" fills
    // label and "canvasGroup" fills group.
    t.Field("button", &TBXEmoteMenuButton::button)
        .Field("image", &TBXEmoteMenuButton::image)
        .Field("optionalText", &TBXEmoteMenuButton::label)
        .Field("canvasGroup", &TBXEmoteMenuButton::group)
        .Field("optionalAnimator", &TBXEmoteMenuButton::optionalAnimator);
}

TBXEmoteMenuButton* TBXEmoteMenuButton::CreateFromTemplate(Object& buttonTemplate, Object& parent,
                                                           const std::string& name, Vector2 size,
                                                           Engine::Color colour,
                                                           Engine::Color labelColour,
                                                           float fontSize) {
    Object& o = parent.GetWorld().Clone(buttonTemplate, &parent);
    o.SetName(name);
    o.SetLayer(parent.Layer());
    auto* b = o.Find<TBXEmoteMenuButton>();
    // Button and group are required, because taps and fading depend on them. Picture, label and
    // animator may be missing, and their uses are guarded.
    if (b == nullptr || b->button.Get() == nullptr || b->group.Get() == nullptr) {
        parent.GetWorld().Destroy(o);
        return nullptr;
    }
    // The template carries the parts; the style sizes and tints them.
    if (auto* rect = RectTransform::Of(o)) rect->SetSizeDelta(size);
    if (auto* i = b->image.Get()) i->SetColor(colour);
    if (auto* l = b->label.Get()) {
        l->SetColor(labelColour);
        l->SetMaxFontSize(fontSize);
        // Lets a long text shrink to half size: a fontSize of 30 gives a range of 15 to 30.
        l->SetMinFontSize(fontSize * 0.5f);
        l->SetFontSize(fontSize);
    }
    b->DisableButton();
    return b;
}

void TBXEmoteMenuButton::ConfigureEmoteButton(const TBXEmoteButtonConfig& configuration,
                                              const std::optional<Engine::Sprite>& picture,
                                              const std::string& text, Tapped onTap) {
    config = configuration;
    if (auto* i = image.Get()) i->SetSprite(picture);
    if (auto* l = label.Get()) l->SetText(text);
    if (auto* b = button.Get()) {
        // Listeners add up, so without this a button configured twice would report one tap twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this, onTap = std::move(onTap)] {
            // The flag is read at the time of the tap, so the listener can be set before the show
            // animation starts.
            if (!isAnimating && onTap) onTap(*this);
        });
    }
}

void TBXEmoteMenuButton::EnableButtonWhileInvisible(Vector2 at) {
    if (auto* r = RectTransform::Of(GetObject())) r->SetAnchoredPosition(at);
    // Sets place, alpha and scale but leaves the active state as it was, unlike EnableButton.
    SetAlphaAndScale(0.0f, 1.0f);
}

void TBXEmoteMenuButton::EnableButton(Vector2 at) {
    if (auto* r = RectTransform::Of(GetObject())) r->SetAnchoredPosition(at);
    SetAlphaAndScale(1.0f, 1.0f);
    GetObject().SetActive(true);
}

void TBXEmoteMenuButton::DisableButton() {
    if (auto* b = button.Get()) b->onClick.RemoveAllListeners();
    SetAlphaAndScale(0.0f, 1.0f);
    GetObject().SetActive(false);
}

void TBXEmoteMenuButton::SetAlphaAndScale(float alpha, float scale) {
    if (auto* g = group.Get()) g->SetAlpha(alpha);
    GetObject().GetTransform().SetLocalScale({scale, scale, 1});
}

void TBXEmoteMenuButton::Start(const KVT::UI::KVTTweenerPtr& tween) {
    // Finished tweens are dropped here, when the next one starts, so the list doesn't grow with
    // each animation.
    std::erase_if(activeTweens_, [](const auto& t) { return t->tweenCompleted(); });
    activeTweens_.push_back(tween);
    tween->Start();
}

void TBXEmoteMenuButton::AnimateEnablingButton(Vector2 at, float duration, float delay,
                                               TweenEasing easing,
                                               std::function<void()> onComplete) {
    if (auto* r = RectTransform::Of(GetObject())) r->SetAnchoredPosition(at);
    SetAlphaAndScale(0.0f, 0.0f);
    GetObject().SetActive(true);
    // Stays set when the tween ends. In this class CancelAnimations is what clears it, so taps are
    // ignored until that call or until the owner resets the flag, for instance in onComplete.
    isAnimating = true;
    // An easing may overshoot: at f = 1.1 the scale follows to 1.1 for a bounce, while alpha is
    // held at 1.
    Start(KVT::UI::KVTGenericTweener::WithAction(
        [this](float f) { SetAlphaAndScale(std::clamp(f, 0.0f, 1.0f), f); }, duration, delay,
        easing, std::move(onComplete)));
}

void TBXEmoteMenuButton::AnimateDisablingButton(float duration, float delay, TweenEasing easing,
                                                std::function<void()> onComplete) {
    // Removed at the start and not at the end, so a button on its way out has no listener left
    // even if the flag is reset early.
    if (auto* b = button.Get()) b->onClick.RemoveAllListeners();
    isAnimating = true;
    Start(KVT::UI::KVTGenericTweener::WithAction(
        [this](float f) { SetAlphaAndScale(std::clamp(1 - f, 0.0f, 1.0f), 1 - f); }, duration,
        delay, easing,
        [this, onComplete = std::move(onComplete)] {
            // The callback runs while the object is still active, and the object is switched off
            // afterwards. A callback that shows this same button again would therefore be undone.
            if (onComplete) onComplete();
            GetObject().SetActive(false);
        }));
}

void TBXEmoteMenuButton::AnimateMove(Vector2 from, Vector2 to, float duration, float delay,
                                     TweenEasing easing, std::function<void()> onComplete) {
    isAnimating = true;
    Start(KVT::UI::KVTGenericTweener::WithAction(
        [this, from, to](float f) {
            // At f = 0.5 a move from (0, 0) to (100, 40) stands at (50, 20). f isn't clamped, so
            // an overshooting easing passes the target and comes back.
            if (auto* r = RectTransform::Of(GetObject()))
                r->SetAnchoredPosition(from + (to - from) * f);
        },
        duration, delay, easing, std::move(onComplete)));
}

bool TBXEmoteMenuButton::HasAnimator() const {
    return optionalAnimator.Get() != nullptr;
}

bool TBXEmoteMenuButton::SetAnimatedFloat(Engine::Anim::AnimProperty property, float value) {
    // False tells the caller that the button has no such property; alpha is the one it takes from
    // a clip.
    if (property != Engine::Anim::AnimProperty::Alpha) return false;
    auto* g = group.Get();
    if (g == nullptr) return false;
    g->SetAlpha(std::clamp(value, 0.0f, 1.0f));
    return true;
}

void TBXEmoteMenuButton::PlayAnimationClip(const Clip& clip, float delay,
                                           std::function<void()> onComplete) {
    auto* animator = optionalAnimator.Get();
    // Leaves before the flag is set, so a button that can't play the clip still takes taps.
    if (!clip || animator == nullptr) return;
    isAnimating = true;
    Start(KVT::UI::KVTClipAnimationTweener::Create(animator, clip, delay, TweenEasing::Linear,
                                                   std::move(onComplete)));
}

void TBXEmoteMenuButton::CancelAnimations() {
    if (!isAnimating) return;
    std::vector<KVT::UI::KVTTweenerPtr> tweens;
    // The list is emptied first, so that the loop runs over a copy which nothing called from
    // Remove can change. As completions are skipped, a cancelled hide leaves the object active at
    // alpha 0.
    tweens.swap(activeTweens_);
    for (const auto& t : tweens) t->Remove(true, false);
    isAnimating = false;
    if (auto* animator = optionalAnimator.Get()) animator->Player().Stop();
}

bool TBXEmoteMenuButton::IsCurrentlyVisible() const {
    const auto* g = group.Get();
    // A small tolerance instead of a test against 0, so a rounding remainder from a fade doesn't
    // count as visible.
    return g && std::fabs(g->Alpha()) > 1e-5f;
}

Vector2 TBXEmoteMenuButton::AnchoredPosition() const {
    const auto* r = RectTransform::Of(GetObject());
    return r ? r->AnchoredPosition() : Vector2{};
}

void TBXEmoteMenuButton::OnDestroyed() {
    // The tweens' actions hold a pointer to this button, so they must be gone before it is.
    // Neither end values nor completions are applied to an object being destroyed.
    for (const auto& t : activeTweens_) t->Remove(false, false);
    activeTweens_.clear();
}

}  // namespace TBX::Emotes
