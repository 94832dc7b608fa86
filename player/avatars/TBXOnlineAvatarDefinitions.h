#pragma once
// The catalogue of composed-avatar components, with views sorted by display
// order and views of the active entries, each built on first use.
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "player/avatars/TBXAvatarDefinition.h"

namespace TBX::Avatars {

template <typename T>
using DefinitionList = std::vector<std::shared_ptr<const T>>;

class TBXOnlineAvatarDefinitions {
public:
    // Replaces the five arrays; views built before stay as they were.
    void SetDefinitions(DefinitionList<AvatarBase> argBases,
                        DefinitionList<AvatarHairstyle> argHairstyles,
                        DefinitionList<AvatarHairColor> argHairColors,
                        DefinitionList<AvatarOverlay> argOverlays,
                        DefinitionList<AvatarHat> argHats) {
        bases.items = std::move(argBases);
        hairstyles.items = std::move(argHairstyles);
        hairColors.items = std::move(argHairColors);
        overlays.items = std::move(argOverlays);
        hats.items = std::move(argHats);
    }

    const DefinitionList<AvatarBase>& GetBases(bool onlyActive, bool raw = false) {
        return bases.Get(onlyActive, raw, false);
    }
    const DefinitionList<AvatarHairstyle>& GetHairstyles(bool onlyActive, bool raw = false) {
        return hairstyles.Get(onlyActive, raw, false);
    }
    const DefinitionList<AvatarHairColor>& GetHairColors(bool onlyActive, bool raw = false) {
        return hairColors.Get(onlyActive, raw, false);
    }
    const DefinitionList<AvatarOverlay>& GetOverlays(bool onlyActive, bool raw = false) {
        return overlays.Get(onlyActive, raw, false);
    }
    const DefinitionList<AvatarHat>& GetHats(bool onlyActive, bool raw = false,
                                             bool refresh = false) {
        return hats.Get(onlyActive, raw, refresh);
    }
    // A hat was unlocked: the sorted hats are built again on next use.
    void ClearAndRefreshCachedSortedHats() { hats.sorted.reset(); }

private:
    template <typename T>
    struct Views {
        DefinitionList<T> items;
        std::optional<DefinitionList<T>> sorted, active;
        DefinitionList<T> rawCopy;

        const DefinitionList<T>& Get(bool onlyActive, bool raw, bool refresh) {
            if (raw) {
                rawCopy = items;
                return rawCopy;
            }
            if (!sorted) {
                DefinitionList<T> list;
                for (const auto& d : items) {
                    if (d) list.push_back(d);
                }
                std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
                    return a->DisplayOrder() < b->DisplayOrder();
                });
                sorted = std::move(list);
            }
            if (!onlyActive) return *sorted;
            if (!active || refresh) {
                DefinitionList<T> list;
                for (const auto& d : *sorted) {
                    if (d->_isActive) list.push_back(d);
                }
                active = std::move(list);
            }
            return *active;
        }
    };

    Views<AvatarBase> bases;
    Views<AvatarHairstyle> hairstyles;
    Views<AvatarHairColor> hairColors;
    Views<AvatarOverlay> overlays;
    Views<AvatarHat> hats;
};

}  // namespace TBX::Avatars
