/*
 * Decides which notifications go out on which day and at what time, using priorities learned from
 * play and from opened notifications. ScheduleNotificationsFromAvailable passes some straight
 * through and sorts the rest by priority; PlanDay then takes from that shared work list day by
 * day, with SelectNext choosing the item and, after day zero, RollForNextTime the slot. The app
 * lifecycle and increment methods update the history in archive_, which later planning reads.
 * Loading the archive replaces that history whole, so it belongs before all of these calls.
 */
#include "services/notifications/KVTSmartNotificationScheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "services/notifications/KVTNotificationManager.h"

namespace KVT::Common {

using BoostType = KVTSmartNotificationHistoryArchive::PriorityBoostType;
using Config = KVTSmartNotificationSystemConfiguration;

namespace {

// Two priorities closer than this count as a tie. RollForNextTime also uses it, in hours, when it
// compares distances between slots.
constexpr float kSamePriority = 0.01f;

System::DateTime FromPacked(std::int64_t packed) {
    return System::DateTime::FromBinary(packed);
}
std::int64_t Packed(System::DateTime t) {
    // The time is marked local first because the packed form carries the kind along with the time,
    // as in .NET.
    return System::DateTime::SpecifyKind(t, System::DateTimeKind::Local).ToBinary();
}
bool IsWeekend(System::DateTime d) {
    return d.DayOfWeek() == System::DayOfWeek::Saturday ||
           d.DayOfWeek() == System::DayOfWeek::Sunday;
}

}  // namespace

// --- The history archive ---

std::string KVTSmartNotificationHistoryArchive::ToJson(
    const KVTSmartNotificationHistoryData& data) {
    nlohmann::json tags = nlohmann::json::array();
    // The key names have to match FromJson letter for letter, "priorityModifer" included; after a
    // rename on both sides, history stored under the old name would fail to read and be dropped.
    for (const auto& t : data.tagHistory)
        tags.push_back(
            {{"tag", static_cast<int>(t.tag)},
             {"priorityModifer", t.priorityModifer},
             {"lastTimeIncrementedByEngagement", t.lastTimeIncrementedByEngagement},
             {"lastTimeIncrementedByOpenNotification", t.lastTimeIncrementedByOpenNotification},
             {"lastTimeDecayed", t.lastTimeDecayed}});
    nlohmann::json times = nlohmann::json::array();
    for (const auto& s : data.timeHistory) {
        nlohmann::json days = nlohmann::json::array();
        for (const auto& d : s.perDayData)
            days.push_back({{"rawDate", d.rawDate},
                            {"modLaunchCounter", d.modLaunchCounter},
                            {"modOpenNotificationCounter", d.modOpenNotificationCounter}});
        times.push_back({{"slotId", s.slotId}, {"perDayData", days}});
    }
    return nlohmann::json{{"tagHistory", tags}, {"timeHistory", times}}.dump();
}

KVTSmartNotificationHistoryData KVTSmartNotificationHistoryArchive::FromJson(
    const std::string& text) {
    KVTSmartNotificationHistoryData data;
    if (text.empty()) return data;
    const auto root = nlohmann::json::parse(text, nullptr, false);
    try {
        if (root.is_discarded() || !root.is_object()) throw std::runtime_error("not an object");
        // A missing list counts as empty, but inside an entry each field is required, and one bad
        // entry rejects the whole history.
        for (const auto& t : root.value("tagHistory", nlohmann::json::array()))
            data.tagHistory.push_back(
                {static_cast<KVTSmartNotificationTag>(t.at("tag").get<int>()),
                 t.at("priorityModifer").get<float>(),
                 t.at("lastTimeIncrementedByEngagement").get<std::int64_t>(),
                 t.at("lastTimeIncrementedByOpenNotification").get<std::int64_t>(),
                 t.at("lastTimeDecayed").get<std::int64_t>()});
        for (const auto& s : root.value("timeHistory", nlohmann::json::array())) {
            KVTSmartNotificationTimeslotData slot{s.at("slotId").get<int>(), {}};
            for (const auto& d : s.at("perDayData"))
                slot.perDayData.push_back({d.at("rawDate").get<std::int64_t>(),
                                           d.at("modLaunchCounter").get<int>(),
                                           d.at("modOpenNotificationCounter").get<int>()});
            data.timeHistory.push_back(std::move(slot));
        }
    } catch (const std::exception&) {
        KVTLogger::LogWarning(
            "Smart notifications: the stored history does not read; starting empty");
        // A fresh object is returned because data may already hold entries read before the
        // failure.
        return {};
    }
    return data;
}

void KVTSmartNotificationHistoryArchive::LoadMyData(KVTIStorageReader& reader) {
    historyData = FromJson(reader.GetString(KEY_HISTORY_DATA, std::string()).value_or(""));
}

void KVTSmartNotificationHistoryArchive::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetString(KEY_HISTORY_DATA, ToJson(historyData));
}

