#pragma once
// A first start opened by the world-cup campaign link, at 1280x720 from a
// fresh data folder: once the loading screen has gone (by four seconds), a
// click on the flag picker's second flag (Germany) and one on Save make the
// German flag the person's picture.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace PlayAppTest {

// The start's command line, its clicks written into the folder; the test
// adds its own options.
inline std::vector<std::string> WorldCupGermanyStart(const std::filesystem::path& folder) {
    // Window pixels, origin at the bottom left: the second flag, then Save.
    std::ofstream(folder / "clicks.txt") << ClickScript(6.0, 309, 550) << ClickScript(7.0, 763, 79);
    return {"--headless",
            "--size",
            "1280x720",
            "--data-dir",
            (folder / "data").string(),
            "--players",
            "2",
            "--launch-url",
            "rummy://open?c=worldcup",
            "--input-script",
            (folder / "clicks.txt").string()};
}

// The German flag's gold band.
inline bool Gold(Engine::Color32 c) {
    return c.r > 200 && c.g > 150 && c.b < 80;
}

}  // namespace PlayAppTest
