/*
 * Turns a picture's path into a sprite over its loaded texture, giving an empty result when there
 * is none. LoadLeaguesSprite puts the art folder before a name and leaves the rest to
 * LoadSpriteAtPath.
 */
#include "competition/leagues/screens/TBXLeaguesArt.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"

namespace TBX::Leagues {

std::shared_ptr<Engine::Sprite> LoadSpriteAtPath(Engine::World& world, std::string_view path) {
    if (path.empty()) return nullptr;
    auto& resources = world.GetResources();
    const std::string at(path);
    // Pictures are named without their extension, as the loader takes them;
    // the file on disk is the PNG.
    const auto slash = at.find_last_of('/');
    // The dot is looked for only after the last slash, so a folder such as "art.v2/gem" does not
    // count as having an extension, and ".png" is added for the check.
    const bool hasExtension =
        at.find('.', slash == std::string::npos ? 0 : slash) != std::string::npos;
    if (!resources.Exists(hasExtension ? at : at + ".png")) return nullptr;
    auto texture = resources.Load<Engine::Texture>(at);
    if (!texture) return nullptr;
    return std::make_shared<Engine::Sprite>(Engine::Sprite::FromTexture(texture));
}

std::optional<Engine::Sprite> LoadLeaguesSprite(Engine::World& world, std::string_view name) {
    if (name.empty()) return std::nullopt;
    auto sprite = LoadSpriteAtPath(world, std::string(LEAGUES_ART_FOLDER) + std::string(name));
    if (!sprite) return std::nullopt;
    return *sprite;
}

}  // namespace TBX::Leagues
