// The tournament's definition, sound hooks and schedules read from the test
// assets, and a tournament run on the schedule read.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "competition/dynamicevents/TBXDynamicEventAssetReader.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyDefinitionReader.h"
#include "competition/dynamicevents/tournament/tests/TimedTourneyTestKind.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace TBX::DynamicEvent::TimedTourney::Testing {
namespace {

using json = nlohmann::json;
using Reader = TBXTimedTourneyDefinitionReader;

// Reads one file of the shared test assets into JSON. A name that does not exist leaves the stream
// failed, and json::parse then throws on the empty input, so the test stops there instead of going
// on with an empty document.
json Asset(const std::string& name) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/competition/dynamicevents/tests/assets/" +
                     name);
    return json::parse(in);
}

TEST(TimedTourneyDefinitionReader, TheDefinitionAndItsSoundsComeFromTheirAssets) {
    TestTourneyDefinition definition;
    // An ASSERT, because the expectations below would say nothing about a definition that was
    // refused.
    ASSERT_TRUE(Reader::ReadDefinition(Asset("TestTourneyDefinition.json"), definition));
    EXPECT_EQ(definition.eventId, "daily_tournament");
    EXPECT_EQ(definition.minimumLeaguesTierRequirement, 2);
    EXPECT_EQ(definition.titleText.TBXKey(), KVT::Content::LocKey::TBX::TBX_TTO_TOURNAMENT_ONLY);
    EXPECT_EQ(definition.tournamentCustomizationId(), 41);
    EXPECT_FLOAT_EQ(definition.decalAlpha, 0.6f);
    EXPECT_EQ(definition.GetScreenControllerPrefab(), "tournament/TBXTimedTourneyScreen");
    EXPECT_EQ(definition.eventStatsPopupControllerAsset, "DynamicEventsTest/TestTourneyStats");
    EXPECT_EQ(definition.tourneyAudioHooks.hubShownDefault, "tto/hub_shown");
    using L = KVT::UI::KVTLayout;
    // The two layouts differ in device, orientation, aspect ratio and platform alike. The pair
    // shows that two layouts get two prefabs, not which of the four fields decides.
    const L portrait(L::LayoutDevices::Phone, L::LayoutOrientations::Portrait,
                     L::LayoutAspectRatios::SixteenNine, L::LayoutPlatforms::Android);
    const L landscape(L::LayoutDevices::Tablet, L::LayoutOrientations::Landscape,
                      L::LayoutAspectRatios::FourThree, L::LayoutPlatforms::iOS);
    EXPECT_EQ(definition.GetVSViewPrefab(portrait), "tournament/TBXTimedTourneyVSView");
    EXPECT_EQ(definition.GetVSViewPrefab(landscape), "tournament/TBXTimedTourneyVSViewLandscape");

    // These hooks come from an asset of their own, while the hook checked above came in with the
    // definition.
    const auto hooks = Reader::ReadAudioHooks(Asset("TestTourneySounds.json"));
    ASSERT_TRUE(hooks);
    EXPECT_EQ(hooks->announcementShown, "tto/announcement_shown");
    EXPECT_EQ(hooks->hubOnPlayerFinalReachNext, "tto/champion");
    EXPECT_EQ(hooks->statsDoneButton, "tto/stats_done");
    EXPECT_TRUE(hooks->hubDoneButton.empty()) << "a hook the asset leaves out plays nothing";
    // An empty array, not an object, is refused as a whole; a single hook left out, as above, is
    // accepted and stays empty.
    EXPECT_FALSE(Reader::ReadAudioHooks(json::array()));
}

