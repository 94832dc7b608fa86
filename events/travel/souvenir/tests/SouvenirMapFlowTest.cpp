// The souvenir kind's prompts away from the map, with the new-feature popup
// for players from before.
#include <gtest/gtest.h>

#include "events/framework/tests/RecordingEventsHub.h"
#include "events/travel/souvenir/tests/SouvenirFixture.h"

namespace KVT::Events::TravelSouvenir::Testing {
namespace {

class SouvenirMapFlowTest : public SouvenirFixture {
protected:
    KVTTravelSouvenirEventsManager& PlaceWithMap() {
        auto& m = Make();
        // Replaces the {5, 15} that Make sets. It must come before DoFirstUpdate, because the
        // event that exists after that call already carries the default blocked levels.
        m.defaultBlockerDefinition.blockedLevels = blocked;  // none: levels won freely
        m.LoadFirebaseRemoteConfigData();
        m.DoFirstUpdate();
        return m;
    }
    bool Called(const std::string& c) const {
        return std::find(calls.begin(), calls.end(), c) != calls.end();
    }

    std::vector<std::int32_t> blocked;
};

TEST_F(SouvenirMapFlowTest, TheNewFeaturePopupOnlyForAnExistingPlayerOnce) {
    auto& m = PlaceWithMap();
    EXPECT_FALSE(m.AttemptToShowSouvenirNewFeaturePopup()) << "not a player from before";
    m.shouldSeeTravelSouvenirNewFeaturePrompt = true;
    ASSERT_TRUE(m.AttemptToShowSouvenirNewFeaturePopup());
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].popupName, "souvenirNewPrompter");
    EXPECT_FALSE(prompts[0].showTimer);
    EXPECT_FALSE(m.AttemptToShowNewEventPrompt()) << "the new-event prompt does not follow";
    // Raising the flag again by hand shows that the flag alone is not enough: the same event has
    // already had its popup.
    m.shouldSeeTravelSouvenirNewFeaturePrompt = true;
    EXPECT_FALSE(m.AttemptToShowSouvenirNewFeaturePopup()) << "at most once per event";
    prompts[0].playAction();
    // 36 frames of 1/30 s, time for the deal that the play action starts.
    Run(1.2f);
    EXPECT_TRUE(Called("deal"));
}

TEST_F(SouvenirMapFlowTest, EndingSoonBelowTwentyFourHoursAndTheEndedPrompt) {
    clock.Set(DateTime(2024, 1, 11, 0, 0, 0));  // exactly 24 h left
    auto& m = PlaceWithMap();
    m.travelServices.hasFinishedFirstUpdate = [] { return true; };
    EXPECT_FALSE(m.CanShowEventEndingSoonPrompt());
    // The event ends on 12 January at 00:00, so this leaves 23:59:59. The bound is strict: exactly
    // 24 hours does not count as ending soon.
    clock.Set(DateTime(2024, 1, 11, 0, 0, 1));
    Frame();
    EXPECT_TRUE(m.AttemptToShowEventEndingSoonPrompt());
    EXPECT_EQ(prompts.back().popupName, "TravelEventEndingSoon");
    WinLevel();
    clock.Set(DateTime(2024, 1, 12, 0, 0, 1));
    // One update past the end both expires the event and raises the ended prompt; the test asks
    // for neither.
    Frame();
    EXPECT_TRUE(m.expiredEvent());
    EXPECT_EQ(prompts.back().popupName, "TravelEventHasEnded");
    // Try now opens the hub with its animation.
    Events::Testing::RecordingEventsHub hub;
    // The hub is handed to nothing: constructing it is enough for it to receive the call, so it
    // has to be alive here.
    prompts.back().playAction();
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"show hub"}));
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir::Testing
