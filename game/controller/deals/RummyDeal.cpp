/*
 * Builds the card order of a round, either by shuffling the table deck from a seed or by reading a
 * text of two characters per card. The seeded factory methods all end in CreateRandomShuffle,
 * which needs the table deck to be set beforehand. The introduction deal reads a text instead,
 * compares it with the cards the rules call for, and falls back to a shuffle. That same list of
 * expected cards is the pool from which a scripted order fills its gaps. The deck is held by a
 * plain pointer that is neither saved nor loaded with the deal.
 */
#include "game/controller/deals/RummyDeal.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/data/KVTDealScriptableObject.h"
#include "game/base/data/KVTIDeck.h"
#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyCardRankSuit.h"

namespace Rummy::Controller {

using KVT::Common::KVTLogger;
using Model::RummyModelRules;

namespace {
// The deal's bots: 0 normal, 1 hard.
const KVT::Common::KVTStoredKeyTable kStoredKeys{"RummyDeal",
                                                 {{RummyDeal::BOTS_DIFFICULTY_KEY, 0, 1}}};

// JokerCode turns a joker's number into a card rank, so the count is held to the thirteen ranks of
// a suit.
constexpr std::int32_t MAX_JOKERS_PER_DECK = 13;

std::string Upper(std::string_view text) {
    std::string out(text);
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char first.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string JokerCode(std::int32_t number) {
    std::string code(1, KVT::Card::KVTCardRankSuit::GetEncodedCharacterForRank(
                            static_cast<KVT::Card::KVTCardRank>(number)));
    // Friendly codes write rank 1 as A, so the first joker is AT whatever character the encoder
    // gives for that rank; number 2 keeps the encoder's character.
    if (number == 1) code[0] = 'A';
    return code + "T";
}

// A deal of the kind and marks given, its order shuffled from the seed.
std::shared_ptr<RummyDeal> MakeShuffled(RummyDeal::Type type, std::int32_t seed,
                                        RummyDeal::BotsDifficulty difficulty, bool leagues,
                                        const KVT::Card::KVTIDeck* deck) {
    // Without a deck the caller still gets a deal, not null, but its order is empty.
    auto deal = std::make_shared<RummyDeal>(type, KVT::Common::KVTDateTime::Now(), leagues, deck);
    deal->botsDifficulty = difficulty;
    deal->CreateRandomShuffle(seed);
    return deal;
}

}  // namespace

RummyDeal::RummyDeal(const KVT::Card::KVTIDeck* tableDeck)
    : RummyDeal(Type::Invalid, KVT::System::DateTime(), RUMMY_LAYOUT_ID, false, tableDeck) {}

RummyDeal::RummyDeal(Type argType, KVT::System::DateTime argDate, bool leagues,
                     const KVT::Card::KVTIDeck* tableDeck)
    : RummyDeal(argType, argDate, RUMMY_LAYOUT_ID, leagues, tableDeck) {}

RummyDeal::RummyDeal(Type argType, KVT::System::DateTime argDate, std::int32_t argLayoutId,
                     bool leagues, const KVT::Card::KVTIDeck* tableDeck)
    : KVTDealBase(argType, argDate), isLeaguesDeal(leagues), tableDeck_(tableDeck) {
    // layoutId belongs to the base class, whose constructor takes only the kind and the date, so
    // it has to be set in the body.
    layoutId = argLayoutId;
}

std::shared_ptr<RummyDeal> RummyDeal::CreateRandomDeal(std::int32_t seed, BotsDifficulty difficulty,
                                                       const KVT::Card::KVTIDeck* tableDeck) {
    return MakeShuffled(Type::Random, seed, difficulty, false, tableDeck);
}

std::shared_ptr<RummyDeal> RummyDeal::CreateLeaguesDeal(std::int32_t seed,
                                                        BotsDifficulty difficulty,
                                                        const KVT::Card::KVTIDeck* tableDeck) {
    return MakeShuffled(Type::Random, seed, difficulty, true, tableDeck);
}

std::shared_ptr<RummyDeal> RummyDeal::CreateLeaguesFTUEDeal(const RummyModelRules& rules,
                                                            std::string_view encodedOrder,
                                                            BotsDifficulty difficulty,
                                                            const KVT::Card::KVTIDeck* tableDeck) {
    auto deal = std::make_shared<RummyDeal>(Type::Tutorial, KVT::Common::KVTDateTime::Now(), true,
                                            tableDeck);
    deal->botsDifficulty = difficulty;
    deal->isLeaguesFTUEDeal = true;
    std::vector<CardRankSuit> order;
    // The text is read into a local list, and the deal's own order is filled only once both checks
    // pass. A refused text therefore leaves nothing behind for the shuffle to mix with.
    const bool read = Rummy_LoadEncodedDealOrderIntoList(encodedOrder, order);
    if (read && IsOrderExactlyTheDealtCards(order, rules)) {
        deal->cardOrderList = std::move(order);
        return deal;
    }
    KVTLogger::LogErrorFormatAsException("ERROR: COULD NOT CREATE FTUE DEAL, MAKING RANDOM DEAL");
    // Only the order is replaced here: the deal keeps its Tutorial kind and its introduction mark,
    // so callers can't tell from those that the scripted order was refused.
    deal->CreateRandomShuffle();
    return deal;
}

std::shared_ptr<RummyDeal> RummyDeal::CreateSeedDeal(Type argType, std::int32_t seed,
                                                     BotsDifficulty difficulty, bool leagues,
                                                     std::int32_t, std::int32_t,
                                                     const KVT::Card::KVTIDeck* tableDeck) {
    return MakeShuffled(argType, seed, difficulty, leagues, tableDeck);
}

std::shared_ptr<RummyDeal> RummyDeal::CreateOnlineDeal(std::int32_t seed, BotsDifficulty difficulty,
                                                       const KVT::Card::KVTIDeck* tableDeck) {
    // The leagues flag stays false, yet SupportsLeaguesPoints still answers true because it also
    // accepts the OnlineGame kind.
    return CreateSeedDeal(Type::OnlineGame, seed, difficulty, false, 0, 0, tableDeck);
}

// The order is rebuilt from the deck each time instead of reshuffling the current one, so a
// repeated call with the same seed starts from the same cards. Without a deck the error is logged,
// the order stays empty and the seed is still stored.
void RummyDeal::CreateRandomShuffle(std::int32_t seed) {
    cardOrderList.clear();
    if (tableDeck_ != nullptr) {
        tableDeck_->AppendCardOrder(cardOrderList);
        // The cut comes before the shuffle, so which cards drop out depends on the deck's order
        // and not on the seed: of 140 entries, the last 10 go.
        if (cardOrderList.size() > MAX_TABLE_DECK_CARDS) cardOrderList.resize(MAX_TABLE_DECK_CARDS);
    } else {
        KVTLogger::LogError("RummyDeal.CreateRandomShuffle: the deal has no table deck");
    }
    randomSeed = seed;
    Shuffle(seed);
}

bool RummyDeal::LoadEncodedDealOrder(std::string_view encodedOrder) {
    // Clearing first means a refused text leaves an empty order, not the previous one.
    cardOrderList.clear();
    std::vector<CardRankSuit> order;
    bool known = Rummy_LoadEncodedDealOrderIntoList(encodedOrder, order);
    for (const auto& e : order) {
        // The reader accepts any even number of characters, so cards without a rank or suit are
        // caught here. One such entry refuses the whole text.
        if (e.rank == KVT::Card::KVTCardRank::None || e.suit == KVT::Card::KVTCardSuit::None)
            known = false;
    }
    if (!known) {
        KVTLogger::LogError("RummyDeal.LoadEncodedDealOrder: the order does not read as cards");
        return false;
    }
    cardOrderList = std::move(order);
    return true;
}

void RummyDeal::AppendEncodedEntry(const CardRankSuit& entry, std::string& out) const {
    out += Model::RummyCardRankSuit(entry.rank, entry.suit).ToEncodedString();
}

void RummyDeal::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    KVTDealBase::SaveMyData(writer);
    writer.SetInt(BOTS_DIFFICULTY_KEY, static_cast<std::int32_t>(botsDifficulty));
    writer.SetBool(HAS_WON_THIS_DEAL_KEY, hasWonThisDeal);
    writer.SetBool(IS_LEAGUES_DEAL, isLeaguesDeal);
    writer.SetBool(IS_LEAGUES_FTUE_DEAL, isLeaguesFTUEDeal);
}

// The table deck is not part of the record, so a loaded deal keeps the pointer it was constructed
// with; give it one through SetDeck before shuffling if it has none.
void RummyDeal::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    KVTDealBase::LoadMyData(reader);
    // Another number is named and read as normal, as before.
    const std::int32_t difficulty = reader.GetInt(BOTS_DIFFICULTY_KEY, 0);
    // A stored 1 gives Hard; 0 gives Normal, and so does an out-of-range number such as 7.
    botsDifficulty = kStoredKeys.InRange(BOTS_DIFFICULTY_KEY, difficulty) && difficulty == 1
                         ? BotsDifficulty::Hard
                         : BotsDifficulty::Normal;
    hasWonThisDeal = reader.GetBool(HAS_WON_THIS_DEAL_KEY, false);
    isLeaguesDeal = reader.GetBool(IS_LEAGUES_DEAL, false);
    isLeaguesFTUEDeal = reader.GetBool(IS_LEAGUES_FTUE_DEAL, false);
}

