// The leagues' tier restore link in the real executable, signed here with
// the salt of the run's configuration: a fresh install opened with it is
// moved up to the tier and its save holds it; a second start keeps it, and
// a link with a wrong check value changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/util/KVTUtil.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

constexpr const char* kSalt = "9a8b7c6d5e4f30";

std::string TierLink(const std::string& tier, const std::string& hash) {
    return "rummy://launch?lrst=" + tier + "&lrsth=" + hash;
}

std::string SignedTierLink(const std::string& tier) {
    return TierLink(tier, KVT::Common::KVTUtil::CalcMD5(tier + kSalt));
}

std::int32_t StoredTier(const fs::path& data) {
    if (!PlayAppTest::InstallRunConfiguration(data)) return -100;
    KVT::Common::KVTStorageManager storage;
    return storage.GetAndReloadStorageReader(data.string()).GetInt("CurrentTierIndex", -1);
}

std::vector<std::string> RunApp(const fs::path& data, const fs::path& log, const std::string& link,
                                const std::string& appTime, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{
        "--headless",
        "--size",
        "1280x720",
        "--seed",
        "3",
        "--data-dir",
        data.string(),
        "--leagues-config",
        std::string(RUMMY_SOURCE_DIR) + "/assets/leagues/LeaguesConfiguration.json",
        "--app-time",
        appTime,
        "--frames",
        "240"};
    if (!link.empty()) {
        args.push_back("--launch-url");
        args.push_back(link);
    }
    args.insert(args.end(), extra.begin(), extra.end());
    PlayAppProcess app(args, log.string(), /*consentPopup=*/false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(150));
    EXPECT_EQ(app.Wait(), 0);
    return app.lines();
}

// The app's line about the game it found dealt at its first frame.
std::string DealtLine(const std::vector<std::string>& lines) {
    for (const auto& line : lines)
        if (line.rfind("rummy: resumed ", 0) == 0) return line;
    return {};
}

}  // namespace

TEST(LeaguesRestoreLink, ASignedLinkRaisesTheTierAndTheSaveKeepsItAcrossRestarts) {
    ShotFolder shots("rummy-leagues-restore-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\nLeaguesRestoreMD5Salt = " << kSalt << "\n";
    RunApp(data, shots.path() / "stderr1.txt", SignedTierLink("3"), "2026-03-20T10:00");
    EXPECT_EQ(StoredTier(data), 3);
    // A later start past the month's end, with a link whose check is wrong.
    RunApp(data, shots.path() / "stderr2.txt", TierLink("5", "0123456789abcdef0123456789abcdef"),
           "2026-04-02T10:00");
    EXPECT_EQ(StoredTier(data), 3);
    std::ifstream err(shots.path() / "stderr2.txt");
    const std::string text((std::istreambuf_iterator<char>(err)), {});
    EXPECT_NE(text.find("Leagues restore hash code does not match"), std::string::npos);
    // The salt is a setting: it is never written to the log.
    std::ifstream err1(shots.path() / "stderr1.txt");
    const std::string first((std::istreambuf_iterator<char>(err1)), {});
    EXPECT_EQ(first.find(kSalt), std::string::npos);
    EXPECT_EQ(text.find(kSalt), std::string::npos);
}

// The game a link starts at the first frame is dealt with the command line's
// game choices: its seats, and the seed, so two fresh starts deal alike.
TEST(LeaguesRestoreLink, TheLinksGameIsDealtWithTheCommandLinesSeatsAndSeed) {
    ShotFolder shots("rummy-leagues-restore-deal-");
    std::vector<std::string> dealt;
    for (const char* name : {"first", "second"}) {
        const fs::path data = shots.path() / name;
        fs::create_directories(data);
        std::ofstream(data / "app-configuration.txt")
            << "SaveStoreCipherKey = 0123456789abcdef\nLeaguesRestoreMD5Salt = " << kSalt << "\n";
        dealt.push_back(
            DealtLine(RunApp(data, shots.path() / (std::string(name) + ".txt"), SignedTierLink("2"),
                             "2026-03-20T10:00", {"--players", "3", "--target-score", "20"})));
    }
    ASSERT_FALSE(dealt[0].empty());
    // Three seats' totals.
    EXPECT_NE(dealt[0].find(" t0,0,0,"), std::string::npos) << dealt[0];
    EXPECT_EQ(dealt[0], dealt[1]);
}
