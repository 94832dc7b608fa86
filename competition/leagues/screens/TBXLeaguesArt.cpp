#include "competition/leagues/screens/TBXLeaguesArt.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"

namespace TBX::Leagues {

std::optional<Engine::Sprite> LoadLeaguesSprite(Engine::World& world, std::string_view name) {
    if (name.empty()) return std::nullopt;
    const std::string path = std::string(LEAGUES_ART_FOLDER) + std::string(name);
    auto& resources = world.GetResources();
    if (!resources.Exists(path)) return std::nullopt;
    auto texture = resources.Load<Engine::Texture>(path);
    if (!texture) return std::nullopt;
    return Engine::Sprite::FromTexture(texture);
}

}  // namespace TBX::Leagues
