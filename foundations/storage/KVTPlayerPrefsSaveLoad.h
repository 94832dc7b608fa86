#pragma once
// The engine-preference place of the save chain: the blob of a save that no
// save file took, kept under "PlayerPrefsStorage" in the engine's preference
// store. It stays there until that store is emptied.
#include <string_view>

#include "foundations/storage/KVTSaveLoadChain.h"

namespace KVT::Common {

class KVTPlayerPrefsSaveLoad : public KVTSaveLoadChain {
public:
    static constexpr std::string_view PLAYER_PREFS_SAVE_KEY = "PlayerPrefsStorage";
    static constexpr std::string_view PLAYER_PREFS_METHOD_VALUE = "EnginePreferencesSave";

    using KVTSaveLoadChain::KVTSaveLoadChain;

    void LoadFailed() override {}
    bool AttemptLoad(KVTPlayerPrefs& store) override;
    bool AttemptSave(std::string_view blob) override;
    void SaveFailed() override {}

    static bool DoesPlayerPrefsSaveDataExist();
    // Empties (and flushes) the whole engine preference store.
    static void DeleteKnownPlayerDataFromPlayerPrefs();
};

}  // namespace KVT::Common
