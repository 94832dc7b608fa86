// The desktop's cross-app id in the real executable: made at the first
// start and kept in the data folder, it names the attribution sink's
// customer (the sink's one-time "QVID_Set" event, after which later starts
// skip the sink's start delay) and the crash reports' key "QVID"; the next
// start brings the same id.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The id of the crash file's last "key: QVID = ..." line, else empty.
std::string CrashKeyQVID(const fs::path& data) {
    const std::string text = ReadText(data / "crash_reports.log");
    static const std::regex key("key: QVID = ([0-9a-f-]{36})");
    std::string id;
    for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it)
        id = (*it)[1];
    return id;
}

TEST(CrossAppId, TheIdIsMadeOnceAndNamesTheAttributionCustomerAndTheCrashReports) {
    ShotFolder shots("rummy-cross-app-id-");
    const fs::path data = shots.path() / "data";
    std::string first;
    for (int run = 0; run < 2; ++run) {
        // The first run outlasts the sink's start delay (7 s of app time).
        PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                            data.string(), "--frames", run == 0 ? "800" : "120"},
                           (shots.path() / ("stderr-" + std::to_string(run) + ".txt")).string());
        app.ReadUntil({}, std::chrono::seconds(240));
        ASSERT_EQ(app.Wait(), 0);
        const std::string id = CrashKeyQVID(data);
        ASSERT_FALSE(id.empty()) << "no QVID crash key";
        if (run == 0) first = id;
        EXPECT_EQ(id, first) << "a new id at the second start";
    }
    const std::string log = ReadText(data / "analytics.log");
    EXPECT_NE(log.find("\"sink\":\"attribution\",\"name\":\"QVID_Set\""), std::string::npos)
        << "the attribution sink never had its customer id";
    EXPECT_NE(log.find("\"qv_global_id\":\"" + first + "\""), std::string::npos);
}

}  // namespace
