#pragma once
// The reminder catalogue: groups of messages (milestones, next-day, freezes,
// come-back), each message with its text key, badge picture kind, request
// code, format arguments and the streak values and months it may be chosen
// for. Before each plan the streak manager fills in the plan values; the
// catalogue then chooses the message of each notification day.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace KVT::DailyStreak {

enum class KVTDailyStreakNotificationTextureType : int {
    None = 0,
    GoldBadgeWithNumber = 1,
    SilverBadgeWithNumber = 2,
};

enum class GroupId : int {
    Milestone_100 = 0,
    Milestone_30 = 1,
    Milestone_15 = 2,
    Milestone_10 = 3,
    Milestone_7 = 4,
    MilestoneAlmostPerfectWeek = 5,
    MilestoneLongestStreak = 6,
    GenericNextDay = 7,
    OneDayAfterLosingStreak = 8,
    DaysAfterLosingStreak = 9,
    StreakFreezesRemaining = 10,
    StreakFreezesEmpty = 11,
    None = 12,
};

enum class MessageReplacementKey : int {
    CurrentStreak = 0,
    CurrentStreakPlusOne = 1,
    LongestStreak = 2,
    UserLevel = 3,
    AppName = 4,
    FreezesAvailable = 5,
};

class KVTDailyStreakNotificationObject {
public:
    static constexpr const char* NOTIFICATION_OBJECT_NAME_KEY =
        "KVTDailyStreakNotificationObjectName";

    std::int32_t GetRequestCodeInt() const { return requestCodeId; }
    std::int32_t GetTrackingCodeInt() const {
        return doUseCustomTrackingID ? trackingCodeId : requestCodeId;
    }
    KVTDailyStreakNotificationTextureType GetNotificationTextureType() const {
        return notificationTextureType;
    }

    std::string name;     // the asset's name
    std::string message;  // a text key
    KVTDailyStreakNotificationTextureType notificationTextureType =
        KVTDailyStreakNotificationTextureType::None;
    std::int32_t requestCodeId = 0;
    bool doUseCustomTrackingID = false;
    std::int32_t trackingCodeId = 0;
    std::vector<MessageReplacementKey> messageReplacementKeys;
    std::vector<std::int32_t> forbiddenStreakDaysToShowMessage;
    std::vector<std::int32_t> monthsRangeToShowMessage;
};

class KVTDailyStreakNotificationGroup {
public:
    // A random object whose forbidden values lack `forbiddenValue`; none when
    // none qualifies (logged) or the group is empty.
    const KVTDailyStreakNotificationObject* GetRandomNotificationObject(
        std::int32_t forbiddenValue) const;
    const KVTDailyStreakNotificationObject* GetNotificationObjectByIndex(int index) const;

    GroupId groupId = GroupId::None;
    std::vector<std::shared_ptr<const KVTDailyStreakNotificationObject>> notificationsObjects;
};

class KVTDailyStreakNotificationData {
public:
    // The catalogue of an asset; none when it does not read (logged). A
    // group id that occurs twice keeps its first group.
    static std::shared_ptr<KVTDailyStreakNotificationData> FromJson(const nlohmann::json& j);
    // Builds the map of groups from the list (done by FromJson).
    void OnEnable();

    const KVTDailyStreakNotificationObject* GetNotificationDataForDay(int notificationDay,
                                                                      bool wasTodayPlayed);
    const KVTDailyStreakNotificationObject* GetFirstStreakNotificationMessage();
    const KVTDailyStreakNotificationObject* GetStreakFreezeMessage(int freezesRemaining,
                                                                   int freezesUsed);
    const KVTDailyStreakNotificationObject* GetRandomMessageFromNotificationsGroup(
        GroupId groupId, std::optional<std::int32_t> forbiddenValue = std::nullopt) const;
    const KVTDailyStreakNotificationObject* GetMessageFromNotificationsGroupByIndex(
        GroupId groupId, int index, std::optional<std::int32_t> forbiddenValue = std::nullopt);
    const KVTDailyStreakNotificationObject* GetNextGenericMessage();
    int GetNotificationsGroupLength(GroupId groupId) const;
    GroupId GetNotificationObjectsGroupId(const KVTDailyStreakNotificationObject* object) const;
    static int GetTotalDaysInCurrentMonth();
    static bool IsTomorrowLastDayOfMonth();

    void SetCurrentStreak(std::int32_t v) { currentStreak = v; }
    void SetHighestStreak(std::int32_t v) { highestWinStreak = v; }
    void SetIsAlmostPerfectWeek(bool v) { isAlmostPerfectWeek = v; }
    void SetLastGenericNotificationIndex(int v) { lastGenericNotificationIndex = v; }
    void SetStreakFreezesAvailable(std::int32_t v) { streakFreezesAvailable = v; }
    void SetDaysSinceStreakOrFreeze(std::int32_t v) { daysSinceStreakOrFreeze = v; }

    std::vector<KVTDailyStreakNotificationGroup> notificationData;
    std::map<GroupId, const KVTDailyStreakNotificationGroup*> notificationsGroups;
    std::int32_t currentStreak = 0;
    std::int32_t highestWinStreak = 0;
    bool isAlmostPerfectWeek = false;
    int lastGenericNotificationIndex = 0;
    std::int32_t streakFreezesAvailable = 0;
    std::int32_t daysSinceStreakOrFreeze = 0;

private:
    const KVTDailyStreakNotificationGroup* FindGroup(GroupId groupId) const;
};

}  // namespace KVT::DailyStreak
