#pragma once
// The sign-in tokens of the identity manager, kept apart from the save store
// (which is uploaded to the cloud) in a file only its owner may read. It is
// replaced whole on each write (written beside, then renamed over).
#include <map>
#include <string>

namespace KVT::Common::KVTIdentityTokenFile {

inline constexpr const char* FILENAME = "AuthManagerTokens.json";

using Tokens = std::map<std::string, std::string>;

// The tokens in the folder's file; none when it is missing or unreadable.
Tokens Load(const std::string& folder);
// False when the file could not be written; an empty set removes it.
bool Save(const std::string& folder, const Tokens& tokens);

}  // namespace KVT::Common::KVTIdentityTokenFile
