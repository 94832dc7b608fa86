#pragma once
// The card of the Rummy model: a small value of rank, suit and deck copy.
// Natural ranks run 1 (ace) to 13 (king); a joker's rank is its joker number
// within its deck. Suits: 1 spades, 2 diamonds, 3 clubs, 4 hearts, 5 jokers.
// Rank 14 is never stored: it is the ace counted high in comparisons and runs.
// Cards are equal by rank, suit and deck. Lists hold cards by value; two
// list entries with the same rank, suit and deck are the same card.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/base/data/KVTCardRankSuit.h"

namespace KVT::Card {
class KVTICard;
class KVTCardRankSuit;
}  // namespace KVT::Card

namespace Rummy::Model {

class RummyCardList;
class RummyCard;

}  // namespace Rummy::Model

template <>
struct std::hash<Rummy::Model::RummyCard> {
    std::size_t operator()(const Rummy::Model::RummyCard& card) const noexcept;
};

namespace Rummy::Model {

class RummyCard {
public:
    static constexpr std::int32_t NUM_CARDS_PER_DECK_VALUE = 100;
    static constexpr std::int32_t NUM_CARDS = 52;
    static constexpr std::int32_t NUM_RANKS = 13;
    static constexpr std::int32_t NUM_SUITS = 4;
    // The ranks and suits as numbers of the card-game base's vocabulary; the
    // ace also counts high (one past the king), the joker one past that.
    static constexpr std::int32_t RANK_ACE_LOW =
        static_cast<std::int32_t>(KVT::Card::KVTCardRank::Ace);
    static constexpr std::int32_t RANK_2 = static_cast<std::int32_t>(KVT::Card::KVTCardRank::Two);
    static constexpr std::int32_t RANK_3 = static_cast<std::int32_t>(KVT::Card::KVTCardRank::Three);
    static constexpr std::int32_t RANK_4 = static_cast<std::int32_t>(KVT::Card::KVTCardRank::Four);
    static constexpr std::int32_t RANK_5 = static_cast<std::int32_t>(KVT::Card::KVTCardRank::Five);
    static constexpr std::int32_t RANK_6 = static_cast<std::int32_t>(KVT::Card::KVTCardRank::Six);
    static constexpr std::int32_t RANK_7 = static_cast<std::int32_t>(KVT::Card::KVTCardRank::Seven);
    static constexpr std::int32_t RANK_8 = static_cast<std::int32_t>(KVT::Card::KVTCardRank::Eight);
    static constexpr std::int32_t RANK_9 = static_cast<std::int32_t>(KVT::Card::KVTCardRank::Nine);
    static constexpr std::int32_t RANK_10 = static_cast<std::int32_t>(KVT::Card::KVTCardRank::Ten);
    static constexpr std::int32_t RANK_JACK =
        static_cast<std::int32_t>(KVT::Card::KVTCardRank::Jack);
    static constexpr std::int32_t RANK_QUEEN =
        static_cast<std::int32_t>(KVT::Card::KVTCardRank::Queen);
    static constexpr std::int32_t RANK_KING =
        static_cast<std::int32_t>(KVT::Card::KVTCardRank::King);
    static constexpr std::int32_t RANK_ACE_HIGH = RANK_KING + 1;
    static constexpr std::int32_t RANK_ACE_COMPARISONS = RANK_ACE_HIGH;
    static constexpr std::int32_t RANK_JOKER = RANK_ACE_HIGH + 1;
    static constexpr std::int32_t SUIT_SPADES =
        static_cast<std::int32_t>(KVT::Card::KVTCardSuit::Spades);
    static constexpr std::int32_t SUIT_DIAMONDS =
        static_cast<std::int32_t>(KVT::Card::KVTCardSuit::Diamonds);
    static constexpr std::int32_t SUIT_CLUBS =
        static_cast<std::int32_t>(KVT::Card::KVTCardSuit::Clubs);
    static constexpr std::int32_t SUIT_HEARTS =
        static_cast<std::int32_t>(KVT::Card::KVTCardSuit::Hearts);
    // The jokers' suit is the one past hearts (the vocabulary's Total).
    static constexpr std::int32_t SUIT_JOKERS =
        static_cast<std::int32_t>(KVT::Card::KVTCardSuit::Total);
    static constexpr std::int32_t SCORE_JOKER_VALUE = 15;
    static constexpr std::int32_t SCORE_ACE_VALUE = 11;

