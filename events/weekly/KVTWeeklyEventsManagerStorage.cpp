// [SECTION] Persistence, the edition export, the cloud merge, the checked
// remote configuration and the support restore link of the weekly events.
#include <algorithm>
#include <charconv>

#include "events/framework/KVTEventStoredKeys.h"
#include "events/weekly/KVTWeeklyCalendar.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTStoredDate.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTStoredRange.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/crypto/KVTCrypto.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace KVT::Events {

using Common::KVTIStorageReader;
using Common::KVTIStorageWriter;
using Common::KVTLogger;
using System::DateTime;

namespace {
// These texts are named once because several methods below use the same one to write and to read.
// Changing a text cuts the app off from values already stored under the old one, so LoadMyData
// would fall back to its defaults for them.
constexpr const char* DEALS_COMPLETED_KEY = "WeeklyEventDealsCompleted";
// The prefix ends in a dot because the field name follows it directly: with the probe key below,
// the current objective is looked up as "KVTWeeklyEventsManager.CurrentDealObjective.GoalId".
constexpr const char* CURRENT_OBJECTIVE_PREFIX = "KVTWeeklyEventsManager.CurrentDealObjective.";
constexpr const char* NEXT_OBJECTIVE_PREFIX = "KVTWeeklyEventsManager.NextDealObjective.";
// Holds the ticks of nextEventRefreshTime. In cloud data it also tells which week the progress
// belongs to, as MergeNewDataFromCloud takes over deals only when both sides have the same ticks.
constexpr const char* REFRESH_KEY = "WeeklyEventRefresh";
constexpr const char* DEALS_IN_EVENT_KEY = "DealsInCurrentlyWeeklyEvent";
// Serves both as the storage key of currentBlockerLevelDistance and as the remote configuration
// parameter read in LoadFirebaseRemoteConfigData, so a new text here changes both at once.
constexpr const char* BLOCKER_DISTANCE_KEY = "saga_map_blocker_level_distance";
// The probe key of a stored deal objective.
constexpr const char* OBJECTIVE_PROBE_KEY = "GoalId";

// Far more deals, replays and objective kinds than a week's event holds.
constexpr std::int64_t kMaxStoredDeals = 100000;
// Limits for whole numbers and times read from storage, looked up by key in LoadMyData. Each key
// that it hands to Clamp, ClampDate or IsNotSet has its row here, so a new stored number needs a
// new row as well. The two paces are floats and are bounded with StoredClamp and kMaxStoredPace
// instead.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTWeeklyEventsManager",
    {{DEALS_COMPLETED_KEY, 0, kMaxStoredDeals},
     {DEALS_IN_EVENT_KEY, 0, kMaxStoredDeals},
     {"NumReplaysCurrentObjective", 0, kMaxStoredDeals},
     {"ActiveEventObjectiveType", 0, 1000},
     // -1: no blocker.
     {BLOCKER_DISTANCE_KEY, -1, kMaxStoredDeals},
     // Times stored as their ticks, and dates.
     {REFRESH_KEY, Common::kEarliestStoredDateTicks, Common::kLatestStoredDateTicks},
     {"TutorialEndDate", Common::kEarliestStoredDateTicks, Common::kLatestStoredDateTicks},
     {"DelayStartDateForNewUsers", Common::kEarliestStoredDateTicks, Common::kLatestStoredDateTicks,
      true}}};
// A pace of deals a day; -1 when there was no event.
constexpr float kMaxStoredPace = 100000.0f;

// Writes the levels with commas and no spaces, so {3, 7, 12} becomes "3,7,12" and an empty list
// becomes an empty text. The comma has to match the divider that LoadMyData passes to
// FormatListOfLevelsFromString, and a space would make a piece fail ParseDecimal.
std::string JoinLevels(const std::vector<std::int32_t>& levels) {
    std::string text;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(levels[i]);
    }
    return text;
}

