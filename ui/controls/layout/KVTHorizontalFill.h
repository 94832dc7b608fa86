#pragma once
// A progress-bar fill: its width follows a fill amount between 0 and 1 inside
// the parent's rectangle (the bar's track), growing from the left or from
// the right, from a minimum width, inside a padding. It sets its rectangle's
// anchors, pivot, size and position itself.
//
// Data fields: "fillDirection" (0 left to right, 1 right to left),
// "fillAmount", "minimumWidth", "displayIfZero", "padding" ([left, right,
// top, bottom]), "image" (the fill graphic; the object's own when unset).
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Material;
class Object;
}  // namespace Engine

namespace KVT::UI {

class KVTHorizontalFill : public Engine::Component, public Engine::UI::IRectSizeListener {
public:
    enum class KVTHorizontalFillDirection : std::int32_t { LeftToRight = 0, RightToLeft = 1 };

    static void DescribeFields(Engine::FieldTable<KVTHorizontalFill>& t);

    float FillAmount() const { return fillAmount; }
    // Stored clamped to 0..1; any change redraws.
    void SetFillAmount(float amount);
    void ApplyMaterialToBar(std::shared_ptr<Engine::Material> material);

    KVTHorizontalFillDirection fillDirection = KVTHorizontalFillDirection::LeftToRight;
    float minimumWidth = 0.0f;
    bool displayIfZero = false;
    Engine::UI::LayoutPadding padding;
    Engine::Handle<Engine::UI::Image> image;
    bool needsUpdate = true;

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnRectSizeChanged() override { needsUpdate = true; }

private:
    Engine::UI::Image* FillImage();
    void Redraw();
    void Position();

    float fillAmount = 0.0f;
    Engine::Handle<Engine::Object> parentSeen;
};

}  // namespace KVT::UI
