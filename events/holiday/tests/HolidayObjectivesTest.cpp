// The holiday objectives: the weekly rotation (also over New Year),
// tutorials, the seeded challenge draw against the test's own transcription
// of the subtractive generator, the spacing of related objectives, easy
// replacements that avoid the week's deals, the ad-params replacements, and
// the replay-then-ease flow with its flags and header.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "events/holiday/tests/HolidayFixture.h"
#include "foundations/util/KVTSubtractiveRandom.h"

namespace KVT::Events::Holiday::Testing {
namespace {

using HeaderType = ::KVT::UI::KVTObjectiveHeaderType;

// Knuth's subtractive generator written out again as the platform runs it:
// 32-bit two's-complement values that wrap, 55 state values stirred four
// times, each sample the difference with the value 21 places on; a draw
// below n scales the sample by n / (2^31 - 1).
class ReferenceDraw {
public:
    explicit ReferenceDraw(std::int32_t seed) {
        const std::int32_t s = seed == INT32_MIN ? INT32_MAX : (seed < 0 ? -seed : seed);
        std::int32_t mj = W(161803398LL - s), mk = 1;
        state_[55] = mj;
        for (int i = 1; i < 55; ++i) {
            const int k = 21 * i % 55;
            state_[k] = mk;
            mk = W(static_cast<std::int64_t>(mj) - mk);
            if (mk < 0) mk = W(static_cast<std::int64_t>(mk) + INT32_MAX);
            mj = state_[k];
        }
        for (int round = 0; round < 4; ++round)
            for (int i = 1; i <= 55; ++i) {
                state_[i] = W(static_cast<std::int64_t>(state_[i]) - state_[1 + (i + 30) % 55]);
                if (state_[i] < 0) state_[i] = W(static_cast<std::int64_t>(state_[i]) + INT32_MAX);
            }
    }
    std::int32_t Below(std::int32_t n) {
        a_ = a_ == 55 ? 1 : a_ + 1;
        b_ = b_ == 55 ? 1 : b_ + 1;
        std::int32_t r = W(static_cast<std::int64_t>(state_[a_]) - state_[b_]);
        if (r == INT32_MAX) --r;
        if (r < 0) r = W(static_cast<std::int64_t>(r) + INT32_MAX);
        state_[a_] = r;
        return static_cast<std::int32_t>(r * (1.0 / INT32_MAX) * n);
    }

private:
    // The low 32 bits as a signed value.
    static std::int32_t W(std::int64_t v) {
        const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) & 0xFFFFFFFFu);
        return low >= 0x80000000u
                   ? static_cast<std::int32_t>(static_cast<std::int64_t>(low) - 0x100000000LL)
                   : static_cast<std::int32_t>(low);
    }
    std::int32_t state_[56] = {};
    int a_ = 0, b_ = 21;
};

class HolidayObjectivesTest : public HolidayFixture {
protected:
    // Wednesday 5 January 2022: the rotation's first week (y 0, w 1).
    HolidayObjectivesTest() { clock.Set(DateTime(2022, 1, 5, 12, 0, 0)); }
};

TEST_F(HolidayObjectivesTest, TheGeneratorDrawsAsTheTranscriptionAtEveryKindOfSeed) {
    for (const std::int32_t seed : {0, -1234567, INT32_MIN, INT32_MAX, 161803399}) {
        SCOPED_TRACE(seed);
        Common::KVTSubtractiveRandom generator(seed);
        ReferenceDraw reference(seed);
        for (int i = 0; i < 400; ++i) {
            const std::int32_t n = 1 + i % 37;
            const std::int32_t drawn = generator.Next(n);
            ASSERT_EQ(drawn, reference.Below(n)) << "draw " << i;
            ASSERT_TRUE(drawn >= 0 && drawn < n);
        }
    }
}

