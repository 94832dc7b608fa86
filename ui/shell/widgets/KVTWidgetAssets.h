#pragma once
// Small look-ups the widgets share: a sprite from a texture resource path and
// a text key from its written name ("KVT.NAME", "TBX.NAME", "Game.NAME").
#include <optional>
#include <string_view>

#include "content/localization/LocString.h"
#include "engine/render/Sprite.h"

namespace Engine {
class World;
}

namespace KVT::UI {

// None when the path is empty or names no texture.
std::optional<Engine::Sprite> LoadSprite(Engine::World& world, std::string_view path);
// An invalid key when the name is unknown.
Content::LocString LocStringFromName(std::string_view name);

}  // namespace KVT::UI
