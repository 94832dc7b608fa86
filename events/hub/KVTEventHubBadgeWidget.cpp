/*
 * Dresses a reward badge through small setters that act on handles bound from the template's data.
 * SetEvent combines several of them for a full set-up, and the others can be called alone
 * afterwards to change one aspect. A setter whose handle is empty does nothing, so a template may
 * leave parts out. The dimmers, godrays and confetti are only bound here, not driven.
 */
#include "events/hub/KVTEventHubBadgeWidget.h"

#include "engine/core/Object.h"
#include "events/framework/KVTEventBadgeTint.h"
#include "events/hub/KVTEventImages.h"

namespace KVT::Events::UI {

void KVTEventHubBadgeWidget::DescribeFields(Engine::FieldTable<KVTEventHubBadgeWidget>& t) {
    // The base fields go into the same table, so a template can also set the inherited icon, year
    // and timer keys.
    KVTEventIconWidget::DescribeFields(t.As<KVTEventIconWidget>());
    using W = KVTEventHubBadgeWidget;
    t.Field("iconAspectRatioFitter", &W::iconAspectRatioFitter)
        .Field("badgeBorderRectTransform", &W::badgeBorderRectTransform)
        .Field("badgeBorderImage", &W::_badgeBorderImage)
        .Field("badgeCanvasGroup", &W::badgeCanvasGroup)
        .Field("newlyEarnedIndicator", &W::newlyEarnedIndicator)
        .Field("badgeEarnedDimmerImage", &W::badgeEarnedDimmerImage)
        .Field("containerImage", &W::containerImage)
        .Field("dimmerCanvasGroup", &W::dimmerCanvasGroup)
        .Field("godrays", &W::godrays)
        .Field("badgeCompleteConfetti", &W::badgeCompleteConfetti)
        .Field("recolorEffectMaterial", &W::recolorEffectMaterial)
        .Field("gleamEffectMaterial", &W::gleamEffectMaterial);
}

void KVTEventHubBadgeWidget::SetEvent(const std::string& badgeSprite,
                                      const std::string& borderSprite, Engine::Color badgeColor,
                                      Engine::Color borderColor, const std::string&) {
    SetIcon(badgeSprite);
    SetBadgeColor(badgeColor);
    SetBorderSprite(borderSprite);
    SetBorderColor(borderColor);
    SetYearTextVisible(false);
}

void KVTEventHubBadgeWidget::SetBadgeColor(Engine::Color color) {
    if (auto* i = icon()) KVTEventBadgeTint::Tint(*i, color);
}

void KVTEventHubBadgeWidget::SetBorderSprite(const std::string& sprite) {
    auto* border = _badgeBorderImage.Get();
    if (!border) return;
    // An empty path switches the image off and leaves its old sprite in place. A path that fails
    // to load leaves the image on, but with no sprite.
    border->SetEnabled(!sprite.empty());
    if (!sprite.empty()) SetEventImage(border, sprite);
}

void KVTEventHubBadgeWidget::SetBorderColor(Engine::Color color) {
    if (auto* border = _badgeBorderImage.Get()) KVTEventBadgeTint::Tint(*border, color);
}

void KVTEventHubBadgeWidget::SetEventIconAspectRatioFitterConfig(KVTBadgeAspectMode mode,
                                                                 float ratio) {
    auto* fitter = iconAspectRatioFitter.Get();
    if (!fitter) return;
    // The mode is converted by number, so both enums must keep the same values in the same order.
    fitter->SetAspectMode(static_cast<Engine::UI::AspectMode>(static_cast<int>(mode)));
    fitter->SetAspectRatio(ratio);
}

void KVTEventHubBadgeWidget::SetBorderImageScale(Engine::Vector3 scale) {
    if (auto* r = badgeBorderRectTransform.Get())
        r->GetObject().GetTransform().SetLocalScale(scale);
}

void KVTEventHubBadgeWidget::SetAlpha(float alpha) {
    if (auto* g = badgeCanvasGroup.Get()) g->SetAlpha(alpha);
}

void KVTEventHubBadgeWidget::ToggleGleamEffect(bool gleam) {
    // Icon and border change material together, so the gleam never runs on only one of them.
    const auto& material = gleam ? gleamEffectMaterial : recolorEffectMaterial;
    if (auto* i = icon()) i->SetMaterial(material);
    if (auto* border = _badgeBorderImage.Get()) border->SetMaterial(material);
}

void KVTEventHubBadgeWidget::SetNewlyEarned(bool newlyEarned) {
    if (auto* marker = newlyEarnedIndicator.Get()) marker->SetActive(newlyEarned);
}

}  // namespace KVT::Events::UI
