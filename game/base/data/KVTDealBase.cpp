/*
 * Keeps one deal (its kind, card order and leaderboards) and fills it from a shuffle, an encoded
 * text, storage or a parsed win deal. Encoded orders pass through LoadEncodedDealOrder, which
 * checks the characters first and then the deck, and leaves the order empty when it refuses. Both
 * loaders therefore copy the old order beforehand and put it back on failure. The kind decides
 * which fields are stored, through helper tests shared by saving and loading, so it has to be set
 * before those tests run.
 */
#include "game/base/data/KVTDealBase.h"

#include <algorithm>
#include <map>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredRange.h"
#include "game/base/data/KVTGameWonResult.h"

namespace KVT::Common {

using Card::KVTCardRankSuit;

KVTDealBase::KVTDealBase(Type argType, System::DateTime argDate)
    : type(argType), date(argDate.Date()) {
    cardOrderList.reserve(CARD_ORDER_CAPACITY);
    // Named with its class, so this class's own version runs while the object is still being
    // constructed.
    KVTDealBase::CreateLeaderboardsForDeal();
}

// Replaces all three tables with new ones, so results held in the old ones are dropped, and the
// slot count no longer counts as set by the server.
void KVTDealBase::CreateLeaderboardsForDeal() {
    numLeaderboardSlotsDefinedByServer = false;
    using Kind = KVTWinDealLeaderboard::LeaderboardType;
    scoreLeaderboard = std::make_unique<KVTWinDealLeaderboard>(Kind::BestScore);
    movesLeaderboard = std::make_unique<KVTWinDealLeaderboard>(Kind::BestMoves);
    firstPlayLeaderboard = std::make_unique<KVTWinDealLeaderboard>(Kind::FirstPlay);
}

void KVTDealBase::CreateRandomShuffle(std::int32_t seed) {
    // Starting again from the deck's own order makes the input to the shuffle independent of the
    // previous deal. Without a deck the list stays empty, and IsValidDeal then returns false.
    cardOrderList.clear();
    if (const Card::KVTIDeck* deck = GetDeck()) {
        deck->AppendCardOrder(cardOrderList);
    } else {
        KVTLogger::LogError("KVTDealBase.CreateRandomShuffle: the deal has no deck to shuffle");
    }
    randomSeed = seed;
    Shuffle(seed);
}

void KVTDealBase::CreateRandomShuffle() {
    // Goes through the seeded overload so that the seed picked here is also kept in randomSeed and
    // can be saved.
    CreateRandomShuffle(Extensions::GetAutomaticSeed());
}

// Shuffles the order as it stands, so the result depends on the present order as well as the seed.
// It leaves randomSeed alone; CreateRandomShuffle is what records it.
void KVTDealBase::Shuffle(std::int32_t seed) {
    Extensions::Shuffle(cardOrderList, seed);
}

void KVTDealBase::Shuffle() {
    Shuffle(Extensions::GetAutomaticSeed());
}

std::string KVTDealBase::GetEncodedDealOrder() const {
    std::string encoded;
    // Two characters per card: 52 cards reserve 104.
    encoded.reserve(cardOrderList.size() * 2);
    for (const auto& entry : cardOrderList) AppendEncodedEntry(entry, encoded);
    return encoded;
}

// Appends to the list without clearing it. Spaces are skipped wherever they stand, so "T3 14"
// gives the ten of clubs and the ace of hearts. An odd number of other characters is refused
// before the list is touched, but an unknown pair is still appended and reported through the
// result, so the caller must discard the list on false.
bool KVTDealBase::LoadEncodedDealOrderIntoList(std::string_view encodedOrder,
                                               std::vector<CardRankSuit>& list) {
    std::size_t length = 0;
    for (char c : encodedOrder) length += (c != ' ');
    if (length % 2 != 0) return false;
    bool allKnown = true;
    char pending = 0;
    bool havePending = false;
    for (char c : encodedOrder) {
        if (c == ' ') continue;
        if (!havePending) {
            pending = c;
            havePending = true;
            continue;
        }
        allKnown = allKnown && KVTCardRankSuit::IsKnownCode(pending, c);
        list.emplace_back(pending, c);
        havePending = false;
    }
    return allKnown;
}

// On false the order is empty, not the previous one; a caller that wants the old order back has to
// copy it first.
bool KVTDealBase::LoadEncodedDealOrder(std::string_view encodedOrder) {
    cardOrderList.clear();
    if (!LoadEncodedDealOrderIntoList(encodedOrder, cardOrderList)) {
        cardOrderList.clear();
        KVTLogger::LogErrorFormat(
            "KVTDealBase: refused a card order that is not whole two-character cards of known "
            "ranks and suits: \"{0}\"",
            encodedOrder);
        return false;
    }
    // An empty text passes the pair check, having no odd or unknown characters, so emptiness is
    // tested here.
    std::string problem =
        cardOrderList.empty() ? std::string("it is empty") : CheckOrderAgainstDeck(cardOrderList);
    if (problem.empty()) return true;
    cardOrderList.clear();
    KVTLogger::LogErrorFormat(
        "KVTDealBase: refused a card order that the deck cannot deal ({0}): \"{1}\"", problem,
        encodedOrder);
    return false;
}

// An empty result means the order is acceptable; otherwise it is the reason put into the log. An
// order shorter than the deck passes, and with no deck nothing can be compared, so the order
// passes too.
std::string KVTDealBase::CheckOrderAgainstDeck(const std::vector<CardRankSuit>& order) const {
    const Card::KVTIDeck* deck = GetDeck();
    if (deck == nullptr) return {};
    std::vector<CardRankSuit> cards;
    deck->AppendCardOrder(cards);
    if (order.size() > cards.size()) return "more cards than the deck holds";
    // Copies per card: the deck's count less the order's, never below zero.
    std::map<std::pair<int, int>, int> copies;
    std::vector<Card::KVTCardSuit> suits;
    for (const auto& c : cards) {
        ++copies[{static_cast<int>(c.rank), static_cast<int>(c.suit)}];
        if (std::find(suits.begin(), suits.end(), c.suit) == suits.end()) suits.push_back(c.suit);
    }
    for (const auto& c : order) {
        if (std::find(suits.begin(), suits.end(), c.suit) == suits.end())
            return "a suit the deck does not have";
        // A card absent from the deck starts at zero through operator[], so its first use gives -1
        // and is refused as well. With one ace of spades in the deck, the first in the order
        // brings the count to 0 and a second to -1.
        if (--copies[{static_cast<int>(c.rank), static_cast<int>(c.suit)}] < 0)
            return "more copies of a card than the deck holds";
    }
    return {};
}

// Tests just the kind and that there are cards; the deck is not consulted again.
bool KVTDealBase::IsValidDeal() const {
    return type != Type::Invalid && !cardOrderList.empty();
}

// Looks the card up by rank and suit, so entries for identical copies make the same request to the
// deck. Callers must expect null for a missing deck or an index past the end.
Card::KVTICard* KVTDealBase::GetCard(std::size_t dealOrderIndex) const {
    const Card::KVTIDeck* deck = GetDeck();
    if (deck == nullptr || dealOrderIndex >= cardOrderList.size()) return nullptr;
    const auto& entry = cardOrderList[dealOrderIndex];
    return deck->FindCard(entry.rank, entry.suit);
}

namespace {

// The kinds that carry leaderboards and a solution. Saving, loading and the two view checks at the
// end share this test, so adding a kind changes them all.
bool HasTables(KVTDealBase::Type t) {
    using T = KVTDealBase::Type;
    return t == T::Winning || t == T::Daily || t == T::Numbered;
}
// Numbered is in this group and in HasTables, so such a deal stores both its tables and its seed.
bool HasSeed(KVTDealBase::Type t) {
    using T = KVTDealBase::Type;
    return t == T::Random || t == T::Numbered || t == T::SpecialEvent;
}
// Shares no kind with HasTables, so although both groups store gameId under the same key, a deal
// writes it once.
bool IsEventDeal(KVTDealBase::Type t) {
    using T = KVTDealBase::Type;
    return t == T::WeeklyEvent || t == T::HolidayEvent || t == T::TravelEvent ||
           t == T::TravelSouvenirEvent;
}

// The layouts a stored deal may name (a stored number outside is clamped).
constexpr std::int32_t MAX_LAYOUT_ID = 9999;

// Accepts every number from Random to TravelSouvenirEvent, and two further kinds by name. A new
// kind numbered outside that range must be added here, or its stored deals are refused on loading.
bool IsKnownType(KVTDealBase::Type t) {
    using Type = KVTDealBase::Type;
    const auto n = static_cast<std::int32_t>(t);
    return (n >= static_cast<std::int32_t>(Type::Random) &&
            n <= static_cast<std::int32_t>(Type::TravelSouvenirEvent)) ||
           t == Type::OnlineGame || t == Type::TimedTourneyGame;
}

}  // namespace

// The conditions around the fields must match those in LoadMyData, or a value is written that is
// never read back. An Invalid deal writes nothing, not even its type.
void KVTDealBase::SaveMyData(KVTIStorageWriter& writer) {
    if (type == Type::Invalid) return;
    writer.SetInt(typeIdKey(), static_cast<std::int32_t>(type));
    writer.SetInt(layoutIdKey(), layoutId);
    writer.SetBool(IS_DEBUG_KEY, isDebugDeal);
    writer.SetBool(IS_REPLAY_KEY, isDealReplay);
    writer.SetBool(FROM_CACHE_KEY, isFromCache);
    writer.SetString(cardOrderListIdKey(), GetEncodedDealOrder());
    if (HasTables(type)) {
        writer.SetInt(GAME_ID_KEY, gameId);
        writer.SetString(SOLUTION_KEY, solution);
        writer.SetBool(NUM_SLOTS_SERVER_DEFINED_KEY, numLeaderboardSlotsDefinedByServer);
        if (scoreLeaderboard) writer.SaveMyDataWithPrefix(*scoreLeaderboard, SCORE_LEADERBOARD_KEY);
        if (movesLeaderboard) writer.SaveMyDataWithPrefix(*movesLeaderboard, MOVES_LEADERBOARD_KEY);
        if (firstPlayLeaderboard) {
            writer.SaveMyDataWithPrefix(*firstPlayLeaderboard, FIRST_PLAY_LEADERBOARD_KEY);
        }
        if (type == Type::Daily) writer.SetDateTime(DATE_KEY, date);
    }
    if (HasSeed(type)) writer.SetInt(RANDOM_SEED, randomSeed);
    if (IsEventDeal(type)) writer.SetInt(GAME_ID_KEY, gameId);
    writer.SetString(DEAL_ENTRY_POINT, dealEntryPoint);
}

void KVTDealBase::LoadMyData(KVTIStorageReader& reader) {
    const std::int32_t storedNumber = reader.GetInt(typeIdKey(), 0);
    const auto storedType = static_cast<Type>(storedNumber);
    if (storedType == Type::Invalid) {
        type = Type::Invalid;  // no stored deal: every other field stays
        return;
    }
    // A number that names no kind of deal is no deal either (logged).
    if (!IsKnownType(storedType)) {
        KVTLogger::LogError("Stored deal type " + std::to_string(storedNumber) +
                            " names no kind of deal; the deal is refused");
        type = Type::Invalid;
        return;
    }
    // A damaged card order is no deal: it is refused and the deal keeps every
    // field it had, its order included.
    std::vector<CardRankSuit> previousOrder = cardOrderList;
    const std::string encoded = reader.GetString(cardOrderListIdKey(), std::string()).value_or("");
    if (!LoadEncodedDealOrder(encoded)) {
        cardOrderList = std::move(previousOrder);
        return;
    }
    // Set after the order is accepted, so a refused load keeps the old kind, and before the group
    // tests below, which must see the new one.
    type = storedType;
    // The present layout is the default for a missing value, while a stored 12000 is brought down
    // to 9999.
    layoutId = StoredClamp("LayoutId", reader.GetInt(layoutIdKey(), layoutId), 0, MAX_LAYOUT_ID);
    isDebugDeal = reader.GetBool(IS_DEBUG_KEY, false);
    isDealReplay = reader.GetBool(IS_REPLAY_KEY, false);
    isFromCache = reader.GetBool(FROM_CACHE_KEY, false);
    if (HasTables(type)) {
        gameId = reader.GetInt(GAME_ID_KEY, 0);
        solution = reader.GetString(SOLUTION_KEY, std::string()).value_or("");
        numLeaderboardSlotsDefinedByServer = reader.GetBool(NUM_SLOTS_SERVER_DEFINED_KEY, false);
        if (scoreLeaderboard) reader.LoadMyDataWithPrefix(*scoreLeaderboard, SCORE_LEADERBOARD_KEY);
        if (movesLeaderboard) reader.LoadMyDataWithPrefix(*movesLeaderboard, MOVES_LEADERBOARD_KEY);
        if (firstPlayLeaderboard) {
            reader.LoadMyDataWithPrefix(*firstPlayLeaderboard, FIRST_PLAY_LEADERBOARD_KEY);
        }
        if (type == Type::Daily) date = reader.GetDateTime(DATE_KEY, date);
    }
    // A missing seed keeps the present one, as a missing date does above, whereas the game id
    // falls back to 0.
    if (HasSeed(type)) randomSeed = reader.GetInt(RANDOM_SEED, randomSeed);
    if (IsEventDeal(type)) gameId = reader.GetInt(GAME_ID_KEY, 0);
    dealEntryPoint = reader.GetString(DEAL_ENTRY_POINT, std::string()).value_or("");
}

// Needs the kind set beforehand, because the default slot count depends on it. On success the
// tables are moved out of the parsed result, which should not be used for them afterwards; a
// refused order returns before anything is moved.
void KVTDealBase::LoadParsedWinDeal(KVTWinDealParserResult* parsed) {
    if (type == Type::Invalid) {
        KVTLogger::LogError(
            "KVTDealBase.LoadParsedWinDeal : Error - you must set the deal type prior to calling "
            "this method");
        return;
    }
    if (parsed == nullptr) return;
    std::vector<CardRankSuit> previousOrder = cardOrderList;
    if (!LoadEncodedDealOrder(parsed->deck)) {
        cardOrderList = std::move(previousOrder);
        return;
    }
    gameId = parsed->gameId;
    solution = parsed->solution;
    // Must come before the slot count is set, since that writes into the tables the deal holds at
    // that moment.
    AssignLeaderboardsFromWinDealParseResults(*parsed);
    auto it = parsed->extraKeyValues.find(std::string(NUM_SLOTS_PARSED_KEY));
    if (it != parsed->extraKeyValues.end()) {
        SetNumLeaderboardSlots(Extensions::ToInt32(it->second, 0));
        numLeaderboardSlotsDefinedByServer = true;
    } else {
        SetNumLeaderboardSlots(type == Type::Daily ? DEFAULT_DAILY_LEADERBOARD_SLOT
                                                   : DEFAULT_WINNING_LEADERBOARD_SLOTS);
        numLeaderboardSlotsDefinedByServer = false;
    }
}

// A table that is null in the parsed result becomes null here too, which is why the code using the
// tables tests them first.
void KVTDealBase::AssignLeaderboardsFromWinDealParseResults(KVTWinDealParserResult& parsed) {
    scoreLeaderboard = std::move(parsed.scoreLeaderboard);
    movesLeaderboard = std::move(parsed.movesLeaderboard);
    firstPlayLeaderboard = std::move(parsed.firstPlayLeaderboard);
}

void KVTDealBase::SetNumLeaderboardSlots(std::int32_t count) {
    for (auto* table :
         {scoreLeaderboard.get(), movesLeaderboard.get(), firstPlayLeaderboard.get()}) {
        if (table) table->numSlots = count;
    }
}

KVTWinningDealLeaderboardResults KVTDealBase::UpdateLeaderboards(
    const KVTGameWonResult& result, const std::vector<std::string>& aliases) {
    // -1 stands for no rank, and also covers a missing table.
    std::int32_t scoreRank =
        scoreLeaderboard ? scoreLeaderboard->UpdateWithResults(result, aliases) : -1;
    std::int32_t timeRank = -1;
    // The time rank is read from the score table after the update, and only when the result got a
    // score rank. A rank past the slots is dropped: with 10 slots, 10 stays and 11 becomes -1.
    if (scoreRank != -1) {
        timeRank = scoreLeaderboard->GetTimeRank(aliases);
        if (timeRank > scoreLeaderboard->numSlots) timeRank = -1;
    }
    const std::int32_t movesRank =
        movesLeaderboard ? movesLeaderboard->UpdateWithResults(result, aliases) : -1;
    // A replay is not a first play, so that table is then left without an update.
    const std::int32_t firstPlayRank =
        (result.wasReplay || !firstPlayLeaderboard)
            ? -1
            : firstPlayLeaderboard->UpdateWithResults(result, aliases);
    return KVTWinningDealLeaderboardResults(scoreRank, timeRank, movesRank, firstPlayRank);
}

bool KVTDealBase::CanViewShowMeHowToWin() const {
    return HasTables(type);
}

bool KVTDealBase::CanViewLeaderboard() const {
    return HasTables(type);
}

}  // namespace KVT::Common
