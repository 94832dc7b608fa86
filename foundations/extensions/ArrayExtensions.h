#pragma once
// Filling arrays, and dealing out an array's elements in a random order without
// repeats (to vary a sound among several recordings).
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace KVT::Extensions {

// Writes the value into every element; returns the same array.
template <typename ArrayType, typename Value>
ArrayType& FillWith(ArrayType& argArray, const Value& argValue) {
    for (auto& element : argArray) element = argValue;
    return argArray;
}

// The per-array state of GetNextRandomElement.
struct GetNextRandomElement_ArrayData {
    std::vector<std::int32_t> shuffledIndices;
    std::int32_t currentIndex = 0;
};

// The next index in the shuffled cycle of the array identified by arrayKey, of
// length n (at least 2). A record made for another length (another array at the
// same address, or a resized one) is started afresh.
std::size_t GetNextRandomIndex(const void* arrayKey, std::size_t n, bool argReshuffleOnRestart,
                               bool argResetData);

// Each element once per cycle, in an order shuffled from the clock. With
// argReshuffleOnRestart each new cycle is shuffled again and never starts with
// the element that ended the one before; without it the cycle repeats.
// argResetData starts a fresh cycle. The array is known by its address; an
// absent or empty array gives the empty value, a one-element array its element.
template <typename ArrayType>
auto GetNextRandomElement(const ArrayType* argArray, bool argReshuffleOnRestart, bool argResetData)
    -> std::decay_t<decltype((*argArray)[0])> {
    using ArrayValue = std::decay_t<decltype((*argArray)[0])>;
    if (argArray == nullptr || argArray->size() == 0) return ArrayValue{};
    if (argArray->size() == 1) return (*argArray)[0];
    return (*argArray)[GetNextRandomIndex(argArray, argArray->size(), argReshuffleOnRestart,
                                          argResetData)];
}
template <typename ArrayType>
auto GetNextRandomElement(const ArrayType& argArray, bool argReshuffleOnRestart,
                          bool argResetData) {
    return GetNextRandomElement(&argArray, argReshuffleOnRestart, argResetData);
}

}  // namespace KVT::Extensions
