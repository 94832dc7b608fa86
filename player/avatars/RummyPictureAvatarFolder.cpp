/*
 * Turns a sprite id or a sprite name into a file path and passes both kinds to Load, whose cache
 * by path also remembers failures. Ids and names that give no path stop earlier and go into their
 * own sets, which keep repeated asks out of the log.
 */
#include "player/avatars/RummyPictureAvatarFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"

namespace Rummy::Avatars {

std::filesystem::path RummyPictureAvatarFolder::PathOf(std::int32_t spriteId) const {
    // An id in the flag range never falls through to the portrait name, even when the catalogue
    // lacks the flag or its file name.
    const std::int32_t flagId = spriteId - FLAG_SPRITE_OFFSET;
    if (flagId >= RummyCustomizationOptions::FLAG_AVATAR_ID_MIN &&
        flagId <= RummyCustomizationOptions::FLAG_AVATAR_ID_MAX) {
        const auto flag = options.FindFlagAvatarDefinitionById(flagId);
        if (!flag || flag->resourceName.empty()) return {};
        return std::filesystem::path(flag->assetBundleName) / flag->resourceName;
    }
    // Four digits hold 0 to 9999: id 42 gives img_avatar_0042.png, and the empty path outside that
    // range tells GetSprite there is no file.
    if (spriteId < 0 || spriteId > 9999) return {};
    char name[32];
    std::snprintf(name, sizeof name, "img_avatar_%04d.png", static_cast<int>(spriteId));
    return folder / name;
}

std::shared_ptr<Engine::Texture> RummyPictureAvatarFolder::Load(const std::filesystem::path& path,
                                                                const std::string& what) {
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    std::string error;
    std::shared_ptr<Engine::Texture> texture = Engine::Texture::LoadFile(path, &error);
    if (!texture)
        KVT::Common::KVTLogger::LogWarning("[Avatar] No picture for " + what +
                                           (error.empty() ? std::string() : ": " + error));
    // A null texture is stored too, so the warning above comes once per path, and a file added
    // later goes unnoticed while this object lives.
    loaded.emplace(path, texture);
    return texture;
}

std::shared_ptr<Engine::Texture> RummyPictureAvatarFolder::GetSprite(std::int32_t spriteId) {
    const auto path = PathOf(spriteId);
    const std::string what = "sprite id " + std::to_string(spriteId);
    if (path.empty()) {
        // Nothing to read; logged once, like a missing file.
        if (unknownIds.insert(spriteId).second)
            KVT::Common::KVTLogger::LogWarning("[Avatar] No picture for " + what);
        return nullptr;
    }
    return Load(path, what);
}

std::shared_ptr<Engine::Texture> RummyPictureAvatarFolder::GetSpriteByName(
    std::string_view spriteName) {
    constexpr std::string_view extension = ".png";
    std::string_view stem = spriteName;
    // The stem must be longer than the extension, so a bare ".png" keeps its dot and fails the
    // test below; "cat" and "cat.png" share one cache entry.
    if (stem.size() > extension.size() && stem.ends_with(extension))
        stem.remove_suffix(extension.size());
    const bool plain = !stem.empty() && std::all_of(stem.begin(), stem.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    const std::string what = "sprite name \"" + std::string(spriteName) + "\"";
    if (!plain) {
        if (unknownNames.insert(std::string(spriteName)).second)
            KVT::Common::KVTLogger::LogWarning("[Avatar] No picture for " + what);
        return nullptr;
    }
    return Load(folder / (std::string(stem) + std::string(extension)), what);
}

}  // namespace Rummy::Avatars
