/*
 * Moves the user's settings between the records the game reads, the save store, a cloud copy and
 * the engine's preference store. The constructor builds four tables whose rows tie a store key to
 * the address of the bool it fills; load and save walk all four, merge and reset only the two
 * framework ones. Numbers, enums and the audio switch are handled by hand between the tables. A
 * loaded or merged number passes a check before it becomes an enum or a count. Saving can also
 * write the engine preferences, but loading them takes separate calls.
 */
#include "app/settings/RummyAppUserSettings.h"

#include <algorithm>
#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDataMergeReader.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "platform/prefs/KVTIPreferenceStore.h"

namespace Rummy::App {

using KVT::Common::KVTIStorageReader;
using KVT::Common::KVTIStorageWriter;
using Model::RummyModelConsts;

namespace {

// A stored number the setting cannot take (a damaged or hand-edited store)
// gives the setting's default, with a log line.
template <typename Valid>
std::int32_t Checked(std::string_view key, std::int32_t value, std::int32_t fallback, Valid valid,
                     std::string_view used = "its default") {
    if (valid(value)) return value;
    // For numberOfDecks with a stored 5, the line says that the setting holds 5 and that its
    // default 1 is used. A caller whose fallback is not the default passes its own words in used,
    // so that the line stays true.
    KVT::Common::KVTLogger::LogWarning("The stored setting \"" + std::string(key) + "\" holds " +
                                       std::to_string(value) + ", which it cannot take; " +
                                       std::string(used) + " " + std::to_string(fallback) +
                                       " is used.");
    return fallback;
}

// The fallback serves twice: as the answer for an absent key and as the replacement for a refused
// value. It has to pass the test itself, or a store without the key would log a warning at each
// load.
template <typename Valid>
std::int32_t LoadChecked(const KVTIStorageReader& r, std::string_view key, std::int32_t fallback,
                         Valid valid) {
    return Checked(key, r.GetInt(key, fallback), fallback, valid);
}

// Both ends are accepted, so Between(1, 2) takes 1 and 2 and refuses 0 and 3. The bounds are
// captured by value because the returned test outlives this call.
auto Between(std::int32_t low, std::int32_t high) {
    return [low, high](std::int32_t v) { return v >= low && v <= high; };
}

// The stored hands: left (-1) or right (1).
bool IsHandedness(std::int32_t v) {
    // A range check from -1 to 1 would let 0 through, which is neither hand.
    return v == -1 || v == 1;
}

}  // namespace

// Keeps references to both records, and the tables hold raw addresses inside them and inside this
// object. Both records must therefore outlive it, and it must stay where it was built. The tables
// have to be filled before ApplyLoadDefaults, which writes through them.
RummyAppUserSettings::RummyAppUserSettings(KVT::Common::KVTUserSettings& fw,
                                           Controller::RummyUserSettings& g)
    : framework(fw), game(g) {
    framework.showResultsScreen = true;
    // Each row gives the key, the value's address, the default for a missing key, the value a
    // reset restores (nullopt keeps the current one) and whether the cloud merge takes part. The
    // statusBar row is saved like the others, but load, merge and reset leave it alone.
    frameworkBefore_ = {
        {"ShowResultsScreen", &framework.showResultsScreen, true, true, true},
        {"BackButtonUndo", &backButtonUndo, false, false, true},
        {"fewerAnimations", &isReducedAnimationsEnabled, false, false, true},
        {"reducedAudioEnabled", &isReducedAudioEnabled, false, false, true},
        // Written here; the game manager reads and applies it itself.
        {"statusBar", &isStatusBarEnabled, false, std::nullopt, false},
        {"OutOfMovesDetectionEnabled", &framework.outOfMovesDetectionEnabled, true, true, true},
    };
    // The collapsed-header rows have a reset value but are not merged: an account reset opens the
    // headers again, while a cloud merge leaves them as they are on this device.
    frameworkAfter_ = {
        {"cardDraggingEnabled", &cardDraggingEnabled, true, true, true},
        {"swipeToToggleToolbar", &swipeToToggleToolbar, false, false, true},
        {"SpecialEventsEnabled", &eventsEnabled, true, true, true},
        {"autoHintsEnabled", &framework.isAutoHintsEnabled, true, true, true},
        {"darkModeEnabled", &framework.isDarkModeEnabled, false, false, true},
        {"emphasizedHintsKey", &emphasizedHints, false, false, true},
        {"skipWinningCardAnimations", &framework.skipWinningCardAnimations, false, false, true},
        {"gameModeHeaderCollapsed", &gameModeHeaderCollapsed, false, false, false},
        {"preferencesHeaderCollapsed", &preferencesHeaderCollapsed, false, false, false},
        {"visualStylesHeaderCollapsed", &visualStylesHeaderCollapsed, false, false, false},
        {"informationHeaderCollapsed", &informationHeaderCollapsed, false, false, false},
        {"dataHeaderCollapsed", &dataHeaderCollapsed, false, false, false},
    };
    // The game's own settings are neither merged nor reset.
    gameBefore_ = {
        {"relaxedMode", &relaxedModeSetting, false, std::nullopt, false},
        {"statisticsNormalModeHeaderCollapsed", &statisticsNormalModeHeaderCollapsed, false,
         std::nullopt, false},
        {"statisticsHardModeHeaderCollapsed", &statisticsHardModeHeaderCollapsed, false,
         std::nullopt, false},
        {"statisticsLeaguesModeHeaderCollapsed", &statisticsLeaguesModeHeaderCollapsed, false,
         std::nullopt, false},
        {"statisticsOnlineModeHeaderCollapsed", &statisticsOnlineModeHeaderCollapsed, false,
         std::nullopt, false},
        {"statisticsLevelingHeaderCollapsed", &statisticsLevelingHeaderCollapsed, false,
         std::nullopt, false},
        {"gameRulesHeaderCollapsed", &gameRulesHeaderCollapsed, false, std::nullopt, false},
        {"goalsHeaderCollapsed", &goalsHeaderCollapsed, false, std::nullopt, false},
        {"rulesHeaderCollapsed", &rulesHeaderCollapsed, false, std::nullopt, false},
        {"relaxedGamesHeaderCollapsed", &relaxedGamesHeaderCollapsed, false, std::nullopt, false},
        {"customizeHeaderCollapsed", &customizeHeaderCollapsed, false, std::nullopt, false},
    };
    // The order of rows matters here. TextReactionsEnabled takes its default from the emotes
    // value, so the EmotesEnabled row has to come first. A store with EmotesEnabled false and no
    // TextReactionsEnabled key then gives false for both, not the row's own true.
    gameAfter_ = {
        {"meldRestriction", &game.meldRestrictionSetting, false, std::nullopt, false},
        {"allowDeckFlipping", &game.allowDeckFlippingSetting, true, std::nullopt, false},
        {"isSortingBySuit", &game.isSortingBySuit, false, std::nullopt, false},
        {"HasSeenAutoSortPromptOrChangedSetting", &hasSeenAutomaticSortingPromptOrChangedSetting,
         false, std::nullopt, false},
        {"EmotesEnabled", &game.emotesEnabled, true, std::nullopt, false},
        {"TextReactionsEnabled", &game.textReactionsEnabled, true, std::nullopt, false,
         &game.emotesEnabled},
        {"meldHighlightEnabled", &game.meldHighlightEnabled, true, std::nullopt, false},
        {"confirmLayoffsAndSwaps", &game.confirmLayoffsAndSwaps, true, std::nullopt, false},
        {"confirmDiscards", &confirmDiscards, false, std::nullopt, false},
        {"idleHintsEnabled", &game.idleHintsEnabled, true, std::nullopt, false},
        {"warningMessagesEnabled", &warningMessagesEnabled, true, std::nullopt, false},
    };
    ApplyLoadDefaults();
}

// Writes the fields directly, without the audio setter or a handedness event: it runs from the
// constructor, before an owner can have attached a hook or a listener. A new default has to be
// changed both here and in LoadMyData when it is not in a table.
void RummyAppUserSettings::ApplyLoadDefaults() {
    // The values a load of an empty store gives, in the same order (the text
    // reactions follow the emotes); the handedness starts right-handed.
    framework.isAudioEnabled = true;
    tapToMoveOption = KVTTapToMoveOption::Auto;
    // defaultFrom is read through its pointer at this moment, so it sees the value an earlier row
    // has just set.
    for (auto* keys : {&frameworkBefore_, &frameworkAfter_, &gameBefore_, &gameAfter_})
        for (const auto& k : *keys) *k.value = k.defaultFrom ? *k.defaultFrom : k.loadDefault;
    usingModernStyleAssets = true;
    profileHeaderCollapsed = false;
    game.botsDifficultySetting = Controller::RummyUserSettings::BotsDifficulty::Normal;
    game.numberOfDecksSetting = 1;
    game.numberOfJokersSetting = 2;
    game.numberOfPlayersSetting = 2;
    // The default score depends on the number of players, so this 2 has to match the number of
    // players set just above.
    game.winScorePointsSetting = RummyModelConsts::GetDefaultWinScoreForPlayers(2);
    game.autoHandSortingSetting =
        Controller::RummyUserSettings::AutoHandSortingSetting::MeldsAndJokers;
}

// Load, merge and reset change the audio through here, so that the ad audio follows the setting.
// The switch is called even when the value stays the same, and is skipped when none is attached.
void RummyAppUserSettings::SetIsAudioEnabled(bool enabled) {
    framework.isAudioEnabled = enabled;
    if (adAudioSwitch) adAudioSwitch(enabled);
}

void RummyAppUserSettings::LoadBools(KVTIStorageReader& r, const std::vector<BoolKey>& keys) {
    for (const auto& k : keys) {
        // Compared as text, since comparing two const char pointers would compare addresses.
        // Loading the key here would overwrite what the game manager applies.
        if (std::string_view(k.key) == "statusBar") continue;
        *k.value = r.GetBool(k.key, k.defaultFrom ? *k.defaultFrom : k.loadDefault);
    }
}

void RummyAppUserSettings::SaveBools(KVTIStorageWriter& w, const std::vector<BoolKey>& keys) const {
    for (const auto& k : keys) w.SetBool(k.key, *k.value);
}

// Each current value goes in as the local side of the merge and the result replaces it. Rows not
// marked as merged keep their value whatever the cloud holds.
void RummyAppUserSettings::MergeBools(const KVTIStorageReader* newData,
                                      const KVTIStorageReader* prevData,
                                      const std::vector<BoolKey>& keys) {
    KVT::Common::KVTDataMergeReader merge(newData, prevData);
    for (const auto& k : keys)
        if (k.merged) *k.value = merge.GetMergedBool(*k.value, k.key, k.loadDefault);
}

// Writes the keys in the order LoadMyData reads them. Enums are stored as their numbers, so
// renumbering one would change the meaning of existing saves. The older usesLowerWinScore key is
// not written; the score itself is.
void RummyAppUserSettings::SaveMyData(KVTIStorageWriter& w) {
    w.SetInt("Handedness", static_cast<std::int32_t>(handedness.value()));
    SaveBools(w, frameworkBefore_);
    w.SetBool("audioEnabled", framework.isAudioEnabled);
    w.SetInt("tapToMoveOption", static_cast<std::int32_t>(tapToMoveOption));
    SaveBools(w, frameworkAfter_);
    // The orientation and the full-screen switch go to the engine's store, not to the writer.
    // Without a store attached they are left out of the save.
    if (enginePreferences) SaveEnginePlayerPrefValues(*enginePreferences);
    w.SetBool("UsingModernStyleAssets", usingModernStyleAssets);
    // Written and read under the same condition, so while the profile screen is not available the
    // field keeps its value in memory and the key is left untouched.
    if (profileScreenViewable) w.SetBool("ProfileHeaderCollapsed", profileHeaderCollapsed);
    w.SetInt("botsDifficulty", static_cast<std::int32_t>(game.botsDifficultySetting));
    SaveBools(w, gameBefore_);
    w.SetInt("numberOfDecks", game.numberOfDecksSetting);
    w.SetInt("numberOfJokers", game.numberOfJokersSetting);
    w.SetInt("numberOfPlayers", game.numberOfPlayersSetting);
    w.SetInt("winScorePoints", game.winScorePointsSetting);
    w.SetInt("autoHandSortingSetting", static_cast<std::int32_t>(game.autoHandSortingSetting));
    SaveBools(w, gameAfter_);
}

void RummyAppUserSettings::LoadMyData(KVTIStorageReader& r) {
    // A missing or refused value gives Right, so hand is -1 or 1 from here on and the choice below
    // covers both.
    const std::int32_t hand =
        LoadChecked(r, "Handedness", static_cast<std::int32_t>(KVTHandedness::Right), IsHandedness);
    handedness.SetValue(hand == -1 ? KVTHandedness::Left : KVTHandedness::Right);
    LoadBools(r, frameworkBefore_);
    SetIsAudioEnabled(r.GetBool("audioEnabled", true));
    tapToMoveOption =
        static_cast<KVTTapToMoveOption>(LoadChecked(r, "tapToMoveOption", 0, Between(0, 2)));
    LoadBools(r, frameworkAfter_);
    // Calling an empty std::function throws, so the hook is tested first; without one the user
    // counts as new.
    const bool existing = isExistingUser && isExistingUser();
    usingModernStyleAssets = r.GetBool("UsingModernStyleAssets", !existing);
    if (profileScreenViewable) profileHeaderCollapsed = r.GetBool("ProfileHeaderCollapsed", false);

    game.botsDifficultySetting = static_cast<Controller::RummyUserSettings::BotsDifficulty>(
        LoadChecked(r, "botsDifficulty", 0, Between(0, 1)));
    LoadBools(r, gameBefore_);
    game.numberOfDecksSetting = LoadChecked(r, "numberOfDecks", 1, Between(1, 2));
    game.numberOfJokersSetting =
        LoadChecked(r, "numberOfJokers", 2, Between(0, RummyModelConsts::MAX_JOKERS));
    // Has to be loaded before the winning score, because the scores on offer depend on it.
    game.numberOfPlayersSetting = LoadChecked(r, "numberOfPlayers", 2, Between(2, 4));
    const int players = game.numberOfPlayersSetting;
    // The score key wins over the older flag when a store holds both. With numberOfPlayers 3, a
    // stored score is kept only if it is among the scores offered for 3 players; otherwise the
    // default for 3 players is used and logged.
    if (r.HasKey("winScorePoints")) {
        // One of the scores offered for the loaded number of players.
        const auto scores = RummyModelConsts::GetAvailableWinScoresForPlayers(players);
        game.winScorePointsSetting = LoadChecked(
            r, "winScorePoints", RummyModelConsts::GetDefaultWinScoreForPlayers(players),
            [&scores](std::int32_t v) {
                return std::find(scores.begin(), scores.end(), v) != scores.end();
            });
    } else if (r.HasKey("usesLowerWinScore")) {
        // The older form kept only which of the two offered scores was chosen.
        const auto scores = RummyModelConsts::GetAvailableWinScoresForPlayers(players);
        // True picks the first offered score and false the second, so the result relies on the
        // order of the offered list.
        std::size_t index = r.GetBool("usesLowerWinScore", false) ? 0 : 1;
        // With a single score, index 1 would read past the end, so the first one is taken. With an
        // empty list index 0 would be out of range too, which is why the assignment below tests
        // for that and uses the default.
        if (scores.size() < 2) {
            KVT::Common::KVTLogger::LogException("LoadMyData",
                                                 "GetAvailableWinScoresForPlayers(" +
                                                     std::to_string(players) +
                                                     ") returned fewer than 2 scores",
                                                 "RummyUserSettings.LoadMyData");
            index = 0;
        }
        game.winScorePointsSetting = scores.empty()
                                         ? RummyModelConsts::GetDefaultWinScoreForPlayers(players)
                                         : scores[index];
    } else {
        // Neither key is present, as in a new store. The default is that of the loaded number of
        // players, which need not be the 2 that ApplyLoadDefaults assumes.
        game.winScorePointsSetting = RummyModelConsts::GetDefaultWinScoreForPlayers(players);
    }
    game.autoHandSortingSetting =
        static_cast<Controller::RummyUserSettings::AutoHandSortingSetting>(
            LoadChecked(r, "autoHandSortingSetting", 2, Between(0, 2)));
    LoadBools(r, gameAfter_);
    // This game always starts with the modern style.
    usingModernStyleAssets = true;
}

// Merges the framework's settings and the style flag; the game's own tables and numbers are not
// touched. Each merge starts from the value in memory, so the current settings must be loaded
// before this runs.
void RummyAppUserSettings::MergeNewDataFromCloud(const KVTIStorageReader* newData,
                                                 const KVTIStorageReader* prevData) {
    KVT::Common::KVTDataMergeReader merge(newData, prevData);
    using Strategy = KVT::Common::MergeStrategy;
    // A cloud value the load would not take keeps the current setting, aloud.
    const auto currentHand = static_cast<std::int32_t>(handedness.value());
    // With the current hand Left (-1) and a merged 0, the check refuses the 0, logs it and gives
    // back -1. The comparison below then finds no change and raises no event.
    const auto hand = static_cast<KVTHandedness>(
        Checked("Handedness",
                merge.GetMergedInt(Strategy::Selection, currentHand, "Handedness",
                                   static_cast<std::int32_t>(KVTHandedness::Right)),
                currentHand, IsHandedness, "the current setting"));
    // Assigned (and so announced) only when the merge changes it.
    if (hand != handedness.value()) handedness.SetValue(hand);
    MergeBools(newData, prevData, frameworkBefore_);
    SetIsAudioEnabled(merge.GetMergedBool(framework.isAudioEnabled, "audioEnabled", true));
    const auto currentTap = static_cast<std::int32_t>(tapToMoveOption);
    tapToMoveOption = static_cast<KVTTapToMoveOption>(
        Checked("tapToMoveOption",
                merge.GetMergedInt(Strategy::Selection, currentTap, "tapToMoveOption", 0),
                currentTap, Between(0, 2), "the current setting"));
    MergeBools(newData, prevData, frameworkAfter_);
    const bool existing = isExistingUser && isExistingUser();
    // Kept from before the merge, because the avatar reload should run only when the style really
    // changes.
    const bool before = usingModernStyleAssets;
    usingModernStyleAssets =
        merge.GetMergedBool(usingModernStyleAssets, "UsingModernStyleAssets", !existing);
    if (usingModernStyleAssets != before && reloadAvatarAssetsFromStyleSwap)
        reloadAvatarAssetsFromStyleSwap(usingModernStyleAssets);
}

// Restores the framework settings that have a reset value, then the ones outside the tables. Rows
// without one, such as statusBar, and the whole of the game's settings keep what the player chose.
// The full-screen switch is kept as well.
void RummyAppUserSettings::ResetSettingsToDefaults() {
    handedness.SetValue(KVTHandedness::Right);
    for (auto* keys : {&frameworkBefore_, &frameworkAfter_})
        for (const auto& k : *keys)
            if (k.reset) *k.value = *k.reset;
    SetIsAudioEnabled(true);
    tapToMoveOption = KVTTapToMoveOption::Auto;
    // In memory only: the engine preference is written by the next save.
    supportedOrientation = KVTScreenOrientation::Auto;
    profileHeaderCollapsed = false;
    // Read before the flag is overwritten, so that assets already in the modern style are not
    // reloaded.
    const bool wasModern = usingModernStyleAssets;
    usingModernStyleAssets = true;
    if (!wasModern && reloadAvatarAssetsFromStyleSwap) reloadAvatarAssetsFromStyleSwap(true);
}

void RummyAppUserSettings::LoadEnginePlayerPrefValues(
    const KVT::Platform::KVTIPreferenceStore& prefs) {
    // The current value is the fallback, so a store without the key changes nothing. Any number
    // but 0 counts as on.
    androidFullscreenSetting =
        prefs.GetInt("AndroidFullscreen", androidFullscreenSetting ? 1 : 0) != 0;
    LoadSupportedOrientation(prefs);
}

void RummyAppUserSettings::LoadSupportedOrientation(
    const KVT::Platform::KVTIPreferenceStore& prefs) {
    // A missing key gives 2. A stored 7 lies outside 0 to 2, so it is logged and replaced by 2
    // before the cast, which would not refuse it.
    supportedOrientation = static_cast<KVTScreenOrientation>(
        Checked("SupportedUserOrientations", prefs.GetInt("SupportedUserOrientations", 2), 2,
                Between(0, 2)));
}

void RummyAppUserSettings::SaveEnginePlayerPrefValues(
    KVT::Platform::KVTIPreferenceStore& prefs) const {
    // Uses the same two keys and the same 1 and 0 form that the load methods read back.
    prefs.SetInt("SupportedUserOrientations", static_cast<std::int32_t>(supportedOrientation));
    prefs.SetInt("AndroidFullscreen", androidFullscreenSetting ? 1 : 0);
}

}  // namespace Rummy::App