// Accepts a text only if the whole of it is one number that fits 32 bits: "12" passes, while
// "12x", " 12", "+12" and an empty text fail. On "12x" from_chars has already put 12 into value
// before the end check fails, so callers must overwrite value when this returns false.
bool ParseDecimal(std::string_view text, std::int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}
}  // namespace

// Cuts the text at each divider and keeps one entry per piece, so positions in the list stay the
// same even where a piece is not a number. "2,x,7" gives {2, 0, 7}, "3," gives {3, 0}, and an
// empty text gives {0}, because a piece is pushed before the end is tested.
std::vector<std::int32_t> KVTWeeklyEventsManager::FormatListOfLevelsFromString(
    std::string_view text, char divider) {
    std::vector<std::int32_t> levels;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(divider, start);
        const std::string_view piece = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::int32_t value = 0;
        // Needed although value starts at 0, since a failed parse can leave the leading digits in
        // it.
        if (!ParseDecimal(piece, value)) value = 0;
        levels.push_back(value);
        if (end == std::string_view::npos) break;
        // After a trailing divider, start equals the text's length, which substr still accepts and
        // answers with an empty piece.
        start = end + 1;
    }
    return levels;
}

// Writes the full local state under the keys that LoadMyData reads back. An objective that is not
// set writes nothing, and a load that finds no probe key leaves that slot empty. The archives and
// the saga map controller add their own data through the same writer.
void KVTWeeklyEventsManager::SaveMyData(KVTIStorageWriter& w) {
    w.SetInt(DEALS_COMPLETED_KEY, dealsCompleted);
    w.SetBool("WeeklyEventStarted", eventStarted);
    if (currentDealObjective)
        w.SaveMyDataWithPrefix(*currentDealObjective, CURRENT_OBJECTIVE_PREFIX);
    if (nextDealObjective) w.SaveMyDataWithPrefix(*nextDealObjective, NEXT_OBJECTIVE_PREFIX);
    w.SetLong(REFRESH_KEY, nextEventRefreshTime.Ticks());
    // MinValue stands for "no end date" in memory and is stored as 0, which LoadMyData turns back
    // into MinValue before any range is applied.
    w.SetLong("TutorialEndDate",
              tutorialEndDate == DateTime::MinValue() ? 0 : tutorialEndDate.Ticks());
    w.SetInt("NumReplaysCurrentObjective", numReplaysOfCurrentObjective);
    archives.SaveMyData(w);
    w.SetFloat("PaceOfPrevWeeklyEvent", paceOfPrevEvent);
    w.SetFloat("PaceOfTwicePrevWeeklyEvent", paceOfTwicePrevEvent);
    w.SetInt(DEALS_IN_EVENT_KEY, dealsInCurrentEvent);
    w.SetString("EventBadgeLevels", JoinLevels(dealsToBadgeStatus));
    w.SetString("EventDecorationLevels", JoinLevels(dealsToDecorationNodeStatus));
    w.SetBool("HasShownNewEventPopupForCurrWeeklyEvent", shouldShowNewEventPopupForCurrEvent);
    w.SetBool("HasShownEndEventPopupForCurrWeeklyEvent", shouldShowEndEventPopupForCurrEvent);
    w.SetBool("HasShownEndingSoonPopupForCurrentEvent", hasShownEndingSoonPopupForCurrentEvent);
    w.SetBool("EndingSoonPopupHighPriority", endingSoonPopupHighPriority);
    w.SetDateTime("WeeklyEventsLatestDateTimeEver", latestDateTimeEver);
    w.SetDateTime("DelayStartDateForNewUsers", delayedStartDate);
    // Stores the delay as passed once its date is reached, even if the member has not been set
    // yet. After that, a clock set back cannot make the next session wait for the start again.
    w.SetBool("DelayStartHasPassed", delayedStartHasPassed || delayedStartDate <= Now());
    w.SetInt("ActiveEventObjectiveType", activeObjectiveType);
    if (sagaMapWorldSpaceController) sagaMapWorldSpaceController->SaveMyData(w);
    w.SetInt(BLOCKER_DISTANCE_KEY, currentBlockerLevelDistance);
}

