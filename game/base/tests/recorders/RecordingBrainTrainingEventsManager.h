/*
 * Adds the mini-game state and two call counters to the shared event-manager recorder, which
 * supplies the rest; a test sets miniGameActive and reads the counters after driving the code.
 */
#pragma once
#include "game/base/services/KVTIBrainTrainingEventsManager.h"
#include "game/base/tests/recorders/RecordingEventManager.h"

namespace KVT::Testing {

class RecordingBrainTrainingEventsManager
    : public RecordingEventManager<Common::KVTIBrainTrainingEventsManager> {
public:
    bool IsMiniGameActive() const override { return miniGameActive; }
    void OnEventGameDealt() override { ++eventGamesDealt; }
    void HandleScreenSizeChanged() override { ++screenSizeChanges; }
    int screenSizeChanges = 0;
    bool miniGameActive = false;
    std::int32_t eventGamesDealt = 0;
};

}  // namespace KVT::Testing
