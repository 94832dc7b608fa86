#include "events/framework/KVTEventPopupSuppression.h"

#include <algorithm>
#include <limits>

#include "foundations/storage/KVTDataMergeReader.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Events {

namespace {
std::string Key(std::string_view prefix, std::string_view key) {
    return std::string(prefix) + std::string(key);
}
}  // namespace

void KVTEventPopupSuppression::SaveMyData(Common::KVTIStorageWriter& argWriter,
                                          std::string_view argEventsTypePrefix) const {
    argWriter.SetInt(Key(argEventsTypePrefix, eventIgnoredCounterBaseKey), eventIgnoredCounter_);
    argWriter.SetBool(Key(argEventsTypePrefix, EVENT_PROMPT_NOTIFICATION_FLAG_ENABLED_KEY),
                      doNotShowEventPromptsChecked_);
}

void KVTEventPopupSuppression::LoadMyData(const Common::KVTIStorageReader& argReader,
                                          std::string_view argEventsTypePrefix) {
    eventIgnoredCounter_ =
        argReader.GetInt(Key(argEventsTypePrefix, eventIgnoredCounterBaseKey), 0);
    doNotShowEventPromptsChecked_ = argReader.GetBool(
        Key(argEventsTypePrefix, EVENT_PROMPT_NOTIFICATION_FLAG_ENABLED_KEY), false);
}

void KVTEventPopupSuppression::MergeNewDataFromCloud(
    const Common::KVTIStorageReader& newDataFromCloud,
    const Common::KVTIStorageReader& prevDataFromCloud, std::string_view argEventsTypePrefix,
    bool isPerformingFreeTransferMerge) {
    if (!newDataFromCloud.HasKey(Key(argEventsTypePrefix, eventIgnoredCounterBaseKey))) return;
    KVTEventPopupSuppression previous;
    previous.LoadMyData(prevDataFromCloud, argEventsTypePrefix);
    KVTEventPopupSuppression cloud;
    cloud.LoadMyData(newDataFromCloud, argEventsTypePrefix);
    if (isPerformingFreeTransferMerge) {
        eventIgnoredCounter_ = std::max(eventIgnoredCounter_, cloud.eventIgnoredCounter_);
    } else {
        // In 64 bits, so that stored extremes cannot overflow.
        const std::int64_t merged =
            std::int64_t{cloud.eventIgnoredCounter_} +
            (std::int64_t{eventIgnoredCounter_} - previous.eventIgnoredCounter_);
        eventIgnoredCounter_ = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(merged, 0, std::numeric_limits<std::int32_t>::max()));
    }
    doNotShowEventPromptsChecked_ = Common::KVTDataMergeReader::GetSelectionMergeValue(
        doNotShowEventPromptsChecked_, cloud.doNotShowEventPromptsChecked_,
        previous.doNotShowEventPromptsChecked_);
}

}  // namespace KVT::Events
