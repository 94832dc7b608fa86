/*
 * Builds the card game's statistics from one table of base keys, repeated for the lifetime totals,
 * a deal type and each game mode, and turns finished rounds and games into updates of those
 * records. A deal is mapped to up to three keys, and the base class's batch updates skip the ones
 * without a record. Stored values are checked against a range table after loading. Totals,
 * analytics and the statistics menu read the same records back by key, so the key builders and the
 * prefixes used at construction must agree.
 */
#include "player/statistics/RummyStatistics.h"

#include <algorithm>
#include <cmath>

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTTextFormat.h"
#include "player/statistics/KVTStatDisplay.h"

namespace Rummy::Stats {

using KVT::Stats::AverageRecord;
using KVT::Stats::AverageTimeRecord;
using KVT::Stats::CumulativeRecord;
using KVT::Stats::CumulativeTimeRecord;
using KVT::Stats::IntRecord;
using KVT::Stats::KVTStatisticsMenuEntry;
using KVT::Stats::MaximumRecord;
using KVT::Stats::MaximumTimeRecord;
using KVT::Stats::MinimumTimeRecord;
using KVT::Stats::Record;
using R = RummyStatistics;

namespace {

// Chooses the record class that MakeRecord builds for a table row.
enum class Kind {
    Cumulative,
    Maximum,
    Average,
    Streak,
    CumulativeTime,
    MinimumTime,
    MaximumTime,
    AverageTime
};

struct BaseKeyKind {
    std::string_view key;
    Kind kind;
};

// The one list of what is recorded. CreateStatisticsManager makes a record per row and prefix, and
// BaseKeys copies the keys in this order. The array size is written out here and in BaseKeys, so a
// new row means changing both.
constexpr std::array<BaseKeyKind, 24> kRecordTable = {{
    {R::STAT_GAMES_WON, Kind::Cumulative},
    {R::STAT_GAMES_LOST, Kind::Cumulative},
    {R::STAT_ROUNDS_COMPLETED, Kind::Cumulative},
    {R::STAT_HIGH_SCORE, Kind::Maximum},
    {R::STAT_AVERAGE_SCORE, Kind::Average},
    {R::STAT_CURRENT_WINNING_STREAK, Kind::Streak},
    {R::STAT_LONGEST_WINNING_STREAK, Kind::Maximum},
    {R::STAT_MOST_ROUNDS_PER_GAME, Kind::Maximum},
    {R::STAT_AVERAGE_ROUNDS_PER_GAME, Kind::Average},
    {R::STAT_OUT_OF_CARDS, Kind::Cumulative},
    {R::STAT_EXCELLENT_ROUND, Kind::Cumulative},
    {R::STAT_GREAT_ROUND, Kind::Cumulative},
    {R::STAT_GOOD_ROUND, Kind::Cumulative},
    {R::STAT_TOTAL_ROUNDS_WON, Kind::Cumulative},
    {R::STAT_TOTAL_ROUNDS_LOST, Kind::Cumulative},
    {R::STAT_TURN_CARD_PLAY_TIMERS_EXPIRED, Kind::Cumulative},
    {R::STAT_WINS_NO_HINTS, Kind::Cumulative},
    {R::STAT_WINS_NO_UNDO, Kind::Cumulative},
    {R::STAT_TOTAL_TIME, Kind::CumulativeTime},
    {R::STAT_BEST_ROUND_TIME, Kind::MinimumTime},
    {R::STAT_WORST_ROUND_TIME, Kind::MaximumTime},
    {R::STAT_AVG_ROUND_TIME, Kind::AverageTime},
    {R::STAT_AVG_TURN_CARD_PLAY_TIME, Kind::AverageTime},
    {R::STAT_AVG_ROUND_SCORE, Kind::Average},
}};

// Takes ownership of the finished key and returns a new record without data from any save. The
// result is null only for a value outside the enum.
std::unique_ptr<Record> MakeRecord(Kind kind, std::string key) {
    switch (kind) {
        case Kind::Cumulative:
            return std::make_unique<CumulativeRecord>(std::move(key));
        case Kind::Maximum:
            return std::make_unique<MaximumRecord>(std::move(key));
        case Kind::Average:
            return std::make_unique<AverageRecord>(std::move(key));
        // A streak is the one kind here that is given a merge strategy when built, because it is
        // an IntRecord and the base class's cloud merge hands those to their own merge method.
        case Kind::Streak:
            return std::make_unique<IntRecord>(std::move(key), KVT::Common::MergeStrategy::None);
        case Kind::CumulativeTime:
            return std::make_unique<CumulativeTimeRecord>(std::move(key));
        case Kind::MinimumTime:
            return std::make_unique<MinimumTimeRecord>(std::move(key));
        case Kind::MaximumTime:
            return std::make_unique<MaximumTimeRecord>(std::move(key));
        case Kind::AverageTime:
            return std::make_unique<AverageTimeRecord>(std::move(key));
    }
    return nullptr;
}

// Puts the base key into a prefix's "{0}" slot: prefix "{0}_deal_x" and key "wins" give
// "wins_deal_x". The span covers the single local string, which outlives the call.
std::string FillPrefix(std::string_view prefix, std::string_view baseKey) {
    const std::string arg(baseKey);
    return KVT::Common::FormatCompositeLenient(prefix, std::span<const std::string>(&arg, 1));
}

std::string Join(std::string_view a, std::string_view b) {
    std::string out(a);
    out += '_';
    out += b;
    return out;
}

// Used both for the prefixes that name records at construction and for lookups later, so the two
// cannot drift apart on the mode's suffix.
std::string ModePart(std::string_view mode) {
    return std::string(mode) + "_mode";
}

// Drops the fraction, so 59.9 becomes 59. The upper bound is one below the largest 32-bit number,
// because that number marks a record as unset; an endless time would end at the bound too.
std::int32_t WholeSeconds(double seconds) {
    if (!(seconds > 0.0)) return 0;  // negatives and NaN count as no time
    return static_cast<std::int32_t>(std::min(std::trunc(seconds), 2147483646.0));
}

// The stored value of each mode record ("*": the record of every mode and of
// each mode). Counts, streaks and times are never negative and stay far
// below the largest number (whose neighbour marks a record unset); a best
// score lies within the scores a game record holds.
constexpr std::int64_t kMaxStoredCount = 1000000000;
constexpr std::int64_t kMaxStoredScore = 1000000;
// Rows are matched against storage keys, the form GetStorageKey returns, and not against the
// shorter keys used for lookups.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "RummyStatistics",
    {{"KVTStat.gamesWon*", 0, kMaxStoredCount},
     {"KVTStat.gamesLost*", 0, kMaxStoredCount},
     {"KVTStat.roundsCompleted*", 0, kMaxStoredCount},
     {"KVTStat.highScore*", -kMaxStoredScore, kMaxStoredScore},
     {"KVTStat.currentWinningStreak*", 0, kMaxStoredCount},
     {"KVTStat.longestWinningStreak*", 0, kMaxStoredCount},
     {"KVTStat.mostRoundsPerGame*", 0, kMaxStoredCount},
     {"KVTStat.numOutOfCardsGame*", 0, kMaxStoredCount},
     {"KVTStat.excellentround*", 0, kMaxStoredCount},
     {"KVTStat.greatround*", 0, kMaxStoredCount},
     {"KVTStat.goodround*", 0, kMaxStoredCount},
     {"KVTStat.roundsWon*", 0, kMaxStoredCount},
     {"KVTStat.roundsLost*", 0, kMaxStoredCount},
     {"KVTStat.turnCardPlayTimersExpired*", 0, kMaxStoredCount},
     {"KVTStat.winsNoHints*", 0, kMaxStoredCount},
     {"KVTStat.winsNoUndo*", 0, kMaxStoredCount},
     {"KVTStat.totalTime*", 0, kMaxStoredCount},
     {"KVTStat.bestRoundTime*", 0, kMaxStoredCount},
     {"KVTStat.worstRoundTime*", 0, kMaxStoredCount},
     // The report card's records: a round's best score, games won and win
     // streaks, each ever, this week and in the best week.
     {"KVTStat.rcBestRoundScoreBestEver", -kMaxStoredScore, kMaxStoredScore},
     {"KVTStat.rcBestRoundScoreBestThisWeek", -kMaxStoredScore, kMaxStoredScore},
     {"KVTStat.rcGamesWonBestWeek", 0, kMaxStoredCount},
     {"KVTStat.rcGamesWonThisWeek", 0, kMaxStoredCount},
     {"KVTStat.rcWinStreakBestEver", 0, kMaxStoredCount},
     {"KVTStat.rcWinStreakBestThisWeek", 0, kMaxStoredCount},
     {"KVTStat.rcWinStreakNow", 0, kMaxStoredCount}}};

// Rounds to the nearest integer, halves to even.
std::int32_t RoundHalfEven(double v) {
    // The floor also works below zero: -2.5 gives a floor of -3 and a difference of 0.5.
    const double f = std::floor(v);
    const double diff = v - f;
    double r = f;
    // At exactly one half, the odd floor moves up and the even one stays: 2.5 becomes 2, 3.5
    // becomes 4, and -2.5 becomes -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0.0)) r = f + 1.0;
    // Both ends stop one short of the 32-bit limits, which mark unset records, so a rounded value
    // cannot be taken for one.
    return static_cast<std::int32_t>(std::clamp(r, -2147483647.0, 2147483646.0));
}

}  // namespace

