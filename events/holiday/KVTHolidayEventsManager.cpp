// The holiday manager's lifecycle, schedule by date, saved keys and the next
// event's remote parameters.
#include "events/holiday/KVTHolidayEventsManager.h"

#include <algorithm>

#include "events/holiday/KVTHolidayMapRemoteGroup.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/map/screens/KVTEventsHubSagaMapKindScreens.h"
#include "events/travel/KVTTravelPatternMapScreen.h"
#include "events/travel/KVTTravelPatternSteps.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace KVT::Events::Holiday {

using Common::KVTDateTime;
using Common::KVTLogger;
using S = KVTHolidayEventsServices;
using System::DateTime;

namespace {
// An index into the objective sets, the replays of one objective, and the id
// of the definition whose tutorial started (-1: none): far below these.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTHolidayEventsManager",
    {{KVTHolidayEventsManager::DEAL_OBJECTIVE_SET_INDEX_KEY, 0, 1000},
     {KVTHolidayEventsManager::NUM_REPLAYS_KEY, 0, 100000},
     {KVTHolidayEventsManager::TUTORIAL_STARTED_ID_KEY, -1, 1000000000}}};
}  // namespace

// mapScreen_ is the last member declared, so it is destroyed first, while the input lock and the
// services it works with still exist. Keep it last in the class.
KVTHolidayEventsManager::KVTHolidayEventsManager()
    : mapScreen_(std::make_unique<MapScreen>(*this)) {
    // The service is looked up on each call, not copied here: holidayServices is still empty at
    // this point and may be filled in after construction. Until then, turning the lock on or off
    // does nothing.
    inputLock.setInputEnabled = [this](bool on) {
        if (holidayServices.setUIInputEnabled) holidayServices.setUIInputEnabled(on);
    };
    // Called from a constructor, this runs the version in this class even if a derived class
    // overrides it.
    OnCreate();
    // Gives the getters for the next event a full set of values to return before
    // TryLoadSagaMapRemoteConfigValues has run.
    SetFirebaseSagaMapValueToDefaultValue();
}

// Undoes the registrations made in OnCreate and DoFirstUpdate. The ad callback captures this, so
// it must not stay registered after the manager is gone.
KVTHolidayEventsManager::~KVTHolidayEventsManager() {
    Common::KVTLinkManager::UnregisterLinkHandler(*this);
    if (auto* ads = Common::KVTIAdManager::instance()) ads->UnregisterOnAdParamsReadyCBs(this);
}

// A generator set in random is borrowed, not owned, and must outlive its use here; setting one
// makes the draws repeatable.
Common::KVTRandom& KVTHolidayEventsManager::Random() const {
    return random ? *random : Common::KVTUtil::GetSharedRandom();
}

// ---------------------------------------------------------------------------
// Lifecycle

void KVTHolidayEventsManager::OnCreate() {
    Base::OnCreate();
    using LM = Common::KVTLinkManager;
    // The handler is keyed by this object, which is how the destructor finds it again.
    LM::RegisterLinkHandler(*this, LM::LinkType::Internal, MERGE_LINK_KEY,
                            LM::AfterStartupPrompts | LM::ViewDismissed | LM::LinkReceived,
                            LM::LinkUsageLimit::Unlimited, "KVTHolidayEventsManager");
}

// Runs the one-time setup in a fixed order: data first, then the clock, then the event's status,
// and only then the steps that depend on an active event and its objective.
void KVTHolidayEventsManager::DoFirstUpdate() {
    Base::DoFirstUpdate();
    LoadDealObjectives();
    if (_holidayEventsData) _holidayEventsData->LoadDealMetadata();
    // The current week index is computed from this time, so it has to be up to date before the
    // status check.
    UpdateLatestDateTimeEver();
    CheckEventsStatus();
    if (NeedsToMigrateDataFromWeeklyEvents()) MigrateDataFromWeeklyEvents();
    // An instance takes its challenge levels when it starts. If they have been switched off since,
    // the running event must drop them here; this comes after the status check and the migration
    // so that it sees the event they leave active.
    if (auto active = activeEvent(); active && !AreChallengeLevelsEnabled())
        active->DisableChallengeLevels();
    // An objective without a kind gets one from its level. With 8 as the highest unlocked level, a
    // game in progress is judged as level 8, otherwise as level 7.
    if (currentDealObjective_ && currentDealObjective_->objectiveInfo == Objective::Unknown) {
        const bool playing = S::Ask(holidayServices.isGameInProgress);
        const std::int32_t level = playing ? highestUnlockedLevel() : highestUnlockedLevel() - 1;
        currentDealObjective_->objectiveInfo =
            IsChallengeLevel(level) ? Objective::Challenge : Objective::Normal;
    }
    // A deal already under way gets its header set up first, and its objective is then evaluated
    // once without waiting for a move.
    if (IsPlayingEventDeal()) {
        InitializeUIForCurrentDealObjective();
        EvaluateDealObjective(false);
    }
    SubscribeToCardFlips();
    mapScreen_->RebuildConfig();
    if (auto* ads = Common::KVTIAdManager::instance())
        ads->RegisterOnAdParamsReadyCB(this, "KVTHolidayEventsManager",
                                       [this] { HandleAdParamsReady(); });
}

