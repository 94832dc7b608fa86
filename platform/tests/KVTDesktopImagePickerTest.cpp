// The desktop picture picker: a dropped or typed file is read within the
// limits, shrunk to the pick's largest size and written into the files
// folder; every Show gets exactly one answer; refused files write nothing.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/android/KVTDesktopImagePicker.h"
#include "platform/imagepicker/KVTPictureFile.h"

namespace {

namespace fs = std::filesystem;
using namespace KVT::Platform;
using KVT::Platform::Android::KVTDesktopImagePicker;

// Builds an opaque RGBA picture whose red rises from 0 to 255 left to right and whose green does
// so top to bottom, so scaled pixels can be checked against known values. With width 8, column 1
// gets 255 / 7 = 36. The max with 1 keeps a side of one pixel from dividing by zero.
KVTPicture Gradient(int width, int height) {
    KVTPicture p{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows follow each other without gaps at four bytes a pixel: pixel (1, 1) of a picture
            // 8 wide starts at byte (8 + 1) * 4 = 36.
            std::uint8_t* px = &p.rgba[(std::size_t(y) * width + x) * 4];
            px[0] = std::uint8_t(x * 255 / std::max(1, width - 1));
            px[1] = std::uint8_t(y * 255 / std::max(1, height - 1));
            px[2] = 128;
            px[3] = 255;
        }
    return p;
}

// Keeps the user's own pictures in `mine` apart from the picker's output in `files`, so a test can
// tell whether a pick wrote anything. The picker's two callbacks append to `successes` and
// `failures`, whose sizes count the answers given.
struct DesktopPicker : ::testing::Test {
    fs::path root;
    std::vector<std::string> successes, failures;
    std::unique_ptr<KVTDesktopImagePicker> picker;

