#pragma once
// The rank and suit of a card as the card-game base numbers them, and one
// entry of a deal's card order with its two-character code. They sit below the
// table code, so that the model and the deal read card orders without the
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
    KVTCardRankSuit(char rankCharacter, char suitCharacter)
        : rank(GetRankForEncodedCharacter(rankCharacter)),
          suit(GetSuitForEncodedCharacter(suitCharacter)) {}
    // From a code text: its first two characters (a missing character reads as
    // an unknown one, giving None).
    explicit KVTCardRankSuit(std::string_view code);

    KVTCardRankSuit(const KVTCardRankSuit&) = default;
    KVTCardRankSuit& operator=(const KVTCardRankSuit&) = default;
    virtual ~KVTCardRankSuit() = default;

    // Equal rank and suit.
    bool Equals(const KVTCardRankSuit& other) const {
        return rank == other.rank && suit == other.suit;
    }
    friend bool operator==(const KVTCardRankSuit& a, const KVTCardRankSuit& b) {
        return a.Equals(b);
    }
    // rank + suit x 100.
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(rank) + static_cast<std::int32_t>(suit) * 100;
    }
    // "Rank: Ace, Suit: Spades".
    std::string ToString() const;

    // Rank character then suit number; logs an error for a rank outside ace to
    // king or a suit outside spades to hearts, and encodes all the same.
    virtual std::string ToEncodedString() const;

    // Ace to king of spades to hearts: the entries the base encoding accepts.
    static bool IsStandardCard(KVTCardRank rank, KVTCardSuit suit) {
        const auto r = static_cast<std::int32_t>(rank);
        const auto s = static_cast<std::int32_t>(suit);
        return r >= 1 && r <= 13 && s >= 1 && s <= 4;
    }
    // Logs "Attempting to encoded a CardRankSuit without valid suit and/or rank."
    // with the rank's and the suit's names.
    static void LogUnencodable(KVTCardRank rank, KVTCardSuit suit);
    // Appends the rank character and the suit number, with no checks.
    static void AppendEncoded(KVTCardRank rank, KVTCardSuit suit, std::string& out) {
        const auto s = static_cast<std::int32_t>(suit);
        if (s >= 0 && s <= 9) {
            const char code[2] = {GetEncodedCharacterForRank(rank), static_cast<char>('0' + s)};
            out.append(code, 2);
        } else {
            out += GetEncodedCharacterForRank(rank);
            out += GetEncodedCharacterForSuit(suit);
        }
    }

    // '2'..'9', 'T', 'J', 'Q', 'K'; '1' for the ace and for any other rank.
    static char GetEncodedCharacterForRank(KVTCardRank rank) {
        constexpr char kChars[] = "1123456789TJQK";
        const auto r = static_cast<std::int32_t>(rank);
        return (r >= 1 && r <= 13) ? kChars[r] : '1';
    }
    // The suit's number as decimal text.
    static std::string GetEncodedCharacterForSuit(KVTCardSuit suit) {
        return std::to_string(static_cast<std::int32_t>(suit));
    }
    // '1' or 'A' ace, '2'..'9', 'T', 'J', 'Q', 'K'; any other character None.
    static KVTCardRank GetRankForEncodedCharacter(char character) {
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
            return static_cast<KVTCardRank>(character - '0');
        }
        return KVTCardRank::None;
    }
    // The decimal value of a digit; None for any other character.
    static KVTCardSuit GetSuitForEncodedCharacter(char character) {
        if (character >= '0' && character <= '9') {
            return static_cast<KVTCardSuit>(character - '0');
        }
        return KVTCardSuit::None;
    }
    // True when the pair of characters names a rank and a suit (not None).
    static bool IsKnownCode(char rankCharacter, char suitCharacter) {
        return GetRankForEncodedCharacter(rankCharacter) != KVTCardRank::None &&
               suitCharacter >= '0' && suitCharacter <= '9' && suitCharacter != '0';
    }

    KVTCardRank rank = KVTCardRank::None;
    KVTCardSuit suit = KVTCardSuit::None;
};

}  // namespace KVT::Card
