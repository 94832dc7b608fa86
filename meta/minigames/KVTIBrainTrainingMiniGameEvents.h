#pragma once
// What the memory game asks of the brain-training events, which award points
// for its matches and count its completed games. Answered only while their
// manager exists, its feature is available and it has an active event: the
// memory game holds none otherwise.
#include <string>

namespace KVT::MiniGames {

class KVTIBrainTrainingMiniGameEvents {
public:
    virtual ~KVTIBrainTrainingMiniGameEvents() = default;
    virtual bool HasActiveEvent() const = 0;
    virtual bool HasCollectedAllMiniGamePoints() const = 0;
    virtual std::string GetLastKnownEntryPoint() const = 0;
    // The active event counts one more completed mini game.
    virtual void IncrementCompletedMiniGames() = 0;
};

}  // namespace KVT::MiniGames
