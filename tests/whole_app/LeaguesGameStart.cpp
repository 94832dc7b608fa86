/*
 * Prepares a run of the app without starting it: the click script is on disk before the arguments
 * that name it are returned, so a caller can launch straight from the result.
 */
#include "tests/whole_app/LeaguesGameStart.h"

#include <fstream>

#include "tests/whole_app/PlayAppProcess.h"

namespace PlayAppTest {

namespace {

// Window pixels (origin bottom left): the toolbar's Play and the tutorial
// menu's single new game.
constexpr int kPlayX = 640, kPlayY = 48, kMenuX = 640, kMenuY = 478;

}  // namespace

std::vector<std::string> LeaguesGameStart(const std::filesystem::path& folder, int seats,
                                          const std::string& shotAt) {
    const std::filesystem::path script = folder / "clicks.txt";
    // The folder must already exist, as a failed write goes unreported here. The menu's click
    // follows a second after the one that opens it.
    std::ofstream(script) << ClickScript(8.0, kPlayX, kPlayY) << ClickScript(9.0, kMenuX, kMenuY);
    // The seats include the person: 4 seats means three rivals.
    return {"--headless",
            "--size",
            "1280x720",
            "--data-dir",
            (folder / "data").string(),
            "--auto-person",
            "--seed",
            "5",
            "--players",
            std::to_string(seats),
            "--target-score",
            "20",
            "--bot-delay",
            "0.05",
            "--app-time",
            "2026-03-10T10:00",
            "--input-script",
            script.string(),
            "--frames",
            "60000",
            "--shot-at",
            shotAt};
}

}  // namespace PlayAppTest
