/*
 * Swaps the background picture when the month changes and crops it to the background's shape.
 * SetTheme is the usual way in: it unloads the old theme before loading the next, and currentTheme
 * remembers which one has to be released. The cropping runs apart from this, once after each
 * enabling, driven by a frame countdown.
 */
#include "meta/dailychallenges/screens/KVTThemedDailyChallengeUI.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"

namespace KVT::DailyChallenges {

void KVTThemedDailyChallengeUI::DescribeFields(Engine::FieldTable<KVTThemedDailyChallengeUI>& t) {
    t.Field("background", &KVTThemedDailyChallengeUI::background);
}

void KVTThemedDailyChallengeUI::SetTheme(int month) {
    auto* bg = background.Get();
    // The texture is checked as well as the month, because SetBackgroundImage can clear the
    // picture while currentTheme stays set; the theme is then loaded again.
    if (currentTheme && currentTheme->_month == month && bg && bg->GetTexture()) return;
    UnloadCurrentTheme();
    LoadTheme(month);
}

void KVTThemedDailyChallengeUI::LoadTheme(int month) {
    auto* dc = Common::KVTDailyChallengesManager::instance();
    if (!dc) return;
    currentTheme = dc->themes().GetThemeForMonth(month);
    if (currentTheme)
        SetBackgroundImage(currentTheme->LoadBackgroundImage(GetWorld().GetResources()));
}

void KVTThemedDailyChallengeUI::UnloadCurrentTheme() {
    if (!currentTheme) return;
    // The picture comes off the background before the theme unloads it, so the background is not
    // left showing an unloaded texture.
    if (auto* bg = background.Get()) bg->SetTexture(nullptr);
    currentTheme->UnloadBackgroundImage();
    currentTheme = nullptr;
}

void KVTThemedDailyChallengeUI::SetBackgroundImage(std::shared_ptr<Engine::Texture> texture) {
    if (auto* bg = background.Get()) bg->SetTexture(std::move(texture));
}

// Works in fractions of the texture and centres the crop. A 200 by 100 background gets y 0.25 and
// height 0.5, the middle half at full width; 100 by 200 gets x 0.25 and width 0.5; a square gets
// the whole texture.
Engine::Rect KVTThemedDailyChallengeUI::UvRectFor(float w, float h) {
    // The axis that is not cropped starts at 0: on a repeating texture an
    // offset of 1 shows the same, and the renderer clamps texture reads.
    if (w > h) return {0.0f, (1.0f - h / w) / 2.0f, 1.0f, h / w};
    return {(1.0f - w / h) / 2.0f, 0.0f, w / h, 1.0f};
}

void KVTThemedDailyChallengeUI::UpdateBackgroundImageUVs() {
    auto* bg = background.Get();
    auto* rect = bg ? Engine::UI::RectTransform::Of(bg->GetObject()) : nullptr;
    if (!rect) return;
    const Engine::Vector2 size = rect->Size();
    // A rectangle without a size would lead to a division by zero in UvRectFor, so the present
    // crop is kept.
    if (size.x <= 0 || size.y <= 0) return;
    bg->SetUvRect(UvRectFor(size.x, size.y));
}

void KVTThemedDailyChallengeUI::OnEnabled() {
    framesUntilFit = 1;
}

void KVTThemedDailyChallengeUI::OnFrame() {
    if (framesUntilFit < 0) return;
    // The first frame after enabling takes the count from 1 to 0 and returns, which gives the
    // layout time to size the rectangle. The second takes it to -1 and fits the picture; from then
    // on the check above ends the method early.
    if (framesUntilFit-- > 0) return;
    UpdateBackgroundImageUVs();
}

}  // namespace KVT::DailyChallenges
