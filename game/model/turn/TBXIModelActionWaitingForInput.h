#pragma once
// The round waits for a seat's input in a phase; the awaited type is the
// class of that phase.
#include <typeindex>

#include "game/model/turn/TBXIModelAction.h"

namespace TBX::Model {

class TBXIModelActionWaitingForInput : public virtual TBXIModelAction {
public:
    const TBXIModelActionWaitingForInput* AsWaitingForInput() const final { return this; }
    virtual std::type_index GetWaitingForType() const = 0;
    virtual void SetWaitingForType(std::type_index type) = 0;
    virtual int FromPlayer() const = 0;
    virtual void SetFromPlayer(int index) = 0;
};

}  // namespace TBX::Model
