/*
 * Presents a single image file as a card back: the constructor fixes its id and names, the file's
 * presence decides whether it is active, and loading goes through the shared picture reader.
 */
#include "game/base/customization/KVTCustomCardBackDefinition.h"

#include <system_error>

#include "engine/render/Texture.h"
#include "game/base/customization/KVTCustomPictureFile.h"

namespace KVT::Common {

namespace fs = std::filesystem;

KVTCustomCardBackDefinition::KVTCustomCardBackDefinition(fs::path persistentDataPath)
    : folder_(std::move(persistentDataPath)) {
    _uniqueId = _displayOrder = CUSTOM_CARD_BACK_ID;
    name = "CustomCardBack";
    // The stem drops the extension, so "CustomBack.png" gives "CustomBack", the name LoadAsset
    // puts on the texture.
    resourceName = fs::path(CUSTOM_CARD_BACK_FILE_NAME).stem().string();
    definitions.emplace_back();  // serves any layout
}

bool KVTCustomCardBackDefinition::IsActive() const {
    std::error_code ec;
    return fs::is_regular_file(GetCustomCardBackFilePath(), ec);
}

std::shared_ptr<Engine::Texture> KVTCustomCardBackDefinition::LoadAsset(
    Engine::Resources&, const std::string& assetName) const {
    auto texture =
        LoadCustomPictureFile(assetName, Assets::KVTFileAssetLoader::TextureFormat::RGBA32);
    // A failed load gives null, which is passed on unnamed.
    if (texture) texture->SetName(resourceName);
    return texture;
}

}  // namespace KVT::Common