// --- The scheduler ---

KVTSmartNotificationScheduler::KVTSmartNotificationScheduler(
    KVTSmartNotificationSystemConfiguration configuration, DeviceAction scheduleToDeviceAction,
    std::int32_t seed)
    : configuration_(std::move(configuration)),
      scheduleToDeviceAction_(std::move(scheduleToDeviceAction)),
      random_(seed) {}

// Gives null when there is no manager or the manager holds no scheduler, so callers have to test
// the result, as Static_IsCapabilityEnabled does.
KVTSmartNotificationScheduler* KVTSmartNotificationScheduler::instance() {
    auto* manager = KVTNotificationManager::instance();
    return manager ? manager->smartNotificationsScheduler() : nullptr;
}

bool KVTSmartNotificationScheduler::Static_IsCapabilityEnabled() {
    auto* scheduler = instance();
    return scheduler && scheduler->isSmartNotificationCapabilityEnabled();
}

void KVTSmartNotificationScheduler::SaveMyData(KVTIStorageWriter& writer) {
    writer.SaveMyDataWithPrefix(archive_, KEY_SMART_NOTIFICATION_ARCHIVE_PREFIX);
}

void KVTSmartNotificationScheduler::LoadMyData(KVTIStorageReader& reader) {
    reader.LoadMyDataWithPrefix(archive_, KEY_SMART_NOTIFICATION_ARCHIVE_PREFIX);
}

const KVTSmartNotificationTagDefinition* KVTSmartNotificationScheduler::GetTag(
    KVTSmartNotificationTag tag) const {
    for (const auto& t : configuration_.smartTags)
        if (t.tag == tag) return &t;
    return nullptr;
}

// The pointer leads into the tagHistory vector and may go stale once a record is added; null means
// the tag has not been boosted yet.
KVTSmartNotificationTagData* KVTSmartNotificationScheduler::TagHistory(
    KVTSmartNotificationTag tag) {
    for (auto& t : archive_.historyData.tagHistory)
        if (t.tag == tag) return &t;
    return nullptr;
}

const KVTSmartNotificationTagData* KVTSmartNotificationScheduler::TagHistory(
    KVTSmartNotificationTag tag) const {
    // The other overload only searches, so reaching it through the cast changes nothing in the
    // history.
    return const_cast<KVTSmartNotificationScheduler*>(this)->TagHistory(tag);
}

float KVTSmartNotificationScheduler::GetPriorityOfItem(const KVTSmartNotificationItem& item) const {
    // An item whose tag has no definition ranks with a base priority of 0.
    const auto* definition = GetTag(item.tag);
    const auto* history = TagHistory(item.tag);
    // A tag with a normal weight of 1 and a learned modifier of 2.5 ranks at 3.5; without history
    // it ranks at its plain weight.
    return (definition ? definition->normal : 0.0f) + (history ? history->priorityModifer : 0.0f);
}