std::vector<std::string> RummyDeal::GetExpectedCardsInDeal(const RummyModelRules& rules) {
    std::vector<std::string> codes;
    // Negative counts are raised to zero before the casts to size_t below, where they would turn
    // into huge sizes.
    const std::int32_t decks = std::max(rules.numberOfDecks, 0);
    const std::int32_t jokers = std::clamp(rules.numberOfJokers, 0, MAX_JOKERS_PER_DECK);
    // Two decks with two jokers each make 2 * (52 + 2) = 108 codes: 104 suit cards first, then AT
    // 2T AT 2T.
    codes.reserve(static_cast<std::size_t>(decks) * (52 + static_cast<std::size_t>(jokers)));
    for (std::int32_t d = 0; d < decks; ++d) {
        std::string_view all = ALL_CARDS_1_DECK_STRING;
        // Each code takes two characters and a blank, so the start moves by three; the last code
        // begins at 153 of the 155 characters.
        for (std::size_t at = 0; at < all.size(); at += 3) codes.emplace_back(all.substr(at, 2));
    }
    for (std::int32_t d = 0; d < decks; ++d) {
        for (std::int32_t k = 1; k <= jokers; ++k) codes.push_back(JokerCode(k));
    }
    return codes;
}

std::vector<std::string> RummyDeal::GetRemainingCardsNotAlreadyUsed(
    const RummyModelRules& rules, const std::vector<std::vector<std::string>>& hands,
    std::string_view upCard, const std::vector<std::string>& drawCards) {
    std::vector<std::string> free = GetExpectedCardsInDeal(rules);
    // Removes one copy per call and ignores a code that is no longer there. With two decks, naming
    // KS once leaves the other KS free, and a third mention changes nothing.
    auto take = [&free](std::string_view code) {
        auto it = std::find(free.begin(), free.end(), Upper(code));
        if (it != free.end()) free.erase(it);
    };
    for (const auto& hand : hands) {
        for (const auto& code : hand) take(code);
    }
    if (!upCard.empty()) take(upCard);
    for (const auto& code : drawCards) take(code);
    return free;
}

