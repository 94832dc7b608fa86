#include "engine/ui/Graphic.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

void Graphic::DescribeFields(FieldTable<Graphic> t) {
    t.Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Field("raycastTarget", &Graphic::raycastTarget_)
        .Property("maskable", &Graphic::Maskable, &Graphic::SetMaskable)
        .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial);
}

void Graphic::SetColor(Color colour) {
    if (colour == colour_) return;
    colour_ = colour;
    SetVerticesDirty();
}

void Graphic::SetMaskable(bool value) {
    if (value == maskable_) return;
    maskable_ = value;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (material == material_) return;
    material_ = std::move(material);
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() const {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Geometry);
}

void Graphic::SetLayoutDirty() const {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Layout);
}

void Graphic::CrossFadeColor(Color target, float duration, bool useAlpha, bool useRgb) {
    if (!useRgb && !useAlpha) return;
    Color to = target;
    if (!useAlpha) to.a = tint_.a;
    if (!useRgb) to = Color(tint_.r, tint_.g, tint_.b, to.a);
    if (duration <= 0) {
        fading_ = false;
        if (tint_ != to) {
            tint_ = to;
            SetVerticesDirty();
        }
        return;
    }
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
    fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
    CrossFadeColor(Color(1, 1, 1, alpha), duration, true, false);
}

void Graphic::OnFrame() {
    if (!fading_) return;
    fadeElapsed_ += GetWorld().Clock().RealStepF();
    const float t = fadeElapsed_ / fadeDuration_;
    tint_ = t >= 1 ? fadeTo_ : Color::Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1) fading_ = false;
    SetVerticesDirty();
}

void Graphic::OnEnabled() {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
}

void Graphic::OnDisabled() {
    // A fade in progress ends where it was going.
    if (fading_) {
        tint_ = fadeTo_;
        fading_ = false;
    }
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
}

}  // namespace Engine::UI
