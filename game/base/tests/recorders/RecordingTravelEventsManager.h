#pragma once
#include "game/base/services/KVTTravelEventsManager.h"
#include "game/base/tests/recorders/RecordingEventManager.h"

namespace KVT::Testing {

class RecordingTravelEventsManager : public RecordingEventManager<Common::KVTTravelEventsManager> {
};

}  // namespace KVT::Testing
