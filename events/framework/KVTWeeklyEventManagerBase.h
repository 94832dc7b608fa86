#pragma once
// The manager base of the kinds that run one event a week: the week's event
// starts at a refresh moment (a day of the week and an hour) and lasts the
// kind's duration; the next week's event waits as upcoming. Every window is
// computed from latestDateTimeEver, which never moves back, so a clock set
// back does not move the windows; the in-progress and expiry tests use the
// clock itself. The base also holds what such kinds share: the definition
// of a week, the deals that count, the new-event prompt and its answers, the
// dismissal of the kind's view at expiry and the past weeks of a restore
// link.
//
// The kind (TManager) answers GetEventRefreshDayOfWeek(),
// GetEventDurationInDays() and names LATEST_DATE_TIME_EVER_KEY.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "events/framework/KVTEventManagerBase.h"
#include "events/framework/KVTEventStoredKeys.h"
#include "events/framework/KVTEventTexts.h"
#include "events/framework/KVTWeeklyEventServices.h"
#include "events/framework/KVTWeeklyEventSupport.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events {

template <typename TManager, typename TInstance, typename TDefinition, typename TArchive,
          typename TArchiveCollection>
class KVTWeeklyEventManagerBase
    : public KVTEventManagerBase<TManager, TInstance, TDefinition, TArchive> {
public:
    using EventBase = KVTEventManagerBase<TManager, TInstance, TDefinition, TArchive>;
    using InstanceRef = std::shared_ptr<TInstance>;
    using DefinitionRef = std::shared_ptr<TDefinition>;
    using typename EventBase::ArchiveCollection;
    using RestoreParameters = Common::KVTIMultiRestoreHandler::Parameters;

    static constexpr std::int32_t NUM_DAYS_IN_WEEK = 7;

    InstanceRef activeEvent() const { return EventBase::GetEventAtIndex(this->activeEvents, 0); }
    InstanceRef upcomingEvent() const {
        return EventBase::GetEventAtIndex(this->upcomingEvents, 0);
    }
    InstanceRef expiredEvent() const { return EventBase::GetEventAtIndex(this->expiredEvents, 0); }

    // The week number of a date counted within the definitions' list (from
    // 1): the week of the year whose first full week starts on a Sunday, so
    // a year of 53 such weeks keeps its last one.
    virtual std::int32_t GetWeekIndexForDate(System::DateTime date) const {
        namespace Util = Common::KVTUtil;
        const auto rule = Util::CalendarWeekRule::FirstFullWeek;
        const std::int32_t w = Util::GetWeekOfYear(date, rule, System::DayOfWeek::Sunday);
        const std::int32_t n =
            Util::GetTotalNumberOfWeeksInYear(date.Year(), rule, System::DayOfWeek::Sunday);
        return n <= 0 ? w : ((w - 1) % n + n) % n + 1;
    }
    // The definitions' list entry at the date's week index, resolved by its
    // id; none when the list is shorter.
    DefinitionRef GetEventDefinitionByWeekIndex(System::DateTime date) const {
        const auto list = this->GetEventDefinitionsTyped();
        const std::int32_t index = GetWeekIndexForDate(date) - 1;
        if (index < 0 || index >= static_cast<std::int32_t>(list.size()) || !list[index])
            return nullptr;
        return this->GetEventDefinitionByIdTyped(
            list[static_cast<std::size_t>(index)]->definitionId());
    }
    // The definition for the week of a date: by its Sunday's "yyyyMMdd" id,
    // else by the week index's position in the list; a week beyond the list
    // has none.
    DefinitionRef GetEventDefinitionByDate(System::DateTime date,
                                           bool includeBadgeCollectionOnly) const {
        namespace Util = Common::KVTUtil;
        // A kind whose definitions have no badge-only mark allows them all.
        auto allowed = [&](const DefinitionRef& d) {
            if constexpr (requires { d->badgeCollectionOnly; })
                return d && (includeBadgeCollectionOnly || !d->badgeCollectionOnly);
            else
                return d != nullptr;
        };
        const System::DateTime sunday =
            Util::FindNextDayAfterDate(date.Date(), System::DayOfWeek::Sunday).AddDays(-7);
        auto found = this->GetEventDefinitionByIdTyped(Util::ConvertDateToInt(sunday));
        if (allowed(found)) return found;
        found = GetEventDefinitionByWeekIndex(date);
        return allowed(found) ? found : nullptr;
    }
    // The first refresh moment on a later calendar day than the date.
    System::DateTime GetNextRefreshDate(System::DateTime date) const {
        return GetNextRefreshDateOn(date, Self().GetEventRefreshDayOfWeek());
    }
    // The refresh hour of the first given weekday on a later calendar day
    // than the date.
    System::DateTime GetNextRefreshDateOn(System::DateTime date, System::DayOfWeek day) const {
        return Common::KVTUtil::FindNextDayAfterDate(date.Date(), day).AddHours(eventRefreshHour);
    }
    System::DateTime GetNextRefreshDate() const { return GetNextRefreshDate(latestDateTimeEver); }
    System::DateTime GetNextUpcomingEventRefreshDate() const { return GetNextRefreshDate(); }
    bool AreEventsScheduledForTheSameWeek(const TInstance* a, const TInstance* b) const {
        return a && b && a->eventDefinitionId() == b->eventDefinitionId();
    }
    // Moves latestDateTimeEver up to the clock; it never moves back.
    void UpdateLatestDateTimeEver() {
        const System::DateTime now = Common::KVTDateTime::Now();
        if (now > latestDateTimeEver) latestDateTimeEver = now;
    }

    // A deal of a counted type while the active event is unfinished.
    bool IsPlayingEventDeal() const override {
        auto a = activeEvent();
        return a && !a->IsEventCompleted() &&
               WeeklyEventSupport::IsWeeklyEventDealType(this->services.CurrentDeal());
    }
    typename EventBase::InstancePtr GetEventForCurrentDeal() const override {
        return IsPlayingEventDeal() ? activeEvent() : nullptr;
    }
    bool IsEventInProgress() const override {
        auto a = activeEvent();
        return a && !a->IsEventCompleted();
    }

    void DoUpdate(Common::KVTTimeVals timeVals) override {
        EventBase::DoUpdate(timeVals);
        UpdateLatestDateTimeEver();
    }
    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        EventBase::SaveMyData(writer);
        writer.SetDateTime(TManager::LATEST_DATE_TIME_EVER_KEY, latestDateTimeEver);
    }
    // A save without the latest moment starts it at the clock.
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        EventBase::LoadMyData(reader);
        latestDateTimeEver = EventStoredKeys::StoredLatestDateTimeEver(
            reader, TManager::LATEST_DATE_TIME_EVER_KEY, Common::KVTDateTime::Now());
        UpdateLatestDateTimeEver();
    }

    // The new-event prompt: once per event, for an event not yet attempted
    // nor finished, unless prompts are suppressed.
    bool CanShowNewEventPrompt() const override {
        auto a = activeEvent();
        return EventBase::CanShowNewEventPrompt() && a && !a->HasEventBeenAttempted() &&
               !a->IsEventCompleted() && !a->HasSeenEventStartedPopup();
    }
    // Play now opens the kind's view (or the hub without an event); with
    // engagement tracked the answer counts as engagement and clears the
    // do-not-show tick.
    void NewEventPromptPlayNowPressed() override {
        EventBase::NewEventPromptPlayNowPressed();
        auto a = activeEvent();
        if (!a) {
            if (auto* hub = EventBase::Hub::instance()) hub->ShowEventsHub(false, {});
            return;
        }
        if (this->ShouldTrackEngagement()) {
            if constexpr (requires { a->engagedWithEventStartedPrompt; })
                a->engagedWithEventStartedPrompt = true;
            if (auto* s = this->mutableEventPopupSuppression())
                s->SetDoNotShowEventPromptsChecked(false);
        }
        this->ShowEventView(NewEventPromptEntryPoint());
    }
    // Later goes back to the play menu outside a game.
    void NewEventPromptTryLaterPressed() override {
        EventBase::NewEventPromptTryLaterPressed();
        const auto& s = weeklyServices();
        if (!KVTWeeklyEventServices::Ask(s.isGameInProgress))
            KVTWeeklyEventServices::Run(s.showPlayMenu);
    }

    System::DateTime latestDateTimeEver{};
    // The hour of the refresh day at which a week's event starts.
    std::int32_t eventRefreshHour = 0;

