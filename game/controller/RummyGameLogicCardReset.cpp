// The cards' look put back after a round or game end, and before a card
// winning animation: what a meld bar, a tint, a hint's scale or a turned
// card left on them would otherwise show in the next deal or animation.
#include "game/base/KVTDeck.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/winning/KVTWinningAnimationBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/table/RummyIPlayfield.h"

namespace Rummy::Controller {

void RummyGameLogic::ResetAllCardsColors() {
    KVT::Common::KVTDeck* deck = playfield_ ? playfield_->deck() : nullptr;
    if (deck == nullptr) return;
    for (KVT::Common::KVTCard* card : deck->myCards()) {
        card->SetVertexColor(CARD_HIGHLIGHT_COLOR);
        playfield_->ClearMeldBarOnCard(card, false);
    }
}

void RummyGameLogic::ResetAllCardsScale() {
    KVT::Common::KVTDeck* deck = playfield_ ? playfield_->deck() : nullptr;
    const KVT::Playfield::KVTPlayfieldPositioner* positioner =
        playfield_ ? playfield_->positioner() : nullptr;
    if (deck == nullptr || positioner == nullptr) return;
    for (KVT::Common::KVTCard* card : deck->myCards())
        card->UpdateNormalScale(positioner->cardScale);
}

void RummyGameLogic::OnWinningSequenceStarted(KVT::Common::KVTIWinningSequence* sequence) {
    if (dynamic_cast<KVT::Common::KVTWinningAnimationBase*>(sequence) == nullptr) return;
    KVT::Common::KVTDeck* deck = playfield_ ? playfield_->deck() : nullptr;
    if (deck == nullptr) return;
    for (KVT::Common::KVTCard* card : deck->myCards()) {
        card->SetNormalRotationZ(0);
        card->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
        card->SetVertexColor(CARD_HIGHLIGHT_COLOR);
        playfield_->ClearMeldBarOnCard(card, false);
    }
}

}  // namespace Rummy::Controller
