#pragma once
// The deck's cards that take no part in the round: face down, hidden, far
// above the visible table; nothing may be taken from it or dropped on it.
#include "game/table/RummyStack.h"

namespace Rummy::Table {

class RummyTrashStack : public RummyStack {
public:
    using KVTCardStack::CanAdd;
    using KVTCardStack::CanRemove;
    RummyTrashStack() { type = StackType::WASTE; }
    KVTCard::Side defaultSide() const override { return KVTCard::Side::Back; }
    int MaxCardShadowStackCount() const override { return 0; }
    bool CanAdd(const KVTCard&) const override { return false; }
    bool CanAdd(const KVT::Common::KVTTouchCardGroup&) const override { return false; }
    bool CanRemove(const KVTCard&) const override { return false; }
    bool CanRemove(const KVT::Common::KVTTouchCardGroup&) const override { return false; }
    Engine::Vector3 GetPositionForCardIndex(int index) const override { return PileSlot(index); }
};

}  // namespace Rummy::Table
