// The desktop's URL opener: the opener program it starts is collected when it
// ends, so that opening links leaves no zombie processes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/system/KVTDesktopUrlOpener.h"

namespace {

namespace fs = std::filesystem;

// Children of this process that have ended and were not collected.
int ZombieChildren() {
    int zombies = 0;
    const std::string self = std::to_string(::getpid());
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // "pid (name) state ppid ..."; the name may hold spaces.
        const auto close = line.rfind(')');
        if (close == std::string::npos || close + 4 > line.size()) continue;
        const char state = line[close + 2];
        const std::string rest = line.substr(close + 4);
        if (state == 'Z' && rest.substr(0, rest.find(' ')) == self) ++zombies;
    }
    return zombies;
}

TEST(DesktopUrlOpener, TheOpenerProgramIsCollectedWhenItEnds) {
    const fs::path bin = fs::temp_directory_path() / ("url-opener-" + std::to_string(::getpid()));
    fs::create_directories(bin);
    {
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nexit 0\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    const int before = ZombieChildren();
    KVT::Platform::KVTDesktopUrlOpener opener;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(opener.OpenURL("https://example.com/" + std::to_string(i)));
    ::setenv("PATH", path.c_str(), 1);
    // Each ends at once; give them a moment on a busy machine.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int zombies = ZombieChildren();
    while (zombies > before && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        zombies = ZombieChildren();
    }
    EXPECT_EQ(zombies, before);
    fs::remove_all(bin);
}

}  // namespace
