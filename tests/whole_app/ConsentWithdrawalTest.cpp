// Withdrawing consent in the real executable with no data-rights service
// configured, headless at 1280x720 on a desktop that reports no country (the
// EU's rules): the first start asks for consent (accepted by mouse) and plays;
// the second withdraws through Settings by mouse (the warning, the typed
// word, the final screen, then a fresh start of the app at the consent
// popup) with nothing to ask; afterwards the data folder
// holds only the files a fresh folder left at the consent popup holds, no
// reminder is scheduled, no file names an id of the first run, and the next
// start asks for consent again.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::ClickScript;
using PlayAppProcess = PlayAppTest::PlayAppProcess;

namespace {

// Window pixels, origin at the bottom left: the consent popup's Accept, the
// new-theme box's Close, the header's settings button, a point over the
// list, the Withdraw Your Consent row once the list is at its end, the
// warning's continue button, the popup's input field and its confirm button.
constexpr int kAcceptX = 763, kAcceptY = 241, kThemeCloseX = 523, kThemeCloseY = 230;
constexpr int kSettingsX = 39, kSettingsY = 687, kListX = 640, kListY = 360;
constexpr int kWithdrawX = 105, kWithdrawY = 118, kContinueX = 755, kContinueY = 230;
constexpr int kFieldX = 640, kFieldY = 322, kConfirmX = 560, kConfirmY = 200;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}
std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

// The regular files below the folder, by their paths inside it.
std::set<std::string> Files(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) names.insert(fs::relative(e.path(), folder).string());
    return names;
}

std::string Keys(double at, const std::vector<std::string>& keys) {
    std::string lines;
    for (const auto& key : keys) {
        lines += std::to_string(at) + " key down " + key + "\n" + std::to_string(at + 0.05) +
                 " key up " + key + "\n";
        at += 0.15;
    }
    return lines;
}

bool White(Engine::Color32 c) {
    return c.r > 240 && c.g > 240 && c.b > 240;
}
// The consent popup's white panel (image rows from the top).
bool ConsentPanelShown(const Engine::Texture& shot) {
    return White(shot.GetPixel(345, 200)) && White(shot.GetPixel(935, 200)) &&
           White(shot.GetPixel(345, 525)) && White(shot.GetPixel(935, 525));
}

bool Printed(const PlayAppProcess& app, const std::string& part) {
    for (const auto& line : app.lines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(ConsentWithdrawal, WithoutAServiceItEndsOnTheFinalScreenAndLeavesNothingOfThePerson) {
    ShotFolder shots{"rummy-withdrawal-"};
    const fs::path data = shots.path() / "data", fresh = shots.path() / "fresh";
    fs::create_directories(data);
    fs::create_directories(fresh);
    // The come-back reminders are scheduled with the event service on; the
    // ad params live outside the data folder (they are the test's, not the
    // person's). No data-rights service is named.
    const fs::path params = shots.path() / "ad-params.json";
    std::ofstream(params) << R"({"treasuredata": true})";
    for (const fs::path& folder : {data, fresh})
        std::ofstream(folder / "app-configuration.txt")
            << "SaveStoreCipherKey = 0123456789abcdef\nAdParamsFile = " << params.string() << "\n";
    const auto run = [&](const fs::path& folder, std::vector<std::string> args,
                         const std::string& script, const char* name) {
        const fs::path input = shots.path() / (std::string(name) + ".txt");
        std::ofstream(input) << script;
        args.insert(args.end(), {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                                 folder.string(), "--input-script", input.string()});
        auto app = std::make_unique<PlayAppProcess>(
            args, (shots.path() / (std::string(name) + "-stderr.txt")).string(), true);
        app->ReadUntil({}, std::chrono::seconds(240));
        EXPECT_EQ(app->Wait(), 0) << name;
        return app;
    };
    const auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (shots.path() / (std::string(name) + ".png")).string();
    };

    // A fresh folder left at the consent popup: what a deletion may leave.
    run(fresh, {"--frames", "300"}, "", "fresh");
    const std::set<std::string> freshFiles = Files(fresh);

    // First start: Accept, then the person plays.
    run(data, {"--auto-person", "--bot-delay", "0", "--frames", "700"},
        ClickScript(3.8, kAcceptX, kAcceptY), "first");
    const std::string installationId = Trimmed(ReadText(data / "firebase_installation_id"));
    const std::string crossAppId = Trimmed(ReadText(data / "qvx_global_id"));
    ASSERT_FALSE(installationId.empty());
    ASSERT_FALSE(crossAppId.empty());
    ASSERT_TRUE(fs::exists(data / "analytics.log"));
    ASSERT_EQ(nlohmann::json::parse(ReadText(data / "notifications.json"))["scheduled"].size(), 3u);

    // Second start: withdraw through Settings.
    std::string script = ClickScript(4.5, kThemeCloseX, kThemeCloseY) +
                         ClickScript(5.5, kSettingsX, kSettingsY) + "6.5 mouse move " +
                         std::to_string(kListX) + " " + std::to_string(kListY) + "\n";
    for (int notch = 0; notch < 13; ++notch)
        script += std::to_string(6.6 + notch * 0.2) + " wheel 0 -1\n";
    script += ClickScript(9.3, kWithdrawX, kWithdrawY) + ClickScript(10.8, kContinueX, kContinueY) +
              ClickScript(12.3, kFieldX, kFieldY) +
              Keys(12.8, {"W", "I", "T", "H", "D", "R", "A", "W", "Space", "C", "O", "N", "S", "E",
                          "N", "T"}) +
              ClickScript(16.0, kConfirmX, kConfirmY);
    const auto second =
        run(data, {"--frames", "1500", "--screenshot", shot(1150, "final")}, script, "second");
    EXPECT_TRUE(Printed(*second, "message box: Withdraw Your Consent"));
    EXPECT_FALSE(Printed(*second, "Something Went Wrong"));
    // "The game will now restart": the run ends and starts again, at the
    // consent popup (no game is dealt or resumed after the restart).
    bool restarted = false, playedAfter = false;
    for (const auto& line : second->lines()) {
        if (line.find("restart: the game starts again") != std::string::npos) restarted = true;
        if (restarted && (line.find("rummy: new game") != std::string::npos ||
                          line.find("rummy: resumed") != std::string::npos))
            playedAfter = true;
    }
    EXPECT_TRUE(restarted) << "the final screen stayed";
    EXPECT_FALSE(playedAfter) << "the restart did not ask for consent";

    // The final screen says the consent is withdrawn.
    const auto final = shots.Shot("final");
    ASSERT_TRUE(final);
    EXPECT_TRUE(White(final->GetPixel(640, 450))) << "no final screen";

    // Nothing of the person is left: the fresh folder's files alone, no
    // scheduled reminder, no id of the first run anywhere.
    EXPECT_EQ(Files(data), freshFiles);
    EXPECT_TRUE(nlohmann::json::parse(ReadText(data / "notifications.json"))["scheduled"].empty());
    for (const std::string& file : Files(data)) {
        const std::string text = ReadText(data / file);
        EXPECT_EQ(text.find(installationId), std::string::npos) << file;
        EXPECT_EQ(text.find(crossAppId), std::string::npos) << file;
    }

    // The next start asks for consent again.
    run(data, {"--frames", "200", "--screenshot", shot(150, "again")}, "", "third");
    const auto again = shots.Shot("again");
    ASSERT_TRUE(again);
    EXPECT_TRUE(ConsentPanelShown(*again)) << "the consent was not asked for again";
}
