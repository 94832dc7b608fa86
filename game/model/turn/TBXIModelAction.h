#pragma once
// Anything that happened in a round. The interfaces that extend it inherit it
// virtually, so one action class can implement several of them.
//
// The As* queries answer the round's frequent "is this a wait / a change of
// turn / a round end / a seat's action" tests with one virtual call instead of a dynamic_cast
// across the virtual inheritance; each interface answers for itself.

namespace TBX::Model {

class TBXIModelActionWaitingForInput;
class TBXIModelActionChangeTurn;
class TBXIModelActionRoundComplete;
class TBXIModelActionPlayer;

class TBXIModelAction {
public:
    virtual ~TBXIModelAction() = default;

    virtual const TBXIModelActionWaitingForInput* AsWaitingForInput() const { return nullptr; }
    virtual const TBXIModelActionChangeTurn* AsChangeTurn() const { return nullptr; }
    virtual const TBXIModelActionRoundComplete* AsRoundComplete() const { return nullptr; }
    virtual const TBXIModelActionPlayer* AsPlayer() const { return nullptr; }
    // The game's own action interface behind this action, when gameTag is
    // the tag that interface answers to (the game casts the pointer back to
    // it); null otherwise. The game's interface overrides it.
    virtual const void* AsGameAction(const void* gameTag) const {
        (void)gameTag;
        return nullptr;
    }
};

}  // namespace TBX::Model
