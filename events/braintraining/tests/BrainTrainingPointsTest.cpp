// Points and tiers: awards up to a tier's halves with the pending invalid
// points, a completed tier and a completed event, awards outside a running
// event, the remote requirements refused as a group, the totals, the
// disengagement rule and the flights handed on.
#include <gtest/gtest.h>

#include "events/braintraining/tests/BrainTrainingFixture.h"

namespace KVT::Events::BrainTraining::Testing {
namespace {

// Feeds points in through the manager's award calls and reads the outcome from the active event,
// which holds the points, the current tier and the pending flags. CompleteTier climbs one tier at
// a time, so a test can reach any tier by repeating it while the same event object is watched.
class BrainTrainingPoints : public BrainTrainingFixture {
protected:
    // The hub is put in place before the manager starts; a test that wants no hub calls Started
    // directly.
    TestBrainTrainingManager& Running() {
        hub.emplace();
        auto& m = Started();
        EXPECT_TRUE(m.activeEvent());
        return m;
    }
    // Card points go in one by one and the mini-game half follows in a single call, so the tier
    // can complete only on that last call and c describes the same tier throughout the loop. For
    // the first tier that is 5 card awards, then 3 points at once. Both halves should be empty
    // beforehand, or the surplus ends up as pending invalid points.
    void CompleteTier(TestBrainTrainingManager& m) {
        auto a = m.activeEvent();
        const auto* c = a->GetCurrentTierPointsConfig();
        for (int i = 0; i < c->cardGamePointsRequired(); ++i) m.AttemptToAwardCardPoint();
        m.AttemptToAwardMiniGamePoints(c->miniGamePointsRequired());
    }
};

TEST_F(BrainTrainingPoints, FullHalvesCountPendingInvalidPointsAndCompleteTheTier) {
    auto& m = Running();
    auto a = m.activeEvent();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(m.AttemptToAwardCardPoint());
    EXPECT_TRUE(a->HasEventBeenAttempted());
    // The card half is full at 5, so the sixth award is refused, yet it is still remembered as one
    // pending invalid point.
    EXPECT_FALSE(m.AttemptToAwardCardPoint());
    EXPECT_EQ(a->cardGamePoints, 5);
    EXPECT_EQ(a->cardGamePendingInvalidPoints, 1);
    EXPECT_TRUE(m.AttemptToAwardMiniGamePoints(1));
    EXPECT_EQ(a->GetEventProgress(), 6);
    // One of the 3 mini-game points is already there, so 2 of these 4 fit and 2 become pending.
    // The call still returns true, and because the card half is full it also completes the tier.
    EXPECT_TRUE(m.AttemptToAwardMiniGamePoints(4));
    EXPECT_EQ(a->miniGamePendingInvalidPoints, 2);
    EXPECT_EQ(a->rewardsStatus()->highestCompletedBadgeTier, Tier::First);
    EXPECT_EQ(a->currentTier, Tier::Second);
    // Both halves restart at 0 for the second tier, whose 10 card and 6 mini-game points make up
    // the 16 levels.
    EXPECT_EQ(a->cardGamePoints, 0);
    EXPECT_EQ(a->miniGamePoints, 0);
    EXPECT_EQ(a->GetEventProgress(), 0);
    EXPECT_EQ(a->GetNumberOfLevelsInEvent(), 16);
    EXPECT_TRUE(a->hasPendingBadgeAnimation);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "hub reward earned"), 1);
}

TEST_F(BrainTrainingPoints, MiniGameHalfAloneNeverCompletesATier) {
    auto& m = Running();
    auto a = m.activeEvent();
    EXPECT_TRUE(m.AttemptToAwardMiniGamePoints(9));
    // Of the 9 points 3 fill the half and 6 are pending; with 0 of 5 card points the tier stays
    // open.
    EXPECT_EQ(a->miniGamePoints, 3);
    EXPECT_EQ(a->miniGamePendingInvalidPoints, 6);
    EXPECT_EQ(a->currentTier, Tier::First);
    EXPECT_FALSE(a->hasPendingBadgeAnimation);
    // Mini-game awards do not mark the event attempted (the page's button does).
    EXPECT_FALSE(a->HasEventBeenAttempted());
}

TEST_F(BrainTrainingPoints, FourthTierCompletesTheEventOnce) {
    auto& m = Running();
    for (int t = 0; t < 4; ++t) CompleteTier(m);
    auto a = m.activeEvent();
    // No tier follows the fourth, so the event stays on it and keeps its full halves of 20 and 12
    // instead of restarting at 0.
    EXPECT_EQ(a->currentTier, Tier::Fourth);
    EXPECT_EQ(a->cardGamePoints, 20);
    EXPECT_EQ(a->miniGamePoints, 12);
    EXPECT_EQ(a->rewardsStatus()->highestCompletedBadgeTier, Tier::Fourth);
    EXPECT_TRUE(a->IsEventCompleted());
    EXPECT_TRUE(a->hasPendingBadgeAnimation);
    const auto names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "CompletedPassiveEvent"), 1);
    // The hub hears of each of the four tiers, while the completion analytics above are sent once
    // for the whole event.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "hub reward earned"), 4);
    EXPECT_FALSE(m.AttemptToAwardCardPoint());
    EXPECT_EQ(a->cardGamePendingInvalidPoints, 1);
}

TEST_F(BrainTrainingPoints, RewardAnalyticsOnlyWithAHub) {
    // Started without a hub: the tier is still recorded as completed, only the hub's reward call
    // is absent.
    auto& m = Started();
    CompleteTier(m);
    EXPECT_EQ(m.activeEvent()->rewardsStatus()->highestCompletedBadgeTier, Tier::First);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "hub reward earned"), 0);
}

