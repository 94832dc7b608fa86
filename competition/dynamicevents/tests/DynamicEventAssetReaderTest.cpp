// The dynamic events' asset readers: schedules refused for an hour outside
// the day or a missing number, single-day ranges, a definition's common
// fields with its bad pieces, and avatar trophies from the test asset.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "competition/dynamicevents/TBXDynamicEventAssetReader.h"
#include "competition/dynamicevents/tests/DynamicEventTestKind.h"
#include "foundations/logging/KVTLogger.h"

namespace TBX::DynamicEvent::Testing {
namespace {

using Reader = TBXDynamicEventAssetReader;
using json = nlohmann::json;

// A file that can't be opened leaves a failed stream, on which json::parse throws, so a wrong
// asset name ends the test with an exception.
json Asset(const std::string& name) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/competition/dynamicevents/tests/assets/" +
                     name);
    return json::parse(in);
}

// Counts the error lines logged while it lives.
struct Errors {
    int count = 0;
    // The listener holds this object's address, so an Errors must stay where it was made, and the
    // destructor has to take the listener off before the address goes stale.
    KVT::Common::KVTLogger::ListenerId id =
        KVT::Common::KVTLogger::AddErrorListener([this](const std::string&) { ++count; });
    ~Errors() { KVT::Common::KVTLogger::RemoveErrorListener(id); }
};

TEST(DynamicEventAssetReader, ADayScheduleNeedsTwoWholeNumbersAndAnHourOfTheDay) {
    struct Case {
        const char* text;
        bool read;
    };
    // The hour runs from 0 to 23, so 24 and -1 fail on either side. The period has no such lower
    // limit at 1: 0 is read. A number in quotes, a fraction, a missing field and an array in place
    // of the object are refused.
    const Case cases[] = {
        {R"({"dailyResetHour": 0, "resetPeriodInHours": 24})", true},
        {R"({"dailyResetHour": 23, "resetPeriodInHours": 6})", true},
        {R"({"dailyResetHour": 4, "resetPeriodInHours": 0})", true},
        {R"({"dailyResetHour": 24, "resetPeriodInHours": 24})", false},
        {R"({"dailyResetHour": -1, "resetPeriodInHours": 24})", false},
        {R"({"dailyResetHour": "4", "resetPeriodInHours": 24})", false},
        {R"({"dailyResetHour": 4.5, "resetPeriodInHours": 24})", false},
        {R"({"resetPeriodInHours": 24})", false},
        {R"([4, 24])", false},
    };
    for (const auto& c : cases) {
        Errors errors;
        const auto schedule = Reader::ReadDaySchedule(json::parse(c.text));
        EXPECT_EQ(schedule.has_value(), c.read) << c.text;
        // A refusal logs exactly one line, even for the array, which has neither field.
        EXPECT_EQ(errors.count, c.read ? 0 : 1) << c.text;
    }
    const auto read = Reader::ReadDaySchedule(json::parse(cases[1].text));
    EXPECT_EQ(read->dailyResetHour, 23);
    EXPECT_EQ(read->resetPeriodInHours, 6);

    // Days count from Sunday as 0, so 5 to 1 is Friday to Monday: a range may run over the end of
    // the week. 7 is past Saturday and refused.
    const auto days = Reader::ReadDaySingleSchedule(json::parse(R"({"startDay": 5, "endDay": 1})"));
    ASSERT_TRUE(days);
    EXPECT_EQ(days->StartDay(), KVT::System::DayOfWeek::Friday);
    EXPECT_EQ(days->EndDay(), KVT::System::DayOfWeek::Monday);
    EXPECT_FALSE(Reader::ReadDaySingleSchedule(json::parse(R"({"startDay": 7, "endDay": 1})")));
}

// A bad optional piece is logged and dropped while the rest is kept; a missing id or a tier of the
// wrong type refuses the whole definition.
TEST(DynamicEventAssetReader, ADefinitionKeepsItsGoodPiecesAndNeedsItsId) {
    TestDefinition definition;
    {
        Errors errors;
        ASSERT_TRUE(Reader::ReadDefinitionBase(
            json::parse(R"({"eventId": "race", "minimumLeaguesTierRequirement": 3,
                            "titleText": "NO_SUCH_KEY",
                            "prefabLocationPairs": [{"locationKey": "Playfield", "prefabAsset": "w"},
                                                    {"locationKey": 4}],
                            "resultsBannerControllerAsset": "banner"})"),
            definition));
        EXPECT_EQ(errors.count, 2) << "the unknown title and the broken pair";
    }
    EXPECT_EQ(definition.eventId, "race");
    EXPECT_EQ(definition.minimumLeaguesTierRequirement, 3);
    EXPECT_FALSE(definition.titleText.IsValid());
    // The pair without a usable location key is left out, so the one good pair sits at index 0.
    ASSERT_EQ(definition.prefabLocationPairs.size(), 1u);
    EXPECT_EQ(definition.prefabLocationPairs[0].prefabAsset, "w");
    EXPECT_EQ(definition.resultsBannerControllerAsset, "banner");

    for (const char* bad : {R"({"minimumLeaguesTierRequirement": 1})",
                            R"({"eventId": "race", "minimumLeaguesTierRequirement": "x"})"}) {
        Errors errors;
        TestDefinition refused;
        EXPECT_FALSE(Reader::ReadDefinitionBase(json::parse(bad), refused)) << bad;
        EXPECT_EQ(errors.count, 1) << bad;
    }
}

TEST(DynamicEventAssetReader, TrophiesShowWhateverOfTheirPicturesLoads) {
    const auto trophies = Asset("TestTrophies.json").at("trophies");
    // Plays the sprite loader: a path with "missing" in it fails, and any other path gives a
    // default sprite.
    const auto load = [](const std::string& path) -> std::optional<Engine::Sprite> {
        if (path.find("missing") != std::string::npos) return std::nullopt;
        return Engine::Sprite();
    };
    // One counter runs across the three trophies: the first two add nothing, though the second has
    // no frame, and the third adds its two pictures and itself.
    Errors errors;
    const auto gold = Reader::ReadAvatarTrophy(trophies[0], load);
    ASSERT_TRUE(gold);
    EXPECT_TRUE(gold->avatarTrophy && gold->avatarTrophyFrame);
    const auto silver = Reader::ReadAvatarTrophy(trophies[1], load);
    ASSERT_TRUE(silver);
    EXPECT_TRUE(silver->avatarTrophy);
    EXPECT_FALSE(silver->avatarTrophyFrame);
    EXPECT_EQ(errors.count, 0);
    EXPECT_FALSE(Reader::ReadAvatarTrophy(trophies[2], load));
    EXPECT_EQ(errors.count, 3) << "each missing picture, then the trophy";
}

}  // namespace
}  // namespace TBX::DynamicEvent::Testing
