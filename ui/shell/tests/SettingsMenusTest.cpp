// The settings menus of the UI manager over the real list template: a menu
// is built titled with its entries and DONE, not shown; the settings
// analytics follow each link, toggle and choice after the entry's own
// callback and log the first scroll once; the statistics screen is built
// once from the game's entries and shown, refreshed and dismissed.
#include <gtest/gtest.h>

#include "ui/framework/badges/KVTBadge.h"
#include "ui/menus/KVTUIMenusTypes.h"
#include "ui/menus/listview/KVTListViewController.h"
#include "ui/menus/listview/KVTListViewEntryModels.h"
#include "ui/shell/tests/ShellFixture.h"

namespace ShellTest {
namespace {

using Params = KVTUIManagerServices::Params;

// Two separate records tell the tests what happened: calls holds the marks left by the entries'
// own callbacks, logged holds the analytics events with their parameters. The logging hook set
// here replaces the base fixture's, so events land in logged and no longer in game.logged.
struct SettingsFixture : ShellFixture {
    std::vector<std::pair<std::string, Params>> logged;
    std::vector<std::string> calls;

    // The base constructor has already run the shell's first update when this body starts, so the
    // menu types and the hook apply to what a test does afterwards.
    SettingsFixture() : ShellFixture(1280, 720) {
        RegisterUiMenusTypes(world);
        // Every settings event goes to FlurryAndTD.
        shell->services().logEvent = [this](KVTUIManagerServices::Routing routing,
                                            std::string_view e, const Params& p) {
            // An EXPECT, so a wrong routing is reported with the event's name and the event is
            // still recorded for the later checks.
            EXPECT_EQ(routing, KVTUIManagerServices::Routing::FlurryAndTD) << e;
            logged.emplace_back(std::string(e), p);
        };
    }
    // Gives one entry of each interactive kind, made afresh on each call. The callbacks capture
    // the fixture, so it must outlive any menu that holds these entries.
    KVTListViewEntryModelList Entries() {
        auto link = std::make_shared<KVTListViewEntryModelLink>();
        link->ID = "Stats";
        link->name = "Stats";
        link->onSelected = [this] { calls.push_back("link"); };
        auto toggle = std::make_shared<KVTListViewEntryModelToggle>();
        toggle->ID = "Sound";
        toggle->name = "Sound";
        toggle->getCheckBoxValue = [] { return true; };
        toggle->setCheckBoxValue = [this](bool) { calls.push_back("toggle"); };
        auto group = std::make_shared<KVTListViewEntryModelToggleGroup>();
        group->ID = "Players";
        group->name = "Players";
        group->multiSelectionOptions = {"2", "3", "4"};
        // The selection is a position in the options, not an option's text: 0 stands for "2".
        group->getSelection = [] { return 0; };
        group->setSelection = [this](int) { calls.push_back("group"); };
        auto toggleLink = std::make_shared<KVTListViewEntryModelToggleLink>();
        toggleLink->ID = "Quiet";
        toggleLink->name = "Quiet";
        toggleLink->getCheckBoxValue = [] { return false; };
        toggleLink->setCheckBoxValue = [this](bool) { calls.push_back("toggleLink"); };
        return {link, toggle, group, toggleLink};
    }
    // The menu's own copy of an entry's model.
    template <typename T>
    T& Model(KVTListViewController& menu, const std::string& id) {
        // The returned reference points into the menu's model, so a callback reached through it is
        // the one the menu holds, including anything wrapped round it later.
        T* found = nullptr;
        menu.ForEachEntryModel([&](KVTListViewEntryModelBase& m) {
            // A match of another type sets found to null, so asking for the wrong type fails like
            // a missing ID. With duplicate IDs the last one visited decides.
            if (m.ID == id) found = dynamic_cast<T*>(&m);
        });
        // Throwing ends the test at once, where returning a reference through a null pointer would
        // be undefined.
        if (!found) throw std::runtime_error("no entry " + id);
        return *found;
    }
};

TEST(SettingsMenus, AMenuIsBuiltTitledAndUnshownAndItsEntriesLogAfterTheirOwnCallbacks) {
    SettingsFixture fx;
    bool closed = false;
    KVTListViewController* menu =
        fx.shell->CreateSettingsMenu("Options", fx.Entries(), [&] { closed = true; });
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(fx.shell->IsViewDisplayed(menu));
    // The displayed element already exists although the menu is not on screen, so its labels can
    // be read without running a frame.
    auto& e = *menu->currentlyDisplayedElement;
    EXPECT_EQ(e.titleLabel->GetText(), "Options");
    EXPECT_FALSE(e.doneButtonLabel->GetText().empty()) << "DONE when no text is given";
    // Pressing Done works on the unshown menu and must reach the callback passed at creation.
    menu->OnDoneButtonPressed();
    EXPECT_TRUE(closed);

    // The analytics have to be attached before the callbacks below are invoked; until then the
    // callbacks leave a mark in calls only.
    fx.shell->AddInteractionAnalyticsEventsToSettingsMenu(*menu, "Settings");
    fx.Model<KVTListViewEntryModelLink>(*menu, "Stats").onSelected();
    fx.Model<KVTListViewEntryModelToggle>(*menu, "Sound").setCheckBoxValue(false);
    // The number is logged as passed: 2 gives "2", although the option text at position 2 is "4".
    fx.Model<KVTListViewEntryModelToggleGroup>(*menu, "Players").setSelection(2);
    fx.Model<KVTListViewEntryModelToggleLink>(*menu, "Quiet").setCheckBoxValue(true);
    // Each own callback must still run exactly once: attaching the analytics may neither swallow
    // it nor call it twice.
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"link", "toggle", "group", "toggleLink"}));
    // A link sends only its ID, while a toggle and a group add the value as text, so false becomes
    // "False". Four callbacks run but three events are expected.
    const std::vector<std::pair<std::string, Params>> expected{
        {"SettingSelected", {{"SettingSelection", "Stats"}}},
        {"SettingSelected", {{"SettingSelection", "Sound"}, {"SettingSelectionValue", "False"}}},
        {"SettingSelected", {{"SettingSelection", "Players"}, {"SettingSelectionValue", "2"}}}};
    EXPECT_EQ(fx.logged, expected) << "the toggle link logs nothing";
}

