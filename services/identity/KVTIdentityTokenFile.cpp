/*
 * Stores a map of strings as one JSON object in a given folder and reads it back. Save leaves out
 * empty values, writes a temporary neighbour and renames it into place, so a failed write leaves
 * the earlier file as it was. Load keeps string values and skips entries of other types.
 */
#include "services/identity/KVTIdentityTokenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Common::KVTIdentityTokenFile {

namespace fs = std::filesystem;

namespace {
bool WriteOwnerOnly(const fs::path& path, const std::string& text) {
    return KVT::Platform::WriteFileAtomically(path.string(), text).ok();
}
}  // namespace

Tokens Load(const std::string& folder) {
    Tokens tokens;
    std::string text;
    const auto read = Platform::ReadWholeFile((fs::path(folder) / FILENAME).string(), text,
                                              Platform::kMaxSettingsFileBytes);
    // A missing file or folder is the normal state before the first save, so it gives an empty map
    // without a warning.
    if (read.error == Platform::KVTFileError::NotFound ||
        read.error == Platform::KVTFileError::DirectoryNotFound)
        return tokens;
    // Passing false turns parse exceptions off: bad text yields a discarded value, which fails the
    // object check below, as does valid JSON such as [1].
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        KVTLogger::LogWarning("[KVTAuth] The sign-in token file cannot be read; it is ignored");
        return tokens;
    }
    for (const auto& [key, value] : json.items())
        if (value.is_string()) tokens[key] = value.get<std::string>();
    return tokens;
}

bool Save(const std::string& folder, const Tokens& tokens) {
    const fs::path path = fs::path(folder) / FILENAME;
    std::error_code ec;
    bool any = false;
    for (const auto& [key, value] : tokens) any = any || !value.empty();
    if (!any) {
        // Removing an absent file sets no error, so saving an empty map twice returns true both
        // times.
        fs::remove(path, ec);
        return !ec;
    }
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : tokens)
        if (!value.empty()) json[key] = value;
    // The temporary file shares the target's folder, which keeps the rename within one directory.
    const fs::path temp = fs::path(folder) / (std::string(FILENAME) + ".tmp");
    if (!WriteOwnerOnly(temp, json.dump())) {
        fs::remove(temp, ec);
        KVTLogger::LogError("[KVTAuth] The sign-in token file cannot be written");
        return false;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        KVTLogger::LogError("[KVTAuth] The sign-in token file cannot be replaced");
        return false;
    }
    return true;
}

}  // namespace KVT::Common::KVTIdentityTokenFile
