#pragma once
// The description of one Rummy round: the card-game round input (seed,
// dealer, ordinal, the full card order of the deal) with the app user's hand
// as the person arranged it and that arrangement's two settings.
#include <optional>

#include "game/model/rummy/RummyCardList.h"
#include "game/model/turn/TBXCardModelRoundInput.h"

namespace Rummy::Model {

class RummyModelRoundInput : public TBX::Model::TBXCardModelRoundInput<RummyCardList> {
public:
    // copy must be a RummyModelRoundInput (else TBXModelInvalidCastError with
    // this input unchanged). The card-game copy (the deck is shared), then
    // the arranged hand in a new list (none when it has none), then the two
    // settings.
    void PopulateWithData(const TBX::Model::TBXIModelRoundInput& copy) override;

    std::optional<RummyCardList> optionalPlayerOrderedHand;
    bool autoMakeMelds = false;
    bool autoUseJokers = false;
};

}  // namespace Rummy::Model
