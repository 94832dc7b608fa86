/*
 * Builds the frame round the table and refits it whenever the layout changes. Create puts a sprite
 * renderer, a mesh filter and a mesh renderer on one object. The sprite renderer is the source of
 * size, material, colour and sorting, even while it is disabled, and RebuildRim turns that state
 * into the mesh that gets drawn. SetBackgroundBorderDimensions therefore changes the sprite first
 * and rebuilds last.
 */
#include "game/table/RummyBackgroundBorder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/table/RummyPlayfieldPositionerBase.h"

namespace Rummy::Table {

namespace {
constexpr float kPixelsPerUnit = 100.0f;
}

// OnCreated is called by hand at the end, once both handles are set and the mesh filter exists;
// without a filter RebuildRim returns early and no rim appears.
RummyBackgroundBorder& RummyBackgroundBorder::Create(Engine::Object& parent) {
    Engine::Object& o = parent.GetWorld().CreateObject("Background Border", parent);
    o.GetTransform().SetLocalPosition({0, 0, RummyPlayfieldPositionerBase::BACKGROUND_ELEMENT_Z});
    auto& renderer = o.Add<Engine::SpriteRenderer>();
    auto& border = o.Add<RummyBackgroundBorder>();
    // The distance covers both sides together, so the default 64 gives a slice border of 32 pixels
    // on each side.
    const int rim = static_cast<int>(std::lround(border.spriteBorderPixelDist / 2.0f));
    renderer.SetSprite(RummyBackgroundBorderArt::MakeBorderSprite(rim, kPixelsPerUnit));
    renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    border.spriteRenderer = &renderer;
    o.Add<Engine::MeshFilter>();
    border.rimRenderer = &o.Add<Engine::MeshRenderer>();
    border.OnCreated();
    return border;
}

// Handles that are already set are kept; empty ones are looked up on the same object.
void RummyBackgroundBorder::OnCreated() {
    if (!spriteRenderer) spriteRenderer = GetObject().Find<Engine::SpriteRenderer>();
    if (!rimRenderer) rimRenderer = GetObject().Find<Engine::MeshRenderer>();
    // With a rim renderer the sprite only holds the frame's size and look.
    if (auto* r = spriteRenderer.Get()) r->SetEnabled(!rimRenderer);
    RebuildRim();
}

void RummyBackgroundBorder::RebuildRim() {
    Engine::MeshRenderer* rim = rimRenderer.Get();
    Engine::SpriteRenderer* r = spriteRenderer.Get();
    auto* filter = GetObject().Find<Engine::MeshFilter>();
    if (rim == nullptr || filter == nullptr) return;
    // Without a sprite there is nothing to copy, so the rim is hidden; a later rebuild with a
    // sprite shows it again.
    if (r == nullptr || !r->GetSprite()) {
        rim->SetEnabled(false);
        return;
    }
    const Engine::Sprite& sprite = *r->GetSprite();
    std::vector<Engine::Vector3> positions;
    std::vector<Engine::Vector2> uvs;
    std::vector<int> indices;
    sprite.AppendGeometry(r->Size(), true, r->FlipX(), r->FlipY(), positions, uvs, indices);
    // The middle slice: the quad whose texels lie inside every slice line.
    const Engine::Rect uv = sprite.UvRect();
    const Engine::Rect rect = sprite.TextureRect();
    const Engine::Vector4 b = sprite.Border();
    // The slice lines in UV space: border pixels as a share of the texture rectangle. With a 32
    // pixel border on a 72 pixel texture and UVs from 0 to 1, the middle runs from about 0.444 to
    // 0.556.
    const float u0 = uv.x + uv.width * b.x / rect.width;
    const float u1 = uv.x + uv.width * (1.0f - b.z / rect.width);
    const float v0 = uv.y + uv.height * b.y / rect.height;
    const float v1 = uv.y + uv.height * (1.0f - b.w / rect.height);
    // Corners of the middle quad lie exactly on the slice lines, so rounding must not push them
    // out.
    constexpr float kSlack = 1e-6f;
    std::vector<Engine::Vector3> rimPositions;
    std::vector<Engine::Vector2> rimUvs;
    std::vector<int> rimIndices;
    // Vertices are taken in fours, one quad at a time. A rim quad may touch a slice line with some
    // corners, so a quad counts as the middle only when all four pass.
    for (std::size_t q = 0; q + 4 <= positions.size(); q += 4) {
        bool middle = true;
        for (std::size_t k = q; k < q + 4; ++k)
            middle = middle && uvs[k].x >= u0 - kSlack && uvs[k].x <= u1 + kSlack &&
                     uvs[k].y >= v0 - kSlack && uvs[k].y <= v1 + kSlack;
        if (middle) continue;
        // Read before the insert, so it is the index of the first copied corner. The sprite's own
        // indices can't be reused, as dropping a quad shifts the later ones.
        const int base = static_cast<int>(rimPositions.size());
        rimPositions.insert(rimPositions.end(), positions.begin() + q, positions.begin() + q + 4);
        rimUvs.insert(rimUvs.end(), uvs.begin() + q, uvs.begin() + q + 4);
        for (int k : {0, 1, 2, 0, 2, 3}) rimIndices.push_back(base + k);
    }
    std::shared_ptr<Engine::Mesh> mesh = filter->SharedMesh();
    if (!mesh) {
        mesh = std::make_shared<Engine::Mesh>("TableBorderRim");
        filter->SetSharedMesh(mesh);
    }
    // Old triangles go before the new vertices arrive, so none can point past a shorter list.
    mesh->Clear();
    mesh->SetVertices(std::move(rimPositions));
    mesh->SetUVs(0, rimUvs);
    mesh->SetTriangles(std::move(rimIndices));
    // The sprite's look: its material with its texture, its colour and order.
    Engine::Material& material = rim->GetMaterial();
    // This overwrites the whole material of the rim, floats such as FLIP_BORDER_UV included, so
    // the texture has to be set afterwards.
    material = r->GetMaterial();
    material.SetMainTexture(sprite.GetTexture());
    rim->SetColor(r->GetColor());
    rim->SetSortingLayer(r->SortingLayer());
    rim->SetSortingOrder(r->SortingOrder());
    rim->SetEnabled(true);
}

void RummyBackgroundBorder::SetBackgroundBorderDimensions(const Engine::Rect& cameraRect,
                                                          const Engine::Rect& innerAreaRect,
                                                          float minimumScale) {
    Engine::Transform& t = GetTransform();
    const Engine::Vector2 centre{innerAreaRect.x + innerAreaRect.width / 2.0f,
                                 innerAreaRect.y + innerAreaRect.height / 2.0f};
    const Engine::Vector3 at = t.Position();
    t.SetPosition({centre.x, centre.y, at.z});
    if (Engine::Object* follower = UIborderPositioner.Get()) {
        Engine::Transform& f = follower->GetTransform();
        const Engine::Vector3 fz = f.Position();
        f.SetPosition({centre.x, centre.y, fz.z});
    }
    Engine::SpriteRenderer* r = spriteRenderer.Get();
    // Without a sprite only the positions above are updated.
    if (r == nullptr || !r->GetSprite()) return;
    const float pixelsPerUnit = r->GetSprite()->PixelsPerUnit();
    // Both rims together in unscaled units: 64 pixels at 100 per unit make 0.64.
    const float u = pixelsPerUnit > 0.0f ? spriteBorderPixelDist / pixelsPerUnit : 0.0f;
    // The widest strip between the inner area and the camera's edges.
    const float margins[] = {std::fabs(cameraRect.XMin()) - std::fabs(innerAreaRect.XMin()),
                             std::fabs(cameraRect.XMax()) - std::fabs(innerAreaRect.XMax()),
                             std::fabs(cameraRect.YMin()) - std::fabs(innerAreaRect.YMin()),
                             std::fabs(cameraRect.YMax()) - std::fabs(innerAreaRect.YMax())};
    const float m = std::max(0.0f, *std::max_element(std::begin(margins), std::end(margins)));
    // One rim is u / 2 wide, so covering a margin m takes a scale of 2m / u. A margin of 1 with u
    // = 0.64 gives 3.125, and 0.32 * 3.125 = 1.
    const float s = std::max(u > 0.0f ? 2.0f * m / u : 0.0f, minimumScale);
    // The size below divides by s, so a scale that is not positive leaves scale, size and rotation
    // as they were.
    if (!(s > 0.0f)) return;
    t.SetLocalScale({s, s, 1.0f});
    // The size is set before scaling, hence the division. With an inner width of 8 and s = 3.125
    // it is 0.64 + 2.56 = 3.2, which scales to 10: the 8 inside plus a rim of 1 on each side.
    Engine::Vector2 size{u + innerAreaRect.width / s, u + innerAreaRect.height / s};
    const bool landscape = cameraRect.width > cameraRect.height;
    constexpr float kDegreesPerRadian = 57.29578f;
    t.SetLocalEulerAngles(
        {0.0f, 0.0f, landscape ? LANDSCAPE_ROTATION_Z * kDegreesPerRadian : 0.0f});
    r->GetMaterial().SetFloat(FLIP_BORDER_UV, landscape ? 1.0f : 0.0f);
    // After the quarter turn the sprite's local x axis runs vertically on screen, so width and
    // height trade places.
    if (landscape) std::swap(size.x, size.y);
    r->SetSize(size);
    RebuildRim();
}

Engine::Sprite RummyBackgroundBorderArt::MakeBorderSprite(int rimPixels, float pixelsPerUnit) {
    // At the minimum of 6 the line takes 1 pixel and the shadow 2, which leaves 3 for the wood.
    const int rim = std::max(rimPixels, 6);
    // The middle stays clear however it is stretched or sampled: a few clear
    // pixels on every side of the slice lines.
    const int side = 2 * rim + 8;
    auto texture = std::make_shared<Engine::Texture>(side, side, "TableBorder");
    const Engine::Color outer{0.16f, 0.09f, 0.05f, 1.0f};
    const Engine::Color inner{0.36f, 0.21f, 0.1f, 1.0f};
    const Engine::Color edge{0.86f, 0.71f, 0.4f, 1.0f};
    const int line = std::max(1, rim / 16);
    const int shadow = std::max(2, rim / 8);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Pixels from the outside edge.
            const int d = std::min({x, y, side - 1 - x, side - 1 - y});
            Engine::Color c{0, 0, 0, 0};
            // The bands from the edge inwards: a rim of 32 gives 26 pixels of wood, 2 of line and
            // 4 of shadow.
            const int wood = rim - line - shadow;
            if (d < wood) {
                const float t = static_cast<float>(d) / static_cast<float>(std::max(wood - 1, 1));
                c = Engine::Color(outer.r + (inner.r - outer.r) * t,
                                  outer.g + (inner.g - outer.g) * t,
                                  outer.b + (inner.b - outer.b) * t, 1.0f);
            } else if (d < wood + line) {
                // A thin light line where the rim meets the felt.
                c = edge;
            } else if (d < rim) {
                // A soft shadow the rim casts on the felt.
                const float t = static_cast<float>(d - wood - line) / static_cast<float>(shadow);
                // With a shadow of 4 pixels the alpha falls inwards as 0.4, 0.3, 0.2, 0.1.
                c = Engine::Color(0, 0, 0, 0.4f * (1.0f - t));
            }
            texture->SetPixel(x, y, Engine::Color32(c));
        }
    }
    texture->Apply();
    // The slice border equals the painted rim, so the middle slice holds only clear pixels.
    // RebuildRim relies on this when it leaves that slice out.
    const auto r = static_cast<float>(rim);
    return Engine::Sprite(texture,
                          Engine::Rect(0, 0, static_cast<float>(side), static_cast<float>(side)),
                          {0.5f, 0.5f}, pixelsPerUnit, {r, r, r, r}, "TableBorder");
}

}  // namespace Rummy::Table
