// The events map in the real executable: no event kind with a map exists in
// the app's scenes, so no map or map screen is ever made. A won game shows
// no map screen, saves no blocker keys of any map, logs no "EventMapShown"
// and writes no line of the map's own log.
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

TEST(EventsMapAbsent, AWonGameMakesNoMapNorItsScreen) {
    ShotFolder shots("rummy-eventsmap-absent-");
    const auto data = shots.path() / "data";
    std::filesystem::create_directories(data);
    PlayAppTest::WonGameRun run(shots.path(), "SaveStoreCipherKey = 0123456789abcdef\n");
    ASSERT_EQ(run.exitStatus(), 0);
    ASSERT_TRUE(run.won()) << "the game was not won";
    EXPECT_EQ(run.layouts().find("EventsHubSagaMap"), std::string::npos) << run.layouts();

    auto* saved = dynamic_cast<KVT::Common::KVTDictionaryStorage*>(run.Saved());
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->GetDictionary().Empty());
    for (const auto& entry : saved->GetDictionary()) {
        EXPECT_EQ(entry.key.find("Blocker"), std::string::npos) << entry.key;
        EXPECT_EQ(entry.key.find("BlockedDeals"), std::string::npos) << entry.key;
    }
    const std::string analytics = ReadAll(data / "analytics.log");
    EXPECT_FALSE(analytics.empty()) << "the run logged its analytics";
    EXPECT_EQ(analytics.find("EventMapShown"), std::string::npos);
    // The map's own log lines all speak of the "saga map".
    EXPECT_EQ(run.log().find("saga map"), std::string::npos) << run.log();
    EXPECT_EQ(run.log().find("Saga map"), std::string::npos) << run.log();
}
