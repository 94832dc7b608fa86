// The game's settings list: its entries in order under each condition, the
// rules options with their dialogs, the screen it builds.
#include <gtest/gtest.h>

#include "platform/config/KVTAppConfiguration.h"
#include "platform/system/KVTIUrlOpener.h"
#include "platform/tests/recorders/RecordingUrlOpener.h"
#include "ui/menus/tests/MenusTestSupport.h"
#include "ui/menus/tests/SettingsTestSupport.h"

namespace MenusTest {
namespace {

// Hides the helper of the same name from the support header for the code in this unnamed
// namespace, so the calls below resolve to this one without ambiguity.
std::vector<std::string> Ids(const KVTListViewEntryModelList& entries) {
    std::vector<std::string> ids;
    for (const auto& e : entries) ids.push_back(e->ID);
    return ids;
}

// Compares whole id lists, so an entry that is added, dropped or moved fails the test. The owner's
// conditions are off for the first list and on for the second; a new entry in the menu has to be
// added here as well.
TEST(SettingsMenu, TheEntriesInListOrderWithAndWithoutTheOptionalOnes) {
    PlainSettings s;
    RecordingOwner owner;
    RummySettingsMenu plain(owner, s.Fields());
    EXPECT_EQ(Ids(plain.BuildEntries()), (std::vector<std::string>{"SETTINGS_CUSTOMIZE_BACKGROUND",
                                                                   "SETTINGS_CUSTOMIZE_CARD_FACE",
                                                                   "SETTINGS_CUSTOMIZE_CARD_BACK",
                                                                   "MyAvatarPicker",
                                                                   "EmoteSelection",
                                                                   "Statistics",
                                                                   "Preferences",
                                                                   "Sounds",
                                                                   "Orientation",
                                                                   "GameRules",
                                                                   "NumberOfPlayers",
                                                                   "WinningScore",
                                                                   "NumberOfJokers",
                                                                   "NumberOfDecks",
                                                                   "MeldRestriction",
                                                                   "AutoHandSortingEnabled",
                                                                   "ConfirmLayoffActions",
                                                                   "ConfirmDiscardActions",
                                                                   "VisualStyle",
                                                                   "EmotesEnabled",
                                                                   "MeldHighlightingEnabled",
                                                                   "SuitSorting",
                                                                   "IdleHintsEnabled",
                                                                   "WarningMessagesEnabled",
                                                                   "Rules",
                                                                   "Terminology",
                                                                   "BasicRules",
                                                                   "GeneralTips",
                                                                   "Information",
                                                                   "Support",
                                                                   "How To Play",
                                                                   "MoreGames",
                                                                   "Legal"}));

    // The list is built anew by a second menu, because the conditions are the owner's answers and
    // the first menu was built while they were false.
    owner.profile = owner.everything = true;
    RummySettingsMenu full(owner, s.Fields());
    const auto ids = Ids(full.BuildEntries());
    // The plain list above has 33 entries. The conditions add four among the first ten (badge
    // collection, AboutMe, MyPlayerProfile, OnlineAvatarPicker) and the four counted in the loop
    // below, so 33 + 8 = 41.
    EXPECT_EQ(ids.size(), 41u);
    // Not just the plain order with additions: Statistics stands before MyAvatarPicker here and
    // after EmoteSelection in the plain list.
    EXPECT_EQ(
        std::vector<std::string>(ids.begin(), ids.begin() + 10),
        (std::vector<std::string>{"SETTINGS_CUSTOMIZE_BACKGROUND", "SETTINGS_CUSTOMIZE_CARD_FACE",
                                  "SETTINGS_CUSTOMIZE_CARD_BACK", "SETTINGS_BADGE_COLLECTION",
                                  "AboutMe", "MyPlayerProfile", "Statistics", "MyAvatarPicker",
                                  "OnlineAvatarPicker", "EmoteSelection"}));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "GCDashboard"), 0) << "never listed";
    // A count of exactly one also rules out an entry being listed twice.
    for (const char* id :
         {"TextReactionsEnabled", "Goals", "GOAL_ANIMATIONS", "GOAL_NOTIFICATIONS"})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
}

