#pragma once
// Draws a sprite in its rectangle: stretched (simple), 9-sliced with the
// sprite's borders kept at their size (sliced), or partly, from one edge
// (filled, horizontally or vertically). Simple and filled images can keep the
// sprite's aspect, shrinking inside the rectangle towards the pivot. Without
// a sprite the rectangle is filled with the colour.
//
// Sprite pixels become canvas units by the sprite's pixels per unit, the
// canvas's reference pixels per unit and the image's multiplier: a sprite of
// 100 pixels per unit on a canvas of 100 shows a pixel as a unit.
//
// As a layout element its preferred size is the sprite's size (sliced: its
// borders).
//
// Data fields: those of Graphic, the sprite's "texture" (a resource path),
// "spriteRect" (texture pixels; empty for the whole texture),
// "spritePixelsPerUnit", "spriteBorder" ([left, bottom, right, top] pixels),
// and "imageType" (0 simple, 1 sliced, 2 filled), "fillMethod" (0 horizontal, 1
// vertical), "fillOrigin" (0 left or bottom, 1 right or top), "fillAmount",
// "fillCenter", "preserveAspect", "pixelsPerUnitMultiplier".
#include <cstdint>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

enum class ImageType : std::uint8_t { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod : std::uint8_t { Horizontal = 0, Vertical = 1 };

class Image : public Graphic, public ILayoutElement {
public:
    static void DescribeFields(FieldTable<Image>& t);

    const std::optional<Sprite>& GetSprite() const;
    void SetSprite(std::optional<Sprite> sprite);
    ImageType Type() const { return type_; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    // 0: from the left (horizontal) or bottom (vertical); 1: from the right or top.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);
    float PixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    // Values at or below zero are taken as 1.
    void SetPixelsPerUnitMultiplier(float multiplier);

    // Sprite pixels per canvas unit (before the multiplier).
    float PixelsPerUnit() const;

    void PopulateMesh(UiMeshSink& sink) const override;

    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    template <typename V>
    void SetSource(V SpriteSource::*member, V value);
    float PreferredSize(int axis) const;
    void Quad(UiMeshSink& sink, Rect r, Rect uv) const;
    void Sliced(UiMeshSink& sink, Rect r) const;
    void Filled(UiMeshSink& sink, Rect r, Rect uv) const;
    Rect AspectFitted(Rect r) const;

    SpriteSource source_;
    mutable std::optional<Sprite> sprite_;
    mutable bool spriteDirty_ = false;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float ppuMultiplier_ = 1;
};

}  // namespace Engine::UI
