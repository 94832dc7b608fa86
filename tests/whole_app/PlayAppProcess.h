#pragma once
// The rummy executable as a child process whose output lines are read as
// they come, for the whole-app tests: it can be killed at a moment of the
// test's choosing (after a time, or when a line appears).
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace PlayAppTest {

// The executable and the options every run but the consent tests' and the
// leagues tests' takes: no first-start consent popup over the loading screen,
// no first-start how-to-play pages, and (unless `leagues`) the leagues off, so that a start deals
// the relaxed game that the command line chooses.
std::string RummyCommand(bool leagues = false);

class PlayAppProcess {
public:
    // Starts the executable with the arguments; its standard error goes to
    // stderrFile (a file, so that a full pipe never holds it up). Without
    // consentPopup the run shows no first-start consent popup; without
    // leagues the leagues stay off; without howToPlay a first start deals
    // the tutorial game at once, with no how-to-play pages before it.
    PlayAppProcess(const std::vector<std::string>& arguments, const std::string& stderrFile,
                   bool consentPopup = false, bool leagues = false, bool howToPlay = false);
    // As above, the app running as the user and group `user` (when the test
    // runs as the superuser, for whom no folder is read-only).
    struct AsUser {
        uid_t uid;
        gid_t gid;
    };
    PlayAppProcess(const std::vector<std::string>& arguments, const std::string& stderrFile,
                   AsUser user);
    ~PlayAppProcess();
    PlayAppProcess(const PlayAppProcess&) = delete;
    PlayAppProcess& operator=(const PlayAppProcess&) = delete;

    // Reads lines until the process ends, `stop` returns true for a line, or
    // the time runs out; returns true when it stopped for a line.
    bool ReadUntil(const std::function<bool(const std::string&)>& stop,
                   std::chrono::milliseconds limit);
    // SIGKILL, then waits for the process.
    void Kill();
    // Waits for the end; the exit status, -1 when it was killed by a signal.
    int Wait();

    const std::vector<std::string>& lines() const { return lines_; }
    bool ended() const { return pid_ < 0; }
    // The process's id while it runs (for taking its stacks), else -1.
    pid_t pid() const { return pid_; }

private:
    void Start(const std::vector<std::string>& arguments, const std::string& stderrFile,
               bool consentPopup, bool leagues, bool howToPlay, const AsUser* user);

    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;
    std::string partial_;
    std::vector<std::string> lines_;
};

// The input-script lines of a left click at a time (seconds) and a window
// pixel (origin at the bottom left): move there, press, release.
std::string ClickScript(double at, int x, int y);

// The input-script lines that open the settings from the header's button
// (window pixel settingsX, settingsY) at 7 seconds, move the mouse over the
// list (listX, listY) at 9 and scroll it to its end in 13 wheel notches.
std::string SettingsListEndScript(int settingsX, int settingsY, int listX, int listY);

// Installs the app configuration that a run's data folder holds (its save
// key among it), so that the test can read the run's saves; false when the
// folder has none that reads.
bool InstallRunConfiguration(const std::filesystem::path& data);

// The whole of a file, byte for byte; empty when it does not open.
std::string ReadAll(const std::filesystem::path& file);

}  // namespace PlayAppTest
