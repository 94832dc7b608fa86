/*
 * Turns the drop of a single card into a whole-meld move when the card belongs to a meld in the
 * hand and lands on an empty meld place. OnCardsDragEnded asks MakeMeldInput for the move and
 * sends it; when there is none, or SendMove returns false, the base class handles the drop.
 * SetTable has to come first, since without a table no meld input is made.
 */
#include "app/play/RummyTableInput.h"

#include "game/base/KVTCard.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelInput.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyPlayfield.h"

namespace Rummy::App {

std::shared_ptr<Model::RummyModelInput> RummyTableInput::MakeMeldInput(
    const KVTCard& card, const KVTCardStack* target) const {
    if (table_ == nullptr || target == nullptr || !target->IsEmpty()) return nullptr;
    // Without game logic the person is taken to sit at seat 0.
    const int person = table_->gameLogic() ? table_->gameLogic()->GetAppUserIndex() : 0;
    const Table::RummyHandCardStack* hand = table_->handStack(person);
    if (hand == nullptr || card.myStack.Get() != hand || hand->handModel() == nullptr)
        return nullptr;
    // An empty target is not enough, as it could be some other kind of stack; it must be one of
    // the table's meld stacks.
    bool toMeld = false;
    for (int m = 0; m < Table::RummyPlayfield::MELD_STACK_COUNT; ++m)
        toMeld = toMeld || table_->meldStack(m) == target;
    const auto modelCard = table_->GetModelCard(card);
    const auto& melds = hand->handModel()->melds();
    if (!toMeld || !modelCard || !melds) return nullptr;
    const int index = hand->handModel()->GetMeldIndexForCard(*modelCard);
    // Guards the list access below, so an index outside the melds makes no input.
    if (index < 0 || index >= static_cast<int>(melds->size())) return nullptr;
    return std::make_shared<Model::RummyModelInput>((*melds)[static_cast<std::size_t>(index)],
                                                    person, target->stackIndex, 0);
}

void RummyTableInput::OnCardsDragEnded(Engine::Vector3 worldPoint, KVTTouchCardGroup& group) {
    const std::vector<KVTCardStack*> over = GetOverlappingCardStacksList();
    // Only the first overlapped stack is tried, and a group of several cards goes straight to the
    // base class.
    if (group.cards.size() == 1 && group.cards.front() && !over.empty()) {
        if (auto meld = MakeMeldInput(*group.cards.front(), over.front());
            meld &&
            SendMove(meld->fromStackIdx, meld->toStackIdx, meld->cardPosition, meld->Cards()))
            return;
    }
    RummyInputManager::OnCardsDragEnded(worldPoint, group);
}

}  // namespace Rummy::App
