/*
 * Picks and prepares the save folder, holds it for this process and sets unreadable saves aside.
 * PrepareDataFolder has to come before DataFolderLock::Take on a new folder, because Take opens
 * the folder but does not make it. Take tries two locks and is content with one, unless another
 * holder has either. The locks live as long as the descriptors in the DataFolderLock, so its owner
 * must keep it while the saves are in use.
 */
#include "app/play/RummyDataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
    // An empty variable counts as unset. With XDG_DATA_HOME=data, which is relative, and
    // HOME=/home/me the result is /home/me/.local/share/rummy.
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / kGameFolderName;
    return {};
}

bool PrepareDataFolder(const fs::path& folder, std::string* error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The error code is tested and not the return value, which is also false when the folder
    // already exists.
    if (ec) {
        if (error) *error = "cannot make " + folder.string() + ": " + ec.message();
        return false;
    }
    const fs::path probe = folder / ".write-probe";
    bool ok = false;
    if (const int fd = KVT::Platform::CreateFreshFile(probe.string()); fd >= 0) {
        ok = ::write(fd, "ok", 2) == 2;
        // close runs first, so the descriptor is released even after a short write; its result
        // counts because a write error may be reported only here.
        ok = ::close(fd) == 0 && ok;
    }
    // A probe that cannot be removed does not change the result.
    fs::remove(probe, ec);
    if (!ok && error) *error = "cannot write into " + folder.string();
    return ok;
}

namespace {

// HeldByAnother ends Take at once, while after Failed the other lock can still hold the folder.
enum class LockResult { Held, HeldByAnother, Failed };

// An exclusive lock on an open descriptor, without waiting.
LockResult LockWithoutWaiting(int fd, int* errorNumber) {
    // flock belongs to the open file and not to the process, so a second Take on the same folder
    // within this process also finds it held.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) return LockResult::HeldByAnother;
        *errorNumber = errno;
        return LockResult::Failed;
    }
    return LockResult::Held;
}

// Opens the lock file, a regular file of the folder's own: never through a
// link and never waiting on a pipe. In a folder that cannot be written an
// existing lock file is opened for reading, which locks as well.
int OpenLockFile(const fs::path& file, int* errorNumber) {
    // O_CLOEXEC matters for the restart in main: a descriptor left open across execv would keep
    // its lock, and the new run would find the folder taken.
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    // Has to come before the open, which O_NOFOLLOW makes fail on a link instead of replacing it.
    KVT::Platform::SetAsideUnlessRegular(file.string());
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, S_IRUSR | S_IWUSR);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | kFlags);
    if (fd < 0) {
        *errorNumber = errno;
        return -1;
    }
    // Something else put in its place between the look and the open.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *errorNumber = EINVAL;
        return -1;
    }
    return fd;
}

}  // namespace

DataFolderLock DataFolderLock::Take(const fs::path& folder, std::string* error) {
    std::string why;
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int errorNumber = 0;
    if (folderFd < 0) {
        why = "cannot open the folder: " + std::string(std::strerror(errno));
    } else if (const LockResult r = LockWithoutWaiting(folderFd, &errorNumber);
               r != LockResult::Held) {
        ::close(folderFd);
        // Marks this lock as missing, so that the later checks and the destructor do not close the
        // number again.
        folderFd = -1;
        if (r == LockResult::HeldByAnother) return {Outcome::HeldByAnother, -1, -1};
        // Not final: the reason is kept and reported only if the lock file fails too.
        why = "cannot lock the folder: " + std::string(std::strerror(errorNumber));
    }
    const fs::path file = folder / kDataFolderLockFile;
    int fileFd = OpenLockFile(file, &errorNumber);
    if (fileFd < 0) {
        why += (why.empty() ? "" : "; ") + ("cannot open " + file.string() + ": ") +
               std::strerror(errorNumber);
    } else if (const LockResult r = LockWithoutWaiting(fileFd, &errorNumber);
               r != LockResult::Held) {
        ::close(fileFd);
        fileFd = -1;
        if (r == LockResult::HeldByAnother) {
            // The folder lock was already won here and has to be given back, or this process would
            // go on blocking others without holding the folder.
            if (folderFd >= 0) ::close(folderFd);
            return {Outcome::HeldByAnother, -1, -1};
        }
        why += (why.empty() ? "" : "; ") + ("cannot lock " + file.string() + ": ") +
               std::strerror(errorNumber);
    }
    if (folderFd < 0 && fileFd < 0) {
        if (error) *error = why;
        return {Outcome::Unavailable, -1, -1};
    }
    return {Outcome::Held, folderFd, fileFd};
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : outcome_(other.outcome_), folderFd_(other.folderFd_), fileFd_(other.fileFd_) {
    // Without this the moved-from object's destructor would close the descriptors and drop the
    // locks the new object relies on.
    other.folderFd_ = -1;
    other.fileFd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (folderFd_ >= 0) ::close(folderFd_);
    if (fileFd_ >= 0) ::close(fileFd_);
}

// Files that could not be moved are left out, so the result can be shorter than the input.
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
    // The store is reloaded only when a save file exists. One key stands for a readable save: if
    // the reader has it, both files stay, even if one of them is damaged.
    if (files.empty() ||
        storage.GetAndReloadStorageReader(folder.string()).HasKey("FreshInstallTime"))
        return {};
    std::string moved;
    for (const auto& f : MoveAside(files)) moved += " " + f.string();
    return "The saved game could not be read; a new game starts. The damaged files are kept as:" +
           moved;
}

}  // namespace Rummy::App