TEST_F(HolidayObjectivesTest, TheRotationMovesAWeekAlongAndTutorialsComeFirst) {
    auto& m = Place();
    EXPECT_EQ(m.GetRotationOffset(), 0);
    EXPECT_EQ(DealsOfLevels(4), (std::vector<std::int32_t>{500, 501, 1002, 1003}));
    m.tutorialsAreActive = false;
    EXPECT_EQ(DealsOfLevels(3), (std::vector<std::int32_t>{1000, 1001, 1002}));
    EXPECT_EQ(m.GetDealObjective(0)->objectiveInfo, Objective::Normal);
    // Past the end of the normal list: no objective, logged.
    EXPECT_FALSE(m.GetDealObjective(20));
    EXPECT_EQ(Count("GetDealObjective() produced an invalid deal objective index: 20"), 1);

    clock.Set(DateTime(2022, 1, 9, 0, 0, 1));
    Frame();
    EXPECT_EQ(m.GetRotationOffset(), 10);
    EXPECT_EQ(DealsOfLevels(2), (std::vector<std::int32_t>{1010, 1011}));
}

TEST_F(HolidayObjectivesTest, AWeekOverNewYearKeepsItsRotation) {
    clock.Set(DateTime(2024, 12, 30, 9, 0, 0));
    auto& m = Place();
    ASSERT_EQ(m.activeEvent()->eventDefinitionId(), 20241229);
    const std::int32_t offset = m.GetRotationOffset();
    m.tutorialsAreActive = false;
    const auto before = DealsOfLevels(10);
    clock.Set(DateTime(2025, 1, 2, 9, 0, 0));
    Frame();
    ASSERT_EQ(m.activeEvent()->eventDefinitionId(), 20241229);
    EXPECT_EQ(m.GetRotationOffset(), offset);
    EXPECT_EQ(DealsOfLevels(10), before);
}

TEST_F(HolidayObjectivesTest, AChallengeLevelDrawsItsObjectiveFromTheSeededGenerator) {
    remote.bools["saga_map_enable_challenge_levels"] = true;
    auto& m = Place(false);
    m.challengeLevelIndexes = {2, 3, 8};  // 3 is a badge level
    m.DoFirstUpdate();
    m.tutorialsAreActive = false;
    const auto& challenges = data->allEventObjectives[0].challengeDealObjectives;
    for (const std::int32_t level : {2, 8}) {
        const auto o = m.GetDealObjective(level - 1);
        ASSERT_TRUE(o);
        ReferenceDraw reference(level - 1 + m.GetRotationOffset());
        EXPECT_EQ(o->dealNumber,
                  challenges[static_cast<std::size_t>(reference.Below(4))].dealNumber);
        EXPECT_EQ(o->objectiveInfo, Objective::Challenge);
        EXPECT_EQ(m.GetDealObjective(level - 1)->dealNumber, o->dealNumber);  // same every time
    }
    EXPECT_EQ(m.GetDealObjective(2)->objectiveInfo, Objective::Normal);
    EXPECT_EQ(m.GetDealObjective(2)->dealNumber, 1002);
}

TEST_F(HolidayObjectivesTest, RelatedObjectivesStayApartByTheGroupSpacing) {
    // One candidate with goal 6; the level's rotation index is 0 and normal
    // objective j has goal 1 + j % 5.
    data->allEventObjectives[0].challengeDealObjectives = {Objective(3000, 6, 1)};
    struct Case {
        std::int32_t relatedGoal;
        bool rejected;
    };
    for (const Case c : {Case{3, true}, Case{4, false}, Case{6, false}}) {
        KVTHolidayEventsObjectiveGroups groups;
        groups.objectivesBetweenDuplicates = 2;
        groups.objectiveGroups.resize(1);
        groups.objectiveGroups[0].objectives = {nullptr, MakeGoal(6), MakeGoal(c.relatedGoal)};
        data->objectiveGroups = groups;
        auto& m = Place();
        log.errors.clear();
        const auto o = m.GetChallengeObjective(0);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->dealNumber, 3000);  // the fallback takes it all the same
        EXPECT_EQ(Count("No valid challenge objective candidates found"), c.rejected ? 1 : 0)
            << c.relatedGoal;
    }
    // Without groups a candidate is only kept apart from its own goal.
    data->objectiveGroups.reset();
    data->allEventObjectives[0].challengeDealObjectives = {Objective(3000, 2, 1)};
    auto& m = Place();
    log.errors.clear();
    (void)m.GetChallengeObjective(0);  // goal 2 is normal objective 1, within 0
    EXPECT_EQ(Count("No valid challenge objective candidates found"), 0);
    data->allEventObjectives[0].challengeDealObjectives.clear();
    EXPECT_FALSE(Place().GetChallengeObjective(0));
    EXPECT_EQ(Count("No challenge objectives available for deal type "), 1);
}