// Rebuilds the scheduled list from nothing on each call. Whatever is still in the work list after
// the last day is left unscheduled.
void KVTSmartNotificationScheduler::ScheduleNotificationsFromAvailable(
    const std::vector<KVTNotification>& available, std::vector<KVTNotification>& scheduled) {
    const auto today = KVTDateTime::Today();
    const auto now = KVTDateTime::Now();
    // Old counts go before planning starts, since PlanDay derives its slot modifiers from the
    // history that remains.
    RemoveOldDayData(today);
    scheduled.clear();
    std::vector<Work> work;
    for (const auto& n : available) {
        const auto* item = configuration_.GetItemForRequestCode(n.requestCode);
        // Badges, codes without an item and items set to Ignore bypass planning: they keep their
        // own fireDate and count toward no daily limit.
        if (n.IsBadgeNotification() || item == nullptr || item->date == DateSetting::Ignore) {
            if (scheduleToDeviceAction_) scheduleToDeviceAction_(n);
            scheduled.push_back(n);
        } else {
            work.push_back({n, item});
        }
    }
    // SelectNext stops at the first gap in priority, so it depends on this descending order;
    // erasing a chosen entry preserves it.
    std::stable_sort(work.begin(), work.end(), [this](const Work& a, const Work& b) {
        return GetPriorityOfItem(*a.item) > GetPriorityOfItem(*b.item);
    });
    const auto& schedule = configuration_.timeSchedule;
    const TimeOnly t{now.Hour(), now.Minute()};
    // The double limit is tested first and the single limit covers the time after it. With limits
    // of 12:00 and 18:00, a call at 12:00 uses the double definition, one at 15:00 the single one,
    // and one at 19:00 plans nothing for today.
    if (t.GetTotalMinutes() <= schedule.dayZeroDoubleTimeLimit.GetTotalMinutes())
        PlanDay(0, schedule.dayZeroDoubleDefinition, now, work, scheduled);
    else if (t.GetTotalMinutes() <= schedule.dayZeroSingleTimeLimit.GetTotalMinutes())
        PlanDay(0, schedule.dayZeroSingleDefinition, now, work, scheduled);
    // The days share one work list, so an item placed on an early day is gone for later ones. The
    // loop stays within the offsets that have a definition, which keeps the dereferenced pointer
    // from being null.
    for (int d = 1; d <= schedule.GetLastScheduledDayOffset(); ++d)
        PlanDay(d, *schedule.FindDayDefinitionForDayOffset(d), today.AddDays(d), work, scheduled);
}

// Fills one day until its limit is reached, no item fits or no slot is found. For day zero
// scheduleDate is the current moment, from which the slots are probed; for later days its date is
// what matters.
void KVTSmartNotificationScheduler::PlanDay(int dayOffset,
                                            const KVTSmartNotificationDayDefinition& definition,
                                            System::DateTime scheduleDate, std::vector<Work>& work,
                                            std::vector<KVTNotification>& scheduled) {
    // The loop places a notification before it tests the limit, so a limit of 0 has to leave here.
    if (definition.notificationLimit <= 0) return;
    const auto& schedule = configuration_.timeSchedule;
    std::vector<const KVTSmartNotificationTimeslotDefinition*> usedSlots;
    std::vector<KVTSmartNotificationTag> usedTags;
    const auto modifiers = MakeTimeslotPriorityModData();
    do {
        const auto next = SelectNext(work, scheduleDate, dayOffset, usedTags);
        if (!next) return;
        const KVTSmartNotificationTimeslotDefinition* slot = nullptr;
        System::DateTime day = scheduleDate.Date();
        if (dayOffset == 0) {
            // Each further notification looks one more offset ahead: with an offset of 2 at 21:00,
            // the first probe is 23:00 and the second 01:00 on the next day.
            const auto probe = scheduleDate.AddHours(schedule.dayZeroHourOffset *
                                                     static_cast<double>(usedSlots.size() + 1));
            slot = schedule.FindTimeSlotForTime(probe);
            // The probe may lie past midnight: the slot is on the probe's day.
            day = probe.Date();
        } else {
            slot = RollForNextTime(scheduleDate, usedSlots, modifiers, dayOffset);
        }
        // Nothing has been taken from work yet, so the item just selected stays available to later
        // days.
        if (slot == nullptr) return;
        auto fireDate = day.AddMinutes(slot->startTime.GetTotalMinutes());
        const int length = slot->endTime.GetTotalMinutes() - slot->startTime.GetTotalMinutes();
        // The upper bound is exclusive, so the added 1 brings the slot's last minute into reach:
        // 18:00 to 20:00 draws 0 to 120 minutes. A slot of no length fires at its start.
        if (length > 0) fireDate = fireDate.AddMinutes(random_.Next(0, length + 1));
        // The entry is moved out before the erase, which shifts the later ones down and would
        // leave the index on a different item.
        Work chosen = std::move(work[*next]);
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(*next));
        chosen.notification.fireDate = fireDate;
        if (scheduleToDeviceAction_) scheduleToDeviceAction_(chosen.notification);
        scheduled.push_back(chosen.notification);
        // SelectNext passes over tags in this list, so a tag is planned at most once per day.
        usedTags.push_back(chosen.item->tag);
        usedSlots.push_back(slot);
    } while (static_cast<int>(usedSlots.size()) < definition.notificationLimit);
}

