// The holiday manager's choice of each level's objective: the weekly
// rotation through the normal objectives, tutorials for new players, the
// seeded challenge draw that keeps related objectives apart, easy objectives
// after a failed replay, and the ad-params replacements.
#include <cstdlib>
#include <unordered_set>

#include "events/holiday/KVTHolidayEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTSubtractiveRandom.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "meta/goals/KVTGoalLibrary.h"

namespace KVT::Events::Holiday {

using Common::KVTLogger;
using Goals::GoalState;
using S = KVTHolidayEventsServices;

namespace {

// Fills the type name and deal number into the format. Type name "Abc" with deal 42 turns
// "replaceObjectiveDealJSON{0}_{1}" into "replaceObjectiveDealJSONAbc_42".
std::string ReplacementKey(std::string_view format, const std::string& typeName,
                           std::int32_t dealNumber) {
    const std::vector<std::string> args{typeName, std::to_string(dealNumber)};
    return Common::FormatCompositeLenient(format, args);
}

}  // namespace

// Rebuilds one set per objective type, in type order, so a type's number is also its index in the
// vector. Lists missing from the data stay empty. Without holiday data the vector is left empty,
// and GetActiveObjectives then returns null.
void KVTHolidayEventsManager::LoadDealObjectives() {
    dealObjectivesSets.clear();
    if (!_holidayEventsData) return;
    const auto& data = *_holidayEventsData;
    for (std::int32_t t = 0; t < data.GetObjectiveTypeCount(); ++t) {
        DealObjectiveSet set;
        set.maxObjectivesPerWeek = data.GetMaxObjectivesPerWeek(t);
        if (const auto* l = data.GetTutorialDealObjectives(t)) set.tutorialDealObjectives = *l;
        if (const auto* l = data.GetAllDealObjectives(t)) set.allDealObjectives = *l;
        if (const auto* l = data.GetEasyDealObjectives(t)) set.easyDealObjectives = *l;
        set.challengeObjectives = data.GetChallengeDealObjectives(t);
        dealObjectivesSets.push_back(std::move(set));
    }
    // The sets are compared with the first one by size. A difference is logged but the sets are
    // kept. The sizes matter because the rotation offset is taken modulo the active set's size, so
    // types with lists of different lengths would rotate differently.
    for (std::size_t i = 1; i < dealObjectivesSets.size(); ++i) {
        const auto& first = dealObjectivesSets.front();
        const auto& set = dealObjectivesSets[i];
        if (set.allDealObjectives.size() != first.allDealObjectives.size() ||
            set.tutorialDealObjectives.size() != first.tutorialDealObjectives.size())
            KVTLogger::LogError(
                "Holiday Events Data Error: Data sets contain different number of objectives");
    }
}

// Null when the active index is outside the loaded sets, which callers have to handle. The pointer
// refers into the vector and is no longer valid after LoadDealObjectives runs again.
const KVTHolidayEventsManager::DealObjectiveSet* KVTHolidayEventsManager::GetActiveObjectives()
    const {
    if (activeDealObjectiveSetIndex < 0 ||
        static_cast<std::size_t>(activeDealObjectiveSetIndex) >= dealObjectivesSets.size())
        return nullptr;
    return &dealObjectivesSets[static_cast<std::size_t>(activeDealObjectiveSetIndex)];
}

// How far into the normal objectives the event's week starts. With 7 objectives per week, week 3
// of the introduction year gives 7 * (0 + 3 - 1) = 14, and with 10 objectives in the list the
// offset is 14 % 10 = 4. An empty list returns 0 early, which also avoids a modulo by zero.
std::int32_t KVTHolidayEventsManager::GetRotationOffset() const {
    const auto* set = GetActiveObjectives();
    if (!set || set->allDealObjectives.empty()) return 0;
    // The year and week come from the running event's start, so that an
    // event reaching over New Year keeps its rotation to its end.
    auto active = activeEvent();
    const System::DateTime date = active ? active->GetEventStartTime() : latestDateTimeEver();
    const std::int64_t y = date.Year() - dateFeatureIntroduced().Year();
    const std::int64_t w = GetWeekIndexForDate(date);
    // Widened to 64 bits before multiplying. The absolute value keeps the offset from going
    // negative for dates before the feature's first year.
    const std::int64_t raw = std::llabs(static_cast<std::int64_t>(set->maxObjectivesPerWeek) *
                                        (y * NUM_WEEKS_IN_YEAR + w - 1));
    return static_cast<std::int32_t>(raw %
                                     static_cast<std::int64_t>(set->allDealObjectives.size()));
}

// Chooses the objective for a level given by its zero-based index, so index 4 is level 5.
// Challenge levels come first, then tutorials while they are active and their list reaches that
// far, then the weekly rotation. Nothing is returned when there is no active set or the index is
// out of range.
std::optional<KVTHolidayEventDealObjective> KVTHolidayEventsManager::GetDealObjective(
    std::int32_t levelIndex) {
    const auto* set = GetActiveObjectives();
    if (!set) return std::nullopt;
    // Level numbers start at 1, hence the increment. If no challenge objective can be produced,
    // the level falls through to a tutorial or normal objective.
    if (IsChallengeLevel(levelIndex + 1))
        if (auto challenge = GetChallengeObjective(levelIndex)) return challenge;
    const Objective* taken = nullptr;
    if (!IsTutorialActive() ||
        levelIndex >= static_cast<std::int32_t>(set->tutorialDealObjectives.size())) {
        // The sum is checked, not wrapped: offset 4 and level index 3 give entry 7, which has to
        // exist in the list.
        const std::int64_t index = static_cast<std::int64_t>(levelIndex) + GetRotationOffset();
        if (index < 0 || index >= static_cast<std::int64_t>(set->allDealObjectives.size())) {
            KVTLogger::LogError("GetDealObjective() produced an invalid deal objective index: " +
                                std::to_string(index));
            return std::nullopt;
        }
        taken = &set->allDealObjectives[static_cast<std::size_t>(index)];
    } else {
        if (levelIndex < 0) {
            KVTLogger::LogError(
                "GetDealObjective() produced an invalid tutorial deal objective index: " +
                std::to_string(levelIndex));
            return std::nullopt;
        }
        taken = &set->tutorialDealObjectives[static_cast<std::size_t>(levelIndex)];
    }
    bool found = false;
    Objective result = ReplaceDealObjectiveIfNeeded(*taken, found);
    // Set after the replacement, so tutorial and rotation objectives both leave here marked
    // Normal, whatever their data or a replacement said.
    result.objectiveInfo = Objective::Normal;
    return result;
}

// Draws a challenge objective whose goal does not clash with the normal objectives around the
// level's place in the rotation. Since the draw is seeded by that place, the choice can be
// recomputed at any time without being stored, as long as the data and replacements stay the same.
std::optional<KVTHolidayEventDealObjective> KVTHolidayEventsManager::GetChallengeObjective(
    std::int32_t levelIndex) {
    const auto* set = GetActiveObjectives();
    if (!set || set->challengeObjectives.empty()) {
        KVTLogger::LogError("No challenge objectives available for deal type " +
                            GetObjectiveTypeName());
        return std::nullopt;
    }
    const auto& normal = set->allDealObjectives;
    const std::int64_t e = static_cast<std::int64_t>(levelIndex) + GetRotationOffset();
    if (e < 0 || e >= static_cast<std::int64_t>(normal.size())) {
        KVTLogger::LogError("GetChallengeObjective() produced an invalid deal objective index: " +
                            std::to_string(e));
        return std::nullopt;
    }
    // Seeded by the rotation index: a week's level always draws alike.
    Common::KVTSubtractiveRandom generator(static_cast<std::int32_t>(e));
    const auto count = static_cast<std::int32_t>(set->challengeObjectives.size());
    const std::int64_t d =
        _holidayEventsData ? _holidayEventsData->GetMinObjectivesBetweenDuplicates() : 0;
    // The neighborhood to keep clear, cut off at the ends of the list. With place 10 and distance
    // 3 it runs from 7 to 13; with place 1 it runs from 0 to 4. A distance of 0 leaves just the
    // level's own place, so nothing is rejected.
    const std::int64_t from = std::max<std::int64_t>(0, e - d);
    const std::int64_t to =
        std::min<std::int64_t>(e + d, static_cast<std::int64_t>(normal.size()) - 1);
    bool found = false;
    // Draws can repeat, so this many attempts need not reach every challenge objective.
    for (std::int32_t attempt = 0; attempt < count; ++attempt) {
        Objective candidate = ReplaceDealObjectiveIfNeeded(
            set->challengeObjectives[static_cast<std::size_t>(generator.Next(count))], found);
        const auto* group = _holidayEventsData
                                ? _holidayEventsData->GetGroupForObjective(candidate.goalId)
                                : nullptr;
        bool rejected = false;
        for (std::int64_t j = from; j <= to && !rejected; ++j) {
            // The challenge takes the place of the normal objective at e, so that one cannot clash
            // with it.
            if (j == e) continue;
            const std::int32_t goal = normal[static_cast<std::size_t>(j)].goalId;
            // With a group, a neighbor having any goal of that group rejects the candidate.
            // Without one, only the very same goal does.
            rejected = group ? group->ContainsGoalID(goal) : goal == candidate.goalId;
        }
        if (rejected) continue;
        candidate.objectiveInfo = Objective::Challenge;
        return candidate;
    }
    KVTLogger::LogError("No valid challenge objective candidates found for deal type " +
                        GetObjectiveTypeName());
    // Rather than leave the level without a challenge, one more is drawn without looking at the
    // neighbors. It comes from the same generator, so it is just as repeatable.
    Objective fallback = ReplaceDealObjectiveIfNeeded(
        set->challengeObjectives[static_cast<std::size_t>(generator.Next(count))], found);
    fallback.objectiveInfo = Objective::Challenge;
    return fallback;
}

// Picks a random easy objective whose deal is not already used by one of the event's levels. After
// as many failed draws as the list has entries, a duplicate is accepted and logged. An empty list
// gives a default-constructed objective, not an absent one.
KVTHolidayEventDealObjective KVTHolidayEventsManager::GetEasyDealObjective() {
    const auto* set = GetActiveObjectives();
    if (!set || set->easyDealObjectives.empty()) {
        KVTLogger::LogError(
            "GetEasyDealObjective() failed because easyDealObjectives is an empty list.");
        return Objective{};
    }
    const auto& levelDeals = LevelDealsOfTheWeek();
    const auto& easy = set->easyDealObjectives;
    const auto count = static_cast<std::int32_t>(easy.size());
    bool found = false;
    for (std::int32_t attempt = 0; attempt < count; ++attempt) {
        Objective candidate = ReplaceDealObjectiveIfNeeded(
            easy[static_cast<std::size_t>(Random().Next(count))], found);
        // Compared after the replacement, because that may have changed the deal number; the
        // cached set holds replaced numbers as well.
        if (levelDeals.contains(candidate.dealNumber)) continue;
        candidate.objectiveInfo = Objective::Eased;
        return candidate;
    }
    KVTLogger::LogError(
        "No unique easy deals found! Make sure the objective lists contain unique deals.");
    Objective fallback =
        ReplaceDealObjectiveIfNeeded(easy[static_cast<std::size_t>(Random().Next(count))], found);
    fallback.objectiveInfo = Objective::Eased;
    return fallback;
}

const std::unordered_set<std::int32_t>& KVTHolidayEventsManager::LevelDealsOfTheWeek() {
    // The picks of the week's levels depend only on the event, its week, its
    // level and challenge lists, the tutorial and the ad params; they are
    // gathered once per such state instead of once per easy pick.
    auto active = activeEvent();
    // Whatever influences GetDealObjective has to be represented in this key, or a stale set is
    // returned. A new input to the choice of objectives therefore needs a field here.
    const LevelDealsKey key{active.get(),
                            active ? active->GetEventStartTime() : System::DateTime{},
                            GetRotationOffset(),
                            active ? active->GetNumberOfLevelsInEvent() : 0,
                            active ? active->challengeLevels() : std::vector<std::int32_t>{},
                            tutorialsAreActive,
                            adParamsVersion_};
    if (levelDeals_ && levelDeals_->first == key) return levelDeals_->second;
    std::unordered_set<std::int32_t> deals;
    for (std::int32_t j = 0; j < key.levels; ++j)
        if (auto o = GetDealObjective(j)) deals.insert(o->dealNumber);
    // Replaces the previous entry, so just one state is cached. Callers should use the returned
    // reference at once and not keep it across another call.
    levelDeals_.emplace(key, std::move(deals));
    return levelDeals_->second;
}

std::string KVTHolidayEventsManager::GetReplacementKeyForObjectiveJSON(
    const Objective& o, const std::string& typeName) const {
    return ReplacementKey("replaceObjectiveDealJSON{0}_{1}", typeName, o.dealNumber);
}

std::string KVTHolidayEventsManager::GetReplacementKeyForObjectiveDealNumber(
    const Objective& o, const std::string& typeName) const {
    return ReplacementKey("replaceObjectiveDealNumber{0}_{1}", typeName, o.dealNumber);
}

// Changes the objective and returns true just when the ad params name a different deal. The
// default of -1 stands for no entry, so deal 0 is a valid replacement. The key is built from the
// number the objective has on entry.
bool KVTHolidayEventsManager::ReplaceDealNumberIfNeeded(Objective& objective) const {
    const auto* ads = Common::KVTIAdManager::instance();
    if (!ads) return false;
    const std::int32_t deal = ads->GetAdParamInt(
        GetReplacementKeyForObjectiveDealNumber(objective, GetObjectiveTypeName()), -1);
    if (deal < 0 || deal == objective.dealNumber) return false;
    objective.dealNumber = deal;
    return true;
}

// Applies ad-params overrides to a copy, leaving the argument untouched. A full JSON objective
// takes precedence, and the deal number is looked up when there is no JSON. JSON that cannot be
// parsed is logged and the unchanged copy returned, without trying the number.
KVTHolidayEventDealObjective KVTHolidayEventsManager::ReplaceDealObjectiveIfNeeded(
    const Objective& objective, bool& replacementFound) const {
    replacementFound = false;
    const auto* ads = Common::KVTIAdManager::instance();
    const std::string json =
        ads ? ads->GetAdParamString(
                  GetReplacementKeyForObjectiveJSON(objective, GetObjectiveTypeName()), "")
            : std::string();
    Objective copy(objective);
    if (json.empty()) {
        replacementFound = ReplaceDealNumberIfNeeded(copy);
        return copy;
    }
    auto parsed = Objective::FromJsonText(json);
    if (!parsed) {
        KVTLogger::LogError("Attempted to parse invalid deal objective from adparams");
        return copy;
    }
    // An override equal to the present objective does not count as a replacement; otherwise
    // AttemptReplaceDealObjectiveInProgress would deal the same game anew.
    if (parsed->Equals(objective)) return copy;
    replacementFound = true;
    // The challenge and eased marks belong to the level, not to the override, so they are kept
    // from the replaced objective. The name is rebuilt afterwards from the finished objective.
    parsed->objectiveInfo = objective.objectiveInfo;
    parsed->name = parsed->ToString();
    return std::move(*parsed);
}

// The old goal is cleared before the lookup, so an objective copied from another does not go on
// with that one's goal.
void KVTHolidayEventsManager::ResolveGoal(Objective& objective) const {
    objective.SetBackingGoal(nullptr);
    objective.RetrieveBackingGoal(true);
}

// Chooses a new objective when there is none or the current one is completed. Otherwise it keeps
// the current one, applies a possible override and resets its progress.
void KVTHolidayEventsManager::AssignNextDealObjective() {
    if (!currentDealObjective_ || HasCompletedCurrentEventDeal()) {
        auto active = activeEvent();
        // Event progress serves directly as the zero-based level index: with 3 levels done, index
        // 3 is level 4.
        currentDealObjective_ =
            active ? GetDealObjective(active->GetEventProgress()) : std::optional<Objective>();
        if (currentDealObjective_) ResolveGoal(*currentDealObjective_);
        numReplaysOfCurrentObjective = 0;
    } else {
        bool found = false;
        Objective replacement = ReplaceDealObjectiveIfNeeded(*currentDealObjective_, found);
        if (found) {
            currentDealObjective_ = std::move(replacement);
            ResolveGoal(*currentDealObjective_);
        }
        ResetDealObjectiveProgress();
    }
    if (Goal* g = CurrentGoal()) g->setCurrentGoalState(GoalState::InProgress);
    InitializeUIForCurrentDealObjective();
}

bool KVTHolidayEventsManager::AttemptReplaceDealObjectiveInProgress() {
    if (!currentDealObjective_) return false;
    bool found = false;
    Objective replacement = ReplaceDealObjectiveIfNeeded(*currentDealObjective_, found);
    if (!found) return false;
    const Goal* old = CurrentGoal();
    // Read before the current objective is overwritten below, since the old goal is reached
    // through it. Passing the state on lets the replacement continue where the old goal stood.
    const GoalState state = old ? old->currentGoalState() : GoalState::InProgress;
    ResolveGoal(replacement);
    if (Goal* g = replacement.backingGoal()) g->setCurrentGoalState(state);
    currentDealObjective_ = std::move(replacement);
    S::Call(holidayServices.dealHolidayEventGame);
    OnEventGameDealt();
    return true;
}

void KVTHolidayEventsManager::ReplayOrEaseDealObjective() {
    ReplayOrEase(
        [this] {
            // A successful replacement has already dealt its own game, so the same deal is
            // replayed only when there was none. Both ways count as a replay.
            if (!AttemptReplaceDealObjectiveInProgress()) S::Call(holidayServices.replaySameDeal);
            numReplaysOfCurrentObjective += 1;
        },
        [this] {
            // Remembered before the easy objective takes over, and then added to its Eased mark.
            // An eased challenge level thus still has the Challenge mark and keeps its challenge
            // header.
            const std::int32_t replacedInfo = currentDealObjective_->objectiveInfo;
            Objective eased = GetEasyDealObjective();
            if (replacedInfo != Objective::Unknown) eased.objectiveInfo |= replacedInfo;
            ResolveGoal(eased);
            if (Goal* g = eased.backingGoal()) g->setCurrentGoalState(GoalState::InProgress);
            currentDealObjective_ = std::move(eased);
        },
        holidayServices.dealHolidayEventGame);
}

bool KVTHolidayEventsManager::IsChallengeLevel(std::int32_t level) const {
    auto active = activeEvent();
    return active && active->IsChallengeLevel(level);
}

// True when a holiday deal is in play and the highest unlocked level is a challenge level. It goes
// by the level, not by the current objective's marks, unlike GetHeaderTypeForCurrentObjective.
bool KVTHolidayEventsManager::IsPlayingChallengeLevel() const {
    const Common::KVTDealBase* deal = services.CurrentDeal();
    return activeEvent() && S::Ask(holidayServices.isGameInProgress) && deal &&
           deal->type == Common::KVTDealBase::Type::HolidayEvent &&
           IsChallengeLevel(highestUnlockedLevel());
}

bool KVTHolidayEventsManager::IsHighestUnlockedLevelAChallengeLevel() const {
    return IsChallengeLevel(highestUnlockedLevel());
}

KVTHolidayEventsManager::HeaderType KVTHolidayEventsManager::GetHeaderTypeForCurrentObjective()
    const {
    return currentDealObjective_ && currentDealObjective_->HasInfo(Objective::Challenge)
               ? HeaderType::Challenge
               : HeaderType::Normal;
}

}  // namespace KVT::Events::Holiday
