/*
 * Decides when to remind a player who has never signed in about cloud saving, by walking through a
 * list of schedule entries. The index is -1 before the start, then the active entry, and the
 * list's size or more once finished; beside it stand the times this entry was shown and the time
 * of the last popup. ShouldShowNewFeaturePopup starts or ends the schedule,
 * AttemptToShowNewFeaturePopup shows the popup and advances it. All three values are saved, and a
 * cloud merge only moves them forward.
 */
#include "services/cloud/cardgame/TBXCloudSaveNewFeaturePopupLogic.h"

#include <charconv>

#include "competition/services/TBXILeaguesManager.h"
#include "content/localization/TextByKeyName.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIAuthenticationManager.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"

namespace TBX::Cloud {

namespace {

using KVT::System::DateTime;

// Without an authentication manager the player counts as never signed in.
bool HasEverSignedIn() {
    const auto* auth = KVT::Common::KVTIAuthenticationManager::instance();
    return auth != nullptr && auth->HasEverLoggedIn();
}

// A missing or empty text falls back to the key itself, so the popup never gets a blank string.
std::string Text(const char* key) {
    const std::string* text = KVT::Content::FindTextByKeyName(key);
    return text && !text->empty() ? *text : std::string(key);
}

// "5.10.2" gives 5, 10, 2. A part that does not start with a number gives 0, and an empty version
// gives a single 0.
std::vector<long long> VersionNumbers(const std::string& version) {
    std::vector<long long> numbers;
    std::size_t start = 0;
    while (start <= version.size()) {
        const std::size_t end = std::min(version.find('.', start), version.size());
        long long n = 0;
        std::from_chars(version.data() + start, version.data() + end, n);
        numbers.push_back(n);
        start = end + 1;
    }
    return numbers;
}

}  // namespace

// A supplied function takes precedence over the leagues manager; with neither, the tier is 0,
// which does not count as having climbed.
std::int32_t TBXCloudSaveNewFeaturePopupLogic::CurrentLeagueTier() const {
    if (humanPlayerLeagueTier) return humanPlayerLeagueTier();
    const auto* leagues = TBX::Leagues::TBXILeaguesManager::instance();
    return leagues ? leagues->GetHumanPlayerCurrentLeagueTier() : 0;
}

bool TBXCloudSaveNewFeaturePopupLogic::IsVersionLower(const std::string& version,
                                                      const std::string& than) {
    const auto a = VersionNumbers(version);
    const auto b = VersionNumbers(than);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // Parts compare as numbers, so 1.9 is lower than 1.10. A missing part is -1, below an
        // explicit 0, so 1.2 is lower than 1.2.0.
        const long long x = i < a.size() ? a[i] : -1;
        const long long y = i < b.size() ? b[i] : -1;
        if (x != y) return x < y;
    }
    return false;
}

// Not a pure query: it can change the index that gets saved.
bool TBXCloudSaveNewFeaturePopupLogic::ShouldShowNewFeaturePopup() {
    const auto count = static_cast<std::int32_t>(newFeaturePopupSchedules.size());
    if (HasEverSignedIn()) {
        // Signing in puts the index past the last entry, which ends the reminders.
        activePopupScheduleIndex = count;
        return false;
    }
    if (activePopupScheduleIndex < 0) {
        if (count == 0) return false;
        // With no version source the text is empty and reads as 0, so the player counts as older
        // than a cutoff such as 1.5.
        const std::string oldest = oldestAppVersionRan ? oldestAppVersionRan() : std::string();
        const bool olderPlayer = IsVersionLower(oldest, newFeatureAvailableVersionCutoff);
        const bool climbed = CurrentLeagueTier() > 0;
        // The index stays -1, so a player who qualifies later, by reaching a higher tier, still
        // starts the schedule.
        if (!olderPlayer && !climbed) return false;
        activePopupScheduleIndex = 0;
        return true;
    }
    if (activePopupScheduleIndex >= count) return false;
    RepeatingNewFeaturePopupSchedule entry;
    return IsTimeToShowNextNewFeaturePopup(entry);
}

