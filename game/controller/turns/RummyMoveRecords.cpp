/*
 * Translates between a round's inputs and the flat records of the undo stack, keeping no state of
 * its own. Going out, ConvertInputToMove writes a record for each card of a play and marks the
 * group's start, middle and end in the type code. Coming back, ConvertMovesToInput reverses the
 * stack and lets ConvertMoveToInput take one input at a time, using those marks to find where each
 * group stops. The two directions must change together, or stored games no longer rebuild.
 */
#include "game/controller/turns/RummyMoveRecords.h"

#include "game/model/rummy/RummyModelConsts.h"

namespace Rummy::Controller::RummyMoveRecords {

using KVT::Common::KVTMoveData;
using Model::RummyModelConsts;

namespace {
// Values of RummyModelInput's moveType; the way back sets the same numbers.
constexpr int kPlay = 0;
constexpr int kSearch = 2;
constexpr int kFlip = 3;

// numCards carries the mapped card number here, not a count; -1 stands for no card.
KVTMoveData Record(int from, int to, std::int32_t card, int code, float time) {
    KVTMoveData m;
    m.fromStackIdx = from;
    m.toStackIdx = to;
    m.numCards = card;
    m.type = code;
    m.isUndo = false;
    m.gameplayTimestamp = time;
    return m;
}
}  // namespace

// A deck takes up at most 65 numbers, so steps of 100 keep the decks from overlapping.
std::int32_t MapRankSuitDeckToNumber(const Model::RummyCard& card) {
    return card.rank + 13 * card.suit - 13 + 100 * card.deck;
}

Model::RummyCard GetRankSuitDeckFromMappedNumber(std::int32_t number) {
    // Taking 1 off first keeps a suit's last rank in its own suit: 52 gives m = 51, suit 51 / 13 +
    // 1 = 4 and rank 51 - 52 + 14 = 13. Dividing 52 itself would land in suit 5.
    const std::int32_t deck = (number - 1) / 100;
    const std::int32_t m = (number - 1) % 100;
    const std::int32_t suit = m / 13 + 1;
    const std::int32_t rank = m - 13 * suit + 14;
    return Model::RummyCard::Get(rank, suit, deck);
}

// ConvertInputToMove does not test this itself, so a caller has to ask before it records an input.
bool IsCardPositionRecordable(int cardPosition) {
    return cardPosition >= 0 && cardPosition <= RummyModelConsts::MAX_MOVE_PLACEMENT;
}

std::optional<std::vector<KVTMoveData>> ConvertInputToMove(const Model::RummyModelInput& input,
                                                           float time) {
    if (!input.IsValid()) return std::nullopt;
    std::vector<KVTMoveData> records;
    if (input.moveType == kFlip) {
        records.push_back(Record(-1, -1, -1,
                                 RummyModelConsts::ConvertToMoveTypeForKVTMoveData(
                                     RummyModelConsts::MOVE_CONFIG_DECK_FLIP, 0),
                                 time));
    } else if (input.moveType == kSearch) {
        // The placement is 0 whatever the input's card position, so a search made at position 12
        // reads back with position 0.
        const int code = RummyModelConsts::ConvertToMoveTypeForKVTMoveData(
            RummyModelConsts::MOVE_CONFIG_DECK_SEARCH, 0);
        if (input.CardCount() == 1) {
            records.push_back(Record(input.fromStackIdx, input.toStackIdx,
                                     MapRankSuitDeckToNumber(input.Cards().front()), code, time));
        } else {
            // A search that took no card still leaves a record, so the rebuilt round repeats it.
            records.push_back(Record(-1, -1, -1, code, time));
        }
    } else if (input.moveType == kPlay) {
        const auto& cards = input.Cards();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            int configuration = RummyModelConsts::MOVE_CONFIG_SINGLE_MAPPED_CARD;
            if (cards.size() > 1) {
                // Three cards are marked start, middle, end; two are marked start, end. The end
                // mark is what stops the reading of the group.
                configuration = i == 0 ? RummyModelConsts::MOVE_CONFIG_START_CARD_GROUP
                                : i + 1 == cards.size()
                                    ? RummyModelConsts::MOVE_CONFIG_END_CARD_GROUP
                                    : RummyModelConsts::MOVE_CONFIG_MID_CARD_GROUP;
            }
            records.push_back(Record(input.fromStackIdx, input.toStackIdx,
                                     MapRankSuitDeckToNumber(cards[i]),
                                     RummyModelConsts::ConvertToMoveTypeForKVTMoveData(
                                         configuration, input.cardPosition),
                                     time));
        }
    }
    return records;
}

