/*
 * Decides when an event goal may be offered and whether a won game counts for it. The offer check
 * compares the current event week with the remembered one and looks at the goal in the daily slot
 * to learn whether this week's goal has been handed out. The remembered week and the given flag
 * are saved, so the answer survives a restart. The holiday and weekly kinds at the end only
 * forward to their own event manager.
 */
#include "meta/goals/KVTGoalStatEventGame.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "meta/goals/KVTGoal.h"
#include "meta/goals/KVTGoalsManager.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace KVT::Goals {
namespace {

// The daily goals' slot that carries the event goal.
constexpr std::int32_t kEventGoalSlot = 1;

}  // namespace

bool KVTGoalStatEventGame::EvaluateGameWin(const KVTIGoalGameLogic* logic) {
    if (!EventManagerExists()) return false;
    const auto deal = logic != nullptr ? logic->CurrentDeal() : std::nullopt;
    return deal && deal->type == EventDealType();
}

// This check also updates the state it reads, so calling it has effects. A new week is recorded
// and allows the goal at once; later calls in that week allow it until the slot is seen holding
// this goal. Once set, the given flag stays set for the week even if the slot is emptied or gets
// another goal.
bool KVTGoalStatEventGame::RequirementsForAllowingGoalMet() {
    bool& given = HasGivenEventGoal();
    if (!IsEventFeatureAvailable()) {
        // Forgetting the week makes the first check after the feature returns count as a new week.
        eventIdWhenGivenGoal = -1;
        given = false;
        return false;
    }
    const std::int32_t week = CurrentWeekIndex();
    const auto* manager = KVTGoalsManager::instance();
    const KVTGoal* slotGoal =
        manager != nullptr ? manager->GetActiveGoalAtIndex(kEventGoalSlot) : nullptr;
    const bool weekChanged = week != eventIdWhenGivenGoal;
    if (slotGoal != nullptr) {
        // The slot's goal is recognised by the name of its first stat, so an empty stat list or a
        // null first stat counts as no match.
        const bool slotMatches = !slotGoal->stats.empty() && slotGoal->stats.front() &&
                                 slotGoal->stats.front()->name == name;
        if (weekChanged) {
            // A matching goal already in the slot when the week changes belongs to the old event.
            // With 7 remembered and week 8 current, the flag is set and the goal allowed; the next
            // call in week 8 uses up the flag without marking the goal as given. With -1 there was
            // no earlier week to inherit from.
            if (slotMatches && eventIdWhenGivenGoal != -1) existingGoalFromPreviousEvent = true;
            eventIdWhenGivenGoal = week;
            given = false;
            return true;
        }
        if (!slotMatches || existingGoalFromPreviousEvent) {
            existingGoalFromPreviousEvent = false;
        } else {
            given = true;
        }
    } else if (weekChanged) {
        eventIdWhenGivenGoal = week;
        given = false;
        return true;
    } else {
        existingGoalFromPreviousEvent = false;
    }
    return !given;
}

bool KVTGoalStatEventGame::GetRequiredDealDescription(
    Common::KVTDealDescription& description) const {
    description = Common::KVTDealDescription(EventDealType(), "");
    return true;
}

void KVTGoalStatEventGame::LoadMyData(Common::KVTIStorageReader& reader) {
    bool& given = HasGivenEventGoal();
    // A missing key keeps the current value. The reference writes straight into the kind's own
    // flag.
    given = reader.GetBool(GivenGoalKey(), given);
    eventIdWhenGivenGoal = reader.GetInt(EVENT_INDEX_KEY, eventIdWhenGivenGoal);
}

void KVTGoalStatEventGame::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetBool(GivenGoalKey(), HasGivenEventGoal());
    writer.SetInt(EVENT_INDEX_KEY, eventIdWhenGivenGoal);
}

bool KVTGoalStatWinHolidayEventGame::IsEventFeatureAvailable() const {
    return Common::KVTIHolidayEventsManager::IsFeatureAvailable();
}
bool KVTGoalStatWinHolidayEventGame::EventManagerExists() const {
    return Common::KVTIHolidayEventsManager::instance() != nullptr;
}
std::int32_t KVTGoalStatWinHolidayEventGame::CurrentWeekIndex() const {
    return Common::KVTIHolidayEventsManager::instance()->GetCurrentWeekIndex();
}

bool KVTGoalStatWinWeeklyEventGame::IsEventFeatureAvailable() const {
    return Common::KVTIWeeklyEventsManager::IsFeatureAvailable();
}
bool KVTGoalStatWinWeeklyEventGame::EventManagerExists() const {
    return Common::KVTIWeeklyEventsManager::instance() != nullptr;
}
std::int32_t KVTGoalStatWinWeeklyEventGame::CurrentWeekIndex() const {
    return Common::KVTIWeeklyEventsManager::instance()->GetCurrentWeekIndex();
}

}  // namespace KVT::Goals
