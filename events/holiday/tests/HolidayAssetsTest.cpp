// The shipped holiday data read through the reader: dated definitions on
// Sundays plus one per week index, the objective set whole weeks long with
// groups over the goal library, the metadata, the configuration's defaults;
// and damaged documents refused or thinned.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "events/holiday/KVTHolidayEventsAssetsReader.h"
#include "events/holiday/tests/HolidayFixture.h"

namespace KVT::Events::Holiday::Testing {
namespace {

std::string Shipped(const std::string& name) {
    // A file that cannot be opened yields an empty text, which the configuration, definitions and
    // objectives readers refuse, so the test stops at their assertions.
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/holiday/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class HolidayAssetsTest : public HolidayFixture {};

TEST_F(HolidayAssetsTest, TheShippedDataLoadsWhole) {
    auto& m = Place(false);
    auto shipped = std::make_shared<KVTHolidayEventsData>();
    // Goals 1 to 15 stand in for the library. They must be there before the objectives are read,
    // because a goal id the library lacks is logged as an error and the log has to stay empty.
    for (int g = 1; g <= 15; ++g) shipped->objectiveGoalsLibrary.push_back(MakeGoal(g));
    // The manager shares this object, so what the readers put into *shipped below is what it plays
    // from.
    m._holidayEventsData = shipped;
    ASSERT_TRUE(KVTHolidayEventsAssetsReader::ReadConfiguration(
        Shipped("HolidayEventsConfiguration.json"), m));
    ASSERT_TRUE(
        KVTHolidayEventsAssetsReader::ReadDefinitions(Shipped("HolidayEventDefinitions.json"), m));
    ASSERT_TRUE(KVTHolidayEventsAssetsReader::ReadObjectives(Shipped("HolidayEventObjectives.json"),
                                                             *shipped));
    KVTHolidayEventsAssetsReader::ReadMetadata({Shipped("HolidayDealMetadata.txt")}, *shipped);
    // Checked after all four reads, since a reader can return true and still log entries it
    // dropped; the metadata reader's result is not checked at all.
    EXPECT_TRUE(log.errors.empty()) << log.All();

    // The node count, badges and decorations here equal the initial values of KVTHolidayMapGroup,
    // so a change to one side should be weighed against the other.
    EXPECT_EQ(m.defaultNumberOfNodes, 50);
    EXPECT_EQ(m.dealsToBadgeStatus, (std::vector<std::int32_t>{3, 13, 25, 40, 50}));
    EXPECT_EQ(m.dealsToDecorationNodeStatus, (std::vector<std::int32_t>{5, 17, 27, 38, 47}));
    EXPECT_EQ(m.schedule.eventRefreshDayOfWeek, System::DayOfWeek::Sunday);
    EXPECT_EQ(m.schedule.eventDurationInDays, 7);
    EXPECT_FLOAT_EQ(shipped->sagaMapBadgeNodeConfig.holdDuration, 1.35f);

    const auto& definitions = m.eventDefinitionCollection->GetEventDefinitions();
    std::vector<std::int32_t> byIndex;
    for (const auto& d : definitions) {
        // Five sprites, as many as the decoration levels checked above.
        EXPECT_EQ(d->holidayEventAssets().GetDecorationRevealedSprites().size(), 5u);
        ASSERT_NE(d->GetMapTheme(), nullptr);
        // Larger ids are dates written as yyyymmdd: dividing by 10000 leaves the year, / 100 % 100
        // the month and % 100 the day. Smaller ids are week indexes.
        if (d->definitionId() > 10000000) {
            const int id = d->definitionId();
            const DateTime day(id / 10000, id / 100 % 100, id % 100);
            EXPECT_EQ(day.DayOfWeek(), System::DayOfWeek::Sunday) << id;
        } else {
            byIndex.push_back(d->definitionId());
        }
    }
    // Asserted rather than expected, because the loop below indexes 53 entries. They run from id
    // 101 at position 0 to 153 at position 52.
    ASSERT_EQ(byIndex.size(), 53u);
    // The fallback by position needs the week-index definitions first.
    for (std::size_t i = 0; i < 53; ++i)
        EXPECT_EQ(definitions[i]->definitionId(), static_cast<int>(101 + i));

    const auto& set = shipped->eventObjectives().at(0);
    EXPECT_EQ(set.maxObjectivesPerWeek, 50);
    EXPECT_EQ(set.allDealObjectives.size() % 50, 0u);  // whole weeks for the rotation
    EXPECT_EQ(set.tutorialDealObjectives.size(), 3u);
    EXPECT_EQ(set.challengeDealObjectives.size(), 10u);
    ASSERT_NE(shipped->GetObjectiveGroups(), nullptr);
    EXPECT_EQ(shipped->GetMinObjectivesBetweenDuplicates(), 3);
    EXPECT_TRUE(shipped->GetGroupForObjective(11)->ContainsGoalID(1));
    EXPECT_TRUE(shipped->IsGoalWithoutAutoComplete(13));
    EXPECT_EQ(shipped->GetMetadata(100, 0), "layout 0");

    // The shipped week plays: a 50-level event with its objectives.
    m.DoFirstUpdate();
    // The assertion keeps the next line from dereferencing a null event.
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->GetNumberOfLevelsInEvent(), 50);
    EXPECT_TRUE(m.currentDealObjective());
}

TEST_F(HolidayAssetsTest, DamagedDocumentsAreRefusedOrThinned) {
    auto& m = Place(false);
    // None of these is a complete JSON object: an empty text, an array, an unclosed brace and a
    // bare number. Each refuses the whole document.
    for (const char* bad : {"", "[]", "{", "42"}) {
        EXPECT_FALSE(KVTHolidayEventsAssetsReader::ReadConfiguration(bad, m)) << bad;
        EXPECT_FALSE(KVTHolidayEventsAssetsReader::ReadDefinitions(bad, m)) << bad;
        EXPECT_FALSE(KVTHolidayEventsAssetsReader::ReadObjectives(bad, *data)) << bad;
    }
    // The entry without an id is dropped, while the one with id 7 stays: its five-digit colour is
    // malformed, and only that field falls back, to white.
    ASSERT_TRUE(KVTHolidayEventsAssetsReader::ReadDefinitions(
        R"({"definitions": [{"nameKey": "X"}, {"id": 7, "mapTheme": {"mapPathColor": "#12345"}}]})",
        m));
    ASSERT_EQ(m.eventDefinitionCollection->GetEventDefinitions().size(), 1u);
    EXPECT_EQ(m.eventDefinitionCollection->GetEventDefinitions()[0]->GetMapTheme()->mapPathColor,
              Engine::Color::White());
    // The read still succeeds: of three deals only the one with a deal number stays, as a bare
    // number and a textual goal id do not parse. Goal 99 is reported without refusing the
    // document.
    ASSERT_TRUE(KVTHolidayEventsAssetsReader::ReadObjectives(
        R"({"sets": [{"maxObjectivesPerWeek": 5, "allDealObjectives": [{"dealNumber": 1}, 3, {"goalId": "x"}]}],
            "goalsWithoutAutoComplete": [99]})",
        *data));
    EXPECT_EQ(data->eventObjectives()[0].allDealObjectives.size(), 1u);
    EXPECT_EQ(Count("does not parse; left out"), 2);
    EXPECT_EQ(Count("goal 99 is not in the goal library"), 1);
}

}  // namespace
}  // namespace KVT::Events::Holiday::Testing