// Fills the slot from the values stored under the prefix, for local and cloud data alike. The slot
// is emptied first, so both early returns leave it without an objective instead of keeping the one
// it had. An objective whose backing goal is not found after loading is dropped with a warning.
void KVTWeeklyEventsManager::LoadObjectiveFrom(KVTIStorageReader& r, std::string_view prefix,
                                               std::optional<KVTDealObjective>& slot) {
    slot.reset();
    if (!r.HasKey(std::string(prefix) + OBJECTIVE_PROBE_KEY)) return;
    KVTDealObjective objective;
    r.LoadMyDataWithPrefix(objective, prefix);
    if (!objective.backingGoal()) {
        KVTLogger::LogWarningFormat("Weekly events: dropped the stored objective \"{0}\".",
                                    objective.ToString());
        return;
    }
    slot = std::move(objective);
}

// Restores the state in an order that matters: the latest known time before the refresh time that
// falls back on it, the default levels before the stored ones replace them, and the week's deal
// total before the completed count is cut to it. Missing keys mostly get a default, while a few
// members keep the value they had.
void KVTWeeklyEventsManager::LoadMyData(KVTIStorageReader& r) {
    // The completed count also marks whether there is progress to read. Without it the count and
    // both objectives stay as they are in memory.
    if (r.HasKey(DEALS_COMPLETED_KEY)) {
        dealsCompleted = kStoredKeys.Clamp(DEALS_COMPLETED_KEY, r.GetInt(DEALS_COMPLETED_KEY, 0));
        LoadObjectiveFrom(r, CURRENT_OBJECTIVE_PREFIX, currentDealObjective);
        LoadObjectiveFrom(r, NEXT_OBJECTIVE_PREFIX, nextDealObjective);
    }
    eventStarted = r.GetBool("WeeklyEventStarted", false);
    const DateTime now = Now();
    latestDateTimeEver =
        EventStoredKeys::StoredLatestDateTimeEver(r, "WeeklyEventsLatestDateTimeEver", now);
    // Keeps this time from running backwards: if the device clock is behind the stored time, the
    // stored one stays and becomes the session start too.
    if (now > latestDateTimeEver) latestDateTimeEver = now;
    sessionStartDate = latestDateTimeEver;
    if (r.HasKey(REFRESH_KEY)) {
        // 0: the time before the first refresh, kept; any other in the
        // range a save holds.
        const std::int64_t ticks = r.GetLong(REFRESH_KEY, latestDateTimeEver.Ticks());
        DateTime stored(kStoredKeys.IsNotSet(REFRESH_KEY, ticks, 0)
                            ? 0
                            : kStoredKeys.Clamp(REFRESH_KEY, ticks));
        // Realign to the schedule: back to the week's refresh day, and the
        // whole hours off the refresh hour away (minutes and seconds stay).
        const int weekday = static_cast<int>(stored.DayOfWeek());
        // Suppose the refresh day is 2. A stored day 5 at 14:25:10 goes back 3 days and 14 hours,
        // to day 2 at 00:25:10. A stored day 1 is not above 2, so it keeps its date and only loses
        // its hours.
        const int refreshDay = static_cast<int>(WEEKLY_EVENT_REFRESH_DAY_OF_WEEK());
        if (weekday > refreshDay) stored = stored.AddDays(-(weekday - refreshDay));
        if (stored.Hour() >= 1) stored = stored.AddHours(-stored.Hour());
        nextEventRefreshTime = stored;
    } else {
        // With no stored refresh time, the next refresh is due at the latest known time, that is,
        // now or the later time remembered from before.
        nextEventRefreshTime = latestDateTimeEver;
    }
    numReplaysOfCurrentObjective =
        kStoredKeys.Clamp("NumReplaysCurrentObjective", r.GetInt("NumReplaysCurrentObjective", 0));
    // Set before the archives load, so that they have the number of event definitions at hand
    // while reading their own data. Without event data the number is 0.
    archives.definitionCount =
        weeklyEventsData ? static_cast<std::int32_t>(weeklyEventsData->eventDefinitions.size()) : 0;
    archives.LoadMyData(r);
    if (r.HasKey("TutorialEndDate")) {
        // 0: no end date; any other time in the range a save holds.
        const std::int64_t ticks = r.GetLong("TutorialEndDate", 0);
        tutorialEndDate = kStoredKeys.IsNotSet("TutorialEndDate", ticks, 0)
                              ? DateTime::MinValue()
                              : DateTime(kStoredKeys.Clamp("TutorialEndDate", ticks));
    }
    // Comes after the completed count and the tutorial end date have been restored, so the answer
    // does not rest on the values from before the load.
    if (tutorialType == TutorialType::Date) isTutorialActive = IsTutorialActive(dealsCompleted);
    paceOfPrevEvent = Common::StoredClamp(
        "PaceOfPrevWeeklyEvent", r.GetFloat("PaceOfPrevWeeklyEvent", -1.0f), -1.0f, kMaxStoredPace);
    paceOfTwicePrevEvent =
        Common::StoredClamp("PaceOfTwicePrevWeeklyEvent",
                            r.GetFloat("PaceOfTwicePrevWeeklyEvent", -1.0f), -1.0f, kMaxStoredPace);
    // The fallback for a missing key is the default number of objectives per week, not 0, as 0
    // would make the check further down cut the completed count to nothing.
    dealsInCurrentEvent = kStoredKeys.Clamp(
        DEALS_IN_EVENT_KEY, r.GetInt(DEALS_IN_EVENT_KEY, GetDefaultNumberDealObjectivesPerWeek()));
    // Copies the configured levels before the stored lists can replace them.
    // LoadFirebaseRemoteConfigData later uses these copies as fallbacks and for the number of
    // levels to read, so moving them below the stored lists would turn an old week's levels into
    // the defaults.
    defaultBadgeLevels = dealsToBadgeStatus;
    defaultDecorationLevels = dealsToDecorationNodeStatus;
    if (auto text = r.GetString("EventBadgeLevels", std::nullopt))
        dealsToBadgeStatus = FormatListOfLevelsFromString(*text, ',');
    if (auto text = r.GetString("EventDecorationLevels", std::nullopt))
        dealsToDecorationNodeStatus = FormatListOfLevelsFromString(*text, ',');
    // Keeps the completed count within the week's total: 12 stored deals in an event of 10 become
    // 10. It has to wait until both numbers are read.
    if (dealsCompleted > dealsInCurrentEvent) dealsCompleted = dealsInCurrentEvent;
    activeObjectiveType =
        kStoredKeys.Clamp("ActiveEventObjectiveType", r.GetInt("ActiveEventObjectiveType", 0));
    // The table only bounds the number in general, so the type is checked again against the loaded
    // event data. The std::max keeps type 0 valid even if the data lists no types, and without
    // event data this check is skipped.
    if (weeklyEventsData &&
        (activeObjectiveType < 0 ||
         activeObjectiveType >= std::max(1, weeklyEventsData->GetObjectiveTypeCount()))) {
        KVTLogger::LogWarningFormat("Weekly events: stored objective type {0} refused.",
                                    activeObjectiveType);
        activeObjectiveType = 0;
    }
    shouldShowNewEventPopupForCurrEvent =
        r.GetBool("HasShownNewEventPopupForCurrWeeklyEvent", false);
    shouldShowEndEventPopupForCurrEvent =
        r.GetBool("HasShownEndEventPopupForCurrWeeklyEvent", false);
    hasShownEndingSoonPopupForCurrentEvent =
        r.GetBool("HasShownEndingSoonPopupForCurrentEvent", false);
    endingSoonPopupHighPriority = r.GetBool("EndingSoonPopupHighPriority", false);
    const DateTime installed =
        services.freshInstallDateTime ? services.freshInstallDateTime() : now;
    // A stored 0 or below is no start the app wrote: the delay counts from the install.
    delayedStartDate = kStoredKeys.ClampDate(
        "DelayStartDateForNewUsers",
        Common::ReadStoredDate(r, "DelayStartDateForNewUsers", installed), installed);
    delayedStartHasPassed = r.GetBool("DelayStartHasPassed", false);
    // A last run later than now means that the clock was set back. As the delay had already
    // passed, the start date is moved to now so that it does not lie in the future again.
    if (delayedStartHasPassed && services.gameLastRanTime && services.gameLastRanTime() > now)
        delayedStartDate = now;
    if (sagaMapWorldSpaceController) sagaMapWorldSpaceController->LoadMyData(r);
    // Without saga map definitions there is no default distance to fall back on, so the member
    // keeps its value.
    if (sagaMapDefinitions)
        currentBlockerLevelDistance = kStoredKeys.Clamp(
            BLOCKER_DISTANCE_KEY,
            r.GetInt(BLOCKER_DISTANCE_KEY, sagaMapDefinitions->blockerLevelDistance));
}

