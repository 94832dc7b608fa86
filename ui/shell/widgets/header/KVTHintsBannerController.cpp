/*
 * Spreads one hint text over the elements of all layouts and drives a single strip's alpha with
 * two tweens. Text and position go to every element, while width and height concern only the
 * displayed one. Showing a banner replaces the running tweens, then activates the object;
 * cancelling drops the tweens and deactivates it. Each label has its own canvas group, which
 * copies the strip's alpha at the end of each frame.
 */
#include "ui/shell/widgets/header/KVTHintsBannerController.h"

#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace KVT::UI {

using Easing = KVTTweenerBase::TweenEasing;

void KVTHintsBannerElements::DescribeFields(Engine::FieldTable<KVTHintsBannerElements>& t) {
    using E = KVTHintsBannerElements;
    t.Field("layoutType", &E::_layoutType)
        .Field("hintBanner", &E::hintBanner)
        .Field("hintLabel", &E::hintLabel);
}

void KVTHintsBannerController::DescribeFields(Engine::FieldTable<KVTHintsBannerController> t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTHintsBannerElements>>());
    t.Field("hintFadeTarget", &KVTHintsBannerController::hintFadeTarget);
}

void KVTHintsBannerController::CreateLayoutInstance(const TemplatePtr& elementTemplate) {
    const std::size_t before = instancedLayouts.size();
    KVTMultiLayoutUI::CreateLayoutInstance(elementTemplate);
    // The base may add no element; without this check, back() would restyle an older element or
    // read an empty list.
    if (instancedLayouts.size() <= before) return;
    if (styleElement) styleElement(*instancedLayouts.back());
    if (auto* label = instancedLayouts.back()->hintLabel.Get())
        if (!label->GetObject().Find<Engine::UI::CanvasGroup>())
            label->GetObject().Add<Engine::UI::CanvasGroup>();
    // A layout made in the middle of a fade takes the strip's current alpha at once instead of
    // waiting for the end of the frame.
    FadeTextWithStrip();
}

void KVTHintsBannerController::FadeTextWithStrip() {
    const auto* strip = hintFadeTarget.Get();
    // Without a strip the text stays fully opaque.
    const float alpha = strip ? strip->Alpha() : 1.0f;
    for (auto* e : instancedLayouts)
        if (auto* label = e->hintLabel.Get())
            if (auto* text = label->GetObject().Find<Engine::UI::CanvasGroup>())
                text->SetAlpha(alpha);
}

void KVTHintsBannerController::SetHintText(const std::string& text) {
    for (auto* e : instancedLayouts)
        if (auto* label = e->hintLabel.Get()) label->SetText(text);
}

// Other layouts keep their width, so a change of displayed element needs a new call. The height
// stays as it is.
void KVTHintsBannerController::SetWidth(float width) {
    if (!currentlyDisplayedElement) return;
    if (auto* image = currentlyDisplayedElement->hintBanner.Get())
        if (auto* rect = Engine::UI::RectTransform::Of(image->GetObject()))
            rect->SetSizeDelta({width, rect->SizeDelta().y});
}

// Gives 0 when no element is displayed, or when it has no banner image or rectangle.
float KVTHintsBannerController::GetHeight() const {
    if (!currentlyDisplayedElement || !currentlyDisplayedElement->hintBanner) return 0.0f;
    auto* rect = Engine::UI::RectTransform::Of(currentlyDisplayedElement->hintBanner->GetObject());
    return rect ? rect->Size().y : 0.0f;
}

void KVTHintsBannerController::SetCanvasPosition(Engine::Vector2 point) {
    for (auto* e : instancedLayouts)
        if (auto* rect = Engine::UI::RectTransform::Of(e->GetObject()))
            rect->SetAnchoredPosition(point);
}

void KVTHintsBannerController::StopFades() {
    auto* manager = KVTTweenManager::instance();
    for (auto* t : {&fadeInTweener, &fadeOutTweener}) {
        // The manager may already be gone, for instance on destruction; the pointers are released
        // either way.
        if (*t && manager) manager->RemoveTweener(*t, false, false);
        t->reset();
    }
}

void KVTHintsBannerController::ShowBannerWithText(const std::string& text, float fadeInDuration,
                                                  float showTime, float fadeOutDuration,
                                                  std::function<void()> onFadeOutComplete) {
    SetHintText(text);
    Engine::UI::CanvasGroup* group = hintFadeTarget.Get();
    if (group) group->SetAlpha(0.0f);
    // Fresh fades each time: reused ones kept their finished state, so a
    // second banner never showed, and their completions piled up.
    StopFades();
    fadeInTweener = std::make_shared<KVTCanvasGroupAlphaTweener>(0.0f, 1.0f, group, fadeInDuration,
                                                                 0.0f, Easing::IOSEaseInOut);
    fadeInTweener->Start();
    // Zero still counts as a fade-out. With a negative value onFadeOutComplete is dropped and
    // never runs.
    if (fadeOutDuration >= 0.0f) {
        // Both tweens start now, and the delay holds the second back: a fade-in of 0.5 and a
        // showTime of 3 start the fade-out at 3.5.
        fadeOutTweener = std::make_shared<KVTCanvasGroupAlphaTweener>(
            1.0f, 0.0f, group, fadeOutDuration, fadeInDuration + showTime, Easing::IOSEaseInOut,
            std::move(onFadeOutComplete));
        fadeOutTweener->Start();
    }
    GetObject().SetActive(true);
}

void KVTHintsBannerController::CancelHintUI() {
    StopFades();
    GetObject().SetActive(false);
}

}  // namespace KVT::UI
