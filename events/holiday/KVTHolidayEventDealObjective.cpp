/*
 * Ties one holiday objective to its runtime goal, its saved state and its JSON form. The objective
 * holds plain values and a goal id; the goal itself is looked up through the manager's holiday
 * data when needed. Loading therefore runs in a fixed order: values, then goal, then the goal's
 * own data.
 */
#include "events/holiday/KVTHolidayEventDealObjective.h"

#include <cstdint>

#include "events/holiday/KVTHolidayEventsData.h"
#include "events/holiday/KVTHolidayEventsManager.h"
#include "foundations/json/KVTJson.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Events::Holiday {

void KVTHolidayEventDealObjective::RetrieveBackingGoal(bool updateStatValue) {
    // An objective that already has a goal keeps it, so repeated calls do not replace it or update
    // the values twice.
    if (!KVTHolidayEventsManager::IsFeatureAvailable() || backingGoal()) return;
    auto* manager = KVTHolidayEventsManager::instance();
    const auto* data = manager->holidayEventsData();
    const Goal* goalTemplate = data ? data->GetObjectiveGoalFromGoalID(goalId) : nullptr;
    if (!goalTemplate) return;
    std::function<void(KVTDealObjective&)> update;
    if (updateStatValue)
        update = [manager](KVTDealObjective& o) {
            // The callback dereferences the objective's goal, so it may run only once the goal is
            // attached.
            o.statValue = manager->UpdateDealObjectiveStatValue(*o.backingGoal(), o.statValue);
            o.statSecondaryValue = manager->UpdateDealObjectiveSecondaryStatValue(
                *o.backingGoal(), o.statSecondaryValue);
            manager->UpdateDealObjectiveStringValue(*o.backingGoal(), o.statStringValue);
        };
    AttachBackingGoal(*goalTemplate, manager->activeDealObjectiveSetIndex, update);
}

void KVTHolidayEventDealObjective::SaveMyData(Common::KVTIStorageWriter& writer) {
    SaveValues(writer);
    writer.SetInt(OBJECTIVE_INFO_KEY, objectiveInfo);
    if (Goal* goal = backingGoal()) goal->SaveMyData(writer);
}

void KVTHolidayEventDealObjective::LoadMyData(Common::KVTIStorageReader& reader) {
    LoadValues(reader);
    objectiveInfo = reader.GetInt(OBJECTIVE_INFO_KEY, Unknown);
    // The id must be loaded before this lookup. False keeps the manager's hooks from changing the
    // values just restored from the save.
    RetrieveBackingGoal(false);
    if (Goal* goal = backingGoal()) goal->LoadMyData(reader);
}

std::optional<KVTHolidayEventDealObjective> KVTHolidayEventDealObjective::FromJsonText(
    std::string_view text) {
    auto values = KVTDealObjective::FromJsonText(text);
    if (!values) return std::nullopt;
    KVTHolidayEventDealObjective objective;
    static_cast<KVTDealObjective&>(objective) = *values;
    const auto document = Common::ParseJsonSafely(text);
    const auto it = document->find("objectiveInfo");
    if (it != document->end()) {
        if (!it->is_number_integer()) return std::nullopt;
        const auto value = it->get<std::int64_t>();
        // Checked in 64 bits before narrowing: 2147483648 is refused instead of turning into
        // another set of flags.
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        objective.objectiveInfo = static_cast<std::int32_t>(value);
    }
    return objective;
}

}  // namespace KVT::Events::Holiday
