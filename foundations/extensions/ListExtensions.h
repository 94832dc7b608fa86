#pragma once
// Free functions used across the system on lists (any container with size()
// and operator[]), including the system's one seeded shuffle.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundations/containers/KVTTuple.h"
#include "foundations/extensions/KVTCardShuffleRandomGenerator.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTRandom.h"

namespace KVT::Extensions {

// Ticks (100 ns since 1 January of year 1) of the app clock's current UTC time.
std::int64_t GetUTCTimeNowTicks();
// The seed of an automatic-seed operation: the low 32 bits of the UTC ticks.
std::int32_t GetAutomaticSeed();
// Process-wide switch, off at start: when on, the unseeded operations draw from
// defaultRandom() instead of seeding a fresh generator from the clock.
bool& optInRepeatedRandomRolls();
// The shared general generator, created and clock-seeded on first use.
KVT::Common::KVTRandom& defaultRandom();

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

// Shuffle from an automatic seed; two calls within one clock tick give one order.
template <typename ListType>
void Shuffle(ListType& argList) {
    const std::int32_t seed =
        optInRepeatedRandomRolls() ? defaultRandom().Next() : GetAutomaticSeed();
    Shuffle(argList, seed);
}

// Orders (key, element) pairs by their integer key, ascending.
template <typename T>
int SortForShuffle(const KVT::Common::KVTTuple<std::int32_t, T>& argItemA,
                   const KVT::Common::KVTTuple<std::int32_t, T>& argItemB) {
    return argItemA.item1 < argItemB.item1 ? -1 : (argItemA.item1 > argItemB.item1 ? 1 : 0);
}

// Shuffle by sorting on one random key per element (the key drawn before the
// element is read). Equal keys keep their list order, so the result is the same
// with every standard library.
template <typename ListType>
void SortShuffle(ListType& argList, KVT::Common::KVTRandom& argRNG) {
    using Item = std::decay_t<decltype(argList[0])>;
    std::vector<KVT::Common::KVTTuple<std::int32_t, Item>> keyed;
    keyed.reserve(argList.size());
    for (std::size_t i = 0; i < argList.size(); ++i) {
        const std::int32_t key = argRNG.Next();
        keyed.emplace_back(key, std::move(argList[i]));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return SortForShuffle(a, b) < 0; });
    for (std::size_t i = 0; i < keyed.size(); ++i) argList[i] = std::move(keyed[i].item2);
}

template <typename ListType>
void SortShuffle(ListType& argList, std::int32_t argSeed) {
    KVT::Common::KVTRandom rng(argSeed);
    SortShuffle(argList, rng);
}

template <typename ListType>
void SortShuffle(ListType& argList) {
    if (optInRepeatedRandomRolls()) {
        SortShuffle(argList, defaultRandom());
    } else {
        SortShuffle(argList, GetAutomaticSeed());
    }
}

// The element at one random index. An empty list throws std::out_of_range.
template <typename ListType>
auto SelectRandom(const ListType& argList, KVT::Common::KVTRandom& argRNG)
    -> std::decay_t<decltype(argList[0])> {
    const auto count = static_cast<std::int32_t>(argList.size());
    const std::int32_t index = argRNG.Next(0, count);
    if (index >= count) throw std::out_of_range("SelectRandom of an empty list");
    return argList[static_cast<std::size_t>(index)];
}

template <typename ListType>
auto SelectRandom(const ListType& argList, std::int32_t argSeed) {
    KVT::Common::KVTRandom rng(argSeed);
    return SelectRandom(argList, rng);
}

template <typename ListType>
auto SelectRandom(const ListType& argList) {
    if (optInRepeatedRandomRolls()) return SelectRandom(argList, defaultRandom());
    return SelectRandom(argList, GetAutomaticSeed());
}

// For each element of the second list, removes the first equal element of the
// first list; elements not found are skipped. An absent second list does nothing.
template <typename ListType, typename RangeType>
void RemoveAll(ListType& argList, const RangeType* argRangeToRemove) {
    if (argRangeToRemove == nullptr) return;
    for (const auto& toRemove : *argRangeToRemove) {
        auto it = std::find(argList.begin(), argList.end(), toRemove);
        if (it != argList.end()) argList.erase(it);
    }
}
template <typename ListType, typename RangeType>
void RemoveAll(ListType& argList, const RangeType& argRangeToRemove) {
    RemoveAll(argList, &argRangeToRemove);
}

