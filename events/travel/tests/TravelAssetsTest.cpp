// The shipped travel data read into a manager: a definition for every week
// index in week order with unique ids, objective sets whose objectives play
// and whose goals the library knows, the configuration's defaults; and
// damaged documents or entries left out with a log line.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "events/travel/KVTTravelEventsAssetsReader.h"
#include "events/travel/tests/TravelFixture.h"

namespace KVT::Events::Travel::Testing {
namespace {

// Reads a whole data file below the source tree. A file that cannot be opened yields an empty
// string instead of an exception, so a wrong path only shows up later, in the reader's result.
std::string Shipped(const char* name) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/travel/" + name);
    return {std::istreambuf_iterator<char>(in), {}};
}

class TravelAssetsTest : public TravelFixture {};

TEST_F(TravelAssetsTest, ShippedDataCoversEveryWeekAndStartsAnEvent) {
    // Placed without the first update, because the first update creates the event and draws its
    // objective. The shipped data must replace the fixture's definitions and objectives before
    // that happens.
    auto& m = Place(false);
    ASSERT_TRUE(KVTTravelEventsAssetsReader::ReadConfiguration(
        Shipped("TravelEventsConfiguration.json"), m));
    ASSERT_TRUE(
        KVTTravelEventsAssetsReader::ReadDefinitions(Shipped("TravelEventDefinitions.json"), m));
    ASSERT_TRUE(
        KVTTravelEventsAssetsReader::ReadObjectives(Shipped("TravelEventObjectives.json"), m));
    const auto definitions = m.GetEventDefinitionsTyped();
    ASSERT_EQ(definitions.size(), 53u);
    // A set drops duplicates, so 53 entries after the loop prove that no two definitions share an
    // id.
    std::set<int> ids;
    for (const auto& d : definitions) {
        ids.insert(d->definitionId());
        EXPECT_FALSE(d->travelEventAssets().badgeSprite().empty());
        EXPECT_TRUE(d->travelEventAssets().grayscaleBadgeIsSet());
        EXPECT_TRUE(d->travelEventRewards().hasBadgeReward());
    }
    EXPECT_EQ(ids.size(), 53u);
    EXPECT_EQ(m.schedule.eventRefreshDayOfWeek, System::DayOfWeek::Tuesday);
    EXPECT_EQ(m.schedule.eventDurationInDays, 3);
    EXPECT_EQ(m.dealsToBadgeStatus, (std::vector<std::int32_t>{10, 20, 30}));
    EXPECT_EQ(m.defaultBlockerDefinition.blockerLevelsDistance, -1);
    ASSERT_EQ(m.travelEventObjectives.size(), 1u);
    EXPECT_GE(m.travelEventObjectives[0].objectives.size(), 30u);

    // The fixture's library holds only goal 7. These goals have to be in place before the first
    // update, which draws an objective and ties it to its goal.
    m.objectiveGoalsLibrary = {MakeGoal(1), MakeGoal(2), MakeGoal(3)};
    m.DoFirstUpdate();
    ASSERT_TRUE(m.activeEvent());
    // The clock stands at 10 January 2024, in week 1. The shipped definition for that week has id
    // 1001, where the fixture's own would be 101.
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 1001);
    ASSERT_TRUE(m.currentDealObjective());
    EXPECT_NE(m.currentDealObjective()->backingGoal(), nullptr);
}

TEST_F(TravelAssetsTest, DamagedDocumentsAndEntriesAreLeftOut) {
    auto& m = Place(false);
    EXPECT_FALSE(KVTTravelEventsAssetsReader::ReadDefinitions("[1, 2]", m));
    EXPECT_FALSE(KVTTravelEventsAssetsReader::ReadObjectives("{broken", m));
    // The first entry has no id and is dropped. The second is kept although its colour is not
    // valid hex, and the colour falls back to white.
    ASSERT_TRUE(KVTTravelEventsAssetsReader::ReadDefinitions(
        R"({"definitions": [{"nameKey": "NO_ID"}, {"id": 5, "mapBackgroundBaseColor": "#zz0000"}]})",
        m));
    ASSERT_EQ(m.GetEventDefinitionsTyped().size(), 1u);
    EXPECT_EQ(m.GetEventDefinitionsTyped()[0]->GetMapTheme().mapBackgroundBaseColor,
              Engine::Color::White());
    // The objective for deal 3 names no goal and is left out, so index 0 below is the one for deal
    // 4.
    ASSERT_TRUE(KVTTravelEventsAssetsReader::ReadObjectives(
        R"({"sets": [{"objectives": [{"dealNumber": 3}, {"dealNumber": 4, "goalId": 1,
            "solution": "not base64", "compressed": true}]}]})",
        m));
    ASSERT_EQ(m.travelEventObjectives[0].objectives.size(), 1u);
    // A solution that does not decode stays as authored, with a log line.
    const KVTTravelEventDealObjective copy(m.travelEventObjectives[0].objectives[0]);
    EXPECT_TRUE(copy.isSolutionStringCompressed);
    EXPECT_GE(log.errors.size(), 3u);
}

}  // namespace
}  // namespace KVT::Events::Travel::Testing