// Writes only the progress that another device needs to catch up: the refresh time that identifies
// the week, the two deal counts, the archives and the objectives. MergeNewDataFromCloud reads them
// back under the same keys.
void KVTWeeklyEventsManager::SaveFreeToGallionCloudData(KVTIStorageWriter& w) {
    w.SetLong(REFRESH_KEY, nextEventRefreshTime.Ticks());
    w.SetInt(DEALS_COMPLETED_KEY, dealsCompleted);
    w.SetInt(DEALS_IN_EVENT_KEY, dealsInCurrentEvent);
    archives.SaveFreeToGallionCloudData(w);
    if (currentDealObjective)
        w.SaveMyDataWithPrefix(*currentDealObjective, CURRENT_OBJECTIVE_PREFIX);
    if (nextDealObjective) w.SaveMyDataWithPrefix(*nextDealObjective, NEXT_OBJECTIVE_PREFIX);
}

// Merges the archives and the delay flag whatever week the cloud data is from, then takes over
// deal progress only for the same week and only if the cloud is ahead. The delay flag can only be
// switched on here, so a cloud without it does not undo a delay that has passed.
void KVTWeeklyEventsManager::MergeNewDataFromCloud(KVTIStorageReader& cloud,
                                                   KVTIStorageReader& prev) {
    archives.MergeNewDataFromCloud(cloud, prev);
    if (cloud.GetBool("CompletedWeeklyEventsDelayedPeriod", false)) delayedStartHasPassed = true;
    // A missing refresh key reads as -1, which matches no real refresh time, so cloud data without
    // one stops here.
    if (cloud.GetLong(REFRESH_KEY, -1) != nextEventRefreshTime.Ticks()) return;
    const std::int32_t c = cloud.GetInt(DEALS_COMPLETED_KEY, 0);
    const std::int32_t e = cloud.GetInt(DEALS_IN_EVENT_KEY, 0);
    // On a tie the local progress stays, so its objectives are not replaced and no deal is
    // interrupted.
    if (dealsCompleted >= c) return;
    dealsCompleted = c;
    // Keeps the total from falling below the completed count: with 5 completed deals and no stored
    // total, e is 0 and the total becomes 5.
    dealsInCurrentEvent = std::max(c, e);
    if (c >= 1) eventStarted = true;
    LoadObjectiveFrom(cloud, CURRENT_OBJECTIVE_PREFIX, currentDealObjective);
    LoadObjectiveFrom(cloud, NEXT_OBJECTIVE_PREFIX, nextDealObjective);
    // The deal on screen belongs to the progress just replaced, so it is cleared and its views
    // closed. The popup comes last, after the views have been dismissed.
    if (IsWeeklyEventDealInProgress()) {
        KVTWeeklyEventsServices::Call(services.clearCurrentDeal);
        KVTWeeklyEventsServices::Call(services.dismissAllViews);
        ShowCloudProgressSyncPopup();
    }
}

