#pragma once
#include "foundations/core/KVTIUpdatable.h"

namespace KVT::State {

using Common::KVTTimeVals;

// One state of a KVTStateMachine. Every hook has a default, so a state
// overrides only what it needs.
class KVTState : public virtual Common::KVTIUpdatable {
public:
    // Called when the state is entered.
    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals) override {}
    // A state that answers false keeps a guarded switch from leaving it.
    virtual bool CanExit() { return true; }
    // Called when the state is left.
    virtual void DoExit() {}

protected:
    KVTState() = default;
};

}  // namespace KVT::State
