#pragma once
// Sets its canvas's scale factor (screen pixels per canvas unit) from the
// screen: a constant factor, or scaling with the screen so that a reference
// resolution fits, matching its width (match 0), its height (match 1) or a
// blend of the two (on a logarithmic scale, so that 0.5 sits between halving
// and doubling evenly). Applied whenever the screen or a setting changes, and
// at once by ForceUpdate.
//
// Data fields: "scaleMode" (0 constant pixel size, 1 scale with screen size),
// "scaleFactor", "referenceResolution", "matchWidthOrHeight",
// "referencePixelsPerUnit".
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector2.h"

namespace Engine::UI {

class Canvas;

enum class CanvasScaleMode : std::uint8_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler : public Component {
public:
    static void DescribeFields(FieldTable<CanvasScaler>& t);

    CanvasScaleMode ScaleMode() const { return mode_; }
    void SetScaleMode(CanvasScaleMode mode);
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    // Components at or below zero are taken as 1.
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return match_; }
    // Clamped to [0, 1].
    void SetMatchWidthOrHeight(float match);
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu);

    // Applies the settings to the canvas on the same object now.
    void ForceUpdate();
    // Applies them when the screen or a setting changed since the last time;
    // the canvas calls this before it lays out.
    void Refresh();

    // The scale factor these settings give for a screen of `pixels`.
    float ComputeScaleFactor(Vector2 pixels) const;

protected:
    void OnEnabled() override;

private:
    CanvasScaleMode mode_ = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{800, 600};
    float match_ = 0;
    float referencePixelsPerUnit_ = 100;
    bool changed_ = true;
    Vector2 lastPixels_;
};

}  // namespace Engine::UI