// A copy of at most argCount elements from argStartingIndex; empty when the start
// lies past the end.
template <typename ListItemType, typename ListType>
std::vector<ListItemType> GetSubRange(const ListType& argList, std::size_t argStartingIndex,
                                      std::size_t argCount) {
    std::vector<ListItemType> result;
    if (argList.size() < argStartingIndex) return result;
    const std::size_t end =
        argStartingIndex + std::min(argCount, argList.size() - argStartingIndex);
    for (std::size_t i = argStartingIndex; i < end; ++i) result.push_back(argList[i]);
    return result;
}
template <typename T>
std::vector<T> GetSubRange(const std::vector<T>& argList, std::size_t argStartingIndex,
                           std::size_t argCount) {
    return GetSubRange<T, std::vector<T>>(argList, argStartingIndex, argCount);
}

// Read with a bounds test; the default (the element type's empty value unless
// given) for an absent list or an index outside it.
template <typename ListType, typename Item = std::decay_t<decltype(std::declval<ListType&>()[0])>>
Item GetIndexOrDefault(const ListType* argList, std::int64_t argIndex, Item argDefault = Item{}) {
    if (argList == nullptr || argIndex < 0 ||
        argIndex >= static_cast<std::int64_t>(argList->size())) {
        return argDefault;
    }
    return (*argList)[static_cast<std::size_t>(argIndex)];
}
template <typename ListType, typename Item = std::decay_t<decltype(std::declval<ListType&>()[0])>>
Item GetIndexOrDefault(const ListType& argList, std::int64_t argIndex, Item argDefault = Item{}) {
    return GetIndexOrDefault(&argList, argIndex, std::move(argDefault));
}

template <typename ListType, typename Item = std::decay_t<decltype(std::declval<ListType&>()[0])>>
Item GetFirstOrDefault(const ListType* argList, Item argDefault = Item{}) {
    return GetIndexOrDefault(argList, 0, std::move(argDefault));
}
template <typename ListType, typename Item = std::decay_t<decltype(std::declval<ListType&>()[0])>>
Item GetFirstOrDefault(const ListType& argList, Item argDefault = Item{}) {
    return GetIndexOrDefault(&argList, 0, std::move(argDefault));
}

template <typename ListType, typename Item = std::decay_t<decltype(std::declval<ListType&>()[0])>>
Item GetLastOrDefault(const ListType& argList, Item argDefault = Item{}) {
    return GetIndexOrDefault(&argList, static_cast<std::int64_t>(argList.size()) - 1,
                             std::move(argDefault));
}

// Exchanges two elements; indices outside the list are logged and change nothing.
template <typename ListType>
void Swap(ListType& argList, std::int64_t argFirstIndex, std::int64_t argSecondIndex) {
    const auto count = static_cast<std::int64_t>(argList.size());
    if (argFirstIndex < 0 || argFirstIndex >= count || argSecondIndex < 0 ||
        argSecondIndex >= count) {
        KVT::Common::KVTLogger::LogErrorFormat(
            "Index out of range while attempting to swap array entries, indices are: {0} and {1}",
            argFirstIndex, argSecondIndex);
        return;
    }
    auto& first = argList[static_cast<std::size_t>(argFirstIndex)];
    auto& second = argList[static_cast<std::size_t>(argSecondIndex)];
    auto taken = std::move(second);
    second = std::move(first);
    first = std::move(taken);
}

// Appends source elements argStartIndex .. argStartIndex + argCount - 1, stopping
// at the end of the source. An absent destination does nothing.
template <typename DestListType, typename SrcListType>
void AddRange(DestListType* argDestList, std::size_t argStartIndex, std::size_t argCount,
              const SrcListType& argSrcList) {
    if (argDestList == nullptr) return;
    for (std::size_t i = argStartIndex; i < argStartIndex + argCount && i < argSrcList.size(); ++i)
        argDestList->push_back(argSrcList[i]);
}
template <typename DestListType, typename SrcListType>
void AddRange(DestListType& argDestList, std::size_t argStartIndex, std::size_t argCount,
              const SrcListType& argSrcList) {
    AddRange(&argDestList, argStartIndex, argCount, argSrcList);
}

}  // namespace KVT::Extensions
