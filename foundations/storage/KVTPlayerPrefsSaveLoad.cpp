/*
 * Keeps one encrypted save as a string in the engine's preference store and reads it back into a
 * KVTPlayerPrefs. Saving also records this place as the last one used, which LoadPrefs checks to
 * decide whether to read it before the files. Failed saves and unreadable blobs are reported
 * through KVTPlayerPrefs::LogFailure and end in false.
 */
#include "foundations/storage/KVTPlayerPrefsSaveLoad.h"

#include <stdexcept>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/storage/KVTSavePlaces.h"

namespace KVT::Common {

bool KVTPlayerPrefsSaveLoad::AttemptSave(std::string_view blob) {
    auto& prefs = KVTSavePlaces::EnginePrefs();
    try {
        prefs.SetString(PLAYER_PREFS_SAVE_KEY, blob);
        prefs.SetString(KVTPlayerPrefs::LAST_SAVE_METHOD_KEY, PLAYER_PREFS_METHOD_VALUE);
        // One flush covers the blob, the method record and the save counter that SavePrefs set
        // earlier.
        if (!prefs.Save()) throw std::runtime_error("the engine preference store was not flushed");
        // Kept for this run, but nothing reached the disk: not a save.
        if (!prefs.PersistsToDisk()) {
            throw std::runtime_error("the engine preference store is kept in memory only");
        }
    } catch (const std::exception& e) {
        KVTPlayerPrefs::LogFailure("PlayerPrefsSaveException",
                                   "An exception was thrown while saving into the engine's "
                                   "preference store",
                                   &e);
        return false;
    }
    return true;
}

bool KVTPlayerPrefsSaveLoad::AttemptLoad(KVTPlayerPrefs& store) {
    // Deserialize throws on a key already present, so leftover entries would make a good blob
    // fail.
    store.DeleteAll();
    auto& prefs = KVTSavePlaces::EnginePrefs();
    std::string blob = prefs.GetString(PLAYER_PREFS_SAVE_KEY);
    // Having no save here is normal, so nothing is reported.
    if (blob.empty()) return false;
    constexpr std::string_view kDescription =
        "Unknown exception thrown when loading from PlayerPrefs";
    try {
        auto plain = KVTPlayerPrefs::Decrypt(blob);
        if (plain && !plain->empty() && store.Deserialize(*plain)) return true;
    } catch (const std::exception& e) {
        KVTPlayerPrefs::LogFailure("PlayerPrefsLoadException", kDescription, &e);
    }
    // Also reached after a caught exception; during LoadPrefs the repeated type and description
    // are recognised and dropped.
    KVTPlayerPrefs::LogFailure("PlayerPrefsLoadException", kDescription, nullptr);
    return false;
}

bool KVTPlayerPrefsSaveLoad::DoesPlayerPrefsSaveDataExist() {
    return !KVTSavePlaces::EnginePrefs().GetString(PLAYER_PREFS_SAVE_KEY).empty();
}

// The save counter and the digest marker go too, not just the blob.
void KVTPlayerPrefsSaveLoad::DeleteKnownPlayerDataFromPlayerPrefs() {
    try {
        auto& prefs = KVTSavePlaces::EnginePrefs();
        prefs.DeleteAll();
        // Deleted data must stay deleted also if the app ends right after.
        prefs.Save();
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
    }
}

}  // namespace KVT::Common
