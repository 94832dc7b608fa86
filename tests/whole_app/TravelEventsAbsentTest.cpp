// The travel and souvenir events in the real executable: the app creates
// neither manager, so a won game saves none of their keys, logs no
// analytics of theirs, shows nothing of them, and never reads their remote
// values (out-of-range ones would be reported to the crash log by a kind
// that read them).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "tests/whole_app/ShotFolder.h"
#include "tests/whole_app/WonGameRun.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(TravelEventsAbsent, AWonGameLeavesNoTraceOfEitherKind) {
    ShotFolder shots("rummy-travel-absent-");
    const auto data = shots.path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "remote-config.json") << R"({"travel_saga_map_total_number_of_nodes": 0,
        "travel_saga_map_blocker_level_distance": 0, "travel_ending_soon_popup_timer": 1,
        "travel_souvenir_events_enabled": true})";
    PlayAppTest::WonGameRun run(shots.path(),
                                "SaveStoreCipherKey = 0123456789abcdef\n"
                                "RemoteConfigFile = remote-config.json\n");
    ASSERT_EQ(run.exitStatus(), 0);
    ASSERT_TRUE(run.won()) << "the game was not won";
    EXPECT_EQ(run.layouts().find("Travel"), std::string::npos) << run.layouts();
    EXPECT_EQ(run.layouts().find("Souvenir"), std::string::npos) << run.layouts();

    auto* saved = dynamic_cast<KVT::Common::KVTDictionaryStorage*>(run.Saved());
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->GetDictionary().Empty());
    for (const auto& entry : saved->GetDictionary()) {
        EXPECT_NE(entry.key.rfind("TravelEvents", 0), 0u) << entry.key;
        EXPECT_NE(entry.key.rfind("TravelSouvenirEvents", 0), 0u) << entry.key;
        EXPECT_NE(entry.key, "shouldSeeTravelSouvenirNewFeaturePrompt");
    }
    const std::string analytics = ReadAll(data / "analytics.log");
    EXPECT_FALSE(analytics.empty());
    EXPECT_EQ(analytics.find("TravelEvent"), std::string::npos);
    EXPECT_EQ(analytics.find("travel"), std::string::npos);
    const std::string crash = ReadAll(data / "crash_reports.log");
    EXPECT_EQ(crash.find("travel_saga_map_"), std::string::npos);
    EXPECT_EQ(run.log().find("travel_saga_map_"), std::string::npos);
    EXPECT_EQ(run.log().find("TravelEvent"), std::string::npos);
    EXPECT_EQ(run.log().find("Travel Souvenir"), std::string::npos);
}
