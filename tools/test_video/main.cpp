// Writes the test clip: kFrames pictures of kWidth x kHeight at kRate per
// second, MPEG-4 in an MP4 file. Picture i is the flat colour kColours[i]
// under a white band across its top quarter, so a test can tell the
// pictures apart and see which way up they came out.
//
// Usage: test-video OUTPUT.mp4
#include <cstdint>
#include <cstdio>
#include <vector>

#include "tools/art_common/Mp4Writer.h"

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;
constexpr int kRate = 10;
constexpr std::uint8_t kColours[][3] = {
    {220, 30, 30}, {30, 200, 40}, {30, 50, 220}, {230, 210, 40}, {40, 200, 210}, {200, 40, 190},
};
constexpr int kFrames = static_cast<int>(sizeof kColours / sizeof kColours[0]);

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: test-video OUTPUT.mp4\n");
        return 2;
    }
    ArtTools::Mp4Writer clip("test-video", argv[1], kWidth, kHeight, kRate);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth * kHeight * 3));
    for (int i = 0; i < kFrames; ++i) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                std::uint8_t* p = &rgb[static_cast<std::size_t>((y * kWidth + x) * 3)];
                for (int c = 0; c < 3; ++c) p[c] = y < kHeight / 4 ? 255 : kColours[i][c];
            }
        if (!clip.AddFrame(rgb.data())) return 1;
    }
    return clip.Finish() ? 0 : 1;
}
