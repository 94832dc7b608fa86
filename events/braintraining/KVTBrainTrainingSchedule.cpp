// The brain-training schedule beyond the weekly base's: the definition of a
// week by its index alone, the overlap rules, the active and upcoming checks
// on the remote weekday and length, the re-timing of a queued event when
// remote values change, and starting and expiring an event. Every window is computed from
// latestDateTimeEver, which never moves back, so a clock set back does not
// bring back an earlier week.
#include "events/braintraining/KVTBrainTrainingEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace KVT::Events::BrainTraining {

using System::DateTime;
using System::DayOfWeek;

namespace {
// Relies on the enum's numbers running from 0 to 6, the same range the remote start day is checked
// against.
std::int32_t DayNumber(DayOfWeek d) {
    return static_cast<std::int32_t>(d);
}
}  // namespace

// Looks the week up by index and logs an error when the definitions do not cover it. The result
// can then be null, so callers have to check it before making an event.
std::shared_ptr<KVTBrainTrainingEventDefinition>
KVTBrainTrainingEventsManager::GetEventDefinitionByDate(DateTime date) const {
    auto found = GetEventDefinitionByWeekIndex(date);
    if (!found)
        Common::KVTLogger::LogErrorFormat(
            "Brain training definitions hold {0} weeks; no definition for week index {1}",
            static_cast<std::int32_t>(GetEventDefinitionsTyped().size()),
            GetWeekIndexForDate(date));
    return found;
}

// The window includes its start but not its end: for an event from the 1st to the 8th at midnight,
// the 8th at midnight no longer overlaps. Without an active event the answer is false.
bool KVTBrainTrainingEventsManager::DateTimeOverlappingWithActiveEvent(DateTime t) const {
    auto a = activeEvent();
    return a && a->GetEventStartTime() <= t && t < a->GetEventEndTime();
}

// Same half-open window as for the active event, applied to the one event that upcomingEvent()
// returns.
bool KVTBrainTrainingEventsManager::DateTimeOverlappingWithUpcomingEvent(DateTime t) const {
    auto u = upcomingEvent();
    return u && u->GetEventStartTime() <= t && t < u->GetEventEndTime();
}

KVTBrainTrainingEventsManager::InstanceRef
KVTBrainTrainingEventsManager::CreateUpcomingEventInstanceWithFirebaseParams() const {
    // Builds the event without queuing it. Null means that the remote start falls inside a known
    // event or that its week has no definition.
    DateTime start = GetFirebaseNextRefreshDate();
    if (DateTimeOverlappingWithActiveEvent(start) || DateTimeOverlappingWithUpcomingEvent(start))
        return nullptr;
    // A queued event never begins at the very moment the active one ends.
    if (auto a = activeEvent(); a && a->GetEventEndTime() == start)
        start = GetFirebaseNextRefreshDate(start);
    // Steps back to the day numbered 0, so a start on day 3 is looked up three days earlier. The
    // definition thus depends on the week and not on the remote weekday.
    auto d = GetEventDefinitionByDate(start.AddDays(-DayNumber(start.DayOfWeek())));
    if (!d) return nullptr;
    return MakeEvent(std::move(d), start, firebaseEventDurationInDays);
}

// Accepts null and ignores it. The event is in the list before HandleEventQueued runs, so that
// handler already finds it there.
void KVTBrainTrainingEventsManager::QueueUpcomingEvent(const InstanceRef& instance) {
    if (!instance) return;
    upcomingEvents.push_back(instance);
    HandleEventQueued(*instance);
}

// Keeps an event queued: stale ones are dropped first, and a remaining one ends the check.
// Otherwise the remote timing is tried, then the default timing.
void KVTBrainTrainingEventsManager::CheckForUpcomingEvents() {
    std::erase_if(upcomingEvents, [](const auto& e) { return !e->IsEventUpcoming(); });
    if (!upcomingEvents.empty()) return;
    if (auto candidate = CreateUpcomingEventInstanceWithFirebaseParams()) {
        QueueUpcomingEvent(candidate);
        return;
    }
    // The fallback takes both its start and its length from the defaults, never mixing them with
    // remote values.
    const DateTime start = GetDefaultNextUpcomingEventRefreshDate();
    auto d = GetEventDefinitionByDate(start.AddDays(GetOffsetDaysToStartOfWeek()));
    if (!d || DateTimeOverlappingWithActiveEvent(start) ||
        DateTimeOverlappingWithUpcomingEvent(start))
        return;
    QueueUpcomingEvent(MakeEvent(std::move(d), start, GetDefaultEventDurationInDays()));
}

// Finds the event that should be running now. A queued event whose time has come is promoted;
// otherwise, if no event is active, one is created for a window that is already open, as when the
// player arrives in the middle of the week.
void KVTBrainTrainingEventsManager::CheckForActiveEvents() {
    auto active = activeEvent();
    if (active && active->IsEventInProgress()) return;
    InstanceRef started;
    if (auto upcoming = upcomingEvent(); upcoming && upcoming->IsEventInProgress()) {
        // Promotion replaces whatever was active, so an ended event still in the list gives way
        // here. The erase relies on upcomingEvent() being the first entry.
        activeEvents = {upcoming};
        upcomingEvents.erase(upcomingEvents.begin());
        started = upcoming;
    } else {
        // An ended event that is still listed as active blocks the creation of a new one; only a
        // queued event can replace it.
        if (active) return;
        // Searching from a week ago finds the start of the latest window. With a Wednesday start
        // and today Friday the 10th, the search from the 3rd gives the 8th; a length of 5 days
        // then ends on the 13th and contains today.
        DateTime start = GetFirebaseNextRefreshDate(latestDateTimeEver.AddDays(-NUM_DAYS_IN_WEEK));
        DateTime end = start.AddDays(firebaseEventDurationInDays);
        // An equal end means this window has already been played and expired. Moving on to the
        // next refresh keeps the same event from starting twice.
        if (auto expired = expiredEvent(); expired && expired->GetEventEndTime() == end) {
            start = GetFirebaseNextRefreshDate(start);
            end = start.AddDays(firebaseEventDurationInDays);
        }
        // Both comparisons are strict, so nothing is created at the exact moment of the start or
        // the end.
        if (!(start < latestDateTimeEver && latestDateTimeEver < end)) return;
        auto d = GetEventDefinitionByDate(start.AddDays(GetOffsetDaysToStartOfWeek()));
        if (!d) return;
        started = MakeEvent(std::move(d), start, firebaseEventDurationInDays);
        activeEvents.push_back(started);
    }
    HandleEventStarted(*started);
}

