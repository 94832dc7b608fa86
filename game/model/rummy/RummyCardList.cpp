/*
 * Answers questions about an ordered list of model cards and converts it to and from text and
 * table cards. The lookups scan the list from the front and return a copy of a card, or an empty
 * optional when nothing fits. Picks by value share one selection helper that orders by SortValue,
 * while the meld functions derive a joker's rank from its position beside a natural card. Text
 * parsing goes through a lookup table built once on first use. Table card conversion relies on the
 * maps held by RummyCard, so those must be built first.
 */
#include "game/model/rummy/RummyCardList.h"

#include <cctype>
#include <cstdlib>
#include <functional>

#include "game/base/data/KVTICard.h"
#include "game/model/rummy/RummyUtilLog.h"
#include "game/model/rummy/RummyUtilRandom.h"

namespace Rummy::Model {
namespace {

// The ace counted high (14) or low (1) for the rank distance test.
std::int32_t HighRank(const RummyCard& c) {
    return c.IsAce() ? RummyCard::RANK_ACE_HIGH : c.rank;
}
std::int32_t LowRank(const RummyCard& c) {
    return c.IsAce() ? RummyCard::RANK_ACE_LOW : c.rank;
}

// One pass keeps the best card accepted by pred. With the strict comparisons passed in below, a
// tie keeps the earlier entry, so of two copies of a card the one nearer the front is returned.
// SortValue makes aces 14 and jokers 15.
template <typename Pred, typename Better>
std::optional<RummyCard> BestCard(const RummyCardList& list, Pred pred, Better better) {
    std::optional<RummyCard> best;
    for (const RummyCard& c : list) {
        if (!pred(c)) continue;
        if (!best || better(c.SortValue(), best->SortValue())) best = c;
    }
    return best;
}

std::optional<RummyCard> Highest(const RummyCardList& list, auto pred) {
    return BestCard(list, pred, std::greater<std::int32_t>());
}

std::optional<RummyCard> Lowest(const RummyCardList& list, auto pred) {
    return BestCard(list, pred, std::less<std::int32_t>());
}

// One deck with 13 jokers is 65 cards, each entered under two spellings, plus the null designator:
// 131 entries. Only the wholly upper-cased form is added, so "As" and "AS" are known but "as" is
// not.
std::vector<RummyCardList::StringToCardEntry> BuildStringToCardMap() {
    std::vector<RummyCardList::StringToCardEntry> map;
    RummyCardList cards = RummyCard::GetDeck(1, 13);
    map.reserve(cards.size() * 2 + 1);
    for (const RummyCard& card : cards) {
        std::string text = card.ToString();
        std::string upper = text;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        map.emplace_back(RummyCardList::GetStringToCardMapKey(text, 0), card);
        map.emplace_back(RummyCardList::GetStringToCardMapKey(upper, 0), card);
    }
    map.emplace_back(RummyCardList::GetStringToCardMapKey(RummyCardList::NULL_DESIGNATOR, 0),
                     std::nullopt);
    return map;
}

// A null result means an unknown key, while an entry holding no card is the null designator;
// callers have to tell the two apart. The pointer stays valid because the table is never changed
// after it is built.
const RummyCardList::StringToCardEntry* FindInStringToCardMap(std::int32_t key) {
    for (const auto& entry : RummyCardList::stringToCardMap()) {
        if (entry.first == key) return &entry;
    }
    return nullptr;
}

}  // namespace

RummyCardList RummyCardList::New(int capacity) {
    RummyCardList list;
    // A negative capacity must not reach the cast, where it would become a huge unsigned size and
    // make the reservation fail.
    if (capacity > 0) list.reserve(static_cast<std::size_t>(capacity));
    return list;
}

void RummyCardList::AddRange(std::span<const RummyCardList> lists) {
    for (const RummyCardList& list : lists) AddRange(list);
}

std::optional<RummyCard> RummyCardList::GetCard(std::int32_t rank, std::int32_t suit) const {
    // Aces are stored as rank 1, so a request for 14 has to be folded to 1 to find one. Every
    // other rank outside 1 to 13 also ends up asking for an ace.
    std::int32_t r = RummyCard::ClampRankToUsableRange(rank);
    for (const RummyCard& c : *this) {
        if (c.rank == r && c.suit == suit) return c;
    }
    return std::nullopt;
}

// The deck counts too: a king of hearts from deck 1 is not found by asking for the one from deck
// 0.
bool RummyCardList::Contains(const RummyCard& card) const {
    for (const RummyCard& c : *this) {
        if (c.Equals(card)) return true;
    }
    return false;
}

bool RummyCardList::ContainsExactReference(const RummyCard& card) const {
    // Within a deck the codes run from 14 (1 x 13 + 1) to 78 (5 x 13 + 13), and each deck adds
    // 100, so valid cards never share a code and this agrees with Contains.
    const std::int32_t hash = card.GetHashCode();
    for (const RummyCard& c : *this) {
        if (c.GetHashCode() == hash) return true;
    }
    return false;
}

std::optional<RummyCard> RummyCardList::FindDuplicate(const RummyCard& card) const {
    for (const RummyCard& c : *this) {
        if (RummyCard::AreCardsDuplicates(c, card)) return c;
    }
    return std::nullopt;
}

bool RummyCardList::ContainsAnyOfSuit(std::int32_t suit) const {
    for (const RummyCard& c : *this) {
        if (c.suit == suit) return true;
    }
    return false;
}

bool RummyCardList::ContainsAnyOfSameSuitWithinXRank(const RummyCard& card, std::int32_t offset,
                                                     bool ignoreDuplicates) const {
    for (const RummyCard& e : *this) {
        // Equal by value is the card itself: no two entries of a round share
        // rank, suit and deck.
        if (e.Equals(card) || e.IsJoker()) continue;
        if (ignoreDuplicates && RummyCard::AreCardsDuplicates(e, card)) continue;
        if (e.suit != card.suit) continue;
        // The value tested is the number of ranks lying between the two cards, tried in both
        // directions. For 7 and 5 it is 7 - 5 - 1 = 1, so offset 1 accepts them and offset 0 takes
        // only neighbours. Using the high ace on one side and the low ace on the other makes an
        // ace adjacent to both the king (14 - 13 - 1 = 0) and the two (2 - 1 - 1 = 0).
        if (std::abs(HighRank(card) - LowRank(e) - 1) <= offset ||
            std::abs(HighRank(e) - LowRank(card) - 1) <= offset) {
            return true;
        }
    }
    return false;
}

bool RummyCardList::ContainsAnyOfRankConsideringDesiredRank(std::int32_t rank,
                                                            const std::optional<RummyCard>& ignore,
                                                            bool ignoreDuplicates) const {
    for (const RummyCard& e : *this) {
        if (ignore && e.Equals(*ignore)) continue;
        if (e.IsJoker()) continue;
        // Duplicates are judged against the ignored card, so the flag has no effect when none is
        // given.
        if (ignoreDuplicates && ignore && RummyCard::AreCardsDuplicates(e, *ignore)) continue;
        if (e.GetRankValueConsideringDesiredRank(rank) == rank) return true;
    }
    return false;
}

std::optional<RummyCard> RummyCardList::GetAtIndex(int index) const {
    if (index < 0 || index >= Count()) return std::nullopt;
    return (*this)[static_cast<std::size_t>(index)];
}

std::optional<RummyCard> RummyCardList::GetTopCard() const {
    if (empty()) return std::nullopt;
    return back();
}

std::optional<RummyCard> RummyCardList::GetCardFromTop(int depth) const {
    if (depth < 0 || depth >= Count()) return std::nullopt;
    // Depth 0 is the last entry, the top; in a list of five, depth 1 reads index 3. The range
    // check above keeps the unsigned subtraction from wrapping.
    return (*this)[size() - 1 - static_cast<std::size_t>(depth)];
}

std::optional<RummyCard> RummyCardList::GetBottomCard() const {
    if (empty()) return std::nullopt;
    return front();
}

std::optional<RummyCard> RummyCardList::GetRandomCard() const {
    if (empty()) return std::nullopt;
    return RummyUtil::GetRandomItem(*this);
}

// A joker outranks everything here, then an ace; GetLowestValueCard likewise prefers a king to an
// ace.
std::optional<RummyCard> RummyCardList::GetHighestValueCard() const {
    return Highest(*this, [](const RummyCard&) { return true; });
}

std::optional<RummyCard> RummyCardList::GetLowestValueCard() const {
    return Lowest(*this, [](const RummyCard&) { return true; });
}

std::optional<RummyCard> RummyCardList::GetHighestValueCardOfSuit(std::int32_t suit) const {
    return Highest(*this, [suit](const RummyCard& c) { return c.suit == suit; });
}

std::optional<RummyCard> RummyCardList::GetLowestValueCardOfSuit(std::int32_t suit) const {
    return Lowest(*this, [suit](const RummyCard& c) { return c.suit == suit; });
}

// The comparison is strict, so copies of the reference card's rank are passed over. A joker
// reference finds nothing, since all jokers sort as 15.
std::optional<RummyCard> RummyCardList::GetLowestValueCardGreaterThanCard(
    const std::optional<RummyCard>& card) const {
    if (!card) return std::nullopt;
    const RummyCard ref = *card;
    return Lowest(*this, [ref](const RummyCard& c) {
        return c.suit == ref.suit && c.SortValue() > ref.SortValue();
    });
}

std::optional<RummyCard> RummyCardList::GetHighestValueCardLessThanCard(
    const std::optional<RummyCard>& card) const {
    if (!card) return std::nullopt;
    const RummyCard ref = *card;
    return Highest(*this, [ref](const RummyCard& c) {
        return c.suit == ref.suit && c.SortValue() < ref.SortValue();
    });
}

// Second means the next higher value, not the second entry: spades 4, 4, 9 give the 9, and 4, 4
// give nothing. If the suit is absent, the empty first result passes through as empty.
std::optional<RummyCard> RummyCardList::GetSecondLowestValueCardOfSuit(std::int32_t suit) const {
    return GetLowestValueCardGreaterThanCard(GetLowestValueCardOfSuit(suit));
}

// Aces sort as 14 and jokers as 15, so a limit of 5 counts only twos to fives.
int RummyCardList::GetNumOfLowCards(std::int32_t lowRank) const {
    int n = 0;
    for (const RummyCard& c : *this) n += c.SortValue() <= lowRank ? 1 : 0;
    return n;
}

int RummyCardList::GetNumOfHighCards(std::int32_t highRank) const {
    int n = 0;
    for (const RummyCard& c : *this) n += c.SortValue() >= highRank ? 1 : 0;
    return n;
}

// Joker, ace and king total 15 + 11 + 10 = 36; without the joker's share the next function gives
// 21.
std::int32_t RummyCardList::TotalScoreValueWithJokerPenalty() const {
    std::int32_t total = 0;
    for (const RummyCard& c : *this) total += c.ScoreValue();
    return total;
}

std::int32_t RummyCardList::TotalScoreValueIgnoreJokers() const {
    std::int32_t total = 0;
    for (const RummyCard& c : *this) {
        if (!c.IsJoker()) total += c.ScoreValue();
    }
    return total;
}

// Takes the list as a run in order and counts back from its first natural card: joker, joker, 7
// starts at 7 - 2 = 5. An ace in front is low, but one with jokers before it must be high, so
// joker, ace starts at 14 - 1 = 13.
std::int32_t RummyCardList::GetStartingRank() const {
    for (std::size_t i = 0; i < size(); ++i) {
        const RummyCard& c = (*this)[i];
        if (c.IsJoker()) continue;
        const auto index = static_cast<std::int32_t>(i);
        if (c.IsAce())
            return index == 0 ? RummyCard::RANK_ACE_LOW : RummyCard::RANK_ACE_HIGH - index;
        return c.rank - index;
    }
    RummyUtil::LogErrorFormatAsException("can not find eligible rank");
    return 0;
}

// Mirror of GetStartingRank, counting forward from the last natural card: 7, joker, joker ends at
// 9. A closing ace is 14, while an ace followed by a joker is low and ends at 2.
std::int32_t RummyCardList::GetEndingRank() const {
    for (std::size_t k = 0; k < size(); ++k) {
        const RummyCard& c = (*this)[size() - 1 - k];
        if (c.IsJoker()) continue;
        const auto trailing = static_cast<std::int32_t>(k);
        if (c.IsAce()) return trailing == 0 ? RummyCard::RANK_ACE_HIGH : trailing + 1;
        return c.rank + trailing;
    }
    RummyUtil::LogErrorFormatAsException("can not find eligible rank");
    return 0;
}

std::int32_t RummyCardList::GetValueOfCardInMeld(int index) const {
    if (index < 0 || index >= Count()) return -1;
    const RummyCard& c = (*this)[static_cast<std::size_t>(index)];
    if (!c.IsJoker()) {
        if (c.IsAce())
            return index == Count() - 1 ? RummyCard::RANK_ACE_HIGH : RummyCard::RANK_ACE_LOW;
        return c.rank;
    }
    // A joker takes its rank from the first natural card and the distance to it: in 5, 6, joker it
    // is 2 + 5 - 0 = 7, and in joker, 9, 10 it is 0 + 9 - 1 = 8. With jokers alone there is
    // nothing to count from, and the result is -1.
    for (std::size_t j = 0; j < size(); ++j) {
        const RummyCard& natural = (*this)[j];
        if (natural.IsJoker()) continue;
        std::int32_t r = natural.IsAce() ? RummyCard::RANK_ACE_LOW : natural.rank;
        return index + r - static_cast<std::int32_t>(j);
    }
    return -1;
}

void RummyCardList::RemoveAllOfSuit(std::int32_t suit) {
    std::erase_if(static_cast<Base&>(*this), [suit](const RummyCard& c) { return c.suit == suit; });
}

// Jokers have a suit of their own, so they go as well unless that suit is the one kept.
void RummyCardList::RemoveAllExceptSuit(std::int32_t suit) {
    std::erase_if(static_cast<Base&>(*this), [suit](const RummyCard& c) { return c.suit != suit; });
}

// The codes are joined in list order, so order matters to the hash. Different lists may still
// share a value, so equality has to be settled by comparing cards.
std::size_t RummyCardList::GetHashCode() const {
    std::string text;
    text.reserve(size() * 3);
    for (const RummyCard& c : *this) text += std::to_string(c.GetHashCode());
    return std::hash<std::string>()(text);
}

std::string RummyCardList::ToString() const {
    std::string text;
    text.reserve(size() * 3);
    for (std::size_t i = 0; i < size(); ++i) {
        if (i > 0) text += ' ';
        text += (*this)[i].ToString();
    }
    return text;
}

std::string RummyCardList::ToStringWithDeck() const {
    std::string text;
    text.reserve(size() * 4);
    for (std::size_t i = 0; i < size(); ++i) {
        if (i > 0) text += ' ';
        text += (*this)[i].ToString();
        text += std::to_string((*this)[i].deck);
    }
    return text;
}

std::string RummyCardList::ListToString(std::span<const RummyCardList> lists) {
    std::string text;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (i > 0) text += "; ";
        text += lists[i].ToString();
    }
    return text;
}

