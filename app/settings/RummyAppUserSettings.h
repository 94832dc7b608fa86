#pragma once
// The user's settings as the save store holds them: the framework's, the
// card-game layer's and the game's keys, with their load defaults, the values
// an account reset restores, and the cloud merge of the shared ones. The
// values live in the records the rest of the game reads (the game manager's
// framework settings and the controller's game settings) plus the fields
// only the settings screens and features read, kept here.
//
// Two values, the supported orientation and the full-screen switch, live in
// the engine's preference store so that they are known before the save store
// is read.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/KVTScreenOrientation.h"
#include "app/settings/TBXUserSettings.h"
#include "foundations/containers/KVTWatchedValue.h"
#include "foundations/core/KVTISaveable.h"
#include "game/base/KVTTapToMoveOption.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/controller/services/RummyUserSettings.h"

namespace KVT::Platform {
class KVTIPreferenceStore;
}

namespace Rummy::App {

class RummyAppUserSettings : public KVT::Common::KVTISaveable, public KVT::Common::TBXUserSettings {
public:
    enum class KVTHandedness : std::int32_t { Left = -1, Right = 1 };
    using KVTScreenOrientation = KVT::Common::KVTScreenOrientation;
    using KVTTapToMoveOption = KVT::Common::KVTTapToMoveOption;
    static constexpr const char* automaticSortingIDName = "AutoHandSortingEnabled";

    // Every value starts at its load default, so a run that never loads the
    // store (none, or not yet read) plays with the settings a new player has.
    RummyAppUserSettings(KVT::Common::KVTUserSettings& framework,
                         Controller::RummyUserSettings& game);
    RummyAppUserSettings(const RummyAppUserSettings&) = delete;
    RummyAppUserSettings& operator=(const RummyAppUserSettings&) = delete;

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void MergeNewDataFromCloud(const KVT::Common::KVTIStorageReader* newData,
                               const KVT::Common::KVTIStorageReader* prevData);
    void ResetPlayerAccountData() { ResetSettingsToDefaults(); }
    void ResetSettingsToDefaults();

    void LoadEnginePlayerPrefValues(const KVT::Platform::KVTIPreferenceStore& prefs);
    void LoadSupportedOrientation(const KVT::Platform::KVTIPreferenceStore& prefs);
    void SaveEnginePlayerPrefValues(KVT::Platform::KVTIPreferenceStore& prefs) const;

    void SetIsAudioEnabled(bool enabled);

    // The person's hand. Every assignment (a load, a merge that changes it,
    // a reset, the right-hand mode switch) raises its value-changed event,
    // which the table's hands and the UI manager follow.
    KVT::Common::KVTWatchedValue<KVTHandedness> handedness{KVTHandedness::Right};
    // The ad manager's ad audio switch, when there is an ad manager.
    std::function<void(bool)> adAudioSwitch;
    // The engine preference store written with the settings (none: not written).
    std::shared_ptr<KVT::Platform::KVTIPreferenceStore> enginePreferences;
    // The card-game style swap, run when a merge or a reset changes the style.
    std::function<void(bool modern)> reloadAvatarAssetsFromStyleSwap;
    // The game manager's answer to whether this user ran an earlier version.
    std::function<bool()> isExistingUser;
    bool profileScreenViewable = false;

    // Framework fields that no other record holds.
    bool backButtonUndo = false;
    bool isReducedAnimationsEnabled = false;
    bool isReducedAudioEnabled = false;
    bool isStatusBarEnabled = false;
    KVTTapToMoveOption tapToMoveOption = KVTTapToMoveOption::Auto;
    bool cardDraggingEnabled = false;
    bool swipeToToggleToolbar = false;
    bool eventsEnabled = false;
    bool emphasizedHints = false;
    bool gameModeHeaderCollapsed = false, preferencesHeaderCollapsed = false,
         visualStylesHeaderCollapsed = false, informationHeaderCollapsed = false,
         dataHeaderCollapsed = false;
    KVTScreenOrientation supportedOrientation = KVTScreenOrientation::Auto;
    bool androidFullscreenSetting = true;
    // Card-game fields: usingModernStyleAssets and profileHeaderCollapsed.
    // Game fields beyond the controller's.
    bool relaxedModeSetting = false;
    bool statisticsNormalModeHeaderCollapsed = false, statisticsHardModeHeaderCollapsed = false,
         statisticsLeaguesModeHeaderCollapsed = false, statisticsOnlineModeHeaderCollapsed = false,
         statisticsLevelingHeaderCollapsed = false, gameRulesHeaderCollapsed = false,
         goalsHeaderCollapsed = false, rulesHeaderCollapsed = false,
         relaxedGamesHeaderCollapsed = false, customizeHeaderCollapsed = false;
    bool hasSeenAutomaticSortingPromptOrChangedSetting = false;
    bool confirmDiscards = false;
    bool warningMessagesEnabled = false;

    KVT::Common::KVTUserSettings& framework;
    Controller::RummyUserSettings& game;

private:
    void ApplyLoadDefaults();
    struct BoolKey {
        const char* key;
        bool* value;
        bool loadDefault;
        std::optional<bool> reset;  // none: an account reset keeps it
        bool merged;
        const bool* defaultFrom = nullptr;  // the load default is this value, when set
    };
    void LoadBools(KVT::Common::KVTIStorageReader& reader, const std::vector<BoolKey>& keys);
    void SaveBools(KVT::Common::KVTIStorageWriter& writer, const std::vector<BoolKey>& keys) const;
    void MergeBools(const KVT::Common::KVTIStorageReader* newData,
                    const KVT::Common::KVTIStorageReader* prevData,
                    const std::vector<BoolKey>& keys);
    // In store order: the framework keys before and after the audio and
    // tap-to-move keys, the game's keys before and after its integers.
    std::vector<BoolKey> frameworkBefore_, frameworkAfter_, gameBefore_, gameAfter_;
};

}  // namespace Rummy::App
