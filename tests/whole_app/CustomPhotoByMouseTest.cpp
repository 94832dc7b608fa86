// The person's own photo in the running app, headless at 1280x720: the
// settings' Background entry, the picker's photo tile, a picture file dropped
// on the window, the preview's "Use This Look"; the table then lies on the
// photo and the four background files have the screen's sizes. The same for
// the card back: the Card Back tab, the photo tile, a drop, the
// repositioner's Done; the card back is the photo. A dropped path that names
// no picture says why. Screenshots of the dialog, the framing screens and the
// table are kept on failure.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

std::string Click(double at, int x, int y) {
    return PlayAppTest::ClickScript(at, x, y);
}

// Window pixels (origin at the bottom left) at 1280x720.
constexpr int kSettingsX = 39, kSettingsY = 687;
constexpr int kBackgroundRowX = 200, kBackgroundRowY = 631;
constexpr int kCardBackTabX = 806, kCardBackTabY = 585;
constexpr int kBackgroundPhotoTileX = 340, kBackgroundPhotoTileY = 449;
constexpr int kCardBackPhotoTileX = 474, kCardBackPhotoTileY = 435;
constexpr int kUseThisLookX = 989, kUseThisLookY = 81;
constexpr int kDoneX = 1094, kDoneY = 54;
constexpr int kAllDoneX = 640, kAllDoneY = 39;
constexpr int kDialogCancelX = 523, kDialogCancelY = 230;
// The app's clock, fixed so the date-dependent start-up is the same every run.
constexpr const char* kAppTime = "2026-06-01T12:00";

// A 400 x 300 picture of plain magenta: easy to find on the table.
fs::path WritePhoto(const fs::path& folder) {
    Engine::Texture photo(400, 300);
    photo.Fill({230, 20, 200, 255});
    const fs::path file = folder / "my photo.png";
    EXPECT_TRUE(photo.SavePng(file));
    return file;
}

struct Size {
    int width = 0, height = 0;
};
Size SizeOf(const fs::path& file) {
    std::string error;
    auto picture = Engine::Texture::LoadFile(file, &error);
    return picture ? Size{picture->Width(), picture->Height()} : Size{};
}

// The app's screenshot of a frame, written into the run's folder.
std::string Shot(const ShotFolder& run, int frame, const char* name) {
    return std::to_string(frame) + ":" + (run.path() / (std::string(name) + ".png")).string();
}

int SavedInt(const fs::path& data, const char* key) {
    EXPECT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    return reader.GetInt(key, -1);
}

}  // namespace

TEST(CustomPhotoByMouse, ADroppedPictureBecomesTheBackgroundInBothOrientations) {
    const ShotFolder run("rummy-photo-background-");
    const fs::path photo = WritePhoto(run.path());
    std::ofstream(run.path() / "input.txt")
        << Click(7.0, kSettingsX, kSettingsY) << Click(8.0, kBackgroundRowX, kBackgroundRowY)
        << Click(9.5, kBackgroundPhotoTileX, kBackgroundPhotoTileY) << "10.8 drop "
        << photo.string() << "\n"
        << Click(12.5, kUseThisLookX, kUseThisLookY) << Click(14.0, kAllDoneX, kAllDoneY);
    const fs::path data = run.path() / "data";
    {
        PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--seed", "3", "--app-time", kAppTime,
             "--data-dir", data.string(), "--input-script", (run.path() / "input.txt").string(),
             "--frames", "960", "--screenshot", Shot(run, 630, "photo_dialog"), "--screenshot",
             Shot(run, 720, "photo_preview"), "--screenshot", Shot(run, 940, "photo_table")},
            (run.path() / "stderr.txt").string());
        app.ReadUntil({}, std::chrono::seconds(150));
        ASSERT_EQ(app.Wait(), 0);
    }
    struct File {
        const char* name;
        int width, height;
    };
    for (const File& f : {File{"CustomBackground_ls.jpg", 1280, 720},
                          File{"CustomBackground_ls_thumb.jpg", 256, 256},
                          File{"CustomBackground_por.jpg", 720, 1280},
                          File{"CustomBackground_por_thumb.jpg", 256, 256}}) {
        const Size size = SizeOf(data / f.name);
        EXPECT_EQ(size.width, f.width) << f.name;
        EXPECT_EQ(size.height, f.height) << f.name;
    }
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find("_temp"), std::string::npos)
            << entry.path();
    std::string error;
    auto table = Engine::Texture::LoadFile(run.path() / "photo_table.png", &error);
    ASSERT_TRUE(table) << error;
    const Engine::Color32 felt = table->GetPixel(100, 300);
    EXPECT_TRUE(felt.r > 150 && felt.g < 90 && felt.b > 130)
        << int(felt.r) << "," << int(felt.g) << "," << int(felt.b);
    EXPECT_EQ(SavedInt(data, "KVTGameLogic.CurrentBackgroundID"), INT32_MIN);
}

