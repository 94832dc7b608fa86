#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/logic/KVTGameLogic.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

namespace {
template <typename T>
std::shared_ptr<T> OrDefault(std::shared_ptr<T> found,
                             const std::vector<std::shared_ptr<T>>& list) {
    return found ? found : (list.empty() ? nullptr : list.front());
}
}  // namespace

void KVTGameLogic::SaveCustomizationData(KVTIStorageWriter& writer) {
    // A lent look is never saved: the player's own choice is.
    auto face =
        currentCardFace && currentCardFace->isTemporaryUnlock ? lastSavedCardFace : currentCardFace;
    auto back =
        currentCardBack && currentCardBack->isTemporaryUnlock ? lastSavedCardBack : currentCardBack;
    auto bg = currentBackground && currentBackground->isTemporaryUnlock ? lastSavedBackground
                                                                        : currentBackground;
    if (face) writer.SetInt(CURRENT_CARD_FACE_CHOICE, face->uniqueId);
    if (back) writer.SetInt(CURRENT_CARD_BACK_CHOICE, back->uniqueId);
    if (bg) writer.SetInt(CURRENT_BACKGROUND_CHOICE, bg->uniqueId);
    if (currentCardSpot) writer.SetInt(CURRENT_CARDSPOT_CHOICE, currentCardSpot->uniqueId);
}

void KVTGameLogic::LoadCustomizationData(KVTIStorageReader& reader) {
    currentBackground =
        reader.HasKey(CURRENT_BACKGROUND_CHOICE)
            ? FindDefinition(backgroundDefinitions, reader.GetInt(CURRENT_BACKGROUND_CHOICE, 0))
            : nullptr;
    if (!currentBackground) {
        revertedBgToDefault = true;
        currentBackground = OrDefault(
            FindDefinition(backgroundDefinitions, GetDefaultBackgroundId()), backgroundDefinitions);
    }
    std::int32_t faceId = reader.GetInt(CURRENT_CARD_FACE_CHOICE, -1);
    currentCardFace = OrDefault(
        FindDefinition(cardFaceDefinitions, faceId == -1 ? GetDefaultCardFaceId() : faceId),
        cardFaceDefinitions);
    currentCardBack =
        FindDefinition(cardBackDefinitions, reader.GetInt(CURRENT_CARD_BACK_CHOICE, 0));
    if (!currentCardBack) {
        revertedCardBackToDefault = true;
        currentCardBack = OrDefault(FindDefinition(cardBackDefinitions, 0), cardBackDefinitions);
    }
    currentCardSpot =
        OrDefault(FindDefinition(cardSpotDefinitions, reader.GetInt(CURRENT_CARDSPOT_CHOICE, 0)),
                  cardSpotDefinitions);
    lastSavedBackground = currentBackground;
    lastSavedCardFace = currentCardFace;
    lastSavedCardBack = currentCardBack;
}

void KVTGameLogic::ChangeCardVisuals(std::shared_ptr<KVTCardFaceDefinition> face,
                                     std::shared_ptr<KVTCardBackDefinition> back, bool) {
    if (face) currentCardFace = std::move(face);
    if (back) currentCardBack = std::move(back);
}

void KVTGameLogic::ChangeBackground(std::shared_ptr<KVTBackgroundDefinition> background) {
    if (!background) return;
    currentBackground = std::move(background);
    ApplyGivenBackgroundToPlayfield(*currentBackground);
}

void KVTGameLogic::ChangeToRandomBackground(std::uint32_t seed) {
    // The last entry is the player's own photo; a photo (negative id) is never
    // picked by chance, and with nothing else to pick the background stays.
    std::vector<std::shared_ptr<KVTBackgroundDefinition>> candidates;
    for (std::size_t i = 0; i + 1 < backgroundDefinitions.size(); ++i) {
        const auto& bg = backgroundDefinitions[i];
        if (bg && bg->uniqueId >= 0) candidates.push_back(bg);
    }
    if (candidates.empty()) return;
    KVTRandom random(static_cast<std::int32_t>(seed));
    ChangeBackground(candidates[static_cast<std::size_t>(
        random.Next(0, static_cast<std::int32_t>(candidates.size())))]);
}

void KVTGameLogic::CacheCurrentCustomizationOptions() {
    if (currentBackground && !currentBackground->isTemporaryUnlock)
        lastSavedBackground = currentBackground;
    if (currentCardBack && !currentCardBack->isTemporaryUnlock) lastSavedCardBack = currentCardBack;
    if (currentCardFace && !currentCardFace->isTemporaryUnlock) lastSavedCardFace = currentCardFace;
}

void KVTGameLogic::RestoreCachedCustomizationOptions() {
    if (lastSavedCardFace != currentCardFace || lastSavedCardBack != currentCardBack)
        ChangeCardVisuals(lastSavedCardFace, lastSavedCardBack, false);
    if (lastSavedBackground != currentBackground) ChangeBackground(lastSavedBackground);
}

void KVTGameLogic::ReportAnalyticsForVisuals(bool isTablet) {
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (analytics == nullptr) return;
    Platform::AnalyticsParameters p;
    auto add = [&p](const char* id, const char* name, const KVTVisualDefinition* d) {
        p[id] = d ? std::to_string(d->uniqueId) : std::string();
        p[name] = d ? d->name : std::string();
    };
    add("BackgroundId", "BackgroundName", currentBackground.get());
    add("CardBackId", "CardBackName", currentCardBack.get());
    add("CardFrontId", "CardFrontName", currentCardFace.get());
    add("CardSpotId", "CardSpotName", currentCardSpot.get());
    analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD,
                        isTablet ? "CommittedSurface-Tablet" : "CommittedSurface-Phone", &p);
}

}  // namespace KVT::Common
