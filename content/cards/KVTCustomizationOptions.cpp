/*
 * Answers lookups by id or name for the card faces, card backs and backgrounds that dress the
 * table. LoadRuntimeDefinitions copies the source lists into run-time lists and appends the
 * player's own card back and background; the face, back and background lookups read those copies,
 * so the sources must be filled first. Card-spot backgrounds are searched in their source list
 * directly. The two custom entries stay listed whether or not their files exist, and their
 * IsActive looks at the disk on every call, so a photo that appears or vanishes counts at the next
 * lookup that asks for an active entry.
 */
#include "content/cards/KVTCustomizationOptions.h"

#include <algorithm>
#include <system_error>

#include "content/cards/KVTStandardCardArt.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/extensions/StringExtensions.h"
#include "game/base/services/KVTIUIManager.h"

namespace KVT::Common {

namespace fs = std::filesystem;

namespace {

// The error_code overload reports failure instead of throwing, so a missing file, a directory or
// an unreadable path gives false.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Portrait is the answer while there is no UI manager, and for any orientation other than
// Landscape.
bool Portrait() {
    const auto* ui = UI::KVTIUIManager::instance();
    return !ui || ui->currentLayout().orientation != UI::KVTLayout::Landscape;
}

// Ignores IsActive, so the custom id finds its entry even with no photo on disk. With duplicate
// ids the first in the list wins.
template <typename T>
std::shared_ptr<T> ForId(const std::vector<std::shared_ptr<T>>& list, std::int32_t id) {
    for (const auto& d : list)
        if (d && d->UniqueId == id) return d;
    return nullptr;
}

// The active definition of that id; else the first default one available on
// this device; else the first available; else the first.
template <typename T>
std::shared_ptr<T> ForIdOrDefault(const std::vector<std::shared_ptr<T>>& list, std::int32_t id) {
    // Of the three passes, this one alone asks IsActive. With the custom id and no photo it finds
    // nothing, and the passes below choose a default instead.
    for (const auto& d : list)
        if (d && d->IsActive() && d->UniqueId == id) return d;
    for (const auto& d : list)
        if (d && d->isDefault && d->IsOptionAvailableForDeviceType()) return d;
    for (const auto& d : list)
        if (d && d->IsOptionAvailableForDeviceType()) return d;
    // Reached when nothing is available on this device. An empty list gives null, so callers still
    // have to check the result.
    return list.empty() ? nullptr : list.front();
}

}  // namespace

KVTCustomBackgroundDefinition::KVTCustomBackgroundDefinition(fs::path persistentDataPath)
    : folder_(std::move(persistentDataPath)) {
    // INT32_MIN keeps clear of the ids that MakeStandard counts up from 1. The custom card back
    // uses the same number without a clash, because backs and backgrounds live in separate lists.
    UniqueId = displayOrder = CUSTOM_BACKGROUND_ID;
    name = "CustomBackground";
    scaleMode = BgScaleMode::ScaleToFit;
    verticalJustification = BgLandscapeCropMode::Center;
}

fs::path KVTCustomBackgroundDefinition::GetPortraitName() const {
    return folder_ / Extensions::SafeFormat(CUSTOM_BACKGROUND_BASE_FILE_NAME, PORTRAIT_NAME);
}
fs::path KVTCustomBackgroundDefinition::GetLandscapeName() const {
    return folder_ / Extensions::SafeFormat(CUSTOM_BACKGROUND_BASE_FILE_NAME, LANDSCAPE_NAME);
}
// Formatted twice: "por" becomes "por_thumb", then "CustomBackground_por_thumb.jpg". NoteLoaded
// recognises thumbnails by that "_thumb".
fs::path KVTCustomBackgroundDefinition::GetPortraitThumbnailName() const {
    return folder_ /
           Extensions::SafeFormat(
               CUSTOM_BACKGROUND_BASE_FILE_NAME,
               Extensions::SafeFormat(CUSTOM_BACKGROUND_PREVIEW_BASE_FILE_NAME, PORTRAIT_NAME));
}
fs::path KVTCustomBackgroundDefinition::GetLandscapeThumbnailName() const {
    return folder_ /
           Extensions::SafeFormat(
               CUSTOM_BACKGROUND_BASE_FILE_NAME,
               Extensions::SafeFormat(CUSTOM_BACKGROUND_PREVIEW_BASE_FILE_NAME, LANDSCAPE_NAME));
}

// Both files are required because GetDefaultAssetPath may ask for either one; with a single photo
// saved the background counts as absent.
bool KVTCustomBackgroundDefinition::IsActive() const {
    return Exists(GetLandscapeName()) && Exists(GetPortraitName());
}

fs::path KVTCustomBackgroundDefinition::GetDefaultAssetPath() const {
    return Portrait() ? GetPortraitName() : GetLandscapeName();
}

// The name is tested for the thumbnail mark and not stored. What is kept is the path for the
// orientation at the time of this call.
void KVTCustomBackgroundDefinition::NoteLoaded(const std::string& assetName) {
    if (assetName.find("_thumb") == std::string::npos) lastLoadedFile = GetDefaultAssetPath();
}

std::shared_ptr<Engine::Texture> KVTCustomBackgroundDefinition::LoadDefaultAsset(
    Engine::Resources&) {
    const fs::path path = GetDefaultAssetPath();
    // Recorded whether or not the load below succeeds; a failed load is logged and returns null.
    NoteLoaded(path.string());
    std::string error;
    auto texture = Engine::Texture::LoadFile(path, &error);
    if (!texture) KVTLogger::LogError("Custom background " + path.string() + ": " + error);
    return texture;
}

// True before the first load, while lastLoadedFile is empty, and after a turn: with the "por" file
// recorded and landscape now current, the paths differ. Paths are compared, not file contents.
bool KVTCustomBackgroundDefinition::ShouldReloadBackground() const {
    return lastLoadedFile != GetDefaultAssetPath();
}

KVTCustomCardBackDefinition::KVTCustomCardBackDefinition(fs::path persistentDataPath)
    : folder_(std::move(persistentDataPath)) {
    UniqueId = displayOrder = CUSTOM_CARD_BACK_ID;
    name = "CustomCardBack";
    // The stem drops the extension, so "CustomBack.png" gives "CustomBack".
    resourceName = fs::path(CUSTOM_CARD_BACK_FILE_NAME).stem().string();
    definitions.emplace_back();  // serves any layout
}

bool KVTCustomCardBackDefinition::IsActive() const {
    return Exists(GetCustomCardBackFilePath());
}

KVTCustomizationOptions::KVTCustomizationOptions(fs::path persistentDataPath)
    : folder_(std::move(persistentDataPath)) {}

std::unique_ptr<KVTCustomizationOptions> KVTCustomizationOptions::MakeStandard(
    fs::path persistentDataPath) {
    auto options = std::make_unique<KVTCustomizationOptions>(std::move(persistentDataPath));
    KVTStandardCardArt art = KVTStandardCardArt::Make();
    options->cardFaces = std::move(art.faces);
    options->cardBacks = std::move(art.backs);
    options->cardShadows = std::move(art.shadows);
    // Ids run from 1 to 3 in list order, which makes felt_green the default background.
    std::int32_t id = 1;
    for (const char* felt : {"felt_green", "felt_blue", "felt_red"}) {
        auto bg = std::make_shared<KVTBackgroundDefinition>();
        bg->UniqueId = bg->displayOrder = id;
        bg->isDefault = id == 1;
        bg->name = felt;
        bg->bundleName = "cards/backgrounds";
        bg->resourceName = bg->miniAsset = felt;
        options->backgrounds.push_back(std::move(bg));
        ++id;
    }
    // Has to follow the filling of the lists above, because it copies them as they stand.
    options->LoadRuntimeDefinitions();
    return options;
}

// Starts the run-time lists afresh: backgrounds added by AddDynamicBackgrounds are dropped, and
// the custom entries are new objects with no photo recorded. The Update methods change the sources
// alone, so their lists show up in lookups after the next call of this. Copies and sources share
// the same definition objects.
void KVTCustomizationOptions::LoadRuntimeDefinitions() {
    runTimeCardFaces = cardFaces;
    runTimeCardBacks = cardBacks;
    runTimeCardBacks.push_back(std::make_shared<KVTCustomCardBackDefinition>(folder_));
    runTimeBackgrounds = backgrounds;
    runTimeBackgrounds.push_back(std::make_shared<KVTCustomBackgroundDefinition>(folder_));
}

std::shared_ptr<KVTCardFaceDefinition> KVTCustomizationOptions::GetCardFaceForId(
    std::int32_t id) const {
    return ForId(runTimeCardFaces, id);
}
std::shared_ptr<KVTCardBackDefinition> KVTCustomizationOptions::GetCardBackForId(
    std::int32_t id) const {
    return ForId(runTimeCardBacks, id);
}
std::shared_ptr<KVTBackgroundDefinition> KVTCustomizationOptions::GetBackgroundForId(
    std::int32_t id) const {
    return ForId(runTimeBackgrounds, id);
}
std::shared_ptr<KVTCardStackBackgroundDefinition>
KVTCustomizationOptions::GetCardSpotBackgroundForId(std::int32_t id) const {
    return ForId(cardspotBackgrounds, id);
}
std::shared_ptr<KVTCardFaceDefinition> KVTCustomizationOptions::GetCardFaceForIdOrDefault(
    std::int32_t id) const {
    return ForIdOrDefault(runTimeCardFaces, id);
}
std::shared_ptr<KVTCardBackDefinition> KVTCustomizationOptions::GetCardBackForIdOrDefault(
    std::int32_t id) const {
    return ForIdOrDefault(runTimeCardBacks, id);
}
std::shared_ptr<KVTBackgroundDefinition> KVTCustomizationOptions::GetBackgroundForIdOrDefault(
    std::int32_t id) const {
    return ForIdOrDefault(runTimeBackgrounds, id);
}
std::shared_ptr<KVTCardStackBackgroundDefinition>
KVTCustomizationOptions::GetCardSpotBackgroundForIdOrDefault(std::int32_t id) const {
    return ForIdOrDefault(cardspotBackgrounds, id);
}

// There is no fallback here: an unknown name, or a face that is not active, gives null.
std::shared_ptr<KVTCardFaceDefinition> KVTCustomizationOptions::GetCardFaceWithName(
    const std::string& faceName) const {
    for (const auto& d : runTimeCardFaces)
        if (d && d->IsActive() && d->name == faceName) return d;
    return nullptr;
}

void KVTCustomizationOptions::AddDynamicBackgrounds(
    const std::vector<std::shared_ptr<KVTBackgroundDefinition>>& list) {
    // Works on the run-time list, so new ones land after the custom entry.
    std::vector<std::shared_ptr<KVTBackgroundDefinition>> merged = runTimeBackgrounds;
    for (const auto& bg : list) {
        if (!bg) continue;
        // The search also covers entries added earlier in this loop, so when the list holds a new
        // id twice the later one wins. A replaced entry keeps its place in the order.
        auto it = std::find_if(merged.begin(), merged.end(),
                               [&](const auto& d) { return d && d->UniqueId == bg->UniqueId; });
        if (it != merged.end())
            *it = bg;
        else
            merged.push_back(bg);
    }
    runTimeBackgrounds = std::move(merged);
}

// Uses the fallback lookup, so an id that matches no active face yields a default face rather than
// null, as long as there are faces at all.
std::shared_ptr<KVTCardFaceDefinition> KVTCustomizationOptions::GetDarkModeCardFaceDefinition()
    const {
    return GetCardFaceForIdOrDefault(darkModeDefinition.darkModeCardFaceID);
}
std::shared_ptr<KVTCardBackDefinition> KVTCustomizationOptions::GetDarkModeCardBackDefinition()
    const {
    return GetCardBackForIdOrDefault(darkModeDefinition.darkModeCardBackID);
}
std::shared_ptr<KVTBackgroundDefinition> KVTCustomizationOptions::GetDarkModeBackgroundDefinition()
    const {
    return GetBackgroundForIdOrDefault(darkModeDefinition.darkModeBackgroundID);
}

// Compares objects rather than ids, since a face, a back and a background can share a number.
// Through the fallback, a default definition also counts when the dark-mode id matches nothing
// active. The darkModeAvailable flag is not consulted.
bool KVTCustomizationOptions::IsResourceDefinitionForDarkMode(
    const KVTResourceDefinition* definition) const {
    // Without this check, null would match a lookup that came back empty.
    if (definition == nullptr) return false;
    return definition == GetDarkModeBackgroundDefinition().get() ||
           definition == GetDarkModeCardFaceDefinition().get() ||
           definition == GetDarkModeCardBackDefinition().get();
}

}  // namespace KVT::Common
