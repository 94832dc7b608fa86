#pragma once
// The weekly event's prompt and saga-map choices: whether "play now" opens
// the map or the next level, where the map and its marker go, and what the
// objective-failure box offers.
#include <string>

namespace KVT::UI {

// "Play now" opens the map while the events are still delayed or the remote
// switch keeps play from the prompt off; otherwise the next level starts.
inline bool PlayNowOpensSagaMap(bool eventsStillDelayed, bool playFromPopupSwitch) {
    return eventsStillDelayed || !playFromPopupSwitch;
}

struct KVTSagaMapTargets {
    int mapLevel = 0;
    int markerLevel = 0;
    int levelWon = 0;  // the level whose badge is earned; 0 without an unlock
};
// Without an unlock the map and marker stand at the smaller of the highest
// unlocked level and the event's deals; with one the marker stays on the
// level just won while the map looks ahead to a decoration level.
KVTSagaMapTargets SagaMapTargets(int highestUnlockedLevel, int dealsInEvent, bool unlockNextLevel,
                                 bool levelIsDecoration);

// The objective-failure box by whether the next deal eases the objective.
struct KVTObjectiveFailedTexts {
    const char* bodyTailKey;
    const char* buttonKey;
    const char* analyticsButton;
    const char* entryPoint;
};
KVTObjectiveFailedTexts ObjectiveFailedTexts(bool nextDealEases);

}  // namespace KVT::UI
