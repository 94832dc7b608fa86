#pragma once
// A picture file the person chose, read safely: a regular file of at most
// `maxFileBytes`, a PNG (libpng) or JPEG (libjpeg-turbo) whose header gives
// sides of at most `maxSide` and at most `maxPixels` pixels, checked before
// any pixel memory is taken. A truncated or damaged file is refused, never
// half read. Pictures are 8-bit RGBA, rows from the top.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace KVT::Platform {

struct KVTPictureLimits {
    std::uintmax_t maxFileBytes = 20u * 1024u * 1024u;
    int maxSide = 8192;
    std::int64_t maxPixels = 36'000'000;
};

struct KVTPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The picture, or none with the reason in *error (a sentence a person can read).
// A JPEG is decoded at the smallest of its built-in reductions (1/2, 1/4, 1/8)
// whose sides still reach `wantedSide`; 0 decodes it whole.
std::optional<KVTPicture> ReadPictureFile(const std::filesystem::path& path,
                                          const KVTPictureLimits& limits, std::string* error,
                                          int wantedSide = 0);
// The picture shrunk (by averaging) so neither side exceeds maxSide; as it is
// when it already fits.
KVTPicture ScaleToFit(KVTPicture picture, int maxSide);
// Written as a PNG; false with the reason when the file could not be written.
bool WritePngFile(const KVTPicture& picture, const std::filesystem::path& path, std::string* error);

// Written as a JPEG of the given quality (1-100; alpha dropped).
bool WriteJpegFile(const KVTPicture& picture, const std::filesystem::path& path, int quality,
                   std::string* error);

}  // namespace KVT::Platform
