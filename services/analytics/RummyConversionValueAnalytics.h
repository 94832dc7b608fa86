#pragma once
// The game's conversion values: the framework's table with the game's
// milestone values and Dx thresholds added.
#include "services/analytics/KVTConversionValueAnalytics.h"

namespace Rummy::Analytics {

class RummyConversionValueAnalytics : public KVT::Analytics::KVTConversionValueAnalytics {
public:
    RummyConversionValueAnalytics();
};

}  // namespace Rummy::Analytics
