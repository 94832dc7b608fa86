/*
 * Turns an event's start and progress into schedule indices, and turns an objective into the one
 * actually played. The lookup returns a plain pointer that the caller does not own. The
 * replacement step returns a separate object that the caller does own, a copy when nothing
 * replaces it, with a flag telling the two cases apart.
 */
#include "events/travel/souvenir/KVTTravelSouvenirObjectivePick.h"

#include <vector>

#include "events/travel/KVTTravelEventSchedule.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Events::TravelSouvenir {

const KVTTravelSouvenirEventDealObjective* GetDealCurrentObjective(
    const KVTEventObjectiveScheduledCollectionBase& schedule, System::DateTime eventStart,
    std::int32_t progress) {
    // A start in 2026 gives year 2, one in 2023 gives -1; the week is likewise shifted down by
    // one.
    const std::int32_t year = eventStart.Year() - SCHEDULE_FIRST_YEAR;
    const std::int32_t week = Travel::KVTTravelEventSchedule::GetWeekIndexForDate(eventStart) - 1;
    return dynamic_cast<const KVTTravelSouvenirEventDealObjective*>(
        schedule.GetObjectiveAtScheduledIndex(year, week, progress));
}

std::string GetReplacementKeyForObjective(const KVTTravelSouvenirEventDealObjective& objective,
                                          std::string_view typeName) {
    const std::vector<std::string> args{std::string(typeName),
                                        std::to_string(objective.dealNumber)};
    return Common::FormatCompositeLenient(REPLACEMENT_KEY_FORMAT, args);
}

KVTReplacedObjective ReplaceDealObjectiveIfNeeded(
    const KVTTravelSouvenirEventDealObjective& objective, const KVTAdParamText& adParams) {
    const std::string text = adParams ? adParams(GetReplacementKeyForObjective(objective)) : "";
    if (!text.empty()) {
        auto parsed = objective.Parse(text);
        auto* replacement = dynamic_cast<KVTTravelSouvenirEventDealObjective*>(parsed.get());
        if (replacement && !replacement->Equals(objective)) {
            // replacement points at the object parsed owns, so parsed lets go before the new owner
            // takes it; otherwise it would be deleted twice.
            parsed.release();
            return {std::unique_ptr<KVTTravelSouvenirEventDealObjective>(replacement), true};
        }
    }
    return {std::make_unique<KVTTravelSouvenirEventDealObjective>(objective), false};
}

}  // namespace KVT::Events::TravelSouvenir
