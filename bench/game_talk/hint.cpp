// A hint request late in a round (the Hint button): the hint bot's decision
// and suggestion list on a deep copy of the model, their conversion into
// hint configurations and the set-up of the move hint and its text. Four
// seats, two decks, requests whenever the person waits in a round with more
// than 100 actions; the counters give the median and the worst request
// (goal: worst under 5 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/render/Material.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/tests/ControllerTableStandIn.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"
#include "game/talk/hints/RummyHintManager.h"
#include "game/talk/hints/RummyHintView.h"

namespace {

using namespace ControllerTest;
using Clock = std::chrono::steady_clock;

// Stands in for the hint display so that a request is measured without any drawing. All its
// methods are empty except ShowMoveHint, which adds up the cards it is handed, so the outcome of
// the hints reaches a value the benchmark can keep.
class NullView : public Rummy::Talk::RummyHintView {
public:
    void ShowHintText(const std::string&, float) override {}
    void HideHintText() override {}
    void ShowCardGlows(const Rummy::Model::RummyCardList&, bool, bool) override {}
    void FadeOutHintText(float, float) override {}
    void ShowCardGlowsBeside(const Rummy::Model::RummyCardList&, bool, bool, Engine::Color,
                             float) override {}
    void ShowStackGlow(int, bool) override {}
    void ShowMoveHint(const Rummy::Model::RummyCardList& c, int, const std::vector<int>&) override {
        moved += static_cast<int>(c.size());
    }
    void ClearGlows() override {}
    void FlashHintButton(bool) override {}
    void LowerHintRaisedHandCards() override {}
    int moved = 0;
};

void BM_HintRequestLateRound(benchmark::State& state) {
    std::vector<double> micros;
    for (auto _ : state) {
        for (std::int32_t seed = 700; seed < 704; ++seed) {
            KVT::Timer::KVTTimerManager timers;
            StandInTable standIn;
            FakeGameManager gm;
            gm.settings.numberOfPlayersSetting = 4;
            gm.settings.numberOfDecksSetting = 2;
            RummyGameLogic logic(gm, standIn.table, nullptr);
            // The lambda owns a copy of seed, so counting up inside it does not advance the loop.
            // The table of 701 draws 701, 702 and so on, and the next table still starts at 702.
            logic.SetSeedSource([seed]() mutable { return seed++; });
            auto& t = logic.gameplayTimingParameters;
            // Without delays the bots use up no frames waiting, which leaves more of the frame
            // limit below for play.
            t.botDrawDelay = t.botPlayDelay = t.botDrawRandom = t.botPlayRandom = 0.0f;
            FakeResults results(standIn.table->animations);
            logic.SetResultsPresenter(&results);
            logic.DoFirstUpdate();
            NullView view;
            Rummy::Talk::RummyHintManager hints(logic, Engine::Material(), Engine::Material(),
                                                Engine::Material(),
                                                Rummy::Talk::RummyHintLibrary::Default(), &view);
            hints.DoFirstUpdate();
            // The logic holds a plain pointer to hints. It is cleared after the round because
            // hints, declared later, is destroyed before logic.
            logic.hintManager = &hints;
            logic.DealNewGame();
            // The table runs until a round or game result is presented. The limit of 200000 frames
            // at 0.02 s, or 4000 simulated seconds, ends a table that never gets there.
            for (int f = 0; f < 200000 && results.roundResults == 0 && results.gameResults == 0;
                 ++f) {
                auto* round = logic.activeGameModel().currentRound();
                if (round && !round->IsRoundOver() && round->GetWaitingForInputPlayerIndex() == 0 &&
                    !round->IsWaitingForInputOfType(
                        typeid(Rummy::Model::RummyModelPhaseDeckSearch))) {
                    // Exactly 100 actions is still too few; timing starts at 101.
                    if (round->GetAllActions().size() > 100) {
                        const auto start = Clock::now();
                        hints.PerformHints();
                        micros.push_back(
                            std::chrono::duration<double, std::micro>(Clock::now() - start)
                                .count());
                        // Clearing comes after the clock is read, so it is not part of the sample,
                        // and before the move changes the round.
                        hints.ClearHints(true, true);
                    }
                    // The person's own bot plays seat 0, whether or not a hint was timed, so the
                    // round moves on without input.
                    logic.HandleReceivedInput(
                        logic.GetHumanPlayer()->bot->DecideMove(logic.activeGameModel(), true), 0);
                }
                timers.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
                logic.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
            }
            logic.hintManager = nullptr;
            benchmark::DoNotOptimize(view.moved);
        }
    }
    // Sorting puts the worst request last and the median at size / 2. With 10 samples that is
    // index 5, the upper of the two middle values. An empty list reports 0, since back() needs an
    // element.
    std::sort(micros.begin(), micros.end());
    state.counters["requests"] = static_cast<double>(micros.size());
    state.counters["median_us"] = micros.empty() ? 0 : micros[micros.size() / 2];
    state.counters["worst_us"] = micros.empty() ? 0 : micros.back();
}
// One iteration plays all four tables, so the reported time covers whole rounds. The cost of a
// request is found only in the counters.
BENCHMARK(BM_HintRequestLateRound)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
