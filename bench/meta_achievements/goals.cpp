// The goals' per-move evaluation with four goals of several stats, the
// steady frame's refresh countdown (clock reads and allocations per frame),
// and sorting a few hundred achievements.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "meta/achievements/TBXAchievementsManager.h"
#include "meta/achievements/TBXGoalsManager.h"
#include "meta/goals/KVTGoalStatHints.h"
#include "meta/goals/KVTGoalStatMoves.h"
#include "meta/goals/KVTGoalStatTime.h"
#include "meta/goals/KVTGoalStatUnbrokenStreak.h"
#include "meta/goals/KVTGoalStatUndos.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace {

using namespace KVT::Goals;
using Op = KVTGoalStatInt::Op;

// A game frozen in one state: in progress, not won, no hints, one undo and 30 seconds played. Only
// moves changes, so differences between two evaluations come from the move count or from what the
// goals manager itself remembers.
struct Game : KVTIGoalGameLogic {
    bool IsGameInProgress() const override { return true; }
    bool ShouldGoalsProcessCurrentGameState() const override { return true; }
    std::int32_t HintsUsed() const override { return 0; }
    std::int32_t UndosUsed() const override { return 1; }
    std::int32_t MovesMade() const override { return moves; }
    std::int32_t TotalMovesMadeNoUndos() const override { return moves; }
    float GameplayTime() const override { return 30.0f; }
    std::optional<std::int32_t> WonScore() const override { return std::nullopt; }
    std::optional<KVTGoalDealInfo> CurrentDeal() const override { return std::nullopt; }
    std::optional<KVTGoalMoveInfo> LastMove() const override {
        return KVTGoalMoveInfo{false, 1, 4, 2};
    }
    std::int32_t NumGamesEverWon() const override { return 10; }
    bool DoesCurrentDealMatch(const KVT::Common::KVTDealDescription&) const override {
        return true;
    }
    bool TryDealDefaultGameFromTopScreen() override { return true; }
    void DealGameForDescription(const KVT::Common::KVTDealDescription&) override {}
    void SetLastKnownEntryPoint(std::string_view) override {}
    // Feeds both MovesMade and TotalMovesMadeNoUndos, so the two counts stay equal even though
    // UndosUsed reports 1.
    std::int32_t moves = 0;
};

struct Goals : TBX::Goals::TBXGoalsManager {
    explicit Goals(std::shared_ptr<KVTGoalLibrary> l) : TBXGoalsManager(std::move(l), true) {}
};

// Builds a stat whose condition compares its value with target through op.
// Stat<KVTGoalStatHints>(Op::LessThan, 3) holds against Game, as 0 hints is below 3. The concrete
// type is returned so that a caller can set fields of its own before the stat goes into a goal's
// list.
template <typename T>
std::unique_ptr<T> Stat(Op op, std::int32_t target) {
    auto s = std::make_unique<T>();
    s->backingLogicalOp.logicOp = op;
    s->backingLogicalOp.storedRhs = target;
    return s;
}

// Makes two goals for each of three difficulties, six in all, as the pool from which the manager
// rolls its active goals. The starter library is present but left empty.
std::shared_ptr<KVTGoalLibrary> FourSlotLibrary() {
    auto lib = std::make_shared<KVTGoalLibrary>();
    lib->starterGoals = std::make_shared<KVTStarterGoalLibrary>();
    for (int d = 0; d < 3; ++d) {
        for (int i = 0; i < 2; ++i) {
            auto g = std::make_shared<KVTGoal>();
            g->name = "G" + std::to_string(d * 10 + i);
            // Yields the ids 1, 2, 11, 12, 21 and 22. They are unique, and the added 1 keeps the
            // first from being 0.
            g->goalID = d * 10 + i + 1;
            g->difficulty = static_cast<GoalDifficulty>(d);
            g->canBeExtraGoal = true;
            // Three stats that hold, then two that do not: a move evaluates
            // the stats in order up to the first unmet one.
            g->stats.push_back(Stat<KVTGoalStatHints>(Op::LessThan, 3));
            g->stats.push_back(Stat<KVTGoalStatUndos>(Op::LessThan, 5));
            g->stats.push_back(Stat<KVTGoalStatTime>(Op::LessThan, 600));
            // Kept in a local of its concrete type because cardStackType has to be set before the
            // stat is moved into the list.
            auto streak =
                Stat<KVTGoalStatUnbrokenStreakFromStackType>(Op::GreaterThanOrEqual, 100000);
            streak->cardStackType = 1;
            g->stats.push_back(std::move(streak));
            g->stats.push_back(Stat<KVTGoalStatMoves>(Op::GreaterThanOrEqual, 100000));
            lib->allGoals_.push_back(g);
        }
    }
    return lib;
}