// Specified cards go to their places and every gap takes the next free card, with nextFree running
// on through hands, up-card and the rest so that no free card is dealt twice. The hands are taken
// by value because the list is padded with empty hands for the seats not given.
std::string RummyDeal::CreateDealOrderStringFromSpecifiedCards(
    const RummyModelRules& rules, std::vector<std::vector<std::string>> hands,
    std::string_view upCard, const std::vector<std::string>* drawCards,
    const CodeShuffle& shuffle) {
    static const std::vector<std::string> kNoDraws;
    const std::vector<std::string>& draws = drawCards ? *drawCards : kNoDraws;
    // The free cards are worked out before anything is written, so a card wanted for a later seat
    // can't be used up filling an earlier one.
    std::vector<std::string> free = GetRemainingCardsNotAlreadyUsed(rules, hands, upCard, draws);
    if (shuffle) {
        shuffle(free);
    } else {
        UnseededCodeShuffle(free);
    }
    while (static_cast<std::int32_t>(hands.size()) < rules.numberOfPlayers) hands.emplace_back();

    std::string text;
    std::size_t nextFree = 0;
    for (std::int32_t seat = 0; seat < rules.numberOfPlayers; ++seat) {
        const auto& hand = hands[static_cast<std::size_t>(seat)];
        // For two players with ten starting cards and one given hand of three codes, seat 0 takes
        // seven free cards and seat 1 takes ten, leaving nextFree at 17.
        for (std::int32_t pos = 0; pos < rules.numberOfStartingCards; ++pos) {
            if (static_cast<std::size_t>(pos) < hand.size()) {
                text += hand[static_cast<std::size_t>(pos)];
            } else if (nextFree < free.size()) {
                text += free[nextFree++];
            } else {
                KVTLogger::LogErrorFormatAsException(
                    "Could not create scripted deal, ran out of cards for hand");
                // The text built so far is dropped, so an empty result is the caller's sign of
                // failure.
                return {};
            }
            text += ' ';
        }
    }
    std::size_t firstDraw = 0;
    if (!upCard.empty()) {
        text += Upper(upCard);
    } else if (!draws.empty()) {
        text += draws.front();
        // With no up-card named, the first draw card becomes the up-card, and the queue then
        // starts at index 1 so that it isn't written twice.
        firstDraw = 1;
    } else if (nextFree < free.size()) {
        text += free[nextFree++];
    } else {
        KVTLogger::LogErrorFormatAsException(
            "Could not create scripted deal, ran out of cards for upcard");
        return {};
    }
    text += ' ';
    for (std::size_t i = firstDraw; i < draws.size(); ++i) text += draws[i] + ' ';
    for (std::size_t i = nextFree; i < free.size(); ++i) {
        if (i > nextFree) text += ' ';
        text += free[i];
    }
    return text;
}

