#pragma once
// A list of weighted items with a random pick in proportion to the weights that
// can leave some items out. The items lie end to end on [0, total): an item is
// picked with probability weight / total, and when the total is 0 the first
// remaining item is picked. Items are KVTIWeightedItem values or (smart) pointers
// to them; the empty value is returned for an empty list.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundations/containers/KVTEmptyValue.h"
#include "foundations/containers/KVTIWeightedItem.h"
#include "foundations/extensions/ListExtensions.h"
#include "foundations/util/KVTRandom.h"

namespace KVT::Common {

namespace WeightedDetail {
template <typename T>
std::int32_t WeightOf(const T& item) {
    if constexpr (requires { item->weight(); }) {
        return item->weight();
    } else {
        return item.weight();
    }
}
}  // namespace WeightedDetail

template <typename WeightedItemType>
class KVTWeightedList {
public:
    using ListType = std::vector<WeightedItemType>;

    KVTWeightedList() = default;
    template <typename Range>
    requires(!std::is_same_v<std::decay_t<Range>, KVTWeightedList>) explicit KVTWeightedList(
        const Range& items)
        : list(std::begin(items), std::end(items)) {}
    KVTWeightedList(std::initializer_list<WeightedItemType> items) : list(items) {}

    // The inner list itself, not a copy.
    operator ListType&() { return list; }
    operator const ListType&() const { return list; }

    // Overload 1: leaves out one item when it is set (not the empty value).
    WeightedItemType GetRandomItem(const WeightedItemType& argExcludedItem,
                                   bool argSuppressAllZeroesWarning = false) const {
        if (KVTIsEmptyValue(argExcludedItem)) {
            return GetRandomItem(static_cast<const ListType*>(nullptr),
                                 argSuppressAllZeroesWarning);
        }
        const ListType excluded{argExcludedItem};
        return GetRandomItem(&excluded, argSuppressAllZeroesWarning);
    }

    // Overload 2: from the shared generator when the list extensions' repeated-rolls
    // switch is on, otherwise from a fresh generator seeded from the app clock.
    WeightedItemType GetRandomItem(const ListType* argExcludedItems = nullptr,
                                   bool argSuppressAllZeroesWarning = false) const {
        if (KVT::Extensions::optInRepeatedRandomRolls()) {
            return GetRandomItem(defaultRandom(), argExcludedItems, argSuppressAllZeroesWarning);
        }
        return GetRandomItem(KVT::Extensions::GetAutomaticSeed(), argExcludedItems,
                             argSuppressAllZeroesWarning);
    }

    // Overload 3: from a new generator with the given seed.
    WeightedItemType GetRandomItem(std::int32_t argRNGSeed, const ListType* argExcludedItems,
                                   bool argSuppressAllZeroesWarning = false) const {
        KVTRandom rng(argRNGSeed);
        return GetRandomItem(rng, argExcludedItems, argSuppressAllZeroesWarning);
    }

    // Overload 4: the pick itself; exactly one draw unless nothing is left to pick.
    // A negative total (negative weights) throws std::out_of_range. Nothing is
    // logged when all weights are 0.
    WeightedItemType GetRandomItem(KVTRandom& argRNG, const ListType* argExcludedItems,
                                   bool /*argSuppressAllZeroesWarning*/ = false) const {
        ListType working;
        const ListType* items = &list;
        if (argExcludedItems != nullptr) {
            working = list;
            for (const auto& excluded : *argExcludedItems) {
                auto it = std::find(working.begin(), working.end(), excluded);
                if (it != working.end()) working.erase(it);
            }
            items = &working;
        }
        if (items->empty()) return WeightedItemType{};

        std::int32_t total = 0;
        for (const auto& item : *items) {
            // Wraps like 32-bit arithmetic rather than overflowing.
            total = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(total) +
                static_cast<std::uint32_t>(WeightedDetail::WeightOf(item)));
        }
        std::int32_t r = argRNG.Next(total);
        for (const auto& item : *items) {
            if (r < 0) break;
            const std::int32_t w = WeightedDetail::WeightOf(item);
            if (r < w) return item;
            r -= w;
        }
        return items->front();
    }

    // Forwarded list operations (the rest is reached through the inner list).
    std::int32_t Count() const { return static_cast<std::int32_t>(list.size()); }
    WeightedItemType& operator[](std::size_t index) { return list.at(index); }
    const WeightedItemType& operator[](std::size_t index) const { return list.at(index); }
    void Add(WeightedItemType item) { list.push_back(std::move(item)); }
    template <typename Range>
    void AddRange(const Range& items) {
        list.insert(list.end(), std::begin(items), std::end(items));
    }
    void Insert(std::size_t index, WeightedItemType item) {
        if (index > list.size()) throw std::out_of_range("Insert index outside the list");
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    }
    bool Remove(const WeightedItemType& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
    void RemoveAt(std::size_t index) {
        if (index >= list.size()) throw std::out_of_range("RemoveAt index outside the list");
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }
    template <typename Predicate>
    std::int32_t RemoveAll(Predicate&& match) {
        return static_cast<std::int32_t>(std::erase_if(list, std::forward<Predicate>(match)));
    }
    void Clear() { list.clear(); }
    bool Contains(const WeightedItemType& item) const {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    std::int32_t IndexOf(const WeightedItemType& item) const {
        auto it = std::find(list.begin(), list.end(), item);
        return it == list.end() ? -1 : static_cast<std::int32_t>(it - list.begin());
    }
    auto begin() { return list.begin(); }
    auto end() { return list.end(); }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    ListType list;

private:
    // The shared generator of this item type, seeded from the app clock on first use.
    static KVTRandom& defaultRandom() {
        static KVTRandom shared(KVT::Extensions::GetAutomaticSeed());
        return shared;
    }
};

}  // namespace KVT::Common
