// The settings list as the app composes it over its own game manager, table,
// shell and hint manager: the orientation chosen is stored and locks the
// screen, the automatic-sorting row takes its large style in the languages
// that need it, and the idle-hints switch reaches the hint manager the table
// uses.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/play/RummyPlayMenus.h"
#include "app/play/RummyPlaySettings.h"
#include "app/tests/AppHintManager.h"
#include "app/tests/PlayScreenWorld.h"
#include "content/audio/RummyAudioManager.h"
#include "content/localization/tests/LocalizationTestSupport.h"
#include "engine/audio/SilentAudioBackend.h"
#include "game/controller/RummyGameLogic.h"
#include "platform/system/KVTScreenOrientationService.h"
#include "ui/menus/settings/RummySettingsMenu.h"

namespace {

using KVT::UI::KVTListViewEntryModelList;

struct PlaySettings : ::testing::Test {
    AppTest::PlayScreenWorld play{"rummy-play-settings"};
    Rummy::Audio::RummyAudioManager audio{std::make_unique<Engine::Audio::SilentAudioBackend>(),
                                          std::make_unique<Rummy::Audio::RummyAudioHooks>()};
    Rummy::App::RummyPlayMenus menus{play.world, play.manager, play.table,
                                     play.shell, audio,        AppTest::PlayScreenWorld::Assets()};
    Rummy::App::RummyPlaySettingsOwner& owner = menus.settingsOwner();

    // A list of the app's owner over the app's user settings.
    std::unique_ptr<Rummy::Menus::RummySettingsMenu> List() {
        return std::make_unique<Rummy::Menus::RummySettingsMenu>(
            owner, Rummy::App::SettingsMenuFields(play.manager.userSettings));
    }
    template <typename T>
    static T* Entry(const KVTListViewEntryModelList& entries, std::string_view id) {
        for (const auto& e : entries)
            if (e->ID == id) return dynamic_cast<T*>(e.get());
        return nullptr;
    }
};

TEST_F(PlaySettings, TheOrientationChosenIsStoredAndLocksTheScreen) {
    using Orientation = KVT::Common::KVTScreenOrientation;
    KVT::Platform::KVTScreenOrientationService screen;
    play.manager.orientationService = &screen;
    const auto list = List();
    auto* row =
        Entry<KVT::UI::KVTListViewEntryModelToggleGroup>(list->BuildEntries(), "Orientation");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getSelection(), 2) << "a new player's orientation is automatic";
    struct Case {
        int index;
        Orientation stored;
        bool portrait, landscape;
    };
    for (const Case& c :
         {Case{0, Orientation::Portrait, true, false}, Case{1, Orientation::Landscape, false, true},
          Case{2, Orientation::Auto, true, true}}) {
        SCOPED_TRACE(c.index);
        row->setSelection(c.index);
        EXPECT_EQ(row->getSelection(), c.index);
        EXPECT_EQ(play.manager.userSettings.supportedOrientation, c.stored);
        EXPECT_EQ(screen.autorotateToPortrait, c.portrait);
        EXPECT_EQ(screen.autorotateToLandscapeLeft, c.landscape);
    }
    // An index the list never gives changes nothing.
    row->setSelection(1);
    owner.SetSupportedScreenOrientation(7);
    EXPECT_EQ(play.manager.userSettings.supportedOrientation, Orientation::Landscape);
    play.manager.orientationService = nullptr;
}

TEST_F(PlaySettings, TheSortingRowTakesTheLargeStyleInTheLanguagesThatNeedIt) {
    LocTest::LocEnvironment languages;
    for (const char* code : {"FR", "DE", "NL"}) languages.tables[code] = LocTest::Table(code, {});
    languages.Install();
    struct Case {
        const char* language;
        bool large;
    };
    for (const Case& c :
         {Case{"EN", false}, Case{"FR", true}, Case{"DE", true}, Case{"NL", false}}) {
        SCOPED_TRACE(c.language);
        KVT::Content::KVTLocalization::SetLanguage(c.language, false);
        ASSERT_EQ(owner.CurrentLanguageCode(), c.language);
        const auto list = List();
        const auto& entries = list->BuildEntries();
        ASSERT_NE(
            Entry<KVT::UI::KVTListViewEntryModelToggleGroup>(entries, "AutoHandSortingEnabled"),
            nullptr);
        EXPECT_EQ(Entry<KVT::UI::KVTListViewEntryModelToggleGroupLarge>(
                      entries, "AutoHandSortingEnabled") != nullptr,
                  c.large);
    }
}

// The table's hint manager reads the switch the list writes: off, no idle
// hint may show and none is pending; on again, one is scheduled.
TEST_F(PlaySettings, TheIdleHintsSwitchReachesTheTablesHintManager) {
    auto& logic = play.table.logic();
    AppTest::AppHintManager app(logic);
    auto& hints = app.hints;
    play.manager.settings.numberOfPlayersSetting = 2;
    logic.DoFirstUpdate();
    logic.DealNewGame();
    logic.FinishDealAnimationImmediately();
    ASSERT_TRUE(hints.CanShowAutoHints()) << "no idle hint over the bare table";
    hints.ScheduleAutoHints();
    ASSERT_TRUE(hints.IsAutoHintScheduled());

    const auto list = List();
    auto* idle =
        Entry<KVT::UI::KVTListViewEntryModelToggle>(list->BuildEntries(), "IdleHintsEnabled");
    ASSERT_NE(idle, nullptr);
    ASSERT_TRUE(idle->getCheckBoxValue());
    idle->setCheckBoxValue(false);
    EXPECT_FALSE(hints.CanShowAutoHints());
    EXPECT_FALSE(hints.IsAutoHintScheduled());
    idle->setCheckBoxValue(true);
    EXPECT_TRUE(hints.CanShowAutoHints());
    EXPECT_TRUE(hints.IsAutoHintScheduled());
}

}  // namespace
