// The one-time migration of the older weekly events' week archives into
// holiday archives, and of the running weekly week into the active event.
#include <algorithm>

#include "events/holiday/KVTHolidayEventsManager.h"
#include "events/travel/KVTTravelLevelList.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/data/KVTDealBase.h"

namespace KVT::Events::Holiday {

using S = KVTHolidayEventsServices;

// The flag alone is not enough: without a weekly manager there is nothing to read. In that case
// MigrateDataFromWeeklyEvents returns before setting the flag, so a later call can still migrate.
bool KVTHolidayEventsManager::NeedsToMigrateDataFromWeeklyEvents() const {
    return KVTWeeklyEventsManager::instance() != nullptr && !hasMigratedFromWeeklyEvents;
}

void KVTHolidayEventsManager::MigrateDataFromWeeklyEvents() {
    if (!NeedsToMigrateDataFromWeeklyEvents()) return;
    const auto& weeks = KVTWeeklyEventsManager::instance()->archives.GetWeekArchives();
    auto* archives = holidayEventArchiveCollection();
    auto active = activeEvent();
    std::int32_t dealsCompleted = 0;
    for (const auto& week : weeks) {
        // Counted before the skips below, so weeks that yield no archive still add to the total
        // that decides about tutorials and the new-user lockout.
        dealsCompleted += week.dealsCompleted;
        // Holiday definition ids are one higher than the weekly ones: weekly definition 4 becomes
        // holiday definition 5. MigrateActiveEventDataFromWeeklyEvents relies on the same shift.
        const std::int32_t id = week.definitionId + 1;
        // The running week is not archived here; its progress goes into the active event further
        // down. The start time is compared as well as the id, so an earlier run of the same
        // definition still gets its archive.
        if (active && active->eventDefinitionId() == id &&
            active->GetEventStartTime() == week.startDate)
            continue;
        auto definition = GetEventDefinitionByIdTyped(id);
        if (!definition) {
            // A weekly id without its holiday twin cannot become an archive.
            Common::KVTLogger::LogErrorFormat(
                "Migration from weekly events: no holiday definition with id {0}; the week of "
                "weekly definition {1} is skipped.",
                id, week.definitionId);
            continue;
        }
        auto e = CreateEventInstance(std::move(definition));
        e->SetEventStartTime(week.startDate);
        e->SetEventEndTime(week.endDate);
        // A completed week counts as the holiday event's full number of levels, whatever its own
        // deal count, so that its archive reads as completed too.
        e->SetEventProgress(week.hasBeenCompleted ? e->GetNumberOfLevelsInEvent()
                                                  : week.dealsCompleted);
        auto* status = e->rewardsStatusTyped();
        // The weekly status is carried over as a number, clamped to the range from 0 to FifthBadge
        // so that it stays within the holiday badge values.
        status->SetCurrentRewardStatusValue(
            std::clamp(static_cast<std::int32_t>(week.badgeEarnedStatus), 0,
                       static_cast<std::int32_t>(KVTHolidayEventBadgeStatus::FifthBadge)));
        status->useLegacyTravelBadge = week.eventType == KVTWeeklyEventType::TRAVEL;
        if (archives) archives->AddOrUpdateEventArchive(CreateEventArchive(*e));
    }
    if (dealsCompleted > 0) {
        tutorialsAreActive = false;
        S::Call(holidayServices.removeEventLockoutForNewUsers);
    }
    // Progress and objective have to be carried over before the block below, which may deal the
    // next holiday game.
    MigrateActiveEventDataFromWeeklyEvents();
    const Common::KVTDealBase* deal = services.CurrentDeal();
    // A weekly deal still on the table is replaced: by the next holiday game if an event is in
    // progress, otherwise by a random one.
    if (deal && deal->type == Common::KVTDealBase::Type::WeeklyEvent) {
        S::Call(holidayServices.setDontShowNextInterstitial);
        hasReplacedWeeklyEventsDealAfterMigration = true;
        if (IsEventInProgress() && activeEvent()->IsEventInProgress())
            DealNextHolidayEventGame();
        else
            S::Call(holidayServices.dealRandomGame);
    }
    // Set last, after archives, active event and current deal have been handled; from then on the
    // migration is not repeated.
    hasMigratedFromWeeklyEvents = true;
}

// Copies the running week's progress into the active event, provided the week's definition id plus
// one matches the event's. Otherwise the event keeps its own state.
void KVTHolidayEventsManager::MigrateActiveEventDataFromWeeklyEvents() {
    auto active = activeEvent();
    const auto* weekly = KVTWeeklyEventsManager::instance();
    if (!active || !weekly) return;
    const auto* week = weekly->archives.GetArchiveForWeek(latestDateTimeEver());
    if (!week || week->definitionId + 1 != active->eventDefinitionId()) return;
    active->SetEventProgress(week->dealsCompleted);
    active->MarkEventStartedPopupSeen();
    if (week->dealsCompleted > 0) active->MarkEventAttempted();
    active->rewardsStatusTyped()->SetCurrentRewardStatusValue(
        std::clamp(static_cast<std::int32_t>(week->badgeEarnedStatus), 0,
                   static_cast<std::int32_t>(KVTHolidayEventBadgeStatus::FifthBadge)));
    RefreshBlockerLevel();
    // AssignNextDealObjective keeps an unfinished objective, so it is cleared first to force a
    // choice based on the migrated progress.
    currentDealObjective_.reset();
    AssignNextDealObjective();
}

std::vector<std::int32_t> KVTHolidayEventsManager::FormatListOfLevelsFromString(
    std::string_view text, char divider) {
    return Travel::FormatListOfLevelsFromString(text, divider);
}

}  // namespace KVT::Events::Holiday
