// The events hub and every event kind are dormant in this game: the app
// places none of them, so every presence test answers absent, nothing is
// stored under the hub's keys or a kind's prefix, and no hub screen, button
// or prompt is ever reported to analytics.
#include <gtest/gtest.h>

#include <string_view>

#include "app/tests/GameManagerFixture.h"
#include "events/hub/KVTEventsHubManager.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "game/base/services/KVTIBrainTrainingEventsManager.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTIJigsawEventsManager.h"
#include "game/base/services/KVTIRoyalGardenEventsManager.h"
#include "game/base/services/KVTITravelEventsManager.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "meta/minigames/KVTMiniGameManager.h"

namespace {

class EventsHubAbsentTest : public AppTest::GameManagerFixture {
protected:
    void SetUp() override { Start("rummy-events-hub-absent"); }
};

TEST_F(EventsHubAbsentTest, AStartedAndSavedGameHasNoHubNoKindAndNoEventKey) {
    for (int i = 0; i < 5; ++i) manager->Frame(0.016f);
    EXPECT_FALSE(KVT::Common::KVTIEventsHubManager::IsFeatureAvailable());
    EXPECT_EQ(KVT::Common::KVTIEventsHubManager::instance(), nullptr);
    EXPECT_FALSE(KVT::Events::KVTEventsHubManager::IsFeatureAvailable());
    EXPECT_FALSE(KVT::Common::KVTITravelEventsManager::IsFeatureAvailable());
    EXPECT_FALSE(KVT::Common::KVTITravelSouvenirEventsManager::IsFeatureAvailable());
    EXPECT_FALSE(KVT::Common::KVTIHolidayEventsManager::IsFeatureAvailable());
    EXPECT_FALSE(KVT::Common::KVTIBrainTrainingEventsManager::IsFeatureAvailable());
    EXPECT_FALSE(KVT::Common::KVTIJigsawEventsManager::IsFeatureAvailable());
    const auto* saved = SaveAndReadBack();
    ASSERT_NE(saved, nullptr);
    constexpr std::string_view kEventKeys[] = {"suppressFeaturesDate",
                                               "eventSuppressInstallDate",
                                               "hasEventEverBeenAttempted",
                                               "TravelEvents",
                                               "TravelSouvenirEvents",
                                               "HolidayEvents",
                                               "BrainTrainingEvents",
                                               "PuzzleEvents",
                                               "RoyalGardensEvents",
                                               "RoyalGardenEnabled",
                                               "RoyalGardensLatestDateTimeEver",
                                               "SeenRoyalGardenNewFeaturePopup"};
    for (const auto& entry : saved->GetDictionary())
        for (std::string_view key : kEventKeys) EXPECT_NE(entry.key.rfind(key, 0), 0u) << entry.key;
    for (const auto& event : analytics.events) {
        EXPECT_NE(event.name, "EventHubShown");
        EXPECT_NE(event.name, "ClickedEventHubInGame");
    }
}

// The royal garden runs only where a scene holds its kind and a mini-game
// manager; the app places neither, so the UI manager's garden questions say
// no and a restore of past gardens finds no owner.
TEST_F(EventsHubAbsentTest, TheRoyalGardenHooksAnswerAbsent) {
    for (int i = 0; i < 5; ++i) manager->Frame(0.016f);
    EXPECT_FALSE(KVT::Events::RoyalGarden::KVTRoyalGardenEventsManager::IsFeatureAvailable());
    EXPECT_FALSE(KVT::Common::KVTIRoyalGardenEventsManager::IsFeatureAvailable());
    EXPECT_EQ(KVT::MiniGames::KVTMiniGameManager::instance(), nullptr);
    // What the UI manager's garden questions return.
    EXPECT_FALSE(KVT::Common::KVTIRoyalGardenEventsManager::IsActive());
    EXPECT_FALSE(KVT::Common::KVTIRoyalGardenEventsManager::ShowsOnResultsScreen());
    EXPECT_FALSE(manager->AttemptMultiRestore({{"royalGarden", "3"}}));
    for (const auto& event : analytics.events) EXPECT_NE(event.name, "ViewedRoyalGardenScreen");
}

}  // namespace
