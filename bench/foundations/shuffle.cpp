// The seeded shuffle of a two-deck Rummy stock with jokers (108 cards): from the
// deck's creation order to the dealt order, one fresh generator per seed.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

#include "foundations/extensions/ListExtensions.h"

namespace {

struct Card {
    std::int32_t rank;
    std::int32_t suit;
};

// Two decks of 52 and four jokers: 2 * 52 + 4.
constexpr std::size_t kCards = 108;

// Takes the array by reference because the result points into it: the caller's array must outlive
// the returned pointers, and a by-value parameter would leave them dangling.
std::vector<const Card*> DeckOrder(const std::array<Card, kCards>& cards) {
    std::vector<const Card*> order;
    for (const Card& c : cards) order.push_back(&c);
    return order;
}

void BM_SeededShuffle108(benchmark::State& state) {
    std::array<Card, kCards> cards{};
    // Index 0 gives rank 1 of suit 1, index 13 rank 1 of suit 2, and index 52 starts the second
    // deck at rank 1 of suit 1 again. The last four, 104 to 107, become ranks 1 to 4 of suit 1.
    for (std::size_t i = 0; i < kCards; ++i)
        cards[i] = {static_cast<std::int32_t>(i % 13 + 1),
                    static_cast<std::int32_t>(i / 13 % 4 + 1)};
    const std::vector<const Card*> creationOrder = DeckOrder(cards);
    std::vector<const Card*> stock = creationOrder;
    std::int32_t seed = 1;
    for (auto _ : state) {
        stock = creationOrder;  // no allocation: the capacity is kept
        KVT::Extensions::Shuffle(stock, seed++);
        benchmark::DoNotOptimize(stock.data());
        // Together with the escaped data pointer this makes the compiler treat the shuffled
        // elements as read, so the writes cannot be dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kCards));
}
BENCHMARK(BM_SeededShuffle108);

// The same shuffle on 4-byte values instead of pointers, which shows how much the element type
// matters.
void BM_SeededShuffle108Ints(benchmark::State& state) {
    std::vector<std::int32_t> creationOrder(kCards);
    std::iota(creationOrder.begin(), creationOrder.end(), 0);
    std::vector<std::int32_t> stock = creationOrder;
    std::int32_t seed = 1;
    for (auto _ : state) {
        stock = creationOrder;
        KVT::Extensions::Shuffle(stock, seed++);
        benchmark::DoNotOptimize(stock.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SeededShuffle108Ints);

}  // namespace
