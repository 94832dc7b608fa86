/*
 * Turns one JSON value into an optional sprite by collecting its parts in a SpriteSource, whose
 * defaults stand for whatever the data omits, and building the sprite once at the end.
 */
#include "engine/render/SpriteField.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteSource.h"
#include "engine/render/Texture.h"

namespace Engine {

void ReadValue(const nlohmann::json& j, std::optional<Sprite>& out, FieldReadContext& c) {
    // Cleared before the null test, so a null value replaces an earlier sprite with none.
    out.reset();
    if (IsNull(j)) return;
    SpriteSource source;
    if (j.is_string()) {
        ReadValue(j, source.texture, c);
    } else if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            FieldReadContext::Scope at(c, key);
            if (key == "texture")
                ReadValue(value, source.texture, c);
            else if (key == "rect")
                ReadValue(value, source.rect, c);
            else if (key == "pivot")
                ReadValue(value, source.pivot, c);
            else if (key == "pixelsPerUnit")
                ReadValue(value, source.pixelsPerUnit, c);
            else if (key == "border")
                ReadValue(value, source.border, c);
            else
                c.Fail("unknown sprite field");
        }
    } else {
        c.Fail("expected a texture path, a sprite object or null");
    }
    // Checked after both forms have been read, because an object may lack the key altogether.
    if (!source.texture) c.Fail("a sprite needs a texture");
    out = source.Build();
}

}  // namespace Engine