TEST_F(BrainTrainingPoints, NoRunningEventTakesNoPoints) {
    auto& m = Started();
    Tick(m, DateTime(2024, 1, 13, 9, 0, 0));
    ASSERT_EQ(m.activeEvent(), nullptr);
    EXPECT_FALSE(m.AttemptToAwardCardPoint());
    EXPECT_FALSE(m.AttemptToAwardMiniGamePoints(3));
    clock.Set(DateTime(2024, 1, 10, 15, 0, 0));
    auto& n = Started();
    // The clock moves without a tick, so the manager still holds the event. The refusal therefore
    // comes from the time check, which treats the end itself as outside the event.
    clock.Set(DateTime(2024, 1, 12, 0, 0, 0));  // the very tick of its end
    EXPECT_FALSE(n.AttemptToAwardCardPoint());
    EXPECT_EQ(n.activeEvent()->cardGamePoints, 0);
}

TEST_F(BrainTrainingPoints, RemoteRequirementsAreAcceptedOrRefusedAsAGroup) {
    // key("card_point", 1) gives brain_training_card_point_tier_1_requirement_memory.
    const auto key = [](const char* kind, int t) {
        return std::string("brain_training_") + kind + "_tier_" + std::to_string(t) +
               "_requirement_memory";
    };
    struct Case {
        const char* name;
        std::vector<std::int32_t> values;  // card then mini game, tiers 1 to 4
        const char* refusedTier;
        std::string text;
    } cases[] = {
        {"defaults of definition 1", {}, nullptr, "1,5,3;2,10,6;3,15,9;4,20,12;"},
        {"tier 3 zero", {10, 10, 20, 20, 0, 30, 40, 40}, "Third", ""},
        {"999", {999, 999, 20, 20, 30, 30, 40, 40}, nullptr, "1,999,999;2,20,20;3,30,30;4,40,40;"},
        {"1000", {10, 10, 20, 20, 30, 30, 40, 1000}, "Fourth", ""},
        {"negative", {-1, 10, 20, 20, 30, 30, 40, 40}, "First", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        remote.ints.clear();
        // Even positions are card values and odd ones mini-game values: index 4 is the card value
        // of tier 3, index 7 the mini-game value of tier 4. The defaults case has no values and so
        // sets no key.
        for (std::size_t i = 0; i < c.values.size(); ++i)
            remote.ints[key(i % 2 ? "mini_game_point" : "card_point", int(i / 2) + 1)] =
                c.values[i];
        log.crash->reports.clear();
        auto& m = Started();
        const auto reports = NonFatals();
        // One bad value drops the whole group, with a single report naming its tier; the valid
        // tiers are not kept.
        if (c.refusedTier) {
            EXPECT_TRUE(m.firebaseTierPointsConfig().empty());
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_NE(reports[0].find(std::string("Point Threshold Tier ") + c.refusedTier),
                      std::string::npos);
        } else {
            EXPECT_TRUE(reports.empty());
        }
        EXPECT_EQ(m.activeEvent()->CreateTierPointsConfigString(), c.text);
        // An empty list leaves the event on its definition's tiers.
        EXPECT_EQ(m.activeEvent()->GetBrainTrainingTiers().size(), 4u);
    }
}

TEST_F(BrainTrainingPoints, TotalsWalkTheTiersUpToTheCurrentOne) {
    auto& m = Running();
    auto a = m.activeEvent();
    a->currentTier = Tier::Third;
    a->cardGamePoints = 7;
    a->miniGamePoints = 2;
    // Tiers below the current one count with their full requirement and the current one with its
    // actual points, while the needed totals cover all four tiers: 5 + 10 + 15 + 20 = 50.
    EXPECT_EQ(a->GetTotalCardGamePointsEarned(), 5 + 10 + 7);
    EXPECT_EQ(a->GetTotalCardGamePointsNeeded(), 50);
    EXPECT_EQ(a->GetTotalMiniGamePointsEarned(), 3 + 6 + 2);
    EXPECT_EQ(a->GetTotalMiniGamePointsNeeded(), 30);
}

TEST_F(BrainTrainingPoints, NewTierWithoutPointsCountsAsNoProgressAtExpiry) {
    auto& m = Running();
    CompleteTier(m);
    auto a = m.activeEvent();
    ASSERT_EQ(a->currentTier, Tier::Second);
    // The event expires on the second tier with both halves at 0. The completed first tier does
    // not count as engagement here, so the ignored counter goes up.
    Tick(m, DateTime(2024, 1, 13, 9, 0, 0));
    EXPECT_TRUE(a->HasUserShownSignOfDisengagement());
    EXPECT_EQ(m.eventPopupSuppression()->eventIgnoredCounter(), 1);
}

TEST_F(BrainTrainingPoints, FlightsGoToThePointsControllerUnlessReduced) {
    auto& m = Running();
    bool started = false;
    m.AnimateCardPointAwarded({1, 2}, false, [&] { started = true; });
    EXPECT_EQ(points.cardFlights, std::vector<bool>{false});
    EXPECT_TRUE(started);
    int done = 0;
    m.AnimateMemoryPointAwarded({0, 0, 0}, nullptr, nullptr, [&] { ++done; });
    EXPECT_EQ(points.miniFlights, 1);
    // With reduced animations no flight is started, but the completion callback still has to run,
    // or a caller waiting for it would stall: done reaches 2 while miniFlights stays at 1.
    reducedAnimations = true;
    m.AnimateMemoryPointAwarded({0, 0, 0}, nullptr, nullptr, [&] { ++done; });
    EXPECT_EQ(points.miniFlights, 1);
    EXPECT_EQ(done, 2);
    m.HandleScreenSizeChanged();
    EXPECT_EQ(points.cancels, 1);
}

}  // namespace
}  // namespace KVT::Events::BrainTraining::Testing
