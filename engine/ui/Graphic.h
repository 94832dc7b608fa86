#pragma once
// Base of everything a canvas draws: a colour, an optional material, and
// whether it takes raycasts. The drawn colour is the graphic's colour times a
// tint that CrossFadeColor/CrossFadeAlpha move over real time (the colour
// transitions of buttons and toggles use it, so they never overwrite the
// colour that code or a tween sets), times the alpha of the canvas groups
// above.
//
// Data fields: "color", "raycastTarget", "maskable" (clipped by the masks
// above it; its children are clipped either way), "material" (a resource path).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasMesh.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class Canvas;

class Graphic : public Component {
public:
    static void DescribeFields(FieldTable<Graphic> t);

    Color GetColor() const { return colour_; }
    void SetColor(Color colour);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    bool Maskable() const { return maskable_; }
    void SetMaskable(bool value);
    // Null: the plain UI material.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);

    // Moves the tint to `target` over `duration` seconds (at once for zero or
    // less). Without useAlpha the tint keeps its alpha; without useRgb, its
    // colour.
    void CrossFadeColor(Color target, float duration, bool useAlpha = true, bool useRgb = true);
    void CrossFadeAlpha(float alpha, float duration);
    Color Tint() const { return tint_; }
    bool IsFading() const { return fading_; }

    // The object's rectangle; null when the object has none.
    RectTransform* GetRectTransform() const { return RectTransform::Of(GetObject()); }

    // The canvas must draw this graphic again / lay out again.
    void SetVerticesDirty() const;
    void SetLayoutDirty() const;

    // Adds the graphic's geometry, in its own space, with its own colour.
    virtual void PopulateMesh(UiMeshSink& sink) const = 0;
    // Whether a point in its own space counts as a hit (inside the rectangle
    // has already been tested).
    virtual bool IsRaycastLocationValid(Vector2 /*localPoint*/) const { return true; }

protected:
    Graphic() = default;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    Color colour_ = Color::White();
    bool raycastTarget_ = true;
    bool maskable_ = true;
    std::shared_ptr<Material> material_;
    Color tint_ = Color::White();
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    bool fading_ = false;
};

}  // namespace Engine::UI
