#pragma once
// Draws a sprite in the object's xy plane: simple (stretched to the size) or
// sliced (9-slice, borders kept), tinted by a colour, optionally flipped.
//
// Data fields: those of Renderer, the sprite's "texture" (a resource path),
// "rect" (texture pixels; empty for the whole texture), "pivot",
// "pixelsPerUnit", "border" ([left, bottom, right, top] pixels), and "color",
// "drawMode" (0 simple, 1 sliced), "size", "flipX", "flipY".
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class SpriteDrawMode : std::uint8_t { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    static void DescribeFields(FieldTable<SpriteRenderer>& t);

    // The sprite, or none when there is no texture.
    const std::optional<Sprite>& GetSprite() const;
    void SetSprite(std::optional<Sprite> sprite);
    Color GetColor() const { return colour_; }
    void SetColor(Color colour) { colour_ = colour; }
    SpriteDrawMode DrawMode() const { return mode_; }
    void SetDrawMode(SpriteDrawMode mode);
    // Drawn size in local units; the sprite's own size until set.
    Vector2 Size() const;
    void SetSize(Vector2 size);
    bool FlipX() const { return flipX_; }
    bool FlipY() const { return flipY_; }
    void SetFlip(bool x, bool y);

    Bounds WorldBounds() const override;
    bool AddTo(DrawList& list) const override;

private:
    template <typename V>
    void SetSource(V SpriteSource::*member, V value);
    void Rebuild() const;

    SpriteSource source_;
    mutable std::optional<Sprite> sprite_;
    mutable bool spriteDirty_ = false;
    Color colour_ = Color::White();
    SpriteDrawMode mode_ = SpriteDrawMode::Simple;
    std::optional<Vector2> size_;
    bool flipX_ = false;
    bool flipY_ = false;
    // Geometry, rebuilt when the sprite or its size changes.
    mutable bool dirty_ = true;
    mutable std::vector<Vector3> positions_;
    mutable std::vector<Vector2> uvs_;
    mutable std::vector<int> indices_;
    mutable Material spriteMaterial_;
    mutable const Material* lastBase_ = nullptr;
    mutable std::uint64_t lastBaseVersion_ = 0;
};

}  // namespace Engine
