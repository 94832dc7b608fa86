#pragma once
// What a sprite is made of, as scene data gives it field by field: components
// that show a sprite keep one of these and build the sprite from it when a
// field changes.
#include <memory>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {

struct SpriteSource {
    std::shared_ptr<Texture> texture;
    Rect rect;  // an empty rectangle stands for the whole texture
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    Vector4 border;

    // None without a texture.
    std::optional<Sprite> Build() const {
        if (!texture) return std::nullopt;
        const Rect r = rect.width > 0 && rect.height > 0
                           ? rect
                           : Rect(0, 0, static_cast<float>(texture->Width()),
                                  static_cast<float>(texture->Height()));
        return Sprite(texture, r, pivot, pixelsPerUnit, border);
    }

    // The fields of an existing sprite (defaults when there is none).
    static SpriteSource Of(const std::optional<Sprite>& sprite) {
        SpriteSource s;
        if (sprite) {
            s.texture = std::const_pointer_cast<Texture>(sprite->GetTexture());
            s.rect = sprite->TextureRect();
            s.pivot = sprite->Pivot();
            s.pixelsPerUnit = sprite->PixelsPerUnit();
            s.border = sprite->Border();
        }
        return s;
    }
};

}  // namespace Engine