bool TBXCloudSaveNewFeaturePopupLogic::IsTimeToShowNextNewFeaturePopup(
    RepeatingNewFeaturePopupSchedule& entry) const {
    const auto count = static_cast<std::int32_t>(newFeaturePopupSchedules.size());
    if (activePopupScheduleIndex < 0 || activePopupScheduleIndex >= count) {
        entry = {};
        return false;
    }
    entry = newFeaturePopupSchedules[static_cast<std::size_t>(activePopupScheduleIndex)];
    const double days = (KVT::Common::KVTDateTime::Now() - lastShownPopupTime).TotalDays();
    // Only whole days count: after 2.9 days an entry asking for 3 still waits.
    return static_cast<long long>(days) >= entry.daysBetweenPopupRepeats;
}

bool TBXCloudSaveNewFeaturePopupLogic::AttemptToShowNewFeaturePopup() {
    if (!KVT::Common::KVTCloudSaveClientQVCloud::IsFeatureAvailable() || HasEverSignedIn())
        return false;
    // Must come before the time check, which refuses an index of -1; this call is what moves it to
    // 0.
    if (!ShouldShowNewFeaturePopup()) return false;
    RepeatingNewFeaturePopupSchedule entry;
    if (!IsTimeToShowNextNewFeaturePopup(entry)) return false;
    if (showCloudSaveReminderPopup)
        showCloudSaveReminderPopup("Message Box Images/img_messagebox_leagues_rebalance",
                                   Text("TBX_CLOUD_SAVE_REMINDER_BODY_TEXT"), "NewFeaturePopup",
                                   Text("MAYBE_LATER"),
                                   Text("TBX_CLOUD_SAVE_REMINDER_SIGN_IN_BUTTON_TEXT"));
    lastShownPopupTime = KVT::Common::KVTDateTime::Now();
    // With a maximum of 2, the first popup leaves the count at 1 and the second moves on to the
    // next entry with the count at 0.
    if (++activePopupScheduleTimesSeen >= entry.maxTimesShowable) {
        ++activePopupScheduleIndex;
        activePopupScheduleTimesSeen = 0;
    }
    return true;
}

void TBXCloudSaveNewFeaturePopupLogic::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // The defaults are the state of a schedule that has not started, the same one
    // ResetPlayerAccountData restores.
    activePopupScheduleIndex = reader.GetInt(ACTIVE_POPUP_SCHEDULE_INDEX_KEY, -1);
    activePopupScheduleTimesSeen = reader.GetInt(ACTIVE_POPUP_SCHEDULE_TIMES_SEEN_KEY, 0);
    lastShownPopupTime = reader.GetDateTime(LAST_SHOWN_POPUP_TIME_KEY, DateTime::MinValue());
}

void TBXCloudSaveNewFeaturePopupLogic::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(ACTIVE_POPUP_SCHEDULE_INDEX_KEY, activePopupScheduleIndex);
    writer.SetInt(ACTIVE_POPUP_SCHEDULE_TIMES_SEEN_KEY, activePopupScheduleTimesSeen);
    writer.SetDateTime(LAST_SHOWN_POPUP_TIME_KEY, lastShownPopupTime);
}

// The copy further along the schedule wins, and counts are never added. Local entry 1 seen twice
// against cloud entry 2 seen 0 times gives entry 2 with 0; against cloud entry 1 seen 3 times it
// gives 3. Cloud data without these keys changes nothing.
void TBXCloudSaveNewFeaturePopupLogic::MergeNewDataFromCloud(
    KVT::Common::KVTIStorageReader& newDataFromCloud, KVT::Common::KVTIStorageReader&) {
    const std::int32_t index = newDataFromCloud.GetInt(ACTIVE_POPUP_SCHEDULE_INDEX_KEY, -1);
    const std::int32_t seen = newDataFromCloud.GetInt(ACTIVE_POPUP_SCHEDULE_TIMES_SEEN_KEY, 0);
    const DateTime time =
        newDataFromCloud.GetDateTime(LAST_SHOWN_POPUP_TIME_KEY, DateTime::MinValue());
    if (activePopupScheduleIndex < index) {
        activePopupScheduleIndex = index;
        activePopupScheduleTimesSeen = seen;
    } else if (activePopupScheduleIndex == index && activePopupScheduleTimesSeen < seen) {
        activePopupScheduleTimesSeen = seen;
    }
    // Taken separately from the index, so the wait runs from the latest popup on either side.
    if (time > lastShownPopupTime) lastShownPopupTime = time;
}

void TBXCloudSaveNewFeaturePopupLogic::ResetPlayerAccountData() {
    activePopupScheduleIndex = -1;
    activePopupScheduleTimesSeen = 0;
    lastShownPopupTime = DateTime::MinValue();
}

}  // namespace TBX::Cloud
