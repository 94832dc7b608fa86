#pragma once
// Free functions used across the system on lists (any container with size()
// and operator[]), including the system's one seeded shuffle.
#include <cstdint>
#include <utility>

#include "foundations/extensions/KVTCardShuffleRandomGenerator.h"

namespace KVT::Extensions {

// Forward Fisher-Yates shuffle: exactly one draw per element, the last included.
template <typename ListType>
void Shuffle(ListType& argList, KVT::Common::KVTCardShuffleRandomGenerator& argRNG) {
    for (std::size_t i = 0; i < argList.size(); ++i) {
        const std::int32_t r = argRNG.GetNext();
        const std::size_t j = i + static_cast<std::size_t>(r) % (argList.size() - i);
        auto taken = std::move(argList[j]);
        argList[j] = std::move(argList[i]);
        argList[i] = std::move(taken);
    }
}

template <typename ListType>
void Shuffle(ListType& argList, std::int32_t argSeed) {
    KVT::Common::KVTCardShuffleRandomGenerator rng(argSeed);
    Shuffle(argList, rng);
}

}  // namespace KVT::Extensions
