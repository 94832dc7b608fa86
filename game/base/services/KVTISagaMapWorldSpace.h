#pragma once
// The saga map drawn in the world behind its screen: the path of an event's
// levels with the marker of the player's level. The event's manager owns it;
// the UI manager moves it when the map opens and after a level is won.
#include <string>

namespace KVT::Common {

class KVTISagaMapWorldSpace {
public:
    virtual ~KVTISagaMapWorldSpace() = default;
    // Scrolls the map to a level; updatePositions re-lays the nodes first.
    virtual void MoveMapToLevel(int level, bool updatePositions) = 0;
    virtual void MoveMarkerToLevel(int level) = 0;
    virtual void SetMarkerSprite(const std::string& spritePath) = 0;
    // Draws the path as far as the highest level still locked.
    virtual void ShowPathUpToHighestLockedLevel() = 0;
    // A level that waits for tomorrow or a rewarded video.
    virtual bool IsLevelBlocked(int level) const = 0;
    // A level that only decorates the path (no deal of its own).
    virtual bool IsDecorationLevel(int level) const = 0;
    // Told whether the map opens to walk on to the next unlocked level.
    virtual void SetUnlockNextLevelTransitionInProgress(bool inProgress) = 0;
};

}  // namespace KVT::Common
