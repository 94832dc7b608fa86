#pragma once
// The photo picker's stand-in on this platform: the player's pictures are the
// files of one folder. A picked file is checked (a PNG or JPEG of sane size
// whose header can be read) and copied to a temporary preview file, which the
// custom-image screens remove when they close. A file that fails the checks
// leaves nothing behind.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/imagepicker/KVTIImagePicker.h"

namespace KVT::Platform {

// Reads an image's pixel size from its PNG or JPEG header; false when the
// bytes are neither or the header is cut short.
bool ReadImageSize(const std::string& bytes, int& width, int& height);

class KVTFolderImagePicker : public KVTIImagePicker {
public:
    static constexpr std::uintmax_t MAX_FILE_BYTES = 20u * 1024u * 1024u;
    static constexpr int MAX_SIDE = 8192;

    KVTFolderImagePicker(std::filesystem::path picturesFolder, std::filesystem::path tempFolder,
                         std::uintmax_t maxFileBytes = MAX_FILE_BYTES);

    // name is a file name inside the pictures folder; paths that leave it are refused.
    KVTPickedImage Pick(const std::string& name) override;
    // Deletes a preview file; false (and nothing thrown) when it could not be removed.
    static bool RemovePreview(const std::filesystem::path& previewFile);

private:
    std::filesystem::path pictures_;
    std::filesystem::path temp_;
    std::uintmax_t maxFileBytes_;
    std::uint64_t nextPreview_ = 0;
};

}  // namespace KVT::Platform
