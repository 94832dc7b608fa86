#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <thread>

#include "platform/system/KVTDesktopUrlOpener.h"

extern char** environ;

namespace KVT::Platform {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool KVTDesktopUrlOpener::IsOpenable(std::string_view url) {
    if (!StartsWith(url, "https://") && !StartsWith(url, "http://") && !StartsWith(url, "mailto:"))
        return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool KVTDesktopUrlOpener::OpenURL(std::string_view url) {
    if (!IsOpenable(url)) return false;
    std::string program = "xdg-open";
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return false;
    // The opener hands the address on and ends; its result is not waited for,
    // but it is collected when it ends (off the caller's thread), so that it
    // leaves no zombie process behind.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace KVT::Platform
