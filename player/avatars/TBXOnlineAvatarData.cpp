/*
 * Keeps one composed avatar as five component ids beside cached catalogue entries, and reads,
 * writes, compares and randomly fills those ids. The ids are the lasting state: the text carries
 * only them, and a cached entry counts only while its id equals the field. A record from
 * AvatarDataFromString therefore has no entries until ResolveDefinitions looks them up. The random
 * fill writes only unset ids and caches nothing, so it too needs ResolveDefinitions before the
 * hash or a renderer can use the result. Lookups go through the catalogue's sorted lists, which
 * hold no empty entries.
 */
#include "player/avatars/TBXOnlineAvatarData.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace TBX::Avatars {
namespace {

// A composed avatar's text is a few dozen characters; anything far longer is
// not one and is not parsed.
constexpr std::size_t kMaxTextLength = 4096;

// The id fields are public and can be written directly, so the cached entry is checked on each
// read. With entry 3 cached and the id changed to 5, the entry is dropped; setting the id back to
// 3 does not bring it back.
template <typename T>
std::shared_ptr<const T> Matching(std::shared_ptr<const T>& cached, std::int32_t id) {
    if (cached && cached->UniqueId() != id) cached.reset();
    return cached;
}

template <typename T>
void Store(std::shared_ptr<const T>& cached, std::int32_t& id, std::shared_ptr<const T> d) {
    // The id is read before the move empties d. Without an entry the cache is cleared but the id
    // stays, so the record can still be resolved later.
    if (d) id = d->UniqueId();
    cached = std::move(d);
}

// Dereferences each entry unchecked, so pass a sorted list and not the raw array, which may hold
// empty entries.
template <typename T>
std::shared_ptr<const T> FindById(const DefinitionList<T>& list, std::int32_t id) {
    for (const auto& d : list) {
        if (d->UniqueId() == id) return d;
    }
    return nullptr;
}

// A missing key or a value that is not a whole number, such as 2.0 or "2", reads as unset.
std::int32_t ReadId(const nlohmann::json& object, std::string_view key) {
    const auto it = object.find(key);
    if (it == object.end()) return TBXOnlineAvatarData::UNSET_COMPONENT_ID;
    // Asked first because the library's is_number_integer is also true for unsigned numbers. Both
    // branches keep only the low 32 bits: 4294967298 reads as 2, and 4294967295 as -1, which is
    // unset.
    if (it->is_number_unsigned()) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(it->get<std::uint64_t>()));
    }
    if (it->is_number_integer()) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(it->get<std::int64_t>()));
    }
    return TBXOnlineAvatarData::UNSET_COMPONENT_ID;
}

// Needs a count of at least 1, since clamp requires its lower bound not to exceed the upper. For 5
// entries the source is asked for 0 to 4, and a stray 5 is pulled back to 4. Without a source the
// first entry is taken.
std::int32_t DrawIndex(const TBXRandomRange& random, std::size_t count) {
    const auto n = static_cast<std::int32_t>(count);
    const std::int32_t i = random ? random(0, n) : 0;
    return std::clamp(i, 0, n - 1);
}

// Fills `id` when unset: with special logic from the candidates that pass
// `keep` (base: the first default one), else a plain pick among the active.
template <typename T, typename Keep>
void Fill(std::int32_t& id, const DefinitionList<T>& active, const TBXRandomRange& random,
          bool specialLogic, bool firstDefault, Keep keep) {
    // An id already set is never replaced, and with no active entries the id stays unset.
    if (id != TBXOnlineAvatarData::UNSET_COMPONENT_ID || active.empty()) return;
    if (specialLogic) {
        if (firstDefault) {
            for (const auto& d : active) {
                if (d->IsDefault()) {
                    id = d->UniqueId();
                    return;
                }
            }
        } else {
            // An empty candidate list is no failure: control falls through to the plain pick
            // below, so an avoided entry can still be chosen when nothing else is left.
            DefinitionList<T> candidates;
            for (const auto& d : active) {
                if (keep(*d)) candidates.push_back(d);
            }
            if (!candidates.empty()) {
                id = candidates[DrawIndex(random, candidates.size())]->UniqueId();
                return;
            }
        }
    }
    // Reached without special logic, when no active entry is the default, or when keep rejected
    // them all.
    id = active[DrawIndex(random, active.size())]->UniqueId();
}

