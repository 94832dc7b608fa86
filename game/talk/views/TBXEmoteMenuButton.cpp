#include "game/talk/views/TBXEmoteMenuButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace TBX::Emotes {

using Engine::Object;
using Engine::Vector2;
using namespace Engine::UI;

TBXEmoteMenuButton& TBXEmoteMenuButton::Create(Object& parent, const std::string& name,
                                               Vector2 size, Engine::Color colour, bool withLabel,
                                               Engine::Color labelColour, float fontSize) {
    Object& o = parent.GetWorld().CreateObject(name, parent);
    auto& rect = o.Add<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    auto& b = o.Add<TBXEmoteMenuButton>();
    b.group = &o.Add<CanvasGroup>();
    Image& body = o.Add<Image>();
    body.SetColor(colour);
    body.SetPreserveAspect(true);  // pictures keep their shape
    b.image = &body;
    Button& button = o.Add<Button>();
    button.SetTargetGraphic(&body);
    b.button = &button;
    if (withLabel) {
        Object& text = parent.GetWorld().CreateObject("Label", o);
        auto& r = text.Add<RectTransform>();
        r.SetAnchors({0.05f, 0.05f}, {0.95f, 0.95f});
        r.SetSizeDelta({});
        Label& label = text.Add<Label>();
        label.SetColor(labelColour);
        label.SetAutoSize(true);
        label.SetMaxFontSize(fontSize);
        label.SetMinFontSize(fontSize * 0.5f);
        label.SetFontSize(fontSize);
        label.SetHorizontalAlignment(Engine::Text::HorizontalAlignment::Center);
        label.SetVerticalAlignment(Engine::Text::VerticalAlignment::Middle);
        b.label = &label;
    }
    b.DisableButton();
    return b;
}

void TBXEmoteMenuButton::ConfigureEmoteButton(const TBXEmoteButtonConfig& configuration,
                                              const std::optional<Engine::Sprite>& picture,
                                              const std::string& text, Tapped onTap) {
    config = configuration;
    if (auto* i = image.Get()) i->SetSprite(picture);
    if (auto* l = label.Get()) l->SetText(text);
    if (auto* b = button.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this, onTap = std::move(onTap)] {
            if (!isAnimating && onTap) onTap(*this);
        });
    }
}

void TBXEmoteMenuButton::EnableButtonWhileInvisible(Vector2 at) {
    if (auto* r = RectTransform::Of(GetObject())) r->SetAnchoredPosition(at);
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
    isAnimating = true;
    Start(KVT::UI::KVTGenericTweener::WithAction(
        [this](float f) { SetAlphaAndScale(std::clamp(f, 0.0f, 1.0f), f); }, duration, delay,
        easing, std::move(onComplete)));
}

void TBXEmoteMenuButton::AnimateDisablingButton(float duration, float delay, TweenEasing easing,
                                                std::function<void()> onComplete) {
    if (auto* b = button.Get()) b->onClick.RemoveAllListeners();
    isAnimating = true;
    Start(KVT::UI::KVTGenericTweener::WithAction(
        [this](float f) { SetAlphaAndScale(std::clamp(1 - f, 0.0f, 1.0f), 1 - f); }, duration,
        delay, easing,
        [this, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            GetObject().SetActive(false);
        }));
}

void TBXEmoteMenuButton::AnimateMove(Vector2 from, Vector2 to, float duration, float delay,
                                     TweenEasing easing, std::function<void()> onComplete) {
    isAnimating = true;
    Start(KVT::UI::KVTGenericTweener::WithAction(
        [this, from, to](float f) {
            if (auto* r = RectTransform::Of(GetObject()))
                r->SetAnchoredPosition(from + (to - from) * f);
        },
        duration, delay, easing, std::move(onComplete)));
}

void TBXEmoteMenuButton::CancelAnimations() {
    if (!isAnimating) return;
    std::vector<KVT::UI::KVTTweenerPtr> tweens;
    tweens.swap(activeTweens_);
    for (const auto& t : tweens) t->Remove(true, false);
    isAnimating = false;
}

bool TBXEmoteMenuButton::IsCurrentlyVisible() const {
    const auto* g = group.Get();
    return g && std::fabs(g->Alpha()) > 1e-5f;
}

Vector2 TBXEmoteMenuButton::AnchoredPosition() const {
    const auto* r = RectTransform::Of(GetObject());
    return r ? r->AnchoredPosition() : Vector2{};
}

void TBXEmoteMenuButton::OnDestroyed() {
    for (const auto& t : activeTweens_) t->Remove(false, false);
    activeTweens_.clear();
}

}  // namespace TBX::Emotes
