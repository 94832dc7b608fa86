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

std::shared_ptr<const Rummy::Bots::RummyBotRulesData> SpeculatingHardTable() {
    Rummy::Bots::RummyBotAssetReader reader(BotBench::AssetsFolder());
    auto rules = *reader.LoadParametersLookup()->GetBotByName("Hard")->parameters.rules;
    auto& d = rules.discardRules;
    d.speculate = {true, 100};
    d.speculateCheckUnseen = {true, 100};
    d.speculateCheckTies = {true, 100};
    d.aggrSpeculate = {true, 100};
    d.aggrSpeculateDiscardStackMax.enabled = false;
    rules.drawRules.predictsNextDiscard = {true, 100};
    rules.drawRules.connectCards = {true, 100};
    rules.deckSearchRules.allowDeckSearch = {true, 100};
    rules.deckSearchRules.cumulativeChancePerDraw.enabled = false;
    return std::make_shared<const Rummy::Bots::RummyBotRulesData>(rules);
}

struct LateStates {
    std::vector<std::unique_ptr<RummyModelGame>> models;
    std::vector<std::unique_ptr<RummyBotRules>> bots;
};

// Plays seeded four-seat games and keeps a copy of every waiting state
// between 130 and 170 actions.
LateStates CollectStates() {
    LateStates states;
    auto table = SpeculatingHardTable();
    for (int seed = 1; states.models.size() < 120 && seed < 200; ++seed) {
        auto game = std::make_unique<RummyModelGame>();
        game->LoadGame(RummyModelGameInput::CreateWithRules(
            std::make_shared<RummyModelRules>(BotBench::Rules(4, 2))));
        auto deck = std::make_shared<RummyCardList>(RummyCard::GetFullDeck());
        KVT::Extensions::Shuffle(*deck, seed);
        auto input = std::make_shared<RummyModelRoundInput>();
        input->seed = seed;
        input->dealerIndex = seed % 4;
        input->numberOfRounds = 1;
        input->deck = deck;
        game->StartNewRound(input);
        std::vector<std::unique_ptr<RummyBotRules>> seats;
        for (int s = 0; s < 4; ++s) {
            seats.push_back(std::make_unique<RummyBotRules>("Hard"));
            seats.back()->botParams.rules = table;
            seats.back()->SetSeed(seed * 7 + s);
        }
        RummyModelRound& round = *game->currentRound();
        while (!round.IsRoundOver() && round.GetAllActions().size() < 170) {
            while (!round.IsWaitingForInput() && !round.IsRoundOver()) round.DetermineNextAction();
            if (round.IsRoundOver()) break;
            const int seat = round.GetCurrentTurnPlayerIndex();
            if (round.GetAllActions().size() >= 130) {
                states.models.push_back(RummyUtil::GetDeepCopyOfModel(game.get()));
                auto bot = std::make_unique<RummyBotRules>("Hard");
                bot->botParams.rules = table;
                bot->SetSeed(seed * 7 + seat);
                states.bots.push_back(std::move(bot));
            }
            if (!round.HandleInput(seats[static_cast<std::size_t>(seat)]->DecideMove(*game, false)))
                break;
        }
    }
    return states;
}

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
