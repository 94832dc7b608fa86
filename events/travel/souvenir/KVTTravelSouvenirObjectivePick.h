#pragma once
// Which objective a souvenir deal plays: the schedule's entry at the year
// (counted from 2024), the week index and the deal (the event's progress),
// each wrapped by the schedule. Year and week come from the event's own
// start, so every deal of an event that runs over 1 January belongs to the
// same year. An "ad params" text may replace the objective with another of a
// different goal or deal; one that does not parse, or that only changes the
// token cards, leaves the scheduled objective.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "events/framework/KVTEventObjectiveScheduledCollection.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventDealObjective.h"
#include "foundations/time/DateTime.h"

namespace KVT::Events::TravelSouvenir {

inline constexpr std::int32_t SCHEDULE_FIRST_YEAR = 2024;
inline constexpr std::string_view REPLACEMENT_KEY_FORMAT = "replaceTravelSouvenir{0}_{1}";

// The scheduled objective of the deal `progress` of an event starting at
// `eventStart`; none before the schedule's first year or without entries.
const KVTTravelSouvenirEventDealObjective* GetDealCurrentObjective(
    const KVTEventObjectiveScheduledCollectionBase& schedule, System::DateTime eventStart,
    std::int32_t progress);

// "replaceTravelSouvenir{type}_{deal}"; the type name is always empty.
std::string GetReplacementKeyForObjective(const KVTTravelSouvenirEventDealObjective& objective,
                                          std::string_view typeName = {});

struct KVTReplacedObjective {
    std::unique_ptr<KVTTravelSouvenirEventDealObjective> objective;
    bool replacementFound = false;
};
// The ad-params text by key ("" when there is none).
using KVTAdParamText = std::function<std::string(std::string_view key)>;
KVTReplacedObjective ReplaceDealObjectiveIfNeeded(
    const KVTTravelSouvenirEventDealObjective& objective, const KVTAdParamText& adParams);

}  // namespace KVT::Events::TravelSouvenir
