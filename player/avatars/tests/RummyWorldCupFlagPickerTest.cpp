// The flag picker's choices with the generated flags.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Texture.h"
#include "player/avatars/RummyAvatarCatalogue.h"
#include "player/avatars/RummyWorldCupFlagPicker.h"

namespace {

using namespace Rummy::Avatars;
namespace fs = std::filesystem;

// Each test gets the real catalogue and a manager that stores into its own temporary folder, so a
// flag saved by one test cannot become the selection in another.
struct PickerFixture : ::testing::Test {
    fs::path dir = fs::temp_directory_path() /
                   ("player_flags_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Declared before the manager built from it, so it is destroyed after the manager.
    RummyCustomizationOptions options;
    std::unique_ptr<RummyAvatarManager> manager;
    void SetUp() override {
        // An aborted run can leave a saved flag behind, which would replace the default selection
        // the tests expect.
        fs::remove_all(dir);
        ASSERT_TRUE(
            LoadAvatarCatalogue(RUMMY_SOURCE_DIR "/assets/avatars/catalogue.json", options));
        manager = std::make_unique<RummyAvatarManager>(options, dir, RummyAvatarServices{});
    }
    void TearDown() override { fs::remove_all(dir); }
    // Pickers made here share the fixture's manager and options, so a flag saved through one is
    // stored for the others too.
    RummyWorldCupFlagPicker Picker(bool europe) {
        return RummyWorldCupFlagPicker(*manager, options, MakeFileTextureLoader(), europe);
    }
};

// Nothing has been saved, so the selection falls back to the region's default: 914 for Europe, 944
// elsewhere.
TEST_F(PickerFixture, RegionDefaultFirstAndSelected) {
    auto europe = Picker(true);
    europe.LoadContent();
    EXPECT_EQ(europe.Tiles().front().definition->UniqueId(), 914);
    EXPECT_EQ(europe.SelectedTile()->definition->UniqueId(), 914);
    EXPECT_EQ(europe.CountryNameKey(), "WORLD_CUP_COUNTRY_NAME_GERMANY");
    auto elsewhere = Picker(false);
    elsewhere.LoadContent();
    EXPECT_EQ(elsewhere.Tiles().front().definition->UniqueId(), 944);
    EXPECT_EQ(elsewhere.SelectedTile()->definition->UniqueId(), 944);
}

TEST_F(PickerFixture, TappedFlagIsSavedAndCancelForgetsIt) {
    auto picker = Picker(true);
    int saved = 0;
    picker.onAvatarSaved = [&] { ++saved; };
    picker.LoadContent();
    picker.TapTile(3);
    // The id is noted before the reload, so the check compares the flag itself and not its
    // position.
    const auto tapped = picker.Tiles()[3].definition->UniqueId();
    picker.LoadContent();  // a layout switch keeps the tapped flag
    EXPECT_EQ(picker.SelectedTile()->definition->UniqueId(), tapped);
    // Cancel drops the unsaved tap, and with nothing stored the next load selects 914 again.
    picker.Cancel();
    picker.LoadContent();
    EXPECT_EQ(picker.SelectedTile()->definition->UniqueId(), 914);
    picker.TapTile(3);
    picker.Save();
    // Exactly one call shows that tapping, reloading and cancelling do not report a save.
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(manager->GetUsersCurrAvatarId(), tapped);
    ASSERT_NE(manager->FindPersistedAvatarDefinitionById(tapped), nullptr);
    EXPECT_TRUE(fs::exists(dir / "unlocked_avatars" / (std::to_string(tapped) + ".png")));
    // The user's flag is selected next time; the default flag stays first.
    picker.LoadContent();
    EXPECT_EQ(picker.SelectedTile()->definition->UniqueId(), tapped);
    EXPECT_EQ(picker.Tiles().front().definition->UniqueId(), 914);
}

}  // namespace
