#pragma once
// The phase base over a concrete round class and input class.
#include <memory>

#include "game/model/turn/TBXDowncast.h"
#include "game/model/turn/TBXIModelPhase.h"
#include "game/model/turn/TBXModelErrors.h"

namespace TBX::Model {

template <typename TRound, typename TInput>
class TBXBaseModelPhase : public TBXIModelPhase {
public:
    void Init(TRound& argRound) { round = &argRound; }

    bool IsInputValid(const TBXIModelInput* input) const final {
        if (input == nullptr) return false;
        return EvaluateIsInvalidInput(Cast(*input));
    }

    std::shared_ptr<TBXIModelAction> HandleInput(const TBXIModelInput& input) final {
        return EvaluateHandleInput(Cast(input));
    }

protected:
    // Despite its name, true when the input is VALID now. Must not change the
    // round.
    virtual bool EvaluateIsInvalidInput(const TInput& input) const = 0;
    // Applies the move to the round's state and returns the action that
    // describes it.
    virtual std::shared_ptr<TBXIModelAction> EvaluateHandleInput(const TInput& input) = 0;

    TRound* round = nullptr;

private:
    static const TInput& Cast(const TBXIModelInput& input) {
        const auto* typed = Downcast<TInput>(&input);
        if (typed == nullptr) {
            throw TBXModelInvalidCastError("Input is not of the phase's input class");
        }
        return *typed;
    }
};

}  // namespace TBX::Model
