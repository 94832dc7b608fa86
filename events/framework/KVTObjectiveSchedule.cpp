/*
 * Logs the problems met while looking up a scheduled objective and draws random indices. The
 * functions that find nothing return a null objective, so a lookup can log and return in one
 * statement.
 */
#include "events/framework/KVTObjectiveSchedule.h"

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events {

using Common::KVTLogger;

const KVTDealObjectiveBase* ObjectiveSchedule::NoYears() {
    KVTLogger::LogError("No years scheduled");
    return nullptr;
}

const KVTDealObjectiveBase* ObjectiveSchedule::NoWeeks(std::int32_t year) {
    KVTLogger::LogErrorFormat("No weeks scheduled in year: {0}", year);
    return nullptr;
}

const KVTDealObjectiveBase* ObjectiveSchedule::NoObjectives(std::int32_t week) {
    KVTLogger::LogErrorFormat("No objectives scheduled in week: {0}", week);
    return nullptr;
}

// Only logs; the wrapping itself is left to the caller, as it is for ObjectiveWrapped.
void ObjectiveSchedule::WeekWrapped() {
    KVTLogger::LogError(
        "Attempting to access week out of range. Wrapping around to start of the year");
}

void ObjectiveSchedule::ObjectiveWrapped() {
    KVTLogger::LogError(
        "Attempting to access objective out of range. Wrapping around to start of the week");
}

// A count of 3 gives 0, 1 or 2; an empty list has no valid index.
std::int32_t ObjectiveSchedule::DrawIndex(std::int32_t count) {
    return Common::KVTUtil::GetSharedRandom().Next(count);
}

}  // namespace KVT::Events