void KVTHolidayEventsManager::DoUpdate(Common::KVTTimeVals timeVals) {
    // The latest time moves before the status check, so a check after a long
    // pause never recreates the week that has just ended.
    UpdateLatestDateTimeEver();
    Base::DoUpdate(timeVals);
    EvaluateObjectiveWhileInPlay();
    // The map and its dismissal run on also when the week has just ended.
    if (auto* map = sagaMapWorldSpaceController()) map->DoUpdate(timeVals);
    // DismissSagaMap does not take the map down at once but two frames later, so a pending
    // dismissal needs this call on every update.
    mapScreen_->AdvanceDismissal();
    // Comes after the dismissal step, so the label is not touched once that step has taken the
    // view down.
    if (IsEventViewDisplayed()) mapScreen_->UpdateTimeLeftLabel();
}

// ---------------------------------------------------------------------------
// Framework overrides

bool KVTHolidayEventsManager::IsEventDeal(const Common::KVTDealBase* deal) const {
    return deal != nullptr && deal->type == Common::KVTDealBase::Type::HolidayEvent;
}

// Built from the scene's values, not the remote ones: HandleEventStarted hands over the remote
// lists separately.
KVTHolidayInstanceDefaults KVTHolidayEventsManager::InstanceDefaults() const {
    KVTHolidayInstanceDefaults d;
    d.pattern = {GetDefaultNumberOfDealsPerEvent(), dealsToBadgeStatus,
                 GetDefaultBlockerDefinition()};
    d.decorationLevels = dealsToDecorationNodeStatus;
    // Passed as a function, so the remote switch is read when the list is asked for, not when the
    // defaults are built. It captures this, so the defaults must not outlive the manager.
    d.challengeLevelsForNextEvent = [this] { return GetChallengeLevelsForNextEvent(); };
    return d;
}

// ---------------------------------------------------------------------------
// Schedule

std::shared_ptr<KVTHolidayEventDefinition> KVTHolidayEventsManager::GetEventDefinitionByStartDate(
    DateTime start) const {
    // The Sunday on or before the start's calendar day (Sunday is day 0).
    const DateTime day = start.Date();
    // A Wednesday is day 3 and goes back three days; a Sunday is day 0 and stays.
    const DateTime sunday = day.AddDays(-static_cast<int>(day.DayOfWeek()));
    // Month and day always fill two digits each: month 3 and day 9 add 309, so the id ends in
    // 0309.
    const std::int32_t dateInt = sunday.Year() * 10000 + sunday.Month() * 100 + sunday.Day();
    const auto definitions = GetEventDefinitionsTyped();
    // Empty entries are skipped, and if two definitions share an id the first in the list wins.
    for (const auto& d : definitions)
        if (d && d->definitionId() == dateInt) return d;
    return Travel::PatternDefinitionForWeek(
        definitions, GetWeekIndexForDate(start),
        [this](std::int32_t id) { return GetEventDefinitionByIdTyped(id); },
        [dateInt](std::int32_t entries, std::int32_t index) {
            KVTLogger::LogErrorFormat(
                "Holiday event definitions hold {0} entries and none for {1}; week index {2} "
                "has none either.",
                entries, dateInt, index);
        });
}

// Moves everything over to the new event: remote values, lists, objective, then map. Each step
// reads what the one before has set, so the order matters.
void KVTHolidayEventsManager::HandleEventStarted(KVTHolidayEventInstance& e) {
    // Must come first, because the lists given to the instance below are read from the values this
    // fills.
    TryLoadSagaMapRemoteConfigValues();
    if (IsPlayingEventDeal()) ClearCurrDeal();
    // Tutorials last for one definition only. They stay on while none has started (-1) or when the
    // same definition starts again, and end when a different one starts.
    if (tutorialsAreActive && tutorialStartedDefinitionID != -1 &&
        tutorialStartedDefinitionID != e.eventDefinitionId())
        tutorialsAreActive = false;
    // The instance takes its lists before the objective is picked: the pick
    // asks it which levels are challenges.
    e.HandleEventStarted(GetNumDealsForNextEvent(), GetBadgeLevelsForNextEvent(),
                         GetDecorationLevelsForNextEvent(), GetChallengeLevelsForNextEvent(),
                         GetBlockerDefinitionForNextEvent());
    RefreshBlockerLevel();
    // Cleared first so that no objective of the previous event remains if the pick yields none.
    currentDealObjective_.reset();
    AssignNextDealObjective();
    // The map's configuration depends on the lists and the blocker level, so it is rebuilt after
    // both are in place.
    mapScreen_->RebuildConfig();
    Base::HandleEventStarted(e);
}

