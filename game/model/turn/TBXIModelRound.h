#pragma once
// A round as the controller, bots and hints see it.
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "game/model/turn/TBXIModelAction.h"
#include "game/model/turn/TBXIModelBot.h"
#include "game/model/turn/TBXIModelInput.h"
#include "game/model/turn/TBXIModelInputList.h"

namespace TBX::Model {

class TBXIModelRound {
public:
    virtual ~TBXIModelRound() = default;
    // The seat the round waits for, or -1 when it does not wait.
    virtual int GetWaitingForInputPlayerIndex() const = 0;
    // Adds and returns the next automatic action; when the round waits for
    // input or is over, returns that action again and adds nothing.
    virtual std::shared_ptr<TBXIModelAction> DetermineNextAction() = 0;
    virtual std::shared_ptr<TBXIModelAction> GetLastAction() const = 0;
    // Whether the round would accept the input now from that seat.
    virtual bool CheckMoveValidity(const TBXIModelInput* input, int playerIndex) const = 0;
    // Applies an accepted input and returns its action; nothing, with the
    // round unchanged, when the input is refused. Does not check the sender.
    virtual std::shared_ptr<TBXIModelAction> HandleInput(
        const std::shared_ptr<TBXIModelInput>& input,
        const TBXIModelBot* optionalBot = nullptr) = 0;
    // Waiting for input in a phase of exactly that class.
    virtual bool IsWaitingForInputOfType(std::type_index phaseType) const = 0;
    template <typename T>
    bool IsWaitingForInputOfType() const {
        return IsWaitingForInputOfType(std::type_index(typeid(T)));
    }
    // The accepted inputs, oldest first (the list itself).
    virtual const TBXIModelInputList& GetAllInputs() const = 0;
    virtual int GetNextMoveIndex() const = 0;
    virtual std::shared_ptr<TBXIModelInput> PickARandomValidMove() = 0;
};

}  // namespace TBX::Model
