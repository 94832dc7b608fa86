/*
 * Turns ranks and suits into readable names for logs and card entries into their short code. The
 * names come from tables indexed by the enum number, and the constructors from a card or a text
 * fill the same two fields that the encoder reads.
 */
#include "game/base/data/KVTCardRankSuit.h"

#include <array>

#include "foundations/logging/KVTLogger.h"
#include "game/base/data/KVTICard.h"

namespace KVT::Card {
namespace {

// The position in each table is the enum's number, so a new or moved enumerator needs the same
// change here.
constexpr std::array<std::string_view, 15> kRankNames = {"None", "Ace",  "Two",   "Three", "Four",
                                                         "Five", "Six",  "Seven", "Eight", "Nine",
                                                         "Ten",  "Jack", "Queen", "King",  "Total"};
constexpr std::array<std::string_view, 6> kSuitNames = {"None",  "Spades", "Diamonds",
                                                        "Clubs", "Hearts", "Total"};

}  // namespace

std::string GetRankName(KVTCardRank rank) {
    auto v = static_cast<std::int32_t>(rank);
    if (v >= 0 && v < static_cast<std::int32_t>(kRankNames.size())) {
        return std::string(kRankNames[static_cast<std::size_t>(v)]);
    }
    // A number outside the table still gives usable log text: 20 becomes "20".
    return std::to_string(v);
}

std::string GetSuitName(KVTCardSuit suit) {
    auto v = static_cast<std::int32_t>(suit);
    if (v >= 0 && v < static_cast<std::int32_t>(kSuitNames.size())) {
        return std::string(kSuitNames[static_cast<std::size_t>(v)]);
    }
    return std::to_string(v);
}

std::string KVTCardRankSuit::ToString() const {
    return "Rank: " + GetRankName(rank) + ", Suit: " + GetSuitName(suit);
}

KVTCardRankSuit::KVTCardRankSuit(const KVTICard& card)
    : rank(card.GetRank()), suit(card.GetSuit()) {}

// Characters after the second are ignored: "T3" and "T3xx" both give the ten of clubs.
KVTCardRankSuit::KVTCardRankSuit(std::string_view code)
    : KVTCardRankSuit(code.size() > 0 ? code[0] : '\0', code.size() > 1 ? code[1] : '\0') {}

void KVTCardRankSuit::LogUnencodable(KVTCardRank rank, KVTCardSuit suit) {
    KVT::Common::KVTLogger::LogError(
        "Attempting to encoded a CardRankSuit without valid suit and/or rank. Rank= " +
        GetRankName(rank) + ", Suit= " + GetSuitName(suit));
}

std::string KVTCardRankSuit::ToEncodedString() const {
    // The error does not stop the encoding: a default entry is logged and still returns "10".
    if (!IsStandardCard(rank, suit)) LogUnencodable(rank, suit);
    std::string code;
    AppendEncoded(rank, suit, code);
    return code;
}

}  // namespace KVT::Card
