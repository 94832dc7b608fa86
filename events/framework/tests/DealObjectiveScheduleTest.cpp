// Deal objectives and their schedule: wrapped indexes with their messages,
// the random pick, the lazy walk over every objective, Contains through the
// stored objective's Equals, and saving with and without a backing goal.
#include <gtest/gtest.h>

#include "events/framework/KVTEventObjectiveScheduledCollection.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events {
namespace {

// A goal that keeps one stat of its own.
struct TestGoal : Common::KVTISaveable {
    void SaveMyData(Common::KVTIStorageWriter& w) override { w.SetInt("Stat", stat); }
    void LoadMyData(Common::KVTIStorageReader& r) override { stat = r.GetInt("Stat", 0); }
    int stat = 0;
};

// Goal ids below 100 have a template in the library.
class TestObjective : public KVTDealObjectiveBase {
public:
    TestObjective() = default;
    // The call sits in this class's own constructor body, where virtual calls already reach the
    // overrides below. The clone test expects the name to read as ToString writes it.
    TestObjective(std::int32_t deal, std::int32_t goal) { InitWithDealAndGoal(deal, goal); }
    // Only the base is copied, since this class adds no fields. The copy starts without a backing
    // goal even when the source holds one.
    TestObjective(const TestObjective& other) : KVTDealObjectiveBase(other) {}
    bool Equals(const KVTDealObjectiveBase& other) const override {
        // An objective of another type casts to null and so compares unequal, before any field of
        // it is read.
        auto* o = dynamic_cast<const TestObjective*>(&other);
        return o && o->goalId == goalId && o->dealNumber == dealNumber;
    }
    std::string ToString() const override {
        return "deal " + std::to_string(dealNumber) + " goal " + std::to_string(goalId);
    }
    std::unique_ptr<KVTDealObjectiveBase> Clone() const override {
        return std::make_unique<TestObjective>(*this);
    }
    std::unique_ptr<KVTDealObjectiveBase> Parse(const std::string&) const override {
        return nullptr;
    }
    void RetrieveBackingGoal(bool) override {
        // A goal already held is kept, so calling this again does not lose its stat. An id of 100
        // or more leaves the objective without a goal, and the flag makes no difference here.
        if (!backingGoal() && goalId < 100) SetBackingGoal(std::make_shared<TestGoal>());
    }
    // The cast relies on RetrieveBackingGoal above, which sets a TestGoal. Without a goal the
    // result is null, so callers check or retrieve first.
    TestGoal* goal() const { return static_cast<TestGoal*>(backingGoal().get()); }
};

// `years` years of `weeks` weeks of `objectives` objectives; deal numbers
// count up in schedule order.
KVTEventObjectiveScheduledCollection<TestObjective> Schedule(int years, int weeks, int objectives) {
    KVTEventObjectiveScheduledCollection<TestObjective> c;
    // The counter is never reset between weeks or years, so the deal at year y, week w, place o is
    // (y * weeks + w) * objectives + o, while the goal id is just o. With 2 years of 4 weeks of
    // 10, year 1 starts at deal 40. A count of zero leaves the lists of that level empty.
    int deal = 0;
    for (int y = 0; y < years; ++y) {
        KVTYearsEventObjectives<TestObjective> year;
        for (int w = 0; w < weeks; ++w) {
            KVTWeeksEventObjectives<TestObjective> week;
            for (int o = 0; o < objectives; ++o)
                week.weekObjectives.push_back(std::make_unique<TestObjective>(deal++, o));
            year.yearObjectives.push_back(std::move(week));
        }
        c.scheduledObjectives.push_back(std::move(year));
    }
    return c;
}

// Year 5 of 2 wraps to year 1, whose first deal is 1 * 4 * 10 = 40, and this wrap logs nothing.
// Week 4 of 4 wraps to 0 and objective 12 of 10 to 2, each with an error. A negative index is not
// wrapped: it gives none, also without a message.
TEST(DealObjectiveScheduleTest, IndexesWrapIntoTheirListsWithAMessageWhenTooLarge) {
    auto c = Schedule(2, 4, 10);
    struct Case {
        int year, week, objective;
        int deal;  // -1: none
        const char* message;
    } cases[] = {
        {5, 0, 0, 40, nullptr},
        {0, 4, 0, 0,
         "Attempting to access week out of range. Wrapping around to start of the year"},
        {0, 3, 0, 30, nullptr},
        {0, 0, 12, 2,
         "Attempting to access objective out of range. Wrapping around to start of the week"},
        {-1, 0, 0, -1, nullptr},
        {0, -1, 0, -1, nullptr},
        {0, 0, -1, -1, nullptr},
    };
    for (const auto& k : cases) {
        // A new capture for each row keeps the message of one case from counting in the next.
        KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
        const auto* o = c.GetObjectiveAtScheduledIndex(k.year, k.week, k.objective);
        if (k.deal < 0) {
            EXPECT_EQ(o, nullptr);
        } else {
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->dealNumber, k.deal);
        }
        if (k.message)
            EXPECT_EQ(log.errors, std::vector<std::string>{k.message});
        else
            EXPECT_TRUE(log.errors.empty()) << log.All();
    }
}

