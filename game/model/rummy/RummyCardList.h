#pragma once
// The ordered list of model cards used throughout the Rummy model: stacks,
// hands, melds, deadwood, candidate sets. For a stack the last element is the
// top card; for a meld the order is the order on the table. It is a standard
// vector of card values with card-game queries added; a lookup that may find
// nothing answers an empty optional.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/model/rummy/RummyCard.h"
#include "game/model/turn/TBXICardModelCard.h"

namespace KVT::Card {
class KVTICard;
class KVTCardRankSuit;
}  // namespace KVT::Card

namespace Rummy::Model {

class RummyCardList : public std::vector<RummyCard> {
public:
    using Base = std::vector<RummyCard>;
    // One entry of the code-to-card table: the key of a two-character code and
    // its card (none for "NN").
    using StringToCardEntry = std::pair<std::int32_t, std::optional<RummyCard>>;

    static constexpr std::string_view NULL_DESIGNATOR = "NN";

    RummyCardList() = default;
    RummyCardList(std::initializer_list<RummyCard> cards) : Base(cards) {}
    explicit RummyCardList(std::span<const RummyCard> cards) : Base(cards.begin(), cards.end()) {}
    explicit RummyCardList(Base cards) : Base(std::move(cards)) {}
    template <std::input_iterator It>
    RummyCardList(It first, It last) : Base(first, last) {}

    static RummyCardList New() { return RummyCardList(); }
    static RummyCardList New(std::span<const RummyCard> cards) { return RummyCardList(cards); }
    static RummyCardList New(int capacity);
    RummyCardList Clone() const { return *this; }

    int Count() const { return static_cast<int>(size()); }

    // Appends the card; an absent card is ignored. No duplicate test.
    void Add(const RummyCard& card) { push_back(card); }
    void Add(const std::optional<RummyCard>& card) {
        if (card) push_back(*card);
    }
    // Appends the cards of each list in turn.
    void AddRange(std::span<const RummyCardList> lists);
    void AddRange(const RummyCardList& list) { insert(end(), list.begin(), list.end()); }

    // Lookups. The rank is clamped to 1..13 first, so 14 finds the ace.
    std::optional<RummyCard> GetCard(std::int32_t rank, std::int32_t suit) const;
    bool Contains(std::int32_t rank, std::int32_t suit) const {
        return GetCard(rank, suit).has_value();
    }
    // An element equal to the card (rank, suit and deck).
    bool Contains(const RummyCard& card) const;
    // An element with the card's hash code: for valid cards, the same card.
    bool ContainsExactReference(const RummyCard& card) const;
    // The first element that is another deck's copy of the natural card.
    std::optional<RummyCard> FindDuplicate(const RummyCard& card) const;
    bool ContainsAnyOfSuit(std::int32_t suit) const;
    // Whether an element of the card's suit lies within offset ranks of it
    // (ranks strictly between them; the ace counts either high or low). The
    // card itself, jokers and, on request, duplicates of the card are skipped.
    bool ContainsAnyOfSameSuitWithinXRank(const RummyCard& card, std::int32_t offset,
                                          bool ignoreDuplicates) const;
    // Whether an element has the rank (an ace matches 1 and 14). Skipped: the
    // card ignore itself, jokers and, on request, duplicates of ignore.
    bool ContainsAnyOfRankConsideringDesiredRank(std::int32_t rank,
                                                 const std::optional<RummyCard>& ignore,
                                                 bool ignoreDuplicates) const;

    std::optional<RummyCard> GetAtIndex(int index) const;
    std::optional<RummyCard> GetTopCard() const;
    // depth 0 is the top card.
    std::optional<RummyCard> GetCardFromTop(int depth) const;
    std::optional<RummyCard> GetBottomCard() const;
    // An element picked with the model's shared random generator.
    std::optional<RummyCard> GetRandomCard() const;

