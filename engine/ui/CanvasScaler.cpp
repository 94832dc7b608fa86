/*
 * Works out a scale factor from the canvas's pixel size and writes it to the canvas on the same
 * object. Setters only store a sanitised value and raise changed_; nothing reaches the canvas
 * until Refresh or ForceUpdate runs. Both remember the pixel size they used, so Refresh can return
 * early while neither it nor a setting has changed.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

void CanvasScaler::DescribeFields(FieldTable<CanvasScaler>& t) {
    t.Property("scaleMode", &CanvasScaler::ScaleMode, &CanvasScaler::SetScaleMode)
        .Property("scaleFactor", &CanvasScaler::ScaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referenceResolution", &CanvasScaler::ReferenceResolution,
                  &CanvasScaler::SetReferenceResolution)
        .Property("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight,
                  &CanvasScaler::SetMatchWidthOrHeight)
        .Property("referencePixelsPerUnit", &CanvasScaler::ReferencePixelsPerUnit,
                  &CanvasScaler::SetReferencePixelsPerUnit);
}

void CanvasScaler::SetScaleMode(CanvasScaleMode mode) {
    // Any value other than ScaleWithScreenSize, such as an unknown number from data, becomes
    // ConstantPixelSize.
    mode_ =
        mode == CanvasScaleMode::ScaleWithScreenSize ? mode : CanvasScaleMode::ConstantPixelSize;
    changed_ = true;
}

void CanvasScaler::SetScaleFactor(float factor) {
    // NaN fails the comparison and so also becomes 1.
    scaleFactor_ = factor > 0 && std::isfinite(factor) ? factor : 1.0f;
    changed_ = true;
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // Both parts must be positive, since ComputeScaleFactor divides by them and takes logarithms
    // of the results.
    referenceResolution_ = {resolution.x > 0 ? resolution.x : 1.0f,
                            resolution.y > 0 ? resolution.y : 1.0f};
    changed_ = true;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Math::Clamp01(match);
    changed_ = true;
}

void CanvasScaler::SetReferencePixelsPerUnit(float ppu) {
    // A value that is not positive leaves the previous one in place.
    if (ppu > 0) referencePixelsPerUnit_ = ppu;
    changed_ = true;
}

float CanvasScaler::ComputeScaleFactor(Vector2 pixels) const {
    if (mode_ == CanvasScaleMode::ConstantPixelSize) return scaleFactor_;
    // Taking at least one pixel keeps the ratio above zero and its logarithm finite. For 1600 by
    // 600 pixels against 800 by 600, w is 2 and h is 1; a match of 0.5 gives 2^0.5, about 1.41.
    const float w = std::max(pixels.x, 1.0f) / referenceResolution_.x;
    const float h = std::max(pixels.y, 1.0f) / referenceResolution_.y;
    if (match_ <= 0) return w;
    if (match_ >= 1) return h;
    // Blend in log space: a screen twice as wide and half as high scales by 1 at 0.5.
    return std::exp2(Math::LerpUnclamped(std::log2(w), std::log2(h), match_));
}

void CanvasScaler::ForceUpdate() {
    Canvas* canvas = GetObject().Find<Canvas>();
    if (!canvas) return;
    lastPixels_ = canvas->PixelSize();
    // Cleared before UpdateNow, whose own scaler step then finds nothing left to apply.
    changed_ = false;
    canvas->SetScaleFactor(ComputeScaleFactor(lastPixels_));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
    // Apply the new size to the canvas and its layout at once.
    canvas->UpdateNow();
}

void CanvasScaler::Refresh() {
    Canvas* canvas = GetObject().Find<Canvas>();
    // Returning here leaves changed_ set, so the settings are still applied once a canvas is
    // found.
    if (!canvas) return;
    const Vector2 pixels = canvas->PixelSize();
    if (!changed_ && pixels == lastPixels_) return;
    lastPixels_ = pixels;
    changed_ = false;
    canvas->SetScaleFactor(ComputeScaleFactor(pixels));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

void CanvasScaler::OnEnabled() {
    // Makes the next Refresh write the settings again even if the pixel size is the same as
    // before.
    changed_ = true;
}

}  // namespace Engine::UI
