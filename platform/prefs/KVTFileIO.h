#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a
// temporary file beside the target, is flushed to the disk, and then renamed
// over the target, so the target holds either its old content or all of the
// new one at every instant, also when the process dies mid-write.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace KVT::Platform {

enum class KVTFileError {
    None,
    AccessDenied,       // the folder or file may not be written or read
    NotPermitted,       // the operation is not permitted to this process
    DirectoryNotFound,  // a folder of the path is missing
    NotFound,           // the file itself is missing (reads only)
    OpenFailed,         // any other failure to create or open the file
    WriteFailed,        // writing the bytes failed (disk full among others)
    FlushFailed,        // flushing or closing failed; the target is unchanged
    RenameFailed,       // the finished file could not replace the target
    ReadFailed,         // reading the bytes failed (a folder in the file's place among others)
    TooLarge,           // the file holds more than the reader takes, or never ends
};

struct KVTFileResult {
    KVTFileError error = KVTFileError::None;
    int errorNumber = 0;  // the system's error number, 0 when none
    bool ok() const { return error == KVTFileError::None; }
    // A short readable text of the failure ("Disk full" for a full disk).
    std::string Describe() const;
};

// Creates a new, empty file at `path` for writing, readable and writable by
// its owner only, whatever stood under the name: a file, a link or a pipe
// left there is removed first (a link is never followed, so what it pointed
// at is untouched) and a folder is set aside under its aside name. Never
// waits on a pipe. The descriptor, or -1 with the error number in
// *errorNumber.
int CreateFreshFile(const std::string& path, int* errorNumber = nullptr);

// Opens `path` to append to it, creating it when missing. A name that does
// not hold a regular file (a link, a pipe, a device, a folder) is set aside
// under its aside name, with a warning, and a fresh file made in its place,
// so that what is appended never goes through a link or waits on a pipe.
// The descriptor, or -1.
int OpenRegularFileForAppend(const std::string& path);

// The temporary file a write of `path` goes through.
std::string TemporaryPathFor(std::string_view path);

// Whether a write makes its rename durable at once (a flush of the folder), or
// leaves that to the caller, who writes more files into the same folder and
// flushes it once for all of them (SyncFolderOf). Until then a crash may keep
// the old content under the name; it never leaves a partial file.
enum class KVTFolderSync { Now, Deferred };

// Replaces the file at `path` with `content` as described above. The new file
// is readable and writable by its owner only.
KVTFileResult WriteFileAtomically(const std::string& path, std::string_view content,
                                  KVTFolderSync folderSync = KVTFolderSync::Now);

// An injection point for crash tests: called (on the writing thread) once the
// new content is in its temporary file and before it replaces the old file.
// Null (the default) for none; set it before any write starts.
using KVTWriteStageHook = void (*)(const std::string& path);
void SetWriteStageHookForTests(KVTWriteStageHook hook);

// The folder part of a path ("." for a bare name), and the flush of that folder
// that makes the renames in it durable.
std::string FolderOf(const std::string& path);
void SyncFolderOf(const std::string& path);

// The most a read takes, by kind of file. A file read from the data folder or
// the assets holds outside input: a larger file, or one that never ends (a
// link to a device), is refused rather than read until memory runs out.
// Saves and anything without a kind of its own: the save store's own bound.
inline constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;
// Settings and small records (configuration, preferences, notifications,
// tokens, ad parameters, remote values).
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

// Reads the whole file into memory, at most `maxBytes` of it; a longer file is
// refused (TooLarge). A pipe or device is read as far as the bound and never
// waited on for a writer. `out` is left untouched on failure.
KVTFileResult ReadWholeFile(const std::string& path, std::string& out,
                            std::size_t maxBytes = kMaxReadBytes);

// The name a file set aside takes: "<name>.damaged", numbered when that exists.
std::string AsideNameFor(const std::string& path);
// Renames a file that cannot be used to its aside name, so it is kept for a
// look and no longer read; the new name, or none when it could not be moved.
std::optional<std::string> MoveFileAside(const std::string& path);

// Whatever stands under `path` that is not a regular file (a link, even to a
// regular file or to nothing, a pipe, a device, a socket, a folder) is moved
// to its aside name with a warning, so the name is free for a regular file;
// the aside name, or none when the name was free, held a regular file, or
// could not be moved.
std::optional<std::string> SetAsideUnlessRegular(const std::string& path);

}  // namespace KVT::Platform
