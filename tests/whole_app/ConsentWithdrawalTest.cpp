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
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"
#include "services/rest/tests/ScriptedHttpServer.h"
#include "tests/whole_app/DataRightsScripts.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::ClickScript;
using PlayAppTest::kDeleteMyDataRowY;
using PlayAppTest::Keys;
using PlayAppTest::kLastDataRightsRowY;
using PlayAppTest::SettingsRowScript;
using PlayAppProcess = PlayAppTest::PlayAppProcess;
using Services::Testing::RecordedRequest;
using Services::Testing::ScriptedHttpServer;
using Services::Testing::ScriptedReply;

namespace {

// Window pixels, origin at the bottom left: the consent popup's Accept, the
// warning's continue button, the popup's input field and its confirm button.
constexpr int kAcceptX = 763, kAcceptY = 241, kContinueX = 755, kContinueY = 230;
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

// The folders below the folder, by their paths inside it.
std::set<std::string> Folders(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_directory()) names.insert(fs::relative(e.path(), folder).string());
    return names;
}

// A setting of the data folder's configuration file; empty when it has none.
std::string Setting(const fs::path& data, const std::string& name) {
    std::istringstream lines(ReadText(data / "app-configuration.txt"));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(name + " = ", 0) == 0) return Trimmed(line.substr(name.size() + 3));
    return {};
}

// The first start's options: the person plays.
const std::vector<std::string> kFirstStart{"--auto-person", "--bot-delay", "0", "--frames", "700"};

// The ids the first start made (its installation id and the cross-app id),
// once it has collected and scheduled the three reminders.
std::pair<std::string, std::string> WhatTheFirstStartLeft(const fs::path& data) {
    const std::string installationId = Trimmed(ReadText(data / "firebase_installation_id"));
    const std::string crossAppId = Trimmed(ReadText(data / "qvx_global_id"));
    EXPECT_FALSE(installationId.empty());
    EXPECT_FALSE(crossAppId.empty());
    EXPECT_TRUE(fs::exists(data / "analytics.log"));
    EXPECT_EQ(nlohmann::json::parse(ReadText(data / "notifications.json"))["scheduled"].size(), 3u);
    return {installationId, crossAppId};
}

