/*
 * Builds decks, turns cards into text and back, and translates between the table's card objects
 * and the model's cards. The translation rests on two maps shared by the whole process:
 * BuildCardMaps fills both from a table deck, and the two Convert methods look cards up in them.
 * It has to run before the first conversion and again whenever the table deck is rebuilt. Bad
 * input is logged and answered with a fallback or an empty result, not with an exception.
 */
#include "game/model/rummy/RummyCard.h"

#include <cctype>

#include "game/base/data/KVTCardRankSuit.h"
#include "game/base/data/KVTICard.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyUtilLog.h"
#include "game/model/services/KVTModelLocalization.h"

namespace Rummy::Model {
namespace {

// An empty optional means not built yet, which the Convert methods report differently from a card
// that is not found. The table cards are held as plain pointers and are not owned here.
struct CardMaps {
    std::optional<RummyCard::KVTCardToRummyCardMapType> toRummy;
    std::optional<RummyCard::RummyCardToKVTCardMapType> toKVT;
};

// Created on first use, so it also works when called while other static objects are being set up.
CardMaps& Maps() {
    static CardMaps maps;
    return maps;
}

template <std::size_t N>
std::string TableText(const std::array<std::string_view, N>& table, std::int32_t index) {
    // The lower bound is tested before the cast, since a negative index would turn into a huge
    // unsigned one.
    if (index >= 0 && index < static_cast<std::int32_t>(N)) {
        return std::string(table[static_cast<std::size_t>(index)]);
    }
    // Not a card the model makes; shown as its number rather than read past the table.
    return std::to_string(index);
}

}  // namespace

// The numbers are taken over unchanged, so the table's rank and suit values must match the
// constants of this class. The deck starts at 0; BuildCardMaps raises it for further copies.
RummyCard::RummyCard(const KVT::Card::KVTICard& tableCard)
    : rank(static_cast<std::int32_t>(tableCard.GetRank())),
      suit(static_cast<std::int32_t>(tableCard.GetSuit())),
      deck(0) {}

RummyCard::RummyCard(const KVT::Card::KVTCardRankSuit& entry)
    : rank(static_cast<std::int32_t>(entry.rank)),
      suit(static_cast<std::int32_t>(entry.suit)),
      deck(0) {}

// The joker count is per deck, and negative counts are treated as zero. Clamping comes before the
// reserve, where a negative number would become an enormous size.
RummyCardList RummyCard::GetDeck(int numberOfDecks, int numberOfJokers) {
    int jokers = numberOfJokers < 1 ? 0 : numberOfJokers;
    int decks = numberOfDecks < 0 ? 0 : numberOfDecks;
    RummyCardList list;
    list.reserve(static_cast<std::size_t>(decks) * static_cast<std::size_t>(jokers + NUM_CARDS));
    for (int d = 0; d < decks; ++d) {
        for (std::int32_t s = SUIT_SPADES; s <= SUIT_HEARTS; ++s) {
            for (std::int32_t r = RANK_ACE_LOW; r <= RANK_KING; ++r)
                list.push_back(RummyCard(r, s, d));
        }
        // A joker's rank is its number within the deck, so joker 1 has the same rank value as a
        // low ace and only the suit tells them apart.
        for (std::int32_t j = 1; j <= jokers; ++j) list.push_back(RummyCard(j, SUIT_JOKERS, d));
    }
    return list;
}

RummyCardList RummyCard::GetFullDeck() {
    // Two decks with 13 jokers each, 26 jokers in all.
    return GetDeck(2, 13);
}

RummyCardList RummyCard::GetDeckMirroringDeal() {
    RummyCardList list;
    list.reserve(NUM_CARDS);
    // Suits run backwards from hearts to spades while ranks run upwards, the reverse suit order of
    // GetDeck.
    for (std::int32_t s = SUIT_HEARTS; s >= SUIT_SPADES; --s) {
        for (std::int32_t r = RANK_ACE_LOW; r <= RANK_KING; ++r) list.push_back(RummyCard(r, s, 0));
    }
    return list;
}

// Leaves out the deck, so both copies of a card give the same text, such as 7d.
std::string RummyCard::ToString() const {
    return TableText(rankToStringArray, rank) + TableText(suitToStringArray, suit);
}

std::string RummyCard::ToStringLong() const {
    return GetRankString(rank, false, false) + " of " + GetSuitString(suit);
}

std::string RummyCard::GetRankString(std::int32_t argRank, bool useWrittenOutNumberForNonFaceCard,
                                     bool useLowercaseTextForNumber) {
    switch (argRank) {
        case RANK_ACE_LOW:
        case RANK_ACE_HIGH:
            return "Ace";
        case RANK_JACK:
            return "Jack";
        case RANK_QUEEN:
            return "Queen";
        case RANK_KING:
            return "King";
        default:
            break;
    }
    // Only number cards get here. With the flag they are spelled out by the localization service;
    // otherwise 7 stays the digit 7.
    if (useWrittenOutNumberForNonFaceCard) {
        return KVT::Model::KVTModelLocalization::Current().GetWrittenOutFormForInt(
            argRank, useLowercaseTextForNumber, false);
    }
    return std::to_string(argRank);
}

std::string RummyCard::GetRankString(const RummyCard& card, bool useWrittenOutNumberForNonFaceCard,
                                     bool useLowercaseTextForNumber) {
    // Has to come first, because the rank of a joker is just its number and joker 1 would read as
    // an ace.
    if (card.IsJoker()) return KVT::Model::KVTModelLocalization::Current().Get("JOKER");
    return GetRankString(card.rank, useWrittenOutNumberForNonFaceCard, useLowercaseTextForNumber);
}

std::string RummyCard::GetSuitString(std::int32_t argSuit) {
    switch (argSuit) {
        case SUIT_SPADES:
            return "Spades";
        case SUIT_DIAMONDS:
            return "Diamonds";
        case SUIT_CLUBS:
            return "Clubs";
        case SUIT_HEARTS:
            return "Hearts";
        default:
            return std::to_string(argSuit);
    }
}

// A text of the wrong length leaves the card untouched. An unknown character is logged and becomes
// 1, and the result is still true. The deck is not changed, so a caller sets it separately.
bool RummyCard::SetFromString(std::string_view s) {
    if (s.size() != 2) {
        RummyUtil::LogError("Unable to parse card from string:[{0}]", s);
        return false;
    }
    rank = GetRankFromString(s.substr(0, 1));
    suit = GetSuitFromString(s.substr(1, 1));
    return true;
}

bool RummyCard::SetFromStringWithDeck(std::string_view s) {
    if (s.size() != 3) {
        RummyUtil::LogError("Unable to parse card from string:[{0}]", s);
        return false;
    }
    rank = GetRankFromString(s.substr(0, 1));
    suit = GetSuitFromString(s.substr(1, 1));
    // Jc1 gives deck 1; a last character that is not a digit gives deck 0.
    deck = (s[2] >= '0' && s[2] <= '9') ? s[2] - '0' : 0;
    return true;
}

std::int32_t RummyCard::GetRankFromString(std::string_view t) {
    std::string upper(t);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < rankToStringArray.size(); ++i) {
        // The position in the table is the rank itself, so the order of the table must not change:
        // 5 is found at index 5. The first match wins.
        if (rankToStringArray[i] == upper) return static_cast<std::int32_t>(i);
    }
    RummyUtil::LogError("GetRankFromString() cannot process rank: {0}", t);
    return 1;
}