// Returns a position in work that holds only until work changes. The eligible items at the head of
// the sorted list form a group of near-equal priorities, the highest modPriority narrows it, and a
// random draw settles the rest.
std::optional<std::size_t> KVTSmartNotificationScheduler::SelectNext(
    const std::vector<Work>& work, System::DateTime scheduleDate, int dayOffset,
    const std::vector<KVTSmartNotificationTag>& usedTags) {
    std::vector<std::size_t> candidates;
    float lastPriority = 0.0f;
    for (std::size_t i = 0; i < work.size(); ++i) {
        const auto* item = work[i].item;
        if (item == nullptr) continue;
        const auto* tag = GetTag(item->tag);
        // An item whose tag has no definition takes part in the sorting but is never selected.
        if (tag == nullptr) continue;
        if (std::find(usedTags.begin(), usedTags.end(), item->tag) != usedTags.end()) continue;
        const auto scheduleDay = scheduleDate.Date();
        const auto ownDay = work[i].notification.fireDate.Date();
        // Same admits only the item's own day, Max that day or earlier, Min that day or later, and
        // Any passes all three tests. Whole dates are compared, so the time of day plays no part.
        if (item->date == DateSetting::Same && scheduleDay != ownDay) continue;
        if (item->date == DateSetting::Max && scheduleDay > ownDay) continue;
        if (item->date == DateSetting::Min && scheduleDay < ownDay) continue;
        if (dayOffset == 0 && !tag->dayZero) continue;
        const float priority = GetPriorityOfItem(*item);
        // Each priority is held against the last accepted one, not the first, so close values can
        // chain: 3.000, 2.995 and 2.989 stay together although the ends differ by more than 0.01.
        if (!candidates.empty() && std::fabs(priority - lastPriority) >= kSamePriority) break;
        candidates.push_back(i);
        lastPriority = priority;
    }
    if (candidates.empty()) return std::nullopt;
    float best = -std::numeric_limits<float>::infinity();
    for (auto i : candidates) best = std::max(best, work[i].item->modPriority);
    // Exact comparison works because best is a copy of one of these values; at least one candidate
    // therefore remains for the draw.
    std::erase_if(candidates, [&](std::size_t i) { return work[i].item->modPriority != best; });
    return candidates[static_cast<std::size_t>(
        random_.Next(static_cast<std::int32_t>(candidates.size())))];
}

