/*
 * Supplies the clock ticks, the seed cut from them, and the process-wide switch and generator used
 * by the unseeded list operations.
 */
#include "foundations/extensions/ListExtensions.h"

#include "foundations/time/KVTDateTime.h"

namespace KVT::Extensions {

std::int64_t GetUTCTimeNowTicks() {
    return KVT::Common::KVTDateTime::UtcNow().Ticks();
}

std::int32_t GetAutomaticSeed() {
    // The low 32 bits wrap every 2^32 ticks, about 429 seconds.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(GetUTCTimeNowTicks()));
}

bool& optInRepeatedRandomRolls() {
    static bool optIn = false;
    return optIn;
}

KVT::Common::KVTRandom& defaultRandom() {
    static KVT::Common::KVTRandom shared(GetAutomaticSeed());
    return shared;
}

}  // namespace KVT::Extensions
