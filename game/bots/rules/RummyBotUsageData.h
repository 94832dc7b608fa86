#pragma once
// The random state of a rule-table bot: its stored seed and the generator of
// the decision in progress (seeded from the seed and the round's action
// count at the start of every decision).
#include <cstdint>
#include <optional>

#include "foundations/util/KVTRandom.h"

namespace Rummy::Bots {

struct RummyBotUsageData {
    // The generator of the decision in progress; none before the first one.
    KVT::Common::KVTRandom* Random() { return random ? &*random : nullptr; }

    std::int32_t randomSeed = 0;
    std::optional<KVT::Common::KVTRandom> random;
};

}  // namespace Rummy::Bots
