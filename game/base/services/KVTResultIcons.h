#pragma once
// The icon the results view shows for a won deal.
#include <cstdint>

namespace KVT::Common {

enum class KVTResultIcons : std::int32_t {
    Stars = 0,
    Crown = 1,
    JeweledCrown = 2,
    MultiplayerGameLost = 3,
    PuzzlePiece = 4,
    CrownPerfectLate = 5,
    CrownPerfectOnTime = 6,
    BrainTraining = 7,
};

}  // namespace KVT::Common
