#pragma once
// The level-up step of the end-of-game steps as the game logic sees it: the
// logic decides whether the progression bar goes down once the level-up view
// closes (between rounds) or stays up for what follows (a game's results).
namespace KVT::Common {

class KVTILevelUpSequence {
public:
    virtual ~KVTILevelUpSequence() = default;
    virtual void SetHideProgressionUIAfterClose(bool hide) = 0;
};

}  // namespace KVT::Common
