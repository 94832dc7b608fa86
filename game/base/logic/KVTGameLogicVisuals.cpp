/*
 * Holds the player's current look (background, card face, card back, card spot and shadow), reads
 * and writes it by id, and hands it to the playfield and the card loader. Loading fills two sets:
 * the current look and the last saved one, and the caching step leaves lent looks out of the
 * second so that the restore step can go back to it. A new face or back travels through the
 * loader: ConfigureCardLoader passes it on, and the loader's atlas-changed event brings
 * HandleCardAtlasChanged, which rebuilds the deck. Backgrounds skip the loader and go straight to
 * the playfield.
 */
#include <utility>

#include "engine/core/World.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/logic/KVTStoredLookId.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIDownloadableContentManager.h"
#include "game/base/services/KVTIUIManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

namespace {
// Falls back to the first entry of the list, so the order of the definitions matters. With an
// empty list the result is null, and callers can still end up without a look.
template <typename T>
std::shared_ptr<T> OrDefault(std::shared_ptr<T> found,
                             const std::vector<std::shared_ptr<T>>& list) {
    return found ? found : (list.empty() ? nullptr : list.front());
}
}  // namespace

// An id is written only when its look is set, so an unset look leaves its key alone. With a lent
// face 12 and a last saved face 3, the current-face key receives 3.
void KVTGameLogic::SaveCustomizationData(KVTIStorageWriter& writer) {
    // A lent look is never saved: the player's own choice is.
    auto face = currentCardFace && currentCardFace->IsTemporaryUnlockOption() ? lastSavedCardFace
                                                                              : currentCardFace;
    auto back = currentCardBack && currentCardBack->IsTemporaryUnlockOption() ? lastSavedCardBack
                                                                              : currentCardBack;
    auto bg = currentBackground && currentBackground->IsTemporaryUnlockOption()
                  ? lastSavedBackground
                  : currentBackground;
    if (face) writer.SetInt(CURRENT_CARD_FACE_CHOICE, face->UniqueId());
    if (back) writer.SetInt(CURRENT_CARD_BACK_CHOICE, back->UniqueId());
    if (bg) writer.SetInt(CURRENT_BACKGROUND_CHOICE, bg->UniqueId());
    // The card spot has no last saved counterpart, so it is written as it stands, with no test for
    // a lent one.
    if (currentCardSpot) writer.SetInt(CURRENT_CARDSPOT_CHOICE, currentCardSpot->UniqueId());
    if (lastSavedBackground) writer.SetInt(LAST_BACKGROUND_CHOICE, lastSavedBackground->UniqueId());
    if (lastSavedCardFace) writer.SetInt(LAST_CARD_FACE_CHOICE, lastSavedCardFace->UniqueId());
    if (lastSavedCardBack) writer.SetInt(LAST_CARD_BACK_CHOICE, lastSavedCardBack->UniqueId());
}

std::int32_t KVTGameLogic::GetDefaultCardFaceId() const {
    // The UI manager keeps the device's tablet answer; before it exists the
    // screen rule itself decides.
    auto* ui = UI::KVTIUIManager::instance();
    const bool tablet = ui ? ui->isTablet() : KVTUtil::IsDeviceTablet();
    return tablet ? DEFAULT_TABLET_FACE_ID : DEFAULT_PHONE_FACE_ID;
}

// The built-in list is searched first, and the downloadable content manager is asked only when
// that fails. Id 0 is never passed to it, while negative ids are.
std::shared_ptr<KVTBackgroundDefinition> KVTGameLogic::FindBackground(std::int32_t id) const {
    if (auto found = FindDefinition(backgroundDefinitions, id)) return found;
    auto* dlc = KVTIDownloadableContentManager::instance();
    return id != 0 && dlc ? dlc->GetBackgroundForId(id) : nullptr;
}

std::shared_ptr<KVTBackgroundDefinition> KVTGameLogic::LoadBackground(
    std::string_view key, const KVTIStorageReader& reader) const {
    // -1 stands for "nothing stored", so a stored -1 would read the same as a missing key and
    // return null before any lookup.
    const std::int32_t id = reader.GetInt(key, -1);
    return id == -1 ? nullptr : CheckedLookId(FindBackground(id), key, id, reader);
}