void BM_MoveRecordedWithFourGoals(benchmark::State& state) {
    Game game;
    Goals goals(FourSlotLibrary());
    // The game is attached before the first update, so the manager already has it when the goals
    // are checked below.
    goals.SetGoalGameLogic(&game);
    goals.DoFirstUpdate();
    // The result only describes four goals if four are active, so any other number marks the run
    // as an error.
    if (goals.GetActiveGoals().size() != 4) state.SkipWithError("four goals were not rolled");
    // The count is taken after set-up, which keeps the allocations for the library and the rolled
    // goals out of the per-move figure.
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) {
        // The count rises before the manager is told, so every evaluation sees a new move.
        ++game.moves;
        goals.MoveRecorded();
    }
    state.counters["allocs/move"] = static_cast<double>(Bench::g_allocations.load() - before) /
                                    static_cast<double>(state.iterations());
}
BENCHMARK(BM_MoveRecordedWithFourGoals);

void BM_SteadyFrameCountdown(benchmark::State& state) {
    long long clockReads = 0;
    const auto noon = KVT::System::DateTime(2026, 6, 1, 12, 0, 0, KVT::System::DateTimeKind::Utc);
    // The replaced clock counts its reads and returns the same noon each time, so the only time
    // that passes is the frame delta given to DoUpdate. It is installed before the manager exists,
    // so that start-up does not read the real clock.
    KVT::Common::KVTDateTime::SetUtcSourceForTests([&clockReads, noon] {
        ++clockReads;
        return noon;
    });
    Goals goals(FourSlotLibrary());
    goals.DoFirstUpdate();
    goals.DoUpdate({0.016f, 0.016f});  // the first sync
    // Reads made by the first update and sync are dropped; only those of steady frames count.
    clockReads = 0;
    const long long before = Bench::g_allocations.load();
    for (auto _ : state) goals.DoUpdate({0.016f, 0.016f});
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::g_allocations.load() - before) / frames;
    // A frame of 16 ms: one read per 10 s is one per 625 frames.
    state.counters["clock reads/10s"] = static_cast<double>(clockReads) / (frames * 0.016 / 10.0);
    // The source refers to the local clockReads, so it must be removed before this function
    // returns.
    KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr);
}
BENCHMARK(BM_SteadyFrameCountdown);

void BM_SortAchievements(benchmark::State& state) {
    auto library = std::make_shared<TBX::Achievements::TBXAchievementsLibrary>();
    // One curve object is shared by all achievements, for the requirement as well as the XP.
    auto curve = std::make_shared<TBX::Achievements::TBXAchievementCurve>();
    curve->valuesPerTimesClaimed = {1, 5, 10, 25};
    curve->valueIncreasePerExtraClaimCount = 25;
    for (int i = 0; i < state.range(0); ++i) {
        auto a = std::make_shared<TBX::Achievements::TBXAchievement>();
        a->name = "A" + std::to_string(i);
        a->goalID = i;
        a->finalValue_ = 500;
        // Mixes the sort inputs: of 300 achievements, 43 are low priority (0, 7, up to 294), and
        // the minimum levels 0 to 4 occur 60 times each.
        a->lowPriority = i % 7 == 0;
        a->minLvlRequired = i % 5;
        a->requirementCurve = curve;
        a->xpAwardedCurve = curve;
        a->stats.push_back(Stat<KVTGoalStatMoves>(Op::GreaterThanOrEqual, 1));
        a->stats.back()->isProgressive = true;
        library->allAchievements.push_back(a);
    }
    TBX::Achievements::TBXAchievementsManager manager(library);
    KVT::Common::KVTDictionaryStorage empty;
    // Loading from an empty store comes before the states and progress are assigned, so it cannot
    // undo them.
    manager.LoadMyData(empty);
    int i = 0;
    // State and progress use the same i, which is raised only in the second statement. Achievement
    // 5 gets state 1 and progress 5; achievement 10 gets state 2 and progress 1. The pairs repeat
    // after 36 achievements, which gives the sort a wide mix.
    manager.RunOnCurrentAchievements([&i](TBX::Achievements::TBXAchievement& a) {
        a.setCurrentAchievementState(
            static_cast<TBX::Achievements::TBXAchievement::AchievementState>(i % 4));
        a.progressStat()->IncrementGoalProgressByValue(i++ % 9);
    });
    for (auto _ : state) benchmark::DoNotOptimize(manager.SortAchievements(false));
}
// The 300 arrives as state.range(0), the number of achievements built before timing starts.
BENCHMARK(BM_SortAchievements)->Arg(300);

}  // namespace
