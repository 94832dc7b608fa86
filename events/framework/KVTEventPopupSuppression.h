#pragma once
// A kind's say over its own prompts: how often the player let its events
// pass (suppressed from the third time) and the do-not-show check box. Saved
// and cloud-merged under the kind's storage prefix.
#include <cstdint>
#include <string>
#include <string_view>

namespace KVT::Common {
class KVTIStorageReader;
class KVTIStorageWriter;
}  // namespace KVT::Common

namespace KVT::Events {

class KVTEventPopupSuppression {
public:
    static constexpr const char* EVENT_PROMPT_NOTIFICATION_FLAG_ENABLED_KEY =
        "eventPopupNotificationFlagEnabled";

    bool IsEventSuppressed() const {
        return eventIgnoredCounter_ >= timesToIgnoreForEventSuppression ||
               doNotShowEventPromptsChecked_;
    }
    void IncrementEventIgnoredCounter() { ++eventIgnoredCounter_; }
    void ResetEventIgnoredCounter() { eventIgnoredCounter_ = 0; }
    void SetDoNotShowEventPromptsChecked(bool argIsFlagEnabled) {
        doNotShowEventPromptsChecked_ = argIsFlagEnabled;
    }
    std::int32_t eventIgnoredCounter() const { return eventIgnoredCounter_; }
    bool doNotShowEventPromptsChecked() const { return doNotShowEventPromptsChecked_; }

    void SaveMyData(Common::KVTIStorageWriter& argWriter,
                    std::string_view argEventsTypePrefix) const;
    void LoadMyData(const Common::KVTIStorageReader& argReader,
                    std::string_view argEventsTypePrefix);
    // The counter becomes the cloud's plus what changed here since the
    // previous cloud copy (never below 0), or the larger of both during a
    // free-transfer merge; the flag follows the cloud only when the cloud's
    // changed. Nothing changes when the new cloud copy has no counter.
    void MergeNewDataFromCloud(const Common::KVTIStorageReader& newDataFromCloud,
                               const Common::KVTIStorageReader& prevDataFromCloud,
                               std::string_view argEventsTypePrefix,
                               bool isPerformingFreeTransferMerge = false);

    const std::int32_t timesToIgnoreForEventSuppression = 3;
    const std::string eventIgnoredCounterBaseKey = "EventIgnoredCounterKey";

private:
    std::int32_t eventIgnoredCounter_ = 0;
    bool doNotShowEventPromptsChecked_ = false;
};

}  // namespace KVT::Events
