/*
 * Holds the component arrays and hands out references to them or to two derived lists per
 * component. All getters run through Listed, which filters and sorts the array into the sorted
 * list and then filters that into the active list. Because each stage is kept once built, a later
 * change to an array or an active flag does not reach a list that already exists.
 */
#pragma once
// The catalogue of composed-avatar components, with views sorted by display
// order and views of the active entries, each built on first use.
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "player/avatars/TBXAvatarDefinition.h"

namespace TBX::Avatars {

// The entries are shared and const: holding one keeps it alive, but it cannot be changed through
// the list.
template <typename T>
using DefinitionList = std::vector<std::shared_ptr<const T>>;

class TBXOnlineAvatarDefinitions {
public:
    // Replaces the five arrays; lists built before stay as they were.
    void SetDefinitions(DefinitionList<AvatarBase> argBases,
                        DefinitionList<AvatarHairstyle> argHairstyles,
                        DefinitionList<AvatarHairColor> argHairColors,
                        DefinitionList<AvatarOverlay> argOverlays,
                        DefinitionList<AvatarHat> argHats) {
        bases = std::move(argBases);
        hairstyles = std::move(argHairstyles);
        hairColors = std::move(argHairColors);
        overlays = std::move(argOverlays);
        hats = std::move(argHats);
    }

    // Not const, since the first call may build the lists. The reference points into this object,
    // so it must not outlive the catalogue.
    const DefinitionList<AvatarBase>& GetBases(bool onlyActive, bool raw = false) {
        return Listed(bases, cachedSortedBases, cachedSortedActiveBases, onlyActive, raw, false);
    }
    const DefinitionList<AvatarHairstyle>& GetHairstyles(bool onlyActive, bool raw = false) {
        return Listed(hairstyles, cachedSortedHairstyles, cachedSortedActiveHairstyles, onlyActive,
                      raw, false);
    }
    const DefinitionList<AvatarHairColor>& GetHairColors(bool onlyActive, bool raw = false) {
        return Listed(hairColors, cachedSortedHairColors, cachedSortedActiveHairColors, onlyActive,
                      raw, false);
    }
    const DefinitionList<AvatarOverlay>& GetOverlays(bool onlyActive, bool raw = false) {
        return Listed(overlays, cachedSortedOverlays, cachedSortedActiveOverlays, onlyActive, raw,
                      false);
    }
    // Only the hats offer a refresh. It replaces the active list in place, so do not hold
    // iterators into that list across such a call.
    const DefinitionList<AvatarHat>& GetHats(bool onlyActive, bool raw = false,
                                             bool refresh = false) {
        return Listed(hats, cachedSortedHats, cachedSortedActiveHats, onlyActive, raw, refresh);
    }
    // A hat was unlocked: the sorted hats are built again on next use.
    void ClearAndRefreshCachedSortedHats() { cachedSortedHats.reset(); }

private:
    // An empty optional means not built yet; a list that was built and came out empty is kept and
    // not built again.
    template <typename T>
    using Cached = std::optional<DefinitionList<T>>;

    // The array as configured (`raw`), or sorted by display order, or sorted
    // without inactive entries; each list built on first use (the active one
    // again when `refresh` asks).
    template <typename T>
    static const DefinitionList<T>& Listed(const DefinitionList<T>& items, Cached<T>& sorted,
                                           Cached<T>& active, bool onlyActive, bool raw,
                                           bool refresh) {
        // Leaves before the filter below, so the raw array may still contain empty entries.
        if (raw) return items;
        if (!sorted) {
            DefinitionList<T> list;
            // Empty entries must go before the sort, whose comparison dereferences both sides.
            for (const auto& d : items) {
                if (d) list.push_back(d);
            }
            // Stable, so equal orders keep their configured sequence: A, B, C with orders 2, 1, 2
            // become B, A, C. First-match lookups by id depend on this sequence.
            std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
                return a->DisplayOrder() < b->DisplayOrder();
            });
            sorted = std::move(list);
        }
        if (!onlyActive) return *sorted;
        // Filtering the sorted list keeps its order without a second sort. A refresh reads the
        // active flags again but does not sort again.
        if (!active || refresh) {
            DefinitionList<T> list;
            for (const auto& d : *sorted) {
                if (d->_isActive) list.push_back(d);
            }
            active = std::move(list);
        }
        return *active;
    }

    // The arrays as configured; they are the source for the lists below.
    DefinitionList<AvatarBase> bases;
    DefinitionList<AvatarHairstyle> hairstyles;
    DefinitionList<AvatarHairColor> hairColors;
    DefinitionList<AvatarOverlay> overlays;
    DefinitionList<AvatarHat> hats;
    Cached<AvatarBase> cachedSortedBases;
    Cached<AvatarHairstyle> cachedSortedHairstyles;
    Cached<AvatarHairColor> cachedSortedHairColors;
    Cached<AvatarOverlay> cachedSortedOverlays;
    Cached<AvatarHat> cachedSortedHats;
    Cached<AvatarBase> cachedSortedActiveBases;
    Cached<AvatarHairstyle> cachedSortedActiveHairstyles;
    Cached<AvatarHairColor> cachedSortedActiveHairColors;
    Cached<AvatarOverlay> cachedSortedActiveOverlays;
    Cached<AvatarHat> cachedSortedActiveHats;
};

}  // namespace TBX::Avatars