// Collects one id field, named by the member pointer, from all records to avoid. No list gives an
// empty set, which excludes nothing.
std::set<std::int32_t> Ids(const std::vector<TBXOnlineAvatarData>* avoid,
                           std::int32_t TBXOnlineAvatarData::*field) {
    std::set<std::int32_t> out;
    if (avoid) {
        for (const auto& a : *avoid) out.insert(a.*field);
    }
    return out;
}

}  // namespace

// Const, yet it may reset the mutable cached entry, so concurrent calls on one record need outside
// locking. The same holds for the four accessors below.
std::shared_ptr<const AvatarBase> TBXOnlineAvatarData::baseDefinition() const {
    return Matching(base_, baseId);
}
std::shared_ptr<const AvatarHairstyle> TBXOnlineAvatarData::hairstyleDefinition() const {
    return Matching(hairstyle_, hairstyleId);
}
std::shared_ptr<const AvatarHairColor> TBXOnlineAvatarData::hairColorDefinition() const {
    return Matching(hairColor_, hairColorId);
}
std::shared_ptr<const AvatarOverlay> TBXOnlineAvatarData::overlayDefinition() const {
    return Matching(overlay_, overlayId);
}
std::shared_ptr<const AvatarHat> TBXOnlineAvatarData::hatDefinition() const {
    return Matching(hat_, hatId);
}
void TBXOnlineAvatarData::SetBaseDefinition(std::shared_ptr<const AvatarBase> d) {
    Store(base_, baseId, std::move(d));
}
void TBXOnlineAvatarData::SetHairstyleDefinition(std::shared_ptr<const AvatarHairstyle> d) {
    Store(hairstyle_, hairstyleId, std::move(d));
}
void TBXOnlineAvatarData::SetHairColorDefinition(std::shared_ptr<const AvatarHairColor> d) {
    Store(hairColor_, hairColorId, std::move(d));
}
void TBXOnlineAvatarData::SetOverlayDefinition(std::shared_ptr<const AvatarOverlay> d) {
    Store(overlay_, overlayId, std::move(d));
}
void TBXOnlineAvatarData::SetHatDefinition(std::shared_ptr<const AvatarHat> d) {
    Store(hat_, hatId, std::move(d));
}

// An id the catalogue does not know clears its cached entry but is itself kept, so ToString still
// writes it.
void TBXOnlineAvatarData::ResolveDefinitions(TBXOnlineAvatarDefinitions& c) {
    base_ = FindById(c.GetBases(false), baseId);
    hairstyle_ = FindById(c.GetHairstyles(false), hairstyleId);
    hairColor_ = FindById(c.GetHairColors(false), hairColorId);
    overlay_ = FindById(c.GetOverlays(false), overlayId);
    hat_ = FindById(c.GetHats(false), hatId);
}

// With base 3, hairstyle 7 and overlay 2 set, the result is
// {"vers":2,"base":3,"hair":7,"overlay":2}. Unset ids are left out, and ReadId turns a missing key
// back into unset, so the ids survive a round trip.
std::string TBXOnlineAvatarData::ToString() const {
    // Members in a fixed order: version first, then each set component.
    std::string out = "{\"vers\":" + std::to_string(CURRENT_VERSION);
    const std::pair<std::string_view, std::int32_t> members[] = {{BASE_ID_KEY, baseId},
                                                                 {HAIRSTYLE_ID_KEY, hairstyleId},
                                                                 {HAIR_COLOR_ID_KEY, hairColorId},
                                                                 {OVERLAY_ID_KEY, overlayId},
                                                                 {HAT_ID_KEY, hatId}};
    for (const auto& [key, id] : members) {
        if (id == UNSET_COMPONENT_ID) continue;
        out += ",\"";
        out += key;
        out += "\":" + std::to_string(id);
    }
    return out + "}";
}

