/*
 * Packs the chosen card art into one atlas texture, caches it on disk and points the card material
 * at it. LoadForLayout tries the atlas in memory, then the cache file, and falls back to
 * Configure, which rebuilds. What ties these together is the validation code: it is computed from
 * the definitions and the target size, stored with the atlas and compared before reuse. Drawing
 * calls then look sprites up by name in the atlas, so they need one of those two calls to have
 * filled it.
 */
#include "content/cards/KVTCardAtlasLoaderLogic.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <system_error>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTCard.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTIUIManager.h"

namespace KVT::Common {

namespace fs = std::filesystem;
using Engine::Vector2;

// Static, so the sizes are shared by every instance: the constructor and SetCardTagetPixelSize
// overwrite them for all. They go into the validation code, so a size that rounds differently
// makes the caches saved under the old one fail their check.
Vector2 KVTCardAtlasLoaderLogic::_cardSizePortrait{102, 152};
Vector2 KVTCardAtlasLoaderLogic::_cardSizeLandscape{102, 152};

namespace {

// Kept as integers because the orientation parameters here also take sharedAtlasOrientation (3).
constexpr std::int32_t kPortrait = static_cast<std::int32_t>(KVTLayoutOrientation::Portrait);
constexpr std::int32_t kLandscape = static_cast<std::int32_t>(KVTLayoutOrientation::Landscape);

// Bundle paths are resolved at a target card size; the previous one comes back after.
class MatchSizeScope {
public:
    // Sets the static size that the definitions resolve their paths at. The old value is saved
    // first, in the initializer, and the destructor puts it back on every way out of the scope.
    explicit MatchSizeScope(Vector2 size) : saved_(KVTCardLayoutDefinition::matchWidthHeight) {
        KVTCardLayoutDefinition::matchWidthHeight = size;
    }
    ~MatchSizeScope() { KVTCardLayoutDefinition::matchWidthHeight = saved_; }
    // A copy would restore the saved size a second time, possibly over a newer one.
    MatchSizeScope(const MatchSizeScope&) = delete;
    MatchSizeScope& operator=(const MatchSizeScope&) = delete;

private:
    Vector2 saved_;
};

// The card art folder, whose pictures load as textures.
Engine::Resources ArtResources(const fs::path& root) {
    Engine::Resources resources(root);
    // The loader views the file's bytes in place, so the string must stay alive until decoding is
    // done, which it does as a parameter.
    resources.RegisterLoader<Engine::Texture>(
        {".png", ".jpg", ".jpeg"}, [](const std::string& path, std::string bytes) {
            std::string error;
            auto texture = Engine::Texture::LoadFromMemory(
                std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), path,
                &error);
            // A failed decode comes back as null with the reason in error; it is turned into an
            // exception here, so this loader never returns a null texture.
            if (!texture) throw std::runtime_error(error);
            return texture;
        });
    return resources;
}

// A missing definition counts as id 0, so the code keeps its shape and still differs from one
// built with a definition of another id.
std::string Id(const KVTResourceDefinition* d) {
    return std::to_string(d ? d->UniqueId() : 0);
}

}  // namespace

// The settings parameter is moved from first, so the art root has to be read from settings_. That
// works because settings_ is declared before artResources_ in the class, and members are
// initialized in declaration order.
KVTCardAtlasLoaderLogic::KVTCardAtlasLoaderLogic(Vector2 portraitCardSize,
                                                 Vector2 landscapeCardSize,
                                                 const Engine::Material& cardMaterial,
                                                 float colliderScaleFactor, Settings settings)
    : KVTCardLoaderLogic(cardMaterial, colliderScaleFactor),
      settings_(std::move(settings)),
      artResources_(ArtResources(settings_.artRoot)) {
    _cardSizePortrait = portraitCardSize;
    _cardSizeLandscape = landscapeCardSize;
}

