/*
 * Keeps the list of scheduled notifications from one run to the next as JSON and reports at start
 * which of them have come due. RecordSchedule replaces the current list, SaveMyData writes it, and
 * LoadMyData restores it and takes a second copy. AddOnStartParameters reads only that second
 * copy, so LoadMyData has to run first, and a later RecordSchedule does not change what is
 * reported.
 */
#include "services/notifications/KVTNotificationReceivedHistoryArchive.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::Common {

void KVTNotificationReceivedHistoryArchive::RecordSchedule(
    const std::vector<KVTNotification>& notifications) {
    sessionSchedule.scheduled.clear();
    for (const auto& n : notifications)
        sessionSchedule.scheduled.push_back(
            {System::DateTime::SpecifyKind(n.fireDate, System::DateTimeKind::Local).ToBinary(),
             n.requestCode});
}

std::string KVTNotificationReceivedHistoryArchive::ToJson(
    const KVTNotificationReceivedHistoryData& data) {
    nlohmann::json scheduled = nlohmann::json::array();
    for (const auto& entry : data.scheduled)
        scheduled.push_back({{"binaryTime", entry.binaryTime}, {"requestCode", entry.requestCode}});
    return nlohmann::json{{"scheduled", scheduled}}.dump();
}

KVTNotificationReceivedHistoryData KVTNotificationReceivedHistoryArchive::FromJson(
    const std::string& text) {
    KVTNotificationReceivedHistoryData data;
    if (text.empty()) return data;
    const auto root = nlohmann::json::parse(text, nullptr, false);
    try {
        // With exceptions switched off, parse reports bad text as a discarded value; throwing here
        // sends it down the same path as a missing or mistyped field.
        if (root.is_discarded() || !root.is_object()) throw std::runtime_error("not an object");
        for (const auto& entry : root.value("scheduled", nlohmann::json::array()))
            data.scheduled.push_back({entry.at("binaryTime").get<std::int64_t>(),
                                      entry.at("requestCode").get<std::int32_t>()});
    } catch (const std::exception&) {
        KVTLogger::LogWarning(
            "Notifications: the stored schedule history does not read; starting empty");
        // Entries read before the bad one are dropped too, so the result is the whole list or none
        // of it.
        data.scheduled.clear();
    }
    return data;
}

void KVTNotificationReceivedHistoryArchive::LoadMyData(KVTIStorageReader& reader) {
    const auto text = reader.GetString(KEY_SESSION_SCHEDULE, std::string());
    sessionSchedule = FromJson(text.value_or(std::string()));
    lastSessionSchedule = sessionSchedule.scheduled;
}

void KVTNotificationReceivedHistoryArchive::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetString(KEY_SESSION_SCHEDULE, ToJson(sessionSchedule));
}

void KVTNotificationReceivedHistoryArchive::AddOnStartParameters(
    std::map<std::string, std::string, std::less<>>& parameters) const {
    auto entries = lastSessionSchedule;
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return System::DateTime::FromBinary(a.binaryTime) >
               System::DateTime::FromBinary(b.binaryTime);
    });
    const auto now = KVTDateTime::Now();
    std::string text;
    int added = 0;
    for (const auto& entry : entries) {
        if (added >= MAX_RECORDED_NOTIFICATIONS) break;
        const auto time = System::DateTime::FromBinary(entry.binaryTime);
        // The newest come first, so future entries lead the list; they are skipped rather than
        // ending the loop, and do not use up the limit.
        if (time > now) continue;
        // The offset is taken at the entry's own time, so an entry from before a clock change
        // shows the offset that applied then.
        const auto offset = System::LocalUtcOffsetAt(time.ToUniversalTime().Ticks());
        const long long offsetHours = offset.Ticks() / System::TimeSpan::TicksPerHour;
        char line[96];
        // An entry at 09:05 with an offset of two hours ends in "09:05:00 +02,"; the comma closes
        // each entry, the last one included.
        std::snprintf(line, sizeof line, "%d: %04d-%02d-%02d %02d:%02d:%02d %c%02lld,",
                      entry.requestCode, time.Year(), time.Month(), time.Day(), time.Hour(),
                      time.Minute(), time.Second(), offsetHours < 0 ? '-' : '+',
                      std::llabs(offsetHours));
        text += line;
        ++added;
    }
    if (!text.empty()) parameters["notification_received"] = text;
}

}  // namespace KVT::Common
