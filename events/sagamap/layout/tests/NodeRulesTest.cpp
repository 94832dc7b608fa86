// What a node shows from the current level: states, kinds, the filled path,
// label sizes, top-down activation and the star layouts.
#include <gtest/gtest.h>

#include <vector>

#include "events/sagamap/layout/KVTSagaMapNodeRules.h"

namespace KVT::SagaMap {
namespace {

using S = KVTNodeState;

// Outside a transition, levels below the current one are Achieved, the current one is Unlocked and
// selected, and higher ones are Locked. During a transition the current level is still Locked and
// unselected, while the level before it is already Achieved.
TEST(NodeRulesTest, StatesAroundTheCurrentLevel) {
    const struct {
        int level, current;
        bool transition;
        S state;
        bool selected;
    } cases[] = {
        {4, 5, false, S::Achieved, false}, {5, 5, false, S::Unlocked, true},
        {6, 5, false, S::Locked, false},   {5, 5, true, S::Locked, false},
        {4, 5, true, S::Achieved, false},  {31, 31, false, S::Unlocked, true},  // week done
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NodeStateFor(c.level, c.current, c.transition), c.state) << c.level;
        EXPECT_EQ(IsSelectedNode(c.level, c.current, c.transition), c.selected) << c.level;
    }
}

TEST(NodeRulesTest, TheFilledPathEndsAtTheCurrentLevelOrOneEarlierInATransition) {
    // Current level 5: segments leaving levels 1-4 filled, 5 on locked.
    for (int level = 1; level <= 8; ++level) {
        // Segments are counted from 0, so the one leaving a level has index level - 1. With
        // current level 5, the segment from 4 to 5 has index 3: it is filled normally but still
        // locked during the transition.
        EXPECT_EQ(IsSegmentLocked(level - 1, 5, false), level >= 5) << level;
        EXPECT_EQ(IsSegmentLocked(level - 1, 5, true), level >= 4) << level;
    }
}

// Level 10 is in both lists, which makes the order of the two checks visible.
TEST(NodeRulesTest, BadgeLevelsWinOverDecorationLevels) {
    const std::vector<std::int32_t> badges{5, 10}, decorations{3, 10};
    EXPECT_EQ(NodeTypeFor(10, badges, decorations), KVTNodeType::Badge);
    EXPECT_EQ(NodeTypeFor(3, badges, decorations), KVTNodeType::Decoration);
    EXPECT_EQ(NodeTypeFor(4, badges, decorations), KVTNodeType::Normal);
}

// The status is the level's rank among the distinct badge levels in ascending order. In {30, 10,
// 20} level 20 ranks second despite being listed last, and in {10, 10, 20} the repeated 10 counts
// once, so 20 is again 2. A level that is not in the list gives 0, and the seventh badge is held
// at 5.
TEST(NodeRulesTest, EachBadgeLevelGivesTheNextBadgeUpToTheFifth) {
    struct Case {
        std::vector<std::int32_t> badges;
        std::int64_t level;
        std::int32_t status;
    };
    for (const Case& c :
         {Case{{10, 20, 30}, 10, 1}, Case{{10, 20, 30}, 30, 3}, Case{{30, 10, 20}, 20, 2},
          Case{{10, 10, 20}, 20, 2}, Case{{10, 20, 30}, 15, 0}, Case{{}, 1, 0},
          Case{{1, 2, 3, 4, 5, 6, 7}, 7, 5}})
        EXPECT_EQ(BadgeStatusForLevel(c.level, c.badges), c.status) << c.level;
}

// The smaller font starts at the threshold itself: 999 keeps 12 and 1000 gets 9. The entry count
// is the smaller of the two arguments and never drops below 0, so a negative input modifies
// nothing.
TEST(NodeRulesTest, LabelSizeAndActivationCounts) {
    EXPECT_EQ(NodeLabelFontSize(999, 12, 9, 1000), 12);
    EXPECT_EQ(NodeLabelFontSize(1000, 12, 9, 1000), 9);
    EXPECT_EQ(EntriesToModify(10, 3), 3);
    EXPECT_EQ(EntriesToModify(0, 3), 0);
    EXPECT_EQ(EntriesToModify(-2, 3), 0);
    EXPECT_EQ(EntriesToModify(2, 0), 0);
}

// The rewarded count sets the spacing and the visible count fills the slots from the left. With 2
// rewarded, one visible star takes the left slot at 0.75 and the second the right; with 3, the
// slots are 1.5 out and the second star goes to the center. A rewarded count of 5 is laid out like
// 3.
TEST(NodeRulesTest, StarLayouts) {
    const struct {
        int visible, rewarded;
        bool exists, left, center, right;
        float distance;  // 0: left as it was
    } cases[] = {
        {0, 3, true, false, false, false, 0},    {1, 1, true, false, true, false, 0},
        {1, 2, true, true, false, false, 0.75f}, {1, 3, true, true, false, false, 1.5f},
        {2, 2, true, true, false, true, 0.75f},  {2, 5, true, true, true, false, 1.5f},
        {3, 1, true, true, true, true, 1.5f},    {2, 1, false, false, false, false, 0},
        {1, 0, false, false, false, false, 0},   {-1, 3, false, false, false, false, 0},
    };
    for (const auto& c : cases) {
        const auto s = StarLayoutFor(c.visible, c.rewarded);
        // This must be an ASSERT, since the checks below dereference the layout whenever one
        // exists.
        ASSERT_EQ(s.has_value(), c.exists) << c.visible << "/" << c.rewarded;
        if (!s) continue;
        EXPECT_EQ(s->left, c.left) << c.visible << "/" << c.rewarded;
        EXPECT_EQ(s->center, c.center) << c.visible << "/" << c.rewarded;
        EXPECT_EQ(s->right, c.right) << c.visible << "/" << c.rewarded;
        EXPECT_EQ(s->sideDistance.value_or(0.0f), c.distance) << c.visible << "/" << c.rewarded;
    }
}

}  // namespace
}  // namespace KVT::SagaMap