TEST(SettingsMenus, TheFirstScrollOfAShownMenuLogsOnceAndDismissingHidesIt) {
    SettingsFixture fx;
    KVTListViewController* menu = fx.shell->CreateAndShowSettingsMenu("Options", fx.Entries(), {});
    ASSERT_NE(menu, nullptr);
    fx.shell->AddInteractionAnalyticsEventsToSettingsMenu(*menu, "Legal");
    // Runs frames until the showing animation ends; the scroll below is meant for a menu that is
    // fully on screen.
    fx.Settle();
    EXPECT_TRUE(fx.shell->IsViewDisplayed(menu));
    // Two different positions are reported, so two events would be logged if the first did not end
    // the reporting.
    menu->OnScrollRectValueChanged({0, 0.5f});
    menu->OnScrollRectValueChanged({0, 0.2f});
    // An ASSERT, because the next lines index the first element.
    ASSERT_EQ(fx.logged.size(), 1u);
    EXPECT_EQ(fx.logged[0].first, "SettingScroll");
    // MenuName is the name given when the analytics were attached, not the title "Options".
    EXPECT_EQ(fx.logged[0].second, (Params{{"MenuName", "Legal"}}));
    fx.shell->DismissASettingsMenu(menu);
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsViewDisplayed(menu));
}

TEST(SettingsMenus, TheStatisticsScreenIsBuiltOnceShownRefreshedAndDismissed) {
    SettingsFixture fx;
    // Both are captured by reference: built counts how often the entries are asked for, and value
    // can change later without building the entries again.
    int built = 0, value = 1;
    fx.shell->statisticsEntries = [&] {
        ++built;
        // The header carries no value getter; only the statistic below has one.
        KVT::Stats::KVTStatisticsMenuEntry header;
        header.kind = KVT::Stats::KVTStatisticsMenuEntry::Kind::Header;
        header.id = "normal_Mode_Statistics";
        header.nameKey = "RELAXED_NORMAL_MODE";
        KVT::Stats::KVTStatisticsMenuEntry won;
        won.id = "GAMES_WON";
        won.nameKey = "STAT_GAMES_WON";
        won.getValue = [&value] { return std::to_string(value); };
        return std::vector<KVT::Stats::KVTStatisticsMenuEntry>{header, won};
    };
    fx.shell->ShowStatisticsMenu();
    fx.Settle();
    KVTListViewController* stats = fx.shell->statisticsMenu;
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(fx.shell->IsViewDisplayed(stats));
    EXPECT_EQ(stats->GetObject().Name(), "STATISTICS_MENU");
    EXPECT_TRUE(stats->currentlyDisplayedElement->resetButton->GetObject().IsActiveSelf());
    // The same ID appears once per layout, so two instanced layouts would give two rows.
    EXPECT_EQ(stats->GetAllListViewEntriesForID("GAMES_WON").size(),
              stats->GetInstancedLayouts().size());
    // Must hold before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(fx.logged.empty());
    EXPECT_EQ(fx.logged.back().first, "SettingsStats");

    stats->OnDoneButtonPressed();
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsViewDisplayed(stats));
    // From here the getter returns "5", while the entry that holds it stays the same.
    value = 5;
    fx.shell->ShowStatisticsMenu();
    fx.Settle();
    // The same pointer shows that the second opening reuses the first screen.
    EXPECT_EQ(fx.shell->statisticsMenu, stats);
    EXPECT_EQ(built, 1) << "built once, refreshed after";
    EXPECT_TRUE(fx.shell->IsViewDisplayed(stats));
}

}  // namespace
}  // namespace ShellTest

