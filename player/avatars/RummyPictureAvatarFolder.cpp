#include "player/avatars/RummyPictureAvatarFolder.h"

#include <cstdio>

#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"

namespace Rummy::Avatars {

std::filesystem::path RummyPictureAvatarFolder::PathOf(std::int32_t spriteId) const {
    const std::int32_t flagId = spriteId - FLAG_SPRITE_OFFSET;
    if (flagId >= RummyCustomizationOptions::FLAG_AVATAR_ID_MIN &&
        flagId <= RummyCustomizationOptions::FLAG_AVATAR_ID_MAX) {
        const auto flag = options.FindFlagAvatarDefinitionById(flagId);
        if (!flag || flag->resourceName.empty()) return {};
        return std::filesystem::path(flag->assetBundleName) / flag->resourceName;
    }
    if (spriteId < 0 || spriteId > 9999) return {};
    char name[32];
    std::snprintf(name, sizeof name, "img_avatar_%04d.png", static_cast<int>(spriteId));
    return folder / name;
}

std::shared_ptr<Engine::Texture> RummyPictureAvatarFolder::GetSprite(std::int32_t spriteId) {
    if (auto it = loaded.find(spriteId); it != loaded.end()) return it->second;
    std::shared_ptr<Engine::Texture> texture;
    const auto path = PathOf(spriteId);
    std::string error;
    if (!path.empty()) texture = Engine::Texture::LoadFile(path, &error);
    if (!texture)
        KVT::Common::KVTLogger::LogWarning("[Avatar] No picture for sprite id " +
                                           std::to_string(spriteId) +
                                           (error.empty() ? std::string() : ": " + error));
    loaded.emplace(spriteId, texture);
    return texture;
}

}  // namespace Rummy::Avatars