TEST(CustomPhotoByMouse, ADroppedPictureFramedOnTheRepositionerBecomesTheCardBack) {
    const ShotFolder run("rummy-photo-cardback-");
    const fs::path photo = WritePhoto(run.path());
    std::ofstream(run.path() / "input.txt")
        << Click(7.0, kSettingsX, kSettingsY) << Click(8.0, kBackgroundRowX, kBackgroundRowY)
        << Click(9.3, kCardBackTabX, kCardBackTabY)
        << Click(10.3, kCardBackPhotoTileX, kCardBackPhotoTileY) << "11.5 drop " << photo.string()
        << "\n"
        << Click(13.0, kDoneX, kDoneY) << Click(14.5, kAllDoneX, kAllDoneY);
    const fs::path data = run.path() / "data";
    {
        PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--seed", "3", "--app-time", kAppTime,
             "--data-dir", data.string(), "--input-script", (run.path() / "input.txt").string(),
             "--frames", "1000", "--screenshot", Shot(run, 600, "photo_cardbacks"), "--screenshot",
             Shot(run, 760, "photo_repositioner"), "--screenshot",
             Shot(run, 980, "photo_cardback_table")},
            (run.path() / "stderr.txt").string());
        app.ReadUntil({}, std::chrono::seconds(150));
        ASSERT_EQ(app.Wait(), 0);
    }
    std::string error;
    auto back = Engine::Texture::LoadFile(data / "CustomBack.png", &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Width(), 102);
    EXPECT_EQ(back->Height(), 152);
    const Engine::Color32 middle = back->GetPixel(51, 76);
    EXPECT_TRUE(middle.r > 200 && middle.g < 60 && middle.b > 170)
        << int(middle.r) << "," << int(middle.g) << "," << int(middle.b);
    // The opponent's hand on the table shows the photo's backs.
    auto table = Engine::Texture::LoadFile(run.path() / "photo_cardback_table.png", &error);
    ASSERT_TRUE(table) << error;
    const Engine::Color32 hand = table->GetPixel(400, 140);
    EXPECT_TRUE(hand.r > 150 && hand.g < 90 && hand.b > 130)
        << int(hand.r) << "," << int(hand.g) << "," << int(hand.b);
    EXPECT_EQ(SavedInt(data, "KVTGameLogic.CurrentCardBackID"), INT32_MIN);
}

// The photo dialog and the card-back framing screen in both orientations,
// opened from the settings' Card Back row. The dialog stands for the phone's
// gallery: nothing of the app (the loading indicator's dim and spinner) lies
// over its text. The framing help sits clear of the card-back frame, so the
// whole frame shows the photo undimmed while the help is up.
TEST(CustomPhotoByMouse, TheDialogsTextAndTheCardBackFrameStayUncovered) {
    struct Rect {
        int left, top, right, bottom;  // screenshot pixels, origin top left
    };
    struct Screen {
        const char* size;
        int settingsY, cardBackRowY, photoTileX, photoTileY;
        Rect dialogTextLine;  // "PNG or" on the second line of the dialog's text
        Rect dialogPanel;     // the dialog's own background, between title and text
        Rect frame;           // inside the card-back frame
    };
    const Screen screens[] = {
        {"1280x720",
         687,
         521,
         474,
         435,
         {605, 325, 675, 347},
         {400, 250, 880, 280},
         {572, 257, 708, 462}},
        {"720x1280",
         1240,
         1081,
         194,
         837,
         {325, 605, 395, 630},
         {90, 530, 630, 565},
         {292, 537, 428, 742}},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.size);
        const ShotFolder run("rummy-photo-uncovered-");
        const fs::path photo = WritePhoto(run.path());
        std::ofstream(run.path() / "input.txt")
            << Click(7.0, kSettingsX, s.settingsY) << Click(8.0, kBackgroundRowX, s.cardBackRowY)
            << Click(9.3, s.photoTileX, s.photoTileY) << "10.6 drop " << photo.string() << "\n";
        {
            PlayAppProcess app(
                {"--headless", "--size", s.size, "--seed", "3", "--app-time", kAppTime,
                 "--data-dir", (run.path() / "data").string(), "--input-script",
                 (run.path() / "input.txt").string(), "--frames", "730", "--screenshot",
                 Shot(run, 620, "dialog"), "--screenshot", Shot(run, 720, "framing")},
                (run.path() / "stderr.txt").string());
            app.ReadUntil({}, std::chrono::seconds(150));
            ASSERT_EQ(app.Wait(), 0);
        }
        std::string error;
        auto dialog = Engine::Texture::LoadFile(run.path() / "dialog.png", &error);
        ASSERT_TRUE(dialog) << error;
        int dimmed = 0, ink = 0;
        const Rect& p = s.dialogPanel;
        for (int y = p.top; y < p.bottom; y += 3)
            for (int x = p.left; x < p.right; x += 3)
                if (dialog->GetPixel(x, y).r < 200) ++dimmed;
        EXPECT_EQ(dimmed, 0) << "the dialog lies under a dim";
        const Rect& t = s.dialogTextLine;
        for (int y = t.top; y < t.bottom; ++y)
            for (int x = t.left; x < t.right; ++x)
                if (dialog->GetPixel(x, y).b < 140) ++ink;
        EXPECT_GT(ink, 60) << "the words \"PNG or\" are covered";

        auto framing = Engine::Texture::LoadFile(run.path() / "framing.png", &error);
        ASSERT_TRUE(framing) << error;
        int covered = 0, help = 0;
        const Rect& f = s.frame;
        for (int y = f.top; y < f.bottom; y += 2)
            for (int x = f.left; x < f.right; x += 2)
                if (framing->GetPixel(x, y).r < 180) ++covered;
        EXPECT_EQ(covered, 0) << "the help lies over the card-back frame";
        // The help is up: its dark panel shows above the frame.
        for (int y = 0; y < f.top; y += 4)
            for (int x = 0; x < framing->Width(); x += 4)
                if (framing->GetPixel(x, y).r < 120) ++help;
        EXPECT_GT(help, 500) << "no framing help showing";
    }
}

