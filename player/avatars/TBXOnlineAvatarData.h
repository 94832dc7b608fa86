#pragma once
// One composed avatar: five component ids with their resolved catalogue
// entries, stored and exchanged only as a small JSON text (version 2).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "player/avatars/TBXOnlineAvatarDefinitions.h"

namespace TBX::Avatars {

// (minimum, maximum) -> a value from the minimum up to but not including the
// maximum; the minimum when both are equal.
using TBXRandomRange = std::function<std::int32_t(std::int32_t, std::int32_t)>;

// What the special-opponent feature tells a computer player's hat draw.
struct TBXSpecialOpponentHats {
    std::optional<std::int32_t> mostRecentHatId;
    std::vector<std::int32_t> earlierHatIds;
};

class TBXOnlineAvatarData {
public:
    static constexpr std::int32_t UNSET_COMPONENT_ID = -1;
    static constexpr std::int32_t CURRENT_VERSION = 2;
    static constexpr std::string_view VERSION_KEY = "vers";
    static constexpr std::string_view BASE_ID_KEY = "base";
    static constexpr std::string_view HAIRSTYLE_ID_KEY = "hair";
    static constexpr std::string_view HAIR_COLOR_ID_KEY = "hairc";
    static constexpr std::string_view OVERLAY_ID_KEY = "overlay";
    static constexpr std::string_view HAT_ID_KEY = "hat";

    std::int32_t baseId = UNSET_COMPONENT_ID;
    std::int32_t hairstyleId = UNSET_COMPONENT_ID;
    std::int32_t hairColorId = UNSET_COMPONENT_ID;
    std::int32_t overlayId = UNSET_COMPONENT_ID;
    std::int32_t hatId = UNSET_COMPONENT_ID;

    // Resolved entries read back only while their id still matches the field.
    std::shared_ptr<const AvatarBase> baseDefinition() const;
    std::shared_ptr<const AvatarHairstyle> hairstyleDefinition() const;
    std::shared_ptr<const AvatarHairColor> hairColorDefinition() const;
    std::shared_ptr<const AvatarOverlay> overlayDefinition() const;
    std::shared_ptr<const AvatarHat> hatDefinition() const;
    // Setting an entry copies its id; none leaves the id unchanged.
    void SetBaseDefinition(std::shared_ptr<const AvatarBase> d);
    void SetHairstyleDefinition(std::shared_ptr<const AvatarHairstyle> d);
    void SetHairColorDefinition(std::shared_ptr<const AvatarHairColor> d);
    void SetOverlayDefinition(std::shared_ptr<const AvatarOverlay> d);
    void SetHatDefinition(std::shared_ptr<const AvatarHat> d);
    // Resolves every set id against the catalogue (sorted, active or not).
    void ResolveDefinitions(TBXOnlineAvatarDefinitions& catalogue);

    std::string ToString() const;
    // Never fails: bad text gives an empty or partly filled record.
    static TBXOnlineAvatarData AvatarDataFromString(std::string_view text,
                                                    TBXOnlineAvatarDefinitions* catalogue);
    bool IsValid(TBXOnlineAvatarDefinitions& catalogue) const;
    bool DoIdsMatch(const TBXOnlineAvatarData* other) const;
    // The resolved entries' ids, base to hat, -1 for an absent one, joined by
    // '_' so that two different avatars never share a text.
    std::string GetHashFromComponentDefinitions() const;

    void RandomizeUnsetComponentIds(TBXOnlineAvatarDefinitions& catalogue,
                                    const TBXRandomRange& random, bool specialLogic,
                                    const std::vector<TBXOnlineAvatarData>* avoid,
                                    bool includeOptionalComponents);
    void GenerateRandomizedAvatarWithRecentSpecialOpponents(
        TBXOnlineAvatarDefinitions& catalogue, const TBXRandomRange& random,
        const TBXSpecialOpponentHats* specialOpponents);

    void SetAvatarBaseId(TBXOnlineAvatarDefinitions& c, const TBXRandomRange& random,
                         bool specialLogic);
    void SetAvatarHairstyleId(TBXOnlineAvatarDefinitions& c, const TBXRandomRange& random,
                              bool specialLogic, const std::set<std::int32_t>& avoid);
    void SetAvatarHairColorId(TBXOnlineAvatarDefinitions& c, const TBXRandomRange& random,
                              bool specialLogic, const std::set<std::int32_t>& avoid);
    void SetAvatarOverlayId(TBXOnlineAvatarDefinitions& c, const TBXRandomRange& random,
                            bool specialLogic, const std::set<std::int32_t>& avoid);
    void SetAvatarHatId(TBXOnlineAvatarDefinitions& c, const TBXRandomRange& random,
                        bool specialLogic, const std::set<std::int32_t>& avoid);

private:
    mutable std::shared_ptr<const AvatarBase> base_;
    mutable std::shared_ptr<const AvatarHairstyle> hairstyle_;
    mutable std::shared_ptr<const AvatarHairColor> hairColor_;
    mutable std::shared_ptr<const AvatarOverlay> overlay_;
    mutable std::shared_ptr<const AvatarHat> hat_;
};

}  // namespace TBX::Avatars
