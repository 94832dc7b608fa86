// The jigsaw schedule: refresh moments, the definition of a week, the
// expired, active and upcoming checks, and starting and expiring an event.
// Every window is computed from latestDateTimeEver, which never moves back,
// so a clock set back does not move the windows; the in-progress and expiry
// tests use the clock itself.
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events::Jigsaw {

using System::DateTime;
using System::DayOfWeek;
namespace Util = Common::KVTUtil;

DateTime KVTJigsawEventsManager::GetNextRefreshDate(DateTime date) const {
    const DateTime day = Util::FindNextDayAfterDate(date.Date(), firebaseEventRefreshDayOfWeek);
    return day.AddHours(eventRefreshHour);
}

std::int32_t KVTJigsawEventsManager::GetWeekIndexForDate(DateTime date) const {
    const auto rule = Util::CalendarWeekRule::FirstFullWeek;
    const std::int32_t w = Util::GetWeekOfYear(date, rule, DayOfWeek::Sunday);
    const std::int32_t n = Util::GetTotalNumberOfWeeksInYear(date.Year(), rule, DayOfWeek::Sunday);
    return n <= 0 ? w : ((w - 1) % n + n) % n + 1;
}

std::shared_ptr<KVTJigsawEventDefinition> KVTJigsawEventsManager::GetEventDefinitionByDate(
    DateTime date, bool includeBadgeCollectionOnly) const {
    auto allowed = [&](const std::shared_ptr<KVTJigsawEventDefinition>& d) {
        return d && (includeBadgeCollectionOnly || !d->badgeCollectionOnly);
    };
    const DateTime sunday = Util::FindNextDayAfterDate(date.Date(), DayOfWeek::Sunday).AddDays(-7);
    auto found = GetEventDefinitionByIdTyped(Util::ConvertDateToInt(sunday));
    if (allowed(found)) return found;
    const auto list = GetEventDefinitionsTyped();
    const std::int32_t index = GetWeekIndexForDate(date) - 1;
    if (index < 0 || index >= static_cast<std::int32_t>(list.size()) || !list[index])
        return nullptr;
    found = GetEventDefinitionByIdTyped(list[static_cast<std::size_t>(index)]->definitionId());
    return allowed(found) ? found : nullptr;
}

std::shared_ptr<KVTJigsawEventInstance> KVTJigsawEventsManager::MakeEvent(
    const std::shared_ptr<KVTJigsawEventDefinition>& d, DateTime start) const {
    auto e = CreateEventInstance(d);
    e->SetEventStartTime(start);
    e->SetEventEndTime(start.AddDays(firebaseEventDurationInDays));
    return e;
}

void KVTJigsawEventsManager::CheckForExpiredEvents() {
    auto active = activeEvent();
    if (!active || !active->IsEventExpired()) return;
    expiredEvents.clear();
    expiredEvents.push_back(active);
    activeEvents.erase(activeEvents.begin());
    HandleEventExpired(*active);
}

void KVTJigsawEventsManager::CheckForActiveEvents() {
    auto active = activeEvent();
    if (active && active->IsEventInProgress()) return;
    auto upcoming = upcomingEvent();
    auto expired = expiredEvent();
    if (upcoming && upcoming->IsEventInProgress() &&
        !AreEventsScheduledForTheSameWeek(upcoming.get(), expired.get())) {
        activeEvents.clear();
        activeEvents.push_back(upcoming);
        upcomingEvents.erase(upcomingEvents.begin());
        HandleEventStarted(*upcoming);
        return;
    }
    if (active) return;
    DateTime start = GetNextRefreshDate(latestDateTimeEver.AddDays(-NUM_DAYS_IN_WEEK));
    DateTime end = start.AddDays(firebaseEventDurationInDays);
    if (expired && expired->GetEventEndTime() == end) {
        start = GetNextRefreshDate(start);
        end = start.AddDays(firebaseEventDurationInDays);
    }
    if (start < latestDateTimeEver && latestDateTimeEver < end) {
        auto definition = GetEventDefinitionByDate(start, false);
        if (definition &&
            !(expired && expired->eventDefinitionId() == definition->definitionId())) {
            auto e = MakeEvent(definition, start);
            if (!AreEventsScheduledForTheSameWeek(e.get(), expired.get())) {
                activeEvents.push_back(e);
                HandleEventStarted(*e);
            }
        }
    }
    active = activeEvent();
    upcoming = upcomingEvent();
    if ((!active && !upcoming) ||
        (active && upcoming && active->eventDefinitionId() == upcoming->eventDefinitionId()))
        upcomingEvents.clear();
}

void KVTJigsawEventsManager::CheckForUpcomingEvents() {
    std::erase_if(upcomingEvents, [](const auto& e) { return !e->IsEventUpcoming(); });
    if (!upcomingEvents.empty()) return;
    AttemptToCreateUpcomingEvent(true);
}

void KVTJigsawEventsManager::AttemptToCreateUpcomingEvent(bool announce) {
    const DateTime start = GetNextUpcomingEventRefreshDate();
    auto definition = GetEventDefinitionByDate(start, false);
    if (!definition) return;
    auto e = MakeEvent(definition, start);
    auto active = activeEvent();
    auto expired = expiredEvent();
    if (AreEventsScheduledForTheSameWeek(e.get(), active.get()) ||
        AreEventsScheduledForTheSameWeek(e.get(), expired.get()))
        return;
    upcomingEvents.push_back(e);
    if (announce) HandleEventQueued(*e);
}

std::vector<KVTJigsawPuzzleData> KVTJigsawEventsManager::GetPuzzleDataForNextEvent(
    const KVTJigsawEventDefinition& definition) {
    std::vector<KVTJigsawPuzzleData> puzzles;
    const auto art = static_cast<std::int32_t>(definition.jigsawPuzzleAssets().size());
    for (std::int32_t n = 0; n < firebaseNumPuzzles; ++n) {
        if (n >= art) {
            Common::KVTLogger::LogErrorFormat(
                "Unable to populate puzzle {0} for id: {1} - not enough puzzle assets!", art,
                definition.definitionId());
            break;
        }
        std::int32_t size = GetPuzzleSizeForPuzzleNumber(n);
        if (size == 0) {
            Common::KVTLogger::LogErrorFormat(
                "Unable to find puzzle size number for puzzle {0} for id: {1} - falling back to "
                "default puzzle size instead",
                n, definition.definitionId());
            // An empty default list leaves no size to fall back on.
            size = defaultPuzzleSize.empty() ? 0 : GetDefaultPuzzleSizeForPuzzleNumber(0);
        }
        auto shape = jigsawEventsData.GetPuzzleShapeForSize(size, size, random());
        if (!shape) {
            Common::KVTLogger::LogErrorFormat(
                "Unable to populate puzzle {0} for id: {1} - puzzle shape for size {2} not found!",
                n, definition.definitionId(), size);
            continue;
        }
        puzzles.emplace_back(size, size, shape->pieceArray);
    }
    return puzzles;
}

void KVTJigsawEventsManager::HandleEventStarted(Instance& e) {
    if (e.eventDefinition())
        e.HandleEventStarted(GetPuzzleDataForNextEvent(*e.eventDefinition()),
                             firebasePiecesAwarded);
    Base::HandleEventStarted(e);
    ConfigureActiveEvent(activeEvent());
    hasViewedActiveEventPuzzleMenu = false;
}

void KVTJigsawEventsManager::HandleEventExpired(Instance& e) {
    e.SetEventProgress(e.GetNumPiecesAwardedForCurrentPuzzle());
    e.UpdatePuzzleCompletionState(true);
    if (jigsawServices.isGameInProgress && !S::Ask(jigsawServices.isWinningSequencePlaying)) {
        DismissPuzzleUI();
        if (!jigsawServices.isGameInProgress()) S::Run(jigsawServices.setUIForAfterGame);
    }
    Base::HandleEventExpired(e);
}

}  // namespace KVT::Events::Jigsaw
