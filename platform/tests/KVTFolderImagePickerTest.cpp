// The photo picker's stand-in over a folder: pictures are checked and copied
// to a preview that can be removed; bad files fail and leave nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/imagepicker/KVTFolderImagePicker.h"

namespace {

using namespace KVT::Platform;

// Gives each test a root of its own with the source files in `pictures`. The `temp` folder for
// previews is left for the picker to make, which is why TempEmpty accepts a missing one.
struct PickerFixture : ::testing::Test {
    std::filesystem::path root;
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("picker_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "pictures");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(root / "pictures" / name, std::ios::binary) << bytes;
    }
    bool TempEmpty() const {
        return !std::filesystem::exists(root / "temp") || std::filesystem::is_empty(root / "temp");
    }
};

// Builds only the front of a PNG: signature, header length and name, width and height with the
// highest byte first, then 13 zero bytes. At 16 + 8 + 13 = 37 bytes it has no pixel data, so a
// pick that succeeds has relied on the header.
std::string Png(unsigned w, unsigned h) {
    // The length is given because the literal contains zero bytes; without it the string would
    // stop after the 8-byte signature.
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (unsigned v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<char>((v >> s) & 0xFF));
    return b + std::string(13, '\0');
}

// Builds the front of a JPEG up to its frame header, which holds the size. The reader has to step
// over the segment before it to get there.
std::string Jpeg(unsigned w, unsigned h) {
    std::string b = "\xFF\xD8\xFF\xE0";
    // The segment's length of 4 includes its own two bytes, leaving two bytes of content.
    b += std::string("\x00\x04\x00\x00", 4);  // an APP0 segment to skip
    b += "\xFF\xC0";
    b += std::string("\x00\x11\x08", 3);
    // JPEG stores the height before the width, the reverse of PNG; 300 is written as 0x01 0x2C.
    for (unsigned v : {h, w}) {
        b.push_back(static_cast<char>(v >> 8));
        b.push_back(static_cast<char>(v & 0xFF));
    }
    return b + std::string(10, '\0');
}

TEST_F(PickerFixture, ImagesAreCopiedToAPreviewThatCanBeRemoved) {
    Write("a.png", Png(640, 480));
    Write("b.jpg", Jpeg(300, 200));
    KVTFolderImagePicker picker(root / "pictures", root / "temp");
    const auto png = picker.Pick("a.png");
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 480);
    EXPECT_TRUE(std::filesystem::exists(png.previewFile));
    const auto jpg = picker.Pick("b.jpg");
    ASSERT_TRUE(jpg.ok());
    EXPECT_EQ(jpg.width, 300);
    EXPECT_EQ(jpg.height, 200);
    // Both previews exist at the same time, so they need names of their own.
    EXPECT_NE(png.previewFile, jpg.previewFile);
    EXPECT_TRUE(KVTFolderImagePicker::RemovePreview(png.previewFile));
    EXPECT_TRUE(KVTFolderImagePicker::RemovePreview(jpg.previewFile));
    EXPECT_TRUE(TempEmpty());
}

TEST_F(PickerFixture, BadFilesFailAndLeaveNoPreview) {
    Write("text.png", "not an image at all");
    // 20 bytes reach the end of the width and stop before the height.
    Write("cut.png", Png(10, 10).substr(0, 20));
    // The file is 37 bytes, well within the limit, so it is the claimed width that gets refused.
    Write("huge.png", Png(100000, 10));
    Write("zero.png", Png(0, 10));
    constexpr std::uintmax_t kLimit = 256;  // a small limit keeps the test's files small
    // Here the sides are fine and the bytes are not: 37 + 256 = 293.
    Write("big.png", Png(10, 10) + std::string(kLimit, 'x'));
    std::filesystem::create_directories(root / "pictures" / "folder.png");
    // This file does exist, one level above `pictures`, so Missing for it shows that the name was
    // turned down and not that the file was absent.
    Write("../outside.png", Png(10, 10));
    KVTFolderImagePicker picker(root / "pictures", root / "temp", kLimit);
    struct Case {
        const char* name;
        KVTPickedImageError error;
    };
    for (const Case c : {Case{"text.png", KVTPickedImageError::NotAnImage},
                         Case{"cut.png", KVTPickedImageError::NotAnImage},
                         Case{"zero.png", KVTPickedImageError::NotAnImage},
                         Case{"huge.png", KVTPickedImageError::TooLarge},
                         Case{"big.png", KVTPickedImageError::TooLarge},
                         Case{"missing.png", KVTPickedImageError::Missing},
                         Case{"folder.png", KVTPickedImageError::Missing},
                         Case{"../outside.png", KVTPickedImageError::Missing}}) {
        const auto picked = picker.Pick(c.name);
        EXPECT_EQ(picked.error, c.error) << c.name;
        EXPECT_TRUE(picked.previewFile.empty()) << c.name;
    }
    EXPECT_TRUE(TempEmpty());
}

}  // namespace