const std::vector<RummyCardList::StringToCardEntry>& RummyCardList::stringToCardMap() {
    static const std::vector<StringToCardEntry> map = BuildStringToCardMap();
    return map;
}

std::int32_t RummyCardList::GetStringToCardMapKey(std::string_view text, std::size_t index) {
    auto at = [&](std::size_t i) -> std::int32_t {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    // A character code is at most 255, so the factor 1000 keeps every pair distinct: "As" gives 65
    // x 1000 + 115 = 65115. Past the end of the text a 0 is used, so a lone last character is
    // still read within bounds.
    return at(index) * 1000 + at(index + 1);
}

RummyCardList RummyCardList::UnitTestFromString(std::string_view text) {
    RummyCardList list;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const StringToCardEntry* entry = FindInStringToCardMap(GetStringToCardMapKey(text, i));
        // Two characters are consumed even when the pair is unknown, so one stray character shifts
        // the pairing: "10s" yields no card, whereas "Ts" is the ten of spades. Spaces between
        // cards are optional.
        i += 2;
        if (entry == nullptr || !entry->second) continue;
        // This is a copy, so raising the deck below leaves the shared table untouched. "As As As"
        // becomes decks 0, 1 and 2.
        RummyCard card = *entry->second;
        if (list.Contains(card)) {
            card.deck = 1;
            if (list.Contains(card)) card.deck = 2;
        }
        list.push_back(card);
    }
    return list;
}

