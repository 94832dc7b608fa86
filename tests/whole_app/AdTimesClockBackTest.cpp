// Ad times across a clock set back, in the real executable on the desktop's
// stand-in ad library: a first start years ahead watches a rematch video, so
// its reward time is stored in what becomes the future; a second start at
// today's date takes that stored time as now (and says so in its log), and
// a lost game's rematch video is still offered, shown and rewarded.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

constexpr const char* kShots[] = {"rematch-offered", "ad", "dealt-after-ad"};

struct Start {
    std::vector<std::string> lines;
    std::string log;  // the warnings, among the crash reporter's breadcrumbs
};

// One start at an app time: a game the driver loses, the rematch's video
// (the driver skips the first and watches the second) and the rematch deal,
// after which the run ends by itself.
Start RunAt(const fs::path& folder, const fs::path& data, const std::string& appTime,
            const std::string& name) {
    std::vector<std::string> args{"--headless",
                                  "--size",
                                  "1280x720",
                                  "--data-dir",
                                  data.string(),
                                  "--app-time",
                                  appTime,
                                  "--bot-delay",
                                  "0",
                                  "--auto-person-loses",
                                  "--seed",
                                  "3",
                                  "--players",
                                  "2",
                                  "--target-score",
                                  "40",
                                  "--test-rematch"};
    for (const char* shot : kShots) {
        args.push_back("--shot-at");
        args.push_back(std::string(shot) + ":" + (folder / (name + "-" + shot + ".png")).string());
    }
    fs::remove(data / "crash_reports.log");
    PlayAppProcess app(args, (folder / (name + "-stderr.txt")).string());
    app.ReadUntil({}, std::chrono::seconds(280));
    EXPECT_EQ(app.Wait(), 0) << name;
    std::ifstream in(data / "crash_reports.log");
    return {app.lines(), std::string(std::istreambuf_iterator<char>(in), {})};
}

bool HasLine(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) return true;
    return false;
}

int StoredRewardYear(const fs::path& data) {
    if (!PlayAppTest::InstallRunConfiguration(data)) return -1;
    KVT::Common::KVTStorageManager storage;
    return storage.GetAndReloadStorageReader(data.string())
        .GetDateTime("lastTimeRewarded", KVT::System::DateTime::MinValue())
        .Year();
}

}  // namespace

TEST(AdTimesClockBack, ARewardStoredInTheFutureIsTakenAsNowAndTheNextVideoIsStillShown) {
    ShotFolder folder{"rummy-adclock-"};
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "AdParamsFile = ads.json\n";
    // The rematch's videos are the only ads.
    std::ofstream(data / "ads.json")
        << R"({"client": {"rewardedSeconds": 2, "minSecondsBetweenInterstitials": 100000},
               "params": {}})";

    const Start later = RunAt(folder.path(), data, "2036-06-01T12:00", "later");
    for (const char* shot : kShots)
        ASSERT_TRUE(HasLine(later.lines, std::string("rummy: layout ") + shot + " ")) << shot;
    ASSERT_EQ(StoredRewardYear(data), 2036) << "the watched video's reward time is kept";

    const std::string future = "the stored lastTimeRewarded lies in the future";
    EXPECT_EQ(later.log.find(future), std::string::npos);
    const Start earlier = RunAt(folder.path(), data, "2027-01-02T12:00", "earlier");
    EXPECT_NE(earlier.log.find(future), std::string::npos) << "the clamp is logged";
    // The rematch is offered, its video shown and watched, and the rematch
    // dealt as on the first start.
    for (const char* shot : kShots)
        EXPECT_TRUE(HasLine(earlier.lines, std::string("rummy: layout ") + shot + " ")) << shot;
    EXPECT_EQ(StoredRewardYear(data), 2027) << "the new reward is stored at the new time";
}
