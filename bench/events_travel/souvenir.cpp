// The souvenir kind's per-frame cost with an active event and one of its
// deals in play on a table: the latest-time update, the once-a-second
// check's timer, the objective's evaluation over five token cards (face
// down, tokens attached from the pool) and the header's count with the coins
// in flight, with its heap allocations.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "events/framework/tests/EventTestKind.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "game/base/tests/TableFixture.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace {

using namespace KVT::Events::TravelSouvenir;
using KVT::System::DateTime;

// Plays a souvenir deal on a real table of five cards and measures one frame of the events manager
// together with one evaluation of the deal's objective. The manager reaches the table through
// callbacks: one hands it this goal logic, whose card list is read from the playfield while its
// other answers are constants, and another makes token components in the table's world. The cards
// are dealt and the definitions, objectives and callbacks set before the manager's first update,
// and the tokens are attached after it. Allocations are counted only once the manager has settled.
struct TableCards : KVT::Goals::KVTIGoalGameLogic {
    explicit TableCards(TableTest::Table& t) : table(t) {}
    bool IsGameInProgress() const override { return true; }
    bool ShouldGoalsProcessCurrentGameState() const override { return true; }
    std::int32_t HintsUsed() const override { return 0; }
    std::int32_t UndosUsed() const override { return 0; }
    std::int32_t MovesMade() const override { return 0; }
    std::int32_t TotalMovesMadeNoUndos() const override { return 0; }
    float GameplayTime() const override { return 0; }
    std::optional<std::int32_t> WonScore() const override { return std::nullopt; }
    std::optional<KVT::Goals::KVTGoalDealInfo> CurrentDeal() const override { return std::nullopt; }
    std::optional<KVT::Goals::KVTGoalMoveInfo> LastMove() const override { return std::nullopt; }
    std::int32_t NumGamesEverWon() const override { return 0; }
    bool DoesCurrentDealMatch(const KVT::Common::KVTDealDescription&) const override {
        return true;
    }
    bool TryDealDefaultGameFromTopScreen() override { return false; }
    void DealGameForDescription(const KVT::Common::KVTDealDescription&) override {}
    void SetLastKnownEntryPoint(std::string_view) override {}
    // Returned by value, so the vector's own buffer counts among the measured allocations whenever
    // an evaluation asks for the cards.
    std::vector<KVT::Common::KVTCard*> PlayfieldCards() const override {
        return table.playfield->deck()->myCards();
    }
    // Not owned. The table has to outlive this object, and each call reads the cards as they are
    // at that moment.
    TableTest::Table& table;
};

void BM_SouvenirFrameWithTokenDeal(benchmark::State& state) {
    KVT::Events::Testing::TestClock clock;
    clock.Set(DateTime(2024, 1, 10, 15, 0, 0));
    TableTest::Table table;
    table.AddLayouts(R"(<layouts><layout name="tokens" id="1">)"
                     R"(<tableau cards="XX" x="0.5" y="0.7" CardsCount="5"/></layout></layouts>)");
    table.playfield->LoadLayouts("allLayoutsXml");
    table.Deal(1);
    TableCards cards(table);

    KVTTravelSouvenirEventsManager m;
    auto definitions = std::make_shared<KVTTravelSouvenirEventDefinitionCollectionSO>();
    // Ids run from 201 to 253, enough for a year with 53 numbered weeks.
    for (int w = 1; w <= 53; ++w) {
        auto d = std::make_shared<KVTTravelSouvenirEventDefinition>();
        d->_definitionId = 200 + w;
        definitions->eventDefinitions.push_back(d);
    }
    m.eventDefinitionCollection = definitions;
    auto goal = std::make_shared<KVTDealObjectiveFindTravelTokenGoal>();
    // The objective entry below carries the same 7 as its second argument, which ties it to this
    // goal in the library; change both together.
    goal->goalID = 7;
    goal->stats.push_back(std::make_unique<KVTDealObjectiveStatFindTravelTokens>());
    m.objectiveGoalsLibrary = {goal};
    auto schedule = std::make_shared<KVTTravelSouvenirEventObjectives>();
    KVT::Events::KVTYearsEventObjectives<KVTTravelSouvenirEventDealObjective> year;
    KVT::Events::KVTWeeksEventObjectives<KVTTravelSouvenirEventDealObjective> week;
    week.weekObjectives.push_back(
        std::make_unique<KVTTravelSouvenirEventDealObjective>(100, 7, "1,2,3,4,5"));
    // The schedule is filled from the inside out: objective into week, week into year, year into
    // schedule. Week and year are moved from, so they must not be read afterwards.
    year.yearObjectives.push_back(std::move(week));
    schedule->scheduledObjectives.push_back(std::move(year));
    m.travelEventObjectives = {schedule};
    m.defaultHeaderTheme = std::make_shared<KVT::Objectives::KVTObjectiveHeaderTheme>();
    KVT::Events::Testing::TestDeal deal(KVT::Common::KVTDealBase::Type::TravelSouvenirEvent);
    m.services.currentDeal = [&deal]() -> const KVT::Common::KVTDealBase* { return &deal; };
    m.travelServices.isGameInProgress = [] { return true; };
    // The cards and the table are declared before the manager and so destroyed after it, which
    // keeps the references captured here and in the token callback valid for the manager's whole
    // life.
    m.travelServices.goalGameLogic = [&cards]() -> const KVT::Goals::KVTIGoalGameLogic* {
        return &cards;
    };
    m.souvenirServices.createCardToken = [&table]() -> KVTTravelSouvenirCardToken* {
        return &table.world.CreateObject("Token").Add<KVTTravelSouvenirCardToken>();
    };
    m.LoadFirebaseRemoteConfigData();
    m.DoFirstUpdate();
    m.AttachTokensToCards();
    // Followed without null checks: the manager must already hold an objective for the current
    // deal, so this comes after the first update.
    auto* stat = m.currentDealObjective()->tokenGoal()->tokenStat();
    const KVT::Common::KVTTimeVals frame(1.0f / 60, 1.0f / 60);
    // 200 frames are about 3.3 seconds, so a check made once a second has come round before the
    // count begins.
    for (int i = 0; i < 200; ++i) m.DoUpdate(frame);  // steady state
    const long long before = Bench::g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        m.DoUpdate(frame);
        m.EvaluateDealObjective(true);
        benchmark::DoNotOptimize(stat->progressCurVal());
        ++frames;
    }
    // Both sides are cast before dividing, so rare allocations still show: 3 over 1,000 frames
    // give 0.003, not 0.
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::g_allocations.load() - before) / static_cast<double>(frames);
    state.counters["tokens"] = static_cast<double>(m.cardTokenInstances().size());
}
BENCHMARK(BM_SouvenirFrameWithTokenDeal)->Unit(benchmark::kNanosecond);

}  // namespace