void KVTHolidayEventsManager::HandleEventExpired(KVTHolidayEventInstance& e) {
    // While the winning sequence plays, no view is closed and no menu is shown, but the base class
    // below still handles the expiry.
    if (!S::Ask(holidayServices.isWinningSequencePlaying)) {
        if (IsEventViewDisplayed()) {
            DismissSagaMap();
            // With a game in progress the playfield stays as it is; the after-game UI is only for
            // a player who was on the map between games.
            if (!S::Ask(holidayServices.isGameInProgress))
                S::Call(holidayServices.setUIForAfterGame);
        }
        if (CloseViewsForExpiredEvent()) S::Call(holidayServices.showPlayMenu);
    }
    Base::HandleEventExpired(e);
}

// ---------------------------------------------------------------------------
// The next event's parameters

std::int32_t KVTHolidayEventsManager::GetNumDealsForNextEvent() const {
    const std::int32_t max =
        _holidayEventsData
            ? _holidayEventsData->GetMaxObjectivesPerWeek(activeDealObjectiveSetIndex)
            : 0;
    // The remote count is cut to what the objective set can supply, but never below one deal: 50
    // nodes with a maximum of 30 give 30, and without data the maximum is 0 and the result 1.
    return std::max(1, std::min(firebaseNumberOfNodes, max));
}

void KVTHolidayEventsManager::SetFirebaseSagaMapValueToDefaultValue() {
    firebaseNumberOfNodes = GetDefaultNumberOfDealsPerEvent();
    firebaseBadgeLevels = dealsToBadgeStatus;
    firebaseDecorationLevels = dealsToDecorationNodeStatus;
    firebaseBlockerDefinition = GetDefaultBlockerDefinition();
}

// Takes the remote values all together or not at all, so node count, badges, decorations and
// blocker always come from the same source.
void KVTHolidayEventsManager::TryLoadSagaMapRemoteConfigValues() {
    // Every early return below relies on this reset; without it, values from an earlier load would
    // remain.
    SetFirebaseSagaMapValueToDefaultValue();
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    if (!remote) return;
    const std::int32_t max =
        _holidayEventsData
            ? _holidayEventsData->GetMaxObjectivesPerWeek(activeDealObjectiveSetIndex)
            : 0;
    KVTHolidayMapGroup defaults;
    defaults.numberOfNodes = defaultNumberOfNodes;
    defaults.badgeLevels = dealsToBadgeStatus;
    defaults.decorationLevels = dealsToDecorationNodeStatus;
    defaults.blockerDistance = defaultBlockerDefinition.blockerLevelsDistance;
    const auto& ranges = defaultBlockerDefinition.excludedBlockerLevels;
    // The remote group holds a single excluded range, so only the first one serves as its default,
    // or 0 to 0 when there is none.
    defaults.excludeStartLevel = ranges.empty() ? 0 : ranges.front().startLevel;
    defaults.excludeEndLevel = ranges.empty() ? 0 : ranges.front().endLevel;
    const auto read = [remote](std::string_view key, std::int32_t def) {
        return remote->GetRemoteConfigValueInt(key, def);
    };
    // The exclusion mode has no remote value; the scene's mode is used to work out which levels
    // are blocked.
    const auto blockers = [this](std::int32_t n, std::int32_t d, std::int32_t s, std::int32_t e) {
        return HolidayMapBlockedLevels(n, d, s, e, defaultBlockerDefinition.blockerExclusionMode);
    };
    const KVTHolidayMapGroup g = LoadHolidayMapRemoteGroup(read, defaults, max, blockers);
    if (g.usedDefaults) return;
    firebaseNumberOfNodes = g.numberOfNodes;
    firebaseBadgeLevels = g.badgeLevels;
    firebaseDecorationLevels = g.decorationLevels;
    // Starts from a copy of the default so that fields without a remote value, such as the
    // exclusion mode, are kept; the distance and the ranges are then replaced.
    firebaseBlockerDefinition = defaultBlockerDefinition;
    firebaseBlockerDefinition.blockerLevelsDistance = g.blockerDistance;
    firebaseBlockerDefinition.excludedBlockerLevels = {{g.excludeStartLevel, g.excludeEndLevel}};
}

