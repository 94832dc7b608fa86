#pragma once
// A minimal state machine: one current state that receives the owner's frame
// updates, with guarded and forced switches. Exit runs before the current state
// changes, entry after. Main thread only; nothing is saved.
#include <memory>

#include "foundations/flow/KVTIStateMachine.h"
#include "foundations/flow/KVTState.h"

namespace KVT::State {

class KVTStateMachine : public KVTIStateMachine {
public:
    using KVTIStateMachine::ForceSwitchToState;
    using KVTIStateMachine::SwitchToState;

    const std::shared_ptr<KVTState>& currentState() const { return _currentState; }

    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals timeVals) override {
        // Held while it runs: the state may switch the machine away from itself.
        if (const std::shared_ptr<KVTState> state = _currentState) state->DoUpdate(timeVals);
    }

    bool SwitchToState(std::shared_ptr<KVTState> argStateToSwitchTo) override {
        if (_currentState && !_currentState->CanExit()) return false;
        ForceSwitchToState(std::move(argStateToSwitchTo));
        return true;
    }

    // Switching to the current object (or from none to none) does nothing; a
    // forced switch to none exits the current state and leaves the machine empty.
    void ForceSwitchToState(std::shared_ptr<KVTState> argStateToSwitchTo) override {
        if (argStateToSwitchTo == _currentState) return;
        if (const std::shared_ptr<KVTState> leaving = _currentState) leaving->DoExit();
        _currentState = std::move(argStateToSwitchTo);
        if (const std::shared_ptr<KVTState> entering = _currentState) entering->DoFirstUpdate();
    }

private:
    std::shared_ptr<KVTState> _currentState;
};

}  // namespace KVT::State
