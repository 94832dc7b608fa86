// The winning animations debug screen is a debug tool: the app opens it over
// the table only when its flag is given.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* kOpened = "The winning animations debug screen is open";

std::string RunRummy(const std::string& arguments, int& status) {
    std::string out;
    const std::string command = std::string(RUMMY_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int raw = ::pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

TEST(WinningAnimationsDebug, TheFlagOpensTheScreenAndItIsOffWithoutIt) {
    const fs::path data =
        fs::temp_directory_path() / ("rummy-whole-windebug-" + std::to_string(::getpid()));
    for (bool flag : {false, true}) {
        fs::remove_all(data);
        int status = -1;
        const std::string out =
            RunRummy(std::string("--headless --frames 20 --data-dir ") + data.string() +
                         (flag ? " --winning-animations-debug" : ""),
                     status);
        EXPECT_EQ(status, 0) << out;
        EXPECT_EQ(out.find(kOpened) != std::string::npos, flag) << out;
        EXPECT_EQ(out.find("winninganimationsdebug"), std::string::npos)
            << out;  // no template error
    }
    fs::remove_all(data);
}

}  // namespace
