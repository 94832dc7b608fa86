#pragma once
// The picture avatars by sprite id, as the avatar manager asks for them: the
// drawn portraits "img_avatar_NNNN.png" (the sprite id in four digits) of
// one folder, and the flag avatars (sprite id 1000 + flag id) from their
// catalogue files. Each picture is read once and shared by every seat.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "player/avatars/RummyAvatarManager.h"

namespace Rummy::Avatars {

class RummyPictureAvatarFolder {
public:
    RummyPictureAvatarFolder(std::filesystem::path argFolder,
                             const RummyCustomizationOptions& argOptions)
        : folder(std::move(argFolder)), options(argOptions) {}

    // None (logged once per id) when the picture is missing or unreadable.
    std::shared_ptr<Engine::Texture> GetSprite(std::int32_t spriteId);

    static constexpr std::int32_t FLAG_SPRITE_OFFSET = 1000;

private:
    std::filesystem::path PathOf(std::int32_t spriteId) const;

    std::filesystem::path folder;
    const RummyCustomizationOptions& options;
    // A missing picture is kept as none, so it is looked for only once.
    std::map<std::int32_t, std::shared_ptr<Engine::Texture>> loaded;
};

}  // namespace Rummy::Avatars
