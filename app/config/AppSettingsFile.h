#pragma once
// The files that the configuration names by a setting (the remote values, the
// desktop's device facts, the ad parameters) are the app's own: a relative
// path below the files folder, without ".." and not absolute. Anything else
// (a system file, a file of another program) is refused with a warning, so a
// changed configuration cannot make the app read it.
#include <filesystem>
#include <optional>
#include <string_view>

namespace Rummy::App {

// Whether `value` is a relative path that stays below the folder it is taken
// from (no "..", not absolute, naming a file).
bool IsNameInsideFolder(std::string_view value);

// The file that `setting` (its value `value`) names inside `filesFolder`;
// none for an empty value, and none with a warning for a value that leaves
// the folder.
std::optional<std::filesystem::path> SettingsFileInFolder(const std::filesystem::path& filesFolder,
                                                          std::string_view setting,
                                                          std::string_view value);

}  // namespace Rummy::App
