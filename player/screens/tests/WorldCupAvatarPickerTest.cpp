// The world-cup flag picker screen over the generated flags: the region's
// flag first and outlined, a tapped flag kept across a layout switch and
// saved, and a cancel that changes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/localization/KVTLocalization.h"
#include "player/avatars/RummyAvatarCatalogue.h"
#include "player/screens/RummyWorldCupAvatarPickerController.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"

namespace PlayerScreensTest {
namespace {

using namespace Rummy::Avatars;
namespace fs = std::filesystem;
using KVT::UI::KVTLayout;

// Opens the flag picker on a real avatar manager and catalogue, then taps tiles, switches layout,
// saves or cancels, and checks the outline, the country name and the stored avatar id. The
// constructor loads the catalogue into options before the manager is built from it, and Open hands
// both to a new picker owned by the screen. The folder is named after the running test, so a
// fixture must be created inside a test body, and tests do not share saved data.
struct FlagFixture : ScreensFixture {
    fs::path dir = fs::temp_directory_path() /
                   ("player_screens_flags_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    RummyCustomizationOptions options;
    std::unique_ptr<RummyAvatarManager> avatars;
    RummyWorldCupAvatarPickerController* screen = nullptr;
    int saved = 0;

    FlagFixture() {
        // Clears what an interrupted run may have left, so that no earlier choice of flag is
        // found; a missing folder is no error.
        fs::remove_all(dir);
        // The fatal ASSERT macros return from the function and cannot be used in a constructor,
        // hence EXPECT.
        EXPECT_TRUE(
            LoadAvatarCatalogue(RUMMY_SOURCE_DIR "/assets/avatars/catalogue.json", options));
        avatars = std::make_unique<RummyAvatarManager>(options, dir, RummyAvatarServices{});
    }
    ~FlagFixture() { fs::remove_all(dir); }
    void Open(bool europe) {
        screen = KVT::UI::InstantiateMultiLayoutUI<RummyWorldCupAvatarPickerController>(
            *ui, world, "player/RummyWorldCupAvatarPicker");
        ASSERT_NE(screen, nullptr);
        auto picker = std::make_unique<RummyWorldCupFlagPicker>(*avatars, options,
                                                                MakeFileTextureLoader(), europe);
        // The callback is set before the picker is moved into the screen, and it counts saves in
        // the fixture.
        picker->onAvatarSaved = [this] { ++saved; };
        screen->Init(*ui, std::move(picker), [](const std::string& key) {
            std::string text;
            return KVT::Content::KVTLocalization::TryGetStringFromLoc(key, text, false) ? text : "";
        });
        ui->ShowView(screen);
        Steps(5);
    }
    // Ask again after a layout switch instead of keeping the reference, since another element may
    // be displayed by then.
    RummyWorldCupAvatarPickerElement& Shown() { return *screen->currentlyDisplayedElement; }
    // Indices of the outlined tiles of a layout.
    static std::vector<std::size_t> Outlined(const RummyWorldCupAvatarPickerElement& e) {
        std::vector<std::size_t> out;
        // Positions match those in the picker's Tiles. Callers compare the whole list, so {3}
        // means that tile 3 is outlined and no other tile is.
        for (std::size_t i = 0; i < e.Items().size(); ++i)
            if (e.Items()[i]->outline->IsActiveSelf()) out.push_back(i);
        return out;
    }
};

TEST(WorldCupAvatarPicker, RegionFlagFirstAndOutlined) {
    FlagFixture fx;
    fx.Open(true);
    auto& e = fx.Shown();
    ASSERT_EQ(e.Items().size(), fx.screen->Picker()->Tiles().size());
    ASSERT_GE(e.Items().size(), 2u);
    // Passing true for europe puts 914 in front; the cancel test passes false and finds 944 there.
    EXPECT_EQ(fx.screen->Picker()->Tiles().front().definition->uniqueId, 914);
    EXPECT_EQ(FlagFixture::Outlined(e), std::vector<std::size_t>{0});
    EXPECT_EQ(e.titleText->GetText(), "World Tour");
    EXPECT_EQ(e.countryNameText->GetText(), "Germany");
    // Each tile shows its flag picture.
    EXPECT_TRUE(e.Items()[1]->avatarImage->GetSprite().has_value());

    // Drawn: the outline's yellow frames one tile, at the grid's top left.
    fx.Steps(3);
    fx.Render("flags_landscape");
    const auto outline = fx.FindColour(250, 217, 64);
    const auto panel = fx.FindColour(30, 40, 70);
    ASSERT_GT(outline.count, 0);
    // The box spans all pixels of the outline colour, so a second outlined tile elsewhere in the
    // row would widen it past an eighth of the screen.
    EXPECT_LT(outline.x1 - outline.x0, fx.width / 8);
    EXPECT_LT(outline.x0 - panel.x0, fx.width / 10);
    EXPECT_LT(outline.y0 - panel.y0, fx.height / 3);
}

TEST(WorldCupAvatarPicker, TappedFlagSurvivesALayoutSwitchAndIsSaved) {
    FlagFixture fx;
    fx.Open(false);
    fx.Shown().Items()[3]->button->onClick.Invoke();
    const auto tapped = fx.screen->Picker()->Tiles()[3].definition->uniqueId;
    EXPECT_EQ(FlagFixture::Outlined(fx.Shown()), std::vector<std::size_t>{3});
    const std::string country = fx.Shown().countryNameText->GetText();
    EXPECT_EQ(country, "Italy");

    // The new layout is handed straight to the screen; the window itself keeps its size.
    fx.screen->HandleScreenSizeChanged(
        KVTLayout(KVTLayout::LayoutDevices::Phone, KVTLayout::LayoutOrientations::Portrait,
                  KVTLayout::LayoutAspectRatios::SixteenNine, KVTLayout::LayoutPlatforms::Android));
    EXPECT_EQ(fx.Shown().layoutType().orientation, KVTLayout::LayoutOrientations::Portrait);
    EXPECT_EQ(FlagFixture::Outlined(fx.Shown()), std::vector<std::size_t>{3});
    EXPECT_EQ(fx.Shown().countryNameText->GetText(), country);

    fx.Shown().saveButton->onClick.Invoke();
    fx.Shown().saveButton->onClick.Invoke();  // a second tap while closing does nothing
    EXPECT_EQ(fx.saved, 1);
    EXPECT_EQ(fx.avatars->GetUsersCurrAvatarId(), tapped);
    // Closing takes some steps, so the screen is looked for after them.
    fx.Steps(10);
    EXPECT_FALSE(fx.ui->IsShowingUI<RummyWorldCupAvatarPickerController>());
}

TEST(WorldCupAvatarPicker, CancelChangesNothingAndTheNextOpeningShowsTheCurrentFlag) {
    FlagFixture fx;
    fx.avatars->SetUsersCurrAvatarId(922);
    fx.Open(false);
    const auto& tiles = fx.screen->Picker()->Tiles();
    // The size stands for "not found" and is caught by the assertion after the loop.
    std::size_t current = tiles.size();
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i].definition->uniqueId == 922) current = i;
    ASSERT_LT(current, tiles.size());
    EXPECT_EQ(FlagFixture::Outlined(fx.Shown()), std::vector<std::size_t>{current});
    EXPECT_EQ(tiles.front().definition->uniqueId, 944) << "the region's flag stays first";

    // The tapped tile must differ from the current one, or the cancel would have nothing to
    // discard: with the current flag at 1 it is tile 2, otherwise tile 1.
    fx.Shown().Items()[current == 1 ? 2 : 1]->button->onClick.Invoke();
    EXPECT_TRUE(fx.screen->HandleBackButtonPressed());
    fx.Steps(10);
    EXPECT_EQ(fx.saved, 0);
    EXPECT_EQ(fx.avatars->GetUsersCurrAvatarId(), 922);
    // This builds a new screen and picker, so the outline now comes from the manager's stored id
    // and not from the abandoned tap.
    fx.Open(false);
    EXPECT_EQ(FlagFixture::Outlined(fx.Shown()), std::vector<std::size_t>{current});
}

}  // namespace
}  // namespace PlayerScreensTest
