#pragma once
// The customization catalogue the game ships, read from its JSON document:
// card faces, card backs, shadows, table backgrounds and the dark-mode trio.
// An entry with a missing field or an id already taken is refused with a log
// line (the first entry of an id wins); the rest load.
//
// Document: {"cardLayouts": ["1x", ...], "cardFaces": [entry], "cardBacks":
// [entry], "cardShadows": [entry], "backgrounds": [entry], "darkMode":
// {"available", "cardFaceId", "cardBackId", "backgroundId"},
// "reverseCardFaceOrder", "customBackgroundImages", "customCardBackImages"}.
// An entry: "id", "name", "bundle", "resource" (required), "displayOrder",
// "default", "active", "uiAssets"; faces add "fourColor" and "cards"
// (suit letter and rank names), shadows "layout", "offset" and "hole",
// backgrounds "mini".
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/base/customization/KVTCustomizationOptions.h"

namespace KVT::Common {

struct KVTCustomizationCatalogue {
    // Makes the options object the document fills (a game's own kind).
    using Maker = std::function<std::unique_ptr<KVTCustomizationOptions>(std::filesystem::path)>;

    // Run-time lists built; none (with `error`) when the document cannot be
    // read or has no card face, back, shadow or background left. Without a
    // maker the framework's options are made.
    static std::unique_ptr<KVTCustomizationOptions> LoadFile(
        const std::filesystem::path& file, std::filesystem::path persistentDataPath,
        std::string* error, const Maker& make = {});
    static std::unique_ptr<KVTCustomizationOptions> LoadText(
        const std::string& text, const std::string& fileName,
        std::filesystem::path persistentDataPath, std::string* error, const Maker& make = {});
};

}  // namespace KVT::Common