// Ranks the slots, drops those too near a used one, keeps the top group of near-equal priority,
// and draws among the members farthest from the used slots. Gives null when no slot passes the
// distance test.
const KVTSmartNotificationTimeslotDefinition* KVTSmartNotificationScheduler::RollForNextTime(
    System::DateTime scheduleDate,
    const std::vector<const KVTSmartNotificationTimeslotDefinition*>& used,
    const std::map<int, float>& modifiers, int dayOffset) {
    std::vector<const KVTSmartNotificationTimeslotDefinition*> slots;
    for (const auto& s : configuration_.timeSchedule.timeslots) slots.push_back(&s);
    std::stable_sort(slots.begin(), slots.end(), [&](const auto* a, const auto* b) {
        return GetPriorityOfTimeslot(*a, modifiers, scheduleDate, dayOffset) >
               GetPriorityOfTimeslot(*b, modifiers, scheduleDate, dayOffset);
    });
    std::vector<const KVTSmartNotificationTimeslotDefinition*> candidates;
    float lastPriority = 0.0f;
    for (const auto* slot : slots) {
        // Only start times matter: after a slot starting at 18:00, one at 19:30 is skipped and one
        // at exactly 20:00 is allowed.
        const bool tooClose = std::any_of(used.begin(), used.end(), [&](const auto* u) {
            return KVTSmartNotificationScheduleDefinition::CompareAbsoluteDifference(
                       slot->startTime, u->startTime) < System::TimeSpan::FromHours(2);
        });
        if (tooClose) continue;
        const float priority = GetPriorityOfTimeslot(*slot, modifiers, scheduleDate, dayOffset);
        if (!candidates.empty() && std::fabs(priority - lastPriority) >= kSamePriority) break;
        candidates.push_back(slot);
        lastPriority = priority;
    }
    if (candidates.empty()) return nullptr;
    // Prefer the candidates farthest from the slots already used that day.
    std::vector<const KVTSmartNotificationTimeslotDefinition*> kept;
    double keptDistance = -1.0;
    for (const auto* candidate : candidates) {
        // For the day's first notification used is empty, so the candidates all keep this maximum,
        // tie with each other and stay in the draw.
        double before = std::numeric_limits<double>::max();
        double after = std::numeric_limits<double>::max();
        const int start = candidate->startTime.GetTotalMinutes();
        for (const auto* u : used) {
            const int other = u->startTime.GetTotalMinutes();
            if (other <= start)
                before = std::min(before, (start - other) / 60.0);
            else
                after = std::min(after, (other - start) / 60.0);
        }
        // The nearer neighbour decides. With used starts at 08:00 and 20:00, a slot at 12:00
        // scores 4 hours and one at 14:00 scores 6, so 14:00 wins.
        const double distance = std::min(before, after);
        if (kept.empty() || distance > keptDistance + kSamePriority) {
            kept.assign({candidate});
            keptDistance = distance;
        } else if (std::fabs(distance - keptDistance) <= kSamePriority) {
            kept.push_back(candidate);
        }
    }
    return kept[static_cast<std::size_t>(random_.Next(static_cast<std::int32_t>(kept.size())))];
}

float KVTSmartNotificationScheduler::GetPriorityOfTimeslot(
    const KVTSmartNotificationTimeslotDefinition& slot, const std::map<int, float>& modifiers,
    System::DateTime scheduleDate, int dayOffset) const {
    const auto found = modifiers.find(slot.id);
    // A slot with no recorded history has no entry and gets no modifier.
    const float modifier = found == modifiers.end() ? 0.0f : found->second;
    // On the first day ahead, the slot holding the gameBootDateTime time gets a fixed 1 in place
    // of its weekday or weekend weight, not on top of it. With a modifier of 3 and a weight of
    // 0.5, it ranks at 4 rather than 3.5.
    if (dayOffset == 1 && gameBootDateTime &&
        KVTSmartNotificationScheduleDefinition::IsTimeWithinTimeslot(slot, gameBootDateTime()))
        return modifier + Config::ADDITIONAL_PRIORITY_IN_24_HOURS;
    return modifier + (IsWeekend(scheduleDate) ? slot.weekend : slot.weekday);
}

// Sums each slot's daily counts and ranks the slots twice, by opened notifications and by play.
// The sorts are stable, so tied slots keep their order in the history.
std::map<int, float> KVTSmartNotificationScheduler::MakeTimeslotPriorityModData() const {
    struct Totals {
        int slotId;
        int opens;
        int plays;
    };
    std::vector<Totals> totals;
    for (const auto& s : archive_.historyData.timeHistory) {
        Totals t{s.slotId, 0, 0};
        for (const auto& d : s.perDayData) {
            t.opens += d.modOpenNotificationCounter;
            t.plays += d.modLaunchCounter;
        }
        totals.push_back(t);
    }
    auto byOpens = totals;
    std::stable_sort(byOpens.begin(), byOpens.end(),
                     [](const auto& a, const auto& b) { return a.opens > b.opens; });
    auto byPlays = totals;
    std::stable_sort(byPlays.begin(), byPlays.end(),
                     [](const auto& a, const auto& b) { return a.plays > b.plays; });
    const auto place = [](const std::vector<Totals>& list, int slotId) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].slotId == slotId) return static_cast<int>(i);
        return -1;
    };
    std::map<int, float> modifiers;
    for (const auto& t : totals) {
        float m = 0.0f;
        const int openPlace = place(byOpens, t.slotId);
        const int playPlace = place(byPlays, t.slotId);
        // Places count from 0. The first three by opens earn 3, the first three by plays earn 2
        // and the next three 1, so a slot second in opens and fourth in plays gets 3 + 1 = 4. A
        // total of zero earns nothing, even when few slots put it near the top.
        if (t.opens > 0 && openPlace < 3) m += Config::ADDITIONAL_PRIORITY_HIGHEST_OPEN_TIMESLOT;
        if (t.plays > 0 && playPlace < 3) m += Config::ADDITIONAL_PRIORITY_HIGHEST_PLAY_TIMESLOT;
        if (t.plays > 0 && playPlace >= 3 && playPlace < 6)
            m += Config::ADDITIONAL_PRIORITY_SECOND_PLAY_TIMESLOT;
        modifiers[t.slotId] = m;
    }
    return modifiers;
}