KVTCardAtlasLoaderLogic::KVTCardAtlasLoaderLogic(Vector2 portraitCardSize,
                                                 Vector2 landscapeCardSize,
                                                 const Engine::Material& cardMaterial,
                                                 const Engine::Material* shadowMaterial,
                                                 float colliderScaleFactor, Settings settings)
    : KVTCardAtlasLoaderLogic(portraitCardSize, landscapeCardSize, cardMaterial,
                              colliderScaleFactor, std::move(settings)) {
    if (shadowMaterial) cardShadowMaterial = std::make_shared<Engine::Material>(*shadowMaterial);
}

void KVTCardAtlasLoaderLogic::SetCardTagetPixelSize(Vector2 portrait, Vector2 landscape) {
    _cardSizePortrait = portrait;
    _cardSizeLandscape = landscape;
}

void KVTCardAtlasLoaderLogic::SetAtlasFileNames(std::string landscape, std::string portrait,
                                                std::string shared) {
    // The prefix is what DeleteAllSaveFiles matches on. A name without it is logged but still
    // taken, and its files are then left behind by that clean-up.
    if (!landscape.starts_with(ALL_FILENAMES_REQUIRED_PREFIX) ||
        !portrait.starts_with(ALL_FILENAMES_REQUIRED_PREFIX) ||
        !shared.starts_with(ALL_FILENAMES_REQUIRED_PREFIX))
        KVTLogger::LogError("All atlas filenames must be prefaced with CardAtlas");
    landscapeFilename = std::move(landscape);
    portraitFilename = std::move(portrait);
    sharedFilename = std::move(shared);
}

// Resolves the back and face paths once at each target size and compares the pairs; the shadow
// does not take part. A null definition gives an empty path at both sizes, so with neither present
// the answer is true.
bool KVTCardAtlasLoaderLogic::AreLandscapeAndPortraitUsingSameAtlas(
    const KVTCardBackDefinition* back, const KVTCardFaceDefinition* face) const {
    auto paths = [&](Vector2 size) {
        MatchSizeScope scope(size);
        return std::pair(back ? back->GetRelativeAssetBundlePath() : std::string(),
                         face ? face->GetRelativeAssetBundlePath() : std::string());
    };
    return paths(_cardSizeLandscape) == paths(_cardSizePortrait);
}

// Any value other than the two orientations gets the shared size, one larger each way: a landscape
// size of 102x152 gives 103x153. The two codes differ in their last part even when the ids are
// equal.
Vector2 KVTCardAtlasLoaderLogic::TargetSizeFor(std::int32_t orientation) const {
    if (orientation == kPortrait) return _cardSizePortrait;
    if (orientation == kLandscape) return _cardSizeLandscape;
    // A shared atlas never carries the code of a landscape one.
    return {_cardSizeLandscape.x + 1, _cardSizeLandscape.y + 1};
}

fs::path KVTCardAtlasLoaderLogic::FileFor(std::int32_t orientation) const {
    const std::string& name = orientation == kPortrait    ? portraitFilename
                              : orientation == kLandscape ? landscapeFilename
                                                          : sharedFilename;
    return settings_.persistentDataPath / name;
}

// With version 1.0, face 7, no back, shadow 2 and a portrait size of 102x152, the code is
// "1.0-7-0-2-102x152". A change in any of these makes an existing cache unusable and leads to a
// rebuild. Rounding takes 102.5 to 102 and 103.5 to 104.
std::string KVTCardAtlasLoaderLogic::GetValidationCode(
    std::int32_t orientation, const KVTCardFaceDefinition* face, const KVTCardBackDefinition* back,
    const KVTCardShadowDefinition* shadow) const {
    const Vector2 size = TargetSizeFor(orientation);
    // Halves round to even, as the default rounding mode does.
    auto rounded = [](float v) { return static_cast<long long>(std::nearbyint(v)); };
    return Extensions::SafeFormat(ATLAS_VALIDATION_FORMAT, settings_.appVersion, Id(face), Id(back),
                                  Id(shadow), rounded(size.x), rounded(size.y));
}

void KVTCardAtlasLoaderLogic::PutAtlasOnMaterial() {
    cardDefaultMaterial()->SetMainTexture(cardAtlas.atlasTexture);
}

