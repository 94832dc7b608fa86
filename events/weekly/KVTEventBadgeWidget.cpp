/*
 * Dresses a badge in its picture, tint, border and year, using the status colours and border art
 * that Data() finds. The full SetEvent does this in order: picture, aspect ratio, picture tint,
 * then border sprite and border tint. The other overloads and SetImage change fewer parts and
 * leave the status look as it stands. Widget handles are tested before use, so a layout may leave
 * out parts such as the timer or border.
 */
#include "events/weekly/KVTEventBadgeWidget.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "events/framework/KVTEventBadgeTint.h"
#include "events/weekly/KVTWeeklyEventsManager.h"

namespace KVT::Events::UI {

void KVTEventBadgeWidget::DescribeFields(Engine::FieldTable<KVTEventBadgeWidget>& t) {
    using W = KVTEventBadgeWidget;
    // The strings are the names used in the authored data, so renaming one breaks existing
    // layouts. The two image members carry an underscore because badgeImage() and
    // badgeBorderImage() already take the plain names.
    t.Field("badgeImage", &W::_badgeImage)
        .Field("badgeAspectRatioFitter", &W::badgeAspectRatioFitter)
        .Field("badgeBorderImage", &W::_badgeBorderImage)
        .Field("badgeCanvasGroup", &W::badgeCanvasGroup)
        .Field("yearLabel", &W::yearLabel)
        .Field("timerLabel", &W::timerLabel)
        .Field("timerContainer", &W::timerContainer)
        .Field("badgeEarnedDimmerImage", &W::badgeEarnedDimmerImage)
        .Field("containerImage", &W::containerImage)
        .Field("dimmerCanvasGroup", &W::dimmerCanvasGroup)
        .Field("badgeCompleteConfetti", &W::badgeCompleteConfetti)
        .Field("startedColor", &W::startedColor)
        .Field("midwayColor", &W::midwayColor);
}

// Data set on this widget wins over the manager's. The pointer is borrowed and may be null when
// neither source exists, so callers fetch it afresh and test it.
const KVTWeeklyEventsData* KVTEventBadgeWidget::Data() const {
    if (weeklyEventsData) return weeklyEventsData.get();
    const auto* manager = KVTWeeklyEventsManager::instance();
    return manager ? manager->weeklyEventsData.get() : nullptr;
}

void KVTEventBadgeWidget::UpdateImageAspectRatio() {
    auto* fitter = badgeAspectRatioFitter.Get();
    auto* image = _badgeImage.Get();
    // A null texture or a zero height leaves the previous ratio in place; the height test also
    // prevents a division by zero.
    if (!fitter || !image || !image->GetTexture() || image->GetTexture()->Height() == 0) return;
    // Both sides are cast because integer division would lose the fraction: 300 by 400 must give
    // 0.75, not 0.
    fitter->SetAspectRatio(static_cast<float>(image->GetTexture()->Width()) /
                           static_cast<float>(image->GetTexture()->Height()));
}

void KVTEventBadgeWidget::SetEvent(std::shared_ptr<Engine::Texture> badgeTexture,
                                   KVTWeeklyEventBadgeStatus status, const std::string& yearText) {
    if (auto* year = yearLabel.Get()) year->SetText(yearText);
    if (auto* image = _badgeImage.Get()) image->SetTexture(std::move(badgeTexture));
    // Has to follow SetTexture, since the ratio is read back from the image and not from the
    // argument, which has been moved away.
    UpdateImageAspectRatio();
    SetColorVersionForStatus(status);
    auto* border = _badgeBorderImage.Get();
    const auto* data = Data();
    // Without a border or data the picture and year are already in place, and the border keeps its
    // earlier state.
    if (!border || !data) return;
    border->GetObject().SetActive(true);
    // The sprite's path is loaded as a texture and wrapped in a new sprite. If there is no sprite,
    // no path or no loaded texture, the border keeps its former sprite but is still shown and
    // tinted for the new status.
    if (const auto* sprite = data->GetBadgeBorderSpriteForStatus(status);
        sprite && !sprite->assetPath().empty())
        if (auto texture = GetWorld().GetResources().Load<Engine::Texture>(sprite->assetPath()))
            border->SetSprite(Engine::Sprite::FromTexture(texture));
    SetColorForBorder(status);
}

void KVTEventBadgeWidget::SetEvent(std::shared_ptr<Engine::Texture> texture) {
    if (auto* image = _badgeImage.Get()) image->SetTexture(std::move(texture));
}

// Takes the year from the manager's current event, not from the definition, so this overload suits
// the running event. For a past week use the overload with a year text.
void KVTEventBadgeWidget::SetEvent(KVTWeeklyEventDefinition& definition) {
    const auto* manager = KVTWeeklyEventsManager::instance();
    if (auto* year = yearLabel.Get())
        year->SetText(manager ? std::to_string(manager->currentEventStartDate().Year()) : "");
    if (auto* image = _badgeImage.Get())
        image->SetTexture(definition.eventResources ? definition.eventResources->badgeTexture()
                                                    : nullptr);
    UpdateImageAspectRatio();
}

void KVTEventBadgeWidget::SetImage(std::shared_ptr<Engine::Texture> texture) {
    if (auto* image = _badgeImage.Get()) image->SetTexture(std::move(texture));
    UpdateImageAspectRatio();
    if (auto* year = yearLabel.Get()) year->SetText("");
}

// Tints whatever picture is set, without choosing between the grey and colour textures; the caller
// makes that choice.
void KVTEventBadgeWidget::SetColorVersionForStatus(KVTWeeklyEventBadgeStatus status) {
    auto* image = _badgeImage.Get();
    const auto* data = Data();
    if (!image || !data) return;
    KVTEventBadgeTint::Tint(*image, data->GetBadgeColorForStatus(status, false),
                            data->ShouldRecolorBadge(status, false));
}

void KVTEventBadgeWidget::SetColorForBorder(KVTWeeklyEventBadgeStatus status) {
    auto* border = _badgeBorderImage.Get();
    const auto* data = Data();
    if (!border || !data) return;
    KVTEventBadgeTint::Tint(*border, data->GetBorderColorForStatus(status),
                            data->ShouldRecolorBorder(status));
}

void KVTEventBadgeWidget::SetTimerText(const std::string& text) {
    if (auto* label = timerLabel.Get()) label->SetText(text);
}

void KVTEventBadgeWidget::SetAlpha(float alpha) {
    if (auto* group = badgeCanvasGroup.Get()) group->SetAlpha(alpha);
}

void KVTEventBadgeWidget::DisplayTimerContainer(bool show) {
    if (auto* timer = timerContainer.Get()) timer->SetActive(show);
}

// Picture and border share one material at a time, so both change together. Passing false puts
// back the recolour material, not whatever was set before.
void KVTEventBadgeWidget::ToggleGleamEffect(bool show) {
    const auto& material = show ? gleamEffectMaterial : recolorEffectMaterial;
    if (auto* image = _badgeImage.Get()) image->SetMaterial(material);
    if (auto* border = _badgeBorderImage.Get()) border->SetMaterial(material);
}

// Gives 0 when there is no image or texture, so a caller that divides by the width must check it
// first.
float KVTEventBadgeWidget::BadgeTextureWidth() const {
    const auto* image = _badgeImage.Get();
    return image && image->GetTexture() ? static_cast<float>(image->GetTexture()->Width()) : 0.0f;
}

}  // namespace KVT::Events::UI
