/*
 * Converts a card's rank and suit to and from a two-character code, and names them in English for
 * log messages. The rank comes first, as a digit or T, J, Q, K, and the suit follows as its
 * number, so the ten of diamonds is "T2". No conversion fails outright: unreadable characters
 * become None, and a value that cannot be encoded properly is logged and still given a code.
 */
#include "game/model/cardbase/KVTCardRankSuit.h"

#include <array>

#include "foundations/logging/KVTLogger.h"
#include "game/model/cardbase/KVTICard.h"

namespace KVT::Card {
namespace {

// The position in each table is the enum's number, so the order has to follow the enum.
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
    // A number outside the table is shown as digits, so a log message still tells which value it
    // was.
    return std::to_string(v);
}

std::string GetSuitName(KVTCardSuit suit) {
    auto v = static_cast<std::int32_t>(suit);
    if (v >= 0 && v < static_cast<std::int32_t>(kSuitNames.size())) {
        return std::string(kSuitNames[static_cast<std::size_t>(v)]);
    }
    return std::to_string(v);
}

KVTCardRankSuit::KVTCardRankSuit(const KVTICard& card)
    : rank(card.GetRank()), suit(card.GetSuit()) {}

KVTCardRankSuit::KVTCardRankSuit(char rankCharacter, char suitCharacter)
    : rank(GetRankForEncodedCharacter(rankCharacter)),
      suit(GetSuitForEncodedCharacter(suitCharacter)) {}

// A missing character is passed as a null character, which reads as None: "T" gives a ten without
// a suit. Characters after the second are ignored.
KVTCardRankSuit::KVTCardRankSuit(std::string_view code)
    : KVTCardRankSuit(code.size() > 0 ? code[0] : '\0', code.size() > 1 ? code[1] : '\0') {}

std::string KVTCardRankSuit::ToEncodedString() const {
    auto r = static_cast<std::int32_t>(rank);
    auto s = static_cast<std::int32_t>(suit);
    // This check only logs. Encoding goes on, and a rank of None comes out as '1', the same
    // character as the ace.
    if (r < 1 || r > 13 || s < 1 || s > 4) {
        KVT::Common::KVTLogger::LogError(
            "Attempting to encoded a CardRankSuit without valid suit and/or rank. Rank= " +
            GetRankName(rank) + ", Suit= " + GetSuitName(suit));
    }
    return std::string(1, GetEncodedCharacterForRank(rank)) + GetEncodedCharacterForSuit(suit);
}

char KVTCardRankSuit::GetEncodedCharacterForRank(KVTCardRank rank) {
    auto r = static_cast<std::int32_t>(rank);
    switch (r) {
        case 10:
            return 'T';
        case 11:
            return 'J';
        case 12:
            return 'Q';
        case 13:
            return 'K';
        default:
            break;
    }
    if (r >= 2 && r <= 9) return static_cast<char>('0' + r);
    return '1';
}

// The suit's number is written in decimal, so the whole code is two characters long only while
// that number has one digit.
std::string KVTCardRankSuit::GetEncodedCharacterForSuit(KVTCardSuit suit) {
    return std::to_string(static_cast<std::int32_t>(suit));
}

// Both '1' and 'A' read as an ace but only '1' is written, so "A4" is encoded again as "14".
// Lower-case letters and '0' give None.
KVTCardRank KVTCardRankSuit::GetRankForEncodedCharacter(char character) {
    switch (character) {
        case '1':
        case 'A':
            return KVTCardRank::Ace;
        case 'T':
            return KVTCardRank::Ten;
        case 'J':
            return KVTCardRank::Jack;
        case 'Q':
            return KVTCardRank::Queen;
        case 'K':
            return KVTCardRank::King;
        default:
            break;
    }
    if (character >= '2' && character <= '9') {
        // Relies on the enum's numbers matching the pips: '7' - '0' is 7, the Seven.
        return static_cast<KVTCardRank>(character - '0');
    }
    return KVTCardRank::None;
}

KVTCardSuit KVTCardRankSuit::GetSuitForEncodedCharacter(char character) {
    // Any digit is taken as a suit number without a range check, so '7' gives a suit with no name;
    // ToEncodedString logs such a value later.
    if (character >= '0' && character <= '9') return static_cast<KVTCardSuit>(character - '0');
    return KVTCardSuit::None;
}

}  // namespace KVT::Card