std::int32_t RummyCard::GetSuitFromString(std::string_view t) {
    std::string lower(t);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < suitToStringArray.size(); ++i) {
        // As with ranks, the position is the suit number; h or H gives 4.
        if (suitToStringArray[i] == lower) return static_cast<std::int32_t>(i);
    }
    RummyUtil::LogError("GetSuitFromString() cannot process suit: {0}", t);
    return 1;
}

const std::optional<RummyCard::KVTCardToRummyCardMapType>& RummyCard::KVTCardToRummyCardMap() {
    return Maps().toRummy;
}

// Replaces one direction only, so a caller has to keep the other map in step. Passing an empty
// optional returns this direction to the state before building.
void RummyCard::SetKVTCardToRummyCardMap(std::optional<KVTCardToRummyCardMapType> map) {
    Maps().toRummy = std::move(map);
}

const std::optional<RummyCard::RummyCardToKVTCardMapType>& RummyCard::rummyCardToKVTCardMap() {
    return Maps().toKVT;
}

void RummyCard::SetRummyCardToKVTCardMap(std::optional<RummyCardToKVTCardMapType> map) {
    Maps().toKVT = std::move(map);
}

void RummyCard::BuildCardMaps(const std::vector<KVT::Card::KVTICard*>* tableDeck) {
    // The maps built earlier stay in use after this failure.
    if (tableDeck == nullptr) {
        RummyUtil::LogError("Trying to build card maps with a null or invalid deck");
        return;
    }
    KVTCardToRummyCardMapType toRummy;
    RummyCardToKVTCardMapType toKVT;
    for (KVT::Card::KVTICard* tableCard : *tableDeck) {
        if (tableCard == nullptr) continue;
        // Each card starts in deck 0 and moves up until its rank, suit and deck are unused: the
        // first 7h becomes deck 0, the second deck 1. The order of the table deck therefore
        // decides which copy gets which number.
        RummyCard card(*tableCard);
        while (toKVT.count(card) != 0) ++card.deck;
        toRummy[tableCard] = card;
        toKVT[card] = tableCard;
    }
    // Both maps are replaced together once complete, so entries from an earlier deck do not
    // linger.
    Maps().toRummy = std::move(toRummy);
    Maps().toKVT = std::move(toKVT);
}

std::optional<RummyCard> RummyCard::ConvertFromKVTCard(const KVT::Card::KVTICard* tableCard) {
    // A null card is a normal input and gives an empty result without a log entry; the two cases
    // below are logged.
    if (tableCard == nullptr) return std::nullopt;
    const auto& map = Maps().toRummy;
    if (!map) {
        RummyUtil::LogError(
            "Cannot convert KVTCard to RummyCard until BuildCardMaps is successfully called");
        return std::nullopt;
    }
    auto it = map->find(tableCard);
    if (it == map->end()) {
        RummyUtil::LogError(
            "Trying to convert KVTCard to RummyCard with unrecognized card, deck may have been "
            "rebuilt without calling BuildCardMaps");
        return std::nullopt;
    }
    return it->second;
}

KVT::Card::KVTICard* RummyCard::ConvertToKVTCard(const std::optional<RummyCard>& card) {
    if (!card) return nullptr;
    const auto& map = Maps().toKVT;
    if (!map) {
        RummyUtil::LogError(
            "Cannot convert RummyCard to KVTCard until BuildCardMaps is successfully called");
        return nullptr;
    }
    // The deck is part of the key, so a card with the right rank and suit but a deck number that
    // BuildCardMaps did not assign is not found.
    auto it = map->find(*card);
    if (it == map->end()) {
        RummyUtil::LogError(
            "Trying to convert RummyCard to KVTCard with unrecognized card, deck may have been "
            "rebuilt without calling BuildCardMaps");
        return nullptr;
    }
    return it->second;
}

}  // namespace Rummy::Model
