/*
 * Starts the app's executable as a child process and gathers its standard output line by line
 * through a pipe, while its error output goes to a file. Start sets up the pipe and the child,
 * ReadUntil moves output from the pipe into lines_, and Wait collects the exit status. Wait does
 * not empty the pipe before the child ends, so a test first reads to the end of the output. The
 * free functions build input scripts and read a run's files.
 */
#include "tests/whole_app/PlayAppProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "platform/config/KVTAppConfiguration.h"

namespace PlayAppTest {

std::string RummyCommand(bool leagues) {
    return std::string(RUMMY_EXECUTABLE) + " --skip-consent-popup --skip-how-to-play" +
           (leagues ? "" : " --no-leagues");
}

PlayAppProcess::PlayAppProcess(const std::vector<std::string>& arguments,
                               const std::string& stderrFile, bool consentPopup, bool leagues,
                               bool howToPlay) {
    Start(arguments, stderrFile, consentPopup, leagues, howToPlay, nullptr);
}

PlayAppProcess::PlayAppProcess(const std::vector<std::string>& arguments,
                               const std::string& stderrFile, AsUser user) {
    Start(arguments, stderrFile, false, false, false, &user);
}

void PlayAppProcess::Start(const std::vector<std::string>& arguments, const std::string& stderrFile,
                           bool consentPopup, bool leagues, bool howToPlay, const AsUser* user) {
    // The pipe must exist before the fork, so that both processes inherit its ends.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> args{RUMMY_EXECUTABLE};
    if (!consentPopup) args.push_back("--skip-consent-popup");
    if (!howToPlay) args.push_back("--skip-how-to-play");
    if (!leagues) args.push_back("--no-leagues");
    args.insert(args.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of args, which must not change until execv.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("no fork");
    if (pid_ == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        const int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        // The groups go first and the user last: once the user id is given up, the process may no
        // longer change its groups. Status 126 marks a failure here, 127 a failed execv.
        if (user &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(user->gid, user->gid, user->gid) != 0 ||
             ::setresuid(user->uid, user->uid, user->uid) != 0))
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    out_ = pipeFds[0];
}

PlayAppProcess::~PlayAppProcess() {
    // Kill comes before the close, since its Wait still reads from out_.
    if (pid_ > 0) Kill();
    if (out_ >= 0) ::close(out_);
}

// True as soon as a line satisfies stop; false at the time limit or the end of the output alike.
// With an empty stop it reads on to one of those two.
bool PlayAppProcess::ReadUntil(const std::function<bool(const std::string&)>& stop,
                               std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    char buffer[8192];
    while (out_ >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0) {
            ::close(out_);
            out_ = -1;
            break;
        }
        // A read may end in mid-line; the rest waits in partial_ for the next one.
        partial_.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
            lines_.push_back(partial_.substr(0, end));
            partial_.erase(0, end + 1);
            if (stop && stop(lines_.back())) return true;
        }
    }
    return false;
}

void PlayAppProcess::Kill() {
    // Without this check a pid_ of -1 would make kill signal every process it may reach.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    Wait();
}

int PlayAppProcess::Wait() {
    if (pid_ <= 0) return status_;
    int raw = 0;
    ::waitpid(pid_, &raw, 0);
    // A child ended by a signal, as after Kill, gives -1. Later calls return the stored status.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    pid_ = -1;
    // The rest of the output, for the test's reading.
    ReadUntil({}, std::chrono::milliseconds(2000));
    return status_;
}

// A click at 7.0 moves at 7, presses at 7.05 and releases at 7.1.
std::string ClickScript(double at, int x, int y) {
    std::ostringstream s;
    const std::string xy = std::to_string(x) + " " + std::to_string(y);
    s << at << " mouse move " << xy << "\n"
      << at + 0.05 << " mouse down " << xy << "\n"
      << at + 0.1 << " mouse up " << xy << "\n";
    return s.str();
}

std::string SettingsListEndScript(int settingsX, int settingsY, int listX, int listY) {
    std::ostringstream out;
    out << ClickScript(7.0, settingsX, settingsY) << "9.0 mouse move " << listX << " " << listY
        << "\n";
    // Thirteen notches, from 9.1 to 9.1 + 12 * 0.2 = 11.5 seconds.
    for (int notch = 0; notch < 13; ++notch) out << 9.1 + notch * 0.2 << " wheel 0 -1\n";
    return out.str();
}

bool InstallRunConfiguration(const std::filesystem::path& data) {
    auto config =
        KVT::Platform::KVTAppConfiguration::LoadFromFile((data / "app-configuration.txt").string());
    if (!config) return false;
    KVT::Platform::KVTAppConfiguration::Install(std::move(*config));
    return true;
}

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace PlayAppTest