std::vector<std::int32_t> KVTHolidayEventsManager::GetDecorationLevelsForCurrentEvent() const {
    auto e = activeEvent();
    // Without an event this falls back to the scene's levels, not to the remote ones for the next
    // event.
    return e ? e->decorationLevels() : dealsToDecorationNodeStatus;
}

std::vector<std::int32_t> KVTHolidayEventsManager::GetChallengeLevelsForNextEvent() const {
    return AreChallengeLevelsEnabled() ? challengeLevelIndexes : std::vector<std::int32_t>{};
}

std::vector<std::int32_t> KVTHolidayEventsManager::GetChallengeLevelsForCurrentEvent() const {
    auto e = activeEvent();
    // A running event answers with its own list, so a change of the remote switch does not reach
    // it through this method.
    return e ? e->GetChallengeLevels() : GetChallengeLevelsForNextEvent();
}

bool KVTHolidayEventsManager::AreChallengeLevelsEnabled() const {
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    // The scene's default is used both when the key has no value and when there is no remote
    // configuration at all.
    return remote ? remote->GetRemoteConfigValueBool(ENABLE_CHALLENGE_LEVELS_KEY,
                                                     defaultEnableChallengeLevels)
                  : defaultEnableChallengeLevels;
}

std::int32_t KVTHolidayEventsManager::GetEndingSoonPopupHoursLeft() const {
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    const std::int32_t hours = remote ? remote->GetRemoteConfigValueInt(ENDING_SOON_POPUP_TIMER_KEY,
                                                                        endingSoonPopupHoursLeft)
                                      : endingSoonPopupHoursLeft;
    // A remote value of 0 or less counts as one hour.
    return std::max(1, hours);
}

DateTime KVTHolidayEventsManager::GetNextUnblockTime() const {
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    const std::int32_t hours = remote ? remote->GetRemoteConfigValueInt(
                                            BLOCKER_DURATION_KEY, DEFAULT_CONFIG_BLOCKER_DURATION)
                                      : DEFAULT_CONFIG_BLOCKER_DURATION;
    // Counts from the latest time ever seen, so setting the device clock back does not move the
    // unblock time to an earlier date.
    const DateTime from = latestDateTimeEver();
    const std::int64_t wait = std::max(hours, MIN_BLOCKER_DURATION);
    // Compares by dividing the ticks that remain, because multiplying a very large hour count
    // first could overflow.
    if (wait > (DateTime::MaxTicks - from.Ticks()) / System::TimeSpan::TicksPerHour)
        return DateTime::MaxValue();
    return from.AddTicks(wait * System::TimeSpan::TicksPerHour);
}

// ---------------------------------------------------------------------------
// Saved keys

void KVTHolidayEventsManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    SavePatternState(writer, NUM_REPLAYS_KEY);
    // LoadMyData reads these three under the same keys; a save without them loads as not migrated,
    // tutorials on and no tutorial started.
    writer.SetBool(HAS_MIGRATED_KEY, hasMigratedFromWeeklyEvents);
    writer.SetBool(TUTORIALS_ACTIVE_KEY, tutorialsAreActive);
    writer.SetInt(TUTORIAL_STARTED_ID_KEY, tutorialStartedDefinitionID);
}

void KVTHolidayEventsManager::LoadMyData(Common::KVTIStorageReader& reader) {
    // Goes first because the activeEvent() check below decides whether the saved objective is read
    // at all.
    Base::LoadMyData(reader);
    activeDealObjectiveSetIndex = kStoredKeys.Clamp(DEAL_OBJECTIVE_SET_INDEX_KEY,
                                                    reader.GetInt(DEAL_OBJECTIVE_SET_INDEX_KEY, 0));
    // Loading replaces the state in memory, so an objective held before the load must not survive
    // a save that has none.
    currentDealObjective_.reset();
    if (activeEvent()) {
        Objective objective;
        reader.LoadMyDataWithPrefix(objective, CURRENT_DEAL_OBJECTIVE_PREFIX);
        // Kept only when its goal still resolves.
        if (objective.backingGoal()) currentDealObjective_.emplace(std::move(objective));
    }
    numReplaysOfCurrentObjective =
        kStoredKeys.Clamp(NUM_REPLAYS_KEY, reader.GetInt(NUM_REPLAYS_KEY, 0));
    LoadLatestDateTimeEver(reader);
    hasMigratedFromWeeklyEvents = reader.GetBool(HAS_MIGRATED_KEY, false);
    tutorialsAreActive = reader.GetBool(TUTORIALS_ACTIVE_KEY, true);
    tutorialStartedDefinitionID =
        kStoredKeys.Clamp(TUTORIAL_STARTED_ID_KEY, reader.GetInt(TUTORIAL_STARTED_ID_KEY, -1), -1);
    RefreshBlockerLevel();
}

}  // namespace KVT::Events::Holiday
