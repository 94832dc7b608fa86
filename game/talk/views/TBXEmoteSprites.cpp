/*
 * Resolves an emote id to a picture through a map that also remembers failures as empty entries,
 * so a missing or unreadable file is tried only once.
 */
#include "game/talk/views/TBXEmoteSprites.h"

#include <string>

#include "engine/render/Texture.h"

namespace TBX::Emotes {

const std::optional<Engine::Sprite>& TBXEmoteSprites::GetEmoteSprite(std::int32_t emoteId) {
    auto found = loaded_.find(emoteId);
    if (found != loaded_.end()) return found->second;
    std::optional<Engine::Sprite> sprite;
    const auto path = folder_ / ("emote_" + std::to_string(emoteId) + ".png");
    std::error_code ec;
    if (emoteId > 0 && std::filesystem::exists(path, ec)) {
        std::string error;
        if (auto texture = Engine::Texture::LoadFile(path, &error))
            sprite = Engine::Sprite::FromTexture(std::move(texture));
    }
    // Map elements keep their address when the map grows, so references returned earlier stay
    // valid.
    return loaded_.emplace(emoteId, std::move(sprite)).first->second;
}

}  // namespace TBX::Emotes
