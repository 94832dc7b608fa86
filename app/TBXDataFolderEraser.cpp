/*
 * Empties a folder in two passes. One walk first sorts its contents into files to delete and
 * folders, removing nothing while the iterator is still open; then the files go, and after them
 * the folders that have become empty. Files that resist are logged and returned to the caller,
 * while folders that stay are not reported.
 */
#include "app/TBXDataFolderEraser.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

namespace fs = std::filesystem;

// The comparison is exact, capitals and extension included.
bool IsKeptByDeletion(const fs::path& name) {
    const std::string text = name.string();
    for (std::string_view kept :
         {"app-configuration.txt", "engine-preferences.txt", "notifications.json", "rummy.lock",
          "CardAtlas.png", "CardAtlas.dat"})
        if (text == kept) return true;
    return false;
}

std::vector<fs::path> EraseDataFolderFiles(const fs::path& folder) {
    std::vector<fs::path> left;
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return left;
    std::vector<fs::path> doomed, folders;
    // Links are removed, never followed: a deletion reaches nothing outside.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // The status is that of the link itself, so a link to a folder lands among the files.
        const fs::file_status status = it->symlink_status(ec);
        if (ec) break;
        if (fs::is_directory(status)) {
            folders.push_back(it->path());
            continue;
        }
        const fs::path& path = it->path();
        if (path.parent_path() == folder && IsKeptByDeletion(path.filename())) continue;
        doomed.push_back(path);
    }
    // What was collected before the walk broke off is still deleted below.
    if (ec) {
        KVTLogger::LogWarning("TBXDataFolderEraser: the data folder could not be read whole: " +
                              ec.message());
    }
    for (const fs::path& path : doomed) {
        std::error_code removeError;
        fs::remove(path, removeError);
        if (removeError) {
            KVTLogger::LogWarning("TBXDataFolderEraser: " + path.string() +
                                  " could not be deleted: " + removeError.message());
            left.push_back(path);
        }
    }
    // The folders left empty go too (deepest first): a fresh folder has none
    // of them, and a start makes again those it needs. One still holding
    // something stays.
    std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
        // Depth is the number of path parts: data/a/b has three and goes before data/a with two,
        // which may be empty only then.
        return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
    });
    for (const fs::path& path : folders) {
        std::error_code removeError;
        if (fs::is_empty(path, removeError) && !removeError) fs::remove(path, removeError);
    }
    return left;
}

}  // namespace KVT::Common
