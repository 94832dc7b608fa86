#pragma once
// An id of the desktop's stand-in services that stays the same from run to
// run: made once (a random UUID) and kept in a small file of the data folder,
// private to its owner, as a phone keeps its app-services installation id or
// the ad library its cross-app id.
#include <filesystem>
#include <string>

namespace KVT::Platform {

// The id kept in `file`; a missing or unusable file gets a new id written.
// When the file cannot be written the id is still given, for this run only.
std::string ReadOrMakeDesktopStableId(const std::filesystem::path& file);

}  // namespace KVT::Platform
