#pragma once
// A deletion of the player's data empties the data folder: every file, in
// every folder below it, goes but the few that a first start writes before
// the consent answer and that hold nothing of the person (the app's settings,
// the card art made from the bundled pictures, the folder's lock, the engine
// preferences and the notification channels, both rewritten without the
// person's values by the deletion itself). The folders left empty go too.
#include <filesystem>
#include <vector>

namespace KVT::Common {

// Removes what a deletion removes; the paths it could not remove (each
// logged). A missing folder removes nothing.
std::vector<std::filesystem::path> EraseDataFolderFiles(const std::filesystem::path& folder);

// Whether a deletion leaves the file of that name (in the data folder itself).
bool IsKeptByDeletion(const std::filesystem::path& name);

}  // namespace KVT::Common
