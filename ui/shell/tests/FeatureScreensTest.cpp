// Screens the UI manager shows for features above it: the world-cup flag
// picker over the game's flag model.
#include <gtest/gtest.h>

#include <filesystem>

#include "player/avatars/RummyAvatarCatalogue.h"
#include "player/avatars/RummyWorldCupFlagPicker.h"
#include "player/screens/RummyWorldCupAvatarPickerController.h"
#include "player/screens/TBXPlayerScreensTypes.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using Rummy::Avatars::RummyWorldCupAvatarPickerController;
using Rummy::Avatars::RummyWorldCupFlagPicker;
namespace fs = std::filesystem;

struct FlagFixture : ShellFixture {
    fs::path dir = fs::temp_directory_path() /
                   ("ui_shell_flags_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Rummy::Avatars::RummyCustomizationOptions options;
    std::unique_ptr<Rummy::Avatars::RummyAvatarManager> avatars;
    int modelsMade = 0;
    FlagFixture() {
        fs::remove_all(dir);
        TBX::Profile::RegisterPlayerScreensTypes(world);
        EXPECT_TRUE(Rummy::Avatars::LoadAvatarCatalogue(
            RUMMY_SOURCE_DIR "/assets/avatars/catalogue.json", options));
        avatars = std::make_unique<Rummy::Avatars::RummyAvatarManager>(
            options, dir, Rummy::Avatars::RummyAvatarServices{});
        shell->rummyServices().makeWorldCupFlagPicker = [this] {
            ++modelsMade;
            // No pictures: the tiles show the plain picture.
            return std::make_unique<RummyWorldCupFlagPicker>(*avatars, options, nullptr, false);
        };
    }
    ~FlagFixture() { fs::remove_all(dir); }
};

TEST(FeatureScreens, WorldCupPickerShowsOnceOverTheGamesFlags) {
    FlagFixture fx;
    RummyWorldCupAvatarPickerController* picker = fx.shell->ShowWorldCupAvatarPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(fx.shell->GetTopDisplayedView(), picker);
    ASSERT_NE(picker->Picker(), nullptr);
    EXPECT_FALSE(picker->Picker()->Tiles().empty());
    // One of its kind at a time: the caller goes on as if a flag had been chosen.
    EXPECT_EQ(fx.shell->ShowWorldCupAvatarPicker(), nullptr);
    EXPECT_EQ(fx.modelsMade, 1);
    fx.Settle();
    int saved = 0;
    picker->Picker()->onAvatarSaved = [&] { ++saved; };
    picker->OnSaveButtonClicked();
    fx.Settle();
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

TEST(FeatureScreens, WorldCupPickerNeedsTheGamesFlagModel) {
    FlagFixture fx;
    fx.shell->rummyServices().makeWorldCupFlagPicker = nullptr;
    EXPECT_EQ(fx.shell->ShowWorldCupAvatarPicker(), nullptr);
    fx.shell->rummyServices().makeWorldCupFlagPicker = [] {
        return std::unique_ptr<RummyWorldCupFlagPicker>();
    };
    EXPECT_EQ(fx.shell->ShowWorldCupAvatarPicker(), nullptr);
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

}  // namespace