// Takes the cheapest source that carries the right code: the atlas in memory, the cache file, then
// a full rebuild.
void KVTCardAtlasLoaderLogic::LoadForLayout(KVTLayoutOrientation orientation,
                                            const KVTCardFaceDefinition* face,
                                            const KVTCardBackDefinition* back,
                                            const KVTCardShadowDefinition* shadow,
                                            const OnConfigured& onConfigured,
                                            const KVTCustomCardImageDefinition* customImage) {
    // Recorded before any return, because Configure reads it to choose which orientation is built
    // last.
    currentOrientation = static_cast<std::int32_t>(orientation);
    const std::int32_t o = AreLandscapeAndPortraitUsingSameAtlas(back, face)
                               ? sharedAtlasOrientation
                               : currentOrientation;
    const std::string code = GetValidationCode(o, face, back, shadow);
    // Nothing is done when the atlas in memory already matches and the material has a main
    // texture. This path calls neither onConfigured nor onCardAtlasChanged.
    if (cardDefaultMaterial()->GetTexture(Engine::Material::kMainTexture) &&
        cardAtlas.atlasTexture && cardAtlas.validationString == code)
        return;
    // A failed load leaves the previous table and texture in place, so the fall through to
    // Configure starts from an intact atlas.
    if (cardAtlas.LoadFromFile(FileFor(o), code, false)) {
        PutAtlasOnMaterial();
        if (onConfigured) onConfigured(true);
        onCardAtlasChanged.Trigger();
        return;
    }
    Configure(face, back, shadow, onConfigured, customImage);
}

// Rebuilds without looking at the cache. Both orientations go through the same cardAtlas, so when
// two are built the first survives only as its saved file.
void KVTCardAtlasLoaderLogic::Configure(const KVTCardFaceDefinition* face,
                                        const KVTCardBackDefinition* back,
                                        const KVTCardShadowDefinition* shadow,
                                        const OnConfigured& onConfigured,
                                        const KVTCustomCardImageDefinition* customImage) {
    if (AreLandscapeAndPortraitUsingSameAtlas(back, face)) {
        GenerateAtlasForOrientationAndSave(sharedAtlasOrientation, face, back, shadow, customImage);
    } else {
        // The orientation not in use first, so the current one stays in memory.
        GenerateAtlasForOrientationAndSave(
            currentOrientation != kLandscape ? kLandscape : kPortrait, face, back, shadow,
            customImage);
        GenerateAtlasForOrientationAndSave(
            currentOrientation != kLandscape ? kPortrait : kLandscape, face, back, shadow,
            customImage);
    }
    // Comes after the last build, since a rebuild packs into a new texture and the material would
    // otherwise keep the old one. The callback and the event follow, so listeners find the
    // material already updated.
    PutAtlasOnMaterial();
    if (onConfigured) onConfigured(true);
    onCardAtlasChanged.Trigger();
}