TEST(DealObjectiveScheduleTest, EmptyListsAreReportedAndGiveNone) {
    // One capture spans all the lookups, so the list at the end checks the order of the messages
    // as well. The scheduled and the random lookup report missing years in the same words, and the
    // last message names week 1 because that is the week asked for.
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    KVTEventObjectiveScheduledCollection<TestObjective> none;
    EXPECT_EQ(none.GetObjectiveAtScheduledIndex(0, 0, 0), nullptr);
    EXPECT_EQ(none.GetObjectiveAtRandomIndex(0), nullptr);
    auto noWeeks = Schedule(1, 0, 0);
    EXPECT_EQ(noWeeks.GetObjectiveAtScheduledIndex(0, 0, 0), nullptr);
    auto noObjectives = Schedule(1, 2, 0);
    EXPECT_EQ(noObjectives.GetObjectiveAtScheduledIndex(0, 1, 0), nullptr);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"No years scheduled", "No years scheduled",
                                                    "No weeks scheduled in year: 0",
                                                    "No objectives scheduled in week: 1"}));
}

TEST(DealObjectiveScheduleTest, TheRandomPickKeepsTheObjectiveIndexAndIsSeeded) {
    auto c = Schedule(3, 5, 4);
    Common::KVTUtil::GetSharedRandom().Reseed(7);
    const auto* first = c.GetObjectiveAtRandomIndex(6);
    ASSERT_NE(first, nullptr);
    // The goal id equals the place within the week, so this holds whichever year and week the draw
    // lands on.
    EXPECT_EQ(first->goalId, 2);  // 6 wraps to 2 within the week
    // The generator is shared and the first pick has drawn from it, so it must be seeded again to
    // repeat the draw. Comparing pointers shows that the same stored objective comes back, not
    // merely an equal one.
    Common::KVTUtil::GetSharedRandom().Reseed(7);
    EXPECT_EQ(c.GetObjectiveAtRandomIndex(6), first);
}

TEST(DealObjectiveScheduleTest, TheWalkVisitsEveryObjectiveInScheduleOrder) {
    auto c = Schedule(2, 52, 10);
    int expected = 0;
    for (const KVTDealObjectiveBase* o : c.GetObjectives()) EXPECT_EQ(o->dealNumber, expected++);
    // The counter also tells how many objectives were visited: 2 * 52 * 10 = 1040. A walk that
    // ended early would pass each check in the loop and fail only here.
    EXPECT_EQ(expected, 1040);
    EXPECT_EQ(c.GetYearsScheduledCount(), 2);
    // The probe is a new object, so it can only be found by value. The last deal, 1039, has goal
    // 9; the same deal with goal 8 is not found, as both numbers must match.
    EXPECT_TRUE(c.Contains(TestObjective(1039, 9)));
    EXPECT_FALSE(c.Contains(TestObjective(1039, 8)));
}

TEST(DealObjectiveScheduleTest, ObjectivesCopyWithoutTheirGoalAndHashAlike) {
    TestObjective o(12, 3);
    EXPECT_EQ(o.name, "deal 12 goal 3");
    o.RetrieveBackingGoal(false);
    auto copy = o.Clone();
    EXPECT_EQ(copy->backingGoal(), nullptr);
    EXPECT_TRUE(copy->Equals(o));
    EXPECT_EQ(copy->name, o.name);
    // Two unlike objectives both hash to 0, so a hash cannot tell them apart and Equals has to.
    EXPECT_EQ(o.GetHashCode(), 0);
    EXPECT_EQ(TestObjective(5, 5).GetHashCode(), 0);
}

TEST(DealObjectiveScheduleTest, SavingWritesTheNumbersThenTheGoalsState) {
    TestObjective o(12, 3);
    o.RetrieveBackingGoal(false);
    // The value differs from the 0 a new goal starts with, so finding 9 after loading proves that
    // the goal's state was stored and read back.
    o.goal()->stat = 9;
    Common::KVTDictionaryStorage store;
    o.SaveMyData(store);
    EXPECT_EQ(store.GetInt("DealNumber", -1), 12);
    EXPECT_EQ(store.GetInt("GoalId", -1), 3);
    TestObjective loaded;
    loaded.LoadMyData(store);
    // The objective had no goal before loading, so LoadMyData has to obtain one from the stored
    // goal id before it can read the stat into it.
    ASSERT_NE(loaded.goal(), nullptr);
    EXPECT_EQ(loaded.goal()->stat, 9);
    // A goal id without a template: no goal, and nothing of one is read.
    store.SetInt("GoalId", 500);
    TestObjective orphan;
    orphan.LoadMyData(store);
    // The unknown id is kept as stored rather than reset, and the deal number still loads beside
    // it.
    EXPECT_EQ(orphan.goalId, 500);
    EXPECT_EQ(orphan.dealNumber, 12);
    EXPECT_EQ(orphan.backingGoal(), nullptr);
}

}  // namespace
}  // namespace KVT::Events
