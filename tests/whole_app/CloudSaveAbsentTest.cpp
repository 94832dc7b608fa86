// Cloud save and sign-in in the real executable: with the game server's
// identity and cloud addresses set to a loopback server, a run that deals,
// plays and saves sends it nothing, because the identity and cloud-save
// managers go away when they are made (the server client never has its first
// update, nobody logs in); the saves stay local, and the play menu shows no
// invitation to sign in.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/Texture.h"
#include "services/rest/tests/ScriptedHttpServer.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;
using Services::Testing::ScriptedHttpServer;
using Services::Testing::ScriptedReply;

namespace {

// The game server's addresses, all pointing at the test's server.
void WriteConfiguration(const fs::path& data, const ScriptedHttpServer& server) {
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\n"
        << "GameServerAppId = rummy\n"
        << "GameServerLoginUrl = " << server.BaseUrl() << "/login\n"
        << "GameServerLinkUrl = " << server.BaseUrl() << "/link\n"
        << "GameServerUnlinkUrl = " << server.BaseUrl() << "/unlink\n"
        << "GameServerCloudLoadUrl = " << server.BaseUrl() << "/cloud/load\n"
        << "GameServerCloudSaveUrl = " << server.BaseUrl() << "/cloud/save\n";
}

// The invitation panel's blue (assets/cloud/KVTQVCloudSavePlayMenuButton).
bool InvitationBlue(Engine::Color32 c) {
    return c.b > 110 && c.b > c.r + 60 && c.g > c.r + 25;
}

}  // namespace

TEST(CloudSaveAbsent, AGameWithTheGameServerAddressesSetSendsNothingAndSavesLocally) {
    ScriptedHttpServer server;
    server.Reply("*", ScriptedReply{200, R"({"GameData":[]})"});
    ShotFolder shots{"rummy-cloudsave-"};
    const fs::path data = shots.path() / "data";
    WriteConfiguration(data, server);
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
         "--auto-person", "--bot-delay", "0", "--players", "2", "--frames", "2400"},
        (shots.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    bool played = false;
    for (const auto& line : app.lines())
        if (line.find("driver:") != std::string::npos) played = true;
    EXPECT_TRUE(played) << "the run played through the table";
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(fs::exists(data / "KVTPlayerPrefsA.txt") ||
                fs::exists(data / "KVTPlayerPrefsB.txt"));
    EXPECT_FALSE(fs::exists(data / "lastCloudSavedData.txt"));
    EXPECT_FALSE(fs::exists(data / "QVCloud_SubmittedData.txt"));
    // A kept manager's first update would have reached the server client,
    // which reports the missing authentication manager.
    std::ifstream errors(shots.path() / "stderr.txt");
    const std::string log((std::istreambuf_iterator<char>(errors)), {});
    EXPECT_EQ(log.find("KVTAuthenticationManager is null"), std::string::npos);
}

TEST(CloudSaveAbsent, ThePlayMenuShowsNoSignInInvitationAndNobodyLogsIn) {
    ScriptedHttpServer server;
    server.Reply("*", ScriptedReply{200, R"({"GamePlayerId":"p","SessionToken":"s"})"});
    ShotFolder shots{"rummy-cloudsave-menu-"};
    const fs::path data = shots.path() / "data";
    WriteConfiguration(data, server);
    const fs::path script = shots.path() / "clicks.txt";
    // The toolbar's Play past the deal and the loading screen.
    std::ofstream(script) << PlayAppTest::ClickScript(7.0, 640, 48);
    const fs::path shot = shots.path() / "cloudsave_playmenu.png";
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        data.string(), "--input-script", script.string(), "--frames", "520",
                        "--screenshot", "470:" + shot.string()},
                       (shots.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(180));
    ASSERT_EQ(app.Wait(), 0);
    EXPECT_EQ(server.RequestCount(), 0u) << "no login, link or cloud request";
    auto s = shots.Shot("cloudsave_playmenu");
    ASSERT_TRUE(s);
    // The play menu is open (its new game in green) and nothing of the
    // invitation shows along the right edge where it would sit.
    const Engine::Color32 newGame = s->GetPixel(540, 720 - 1 - 478);
    EXPECT_TRUE(newGame.g > newGame.r + 50) << "the play menu is open";
    int blue = 0;
    for (int y = 200; y < 520; y += 20)
        for (int x = 1000; x < 1280; x += 20) blue += InvitationBlue(s->GetPixel(x, y));
    EXPECT_EQ(blue, 0);
}
