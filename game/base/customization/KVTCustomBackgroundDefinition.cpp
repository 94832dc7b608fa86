/*
 * Builds four file paths from one folder, a photo and a thumbnail for each orientation, and
 * answers the background queries from them. The layout reported at the moment of the call picks
 * the photo, so the default path changes with the layout. Loading a photo stores that path in
 * lastLoadedFile, and the reload check compares it with a freshly computed one.
 */
#include "game/base/customization/KVTCustomBackgroundDefinition.h"

#include <system_error>

#include "engine/render/Texture.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/customization/KVTCustomPictureFile.h"
#include "game/base/services/KVTIUIManager.h"

namespace KVT::Common {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes a failed query read as false instead of throwing.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Everything but Landscape counts as portrait, and so does having no UI manager.
bool Portrait() {
    const auto* ui = UI::KVTIUIManager::instance();
    return !ui || ui->currentLayout().orientation != UI::KVTLayout::LayoutOrientations::Landscape;
}

}  // namespace

KVTCustomBackgroundDefinition::KVTCustomBackgroundDefinition(fs::path persistentDataPath)
    : folder_(std::move(persistentDataPath)) {
    _uniqueId = _displayOrder = CUSTOM_BACKGROUND_ID;
    name = "CustomBackground";
    scaleMode = BgScaleMode::ScaleToFit;
    verticalJustification = BgLandscapeCropMode::Center;
}

fs::path KVTCustomBackgroundDefinition::GetPortraitName() const {
    return folder_ / Extensions::SafeFormat(CUSTOM_BACKGROUND_BASE_FILE_NAME, PORTRAIT_NAME);
}
fs::path KVTCustomBackgroundDefinition::GetLandscapeName() const {
    return folder_ / Extensions::SafeFormat(CUSTOM_BACKGROUND_BASE_FILE_NAME, LANDSCAPE_NAME);
}
// The name is formatted twice: "por" becomes "por_thumb", then "CustomBackground_por_thumb.jpg".
// LoadAsset tells thumbnails by that "_thumb", so the two must change together.
fs::path KVTCustomBackgroundDefinition::GetPortraitThumbnailName() const {
    return folder_ /
           Extensions::SafeFormat(
               CUSTOM_BACKGROUND_BASE_FILE_NAME,
               Extensions::SafeFormat(CUSTOM_BACKGROUND_PREVIEW_BASE_FILE_NAME, PORTRAIT_NAME));
}
fs::path KVTCustomBackgroundDefinition::GetLandscapeThumbnailName() const {
    return folder_ /
           Extensions::SafeFormat(
               CUSTOM_BACKGROUND_BASE_FILE_NAME,
               Extensions::SafeFormat(CUSTOM_BACKGROUND_PREVIEW_BASE_FILE_NAME, LANDSCAPE_NAME));
}

bool KVTCustomBackgroundDefinition::IsActive() const {
    return Exists(GetLandscapeName()) && Exists(GetPortraitName());
}

fs::path KVTCustomBackgroundDefinition::GetDefaultAssetPath() const {
    return Portrait() ? GetPortraitName() : GetLandscapeName();
}

std::vector<std::string> KVTCustomBackgroundDefinition::GetCustomizationUIAssetNames(
    KVTLayoutOrientation orientation) const {
    return {(orientation == KVTLayoutOrientation::Portrait ? GetPortraitThumbnailName()
                                                           : GetLandscapeThumbnailName())
                .string()};
}

std::shared_ptr<Engine::Texture> KVTCustomBackgroundDefinition::LoadAsset(
    Engine::Resources&, const std::string& assetName) const {
    // A thumbnail load must leave the record alone, or ShouldReloadBackground could answer false
    // after a layout change with the new photo never loaded.
    if (assetName.find("_thumb") == std::string::npos) lastLoadedFile = GetDefaultAssetPath();
    auto texture =
        LoadCustomPictureFile(assetName, Assets::KVTFileAssetLoader::TextureFormat::RGB24);
    return texture;
}

// Also true before the first photo load, since the stored path starts out empty.
bool KVTCustomBackgroundDefinition::ShouldReloadBackground() const {
    return lastLoadedFile != GetDefaultAssetPath();
}

}  // namespace KVT::Common
