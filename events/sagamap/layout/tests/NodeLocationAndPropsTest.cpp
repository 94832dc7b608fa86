// The events map's node places across the path with the cloud banks they
// open, its special-node lookup, the scenery band and seed of an element,
// and the background sprite's cover scale.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "events/sagamap/layout/KVTSagaMapNodeLocation.h"
#include "events/sagamap/layout/KVTSagaMapNodeRules.h"
#include "events/sagamap/layout/KVTSagaMapPropsChoice.h"
#include "events/sagamap/layout/KVTSagaMapScreenMath.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::SagaMap {
namespace {

using Loc = KVTSagaMapNodeLocation;

// From level 2 on the place repeats with period six: 8 matches 2, 13 matches 7, and the largest
// int32 leaves remainder 1 when divided by 6, so it lands on CenterRight as well. Level 1 is the
// exception: it has the same remainder but sits in the Center, as do 0 and negative levels.
TEST(NodeLocationTest, ThePathSwingsRightLeftRightEverySixLevels) {
    const struct {
        std::int64_t level;
        Loc where;
    } cases[] = {
        {-3, Loc::Center},      {0, Loc::Center},
        {1, Loc::Center},       {2, Loc::Right},
        {3, Loc::CenterRight},  {4, Loc::CenterLeft},
        {5, Loc::Left},         {6, Loc::CenterLeft},
        {7, Loc::CenterRight},  {8, Loc::Right},
        {13, Loc::CenterRight}, {std::numeric_limits<std::int32_t>::max(), Loc::CenterRight}};
    for (const auto& c : cases) EXPECT_EQ(GetNodeLocation(c.level), c.where) << c.level;
}

// The place alone does not decide the banks. Levels 4 and 6 are both CenterLeft, yet 4 opens both
// banks because the path has just crossed from CenterRight, while 6 comes from Left and opens only
// the right one. In these cases the raised flag is set exactly when both banks are open.
TEST(NodeLocationTest, CloudsOpenTheBankAcrossThePathAndBothWhereItCrosses) {
    const struct {
        std::int64_t level;
        bool left, right, raised;
    } cases[] = {
        {5, false, true, false},  // Left: only the right bank
        {4, true, true, true},    // CenterLeft after CenterRight
        {6, false, true, false},  // CenterLeft after Left
        {1, true, true, true},    // Center
        {7, true, true, true},    // CenterRight after CenterLeft
        {3, true, false, false},  // CenterRight after Right
        {2, true, false, false},  // Right
    };
    for (const auto& c : cases) {
        // The second argument is the place one level below. For level 1 that is level 0, which is
        // Center too, so the first level needs no special call.
        const auto banks = CloudBanksFor(GetNodeLocation(c.level), GetNodeLocation(c.level - 1));
        EXPECT_EQ(banks.left, c.left) << c.level;
        EXPECT_EQ(banks.right, c.right) << c.level;
        EXPECT_EQ(banks.raised, c.raised) << c.level;
    }
}

// The level itself counts only when the inclusive flag is set: from 5 the next Badge is 5 with it
// and 10 without it. A kind with no entry left above the level gives -1, as does a kind the table
// does not hold. The lookup takes the test's own enum, so it is not tied to one node type.
TEST(NodeRulesTest, TheNextSpecialNodeOfAKindLiesAboveTheLevel) {
    enum class Kind { Normal, Badge, Shop, Decoration };
    const std::map<std::int32_t, Kind> table{{5, Kind::Badge}, {10, Kind::Badge}, {12, Kind::Shop}};
    const struct {
        std::int32_t level;
        Kind kind;
        bool inclusive;
        std::int32_t next;
    } cases[] = {
        {5, Kind::Badge, true, 5},
        {5, Kind::Badge, false, 10},
        {10, Kind::Badge, false, -1},
        {1, Kind::Shop, true, 12},
        {1, Kind::Decoration, true, -1},
        {std::numeric_limits<std::int32_t>::min(), Kind::Badge, true, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNextNodeOfType(table, c.level, c.kind, c.inclusive), c.next) << c.level;
    // A table entry at the largest level is still found.
    const std::map<std::int32_t, Kind> top{{std::numeric_limits<std::int32_t>::max(), Kind::Badge}};
    // The largest int32 has no successor, so a search that steps past it or uses it as an
    // exclusive upper bound would miss this entry or overflow.
    EXPECT_EQ(GetNextNodeOfType(top, 1, Kind::Badge, false),
              std::numeric_limits<std::int32_t>::max());
}

// Index 12 falls between the starts 10 and 20 and so gets band 1. Near the end, 25 of 30 still
// uses its band while 28 of 30 takes the last set. Index 0 of a one-level map keeps band 0 instead
// of counting as last.
TEST(PropsChoiceTest, BandsLoopAndTheFirstAndLastElementsHaveTheirOwnSets) {
    using Kind = KVTPropsBand::Kind;
    const std::vector<std::int32_t> starts{0, 10, 20};
    const struct {
        bool hasFirst;
        std::int64_t levelIndex, numLevels;
        KVTPropsBand band;
    } cases[] = {
        {false, 12, 30, {Kind::Band, 1}},      {false, 25, 30, {Kind::Band, 2}},
        {false, 31, 100, {Kind::Band, 0}},  // 31 mod 30 = 1
        {true, 1, 30, {Kind::FirstLevel, 0}},  {false, 1, 30, {Kind::Band, 0}},
        {false, 28, 30, {Kind::LastLevel, 0}}, {false, 31, 32, {Kind::LastLevel, 0}},
        {true, 1, 1, {Kind::FirstLevel, 0}},  // the first level's set wins
        {false, 0, 1, {Kind::Band, 0}},
    };
    for (const auto& c : cases) {
        const KVTPropsBandRules rules{c.hasFirst, starts, 30, 3};
        EXPECT_EQ(PropsBandForLevelIndex(c.levelIndex, c.numLevels, rules), c.band)
            << c.levelIndex << " of " << c.numLevels;
    }
}

TEST(PropsChoiceTest, RulesThatCannotChooseGiveNoScenery) {
    const std::vector<std::int32_t> starts{0, 10};
    // Each entry spoils one rule: no band starts, a loop length of 0, a zero in the last field,
    // and a negative loop length. A loop length of 0 could not be used for the modulo that wraps
    // the level index.
    const KVTPropsBandRules broken[] = {
        {false, {}, 30, 3}, {false, starts, 0, 3}, {false, starts, 30, 0}, {false, starts, -4, 3}};
    for (const auto& rules : broken) {
        // A fresh capture for each entry ties the logged error to that entry, so one noisy case
        // cannot hide a silent one.
        KVT::Testing::LogCapture log;
        EXPECT_FALSE(PropsBandForLevelIndex(7, 30, rules).has_value());
        EXPECT_FALSE(log.errors.empty());
    }
}

// The seed grows by one on every odd section: 999 + (section + 1) / 2 in integer division gives
// 1000 for sections 1 and 2, and 1001 for 3 and 4. Section 0 has the base seed to itself.
TEST(PropsChoiceTest, NeighbouringElementsShareTheirSeed) {
    const struct {
        std::int64_t section;
        std::int32_t seed;
    } cases[] = {{0, 999}, {1, 1000}, {2, 1000}, {3, 1001}, {4, 1001}, {5, 1002}};
    for (const auto& c : cases) EXPECT_EQ(PropsDrawSeed(999, c.section), c.seed) << c.section;
    // Adding 1 to the largest base must wrap to the smallest int32. Plain signed addition would be
    // undefined here.
    EXPECT_EQ(PropsDrawSeed(std::numeric_limits<std::int32_t>::max(), 1),
              std::numeric_limits<std::int32_t>::min());
}

// Each axis is scaled on its own. At 100 pixels per unit, 512 pixels are 5.12 units wide and 10 /
// 5.12 = 1.953125; the height gives 20 / 10.24, the same number. A zero width yields scale 0 on
// that axis instead of an infinity, and the other axis is still computed.
TEST(ScreenMathTest, ABackgroundSpriteCoversItsRectangleExactly) {
    const auto s = SpriteScaleToCover(10.0f, 20.0f, 512.0f, 1024.0f, 100.0f);
    EXPECT_FLOAT_EQ(s.x, 1.953125f);
    EXPECT_FLOAT_EQ(s.y, 1.953125f);
    const auto none = SpriteScaleToCover(10.0f, 20.0f, 0.0f, 64.0f, 100.0f);
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_FLOAT_EQ(none.y, 20.0f / 0.64f);
}

}  // namespace
}  // namespace KVT::SagaMap