// A true result says only that the length was even, not that the characters name real cards, so
// both callers check the entries themselves. Entries are added after whatever the list already
// holds.
bool RummyDeal::Rummy_LoadEncodedDealOrderIntoList(std::string_view encodedOrder,
                                                   std::vector<CardRankSuit>& list) {
    std::string compact;
    compact.reserve(encodedOrder.size());
    for (char c : encodedOrder) {
        if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
    }
    // A lone last character is half a card: the text is refused whole.
    if (compact.size() % 2 != 0) {
        KVTLogger::LogError("RummyDeal: an encoded deal order of odd length was refused");
        return false;
    }
    list.reserve(list.size() + compact.size() / 2);
    for (std::size_t i = 0; i < compact.size(); i += 2)
        list.push_back(Model::RummyCardRankSuit(compact[i], compact[i + 1]));
    return true;
}

// Compares the two as counted sets, so the sequence doesn't matter. Cards are matched by their
// hash codes.
bool RummyDeal::IsOrderExactlyTheDealtCards(const std::vector<CardRankSuit>& order,
                                            const RummyModelRules& rules) {
    std::map<std::int32_t, std::int32_t> wanted;
    const std::vector<std::string> expected = GetExpectedCardsInDeal(rules);
    // With equal sizes, an order whose entries all find a wanted card can't have left one out, so
    // the counts need no second pass at the end.
    if (order.size() != expected.size()) return false;
    for (const auto& code : expected) {
        // The expected cards are friendly codes while the order was read from encoded characters,
        // so they are converted before their hash codes can be compared.
        const std::string encoded =
            KVT::Common::KVTDealScriptableObject::GetEncodedStringForDeal(code);
        ++wanted[CardRankSuit(encoded[0], encoded[1]).GetHashCode()];
    }
    for (const auto& entry : order) {
        auto it = wanted.find(entry.GetHashCode());
        // The count falls with each match. If two decks want a card twice, its third copy finds
        // zero and the order is refused.
        if (it == wanted.end() || it->second == 0) return false;
        --it->second;
    }
    return true;
}

void RummyDeal::UnseededCodeShuffle(std::vector<std::string>& codes) {
    // No seed is passed, so a scripted order that must come out the same each time needs its own
    // shuffle function.
    KVT::Extensions::Shuffle(codes);
}

}  // namespace Rummy::Controller