// Shows a box with a single button that cannot be cancelled, so the player leaves it through the
// button whose action opens the saga map. That action captures this, so the manager has to outlive
// the box. Without a UI manager nothing is shown.
void KVTWeeklyEventsManager::ShowCloudProgressSyncPopup() {
    auto* ui = Common::KVTIUIManagerBase::instance();
    if (!ui) return;
    Common::KVTMessageBoxConfig box;
    box.title = "WEEKLY_EVENTS_PROGRESS_SYNC_POPUP_TITLE";
    box.message = "WEEKLY_EVENTS_PROGRESS_SYNC_POPUP_BODY";
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Privacy_";
    box.cancelable = false;
    box.button1.text = "CLOSE";
    box.button1.color = Common::KVTMessageBoxButton::ButtonColor::Blue;
    box.button1.action = [this] { OnCloseCloudProgressSyncPopupPressed(); };
    box.button2Hidden = true;
    ui->ShowMessageBox(std::move(box));
}

void KVTWeeklyEventsManager::OnCloseCloudProgressSyncPopupPressed() {
    KVTWeeklyEventsServices::Call(services.showSagaMap);
}

// Puts back the node count, both level lists and the blocker distance together, as they are
// checked against each other and a mix of remote and default values could clash. A distance of -1
// means no blocker.
void KVTWeeklyEventsManager::SetFirebaseSagaMapValueToDefaultValue() {
    firebaseNumberOfNodes = GetDefaultNumberDealObjectivesPerWeek();
    firebaseBadgeLevels = defaultBadgeLevels;
    firebaseDecorationLevels = defaultDecorationLevels;
    firebaseBlockerDistance = sagaMapDefinitions ? sagaMapDefinitions->blockerLevelDistance : -1;
}