protected:
    // The kind's hooks shared by every weekly kind.
    virtual const KVTWeeklyEventServices& weeklyServices() const = 0;
    // Closes the kind's view when its event expires during a game.
    virtual void DismissEventView() = 0;
    // The entry point the prompt's play answer opens the view with.
    virtual std::string NewEventPromptEntryPoint() const = 0;

    // The active event moves to the expired list once its time is over.
    void CheckForExpiredEvents() override {
        auto active = activeEvent();
        if (!active || !active->IsEventExpired()) return;
        this->expiredEvents.clear();
        this->expiredEvents.push_back(active);
        this->activeEvents.erase(this->activeEvents.begin());
        HandleEventExpired(*active);
    }
    // The upcoming event starts when its time has come (unless it is the
    // week just expired); without one, the current week's event is made when
    // the latest moment lies inside its window. An upcoming event that
    // repeats the active one, or one left alone, is dropped.
    void CheckForActiveEvents() override {
        using System::DateTime;
        auto active = activeEvent();
        if (active && active->IsEventInProgress()) return;
        auto upcoming = upcomingEvent();
        auto expired = expiredEvent();
        if (upcoming && upcoming->IsEventInProgress() &&
            !AreEventsScheduledForTheSameWeek(upcoming.get(), expired.get())) {
            this->activeEvents.clear();
            this->activeEvents.push_back(upcoming);
            this->upcomingEvents.erase(this->upcomingEvents.begin());
            HandleEventStarted(*upcoming);
            return;
        }
        if (active) return;
        const std::int32_t days = Self().GetEventDurationInDays();
        DateTime start = GetNextRefreshDate(latestDateTimeEver.AddDays(-NUM_DAYS_IN_WEEK));
        DateTime end = start.AddDays(days);
        if (expired && expired->GetEventEndTime() == end) {
            start = GetNextRefreshDate(start);
            end = start.AddDays(days);
        }
        if (start < latestDateTimeEver && latestDateTimeEver < end) {
            auto definition = GetEventDefinitionByDate(start, false);
            if (definition &&
                !(expired && expired->eventDefinitionId() == definition->definitionId())) {
                auto e = MakeEvent(definition, start);
                this->activeEvents.push_back(e);
                HandleEventStarted(*e);
            }
        }
        active = activeEvent();
        upcoming = upcomingEvent();
        if ((!active && !upcoming) ||
            (active && upcoming && active->eventDefinitionId() == upcoming->eventDefinitionId()))
            this->upcomingEvents.clear();
    }
    // Upcoming events whose time has come leave the list; an empty list
    // queues the next week's.
    void CheckForUpcomingEvents() override {
        std::erase_if(this->upcomingEvents, [](const auto& e) { return !e->IsEventUpcoming(); });
        if (!this->upcomingEvents.empty()) return;
        AttemptToCreateUpcomingEvent(true);
    }
    // Queues the next refresh moment's event unless it repeats the active or
    // the expired week; `announce` raises the queued event.
    void AttemptToCreateUpcomingEvent(bool announce) {
        const System::DateTime start = GetNextUpcomingEventRefreshDate();
        auto definition = GetEventDefinitionByDate(start, false);
        if (!definition) return;
        auto e = MakeEvent(definition, start);
        auto active = activeEvent();
        auto expired = expiredEvent();
        if (AreEventsScheduledForTheSameWeek(e.get(), active.get()) ||
            AreEventsScheduledForTheSameWeek(e.get(), expired.get()))
            return;
        this->upcomingEvents.push_back(e);
        if (announce) this->HandleEventQueued(*e);
    }
    // An event of the definition from the start for the kind's duration, or
    // for the given number of days.
    InstanceRef MakeEvent(const DefinitionRef& definition, System::DateTime start) const {
        return MakeEvent(definition, start, Self().GetEventDurationInDays());
    }
    InstanceRef MakeEvent(const DefinitionRef& definition, System::DateTime start,
                          std::int32_t days) const {
        auto e = CreateEventInstance(definition);
        e->SetEventStartTime(start);
        e->SetEventEndTime(start.AddDays(days));
        return e;
    }
    using EventBase::HandleEventStarted;
    // During a game (but not its win sequence) the view closes, and the UI
    // returns to its after-game state when no game runs any more.
    void HandleEventExpired(TInstance& e) override {
        const auto& s = weeklyServices();
        if (s.isGameInProgress && !KVTWeeklyEventServices::Ask(s.isWinningSequencePlaying)) {
            DismissEventView();
            if (!s.isGameInProgress()) KVTWeeklyEventServices::Run(s.setUIForAfterGame);
        }
        EventBase::HandleEventExpired(e);
    }

    InstanceRef CreateEventInstance(DefinitionRef definition) const override {
        return std::make_shared<TInstance>(std::move(definition));
    }
    InstanceRef CreateEventInstance(typename TInstance::DefinitionLookup lookup) const override {
        return std::make_shared<TInstance>(std::move(lookup));
    }
    std::unique_ptr<ArchiveCollection> CreateEventArchives(
        const std::string& prefix) const override {
        return std::make_unique<TArchiveCollection>(prefix);
    }

    // The active event's name in the player's language; empty without one.
    std::string ActiveEventName() const {
        auto a = activeEvent();
        if (!a || !a->eventDefinition() || !a->eventDefinition()->GetEventName().IsValid())
            return {};
        return KVTEventTexts::Get(a->eventDefinition()->GetEventName().kvtKey);
    }
    // Shows the new-event prompt the kind has titled, texted and named:
    // play now, the do-not-show tick, the event's icon and timer, and the
    // answers above; then the kind's sound, and the event's prompt counts as
    // seen.
    bool ShowNewEventPrompt(KVTWeeklyEventPromptRequest r, std::string_view sound) {
        auto a = activeEvent();
        if (!a) return false;
        r.button1Text = KVTEventTexts::Get("PLAY_NOW");
        r.checkBoxText = KVTEventTexts::Get("DONT_SHOW_AGAIN");
        r.image = a->GetEventPromptIcon();
        r.showTimer = true;
        r.setYearText = false;
        r.eventInstance = a;
        r.optionOneAnalytics = "PlayNow";
        r.optionTwoAnalytics = "TryLater";
        r.optionOneCheckBoxAnalytics = "PlayNowDoNotShow";
        r.optionTwoCheckBoxAnalytics = "TryLaterDoNotShow";
        r.showPlayButtonDecoration = false;
        r.playDefaultSound = false;
        r.checkBoxEnabled = this->ShouldShowEventPromptCheckBoxContainer();
        r.checkBoxCallback = [this](bool ticked) {
            this->HandleEventPromptsCheckBoxToggle(ticked);
        };
        r.playAction = [this] { NewEventPromptPlayNowPressed(); };
        r.closeAction = [this] { NewEventPromptTryLaterPressed(); };
        const auto& s = weeklyServices();
        if (s.showEventsPrompt) s.showEventsPrompt(std::move(r));
        s.PlaySound(sound);
        a->MarkEventStartedPopupSeen();
        return true;
    }
    // The restore link's past weeks, newest first, from the week before the
    // last full one: each week with a definition (badge-only ones included)
    // and not before `firstWeek` is handed to `restoreWeek` with its start;
    // the first week without stops. False when the link has no valid count.
    bool RestorePastWeeks(
        const RestoreParameters& parameters, std::string_view key, System::DateTime firstWeek,
        const std::function<void(const DefinitionRef&, System::DateTime)>& restoreWeek) {
        const auto weeks = WeeklyEventSupport::ParseRestoreWeeks(parameters, key);
        if (!weeks) return false;
        const System::DateTime base = GetNextRefreshDate(
            latestDateTimeEver.AddDays(-(Self().GetEventDurationInDays() + NUM_DAYS_IN_WEEK)));
        for (std::int32_t i = 0; i < *weeks; ++i) {
            const System::DateTime start = base.AddDays(-NUM_DAYS_IN_WEEK * i);
            if (start < firstWeek) break;
            auto definition = GetEventDefinitionByDate(start, true);
            if (!definition) break;
            restoreWeek(definition, start);
        }
        return true;
    }

    KVTWeeklyEventManagerBase() = default;

private:
    const TManager& Self() const { return static_cast<const TManager&>(*this); }
};

}  // namespace KVT::Events
