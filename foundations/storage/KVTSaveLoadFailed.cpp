/*
 * Ends the chain: a load that gets this far counts as successful with the store left as it is,
 * while a save is reported as failed.
 */
#include "foundations/storage/KVTSaveLoadFailed.h"

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/storage/KVTPlayerPrefsSaveLoad.h"
#include "foundations/storage/KVTSavePlaces.h"

namespace KVT::Common {

bool KVTSaveLoadFailed::AttemptLoad(KVTPlayerPrefs&) {
    if (KVTSavePlaces::EnginePrefs().HasKey(KVTPlayerPrefsSaveLoad::PLAYER_PREFS_SAVE_KEY)) {
        KVTPlayerPrefs::LogFailure(
            "FailedToLoadAll", "No file was loaded, and player prefs could not be loaded either.",
            nullptr);
    }
    // True keeps Load from going on to LoadFailed.
    return true;
}

bool KVTSaveLoadFailed::AttemptSave(std::string_view) {
    KVTPlayerPrefs::ReportError("All attempts to save has failed!");
    return false;
}

}  // namespace KVT::Common
