#pragma once
// The schedule's messages and its random draw, kept out of the template header.
#include <cstdint>
#include <functional>
#include <iterator>

namespace KVT::Events {

class KVTDealObjectiveBase;

namespace ObjectiveSchedule {
// Each logs its message and answers none.
const KVTDealObjectiveBase* NoYears();
const KVTDealObjectiveBase* NoWeeks(std::int32_t year);
const KVTDealObjectiveBase* NoObjectives(std::int32_t week);
void WeekWrapped();
void ObjectiveWrapped();
// An index from 0 below `count` from the shared generator.
std::int32_t DrawIndex(std::int32_t count);
}  // namespace ObjectiveSchedule

}  // namespace KVT::Events
