/*
 * Builds a ladder folder inside the run's folder, starts the app on it and hands back the process
 * after waiting for its exit. The default entry and the two-player track both name the same deal
 * file, so either one leads to Scripted.json. The caller's arguments come first, followed by the
 * fixed ones.
 */
#include "tests/whole_app/TutorialScriptedDeal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace PlayAppTest {

std::unique_ptr<PlayAppProcess> PlayTutorialScriptedDeal(const ShotFolder& run,
                                                         std::vector<std::string> args,
                                                         const std::vector<std::string>& shots) {
    const fs::path ladder = run.path() / "ladder";
    fs::create_directories(ladder / "deals");
    // copy_file throws when the target exists, so a second call needs a fresh run folder.
    fs::copy_file(fs::path(RUMMY_SOURCE_DIR) / "assets" / "leagues" / "LeaguesConfiguration.json",
                  ladder / "LeaguesConfiguration.json");
    std::ofstream(ladder / "StartingDeals.json")
        << R"({"default": ["deals/Scripted.json"], "tracks": [)"
        << R"({"trackId": "FTUE_Launch_Two_Player_Variant_001", "deals": ["deals/Scripted.json"]}]})";
    std::ofstream(ladder / "deals" / "Scripted.json") << R"({
  "numberOfPlayers": 2,
  "dealerIndex": 1,
  "playerHand": "7H 7S 7D 4C 5C 6C KH 2D JS JD",
  "rivalOneBotHand": "AS 3S 5S 8D TD 6S QS 4H 9H 3D",
  "upCard": "QD",
  "drawQueue": "AT 9C 7C 8H",
  "rivalOne": {"uniqueID": 5101, "botParams": "parameters/Normal.json"}
})";
    for (std::string a :
         {"--headless", "--size", "1280x720", "--seed", "3", "--bot-delay", "0", "--report-saves"})
        args.push_back(a);
    args.push_back("--data-dir");
    args.push_back((run.path() / "data").string());
    args.push_back("--leagues-config");
    args.push_back((ladder / "LeaguesConfiguration.json").string());
    for (const auto& shot : shots) {
        // The first colon stays with the frame: "1560:banner" becomes "1560:" plus the path of
        // banner.png in the run's folder.
        const auto colon = shot.find(':');
        args.push_back("--screenshot");
        args.push_back(shot.substr(0, colon + 1) +
                       (run.path() / (shot.substr(colon + 1) + ".png")).string());
    }
    auto app = std::make_unique<PlayAppProcess>(args, (run.path() / "stderr.txt").string(), false,
                                                /*leagues=*/true);
    app->ReadUntil({}, std::chrono::seconds(240));
    // ASSERT_EQ cannot be used in a function returning a value; after a failure here the caller
    // still gets the process and carries on.
    EXPECT_EQ(app->Wait(), 0);
    return app;
}

}  // namespace PlayAppTest