const std::array<std::string_view, 24>& RummyStatistics::BaseKeys() {
    // Built once, on the first call, and shared afterwards. Returning a reference is sound because
    // the array is static.
    static const std::array<std::string_view, 24> keys = [] {
        std::array<std::string_view, 24> out{};
        for (std::size_t i = 0; i < kRecordTable.size(); ++i) out[i] = kRecordTable[i].key;
        return out;
    }();
    return keys;
}

std::vector<std::string> RummyStatistics::GetStatisticsPrefixes() {
    // The order matters: the plain prefix is at index 0, the deal type's at index 1, and the modes
    // start at index 2. CreateStatisticsManager relies on that position to tell mode records from
    // the others.
    std::vector<std::string> out{"{0}", Join("{0}", Join("deal", DEAL_TYPES[0]))};
    const auto& modes = GetGameModePrefixes();
    out.insert(out.end(), modes.begin(), modes.end());
    return out;
}

const std::vector<std::string>& RummyStatistics::GetGameModePrefixes() {
    static const std::vector<std::string> prefixes = [] {
        std::vector<std::string> out;
        // Gives "{0}_<mode>_mode", which after filling equals what GetStatKeyForGameMode builds
        // for the same mode and base key.
        for (std::string_view mode : GAME_MODES) out.push_back(Join("{0}", ModePart(mode)));
        return out;
    }();
    return prefixes;
}

