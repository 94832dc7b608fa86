#pragma once
// A small history of what the app scheduled: the schedule of this run, and
// the one the previous run left (loaded at start), from which the start
// event learns which notifications have since come due.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "game/base/services/KVTNotification.h"

namespace KVT::Common {

struct KVTNotificationReceivedSentData {
    std::int64_t binaryTime = 0;  // the fire time as a packed 64-bit date
    std::int32_t requestCode = 0;
};

struct KVTNotificationReceivedHistoryData {
    std::vector<KVTNotificationReceivedSentData> scheduled;
};

class KVTNotificationReceivedHistoryArchive : public KVTISaveable {
public:
    static constexpr const char* KEY_SESSION_SCHEDULE = "SESSION_SCHEDULE";
    static constexpr int MAX_RECORDED_NOTIFICATIONS = 5;

    void RecordSchedule(const std::vector<KVTNotification>& notifications);
    // Adds "notification_received" with the previous run's notifications
    // whose time has come, newest first, at most five.
    void AddOnStartParameters(std::map<std::string, std::string, std::less<>>& parameters) const;

    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;

    // The schedule as stored; none of a text that does not read.
    static std::string ToJson(const KVTNotificationReceivedHistoryData& data);
    static KVTNotificationReceivedHistoryData FromJson(const std::string& text);

    KVTNotificationReceivedHistoryData sessionSchedule;
    std::vector<KVTNotificationReceivedSentData> lastSessionSchedule;
};

}  // namespace KVT::Common
