/*
 * Loads reminder messages from JSON into groups and picks one for a given notification day.
 * FromJson fills notificationData, then OnEnable indexes it by group id, and lookups by id go
 * through that map. GetNotificationDataForDay passes the day to the milestone, freeze or
 * lost-streak choice, which draws from a group at random or by index, using the streak, freeze and
 * day counts stored in the object. The pointers returned refer to messages owned by the groups,
 * and null means no message.
 */
#include "meta/streak/KVTDailyStreakNotificationData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::DailyStreak {

using Common::KVTLogger;
using Object = KVTDailyStreakNotificationObject;

namespace {

bool Contains(const std::vector<std::int32_t>& values, std::int32_t v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

// A missing key or a value that is not an array gives an empty list, and entries that are not
// integers are dropped. For the forbidden and month lists, empty means no restriction.
std::vector<std::int32_t> IntList(const nlohmann::json& j, const char* key) {
    std::vector<std::int32_t> out;
    if (!j.contains(key) || !j[key].is_array()) return out;
    for (const auto& v : j[key])
        if (v.is_number_integer()) out.push_back(v.get<std::int32_t>());
    return out;
}

std::optional<Object> ObjectFromJson(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || !j.contains("message") ||
        !j["message"].is_string() || !j.contains("requestCodeId") ||
        !j["requestCodeId"].is_number_integer())
        return std::nullopt;
    Object o;
    o.name = j["name"].get<std::string>();
    o.message = j["message"].get<std::string>();
    o.requestCodeId = j["requestCodeId"].get<std::int32_t>();
    const int texture = j.value("notificationTextureType", 0);
    if (texture < 0 || texture > 2) return std::nullopt;
    o.notificationTextureType = static_cast<KVTDailyStreakNotificationTextureType>(texture);
    o.doUseCustomTrackingID = j.value("doUseCustomTrackingID", false);
    o.trackingCodeId = j.value("trackingCodeId", 0);
    for (const std::int32_t key : IntList(j, "messageReplacementKeys")) {
        // One number outside the enum rejects the whole message, so the cast below yields only
        // declared keys.
        if (key < 0 || key > 5) return std::nullopt;
        o.messageReplacementKeys.push_back(static_cast<MessageReplacementKey>(key));
    }
    o.forbiddenStreakDaysToShowMessage = IntList(j, "forbiddenStreakDaysToShowMessage");
    o.monthsRangeToShowMessage = IntList(j, "monthsRangeToShowMessage");
    return o;
}

}  // namespace

// --- Group --------------------------------------------------------------------------------

const Object* KVTDailyStreakNotificationGroup::GetRandomNotificationObject(
    std::int32_t forbiddenValue) const {
    if (notificationsObjects.empty()) return nullptr;
    // The list borrows pointers from the group's shared ones, so the result is valid only while
    // the message still has an owner.
    std::vector<const Object*> allowed;
    for (const auto& o : notificationsObjects)
        if (!Contains(o->forbiddenStreakDaysToShowMessage, forbiddenValue))
            allowed.push_back(o.get());
    if (allowed.empty()) {
        KVTLogger::LogErrorFormat(
            "Couldn't find a valid notification object for group: {0} and forbidden value: {1}",
            static_cast<int>(groupId), forbiddenValue);
        return nullptr;
    }
    auto& random = Extensions::defaultRandom();
    return allowed[static_cast<std::size_t>(
        random.Next(static_cast<std::int32_t>(allowed.size())))];
}

const Object* KVTDailyStreakNotificationGroup::GetNotificationObjectByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(notificationsObjects.size())) return nullptr;
    return notificationsObjects[static_cast<std::size_t>(index)].get();
}

// --- Catalogue ----------------------------------------------------------------------------