TBXOnlineAvatarData TBXOnlineAvatarData::AvatarDataFromString(
    std::string_view text, TBXOnlineAvatarDefinitions* catalogue) {
    TBXOnlineAvatarData data;
    if (text.empty()) return data;
    if (text.size() > kMaxTextLength) {
        KVT::Common::KVTLogger::LogWarning("[Avatar] Refused an avatar text of " +
                                           std::to_string(text.size()) + " characters");
        return data;
    }
    // The false argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next line tests along with valid JSON that is not an object.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return data;
    // A missing version reads as -1. It is not logged below, but it passes the version <= 1 test,
    // so such text is migrated like an old one.
    std::int32_t version = ReadId(json, VERSION_KEY);
    // A version no build wrote (not a whole number, or out of range) is
    // named and read as the current one, with no migration of older ones.
    if (const auto it = json.find(VERSION_KEY);
        it != json.end() &&
        (!it->is_number_integer() || version < 0 || version > CURRENT_VERSION)) {
        KVT::Common::KVTLogger::LogError("Stored value \"" + std::string(VERSION_KEY) + "\" of " +
                                         it->dump() + " is outside [0, " +
                                         std::to_string(CURRENT_VERSION) + "]; " +
                                         std::to_string(CURRENT_VERSION) + " is used");
        version = CURRENT_VERSION;
    }
    data.baseId = ReadId(json, BASE_ID_KEY);
    data.hairstyleId = ReadId(json, HAIRSTYLE_ID_KEY);
    data.hairColorId = ReadId(json, HAIR_COLOR_ID_KEY);
    data.overlayId = ReadId(json, OVERLAY_ID_KEY);
    data.hatId = ReadId(json, HAT_ID_KEY);
    // Needs the catalogue; without one no hat is derived. For {"vers":1,"overlay":12} and a hat 4
    // paired with overlay 12, hatId becomes 4. If several hats share the overlay, the first by
    // display order wins.
    if (catalogue && version <= 1 && data.hatId == UNSET_COMPONENT_ID) {
        // Older avatars carried the hat as an overlay.
        for (const auto& hat : catalogue->GetHats(false)) {
            if (hat->pairedOverlayForMigration == data.overlayId) {
                data.hatId = hat->UniqueId();
                break;
            }
        }
    }
    return data;
}

// Inactive entries count as known, so an avatar stays valid after a component is deactivated. Only
// the hat may be unset.
bool TBXOnlineAvatarData::IsValid(TBXOnlineAvatarDefinitions& c) const {
    return FindById(c.GetBases(false), baseId) && FindById(c.GetHairstyles(false), hairstyleId) &&
           FindById(c.GetHairColors(false), hairColorId) &&
           FindById(c.GetOverlays(false), overlayId) &&
           (hatId == UNSET_COMPONENT_ID || FindById(c.GetHats(false), hatId));
}

// Compares the ids alone, resolved or not; two unset ids are equal, and a null record matches
// nothing.
bool TBXOnlineAvatarData::DoIdsMatch(const TBXOnlineAvatarData* other) const {
    return other && other->baseId == baseId && other->hairstyleId == hairstyleId &&
           other->hairColorId == hairColorId && other->overlayId == overlayId &&
           other->hatId == hatId;
}

// Goes by resolved entries, not by the id fields: base 3, hairstyle 7 and hair colour 1 with no
// overlay or hat give "3_7_1_-1_-1", and an id not yet resolved also shows as -1.
std::string TBXOnlineAvatarData::GetHashFromComponentDefinitions() const {
    auto id = [](const auto& d) { return std::to_string(d ? d->UniqueId() : -1); };
    return id(baseDefinition()) + "_" + id(hairstyleDefinition()) + "_" +
           id(hairColorDefinition()) + "_" + id(overlayDefinition()) + "_" + id(hatDefinition());
}

// Special logic takes the first default base in display order, so the keep argument is not
// consulted here.
void TBXOnlineAvatarData::SetAvatarBaseId(TBXOnlineAvatarDefinitions& c,
                                          const TBXRandomRange& random, bool specialLogic) {
    Fill(baseId, c.GetBases(true), random, specialLogic, true, [](const auto&) { return true; });
}
// Special logic also rules out default styles. With active styles 1 (default), 2 and 5 and 2
// avoided, only 5 remains; with 2 and 5 avoided, the pick is among all three again.
void TBXOnlineAvatarData::SetAvatarHairstyleId(TBXOnlineAvatarDefinitions& c,
                                               const TBXRandomRange& random, bool specialLogic,
                                               const std::set<std::int32_t>& avoid) {
    Fill(hairstyleId, c.GetHairstyles(true), random, specialLogic, false,
         [&](const AvatarHairstyle& d) { return !d.IsDefault() && !avoid.count(d.UniqueId()); });
}
void TBXOnlineAvatarData::SetAvatarHairColorId(TBXOnlineAvatarDefinitions& c,
                                               const TBXRandomRange& random, bool specialLogic,
                                               const std::set<std::int32_t>& avoid) {
    Fill(hairColorId, c.GetHairColors(true), random, specialLogic, false,
         [&](const AvatarHairColor& d) { return !avoid.count(d.UniqueId()); });
}
void TBXOnlineAvatarData::SetAvatarOverlayId(TBXOnlineAvatarDefinitions& c,
                                             const TBXRandomRange& random, bool specialLogic,
                                             const std::set<std::int32_t>& avoid) {
    Fill(overlayId, c.GetOverlays(true), random, specialLogic, false,
         [&](const AvatarOverlay& d) { return !avoid.count(d.UniqueId()); });
}
void TBXOnlineAvatarData::SetAvatarHatId(TBXOnlineAvatarDefinitions& c,
                                         const TBXRandomRange& random, bool specialLogic,
                                         const std::set<std::int32_t>& avoid) {
    Fill(hatId, c.GetHats(true), random, specialLogic, false,
         [&](const AvatarHat& d) { return !avoid.count(d.UniqueId()); });
}

