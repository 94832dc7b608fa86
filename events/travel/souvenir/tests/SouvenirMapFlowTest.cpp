// The souvenir map's flows: the airplane before the map and before a first
// deal, a souvenir level's shop, scrapbook and event-completed banner with
// the play button closing the scrapbook first, the counted UI input lock
// (also when a flow is cut short), the blocker's rewarded video, and the
// prompts with the new-feature popup for players from before.
#include <gtest/gtest.h>

#include "events/framework/tests/RecordingEventsHub.h"
#include "events/travel/souvenir/tests/SouvenirFixture.h"

namespace KVT::Events::TravelSouvenir::Testing {
namespace {

class SouvenirMapFlowTest : public SouvenirFixture {
protected:
    KVTTravelSouvenirEventsManager& PlaceWithMap() {
        auto& m = Make();
        m.defaultBlockerDefinition.blockedLevels = blocked;  // none: levels won freely
        auto& v = m.souvenirServices;
        v.hasMapScreenLayouts = [] { return true; };
        v.playTokenShop = [this](std::int32_t level, std::function<void()> done) {
            calls.push_back("shop" + std::to_string(level));
            done();
        };
        v.createScrapbook = [this](std::int32_t status) {
            calls.push_back("scrapbook" + std::to_string(status));
            scrapbook = true;
        };
        v.flyBadgeToScrapbook = [this](std::int32_t, std::function<void()> done) {
            flown = std::move(done);
        };
        v.slideScrapbookIn = [this](std::function<void()> done) { done(); };
        v.playEventCompleted = [this](std::function<void()> done) {
            calls.push_back("completed");
            done();
        };
        v.isScrapbookShowing = [this] { return scrapbook; };
        v.dismissScrapbook = [this](std::function<void()> done) {
            calls.push_back("scrapbookOut");
            scrapbook = false;
            done();
        };
        v.transitionMapToCurrentLevel = [this](std::function<void()> done) {
            calls.push_back("walk");
            walked = std::move(done);
        };
        v.setPlayButtonText = [this](std::string text, bool) { playText = std::move(text); };
        m.LoadFirebaseRemoteConfigData();
        m.DoFirstUpdate();
        return m;
    }
    // Wins the current level and comes back to the map behind the airplane.
    void WinAndReturn() {
        WinLevel();
        manager->AssignNextDealObjective();
        manager->ShowSagaMap(true, true);
        Run(1.5f);
    }
    bool Called(const std::string& c) const {
        return std::find(calls.begin(), calls.end(), c) != calls.end();
    }

    std::vector<std::int32_t> blocked;
    bool scrapbook = false;
    std::function<void()> flown, walked;
    std::string playText;
};

TEST_F(SouvenirMapFlowTest, AfterAWinTheAirplaneWaitsThenTheMapShowsAndInputStaysOff) {
    auto& m = PlaceWithMap();
    WinLevel();
    m.ShowSagaMap(true, true);
    EXPECT_TRUE(m.IsTransitionPlaying());
    EXPECT_TRUE(m.IsEventViewDisplayed()) << "deep links are refused while it flies";
    EXPECT_TRUE(m.ShouldHidePlayfieldButton());
    Run(0.2f);
    EXPECT_FALSE(plane->visible) << "0.25 s before it flies";
    Run(0.2f);
    EXPECT_TRUE(plane->visible);
    EXPECT_EQ(inputLocks, 1);
    Run(1.2f);
    EXPECT_TRUE(Called("map+unlock"));
    EXPECT_TRUE(Called("walk")) << "no souvenir at level 1: straight to the walk";
    EXPECT_EQ(inputLocks, 1) << "off until the walk has ended";
    walked();
    EXPECT_EQ(inputLocks, 0);
    EXPECT_EQ(playText, "<TRAVEL_EVENTS_PLAY_LEVEL_X>");
    Run(0.5f);
    EXPECT_TRUE(plane->destroyed);
    EXPECT_FLOAT_EQ(plane->alpha, 0.0f);
}

TEST_F(SouvenirMapFlowTest, ASouvenirLevelFillsTheScrapbookAndPlayClosesItFirst) {
    auto& m = PlaceWithMap();
    for (int i = 0; i < 9; ++i) {
        WinAndReturn();
        if (walked) std::exchange(walked, nullptr)();
    }
    calls.clear();
    WinAndReturn();  // level 10: the sticker
    EXPECT_TRUE(Called("shop11"));
    EXPECT_TRUE(Called("scrapbook1"));
    EXPECT_EQ(playText, "<PUZZLE_EVENTS_COLLECT>");
    EXPECT_TRUE(m.activeEvent()->rewardsStatusTyped()->newlyEarnedBadge);
    ASSERT_TRUE(flown);
    flown();
    EXPECT_EQ(inputLocks, 0) << "the flow waits on the scrapbook with input on";
    calls.clear();
    m.OnSagaMapPlayButtonClicked();
    EXPECT_EQ(calls, (std::vector<std::string>{"scrapbookOut", "walk"})) << "no deal yet";
    EXPECT_EQ(inputLocks, 1);
    walked();
    EXPECT_EQ(inputLocks, 0);
    calls.clear();
    m.OnSagaMapPlayButtonClicked();
    EXPECT_TRUE(Called("deal")) << ::testing::PrintToString(calls);
}

TEST_F(SouvenirMapFlowTest, TheLastLevelShowsTheBannerAndClosingOpensTheHubRewards) {
    auto& m = PlaceWithMap();
    for (int i = 0; i < 29; ++i) {
        WinAndReturn();
        if (flown) std::exchange(flown, nullptr)();
        if (scrapbook) m.OnSagaMapBackButtonClicked();
        if (walked) std::exchange(walked, nullptr)();
    }
    calls.clear();
    WinAndReturn();
    ASSERT_TRUE(m.IsEventCompleted());
    EXPECT_TRUE(Called("scrapbook3"));
    flown();
    EXPECT_TRUE(Called("completed"));
    calls.clear();
    m.OnSagaMapBackButtonClicked();
    EXPECT_EQ(calls, (std::vector<std::string>{"scrapbookOut", "mapDismissed", "hub", "rewards"}));
    EXPECT_EQ(inputLocks, 0);
}

TEST_F(SouvenirMapFlowTest, AFirstTimePlayerFliesStraightIntoTheFirstDeal) {
    Events::Testing::RecordingEventsHub hub;
    auto& m = PlaceWithMap();
    m.HandleEventSelected(m.activeEvent());
    EXPECT_TRUE(m.IsTransitionPlaying());
    EXPECT_FALSE(Called("deal"));
    Run(1.2f);
    EXPECT_TRUE(Called("deal")) << "dealt at mid-flight";
    m.OnEventGameDealt();
    EXPECT_FALSE(Called("map"));
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "ClickedEventHubPlayCurrentEvent"), 1);
    // Attempted now: the next selection shows the map behind the airplane.
    deal.reset();
    m.HandleEventSelected(m.activeEvent());
    Run(1.5f);
    EXPECT_TRUE(Called("map"));
}

