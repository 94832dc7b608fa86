/*
 * Keeps the run-time lists of card faces, card backs and backgrounds apart from the source lists
 * and answers lookups by id or name. LoadRuntimeDefinitions has to run after the sources are
 * filled, because lookups in those three lists see only the copies it makes. Card-spot backgrounds
 * have no run-time copy and are searched directly. The dark-mode getters go through the same
 * lookups with fallback, so they too depend on that order.
 */
#include "game/base/customization/KVTCustomizationOptions.h"

#include <algorithm>
#include <typeinfo>

#include "foundations/logging/KVTLogger.h"
#include "game/base/customization/KVTCustomBackgroundDefinition.h"
#include "game/base/customization/KVTCustomCardBackDefinition.h"

namespace KVT::Common {

namespace fs = std::filesystem;

namespace {

// Ignores IsActive, so a custom entry is found by its id even while its picture file is missing.
// With duplicate ids the first one wins.
template <typename T>
std::shared_ptr<T> ForId(const std::vector<std::shared_ptr<T>>& list, std::int32_t id) {
    for (const auto& d : list)
        if (d && d->UniqueId() == id) return d;
    return nullptr;
}

// The active definition of that id; else the first default one available on
// this device; else the first available; else the first.
template <typename T>
std::shared_ptr<T> GetDefinitionForIdOrDefault(const std::vector<std::shared_ptr<T>>& list,
                                               std::int32_t id) {
    for (const auto& d : list)
        if (d && d->IsActive() && d->UniqueId() == id) return d;
    // The fallback passes do not ask IsActive. For example, asking for INT32_MIN while the custom
    // file is missing fails the first pass and ends here with the default entry.
    for (const auto& d : list)
        if (d && d->IsDefault() && d->IsOptionAvailableForDeviceType()) return d;
    for (const auto& d : list)
        if (d && d->IsOptionAvailableForDeviceType()) return d;
    // Null comes back for an empty list; otherwise the first entry is returned as it stands, even
    // if it is null.
    return list.empty() ? nullptr : list.front();
}

// A copy of every definition, in order, so that what the game changes on its
// run-time options (a reward unlocking one) leaves the catalogue's as read.
template <typename T>
std::vector<std::shared_ptr<T>> Clones(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> copies;
    copies.reserve(list.size());
    for (const auto& d : list) {
        // Null entries are dropped, so the copy can be shorter than its source.
        if (!d) continue;
        // Clone returns the base type. A subclass that inherits its parent's Clone would come back
        // as the parent, without its own fields, and comparing the dynamic types catches that.
        std::shared_ptr<KVTResourceDefinition> copy = d->Clone();
        // A kind that cannot copy itself whole is shared rather than cut down.
        if (!copy || typeid(*copy) != typeid(*d)) {
            KVTLogger::LogErrorFormat("The definition {0} cannot be copied; it is shared", d->name);
            copies.push_back(d);
            continue;
        }
        // The static cast is sound because the copy has just been shown to have the same dynamic
        // type as d, which is a T.
        copies.push_back(std::static_pointer_cast<T>(std::move(copy)));
    }
    return copies;
}

}  // namespace

KVTCustomizationOptions::KVTCustomizationOptions(fs::path persistentDataPath)
    : folder_(std::move(persistentDataPath)) {}

// Rebuilds the three lists from scratch, so backgrounds merged earlier by AddDynamicBackgrounds
// are gone after a second call, as are changes made to the old copies. The two custom entries
// share the id INT32_MIN without clashing, since they sit in separate lists.
void KVTCustomizationOptions::LoadRuntimeDefinitions() {
    runTimeCardFaces = Clones(cardFaces);
    runTimeCardBacks = Clones(cardBacks);
    runTimeCardBacks.push_back(std::make_shared<KVTCustomCardBackDefinition>(folder_));
    runTimeBackgrounds = Clones(backgrounds);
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
    return GetDefinitionForIdOrDefault(runTimeCardFaces, id);
}
std::shared_ptr<KVTCardBackDefinition> KVTCustomizationOptions::GetCardBackForIdOrDefault(
    std::int32_t id) const {
    return GetDefinitionForIdOrDefault(runTimeCardBacks, id);
}
std::shared_ptr<KVTBackgroundDefinition> KVTCustomizationOptions::GetBackgroundForIdOrDefault(
    std::int32_t id) const {
    return GetDefinitionForIdOrDefault(runTimeBackgrounds, id);
}
std::shared_ptr<KVTCardStackBackgroundDefinition>
KVTCustomizationOptions::GetCardSpotBackgroundForIdOrDefault(std::int32_t id) const {
    return GetDefinitionForIdOrDefault(cardspotBackgrounds, id);
}

// Unlike the lookups by id, this one skips inactive faces and has no fallback: an unknown name
// gives null.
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
        // The search runs over the merged list, so an id that occurs twice in the input ends up
        // once, with the later definition. With ids 5, 7 and the custom one present, adding 7 and
        // 9 gives 5, the new 7, the custom one, 9.
        auto it = std::find_if(merged.begin(), merged.end(),
                               [&](const auto& d) { return d && d->UniqueId() == bg->UniqueId(); });
        // The definition itself is stored, not a clone, so it stays shared with the caller.
        if (it != merged.end())
            *it = bg;
        else
            merged.push_back(bg);
    }
    runTimeBackgrounds = std::move(merged);
}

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

// Compares addresses, not ids: the run-time copy matches, while the source definition it was
// cloned from does not. If a dark-mode id is not found, the fallback entry is the one that counts.
// The darkModeAvailable flag is not consulted.
bool KVTCustomizationOptions::IsResourceDefinitionForDarkMode(
    const KVTResourceDefinition* definition) const {
    // Without this check null would match whenever a getter returns null, as it does for an empty
    // list.
    if (definition == nullptr) return false;
    return definition == GetDarkModeBackgroundDefinition().get() ||
           definition == GetDarkModeCardFaceDefinition().get() ||
           definition == GetDarkModeCardBackDefinition().get();
}

}  // namespace KVT::Common