// The components draw from the source in this fixed order, so reordering the calls changes what a
// seeded source yields. Without the optional components hatId is left as it was.
void TBXOnlineAvatarData::RandomizeUnsetComponentIds(TBXOnlineAvatarDefinitions& c,
                                                     const TBXRandomRange& random,
                                                     bool specialLogic,
                                                     const std::vector<TBXOnlineAvatarData>* avoid,
                                                     bool includeOptionalComponents) {
    SetAvatarBaseId(c, random, specialLogic);
    SetAvatarHairstyleId(c, random, specialLogic, Ids(avoid, &TBXOnlineAvatarData::hairstyleId));
    SetAvatarHairColorId(c, random, specialLogic, Ids(avoid, &TBXOnlineAvatarData::hairColorId));
    SetAvatarOverlayId(c, random, specialLogic, Ids(avoid, &TBXOnlineAvatarData::overlayId));
    if (includeOptionalComponents) {
        SetAvatarHatId(c, random, specialLogic, Ids(avoid, &TBXOnlineAvatarData::hatId));
    }
}

void TBXOnlineAvatarData::GenerateRandomizedAvatarWithRecentSpecialOpponents(
    TBXOnlineAvatarDefinitions& c, const TBXRandomRange& random,
    const TBXSpecialOpponentHats* specialOpponents) {
    RandomizeUnsetComponentIds(c, random, true, nullptr, false);
    // A hat set beforehand is kept and uses up no draws.
    if (hatId != UNSET_COMPONENT_ID) return;
    auto draw = [&](std::int32_t lo, std::int32_t hi) { return random ? random(lo, hi) : lo; };
    // The draw covers 0 to 99, so an even source passes 25 times in 100. It comes first in the
    // condition and is therefore used up even when there is no recent hat.
    if (draw(0, 100) <= 24 && specialOpponents && specialOpponents->mostRecentHatId) {
        hatId = *specialOpponents->mostRecentHatId;
        return;
    }
    // Passes for 33 of the 100 values. Premium hats are gathered from the full list, inactive ones
    // included; if there are none, the general draw below still follows.
    if (draw(0, 100) <= 32) {
        DefinitionList<AvatarHat> premium;
        for (const auto& h : c.GetHats(false)) {
            if (h->IsPremiumOption()) premium.push_back(h);
        }
        if (!premium.empty()) {
            const auto n = static_cast<std::int32_t>(premium.size());
            hatId = premium[std::clamp(draw(0, n - 1), 0, n - 1)]->UniqueId();
        }
    }
    if (hatId != UNSET_COMPONENT_ID) return;
    std::vector<std::int32_t> ids;
    // The refresh argument rebuilds the active list, so hats whose active flag changed since the
    // last build are counted correctly.
    for (const auto& h : c.GetHats(true, false, true)) ids.push_back(h->UniqueId());
    if (specialOpponents) {
        for (std::int32_t id : specialOpponents->earlierHatIds) {
            // An id already listed is not added again, which would give that hat a larger share of
            // the draw.
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        }
    }
    // With no active hats and no earlier ids the avatar stays without a hat, which IsValid
    // accepts.
    if (!ids.empty()) {
        const auto n = static_cast<std::int32_t>(ids.size());
        hatId = ids[std::clamp(draw(0, n - 1), 0, n - 1)];
    }
}

}  // namespace TBX::Avatars
