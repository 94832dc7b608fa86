#pragma once
// The background made from the player's photo: one file per orientation in
// the persistent data folder; it counts only while both files exist.
#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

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
    bool IsActive() const override;
    bool IsOptionAvailableForDeviceType() const override { return true; }
    bool ShouldReloadBackground() const override;
    // Always the crop rule, whatever the scale mode says.
    Engine::Rect GetUVRectForThumbnails(float width, float height) const override {
        return GetUVRectForBackgroundAspectRatio(BgScaleMode::Crop, width / height);
    }
    // The photo of the current orientation (portrait while the UI says so).
    std::filesystem::path GetDefaultAssetPath() const;
    // Loads the current orientation's photo from the file and records it.
    std::shared_ptr<Engine::Texture> LoadDefaultAsset(Engine::Resources& resources) override;
    // Records which photo was loaded last (thumbnails aside).
    void NoteLoaded(const std::string& assetName);

    std::filesystem::path GetPortraitName() const;
    std::filesystem::path GetLandscapeName() const;
    std::filesystem::path GetPortraitThumbnailName() const;
    std::filesystem::path GetLandscapeThumbnailName() const;
    std::filesystem::path lastLoadedFile;

private:
    std::filesystem::path folder_;
};

}  // namespace KVT::Common