namespace {
// Looks a finished key up by its base key and calls make only on a miss, so the string joining is
// done once per entry. The entry is then kept in the given dictionary.
template <typename Make>
const std::string& CachedKey(RummyStatistics::KeyDictionary& keys, std::string_view baseKey,
                             const Make& make) {
    auto it = keys.find(baseKey);
    if (it == keys.end()) it = keys.emplace(std::string(baseKey), make()).first;
    return it->second;
}
// Finds or creates the dictionary for one mode or deal type. The outer container is a std::map,
// whose nodes do not move when others are added, so the returned reference stays usable.
RummyStatistics::KeyDictionary& DictionaryFor(
    std::map<std::string, RummyStatistics::KeyDictionary, std::less<>>& maps,
    std::string_view name) {
    auto it = maps.find(name);
    if (it == maps.end())
        it = maps.emplace(std::string(name), RummyStatistics::KeyDictionary{}).first;
    return it->second;
}
}  // namespace

RummyStatistics::KeyDictionary& RummyStatistics::GetKeyDictionaryForGameMode(
    std::string_view mode) {
    return DictionaryFor(modeKeys, mode);
}

RummyStatistics::KeyDictionary& RummyStatistics::GetKeyDictionaryForDealType(
    std::string_view dealType) {
    return DictionaryFor(dealTypeKeys, dealType);
}

// Gives "<base>_deal_<type>", cached per deal type. The outer dictionary separates the types,
// since the inner one is looked up by base key alone.
const std::string& RummyStatistics::GetStatKeyForDealType(std::string_view dealType,
                                                          std::string_view baseKey) {
    return CachedKey(GetKeyDictionaryForDealType(dealType), baseKey,
                     [&] { return Join(baseKey, Join("deal", dealType)); });
}

// Takes the load listener out while the base class loads and the records are checked, then puts it
// back and calls it once. A listener would otherwise be able to see values that are still out of
// range.
void RummyStatistics::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // The load's listener hears of the load once the records are checked.
    struct HeldListener {
        std::function<void(TBXStatistics&)>& slot;
        // Relies on slot being declared first: members are set up in that order, and this one
        // moves from it.
        std::function<void(TBXStatistics&)> held = std::move(slot);
        // Putting the listener back in the destructor means it is also restored if loading throws.
        ~HeldListener() { slot = std::move(held); }
    };
    {
        HeldListener listener{onLoadStatistics};
        // A moved-from std::function is not guaranteed to be empty, so the slot is cleared by hand
        // before the load can look at it.
        onLoadStatistics = nullptr;
        TBXStatistics::LoadMyData(reader);
        CheckLoadedModeRecords();
    }
    // By now the inner block has ended and the listener is back in its slot, so this call reaches
    // the caller's own function.
    if (onLoadStatistics) onLoadStatistics(*this);
}

void RummyStatistics::CheckLoadedModeRecords() {
    // Records of other tables (the report card's) are left as they loaded.
    for (const auto& record : GetRecords()) {
        // Records that are not of the single-int kind have no one stored number to hold against a
        // range.
        auto* single = dynamic_cast<KVT::Stats::SingleIntRecord*>(record.get());
        if (single == nullptr) continue;
        const std::string key = single->GetStorageKey();
        if (!kStoredKeys.Lists(key)) continue;
        // The raw number is read, so an unset record shows its mark here and the branch below can
        // tell which of the two marks to expect.
        const std::int32_t value = single->RawValue();
        // A record stored with its unset mark (the largest or the smallest
        // number) holds no value yet.
        if (!single->HasValidData()) {
            kStoredKeys.IsNotSet(key, value, value > 0 ? KVT::Stats::kIntMax : KVT::Stats::kIntMin);
            continue;
        }
        const std::int32_t kept = kStoredKeys.Clamp(key, value);
        // Written back only when the range changed it. A stored games-won count of -5 becomes 0,
        // and a high score of 2000000 becomes 1000000, while values in range are left untouched.
        if (kept != value) single->SetValue(kept);
    }
}

// Builds the records prefix by prefix, then the extra ones, and gives the whole list to the new
// object.
std::unique_ptr<RummyStatistics> RummyStatistics::CreateStatisticsManager(
    RummyStatisticsServices services, const ExtraRecordsFactory& extraRecords) {
    RecordList records;
    // For the extra-record factory: from a base key to the cumulative records of the separate
    // modes, in prefix order.
    std::map<std::string, std::vector<CumulativeRecord*>> modeCumulatives;
    const std::vector<std::string> prefixes = GetStatisticsPrefixes();
    for (std::size_t p = 0; p < prefixes.size(); ++p) {
        // Skips the lifetime and deal-type prefixes at 0 and 1. Their records count the same games
        // again, so including them would double what a sum over the modes shows.
        const bool isModePrefix = p >= 2;
        for (const BaseKeyKind& entry : kRecordTable) {
            auto record = MakeRecord(entry.kind, FillPrefix(prefixes[p], entry.key));
            if (isModePrefix) {
                if (auto* c = dynamic_cast<CumulativeRecord*>(record.get())) {
                    // Taken before the record is moved into the list. The pointer does not own the
                    // record, and it stays good because only the owner moves.
                    modeCumulatives[std::string(entry.key)].push_back(c);
                }
            }
            records.push_back(std::move(record));
        }
    }
    if (extraRecords) {
        // Extra records go after the table's. Since the base constructor keeps the first of two
        // equal keys, an extra one cannot replace a table record and leave the pointers above
        // dangling.
        for (auto& r : extraRecords(modeCumulatives)) records.push_back(std::move(r));
    }
    return std::unique_ptr<RummyStatistics>(
        new RummyStatistics(std::move(records), std::move(services)));
}

// ---- Keys ----

