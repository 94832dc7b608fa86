#pragma once
// The picture avatars by sprite id, as the avatar manager asks for them: the
// drawn portraits "img_avatar_NNNN.png" (the sprite id in four digits) of
// one folder, and the flag avatars (sprite id 1000 + flag id) from their
// catalogue files; and any picture of the folder by its sprite name (a
// leagues participant's). Each picture is read once and shared by every seat.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "player/avatars/RummyAvatarManager.h"

namespace Rummy::Avatars {

class RummyPictureAvatarFolder {
public:
    RummyPictureAvatarFolder(std::filesystem::path argFolder,
                             const RummyCustomizationOptions& argOptions)
        : folder(std::move(argFolder)), options(argOptions) {}

    // None (logged once per id) when the picture is missing or unreadable.
    std::shared_ptr<Engine::Texture> GetSprite(std::int32_t spriteId);
    // The folder's picture "<name>.png" (a name may carry the ".png"
    // already). Only plain names of letters, digits, '_' and '-' are looked
    // up, so a name never reaches outside the folder; none (logged once per
    // name) otherwise or when the picture is missing or unreadable.
    std::shared_ptr<Engine::Texture> GetSpriteByName(std::string_view spriteName);

    static constexpr std::int32_t FLAG_SPRITE_OFFSET = 1000;

private:
    std::filesystem::path PathOf(std::int32_t spriteId) const;
    // Reads the file once; later asks get what the first read gave.
    std::shared_ptr<Engine::Texture> Load(const std::filesystem::path& path,
                                          const std::string& what);

    std::filesystem::path folder;
    const RummyCustomizationOptions& options;
    // By file: a missing picture is kept as none, so it is looked for only
    // once, and a picture asked for by id and by name is read once.
    std::map<std::filesystem::path, std::shared_ptr<Engine::Texture>> loaded;
    // Ids and names with no file to read, each logged once.
    std::set<std::int32_t> unknownIds;
    std::set<std::string> unknownNames;
};

}  // namespace Rummy::Avatars