// Reads the remote values in the order in which they depend on each other: node count, badges,
// decorations, excluded range, blocker distance. The first bad value is reported, puts the
// defaults back and ends the method. Without a remote configuration each read gives its fallback,
// which goes through the same checks. It needs the default levels and the objective type that
// LoadMyData sets.
void KVTWeeklyEventsManager::LoadFirebaseRemoteConfigData() {
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    auto read = [&](std::string_view key, std::int32_t fallback) {
        return remote ? remote->GetRemoteConfigValueInt(key, fallback) : fallback;
    };
    // The blocker duration and the popup timer depend on no other value, so a later reject leaves
    // them alone. Zero or a negative number becomes 1.
    firebaseBlockerDurationHours =
        std::max(1, read("sagamap_blocker_duration_hours", DEFAULT_CONFIG_BLOCKER_DURATION));
    firebaseEndingSoonPopupTimerSecondsLeft = std::max(
        1, read("ending_soon_popup_timer", static_cast<std::int32_t>(endingSoonPopupSecondsLeft)));
    // Must run before the loops below, because it gives the two firebase lists the length of the
    // default lists, and the loops write to them by index.
    SetFirebaseSagaMapValueToDefaultValue();

    // Reports the value and restores the defaults but cannot end the method, so each call has to
    // be followed by a return. Otherwise the code after it would write remote values over the
    // defaults again. The numbers in more fill the placeholders from {2} on.
    auto reject = [&](std::string_view format, std::string_view key, std::int32_t value,
                      std::initializer_list<std::int32_t> more = {}) {
        std::vector<std::string> args{std::string(key), std::to_string(value)};
        for (std::int32_t m : more) args.push_back(std::to_string(m));
        KVTLogger::LogToCrashReporterCustomException(Common::FormatCompositeLenient(format, args));
        SetFirebaseSagaMapValueToDefaultValue();
        return false;
    };
    constexpr std::string_view RANGE =
        "Firebase: Remote Config parameter \"{0} : {1}\" is outside the range expected: [{2}, "
        "{3}].";
    constexpr std::string_view ORDER =
        "Firebase: Remote Config parameter \"{0} : {1}\" is invalid! Make sure these values are "
        "defined in unique ascending order.";

    // Without event data the maximum is 0, so no node count can pass and the defaults stay.
    const std::int32_t maxNodes =
        weeklyEventsData ? weeklyEventsData->GetMaxObjectivesPerWeek(activeObjectiveType) : 0;
    const std::int32_t nodes = read("saga_map_number_of_nodes", defaultNumDealObjectivesPerWeek);
    if (nodes < 1 || nodes > maxNodes) {
        reject(RANGE, "saga_map_number_of_nodes", nodes, {1, maxNodes});
        return;
    }
    firebaseNumberOfNodes = nodes;
    for (std::size_t i = 0; i < defaultBadgeLevels.size(); ++i) {
        const std::string key = "saga_map_badge_" + std::to_string(i + 1) + "_level";
        const std::int32_t value = read(key, defaultBadgeLevels[i]);
        if (value < SAGA_MAP_BADGE_LEVEL_MIN || value > nodes) {
            reject(RANGE, key, value, {SAGA_MAP_BADGE_LEVEL_MIN, nodes});
            return;
        }
        // Compares with the badge accepted one step earlier, so levels must rise strictly: 5, 10,
        // 10 is refused at the third badge. The index i - 1 is valid because the first badge is
        // not compared.
        if (i > 0 && value <= firebaseBadgeLevels[i - 1]) {
            reject(ORDER, key, value);
            return;
        }
        firebaseBadgeLevels[i] = value;
    }
    for (std::size_t i = 0; i < defaultDecorationLevels.size(); ++i) {
        const std::string key = "saga_map_decoration_" + std::to_string(i + 1) + "_level";
        const std::int32_t value = read(key, defaultDecorationLevels[i]);
        // Decorations stop one short of the last node: with 10 nodes a badge may sit on 10, a
        // decoration only up to 9.
        if (value < SAGA_MAP_DECORATION_LEVEL_MIN || value > nodes - 1) {
            reject(RANGE, key, value, {SAGA_MAP_DECORATION_LEVEL_MIN, nodes - 1});
            return;
        }
        if (i > 0 && value <= firebaseDecorationLevels[i - 1]) {
            reject(ORDER, key, value);
            return;
        }
        // By now the badge levels are final, so each decoration can be checked against all of
        // them, and no node gets both.
        if (std::find(firebaseBadgeLevels.begin(), firebaseBadgeLevels.end(), value) !=
            firebaseBadgeLevels.end()) {
            reject(
                "Firebase: Remote Config parameter \"{0} : {1}\"  was already assigned to one of "
                "the badges. Make sure all values only exist once",
                key, value);
            return;
        }
        firebaseDecorationLevels[i] = value;
    }
    const KVTBlockerExcludeRange defaultRange =
        sagaMapDefinitions && !sagaMapDefinitions->blockerExcludeRanges.empty()
            ? sagaMapDefinitions->blockerExcludeRanges.front()
            : KVTBlockerExcludeRange{1, 1};
    constexpr std::string_view OUTSIDE =
        "Firebase: Remote Config parameter \"{0} : {1}\" is outside the range.";
    const std::int32_t start =
        read("saga_map_blocker_exclude_start_level", defaultRange.startLevel);
    if (start < 1 || start > nodes) {
        reject(OUTSIDE, "saga_map_blocker_exclude_start_level", start);
        return;
    }
    firebaseBlockerExcludeStartLevel = start;
    const std::int32_t end = read("saga_map_blocker_exclude_end_level", defaultRange.endLevel);
    if (end < 1 || end > nodes) {
        reject(OUTSIDE, "saga_map_blocker_exclude_end_level", end);
        return;
    }
    // An end equal to the start passes and excludes a single level.
    if (end < start) {
        reject(
            "Firebase: Remote Config parameter \"{0} : {1}\" invalid! Value must be greater "
            "than Start Level value: {2}.",
            "saga_map_blocker_exclude_end_level", end, {start});
        return;
    }
    firebaseBlockerExcludeEndLevel = end;
    const std::int32_t defaultDistance =
        sagaMapDefinitions ? sagaMapDefinitions->blockerLevelDistance : -1;
    const std::int32_t distance = read(BLOCKER_DISTANCE_KEY, defaultDistance);
    if (distance != -1 && (distance < 1 || distance > nodes - 1)) {
        reject(
            "Firebase: Remote Config parameter \"{0} : {1}\" is outside the range expected: -1 "
            "for no blocker or a value greater than 1.",
            BLOCKER_DISTANCE_KEY, distance);
        return;
    }
    // Walks the levels where blockers would fall and refuses the distance if one meets a badge or
    // a decoration. With 20 nodes and a distance of 5 it tests 6, 11 and 16, then stops as 21 is
    // past the map. A distance of -1 skips the walk.
    if (distance >= 1) {
        for (std::int32_t level = distance + 1; level < nodes; level += distance) {
            if (std::find(firebaseBadgeLevels.begin(), firebaseBadgeLevels.end(), level) !=
                firebaseBadgeLevels.end()) {
                reject(
                    "Firebase: Value for \"{0} : {1}\" was already assigned to one of the "
                    "badges. Make sure all values only exist once.",
                    BLOCKER_DISTANCE_KEY, distance);
                return;
            }
            if (std::find(firebaseDecorationLevels.begin(), firebaseDecorationLevels.end(),
                          level) != firebaseDecorationLevels.end()) {
                reject(
                    "Firebase: Value for \"{0} : {1}\"  was already assigned to one of the "
                    "decorations. Make sure all values only exist once.",
                    BLOCKER_DISTANCE_KEY, distance);
                return;
            }
        }
    }
    firebaseBlockerDistance = distance;
    // Reached only if every check has passed. The one remote range replaces the whole list, even
    // if the definitions hold several ranges.
    currentBlockerExcludeRanges = {KVTBlockerExcludeRange{start, end}};
}

