/*
 * Maps each deal type to fixed text at compile time or run time, without allocating, since the
 * views point at string literals.
 */
#pragma once
// The member name of a deal type ("Random", "Daily", ...), as analytics and
// deal descriptions write it.
#include <string_view>

#include "game/base/data/KVTDealBase.h"

namespace KVT::Common {

constexpr std::string_view KVTDealTypeName(KVTDealBase::Type type) {
    using T = KVTDealBase::Type;
    // There is no default case, so a compiler that checks enum switches can warn when a new type
    // has no name here.
    switch (type) {
        case T::Invalid:
            return "Invalid";
        case T::Random:
            return "Random";
        case T::Winning:
            return "Winning";
        case T::Daily:
            return "Daily";
        case T::Tutorial:
            return "Tutorial";
        case T::Multi:
            return "Multi";
        case T::Numbered:
            return "Numbered";
        case T::SpecialEvent:
            return "SpecialEvent";
        case T::WeeklyEvent:
            return "WeeklyEvent";
        case T::HolidayEvent:
            return "HolidayEvent";
        case T::TravelEvent:
            return "TravelEvent";
        case T::TravelSouvenirEvent:
            return "TravelSouvenirEvent";
        case T::OnlineGame:
            return "OnlineGame";
        case T::TimedTourneyGame:
            return "TimedTourneyGame";
    }
    // Reached only by a value outside the listed types, such as a bad integer cast; it reads the
    // same as Type::Invalid.
    return "Invalid";
}

}  // namespace KVT::Common
