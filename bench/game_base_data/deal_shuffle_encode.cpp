// A two-deck table with four jokers (108 cards): the deal's seeded shuffle from
// the deck's creation order, then the two-characters-per-card encoding that is
// saved and replayed. Goal: under 2 microseconds for both together.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/base/data/KVTCardTypes.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTDeckOrder.h"

namespace {

using namespace KVT::Card;

struct BenchCard final : KVTICard {
    BenchCard(KVTCardRank r, KVTCardSuit s) : rank(r), suit(s) {}
    KVTCardRank GetRank() const override { return rank; }
    KVTCardSuit GetSuit() const override { return suit; }
    KVTCardRank rank;
    KVTCardSuit suit;
};

// Owns its cards and lists them in creation order: both standard decks first, then the jokers.
struct BenchDeck final : KVTIDeck {
    BenchDeck() {
        for (int d = 0; d < 2; ++d)
            for (const auto& e : BuildDeckOrder(standardSuits, allRanks))
                cards.push_back(std::make_unique<BenchCard>(e.rank, e.suit));
        // The jokers share the suit Total and take ranks 1 to 4, which keeps the four
        // distinguishable after encoding.
        for (int j = 1; j <= 4; ++j)
            cards.push_back(
                std::make_unique<BenchCard>(static_cast<KVTCardRank>(j), KVTCardSuit::Total));
    }
    // Appends without clearing, so entries already in the vector stay in front.
    void AppendCardOrder(std::vector<KVTCardRankSuit>& order) const override {
        for (const auto& c : cards) order.emplace_back(c->rank, c->suit);
    }
    // Finds nothing for any card, so this deck serves code that works from the order given by
    // AppendCardOrder, not code that needs card objects.
    KVTICard* FindCard(KVTCardRank, KVTCardSuit) const override { return nullptr; }
    std::vector<std::unique_ptr<BenchCard>> cards;
};

// Jokers (suit 5) are valid entries of this table.
struct BenchDeal final : KVT::Common::KVTDealBase {
    // The deck is borrowed, not owned, and must outlive the deal; both benchmarks declare it
    // first. The pointer is set only after the base constructor has run.
    explicit BenchDeal(const KVTIDeck* d) : KVTDealBase(Type::Random, {}), deck(d) {}
    std::string GetAnalyticsNameForLayout() const override { return ""; }
    const KVTIDeck* GetDeck() const override { return deck; }
    std::vector<KVT::Common::KVTMoveData> GetSolutionMoves() const override { return {}; }
    std::int32_t GetNumSolutionMoves() const override { return 0; }
    // Writes rank and suit as they are, with no check of the suit, so a joker is encoded like any
    // other card.
    void AppendEncodedEntry(const CardRankSuit& e, std::string& out) const override {
        CardRankSuit::AppendEncoded(e.rank, e.suit, out);
    }
    const KVTIDeck* deck;
};

// One deal is reused with a new seed per iteration. The encoded text is a new string each time,
// 216 characters for 108 cards, so its allocation and release are part of the measured time.
void BM_DealShuffleAndEncode108(benchmark::State& state) {
    BenchDeck deck;
    BenchDeal deal(&deck);
    std::int32_t seed = 1;
    for (auto _ : state) {
        deal.CreateRandomShuffle(seed++);
        std::string encoded = deal.GetEncodedDealOrder();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.SetItemsProcessed(state.iterations() * 108);
}
BENCHMARK(BM_DealShuffleAndEncode108);

// Shuffling and encoding happen once before the loop, so only the decoding of one fixed text is
// timed, repeatedly into the same deal.
void BM_DealDecode108(benchmark::State& state) {
    BenchDeck deck;
    BenchDeal deal(&deck);
    deal.CreateRandomShuffle(1);
    const std::string encoded = deal.GetEncodedDealOrder();
    for (auto _ : state) {
        benchmark::DoNotOptimize(deal.LoadEncodedDealOrder(encoded));
    }
}
BENCHMARK(BM_DealDecode108);

}  // namespace
