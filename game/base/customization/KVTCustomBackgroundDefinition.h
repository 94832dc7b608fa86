#pragma once
// The background made from the player's photo: one file per orientation in
// the persistent data folder; it counts only while both files exist.
#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {

class KVTCustomBackgroundDefinition : public KVTBackgroundDefinition {
public:
    static constexpr std::int32_t CUSTOM_BACKGROUND_ID = INT32_MIN;
    static constexpr const char* CUSTOM_BACKGROUND_BASE_FILE_NAME = "CustomBackground_{0}.jpg";
    static constexpr const char* CUSTOM_BACKGROUND_PREVIEW_BASE_FILE_NAME = "{0}_thumb";
    static constexpr const char* LANDSCAPE_NAME = "ls";
    static constexpr const char* PORTRAIT_NAME = "por";

    explicit KVTCustomBackgroundDefinition(std::filesystem::path persistentDataPath);
    std::shared_ptr<KVTResourceDefinition> Clone() const override {
        return std::make_shared<KVTCustomBackgroundDefinition>(*this);
    }
    bool IsActive() const override;
    bool IsOptionAvailableForDeviceType() const override { return true; }
    bool ShouldReloadBackground() const override;
    // Always the crop rule, whatever the scale mode says.
    Engine::Rect GetUVRectForThumbnails(float width, float height) const override {
        return GetUVRectForBackgroundAspectRatio(BgScaleMode::Crop, width / height);
    }
    // The photo of the current orientation (portrait while the UI says so),
    // as a full path: where the pictures lie, the default picture and the one
    // resource file.
    std::filesystem::path GetDefaultAssetPath() const;
    std::string GetRelativeAssetBundlePath() const override {
        return GetDefaultAssetPath().string();
    }
    std::string GetDefaultAssetName() const override { return GetDefaultAssetPath().string(); }
    std::vector<std::string> GetResourceFileNames() const override {
        return {GetDefaultAssetPath().string()};
    }
    // The picker's tile: the thumbnail of the orientation.
    std::vector<std::string> GetCustomizationUIAssetNames(
        KVTLayoutOrientation orientation) const override;
    // The picture at a full path, read from the file as an opaque image with
    // clamped edges; a photo (not a "_thumb" thumbnail) records the current
    // orientation's file as the last loaded. Null when the file is missing or
    // does not decode.
    std::shared_ptr<Engine::Texture> LoadAsset(Engine::Resources& resources,
                                               const std::string& assetName) const override;

    std::filesystem::path GetPortraitName() const;
    std::filesystem::path GetLandscapeName() const;
    std::filesystem::path GetPortraitThumbnailName() const;
    std::filesystem::path GetLandscapeThumbnailName() const;
    // Written by every photo load, which is const for the picker's sake.
    mutable std::filesystem::path lastLoadedFile;

private:
    std::filesystem::path folder_;
};

}  // namespace KVT::Common
