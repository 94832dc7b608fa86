#include "app/play/RummyDataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "foundations/storage/KVTStorageManager.h"
#include "platform/prefs/KVTFileIO.h"

namespace Rummy::App {

namespace fs = std::filesystem;

fs::path ResolveDataFolder(const fs::path& dataDirOption) {
    if (!dataDirOption.empty()) return dataDirOption;
    // The XDG rule: a relative XDG_DATA_HOME is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / kGameFolderName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / kGameFolderName;
    return {};
}

bool PrepareDataFolder(const fs::path& folder, std::string* error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        if (error) *error = "cannot make " + folder.string() + ": " + ec.message();
        return false;
    }
    const fs::path probe = folder / ".write-probe";
    bool ok = false;
    if (const int fd = KVT::Platform::CreateFreshFile(probe.string()); fd >= 0) {
        ok = ::write(fd, "ok", 2) == 2;
        ok = ::close(fd) == 0 && ok;
    }
    fs::remove(probe, ec);
    if (!ok && error) *error = "cannot write into " + folder.string();
    return ok;
}

DataFolderLock DataFolderLock::Take(const fs::path& folder, std::string* error) {
    const fs::path file = folder / kDataFolderLockFile;
    // Not following a link and not waiting on a pipe: the lock file is ours
    // alone and holds nothing.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) {
        if (error) *error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return {Outcome::Unavailable, -1};
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) return {Outcome::HeldByAnother, -1};
        if (error) *error = "cannot lock " + file.string() + ": " + std::strerror(e);
        return {Outcome::Unavailable, -1};
    }
    return {Outcome::Held, fd};
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : outcome_(other.outcome_), fd_(other.fd_) {
    other.fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::vector<fs::path> MoveAside(const std::vector<fs::path>& files) {
    std::vector<fs::path> moved;
    for (const fs::path& file : files)
        if (auto target = KVT::Platform::MoveFileAside(file.string())) moved.emplace_back(*target);
    return moved;
}

namespace {

// The save files of the store, as the save chain names them.
std::vector<fs::path> SaveFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const char* name : {"KVTPlayerPrefsA.txt", "KVTPlayerPrefsB.txt"})
        if (fs::exists(folder / name, ec)) files.push_back(folder / name);
    return files;
}

}  // namespace

std::string MoveAsideUnreadableSaves(const fs::path& folder,
                                     KVT::Common::KVTStorageManager& storage) {
    const auto files = SaveFiles(folder);
    if (files.empty() ||
        storage.GetAndReloadStorageReader(folder.string()).HasKey("FreshInstallTime"))
        return {};
    std::string moved;
    for (const auto& f : MoveAside(files)) moved += " " + f.string();
    return "The saved game could not be read; a new game starts. The damaged files are kept as:" +
           moved;
}

}  // namespace Rummy::App
