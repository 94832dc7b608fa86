// The deal finder on the largest rounds (four seats, two decks). The shipped
// relaxed and hard sets as the game runs them (time per search and per roll,
// worst search), and a roll that runs every check on every seat in full (all
// filters on and passing, prediction copies included): no roll costs more,
// so maximum rolls times its worst bounds the longest a deal can take when
// no roll passes (goal: under 50 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/game_bots/BenchSupport.h"
#include "foundations/extensions/ListExtensions.h"
#include "game/bots/data/RummyBotAssetReader.h"
#include "game/bots/deals/RummyDealFinder.h"
#include "game/model/rummy/RummyModelGameInput.h"

namespace {

using namespace Rummy::Model;
using Rummy::Bots::RummyDealFilters;
using Rummy::Bots::RummyDealFinder;
using Toggle = Rummy::Bots::RummyBotRulesData::Toggle;

std::shared_ptr<const Rummy::Bots::RummyDealFiltersLibraryObject> Library() {
    Rummy::Bots::RummyBotAssetReader reader(BotBench::AssetsFolder());
    return reader.LoadDealFiltersLibrary();
}

void Search(benchmark::State& state, const RummyDealFilters& filters) {
    auto input = RummyModelGameInput::CreateWithRules(
        std::make_shared<RummyModelRules>(BotBench::Rules(4, 2)));
    const RummyDealFinder::ShuffleFunction shuffle = [](std::int32_t seed, RummyCardList& cards) {
        KVT::Extensions::Shuffle(cards, seed);
    };
    std::int32_t next = 1;
    std::int64_t rolls = 0;
    std::int64_t found = 0;
    double worst = 0;
    double total = 0;
    for (auto _ : state) {
        RummyDealFinder finder;
        std::int32_t seed = 0;
        std::optional<RummyCardList> deck;
        const auto start = std::chrono::steady_clock::now();
        found += finder.AttemptToFindDeal(
                     *input, 0, 1, &filters, shuffle, [&] { return next++; }, seed, deck)
                     ? 1
                     : 0;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        worst = std::max(worst, ms);
        total += ms;
        rolls += static_cast<std::int64_t>(finder.lastResult().attemptedDeals.size());
    }
    const double searches = static_cast<double>(state.iterations());
    state.counters["rolls_per_search"] = static_cast<double>(rolls) / searches;
    state.counters["found_rate"] = static_cast<double>(found) / searches;
    state.counters["ms_per_roll"] = total / static_cast<double>(rolls);
    state.counters["worst_search_ms"] = worst;
    state.counters["maximum_rolls"] = filters.maximumRolls;
}

void BM_DealSearchRelaxed(benchmark::State& state) {
    Search(state, *Library()->relaxedDeals->filters);
}
BENCHMARK(BM_DealSearchRelaxed)->Unit(benchmark::kMillisecond);

void BM_DealSearchHard(benchmark::State& state) {
    Search(state, *Library()->hardDeals->filters);
}
BENCHMARK(BM_DealSearchHard)->Unit(benchmark::kMillisecond);

void BM_DealFullRoll(benchmark::State& state) {
    const auto library = Library();
    RummyDealFilters filters = *library->relaxedDeals->filters;
    filters.maximumRolls = 1;
    filters.applyRulesToAllPlayers = true;
    auto& h = *filters.opponentRules;
    const Toggle on{true, 100};
    h.blocksJokers = on;
    h.requiredJokerMax = 99;
    h.restrictsMeldedCards = on;
    h.restrictedMeldedCardsMax = 99;
    h.requiresDeadwoodScore = on;
    h.requiredDeadwoodScoreMin = 0;
    h.requiresUnconnectedDeadwood = on;
    h.requiredUnconnectedDeadwoodMin = 0;
    h.requiresHelpingOtherPlayer = on;
    h.requiredHelpLosingStreak = 0;
    h.requiredHelpConnectedCardsMin = 0;
    h.requiredHelpDeadwoodScoreMax = 999;
    h.restrictsPredictedHand = on;
    Search(state, filters);
    const int largest = std::max(library->relaxedDeals->filters->maximumRolls,
                                 library->hardDeals->filters->maximumRolls);
    state.counters["bound_at_maximum_rolls_ms"] = state.counters["worst_search_ms"] * largest;
}
BENCHMARK(BM_DealFullRoll)->Unit(benchmark::kMillisecond);

}  // namespace
