/*
 * Checks how a texture is built, edited, encoded and decoded, both in memory and through files.
 * Most tests paint a small image, send it through PNG or JPEG and compare what comes back: exactly
 * for PNG, within a tolerance or only for success for JPEG. Refused input must give a null result
 * and, where a message is asked for, one that names the cause. The remaining tests cover clamped
 * sizes, out-of-range pixels, version bumps, and fills, copies and resizes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Red follows x, green follows y, blue alternates and alpha grows with x, so swapped axes,
// mixed-up channels or lost alpha show as a mismatch. Pixel (3, 2) is (120, 80, 255, 103). Red
// wraps past 255 from x = 7, so keep the images small if columns must stay distinct by red.
Texture Checker(int w, int h) {
    Texture t(w, h, "checker");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel(x, y,
                       Color32(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40),
                               (x + y) % 2 ? 255 : 0, static_cast<std::uint8_t>(100 + x)));
    return t;
}

TEST(Texture, PngRoundTripKeepsEveryPixelAndAlpha) {
    Texture source = Checker(5, 3);
    std::vector<std::uint8_t> png = source.EncodePng();
    ASSERT_FALSE(png.empty());
    auto back = Texture::LoadFromMemory(png, "back");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Width(), 5);
    ASSERT_EQ(back->Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(back->GetPixel(x, y), source.GetPixel(x, y)) << x << "," << y;
}

TEST(Texture, JpegRoundTripIsCloseAndOpaque) {
    Texture source(16, 16);
    source.Fill(Color32(200, 40, 90, 255));
    // JPEG is lossy and stores no alpha, so one flat colour is used: colours may drift by up to 4
    // steps, while alpha must come back as exactly 255.
    auto back = Texture::LoadFromMemory(source.EncodeJpeg(95));
    ASSERT_TRUE(back);
    Color32 p = back->GetPixel(8, 8);
    EXPECT_NEAR(p.r, 200, 4);
    EXPECT_NEAR(p.g, 40, 4);
    EXPECT_NEAR(p.b, 90, 4);
    EXPECT_EQ(p.a, 255);
}

TEST(Texture, FilesSaveAndLoadAndBadDataIsReported) {
    auto dir = std::filesystem::temp_directory_path() / "engine_render_texture_test";
    std::filesystem::create_directories(dir);
    Texture source = Checker(4, 4);
    std::string error;
    ASSERT_TRUE(source.SavePng(dir / "c.png", &error)) << error;
    ASSERT_TRUE(source.SaveJpeg(dir / "c.jpg", 80, &error)) << error;
    auto png = Texture::LoadFile(dir / "c.png", &error);
    ASSERT_TRUE(png) << error;
    // The name comes from the file name without its extension, not from the "checker" given to the
    // source.
    EXPECT_EQ(png->Name(), "c");
    EXPECT_EQ(png->GetPixel(3, 2), source.GetPixel(3, 2));
    EXPECT_TRUE(Texture::LoadFile(dir / "c.jpg", &error)) << error;

    EXPECT_FALSE(Texture::LoadFile(dir / "missing.png", &error));
    EXPECT_NE(error.find("missing.png"), std::string::npos);
    const std::uint8_t junk[] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(Texture::LoadFromMemory(junk, "junk", &error));
    EXPECT_FALSE(error.empty());
    // Saving doesn't create missing parent folders; it fails instead.
    EXPECT_FALSE(source.SavePng(dir / "no" / "such" / "dir.png", &error));
    std::filesystem::remove_all(dir);
}

TEST(Texture, ImagesBeyondTheDecodeCapAreRefusedFromTheirHeader) {
    // Up to 8192 pixels a side decode; one more is refused, in both formats.
    const Texture wide(8192, 1), wider(8193, 1), tall(8, 8192), taller(8, 8193);
    std::string error;
    // The cap applies to each side, not to the area: 8193x1 is refused although it holds few
    // pixels.
    EXPECT_TRUE(Texture::LoadFromMemory(wide.EncodePng(), "", &error)) << error;
    EXPECT_TRUE(Texture::LoadFromMemory(tall.EncodeJpeg(), "", &error)) << error;
    EXPECT_FALSE(Texture::LoadFromMemory(wider.EncodePng(), "", &error));
    EXPECT_NE(error.find("8193x1 pixels is larger than 8192x8192"), std::string::npos) << error;
    EXPECT_FALSE(Texture::LoadFromMemory(taller.EncodeJpeg(), "", &error));
    EXPECT_NE(error.find("8x8193 pixels is larger than 8192x8192"), std::string::npos) << error;

    // A few bytes claiming 20000x20000: refused without decoding, from memory and files.
    std::vector<std::uint8_t> claim = Texture(1, 1).EncodePng();
    // In a PNG the width starts at byte 16 and the height at byte 20, both big-endian: 0x00004E20
    // is 20000. The header's checksum is left as it was, and the size must still be what the error
    // reports.
    for (int i : {16, 20}) {
        claim[i] = 0;
        claim[i + 1] = 0;
        claim[i + 2] = 0x4E;
        claim[i + 3] = 0x20;
    }
    EXPECT_FALSE(Texture::LoadFromMemory(claim, "", &error));
    EXPECT_NE(error.find("20000x20000"), std::string::npos) << error;
    // The process id keeps test runs at the same time from sharing the file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("engine-texture-claim-" + std::to_string(::getpid()) + ".png");
    {
        // The inner scope closes the stream, so all bytes are written before the file is loaded.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(claim.data()),
                  static_cast<std::streamsize>(claim.size()));
    }
    EXPECT_FALSE(Texture::LoadFile(file, &error));
    EXPECT_NE(error.find("20000x20000"), std::string::npos) << error;
    std::filesystem::remove(file);
}

TEST(Texture, EditsOutsideTheImageAreIgnoredAndApplyBumpsVersion) {
    Texture t(2, 2);
    EXPECT_EQ(t.GetPixel(0, 0), Color32(0, 0, 0, 0));
    t.SetPixel(-1, 0, Color32(1, 2, 3));
    t.SetPixel(2, 0, Color32(1, 2, 3));
    EXPECT_EQ(t.GetPixel(5, 5), Color32(0, 0, 0, 0));
    auto v = t.Version();
    t.Apply();
    EXPECT_GT(t.Version(), v);
    // Sizes below one are raised to one, so even 0 by -3 gives a 1x1 texture.
    Texture other(0, -3);
    EXPECT_EQ(other.Width(), 1);
    EXPECT_EQ(other.Height(), 1);
    EXPECT_NE(other.Id(), t.Id());
}

// Fills of every kind of colour reach every pixel; a resize clears, a copy
// holds the same pixels and changes apart from its source.
TEST(Texture, FillsResizesAndCopiesReachEveryPixel) {
    // Some colours have four equal bytes and others don't, so a fill that repeats a single byte
    // would fail here.
    const Color32 colours[] = {Color32(0, 0, 0, 0), Color32(7, 7, 7, 7), Color32(1, 2, 3, 4),
                               Color32(255, 0, 255, 0), Color32(255, 255, 255, 255)};
    for (const Color32 c : colours) {
        Texture t(13, 7);  // an odd number of pixels
        t.Fill(c);
        for (Color32 p : t.Pixels()) ASSERT_EQ(p, c);
        const Texture copy(t);
        // This is the last of the 91 pixels, changed after the copy was made; the copy must keep
        // the fill colour there.
        t.SetPixel(12, 6, Color32(9, 8, 7, 6));
        ASSERT_EQ(copy.Pixels().size(), t.Pixels().size());
        EXPECT_EQ(copy.GetPixel(12, 6), c);
        EXPECT_EQ(copy.GetPixel(0, 0), c);
        // Going from 13x7 to 5x9 leaves 45 pixels, and none may keep the old fill.
        t.Resize(5, 9);
        ASSERT_EQ(t.Pixels().size(), 45u);
        for (Color32 p : t.Pixels()) ASSERT_EQ(p, Color32(0, 0, 0, 0));
    }
}

}  // namespace
}  // namespace Engine
