#pragma once
// Keeps its own rectangle at a width / height ratio (a picture shown
// undistorted): one side follows the other, or the rectangle fits inside or
// covers its parent's, centred.
//
// Data fields: "aspectMode" (0 none, 1 width controls height, 2 height
// controls width, 3 fit in parent, 4 envelope parent), "aspectRatio".
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

enum class AspectMode : std::uint8_t {
    None = 0,
    WidthControlsHeight = 1,
    HeightControlsWidth = 2,
    FitInParent = 3,
    EnvelopeParent = 4
};

class AspectRatioFitter : public Component, public ILayoutController {
public:
    static void DescribeFields(FieldTable<AspectRatioFitter>& t);

    AspectMode GetAspectMode() const { return mode_; }
    void SetAspectMode(AspectMode mode);
    float AspectRatio() const { return ratio_; }
    // Ratios below kMinRatio are taken as kMinRatio.
    void SetAspectRatio(float ratio);
    static constexpr float kMinRatio = 0.001f;

    void SetLayoutHorizontal() override { Fit(); }
    void SetLayoutVertical() override { Fit(); }
    bool ControlsOwnRect() const override { return true; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Fit();

    AspectMode mode_ = AspectMode::None;
    float ratio_ = 1.0f;
};

}  // namespace Engine::UI
