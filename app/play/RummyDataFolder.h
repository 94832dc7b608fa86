#pragma once
// Where the person's saves live: the --data-dir folder when given, else
// $XDG_DATA_HOME/rummy, else ~/.local/share/rummy. The folder is made when
// missing and checked for writing; saves that cannot be read are moved aside
// (never deleted) before a new game could write over them.
#include <filesystem>
#include <string>
#include <vector>

namespace KVT::Common {
class KVTStorageManager;
}

namespace Rummy::App {

inline constexpr const char* kGameFolderName = "rummy";

// An empty result only when neither a data dir, XDG_DATA_HOME nor HOME is set.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& dataDirOption);

// Makes the folder and writes a probe file into it; false with the reason
// in *error when either fails.
bool PrepareDataFolder(const std::filesystem::path& folder, std::string* error);

// Holds the data folder for this process, so a second app on the same folder
// cannot resume the same game and fork it. Two advisory locks: one on the
// folder itself, which holds however the folder's entries are deleted or
// replaced while the app runs, and one on the folder's lock file, which
// keeps out an app that locks only that file (and holds where a file system
// locks files but not folders). The system drops both when the process
// ends, however it ends, so a killed app leaves nothing stale behind.
class DataFolderLock {
public:
    enum class Outcome { Held, HeldByAnother, Unavailable };
    // Takes the locks without waiting. Whatever stands at the lock file's
    // name that is not a regular file (a link, a pipe, a device, a folder)
    // is set aside with a warning and a fresh lock file made. Held when
    // either lock is taken and neither is another's; Unavailable when no
    // lock can be taken at all, with the reason in *error.
    static DataFolderLock Take(const std::filesystem::path& folder, std::string* error);
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();
    Outcome outcome() const { return outcome_; }

private:
    DataFolderLock(Outcome outcome, int folderFd, int fileFd)
        : outcome_(outcome), folderFd_(folderFd), fileFd_(fileFd) {}
    Outcome outcome_;
    int folderFd_;
    int fileFd_;
};

inline constexpr const char* kDataFolderLockFile = "rummy.lock";

// Renames each file to "<name>.damaged" (numbered when that exists); the
// new names, in order. A file that cannot be moved is left as it is.
std::vector<std::filesystem::path> MoveAside(const std::vector<std::filesystem::path>& files);

// The save store's files in the folder that hold no readable save (as the
// store reads them) are moved aside; the notice that says so for the
// person, empty when none was moved.
std::string MoveAsideUnreadableSaves(const std::filesystem::path& folder,
                                     KVT::Common::KVTStorageManager& storage);

}  // namespace Rummy::App
