/*
 * Keeps the save as a pair of twin files, A and B, in up to two folders, with a record in the
 * engine preference store naming the file written last. Saving writes one twin per folder, then
 * updates the record, then flushes the folders. Loading walks a list of candidate paths, the
 * recorded file first, and stops at the first one that decrypts and deserializes. The record thus
 * links the two directions: a load starts with the file it names, a save with the other one, so
 * the last good copy outlives a failed write.
 */
#include "foundations/storage/KVTFileSaveLoad.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/storage/KVTSavePlaces.h"
#include "platform/config/KVTAppFolders.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Common {
namespace {

using Platform::KVTFileError;

Platform::KVTIPreferenceStore& EnginePrefs() {
    return KVTSavePlaces::EnginePrefs();
}

// An empty folder gives the bare name, a path relative to the working folder, so callers that must
// avoid that check for empty first.
std::string Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

std::string_view FileNameOf(std::string_view path) {
    auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Keeps the final slash, so a file name can be appended directly: "/x/y" gives "/x/", and a bare
// name gives an empty view. The view points into the argument, which must outlive it.
std::string_view FolderPartOf(std::string_view path) {
    auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

// The full path of a file or folder named relative to the working folder (a
// relative data folder): the record of the last save names it in full.
std::string FullPath(std::string_view path) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path), ec);
    // If the working folder cannot be determined, the path is only tidied and may stay relative.
    // Links are not resolved, since the normalization works on the text alone.
    return (ec ? std::filesystem::path(path) : full).lexically_normal().string();
}

// Compares names, not the folders on disk: "/d/./f/" equals "/d/f", but a link and its target
// count as different.
bool SameFolder(std::string_view a, std::string_view b) {
    auto normal = [](std::string_view f) {
        std::string n = FullPath(f);
        while (n.size() > 1 && n.back() == '/') n.pop_back();
        return n;
    };
    return normal(a) == normal(b);
}

// Follows links and accepts regular files only; an error while asking counts as no file. Present
// can therefore be true where this is false.
bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Anything under the name, a link not followed: a save file that is not a
// regular file (a link to a device, a folder) is a save gone bad, which a
// load reports instead of passing over it in silence.
bool Present(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The record is trusted only when it names one of the two save files: the
// store never records anything else, and the record decides what is read
// and deleted.
bool IsSaveFileName(std::string_view name) {
    return name == KVTFileSaveLoad::FILENAME_A || name == KVTFileSaveLoad::FILENAME_B;
}

}  // namespace

// useFileAFirst is taken as given. SaveUsesFileAFirst and LoadUsesFileAFirst derive the fitting
// value from the record, in opposite senses. Without argDefaultDirectory, saves go to the
// persistent data folder alone.
KVTFileSaveLoad::KVTFileSaveLoad(std::unique_ptr<KVTSaveLoadChain> subsequentChain,
                                 std::optional<std::string> argDefaultDirectory,
                                 bool argUseFileAFirst)
    : KVTSaveLoadChain(std::move(subsequentChain)),
      defaultDirectory(std::move(argDefaultDirectory)),
      useFileAFirst(argUseFileAFirst) {}

// An unknown package gives an empty path, which GetPossibleFilePaths leaves out.
std::string KVTFileSaveLoad::ALT_ANDROID_PATH() {
    const std::string& package = Platform::KVTAppFolders::PackageIdentifier();
    if (package.empty()) return {};
    return FormatLenient("/data/user/0/{0}/files/", package);
}

std::string KVTFileSaveLoad::GetFilePathA(std::string_view folder) {
    return Join(folder, FILENAME_A);
}
std::string KVTFileSaveLoad::GetFilePathB(std::string_view folder) {
    return Join(folder, FILENAME_B);
}

// Stays in the same folder and swaps the name. Any name other than FILENAME_A leads to FILENAME_A,
// so callers should pass one of the two save files.
std::string KVTFileSaveLoad::GetAlternateFilePath(std::string_view path) {
    std::string other(FolderPartOf(path));
    other += FileNameOf(path) == FILENAME_A ? FILENAME_B : FILENAME_A;
    return other;
}

