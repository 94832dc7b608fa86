#pragma once
// The weekly events: their deals are the WeeklyEvent deals.
#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

class KVTWeeklyEventsManager : public KVTEventManagerKind<KVTWeeklyEventsManager> {};

}  // namespace KVT::Common