namespace ShellTest {
namespace {

// Opened from the sorting prompt, the settings menu scrolls to the sorting
// entry two frames later: over the set time on screen; the next opening
// does not scroll.
TEST(SettingsMenuScroll, TheSortingPromptsMenuScrollsToTheSortingEntry) {
    ShellFixture fx(1280, 720);
    RegisterUiMenusTypes(fx.world);
    KVTListViewEntryModelList entries;
    // The target sits at position 30 of 40, far enough down that the list has to move to reach it.
    for (int i = 0; i < 40; ++i) {
        auto link = std::make_shared<KVTListViewEntryModelLink>();
        link->ID = i == 30 ? "AutoHandSortingEnabled" : "Entry" + std::to_string(i);
        link->name = link->ID;
        entries.push_back(link);
    }
    KVTListViewController* menu = fx.shell->CreateSettingsMenu("SETTINGS", entries, nullptr);
    ASSERT_NE(menu, nullptr);
    auto& r = fx.shell->rummyServices();
    // The menu built above is handed over on each request, so both openings work on the same list
    // and its scroll position carries over.
    r.preCacheSettingsMenu = [menu]() -> KVTIPresentableUIView* { return menu; };
    r.automaticSortingIDName = "AutoHandSortingEnabled";
    r.settingsMenuScrollAnimationTime = [] { return 0.5f; };
    r.settingMenuScrollAnimationTweenEasing = [] { return KVTTweenerBase::TweenEasing::Linear; };
    // Looks up the displayed element on each call, so it reads whichever layout is current.
    auto contentY = [menu] {
        return menu->currentlyDisplayedElement->scrollRect()->Content()->AnchoredPosition().y;
    };

    fx.shell->settingsMenuShownFromAutomaticSortingPrompt = true;
    fx.shell->ShowSettingsMenu();
    // The flag is used up by the opening itself, before any scrolling has happened; this is what
    // keeps the next opening still.
    EXPECT_FALSE(fx.shell->settingsMenuShownFromAutomaticSortingPrompt);
    fx.Settle();
    ASSERT_NE(menu->currentlyDisplayedElement, nullptr);
    // Three steps add 0.15 s, less than the 0.5 s scroll, and twenty more add a full second, which
    // leaves room for the scroll and its two-frame delay.
    for (int i = 0; i < 3; ++i) fx.Step(0.05f);
    const float partWay = contentY();
    for (int i = 0; i < 20; ++i) fx.Step(0.05f);
    const float end = contentY();
    EXPECT_GT(end, 0.0f) << "the list moved down to the entry";
    EXPECT_LT(partWay, end) << "animated, not a jump";

    // The next opening leaves the list where the player put it.
    fx.shell->DismissSettingsMenu(false);
    fx.Settle();
    // Back to the top, so a scroll on the next opening would show as a position other than 0.
    menu->currentlyDisplayedElement->scrollRect()->Content()->SetAnchoredPosition({0, 0});
    fx.shell->ShowSettingsMenu();
    fx.Settle();
    for (int i = 0; i < 20; ++i) fx.Step(0.05f);
    EXPECT_EQ(contentY(), 0.0f);
}

// A waiting customer-service answer badges the support entry in every
// layout when the menu opens; the badging follows the answer's state.
TEST(SettingsMenuScroll, AWaitingSupportAnswerBadgesItsEntry) {
    ShellFixture fx(1280, 720);
    RegisterUiMenusTypes(fx.world);
    KVTListViewEntryModelList entries;
    for (const char* id : {"Support", "Information"}) {
        auto link = std::make_shared<KVTListViewEntryModelLink>();
        link->ID = link->name = id;
        entries.push_back(link);
    }
    KVTListViewController* menu = fx.shell->CreateSettingsMenu("SETTINGS", entries, nullptr);
    ASSERT_NE(menu, nullptr);
    auto& r = fx.shell->rummyServices();
    r.preCacheSettingsMenu = [menu]() -> KVTIPresentableUIView* { return menu; };
    // Keeps the manager's callback so that the test chooses when the answer arrives.
    std::function<void(bool)> reply;
    r.isCustomerServiceResponseWaiting = [&reply](std::function<void(bool)> r) {
        reply = std::move(r);
    };
    auto supportBadges = [menu] {
        int n = 0;
        // Adds 1 for each support row with a badge somewhere below it, so two badges on one row
        // would still count once.
        menu->ForEachEntryWithID("Support", [&n](KVTListViewEntryBase& e) {
            n += e.GetObject().FindInChildren<KVTBadge>(true) != nullptr;
        });
        return n;
    };
    fx.shell->ShowSettingsMenu();
    // The question is asked during the opening itself, with no frame in between. Calling an empty
    // function below would throw, hence the ASSERT.
    ASSERT_TRUE(reply);
    EXPECT_EQ(supportBadges(), 0) << "not before the answer";
    reply(true);
    EXPECT_EQ(supportBadges(), static_cast<int>(menu->GetInstancedLayouts().size()));

    fx.shell->UpdateCustomerServiceBadging(false);
    // A frame of zero length runs before the rows are counted again, without moving time on.
    fx.world.RunFrame(0.0f);
    EXPECT_EQ(supportBadges(), 0);
    // The same update also drives the badge on the header's settings button, in both directions.
    EXPECT_FALSE(fx.header().settingsBadge);
    fx.shell->UpdateCustomerServiceBadging(true);
    EXPECT_TRUE(fx.header().settingsBadge);
}

}  // namespace
}  // namespace ShellTest
