// The person's hand order and the card presentation the controller keeps:
// sorting by the suit or rank setting, the four-colour suit colours, and the
// callbacks held back while a blocking view covers the table.
#include "foundations/util/KVTTextFormat.h"
#include "game/base/data/KVTCardVocabulary.h"
#include "game/base/data/services/TBXOnlineGameManager.h"
#include "game/base/services/KVTResourceDefinitions.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/table/RummyHandCardStack.h"
#include "game/controller/table/RummyPlayfield.h"
#include "game/controller/table/RummyResultsPresenter.h"

namespace Rummy::Controller {

int RummyGameLogic::SortHandBasedOnCurrentSuitSetting(bool animate, bool playAudio,
                                                      bool duringDeal) {
    Model::RummyModelRound* round = model_->currentRound();
    RummyPlayer* human = GetHumanPlayer();
    if (round == nullptr || round->hands.empty() || human == nullptr || human->hand == nullptr)
        return 0;
    if (RummyGameLogicState* s = logicState()) s->hasMovedAroundCardsPostSortThisRound = false;
    const bool automatic = score_ && score_->DoesAutoMakeMelds();
    const int moved = human->hand->SortHand(false, false, true, !automatic);
    human->hand->UpdateHandOrder(false, true);
    human->hand->UpdateHandOrder(false, true);
    if (!duringDeal) {
        AnimateAllHandsScrunching(animate);
        human->hand->UpdateMeldBars(animate);
        if (playAudio) PlayDeadwoodSortMethodChangedSound(userSettings().isSortingBySuit, moved);
    }
    return moved;
}

void RummyGameLogic::AnimateAllHandsScrunching(bool animated) {
    if (playfield_ == nullptr) return;
    for (RummyHandCardStack* stack : playfield_->handStacks()) {
        if (stack) stack->UpdateMeldBars(animated);
    }
    playfield_->PositionAllCards();
}

std::string_view RummyGameLogic::GetCardSuitFourColorDeckColor(KVT::Common::KVTCard::Suit suit) {
    switch (suit) {
        case KVT::Common::KVTCard::Suit::Diamonds:
            return "#0056F7";
        case KVT::Common::KVTCard::Suit::Clubs:
            return "#226E07";
        case KVT::Common::KVTCard::Suit::Hearts:
            return "#E00001";
        default:
            return "#323232";
    }
}

std::string RummyGameLogic::FormatSuitToLabel(KVT::Common::KVTCard::Suit suit,
                                              bool useOutline) const {
    if (!useOutline) return FormatSuitToLabel(suit);
    const auto* face = CurrentCardFace();
    return KVT::Common::Format(
        "<sprite=\"{0}\" name=\"{1}\">",
        face && face->is4ColorCardFace ? "FontSuits4Color" : "FontSuits2Color",
        KVT::Card::GetCardSuitTMPSpriteName(suit));
}

std::string RummyGameLogic::FormatSuitToLabel(KVT::Common::KVTCard::Suit suit) const {
    const auto* face = CurrentCardFace();
    if (face == nullptr || !face->is4ColorCardFace) return KVT::Card::FormatSuitToTMPLabel(suit);
    return KVT::Common::Format("<sprite name=\"{0}\" color={1}>",
                               KVT::Card::GetCardSuitTMPSpriteName(suit),
                               GetCardSuitFourColorDeckColor(suit));
}

void RummyGameLogic::UpdateTableCardStartingSizes() {
    if (playfield_) playfield_->UpdateTableCardStartingSizes();
}

void RummyGameLogic::UpdateHumanMeldCardStartingSizes() {
    RummyPlayer* human = GetHumanPlayer();
    if (playfield_ == nullptr || playfield_->handStacks().empty() || human == nullptr ||
        human->hand == nullptr || human->hand->handModel() == nullptr)
        return;
    playfield_->UpdateHumanMeldCardStartingSizes();
}

void RummyGameLogic::HandleScreenSizeChanged() {
    TBXGameLogic::HandleScreenSizeChanged();
    if (hud_) hud_->CancelAllCurrentAnimations(false);
    UpdateHumanMeldCardStartingSizes();
    UpdateTableCardStartingSizes();
}

void RummyGameLogic::AttemptViewBlockableCallback(std::function<void()> callback) {
    if (!callback) return;
    // An online game cannot wait for the person's views.
    if (TBX::Online::TBXOnlineGameManager::IsPlayingAnOnlineGame() || results_ == nullptr ||
        !results_->IsNonDismissingViewDisplayed()) {
        callback();
        return;
    }
    viewBlockedCallback.push_back(std::move(callback));
}

void RummyGameLogic::OnBlockingViewDismissed() {
    auto waiting = std::move(viewBlockedCallback);
    viewBlockedCallback.clear();
    for (auto& callback : waiting) callback();
}

}  // namespace Rummy::Controller
