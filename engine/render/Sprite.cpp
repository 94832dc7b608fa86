/*
 * Holds a clipped texture rectangle with pivot, scale and border, and turns it into quads for a
 * mesh. The constructor settles the invariants the rest leans on: a positive scale, borders that
 * are not negative and a rectangle cut to the texture. AppendGeometry then works out column and
 * row edges in local units with matching UVs from UvRect, mirrors the positions if asked, and
 * appends one quad per cell that has an area. It only adds to the caller's vectors, so several
 * sprites can share one mesh.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot,
               float pixelsPerUnit, Vector4 border, std::string name)
    : texture_(std::move(texture)),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      border_(std::max(border.x, 0.0f), std::max(border.y, 0.0f), std::max(border.z, 0.0f),
              std::max(border.w, 0.0f)),
      name_(std::move(name)) {
    // Reads the member because the parameter has already been moved from.
    float w = texture_ ? static_cast<float>(texture_->Width()) : rect.width;
    float h = texture_ ? static_cast<float>(texture_->Height()) : rect.height;
    float x0 = std::clamp(rect.XMin(), 0.0f, w), x1 = std::clamp(rect.XMax(), 0.0f, w);
    float y0 = std::clamp(rect.YMin(), 0.0f, h), y1 = std::clamp(rect.YMax(), 0.0f, h);
    rect_ = Rect::MinMax(x0, y0, x1, y1);
    // Borders that together pass the rectangle's size shrink to fit it.
    if (border_.x + border_.z > rect_.width) {
        // Both sides scale by one factor, keeping their ratio: borders 30 and 10 over a width of
        // 20 give k = 0.5, so 15 and 5 with no middle left.
        const float k = border_.x + border_.z > 0 ? rect_.width / (border_.x + border_.z) : 0;
        border_.x *= k;
        border_.z *= k;
    }
    if (border_.y + border_.w > rect_.height) {
        const float k = border_.y + border_.w > 0 ? rect_.height / (border_.y + border_.w) : 0;
        border_.y *= k;
        border_.w *= k;
    }
    if (name_.empty() && texture_) name_ = texture_->Name();
}

Sprite Sprite::FromTexture(std::shared_ptr<const Texture> texture, float pixelsPerUnit) {
    // Must be measured before the move below empties the pointer.
    Rect rect = texture ? Rect(0, 0, static_cast<float>(texture->Width()),
                               static_cast<float>(texture->Height()))
                        : Rect();
    return Sprite(std::move(texture), rect, {0.5f, 0.5f}, pixelsPerUnit);
}

Rect Sprite::UvRect() const {
    if (!texture_) return Rect(0, 0, 1, 1);
    float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

int Sprite::AppendGeometry(Vector2 size, bool sliced, bool flipX, bool flipY,
                           std::vector<Vector3>& positions, std::vector<Vector2>& uvs,
                           std::vector<int>& indices) const {
    const Rect uv = UvRect();
    // Column and row edges: positions in local units and UVs.
    float xs[4], ys[4], us[4], vs[4];
    int columns = 1, rows = 1;
    // Puts the pivot at the local origin: a width of 2 with pivot 0.25 runs from -0.5 to 1.5.
    const float left = -pivot_.x * size.x, bottom = -pivot_.y * size.y;
    if (sliced && (border_.x + border_.y + border_.z + border_.w) > 0 && rect_.width > 0 &&
        rect_.height > 0) {
        float bl = border_.x / pixelsPerUnit_, bb = border_.y / pixelsPerUnit_;
        float br = border_.z / pixelsPerUnit_, bt = border_.w / pixelsPerUnit_;
        // Borders wider than the drawn size shrink evenly.
        if (bl + br > size.x && bl + br > 0) {
            float k = size.x / (bl + br);
            bl *= k;
            br *= k;
        }
        if (bb + bt > size.y && bb + bt > 0) {
            float k = size.y / (bb + bt);
            bb *= k;
            bt *= k;
        }
        xs[0] = left, xs[1] = left + bl, xs[2] = left + size.x - br, xs[3] = left + size.x;
        ys[0] = bottom, ys[1] = bottom + bb, ys[2] = bottom + size.y - bt, ys[3] = bottom + size.y;
        // UV cuts use the pixel border, not the shrunk world one, so a corner drawn too small is
        // squashed rather than cropped.
        us[0] = uv.x, us[1] = uv.x + uv.width * border_.x / rect_.width;
        us[2] = uv.x + uv.width * (1 - border_.z / rect_.width), us[3] = uv.x + uv.width;
        vs[0] = uv.y, vs[1] = uv.y + uv.height * border_.y / rect_.height;
        vs[2] = uv.y + uv.height * (1 - border_.w / rect_.height), vs[3] = uv.y + uv.height;
        columns = rows = 3;
    } else {
        xs[0] = left, xs[1] = left + size.x;
        ys[0] = bottom, ys[1] = bottom + size.y;
        us[0] = uv.x, us[1] = uv.x + uv.width;
        vs[0] = uv.y, vs[1] = uv.y + uv.height;
    }
    if (flipX) {
        // Negating mirrors about the pivot while UVs stay with their edges; flipping a single axis
        // also reverses the triangles' winding.
        for (int i = 0; i <= columns; ++i) xs[i] = -xs[i];
    }
    if (flipY) {
        for (int i = 0; i <= rows; ++i) ys[i] = -ys[i];
    }
    int quads = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // A zero border makes two edges equal, so fewer than nine quads may come out, and none
            // for a zero size.
            if (xs[c] == xs[c + 1] || ys[r] == ys[r + 1]) continue;  // empty slice
            // Indices count from the vertices already present, so positions and uvs must have
            // equal lengths on entry.
            const int base = static_cast<int>(positions.size());
            positions.push_back({xs[c], ys[r], 0});
            positions.push_back({xs[c], ys[r + 1], 0});
            positions.push_back({xs[c + 1], ys[r + 1], 0});
            positions.push_back({xs[c + 1], ys[r], 0});
            uvs.push_back({us[c], vs[r]});
            uvs.push_back({us[c], vs[r + 1]});
            uvs.push_back({us[c + 1], vs[r + 1]});
            uvs.push_back({us[c + 1], vs[r]});
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
            ++quads;
        }
    }
    return quads;
}

}  // namespace Engine
