#pragma once
// The manager every kind of the travel pattern stands on (travel, souvenir,
// holiday): over the framework's manager, the weekly status checks, the
// clock that never moves back, the active event's levels, blocker and
// counts, the cloud merge of a copy of the running event, the account reset,
// the restore of past weeks and the analytics fields they share. Each kind
// gives its values through the members this template reads of it:
//   schedule, dealsToBadgeStatus, defaultBlockerDefinition, InstanceDefaults(),
//   DefinitionForEventStart(start), PatternServices(), dateFeatureIntroduced(),
//   CopyBlockerFromCloudData(blocker), GetBadgeStatusForLevel(level),
//   GetNextUnblockTime(), AssignNextDealObjective(), ClearCurrDeal(),
//   InitializeUIForCurrentDealObjective(), OnEventGameDealt(), CurrentGoal(),
//   numReplaysOfCurrentObjective, REPLAYS_REQUIRED_FOR_EASING and
//   currentDealObjective_;
// and what differs through the virtual steps below.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/framework/KVTEventManagerBase.h"
#include "events/framework/KVTEventStoredKeys.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/objectives/KVTObjectiveGoal.h"
#include "events/travel/KVTTravelEventSchedule.h"
#include "events/travel/KVTTravelEventsServices.h"
#include "events/travel/KVTTravelPatternNoMoreMoves.h"
#include "events/travel/KVTTravelPatternPrompts.h"
#include "events/travel/KVTTravelPatternSteps.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTCulture.h"
#include "game/base/services/KVTPlayerData.h"

