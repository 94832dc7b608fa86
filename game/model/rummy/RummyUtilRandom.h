#pragma once
// The model's shared random generator with its seed and seed offset, random
// picks, and list shuffles. Process-wide and unsynchronised: the model runs on
// the main thread only. Nothing replayed depends on the generator's sequence;
// the seeded shuffle's sequence is fixed (the system's card shuffle).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/util/KVTRandom.h"

namespace Rummy::Model::RummyUtil {

// Creates the generator on first use, from a fresh seed of the platform's
// entropy source; nothing when it exists.
void InitRandomSeed();
// Stores the seed and creates a new generator from it.
void SetRandomSeed(std::int32_t seed);
void SetRandomSeedOffset(std::int32_t offset);
std::int32_t GetRandomSeed();
std::int32_t GetRandomSeedOffset();
// Drops the generator; seed and offset become 0.
void ResetRandomSeed();
// The generator's next integer in [minValue, maxValue); minValue when the
// range is empty.
std::int32_t GetNextRandom(std::int32_t minValue, std::int32_t maxValue);

// An element picked with the shared generator. The list must not be empty.
template <typename List>
auto& GetRandomItem(List& list) {
    if (list.empty()) throw std::out_of_range("RummyUtil.GetRandomItem on an empty list");
    auto index = GetNextRandom(0, static_cast<std::int32_t>(list.size()));
    return list[static_cast<std::size_t>(index)];
}

// Picks an element, removes the first element equal to it and returns it.
template <typename List>
auto RemoveRandomItem(List& list) {
    auto item = GetRandomItem(list);
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
    return item;
}

// The seeded forward Fisher-Yates shuffle of the card shuffle generator.
template <typename List>
void ShuffleListInPlace(List& list, std::int32_t seed) {
    KVT::Extensions::Shuffle(list, seed);
}

// Shuffles with seed = random seed + offset, then raises the offset by 1, so
// consecutive unseeded shuffles use consecutive seeds.
template <typename List>
void ShuffleListInPlace(List& list) {
    auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetRandomSeed()) +
                                          static_cast<std::uint32_t>(GetRandomSeedOffset()));
    ShuffleListInPlace(list, seed);
    SetRandomSeedOffset(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(GetRandomSeedOffset()) + 1u));
}

template <typename List>
void ShuffleCardsMirroringDeal(List& list, std::int32_t seed) {
    KVT::Extensions::Shuffle(list, seed);
}

}  // namespace Rummy::Model::RummyUtil
