#pragma once
// The description of one deal: its type, its card order (one rank-and-suit
// entry per deal-order position), the seed that produced it, ids, date,
// solution and winning-deal tables, and the flags of how it was started. It
// turns a seed into a card order through the system's seeded shuffle, writes
// and reads the two-characters-per-card encoding, and saves itself in the save
// store. The game supplies the concrete class: its deck, its layout names for
// analytics and its solution moves.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"
#include "game/base/data/KVTCardRankSuit.h"
#include "game/base/data/KVTIDeck.h"
#include "game/base/data/KVTMoveData.h"
#include "game/base/data/services/KVTWinDealLeaderboard.h"
#include "game/base/data/services/KVTWinDealParserResult.h"
#include "game/base/data/services/KVTWinningDealLeaderboardResults.h"

namespace KVT::Common {

class KVTGameWonResult;

class KVTDealBase : public KVTISaveable {
public:
    enum class Type : std::int32_t {
        Invalid = 0,
        Random = 1,
        Winning = 2,
        Daily = 3,
        Tutorial = 4,
        Multi = 5,
        Numbered = 6,
        SpecialEvent = 7,
        WeeklyEvent = 8,
        HolidayEvent = 9,
        TravelEvent = 10,
        TravelSouvenirEvent = 11,
        OnlineGame = 101,
        TimedTourneyGame = 102,
    };
    using CardRankSuit = Card::KVTCardRankSuit;

    static constexpr std::string_view TYPE_KEY = "Type";
    static constexpr std::string_view LAYOUT_ID_KEY = "LayoutId";
    static constexpr std::string_view CARD_ORDER_LIST_KEY = "CardOrderList";
    static constexpr std::string_view GAME_ID_KEY = "GameId";
    static constexpr std::string_view RANDOM_SEED = "RandomSeed";
    static constexpr std::string_view DATE_KEY = "Date";
    static constexpr std::string_view SOLUTION_KEY = "Solution";
    static constexpr std::string_view NUM_SLOTS_SERVER_DEFINED_KEY = "NumSlotsServerDefined";
    static constexpr std::string_view SCORE_LEADERBOARD_KEY = "ScoreTable";
    static constexpr std::string_view MOVES_LEADERBOARD_KEY = "MovesTable";
    static constexpr std::string_view FIRST_PLAY_LEADERBOARD_KEY = "FirstPlayTable";
    static constexpr std::string_view IS_DEBUG_KEY = "IsDebugDeal";
    static constexpr std::string_view IS_REPLAY_KEY = "IsReplayDeal";
    static constexpr std::string_view FROM_CACHE_KEY = "IsFromCache";
    static constexpr std::string_view NUM_SLOTS_PARSED_KEY = "maxNumberOfScores";
    static constexpr std::string_view DEAL_ENTRY_POINT = "dealEntryPoint";
    static constexpr std::int32_t DEFAULT_WINNING_LEADERBOARD_SLOTS = 10;
    static constexpr std::int32_t DEFAULT_DAILY_LEADERBOARD_SLOT = 25;
    static constexpr std::size_t CARD_ORDER_CAPACITY = 52;

    // The calendar date of `argDate` (time of day dropped), an empty card order
    // with room for 52 entries, and three empty tables. A derived class with
    // tables of its own calls its CreateLeaderboardsForDeal again from its own
    // constructor (the base constructor can only reach the base version).
    KVTDealBase(Type argType, System::DateTime argDate);
    ~KVTDealBase() override = default;

    // Keys of the three values a game's deal class may store elsewhere.
    virtual std::string_view layoutIdKey() const { return LAYOUT_ID_KEY; }
    virtual std::string_view typeIdKey() const { return TYPE_KEY; }
    virtual std::string_view cardOrderListIdKey() const { return CARD_ORDER_LIST_KEY; }

