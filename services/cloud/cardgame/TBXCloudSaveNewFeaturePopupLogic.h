#pragma once
// The repeating reminders to sign in to cloud save, for players who never
// signed in: a list of schedule entries, each shown a number of times a
// number of days apart, started for players older than the feature (or
// already in a leagues tier above the first). The leagues manager offers it
// when its hub's points animation ends, saves it with its own data, merges
// it from the cloud and resets it with the account; it does so only while
// the game server's cloud client is there, which in this game it is not.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace TBX::Cloud {

struct RepeatingNewFeaturePopupSchedule {
    std::int32_t daysBetweenPopupRepeats = 0;
    std::int32_t maxTimesShowable = 0;
};

class TBXCloudSaveNewFeaturePopupLogic : public KVT::Common::KVTISaveable,
                                         public KVT::Common::KVTICloudSaveableAccountResettable {
public:
    static constexpr const char* ACTIVE_POPUP_SCHEDULE_INDEX_KEY = "ACTIVE_POPUP_SCHEDULE_INDEX";
    static constexpr const char* ACTIVE_POPUP_SCHEDULE_TIMES_SEEN_KEY =
        "ACTIVE_POPUP_SCHEDULE_TIMES_SEEN";
    static constexpr const char* LAST_SHOWN_POPUP_TIME_KEY = "LAST_SHOWN_POPUP_TIME";

    // Shows the reminder when one is due; whether it showed.
    bool AttemptToShowNewFeaturePopup();

    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }
    // The further schedule of the two wins; the later last-shown time is kept.
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newDataFromCloud,
                               KVT::Common::KVTIStorageReader& prevDataFromCloud) override;
    void ResetPlayerAccountData() override;

    // Whether a reminder is due; ends the schedule for a player who signed in.
    bool ShouldShowNewFeaturePopup();
    // Whether the current entry's days have passed since the last reminder,
    // with the current entry (empty outside the schedule).
    bool IsTimeToShowNextNewFeaturePopup(RepeatingNewFeaturePopupSchedule& entry) const;
    // Dotted numeric versions compared number by number; a missing number
    // counts below 0.
    static bool IsVersionLower(const std::string& version, const std::string& than);

    // Settings.
    std::string newFeatureAvailableVersionCutoff;
    std::vector<RepeatingNewFeaturePopupSchedule> newFeaturePopupSchedules;
    // State.
    std::int32_t activePopupScheduleIndex = -1;
    std::int32_t activePopupScheduleTimesSeen = 0;
    KVT::System::DateTime lastShownPopupTime = KVT::System::DateTime::MinValue();

    // The oldest app version that ran on this install (the game manager's).
    std::function<std::string()> oldestAppVersionRan;
    // The player's leagues tier; unset, the leagues manager's (0 without one).
    std::function<std::int32_t()> humanPlayerLeagueTier;
    // Shows the reminder: image, body text, entry point, first and second
    // button texts.
    std::function<void(const std::string&, const std::string&, const std::string&,
                       const std::string&, const std::string&)>
        showCloudSaveReminderPopup;

private:
    std::int32_t CurrentLeagueTier() const;
};

}  // namespace TBX::Cloud
