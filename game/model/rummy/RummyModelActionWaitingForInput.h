#pragma once
// The round waits for an input of one phase from one seat.
#include <typeindex>
#include <typeinfo>

#include "game/model/rummy/RummyIModelAction.h"
#include "game/model/turn/TBXIModelActionWaitingForInput.h"

namespace Rummy::Model {

class RummyModelActionWaitingForInput : public RummyIModelAction,
                                        public TBX::Model::TBXIModelActionWaitingForInput {
public:
    RummyModelActionKind GetActionKind() const override {
        return RummyModelActionKind::WaitingForInput;
    }

    std::type_index GetWaitingForType() const override { return type; }
    void SetWaitingForType(std::type_index argType) override { type = argType; }
    int FromPlayer() const override { return fromPlayer; }
    void SetFromPlayer(int index) override { fromPlayer = index; }

    // The class of the awaited phase.
    std::type_index type = typeid(void);
    int fromPlayer = 0;
};

}  // namespace Rummy::Model
