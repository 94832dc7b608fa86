#include "events/hub/KVTEventHubBadgeWidget.h"

#include "engine/core/Object.h"
#include "events/hub/KVTEventImages.h"

namespace KVT::Events::UI {

void KVTEventHubBadgeWidget::DescribeFields(Engine::FieldTable<KVTEventHubBadgeWidget>& t) {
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

bool KVTEventHubBadgeWidget::IsWhite(Engine::Color c) {
    const float dr = c.r - 1, dg = c.g - 1, db = c.b - 1, da = c.a - 1;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void KVTEventHubBadgeWidget::Tint(Engine::UI::Graphic& image, Engine::Color color) {
    image.SetColor(color);
    auto copy = image.GetMaterial() ? std::make_shared<Engine::Material>(*image.GetMaterial())
                                    : std::make_shared<Engine::Material>();
    copy->SetColor(BADGE_TINT_SHADER_PROPERTY, color);
    copy->SetFloat(BADGE_SHADER_ENABLED_PROPERTY, IsWhite(color) ? 0.0f : 1.0f);
    image.SetMaterial(std::move(copy));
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
    if (auto* i = icon()) Tint(*i, color);
}

void KVTEventHubBadgeWidget::SetBorderSprite(const std::string& sprite) {
    auto* border = _badgeBorderImage.Get();
    if (!border) return;
    border->SetEnabled(!sprite.empty());
    if (!sprite.empty()) SetEventImage(border, sprite);
}

void KVTEventHubBadgeWidget::SetBorderColor(Engine::Color color) {
    if (auto* border = _badgeBorderImage.Get()) Tint(*border, color);
}

void KVTEventHubBadgeWidget::SetEventIconAspectRatioFitterConfig(KVTBadgeAspectMode mode,
                                                                 float ratio) {
    auto* fitter = iconAspectRatioFitter.Get();
    if (!fitter) return;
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
    const auto& material = gleam ? gleamEffectMaterial : recolorEffectMaterial;
    if (auto* i = icon()) i->SetMaterial(material);
    if (auto* border = _badgeBorderImage.Get()) border->SetMaterial(material);
}

void KVTEventHubBadgeWidget::SetNewlyEarned(bool newlyEarned) {
    if (auto* marker = newlyEarnedIndicator.Get()) marker->SetActive(newlyEarned);
}

}  // namespace KVT::Events::UI
