#pragma once
// The blocker definition whose blockers stand on an explicit list of levels
// (the souvenir shops' map) instead of every few levels.
#include <cstdint>
#include <vector>

#include "events/map/KVTSagaMapBlockerDefinition.h"

namespace KVT::Events {

class KVTTravelSouvenirSagaMapBlockerDefinition : public KVTSagaMapBlockerDefinition {
public:
    static constexpr char BLOCKER_NODES_DIVIDER = ',';
    static constexpr const char* BLOCKED_NODES_KEY = "BlockedDeals";

    std::vector<std::int32_t> blockedLevels;

    std::vector<std::int32_t> GetBlockerLevelsForFiniteSagaMap(
        std::int32_t totalNumLevels) const override;
    std::int32_t GetBlockerTargetLevel(std::int32_t highestLevel) const override;
    bool IsBlockerEnabled() const override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
};

}  // namespace KVT::Events
