#pragma once
// The rank and suit of a card as the card-game base numbers them, and one
// entry of a deal's card order with its two-character code. They live here,
// below the table code, so that the model can read deal orders without the
// engine; the table card (KVTCard) and the deal (KVTDealBase) use these types.
#include <cstdint>
#include <string>
#include <string_view>

namespace KVT::Card {

class KVTICard;

// KVTCard.Rank
enum class KVTCardRank : std::int32_t {
    None = 0,
    Ace = 1,
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Six = 6,
    Seven = 7,
    Eight = 8,
    Nine = 9,
    Ten = 10,
    Jack = 11,
    Queen = 12,
    King = 13,
    Total = 14,
};

// KVTCard.Suit; suit 5 (Total) is the jokers' suit in games that have jokers.
enum class KVTCardSuit : std::int32_t {
    None = 0,
    Spades = 1,
    Diamonds = 2,
    Clubs = 3,
    Hearts = 4,
    Total = 5,
};

// The member name of a rank or suit ("Ace", "Spades"); a value that names no
// member is written as its decimal number.
std::string GetRankName(KVTCardRank rank);
std::string GetSuitName(KVTCardSuit suit);

// KVTDealBase.CardRankSuit: one entry of a deal's card order.
class KVTCardRankSuit {
public:
    KVTCardRankSuit() = default;
    KVTCardRankSuit(KVTCardRank argRank, KVTCardSuit argSuit) : rank(argRank), suit(argSuit) {}
    explicit KVTCardRankSuit(const KVTICard& card);
    // From a rank character and a suit character of the card code.
    KVTCardRankSuit(char rankCharacter, char suitCharacter);
    // From a code text: its first two characters (a missing character reads as
    // an unknown one, giving None).
    explicit KVTCardRankSuit(std::string_view code);

    KVTCardRankSuit(const KVTCardRankSuit&) = default;
    KVTCardRankSuit& operator=(const KVTCardRankSuit&) = default;
    virtual ~KVTCardRankSuit() = default;

    // Rank character then suit number; logs an error for a rank outside ace to
    // king or a suit outside spades to hearts, and encodes all the same.
    virtual std::string ToEncodedString() const;

    // '2'..'9', 'T', 'J', 'Q', 'K'; '1' for the ace and for any other rank.
    static char GetEncodedCharacterForRank(KVTCardRank rank);
    // The suit's number as decimal text.
    static std::string GetEncodedCharacterForSuit(KVTCardSuit suit);
    // '1' or 'A' ace, '2'..'9', 'T', 'J', 'Q', 'K'; any other character None.
    static KVTCardRank GetRankForEncodedCharacter(char character);
    // The decimal value of a digit; None for any other character.
    static KVTCardSuit GetSuitForEncodedCharacter(char character);

    KVTCardRank rank = KVTCardRank::None;
    KVTCardSuit suit = KVTCardSuit::None;
};

}  // namespace KVT::Card
