// The app's loading screen from its shipped document: the downloaded tips
// follow the language in use, whichever way it was chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/play/RummyLoadingScreen.h"
#include "content/assets/KVTLoadingScreenController.h"
#include "content/localization/KVTLocalization.h"
#include "content/localization/tests/LocalizationTestSupport.h"
#include "content/types/KVTContentTypes.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/prefs/KVTPreferenceStore.h"

namespace {

using KVT::Content::DeviceLanguage;
using KVT::Content::KVTLocalization;

struct LoadingScreenTips : ::testing::Test {
    // Holds the store that was installed before the test, so that TearDown can put it back. It is
    // read while the fixture is being constructed, before SetUp installs the test's own store.
    std::shared_ptr<KVT::Platform::KVTIPreferenceStore> previous =
        KVT::Platform::KVTEnginePreferences::Shared();
    std::shared_ptr<KVT::Platform::KVTPreferenceStore> prefs =
        std::make_shared<KVT::Platform::KVTPreferenceStore>();
    LocTest::LocEnvironment language;
    // Settings() is static because it runs while the fixture's members are still being
    // initialised.
    Engine::World world{Settings()};

    void SetUp() override {
        // The loading screen keeps state outside its instances, so it is reset both before and
        // after each test; otherwise one test's screen could affect the next.
        KVT::Assets::KVTLoadingScreenController::ResetForTests();
        KVT::Platform::KVTEnginePreferences::Install(prefs);
        // One string holds two tips with "{" between them: "Draw first" and "Meld later". The
        // English test expects just the part before the brace.
        prefs->SetString("Hints", "Draw first{Meld later");
        // The types must be registered before FirstTip loads the screen, since its JSON document
        // names components that the world has to be able to create.
        Engine::RegisterRenderTypes(world);
        Engine::UI::RegisterUiTypes(world);
        KVT::Content::RegisterContentTypes(world);
    }
    void TearDown() override {
        KVT::Platform::KVTEnginePreferences::Install(previous);
        KVT::Assets::KVTLoadingScreenController::ResetForTests();
    }
    static Engine::WorldSettings Settings() {
        Engine::WorldSettings settings;
        settings.resourceRoot = std::filesystem::path(RUMMY_SOURCE_DIR) / "assets";
        settings.filesFolder = ::testing::TempDir() + "loading_tips_files";
        return settings;
    }
    // The tip the app's screen would show first.
    std::string FirstTip() {
        auto& camera = world.CreateObject("Camera").Add<Engine::Camera>();
        // The screen lives only for this call. The label's text is returned by value, so the
        // result stays valid after the screen is gone.
        Rummy::App::RummyLoadingScreen screen(
            world, std::string(RUMMY_SOURCE_DIR) + "/assets/loading/LoadingScreen.json", camera);
        auto& tips = *screen.controller().loadingScreenTips;
        tips.ShowHintIfAble(false, "");
        return tips.label.text;
    }
};

TEST_F(LoadingScreenTips, AnEnglishDeviceFollowedByTheSystemModeShowsTheDownloadedTips) {
    // No saved mode: "SYSTEM", resolved to English from the device.
    language.device = DeviceLanguage::English;
    language.Install();
    // Guards the premise: English must come from the device through the "SYSTEM" mode, not from a
    // saved choice of English.
    ASSERT_EQ(KVTLocalization::currentLanguageMode(), "SYSTEM");
    EXPECT_EQ(FirstTip(), "Draw first");
}

TEST_F(LoadingScreenTips, AnotherLanguageShowsNoDownloadedTip) {
    // A German device with a German table: the language in use is not English.
    language.device = DeviceLanguage::German;
    // The table has no entries; it is there so that German is a language the device setting can
    // resolve to.
    language.tables["DE"] = LocTest::Table("German", {});
    language.Install();
    ASSERT_FALSE(KVTLocalization::IsLanguageEnglish());
    // SetUp stored the same two tips as for the English test, so the language alone makes the
    // difference.
    EXPECT_EQ(FirstTip(), "");
}

}  // namespace
