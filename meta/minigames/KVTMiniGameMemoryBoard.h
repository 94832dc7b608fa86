#pragma once
// The cards of the memory game as data: a new deal (twelve pairs of twelve
// different ranks, three pairs per suit, shuffled), the matched pairs, the
// board's card scale and the places of the cards in the five-by-five grid
// whose centre stays empty, and the game in progress as it is saved. A stored
// game that is not twelve whole pairs of matching flags is discarded.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "game/base/data/KVTCardRankSuit.h"

namespace KVT::Common {
class KVTIStorageReader;
class KVTIStorageWriter;
class KVTRandom;
}  // namespace KVT::Common

namespace KVT::MiniGames {

class KVTMiniGameMemoryBoard {
public:
    struct CardData {
        Card::KVTCardRank rank = Card::KVTCardRank::None;
        Card::KVTCardSuit suit = Card::KVTCardSuit::None;
        bool isFacingFront = false;
    };

    static constexpr std::int32_t GRID_SIZE = 5;
    static constexpr std::int32_t NUM_CARDS = 24;
    static constexpr std::string_view CARD_LIST_DATA_STRING_KEY = "CardListDataStringKey";
    static constexpr std::string_view IS_FACING_FRONT_DATA_STRING_KEY =
        "IsFacingFrontDataStringKey";

    // A new deal into cardDataList, every card face down.
    void Deal(Common::KVTRandom& random);
    bool HasGameInProgress() const { return !cardDataList.empty(); }
    // Every card face up (also without cards).
    bool AreAllMatchesMade() const;
    std::int32_t NumMatchedPairs() const;
    // Marks both cards of that rank and suit face up.
    void MarkPairFaceUp(Card::KVTCardRank rank, Card::KVTCardSuit suit);
    void ClearGameInProgress() { cardDataList.clear(); }

    // The card height that fits five rows and columns on the board.
    static float CalcScaleForCards(const Engine::Rect& board, float cardWidth, float cardHeight);
    // The local places of the cards in layout order, top row first, the
    // centre cell left out; `aspect` is the card's width over its height.
    static std::vector<Engine::Vector2> LayoutPositions(const Engine::Rect& board, float cardHeight,
                                                        float aspect);

    // The cards' codes and their face-up flags, when a game is in progress.
    void Save(Common::KVTIStorageWriter& writer) const;
    // False (with a log line, no game in progress) for a stored game that
    // does not hold twelve pairs with both cards of a pair face up or down.
    bool Load(const Common::KVTIStorageReader& reader);

    std::vector<CardData> cardDataList;
};

}  // namespace KVT::MiniGames