    static constexpr std::array<std::int32_t, 4> NORMAL_SUITS = {1, 2, 3, 4};
    static constexpr std::array<std::string_view, 14> rankToStringArray = {
        "null", "A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};
    static constexpr std::array<std::string_view, 6> suitToStringArray = {"null", "s", "d",
                                                                          "c",    "h", "t"};

    // The ace of spades of deck 0.
    constexpr RummyCard() = default;
    constexpr RummyCard(std::int32_t argRank, std::int32_t argSuit, std::int32_t argDeck = 0)
        : rank(argRank), suit(argSuit), deck(argDeck) {}
    // A table card's or a deal entry's rank and suit, deck 0.
    explicit RummyCard(const KVT::Card::KVTICard& tableCard);
    explicit RummyCard(const KVT::Card::KVTCardRankSuit& entry);

    static constexpr RummyCard Get(std::int32_t argRank, std::int32_t argSuit,
                                   std::int32_t argDeck) {
        return RummyCard(argRank, argSuit, argDeck);
    }

    // numberOfDecks decks in order; each: spades, diamonds, clubs, hearts from
    // ace to king, then jokers 1 to numberOfJokers (none below 1).
    static RummyCardList GetDeck(int numberOfDecks, int numberOfJokers);
    // Two decks with 13 jokers each: the 130-card master order.
    static RummyCardList GetFullDeck();
    // The 52 natural cards of deck 0, hearts, clubs, diamonds, spades.
    static RummyCardList GetDeckMirroringDeal();
    static constexpr std::int32_t GetMinRank() { return 1; }
    static constexpr std::int32_t GetMaxRank() { return 13; }

    // The card interface of the card-game model.
    constexpr std::int32_t Suit() const { return suit; }
    constexpr std::int32_t Rank() const { return rank; }

    constexpr bool IsJoker() const { return suit == SUIT_JOKERS; }
    constexpr bool IsAce() const { return rank == RANK_ACE_LOW || rank == RANK_ACE_HIGH; }
    // An ace is 14 when 14 is asked for, else 1; other ranks unchanged.
    constexpr std::int32_t GetRankValueConsideringDesiredRank(std::int32_t desiredRank) const {
        if (rank == RANK_ACE_LOW) return desiredRank == RANK_ACE_HIGH ? RANK_ACE_HIGH : 1;
        return rank;
    }
    // Joker 15, ace 14, otherwise the rank.
    constexpr std::int32_t SortValue() const {
        if (IsJoker()) return RANK_JOKER;
        if (rank == RANK_ACE_LOW) return RANK_ACE_HIGH;
        return rank;
    }
    // Joker 15, ace 11, two to nine their rank, ten and faces 10.
    constexpr std::int32_t ScoreValue() const {
        if (IsJoker()) return SCORE_JOKER_VALUE;
        if (IsAce()) return SCORE_ACE_VALUE;
        return Clamp(SortValue(), 1, 10);
    }
    constexpr std::int32_t Clamp(std::int32_t value, std::int32_t min, std::int32_t max) const {
        return value < min ? min : (value > max ? max : value);
    }
    // Diamonds 1, clubs 2, hearts 3, spades 4, other suits 0.
    constexpr std::int32_t GetValueForRummySuitComparison() const {
        switch (suit) {
            case SUIT_DIAMONDS:
                return 1;
            case SUIT_CLUBS:
                return 2;
            case SUIT_HEARTS:
                return 3;
            case SUIT_SPADES:
                return 4;
            default:
                return 0;
        }
    }

    static constexpr std::int32_t SubstituteForCorrectAce(std::int32_t argRank) {
        return (argRank == RANK_ACE_HIGH || argRank == RANK_ACE_LOW) ? RANK_ACE_LOW : argRank;
    }
    // A stored rank 1..13: the high ace (14) and anything above the king
    // become the ace, and anything below 1 too.
    static constexpr std::int32_t ClampRankToUsableRange(std::int32_t argRank) {
        return (argRank < RANK_ACE_LOW || argRank > RANK_KING) ? RANK_ACE_LOW : argRank;
    }

    constexpr bool Equals(const RummyCard& other) const {
        return rank == other.rank && suit == other.suit && deck == other.deck;
    }
    friend constexpr bool operator==(const RummyCard& a, const RummyCard& b) { return a.Equals(b); }
    // deck x 100 + suit x 13 + rank: distinct for distinct valid cards.
    constexpr std::int32_t GetHashCode() const {
        return deck * NUM_CARDS_PER_DECK_VALUE + suit * NUM_RANKS + rank;
    }
    // By suit, then rank, then deck; the sign is the answer.
    constexpr std::int32_t CompareTo(const RummyCard& other) const {
        std::int32_t c = (suit - other.suit) * NUM_RANKS + (rank - other.rank);
        return c != 0 ? c : deck - other.deck;
    }
    friend constexpr bool operator<(const RummyCard& a, const RummyCard& b) {
        return a.CompareTo(b) < 0;
    }

    // Two copies of one natural card: same rank and suit, another deck.
    static constexpr bool AreCardsDuplicates(const RummyCard& a, const RummyCard& b) {
        if (a.Equals(b) || a.IsJoker() || b.IsJoker()) return false;
        return a.rank == b.rank && a.suit == b.suit;
    }
    static bool AreCardsDuplicates(const std::optional<RummyCard>& a,
                                   const std::optional<RummyCard>& b) {
        return a && b && AreCardsDuplicates(*a, *b);
    }
    // Both missing, or both present and equal.
    static bool AreValuesEqual(const std::optional<RummyCard>& a,
                               const std::optional<RummyCard>& b) {
        if (!a || !b) return !a && !b;
        return a->Equals(*b);
    }

    // Short text: rank letter and suit letter (As, Td, Kh; joker 1 is At).
    std::string ToString() const;
    // "{0} of {1}": Ace of Spades, 10 of Hearts.
    std::string ToStringLong() const;
    // Ace, Jack, Queen, King; otherwise the localized written-out number or
    // the digits.
    static std::string GetRankString(std::int32_t argRank, bool useWrittenOutNumberForNonFaceCard,
                                     bool useLowercaseTextForNumber);
    // A joker gives the localized JOKER text; others the rank form above.
    static std::string GetRankString(const RummyCard& card, bool useWrittenOutNumberForNonFaceCard,
                                     bool useLowercaseTextForNumber);
    // Spades, Diamonds, Clubs, Hearts; other values their digits.
    static std::string GetSuitString(std::int32_t argSuit);

    // Exactly two characters: rank and suit letter, deck unchanged. Any other
    // length logs and gives false with the card unchanged.
    bool SetFromString(std::string_view s);
    // Exactly three characters: rank, suit, deck digit (a non-digit is 0).
    bool SetFromStringWithDeck(std::string_view s);
    // Index of the upper-cased text among the rank letters; logs and gives 1
    // when absent.
    static std::int32_t GetRankFromString(std::string_view t);
    // Index of the lower-cased text among the suit letters; logs and gives 1
    // when absent.
    static std::int32_t GetSuitFromString(std::string_view t);

    // Maps between table card objects and model cards, rebuilt for each dealt
    // deck. Before the first build they are absent.
    using KVTCardToRummyCardMapType = std::unordered_map<const KVT::Card::KVTICard*, RummyCard>;
    using RummyCardToKVTCardMapType = std::unordered_map<RummyCard, KVT::Card::KVTICard*>;
    static const std::optional<KVTCardToRummyCardMapType>& KVTCardToRummyCardMap();
    static void SetKVTCardToRummyCardMap(std::optional<KVTCardToRummyCardMapType> map);
    static const std::optional<RummyCardToKVTCardMapType>& rummyCardToKVTCardMap();
    static void SetRummyCardToKVTCardMap(std::optional<RummyCardToKVTCardMapType> map);

    // Visits the table deck in order: each card becomes a model card of its
    // rank and suit whose deck is the number of equal cards met before it.
    // A missing deck logs and leaves the maps as they were; missing entries
    // are skipped.
    static void BuildCardMaps(const std::vector<KVT::Card::KVTICard*>* tableDeck);
    // The model card of a table card; nothing (and a logged error) before any
    // build or for an unmapped card; nothing for a missing card.
    static std::optional<RummyCard> ConvertFromKVTCard(const KVT::Card::KVTICard* tableCard);
    // The table card of a model card; nothing (and a logged error) before any
    // build or for an unmapped card; nothing for a missing card.
    static KVT::Card::KVTICard* ConvertToKVTCard(const std::optional<RummyCard>& card);

    std::int32_t rank = 1;
    std::int32_t suit = 1;
    std::int32_t deck = 0;
};

}  // namespace Rummy::Model

inline std::size_t std::hash<Rummy::Model::RummyCard>::operator()(
    const Rummy::Model::RummyCard& card) const noexcept {
    return static_cast<std::size_t>(card.GetHashCode());
}