// Starts the play clock and applies any decay that is due; the parameters themselves are left
// untouched.
void KVTSmartNotificationScheduler::AddOnStartParameters(StartParameters&) {
    playtimeStart = KVTDateTime::Now();
    RunDecayCheck();
}

void KVTSmartNotificationScheduler::OnAppResume() {
    playtimeStart = KVTDateTime::Now();
    RunDecayCheck();
}

void KVTSmartNotificationScheduler::OnAppPause() {
    RecordPlayTime(playtimeStart, KVTDateTime::Now());
    // Clearing the start keeps a quit that follows a pause from counting the session twice, since
    // RecordPlayTime returns at once for a default time.
    playtimeStart = System::DateTime();
}

void KVTSmartNotificationScheduler::OnAppQuit() {
    OnAppPause();
}

void KVTSmartNotificationScheduler::IncrementHistoryForTag(KVTSmartNotificationTag tag) {
    if (const auto* definition = GetTag(tag))
        Boost(tag, BoostType::Engagement, definition->modEngage);
}

void KVTSmartNotificationScheduler::IncrementHistoryForNotificationData(
    const KVTNotificationUserInfo& userInfo) {
    const auto found = userInfo.find(KVTNotificationManager::PARAMETER_NOTIFICATION_ID);
    if (found == userInfo.end()) return;
    // An id held as anything but a 64-bit integer gives null here and is ignored, not converted.
    const auto* code = std::get_if<std::int64_t>(&found->second);
    if (code == nullptr) return;
    const auto* item = configuration_.GetItemForRequestCode(static_cast<std::int32_t>(*code));
    if (item == nullptr) return;
    if (const auto* definition = GetTag(item->tag))
        Boost(item->tag, BoostType::OpenNotification, definition->modNotify);
}

// Raises a tag's modifier at most once per calendar day for each boost type. The types keep
// separate stamps, so an engagement and an opened notification can both count on the same day.
void KVTSmartNotificationScheduler::Boost(KVTSmartNotificationTag tag, BoostType type,
                                          float amount) {
    const auto now = KVTDateTime::Now();
    auto* record = TagHistory(tag);
    if (record == nullptr) {
        KVTSmartNotificationTagData data;
        data.tag = tag;
        data.priorityModifer = amount;
        (type == BoostType::OpenNotification ? data.lastTimeIncrementedByOpenNotification
                                             : data.lastTimeIncrementedByEngagement) = Packed(now);
        archive_.historyData.tagHistory.push_back(data);
        return;
    }
    auto& last = type == BoostType::OpenNotification ? record->lastTimeIncrementedByOpenNotification
                                                     : record->lastTimeIncrementedByEngagement;
    // A stamp of 0 means this type has not boosted the tag yet. Dates are compared, not hours, so
    // a boost at 23:50 permits another at 00:10.
    if (last != 0 && FromPacked(last).Date() == now.Date()) return;
    // The sum stops at the maximum of 8: a modifier of 7 boosted by 2 becomes 8.
    record->priorityModifer =
        std::min(Config::MAXIMUM_TAG_PRIORITY_MODIFIER, record->priorityModifer + amount);
    last = Packed(now);
}