namespace KVT::Events::Travel {

template <typename TManager, typename TInstance, typename TDefinition, typename TArchive,
          typename TArchiveCollection>
class KVTTravelPatternManager
    : public KVTEventManagerBase<TManager, TInstance, TDefinition, TArchive> {
public:
    using EventManagerBase = KVTEventManagerBase<TManager, TInstance, TDefinition, TArchive>;
    using InstanceRef = std::shared_ptr<TInstance>;
    using InstancePtr = Common::KVTIEventManager::InstancePtr;
    using Params = std::map<std::string, std::string, std::less<>>;
    using Goal = Objectives::KVTObjectiveGoal;

    // ---------------------------------------------------------------------------
    // [SECTION] Framework answers and the running event
    bool IsEventInProgress() const override {
        auto e = activeEvent();
        return e && !e->IsEventCompleted();
    }
    bool IsActiveEventCompleted() const {
        auto e = activeEvent();
        return e && e->IsEventCompleted();
    }
    InstancePtr GetEventForCurrentDeal() const override {
        return this->IsPlayingEventDeal() ? activeEvent() : nullptr;
    }
    // Runs the expired, active and upcoming checks now.
    void RunStatusCheck() { this->CheckEventsStatus(); }

    InstanceRef activeEvent() const { return this->GetEventAtIndex(this->activeEvents, 0); }
    InstanceRef upcomingEvent() const { return this->GetEventAtIndex(this->upcomingEvents, 0); }
    InstanceRef expiredEvent() const { return this->GetEventAtIndex(this->expiredEvents, 0); }

    // The latest time ever seen: the schedule's clock, never moving back.
    void UpdateLatestDateTimeEver() { latestDateTimeEver_.Update(Common::KVTDateTime::Now()); }
    System::DateTime latestDateTimeEver() const { return latestDateTimeEver_.value(); }

    // The weekly schedule: the next refresh after a date (after the latest
    // time without one), the days back to the week's Sunday, the week index.
    System::DateTime GetNextRefreshDate(System::DateTime date) const {
        return Self().schedule.GetNextRefreshDate(date);
    }
    System::DateTime GetNextRefreshDate() const { return GetNextRefreshDate(latestDateTimeEver()); }
    std::int32_t GetOffsetDaysToStartOfWeek() const {
        return Self().schedule.GetOffsetDaysToStartOfWeek();
    }
    static std::int32_t GetWeekIndexForDate(System::DateTime date) {
        return KVTTravelEventSchedule::GetWeekIndexForDate(date);
    }
    std::int32_t GetCurrentWeekIndex() const { return GetWeekIndexForDate(latestDateTimeEver()); }
    // The kind's own level count and badge levels.
    std::int32_t GetDefaultNumberOfDealsPerEvent() const { return Self().defaultNumberOfNodes; }
    std::int32_t GetNumberOfDealsPerEvent() const { return Self().defaultNumberOfNodes; }
    const std::vector<std::int32_t>& GetDefaultBadgeLevels() const {
        return Self().dealsToBadgeStatus;
    }

    // The active event's progress + 1; 0 without one.
    std::int32_t highestUnlockedLevel() const {
        auto e = activeEvent();
        return e ? e->GetEventProgress() + 1 : 0;
    }
    // The active event's blocker level, or its level count + 1 without one.
    std::int32_t currentBlockerLevel() const {
        auto e = activeEvent();
        if (!e) return 0;
        const std::int32_t level = e->blockerDefinition.blockerLevel;
        return level < 0 ? e->GetNumberOfLevelsInEvent() + 1 : level;
    }
    // Places the active event's blocker after the highest unlocked level.
    void RefreshBlockerLevel() {
        auto e = activeEvent();
        if (!e) return;
        e->blockerDefinition.SetBlockerLevel(e->blockerDefinition.GetNextBlockerLevel(
            highestUnlockedLevel(), e->GetNumberOfLevelsInEvent()));
    }
    // The active event's badge levels (a copy), the kind's defaults without one.
    std::vector<std::int32_t> GetBadgeLevelsForCurrentEvent() const {
        auto e = activeEvent();
        return e ? e->badgeLevels() : Self().dealsToBadgeStatus;
    }
    // The active event's blocker, the kind's default itself without one.
    auto& GetBlockerDefinitionForCurrentEvent() {
        auto e = activeEvent();
        return e ? e->blockerDefinition : Self().defaultBlockerDefinition;
    }
    std::int32_t GetActiveEventDurationInDays() const {
        auto e = activeEvent();
        return e ? static_cast<std::int32_t>(e->GetEventDuration().TotalDays()) : 0;
    }

    // Counts for other features: the active event's and the archives'.
    std::int32_t CountDealsCompleted() const {
        auto e = activeEvent();
        const std::int32_t active = e ? e->GetEventProgress() : 0;
        const auto* archives = kindArchiveCollection();
        return active + (archives ? archives->GetNumDealsCompleted() : 0);
    }
    std::int32_t GetNumRewardsEarned() const {
        auto e = activeEvent();
        const std::int32_t active = e && e->rewardsStatusTyped()->IsRewardEarned() ? 1 : 0;
        const auto* archives = kindArchiveCollection();
        return active + (archives ? archives->GetNumRewardsEarned() : 0);
    }
    TArchiveCollection* kindArchiveCollection() const {
        return static_cast<TArchiveCollection*>(this->eventArchiveCollectionTyped.get());
    }

    // ---------------------------------------------------------------------------
    // [SECTION] The deal's objective
    bool ShouldEvaluateDealObjective() const {
        return Self().CurrentGoal() != nullptr && this->IsPlayingEventDeal() &&
               KVTTravelEventsServices::Ask(Services().isGameInProgress) &&
               !KVTTravelEventsServices::Ask(Services().isReplaying);
    }
    // The goal judged on the game's state; a failed stat loses the game.
    void EvaluateDealObjective(bool notTriggeredByMove) {
        if (!ShouldEvaluateDealObjective()) return;
        Goal* goal = Self().CurrentGoal();
        goal->ProcessCurrentGameState(GoalLogic(), notTriggeredByMove);
        if (Services().updateHeaderProgress) Services().updateHeaderProgress(*goal);
        if (goal->AreAnyStatsFailed()) {
            KVTTravelEventsServices::Call(Services().loseGame);
            return;
        }
        OnGoalStillOpen(*goal);
    }
    void OnDealObjectiveFailed() {
        ResetDealObjectiveProgress();
        Self().InitializeUIForCurrentDealObjective();
        KVTTravelEventsServices::Call(Services().loseGame);
    }
    void ResetDealObjectiveProgress() {
        if (Goal* goal = Self().CurrentGoal()) goal->ResetGoalStats();
    }
    bool HasCompletedDealObjective() const { return GoalIs(Goals::GoalState::Achieved); }
    bool HasCompletedCurrentEventDeal() const { return GoalIs(Goals::GoalState::Awarded); }
    bool WillNextDealEase() const { return Self().numReplaysOfCurrentObjective > 0; }
    // The failed objective's next deal retries it (else it eases).
    bool RetriesBeforeEasing() const {
        return Self().numReplaysOfCurrentObjective < TManager::REPLAYS_REQUIRED_FOR_EASING;
    }

    // The no-more-moves box and its texts.
    std::string GetSoftFailPopupDealObjectiveDescription() const {
        return PatternSoftFailDescription(Services());
    }
    std::string GetDealObjectiveText() const { return PatternObjectiveText(Self().CurrentGoal()); }
    std::string GetDealObjectiveSoftFailPopupBodyText() const {
        return PatternSoftFailBody(Services(), Self().CurrentGoal(), RetriesBeforeEasing());
    }
    KVTTravelMessageBox ShowEventNoMoreMovesPopup(const std::string& popupName) {
        return ShowPatternNoMoreMovesBox(
            Services(), popupName, GetDealObjectiveSoftFailPopupBodyText(), RetriesBeforeEasing(),
            [this] { Self().ReplayOrEaseDealObjective(); });
    }

    // ---------------------------------------------------------------------------
    // [SECTION] Prompts
    // The new-event prompt: an active event not yet attempted, completed or
    // offered.
    bool CanShowNewEventPrompt() const override {
        auto e = activeEvent();
        return EventManagerBase::CanShowNewEventPrompt() && e && !e->HasEventBeenAttempted() &&
               !e->IsEventCompleted() && !e->HasSeenEventStartedPopup();
    }
    // The ending-soon prompt: an active event not completed or offered it
    // (attempted, for the kinds that ask it), under the hours left.
    bool CanShowEventEndingSoonPrompt() const override {
        auto e = activeEvent();
        if (!EventManagerBase::CanShowEventEndingSoonPrompt() || !e || e->IsEventCompleted() ||
            (EndingSoonNeedsAttempt() && !e->HasEventBeenAttempted()) ||
            e->HasSeenEventEndingSoonPopup())
            return false;
        const auto hoursLeft = static_cast<std::int64_t>(e->GetTimeRemainingInEvent().TotalHours());
        return hoursLeft < Self().GetEndingSoonPopupHoursLeft();
    }
    // The ended prompt: an ended event attempted, not completed or offered it.
    bool CanShowEventExpiredPrompt() const override {
        auto e = expiredEvent();
        return EventManagerBase::CanShowEventExpiredPrompt() && e && e->HasEventBeenAttempted() &&
               !e->IsEventCompleted() && !e->HasSeenEventEndedPopup();
    }
    void NewEventPromptTryLaterPressed() override {
        EventManagerBase::NewEventPromptTryLaterPressed();
        ShowPlayMenuOutsideAGame();
    }

    // ---------------------------------------------------------------------------
    // [SECTION] Cloud merge, reset and reports
    // The cloud's archives and suppression, then its copy of the running
    // event into the local one when both are the same event (or into the
    // archives when it has ended), then the ended event's prompt and attempt.
    void MergeCloudData(Common::KVTIStorageReader& newData,
                        Common::KVTIStorageReader& previousData) {
        if (auto* archives = kindArchiveCollection())
            archives->MergeNewDataFromCloud(newData, previousData);
        if (auto* suppression = this->mutableEventPopupSuppression())
            suppression->MergeNewDataFromCloud(
                newData, previousData, TManager::KIND_PREFIX,
                KVTEventManagerServices::Ask(this->services.isPerformingFreeTransferMerge));
        if (auto cloud = LoadCloudInstance(newData, EventManagerBase::ACTIVE_EVENTS_PREFIX)) {
            auto local = activeEvent();
            if (local && local->IsEventInProgress() && this->IsSameEvent(*local, *cloud))
                MergeCloudEventIntoActiveEvent(*cloud);
            else if (cloud->IsEventExpired())
                this->RecordEventArchive(*cloud);
        }
        if (auto cloud = LoadCloudInstance(newData, EventManagerBase::EXPIRED_EVENTS_PREFIX)) {
            auto local = expiredEvent();
            if (local && local->IsEventExpired() && this->IsSameEvent(*local, *cloud)) {
                if (cloud->HasSeenEventEndedPopup()) local->MarkEventEndedPopupSeen();
                if (cloud->HasEventBeenAttempted()) local->MarkEventAttempted();
            }
        }
    }
    // The account reset: archives and suppression anew, the active event's
    // progress and the ended event's prompt and attempt forgotten.
    void ResetAccountData() {
        this->ResetEventArchives();
        this->ResetEventPopupSuppression();
        if (auto e = activeEvent()) e->ResetEventProgress();
        if (auto e = expiredEvent()) {
            e->ResetEventEndedPopupSeenFlag();
            e->ResetEventAttemptedFlag();
        }
    }

    // The deal analytics name: the progress, + 1 while its deal is unwon.
    std::int32_t GetEventDealNumberForAnalytics() const {
        auto e = activeEvent();
        const std::int32_t progress = e ? e->GetEventProgress() : 0;
        return Self().HasCompletedCurrentEventDeal() ? progress : progress + 1;
    }
    // The English event name and the start year, "{0}-{1}".
    std::string EventNameAndYear() const {
        auto e = activeEvent();
        if (!e) return {};
        std::string key;
        if (e->eventDefinition()) key = e->eventDefinition()->GetEventName().kvtKey;
        const auto& english = Services().englishText;
        return (english ? english(key) : key) + "-" + std::to_string(e->GetEventStartTime().Year());
    }
    // The rewarded video's parameters: the event, its type and the deal.
    Params RewardedVideoData(std::string_view eventType) const {
        Params p;
        if (!activeEvent()) return p;
        p["parameter_current_event"] = EventNameAndYear();
        p["parameter_current_event_type"] = std::string(eventType);
        p["parameter_objective_event_deal_number"] =
            std::to_string(GetEventDealNumberForAnalytics());
        return p;
    }
    // The player data keys of a kind's totals; an empty key is not reported.
    struct PlayerDataKeys {
        std::string_view startDate, eventsCompleted, badges, dealsCompleted, popupSetting;
    };
    // The running event's player data: while its deal is played, the event,
    // its type, deal, videos watched, start day, week, levels and open deals
    // with the objective's type and details; then the start date, the totals
    // and the prompt setting. Each kind says which of them replace a value
    // already there (the event's fields, else the objective's, and the totals)
    // and which are kept when present.
    void PopulatePatternPlayerData(Common::KVTPlayerData& data, std::string_view eventType,
                                   std::int32_t startDay, Common::KVTPlayerDataValue objectiveType,
                                   Common::KVTPlayerDataValue objectiveDetails,
                                   bool eventFieldsReplace, bool totalsReplace,
                                   const PlayerDataKeys& keys) const {
        auto e = activeEvent();
        if (!e) return;
        const auto put = [&data](bool replace, std::string_view key,
                                 Common::KVTPlayerDataValue value) {
            if (key.empty()) return;
            auto it = data.find(key);
            if (it == data.end())
                data.emplace(std::string(key), std::move(value));
            else if (replace)
                it->second = std::move(value);
        };
        if (this->IsPlayingEventDeal()) {
            const bool ev = eventFieldsReplace;
            const auto& watched = Services().rewardedVideosWatchedThisSession;
            put(ev, "parameter_current_event", EventNameAndYear());
            put(ev, "parameter_current_event_type", std::string(eventType));
            put(ev, "parameter_objective_event_deal_number", GetEventDealNumberForAnalytics());
            put(ev, "parameter_rv_watched_current_session", watched ? watched() : 0);
            put(ev, "parameter_event_start_day_of_week", startDay);
            put(!ev, "parameter_deal_objective_type", std::move(objectiveType));
            put(ev, "parameter_current_event_week",
                "Week " + std::to_string(Self().GetCurrentWeekIndex()));
            put(ev, "parameter_num_objectives_in_event", e->GetNumberOfLevelsInEvent());
            put(!ev, "parameter_deal_objective_details", std::move(objectiveDetails));
            put(ev, "parameter_objective_event_deals_available",
                currentBlockerLevel() - highestUnlockedLevel());
        }
        put(totalsReplace, keys.startDate,
            Common::KVTCulture::Current().FormatShortDate(e->GetEventStartTime()));
        const auto* archives = kindArchiveCollection();
        put(totalsReplace, keys.eventsCompleted,
            archives ? archives->GetTotalNumCompletedEvents() : 0);
        put(totalsReplace, keys.badges, GetNumRewardsEarned());
        put(totalsReplace, keys.dealsCompleted, CountDealsCompleted());
        if (auto setting = PopupSettingForAnalytics())
            put(totalsReplace, keys.popupSetting, *setting);
    }
    // "Off" when the player turned the kind's prompts off, "On", or "Null"
    // when the player's settings turn events off; none without suppression.
    std::optional<std::string> PopupSettingForAnalytics() const {
        const auto* suppression = this->eventPopupSuppression();
        if (!suppression) return std::nullopt;
        if (KVTTravelEventsServices::Ask(Services().hasUserSettings) &&
            !KVTTravelEventsServices::Ask(Services().eventsEnabled))
            return "Null";
        return suppression->doNotShowEventPromptsChecked() ? "Off" : "On";
    }

protected:
    KVTTravelPatternManager() = default;

    // ---------------------------------------------------------------------------
    // [SECTION] Status checks on the weekly schedule
    void CheckForUpcomingEvents() override {
        CheckForUpcomingPatternEvents(
            this->upcomingEvents, Self().schedule, latestDateTimeEver(),
            [this](const KVTTravelEventWindow& w) { return CreateInstanceForWindow(w); },
            [this](InstanceRef e) { QueueUpcomingEvent(std::move(e)); });
    }
    // Appends the event to the upcoming list and announces it; nothing for none.
    void QueueUpcomingEvent(InstanceRef e) {
        if (!e) return;
        this->upcomingEvents.push_back(e);
        this->HandleEventQueued(*e);
    }
    void CheckForActiveEvents() override {
        CheckForActivePatternEvents(
            this->upcomingEvents, this->activeEvents, Self().schedule, latestDateTimeEver(),
            [this](const KVTTravelEventWindow& w) { return CreateInstanceForWindow(w); },
            [this](TInstance& e) { this->HandleEventStarted(e); });
    }
    void CheckForExpiredEvents() override {
        CheckForExpiredPatternEvents(this->activeEvents, this->expiredEvents,
                                     [this](TInstance& e) { this->HandleEventExpired(e); });
    }
    // The event of a window: the kind's definition for its start; none
    // without one.
    InstanceRef CreateInstanceForWindow(const KVTTravelEventWindow& window) const {
        auto definition = Self().DefinitionForEventStart(window.start);
        if (!definition) return nullptr;
        auto e = CreateEventInstance(std::move(definition));
        e->SetEventStartTime(window.start);
        e->SetEventEndTime(window.end);
        return e;
    }
    std::shared_ptr<TInstance> CreateEventInstance(
        std::shared_ptr<TDefinition> definition) const override {
        return std::make_shared<TInstance>(std::move(definition), Self().InstanceDefaults());
    }
    std::shared_ptr<TInstance> CreateEventInstance(
        typename TInstance::DefinitionLookup lookup) const override {
        return std::make_shared<TInstance>(std::move(lookup), Self().InstanceDefaults());
    }
    std::unique_ptr<typename EventManagerBase::ArchiveCollection> CreateEventArchives(
        const std::string& prefix) const override {
        return std::make_unique<TArchiveCollection>(prefix);
    }

    // ---------------------------------------------------------------------------
    // [SECTION] Steps the kinds share
    // A goal that is judged while the game runs, judged now (a frame's step).
    void EvaluateObjectiveWhileInPlay() {
        if (!this->IsPlayingEventDeal() ||
            !KVTTravelEventsServices::Ask(Services().isGameInProgress))
            return;
        const auto* goal = Self().CurrentGoal();
        if (goal && !goal->onlyEvaluateOnGameOver && !goal->onlyEvaluatePostMovePerformed)
            Self().EvaluateDealObjective(true);
    }
    // On expiry with no winning sequence running: the results screen's
    // handling, every view closed, the ended prompt after the first update.
    // True when the results screen was showing.
    bool CloseViewsForExpiredEvent() {
        const bool resultsShowing = this->HandleExpiredEventResultScreen();
        if (KVTTravelEventsServices::Ask(Services().isAnyViewDisplayed))
            KVTTravelEventsServices::Call(Services().dismissAllViewsImmediately);
        if (KVTTravelEventsServices::Ask(Services().hasFinishedFirstUpdate))
            Self().AttemptToShowEventExpiredPrompt();
        return resultsShowing;
    }
    // Archives `weeks` past weeks as completed with `badges` badges, the
    // newest first after skipping `offset` weeks; bounded by the weeks asked
    // for and by the kind's first week, where `beforeFeature` gets the
    // number restored so far.
    template <typename BeforeFeature>
    void RestoreCompletedWeeks(std::int32_t weeks, std::int32_t offset, std::int32_t badges,
                               BeforeFeature beforeFeature) {
        if (!kindArchiveCollection()) return;
        const std::int32_t earned =
            std::min(badges, static_cast<std::int32_t>(GetBadgeLevelsForCurrentEvent().size()));
        const std::int32_t length = Self().schedule.eventDurationInDays;
        System::DateTime start = Self()
                                     .schedule
                                     .GetNextRefreshDate(latestDateTimeEver().AddDays(
                                         -(length + KVTTravelEventSchedule::NUM_DAYS_IN_WEEK)))
                                     .AddDays(-7.0 * offset);
        for (std::int32_t restored = 0; restored < weeks; ++restored, start = start.AddDays(-7)) {
            if (start < TManager::dateFeatureIntroduced()) {
                beforeFeature(restored);
                return;
            }
            auto e = CreateInstanceForWindow({start, start.AddDays(length)});
            if (!e) continue;
            e->SetEventProgress(e->GetNumberOfLevelsInEvent());
            e->rewardsStatusTyped()->SetCurrentRewardStatusValue(earned);
            this->RecordEventArchive(*e);
        }
    }

    // The prompts at startup: the ended one first when `endedFirst` (and the
    // rules let it), then the new-event one, then the ending-soon one.
    bool AttemptToShowStartupPrompts(bool endedFirst) {
        if (endedFirst && this->ShouldShowEventExpiredPromptAtStartup() &&
            Self().AttemptToShowEventExpiredPrompt())
            return true;
        if (Self().AttemptToShowNewEventPrompt()) return true;
        return Self().AttemptToShowEventEndingSoonPrompt();
    }
    // The prompts as the kind words them; each is shown when it may be and
    // marked seen. The new-event prompt plays and closes through the kind's
    // buttons; the others play through `play` and close to the play menu.
    bool ShowNewEventPrompt(const KVTTravelPatternPromptTexts& t) {
        if (!CanShowNewEventPrompt() || !Services().showEventsPrompt) return false;
        auto e = activeEvent();
        const std::string name = PatternEventName(*e);
        auto p = Prompt(*e, t, PatternTextWithName(t.beginHeader, name),
                        PatternTextWithName(t.beginBody, name), "PLAY_NOW", "TRY_LATER", true,
                        "FirstPrompt", "PlayNow", "TryLater");
        p.checkBoxEnabled = this->ShouldShowEventPromptCheckBoxContainer();
        p.checkBoxText = KVTEventTexts::Get("DONT_SHOW_AGAIN");
        p.checkBoxCallback = [this](bool on) { this->HandleEventPromptsCheckBoxToggle(on); };
        p.optionOneCheckBoxAnalytics = "PlayNowDoNotShow";
        p.optionTwoCheckBoxAnalytics = "TryLaterDoNotShow";
        p.playAction = [this] { this->NewEventPromptPlayNowPressed(); };
        p.closeAction = [this] { this->NewEventPromptTryLaterPressed(); };
        Services().showEventsPrompt(std::move(p));
        e->MarkEventStartedPopupSeen();
        return true;
    }
    bool ShowEndingSoonPrompt(const KVTTravelPatternPromptTexts& t, std::function<void()> play) {
        if (!CanShowEventEndingSoonPrompt() || !Services().showEventsPrompt) return false;
        auto e = activeEvent();
        auto p = Prompt(*e, t, KVTEventTexts::Get(t.endingSoonHeader),
                        PatternTextWithName(t.endingSoonBody, PatternEventName(*e)), "PLAY_NOW",
                        t.notNowButton, true, "EndingSoon", "PlayNow", "NotNow");
        p.playAction = std::move(play);
        p.closeAction = [this] { ShowPlayMenuOutsideAGame(); };
        Services().showEventsPrompt(std::move(p));
        e->MarkEventEndingSoonPopupSeen();
        return true;
    }
    bool ShowEndedPrompt(const KVTTravelPatternPromptTexts& t, std::function<void()> play) {
        if (!CanShowEventExpiredPrompt() || !Services().showEventsPrompt) return false;
        auto e = expiredEvent();
        const std::string name = PatternEventName(*e);
        auto p = Prompt(*e, t, PatternTextWithName(t.endedHeader, name),
                        PatternTextWithName(t.endedBody, name), t.endedPlayButton, t.notNowButton,
                        false, "HasEnded", std::string(t.endedPlayOption), "NotNow");
        p.playAction = std::move(play);
        p.closeAction = [this] { KVTTravelEventsServices::Call(Services().showPlayMenu); };
        Services().showEventsPrompt(std::move(p));
        e->MarkEventEndedPopupSeen();
        return true;
    }
    // A prompt's play: its entry point, then `play`, through the deal-forfeit
    // popup while a goals deal is in progress.
    void PlayThroughForfeit(const std::string& entryPoint, std::function<void()> play) {
        const auto& s = Services();
        if (s.setLastKnownEntryPoint) s.setLastKnownEntryPoint(entryPoint);
        if (KVTTravelEventsServices::Ask(s.isGoalsDealInProgress) && s.showDealForfeitPopup)
            s.showDealForfeitPopup(std::move(play));
        else
            play();
    }
    void ShowPlayMenuOutsideAGame() {
        if (!KVTTravelEventsServices::Ask(Services().isGameInProgress))
            KVTTravelEventsServices::Call(Services().showPlayMenu);
    }
    void ShowCloudSavePopup() override {
        KVTTravelEventsServices::Call(Services().showCloudSaveReminder);
    }
    // The ending-soon prompt waits for an attempt in the kinds that say so.
    virtual bool EndingSoonNeedsAttempt() const { return false; }
    // The hub's play button on the running event, for analytics: the event,
    // its week, deal and open deals, and the start day given.
    void LogHubPlayClicked(std::string_view eventType, std::int32_t startDay) const {
        const auto& log = Services().logAnalyticsEvent;
        if (!log) return;
        KVTTravelEventsServices::Params params;
        params["parameter_current_event"] = EventNameAndYear();
        params["parameter_current_event_type"] = std::string(eventType);
        params["parameter_current_event_week"] =
            "Week " + std::to_string(Self().GetCurrentWeekIndex());
        params["parameter_objective_event_deal_number"] =
            std::to_string(GetEventDealNumberForAnalytics());
        params["parameter_objective_event_deals_available"] =
            std::to_string(currentBlockerLevel() - highestUnlockedLevel());
        params["parameter_event_start_day_of_week"] = std::to_string(startDay);
        log("ClickedEventHubPlayCurrentEvent", params);
    }

    // The kind's own saved state after the framework's: the current
    // objective under its prefix, the latest time, the objective set and the
    // replays of the objective (under `replaysKey`).
    void SavePatternState(Common::KVTIStorageWriter& writer, std::string_view replaysKey) {
        EventManagerBase::SaveMyData(writer);
        if (auto& objective = Self().currentDealObjective_)
            writer.SaveMyDataWithPrefix(*objective, TManager::CURRENT_DEAL_OBJECTIVE_PREFIX);
        writer.SetDateTime(TManager::LATEST_DATE_TIME_EVER_KEY, latestDateTimeEver());
        writer.SetInt(TManager::DEAL_OBJECTIVE_SET_INDEX_KEY, Self().activeDealObjectiveSetIndex);
        writer.SetInt(replaysKey, Self().numReplaysOfCurrentObjective);
    }
    // The latest time as saved (now when absent), moved on to now if later.
    void LoadLatestDateTimeEver(Common::KVTIStorageReader& reader) {
        latestDateTimeEver_.Set(EventStoredKeys::StoredLatestDateTimeEver(
            reader, TManager::LATEST_DATE_TIME_EVER_KEY, Common::KVTDateTime::Now()));
        UpdateLatestDateTimeEver();
    }

    // The goal game logic the objectives read.
    const Goals::KVTIGoalGameLogic* GoalLogic() const {
        return Services().goalGameLogic ? Services().goalGameLogic() : nullptr;
    }
    // A judged goal that neither failed nor lost the game.
    virtual void OnGoalStillOpen(Goal&) {}
    // The won deal: progress and badge status, the hub's analytics (only once
    // the hub is known to exist), the player's prompts back on when engagement
    // is tracked and the kind asks it, the goal awarded, the playfield button,
    // and the blocker's countdown when its level is reached. The active event,
    // or none.
    InstanceRef CountDealWon(bool engagementTurnsPromptsOn) {
        auto active = activeEvent();
        if (active) {
            active->IncrementEventProgress();
            active->rewardsStatusTyped()->badgeStatus =
                Self().GetBadgeStatusForLevel(active->GetEventProgress());
            if (EventManagerBase::Hub::IsFeatureAvailable())
                KVTTravelEventsServices::Call(Services().hubLogRewardEarnedAnalytics);
            if (engagementTurnsPromptsOn && this->ShouldTrackEngagement())
                if (auto* suppression = this->mutableEventPopupSuppression()) {
                    suppression->SetDoNotShowEventPromptsChecked(false);
                    suppression->ResetEventIgnoredCounter();
                }
        }
        if (Goal* goal = Self().CurrentGoal()) goal->setCurrentGoalState(Goals::GoalState::Awarded);
        KVTTravelEventsServices::Call(Services().showPlayfieldButton);
        if (!active) return nullptr;
        auto& blocker = active->blockerDefinition;
        if (highestUnlockedLevel() == blocker.blockerLevel) {
            blocker.SetBlockerState(KVTSagaMapBlockerDefinition::BlockerState::InProgress);
            blocker.SetBlockerUnblockTime(Self().GetNextUnblockTime());
        }
        RefreshBlockerLevel();
        return active;
    }
    // A failed objective in progress of an attempted event: `retry` while
    // it retries (the kind counts the replay), else `ease` gives the eased
    // objective and `dealGame` deals it; then the header and the dealt step.
    // Anything else replays as a random deal.
    template <typename Retry, typename Ease>
    void ReplayOrEase(Retry retry, Ease ease, const std::function<void()>& dealGame) {
        auto active = activeEvent();
        if (!GoalIs(Goals::GoalState::InProgress) || !active || !active->HasEventBeenAttempted()) {
            KVTTravelEventsServices::Call(Services().replayAsRandomDeal);
            return;
        }
        if (RetriesBeforeEasing()) {
            retry();
        } else {
            ease();
            KVTTravelEventsServices::Call(dealGame);
            Self().numReplaysOfCurrentObjective = 0;
        }
        if (const Goal* now = Self().CurrentGoal(); now && Services().updateHeaderProgress)
            Services().updateHeaderProgress(*now);
        Self().OnEventGameDealt();
    }
    // The current objective's deal number; -1, logged, without one.
    std::int32_t CurrentDealNumber(std::string_view managerName) const {
        const auto& objective = Self().currentDealObjective_;
        if (!objective) {
            Common::KVTLogger::LogErrorFormat("Error: {0} returned an invalid deal number.",
                                              std::string(managerName));
            return -1;
        }
        return objective->dealNumber;
    }
    // The first goal of the library with that id; none for a negative id.
    static const Goal* GoalWithId(const std::vector<std::shared_ptr<Goal>>& library,
                                  std::int32_t goalId) {
        if (goalId < 0) return nullptr;
        for (const auto& g : library)
            if (g && g->goalID == goalId) return g.get();
        return nullptr;
    }

    // ---------------------------------------------------------------------------
    // [SECTION] What the cloud merge leaves to the kind
    // A configured map moved to the progress the cloud gave.
    virtual void PlaceMapAtCloudProgress(TInstance&) {}
    // The cloud gave progress while an event deal was in play: the deal has
    // been cleared and the next objective assigned.
    virtual void OnCloudProgressTakenMidDeal() = 0;
    // Moves a configured world-space map to `level` of `levels`.
    void PlaceConfiguredMap(KVTEventsHubSagaMapWorldSpaceController* map, std::int32_t levels,
                            bool visible) const {
        if (!map || !map->IsSagaMapConfigured()) return;
        map->UpdateSagaMapCurrentLevel(highestUnlockedLevel());
        map->SetSagaMapToLevel(std::min(highestUnlockedLevel(), levels), true, visible);
    }

    // The cloud blocker's timer state and unblock time into the running
    // event's blocker; a configured map shows them at once.
    template <typename TBlockerDefinition>
    void CopyCloudBlocker(const TBlockerDefinition& cloudBlocker) {
        auto active = activeEvent();
        if (!active) return;
        active->blockerDefinition.CopyFromCloudBlocker(cloudBlocker);
        RefreshBlockerLevel();
        auto* map = Self().sagaMapWorldSpaceController();
        if (!map || !map->IsSagaMapConfigured()) return;
        map->RefreshLevelBlocker();
        Self().RefreshLevelMarker();
    }

    InstanceRef LoadCloudInstance(Common::KVTIStorageReader& reader, const char* listPart) const {
        auto e = CreateEventInstance(
            [this](std::int32_t id) { return this->GetEventDefinitionByIdTyped(id); });
        reader.LoadMyDataWithPrefix(*e, this->AppendEventsTypePrefix(listPart) + "0");
        return e->IsValid() ? e : nullptr;
    }
    // The cloud's copy of the running event into the local one: its popup
    // flags always; the cloud's blocker when the progress is equal; the
    // cloud's progress, badge and blocker when it is ahead, with a deal in
    // play cleared and its next objective assigned. Nothing without a
    // running event.
    void MergeCloudEventIntoActiveEvent(TInstance& cloud) {
        auto running = activeEvent();
        if (!running) return;
        TInstance& local = *running;
        TakeCloudPopupFlags(local, cloud);
        const int compared = this->CompareProgress(local, cloud);
        if (compared == 0) {
            if (KVTSagaMapBlockerDefinition::ShouldUseCloudBlocker(local.blockerDefinition,
                                                                   cloud.blockerDefinition) &&
                !local.IsEventCompleted())
                Self().CopyBlockerFromCloudData(cloud.blockerDefinition);
            return;
        }
        if (compared > 0) return;
        local.SetEventProgress(cloud.GetEventProgress());
        local.rewardsStatusTyped()->badgeStatus =
            Self().GetBadgeStatusForLevel(local.GetEventProgress());
        if (!local.IsEventCompleted()) {
            PlaceMapAtCloudProgress(local);
            Self().CopyBlockerFromCloudData(cloud.blockerDefinition);
            if (this->IsPlayingAnyEventDeal()) {
                Self().currentDealObjective_.reset();
                Self().AssignNextDealObjective();
                Self().ClearCurrDeal();
                OnCloudProgressTakenMidDeal();
            }
        } else if (this->IsPlayingEventDeal()) {
            Self().ClearCurrDeal();
            KVTTravelEventsServices::Call(Services().dismissAllViewsImmediately);
        }
    }

    Travel::KVTLatestDateTimeEver latestDateTimeEver_;

private:
    static KVTTravelPromptRequest Prompt(const TInstance& e, const KVTTravelPatternPromptTexts& t,
                                         std::string title, std::string body,
                                         std::string_view button1, std::string_view button2,
                                         bool timer, std::string_view popup, std::string option1,
                                         std::string option2) {
        auto p = PatternPrompt(e, std::move(title), std::move(body), button1, button2, timer, popup,
                               std::move(option1), std::move(option2));
        p.popupName = std::string(t.popupPrefix) + std::string(popup);
        return p;
    }
    bool GoalIs(Goals::GoalState state) const {
        const Goal* goal = Self().CurrentGoal();
        return goal && goal->currentGoalState() == state;
    }
    TManager& Self() { return static_cast<TManager&>(*this); }
    const TManager& Self() const { return static_cast<const TManager&>(*this); }
    const KVTTravelEventsServices& Services() const { return Self().PatternServices(); }
};

}  // namespace KVT::Events::Travel
