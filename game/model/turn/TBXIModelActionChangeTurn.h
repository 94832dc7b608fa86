#pragma once
// The turn passed from one seat to another.
#include "game/model/turn/TBXIModelAction.h"

namespace TBX::Model {

class TBXIModelActionChangeTurn : public virtual TBXIModelAction {
public:
    const TBXIModelActionChangeTurn* AsChangeTurn() const final { return this; }
    virtual void SetToPlayer(int index) = 0;
    virtual void SetFromPlayer(int index) = 0;
};

}  // namespace TBX::Model
