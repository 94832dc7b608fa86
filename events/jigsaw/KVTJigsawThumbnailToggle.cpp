/*
 * Drives one thumbnail's picture, mask and percentage. SetPuzzleImage and SetProgress both write
 * into the target graphic's material, which OnCreated first replaces with a copy so the writes
 * stay with this toggle. SetProgress also sets whether the toggle is active and what its label
 * reads, while GetTextFadeOutTweener hands out a fade whose end hides that label. Both go by
 * textFadeOutTweener to tell whether a fade is outstanding.
 */
#include "events/jigsaw/KVTJigsawThumbnailToggle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::Events::Jigsaw {

namespace {

// The overlay before any mask: opaque black.
std::shared_ptr<const Engine::Texture> BlackTexture() {
    static const auto black = [] {
        auto t = std::make_shared<Engine::Texture>(1, 1, "black");
        t->SetPixel(0, 0, Engine::Color32(0, 0, 0, 255));
        return t;
    }();
    return black;
}

}  // namespace

void KVTJigsawThumbnailToggle::DescribeFields(Engine::FieldTable<KVTJigsawThumbnailToggle>& t) {
    auto base = t.As<KVTToggle>();
    KVTToggle::DescribeFields(base);
    t.Field("progressText", &KVTJigsawThumbnailToggle::progressText)
        .Field("thumbnailMasks", &KVTJigsawThumbnailToggle::thumbnailMasks);
}

void KVTJigsawThumbnailToggle::OnCreated() {
    KVTToggle::OnCreated();
    // A private material: each thumbnail shows its own picture and mask.
    if (auto* g = TargetGraphic(); g && g->GetMaterial())
        g->SetMaterial(std::make_shared<Engine::Material>(*g->GetMaterial()));
    // Kept because a fade lowers the label's alpha: SetProgress and each new fade start from this
    // colour, not from what the label shows by then.
    if (auto* l = progressText.Get()) textColor = l->GetColor();
}

namespace {

// A progress a caller computed for a puzzle without pieces (0 / 0) is none.
float ValidProgress(float progress) {
    // The finite test is needed because std::clamp hands a NaN back unchanged, and converting that
    // to an integer is undefined. Both 0 / 0 and 1 / 0 give 0, while 1.2 gives 1.
    return std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

std::string KVTJigsawThumbnailToggle::ProgressText(float progress) {
    const double percent = static_cast<double>(ValidProgress(progress)) * 100.0;
    // nearbyint follows the current rounding mode, by default halves to even: 0.125 gives 12.5 and
    // so "12%".
    return std::to_string(static_cast<int>(std::nearbyint(percent))) + "%";
}

std::int32_t KVTJigsawThumbnailToggle::MaskIndex(std::int32_t count, float progress) {
    // With four masks, 0.2 gives floor(0.8) - 1 = -1, 0.5 gives 1 and 1.0 gives 3. The clamp keeps
    // the result at or below count - 1, and a count of 0 gives -1.
    return static_cast<std::int32_t>(
               std::floor(static_cast<float>(count) * ValidProgress(progress))) -
           1;
}

void KVTJigsawThumbnailToggle::SetPuzzleImage(const Engine::Sprite* sprite) {
    if (sprite == nullptr || !sprite->GetTexture()) {
        GetObject().SetActive(false);
        return;
    }
    auto* g = TargetGraphic();
    if (g == nullptr) return;
    const Engine::Rect uv = sprite->UvRect();
    auto* material = g->GetMaterial().get();
    // The picture as the renderer draws it. The renderer maps the image's
    // coordinates through the material's offset and scale, so with a
    // material the image spans the whole texture and the material picks the
    // sprite's part.
    if (auto* raw = dynamic_cast<Engine::UI::RawImage*>(g)) {
        raw->SetTexture(std::const_pointer_cast<Engine::Texture>(sprite->GetTexture()));
        raw->SetUvRect(material ? Engine::Rect(0, 0, 1, 1) : uv);
    }
    if (material) {
        material->SetTexture(THUMBNAIL_MAIN_TEX_ID, sprite->GetTexture());
        // For a sprite at x 0.5 with width 0.25, the image's 0..1 lands on 0.5..0.75 of the
        // texture; leaving uv on the raw image as well would apply the cut twice.
        material->SetTextureScale(THUMBNAIL_MAIN_TEX_ID, {uv.width, uv.height});
        material->SetTextureOffset(THUMBNAIL_MAIN_TEX_ID, {uv.x, uv.y});
    }
}

void KVTJigsawThumbnailToggle::SetProgress(bool completed, bool inProgress, float progress) {
    GetObject().SetActive(completed || inProgress);
    const std::int32_t n = MaskIndex(static_cast<std::int32_t>(thumbnailMasks.size()), progress);
    overlay = n < 0 ? nullptr : thumbnailMasks[static_cast<std::size_t>(n)];
    if (auto* g = TargetGraphic(); g && g->GetMaterial())
        g->GetMaterial()->SetTexture(THUMBNAIL_MASK_TEX_ID, overlay ? overlay : BlackTexture());
    auto* label = progressText.Get();
    if (!label) return;
    if (!inProgress) {
        // A fade still running takes the label out itself.
        if (textFadeOutTweener && !textFadeOutTweener->tweenCompleted()) return;
        textFadeOutTweener = nullptr;
        HideLabel();
        return;
    }
    // The field is emptied before Remove and the label set up after it, so nothing the ending fade
    // does to the label outlasts the lines below.
    if (auto fade = std::exchange(textFadeOutTweener, nullptr)) fade->Remove(false, false);
    label->SetColor(textColor);
    label->SetText(ProgressText(progress));
    label->GetObject().SetActive(true);
}

std::shared_ptr<KVT::UI::KVTGenericTweener> KVTJigsawThumbnailToggle::GetTextFadeOutTweener(
    float delay) {
    auto* label = progressText.Get();
    if (textFadeOutTweener || !label || !label->GetObject().IsActiveSelf()) return nullptr;
    const Engine::Handle<Engine::UI::Label> handle = progressText;
    const Engine::Color from = textColor;
    const Engine::Handle<Engine::Component> self(this);
    // The callbacks hold handles and test them on each run, as the tweener can outlive the toggle
    // or its label. At f = 0.25 the alpha is three quarters of the stored colour's.
    textFadeOutTweener = std::make_shared<KVT::UI::KVTGenericTweener>(
        [handle, from](float f, bool) {
            if (auto* l = handle.Get()) l->SetColor({from.r, from.g, from.b, from.a * (1 - f)});
        },
        TEXT_FADE_DURATION, delay, KVT::UI::KVTTweenerBase::TweenEasing::IOSEaseOut,
        [self] {
            auto* t = static_cast<KVTJigsawThumbnailToggle*>(self.Get());
            if (!t) return;
            t->textFadeOutTweener = nullptr;
            t->HideLabel();
        });
    return textFadeOutTweener;
}

// Leaves the colour as the fade left it; SetProgress puts textColor back before showing the label.
void KVTJigsawThumbnailToggle::HideLabel() {
    if (auto* l = progressText.Get()) {
        l->SetText(std::string());
        l->GetObject().SetActive(false);
    }
}

}  // namespace KVT::Events::Jigsaw
