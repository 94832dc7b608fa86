// Consent comes first in the real executable, headless at 1280x720 on a
// desktop that reports no country (so the EU's consent rules apply): while
// the first-start popup waits, the game does not start, and nothing is
// written that carries data (no analytics or crash log, no save); an accept
// starts the game, whose first events carry the regime the person accepted.
// A decline, Back and then Accept saves as a plain accept does: the game
// survives a kill.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// Window pixels, origin at the bottom left: the popup's Decline and Accept,
// and the revoked popup's Back.
constexpr int kDeclineX = 517, kAcceptX = 763, kButtonsY = 241, kBackX = 640;

bool Printed(const PlayAppProcess& app, const std::string& start) {
    for (const auto& line : app.lines())
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The files of the data folder that carry the person's data or game.
std::vector<std::string> DataFiles(const fs::path& data) {
    std::vector<std::string> found;
    if (!fs::exists(data)) return found;
    for (const auto& e : fs::recursive_directory_iterator(data)) {
        const std::string name = e.path().filename().string();
        if (name.find("analytics") != std::string::npos ||
            name.find("crash") != std::string::npos || name.find("qves") != std::string::npos ||
            name.find("event") != std::string::npos || name.find("save") != std::string::npos ||
            name.find("PlayerPrefs") != std::string::npos)
            found.push_back(name);
    }
    return found;
}

TEST(ConsentBeforeData, NothingStartsOrIsWrittenUntilTheConsentIsAccepted) {
    ShotFolder shots("rummy-consent-first-");
    const fs::path data = shots.path() / "data";
    {
        PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                            data.string(), "--frames", "360"},
                           (shots.path() / "stderr-waiting.txt").string(), true);
        app.ReadUntil({}, std::chrono::seconds(240));
        ASSERT_EQ(app.Wait(), 0);
        EXPECT_FALSE(Printed(app, "rummy: new game")) << "dealt behind the popup";
    }
    EXPECT_EQ(DataFiles(data), std::vector<std::string>{}) << "written before consent";
    // The attribution client is not yet initialised: it has not noted a launch.
    EXPECT_EQ(ReadText(data / "engine-preferences.txt").find("desktop_attribution_launched"),
              std::string::npos);

    // Accept: the game starts, and its events name the accepted regime.
    const fs::path script = shots.path() / "accept.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(1.5, kAcceptX, kButtonsY);
    {
        PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                            data.string(), "--input-script", script.string(), "--frames", "400"},
                           (shots.path() / "stderr-accept.txt").string(), true);
        app.ReadUntil({}, std::chrono::seconds(240));
        ASSERT_EQ(app.Wait(), 0);
        EXPECT_TRUE(Printed(app, "rummy: new game"));
    }
    const std::string log = ReadText(data / "analytics.log");
    ASSERT_FALSE(log.empty()) << "no events after the accept";
    EXPECT_NE(log.find("\"data_rights\":\"GDPRConsent\""), std::string::npos)
        << log.substr(0, 2000);
    EXPECT_EQ(log.find("ROWConsent"), std::string::npos);
}

TEST(ConsentBeforeData, ADeclineThenAnAcceptSavesTheGameAsAnAcceptDoes) {
    ShotFolder shots("rummy-consent-decline-");
    const fs::path data = shots.path() / "data";
    const fs::path script = shots.path() / "input.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(1.5, kDeclineX, kButtonsY)
                          << PlayAppTest::ClickScript(2.5, kBackX, kButtonsY)
                          << PlayAppTest::ClickScript(3.2, kAcceptX, kButtonsY);
    {
        PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "5", "--data-dir",
                            data.string(), "--input-script", script.string(), "--auto-person",
                            "--bot-delay", "0", "--report-saves"},
                           (shots.path() / "stderr-first.txt").string(), true);
        // A few of the person's moves (draws and melds among them) reach the disk.
        const bool durable = app.ReadUntil(
            [&](const std::string& line) {
                if (line.rfind("rummy: durable ", 0) != 0) return false;
                const int index = std::stoi(line.substr(15));
                return index >= 4;
            },
            std::chrono::seconds(240));
        app.Kill();
        ASSERT_TRUE(durable) << "no durable save after the accept";
    }
    {
        PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--data-dir", data.string(), "--frames", "200"},
            (shots.path() / "stderr-second.txt").string(), true);
        app.ReadUntil({}, std::chrono::seconds(240));
        ASSERT_EQ(app.Wait(), 0);
        EXPECT_TRUE(Printed(app, "rummy: resumed")) << "the game was lost";
        EXPECT_FALSE(Printed(app, "rummy: new game"));
    }
}

}  // namespace