std::shared_ptr<KVTDailyStreakNotificationData> KVTDailyStreakNotificationData::FromJson(
    const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("groups") || !j["groups"].is_array()) {
        KVTLogger::LogError("The daily streak reminder catalogue does not read.");
        return nullptr;
    }
    auto data = std::make_shared<KVTDailyStreakNotificationData>();
    for (const auto& g : j["groups"]) {
        const int id = g.is_object() ? g.value("groupId", -1) : -1;
        if (id < 0 || id > static_cast<int>(GroupId::None) || !g.contains("objects") ||
            !g["objects"].is_array()) {
            KVTLogger::LogError("A daily streak reminder group does not read; it is skipped.");
            continue;
        }
        KVTDailyStreakNotificationGroup group;
        group.groupId = static_cast<GroupId>(id);
        for (const auto& o : g["objects"]) {
            // A bad message costs only itself. The group is kept even when none of its messages
            // read, so a group found through the map may be empty.
            if (auto object = ObjectFromJson(o))
                group.notificationsObjects.push_back(
                    std::make_shared<const Object>(std::move(*object)));
            else
                KVTLogger::LogError("A daily streak reminder does not read; it is skipped.");
        }
        data->notificationData.push_back(std::move(group));
    }
    // Must run after the last push_back: the map holds pointers into notificationData, and growing
    // the vector would move its elements. A later change to the list needs OnEnable again.
    data->OnEnable();
    return data;
}

void KVTDailyStreakNotificationData::OnEnable() {
    notificationsGroups.clear();
    for (const auto& group : notificationData)
        notificationsGroups.emplace(group.groupId, &group);  // the first of an id stays
}

const KVTDailyStreakNotificationGroup* KVTDailyStreakNotificationData::FindGroup(
    GroupId groupId) const {
    const auto it = notificationsGroups.find(groupId);
    return it == notificationsGroups.end() ? nullptr : it->second;
}

// Day 1 with no uncovered days gets the first streak message, and days up to x get none. Later
// days are measured against the freezes. With two freezes and x = 0, day 2 leaves r = 1 with one
// used, day 3 leaves r = 0, and day 4 gives r = -1, the day after the loss. With no freezes, day 2
// already gives r = -1 and day 3 takes index 0 of DaysAfterLosingStreak.
const Object* KVTDailyStreakNotificationData::GetNotificationDataForDay(int notificationDay,
                                                                        bool wasTodayPlayed) {
    // The uncovered days before today: never fewer than none, even when the
    // clock went back before the last streak day.
    const int x = std::max(0, daysSinceStreakOrFreeze - (wasTodayPlayed ? 0 : 1));
    const int d = notificationDay;
    if (d == 1 && x == 0) return GetFirstStreakNotificationMessage();
    if (d <= x) return nullptr;
    const int f = streakFreezesAvailable;
    const int r = f - d + 1;
    if (f >= 1 && r >= 0) return GetStreakFreezeMessage(r, d - 1);
    if (r == -1) return GetRandomMessageFromNotificationsGroup(GroupId::OneDayAfterLosingStreak);
    return GetMessageFromNotificationsGroupByIndex(GroupId::DaysAfterLosingStreak, d - 3);
}

// The first test that matches wins, so the order ranks the messages: a streak of 6 on the 14th
// gives Milestone_7, not Milestone_15.
const Object* KVTDailyStreakNotificationData::GetFirstStreakNotificationMessage() {
    const std::int32_t s = currentStreak;
    if (s < 1) return nullptr;
    if (s == 99) return GetRandomMessageFromNotificationsGroup(GroupId::Milestone_100);
    // A streak of 29 on the 29th of a 30-day month passes both tests, as one more day covers the
    // entire month.
    if (s == GetTotalDaysInCurrentMonth() - 1 && IsTomorrowLastDayOfMonth())
        return GetRandomMessageFromNotificationsGroup(GroupId::Milestone_30);
    if (s == 6) return GetRandomMessageFromNotificationsGroup(GroupId::Milestone_7);
    if (Common::KVTDateTime::Now().Day() == 14)
        return GetRandomMessageFromNotificationsGroup(GroupId::Milestone_15);
    if (isAlmostPerfectWeek)
        return GetRandomMessageFromNotificationsGroup(GroupId::MilestoneAlmostPerfectWeek);
    // One more day would equal the record, as with a best of 20 and a current streak of 19.
    if (highestWinStreak == s + 1)
        return GetRandomMessageFromNotificationsGroup(GroupId::MilestoneLongestStreak);
    if (s == 10) return GetRandomMessageFromNotificationsGroup(GroupId::Milestone_10);
    return GetNextGenericMessage();
}

