/*
 * Turns a model stack into card objects on the table and answers where a pile's cards sit, how
 * they are turned and where the pile can be hit. The lookups go through the playfield that Init
 * sets, so Init comes before loading.
 */
#include "game/table/RummyStack.h"

#include "foundations/logging/KVTLogger.h"
#include "game/model/rummy/RummyModelStack.h"
#include "game/table/RummyPlayfield.h"

namespace Rummy::Table {

// Adds to whatever the pile already holds. An empty model stack gives true, even with no
// playfield.
bool RummyStack::LoadStackFromModel(const Model::RummyModelStack& modelStack) {
    for (const Model::RummyCard& modelCard : modelStack.allCards) {
        KVTCard* card = playfield ? playfield->GetCardObject(modelCard) : nullptr;
        if (card == nullptr) {
            KVT::Common::KVTLogger::LogErrorFormat("Failed to load card: {0}",
                                                   modelCard.ToString());
            return false;
        }
        // The virtual defaultSide lets a derived pile, such as RummyTrashStack, load its cards
        // back side up.
        AddCard(card, true, defaultSide());
    }
    return true;
}

Engine::Quaternion RummyStack::GetRotationForCardIndex(int index) const {
    const KVTCard* card = Item(index);
    return card ? card->GetNormalRotation() : Engine::Quaternion::Identity();
}

void RummyStack::AddCard(KVTCard* card, bool visibility, KVTCard::Side side) {
    if (card == nullptr) return;
    card->SetVisibility(visibility, true);
    card->FlipToSide(side, false);
    AddAlways(card, true);
}

// A 2 by 3 card at (10, 5) gives a rectangle starting at (9, 3.5); without a playfield its size is
// zero.
Engine::Rect RummyStack::GetHitRect() {
    const Engine::Vector3 p = GetTransform().Position();
    const Engine::Vector2 size = playfield ? playfield->CardSize() : Engine::Vector2{0.0f, 0.0f};
    return Engine::Rect(p.x - size.x / 2, p.y - size.y / 2, size.x, size.y);
}

bool RummyStack::IsReadyStateBlockingStackDrawing() const {
    return playfield == nullptr || !playfield->HasCurrentRound();
}

// With the stack at z 0, index 3 lies at z -0.3. An index outside the pile, Count() included, gets
// the stack's own position.
Engine::Vector3 RummyStack::PileSlot(int index) const {
    const Engine::Vector3 p = GetTransform().LocalPosition();
    if (index < 0 || index >= Count()) return p;
    return {p.x, p.y, p.z - 0.1f * static_cast<float>(index)};
}

}  // namespace Rummy::Table