// The badge-collection row shows the customization options' badge icon when
// they give one, in place of the list's own icon.
TEST(SettingsMenu, TheBadgeCollectionRowShowsTheBadgeIconOverride) {
    // The pass without an override is the control: it shows that the texture is absent unless the
    // owner supplies it.
    for (const bool overridden : {true, false}) {
        SCOPED_TRACE(overridden);
        // Everything is created again for each pass, so the second can't find the list or icon of
        // the first.
        MenusFixture fx;
        PlainSettings s;
        RecordingOwner owner;
        owner.profile = owner.everything = true;
        // Only the identity of this texture matters, since the check below compares pointers and
        // not pixels.
        const auto texture = std::make_shared<Engine::Texture>(3, 3);
        if (overridden) owner.badgeIcon = Engine::Sprite::FromTexture(texture);
        RummySettingsMenu menu(owner, s.Fields());
        KVTListViewController* list = menu.PreCacheSettingsMenu(*fx.ui, fx.world);
        ASSERT_NE(list, nullptr);
        Engine::UI::Image* icon = nullptr;
        // Walks the views on display and not the models, because the override has to reach the
        // image that is drawn. Views of other kinds fail the cast and are passed over; if the row
        // or its icon isn't found, `icon` stays null and the assertion after the loop stops the
        // test.
        for (const auto& v : list->currentlyDisplayedElement->entryViews()) {
            auto* link = dynamic_cast<KVTListViewEntryViewLink*>(v.Get());
            if (link && link->model() && link->model()->ID == "SETTINGS_BADGE_COLLECTION")
                icon = link->icon ? link->icon->targetImage() : nullptr;
        }
        ASSERT_NE(icon, nullptr);
        const auto& shown = icon->GetSprite();
        // One comparison serves both passes: an image with no sprite, or with another texture,
        // gives false, which is right only when nothing was overridden.
        EXPECT_EQ(shown && shown->GetTexture() == texture, overridden);
    }
}

// Follows a change of the player count through the settings, the option labels, the message box
// and the owner's calls. The steps build on each other: the counts of boxes and events are totals
// since the start, so a step put in between shifts the later expectations.
TEST(SettingsMenu, PlayerCountsRelabelTheWinningScoresAndWarn) {
    MenusFixture fx;
    PlainSettings s;
    RecordingOwner owner;
    RummySettingsMenu menu(owner, s.Fields());
    ASSERT_NE(menu.PreCacheSettingsMenu(*fx.ui, fx.world), nullptr);
    auto& score = ModelOf<KVTListViewEntryModelToggleGroup>(menu.entries(), "WinningScore");
    // Writes the settings directly, past the entry's setter, so no message box appears. The
    // selection still follows, because the entry works it out from the settings when asked.
    s.game.numberOfPlayersSetting = 2;
    s.game.winScorePointsSetting = 100;
    EXPECT_EQ(score.getSelection(), 1);
    s.game.numberOfPlayersSetting = 4;
    EXPECT_EQ(score.getSelection(), 1) << "a score not among 150, 300 shows index 1";

    auto& players = ModelOf<KVTListViewEntryModelToggleGroup>(menu.entries(), "NumberOfPlayers");
    // Goes through the setter this time. Index 1 means three players, and the winning score
    // becomes 200, the option at the index shown before, although the stored 100 is also among the
    // new options.
    players.setSelection(1);
    EXPECT_EQ(s.game.numberOfPlayersSetting, 3);
    EXPECT_EQ(s.game.winScorePointsSetting, 200);
    // `score` was fetched before the change and shows the new labels, so the model is relabelled
    // in place and not replaced.
    EXPECT_EQ(score.multiSelectionOptions, (std::vector<std::string>{"100", "200"}));
    ASSERT_EQ(owner.boxes.size(), 1u);
    EXPECT_EQ(owner.boxes[0].second,
              "From the next game: 3 players, a winning score of 200 and 7 cards for each "
              "player.");
    // Exact equality also shows that the hand sorting was not refreshed by this change.
    EXPECT_EQ(owner.calls, std::vector<std::string>{"participants"});

    auto& jokers = ModelOf<KVTListViewEntryModelToggle>(menu.entries(), "NumberOfJokers");
    // Starts from zero jokers so that ticking the box is a real change; ticked stands for two
    // jokers.
    s.game.numberOfJokersSetting = 0;
    jokers.setCheckBoxValue(true);
    EXPECT_EQ(s.game.numberOfJokersSetting, 2);
    EXPECT_EQ(owner.boxes.size(), 2u) << "the next-game dialog";

    KVT::Platform::RecordingAnalyticsManager& analytics = fx.analytics;
    // Index 1 switches sorting on and index 0 off, each sending its own event. The total of two
    // also shows that building the list and changing players and jokers sent none.
    ModelOf<KVTListViewEntryModelToggleGroup>(menu.entries(), "AutoHandSortingEnabled")
        .setSelection(1);
    ModelOf<KVTListViewEntryModelToggleGroup>(menu.entries(), "AutoHandSortingEnabled")
        .setSelection(0);
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].name, "SettingAutomaticSortingOn");
    EXPECT_EQ(analytics.events[1].name, "SettingAutomaticSortingOff");
    EXPECT_EQ(analytics.events[1].services, KVT::Platform::AnalyticsServices::FlurryAndTD);
    // A second Fields() call points at the same flags as the first, so it sees what the menu wrote
    // through its own copy.
    EXPECT_TRUE(*s.Fields().hasSeenAutomaticSortingPromptOrChangedSetting);
}

