#pragma once
// Where a level's node stands across the path, and which cloud banks show
// above a level from that place and the one below it.
#include <cstdint>

namespace KVT::SagaMap {

enum class KVTSagaMapNodeLocation : std::int32_t {
    Left = 0,
    CenterLeft = 1,
    Center = 2,
    CenterRight = 3,
    Right = 4,
};

// Level 1 (and below) in the middle, then the path swings right, left and
// right again every six levels.
KVTSagaMapNodeLocation GetNodeLocation(std::int64_t level);

struct KVTCloudBanks {
    bool left = false;
    bool right = false;
    // Both banks show where the path crosses the middle, lifted apart.
    bool raised = false;
};
// From the level's place and the place of the level below it.
KVTCloudBanks CloudBanksFor(KVTSagaMapNodeLocation level, KVTSagaMapNodeLocation below);

}  // namespace KVT::SagaMap