std::vector<std::string> RummyStatistics::GetKeysForDeal(const KVT::Stats::KVTStatisticsDeal& deal,
                                                         std::string_view baseKey) {
    const auto* rummyDeal = dynamic_cast<const RummyStatisticsDeal*>(&deal);
    // A deal of another type carries no mode or difficulty, so the base class's key layout is used
    // instead.
    if (!rummyDeal) return KVTStatistics::GetKeysForDeal(deal, baseKey);
    using T = KVT::Common::KVTDealBase::Type;
    // Daily deals are counted with the winning ones; other types, online games included, go to the
    // random key.
    const bool winning = rummyDeal->dealType == T::Winning || rummyDeal->dealType == T::Daily;
    std::string modeKey;
    // A deal without a mode leaves the third key empty. The list still has three entries, and the
    // update methods pass over a key that finds no record.
    if (const std::string_view mode = GameModeOf(*rummyDeal); !mode.empty()) {
        modeKey = CachedKey(GetKeyDictionaryForGameMode(mode), baseKey,
                            [&] { return GetStatKeyForGameMode(mode, baseKey); });
    }
    // Lifetime, deal type, mode: one update of a won game can therefore move three separate
    // records.
    return {std::string(baseKey),
            GetStatKeyForDealType(winning ? STAT_WINNING_DEAL : STAT_RANDOM_DEAL, baseKey),
            std::move(modeKey)};
}

// The checks are in order of priority, so a deal ends up in exactly one mode or in none.
std::string_view RummyStatistics::GameModeOf(const RummyStatisticsDeal& deal) {
    // The league flag is tested first, so a league deal stays in the league mode whatever its type
    // or difficulty.
    if (deal.isLeagueDeal) return LEAGUES_MODE;
    // Likewise an online deal is not split by difficulty.
    if (deal.dealType == KVT::Common::KVTDealBase::Type::OnlineGame) return ONLINE_MODE;
    switch (deal.difficulty) {
        case RummyStatisticsDifficulty::Hard:
            return RELAXED_HARD_MODE;
        case RummyStatisticsDifficulty::Normal:
            return RELAXED_NORMAL_MODE;
        case RummyStatisticsDifficulty::Other:
            break;
    }
    return {};
}

std::string RummyStatistics::GetStatKeyForGameMode(const RummyStatisticsDeal& deal,
                                                   std::string_view baseKey) {
    const std::string_view mode = GameModeOf(deal);
    // Without a mode the key is returned empty instead of being joined into one that belongs to no
    // mode.
    return mode.empty() ? std::string() : GetStatKeyForGameMode(mode, baseKey);
}

// Gives "<base>_<mode>_mode". It must stay in step with GetGameModePrefixes, or lookups would miss
// the records made at construction.
std::string RummyStatistics::GetStatKeyForGameMode(std::string_view mode,
                                                   std::string_view baseKey) {
    return Join(baseKey, ModePart(mode));
}

std::vector<std::string> RummyStatistics::GetListOfModeKeys() const {
    return {GAME_MODES.begin(), GAME_MODES.end()};
}

std::string RummyStatistics::BuildStatKeyForMode(std::string_view mode,
                                                 std::string_view key) const {
    return GetStatKeyForGameMode(mode, key);
}

// ---- Updates ----

void RummyStatistics::UpdateCumulativeRecord(const RummyStatisticsDeal& deal, std::int32_t value,
                                             std::string_view baseKey) {
    // This and the next three methods expand a base key through GetKeysForDeal and pass the list
    // to the base class's batch update. The per-key results are not used here.
    KVTStatistics::UpdateCumulativeRecord(value, GetKeysForDeal(deal, baseKey));
}
void RummyStatistics::UpdateMinMaxRecord(const RummyStatisticsDeal& deal, std::int32_t value,
                                         std::string_view baseKey) {
    KVTStatistics::UpdateMinMaxRecord(value, GetKeysForDeal(deal, baseKey));
}
void RummyStatistics::UpdateAverageRecord(const RummyStatisticsDeal& deal, std::int32_t value,
                                          std::string_view baseKey) {
    KVTStatistics::UpdateAverageRecord(value, GetKeysForDeal(deal, baseKey));
}
void RummyStatistics::UpdateIntRecord(const RummyStatisticsDeal& deal, std::int32_t value,
                                      std::string_view baseKey) {
    KVTStatistics::UpdateIntRecord(value, GetKeysForDeal(deal, baseKey));
}

void RummyStatistics::UpdateRoundStatistics(const RummyStatisticsDeal& deal,
                                            const RummyRoundRecord& state) {
    // Counts the round whatever its ending; the status then adds to at most one of the three
    // quality counters, and an unknown status adds to none.
    UpdateCumulativeRecord(deal, 1, STAT_ROUNDS_COMPLETED);
    if (state.roundEndStatusKey == "ROUND_END_EXCELLENT") {
        UpdateCumulativeRecord(deal, 1, STAT_EXCELLENT_ROUND);
    } else if (state.roundEndStatusKey == "ROUND_END_GREAT") {
        UpdateCumulativeRecord(deal, 1, STAT_GREAT_ROUND);
    } else if (state.roundEndStatusKey == "ROUND_END_GOOD") {
        UpdateCumulativeRecord(deal, 1, STAT_GOOD_ROUND);
    }
}