TEST(TimedTourneyDefinitionReader, OnlyTheScheduleWithAnHourOfTheDayForItsDefinitionIsKept) {
    // The definition is built by hand with just its event id, which a schedule must match: the
    // last entry read below names another event and gives null.
    auto definition = std::make_shared<TestTourneyDefinition>();
    definition->eventId = "daily_tournament";
    const auto schedules = Asset("TestTourneySchedules.json").at("schedules");
    // Refused schedules are kept as null, so an index here is the same index in the asset's list.
    std::vector<std::shared_ptr<TBXTimedTourneyScheduleDefinition>> read;
    for (const auto& j : schedules)
        read.push_back(
            TBXDynamicEventAssetReader::ReadDailySchedule<TBXTimedTourneyScheduleDefinition>(
                j, definition));
    ASSERT_EQ(read.size(), 4u);
    // The manager further down is built on this entry, so the test cannot go on without it.
    ASSERT_NE(read[0], nullptr);
    EXPECT_EQ(read[1], nullptr) << "hour 24";
    EXPECT_EQ(read[2], nullptr) << "an hour as text";
    EXPECT_EQ(read[3], nullptr) << "another event";

    // The schedule read runs the day's tournament from 04:00 to 04:00.
    DynamicEvent::Testing::DynamicEventWorld events;
    LeaguesTest::FakeLeaguesManager<> leagues;
    leagues.SetLadder(12);
    leagues.tier = 1;
    auto manager = std::make_shared<TestTourneyManager>(read[0]);
    events.collection.Register(manager);
    KVT::Common::KVTDictionaryStorage empty;
    events.collection.LoadMyData(empty);
    // At 13:00 the 04:00 start of the same day has passed, so the tournament opened by the update
    // below began on the 10th and ends 24 hours later, on the 11th.
    events.serverTime.now = DateTime(2026, 6, 10, 13, 0, 0);
    events.collection.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    const auto tournament = manager->activeEventOfKind();
    ASSERT_NE(tournament, nullptr);
    EXPECT_EQ(tournament->progressArchive().scheduledStartDate, DateTime(2026, 6, 10, 4, 0, 0));
    EXPECT_EQ(tournament->progressArchive().scheduledEndDate, DateTime(2026, 6, 11, 4, 0, 0));
}

}  // namespace
}  // namespace TBX::DynamicEvent::TimedTourney::Testing

namespace TBX::DynamicEvent::TimedTourney::Testing {
namespace {

// The decals' pictures come from the built-in resources the definition
// names; an unset or missing one is none, logged.
TEST(TimedTourneyDefinitionReader, TheDecalsLoadFromTheirAssets) {
    Engine::WorldSettings settings;
    settings.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
    Engine::World world(settings);
    Engine::RegisterRenderTypes(world);
    // The context is given the address of a local world, so the last line of the test sets it back
    // to null before that world is destroyed.
    KVT::Common::KVTEngineContext::SetWorld(&world);
    TestTourneyDefinition definition;
    ASSERT_TRUE(Reader::ReadDefinition(Asset("TestTourneyDefinition.json"), definition));
    const auto qualifier = definition.qualifierDecal();
    const auto final = definition.finalDecal();
    ASSERT_NE(qualifier, nullptr);
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(qualifier->Width(), 256);
    // One pixel at the same place in both pictures is enough to tell that they are not the same
    // image loaded twice.
    EXPECT_NE(qualifier->GetPixel(40, 64), final->GetPixel(40, 64)) << "silver and gold";
    KVT::Testing::LogCapture log;
    // The decal already loaded once under its old name. Changing the name and asking again shows
    // that the getter goes by the current name and does not return the earlier picture.
    definition.finalDecalAsset = "Images/Tournament/no_such_decal";
    EXPECT_EQ(definition.finalDecal(), nullptr);
    EXPECT_TRUE(
        log.Contains("Tournament decal \"Images/Tournament/no_such_decal\" does not load."));
    definition.qualifierDecalAsset.clear();
    EXPECT_EQ(definition.qualifierDecal(), nullptr);
    KVT::Common::KVTEngineContext::SetWorld(nullptr);
}

}  // namespace
}  // namespace TBX::DynamicEvent::TimedTourney::Testing
