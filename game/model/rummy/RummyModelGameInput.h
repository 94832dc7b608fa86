#pragma once
// The description of a whole Rummy game: the card-game input (app user seat,
// rules, scored round index) with each seat's score record, carried from
// round to round, and how the deal hands out the cards.
#include <memory>
#include <vector>

#include "game/model/rummy/RummyModelPlayerScore.h"
#include "game/model/rummy/RummyModelRules.h"
#include "game/model/turn/TBXCardModelGameInput.h"

namespace Rummy::Model {

class RummyModelGameInput : public TBX::Model::TBXCardModelGameInput {
public:
    RummyModelGameInput() = default;

    // A new input with the rules (an all-zero rules record when none is
    // given), app user seat 0, an empty score record per seat of the rules,
    // and block dealing.
    static std::shared_ptr<RummyModelGameInput> CreateWithRules(
        std::shared_ptr<RummyModelRules> rules);

    // data must be a RummyModelGameInput (else TBXModelInvalidCastError with
    // this input unchanged). The card-game copy, the deal flag, then, when
    // data has score records, an array of the same length with a copy of
    // each record that is present.
    void PopulateWithData(const TBX::Model::TBXIModelGameInput& data) override;

    // The rules as Rummy rules; none when there are none.
    RummyModelRules* rummyRules() const;

    // One entry per seat; an entry may be absent in a restored input.
    std::vector<std::shared_ptr<RummyModelPlayerScore>> playerScores;
    // True: each hand gets a block of cards, hand 0 first. False: one card at
    // a time round the table from the player after the dealer (online only).
    bool alwaysStartDealAtFirstPlayer = true;
};

}  // namespace Rummy::Model
