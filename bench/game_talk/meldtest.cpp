// The banter's meld test late in a round (130 to 170 actions, four seats,
// two decks, speculating Hard bots): a deep copy of the model and up to 32
// of the bot's own decisions, for a card of one of the bot's hand melds, as
// the banter asks it after a bot took the discard. Reported, no goal: the
// median and the worst test over all states.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/game_bots/BenchSupport.h"
#include "foundations/extensions/ListExtensions.h"
#include "game/bots/data/RummyBotAssetReader.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelGameInput.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelRoundInput.h"
#include "game/model/rummy/RummyUtilDeepCopy.h"
#include "game/talk/RummyBanterLogic.h"
#include "platform/log/KVTEngineLog.h"

namespace {

using namespace Rummy::Model;
using Rummy::Bots::RummyBotRules;

using BotBench::CollectStates;
using BotBench::LateStates;

void BM_BanterMeldTestLateRound(benchmark::State& state) {
    KVT::Platform::SetEngineLogSink([](std::string_view) {});
    LateStates states = CollectStates();
    std::vector<double> micros;
    int tested = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < states.models.size(); ++i) {
            RummyModelRound& round = *states.models[i]->currentRound();
            const int seat = round.GetCurrentTurnPlayerIndex();
            const auto& hand = round.hands[static_cast<std::size_t>(seat)];
            const auto card =
                std::find_if(hand.allCards.begin(), hand.allCards.end(),
                             [&hand](const RummyCard& c) { return hand.IsCardInAMeld(c); });
            if (card == hand.allCards.end()) continue;
            ++tested;
            const auto start = std::chrono::steady_clock::now();
            const bool melds = Rummy::Talk::RummyBanterLogic::BotMeldsCardThisTurn(
                *states.models[i], *states.bots[i], seat, *card);
            const auto took = std::chrono::steady_clock::now() - start;
            benchmark::DoNotOptimize(melds);
            micros.push_back(std::chrono::duration<double, std::micro>(took).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["tests"] = static_cast<double>(tested);
    state.counters["median_us"] = micros.empty() ? 0 : micros[micros.size() / 2];
    state.counters["worst_us"] = micros.empty() ? 0 : micros.back();
}
BENCHMARK(BM_BanterMeldTestLateRound)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
