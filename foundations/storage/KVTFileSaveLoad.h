#pragma once
// The file place of the save chain: two alternating files in the store's
// folder (and in the engine's persistent data folder as well when the two
// differ), so that a save never touches the file the previous save wrote.
// Every file is written crash-safely (temporary file, flush, rename).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/storage/KVTSaveLoadChain.h"

namespace KVT::Common {

class KVTFileSaveLoad : public KVTSaveLoadChain {
public:
    static constexpr std::string_view FILENAME_A = "KVTPlayerPrefsA.txt";
    static constexpr std::string_view FILENAME_B = "KVTPlayerPrefsB.txt";
    static constexpr std::string_view LAST_SAVE_FILE_KEY = "KVT_LastSaveFile";
    static constexpr std::string_view FILE_SAVE_METHOD_VALUE = "FileSave";

    KVTFileSaveLoad(std::unique_ptr<KVTSaveLoadChain> subsequentChain,
                    std::optional<std::string> argDefaultDirectory, bool argUseFileAFirst);

    void LoadFailed() override {}
    bool AttemptLoad(KVTPlayerPrefs& store) override;
    bool AttemptSave(std::string_view blob) override;
    void SaveFailed() override {}

    // The path the last AttemptLoad read, if it read one.
    const std::optional<std::string>& loadedPath() const { return loadedPath_; }
    // Whether the last AttemptSave that wrote no file failed for a reason
    // that will not pass by itself: every file it tried could not be made
    // because the folder may not be written, is gone, or the disk is full.
    bool saveFailedLastingly() const { return saveFailedLastingly_; }

    // The app's internal files folder: "/data/user/0/{package}/files/"; empty
    // while the package identifier is not known.
    static std::string ALT_ANDROID_PATH();
    static std::string GetFilePathA(std::string_view folder);
    static std::string GetFilePathB(std::string_view folder);
    // B for a path whose file name is A; A for any other.
    static std::string GetAlternateFilePath(std::string_view path);
    static std::optional<std::string> GetLastFileSavedPath();
    // The recorded last save file when it is one of the two save files of
    // the folder (none: the engine's persistent data folder) or of the
    // persistent data folder. Any other record (a data folder copied from
    // another place, a damaged or planted record) is not followed: the twins
    // are then judged by their own contents.
    static std::optional<std::string> GetTrustedLastFileSavedPath(
        std::optional<std::string_view> folder);
    // Whether a record exists that GetTrustedLastFileSavedPath does not follow.
    static bool HasUntrustedRecord(std::optional<std::string_view> folder);
    // Which file a save writes first (A unless the last save wrote A) and
    // which a load reads first (the one written last), by the trusted record.
    static bool SaveUsesFileAFirst(std::optional<std::string_view> folder);
    static bool LoadUsesFileAFirst(std::optional<std::string_view> folder);
    // Whether the path is a save file of the folder or of the persistent
    // data folder.
    static bool IsSaveFileOfCurrentFolders(std::string_view path,
                                           std::optional<std::string_view> folder);
    // The places a save file may be, most likely first, each path once.
    static std::vector<std::string> GetPossibleFilePaths(std::optional<std::string_view> folder,
                                                         bool useFileAFirst);
    static bool DoPlayerPrefsFilesExist(std::string_view folder, bool searchOtherPlaces);
    static void DeleteAllFilesOnDiskInKnownDirectories();

private:
    std::optional<std::string> SaveIntoFolder(std::string_view folder, std::string_view blob);
    bool WriteOneFile(const std::string& path, std::string_view blob);
    // Flushes the folders of the files written, but for the one the engine
    // preference store's own flush already made durable.
    void SyncWrittenFolders(std::string_view flushedFolder);
    bool LoadOneFile(KVTPlayerPrefs& store, const std::string& path);

    std::optional<std::string> defaultDirectory;
    bool useFileAFirst;
    std::optional<std::string> loadedPath_;
    bool saveFailedLastingly_ = false;
    // Whether every file write of the running save failed lastingly.
    bool writesFailedLastingly_ = true;
    // The files a save wrote whose folder is not yet flushed.
    std::vector<std::string> unsyncedFiles_;
};

}  // namespace KVT::Common
