// The decoration card: at rest on its spot for reached levels, hidden on
// locked ones, and the reveal's path, tilt, sounds and completion.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "events/sagamap/KVTSagaMapDecorationCard.h"
#include "events/sagamap/tests/SagaMapFixture.h"

namespace KVT::SagaMap::Testing {
namespace {

TEST(DecorationCardTest, ReachedLevelsShowTheCardAtRestOnItsSpot) {
    KVTSagaMapDecorationCard card;
    const KVTSagaMapDecorationCard::Spot spot{{2.0f, 3.0f}, -10.0f};
    const struct {
        KVTNodeState state;
        bool visible;
    } cases[] = {{KVTNodeState::Locked, false},
                 {KVTNodeState::Unlocked, true},
                 {KVTNodeState::Achieved, true},
                 {KVTNodeState::Default, false}};
    for (const auto& c : cases) {
        // One card goes through all the cases, so each state must also undo the one before it:
        // Default has to hide the card that Achieved left visible. Scale, position and rotation
        // are checked for hidden states too, since the card is placed on its spot whether or not
        // it shows.
        card.UpdateState(c.state, spot);
        EXPECT_EQ(card.visible(), c.visible) << static_cast<int>(c.state);
        EXPECT_FLOAT_EQ(card.scale(), 1.2f);
        EXPECT_FLOAT_EQ(card.position().x, 2.0f);
        EXPECT_FLOAT_EQ(card.rotation(), -10.0f);
    }
}

TEST(DecorationCardTest, TheRevealFliesFromTheNodeToTheSpotAndCompletesOnce) {
    KVTSagaMapDecorationCard card;
    std::vector<std::string> sounds;
    card.playAudioHook = [&](const char* s) { sounds.emplace_back(s); };
    int done = 0;
    card.PlayReveal(KVTMapPoint{0, 0}, KVTSagaMapDecorationCard::Spot{{4, 2}, 350}, 0.5f,
                    [&] { ++done; });
    // The card is raised to order 15 for the flight and drops back to 7 once it has landed. Its
    // scale is already zero before the first Update, so it cannot flash at full size on the node.
    EXPECT_EQ(card.sortingOrder(), 15);
    EXPECT_FLOAT_EQ(card.scale(), 0.0f);
    float maxTilt = 0.0f;
    // The 200 steps of 0.02 s allow 4 s, so a reveal that never completes fails the checks below
    // instead of hanging the test.
    for (int i = 0; i < 200 && card.revealing(); ++i) {
        card.Update(0.02f);
        // Tilt is sampled only on the first half of the way, x from 0 to 2 of 4. The spot's own
        // angle is negative, so a positive maximum can only come from the sling.
        if (card.position().x < 2.0f + 1e-3f) maxTilt = std::max(maxTilt, card.rotation());
    }
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(card.position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(card.position().y, 2.0f, 1e-3f);
    EXPECT_NEAR(card.rotation(), -10.0f, 1e-3f);  // 350 degrees settles at -10
    EXPECT_NEAR(maxTilt, 4.0f, 0.1f);             // the sling leans the other way
    EXPECT_FLOAT_EQ(card.scale(), 1.2f);
    EXPECT_EQ(card.sortingOrder(), 7);
    // Comparing the whole list fixes the order of the sounds and that each plays once.
    EXPECT_EQ(sounds,
              (std::vector<std::string>{"sagaMapDecorationNodeUnlock", "sagaMapDecorationReveal",
                                        "sagaMapDecorationMovement", "sagaMapDecorationCardLand"}));
}

// The reveal's steps follow their template's easings: halfway through the
// grow (0.3 to 0.5 s) and halfway through the settle (1.8 to 2.5 s) the
// card stands where each easing puts it.
TEST(DecorationCardTest, TheRevealFollowsItsEasings) {
    using Easing = KVTSagaMapDecorationCard::Easing;
    const auto ease = [](Easing e, float t) { return UI::KVTTweenerBase::EaseValue(e, t); };
    // Each pair leaves one step linear and curves the other, so easings swapped between the two
    // steps would fail.
    for (const auto& [grow, settle] : std::vector<std::pair<Easing, Easing>>{
             {Easing::Linear, Easing::ExpoOut}, {Easing::BackOut, Easing::Linear}}) {
        KVTSagaMapDecorationCard card;
        card.easings.cardExpandEasing = grow;
        card.easings.cardToSpotPositionTweenEasing = settle;
        card.PlayReveal(KVTMapPoint{0, 0}, KVTSagaMapDecorationCard::Spot{{4, 2}, 0}, 0.5f,
                        nullptr);
        float t = 0.0f;
        const auto to = [&](float until) {
            // The time t carries on from one call to the next. The small slack keeps summed
            // rounding error from adding an extra step.
            for (; t < until - 1e-4f; t += 0.01f) card.Update(0.01f);
        };
        to(0.4f);
        // The grow peaks at 1.5, above the resting 1.2; with Linear the scale here is 0.75.
        EXPECT_NEAR(card.scale(), 1.5f * ease(grow, 0.5f), 1e-3f) << static_cast<int>(grow);
        to(1.8f);
        // The settle's start is read from the card, so the check at 2.15 s, halfway through the
        // 0.7 s settle, does not depend on where the flight left it.
        const KVTMapPoint mid = card.position();
        to(2.15f);
        EXPECT_NEAR(card.position().x, mid.x + (4.0f - mid.x) * ease(settle, 0.5f), 1e-3f)
            << static_cast<int>(settle);
    }
}

TEST(DecorationCardTest, AMissingNodeOrSpotCompletesAtOnceAndHidesTheCard) {
    KVTSagaMapDecorationCard card;
    // The card is made visible first, so that the check below proves the reveal hid it. No Update
    // follows: completion has to come from within PlayReveal itself.
    card.UpdateState(KVTNodeState::Unlocked, KVTSagaMapDecorationCard::Spot{});
    int done = 0;
    card.PlayReveal(std::nullopt, KVTSagaMapDecorationCard::Spot{}, 0.5f, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(card.visible());
    EXPECT_FALSE(card.revealing());
}

TEST_F(SagaMapFixture, WinningOntoADecorationLevelRevealsItsCard) {
    // This is set before Configure so that level 5, though current, comes up locked and its card
    // stays hidden until the reveal.
    controller->SetUnlockNextLevelTransitionInProgress(true);
    Configure(5);  // level 4 won; 5 is a decoration level
    OpenForTheWalk(5);
    auto* node = scroller().GetNodeForLevel(5);
    ASSERT_NE(node, nullptr);
    // The cast gives null for any other kind of button, so it also checks that level 5 got the
    // decoration one.
    auto* button = dynamic_cast<KVTSagaMapLevelNodeButtonDecoration*>(node->button());
    ASSERT_NE(button, nullptr);
    const auto& card = button->card;
    EXPECT_FALSE(card.visible());  // locked during the transition
    int done = 0;
    controller->TransitionFromLastLevelToCurrentLevel([&] { ++done; });
    Frames(60);  // the walk, then the reveal starts
    EXPECT_TRUE(card.revealing());
    Frames(150);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(card.visible());
    EXPECT_EQ(CountSound("sagaMapDecorationCardLand"), 1);
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