void RummyStatistics::UpdateGameplayStatistics(const RummyStatisticsDeal& deal,
                                               const RummyRoundRecord& state) {
    // Without a result the winner fields say nothing, so the three totals below are left alone and
    // the misuse is logged.
    if (!state.hasRoundResult) {
        KVT::Common::KVTLogger::LogError(
            "UpdateGameplayStatistics failed to update all records after a round finished! This "
            "function should not be called in the middle of a round.");
        return;
    }
    // Index 0 is counted as the player's win. The update runs with 0 as well, which adds nothing
    // to a cumulative total.
    UpdateCumulativeRecord(deal, state.winnerIndex == 0 ? 1 : 0, STAT_TOTAL_ROUNDS_WON);
    // An index of -1 means no winner here and adds to neither total: 2 adds one lost round, 0 adds
    // one won, -1 changes neither.
    UpdateCumulativeRecord(deal, state.winnerIndex != 0 && state.winnerIndex != -1 ? 1 : 0,
                           STAT_TOTAL_ROUNDS_LOST);
    UpdateCumulativeRecord(deal, state.isTie ? 1 : 0, STAT_OUT_OF_CARDS);
}

std::unique_ptr<KVT::Common::KVTGameWonResult> RummyStatistics::UpdateGameWonStatistics(
    const RummyStatisticsDeal& deal, const RummyRoundRecord& state) {
    // Despite its name this method takes every finished round, won or not. The round's own figures
    // go in first; the figures of a whole game follow only if the round ended the game.
    UpdateRoundStatistics(deal, state);
    UpdateGameplayStatistics(deal, state);

    const std::int32_t seconds = WholeSeconds(state.gameplayTimerSeconds);
    UpdateCumulativeRecord(deal, seconds, STAT_TOTAL_TIME);
    // The same call serves best and worst time: the record filed under the base key decides
    // whether a smaller or a larger number replaces the old one.
    UpdateMinMaxRecord(deal, seconds, STAT_BEST_ROUND_TIME);
    UpdateMinMaxRecord(deal, seconds, STAT_WORST_ROUND_TIME);
    UpdateAverageRecord(deal, seconds, STAT_AVG_ROUND_TIME);
    UpdateAverageRecord(deal, state.humanRoundScore, STAT_AVG_ROUND_SCORE);

    if (state.gameCompleted) {
        // Counts the opponents strictly ahead of the player, so a shared top score still counts as
        // first place. With 500 for the player and 450 and 500 for the others, the placement is 0.
        const auto placement =
            std::count_if(state.opponentTotalScores.begin(), state.opponentTotalScores.end(),
                          [&](std::int32_t score) { return score > state.humanTotalScore; });
        if (placement == 0) {
            UpdateCumulativeRecord(deal, 1, STAT_GAMES_WON);
            // Raised once per won game, while the line above may raise up to three records. It is
            // the plain counter that the base class's GetNumGamesEverWon returns.
            numGamesEverWon = KVT::Stats::SaturatingAdd(numGamesEverWon, 1);
            // Lifetime, deal type and mode have streaks of their own, so each goes up from its own
            // value. A lifetime streak of 6 becomes 7 while the mode's streak may go from 1 to 2.
            for (const std::string& key : GetKeysForDeal(deal, STAT_CURRENT_WINNING_STREAK)) {
                IntRecord* streak = GetIntRecord(key);
                // Also passes over the empty key of a deal without a mode. That matters below,
                // where substr would throw on a key shorter than the base key.
                if (!streak) continue;
                const std::int32_t next = KVT::Stats::SaturatingAdd(streak->value(), 1);
                // The record is given the new length, not a step of 1; a broken streak is written
                // as 0 in the same way.
                streak->Update(next);
                // Swaps the base key and keeps the rest, so a streak key ending in "_deal_winning"
                // leads to the longest-streak key with that ending. This works because
                // GetKeysForDeal puts the base key at the front.
                const std::string longestKey = std::string(STAT_LONGEST_WINNING_STREAK) +
                                               key.substr(STAT_CURRENT_WINNING_STREAK.size());
                if (auto* longest = GetMaximumRecord(longestKey)) longest->Update(next);
            }
        } else if (placement == 1) {
            UpdateCumulativeRecord(deal, 1, STAT_GAMES_LOST);
            UpdateIntRecord(deal, 0, STAT_CURRENT_WINNING_STREAK);
        }
        // Wins only, as their names say: a lost game without a hint is no win.
        if (placement == 0 && !state.hintUsed) UpdateCumulativeRecord(deal, 1, STAT_WINS_NO_HINTS);
        if (placement == 0 && !state.undoUsed) UpdateCumulativeRecord(deal, 1, STAT_WINS_NO_UNDO);
        // Game scores are recorded for any placement, since a lost game can still hold the
        // player's highest total.
        UpdateMinMaxRecord(deal, state.humanTotalScore, STAT_HIGH_SCORE);
        UpdateAverageRecord(deal, state.humanTotalScore, STAT_AVERAGE_SCORE);
        UpdateMinMaxRecord(deal, state.currentRoundIndex, STAT_MOST_ROUNDS_PER_GAME);
        UpdateAverageRecord(deal, state.currentRoundIndex, STAT_AVERAGE_ROUNDS_PER_GAME);
    }
    // Told last, so the listener sees the round and the game fully entered.
    if (onStatisticsUpdated) onStatisticsUpdated(*this);
    // The result is made of fixed zeros and falses; it carries nothing from the round.
    return std::make_unique<KVT::Common::KVTGameWonResult>(false, 0, 0, 0, 0, 0, false, false,
                                                           false);
}

// Records a game lost outside the round path: the loss, the end of the streak and the time spent.
// Round counts, scores and the best, worst and average round times stay as they were.
void RummyStatistics::UpdateGameLostStatistics(const RummyStatisticsDeal& deal,
                                               const RummyRoundRecord& state) {
    numGamesEverLost = KVT::Stats::SaturatingAdd(numGamesEverLost, 1);
    UpdateCumulativeRecord(deal, 1, STAT_GAMES_LOST);
    UpdateIntRecord(deal, 0, STAT_CURRENT_WINNING_STREAK);
    UpdateCumulativeRecord(deal, WholeSeconds(state.gameplayTimerSeconds), STAT_TOTAL_TIME);
    if (onStatisticsUpdated) onStatisticsUpdated(*this);
}