    // Values compare by SortValue; on ties the earliest element wins.
    std::optional<RummyCard> GetHighestValueCard() const;
    std::optional<RummyCard> GetLowestValueCard() const;
    std::optional<RummyCard> GetHighestValueCardOfSuit(std::int32_t suit) const;
    std::optional<RummyCard> GetLowestValueCardOfSuit(std::int32_t suit) const;
    std::optional<RummyCard> GetLowestValueCardGreaterThanCard(
        const std::optional<RummyCard>& card) const;
    std::optional<RummyCard> GetHighestValueCardLessThanCard(
        const std::optional<RummyCard>& card) const;
    std::optional<RummyCard> GetSecondLowestValueCardOfSuit(std::int32_t suit) const;
    int GetNumOfLowCards(std::int32_t lowRank) const;
    int GetNumOfHighCards(std::int32_t highRank) const;
    // Sum of score values, a joker counting 15.
    std::int32_t TotalScoreValueWithJokerPenalty() const;
    // Sum of score values of the natural cards.
    std::int32_t TotalScoreValueIgnoreJokers() const;

    // The list read as a run in table order: its first and last rank (an ace
    // may count 1 or 14). A list without natural cards logs and gives 0.
    std::int32_t GetStartingRank() const;
    std::int32_t GetEndingRank() const;
    // The rank that the card at the index stands for in the run; -1 outside
    // the list or for a list of jokers only.
    std::int32_t GetValueOfCardInMeld(int index) const;

    void RemoveAllOfSuit(std::int32_t suit);
    void RemoveAllExceptSuit(std::int32_t suit);

    // Same count and equal cards at every index.
    bool Equals(const Base& other) const { return static_cast<const Base&>(*this) == other; }
    // The standard hash of the cards' hash codes written one after another.
    std::size_t GetHashCode() const;

    // Short texts separated by spaces: "As Th 2t".
    std::string ToString() const;
    // Short text and deck number: "As0 As1 Th0".
    std::string ToStringWithDeck() const;
    // Each list's ToString, separated by "; ".
    static std::string ListToString(std::span<const RummyCardList> lists);

    // The code-to-card table in its visiting order: the 52 natural cards and
    // jokers 1 to 13 of deck 0, each under its short text and the same text
    // upper-cased, then "NN" with no card.
    static const std::vector<StringToCardEntry>& stringToCardMap();
    // Character code at index x 1000 + character code at index + 1 (a
    // missing character counts 0).
    static std::int32_t GetStringToCardMapKey(std::string_view text, std::size_t index);
    // A list from short card codes, spaces ignored: each code is deck 0, or 1
    // or 2 when an equal deck-0 (deck-1) card is already in the list. Codes
    // that name no card are skipped.
    static RummyCardList UnitTestFromString(std::string_view text);

    // Table card objects to model cards; unmapped cards are left out.
    static RummyCardList FromKVTCards(std::span<KVT::Card::KVTICard* const> tableCards);
    // A deal order to model cards: the n-th occurrence of a rank and suit
    // becomes deck n - 1. An entry that names no card is logged and left out.
    // Any range of entries with rank and suit members.
    template <std::ranges::input_range Order>
    static RummyCardList FromCardRankSuits(const Order& order) {
        RummyCardList list;
        if constexpr (std::ranges::sized_range<Order>) list.reserve(std::ranges::size(order));
        for (const auto& entry : order) {
            AppendDealEntry(list, static_cast<std::int32_t>(entry.rank),
                            static_cast<std::int32_t>(entry.suit));
        }
        return list;
    }
    // Model cards to table card objects, with null for an unmapped card.
    static std::vector<KVT::Card::KVTICard*> ToKVTCards(const RummyCardList& cards);

private:
    static void AppendDealEntry(RummyCardList& list, std::int32_t rank, std::int32_t suit);
};

static_assert(TBX::Model::TBXICardModelCard<RummyCard>);
static_assert(TBX::Model::TBXICardModelCardList<RummyCardList>);

}  // namespace Rummy::Model