// Two different defaults are possible here. With nothing stored, the lookup uses the device's
// default id; with a stored id that yields no face, the first face of the list is taken. Both
// apply only if shouldReturnDefault is set; otherwise the caller gets null and chooses its own
// fallback.
std::shared_ptr<KVTCardFaceDefinition> KVTGameLogic::LoadCardFace(std::string_view key,
                                                                  const KVTIStorageReader& reader,
                                                                  bool shouldReturnDefault) const {
    const std::int32_t id = reader.GetInt(key, -1);
    if (id == -1 && !shouldReturnDefault) return nullptr;
    auto face = id == -1 ? FindDefinition(cardFaceDefinitions, GetDefaultCardFaceId())
                         : CheckedLookId(FindDefinition(cardFaceDefinitions, id), key, id, reader);
    return face || !shouldReturnDefault ? face : OrDefault(face, cardFaceDefinitions);
}

// Unlike the face, a missing key reads as id 0 and goes through the same lookup as a stored id, so
// there is no separate branch for an empty store.
std::shared_ptr<KVTCardBackDefinition> KVTGameLogic::LoadCardBack(std::string_view key,
                                                                  const KVTIStorageReader& reader,
                                                                  bool shouldReturnDefault) const {
    const std::int32_t id = reader.GetInt(key, 0);
    auto back = CheckedLookId(FindDefinition(cardBackDefinitions, id), key, id, reader);
    return back || !shouldReturnDefault ? back : OrDefault(back, cardBackDefinitions);
}

// Works one way: it can turn dark mode off but never on. One differing part is enough, so a dark
// background and face with another back clears the flag. The comparison is by pointer, so the
// options must hand out the same definition objects that the current look holds.
void KVTGameLogic::UpdateDarkModeSettingState() {
    auto* gm = KVTGameManagerBase::instance();
    if (gm == nullptr || !darkModeAvailable() || !gm->baseSettings.isDarkModeEnabled) return;
    const KVTCustomizationOptions& options = *playCustomizationOptions;
    if (currentBackground != options.GetDarkModeBackgroundDefinition() ||
        currentCardFace != options.GetDarkModeCardFaceDefinition() ||
        currentCardBack != options.GetDarkModeCardBackDefinition())
        gm->baseSettings.isDarkModeEnabled = false;
}

std::shared_ptr<KVTCardStackBackgroundDefinition> KVTGameLogic::LoadCardSpot(
    const KVTIStorageReader& reader) const {
    const std::int32_t id = reader.GetInt(CURRENT_CARDSPOT_CHOICE, 0);
    return OrDefault(
        CheckedLookId(FindDefinition(cardSpotDefinitions, id), CURRENT_CARDSPOT_CHOICE, id, reader),
        cardSpotDefinitions);
}

// The order matters: the current look is settled first because the last saved look falls back on
// it.
void KVTGameLogic::LoadCustomizationData(KVTIStorageReader& reader) {
    // A choice counts as reverted only when one was stored and can no longer
    // be found: a store that never held a choice (a start before the first
    // save of the look) simply takes the default, with nothing to announce.
    currentBackground = LoadBackground(CURRENT_BACKGROUND_CHOICE, reader);
    // Must be worked out before the default is filled in below, since after that currentBackground
    // no longer shows that the lookup failed.
    revertedBgToDefault = !currentBackground && reader.HasKey(CURRENT_BACKGROUND_CHOICE);
    if (!currentBackground)
        currentBackground = OrDefault(
            FindDefinition(backgroundDefinitions, GetDefaultBackgroundId()), backgroundDefinitions);
    // The face asks for its default straight away, so a lost face is replaced without a reverted
    // flag.
    currentCardFace = LoadCardFace(CURRENT_CARD_FACE_CHOICE, reader, true);
    // No default is requested here, because a null result is what tells the next line that the
    // stored back is gone.
    currentCardBack = LoadCardBack(CURRENT_CARD_BACK_CHOICE, reader, false);
    revertedCardBackToDefault = !currentCardBack && reader.HasKey(CURRENT_CARD_BACK_CHOICE);
    if (!currentCardBack)
        currentCardBack = OrDefault(FindDefinition(cardBackDefinitions, 0), cardBackDefinitions);
    currentCardSpot = LoadCardSpot(reader);
    lastSavedBackground = LoadBackground(LAST_BACKGROUND_CHOICE, reader);
    if (!lastSavedBackground) lastSavedBackground = currentBackground;
    lastSavedCardFace = LoadCardFace(LAST_CARD_FACE_CHOICE, reader, false);
    if (!lastSavedCardFace) lastSavedCardFace = currentCardFace;
    lastSavedCardBack = LoadCardBack(LAST_CARD_BACK_CHOICE, reader, false);
    if (!lastSavedCardBack) lastSavedCardBack = currentCardBack;
    // Comes last because it compares all three current looks with the dark mode set.
    UpdateDarkModeSettingState();
}

