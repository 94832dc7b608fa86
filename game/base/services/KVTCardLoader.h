#pragma once
// The card loader the game manager holds: the front of a card loader logic
// (the strategy that builds the card art and the card meshes), made by Init.
// The base makes no logic: the content layer's loader makes the atlas
// builder. It also keeps the process-wide state of invalid-atlas retries.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "foundations/events/KVTEvent.h"
#include "game/base/data/KVTCardTypes.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace KVT::Common {

class KVTCard;
class KVTCardLoaderLogic;
struct KVTMeshComponents;

class KVTCardLoader {
public:
    using OnConfigured = std::function<void(bool)>;

    static constexpr int GENERATING_CARD_ATLAS_MAX_RETRIES = 3;
    static constexpr float GENERATING_CARD_ATLAS_MIN_SECONDS_BETWEEN_RETRIES = 1.0f;
    static constexpr float GENERATING_CARD_ATLAS_LAST_ATTEMPT_SECONDS_BETWEEN_RETRIES = 3.0f;
    static constexpr int CARD_ATLAS_VALIDITY_RESOLUTION_THRESHOLD = 64;
    static constexpr Engine::Vector2 CARDSIZE_1X{67, 100};
    static constexpr Engine::Vector2 CARDSIZE_2X{102, 152};
    static constexpr Engine::Vector2 CARDSIZE_3X{188, 280};

    KVTCardLoader();
    virtual ~KVTCardLoader();
    KVTCardLoader(const KVTCardLoader&) = delete;
    KVTCardLoader& operator=(const KVTCardLoader&) = delete;

    // Makes the logic for the two target card sizes in pixels.
    virtual void Init(Engine::Vector2 portraitCardSize, Engine::Vector2 landscapeCardSize);
    void SetTargetPixelSize(Engine::Vector2 portrait, Engine::Vector2 landscape);
    // Always builds the atlas anew.
    void Configure(const KVTCardFaceDefinition* face, const KVTCardBackDefinition* back,
                   const KVTCardShadowDefinition* shadow, const OnConfigured& onConfigured = {},
                   const KVTCustomCardImageDefinition* customImage = nullptr);
    // Uses the atlas in memory or the cache when they match.
    void LoadForLayout(KVTLayoutOrientation orientation, const KVTCardFaceDefinition* face,
                       const KVTCardBackDefinition* back, const KVTCardShadowDefinition* shadow,
                       const OnConfigured& onConfigured = {},
                       const KVTCustomCardImageDefinition* customImage = nullptr);

    void CreateCard(KVTCard& card, float widthHeightRatio, float height);
    void CreateCard(KVTCard& card, const KVTCardFaceDefinition* face,
                    const KVTCardBackDefinition* back, float widthHeightRatio, float height);
    void SetCardImage(KVTCard& card, Card::KVTCardSide side, const KVTCardDefinition* definition,
                      float widthHeightRatio, float height);
    void SetCardImageWithResourceName(KVTCard& card, Card::KVTCardSide side,
                                      const KVTCardDefinition* definition, float widthHeightRatio,
                                      float height);
    void SetQuadImage(const KVTMeshComponents& components, Card::KVTCardSide side,
                      const std::shared_ptr<Engine::Material>& material, Engine::Vector2 size,
                      Engine::Rect uvRect);
    void UpdateShadowMesh(const KVTCardShadowDefinition* shadow, float widthHeightRatio,
                          float height);

    // The sprite name of a face: the face's resource name with {0} the suit
    // letter and {1} the rank.
    static std::string GetFaceSpriteName(Card::KVTCardSuit suit, Card::KVTCardRank rank,
                                         const KVTCardFaceDefinition& face);
    void GetRawFrontImage(Card::KVTCardSuit suit, Card::KVTCardRank rank,
                          const KVTCardFaceDefinition* face,
                          std::shared_ptr<Engine::Texture>& texture, Engine::Rect& rect) const;
    void GetRawBackImage(const KVTCardBackDefinition* back,
                         std::shared_ptr<Engine::Texture>& texture, Engine::Rect& rect) const;

    // The logic's event; listeners wait here until there is a logic.
    KVTEvent<> onCardAtlasChanged;

    // True when an invalid atlas should be built again now: detection on, a
    // retry asked for, fewer than three made, and the wait since the last
    // invalid build over (3 s before the third, 1 s before the others).
    // Counts the retry. `now` is the app clock in seconds.
    static bool CheckIfShouldRetryGeneratingAtlasToFixInvalidTexture(float now);

    // Process-wide, shared by all loaders.
    static bool optInInvalidAtlasDetection;
    // The switch of invalid-atlas detection as a property; the game managers
    // turn it on when they are made.
    static bool optInInvisibleCardDetection() { return optInInvalidAtlasDetection; }
    static void optInInvisibleCardDetection(bool on) { optInInvalidAtlasDetection = on; }
    static bool needsRetryOfGeneratingCardAtlas;
    static float timeStampOfLastInvalidCardAtlasGeneration;
    static int generatingCardAtlasNumberOfAttemptedRetries;

    std::shared_ptr<Engine::Material> cardDefaultMaterial;
    std::shared_ptr<Engine::Material> cardShadowMaterial;
    float colliderScaleFactor = 1.17f;

    KVTCardLoaderLogic* loaderLogic() const { return loaderLogic_.get(); }
    // The app clock in seconds, for the waits between retries; set by whoever
    // builds the scene (0 without one).
    std::function<float()> appClock;
    float AppClock() const { return appClock ? appClock() : 0.0f; }

protected:
    // The logic for Init; none in the base.
    virtual std::unique_ptr<KVTCardLoaderLogic> CreateLogic(Engine::Vector2 portraitCardSize,
                                                            Engine::Vector2 landscapeCardSize);

private:
    std::unique_ptr<KVTCardLoaderLogic> loaderLogic_;
};

}  // namespace KVT::Common