// A dropped path that names no picture (a file that is not there, a file
// that is no picture) ends the pick with a box that says why over a single
// Okay, on the picker screen; cancelling the dialog says nothing.
TEST(CustomPhotoByMouse, ADroppedPathThatIsNoPictureSaysWhy) {
    const ShotFolder run("rummy-photo-failed-");
    const fs::path notes = run.path() / "notes.png";
    std::ofstream(notes) << "not a picture";
    struct Case {
        const char* name;
        std::string drop;  // empty: the dialog's Cancel instead
        std::string says;
    };
    const fs::path missing = run.path() / "no such photo.png";
    for (const Case& c :
         {Case{"missing", missing.string(), "The file \"" + missing.string() + "\" was not found."},
          Case{"not a picture", notes.string(), "not a PNG or JPEG"}, Case{"cancelled", "", ""}}) {
        SCOPED_TRACE(c.name);
        const fs::path script = run.path() / "input.txt";
        {
            std::ofstream in(script);
            in << Click(7.0, kSettingsX, kSettingsY) << Click(8.0, kBackgroundRowX, kBackgroundRowY)
               << Click(9.5, kBackgroundPhotoTileX, kBackgroundPhotoTileY);
            if (c.drop.empty())
                in << Click(10.8, kDialogCancelX, kDialogCancelY);
            else
                in << "10.8 drop " << c.drop << "\n";
        }
        PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--seed", "3", "--app-time", kAppTime,
             "--data-dir", (run.path() / "data").string(), "--input-script", script.string(),
             "--frames", "760", "--screenshot", Shot(run, 740, "failed")},
            (run.path() / "stderr.txt").string());
        app.ReadUntil({}, std::chrono::seconds(150));
        ASSERT_EQ(app.Wait(), 0);
        std::vector<std::string> boxes;
        for (const auto& line : app.lines())
            if (line.rfind("rummy: message box: Choose a Photo | ", 0) == 0) boxes.push_back(line);
        ASSERT_FALSE(boxes.empty()) << "the dialog";
        std::string error;
        auto shot = Engine::Texture::LoadFile(run.path() / "failed.png", &error);
        ASSERT_TRUE(shot) << error;
        // The box's white middle over the dimmed picker screen.
        const Engine::Color32 middle = shot->GetPixel(640, 420);
        if (c.says.empty()) {
            EXPECT_EQ(boxes.size(), 1u) << boxes.back();
            EXPECT_FALSE(middle.r > 240 && middle.g > 240 && middle.b > 240) << "a box still up";
            continue;
        }
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_NE(boxes[1].find(c.says), std::string::npos) << boxes[1];
        EXPECT_TRUE(boxes[1].ends_with(" | Okay")) << boxes[1];
        EXPECT_TRUE(middle.r > 240 && middle.g > 240 && middle.b > 240) << "no box on screen";
    }
}
