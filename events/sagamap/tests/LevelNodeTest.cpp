// A weekly map node on its own: its states round the current level (also
// during an unlock transition), its buttons kept by kind, which buttons
// redraw a state they already show, its taps, its label and its stars.
#include <gtest/gtest.h>

#include "events/sagamap/KVTSagaMapLevelNode.h"
#include "events/sagamap/KVTSagaMapMapDefinitions.h"

namespace KVT::SagaMap {
namespace {

struct Map {
    KVTSagaMapNodeContext context;
    KVTSagaMapCountdowns clock;
    KVTSagaMapNodeButtonHost host;
    Map() {
        context.currentLevel = 5;
        host.context = [this]() -> const KVTSagaMapNodeContext& { return context; };
        host.countdowns = &clock;
    }
};

TEST(LevelNodeTest, StatesFollowTheCurrentLevelAndATransitionKeepsItLockedAtScaleOne) {
    Map map;
    for (const bool transition : {false, true}) {
        map.context.unlockTransitionInProgress = transition;
        for (std::int64_t level = 3; level <= 7; ++level) {
            SCOPED_TRACE(testing::Message() << "level " << level << " transition " << transition);
            KVTSagaMapLevelNode node;
            node.Init(&map.host, 1.25f);
            node.SetLevelData(level - 1);
            const auto want = level < 5    ? KVTNodeState::Achieved
                              : level > 5  ? KVTNodeState::Locked
                              : transition ? KVTNodeState::Locked
                                           : KVTNodeState::Unlocked;
            EXPECT_EQ(node.button()->currentState, want);
            const bool selected = level == 5 && !transition;
            EXPECT_FLOAT_EQ(node.button()->GetNodeButtonLocalScale(), selected ? 1.25f : 1.0f);
            EXPECT_EQ(node.button()->highestUnlockLevelEffect.active, selected);
        }
    }
}

TEST(LevelNodeTest, ASwitchToABadgeAndBackShowsTheFirstButtonAgain) {
    Map map;
    KVTSagaMapLevelNode node;
    node.Init(&map.host, 1.0f);
    node.SetLevelData(2);
    auto* first = node.button();
    node.SetNodeButton(KVTNodeType::Badge, false);
    EXPECT_EQ(node.button()->type(), KVTNodeType::Badge);
    EXPECT_FALSE(first->active);
    node.SetNodeButton(KVTNodeType::Normal, false);
    EXPECT_EQ(node.button(), first);
    EXPECT_TRUE(first->active);
    EXPECT_EQ(node.buttons().size(), 2u);
}

// A normal button asked for the state it shows, unforced, leaves its parts
// alone; badge and decoration buttons draw every time.
TEST(LevelNodeTest, OnlyTheNormalButtonSkipsAStateItAlreadyShows) {
    Map map;
    KVTSagaMapLevelNodeButton normal;
    KVTSagaMapLevelNodeButtonBadged badge;
    KVTSagaMapLevelNodeButtonDecoration decoration;
    for (KVTSagaMapLevelNodeButton* b :
         std::initializer_list<KVTSagaMapLevelNodeButton*>{&normal, &badge, &decoration}) {
        b->SetHost(&map.host);
        b->UpdateState(3, KVTNodeState::Achieved, false);
        b->achievedMarker.active = false;  // a stray change to its parts
        b->UpdateState(3, KVTNodeState::Achieved, false);
        EXPECT_EQ(b->achievedMarker.active, b != &normal) << static_cast<int>(b->type());
        b->UpdateState(3, KVTNodeState::Achieved, true);
        EXPECT_TRUE(b->achievedMarker.active);
    }
}

// Every button the node shows, the first and one made later, passes the
// pointer on and reports a tap with the node's level number.
TEST(LevelNodeTest, EachButtonShownTakesTheNodesCallbacks) {
    Map map;
    KVTSagaMapLevelNode node;
    node.Init(&map.host, 1.0f);
    std::vector<std::string> heard;
    node.HookIntoPointerEvents([&](KVTScreenPoint) { heard.push_back("down"); },
                               [&](KVTScreenPoint) { heard.push_back("up"); },
                               [&](KVTScreenPoint) { heard.push_back("drag"); },
                               [&](std::int32_t level) { heard.push_back(std::to_string(level)); });
    node.SetLevelData(41);
    for (const auto type : {KVTNodeType::Normal, KVTNodeType::Badge, KVTNodeType::Decoration}) {
        node.SetNodeButton(type, false);
        heard.clear();
        node.button()->PointerDown({1, 2});
        node.button()->Drag({1, 3});
        node.button()->PointerUp({1, 3});
        node.button()->Click();
        EXPECT_EQ(heard, (std::vector<std::string>{"down", "drag", "up", "42"}))
            << static_cast<int>(type);
    }
}

// A node label, when the template has one, shows the level in "N0" form at
// the size for its level; a new level clears the challenge flag.
TEST(LevelNodeTest, ANodesOwnLabelAndChallengeFlagFollowItsLevel) {
    Map map;
    KVTSagaMapDefinitionsAsset definitions;  // reduced from level 1000
    map.host.definitions = &definitions;
    KVTSagaMapLevelNode node;
    node.Init(&map.host, 1.0f);
    node.numberText.emplace();
    const struct {
        std::int64_t index;
        const char* text;
        float size;
    } cases[] = {{998, "999", 12.0f}, {999, "1,000", 9.0f}, {1233, "1,234", 9.0f}};
    for (const auto& c : cases) {
        node.isChallengeLevel = true;
        node.SetLevelData(c.index);
        EXPECT_EQ(node.numberText->text, c.text);
        EXPECT_FLOAT_EQ(node.numberText->maxFontSize, c.size) << c.text;
        EXPECT_FALSE(node.isChallengeLevel) << c.text;
    }
    node.isChallengeLevel = true;
    node.SetLevelData(1233);
    EXPECT_TRUE(node.isChallengeLevel) << "the same level keeps it";
}

// The stars: hidden at first; which show, and how far apart the side ones
// stand, for each count shown of the count rewarded.
TEST(LevelNodeTest, StarsShowByTheCountShownOfTheCountRewarded) {
    Map map;
    KVTSagaMapLevelNode node;
    node.Init(&map.host, 1.0f);
    EXPECT_FALSE(node.starGroupContainerShown);
    const struct {
        std::int32_t visible, rewarded;
        bool left, center, right;
        float distance;  // of the side stars; 0.3 is the distance set before
    } cases[] = {
        {0, 3, false, false, false, 0.3f}, {1, 1, false, true, false, 0.3f},
        {1, 2, true, false, false, 0.75f}, {1, 3, true, false, false, 1.5f},
        {2, 2, true, false, true, 0.75f},  {2, 4, true, true, false, 1.5f},
        {3, 1, true, true, true, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.visible << " of " << c.rewarded);
        node.SetLeftRightStarDistance(0.3f);
        node.SetStarsRewardedCount(c.rewarded);
        node.SetNumStarsVisible(c.visible);
        EXPECT_EQ(node.leftStarSpriteContainer.active, c.left);
        EXPECT_EQ(node.centerStarSpriteContainer.active, c.center);
        EXPECT_EQ(node.rightStarSpriteContainer.active, c.right);
        EXPECT_FLOAT_EQ(node.leftStarSpriteContainer.localX, -c.distance);
        EXPECT_FLOAT_EQ(node.rightStarSpriteContainer.localX, c.distance);
    }
    // Fewer rewarded than shown changes nothing.
    node.SetStarsRewardedCount(1);
    node.SetNumStarsVisible(2);
    EXPECT_TRUE(node.rightStarSpriteContainer.active);
    node.ToggleStarsVisibility(true);
    EXPECT_TRUE(node.starGroupContainerShown);
}

}  // namespace
}  // namespace KVT::SagaMap
