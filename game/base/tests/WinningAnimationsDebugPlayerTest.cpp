/*
 * Drives the debug player without a real screen: a fake one collects the button actions the player
 * registers and records the name and progress it reports. The tests click buttons by number and
 * compare the player's state with what the fake screen was told. One walks through stepping, the
 * time limit, stopping and leaving, the other counts how often the player asks for the table's
 * rectangles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/base/tests/WinningAnimationsTestSupport.h"
#include "game/base/winning/KVTWinningAnimationsList.h"
#include "game/base/winning/debug/KVTWinningAnimationsDebugPlayer.h"

using namespace WinningTest;
using Player = KVT::Common::KVTWinningAnimationsDebugPlayer;

namespace {

// What the screen would show, and its buttons' actions.
struct FakeScreen {
    // A button can hold several actions, which Click runs in the order they were added.
    std::map<int, std::vector<std::function<void()>>> actions;
    std::string name;
    // Starts outside the values the tests expect, so it cannot pass for a reported progress.
    float progress = -1.0f;
    // The hooks capture this, so the screen must not be copied or moved once they are handed to
    // the player.
    KVTWinningAnimationsDebugScreenHooks Hooks() {
        return {[this](int b, std::function<void()> a) { actions[b].push_back(std::move(a)); },
                [this](const std::string& n) { name = n; }, [this](float p) { progress = p; }};
    }
    void Click(int b) {
        // Indexing creates an empty list for a button nobody registered, so clicking it does
        // nothing.
        for (auto& a : actions[b]) a();
    }
};

struct DebugPlayerFixture : ::testing::Test, AnimationTable {};

TEST_F(DebugPlayerFixture, StepsThroughTheListAndPlaysTheChosenAnimation) {
    auto list = KVTWinningAnimationsList::LoadOrDefault(std::string(RUMMY_SOURCE_DIR) +
                                                        "/assets/results/winning_animations.json");
    const auto& objects = list->winningAnimationObjects();
    Player player(list, deck(), playfield, screen, card);
    FakeScreen fake;
    int exits = 0;
    player.Attach(fake.Hooks(), [&] { ++exits; });
    EXPECT_EQ(fake.name, objects[0]->name);
    EXPECT_TRUE(fake.actions[Player::SAVE].empty());  // nothing is saved
    fake.Click(Player::PREVIOUS);                     // wraps to the last
    EXPECT_EQ(player.index(), objects.size() - 1);
    // From the last entry the first click wraps to index 0 and the second goes on to 1.
    fake.Click(Player::NEXT);
    fake.Click(Player::NEXT);
    EXPECT_EQ(fake.name, objects[1]->name);
    fake.Click(Player::TIME_LIMIT);
    EXPECT_TRUE(player.timeLimitOn());
    fake.Click(Player::PLAY_STOP);
    ASSERT_TRUE(player.playing());
    EXPECT_EQ(player.current()->timeLimit, Player::DEBUG_TIME_LIMIT);
    for (int i = 0; i < 60; ++i) player.DoUpdate(KVTTimeVals(1.0f / 60, 1.0f / 60));
    // The tolerance of 0.02 is 0.1 s of the limit, about six frames.
    EXPECT_NEAR(fake.progress, 0.2f, 0.02f);  // 1 s of the 5 s limit
    fake.Click(Player::PLAY_STOP);            // stop
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(fake.progress, 0.0f);
    // Plays again so that EXIT has a running animation to stop.
    fake.Click(Player::PLAY_STOP);
    fake.Click(Player::EXIT);  // stops and leaves
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(exits, 1);
}

TEST_F(DebugPlayerFixture, EachPlayAsksForTheTablesRectanglesOfTheMoment) {
    auto list = KVTWinningAnimationsList::LoadOrDefault(std::string(RUMMY_SOURCE_DIR) +
                                                        "/assets/results/winning_animations.json");
    // Opened before the table was laid out: no rectangles yet.
    Player player(list, deck(), {}, {}, {});
    int asked = 0;
    player.SetRectSource([&] {
        ++asked;
        return Player::Rects{playfield, screen, card};
    });
    FakeScreen fake;
    player.Attach(fake.Hooks(), {});
    // Attaching alone must not ask; the rectangles are fetched when a play starts.
    EXPECT_EQ(asked, 0);
    fake.Click(Player::PLAY_STOP);
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(player.playing());
    fake.Click(Player::PLAY_STOP);  // stop
    fake.Click(Player::PLAY_STOP);  // and again, after a resize perhaps
    // Three clicks make two plays and one stop, and the stop asks for nothing.
    EXPECT_EQ(asked, 2);
}

}  // namespace