// A null face or back means "keep the current one", so a caller can change just one of them. The
// loader is configured once even when both change, and forceReload configures it even when neither
// does.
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

// Null is accepted as a value here and replaces the current shadow, unlike a null face or back in
// ChangeCardVisuals. The deck is also rebuilt directly, without waiting for the loader's event.
void KVTGameLogic::ChangeCardShadow(std::shared_ptr<KVTCardShadowDefinition> shadow) {
    if (shadow == currentCardShadow) return;
    currentCardShadow = std::move(shadow);
    ConfigureCardLoader();
    if (auto* p = playfieldBase())
        p->RebuildDeckVisuals(currentCardFace.get(), GetCurrentCardBackForPlayfield(),
                              currentCardShadow.get());
}

namespace {
// The loader is looked up afresh on each call, so nothing here holds on to one that has been
// replaced. Null means there is no manager or no loader.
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
    // Remembering the pointer prevents a second subscription to the same loader, which would run
    // HandleCardAtlasChanged twice for one change. A different loader gets its own.
    subscribedLoader_ = loader;
}

void KVTGameLogic::ConfigureCardLoader() {
    auto* loader = SceneCardLoader();
    if (loader == nullptr) return;
    // Subscribing before Configure means that an atlas change raised during that call is already
    // heard.
    SubscribeToCardLoader();
    loader->Configure(currentCardFace.get(), GetCurrentCardBackForPlayfield(),
                      currentCardShadow.get(), {});
}

// Without a loader nothing is loaded and onConfigured is not called.
void KVTGameLogic::LoadForLayout(std::function<void(bool)> onConfigured) {
    auto* loader = SceneCardLoader();
    if (loader == nullptr) return;
    // The orientation of the UI manager's current layout; portrait without one.
    auto* ui = UI::KVTIUIManager::instance();
    const bool portrait =
        !ui || ui->currentLayout().orientation != UI::KVTLayout::LayoutOrientations::Landscape;
    loader->LoadForLayout(
        portrait ? KVTLayoutOrientation::Portrait : KVTLayoutOrientation::Landscape,
        currentCardFace.get(), GetCurrentCardBackForPlayfield(), currentCardShadow.get(),
        onConfigured);
}

// Builds the deck anew from the supported suits and ranks, then dresses it. The bool argument is
// ignored, so the same work is done for either value.
void KVTGameLogic::OnInitialCardConfigure(bool) {
    auto* p = playfieldBase();
    if (p != nullptr) {
        // The stacks let go of the cards first, so none keeps a destroyed
        // card; destroying the cards also makes the next build certain to run.
        p->ClearAllStacks();
        if (auto* deck = p->deck()) deck->DestroyAllCards();
        const auto suits = supportedSuits();
        const auto ranks = supportedRanks();
        p->InitializeDeck(SceneCardLoader(), suits, ranks);
        p->RebuildDeckVisuals(currentCardFace.get(), GetCurrentCardBackForPlayfield(),
                              currentCardShadow.get());
    }
    // The background may have been chosen while there was no playfield, so it is applied again
    // here.
    ChangeBackground(currentBackground);
    // One missing entry is enough to run the caching step, which then refreshes all three that are
    // not lent.
    if (!lastSavedBackground || !lastSavedCardFace || !lastSavedCardBack)
        CacheCurrentCustomizationOptions();
}

