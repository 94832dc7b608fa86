/*
 * Deals out array indices, one per call, from a shuffled order kept in a table under the array's
 * address. A call finds or builds the record, takes the index at its position and moves the
 * position on. Callers passing the same array share one cycle.
 */
#include "foundations/extensions/ArrayExtensions.h"

#include <numeric>
#include <unordered_map>
#include <utility>

#include "foundations/extensions/ListExtensions.h"

namespace KVT::Extensions {
namespace {

// One record per array, known by its address, kept for the life of the process.
std::unordered_map<const void*, GetNextRandomElement_ArrayData>&
getNextRandomElementArrayDataTable() {
    static std::unordered_map<const void*, GetNextRandomElement_ArrayData> table;
    return table;
}

}  // namespace

std::size_t GetNextRandomIndex(const void* arrayKey, std::size_t n, bool argReshuffleOnRestart,
                               bool argResetData) {
    auto& table = getNextRandomElementArrayDataTable();
    if (argResetData) table.erase(arrayKey);
    auto it = table.find(arrayKey);
    if (it != table.end() && it->second.shuffledIndices.size() != n) {
        table.erase(it);
        it = table.end();
    }
    if (it == table.end()) {
        GetNextRandomElement_ArrayData data;
        data.shuffledIndices.resize(n);
        std::iota(data.shuffledIndices.begin(), data.shuffledIndices.end(), 0);
        Shuffle(data.shuffledIndices);
        it = table.emplace(arrayKey, std::move(data)).first;
    }
    auto& data = it->second;
    auto& order = data.shuffledIndices;
    const auto result =
        static_cast<std::size_t>(order[static_cast<std::size_t>(data.currentIndex)]);
    ++data.currentIndex;
    // Wrapping before the return keeps currentIndex inside the order for the next call.
    if (static_cast<std::size_t>(data.currentIndex) >= order.size()) {
        data.currentIndex = 0;
        if (argReshuffleOnRestart) {
            const std::int32_t last = order.back();
            Shuffle(order);
            // If the old cycle ended with 1 and the new order is 1, 2, 0, the swap makes it 0, 2,
            // 1, so 1 is not dealt twice running.
            if (order.front() == last) std::swap(order.front(), order.back());
        }
    }
    return result;
}

}  // namespace KVT::Extensions
