/*
 * Stamps each analytics event and passes it to the event service, and to the direct client too
 * while its traffic flag is on. Events logged before Initialize are held in a bounded queue and go
 * through LogEvent again once the start is done. Update counts down a timer that uploads both
 * queues. Session ids and dates are kept beside this and pass from one run to the next through
 * SaveData and LoadData. LoadData belongs before Initialize, since it overwrites the first session
 * date that starting a session sets.
 */
#include "services/analytics/TreasureDataManager.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "platform/events/QVESManager.h"
#include "platform/prefs/KVTEnginePreferences.h"

namespace Quorvant::TreasureDataAnalytics {

using KVT::Analytics::KVTAnalyticsDictionary;
using KVT::Common::KVTLogger;
using KVT::Platform::Events::QVESManager;

std::string_view TreasureDataManager::DataSourceName(bool eventServiceOn, bool directOn) {
    if (eventServiceOn && directOn) return "BOTH_TD_QVES_ON";
    if (directOn) return "TD";
    if (eventServiceOn) return "QVES";
    return "BOTH_TD_QVES_OFF";
}

// The client is made on first use and its pointer and user id are kept, so later calls skip this
// block. An empty key is logged but does not stop the start.
TreasureData& TreasureDataManager::treasureDataInst() {
    if (treasureDataInst_ == nullptr) {
        if (treasureDataAPIKey.empty()) KVTLogger::LogError("Treasure Data API key is not set!");
        TreasureData::InitializeApiKey(treasureDataAPIKey);
        treasureDataInst_ = TreasureData::Instance();
        treasureDataUUID_ = treasureDataInst_->GetUUID();
    }
    return *treasureDataInst_;
}

void TreasureDataManager::Initialize(std::string_view argDefaultDatabase,
                                     std::string_view argDefaultTable,
                                     PopulatePlayerDataDictionaryDel argPopulator,
                                     bool argAutoAppendModelInformation,
                                     bool argAutoAppendLocaleInformation) {
    // Has to be set before the held events are replayed below, as LogEvent calls it for each of
    // them.
    dataPopulator = std::move(argPopulator);
    TreasureData& td = treasureDataInst();
    td.EnableAutoAppendAppInformation();
    td.EnableAutoAppendRecordUUID();
    td.EnableAutoAppendUniqId();
    td.EnableServerSideUploadTimestamp(SERVER_UPLOAD_TIME_STAMP_COLUMN_NAME);
    td.EnableRetryUploading();
    if (argAutoAppendModelInformation) td.EnableAutoAppendModelInformation();
    if (argAutoAppendLocaleInformation) td.EnableAutoAppendLocaleInformation();
    // Must come before the replay: while it is false, LogEvent would put the held events back into
    // the queue instead of sending them.
    isInitialized = true;
    StartSession(argDefaultDatabase, argDefaultTable);
    TreasureData::StartAutoTrack(&td);
    if (droppedCachedEvents > 0)
        KVTLogger::LogWarning("TreasureDataManager: " + std::to_string(droppedCachedEvents) +
                              " held events were dropped before the start");
    // The queue is emptied into a local one first, so the loop does not walk a container that
    // LogEvent may change; clear() then gives the moved-from member a known state.
    auto held = std::move(cachedEvents);
    cachedEvents.clear();
    for (auto& event : held)
        LogEvent(event.dbName, event.tableName, std::move(event.eventParams),
                 std::move(event.onSuccessCB), std::move(event.onErrorCB));
    SendQueuedEvents();
    // Has to follow SendQueuedEvents, which sets the timer to the regular interval; in the other
    // order the start interval would be lost.
    eventFlushTimer = START_FLUSH_INTERVAL;
}

// Returns the number of entries in the event. For a held event that is the count before the
// populator has added its data and null values are removed. A held event passes through here
// twice, so its sync id and data source name are set again on replay.
std::size_t TreasureDataManager::LogEvent(std::string_view argDatabaseName,
                                          std::string_view argTableName,
                                          KVTAnalyticsDictionary argEventParams,
                                          Td::OnSuccess argOnSuccess, Td::OnError argOnError) {
    // Checked before the queue is considered, so an event without its name fails at the caller and
    // not later, during the replay.
    const auto* name = argEventParams.Find("td_session_event");
    if (name == nullptr)
        throw std::out_of_range("The given key 'td_session_event' was not present in the event");
    argEventParams.Set(QVESManager::QVES_EVENT_NAME_COLUMN, *name);
    argEventParams.Set("td_qves_sync_id", syncIds_.NextUuid());
    auto& qves = QVESManager::instance();
    argEventParams.Set("DataSource_Name",
                       std::string(DataSourceName(qves.AnalyticsCurrentlyEnabled(),
                                                  tdAnalyticsTrafficEnabledForSession)));
    if (!isInitialized) {
        // At the limit the oldest event makes room for the new one, so the queue does not grow
        // past MAX_CACHED_EVENTS. Only the first drop is logged here; Initialize logs the total.
        if (cachedEvents.size() >= MAX_CACHED_EVENTS) {
            if (droppedCachedEvents == 0)
                KVTLogger::LogWarning(
                    "TreasureDataManager: too many events before the start, the oldest are "
                    "dropped");
            cachedEvents.pop_front();
            ++droppedCachedEvents;
        }
        // Read before the move below, after which the parameters can no longer be counted.
        const std::size_t entries = argEventParams.size();
        cachedEvents.push_back({std::string(argDatabaseName), std::string(argTableName),
                                std::move(argEventParams), std::move(argOnSuccess),
                                std::move(argOnError)});
        return entries;
    }
    if (dataPopulator) dataPopulator(argEventParams);
    // Runs after the populator so that null values it added are removed as well.
    RemoveNullValues(argEventParams);
    // The flag gates the direct client only; the event service gets the event either way. The two
    // callbacks go to the direct client alone.
    if (tdAnalyticsTrafficEnabledForSession)
        treasureDataInst().AddEvent(argDatabaseName, argTableName, argEventParams, argOnSuccess,
                                    argOnError);
    // AppendJson adds to the text, so without clearing it the previous event would still stand in
    // front.
    json_.clear();
    argEventParams.AppendJson(json_);
    qves.AddEvent(json_);
    return argEventParams.size();
}

void TreasureDataManager::SendQueuedEvents() {
    treasureDataInst().UploadEvents();
    QVESManager::instance().UploadEvents();
    eventFlushTimer = eventFlushInterval;
}

// Sending rearms the timer with the full interval and carries no overshoot: at 0.5 left, a step of
// 0.6 gives -0.1 and sends. A timer at or below zero means no timed upload until something else
// sets it.
void TreasureDataManager::Update(float deltaGameTime) {
    if (!enabled || eventFlushTimer <= 0.0f) return;
    eventFlushTimer -= deltaGameTime;
    if (eventFlushTimer <= 0.0f) SendQueuedEvents();
}

void TreasureDataManager::StartSession(std::string_view argDefaultDatabase,
                                       std::string_view argDefaultTable) {
    TreasureData& td = treasureDataInst();
    td.StartSession(argDefaultDatabase, argDefaultTable);
    const std::optional<std::string> newId = td.GetSessionId();
    // The current session becomes the previous one only if it had an id and the new id differs. On
    // the first start the previous session read by LoadData is therefore kept.
    if (currentSessionID && currentSessionID != newId) {
        previousSessionID = currentSessionID;
        previousSessionDate = currentSessionDate;
    }
    currentSessionID = newId;
    currentSessionDate = KVT::Common::KVTDateTime::Now();
    // MinValue marks a date that was not set yet, so later sessions leave the first date alone.
    if (firstSessionDate == KVT::System::DateTime::MinValue())
        firstSessionDate = currentSessionDate;
}

void TreasureDataManager::EndSession(std::string_view argDefaultDatabase,
                                     std::string_view argDefaultTable) {
    treasureDataInst().EndSession(argDefaultDatabase, argDefaultTable);
}

void TreasureDataManager::SaveData() {
    auto& prefs = KVT::Platform::KVTEnginePreferences::Get();
    prefs.SetString(TREASURE_DATA_FIRST_SESSION_DATE_KEY, std::to_string(firstSessionDate.Ticks()));
    // The current session is stored under the previous-session keys because that is what it will
    // be when the next run loads it.
    prefs.SetString(TREASURE_DATA_PREVIOUS_SESSION_DATE_KEY,
                    std::to_string(currentSessionDate.Ticks()));
    prefs.SetString(TREASURE_DATA_PREVIOUS_SESSION_ID_KEY, currentSessionID.value_or(""));
    prefs.Save();
}

namespace {

// Ticks from their decimal text; none for a text that does not parse whole.
std::optional<std::int64_t> ParseTicks(const std::string& text) {
    std::int64_t ticks = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Text such as "12x" stops before its end and is refused, as are empty text, overflow and
    // negative numbers.
    if (ec != std::errc() || end != text.data() + text.size() || ticks < 0) return std::nullopt;
    return ticks;
}

}  // namespace

void TreasureDataManager::LoadData() {
    auto& prefs = KVT::Platform::KVTEnginePreferences::Get();
    // A missing entry reads as "0" and sets the date to zero ticks, while text that does not parse
    // leaves the field as it was.
    if (auto t = ParseTicks(prefs.GetString(TREASURE_DATA_FIRST_SESSION_DATE_KEY, "0")))
        firstSessionDate = KVT::System::DateTime(*t);
    if (auto t = ParseTicks(prefs.GetString(TREASURE_DATA_PREVIOUS_SESSION_DATE_KEY, "0")))
        previousSessionDate = KVT::System::DateTime(*t);
    if (prefs.HasKey(TREASURE_DATA_PREVIOUS_SESSION_ID_KEY))
        previousSessionID = prefs.GetString(TREASURE_DATA_PREVIOUS_SESSION_ID_KEY, "");
    else
        previousSessionID.reset();
}

}  // namespace Quorvant::TreasureDataAnalytics