    void SetUp() override {
        // The process id and the test's name keep runs side by side out of each other's folders.
        root = fs::temp_directory_path() /
               ("desktop_picker_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "mine");
        // Limits low enough that a file of 5 MiB, or a header claiming 30000 pixels a side, is
        // over them.
        KVTPictureLimits limits;
        limits.maxSide = 2000;
        limits.maxFileBytes = 4 * 1024 * 1024;
        picker = std::make_unique<KVTDesktopImagePicker>(
            root / "files",
            KVTDesktopImagePicker::Answers{
                [this](const std::string& text) { successes.push_back(text); },
                [this](const std::string& text) { failures.push_back(text); }},
            limits);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path Mine(const std::string& name) const { return root / "mine" / name; }
    void WriteBytes(const std::string& name, const std::string& bytes) {
        std::ofstream(Mine(name), std::ios::binary) << bytes;
    }
    std::string ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A folder that was never made counts as empty, since SetUp creates only `mine`.
    bool FilesFolderEmpty() const {
        return !fs::exists(root / "files") || fs::is_empty(root / "files");
    }
};

TEST_F(DesktopPicker, APngOrJpegIsShrunkToTheLargestSizeAndAnsweredWithSourceAndPreview) {
    std::string error;
    ASSERT_TRUE(WritePngFile(Gradient(400, 300), Mine("wide.png"), &error)) << error;
    ASSERT_TRUE(WriteJpegFile(Gradient(300, 600), Mine("tall photo.jpg"), 90, &error)) << error;
    struct Case {
        std::string typed;
        int width, height;
    };
    // The longer side becomes 200 and the other keeps the ratio: 400 x 300 gives 200 x 150, and
    // 300 x 600 gives 100 x 200. The typed forms are a bare path, a quoted path with a space in it
    // and blanks after it, and a file URL.
    const Case cases[] = {{Mine("wide.png").string(), 200, 150},
                          {"\"" + Mine("tall photo.jpg").string() + "\"  ", 100, 200},
                          {"file://" + Mine("wide.png").string(), 200, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        successes.clear();
        std::string shownTitle;
        // Set again on each pass because the callback writes to a title that lives only for that
        // pass.
        picker->SetDialog([&](const std::string& title) { shownTitle = title; });
        picker->Show("Pick", 200, "temp_raw_image.png");
        EXPECT_EQ(shownTitle, "Pick");
        EXPECT_TRUE(picker->IsPicking());
        EXPECT_TRUE(picker->Choose(c.typed));
        EXPECT_FALSE(picker->IsPicking());
        ASSERT_EQ(successes.size(), 1u);
        const std::string& text = successes[0];
        // A success text is the source path, the separator ",-," and the preview path; the 3 added
        // below steps over the separator.
        const auto at = text.find(",-,");
        ASSERT_NE(at, std::string::npos);
        const fs::path source = text.substr(0, at), preview = text.substr(at + 3);
        EXPECT_EQ(preview, root / "files" / "temp_raw_image.png");
        EXPECT_EQ(source.parent_path(), root / "files");
        // Reading the preview back proves that it is a whole picture of the expected size and not
        // just a file with the right name.
        auto shown = ReadPictureFile(preview, {}, &error);
        ASSERT_TRUE(shown) << error;
        EXPECT_EQ(shown->width, c.width);
        EXPECT_EQ(shown->height, c.height);
    }
    EXPECT_TRUE(failures.empty());
    // No pick pending: a late drop is no answer.
    EXPECT_FALSE(picker->Choose(Mine("wide.png").string()));
    EXPECT_EQ(successes.size(), 1u);
}

TEST_F(DesktopPicker, ABadFileFailsThePickWithAClearMessageAndWritesNothing) {
    std::string error;
    ASSERT_TRUE(WritePngFile(Gradient(64, 64), Mine("good.png"), &error)) << error;
    ASSERT_TRUE(WriteJpegFile(Gradient(64, 64), Mine("good.jpg"), 90, &error)) << error;
    const std::string png = ReadBytes(Mine("good.png")), jpg = ReadBytes(Mine("good.jpg"));
    // Half a file still begins with its format's signature, so it is taken for a picture and fails
    // later, in decoding. That is why its message differs from the one for `notes.jpg`.
    WriteBytes("cut.png", png.substr(0, png.size() / 2));
    WriteBytes("cut.jpg", jpg.substr(0, jpg.size() / 2));
    WriteBytes("notes.jpg", "these are not the pixels you are looking for");
    WriteBytes("empty.png", "");
    // A header that claims 30000 x 30000: refused before any pixel memory.
    std::string huge = png;
    // A PNG keeps its width at byte 16 and its height at byte 20, highest byte first; 0x7530 is
    // 30000.
    for (int i : {16, 20}) {
        huge[i] = 0;
        huge[i + 1] = 0;
        huge[i + 2] = char(0x75);
        huge[i + 3] = char(0x30);
    }
    // The header's check sum over "IHDR" and its 13 bytes, so only the size is wrong.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(huge.data() + 12), 17);
    // The check sum follows at byte 12 + 17 = 29, again highest byte first.
    for (int i = 0; i < 4; ++i) huge[29 + i] = char((crc >> (24 - 8 * i)) & 0xFF);
    WriteBytes("huge.png", huge);
    // The picture at the front is whole and small; the 5 MiB of zeros behind it are what break the
    // 4 MiB limit.
    WriteBytes("heavy.png", png + std::string(5 * 1024 * 1024, '\0'));
    fs::create_directories(Mine("folder.png"));
    struct Case {
        std::string name;
        std::string says;
    };
    const Case cases[] = {{"missing.png", "not found"},       {"folder.png", "not found"},
                          {"cut.png", "could not be read"},   {"cut.jpg", "could not be read"},
                          {"notes.jpg", "not a PNG or JPEG"}, {"empty.png", "not a PNG or JPEG"},
                          {"huge.png", "too large"},          {"heavy.png", "too large"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        picker->Show("Pick", 4096, "temp_raw_image.png");
        // Choose returns true for a refused file too: the result says that a pending pick was
        // answered, not that it succeeded.
        EXPECT_TRUE(picker->Choose(Mine(c.name).string()));
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(c.says), std::string::npos) << failures[0];
        EXPECT_FALSE(picker->IsPicking());
        // Looked at after each case, so a leftover file is tied to the input that caused it.
        EXPECT_TRUE(FilesFolderEmpty());
    }
    EXPECT_TRUE(successes.empty());
}

TEST_F(DesktopPicker, EveryShowHasOneAnswerCancelANewerShowAndAnOddOutputNameIncluded) {
    picker->Show("Pick", 4096, "temp_raw_image.png");
    // A second Show while the first is pending answers the first as cancelled and stays pending
    // itself, which the Cancel below then ends.
    picker->Show("Pick again", 4096, "temp_raw_image.png");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], KVTDesktopImagePicker::CANCELLED_MESSAGE);
    EXPECT_TRUE(picker->Cancel());
    EXPECT_EQ(failures.size(), 2u);
    // With nothing pending, Cancel returns false and adds no answer; the count of three further
    // down would show an extra one.
    EXPECT_FALSE(picker->Cancel());
    // An output name that climbs out of the files folder is refused inside Show, so the failure
    // arrives at once and no pick is left open.
    picker->Show("Pick", 4096, "../outside.png");
    EXPECT_EQ(failures.size(), 3u);
    EXPECT_FALSE(picker->IsPicking());
    EXPECT_TRUE(successes.empty());
}

TEST(PictureFile, ShrinkingAveragesAndKeepsTheShape) {
    KVTPicture p = Gradient(8, 4);
    KVTPicture half = ScaleToFit(p, 4);
    EXPECT_EQ(half.width, 4);
    EXPECT_EQ(half.height, 2);
    // Red of the first output pixel: the mean of source columns 0 and 1.
    EXPECT_EQ(half.rgba[0], (p.rgba[0] + p.rgba[4] + p.rgba[8 * 4] + p.rgba[8 * 4 + 4] + 2) / 4);
    // A picture that already fits keeps its size.
    EXPECT_EQ(ScaleToFit(p, 8).width, 8);
    // The exact height would be 1 * 10 / 1000, which is below one pixel, so it is held at 1.
    KVTPicture line = ScaleToFit(Gradient(1000, 1), 10);
    EXPECT_EQ(line.width, 10);
    EXPECT_EQ(line.height, 1);
}

}  // namespace