std::shared_ptr<Model::RummyModelInput> ConvertMoveToInput(
    const std::vector<KVTMoveData>& newestFirst, int index, int& last) {
    const KVTMoveData& first = newestFirst[static_cast<std::size_t>(index)];
    const int configuration = RummyModelConsts::GetMoveConfigurationFromKVTMoveDataType(first.type);
    Model::RummyCardList cards;
    int moveType = kPlay;
    last = index;
    switch (configuration) {
        case RummyModelConsts::MOVE_CONFIG_SINGLE_MAPPED_CARD:
            cards.push_back(GetRankSuitDeckFromMappedNumber(first.numCards));
            break;
        case RummyModelConsts::MOVE_CONFIG_START_CARD_GROUP:
            cards.push_back(GetRankSuitDeckFromMappedNumber(first.numCards));
            // Later cards of a group sit at lower indices, since the list is newest first. The
            // test looks at the record just taken, so the end card is added before the loop stops,
            // and last > 0 keeps it from running past the newest record.
            while (RummyModelConsts::GetMoveConfigurationFromKVTMoveDataType(
                       newestFirst[static_cast<std::size_t>(last)].type) !=
                       RummyModelConsts::MOVE_CONFIG_END_CARD_GROUP &&
                   last > 0) {
                --last;
                cards.push_back(GetRankSuitDeckFromMappedNumber(
                    newestFirst[static_cast<std::size_t>(last)].numCards));
            }
            break;
        case RummyModelConsts::MOVE_CONFIG_DECK_FLIP:
            moveType = kFlip;
            break;
        case RummyModelConsts::MOVE_CONFIG_DECK_SEARCH:
            moveType = kSearch;
            if (first.numCards >= 0)
                cards.push_back(GetRankSuitDeckFromMappedNumber(first.numCards));
            break;
        default:
            break;
    }
    // Every record of a group holds the same stacks and position, so the last one taken can speak
    // for the whole input.
    const KVTMoveData& end = newestFirst[static_cast<std::size_t>(last)];
    auto input = std::make_shared<Model::RummyModelInput>(
        std::optional<Model::RummyCardList>(std::move(cards)), end.fromStackIdx, end.toStackIdx,
        RummyModelConsts::GetPlacementIdxFromKVTMoveDataType(end.type), moveType);
    // Turns an empty list into no list, so a flip or a search without a card comes back without
    // cards, as it was given.
    if (input->inputCards->empty()) input->inputCards.reset();
    return input;
}

TBX::Model::TBXModelInputList<Model::RummyModelInput> ConvertMovesToInput(
    const std::vector<KVTMoveData>& stack) {
    const std::vector<KVTMoveData> newestFirst(stack.rbegin(), stack.rend());
    TBX::Model::TBXModelInputList<Model::RummyModelInput> inputs;
    // Starts at the highest index, the oldest record, so the inputs come out in playing order.
    for (int i = static_cast<int>(newestFirst.size()) - 1; i >= 0;) {
        int last = i;
        inputs.push_back(ConvertMoveToInput(newestFirst, i, last));
        // Steps past the whole group: a meld of three starting at index 3 ends with last = 1, and
        // the next input is read from index 0.
        i = last - 1;
    }
    return inputs;
}

}  // namespace Rummy::Controller::RummyMoveRecords
