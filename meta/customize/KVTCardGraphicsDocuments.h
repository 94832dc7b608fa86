#pragma once
// The card graphics asset and the list of textures kept as bytes, read from
// their JSON documents under assets/customize.
//
// Card graphics: {"cardFaces": [entry], "cardBacks": [entry], "shadows":
// [entry], "cardDimensionDefinitions": [{"cardWidthHeightRatio",
// "cardShadowHeight", "cardShadowWidthHeightRatio", "targetLayout"}]}. An
// entry is a definition as in the customization catalogue, with its art
// folders in "layouts": [{"folder", "targetLayout", "size"}] (a shadow's with
// "offset" and "hole"); faces add "fourColor" and "cards". A layout is
// [device, orientation, aspectRatio, platform], -1 for any.
// Textures as bytes: {"items": [{"folderPath", "onlyIncludeIfFileNameContains",
// "excludeIfFileNameContains", "searchFoldersRecursively"}]}.
#include <filesystem>
#include <optional>
#include <string>

#include "game/base/services/KVTCardGraphicsDefinition.h"

namespace KVT::Common {

struct KVTCardGraphicsDocuments {
    // None (with `error`) when the file cannot be read or is no JSON object;
    // entries that do not read are left out with a log line.
    static std::optional<KVTCardGraphicsDefinition> LoadCardGraphics(
        const std::filesystem::path& file, std::string* error);
    static std::optional<KVTTextureAsBytesList> LoadTextureAsBytesList(
        const std::filesystem::path& file, std::string* error);
};

}  // namespace KVT::Common
