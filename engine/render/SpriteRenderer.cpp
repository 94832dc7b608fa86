/*
 * Turns a sprite description into local-space geometry and hands it to a draw list, doing the work
 * only when something asks for it. Setters store values and raise flags: spriteDirty_ says sprite_
 * lags behind source_, dirty_ says the vertex lists lag behind the sprite, size, mode or flips.
 * WorldBounds and AddTo are const, so they refresh the mutable caches through Rebuild, which gets
 * a current sprite from GetSprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/WorldBounds.h"

namespace Engine {

void SpriteRenderer::DescribeFields(FieldTable<SpriteRenderer>& t) {
    Renderer::DescribeFields(t.As<Renderer>());
    // The properties go through setters so that each write marks the caches stale. The colour
    // binds straight to its member, because the tint is passed along with the draw and is no part
    // of the cached geometry.
    t.Property(
         "texture", [](const SpriteRenderer& r) { return r.source_.texture; },
         [](SpriteRenderer& r, std::shared_ptr<Texture> v) {
             r.SetSource(&SpriteSource::texture, std::move(v));
         })
        .Property(
            "rect", [](const SpriteRenderer& r) { return r.source_.rect; },
            [](SpriteRenderer& r, Rect v) { r.SetSource(&SpriteSource::rect, v); })
        .Property(
            "pivot", [](const SpriteRenderer& r) { return r.source_.pivot; },
            [](SpriteRenderer& r, Vector2 v) { r.SetSource(&SpriteSource::pivot, v); })
        .Property(
            "pixelsPerUnit", [](const SpriteRenderer& r) { return r.source_.pixelsPerUnit; },
            [](SpriteRenderer& r, float v) { r.SetSource(&SpriteSource::pixelsPerUnit, v); })
        .Property(
            "border", [](const SpriteRenderer& r) { return r.source_.border; },
            [](SpriteRenderer& r, Vector4 v) { r.SetSource(&SpriteSource::border, v); })
        .Field("color", &SpriteRenderer::colour_)
        .Property("drawMode", &SpriteRenderer::DrawMode, &SpriteRenderer::SetDrawMode)
        .Property("size", &SpriteRenderer::Size, [](SpriteRenderer& r, Vector2 v) { r.SetSize(v); })
        .Property("flipX", &SpriteRenderer::FlipX,
                  [](SpriteRenderer& r, bool v) { r.SetFlip(v, r.flipY_); })
        .Property("flipY", &SpriteRenderer::FlipY,
                  [](SpriteRenderer& r, bool v) { r.SetFlip(r.flipX_, v); });
}

template <typename V>
void SpriteRenderer::SetSource(V SpriteSource::*member, V value) {
    source_.*member = std::move(value);
    // Both flags are needed: GetSprite may clear this one before anything is drawn, and dirty_
    // alone then tells that the geometry is old. Building is put off, so setting texture, rect and
    // pivot in a row builds one sprite.
    spriteDirty_ = true;
    dirty_ = true;
}

const std::optional<Sprite>& SpriteRenderer::GetSprite() const {
    if (spriteDirty_) {
        sprite_ = source_.Build();
        spriteDirty_ = false;
    }
    return sprite_;
}

void SpriteRenderer::SetSprite(std::optional<Sprite> sprite) {
    sprite_ = std::move(sprite);
    spriteDirty_ = false;
    // Taken from sprite_, as the parameter has been moved from. With the source in step, a later
    // write of one field, such as the pivot, keeps this sprite's texture and rect.
    source_ = SpriteSource::Of(sprite_);
    dirty_ = true;
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    mode_ = mode;
    dirty_ = true;
}

Vector2 SpriteRenderer::Size() const {
    if (size_) return *size_;
    const auto& sprite = GetSprite();
    return sprite ? sprite->Size() : Vector2();
}

void SpriteRenderer::SetSize(Vector2 size) {
    size_ = size;
    dirty_ = true;
}

void SpriteRenderer::SetFlip(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
    dirty_ = true;
}

void SpriteRenderer::Rebuild() const {
    positions_.clear();
    uvs_.clear();
    indices_.clear();
    if (const auto& sprite = GetSprite()) {
        sprite->AppendGeometry(Size(), mode_ == SpriteDrawMode::Sliced, flipX_, flipY_, positions_,
                               uvs_, indices_);
    }
    dirty_ = false;
}

Bounds SpriteRenderer::WorldBounds() const {
    if (dirty_ || spriteDirty_) Rebuild();
    if (positions_.empty()) return Bounds(GetTransform().Position(), Vector3::Zero());
    // Seeded with a vertex and not the origin, which the geometry need not cover.
    Bounds local(positions_[0], Vector3::Zero());
    for (const Vector3& p : positions_) local.Encapsulate(p);
    return TransformBounds(local, GetTransform().LocalToWorld());
}

bool SpriteRenderer::AddTo(DrawList& list) const {
    if (dirty_ || spriteDirty_) Rebuild();
    if (positions_.empty() || !sprite_) return false;
    // The sprite's texture is drawn through the renderer's material: a copy of
    // it, kept here, with the main texture swapped in.
    const Material& base = MaterialForDrawing();
    const Material* material = &base;
    if (base.GetTexture(Material::kMainTexture) != sprite_->GetTexture()) {
        // The copy is remade when the sprite's texture, the base material object or the base's
        // version differs from last time. Without the version test, a base that has moved on would
        // still be drawn from the old copy.
        if (spriteMaterial_.GetTexture(Material::kMainTexture) != sprite_->GetTexture() ||
            lastBase_ != &base || lastBaseVersion_ != base.Version()) {
            spriteMaterial_ = base;
            spriteMaterial_.SetMainTexture(sprite_->GetTexture());
            lastBase_ = &base;
            lastBaseVersion_ = base.Version();
        }
        material = &spriteMaterial_;
    }
    return list.AddGeometry(positions_, uvs_, {}, indices_, GetTransform().LocalToWorld(),
                            *material, Key(), colour_);
}

}  // namespace Engine