TEST_F(SouvenirMapFlowTest, ACutShortFlightReleasesItsInputLock) {
    auto& m = PlaceWithMap();
    m.ShowSagaMap(false, true);
    Run(0.3f);
    ASSERT_EQ(inputLocks, 1);
    manager.reset();  // the tween is cleaned up with the manager gone
    Run(0.1f);
    EXPECT_EQ(inputLocks, 0);
    (void)m;
}

TEST_F(SouvenirMapFlowTest, TheBlockerAsksForAVideoAndTheRewardDealsAtOnce) {
    blocked = {7};
    auto& m = PlaceWithMap();
    for (int i = 0; i < 6; ++i) {
        WinAndReturn();
        if (walked) std::exchange(walked, nullptr)();
    }
    ASSERT_EQ(m.highestUnlockedLevel(), 7);
    m.OnSagaMapPlayButtonClicked();
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_NE(videos[0].find("travel_event_level_start|free_travel_souvenir_event_deals"),
              std::string::npos);
    calls.clear();
    reward();
    EXPECT_TRUE(Called("deal"));
    EXPECT_EQ(inputLocks, 0);
}

TEST_F(SouvenirMapFlowTest, TheNewFeaturePopupOnlyForAnExistingPlayerOnce) {
    auto& m = PlaceWithMap();
    EXPECT_FALSE(m.AttemptToShowSouvenirNewFeaturePopup()) << "not a player from before";
    m.shouldSeeTravelSouvenirNewFeaturePrompt = true;
    ASSERT_TRUE(m.AttemptToShowSouvenirNewFeaturePopup());
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].popupName, "souvenirNewPrompter");
    EXPECT_FALSE(prompts[0].showTimer);
    EXPECT_FALSE(m.AttemptToShowNewEventPrompt()) << "the new-event prompt does not follow";
    m.shouldSeeTravelSouvenirNewFeaturePrompt = true;
    EXPECT_FALSE(m.AttemptToShowSouvenirNewFeaturePopup()) << "at most once per event";
    prompts[0].playAction();
    Run(1.2f);
    EXPECT_TRUE(Called("deal"));
}

TEST_F(SouvenirMapFlowTest, EndingSoonBelowTwentyFourHoursAndTheEndedPrompt) {
    clock.Set(DateTime(2024, 1, 11, 0, 0, 0));  // exactly 24 h left
    auto& m = PlaceWithMap();
    m.travelServices.hasFinishedFirstUpdate = [] { return true; };
    EXPECT_FALSE(m.CanShowEventEndingSoonPrompt());
    clock.Set(DateTime(2024, 1, 11, 0, 0, 1));
    Frame();
    EXPECT_TRUE(m.AttemptToShowEventEndingSoonPrompt());
    EXPECT_EQ(prompts.back().popupName, "TravelEventEndingSoon");
    WinLevel();
    clock.Set(DateTime(2024, 1, 12, 0, 0, 1));
    Frame();
    EXPECT_TRUE(m.expiredEvent());
    EXPECT_EQ(prompts.back().popupName, "TravelEventHasEnded");
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir::Testing
