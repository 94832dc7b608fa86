#pragma once
// Every action a Rummy round reports. The kind names the action's exact
// class, so the round's frequent "what was the latest action" tests are a
// switch rather than a chain of casts; the class tests of the turn model
// (is-a, exact class) keep their meaning.
#include <cstdint>

#include "game/model/turn/TBXIModelAction.h"

namespace Rummy::Model {

enum class RummyModelActionKind : std::uint8_t {
    DealUpcard,
    ChangeTurn,
    DeckSearchRequest,
    DeckSearchSkipped,
    DeckFlip,
    MoveDraw,
    MoveNewMeld,
    MoveLayoff,
    MoveJokerSwap,
    MoveDiscard,
    GoOut,
    GoRummy,
    WaitingForInput,
    RoundComplete,
};

// A new meld, a lay-off or a joker swap.
constexpr bool IsTableMoveKind(RummyModelActionKind kind) {
    return kind == RummyModelActionKind::MoveNewMeld || kind == RummyModelActionKind::MoveLayoff ||
           kind == RummyModelActionKind::MoveJokerSwap;
}
// A going out, Go Rummy included.
constexpr bool IsGoOutKind(RummyModelActionKind kind) {
    return kind == RummyModelActionKind::GoOut || kind == RummyModelActionKind::GoRummy;
}

class RummyIModelAction : public virtual TBX::Model::TBXIModelAction {
public:
    virtual RummyModelActionKind GetActionKind() const = 0;

    // What AsGameAction answers to for a Rummy action.
    static const void* Tag() {
        static const char tag = 0;
        return &tag;
    }
    const void* AsGameAction(const void* gameTag) const final {
        return gameTag == Tag() ? static_cast<const RummyIModelAction*>(this) : nullptr;
    }
};

// The Rummy action behind a turn-model action; none for another game's. One
// virtual call: the round asks it for every action it records.
inline const RummyIModelAction* AsRummyAction(const TBX::Model::TBXIModelAction* action) {
    if (action == nullptr) return nullptr;
    return static_cast<const RummyIModelAction*>(action->AsGameAction(RummyIModelAction::Tag()));
}

}  // namespace Rummy::Model
