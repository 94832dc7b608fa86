/*
 * Stamps each outgoing save with a fresh transaction id and uses that id to choose the merge
 * baseline for a copy read back. CreateSubmittedDataToBeSentToCloud records the id in
 * deviceHistory before the store is built, and DetermineWhetherNeedsToMergeData later compares it
 * with the id found in the cloud copy. The history is loaded and saved with the base class's data,
 * so the comparison can still be made after a restart.
 */
#include "services/cloud/KVTCloudSaveClientAppleGallionContainer.h"

#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/util/KVTUtil.h"
#include "platform/crypto/KVTRandomId.h"

namespace KVT::Common {

KVTCloudSaveClientAppleGallionContainer::KVTCloudSaveClientAppleGallionContainer()
    : deviceHistory("AppleCloud_"), makeTransactionId(&Platform::RandomUuid) {}

void KVTCloudSaveClientAppleGallionContainer::LoadMyData(KVTIStorageReader& reader) {
    deviceHistory.LoadMyData(reader);
    KVTCloudSaveClientAppleCloudKit::LoadMyData(reader);
}

void KVTCloudSaveClientAppleGallionContainer::SaveMyData(KVTIStorageWriter& writer) {
    deviceHistory.SaveMyData(writer);
    KVTCloudSaveClientAppleCloudKit::SaveMyData(writer);
}

bool KVTCloudSaveClientAppleGallionContainer::HasSubmittedData() const {
    // A pending text without a recorded id does not count, and OnWriteAnswer then reports the
    // write as failed.
    return !submittedDataSentToCloud.empty() &&
           deviceHistory.GetLastTransactionSentOnThisDevice().has_value();
}

std::string KVTCloudSaveClientAppleGallionContainer::CreateSubmittedDataToBeSentToCloud() {
    // Only one write may be pending: the empty result makes SaveCurrentDataToCloud refuse, so the
    // pending text is not overwritten.
    if (!submittedDataSentToCloud.empty()) return {};
    // The id goes into the store that is sent, so the cloud copy names the
    // write that produced it.
    deviceHistory.SetLastTransactionForThisDevice(makeTransactionId());
    return BuildDataStringFromAppState();
}

KVTCloudSaveClientBase::MergeDecision
KVTCloudSaveClientAppleGallionContainer::DetermineWhetherNeedsToMergeData(
    const std::string& newCloudDataString, KVTPlayerPrefs& newDataFromCloud) {
    MergeDecision decision;
    const auto cloudTransaction =
        deviceHistory.RetrieveLastTransactionFromCloudForThisDevice(newDataFromCloud);
    const std::string cloudHash = KVTUtil::CalcMD5(newCloudDataString);
    const bool isNew = lastCloudDataMergedHash.empty() || lastCloudDataMergedHash != cloudHash;
    const bool hasSubmitted = !submittedDataSentToCloud.empty();
    if (hasSubmitted && cloudTransaction &&
        deviceHistory.GetLastTransactionSentOnThisDevice() == cloudTransaction) {
        // The cloud copy is this device's pending write.
        decision.cachedDataString = submittedDataSentToCloud;
        decision.hasDelayedSuccessfulSave = true;
        const std::string submittedHash = KVTUtil::CalcMD5(submittedDataSentToCloud);
        decision.merge = true;
        // Equal hashes mean the cloud returned exactly what was sent, so nothing is new to this
        // device.
        decision.encounteredNewData = submittedHash.empty() || submittedHash != cloudHash;
        return decision;
    }
    // The cloud lacks the pending write, so even a copy merged before is merged again, against the
    // last confirmed text.
    if (hasSubmitted) {
        decision.cachedDataString = lastConfirmedRemoteOnCloud;
        decision.merge = true;
        decision.encounteredNewData = isNew;
        return decision;
    }
    if (!isNew) return decision;
    decision.cachedDataString = lastConfirmedRemoteOnCloud;
    decision.encounteredNewData = true;
    decision.merge = true;
    return decision;
}

}  // namespace KVT::Common
