// The stored user settings: defaults, the legacy winning score, wrong types,
// cloud merge and account reset.
#include <gtest/gtest.h>

#include <vector>

#include "app/settings/RummyAppUserSettings.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

using KVT::Common::KVTDictionaryStorage;
using Rummy::App::RummyAppUserSettings;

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
    EXPECT_TRUE(s.stored.textReactionsEnabled);

    s.stored.SetHandedness(RummyAppUserSettings::KVTHandedness::Left);
    s.game.numberOfPlayersSetting = 3;
    s.game.winScorePointsSetting = 100;
    s.stored.confirmDiscards = true;
    s.framework.isDarkModeEnabled = true;
    KVTDictionaryStorage store;
    s.stored.SaveMyData(store);
    Settings t;
    t.stored.LoadMyData(store);
    EXPECT_EQ(t.stored.handedness(), RummyAppUserSettings::KVTHandedness::Left);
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
    EXPECT_TRUE(s.stored.usingModernStyleAssets);
    EXPECT_FALSE(s.stored.textReactionsEnabled);
    EXPECT_TRUE(s.stored.meldHighlightEnabled);
    EXPECT_TRUE(s.stored.confirmDiscards);
}

TEST(RummyAppUserSettingsTest, CloudMergeTakesOnlyWhatAnotherDeviceChanged) {
    Settings s;
    KVTDictionaryStorage empty;
    s.stored.LoadMyData(empty);
    int events = 0;
    s.stored.onHandednessChanged = [&](auto) { ++events; };
    s.stored.SetHandedness(RummyAppUserSettings::KVTHandedness::Left);  // a local change
    s.game.numberOfDecksSetting = 2;
    KVTDictionaryStorage prev, next;
    prev.SetInt("Handedness", 1);
    next.SetInt("Handedness", 1);  // unchanged in the cloud: the local change stays
    prev.SetBool("darkModeEnabled", false);
    next.SetBool("darkModeEnabled", true);  // changed elsewhere: taken
    next.SetInt("numberOfDecks", 1);        // game settings are not merged
    s.stored.MergeNewDataFromCloud(&next, &prev);
    EXPECT_EQ(s.stored.handedness(), RummyAppUserSettings::KVTHandedness::Left);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(s.framework.isDarkModeEnabled);
    EXPECT_EQ(s.game.numberOfDecksSetting, 2);
}

TEST(RummyAppUserSettingsTest, AccountResetRestoresTheFrameworkPartOnly) {
    Settings s;
    KVTDictionaryStorage empty;
    s.stored.LoadMyData(empty);
    bool adAudio = true;
    s.stored.adAudioSwitch = [&](bool on) { adAudio = on; };
    s.stored.SetIsAudioEnabled(false);
    s.framework.isDarkModeEnabled = true;
    s.stored.isStatusBarEnabled = true;
    s.stored.supportedOrientation = RummyAppUserSettings::KVTScreenOrientation::Portrait;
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
    s.stored.usingModernStyleAssets = true;
    KVTDictionaryStorage previous, cloud;
    previous.SetBool("UsingModernStyleAssets", true);
    cloud.SetBool("UsingModernStyleAssets", false);
    s.stored.MergeNewDataFromCloud(&cloud, &previous);
    EXPECT_EQ(swaps, std::vector<bool>{false});
    // The same copy again changes nothing.
    s.stored.MergeNewDataFromCloud(&cloud, &cloud);
    EXPECT_EQ(swaps.size(), 1u);
    s.stored.ResetSettingsToDefaults();
    EXPECT_EQ(swaps, (std::vector<bool>{false, true}));
    s.stored.ResetSettingsToDefaults();
    EXPECT_EQ(swaps.size(), 2u) << "already modern: no swap";
}

}  // namespace
