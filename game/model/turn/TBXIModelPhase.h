#pragma once
// One phase of a round (draw, play, ...): it decides whether an input is valid
// now and applies it.
#include <memory>

#include "game/model/turn/TBXIModelAction.h"
#include "game/model/turn/TBXIModelInput.h"

namespace TBX::Model {

class TBXIModelPhase {
public:
    virtual ~TBXIModelPhase() = default;
    // False for no input; an input of another class than the phase's is a
    // TBXModelInvalidCastError. Changes nothing.
    virtual bool IsInputValid(const TBXIModelInput* input) const = 0;
    // Applies an input that IsInputValid accepted; the action describing it.
    virtual std::shared_ptr<TBXIModelAction> HandleInput(const TBXIModelInput& input) = 0;
    virtual std::shared_ptr<TBXIModelInput> PickARandomValidMove() = 0;
};

}  // namespace TBX::Model
