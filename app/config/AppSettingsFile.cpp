/*
 * Checks a configured name by its path components alone and joins it to the files folder. The disk
 * is not consulted, so a returned path may name a file that does not exist.
 */
#include "app/config/AppSettingsFile.h"

#include <string>

#include "platform/log/KVTEngineLog.h"

namespace Rummy::App {

namespace fs = std::filesystem;

bool IsNameInsideFolder(std::string_view value) {
    if (value.empty()) return false;
    const fs::path name(value);
    // On Windows "C:x" has a root name and "\x" a root directory, yet neither is absolute, so
    // is_relative alone would let them through.
    if (!name.is_relative() || name.has_root_name() || name.has_root_directory()) return false;
    // Whole components are compared: "a..b" passes, "a/../b" does not. A trailing slash yields an
    // empty last component, so "a/" is refused.
    for (const auto& part : name)
        if (part == ".." || part.empty()) return false;
    return !name.filename().empty() && name.filename() != ".";
}

std::optional<fs::path> SettingsFileInFolder(const fs::path& filesFolder, std::string_view setting,
                                             std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (!IsNameInsideFolder(value)) {
        KVT::Platform::EngineLogWarning(
            "The configuration's " + std::string(setting) + " names \"" + std::string(value) +
            "\", which is not a file of the data folder; it is not read. Give a name inside " +
            filesFolder.string() + ".");
        return std::nullopt;
    }
    return filesFolder / fs::path(value);
}

}  // namespace Rummy::App
