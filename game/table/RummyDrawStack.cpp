#include "game/table/RummyDrawStack.h"

#include "game/base/KVTTouchCardGroup.h"
#include "game/table/RummyPlayfield.h"

namespace Rummy::Table {

bool RummyDrawStack::TopCardTakeable(const KVTCard& card) const {
    return !IsReadyStateBlockingStackDrawing() && GetTopCard() == &card;
}

bool RummyDrawStack::CanRemove(const KVT::Common::KVTTouchCardGroup& group) const {
    return !group.cards.empty() && group.cards.front() != nullptr &&
           TopCardTakeable(*group.cards.front());
}

}  // namespace Rummy::Table