// The raw record, not yet compared with the current folders. No value means there is no record,
// which differs from an empty one.
std::optional<std::string> KVTFileSaveLoad::GetLastFileSavedPath() {
    auto& prefs = EnginePrefs();
    if (!prefs.HasKey(LAST_SAVE_FILE_KEY)) return std::nullopt;
    return prefs.GetString(LAST_SAVE_FILE_KEY);
}

// Accepts a path only if it names one of the twins directly inside the given folder or the
// persistent data folder. A bare file name is refused, because its folder would depend on the
// working folder.
bool KVTFileSaveLoad::IsSaveFileOfCurrentFolders(std::string_view path,
                                                 std::optional<std::string_view> folder) {
    const std::string_view parent = FolderPartOf(path);
    if (parent.empty() || !IsSaveFileName(FileNameOf(path))) return false;
    const std::string persistent = KVTSavePlaces::PersistentDataPath();
    return (folder && !folder->empty() && SameFolder(parent, *folder)) ||
           (!persistent.empty() && SameFolder(parent, persistent));
}

std::optional<std::string> KVTFileSaveLoad::GetTrustedLastFileSavedPath(
    std::optional<std::string_view> folder) {
    auto last = GetLastFileSavedPath();
    if (!last || !IsSaveFileOfCurrentFolders(*last, folder)) return std::nullopt;
    return last;
}

// True only if a record exists and fails the folder or name check; having no record at all gives
// false.
bool KVTFileSaveLoad::HasUntrustedRecord(std::optional<std::string_view> folder) {
    return GetLastFileSavedPath() && !GetTrustedLastFileSavedPath(folder);
}

// Picks the twin that the record does not name: a record of A gives false, so B is written and A
// survives as the previous save. With no accepted record, A goes first.
bool KVTFileSaveLoad::SaveUsesFileAFirst(std::optional<std::string_view> folder) {
    auto last = GetTrustedLastFileSavedPath(folder);
    return !last || FileNameOf(*last) == FILENAME_B;
}

// The mirror of SaveUsesFileAFirst: a load wants the newest file, so a record of A gives true and
// a record of B gives false.
bool KVTFileSaveLoad::LoadUsesFileAFirst(std::optional<std::string_view> folder) {
    auto last = GetTrustedLastFileSavedPath(folder);
    return !last || FileNameOf(*last) == FILENAME_A;
}

// The order is the search order of a load, and the first entry is the expected location that
// failure reports name. An accepted record outranks useFileAFirst: if it names B, the list starts
// with B and then A of that folder.
std::vector<std::string> KVTFileSaveLoad::GetPossibleFilePaths(
    std::optional<std::string_view> folder, bool useFileAFirst) {
    std::vector<std::string> paths;
    // Folders may coincide, so a path already listed is dropped and no file is tried twice under
    // the same name.
    auto add = [&paths](std::string path) {
        for (const auto& p : paths) {
            if (p == path) return;
        }
        paths.push_back(std::move(path));
    };
    if (auto last = GetTrustedLastFileSavedPath(folder)) {
        add(*last);
        add(GetAlternateFilePath(*last));
    }
    // Folders not known (empty) are left out rather than read as the
    // current working folder.
    const std::string bases[] = {folder ? std::string(*folder) : std::string(),
                                 Platform::KVTAppFolders::PersistentDataPath(), ALT_ANDROID_PATH()};
    for (const std::string& base : bases) {
        if (base.empty()) continue;
        std::string first = useFileAFirst ? GetFilePathA(base) : GetFilePathB(base);
        bool present = false;
        for (const auto& p : paths) present = present || p == first;
        // Paths enter the list in twin pairs, so if the first is there, its twin is too and the
        // whole folder can be skipped.
        if (present) continue;
        std::string second = GetAlternateFilePath(first);
        add(std::move(first));
        add(std::move(second));
    }
    return paths;
}

// Tells only that a regular file is there, not that it can be decrypted, so a later load may still
// fail.
bool KVTFileSaveLoad::DoPlayerPrefsFilesExist(std::string_view folder, bool searchOtherPlaces) {
    if (searchOtherPlaces) {
        for (const auto& p : GetPossibleFilePaths(folder, true)) {
            if (Exists(p)) return true;
        }
        return false;
    }
    return Exists(GetFilePathA(folder)) || Exists(GetFilePathB(folder));
}

