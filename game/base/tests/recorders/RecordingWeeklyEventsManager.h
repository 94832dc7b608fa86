#pragma once
#include "game/base/services/KVTWeeklyEventsManager.h"
#include "game/base/tests/recorders/RecordingEventManager.h"

namespace KVT::Testing {

class RecordingWeeklyEventsManager : public RecordingEventManager<Common::KVTWeeklyEventsManager> {
};

}  // namespace KVT::Testing
