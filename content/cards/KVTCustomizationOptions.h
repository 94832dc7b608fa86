#pragma once
// The choices the player dresses the table with: card faces, backs, table
// backgrounds, card-spot backgrounds and shadows, with id lookups that fall
// back to a default, the dark-mode trio, and two entries made from the
// player's own photos (a card back and a background) that count only while
// their files exist.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/base/KVTCardStackBackground.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {

// The background made from the player's photo: one file per orientation.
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

// The card back made from the player's image, "CustomBack.png".
class KVTCustomCardBackDefinition : public KVTCardBackDefinition {
public:
    static constexpr std::int32_t CUSTOM_CARD_BACK_ID = INT32_MIN;
    static constexpr const char* CUSTOM_CARD_BACK_FILE_NAME = "CustomBack.png";

    explicit KVTCustomCardBackDefinition(std::filesystem::path persistentDataPath);
    bool IsActive() const override;
    bool IsOptionAvailableForDeviceType() const override { return true; }
    std::filesystem::path GetCustomCardBackFilePath() const {
        return folder_ / CUSTOM_CARD_BACK_FILE_NAME;
    }

private:
    std::filesystem::path folder_;
};

class KVTCustomizationOptions {
public:
    struct KVTDarkModeDefinition {
        bool darkModeAvailable = false;
        std::int32_t darkModeCardFaceID = 0;
        std::int32_t darkModeCardBackID = 0;
        std::int32_t darkModeBackgroundID = 0;
    };

    explicit KVTCustomizationOptions(std::filesystem::path persistentDataPath);
    virtual ~KVTCustomizationOptions() = default;
    // The generated art and three table backgrounds.
    static std::unique_ptr<KVTCustomizationOptions> MakeStandard(
        std::filesystem::path persistentDataPath);

    // Builds the lists every lookup and picker uses: the sources, and the
    // custom card back and background at the ends.
    virtual void LoadRuntimeDefinitions();
    virtual bool IsCustomBackgroundImageSelectionEnabled() const {
        return customBackgroundImageSelectionEnabled;
    }
    virtual bool IsCustomCardBackImageSelectionEnabled() const {
        return customCardBackImageSelectionEnabled;
    }

    const auto& GetCustomizationCardFaces() const { return runTimeCardFaces; }
    const auto& GetCustomizationCardBacks() const { return runTimeCardBacks; }
    const auto& GetCustomizationBackgrounds() const { return runTimeBackgrounds; }
    const auto& GetShadowDefinitions() const { return cardShadows; }
    const auto& GetCardSpotBackgrounds() const { return cardspotBackgrounds; }

    std::shared_ptr<KVTCardFaceDefinition> GetCardFaceForId(std::int32_t id) const;
    std::shared_ptr<KVTCardBackDefinition> GetCardBackForId(std::int32_t id) const;
    std::shared_ptr<KVTBackgroundDefinition> GetBackgroundForId(std::int32_t id) const;
    std::shared_ptr<KVTCardStackBackgroundDefinition> GetCardSpotBackgroundForId(
        std::int32_t id) const;
    std::shared_ptr<KVTCardFaceDefinition> GetCardFaceForIdOrDefault(std::int32_t id) const;
    std::shared_ptr<KVTCardBackDefinition> GetCardBackForIdOrDefault(std::int32_t id) const;
    std::shared_ptr<KVTBackgroundDefinition> GetBackgroundForIdOrDefault(std::int32_t id) const;
    std::shared_ptr<KVTCardStackBackgroundDefinition> GetCardSpotBackgroundForIdOrDefault(
        std::int32_t id) const;
    std::shared_ptr<KVTCardBackDefinition> GetCustomCardBack() const {
        return GetCardBackForIdOrDefault(INT32_MIN);
    }
    std::shared_ptr<KVTBackgroundDefinition> GetCustomBackground() const {
        return GetBackgroundForIdOrDefault(INT32_MIN);
    }
    std::shared_ptr<KVTCardFaceDefinition> GetCardFaceWithName(const std::string& name) const;

    // Each replaces the background of its id (the first) or is appended.
    void AddDynamicBackgrounds(const std::vector<std::shared_ptr<KVTBackgroundDefinition>>& list);
    void UpdateBackgrounds(std::vector<std::shared_ptr<KVTBackgroundDefinition>> list) {
        backgrounds = std::move(list);
    }
    void UpdateCardFaces(std::vector<std::shared_ptr<KVTCardFaceDefinition>> list) {
        cardFaces = std::move(list);
    }
    void UpdateCardBacks(std::vector<std::shared_ptr<KVTCardBackDefinition>> list) {
        cardBacks = std::move(list);
    }

    bool IsDarkModeAvailable() const { return darkModeDefinition.darkModeAvailable; }
    std::shared_ptr<KVTCardFaceDefinition> GetDarkModeCardFaceDefinition() const;
    std::shared_ptr<KVTCardBackDefinition> GetDarkModeCardBackDefinition() const;
    std::shared_ptr<KVTBackgroundDefinition> GetDarkModeBackgroundDefinition() const;
    bool IsResourceDefinitionForDarkMode(const KVTResourceDefinition* definition) const;

    std::vector<std::shared_ptr<KVTCardFaceDefinition>> cardFaces;
    bool reverseCardFaceOrder = false;
    std::vector<std::shared_ptr<KVTCardBackDefinition>> cardBacks;
    std::vector<std::shared_ptr<KVTBackgroundDefinition>> backgrounds;
    std::vector<std::shared_ptr<KVTCardStackBackgroundDefinition>> cardspotBackgrounds;
    std::vector<std::shared_ptr<KVTCardShadowDefinition>> cardShadows;
    bool customBackgroundImageSelectionEnabled = true;
    bool customCardBackImageSelectionEnabled = true;
    KVTDarkModeDefinition darkModeDefinition;

    std::vector<std::shared_ptr<KVTCardFaceDefinition>> runTimeCardFaces;
    std::vector<std::shared_ptr<KVTCardBackDefinition>> runTimeCardBacks;
    std::vector<std::shared_ptr<KVTBackgroundDefinition>> runTimeBackgrounds;

private:
    std::filesystem::path folder_;
};

}  // namespace KVT::Common
