#pragma once
// The description of a whole game.
#include <memory>

#include "game/model/turn/TBXIModelRules.h"

namespace TBX::Model {

class TBXIModelGameInput {
public:
    virtual ~TBXIModelGameInput() = default;
    // Copies another game input's values into this one.
    virtual void PopulateWithData(const TBXIModelGameInput& data) = 0;
    virtual int GetAppUserIndex() const = 0;
    virtual const std::shared_ptr<TBXIModelRules>& GetRules() const = 0;
};

}  // namespace TBX::Model
