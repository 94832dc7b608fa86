#pragma once
// The pictures of the image emotes, read once each from the emote folder as
// "emote_<id>.png" (drawn by the emote art tool). An id without a
// picture gives none, and the bubble or button shows nothing for it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "engine/render/Sprite.h"

namespace TBX::Emotes {

class TBXEmoteSprites {
public:
    explicit TBXEmoteSprites(std::filesystem::path folder) : folder_(std::move(folder)) {}
    const std::optional<Engine::Sprite>& GetEmoteSprite(std::int32_t emoteId);

private:
    std::filesystem::path folder_;
    std::unordered_map<std::int32_t, std::optional<Engine::Sprite>> loaded_;
};

}  // namespace TBX::Emotes