// A freezesRemaining other than zero is handed on as the forbidden value, so for
// StreakFreezesRemaining the forbidden list is matched against freezes left, not streak days. With
// three messages, 1 to 3 freezes used start at indexes 0 to 2, and the fourth starts at 0 again.
const Object* KVTDailyStreakNotificationData::GetStreakFreezeMessage(int freezesRemaining,
                                                                     int freezesUsed) {
    if (freezesRemaining == 0)
        return GetRandomMessageFromNotificationsGroup(GroupId::StreakFreezesEmpty, currentStreak);
    const int n = GetNotificationsGroupLength(GroupId::StreakFreezesRemaining);
    // An empty group must leave here, or the remainder below would divide by zero.
    if (n == 0) return nullptr;
    // The remainder keeps the sign: no freeze used yet gives -1, no message.
    return GetMessageFromNotificationsGroupByIndex(GroupId::StreakFreezesRemaining,
                                                   (freezesUsed - 1) % n, freezesRemaining);
}

const Object* KVTDailyStreakNotificationData::GetRandomMessageFromNotificationsGroup(
    GroupId groupId, std::optional<std::int32_t> forbiddenValue) const {
    const auto* group = FindGroup(groupId);
    if (!group) {
        KVTLogger::LogErrorFormat("Group {0} not found in notification data.",
                                  static_cast<int>(groupId));
        return nullptr;
    }
    return group->GetRandomNotificationObject(forbiddenValue.value_or(currentStreak));
}

// Starts at the index and walks the group once, wrapping at the end, until a message passes both
// the forbidden value and the month. With four messages and index 3 the order is 3, 0, 1, 2. A
// start outside the group gives none instead of wrapping, so a DaysAfterLosingStreak group of five
// messages has nothing when day 8 asks for index 5.
const Object* KVTDailyStreakNotificationData::GetMessageFromNotificationsGroupByIndex(
    GroupId groupId, int index, std::optional<std::int32_t> forbiddenValue) {
    const auto* group = FindGroup(groupId);
    if (!group) return nullptr;
    const int size = static_cast<int>(group->notificationsObjects.size());
    if (index < 0 || index >= size) return nullptr;
    const std::int32_t forbidden = forbiddenValue.value_or(currentStreak);
    const int month = Common::KVTDateTime::Now().Month();
    for (int step = 0; step < size; ++step) {
        const int i = (index + step) % size;
        const Object& o = *group->notificationsObjects[static_cast<std::size_t>(i)];
        if (Contains(o.forbiddenStreakDaysToShowMessage, forbidden)) continue;
        if (!o.monthsRangeToShowMessage.empty() && !Contains(o.monthsRangeToShowMessage, month))
            continue;
        if (groupId == GroupId::GenericNextDay) lastGenericNotificationIndex = i;
        return &o;
    }
    return nullptr;
}

const Object* KVTDailyStreakNotificationData::GetNextGenericMessage() {
    return GetMessageFromNotificationsGroupByIndex(GroupId::GenericNextDay,
                                                   lastGenericNotificationIndex);
}

// Counts messages barred by month or forbidden value too, so a length above zero does not promise
// a message.
int KVTDailyStreakNotificationData::GetNotificationsGroupLength(GroupId groupId) const {
    const auto* group = FindGroup(groupId);
    return group ? static_cast<int>(group->notificationsObjects.size()) : 0;
}

// Compares addresses, not contents, so a copy of a message gives None.
GroupId KVTDailyStreakNotificationData::GetNotificationObjectsGroupId(const Object* object) const {
    for (const auto& group : notificationData)
        for (const auto& o : group.notificationsObjects)
            if (o.get() == object) return group.groupId;
    return GroupId::None;
}

int KVTDailyStreakNotificationData::GetTotalDaysInCurrentMonth() {
    const auto now = Common::KVTDateTime::Now();
    return System::DateTime::DaysInMonth(now.Year(), now.Month());
}

bool KVTDailyStreakNotificationData::IsTomorrowLastDayOfMonth() {
    const auto today = Common::KVTDateTime::Today();
    // Tomorrow ends the month when the day after it falls in another one. On 30 January the two
    // dates are 1 February and 31 January, so this is true; on 31 January both lie in February.
    return today.AddDays(2).Month() != today.AddDays(1).Month();
}

}  // namespace KVT::DailyStreak
