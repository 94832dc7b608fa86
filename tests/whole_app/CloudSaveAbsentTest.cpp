// Cloud save in the real executable: with the game server's cloud addresses
// set to a loopback server, a run that deals, plays and saves sends it
// nothing, because the cloud-save manager destroys itself when it is made
// (its server client never has its first update); the saves stay local.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "services/rest/tests/ScriptedHttpServer.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;
using Services::Testing::ScriptedHttpServer;
using Services::Testing::ScriptedReply;

TEST(CloudSaveAbsent, AGameWithTheGameServerAddressesSetSendsNothingAndSavesLocally) {
    ScriptedHttpServer server;
    server.Reply("*", ScriptedReply{200, R"({"GameData":[]})"});
    ShotFolder shots{"rummy-cloudsave-"};
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\n"
        << "GameServerCloudLoadUrl = " << server.BaseUrl() << "/cloud/load\n"
        << "GameServerCloudSaveUrl = " << server.BaseUrl() << "/cloud/save\n";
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