TEST(SettingsMenu, LargeSortingChoicesInLongerLanguagesAndGoalsShownOnlyWhenEnabled) {
    MenusFixture fx;
    PlainSettings s;
    RecordingOwner owner;
    // Set before the list is built, since the language decides which kind of view the sorting
    // entry gets.
    owner.language = "FR";
    owner.everything = true;
    RummySettingsMenu menu(owner, s.Fields());
    KVTListViewController* list = menu.PreCacheSettingsMenu(*fx.ui, fx.world);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetObject().Name(), "SETTINGS_MENU");
    EXPECT_EQ(list->GetBannerTrackingName(), "Settings");
    // Building ahead of time must not show the screen, so the list comes back inactive.
    EXPECT_FALSE(list->GetObject().IsActiveSelf());
    EXPECT_NE(dynamic_cast<KVTListViewEntryViewToggleGroupLarge*>(
                  list->GetAllListViewEntriesForID("AutoHandSortingEnabled").front()),
              nullptr);
    // The goal rows exist because the owner calls goals visible, but they are hidden while goals
    // are not enabled. Updating switches the same rows on and off, so the list needn't be rebuilt.
    menu.UpdateSettingsMenu();
    EXPECT_FALSE(
        list->GetAllListViewEntriesForID("GOAL_ANIMATIONS").front()->GetObject().IsActiveSelf());
    owner.goalsEnabled = true;
    menu.UpdateSettingsMenu();
    EXPECT_TRUE(
        list->GetAllListViewEntriesForID("GOAL_ANIMATIONS").front()->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace MenusTest

namespace MenusTest {
namespace {

// The fan page opens at the configured address through the link opener; with
// no address, or one the opener refuses, nothing opens.
TEST(SettingsMenu, TheFanPageOpensAtTheConfiguredAddressOnly) {
    // Answers as a platform that can't open the address, to separate a refusal from a missing
    // address.
    struct RefusingOpener : KVT::Platform::KVTIUrlOpener {
        bool OpenURL(std::string_view) override { return false; }
    };
    PlainSettings s;
    RecordingOwner owner;
    RummySettingsMenu menu(owner, s.Fields());
    KVT::Platform::RecordingUrlOpener opener;
    KVT::Platform::KVTIUrlOpener::SetInstance(&opener);
    // Both the opener and the configuration are shared by the whole program, so the configuration
    // is kept here and put back at the end. The checks in between use EXPECT, which carries on
    // after a failure, so the restoring lines are still reached.
    const KVT::Platform::KVTAppConfiguration saved = KVT::Platform::KVTAppConfiguration::Current();

    KVT::Platform::KVTAppConfiguration::Install({});
    // With no address the opener isn't even asked, which the empty record shows.
    EXPECT_FALSE(menu.ShowLikeUsOnFacebookPageFromSettings());
    EXPECT_TRUE(opener.opened.empty());

    KVT::Platform::KVTAppConfiguration::Install(KVT::Platform::KVTAppConfiguration::FromText(
        "FacebookFanPageUrl = https://www.example.com/fans\n"));
    EXPECT_TRUE(menu.ShowLikeUsOnFacebookPageFromSettings());
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://www.example.com/fans"});

    RefusingOpener refusing;
    // The address is still configured at this point, so the false result can only come from the
    // opener's answer.
    KVT::Platform::KVTIUrlOpener::SetInstance(&refusing);
    EXPECT_FALSE(menu.ShowLikeUsOnFacebookPageFromSettings());

    // The openers are locals of this test; the shared pointer has to let go of them before they
    // are destroyed.
    KVT::Platform::KVTIUrlOpener::SetInstance(nullptr);
    KVT::Platform::KVTAppConfiguration::Install(saved);
}

}  // namespace
}  // namespace MenusTest
