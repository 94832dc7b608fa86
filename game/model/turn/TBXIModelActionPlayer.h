#pragma once
// An action made by a seat. It is an action too (inherited virtually, as the
// other action interfaces do), so the round can count it per seat without a
// cross-cast.
#include "game/model/turn/TBXIModelAction.h"

namespace TBX::Model {

class TBXIModelActionPlayer : public virtual TBXIModelAction {
public:
    const TBXIModelActionPlayer* AsPlayer() const final { return this; }
    virtual int GetPlayerOfAction() const = 0;
};

}  // namespace TBX::Model
