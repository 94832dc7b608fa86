#pragma once
// The round input of card games: adds the round's cards in deal order, shared
// with whoever built the input.
#include <memory>

#include "game/model/turn/TBXBaseModelRoundInput.h"
#include "game/model/turn/TBXICardModelCard.h"
#include "game/model/turn/TBXModelErrors.h"

namespace TBX::Model {

template <TBXICardModelCardList TCardList>
class TBXCardModelRoundInput : public TBXBaseModelRoundInput {
public:
    // copy must be a card round input of the same card list (else
    // TBXModelInvalidCastError, with this object unchanged); the base values
    // are copied and the deck is shared, not copied.
    void PopulateWithData(const TBXIModelRoundInput& copy) override {
        const auto* source = dynamic_cast<const TBXCardModelRoundInput*>(&copy);
        if (source == nullptr) {
            throw TBXModelInvalidCastError("PopulateWithData needs a TBXCardModelRoundInput");
        }
        TBXBaseModelRoundInput::PopulateWithData(copy);
        deck = source->deck;
    }

    // The round's cards in deal order, before any legality filtering.
    std::shared_ptr<TCardList> deck;
};

}  // namespace TBX::Model