// For each candidate the temporary file of an interrupted write goes too. Each removal has its own
// try block, so one failure is logged and the rest are still attempted.
void KVTFileSaveLoad::DeleteAllFilesOnDiskInKnownDirectories() {
    for (const auto& path : GetPossibleFilePaths(
             std::string_view(Platform::KVTAppFolders::PersistentDataPath()), true)) {
        for (const std::string& p : {path, Platform::TemporaryPathFor(path)}) {
            try {
                if (Exists(p)) std::filesystem::remove(p);
            } catch (const std::exception& e) {
                KVTLogger::LogException(e);
            }
        }
    }
}

// ---- saving ----

namespace {

// A write failure that the next save would meet again: the folder may not be
// written (or is on a read-only file system), it is gone, or the disk is full.
bool FailsLastingly(const Platform::KVTFileResult& r) {
    // Any other error number counts as passing, so a later save may be worth trying.
    switch (r.errorNumber) {
        case EACCES:
        case EPERM:
        case EROFS:
        case ENOENT:
        case ENOTDIR:
        case ENOSPC:
        case EDQUOT:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Writes the blob into both folders when they differ, and needs only one of them to work. The
// record then names the file in defaultDirectory if that was written, otherwise the one in the
// persistent folder. A true result also requires the record to be stored and flushed.
bool KVTFileSaveLoad::AttemptSave(std::string_view blob) {
    saveFailedLastingly_ = false;
    // Starts true and is cleared by any failure that may pass, so it survives only if every failed
    // write was a lasting one: EACCES followed by EIO ends as false. With no folder to write to it
    // also stays true.
    writesFailedLastingly_ = true;
    std::optional<std::string> written;
    if (defaultDirectory && !defaultDirectory->empty()) {
        written = SaveIntoFolder(*defaultDirectory, blob);
    }
    const std::string persistent = KVTSavePlaces::PersistentDataPath();
    // If both names mean one folder, a second pass would only write the same blob there again.
    if (!persistent.empty() && (!defaultDirectory || !SameFolder(*defaultDirectory, persistent))) {
        auto other = SaveIntoFolder(persistent, blob);
        if (!written) written = std::move(other);
    }
    // Nothing was written, so unsyncedFiles_ is empty and the record still names the earlier save.
    if (!written) {
        saveFailedLastingly_ = writesFailedLastingly_;
        return false;
    }

    // The save files' folders are flushed once, after the record: where the
    // engine preference file shares their folder, its flush serves both.
    auto& prefs = EnginePrefs();
    // The record moves only after a file is complete; setting it earlier could leave it naming a
    // file whose write then failed.
    try {
        prefs.SetString(LAST_SAVE_FILE_KEY, FullPath(*written));
        prefs.SetString(KVTPlayerPrefs::LAST_SAVE_METHOD_KEY, FILE_SAVE_METHOD_VALUE);
        // Throwing sends a refused flush down the same path as a store that throws.
        if (!prefs.Save()) throw std::runtime_error("the engine preference store was not flushed");
    } catch (const std::exception& e) {
        // The empty argument makes every written folder get its own flush, as the preference
        // store's flush cannot be counted on here. The result is false although save files exist,
        // and saveFailedLastingly_ stays false.
        SyncWrittenFolders({});
        KVTPlayerPrefs::LogFailure(
            "FilePlayerPrefsException",
            "Saving the save file location into the engine's preference store failed", &e);
        return false;
    }
    SyncWrittenFolders(prefs.FolderOnDisk());
    return true;
}

// WriteOneFile defers the folder flush that makes a replaced file's directory entry durable, and
// this call catches up on it. Each folder is flushed once, and flushedFolder is skipped because
// the preference store has already done it.
void KVTFileSaveLoad::SyncWrittenFolders(std::string_view flushedFolder) {
    std::vector<std::string> synced;
    for (const std::string& path : unsyncedFiles_) {
        const std::string folder = Platform::FolderOf(path);
        if (!flushedFolder.empty() && SameFolder(folder, flushedFolder)) continue;
        if (std::find(synced.begin(), synced.end(), folder) != synced.end()) continue;
        Platform::SyncFolderOf(path);
        synced.push_back(folder);
    }
    // Emptied so that the next save does not flush folders it never wrote to.
    unsyncedFiles_.clear();
}

// One success is enough, and the other twin then keeps its older content. The twin is tried only
// when the first file could not be written.
std::optional<std::string> KVTFileSaveLoad::SaveIntoFolder(std::string_view folder,
                                                           std::string_view blob) {
    std::string first = useFileAFirst ? GetFilePathA(folder) : GetFilePathB(folder);
    if (WriteOneFile(first, blob)) return first;
    std::string second = GetAlternateFilePath(first);
    if (WriteOneFile(second, blob)) return second;
    return std::nullopt;
}

// Success queues the path for SyncWrittenFolders; failure is reported and returned as false, so
// the caller can try another file.
bool KVTFileSaveLoad::WriteOneFile(const std::string& path, std::string_view blob) {
    Platform::KVTFileResult r =
        Platform::WriteFileAtomically(path, blob, Platform::KVTFolderSync::Deferred);
    if (r.ok()) {
        unsyncedFiles_.push_back(path);
        return true;
    }
    // Must happen for each failed write, as AttemptSave judges all of them together.
    if (!FailsLastingly(r)) writesFailedLastingly_ = false;
    std::string_view type;
    std::string description;
    switch (r.error) {
        case KVTFileError::AccessDenied:
            type = "FileSaveUnauthorizedAccessException";
            description = FormatLenient(
                "Access to the save file path was denied. The save file path attempted to use "
                "was '{0}'",
                path);
            break;
        case KVTFileError::NotPermitted:
            type = "FileSaveSecurityException";
            description = FormatLenient(
                "The user does not have the required permissions. The save file path attempted "
                "to use was '{0}'",
                path);
            break;
        case KVTFileError::DirectoryNotFound:
            type = "FileSaveDirectoryNotFoundException";
            description = FormatLenient(
                "The given path at '{0}' was not valid. The directory could not be found.", path);
            break;
        case KVTFileError::OpenFailed:
            type = "FileSaveOpeningException";
            description =
                FormatLenient("PlayerPrefs::Flush() opening file for writing failed: {0}", path);
            break;
        case KVTFileError::WriteFailed:
            type = "FileSaveWriteException";
            description = "PlayerPrefs was not able to write the encrypted serialized output.";
            break;
        case KVTFileError::FlushFailed:
            // The temporary file could not be made durable, so it did not
            // replace the save file: this counts as not written.
            type = "FileSaveFlushException";
            description = "Exception when closing save stream.";
            break;
        default:
            type = "FileSaveException";
            description = FormatLenient(
                "KVTPlayerPrefs.SavePrefs: There was an error with the file path provided. (File "
                "Path: {0})",
                path);
            break;
    }
    // Carries the system's own error text and the path into the report; it is not thrown.
    std::runtime_error error(r.Describe() + " (" + path + ")");
    KVTPlayerPrefs::LogFailure(type, description, &error);
    return false;
}

// ---- loading ----

bool KVTFileSaveLoad::AttemptLoad(KVTPlayerPrefs& store) {
    // Cleared first, so a failed load does not leave the path of an earlier one.
    loadedPath_.reset();
    const std::optional<std::string_view> folder =
        defaultDirectory ? std::optional<std::string_view>(*defaultDirectory) : std::nullopt;
    // Noted before anything else, because the record may be rewritten below and the later
    // decisions depend on how it stood at the start.
    const bool recordFollowed = GetTrustedLastFileSavedPath(folder).has_value();
    std::vector<std::string> paths = GetPossibleFilePaths(folder, useFileAFirst);
    for (const std::string& path : paths) {
        if (!LoadOneFile(store, path)) continue;
        // Success further down the list means that the expected file was missing or unusable,
        // which is reported even though the load works.
        if (path != paths.front()) {
            KVTPlayerPrefs::LogFailure(
                "FileFoundInAltLocation",
                FormatLenient("File not found in [{0}] but found in [{1}]", paths.front(), path),
                nullptr);
        }
        // Goes into the loaded store itself, and only after LoadOneFile, which clears the store
        // before it reads.
        store.SetString(LAST_SAVE_FILE_KEY, FullPath(path));
        loadedPath_ = path;
        if (!recordFollowed) {
            // Without a record to say which twin is newer, a damaged twin
            // may be the newest save: it is reported as a read of it would be.
            const std::string twin = GetAlternateFilePath(path);
            // A separate store takes the twin's content, so the data just loaded stays untouched.
            // The result is ignored; only the reports made on failure matter.
            KVTPlayerPrefs scratch;
            if (Present(twin)) LoadOneFile(scratch, twin);
        }
        // The file read first was missing or damaged, or nothing said which
        // was written last: the next save goes to the other file, so the copy
        // just read stays as the last good one until a newer save is complete.
        if ((path != paths.front() || !recordFollowed) &&
            IsSaveFileOfCurrentFolders(path, folder)) {
            // Example: the record names A, A is damaged and B loads. The record now names B, so
            // SaveUsesFileAFirst gives true and the next save replaces A. A file from the
            // alternate Android folder is not recorded unless that is also a current folder.
            EnginePrefs().SetString(LAST_SAVE_FILE_KEY, FullPath(path));
        }
        return true;
    }
    // Without any record, finding no file is normal for a first start and is not reported. A
    // record that was not accepted still counts, as it shows that a save once took place.
    if (EnginePrefs().HasKey(LAST_SAVE_FILE_KEY) && !paths.empty()) {
        KVTPlayerPrefs::LogFailure(
            "SavedFileNotFound",
            FormatLenient("File not found but expected. Expected location was: [{0}]",
                          paths.front()),
            nullptr);
    }
    return false;
}

// A missing file returns false and leaves the store alone. Anything present under the name clears
// the store first, so remains of a failed candidate do not mix with the next one, but a failed
// load can leave the store without its earlier entries.
bool KVTFileSaveLoad::LoadOneFile(KVTPlayerPrefs& store, const std::string& path) {
    if (!Present(path)) return false;
    store.DeleteAll();
    if (!Exists(path)) {
        // Not read at all: a device or a pipe would give endless or no text.
        std::runtime_error error("not a regular file (" + path + ")");
        KVTPlayerPrefs::LogFailure(
            "DirectoryException",
            FormatLenient("Unknown exception thrown when loading from directory. File was: [{0}]",
                          path),
            &error);
        return false;
    }
    std::string text;
    Platform::KVTFileResult r = Platform::ReadWholeFile(path, text);
    if (!r.ok()) {
        // The file vanished between the check and the read, so it is treated as missing, without a
        // report.
        if (r.error == KVTFileError::NotFound) return false;
        std::runtime_error error(r.Describe() + " (" + path + ")");
        if (r.error == KVTFileError::DirectoryNotFound) {
            KVTPlayerPrefs::LogFailure(
                "DirectoryInaccesible",
                FormatLenient("Directory could not be accessed or found. File was: [{0}]", path),
                &error);
        } else {
            KVTPlayerPrefs::LogFailure(
                "DirectoryException",
                FormatLenient(
                    "Unknown exception thrown when loading from directory. File was: [{0}]", path),
                &error);
        }
        return false;
    }
    try {
        auto plain = KVTPlayerPrefs::Decrypt(text);
        // Empty text counts as a failure, so the search goes on to the next path instead of
        // accepting an empty store.
        if (plain && !plain->empty() && store.Deserialize(*plain)) return true;
        KVTPlayerPrefs::LogFailure(
            "FileDecryptionFail",
            FormatLenient("Failed to decrypt the data stored in the file. File was: {0}", path),
            nullptr);
    } catch (const std::exception& e) {
        KVTPlayerPrefs::LogFailure(
            "FileDecryptionException",
            FormatLenient("Exception thrown when decrypting file data. File was: {0}", path), &e);
    }
    return false;
}

}  // namespace KVT::Common
