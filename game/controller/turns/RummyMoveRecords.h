#pragma once
// The move records of a Rummy game: one record per card of every accepted
// input (the card's number, its stacks and a move-type code that keeps the
// card's place in a group and the input's card position), and the way back
// from the undo stack to the round's inputs when a round is rebuilt.
#include <optional>
#include <vector>

#include "game/base/data/KVTMoveData.h"
#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyModelInput.h"
#include "game/model/turn/TBXModelInputList.h"

namespace Rummy::Controller::RummyMoveRecords {

// rank + 13 x suit - 13 + 100 x deck: spades 1-13, ..., jokers 53-65; the
// second deck adds 100.
std::int32_t MapRankSuitDeckToNumber(const Model::RummyCard& card);
Model::RummyCard GetRankSuitDeckFromMappedNumber(std::int32_t number);
// Whether the card position fits the two placement digits of the code.
bool IsCardPositionRecordable(int cardPosition);

// Nothing for an input that is not valid in form; an empty list for a move
// type other than play, search and flip.
std::optional<std::vector<KVT::Common::KVTMoveData>> ConvertInputToMove(
    const Model::RummyModelInput& input, float gameplayTime);
// The undo stack (oldest first) as the round's inputs, oldest first.
TBX::Model::TBXModelInputList<Model::RummyModelInput> ConvertMovesToInput(
    const std::vector<KVT::Common::KVTMoveData>& stack);
// One input from the record at index (newest first), consuming its group;
// last is the index of the last record taken.
std::shared_ptr<Model::RummyModelInput> ConvertMoveToInput(
    const std::vector<KVT::Common::KVTMoveData>& newestFirst, int index, int& last);

}  // namespace Rummy::Controller::RummyMoveRecords
