// A weekly map node on its own: its states round the current level (also
// during an unlock transition), its buttons kept by kind, and which buttons
// redraw a state they already show.
#include <gtest/gtest.h>

#include "events/sagamap/KVTSagaMapLevelNode.h"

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

}  // namespace
}  // namespace KVT::SagaMap