// Walks the configured tags, so history for a tag without a definition keeps its modifier
// unchanged.
void KVTSmartNotificationScheduler::RunDecayCheck() {
    const auto now = KVTDateTime::Now();
    for (const auto& definition : configuration_.smartTags) {
        auto* record = TagHistory(definition.tag);
        if (record == nullptr) continue;
        std::optional<System::DateTime> reference;
        // The latest of the three stamps starts the waiting time, so a recent boost postpones
        // decay; stamps of 0 were never set and are passed over.
        for (const auto packed : {record->lastTimeDecayed, record->lastTimeIncrementedByEngagement,
                                  record->lastTimeIncrementedByOpenNotification})
            if (packed != 0 && (!reference || FromPacked(packed) > *reference))
                reference = FromPacked(packed);
        if (!reference) continue;
        // One check takes off one step, however long the gap. With dayDecay 3 and modDecay 1, ten
        // days away lower 2.5 to 1.5, and the new stamp starts another wait of three days.
        if ((now - *reference).TotalDays() >= definition.dayDecay) {
            record->priorityModifer = std::max(0.0f, record->priorityModifer - definition.modDecay);
            record->lastTimeDecayed = Packed(now);
        }
    }
}

// A time outside the slots counts nothing. The given time only picks the slot; CountForSlot files
// the count under today's date.
void KVTSmartNotificationScheduler::IncrementHistoryForTimeslot(BoostType type,
                                                                System::DateTime time) {
    if (const auto* slot = configuration_.timeSchedule.FindSlotIdForTime(time))
        CountForSlot(slot->id, type);
}

void KVTSmartNotificationScheduler::CountForSlot(int slotId, BoostType type) {
    auto& history = archive_.historyData.timeHistory;
    auto record = std::find_if(history.begin(), history.end(),
                               [&](const auto& s) { return s.slotId == slotId; });
    if (record == history.end()) {
        history.push_back({slotId, {}});
        // Adding a record may move the vector's storage, so the iterator is taken afresh; the same
        // holds for day below.
        record = history.end() - 1;
    }
    const auto today = KVTDateTime::Today();
    auto day = std::find_if(record->perDayData.begin(), record->perDayData.end(),
                            [&](const auto& d) { return FromPacked(d.rawDate).Date() == today; });
    if (day == record->perDayData.end()) {
        record->perDayData.push_back({Packed(today), 0, 0});
        day = record->perDayData.end() - 1;
    }
    // An Engagement type moves neither counter.
    if (type == BoostType::PlayTime) ++day->modLaunchCounter;
    if (type == BoostType::OpenNotification) ++day->modOpenNotificationCounter;
}

void KVTSmartNotificationScheduler::RecordPlayTime(System::DateTime start, System::DateTime end) {
    // A default time means no session is running, as after OnAppPause.
    if (start == System::DateTime() || end == System::DateTime()) return;
    const auto& slots = configuration_.timeSchedule.timeslots;
    if (slots.empty()) return;
    const auto indexOf = [&slots](System::DateTime t) -> int {
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (KVTSmartNotificationScheduleDefinition::IsTimeWithinTimeslot(slots[i], t))
                return static_cast<int>(i);
        return -1;
    };
    const int firstFound = indexOf(start);
    const int first = firstFound < 0 ? 0 : firstFound;
    const int lastFound = indexOf(end);
    const int last = lastFound < 0 ? static_cast<int>(slots.size()) - 1 : lastFound + 1;
    if (first > last) return;
    for (int i = first; i <= last && i < static_cast<int>(slots.size()); ++i)
        CountForSlot(slots[static_cast<std::size_t>(i)].id, BoostType::PlayTime);
}

// Compares whole dates: counts 28 days old stay and those 29 days old go. A slot's record remains
// even when its days are all removed, and then it totals zero in MakeTimeslotPriorityModData.
void KVTSmartNotificationScheduler::RemoveOldDayData(System::DateTime today) {
    for (auto& slot : archive_.historyData.timeHistory)
        std::erase_if(slot.perDayData, [&](const auto& d) {
            return (today.Date() - FromPacked(d.rawDate).Date()).TotalDays() > 28.0;
        });
}

}  // namespace KVT::Common
