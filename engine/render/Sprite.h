#pragma once
// A sub-rectangle of a texture placed in the world: its rectangle in texture
// pixels (origin at the bottom-left of the texture, as UVs run), a pivot
// (normalised within the rectangle), pixels per world unit and, for 9-slicing,
// a border in pixels (left, bottom, right, top) whose corners keep their size
// while the middle stretches.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Texture;

class Sprite {
public:
    Sprite() = default;
    // A rectangle outside the texture is clipped to it; pixelsPerUnit <= 0 becomes 100.
    Sprite(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, Vector4 border = {}, std::string name = {});
    // The whole texture.
    static Sprite FromTexture(std::shared_ptr<const Texture> texture, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    const Rect& TextureRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 Border() const { return border_; }
    const std::string& Name() const { return name_; }
    // Natural size in world units.
    Vector2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // UV rectangle of the sprite in its texture.
    Rect UvRect() const;

    // Appends the sprite's quads, in the sprite's local space around its pivot,
    // drawn at `size` world units: simple stretches one quad; sliced keeps the
    // border at its natural world size (shrunk evenly when `size` is smaller) and
    // makes up to nine quads. Returns the number of quads appended.
    int AppendGeometry(Vector2 size, bool sliced, bool flipX, bool flipY,
                       std::vector<Vector3>& positions, std::vector<Vector2>& uvs,
                       std::vector<int>& indices) const;

private:
    std::shared_ptr<const Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
    std::string name_;
};

}  // namespace Engine
