#pragma once
// Sprites as component fields of scene and template data, for components
// that keep pictures to show later (a button's two faces, say). A sprite is
// written as a texture's resource path (the whole texture, centre pivot), as
// an object, or null for none:
//
//   {"texture": "pictures/faces", "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5],
//    "pixelsPerUnit": 100, "border": [8, 8, 8, 8]}
//
// Only "texture" is required; an absent or empty "rect" takes the whole
// texture. A missing texture or an unknown key fails the document at its
// path. Include this header where a component with a sprite field describes
// its fields.
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldTable.h"
#include "engine/render/Sprite.h"

namespace Engine {

void ReadValue(const nlohmann::json& j, std::optional<Sprite>& out, FieldReadContext& c);

}  // namespace Engine
