#include "app/TBXDataFolderEraser.h"

#include <string>
#include <string_view>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

namespace fs = std::filesystem;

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
    std::vector<fs::path> doomed;
    // Links are removed, never followed: a deletion reaches nothing outside.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::file_status status = it->symlink_status(ec);
        if (ec) break;
        if (fs::is_directory(status)) continue;
        const fs::path& path = it->path();
        if (path.parent_path() == folder && IsKeptByDeletion(path.filename())) continue;
        doomed.push_back(path);
    }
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
    return left;
}

}  // namespace KVT::Common