// After the row's click: the warning's continue button, the typed word and
// the confirm button.
std::string ConfirmScript(bool deletion) {
    return ClickScript(10.8, kContinueX, kContinueY) + ClickScript(12.3, kFieldX, kFieldY) +
           (deletion ? Keys(12.8, {"D", "E", "L", "E", "T", "E"})
                     : Keys(12.8, {"W", "I", "T", "H", "D", "R", "A", "W", "Space", "C", "O", "N",
                                   "S", "E", "N", "T"})) +
           ClickScript(16.0, kConfirmX, kConfirmY);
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
    const std::set<std::string> freshFiles = Files(fresh), freshFolders = Folders(fresh);

    // First start: Accept, then the person plays.
    run(data, kFirstStart, ClickScript(3.8, kAcceptX, kAcceptY), "first");
    const auto firstIds = WhatTheFirstStartLeft(data);
    const std::string installationId = firstIds.first, crossAppId = firstIds.second;
    if (installationId.empty() || crossAppId.empty()) return;

    // Second start: withdraw through Settings.
    const std::string script = SettingsRowScript(kLastDataRightsRowY) + ConfirmScript(false);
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
    EXPECT_EQ(Folders(data), freshFolders);
    // No key of the person's is left: the configuration is made anew with a
    // new save key, the settings written by hand kept.
    EXPECT_NE(Setting(data, "SaveStoreCipherKey"), "0123456789abcdef");
    EXPECT_EQ(Setting(data, "SaveStoreCipherKey").size(), 16u);
    EXPECT_EQ(Setting(data, "AdParamsFile"), params.string());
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

// The same with a data-rights service that is configured but cannot be
// reached (its port closed), every other service on a loopback server that
// records each request: the withdrawal (or deletion) is carried out at once.
// The restart and two more starts find a fresh folder (the saves, logs and
// ids of the first run gone), collect nothing (no event, app-analytics,
// attribution or crash line, no reminder), show no consent popup and send
// nothing but the identity token's request; once the service answers, the
// kept request goes first with the first run's ids, its 200 clears it, and
// the next start asks for consent again.
class ServiceDown : public ::testing::TestWithParam<bool> {};

TEST_P(ServiceDown, TheRequestIsKeptCollectionStopsForGoodAndTheRequestGoesFirstLater) {
    const bool deletion = GetParam();
    std::string closedService;
    {
        ScriptedHttpServer gone;
        closedService = gone.BaseUrl() + "/rights";
    }
    ScriptedHttpServer server;
    PlayAppTest::AnswerAsTheServices(server);
    ShotFolder shots{deletion ? "rummy-delete-down-" : "rummy-withdraw-down-"};
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    const fs::path params = shots.path() / "ad-params.json";
    std::ofstream(params) << R"({"treasuredata": true})";
    const std::string base = server.BaseUrl();
    std::ofstream(data / "app-configuration.txt")
        << PlayAppTest::ServiceSettings(base, closedService, params);
    const auto run = [&](std::vector<std::string> args, const std::string& script,
                         const std::string& name) {
        return PlayAppTest::RunDataRightsStart(shots.path(), data, std::move(args), script, name);
    };
    const auto shot = [&](int frame, const std::string& name) {
        return std::to_string(frame) + ":" + (shots.path() / (name + ".png")).string();
    };
    const auto requestsFrom = [&](std::size_t from) {
        std::vector<std::string> paths;
        const auto all = server.Requests();
        for (std::size_t i = from; i < all.size(); ++i)
            paths.push_back(all[i].method + " " + all[i].path);
        return paths;
    };

    // First start: Accept, then the person plays.
    run(kFirstStart, ClickScript(3.8, kAcceptX, kAcceptY), "first");
    const auto firstIds = WhatTheFirstStartLeft(data);
    const std::string installationId = firstIds.first, crossAppId = firstIds.second;
    if (installationId.empty() || crossAppId.empty()) return;

    // Second start: withdraw or delete through Settings while the service is down.
    const std::string script =
        SettingsRowScript(deletion ? kDeleteMyDataRowY : kLastDataRightsRowY) +
        ConfirmScript(deletion);
    const auto second =
        run({"--frames", "1500", "--screenshot", shot(1150, "final")}, script, "second");
    EXPECT_FALSE(Printed(*second, "Something Went Wrong"));
    bool restarted = false, resumedAfter = false;
    for (const auto& line : second->lines()) {
        if (line.find("restart: the game starts again") != std::string::npos) restarted = true;
        if (restarted && line.find("rummy: resumed") != std::string::npos) resumedAfter = true;
    }
    ASSERT_TRUE(restarted) << "the final screen stayed";
    EXPECT_FALSE(resumedAfter) << "the restarted app resumed the person's game";
    const auto final = shots.Shot("final");
    ASSERT_TRUE(final);
    EXPECT_TRUE(White(final->GetPixel(640, 450))) << "no final screen";

    // Nothing of the first run is left but the kept request, which names the
    // person by the ids the service knows; nothing is collected.
    const auto checkNothingCollected = [&](const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(fs::exists(data / "analytics.log"));
        EXPECT_FALSE(fs::exists(data / "crash_reports.log"));
        EXPECT_TRUE(
            nlohmann::json::parse(ReadText(data / "notifications.json"))["scheduled"].empty());
        for (const std::string& file : Files(data)) {
            if (file == "engine-preferences.txt") continue;
            const std::string text = ReadText(data / file);
            EXPECT_EQ(text.find(installationId), std::string::npos) << file;
            EXPECT_EQ(text.find(crossAppId), std::string::npos) << file;
        }
        // In the engine preferences, the ids stand in the kept request alone.
        std::istringstream prefs(ReadText(data / "engine-preferences.txt"));
        for (std::string line; std::getline(prefs, line);) {
            if (line.find("\tUserDataRightsPendingRequest\t") != std::string::npos) continue;
            EXPECT_EQ(line.find(installationId), std::string::npos) << line;
            EXPECT_EQ(line.find(crossAppId), std::string::npos) << line;
        }
    };
    checkNothingCollected("after the restart");
    EXPECT_NE(Setting(data, "SaveStoreCipherKey"), "0123456789abcdef") << "the save key stayed";
    EXPECT_EQ(Setting(data, "DataRightsBaseUrl"), closedService);
    EXPECT_NE(ReadText(data / "engine-preferences.txt").find("UserDataRightsPendingRequest"),
              std::string::npos)
        << "no request was kept";

    // Two more starts with the service still down: no consent popup, the
    // game plays, and only the token that would sign the request is asked for.
    for (const char* name : {"third", "fourth"}) {
        const std::size_t before = server.Requests().size();
        const auto app = run({"--frames", "300", "--screenshot", shot(250, name)}, "", name);
        EXPECT_TRUE(Printed(*app, "rummy: new game") || Printed(*app, "rummy: resumed"))
            << name << ": no game in play";
        const auto seen = shots.Shot(name);
        ASSERT_TRUE(seen);
        EXPECT_FALSE(ConsentPanelShown(*seen)) << name << ": the consent was asked for";
        for (const std::string& r : requestsFrom(before)) EXPECT_EQ(r, "GET /v1/apptoken") << name;
        checkNothingCollected(name);
    }

    // The service answers: the kept request goes first with the first run's
    // ids, and its 200 clears it; still nothing else leaves this run.
    // Only the service's address changes: the rest of the file is as the
    // deletion left it.
    {
        std::string text = ReadText(data / "app-configuration.txt");
        const auto at = text.find(closedService);
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, closedService.size(), base + "/rights");
        std::ofstream(data / "app-configuration.txt", std::ios::trunc) << text;
    }
    const std::size_t beforeUp = server.Requests().size();
    run({"--frames", "300"}, "", "fifth");
    const auto up = requestsFrom(beforeUp);
    EXPECT_EQ(up, (std::vector<std::string>{"GET /v1/apptoken", "POST /rights/revoke"}));
    const auto all = server.Requests();
    std::string body;
    for (std::size_t i = beforeUp; i < all.size(); ++i)
        if (all[i].path == "/rights/revoke") body = all[i].body;
    EXPECT_NE(body.find(installationId), std::string::npos) << body;
    EXPECT_NE(body.find(crossAppId), std::string::npos) << body;
    EXPECT_NE(body.find(R"("type":"GFBAppInstanceID")"), std::string::npos) << body;
    EXPECT_EQ(ReadText(data / "engine-preferences.txt").find("UserDataRightsPendingRequest"),
              std::string::npos)
        << "the request stayed after its 200";
    checkNothingCollected("after the 200");

    // The next start asks for consent again.
    run({"--frames", "200", "--screenshot", shot(150, "again")}, "", "sixth");
    const auto again = shots.Shot("again");
    ASSERT_TRUE(again);
    EXPECT_TRUE(ConsentPanelShown(*again)) << "the consent was not asked for again";
}

INSTANTIATE_TEST_SUITE_P(WithdrawalAndDeletion, ServiceDown, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Delete" : "Withdraw"; });