// Expects the event to be in activeEvents already, because the tiers are set on activeEvent().
// They come from the remote configuration when it is in use, otherwise from the definition, and
// are an empty list when there is no definition.
void KVTBrainTrainingEventsManager::HandleEventStarted(Instance& e) {
    Base::HandleEventStarted(e);
    // Zero makes the play-mini-game toast available at once in the new event, whatever count the
    // last one left.
    numDealsUntilNextToastShown = 0;
    if (auto a = activeEvent())
        a->SetBrainTrainingTiers(ShouldUseFirebaseDataForEventParameters()
                                     ? firebaseEventTierPointsConfig
                                     : (a->eventDefinition()
                                            ? GetBrainTrainingTiers(*a->eventDefinition())
                                            : TierList{}));
}

// A winning sequence is not interrupted: views stay up and no expired prompt is attempted here.
// The base expiry at the end runs in either case.
void KVTBrainTrainingEventsManager::HandleEventExpired(Instance& e) {
    if (!S::Ask(brainServices.isWinningSequencePlaying)) {
        S::Run(brainServices.dismissAllViewsImmediately);
        if (S::Ask(brainServices.hasFinishedFirstUpdate)) AttemptToShowEventExpiredPrompt();
    }
    // Not the weekly base's closing of the view: the kind's own above.
    EventBase::HandleEventExpired(e);
}

// ---------------------------------------------------------------------------
// Remote timing

void KVTBrainTrainingEventsManager::ResetFirebaseEventTimingConfigDataToDefault() {
    firebaseEventStartDayOfWeek = GetDefaultEventRefreshDayOfWeek();
    firebaseEventDurationInDays = GetDefaultEventDurationInDays();
}

// Starts from the defaults so that each early return leaves a usable pair. Weekday and length are
// accepted or rejected together: a valid day 3 with a length of 9 puts both back to their
// defaults.
void KVTBrainTrainingEventsManager::ValidateAndUpdateLatestEventTimingRemoteConfigData() {
    ResetFirebaseEventTimingConfigDataToDefault();
    if (!ShouldUseFirebaseDataForEventParameters()) return;
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    if (remote == nullptr) return;
    const std::int32_t d = remote->GetRemoteConfigValueInt(
        CONFIG_BRAIN_TRAINING_START_DAY_KEY, DayNumber(GetDefaultEventRefreshDayOfWeek()));
    if (d < 0 || d > 6) {
        Common::KVTLogger::LogErrorFormatAsException(
            "Day of week number fetched from Firebase is invalid. Expected: 0-6 Actual:{0}! "
            "Returning to default value",
            d);
        ResetFirebaseEventTimingConfigDataToDefault();
        return;
    }
    firebaseEventStartDayOfWeek = static_cast<DayOfWeek>(d);
    const std::int32_t n = remote->GetRemoteConfigValueInt(CONFIG_BRAIN_TRAINING_DURATION_KEY,
                                                           GetDefaultEventDurationInDays());
    firebaseEventDurationInDays = n;
    if (n < 1 || n > NUM_DAYS_IN_WEEK) {
        Common::KVTLogger::LogErrorFormatAsException(
            "Event Duration number fetched from firebase is invalid. Expected: 1-7 Actual: {0}! "
            "Returning to default value",
            n);
        ResetFirebaseEventTimingConfigDataToDefault();
    }
}

// The values must be refreshed first, since the queued event is then compared with them.
void KVTBrainTrainingEventsManager::HandleEventTimingRemoteConfigManagerValuesActivated() {
    if (!ShouldUseFirebaseDataForEventParameters()) return;
    ValidateAndUpdateLatestEventTimingRemoteConfigData();
    UpdateUpcomingEventTimingIfNeeded();
}

// A missing queued event counts as needing an update. Otherwise only the weekday and the whole
// number of days are compared, not the date itself.
bool KVTBrainTrainingEventsManager::ShouldUpdateUpcomingEvent() const {
    auto u = upcomingEvent();
    if (!u) return true;
    const auto days = static_cast<std::int32_t>(u->GetEventDuration().TotalDays());
    return u->GetEventStartTime().DayOfWeek() != firebaseEventStartDayOfWeek ||
           days != firebaseEventDurationInDays;
}

void KVTBrainTrainingEventsManager::UpdateUpcomingEventTimingIfNeeded() {
    if (!ShouldUpdateUpcomingEvent()) return;
    auto candidate = CreateUpcomingEventInstanceWithFirebaseParams();
    upcomingEvents.clear();
    S::Run(brainServices.hubClearAllEventCards);
    // Queuing the candidate goes through HandleEventQueued. Without a candidate the hub is told
    // directly, as its cards have just been cleared.
    if (candidate)
        QueueUpcomingEvent(candidate);
    else if (auto* hub = Hub::instance())
        hub->HandleEventsHubEventsUpdated();
}

}  // namespace KVT::Events::BrainTraining
