#pragma once
// Every animated card movement of the table: the place of every deck card is
// taken before the stacks change, and after the change one position tween per
// card that has somewhere to go carries it from there to its new slot. The
// completion runs once, when the last card arrives, or at once when no card
// has to move (a move that animates nothing must not stall the turn).
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace KVT::Common {
class KVTCard;
}

namespace Rummy::Table {

class RummyPlayfield;

class RummyAnimationStacksMove {
public:
    // Remembers where every card of the deck is now.
    void Snapshot(const RummyPlayfield& table);
    // Puts each card at its resting side, scale and rotation, and moves it
    // from its snapshot place to its slot over the duration. Returns the
    // number of cards that move. The ignored card is left alone (it has a
    // flight of its own).
    int Animate(RummyPlayfield& table, float duration, std::function<void()> onComplete,
                const KVT::Common::KVTCard* ignored = nullptr);
    // Where the card stood at the snapshot (its present place without one).
    Engine::Vector3 SnapshotPlace(const RummyPlayfield& table,
                                  const KVT::Common::KVTCard& card) const;

private:
    struct Shared {
        int pending = 0;
        std::function<void()> onComplete;
    };
    std::vector<Engine::Vector3> places_;
};

}  // namespace Rummy::Table