TEST_F(HolidayObjectivesTest, AdParamsReplaceTheDealOrTheWholeObjective) {
    auto& m = Place();
    m.tutorialsAreActive = false;
    const Objective o(1234, 1, 1);
    bool found = false;
    for (const auto& [value, expected] : std::vector<std::pair<std::string, std::int32_t>>{
             {"5678", 5678}, {"-1", 1234}, {"1234", 1234}}) {
        ads.adParams["replaceObjectiveDealNumber_1234"] = value;
        EXPECT_EQ(m.ReplaceDealObjectiveIfNeeded(o, found).dealNumber, expected) << value;
        EXPECT_EQ(found, expected != 1234) << value;
    }
    ads.adParams.clear();

    Objective challenge(1000, 1, 1);
    challenge.objectiveInfo = Objective::Challenge;
    ads.adParams["replaceObjectiveDealJSON_1000"] =
        R"({"dealNumber":4321,"goalId":2,"statValue":1,"statSecondaryValue":-1})";
    const auto replaced = m.ReplaceDealObjectiveIfNeeded(challenge, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(replaced.dealNumber, 4321);
    EXPECT_EQ(replaced.objectiveInfo, Objective::Challenge);
    ads.adParams["replaceObjectiveDealJSON_1000"] = "{not json";
    EXPECT_EQ(m.ReplaceDealObjectiveIfNeeded(challenge, found).dealNumber, 1000);
    EXPECT_FALSE(found);
    EXPECT_EQ(Count("Attempted to parse invalid deal objective from adparams"), 1);
    // The stored lists never change.
    EXPECT_EQ(m.dealObjectivesSets[0].allDealObjectives[0].dealNumber, 1000);
}

TEST_F(HolidayObjectivesTest, ReplayThenEaseWithAnEasyDealOutsideTheWeek) {
    // Easy deals that repeat the week's deals are never picked while another
    // is left.
    auto& set = data->allEventObjectives[0];
    set.easyDealObjectives = {Objective(1001, 3, 1), Objective(1002, 3, 1), Objective(2000, 3, 1)};
    remote.bools["saga_map_enable_challenge_levels"] = true;
    auto& m = Place(false);
    m.challengeLevelIndexes = {1};
    Common::KVTRandom rng(7);
    m.random = &rng;
    m.tutorialsAreActive = false;
    m.DoFirstUpdate();
    ASSERT_TRUE(m.currentDealObjective());
    EXPECT_EQ(m.currentDealObjective()->objectiveInfo, Objective::Challenge);
    m.DealNextHolidayEventGame();
    m.OnEventGameDealt();
    EXPECT_EQ(headers.back(), HeaderType::Challenge);

    m.ReplayOrEaseDealObjective();
    EXPECT_EQ(calls.back(), "replay");
    EXPECT_EQ(m.numReplaysOfCurrentObjective, 1);
    EXPECT_TRUE(m.WillNextDealEase());

    m.ReplayOrEaseDealObjective();
    ASSERT_TRUE(m.currentDealObjective());
    EXPECT_EQ(m.currentDealObjective()->dealNumber, 2000);
    EXPECT_EQ(m.currentDealObjective()->objectiveInfo, 12);
    EXPECT_EQ(m.numReplaysOfCurrentObjective, 0);
    EXPECT_EQ(headers.back(), HeaderType::Challenge);
    EXPECT_EQ(Count("No unique easy deals found!"), 0);

    // Without an attempted event in progress a failure deals a random game.
    m.activeEvent()->ResetEventAttemptedFlag();
    m.ReplayOrEaseDealObjective();
    EXPECT_EQ(calls.back(), "random");
}

}  // namespace
}  // namespace KVT::Events::Holiday::Testing
