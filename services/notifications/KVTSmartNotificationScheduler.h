#pragma once
// The smart scheduler: chooses which of the offered notifications are
// scheduled, on which of the next days and at what time of day, from its
// configuration and a history of the player (tags engaged with or opened,
// timeslots in which notifications were opened or the app was played). Tags
// gain priority through engagement and opened notifications and lose it when
// they go quiet. Random choices come from its own seeded generator.
//
// Index: the history records and archive; the scheduler (planning, day 0,
// timeslot rolls, the history updates).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "game/base/services/KVTNotification.h"
#include "services/notifications/KVTSmartNotificationConfiguration.h"

namespace KVT::Common {

struct KVTSmartNotificationTagData {
    KVTSmartNotificationTag tag = KVTSmartNotificationTag::None;
    float priorityModifer = 0.0f;
    std::int64_t lastTimeIncrementedByEngagement = 0;
    std::int64_t lastTimeIncrementedByOpenNotification = 0;
    std::int64_t lastTimeDecayed = 0;
};

struct KVTSmartNotificationPerDayData {
    std::int64_t rawDate = 0;
    int modLaunchCounter = 0;
    int modOpenNotificationCounter = 0;
};

struct KVTSmartNotificationTimeslotData {
    int slotId = 0;
    std::vector<KVTSmartNotificationPerDayData> perDayData;
};

struct KVTSmartNotificationHistoryData {
    std::vector<KVTSmartNotificationTagData> tagHistory;
    std::vector<KVTSmartNotificationTimeslotData> timeHistory;
};

class KVTSmartNotificationHistoryArchive : public KVTISaveable {
public:
    static constexpr const char* KEY_HISTORY_DATA = "SMART_DATA";
    enum class PriorityBoostType : int { OpenNotification = 0, Engagement = 1, PlayTime = 2 };

    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;
    static std::string ToJson(const KVTSmartNotificationHistoryData& data);
    // An empty history for a missing text or one that does not read.
    static KVTSmartNotificationHistoryData FromJson(const std::string& text);

    KVTSmartNotificationHistoryData historyData;
};

class KVTSmartNotificationScheduler : public KVTISmartNotificationScheduler, public KVTISaveable {
public:
    using DeviceAction = std::function<void(const KVTNotification&)>;
    using StartParameters = std::map<std::string, std::string, std::less<>>;
    static constexpr const char* KEY_SMART_NOTIFICATION_ARCHIVE_PREFIX = "SmartNotification_";

    KVTSmartNotificationScheduler(KVTSmartNotificationSystemConfiguration configuration,
                                  DeviceAction scheduleToDeviceAction, std::int32_t seed);

    // The notification manager's scheduler, or none.
    static KVTSmartNotificationScheduler* instance();
    static bool Static_IsCapabilityEnabled();

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    // The scheduler's capability: on wherever there is a scheduler.
    bool isSmartNotificationCapabilityEnabled() const override { return true; }
    virtual void ScheduleNotificationsFromAvailable(const std::vector<KVTNotification>& available,
                                                    std::vector<KVTNotification>& scheduled);

    void AddOnStartParameters(StartParameters& parameters);
    void OnAppResume();
    void OnAppPause();
    void OnAppQuit();

    void IncrementHistoryForTag(KVTSmartNotificationTag tag) override;
    void IncrementHistoryForNotificationData(const KVTNotificationUserInfo& userInfo);
    void IncrementHistoryForTimeslot(KVTSmartNotificationHistoryArchive::PriorityBoostType type,
                                     System::DateTime time);
    void RecordPlayTime(System::DateTime start, System::DateTime end);
    void RunDecayCheck();
    void RemoveOldDayData(System::DateTime today);

    const KVTSmartNotificationTagDefinition* GetTag(KVTSmartNotificationTag tag) const;
    float GetPriorityOfItem(const KVTSmartNotificationItem& item) const;
    std::map<int, float> MakeTimeslotPriorityModData() const;
    float GetPriorityOfTimeslot(const KVTSmartNotificationTimeslotDefinition& slot,
                                const std::map<int, float>& modifiers,
                                System::DateTime scheduleDate, int dayOffset) const;
    const KVTSmartNotificationTimeslotDefinition* RollForNextTime(
        System::DateTime scheduleDate,
        const std::vector<const KVTSmartNotificationTimeslotDefinition*>& used,
        const std::map<int, float>& modifiers, int dayOffset);

    const KVTSmartNotificationSystemConfiguration& configuration() const { return configuration_; }
    KVTSmartNotificationHistoryArchive& archive() { return archive_; }
    // When the app was started this time (the game manager's boot time).
    std::function<System::DateTime()> gameBootDateTime;
    System::DateTime playtimeStart;

private:
    struct Work {
        KVTNotification notification;
        const KVTSmartNotificationItem* item = nullptr;
    };
    void PlanDay(int dayOffset, const KVTSmartNotificationDayDefinition& definition,
                 System::DateTime scheduleDate, std::vector<Work>& work,
                 std::vector<KVTNotification>& scheduled);
    std::optional<std::size_t> SelectNext(const std::vector<Work>& work,
                                          System::DateTime scheduleDate, int dayOffset,
                                          const std::vector<KVTSmartNotificationTag>& usedTags);
    void Boost(KVTSmartNotificationTag tag,
               KVTSmartNotificationHistoryArchive::PriorityBoostType type, float amount);
    void CountForSlot(int slotId, KVTSmartNotificationHistoryArchive::PriorityBoostType type);
    KVTSmartNotificationTagData* TagHistory(KVTSmartNotificationTag tag);
    const KVTSmartNotificationTagData* TagHistory(KVTSmartNotificationTag tag) const;

    KVTSmartNotificationSystemConfiguration configuration_;
    DeviceAction scheduleToDeviceAction_;
    KVTSmartNotificationHistoryArchive archive_;
    KVTRandom random_;
};

}  // namespace KVT::Common
