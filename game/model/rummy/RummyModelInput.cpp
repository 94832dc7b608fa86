/*
 * Compares, copies and describes a single player action. An input can have no card list at all,
 * which differs from having an empty one: equality and ToString tell the two apart, while the card
 * count and validity do not.
 */
#include "game/model/rummy/RummyModelInput.h"

#include "foundations/util/KVTTextFormat.h"
#include "game/model/rummy/RummyModelConsts.h"

namespace Rummy::Model {

const RummyCardList& RummyModelInput::Cards() const {
    // One shared empty list lets the method return a reference even when the input has no cards.
    static const RummyCardList none;
    return inputCards ? *inputCards : none;
}

bool RummyModelInput::IsValid() const {
    if (moveType == RummyModelConsts::MOVE_DECK_SEARCH ||
        moveType == RummyModelConsts::MOVE_FLIP_THE_DECK) {
        return true;
    }
    // A search or flip has already returned, so an ordinary move needs a card.
    return CardCount() > 0;
}

bool RummyModelInput::EqualsValue(const TBX::Model::TBXIModelInput& other) const {
    const auto* o = dynamic_cast<const RummyModelInput*>(&other);
    if (o == nullptr) return false;
    if (inputCards.has_value() != o->inputCards.has_value()) return false;
    if (inputCards && !inputCards->Equals(*o->inputCards)) return false;
    // As the stacks are left out, drawing a card from the stock (4) equals taking an equal card
    // from the discard pile (5) when position and type match.
    return cardPosition == o->cardPosition && moveType == o->moveType;
}

void RummyModelInput::PopulateWithData(const TBX::Model::TBXIModelInput& data) {
    const auto* o = dynamic_cast<const RummyModelInput*>(&data);
    // The return comes before the first assignment, so this input keeps all its values.
    if (o == nullptr) return;
    inputCards = o->inputCards;
    fromStackIdx = o->fromStackIdx;
    toStackIdx = o->toStackIdx;
    cardPosition = o->cardPosition;
    moveType = o->moveType;
}

std::string RummyModelInput::ToString() const {
    // Tests for a list, not for cards: an empty list still takes the long form, with nothing after
    // "card-".
    if (!inputCards) return KVT::Common::FormatLenient("type-{0}", moveType);
    return KVT::Common::FormatLenient("card-{0}; fromstack-{1}; tostack-{2}; place-{3}",
                                      GetCardString(), fromStackIdx, toStackIdx, cardPosition);
}

std::string RummyModelInput::GetCardString() const {
    if (!IsValid()) return std::string();
    std::string text;
    // A deck search without a choice is valid but has no cards, so its text is empty too.
    for (const RummyCard& card : Cards()) text += card.ToString();
    return text;
}

std::string RummyModelInput::GetReadableInputCode() const {
    if (moveType == RummyModelConsts::MOVE_DECK_SEARCH) {
        return std::string(RummyModelConsts::MOVE_STRING_DECK_SEARCH);
    }
    if (moveType == RummyModelConsts::MOVE_FLIP_THE_DECK) {
        return std::string(RummyModelConsts::MOVE_STRING_DECK_FLIP);
    }
    // The last text is for an input of another type that holds no cards.
    return IsValid() ? std::string(RummyModelConsts::MOVE_STRING_PLAY_CARD) : "NOT_IMPLEMENTED";
}

}  // namespace Rummy::Model
