#pragma once
// The no-ads countdown's interface lives with the services the lower layers
// reach; the results screen and the streak keep including it from here.
#include "game/base/services/KVTIDailyStreakNoAdsTimer.h"
