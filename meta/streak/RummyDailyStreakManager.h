#pragma once
// The game's daily streak: the card game's, unchanged.
#include "meta/streak/TBXDailyStreakManager.h"

namespace Rummy::DailyStreak {

class RummyDailyStreakManager : public KVT::DailyStreak::TBXDailyStreakManager {};

}  // namespace Rummy::DailyStreak
