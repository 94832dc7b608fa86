/*
 * Reads a JSON list of relative paths and copies the listed files into a bundle folder, keeping
 * their subfolders. Both steps apply the same path check, and both stop at the first bad entry
 * with a reason in the error text.
 */
#include "content/assets/KVTAssetBundleIncluder.h"

#include <nlohmann/json.hpp>
#include <system_error>

namespace KVT::Assets {

namespace {
// A relative path that stays inside its root: no root name, no "..".
bool StaysInside(const std::string& text) {
    const std::filesystem::path path(text);
    // The root name test also catches "C:icons", which Windows treats as relative.
    if (text.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return false;
    // Compares whole path parts: "a..b/c" passes, while "a/../b" is refused although it would end
    // inside.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}
}  // namespace

bool KVTAssetBundleIncluder::Parse(std::string_view document, KVTAssetBundleIncluder& out,
                                   std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value.
    const auto json = nlohmann::json::parse(document, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the includer is not a JSON object";
        return false;
    }
    const auto list = json.find("assetsToIncludeInBuild");
    if (list == json.end() || !list->is_array()) {
        error = "the includer has no list \"assetsToIncludeInBuild\"";
        return false;
    }
    // Filled apart from the output, so a refused document leaves the caller's list unchanged.
    KVTAssetBundleIncluder parsed;
    for (const auto& entry : *list) {
        // The type test must come first, since get throws on a value that is not a string.
        if (!entry.is_string() || !StaysInside(entry.get<std::string>())) {
            error = "the includer names a path outside its folder: " + entry.dump();
            return false;
        }
        parsed.assetsToIncludeInBuild.push_back(entry.get<std::string>());
    }
    out = std::move(parsed);
    return true;
}

bool KVTAssetBundleIncluder::CopyInto(const std::filesystem::path& sourceRoot,
                                      const std::filesystem::path& bundleFolder,
                                      std::string& error) const {
    namespace fs = std::filesystem;
    for (const std::string& asset : assetsToIncludeInBuild) {
        // Checked again because the list is a public member and can be filled without Parse.
        if (!StaysInside(asset)) {
            error = "refused path outside the source folder: " + asset;
            return false;
        }
        const fs::path from = sourceRoot / asset;
        std::error_code ec;
        if (!fs::is_regular_file(from, ec)) {
            error = "missing asset for the bundle: " + asset;
            return false;
        }
        const fs::path to = bundleFolder / asset;
        fs::create_directories(to.parent_path(), ec);
        // Replaces a file left by an earlier build. After a failure, files copied before it stay
        // in place.
        if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) {
            error = "could not copy " + asset + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace KVT::Assets
