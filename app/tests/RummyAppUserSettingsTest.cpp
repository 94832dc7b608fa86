// The stored user settings: defaults, the legacy winning score, wrong types,
// cloud merge and account reset.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/settings/RummyAppUserSettings.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "platform/prefs/KVTPreferenceStore.h"

namespace {

using KVT::Common::KVTDictionaryStorage;
using Rummy::App::RummyAppUserSettings;

// Bundles the framework settings and the game settings with the object that stores both, and
// drives that object through load, save, cloud merge and reset. The stored object works on its two
// neighbours by reference, so they are declared first and a test can read or change them directly.
// A load replaces values a setting cannot take and warns; a merge compares the new cloud copy with
// the previous one; the resets go back to defaults. Listeners and callbacks record what is
// announced on the way.
struct Settings {
    KVT::Common::KVTUserSettings framework;
    Rummy::Controller::RummyUserSettings game;
    RummyAppUserSettings stored{framework, game};
};

TEST(RummyAppUserSettingsTest, SettingsNeverLoadedHoldWhatAnEmptyStoreGives) {
    // A run without a readable store, or code reading before the load, sees
    // a new player's settings (cards can be dragged, hints and warnings on).
    Settings fresh, loaded;
    KVTDictionaryStorage empty;
    loaded.stored.LoadMyData(empty);
    KVTDictionaryStorage a, b;
    fresh.stored.SaveMyData(a);
    loaded.stored.SaveMyData(b);
    // Equal sizes together with a one-way search prove the same set of keys: an extra key in b
    // would need one of a's to be missing.
    EXPECT_EQ(a.GetDictionary().Size(), b.GetDictionary().Size());
    for (const auto& entry : a.GetDictionary()) {
        const auto* other = b.GetDictionary().Find(entry.key);
        ASSERT_NE(other, nullptr) << entry.key;
        EXPECT_TRUE(*other == entry.value) << entry.key;
    }
    EXPECT_TRUE(fresh.stored.cardDraggingEnabled);
    EXPECT_TRUE(fresh.stored.warningMessagesEnabled);
}

TEST(RummyAppUserSettingsTest, AnEmptyStoreGivesTheDefaultsAndARoundTripKeepsEveryValue) {
    Settings s;
    KVTDictionaryStorage empty;
    s.stored.LoadMyData(empty);
    EXPECT_TRUE(s.framework.isAudioEnabled);
    EXPECT_TRUE(s.stored.cardDraggingEnabled);
    EXPECT_TRUE(s.game.confirmLayoffsAndSwaps);
    EXPECT_TRUE(s.game.allowDeckFlippingSetting);
    EXPECT_EQ(s.game.numberOfPlayersSetting, 2);
    EXPECT_EQ(s.game.winScorePointsSetting, 150);
    EXPECT_EQ(s.game.autoHandSortingSetting,
              Rummy::Controller::RummyUserSettings::AutoHandSortingSetting::MeldsAndJokers);
    EXPECT_TRUE(s.game.textReactionsEnabled);

    s.stored.handedness.SetValue(RummyAppUserSettings::KVTHandedness::Left);
    // 3 players and 100 points differ from the defaults 2 and 150, so a key lost on the way would
    // show after the load. The pair must also be valid together: 100 is offered for 3 players,
    // while for 4 it would fall back to 300.
    s.game.numberOfPlayersSetting = 3;
    s.game.winScorePointsSetting = 100;
    s.stored.confirmDiscards = true;
    s.framework.isDarkModeEnabled = true;
    KVTDictionaryStorage store;
    s.stored.SaveMyData(store);
    // A second set with its own framework and game parts, so what it shows can have come only from
    // the store.
    Settings t;
    t.stored.LoadMyData(store);
    EXPECT_EQ(t.stored.handedness.value(), RummyAppUserSettings::KVTHandedness::Left);
    EXPECT_EQ(t.game.numberOfPlayersSetting, 3);
    EXPECT_EQ(t.game.winScorePointsSetting, 100);
    EXPECT_TRUE(t.stored.confirmDiscards);
    EXPECT_TRUE(t.framework.isDarkModeEnabled);
}

TEST(RummyAppUserSettingsTest, LoadParticulars) {
    Settings s;
    KVTDictionaryStorage store;
    store.SetBool("usesLowerWinScore", false);  // older form: the second of 50, 100, 150
    store.SetBool("UsingModernStyleAssets", false);
    store.SetBool("EmotesEnabled", false);
    store.SetInt("meldHighlightEnabled", 3);  // wrong type: the default for this key only
    store.SetBool("confirmDiscards", true);
    s.stored.LoadMyData(store);
    EXPECT_EQ(s.game.winScorePointsSetting, 100);
    // The load leaves the style modern although the store says false; a cloud merge, tested
    // further down, does take a false.
    EXPECT_TRUE(s.stored.usingModernStyleAssets);
    EXPECT_FALSE(s.game.textReactionsEnabled);
    EXPECT_TRUE(s.game.meldHighlightEnabled);
    EXPECT_TRUE(s.stored.confirmDiscards);
}

TEST(RummyAppUserSettingsTest, StoredValuesTheSettingsCannotTakeFallBackToTheirDefaults) {
    struct Case {
        const char* key;
        std::int32_t stored;
        std::int32_t players;  // the stored number of players beside it
        std::function<std::int32_t(const Settings&)> read;
        std::int32_t expected;
        const char* said;  // the key of the one warning, or none
    };
    const auto players = [](const Settings& s) { return s.game.numberOfPlayersSetting; };
    const auto decks = [](const Settings& s) { return s.game.numberOfDecksSetting; };
    const auto score = [](const Settings& s) { return s.game.winScorePointsSetting; };
    const auto jokers = [](const Settings& s) { return s.game.numberOfJokersSetting; };
    const auto sorting = [](const Settings& s) {
        return static_cast<std::int32_t>(s.game.autoHandSortingSetting);
    };
    const auto bots = [](const Settings& s) {
        return static_cast<std::int32_t>(s.game.botsDifficultySetting);
    };
    const auto hand = [](const Settings& s) {
        return static_cast<std::int32_t>(s.stored.handedness.value());
    };
    const auto tap = [](const Settings& s) {
        return static_cast<std::int32_t>(s.stored.tapToMoveOption);
    };
    // Rows with a null warning key hold values that must be kept. Handedness shows that the legal
    // numbers need not be a run: -1 and 1 are taken, 0 is not. A refused winning score falls back
    // by player count, to 150 for 2 players and 300 for 4.
    const Case cases[] = {
        {"numberOfPlayers", 1, 1, players, 2, "numberOfPlayers"},
        {"numberOfPlayers", 5, 5, players, 2, "numberOfPlayers"},
        {"numberOfPlayers", 4, 4, players, 4, nullptr},
        {"numberOfDecks", 0, 2, decks, 1, "numberOfDecks"},
        {"numberOfDecks", 3, 2, decks, 1, "numberOfDecks"},
        {"numberOfDecks", 2, 2, decks, 2, nullptr},
        {"numberOfJokers", -1, 2, jokers, 2, "numberOfJokers"},
        {"numberOfJokers", 1000, 2, jokers, 2, "numberOfJokers"},
        {"numberOfJokers", 0, 2, jokers, 0, nullptr},
        // The winning score is one offered for the loaded number of players.
        {"winScorePoints", 100, 4, score, 300, "winScorePoints"},
        {"winScorePoints", 40, 2, score, 150, "winScorePoints"},
        {"winScorePoints", 100, 3, score, 100, nullptr},
        {"winScorePoints", 50, 9, score, 50, "numberOfPlayers"},  // the players fell back to 2
        {"autoHandSortingSetting", 3, 2, sorting, 2, "autoHandSortingSetting"},
        {"autoHandSortingSetting", -1, 2, sorting, 2, "autoHandSortingSetting"},
        {"autoHandSortingSetting", 1, 2, sorting, 1, nullptr},
        {"botsDifficulty", 2, 2, bots, 0, "botsDifficulty"},
        {"botsDifficulty", 1, 2, bots, 1, nullptr},
        {"Handedness", 0, 2, hand, 1, "Handedness"},
        {"Handedness", -1, 2, hand, -1, nullptr},
        {"tapToMoveOption", 7, 2, tap, 0, "tapToMoveOption"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        std::vector<std::string> warnings;
        // The listener writes to this pass's vector by reference, so it is removed by its id
        // before the vector goes; left in, a later warning would reach a dead object.
        const auto id = KVT::Common::KVTLogger::AddWarningListener(
            [&warnings](const std::string& t) { warnings.push_back(t); });
        Settings s;
        KVTDictionaryStorage store;
        store.SetInt("numberOfPlayers", c.players);
        // Written after the player count, so a row testing numberOfPlayers writes the same key
        // twice; those rows repeat the value in both columns to agree.
        store.SetInt(c.key, c.stored);
        s.stored.LoadMyData(store);
        KVT::Common::KVTLogger::RemoveWarningListener(id);
        EXPECT_EQ(c.read(s), c.expected);
        // Exactly one warning is allowed: with 9 players and 50 points the count falls back to 2,
        // 50 is valid for 2, and only the count is reported. The assertion also guards the index
        // below.
        ASSERT_EQ(warnings.size(), c.said ? 1u : 0u);
        if (c.said) {
            EXPECT_NE(warnings[0].find(c.said), std::string::npos) << warnings[0];
        }
    }
    // The screen orientation, kept in the engine preferences.
    Settings s;
    KVT::Platform::KVTPreferenceStore prefs;
    prefs.SetInt("SupportedUserOrientations", 5);
    s.stored.LoadSupportedOrientation(prefs);
    EXPECT_EQ(s.stored.supportedOrientation, RummyAppUserSettings::KVTScreenOrientation::Auto);
}

TEST(RummyAppUserSettingsTest, CloudMergeTakesOnlyWhatAnotherDeviceChanged) {
    Settings s;
    KVTDictionaryStorage empty;
    s.stored.LoadMyData(empty);
    int events = 0;
    // Subscribed after the first load, so the announcement made by that load is not counted.
    s.stored.handedness.onValueChanged() +=
        KVT::Common::KVTDelegate<RummyAppUserSettings::KVTHandedness>(
            [&events](RummyAppUserSettings::KVTHandedness) { ++events; });
    s.stored.handedness.SetValue(RummyAppUserSettings::KVTHandedness::Left);  // a local change
    s.game.numberOfDecksSetting = 2;
    // What counts is the difference between the two cloud copies, not between cloud and device:
    // Handedness is 1 in both, so the local Left stays even though the cloud says otherwise.
    KVTDictionaryStorage prev, next;
    prev.SetInt("Handedness", 1);
    next.SetInt("Handedness", 1);  // unchanged in the cloud: the local change stays
    prev.SetBool("darkModeEnabled", false);
    next.SetBool("darkModeEnabled", true);  // changed elsewhere: taken
    next.SetInt("numberOfDecks", 1);        // game settings are not merged
    s.stored.MergeNewDataFromCloud(&next, &prev);
    EXPECT_EQ(s.stored.handedness.value(), RummyAppUserSettings::KVTHandedness::Left);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(s.framework.isDarkModeEnabled);
    // The previous copy has no numberOfDecks at all, so the new 1 is a change in the cloud, yet
    // the local 2 stays.
    EXPECT_EQ(s.game.numberOfDecksSetting, 2);
}

// A cloud copy's setting the load would not take keeps the current setting,
// with the line naming the key and the value.
TEST(RummyAppUserSettingsTest, ACloudSettingTheLoadWouldRefuseKeepsTheCurrentOneAloud) {
    using Hand = RummyAppUserSettings::KVTHandedness;
    Settings s;
    KVTDictionaryStorage empty;
    s.stored.LoadMyData(empty);
    s.stored.handedness.SetValue(Hand::Left);
    s.stored.tapToMoveOption = RummyAppUserSettings::KVTTapToMoveOption::Auto;
    const auto tap = s.stored.tapToMoveOption;
    KVTDictionaryStorage prev, next;
    // Each key differs between the copies (-1 to 5, 0 to 9), so the merge does try to take it and
    // the refusal comes from the value itself.
    prev.SetInt("Handedness", -1);
    next.SetInt("Handedness", 5);
    prev.SetInt("tapToMoveOption", 0);
    next.SetInt("tapToMoveOption", 9);
    std::string warnings;
    const auto id = KVT::Common::KVTLogger::AddWarningListener(
        [&warnings](const std::string& t) { warnings += t + '\n'; });
    s.stored.MergeNewDataFromCloud(&next, &prev);
    KVT::Common::KVTLogger::RemoveWarningListener(id);
    EXPECT_EQ(s.stored.handedness.value(), Hand::Left);
    EXPECT_EQ(s.stored.tapToMoveOption, tap);
    for (const char* line : {"\"Handedness\" holds 5", "\"tapToMoveOption\" holds 9"})
        EXPECT_NE(warnings.find(line), std::string::npos) << warnings;
}

// Every assignment of the handedness reaches every listener with the value
// assigned, also one that keeps the value it had: a load, a reset, the
// right-hand switch; a merge assigns (and so announces) only a change.
TEST(RummyAppUserSettingsTest, EveryHandednessAssignmentReachesEachListener) {
    using Hand = RummyAppUserSettings::KVTHandedness;
    Settings s;
    std::vector<Hand> hands, screens;
    struct Owner : KVT::Common::KVTEventTarget {};
    Owner table, shell;
    // Two owners subscribe separately, so the test would notice one listener replacing the other.
    s.stored.handedness.onValueChanged() +=
        KVT::Common::KVTDelegate<Hand>(table, [&hands](Hand h) { hands.push_back(h); });
    s.stored.handedness.onValueChanged() +=
        KVT::Common::KVTDelegate<Hand>(shell, [&screens](Hand h) { screens.push_back(h); });
    KVTDictionaryStorage store;
    store.SetInt("Handedness", 1);
    s.stored.LoadMyData(store);  // the value it had
    s.stored.handedness.SetValue(Hand::Left);
    // The store holds 1 and the setting is Left, but a copy compared with itself has no
    // difference, so nothing is assigned or announced.
    s.stored.MergeNewDataFromCloud(&store, &store);  // nothing changed elsewhere
    s.stored.ResetSettingsToDefaults();
    // Load, assignment and reset give one entry each. The first Right repeats the value already
    // held, so a setter that skipped equal values would leave two entries.
    const std::vector<Hand> expected{Hand::Right, Hand::Left, Hand::Right};
    EXPECT_EQ(hands, expected);
    EXPECT_EQ(screens, expected);
    EXPECT_EQ(static_cast<Hand>(s.stored.handedness), Hand::Right);
}

TEST(RummyAppUserSettingsTest, AccountResetRestoresTheFrameworkPartOnly) {
    Settings s;
    KVTDictionaryStorage empty;
    s.stored.LoadMyData(empty);
    bool adAudio = true;
    s.stored.adAudioSwitch = [&](bool on) { adAudio = on; };
    s.stored.SetIsAudioEnabled(false);
    s.framework.isDarkModeEnabled = true;
    // The status bar flag and the orientation live in the same object, yet the account reset
    // treats them differently: the flag stays and the orientation returns to Auto.
    s.stored.isStatusBarEnabled = true;
    s.stored.supportedOrientation = RummyAppUserSettings::KVTScreenOrientation::Portrait;
    // 4 players and 300 points are not the defaults, so they show that the reset leaves the game's
    // part alone.
    s.game.numberOfPlayersSetting = 4;
    s.game.winScorePointsSetting = 300;
    s.stored.ResetPlayerAccountData();
    EXPECT_TRUE(s.framework.isAudioEnabled);
    EXPECT_TRUE(adAudio);
    EXPECT_FALSE(s.framework.isDarkModeEnabled);
    EXPECT_TRUE(s.stored.isStatusBarEnabled);
    EXPECT_EQ(s.stored.supportedOrientation, RummyAppUserSettings::KVTScreenOrientation::Auto);
    EXPECT_EQ(s.game.numberOfPlayersSetting, 4);
    EXPECT_EQ(s.game.winScorePointsSetting, 300);
}

}  // namespace

namespace {

TEST(RummyAppUserSettingsTest, AStyleChangedByAMergeOrAResetSwapsTheArt) {
    Settings s;
    std::vector<bool> swaps;
    s.stored.reloadAvatarAssetsFromStyleSwap = [&](bool modern) { swaps.push_back(modern); };
    // A direct assignment reports no swap: the list below starts with the merge's entry.
    s.stored.usingModernStyleAssets = true;
    KVTDictionaryStorage previous, cloud;
    previous.SetBool("UsingModernStyleAssets", true);
    cloud.SetBool("UsingModernStyleAssets", false);
    s.stored.MergeNewDataFromCloud(&cloud, &previous);
    EXPECT_EQ(swaps, std::vector<bool>{false});
    // The same copy again changes nothing.
    s.stored.MergeNewDataFromCloud(&cloud, &cloud);
    EXPECT_EQ(swaps.size(), 1u);
    // The merge left the style at false, so this reset really changes it and reports true; the
    // next one finds nothing to change.
    s.stored.ResetSettingsToDefaults();
    EXPECT_EQ(swaps, (std::vector<bool>{false, true}));
    s.stored.ResetSettingsToDefaults();
    EXPECT_EQ(swaps.size(), 2u) << "already modern: no swap";
}

}  // namespace
