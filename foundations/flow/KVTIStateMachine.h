#pragma once
#include <memory>

#include "foundations/core/KVTIUpdatable.h"

namespace KVT::State {

class KVTState;

class KVTIStateMachine : public virtual Common::KVTIUpdatable {
public:
    // Guarded: false, and no change, while the current state cannot exit.
    virtual bool SwitchToState(std::shared_ptr<KVTState> argStateToSwitchTo) = 0;
    virtual void ForceSwitchToState(std::shared_ptr<KVTState> argStateToSwitchTo) = 0;

    // The type forms switch to a new object of the type, made with its
    // parameterless constructor; switching by type to the current state's type
    // therefore still exits the old object and enters the new one.
    template <typename StateType>
    bool SwitchToState() {
        return SwitchToState(std::make_shared<StateType>());
    }
    template <typename StateType>
    void ForceSwitchToState() {
        ForceSwitchToState(std::make_shared<StateType>());
    }
};

}  // namespace KVT::State