// Hint cards are given currentCardBack itself, while the deck gets the back that
// GetCurrentCardBackForPlayfield returns.
void KVTGameLogic::HandleCardAtlasChanged() {
    auto* p = playfieldBase();
    // Without a playfield the width-to-height ratio falls back to 2:3, so a card 60 wide counts as
    // 90 high.
    if (auto* h = hintManagerBase(); h && SceneCardLoader())
        h->UpdateHintCardVisuals(*SceneCardLoader(), currentCardFace.get(), currentCardBack.get(),
                                 p ? p->GetCardWidthHeightRatio() : 2.0f / 3.0f);
    if (p)
        p->RebuildDeckVisuals(currentCardFace.get(), GetCurrentCardBackForPlayfield(),
                              currentCardShadow.get());
}

// A null background is ignored, so the current one is never cleared this way. The choice is kept
// even when there is no playfield to show it.
void KVTGameLogic::ChangeBackground(std::shared_ptr<KVTBackgroundDefinition> background) {
    if (!background) return;
    currentBackground = std::move(background);
    ApplyGivenBackgroundToPlayfield(*currentBackground);
}

void KVTGameLogic::ApplyGivenBackgroundToPlayfield(KVTBackgroundDefinition& background) {
    if (auto* p = playfieldBase()) p->ChangeBackground(&background);
}

void KVTGameLogic::TransitionBackground(std::shared_ptr<KVTBackgroundDefinition> background) {
    if (!background) return;
    // With no earlier background there is nothing to blend from, so the new one is set at once.
    if (!currentBackground) {
        ChangeBackground(std::move(background));
        return;
    }
    // The local pointer keeps the old definition alive while the playfield is called with raw
    // pointers to both.
    auto old = std::exchange(currentBackground, std::move(background));
    if (auto* p = playfieldBase())
        p->TransitionBackground(old.get(), currentBackground.get(), 2.0f);
}

void KVTGameLogic::ChangeToRandomBackground(std::uint32_t seed) {
    // The last entry is the player's own photo; a photo (negative id) is never
    // picked by chance, and with nothing else to pick the background stays.
    std::vector<std::shared_ptr<KVTBackgroundDefinition>> candidates;
    // Writing i + 1 < size() rather than i < size() - 1 matters for an empty list, where the
    // unsigned subtraction would wrap to a huge number. For ids 0, 4, -2, 7 and a last entry, the
    // candidates are 0, 4 and 7.
    for (std::size_t i = 0; i + 1 < backgroundDefinitions.size(); ++i) {
        const auto& bg = backgroundDefinitions[i];
        if (bg && bg->UniqueId() >= 0) candidates.push_back(bg);
    }
    if (candidates.empty()) return;
    KVTRandom random(static_cast<std::int32_t>(seed));
    ChangeBackground(candidates[static_cast<std::size_t>(
        random.Next(0, static_cast<std::int32_t>(candidates.size())))]);
}

// A lent look is passed over, so the entry cached before it stays. After wearing back 2 and then a
// lent back 9, the cache still holds 2.
void KVTGameLogic::CacheCurrentCustomizationOptions() {
    if (currentBackground && !currentBackground->IsTemporaryUnlockOption())
        lastSavedBackground = currentBackground;
    if (currentCardBack && !currentCardBack->IsTemporaryUnlockOption())
        lastSavedCardBack = currentCardBack;
    if (currentCardFace && !currentCardFace->IsTemporaryUnlockOption())
        lastSavedCardFace = currentCardFace;
}

// Parts that already match are left alone, which avoids a needless loader run. A null cached entry
// changes nothing, because both change methods ignore null.
void KVTGameLogic::RestoreCachedCustomizationOptions() {
    if (lastSavedCardFace != currentCardFace || lastSavedCardBack != currentCardBack)
        ChangeCardVisuals(lastSavedCardFace, lastSavedCardBack, false);
    if (lastSavedBackground != currentBackground) ChangeBackground(lastSavedBackground);
}

// isTablet affects only the event name; the parameters are the same for both.
void KVTGameLogic::ReportAnalyticsForVisuals(bool isTablet) {
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (analytics == nullptr) return;
    Platform::AnalyticsParameters p;
    auto add = [&p](const char* id, const char* name, const KVTResourceDefinition* d) {
        // A missing definition sends empty strings, so the event carries the same set of keys
        // whatever is set.
        p[id] = d ? std::to_string(d->UniqueId()) : std::string();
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