// Builds one orientation's atlas into cardAtlas, then saves it unless the optional validity check
// rejects it.
void KVTCardAtlasLoaderLogic::GenerateAtlasForOrientationAndSave(
    std::int32_t orientation, const KVTCardFaceDefinition* face, const KVTCardBackDefinition* back,
    const KVTCardShadowDefinition* shadow, const KVTCustomCardImageDefinition* customImage) {
    // Must be set before the rebuild, as the definitions resolve their art paths at this size.
    // Unlike with MatchSizeScope, the value stays set after the return.
    KVTCardLayoutDefinition::matchWidthHeight = TargetSizeFor(orientation);
    const std::string code = GetValidationCode(orientation, face, back, shadow);
    // The order here is the order in which the art is packed; null entries are skipped by the
    // rebuild.
    const KVTResourceDefinition* const resources[] = {face, back, shadow, customImage};
    // No completion callback is passed: the code below uses the atlas as soon as the call returns.
    cardAtlas.RegenerateAltasFromAssetBundleInPath(
        {}, code, resources, {settings_.artRoot, &artResources_, settings_.releaseUnusedAssets});
    auto save = [&] {
        // A full disk loses the cache, not the game: the atlas stays in use.
        if (!cardAtlas.SaveToFile(FileFor(orientation)))
            KVTLogger::LogErrorFormat("Card atlas could not be saved to {0}",
                                      FileFor(orientation).string());
    };
    // With detection off the atlas is saved unchecked and the retry state is not touched.
    if (!KVTCardLoader::optInInvalidAtlasDetection) {
        save();
        return;
    }
    // Only an atlas that passes is written. A broken one on disk would carry a matching code, and
    // LoadForLayout would pick it up again instead of rebuilding.
    if (IsAtlasValid()) {
        if (KVTCardLoader::generatingCardAtlasNumberOfAttemptedRetries > 0)
            KVTLogger::LogErrorFormatAsException(
                "Fixed Invalid Card Atlas: retries {0}.",
                KVTCardLoader::generatingCardAtlasNumberOfAttemptedRetries);
        save();
    } else {
        // Leaves a request and a time stamp in KVTCardLoader's static state; no retry is run here.
        // Nothing in this method clears the flag, so a valid second orientation does not hide a
        // failed first one.
        KVTCardLoader::needsRetryOfGeneratingCardAtlas = true;
        KVTLogger::LogErrorFormatAsException(
            "Invalid Card Atlas: retries {0}.",
            KVTCardLoader::generatingCardAtlasNumberOfAttemptedRetries);
        KVTCardLoader::timeStampOfLastInvalidCardAtlasGeneration = Now();
    }
}

// An atlas passes when it has a texture, both sides reach the threshold (equal is enough), and it
// holds at least one pixel of alpha 0 and one of alpha 255. A uniformly opaque or uniformly clear
// texture therefore fails.
bool KVTCardAtlasLoaderLogic::IsAtlasValid() const {
    const auto& texture = cardAtlas.atlasTexture;
    if (!texture) {
        KVTLogger::LogErrorFormatAsException("Card Atlas Invalid: null atlas or atlas texture.");
        return false;
    }
    const int threshold = KVTCardLoader::CARD_ATLAS_VALIDITY_RESOLUTION_THRESHOLD;
    if (texture->Width() < threshold || texture->Height() < threshold) {
        KVTLogger::LogErrorFormat(
            "Card Atlas Invalid - DETAILS: texture is too small! ({0}x{1}) has side(s) below "
            "threshold of {2}.",
            texture->Width(), texture->Height(), threshold);
        KVTLogger::LogErrorFormatAsException("Card Atlas Invalid: texture is too small!");
        return false;
    }
    bool transparent = false, opaque = false;
    for (const Engine::Color32& c : texture->Pixels()) {
        transparent |= c.a == 0;
        opaque |= c.a == 255;
        // Stops at the first moment both kinds have been seen, so a good atlas is seldom scanned
        // to the end, while a failing one is read in full.
        if (transparent && opaque) return true;
    }
    KVTLogger::LogError(std::string("Card Atlas Invalid - DETAILS: hasFullyTransparentPixel:") +
                        (transparent ? "T" : "F") +
                        ", hasFullyOpaquePixel:" + (opaque ? "T" : "F"));
    KVTLogger::LogErrorFormatAsException("Card Atlas Invalid: content checks failed!");
    return false;
}

bool KVTCardAtlasLoaderLogic::DoestAtlasFileExist(KVTLayoutOrientation orientation,
                                                  const KVTCardFaceDefinition* face,
                                                  const KVTCardBackDefinition* back,
                                                  const KVTCardShadowDefinition* shadow) {
    const std::int32_t o = AreLandscapeAndPortraitUsingSameAtlas(back, face)
                               ? sharedAtlasOrientation
                               : static_cast<std::int32_t>(orientation);
    // Even a check-only read replaces the table and validation string of the atlas it runs on,
    // which would put cardAtlas out of step with its texture.
    KVTAtlas scratch;
    return scratch.DoesFileExist(FileFor(o), GetValidationCode(o, face, back, shadow));
}

