#pragma once
// The source of "now" for the daily-challenge screens: the server time when
// the UI manager gives it; a year of 1 or less means no time is known yet.
#include <functional>

#include "foundations/time/DateTime.h"

namespace KVT::DailyChallenges {

using KVTTimeProvider = std::function<System::DateTime()>;

}  // namespace KVT::DailyChallenges
