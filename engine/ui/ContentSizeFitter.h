#pragma once
// Sizes its own rectangle to the minimum or preferred size its object's
// layout elements report (a list's content growing with its rows), along
// either axis; an unconstrained axis is left alone.
//
// Data fields: "horizontalFit", "verticalFit" (0 unconstrained, 1 minimum
// size, 2 preferred size).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

enum class FitMode : std::uint8_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter : public Component, public ILayoutController {
public:
    static void DescribeFields(FieldTable<ContentSizeFitter>& t);

    FitMode HorizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsOwnRect() const override { return true; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Fit(int axis);

    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace Engine::UI
