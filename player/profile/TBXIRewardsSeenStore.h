#pragma once
// What the "new" badges need of the store of permanent visual rewards: whether
// the customization option with a unique id is still to be seen, and marking
// it seen. The store implements it; a build without a store has nothing new.
#include <cstdint>
#include <span>

namespace TBX::Profile {

class TBXIRewardsSeenStore {
public:
    virtual ~TBXIRewardsSeenStore() = default;
    // False for an option the store has no entry for.
    virtual bool DoesDefinitionNeedToBeSeen(std::int32_t uniqueId) const = 0;
    virtual void UpdateRewardNeedsToBeSeenStatus(std::int32_t uniqueId, bool needsToBeSeen) = 0;
};

// The badge test of one kind of cosmetics: only while the profile screen is
// offered and a store exists, one of the options is still to be seen.
bool HasDefinitionsNeededToBeBadged(const TBXIRewardsSeenStore* store,
                                    std::span<const std::int32_t> uniqueIds);

}  // namespace TBX::Profile
