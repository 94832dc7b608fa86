#include "engine/core/World.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTGameLogicServices.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIUIManager.h"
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
    auto face = currentCardFace && currentCardFace->isTemporaryUnlockOption ? lastSavedCardFace
                                                                            : currentCardFace;
    auto back = currentCardBack && currentCardBack->isTemporaryUnlockOption ? lastSavedCardBack
                                                                            : currentCardBack;
    auto bg = currentBackground && currentBackground->isTemporaryUnlockOption ? lastSavedBackground
                                                                              : currentBackground;
    if (face) writer.SetInt(CURRENT_CARD_FACE_CHOICE, face->UniqueId);
    if (back) writer.SetInt(CURRENT_CARD_BACK_CHOICE, back->UniqueId);
    if (bg) writer.SetInt(CURRENT_BACKGROUND_CHOICE, bg->UniqueId);
    if (currentCardSpot) writer.SetInt(CURRENT_CARDSPOT_CHOICE, currentCardSpot->UniqueId);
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
                                     std::shared_ptr<KVTCardBackDefinition> back,
                                     bool forceReload) {
    bool changed = false;
    if (back && back != currentCardBack) {
        currentCardBack = std::move(back);
        changed = true;
    }
    if (face && face != currentCardFace) {
        currentCardFace = std::move(face);
        changed = true;
    }
    if (changed || forceReload) ConfigureCardLoader();
}

void KVTGameLogic::ChangeCardShadow(std::shared_ptr<KVTCardShadowDefinition> shadow) {
    if (shadow == currentCardShadow) return;
    currentCardShadow = std::move(shadow);
    ConfigureCardLoader();
    if (auto* p = playfieldBase())
        p->RebuildDeckVisuals(currentCardFace.get(), GetCurrentCardBackForPlayfield(),
                              currentCardShadow.get());
}

namespace {
KVTCardLoader* SceneCardLoader() {
    auto* gm = KVTGameManagerBase::instance();
    return gm ? gm->cardLoader : nullptr;
}
}  // namespace

void KVTGameLogic::SubscribeToCardLoader() {
    auto* loader = SceneCardLoader();
    // The atlas-changed event rebuilds the cards; subscribe once per loader.
    if (loader == nullptr || subscribedLoader_ == loader) return;
    loader->onCardAtlasChanged += KVTDelegate<>(lifetime_, [this] { HandleCardAtlasChanged(); });
    subscribedLoader_ = loader;
}

void KVTGameLogic::ConfigureCardLoader() {
    auto* loader = SceneCardLoader();
    if (loader == nullptr) return;
    SubscribeToCardLoader();
    loader->Configure(currentCardFace.get(), GetCurrentCardBackForPlayfield(),
                      currentCardShadow.get(), {});
}

void KVTGameLogic::LoadForLayout(std::function<void(bool)> onConfigured) {
    auto* loader = SceneCardLoader();
    if (loader == nullptr) return;
    // The orientation of the UI manager's current layout; portrait without one.
    auto* ui = UI::KVTIUIManager::instance();
    const bool portrait = !ui || ui->currentLayout().orientation != UI::KVTLayout::Landscape;
    loader->LoadForLayout(
        portrait ? KVTLayoutOrientation::Portrait : KVTLayoutOrientation::Landscape,
        currentCardFace.get(), GetCurrentCardBackForPlayfield(), currentCardShadow.get(),
        onConfigured);
}

void KVTGameLogic::OnInitialCardConfigure(bool) {
    auto* p = playfieldBase();
    if (p != nullptr) {
        if (auto* deck = p->deck()) {
            const std::vector<KVTCard*> cards = deck->myCards();
            for (KVTCard* card : cards)
                if (card) card->GetWorld().Destroy(card->GetObject());
        }
        const auto suits = supportedSuits();
        const auto ranks = supportedRanks();
        p->InitializeDeck(SceneCardLoader(), suits, ranks);
        p->RebuildDeckVisuals(currentCardFace.get(), GetCurrentCardBackForPlayfield(),
                              currentCardShadow.get());
    }
    ChangeBackground(currentBackground);
    if (!lastSavedBackground || !lastSavedCardFace || !lastSavedCardBack)
        CacheCurrentCustomizationOptions();
}

void KVTGameLogic::HandleCardAtlasChanged() {
    auto* p = playfieldBase();
    if (auto* h = hintManagerBase(); h && SceneCardLoader())
        h->UpdateHintCardVisuals(*SceneCardLoader(), currentCardFace.get(), currentCardBack.get(),
                                 p ? p->GetCardWidthHeightRatio() : 2.0f / 3.0f);
    if (p)
        p->RebuildDeckVisuals(currentCardFace.get(), GetCurrentCardBackForPlayfield(),
                              currentCardShadow.get());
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
        if (bg && bg->UniqueId >= 0) candidates.push_back(bg);
    }
    if (candidates.empty()) return;
    KVTRandom random(static_cast<std::int32_t>(seed));
    ChangeBackground(candidates[static_cast<std::size_t>(
        random.Next(0, static_cast<std::int32_t>(candidates.size())))]);
}

void KVTGameLogic::CacheCurrentCustomizationOptions() {
    if (currentBackground && !currentBackground->isTemporaryUnlockOption)
        lastSavedBackground = currentBackground;
    if (currentCardBack && !currentCardBack->isTemporaryUnlockOption)
        lastSavedCardBack = currentCardBack;
    if (currentCardFace && !currentCardFace->isTemporaryUnlockOption)
        lastSavedCardFace = currentCardFace;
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
    auto add = [&p](const char* id, const char* name, const KVTResourceDefinition* d) {
        p[id] = d ? std::to_string(d->UniqueId) : std::string();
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
