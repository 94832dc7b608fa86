/*
 * Gives each level its place on a six-step swing across the path and picks the cloud banks from
 * two neighbouring places.
 */
#include "events/sagamap/layout/KVTSagaMapNodeLocation.h"

namespace KVT::SagaMap {

KVTSagaMapNodeLocation GetNodeLocation(std::int64_t level) {
    using L = KVTSagaMapNodeLocation;
    static constexpr L swing[] = {L::Right, L::CenterRight, L::CenterLeft,
                                  L::Left,  L::CenterLeft,  L::CenterRight};
    // Also keeps the subtraction below from giving a negative array index.
    if (level < 2) return L::Center;
    // Levels 2 to 7 run through the table once, so level 8 is at Right again.
    return swing[(level - 2) % 6];
}

KVTCloudBanks CloudBanksFor(KVTSagaMapNodeLocation a, KVTSagaMapNodeLocation b) {
    using L = KVTSagaMapNodeLocation;
    const KVTCloudBanks rightOnly{false, true, false}, leftOnly{true, false, false},
        both{true, true, true};
    switch (a) {
        case L::Left:
            return rightOnly;
        case L::CenterLeft:
            // Level 4 is CenterLeft above CenterRight and gets both banks; level 6 is CenterLeft
            // above Left and gets the right one.
            return b == L::CenterRight ? both : rightOnly;
        case L::Center:
            return both;
        case L::CenterRight:
            return b == L::CenterLeft ? both : leftOnly;
        case L::Right:
            return leftOnly;
    }
    return both;
}

}  // namespace KVT::SagaMap
