/*
 * Keeps the state of one memory game in cardDataList, whose order is the layout order. Deal or
 * Load replaces that list, MarkPairFaceUp turns its flags up pair by pair, and the two counting
 * queries and Save read it back. An empty list means no game in progress. The scale and layout
 * functions are pure geometry and touch no state.
 */
#include "meta/minigames/KVTMiniGameMemoryBoard.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTRandom.h"

namespace KVT::MiniGames {

using Card::KVTCardRank;
using Card::KVTCardRankSuit;
using Card::KVTCardSuit;

// Draws ranks without putting them back, so twelve of the thirteen are used once and one is left
// out. No two pairs share a rank, whatever their suit.
void KVTMiniGameMemoryBoard::Deal(Common::KVTRandom& random) {
    std::vector<std::int32_t> ranks;
    for (std::int32_t r = 1; r <= 13; ++r) ranks.push_back(r);
    std::vector<CardData> cards;
    cards.reserve(NUM_CARDS);
    for (std::int32_t s = 1; s <= 4; ++s) {
        for (int pair = 0; pair < 3; ++pair) {
            // The index must stay below the current size, which shrinks by one per pair, as it is
            // used for both the lookup and the erase.
            const std::int32_t at = random.Next(0, static_cast<std::int32_t>(ranks.size()));
            const auto rank = static_cast<KVTCardRank>(ranks[static_cast<std::size_t>(at)]);
            ranks.erase(ranks.begin() + at);
            cards.push_back({rank, static_cast<KVTCardSuit>(s), false});
            cards.push_back({rank, static_cast<KVTCardSuit>(s), false});
        }
    }
    // The framework's shuffle, on the places of the cards.
    std::vector<std::int32_t> order;
    for (std::int32_t k = 0; k < NUM_CARDS; ++k) order.push_back(k);
    // Shuffles indices 0 to 23 rather than the cards; each index then picks its card from the
    // ordered list.
    Extensions::SortShuffle(order, random);
    cardDataList.clear();
    for (const std::int32_t k : order) cardDataList.push_back(cards[static_cast<std::size_t>(k)]);
}

// True for an empty list, so a caller that needs a won game rather than none must also ask
// HasGameInProgress.
bool KVTMiniGameMemoryBoard::AreAllMatchesMade() const {
    return std::all_of(cardDataList.begin(), cardDataList.end(),
                       [](const CardData& c) { return c.isFacingFront; });
}

std::int32_t KVTMiniGameMemoryBoard::NumMatchedPairs() const {
    const auto up = std::count_if(cardDataList.begin(), cardDataList.end(),
                                  [](const CardData& c) { return c.isFacingFront; });
    // Integer division drops a lone face-up card: 5 cards up give 2 pairs.
    return static_cast<std::int32_t>(up / 2);
}

void KVTMiniGameMemoryBoard::MarkPairFaceUp(KVTCardRank rank, KVTCardSuit suit) {
    for (auto& c : cardDataList)
        if (c.rank == rank && c.suit == suit) c.isFacingFront = true;
}

// Takes the smaller of two height limits: the one at which five cards fill 95% of the width, and
// the one at which they fill 90% of the height. For a 10 by 10 board and a 1 by 1.5 card these are
// 2.85 and 1.8, so 1.8 is returned.
float KVTMiniGameMemoryBoard::CalcScaleForCards(const Engine::Rect& board, float cardWidth,
                                                float cardHeight) {
    // Guards the division by the width below.
    if (cardWidth <= 0.0f) return 0.0f;
    return std::min(board.width * 0.95f / GRID_SIZE * cardHeight / cardWidth,
                    board.height * 0.9f / GRID_SIZE);
}

std::vector<Engine::Vector2> KVTMiniGameMemoryBoard::LayoutPositions(const Engine::Rect& board,
                                                                     float cardHeight,
                                                                     float aspect) {
    const float s = cardHeight;
    const float w = s * aspect;
    const float step = 1.0f / (GRID_SIZE - 1);
    std::vector<Engine::Vector2> places;
    places.reserve(NUM_CARDS);
    for (std::int32_t i = 0; i < GRID_SIZE; ++i) {
        for (std::int32_t j = 0; j < GRID_SIZE; ++j) {
            if (i == GRID_SIZE / 2 && j == GRID_SIZE / 2) continue;
            // Spreads centres so that the outer cards touch the board's edges. With width 10 and
            // card width 2 the columns lie 1, 3, 5, 7 and 9 from the left. Rows count down from
            // the top, as y grows upwards.
            places.push_back({board.x + (board.width - w) * step * j + w * 0.5f,
                              board.y + board.height - (board.height - s) * step * i - s * 0.5f});
        }
    }
    return places;
}

void KVTMiniGameMemoryBoard::Save(Common::KVTIStorageWriter& writer) const {
    // Without a game neither key is written.
    if (cardDataList.empty()) return;
    std::string codes, flags;
    for (const auto& c : cardDataList) {
        // Codes and flags grow in step, two characters and one per card, which Load relies on to
        // pair them up again.
        KVTCardRankSuit::AppendEncoded(c.rank, c.suit, codes);
        flags += c.isFacingFront ? '1' : '0';
    }
    writer.SetString(CARD_LIST_DATA_STRING_KEY, codes);
    writer.SetString(IS_FACING_FRONT_DATA_STRING_KEY, flags);
}

bool KVTMiniGameMemoryBoard::Load(const Common::KVTIStorageReader& reader) {
    cardDataList.clear();
    const std::string codes =
        reader.GetString(CARD_LIST_DATA_STRING_KEY, std::string()).value_or(std::string());
    const std::string flags =
        reader.GetString(IS_FACING_FRONT_DATA_STRING_KEY, std::string()).value_or(std::string());
    // Nothing stored is a normal start, not an error, hence true with an empty list.
    if (codes.empty() || flags.empty()) return true;
    // Also drops the cards already added before the fault was found, so a refused game never stays
    // half loaded.
    const auto refuse = [this](const char* why) {
        Common::KVTLogger::LogError(std::string("Stored memory game discarded: ") + why);
        cardDataList.clear();
        return false;
    };
    // A full game has 48 code characters and 24 flags; checking this first keeps the indexing in
    // the loop within bounds.
    if (codes.size() != flags.size() * 2) return refuse("the card and flag texts differ in length");
    if (flags.size() != static_cast<std::size_t>(NUM_CARDS)) return refuse("not 24 cards");
    // Each card twice, both of a pair face up or both face down.
    std::map<std::int32_t, std::pair<int, int>> pairs;  // card -> (count, face up)
    for (std::size_t k = 0; k < flags.size(); ++k) {
        const char rankCode = codes[2 * k], suitCode = codes[2 * k + 1];
        // The codes are checked before a card is built from them.
        if (!KVTCardRankSuit::IsKnownCode(rankCode, suitCode)) return refuse("an unknown card");
        const KVTCardRankSuit card(rankCode, suitCode);
        if (!KVTCardRankSuit::IsStandardCard(card.rank, card.suit))
            return refuse("an unknown card");
        const bool up = flags[k] == '1';
        auto& [count, faceUp] = pairs[card.GetHashCode()];
        ++count;
        faceUp += up ? 1 : 0;
        cardDataList.push_back({card.rank, card.suit, up});
    }
    // Needs the complete tally, so it runs after the loop. A face-up count of 0 or 2 passes, 1
    // does not.
    for (const auto& [card, entry] : pairs)
        if (entry.first != 2 || entry.second == 1) return refuse("cards that are not whole pairs");
    return true;
}

}  // namespace KVT::MiniGames