RummyCardList RummyCardList::FromKVTCards(std::span<KVT::Card::KVTICard* const> tableCards) {
    RummyCardList list;
    list.reserve(tableCards.size());
    for (KVT::Card::KVTICard* tableCard : tableCards) {
        list.Add(RummyCard::ConvertFromKVTCard(tableCard));
    }
    return list;
}

void RummyCardList::AppendDealEntry(RummyCardList& list, std::int32_t rank, std::int32_t suit) {
    // The high ace, 14, is refused here rather than folded to 1; suit 5 is accepted because jokers
    // are dealt too.
    if (rank < 1 || rank > RummyCard::RANK_KING || suit < RummyCard::SUIT_SPADES ||
        suit > RummyCard::SUIT_JOKERS) {
        RummyUtil::LogError("Deal order entry names no card: rank {0}, suit {1}", rank, suit);
        return;
    }
    RummyCard card(rank, suit, 0);
    while (list.ContainsExactReference(card)) ++card.deck;
    list.push_back(card);
}

// The result has one entry per card in the same order, so indexes match the input. A card without
// a table card leaves a null pointer in its place, which callers must expect.
std::vector<KVT::Card::KVTICard*> RummyCardList::ToKVTCards(const RummyCardList& cards) {
    std::vector<KVT::Card::KVTICard*> tableCards;
    tableCards.reserve(cards.size());
    for (const RummyCard& card : cards) tableCards.push_back(RummyCard::ConvertToKVTCard(card));
    return tableCards;
}

}  // namespace Rummy::Model