// Updates the lifetime records alone, because no deal is passed in from which a type or mode key
// could be built.
void RummyStatistics::UpdateOnlineMoveMadeStatisticsForAppUser(double seconds, bool isAutoMove) {
    if (isAutoMove) {
        KVTStatistics::UpdateCumulativeRecord(1, {std::string(STAT_TURN_CARD_PLAY_TIMERS_EXPIRED)});
    }
    // The average takes whole numbers, so the time is rounded first: 6.5 seconds enters as 6 and
    // 7.5 as 8. An automatic move is part of the average as well.
    KVTStatistics::UpdateAverageRecord(RoundHalfEven(seconds),
                                       {std::string(STAT_AVG_TURN_CARD_PLAY_TIME)});
}

// ---- Totals ----

std::int32_t RummyStatistics::ValueOf(std::string_view key) const {
    // A missing key, or a record that is not a single-int one, reads as 0, so sums and menu texts
    // need no check of their own.
    auto* r = GetSingleIntRecord(key);
    return r ? r->value() : 0;
}

std::int32_t RummyStatistics::GetTotalNumRummyGamesCompleted(bool includeLeaguesGames,
                                                             bool includeOnlineGames) const {
    std::int32_t total = 0;
    // Adds wins and losses from the mode records and not from the lifetime ones, because those
    // could not leave out the league or online games. With 10 won and 4 lost in one mode and 3 and
    // 2 in another, the total is 19.
    for (std::string_view mode : GAME_MODES) {
        if (mode == LEAGUES_MODE && !includeLeaguesGames) continue;
        if (mode == ONLINE_MODE && !includeOnlineGames) continue;
        total =
            KVT::Stats::SaturatingAdd(total, ValueOf(GetStatKeyForGameMode(mode, STAT_GAMES_WON)));
        total =
            KVT::Stats::SaturatingAdd(total, ValueOf(GetStatKeyForGameMode(mode, STAT_GAMES_LOST)));
    }
    return total;
}

std::int32_t RummyStatistics::GetTotalNumRummyRoundsCompleted() const {
    return GetSumRecordValueFromAllModes(STAT_ROUNDS_COMPLETED);
}

std::int32_t RummyStatistics::GetNumGamesWonByMode(const std::vector<std::string>& modes) const {
    std::int32_t total = 0;
    for (const std::string& mode : modes) {
        // Unknown names are passed over. A mode named twice is added twice, so callers should pass
        // distinct names.
        if (std::find(GAME_MODES.begin(), GAME_MODES.end(), mode) == GAME_MODES.end()) continue;
        total =
            KVT::Stats::SaturatingAdd(total, ValueOf(GetStatKeyForGameMode(mode, STAT_GAMES_WON)));
    }
    return total;
}

std::int32_t RummyStatistics::GetNumGamesEverReplayed() const {
    // The counter is 64 bits wide, and a plain cast of a larger value would wrap; it is held at
    // the 32-bit limits instead.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(numGamesReplayed, KVT::Stats::kIntMin, KVT::Stats::kIntMax));
}

void RummyStatistics::ResetGamesPlayed() {
    // The base class clears its part first. The lines here set plain counters only, so they leave
    // the won and lost records in place.
    TBXStatistics::ResetGamesPlayed();
    numGamesEverWon = numGamesEverLost = 0;
    numGamesReplayed = 0;
}

// ---- Analytics ----

