#include "foundations/flow/KVTSequenceableAction.h"

#include <utility>

#include "foundations/flow/SequenceCallbacks.h"

namespace KVT::Sequences {

using Detail::InvokeNullCheck;

KVTSequenceableAction::KVTSequenceableAction(SequencedAction argSequencedAction,
                                             CleanupAction argCleanupAction, bool argCanBeSkipped,
                                             bool argCanBeAutoSkipped)
    : sequencedAction(std::move(argSequencedAction)),
      _state(std::make_shared<State>()),
      _canBeSkipped(argCanBeSkipped),
      _canBeAutoSkipped(argCanBeAutoSkipped) {
    _state->cleanupAction = std::move(argCleanupAction);
}

KVTSequenceableAction::~KVTSequenceableAction() {
    // The stored completion callback holds the shared state; release it so the
    // state lives only as long as callbacks handed to the work.
    _state->onCompleteCallback = nullptr;
}

void KVTSequenceableAction::RunCleanup(State& state, bool interrupted) {
    if (!state.cleanupAction) return;
    // Cleared before it runs, so that it runs once even if it ends the step itself.
    CleanupAction cleanup = std::move(state.cleanupAction);
    state.cleanupAction = nullptr;
    InvokeNullCheck(cleanup, interrupted);
}

void KVTSequenceableAction::StartSequence(std::function<void()> argOnComplete) {
    std::shared_ptr<State> state = _state;
    std::function<void()> completion = [state, onComplete = std::move(argOnComplete)] {
        // Copied first: what this calls may destroy the callback object running now.
        const std::shared_ptr<State> current = state;
        const std::function<void()> done = onComplete;
        RunCleanup(*current, current->isInterrupted);
        InvokeNullCheck(done);
        current->onCompleteCallback = nullptr;
    };
    _state->onCompleteCallback = completion;
    InvokeNullCheck(sequencedAction, std::move(completion));
}

void KVTSequenceableAction::CancelSequence(bool argPerformCallback, bool /*argImmediate*/) {
    _state->isInterrupted = true;
    if (argPerformCallback) {
        if (!_state->onCompleteCallback) return;
        // Called through a copy: the completion clears the stored one while it runs.
        std::function<void()> completion = std::move(_state->onCompleteCallback);
        _state->onCompleteCallback = nullptr;
        completion();
    } else {
        RunCleanup(*_state, true);
    }
}

void KVTSequenceableAction::SkipSequence() {
    _state->isInterrupted = true;
    RunCleanup(*_state, true);
}

}  // namespace KVT::Sequences
