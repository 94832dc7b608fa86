#pragma once
#include "game/base/services/KVTTravelEventsManager.h"
#include "game/base/tests/recorders/RecordingEventManager.h"

namespace KVT::Testing {

class RecordingTravelEventsManager : public RecordingEventManager<Common::KVTTravelEventsManager> {
public:
    std::int32_t GetNumDealsCompleted() const override { return 0; }
};

}  // namespace KVT::Testing