void RummyStatistics::AddPlayerStatsToDictionary(KVT::Stats::KVTPlayerStats& d) {
    // The explicit float return matters: the dictionary's values are either ints or floats, and
    // this makes averages land as floats. A missing record gives 0.
    auto avg = [&](std::string_view key) -> float {
        auto* r = GetAverageRecord(key);
        return r ? r->value() : 0.0f;
    };
    d["stat_winsnohints"] = ValueOf(STAT_WINS_NO_HINTS);
    d["stat_winnoundos"] = ValueOf(STAT_WINS_NO_UNDO);
    d["stat_totaltime"] = ValueOf(STAT_TOTAL_TIME);
    d["stat_shortestroundtime"] = ValueOf(STAT_BEST_ROUND_TIME);
    d["stat_longestroundtime"] = ValueOf(STAT_WORST_ROUND_TIME);
    d["stat_averageroundtime"] = avg(STAT_AVG_ROUND_TIME);
    d["stat_averageroundscore"] = avg(STAT_AVG_ROUND_SCORE);
    d["stat_out_of_cards"] = ValueOf(STAT_OUT_OF_CARDS);
    d["stat_excellentround"] = ValueOf(STAT_EXCELLENT_ROUND);
    d["stat_greatround"] = ValueOf(STAT_GREAT_ROUND);
    d["stat_goodround"] = ValueOf(STAT_GOOD_ROUND);
    d["stat_move_card_timeout"] = ValueOf(STAT_TURN_CARD_PLAY_TIMERS_EXPIRED);
    d["stat_move_card_avgtime"] = avg(STAT_AVG_TURN_CARD_PLAY_TIME);
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSuffixes = {{
        {RELAXED_NORMAL_MODE, ""},
        {RELAXED_HARD_MODE, "_hardmode"},
        {LEAGUES_MODE, "_leagues"},
        {ONLINE_MODE, "_multiplayer"},
    }};
    // Plain names, not structured bindings: clang 14 cannot capture those.
    for (const auto& modeAndSuffix : kSuffixes) {
        // Ten figures are written per mode under the same names plus the mode's suffix, so the
        // hard mode's wins appear as "stat_totalwins_hardmode". Two modes with one suffix would
        // overwrite each other.
        const std::string_view mode = modeAndSuffix.first, suffix = modeAndSuffix.second;
        auto key = [&](std::string_view base) { return GetStatKeyForGameMode(mode, base); };
        auto name = [&](std::string_view stat) { return std::string(stat) + std::string(suffix); };
        const std::int32_t won = ValueOf(key(STAT_GAMES_WON));
        const std::int32_t lost = ValueOf(key(STAT_GAMES_LOST));
        d[name("stat_totalwins")] = won;
        d[name("stat_totallosses")] = lost;
        // Worked out from the two values just read, so completed games match wins plus losses in
        // the same report.
        d[name("stat_gamescompleted")] = KVT::Stats::SaturatingAdd(won, lost);
        d[name("stat_totalroundswon")] = ValueOf(key(STAT_TOTAL_ROUNDS_WON));
        d[name("stat_totalroundslost")] = ValueOf(key(STAT_TOTAL_ROUNDS_LOST));
        d[name("stat_roundscompleted")] = ValueOf(key(STAT_ROUNDS_COMPLETED));
        d[name("stat_currwinstreak")] = ValueOf(key(STAT_CURRENT_WINNING_STREAK));
        d[name("stat_highestwinstreak")] = ValueOf(key(STAT_LONGEST_WINNING_STREAK));
        d[name("stat_mostrounds")] = ValueOf(key(STAT_MOST_ROUNDS_PER_GAME));
        d[name("stat_avg_rounds")] = avg(key(STAT_AVERAGE_ROUNDS_PER_GAME));
    }
}

// ---- Statistics menu ----

void RummyStatistics::AddModeSection(std::vector<KVTStatisticsMenuEntry>& out,
                                     std::string_view mode) {
    // Ties a mode to its title key and to the setting that remembers whether its section is
    // folded.
    struct ModeTexts {
        std::string_view mode, titleKey, setting;
    };
    static constexpr std::array<ModeTexts, 4> kModes = {{
        {LEAGUES_MODE, "LEAGUES_MODE", "statisticsLeaguesModeHeaderCollapsed"},
        {RELAXED_NORMAL_MODE, "RELAXED_NORMAL_MODE", "statisticsNormalModeHeaderCollapsed"},
        {RELAXED_HARD_MODE, "RELAXED_HARD_MODE", "statisticsHardModeHeaderCollapsed"},
        {ONLINE_MODE, "STATS_TITLE_ONLINE", "statisticsOnlineModeHeaderCollapsed"},
    }};
    const auto it = std::find_if(kModes.begin(), kModes.end(),
                                 [&](const ModeTexts& m) { return m.mode == mode; });
    // A mode without a row adds nothing, neither header nor statistics.
    if (it == kModes.end()) return;
    const std::string setting(it->setting);

    KVTStatisticsMenuEntry header;
    header.kind = KVTStatisticsMenuEntry::Kind::Header;
    header.id = std::string(mode) + "_Mode_Statistics";
    header.nameKey = std::string(it->titleKey);
    // The getters and setters kept in the entries hold a pointer to this object, so the entries
    // must not be used after it is destroyed. Without a settings service the section shows as open
    // and folding it has no effect.
    header.getCollapsed = [this, setting] {
        return services.getSetting ? services.getSetting(setting) : false;
    };
    header.setCollapsed = [this, setting](bool collapsed) {
        if (services.setSetting) services.setSetting(setting, collapsed);
    };
    out.push_back(std::move(header));

    // Appends one value row; the kind is left at its default, which is a statistic. The text
    // function is stored and not called, so the value is read when the list asks for it.
    auto stat = [&](std::string id, std::string nameKey, std::function<std::string()> get) {
        KVTStatisticsMenuEntry e;
        e.id = std::move(id);
        e.nameKey = std::move(nameKey);
        e.getValue = std::move(get);
        out.push_back(std::move(e));
    };
    if (mode == LEAGUES_MODE) {
        // Comes from the league service and not from a record, so it shows as 0 while that service
        // is unset.
        stat("TOTAL_TIER_POINTS", "LEAGUES_SEASONS_TOTAL_TIER_POINTS", [this] {
            return KVT::Stats::FormatN0(services.totalTierPoints ? services.totalTierPoints() : 0);
        });
    }
    // Copied into a string that the value functions can own, since they run long after this call
    // has returned.
    const std::string m(mode);
    // Makes a function that rebuilds the mode key and reads the record at display time. The base
    // key is held as a view, so it must refer to text that stays alive, as the class's constants
    // do.
    auto intStat = [this, m](std::string_view base) {
        return [this, m, base] {
            return KVT::Stats::FormatN0(ValueOf(GetStatKeyForGameMode(m, base)));
        };
    };
    // Averages need their own reader because ValueOf looks for single-int records; a missing
    // record shows as 0 with two decimals.
    auto avgStat = [this, m](std::string_view base) {
        return [this, m, base] {
            auto* r = GetAverageRecord(GetStatKeyForGameMode(m, base));
            return KVT::Stats::FormatN2(r ? r->value() : 0.0f);
        };
    };
    // The percentage is of wins plus losses in this mode: 30 won and 10 lost is shown as 30 with
    // 75 percent.
    stat("GAMES_WON", "STAT_GAMES_WON", [this, m] {
        const std::int32_t won = ValueOf(GetStatKeyForGameMode(m, STAT_GAMES_WON));
        const std::int32_t lost = ValueOf(GetStatKeyForGameMode(m, STAT_GAMES_LOST));
        return FormatStatValueStringWithPercent(won, KVT::Stats::SaturatingAdd(won, lost));
    });
    stat("GAMES_LOST", "STAT_GAMES_LOST", intStat(STAT_GAMES_LOST));
    stat("ROUNDS_COMPLETED", "STAT_ROUNDS_COMPLETED", intStat(STAT_ROUNDS_COMPLETED));
    stat("HIGH_SCORE", "STAT_HIGH_SCORE", intStat(STAT_HIGH_SCORE));
    stat("AVERAGE_SCORE", "STAT_AVERAGE_SCORE", avgStat(STAT_AVERAGE_SCORE));
    stat("CURRENT_WINNING_STREAK", "STAT_CURRENT_WINNING_STREAK",
         intStat(STAT_CURRENT_WINNING_STREAK));
    stat("LONGEST_WINNING_STREAK", "STAT_LONGEST_WINNING_STREAK",
         intStat(STAT_LONGEST_WINNING_STREAK));
    stat("MOST_ROUNDS_PER_GAME", "STAT_MOST_ROUNDS_PER_GAME", intStat(STAT_MOST_ROUNDS_PER_GAME));
    stat("AVERAGE_ROUNDS_PER_GAME", "STAT_AVERAGE_ROUNDS_PER_GAME",
         avgStat(STAT_AVERAGE_ROUNDS_PER_GAME));
}