    // Three new tables (best score, best moves, first play), slots not defined
    // by the server.
    virtual void CreateLeaderboardsForDeal();
    // The deck's cards in deck order become the card order, shuffled with the
    // seed; randomSeed records the seed. Without a deck the order stays empty
    // (logged).
    virtual void CreateRandomShuffle(std::int32_t seed);
    // The same with a seed from the app clock (low 32 bits of the UTC ticks).
    void CreateRandomShuffle();
    virtual std::string GetAnalyticsNameForLayout() const = 0;
    // Replaces the card order with the decoded text. Refused, logged, with the
    // card order left empty and false returned: a text of odd length (spaces
    // ignored) or with a character that names no rank or suit, an empty order,
    // and an order the deck (GetDeck) cannot deal: a suit it lacks, more cards
    // than it holds or more copies of a card than it has.
    virtual bool LoadEncodedDealOrder(std::string_view encodedOrder);
    // Why the deck cannot deal the order; empty when it can (or there is no deck).
    std::string CheckOrderAgainstDeck(const std::vector<CardRankSuit>& order) const;
    // A type other than Invalid and a card order that is not empty.
    virtual bool IsValidDeal() const;
    // A parsed server deal: card order, id, solution, tables and slot counts.
    // Nothing for an absent result; logged and ignored while the type is Invalid,
    // and while its deck text is refused (the deal is left as it was).
    virtual void LoadParsedWinDeal(KVTWinDealParserResult* parsed);
    // Takes over the parsed deal's three tables.
    virtual void AssignLeaderboardsFromWinDealParseResults(KVTWinDealParserResult& parsed);
    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    // Shuffles the card order in place with the system's seeded shuffle.
    virtual void Shuffle(std::int32_t seed);
    // The same with a seed from the app clock; randomSeed is left unchanged.
    void Shuffle();
    virtual const Card::KVTIDeck* GetDeck() const = 0;
    virtual KVTWinningDealLeaderboardResults UpdateLeaderboards(
        const KVTGameWonResult& result, const std::vector<std::string>& aliases);
    virtual std::vector<KVTMoveData> GetSolutionMoves() const = 0;
    virtual std::int32_t GetNumSolutionMoves() const = 0;
    virtual void PrepareForNewDeal(bool isReplay) { isDealReplay = isReplay; }
    virtual void ChangeDealType(Type argType) { type = argType; }
    virtual bool CanViewShowMeHowToWin() const;
    virtual bool CanViewLeaderboard() const;
    virtual bool ShouldShowLeaderboardButton() const { return true; }
    virtual bool IsOutOfSyncWithSettings() const { return false; }
    // Appends the two characters of one entry, as the base entry's
    // ToEncodedString writes them (logging entries outside ace to king of
    // spades to hearts). A game whose entries follow other rules (more suits,
    // jokers) gives its own entry's encoding here.
    virtual void AppendEncodedEntry(const CardRankSuit& entry, std::string& out) const {
        if (!CardRankSuit::IsStandardCard(entry.rank, entry.suit)) {
            CardRankSuit::LogUnencodable(entry.rank, entry.suit);
        }
        CardRankSuit::AppendEncoded(entry.rank, entry.suit, out);
    }

    // The encoded card order: every entry's two characters, first card first.
    std::string GetEncodedDealOrder() const;
    // Appends the decoded entries of the text to the list: spaces are dropped,
    // then every pair of characters gives one entry (an unknown character gives
    // None in its field). Returns false, appending nothing, for a text of odd
    // length; returns false after appending when some character was unknown.
    static bool LoadEncodedDealOrderIntoList(std::string_view encodedOrder,
                                             std::vector<CardRankSuit>& list);
    // The deck's card with the rank and suit of that deal-order entry; null
    // outside the order or without a deck.
    Card::KVTICard* GetCard(std::size_t dealOrderIndex) const;
    void SetNumLeaderboardSlots(std::int32_t count);
    void SetDealEntryPoint(std::string entryPoint) { dealEntryPoint = std::move(entryPoint); }

    bool isDebugDeal = false;
    bool isDealReplay = false;
    bool isFromCache = false;
    Type type;
    std::vector<CardRankSuit> cardOrderList;
    std::int32_t gameId = 0;
    std::int32_t layoutId = 0;
    std::int32_t randomSeed = 0;
    System::DateTime date;
    std::string solution;
    bool numLeaderboardSlotsDefinedByServer = false;
    std::unique_ptr<KVTWinDealLeaderboard> scoreLeaderboard;
    std::unique_ptr<KVTWinDealLeaderboard> movesLeaderboard;
    std::unique_ptr<KVTWinDealLeaderboard> firstPlayLeaderboard;
    std::string dealEntryPoint;
};

}  // namespace KVT::Common
