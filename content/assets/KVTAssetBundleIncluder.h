#pragma once
// The list of assets the build puts into bundles besides those the data
// names (a data document: {"assetsToIncludeInBuild": ["path", ...]}). The
// game never reads it while it runs; the bundle build copies each listed
// file into the bundle folder.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::Assets {

struct KVTAssetBundleIncluder {
    std::vector<std::string> assetsToIncludeInBuild;

    // Refuses (false, with the reason) a document that is not such a list or
    // names a path that is absolute or leaves the source folder.
    static bool Parse(std::string_view document, KVTAssetBundleIncluder& out, std::string& error);
    // Copies every listed file from sourceRoot to the same relative path
    // under bundleFolder; false (with the reason) at the first file missing.
    bool CopyInto(const std::filesystem::path& sourceRoot,
                  const std::filesystem::path& bundleFolder, std::string& error) const;
};

}  // namespace KVT::Assets
