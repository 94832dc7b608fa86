#pragma once
// The card loader logic that draws every card from one atlas: the chosen
// face set, back, shadow and custom image packed into one texture, cached
// in the app's files as "<name>.png" and "<name>.dat" so later starts need
// not pack again. A cache is used only when its code (app version, the
// three ids and the target card size) matches; portrait and landscape share
// one atlas when they resolve to the same art. A fresh atlas is checked for a
// broken texture and rebuilt later a bounded number of times.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/cards/KVTAtlas.h"
#include "engine/core/Resources.h"
#include "game/base/services/KVTCardLoaderLogic.h"

namespace KVT::Common {

class KVTCardAtlasLoaderLogic : public KVTCardLoaderLogic {
public:
    struct Settings {
        // Art folders: <artRoot>/<layout folder>/<bundle>/<sprite>.png.
        std::filesystem::path artRoot = "assets/cards";
        // Where the caches live.
        std::filesystem::path persistentDataPath = ".";
        std::string appVersion = "1.0";
        // The app clock in seconds (retry time stamps).
        std::function<float()> clock;
        // Asks the engine to let go of the assets nothing holds any more; run
        // after every rebuild, once the card art loaded for it is released.
        std::function<void()> releaseUnusedAssets;
    };
    const Settings& settings() const { return settings_; }

    static constexpr const char* LANDSCAPE_FILENAME = "CardAtlasLandscape.png";
    static constexpr const char* PORTRAIT_FILENAME = "CardAtlasPortrait.png";
    static constexpr const char* SHARED_FILENAME = "CardAtlas.png";
    static constexpr const char* ALL_FILENAMES_REQUIRED_PREFIX = "CardAtlas";
    static constexpr const char* ATLAS_VALIDATION_FORMAT = "{0}-{1}-{2}-{3}-{4}x{5}";
    static constexpr std::int32_t sharedAtlasOrientation = 3;

    KVTCardAtlasLoaderLogic(Engine::Vector2 portraitCardSize, Engine::Vector2 landscapeCardSize,
                            const Engine::Material& cardMaterial, float colliderScaleFactor,
                            Settings settings);
    // With the card loader's shadow material, which is kept (copied) but not
    // drawn with: the shadow's image is a sprite of the atlas on the card
    // material.
    KVTCardAtlasLoaderLogic(Engine::Vector2 portraitCardSize, Engine::Vector2 landscapeCardSize,
                            const Engine::Material& cardMaterial,
                            const Engine::Material* shadowMaterial, float colliderScaleFactor,
                            Settings settings);

    void Configure(const KVTCardFaceDefinition* face, const KVTCardBackDefinition* back,
                   const KVTCardShadowDefinition* shadow, const OnConfigured& onConfigured,
                   const KVTCustomCardImageDefinition* customImage) override;
    void LoadForLayout(KVTLayoutOrientation orientation, const KVTCardFaceDefinition* face,
                       const KVTCardBackDefinition* back, const KVTCardShadowDefinition* shadow,
                       const OnConfigured& onConfigured,
                       const KVTCustomCardImageDefinition* customImage) override;
    void SetCardImage(KVTCard& card, Card::KVTCardSide side, const KVTCardDefinition* definition,
                      float widthHeightRatio, float height) override;
    void SetCardImageWithResourceName(KVTCard& card, Card::KVTCardSide side,
                                      const KVTCardDefinition* definition, float widthHeightRatio,
                                      float height) override;
    void SetCardTagetPixelSize(Engine::Vector2 portrait, Engine::Vector2 landscape) override;
    void GetRawCardData(const std::string& resourceName, std::shared_ptr<Engine::Texture>& texture,
                        Engine::Rect& rect) const override;
    void UpdateSharedCardShadowMesh(const KVTCardShadowDefinition* shadow, float widthHeightRatio,
                                    float height) override;

    void SetAtlasFileNames(std::string landscape, std::string portrait, std::string shared);
    void DisposeAtlas() { cardAtlas.Dispose(); }
    // Whether a valid cache exists for the orientation (the shared one when
    // both orientations use the same art). Reads into a scratch atlas: the
    // one in use is left alone.
    bool DoestAtlasFileExist(KVTLayoutOrientation orientation, const KVTCardFaceDefinition* face,
                             const KVTCardBackDefinition* back,
                             const KVTCardShadowDefinition* shadow);
    // Deletes every file of the folder whose name starts with "CardAtlas".
    static void DeleteAllSaveFiles(const std::filesystem::path& persistentDataPath);

    bool AreLandscapeAndPortraitUsingSameAtlas(const KVTCardBackDefinition* back,
                                               const KVTCardFaceDefinition* face) const;
    std::string GetValidationCode(std::int32_t orientation, const KVTCardFaceDefinition* face,
                                  const KVTCardBackDefinition* back,
                                  const KVTCardShadowDefinition* shadow) const;
    Engine::Vector2 TargetSizeFor(std::int32_t orientation) const;
    std::filesystem::path FileFor(std::int32_t orientation) const;
    bool IsAtlasValid() const;

    static Engine::Vector2 CardSizePortrait() { return _cardSizePortrait; }
    static Engine::Vector2 CardSizeLandscape() { return _cardSizeLandscape; }

    KVTAtlas cardAtlas;
    // The shadow material it was given; none when built without one.
    std::shared_ptr<Engine::Material> cardShadowMaterial;
    std::string landscapeFilename = LANDSCAPE_FILENAME;
    std::string portraitFilename = PORTRAIT_FILENAME;
    std::string sharedFilename = SHARED_FILENAME;
    std::int32_t currentOrientation = static_cast<std::int32_t>(KVTLayoutOrientation::Portrait);

private:
    void GenerateAtlasForOrientationAndSave(std::int32_t orientation,
                                            const KVTCardFaceDefinition* face,
                                            const KVTCardBackDefinition* back,
                                            const KVTCardShadowDefinition* shadow,
                                            const KVTCustomCardImageDefinition* customImage);
    void PutAtlasOnMaterial();
    float Now() const { return settings_.clock ? settings_.clock() : 0.0f; }

    static Engine::Vector2 _cardSizePortrait;
    static Engine::Vector2 _cardSizeLandscape;
    Settings settings_;
    // The card art below the art root, as the definitions load their
    // pictures; held only while an atlas is built.
    Engine::Resources artResources_;
};

}  // namespace KVT::Common
