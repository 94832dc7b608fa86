#pragma once
// The game input of card games; it adds nothing to the base.
#include "game/model/turn/TBXBaseModelGameInput.h"

namespace TBX::Model {

class TBXCardModelGameInput : public TBXBaseModelGameInput {
protected:
    TBXCardModelGameInput() = default;
};

}  // namespace TBX::Model
