#pragma once
// The collection queue of the event-service sink. Each event (its parameters
// with keys prefixed "parameter_" and its name under "td_session_event")
// gets its name again under "qves_session_event", a sync id (a lower-case
// GUID) and the data-source marker of the two switches; events logged before
// Initialize are held (at most MAX_CACHED_EVENTS, the oldest dropped and
// counted, since the start waits for an advertising id that may never come);
// the populator adds the common player parameters, entries without a value
// are removed, and the event goes to the inert direct client (when its
// traffic is on) and to the maker's event service. Uploads are batched: at
// Initialize, 3 s later and then every flush interval. The session dates are
// kept in the engine preferences.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/time/DateTime.h"
#include "platform/crypto/KVTRandomId.h"
#include "services/analytics/KVTAnalyticsDictionary.h"
#include "services/analytics/TreasureData.h"

namespace Quorvant::TreasureDataAnalytics {

class TreasureDataManager {
public:
    using PopulatePlayerDataDictionaryDel =
        std::function<void(KVT::Analytics::KVTAnalyticsDictionary&)>;
    struct TDEvent {
        std::string dbName;
        std::string tableName;
        KVT::Analytics::KVTAnalyticsDictionary eventParams;
        Td::OnSuccess onSuccessCB;
        Td::OnError onErrorCB;
    };

    static constexpr float START_FLUSH_INTERVAL = 3.0f;
    static constexpr std::string_view SERVER_UPLOAD_TIME_STAMP_COLUMN_NAME = "server_upload_time";
    static constexpr std::string_view TREASURE_DATA_FIRST_SESSION_DATE_KEY =
        "treasureDataFirstSessionDate";
    static constexpr std::string_view TREASURE_DATA_PREVIOUS_SESSION_ID_KEY =
        "treasureDataPreviousSessionID";
    static constexpr std::string_view TREASURE_DATA_PREVIOUS_SESSION_DATE_KEY =
        "treasureDataPreviousSessionDate";
    static constexpr std::size_t MAX_CACHED_EVENTS = 1000;

    void Initialize(std::string_view argDefaultDatabase, std::string_view argDefaultTable,
                    PopulatePlayerDataDictionaryDel argPopulator,
                    bool argAutoAppendModelInformation, bool argAutoAppendLocaleInformation);
    // Throws std::out_of_range for an event without "td_session_event".
    // Answers the number of entries the event had when it was handed on
    // (or held back).
    std::size_t LogEvent(std::string_view argDatabaseName, std::string_view argTableName,
                         KVT::Analytics::KVTAnalyticsDictionary argEventParams,
                         Td::OnSuccess argOnSuccess = {}, Td::OnError argOnError = {});
    void SendQueuedEvents();
    void RestartFlushTimer() { eventFlushTimer = eventFlushInterval; }
    // Never shortens the wait.
    void ResetFlushTimeTo(float secondsUntilFlush) {
        if (secondsUntilFlush > eventFlushTimer) eventFlushTimer = secondsUntilFlush;
    }
    void StartSession(std::string_view argDefaultDatabase, std::string_view argDefaultTable);
    void EndSession(std::string_view argDefaultDatabase, std::string_view argDefaultTable);
    void SetAnalyticsTrafficEnabled(bool enabled) { tdAnalyticsTrafficEnabledForSession = enabled; }
    bool GetAnalyticsTrafficEnabled() const { return tdAnalyticsTrafficEnabledForSession; }
    bool IsInitialized() const { return isInitialized; }
    void LoadData();
    void SaveData();
    // None until the direct client exists, then its user id (the empty text).
    std::optional<std::string> treasureDataUUID() const { return treasureDataUUID_; }
    TreasureData& treasureDataInst();
    // Every value type an event dictionary holds is one both clients take,
    // so there is nothing to check; nothing calls it.
    void CheckForInvalidParameterValueTypes(const KVT::Analytics::KVTAnalyticsDictionary&) const {}
    static void RemoveNullValues(KVT::Analytics::KVTAnalyticsDictionary& dictionary) {
        dictionary.RemoveNullValues();
    }
    // "BOTH_TD_QVES_ON", "TD", "QVES" or "BOTH_TD_QVES_OFF".
    static std::string_view DataSourceName(bool eventServiceOn, bool directOn);

    // The per-frame update, while the component is enabled: the flush countdown.
    void Update(float deltaGameTime);

    std::string treasureDataAPIKey;
    float eventFlushInterval = 15.0f;
    float eventFlushTimer = 0.0f;
    bool isInitialized = false;
    bool tdAnalyticsTrafficEnabledForSession = true;
    // The component's enabled flag: off, the countdown stands still.
    bool enabled = true;
    PopulatePlayerDataDictionaryDel dataPopulator;
    std::deque<TDEvent> cachedEvents;
    std::size_t droppedCachedEvents = 0;

    KVT::System::DateTime firstSessionDate = KVT::System::DateTime::MinValue();
    std::optional<std::string> currentSessionID;
    KVT::System::DateTime currentSessionDate;
    std::optional<std::string> previousSessionID;
    KVT::System::DateTime previousSessionDate;

private:
    std::optional<std::string> treasureDataUUID_;
    TreasureData* treasureDataInst_ = nullptr;
    std::string json_;  // reused for each event's JSON text
    KVT::Platform::KVTUuidGenerator syncIds_;
};

}  // namespace Quorvant::TreasureDataAnalytics
