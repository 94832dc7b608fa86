// Two measures of the controller on the stand-in table (animations complete
// on the next frame, bots act after zero delay):
// - a whole four-seat game with every seat played by its bot (the person's
//   seat by its hint bot), reported as games per second;
// - resuming a late saved round of a four-seat, two-deck game: loading the
//   record and rebuilding the round by replay and the table (goal: under
//   20 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/tests/ControllerTableStandIn.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"

namespace {

using namespace ControllerTest;
using Clock = std::chrono::steady_clock;

struct Run {
    explicit Run(std::int32_t seed) {
        gm.settings.numberOfPlayersSetting = 4;
        gm.settings.numberOfDecksSetting = 2;
        logic = std::make_unique<RummyGameLogic>(gm, standIn.table, nullptr);
        logic->SetSeedSource([seed]() mutable { return seed++; });
        auto& t = logic->gameplayTimingParameters;
        t.botDrawDelay = t.botPlayDelay = t.botDrawRandom = t.botPlayRandom = 0.0f;
        results = std::make_unique<FakeResults>(standIn.table->animations);
        logic->SetResultsPresenter(results.get());
        logic->DoFirstUpdate();
    }
    // One frame, the person's seat played by its hint bot.
    void Frame() {
        auto* round = logic->activeGameModel().currentRound();
        if (round && !round->IsRoundOver() && round->GetWaitingForInputPlayerIndex() == 0 &&
            !round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDeckSearch)))
            logic->HandleReceivedInput(
                logic->GetHumanPlayer()->bot->DecideMove(logic->activeGameModel(), true), 0);
        timers.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
        logic->DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
    }
    void PlayGame() {
        logic->DealNewGame();
        int roundsSeen = 0;
        for (int f = 0; f < 500000 && results->gameResults == 0; ++f) {
            if (results->roundResults > roundsSeen) {
                roundsSeen = results->roundResults;
                logic->DealNextRound();
            }
            Frame();
        }
    }

    KVT::Timer::KVTTimerManager timers;
    StandInTable standIn;
    FakeGameManager gm;
    std::unique_ptr<RummyGameLogic> logic;
    std::unique_ptr<FakeResults> results;
};

void WholeGameFourBots(benchmark::State& state) {
    std::int32_t seed = 1;
    std::int64_t games = 0, rounds = 0;
    for (auto _ : state) {
        Run run(seed++);
        run.PlayGame();
        games += run.results->gameResults;
        rounds += run.logic->logicState()->currentRoundIndex;
    }
    state.counters["games_per_second"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["rounds_per_game"] = static_cast<double>(rounds) / static_cast<double>(games);
}
BENCHMARK(WholeGameFourBots)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ResumeLateRound(benchmark::State& state) {
    // A round played until it holds many standing moves, saved in place.
    Run source(77);
    source.logic->DealNewGame();
    for (int f = 0; f < 2000000; ++f) {
        auto* round = source.logic->activeGameModel().currentRound();
        if (round && round->IsWaitingForInput() && source.logic->IsGameInProgress() &&
            source.logic->logicState()->moveDataStack.size() >= 90)
            break;
        if (source.results->gameResults > 0) {
            source.results->gameResults = source.results->roundResults = 0;
            source.logic->DealNewGame();
        } else if (source.results->roundResults > 0) {
            source.results->roundResults = 0;
            source.logic->DealNextRound();
        }
        source.Frame();
    }
    KVT::Common::KVTDictionaryStorage store;
    source.logic->SaveMyData(store);
    const auto moves = source.logic->logicState()->moveDataStack.size();
    double worst = 0;
    FakeGameManager gm;
    for (auto _ : state) {
        StandInTable table;
        RummyGameLogic logic(gm, table.table, nullptr);
        const auto start = Clock::now();
        logic.LoadMyData(store);
        logic.DoFirstUpdate();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        worst = std::max(worst, ms);
        if (logic.logicState()->moveDataStack.size() != moves)
            state.SkipWithError("the resumed round lost moves");
    }
    state.counters["moves_replayed"] = static_cast<double>(moves);
    state.counters["resume_ms_worst"] = worst;
}
BENCHMARK(ResumeLateRound)->Unit(benchmark::kMillisecond)->Iterations(200)->UseManualTime();

}  // namespace