// Uses the error-code forms of the filesystem calls, so a missing or unreadable folder is logged
// instead of throwing.
void KVTCardAtlasLoaderLogic::DeleteAllSaveFiles(const fs::path& persistentDataPath) {
    std::error_code ec;
    fs::directory_iterator it(persistentDataPath, ec);
    if (ec) {
        KVTLogger::LogErrorFormat(
            "KVTAtlasLoaderLogic - Unable to get files in persistentDataPath, Reason {0}",
            ec.message());
        return;
    }
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        // A failed increment ends the walk; files already removed stay removed.
        if (ec) break;
        if (it->path().filename().string().starts_with(ALL_FILENAMES_REQUIRED_PREFIX)) {
            // A separate error code keeps a file that cannot be deleted from ending the loop, so
            // the remaining ones are still tried.
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

// A missing sprite gives a null texture and an empty rectangle. Testing first avoids the log entry
// Item makes for an unknown name, and makes the dereference below valid.
void KVTCardAtlasLoaderLogic::GetRawCardData(const std::string& resourceName,
                                             std::shared_ptr<Engine::Texture>& texture,
                                             Engine::Rect& rect) const {
    if (cardAtlas.ContainsSprite(resourceName)) {
        // The caller shares ownership, so the texture stays alive for it even if the atlas is
        // later rebuilt or disposed.
        texture = cardAtlas.atlasTexture;
        rect = cardAtlas.Item(resourceName)->spriteRect;
    } else {
        texture.reset();
        rect = Engine::Rect(0, 0, 0, 0);
    }
}

void KVTCardAtlasLoaderLogic::SetCardImage(KVTCard& card, Card::KVTCardSide side,
                                           const KVTCardDefinition* definition,
                                           float widthHeightRatio, float height) {
    if (definition == nullptr) return;
    // A front with a face definition needs the sprite for the card's own suit and rank. Other
    // cases, including a face definition set on the back, use the definition's resource name.
    const auto* face = dynamic_cast<const KVTCardFaceDefinition*>(definition);
    const std::string name = side == Card::KVTCardSide::Front && face
                                 ? KVTCardLoader::GetFaceSpriteName(card.suit, card.rank, *face)
                                 : definition->resourceName;
    // The card keeps the image it had when the sprite is missing.
    if (!cardAtlas.ContainsSprite(name)) {
        KVTLogger::LogErrorFormatAsException("SetCardImage FAILED: missing card path " + name +
                                             ", skipped");
        return;
    }
    SetQuadImage(card.cardComponents, side, cardDefaultMaterial(), cardAtlas.Item(name)->spriteRect,
                 widthHeightRatio, height);
}

// Uses the definition's own resource name on either side, with no lookup by suit and rank, and
// skips a missing sprite without logging.
void KVTCardAtlasLoaderLogic::SetCardImageWithResourceName(KVTCard& card, Card::KVTCardSide side,
                                                           const KVTCardDefinition* definition,
                                                           float widthHeightRatio, float height) {
    if (definition == nullptr || !cardAtlas.ContainsSprite(definition->resourceName)) return;
    SetQuadImage(card.cardComponents, side, cardDefaultMaterial(),
                 cardAtlas.Item(definition->resourceName)->spriteRect, widthHeightRatio, height);
}

// Fits the shared shadow mesh to the shadow's sprite, using the offset and empty middle of the
// layout that applies now. Without a UI manager a default-constructed layout is used for the
// lookup.
void KVTCardAtlasLoaderLogic::UpdateSharedCardShadowMesh(const KVTCardShadowDefinition* shadow,
                                                         float widthHeightRatio, float height) {
    if (shadow == nullptr) return;
    const auto* ui = UI::KVTIUIManager::instance();
    UI::KVTLayout any;
    const KVTShadowLayoutDefinition* layout =
        shadow->GetLayoutForType(ui ? &ui->currentLayout() : &any);
    // Looked up before the layout is tested, so a missing sprite is logged by Item even when there
    // is no layout either.
    const KVTAtlasSprite* sprite = cardAtlas.Item(shadow->resourceName);
    if (layout == nullptr || sprite == nullptr) return;
    UpdateSharedShadowMesh(*cardDefaultMaterial(), layout->posOffset, layout->emptyMiddlePercent,
                           sprite->spriteRect, widthHeightRatio, height);
}

}  // namespace KVT::Common
