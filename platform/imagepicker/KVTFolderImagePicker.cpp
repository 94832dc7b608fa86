/*
 * Finds a picture by name, reads it whole, takes its size from the PNG or JPEG header and writes
 * the same bytes to a numbered preview file. No pixels are decoded on the way. The checks run from
 * cheap to costly, and the first that fails sets the error and ends the pick before a preview is
 * made.
 */
#include "platform/imagepicker/KVTFolderImagePicker.h"
#include "platform/prefs/KVTFileIO.h"

#include <fstream>
#include <system_error>

namespace KVT::Platform {
namespace {

unsigned Byte(const std::string& s, std::size_t i) {
    // char may be signed; without the cast a byte such as 0xFF could come out as a huge unsigned
    // value and spoil the shifts and comparisons below.
    return static_cast<unsigned char>(s[i]);
}

bool ReadPngSize(const std::string& b, int& w, int& h) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // The 24 bytes are the 8-byte signature, the first chunk's length and type (4 each), then
    // width at 16 and height at 20, so the reads below stay in range.
    if (b.size() < 24 || b.compare(0, 8, signature, 8) != 0 || b.compare(12, 4, "IHDR") != 0)
        return false;
    auto be32 = [&](std::size_t i) {
        return (Byte(b, i) << 24) | (Byte(b, i + 1) << 16) | (Byte(b, i + 2) << 8) | Byte(b, i + 3);
    };
    const unsigned long ww = be32(16), hh = be32(20);
    // Sides above the largest int are refused, so the casts below keep their value.
    if (ww == 0 || hh == 0 || ww > 0x7fffffffUL || hh > 0x7fffffffUL) return false;
    w = static_cast<int>(ww);
    h = static_cast<int>(hh);
    return true;
}

bool ReadJpegSize(const std::string& b, int& w, int& h) {
    if (b.size() < 4 || Byte(b, 0) != 0xFF || Byte(b, 1) != 0xD8) return false;
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (Byte(b, i) != 0xFF) return false;
        const unsigned marker = Byte(b, i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // no frame header before the data
        const std::size_t length = (Byte(b, i + 2) << 8) | Byte(b, i + 3);
        if (length < 2) return false;
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding), which carry no picture size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Marker, length and precision take 5 bytes, then come height and width, two bytes
            // each with the high one first: 04 38 is 4 * 256 + 56 = 1080.
            if (i + 9 > b.size()) return false;
            h = static_cast<int>((Byte(b, i + 5) << 8) | Byte(b, i + 6));
            w = static_cast<int>((Byte(b, i + 7) << 8) | Byte(b, i + 8));
            return w > 0 && h > 0;
        }
        // The length counts its own two bytes but not the marker's two, so a length of 16 moves on
        // by 18.
        i += 2 + length;
    }
    return false;
}

}  // namespace

bool ReadImageSize(const std::string& bytes, int& width, int& height) {
    return ReadPngSize(bytes, width, height) || ReadJpegSize(bytes, width, height);
}

KVTFolderImagePicker::KVTFolderImagePicker(std::filesystem::path picturesFolder,
                                           std::filesystem::path tempFolder,
                                           std::uintmax_t maxFileBytes)
    : pictures_(std::move(picturesFolder)),
      temp_(std::move(tempFolder)),
      maxFileBytes_(maxFileBytes) {}

KVTPickedImage KVTFolderImagePicker::Pick(const std::string& name) {
    namespace fs = std::filesystem;
    KVTPickedImage result;
    const fs::path relative(name);
    // Only a plain file name: no folders, no way out of the pictures folder.
    if (name.empty() || relative.has_parent_path() || relative.is_absolute() || name == "." ||
        name == "..") {
        result.error = KVTPickedImageError::Missing;
        return result;
    }
    const fs::path source = pictures_ / relative;
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
        result.error = KVTPickedImageError::Missing;
        return result;
    }
    const auto size = fs::file_size(source, ec);
    if (ec) {
        result.error = KVTPickedImageError::Unreadable;
        return result;
    }
    if (size > maxFileBytes_) {
        result.error = KVTPickedImageError::TooLarge;
        return result;
    }
    std::string bytes;
    if (!ReadWholeFile(source.string(), bytes).ok()) {
        result.error = KVTPickedImageError::Unreadable;
        return result;
    }
    int w = 0, h = 0;
    if (!ReadImageSize(bytes, w, h)) {
        result.error = KVTPickedImageError::NotAnImage;
        return result;
    }
    if (w > MAX_SIDE || h > MAX_SIDE) {
        result.error = KVTPickedImageError::TooLarge;
        return result;
    }
    // A failure here is not reported by itself; if the folder is missing, the open below fails and
    // the pick ends as CopyFailed.
    fs::create_directories(temp_, ec);
    const fs::path preview =
        temp_ / ("picked_preview_" + std::to_string(++nextPreview_) + source.extension().string());
    {
        std::ofstream out(preview, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            out.close();
            RemovePreview(preview);
            result.error = KVTPickedImageError::CopyFailed;
            return result;
        }
    }
    result.previewFile = preview;
    result.width = w;
    result.height = h;
    return result;
}

bool KVTFolderImagePicker::RemovePreview(const std::filesystem::path& previewFile) {
    if (previewFile.empty()) return true;
    std::error_code ec;
    std::filesystem::remove(previewFile, ec);
    // A file that is already gone sets no error, so removing it twice still answers true.
    return !ec;
}

}  // namespace KVT::Platform