// Refills past weeks of the badge archive from a link whose parameter is the number of weeks. The
// hash must equal the MD5 of the parameter followed by the configured salt, and it is compared
// before the parameter is parsed.
void KVTWeeklyEventsManager::AttemptBadgeCollectionRestoreFromUrl(const std::string& restoreParam,
                                                                  const std::string& restoreHash) {
    const auto salt = Platform::KVTAppConfiguration::Current().GetString(RESTORE_MD5_SALT_SETTING);
    // Without a configured salt anyone could make a link: every link is refused.
    if (!salt || salt->empty() || restoreHash != Platform::Md5Hex(restoreParam + *salt)) {
        KVTLogger::LogErrorFormat(
            "Weekly events badge collection restore hash code does not match. Param = {0}, "
            "restore hash = {1}.",
            restoreParam, restoreHash);
        return;
    }
    std::int32_t count = -1;
    // Resets the count on failure because a text such as "12x" would otherwise leave 12 in it and
    // pass the check below.
    if (!ParseDecimal(restoreParam, count)) count = -1;
    if (count <= 0) {
        KVTLogger::LogErrorFormat(
            "Skipping Badge Restore: Number of badges to restore is out of range. Restore badges = "
            "{0}.",
            count);
        return;
    }
    // The top status equals the number of badge levels, limited to the highest status there is:
    // three levels give status 3 if the limit allows it.
    const auto topBadge = static_cast<KVTWeeklyEventBadgeStatus>(std::clamp<std::int32_t>(
        static_cast<std::int32_t>(dealsToBadgeStatus.size()), 0, WEEKLY_EVENT_BADGE_STATUS_MAX));
    // Steps back one week at a time from the current event's start, so i = 2 is the week that
    // began 14 days before it. The loop ends at the first week older than the feature, so a huge
    // count adds no weeks before that. Each week ends one second before the next begins.
    for (std::int32_t i = 1; i <= count; ++i) {
        const DateTime start = currentEventStartDate().AddDays(-7.0 * i);
        if (start < dateFeatureIntroduced()) break;
        archives.SetDataForWeek(start, start.AddDays(7).AddSeconds(-1), GetWeekIndexForDate(start),
                                topBadge, false, firebaseNumberOfNodes, true,
                                KVTWeeklyEventType::HOLIDAY);
    }
}

}  // namespace KVT::Events
