/*
 * Passes card work on to a loader logic that Init obtains from CreateLogic, which derived loaders
 * override. Until a logic exists the forwarding calls do nothing, so callers need no check of
 * their own. The loader also composes face sprite names for raw image lookups. Separately, static
 * state shared by all loaders decides when an invalid atlas may be built again.
 */
#include "game/base/services/KVTCardLoader.h"

#include <cctype>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "foundations/extensions/StringExtensions.h"
#include "game/base/KVTCard.h"
#include "game/base/data/KVTCardVocabulary.h"
#include "game/base/services/KVTCardLoaderLogic.h"

namespace KVT::Common {

bool KVTCardLoader::optInInvalidAtlasDetection = false;
bool KVTCardLoader::needsRetryOfGeneratingCardAtlas = false;
float KVTCardLoader::timeStampOfLastInvalidCardAtlasGeneration = 0.0f;
int KVTCardLoader::generatingCardAtlasNumberOfAttemptedRetries = 0;

KVTCardLoader::KVTCardLoader()
    : cardDefaultMaterial(std::make_shared<Engine::Material>("Cards/Default", "Cards")),
      cardShadowMaterial(std::make_shared<Engine::Material>("Cards/Shadow", "CardShadow")) {}

// Defined here, where KVTCardLoaderLogic is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
KVTCardLoader::~KVTCardLoader() = default;

std::unique_ptr<KVTCardLoaderLogic> KVTCardLoader::CreateLogic(Engine::Vector2, Engine::Vector2) {
    return nullptr;
}

// Kept apart from the constructor because CreateLogic is virtual: called during construction, it
// would reach the base version and give null. A second call replaces the logic, while listeners
// stay subscribed to the loader's own event. The forwarding lambda captures this, which is one
// reason the loader cannot be copied.
void KVTCardLoader::Init(Engine::Vector2 portraitCardSize, Engine::Vector2 landscapeCardSize) {
    loaderLogic_ = CreateLogic(portraitCardSize, landscapeCardSize);
    // Listeners subscribe to this loader's event whether or not a logic exists yet.
    if (loaderLogic_) loaderLogic_->onCardAtlasChanged += [this] { onCardAtlasChanged.Trigger(); };
}

void KVTCardLoader::SetTargetPixelSize(Engine::Vector2 portrait, Engine::Vector2 landscape) {
    if (loaderLogic_) loaderLogic_->SetCardTagetPixelSize(portrait, landscape);
}

// Without a logic this returns without running onConfigured, so a caller must not count on the
// callback before Init has produced one.
void KVTCardLoader::Configure(const KVTCardFaceDefinition* face, const KVTCardBackDefinition* back,
                              const KVTCardShadowDefinition* shadow,
                              const OnConfigured& onConfigured,
                              const KVTCustomCardImageDefinition* customImage) {
    if (loaderLogic_) loaderLogic_->Configure(face, back, shadow, onConfigured, customImage);
}

void KVTCardLoader::LoadForLayout(KVTLayoutOrientation orientation,
                                  const KVTCardFaceDefinition* face,
                                  const KVTCardBackDefinition* back,
                                  const KVTCardShadowDefinition* shadow,
                                  const OnConfigured& onConfigured,
                                  const KVTCustomCardImageDefinition* customImage) {
    if (loaderLogic_)
        loaderLogic_->LoadForLayout(orientation, face, back, shadow, onConfigured, customImage);
}

void KVTCardLoader::CreateCard(KVTCard& card, float widthHeightRatio, float height) {
    if (loaderLogic_) loaderLogic_->CreateCard(card, widthHeightRatio, height);
}

void KVTCardLoader::CreateCard(KVTCard& card, const KVTCardFaceDefinition* face,
                               const KVTCardBackDefinition* back, float widthHeightRatio,
                               float height) {
    if (loaderLogic_) loaderLogic_->CreateCard(card, face, back, widthHeightRatio, height);
}

// A null definition leaves the card as it is; the check is needed here because the definition is
// passed on unexamined.
void KVTCardLoader::SetCardImage(KVTCard& card, Card::KVTCardSide side,
                                 const KVTCardDefinition* definition, float widthHeightRatio,
                                 float height) {
    if (loaderLogic_ && definition)
        loaderLogic_->SetCardImage(card, side, definition, widthHeightRatio, height);
}

void KVTCardLoader::SetCardImageWithResourceName(KVTCard& card, Card::KVTCardSide side,
                                                 const KVTCardDefinition* definition,
                                                 float widthHeightRatio, float height) {
    if (loaderLogic_ && definition)
        loaderLogic_->SetCardImageWithResourceName(card, side, definition, widthHeightRatio,
                                                   height);
}

void KVTCardLoader::SetQuadImage(const KVTMeshComponents& components, Card::KVTCardSide side,
                                 const std::shared_ptr<Engine::Material>& material,
                                 Engine::Vector2 size, Engine::Rect uvRect) {
    if (loaderLogic_) loaderLogic_->SetQuadImage(components, side, material, size, uvRect);
}

void KVTCardLoader::UpdateShadowMesh(const KVTCardShadowDefinition* shadow, float widthHeightRatio,
                                     float height) {
    if (loaderLogic_ && shadow)
        loaderLogic_->UpdateSharedCardShadowMesh(shadow, widthHeightRatio, height);
}

// Fills the face's resource name: with "{0}{1}", a suit name starting with H and a rank of value
// 13, the result is "h13".
std::string KVTCardLoader::GetFaceSpriteName(Card::KVTCardSuit suit, Card::KVTCardRank rank,
                                             const KVTCardFaceDefinition& face) {
    // The suit's member name, never its translated one: sprite names are file names.
    const std::string suitName = Card::GetSuitName(suit);
    std::string letter;
    // The cast to unsigned char matters because std::tolower is undefined for negative values,
    // which a plain char may hold. An empty suit name leaves the letter empty.
    if (!suitName.empty())
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(suitName[0])));
    return Extensions::SafeFormat(face.resourceName, letter, static_cast<int>(rank));
}

