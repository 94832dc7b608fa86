/*
 * Saves, loads and cloud-merges one event kind's ignored-prompt counter and do-not-show flag. Each
 * stored key is the caller's prefix plus a base key, so a save and a later load must be given the
 * same prefix. Loading clamps the counter through the key table, and the merge reuses that load
 * for both cloud copies before combining them with the values held here.
 */
#include "events/framework/KVTEventPopupSuppression.h"

#include <algorithm>
#include <limits>

#include "foundations/storage/KVTDataMergeReader.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace KVT::Events {

namespace {
std::string Key(std::string_view prefix, std::string_view key) {
    return std::string(prefix) + std::string(key);
}

// The prompts ignored in a row, under every kind's prefix ("*"): far fewer
// than this.
const Common::KVTStoredKeyTable kStoredKeys{"KVTEventPopupSuppression",
                                            {{"*EventIgnoredCounterKey", 0, 1000000}}};
}  // namespace

void KVTEventPopupSuppression::SaveMyData(Common::KVTIStorageWriter& argWriter,
                                          std::string_view argEventsTypePrefix) const {
    argWriter.SetInt(Key(argEventsTypePrefix, eventIgnoredCounterBaseKey), eventIgnoredCounter_);
    argWriter.SetBool(Key(argEventsTypePrefix, EVENT_PROMPT_NOTIFICATION_FLAG_ENABLED_KEY),
                      doNotShowEventPromptsChecked_);
}

void KVTEventPopupSuppression::LoadMyData(const Common::KVTIStorageReader& argReader,
                                          std::string_view argEventsTypePrefix) {
    const std::string counterKey = Key(argEventsTypePrefix, eventIgnoredCounterBaseKey);
    // The table entry begins with a wildcard, so Clamp gets the whole prefixed key. A missing
    // counter reads as 0.
    eventIgnoredCounter_ = kStoredKeys.Clamp(counterKey, argReader.GetInt(counterKey, 0));
    doNotShowEventPromptsChecked_ = argReader.GetBool(
        Key(argEventsTypePrefix, EVENT_PROMPT_NOTIFICATION_FLAG_ENABLED_KEY), false);
}

void KVTEventPopupSuppression::MergeNewDataFromCloud(
    const Common::KVTIStorageReader& newDataFromCloud,
    const Common::KVTIStorageReader& prevDataFromCloud, std::string_view argEventsTypePrefix,
    bool isPerformingFreeTransferMerge) {
    // The counter key stands for the whole record: without it a stored flag is not merged either.
    if (!newDataFromCloud.HasKey(Key(argEventsTypePrefix, eventIgnoredCounterBaseKey))) return;
    // Missing previous data loads as 0 and false, so the full local count is then added to the
    // cloud's.
    KVTEventPopupSuppression previous;
    previous.LoadMyData(prevDataFromCloud, argEventsTypePrefix);
    KVTEventPopupSuppression cloud;
    cloud.LoadMyData(newDataFromCloud, argEventsTypePrefix);
    // The larger count wins instead of a sum: 5 here and 4 in the cloud give 5.
    if (isPerformingFreeTransferMerge) {
        eventIgnoredCounter_ = std::max(eventIgnoredCounter_, cloud.eventIgnoredCounter_);
    } else {
        // In 64 bits, so that stored extremes cannot overflow.
        const std::int64_t merged =
            std::int64_t{cloud.eventIgnoredCounter_} +
            (std::int64_t{eventIgnoredCounter_} - previous.eventIgnoredCounter_);
        // With 5 here, 2 previously and 4 in the cloud, the result is 4 + (5 - 2) = 7. After a
        // reset here, 0, 3 and 1 give -2, which becomes 0. Clamping first keeps the cast in range.
        eventIgnoredCounter_ = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(merged, 0, std::numeric_limits<std::int32_t>::max()));
    }
    doNotShowEventPromptsChecked_ = Common::KVTDataMergeReader::GetSelectionMergeValue(
        doNotShowEventPromptsChecked_, cloud.doNotShowEventPromptsChecked_,
        previous.doNotShowEventPromptsChecked_);
}

}  // namespace KVT::Events
