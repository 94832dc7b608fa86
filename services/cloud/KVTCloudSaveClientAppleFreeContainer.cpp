/*
 * Exports data for another edition without ever taking in a cloud copy of its own. A request to
 * load and save goes straight to saving, and a request to load fails at once. The text to upload
 * is built in a temporary store filled by the game manager, while the merge decision answers yes
 * from the last confirmed copy.
 */
#include "services/cloud/KVTCloudSaveClientAppleFreeContainer.h"

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTPlayerPrefs.h"
#include "services/cloud/KVTCloudSaveManager.h"

namespace KVT::Common {

KVTCloudSaveClientAppleFreeContainer* KVTCloudSaveClientAppleFreeContainer::instance() {
    auto* manager = KVTCloudSaveManager::instance();
    return manager ? manager->GetClient<KVTCloudSaveClientAppleFreeContainer>() : nullptr;
}

void KVTCloudSaveClientAppleFreeContainer::LoadMyData(KVTIStorageReader& reader) {
    KVTCloudSaveClientAppleCloudKit::LoadMyData(reader);
    // The current value serves as the default, so a store without this key leaves it unchanged,
    // initially true.
    needsToConfirmMergeDataFromFreeToGallion =
        reader.GetBool(NEEDS_TO_CONFIRM_MERGE_DATA_FROM_FREE_TO_GALLION_KEY,
                       needsToConfirmMergeDataFromFreeToGallion);
}

void KVTCloudSaveClientAppleFreeContainer::SaveMyData(KVTIStorageWriter& writer) {
    KVTCloudSaveClientAppleCloudKit::SaveMyData(writer);
    writer.SetBool(NEEDS_TO_CONFIRM_MERGE_DATA_FROM_FREE_TO_GALLION_KEY,
                   needsToConfirmMergeDataFromFreeToGallion);
}

void KVTCloudSaveClientAppleFreeContainer::LoadLatestAndSaveToCloud(CloudSaveType rules) {
    SaveCurrentDataToCloud(rules);
}

void KVTCloudSaveClientAppleFreeContainer::LoadLastSaveFileFromCloud(LoadCompletion onComplete) {
    if (onComplete)
        onComplete(false, CloudLoadResult::UnknownError,
                   "Unable to load Gallion save file from iCloud due to access permissions");
}

bool KVTCloudSaveClientAppleFreeContainer::SaveCurrentDataToCloud(CloudSaveType rules) {
    // Nothing is written for an account switch, and the caller learns this from the false result.
    if (rules == CloudSaveType::SaveForAccountSwitch) return false;
    return KVTCloudSaveClientAppleCloudKit::SaveCurrentDataToCloud(rules);
}

KVTCloudSaveClientBase::MergeDecision
KVTCloudSaveClientAppleFreeContainer::DetermineWhetherNeedsToMergeData(const std::string&,
                                                                       KVTPlayerPrefs&) {
    // Both arguments are ignored: the answer is to merge, even when the data is the same as
    // before.
    MergeDecision decision;
    decision.merge = true;
    decision.cachedDataString = lastConfirmedRemoteOnCloud;
    decision.encounteredNewData = true;
    return decision;
}

std::string KVTCloudSaveClientAppleFreeContainer::CreateSubmittedDataToBeSentToCloud() {
    try {
        KVTPlayerPrefs store;
        // Without a game manager the store stays empty but is still serialized, so that result
        // differs from the empty text returned after an exception.
        if (auto* game = KVTGameManagerBase::instance()) game->SaveFreeToGallionCloudData(store);
        return store.SerializeAndCompress();
    } catch (const std::exception& e) {
        KVTLogger::LogException("CloudSaveBuildFailed", "the free edition's export failed", &e);
        return {};
    }
}

}  // namespace KVT::Common
