#pragma once
// Picks indices of a list at random without repeats: every index once per
// round, in a fresh shuffled order each round, and never the same index twice
// in a row across rounds. Draws come from our own seeded generator, so a
// seeded run picks the same sounds everywhere.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundations/util/KVTRandom.h"

namespace Engine::Audio {

class ShuffleBag {
public:
    // An index below `count` (count > 0). A different count starts a new round.
    std::size_t Next(std::size_t count, KVT::Common::KVTRandom& random);

private:
    std::vector<std::uint32_t> order_;
    std::size_t next_ = 0;
    std::size_t last_ = static_cast<std::size_t>(-1);
};

}  // namespace Engine::Audio