std::vector<KVTStatisticsMenuEntry> RummyStatistics::GetEntriesForStatisticsMenu() {
    std::vector<KVTStatisticsMenuEntry> out;
    // The relaxed modes are the games this build plays, so they always list
    // (leaving them out left the screen empty without leagues or online play).
    for (std::string_view mode : GAME_MODES) {
        // An unset check counts as switched off, so this section appears only when the service
        // exists and says yes. The same holds for leagues and levelling below.
        if (mode == ONLINE_MODE && !(services.onlineEnabled && services.onlineEnabled())) continue;
        if (mode == LEAGUES_MODE && !(services.leaguesEnabled && services.leaguesEnabled()))
            continue;
        AddModeSection(out, mode);
    }
    if (services.progressionEnabled && services.progressionEnabled()) {
        KVTStatisticsMenuEntry header;
        header.kind = KVTStatisticsMenuEntry::Kind::Header;
        header.id = "LEVELING";
        header.nameKey = "LEVELING";
        header.getCollapsed = [this] {
            return services.getSetting ? services.getSetting("statisticsLevelingHeaderCollapsed")
                                       : false;
        };
        header.setCollapsed = [this](bool collapsed) {
            if (services.setSetting)
                services.setSetting("statisticsLevelingHeaderCollapsed", collapsed);
        };
        out.push_back(std::move(header));
        // The id doubles as the name key here. An empty function is accepted and shows as 0.
        auto add = [&](const char* id, std::function<std::int64_t()> get) {
            KVTStatisticsMenuEntry e;
            e.id = id;
            e.nameKey = id;
            e.getValue = [get = std::move(get)] { return KVT::Stats::FormatN0(get ? get() : 0); };
            out.push_back(std::move(e));
        };
        // Wrapped so that the service is looked up when the row is shown and the level is widened
        // to the 64-bit type the rows use.
        add("LEVEL",
            [this]() -> std::int64_t { return services.playerLevel ? services.playerLevel() : 0; });
        // This function and the next are copied as they are now, so replacing the service later
        // does not change a menu already built.
        add("TOTAL_XP", services.totalXp);
        add("XP_TO_NEXT_LEVEL", services.xpToNextLevel);
    }
    return out;
}

// ---- Percent texts ----

std::int32_t RummyStatistics::GetPercentAsInteger(std::int32_t value, std::int32_t denominator) {
    // No games yet gives 0 percent and avoids a division by zero.
    if (denominator == 0) return 0;
    // Divides as doubles, since whole-number division would give 0 for anything under 100 percent.
    // The cast drops the fraction, so 2 of 3 gives 66.
    return static_cast<std::int32_t>(static_cast<double>(value) / denominator * 100.0);
}

std::string RummyStatistics::FormatStatValueStringWithPercent(std::int32_t value,
                                                              std::int32_t denominator) {
    // A part larger than its whole points to two records out of step. It is reported, but the text
    // is still made, so 5 of 4 comes out as 125 percent.
    if (denominator < value) {
        KVT::Common::KVTLogger::LogError(
            "[Statistics] Percent formatted stat value greater than denominator. Are both stats "
            "being updated correctly?");
    }
    const double fraction = denominator == 0 ? 0.0 : static_cast<double>(value) / denominator;
    // The order is fixed by the format's slots: the count fills the first and the percentage,
    // without decimals, the second.
    const std::string args[2] = {KVT::Stats::FormatN0(value),
                                 KVT::Stats::FormatPercent(fraction, 0)};
    return KVT::Common::FormatCompositeLenient(PERCENT_STAT_FORMAT, args);
}

std::string RummyStatistics::GetCumulativeRecordValueStringWithPercent(
    std::string_view valueKey, std::string_view denominatorKey) const {
    // Missing records read as 0 on either side, so an unknown denominator gives 0 percent, and a
    // value above 0 is then logged as larger than its denominator.
    return FormatStatValueStringWithPercent(ValueOf(valueKey), ValueOf(denominatorKey));
}

}  // namespace Rummy::Stats