void KVTCardLoader::GetRawFrontImage(Card::KVTCardSuit suit, Card::KVTCardRank rank,
                                     const KVTCardFaceDefinition* face,
                                     std::shared_ptr<Engine::Texture>& texture,
                                     Engine::Rect& rect) const {
    // Both outputs are cleared first, so that without a logic or a face the caller gets a null
    // texture and a default rectangle, not values left from an earlier call.
    texture.reset();
    rect = {};
    if (loaderLogic_ && face)
        loaderLogic_->GetRawCardData(GetFaceSpriteName(suit, rank, *face), texture, rect);
}

void KVTCardLoader::GetRawBackImage(const KVTCardBackDefinition* back,
                                    std::shared_ptr<Engine::Texture>& texture,
                                    Engine::Rect& rect) const {
    texture.reset();
    rect = {};
    // A back has one image, so its resource name is used as it stands, with no suit or rank to
    // fill in.
    if (loaderLogic_ && back) loaderLogic_->GetRawCardData(back->resourceName, texture, rect);
}

// Answers whether to retry and counts the attempt, so call it only when ready to rebuild on true.
// It changes neither the request flag nor the timestamp; whoever rebuilds the atlas has to keep
// those current. The counter is not reset here either, so after three retries the answer stays
// false until other code lowers it.
bool KVTCardLoader::CheckIfShouldRetryGeneratingAtlasToFixInvalidTexture(float now) {
    if (!optInInvalidAtlasDetection || !needsRetryOfGeneratingCardAtlas ||
        generatingCardAtlasNumberOfAttemptedRetries >= GENERATING_CARD_ATLAS_MAX_RETRIES)
        return false;
    // The counter holds the retries already made: at 0 or 1 the wait is 1 second, at 2 the last
    // retry waits 3 seconds. With an invalid build stamped at 10.0, the first retry is due from
    // 11.0, and the third from 13.0 if the stamp is still 10.0.
    const float wait =
        generatingCardAtlasNumberOfAttemptedRetries == GENERATING_CARD_ATLAS_MAX_RETRIES - 1
            ? GENERATING_CARD_ATLAS_LAST_ATTEMPT_SECONDS_BETWEEN_RETRIES
            : GENERATING_CARD_ATLAS_MIN_SECONDS_BETWEEN_RETRIES;
    // Both times must come from the same clock, or the difference means nothing. A wait that has
    // just been reached counts as over.
    if (now - timeStampOfLastInvalidCardAtlasGeneration < wait) return false;
    ++generatingCardAtlasNumberOfAttemptedRetries;
    return true;
}

}  // namespace KVT::Common
