// A headless series of won, lost and forfeited games in every mode, fed
// through the round and forfeit records, checked against values worked out by
// hand for the 24 base keys under each prefix, before and after a reload.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/util/KVTCulture.h"
#include "player/statistics/RummyStatistics.h"

namespace {

using Rummy::Stats::RummyRoundRecord;
using Rummy::Stats::RummyStatistics;
using Rummy::Stats::RummyStatisticsDeal;
using Rummy::Stats::RummyStatisticsDifficulty;
using Type = KVT::Common::KVTDealBase::Type;

// The mode a deal counts under is not a field of its own; it follows from the type, the league
// flag and the difficulty together. The defaults give a random, non-league deal, which falls under
// the mode of its difficulty.
RummyStatisticsDeal Deal(RummyStatisticsDifficulty difficulty, bool league = false,
                         Type type = Type::Random) {
    RummyStatisticsDeal d;
    d.dealType = type;
    d.isLeagueDeal = league;
    d.difficulty = difficulty;
    return d;
}

// Winner 0 is the person, a higher index an opponent and -1 nobody. The seconds keep their
// fraction here because the statistics drop it: 65.7 has to count as 65 in the expected totals.
RummyRoundRecord Round(int winner, double seconds, int roundScore, const char* status = "") {
    RummyRoundRecord r;
    r.winnerIndex = winner;
    r.gameplayTimerSeconds = seconds;
    r.humanRoundScore = roundScore;
    r.roundEndStatusKey = status;
    return r;
}

// Turns a round into the one that ends its game, so a single record feeds both the round counters
// and the game counters. The record is taken by value, which leaves the caller's round untouched.
// The total is given rather than summed, so it has to match the earlier rounds by hand: game D's
// 105 is 45 + 60.
RummyRoundRecord Final(RummyRoundRecord r, int total, std::vector<int> opponents, bool hint,
                       bool undo, int roundIndex) {
    r.gameCompleted = true;
    r.humanTotalScore = total;
    r.opponentTotalScores = std::move(opponents);
    r.hintUsed = hint;
    r.undoUsed = undo;
    r.currentRoundIndex = roundIndex;
    // Replaces whatever status the round was built with, so a status passed to Round is lost once
    // it goes through Final.
    r.roundEndStatusKey = "GAME_COMPLETE";
    return r;
}

// The order of the games matters for the streaks. Over all games the current streak runs 0 after
// A, 1 after B, 0 after the forfeit C, 1 after D, still 1 after the third place in E, and 2 after
// F.
void PlaySeries(RummyStatistics& s) {
    const auto normal = Deal(RummyStatisticsDifficulty::Normal);
    const auto hard = Deal(RummyStatisticsDifficulty::Hard);
    // Hard on purpose: a league deal has to count under leagues and not under its difficulty, so
    // none of D's rounds may show up in kHard.
    const auto league = Deal(RummyStatisticsDifficulty::Hard, true);
    // The online type also outranks the difficulty. E's two rounds are absent from kNormal, which
    // counts four rounds: two from A and one each from B and F.
    const auto online = Deal(RummyStatisticsDifficulty::Normal, false, Type::OnlineGame);
    // A: normal, lost (second of two).
    s.UpdateGameWonStatistics(normal, Round(0, 65.7, 30, "ROUND_END_GREAT"));
    s.UpdateGameWonStatistics(normal, Final(Round(1, 40.2, 0), 30, {45}, false, true, 2));
    // B: normal, won on a tie for the top.
    s.UpdateGameWonStatistics(normal, Final(Round(0, 120.9, 100), 100, {20, 100}, true, false, 1));
    // C: hard, a round that ran out of cards, then forfeited.
    RummyRoundRecord tie = Round(-1, 50.0, 0, "ROUND_END_TIED");
    // A tied round with no winner counts as completed but as neither won nor lost, so kHard holds
    // one completed round beside zeros for rounds won and lost.
    tie.isTie = true;
    s.UpdateGameWonStatistics(hard, tie);
    // The forfeited round adds its time to the total only: 50 + 10 = 60 seconds, while the
    // shortest, longest and average round time all stay at 50 and the completed rounds stay at
    // one.
    s.UpdateGameLostStatistics(hard, Round(-1, 10.5, 0));
    // D: league, won.
    s.UpdateGameWonStatistics(league, Round(0, 45.0, 45, "ROUND_END_EXCELLENT"));
    s.UpdateGameWonStatistics(league, Final(Round(0, 90.0, 60), 105, {10}, false, false, 2));
    // E: online, third of three.
    s.UpdateGameWonStatistics(online, Round(0, 20.0, 20, "ROUND_END_GOOD"));
    s.UpdateGameWonStatistics(online, Final(Round(2, 70.0, 5), 25, {50, 30}, false, false, 2));
    // F: normal, won.
    s.UpdateGameWonStatistics(normal, Final(Round(0, 30.0, 70), 70, {10}, true, true, 1));
}

// Expected value (average records: the float average) and data flag of the
// 24 base keys, in table order.
struct Expect {
    double value;
    bool data;
};
using Column = std::array<Expect, 24>;
// The zero is compared as well as the flag, so a record without data must still read 0, even a
// minimum or maximum that stores a marker.
constexpr Expect N{0, false};  // never updated

// Average score is (30 + 100 + 70) / 3 and average rounds (2 + 1 + 1) / 3. The time is 65 + 40 +
// 120 + 30 = 255 with each round's fraction dropped first, so the average over four rounds is
// 63.75. The round scores 30, 0, 100 and 70 average 50.
const Column kNormal = {{{2, 1},   {1, 1},     {4, 1}, {100, 1},     {200.0 / 3, 1},
                         {2, 1},   {2, 1},     {2, 1}, {4.0 / 3, 1}, {0, 1},
                         N,        {1, 1},     N,      {3, 1},       {1, 1},
                         N,        N,          {1, 1}, {255, 1},     {30, 1},
                         {120, 1}, {63.75, 1}, N,      {50, 1}}};
// No hard game reached a final score, so the score and rounds-per-game records have no data. The
// forfeit does set the current streak to a real 0, while the longest streak stays untouched.
const Column kHard = {{N, {1, 1}, {1, 1},  N,       N,       {0, 1},  N,      N,
                       N, {1, 1}, N,       N,       N,       {0, 1},  {0, 1}, N,
                       N, N,      {60, 1}, {50, 1}, {50, 1}, {50, 1}, N,      {0, 1}}};
// Only game D: 45 + 90 = 135 seconds over two rounds gives 67.5, and the round scores 45 and 60
// give 52.5.
const Column kLeagues = {{{1, 1},   N,       {2, 1},  {105, 1},  {105, 1}, {1, 1},
                          {1, 1},   {2, 1},  {2, 1},  {0, 1},    {1, 1},   N,
                          N,        {2, 1},  {0, 1},  N,         {1, 1},   {1, 1},
                          {135, 1}, {45, 1}, {90, 1}, {67.5, 1}, N,        {52.5, 1}}};
// Only game E. Third place is neither a win nor a loss, so both counters and both streaks have no
// data, although the final score of 25 and the two rounds are recorded.
const Column kOnline = {{N,      N,      {2, 1},  {25, 1}, {25, 1}, N,       N,      {2, 1},
                         {2, 1}, {0, 1}, N,       N,       {1, 1},  {1, 1},  {1, 1}, N,
                         N,      N,      {90, 1}, {20, 1}, {70, 1}, {45, 1}, N,      {12.5, 1}}};
// Averages are taken over the raw games and rounds, not over the mode averages: score 330 / 5 = 66
// and rounds 8 / 5 = 1.6, both without the forfeited game. Total time is 255 + 60 + 135 + 90 =
// 540, but the average round time uses 530 / 9, since the 10 forfeited seconds belong to no
// completed round.
const Column kAll = {
    {{3, 1},   {2, 1}, {9, 1},   {105, 1}, {66, 1},  {2, 1},         {2, 1}, {2, 1},
     {1.6, 1}, {1, 1}, {1, 1},   {1, 1},   {1, 1},   {6, 1},         {2, 1}, N,
     {1, 1},   {2, 1}, {540, 1}, {20, 1},  {120, 1}, {530.0 / 9, 1}, N,      {330.0 / 9, 1}}};

// After a reload, a counter that was never updated has data: it saved 0, which
// is no unset marker. Minimum, maximum and average records stay without data.
void CheckColumn(const RummyStatistics& s, const std::string& prefix, const Column& expected,
                 bool reloaded) {
    const auto& keys = RummyStatistics::BaseKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The placeholder "{0}" is three characters long, so what follows it is the suffix:
        // "{0}_hard_mode" turns "gamesWon" into "gamesWon_hard_mode".
        const std::string key =
            prefix == "{0}" ? std::string(keys[i]) : std::string(keys[i]) + prefix.substr(3);
        SCOPED_TRACE(key);
        const auto* record = s.GetRecord(key);
        // A failed assertion leaves only this function, so one missing record ends its column
        // while CheckAll goes on with the next.
        ASSERT_NE(record, nullptr);
        // Minimum and maximum records also answer to the single-integer lookup, so they have to be
        // ruled out to leave the plain counters.
        const bool counter =
            s.GetSingleIntRecord(key) && !s.GetRecordOfKind<KVT::Stats::MinMaxRecord>(key);
        EXPECT_EQ(record->HasValidData(), expected[i].data || (reloaded && counter));
        // Average records are not read through the single-integer lookup. Their value is a float,
        // so thirds such as 200 / 3 need a tolerance, while the integers below must match exactly.
        if (auto* avg = s.GetAverageRecord(key)) {
            EXPECT_NEAR(avg->value(), expected[i].value, 1e-4);
        } else {
            EXPECT_EQ(s.GetSingleIntRecord(key)->value(), expected[i].value);
        }
    }
}

void CheckAll(const RummyStatistics& s, bool reloaded) {
    CheckColumn(s, "{0}", kAll, reloaded);
    // The same column as for all games, online game E included: the nine rounds here count its
    // two, so an online deal also falls under the random deal kind.
    CheckColumn(s, "{0}_deal_random", kAll, reloaded);
    CheckColumn(s, "{0}_leagues_mode", kLeagues, reloaded);
    CheckColumn(s, "{0}_normal_mode", kNormal, reloaded);
    CheckColumn(s, "{0}_hard_mode", kHard, reloaded);
    CheckColumn(s, "{0}_online_mode", kOnline, reloaded);
    EXPECT_EQ(s.GetNumGamesEverWon(), 3);
    EXPECT_EQ(s.GetNumGamesEverLost(), 1);  // only the forfeit raises it
}

TEST(RummyStatisticsSeries, MatchesHandWorkedValuesAndSurvivesReload) {
    auto stats = RummyStatistics::CreateStatisticsManager();
    // Six prefixes (all games, random deals and four modes) with 24 keys each make 144 records.
    // The fixed count also guards the columns, which are matched to the base keys by position.
    ASSERT_EQ(stats->GetRecords().size(), 24u * 6u + 1u);  // plus "LifetimeRVWatched"
    PlaySeries(*stats);
    CheckAll(*stats, false);
    EXPECT_EQ(stats->GetTotalNumRummyGamesCompleted(true, true), 5);
    EXPECT_EQ(stats->GetTotalNumRummyGamesCompleted(false, false), 4);
    EXPECT_EQ(stats->GetTotalNumRummyRoundsCompleted(), 9);
    // Normal gives 2 and leagues 1. An unknown mode name adds nothing and does not fail.
    EXPECT_EQ(stats->GetNumGamesWonByMode({"normal", "leagues", "nonsense"}), 3);
    // The integer form rounds: the stored average is 67.5.
    EXPECT_EQ(stats->GetAverageRecord("avgRoundTime_leagues_mode")->intValue(), 68);

    KVT::Common::KVTDictionaryStorage store;
    stats->SaveMyData(store);
    // An unset maximum is saved as its marker and not as 0, which is how a reload can tell that no
    // hard game was ever scored. In memory the same record reads 0.
    EXPECT_EQ(store.GetInt("KVTStat.highScore_hard_mode", 0), KVT::Stats::kIntMin);
    EXPECT_EQ(store.GetInt("KVTStat.bestRoundTime_online_mode", 0), 20);
    // An average that was never updated writes no sum at all.
    EXPECT_FALSE(store.HasKey("KVTStat.avgTurnCardPlayTimeSum"));
    auto reloaded = RummyStatistics::CreateStatisticsManager();
    // Loading goes into a fresh manager, so whatever the second check finds came through the
    // store.
    reloaded->LoadMyData(store);
    CheckAll(*reloaded, true);
}

// The menu's rows of one section: its header, then the nine stat rows.
std::vector<std::string> Section(const std::string& header, bool tierPoints = false) {
    std::vector<std::string> ids{header};
    if (tierPoints) ids.push_back("TOTAL_TIER_POINTS");
    for (const char* id : {"GAMES_WON", "GAMES_LOST", "ROUNDS_COMPLETED", "HIGH_SCORE",
                           "AVERAGE_SCORE", "CURRENT_WINNING_STREAK", "LONGEST_WINNING_STREAK",
                           "MOST_ROUNDS_PER_GAME", "AVERAGE_ROUNDS_PER_GAME"})
        ids.push_back(id);
    return ids;
}

// The row ids repeat from section to section, so the order is kept in a plain list and the values
// are looked up by section and row together.
struct MenuRows {
    std::vector<std::string> ids;
    // A row's value by section header and row id.
    std::map<std::string, std::string> values;
};

MenuRows Rows(const std::vector<KVT::Stats::KVTStatisticsMenuEntry>& entries) {
    MenuRows rows;
    std::string header;
    for (const auto& e : entries) {
        rows.ids.push_back(e.id);
        // The header is switched before its value is read, so each later row is filed under the
        // section it stands in, as in "LEVELING/LEVEL".
        if (e.kind == KVT::Stats::KVTStatisticsMenuEntry::Kind::Header) header = e.id;
        if (e.getValue) rows.values[header + "/" + e.id] = e.getValue();
    }
    return rows;
}

TEST(RummyStatisticsSeries, MenuListsTheLeagueSectionAndLeveling) {
    // The grouping in "12,345" and the decimal point in "105.00" depend on the current culture, so
    // it is fixed before any row text is made.
    KVT::Common::KVTCulture::SetCurrent(KVT::Common::KVTCulture("en-US"));
    std::map<std::string, bool, std::less<>> settings;
    Rummy::Stats::RummyStatisticsServices services;
    services.leaguesEnabled = [] { return true; };
    services.totalTierPoints = [] { return std::int64_t{12345}; };
    services.progressionEnabled = [] { return true; };
    services.playerLevel = [] { return 7; };
    // Both setting callbacks work on the local map by reference. The map is declared before the
    // statistics and so outlives them.
    services.getSetting = [&](std::string_view k) { return settings[std::string(k)]; };
    services.setSetting = [&](std::string_view k, bool v) { settings[std::string(k)] = v; };
    auto stats = RummyStatistics::CreateStatisticsManager(services);
    PlaySeries(*stats);
    // No online section is expected, although the series holds an online game: these services set
    // nothing for online play.
    const auto entries = stats->GetEntriesForStatisticsMenu();
    const MenuRows rows = Rows(entries);
    std::vector<std::string> expected = Section("leagues_Mode_Statistics", true);
    for (const char* mode : {"normal_Mode_Statistics", "hard_Mode_Statistics"})
        for (const auto& id : Section(mode)) expected.push_back(id);
    for (const char* id : {"LEVELING", "LEVEL", "TOTAL_XP", "XP_TO_NEXT_LEVEL"})
        expected.push_back(id);
    EXPECT_EQ(rows.ids, expected);
    EXPECT_EQ(rows.values.at("leagues_Mode_Statistics/TOTAL_TIER_POINTS"), "12,345");
    EXPECT_EQ(rows.values.at("leagues_Mode_Statistics/GAMES_WON"), "1 (100%)");
    EXPECT_EQ(rows.values.at("leagues_Mode_Statistics/HIGH_SCORE"), "105");
    EXPECT_EQ(rows.values.at("leagues_Mode_Statistics/AVERAGE_SCORE"), "105.00");
    EXPECT_EQ(rows.values.at("LEVELING/LEVEL"), "7");
    // The first entry is the league header. Collapsing it has to go through the settings callback
    // under its own key, and reading it back uses the same map.
    entries.front().setCollapsed(true);
    EXPECT_TRUE(settings["statisticsLeaguesModeHeaderCollapsed"]);
    EXPECT_TRUE(entries.front().getCollapsed());
}

// Without leagues, online play or progression the relaxed games still list:
// the screen shows the normal and hard sections with the games played.
TEST(RummyStatisticsSeries, MenuListsTheRelaxedModesWithThePlayedGames) {
    KVT::Common::KVTCulture::SetCurrent(KVT::Common::KVTCulture("en-US"));
    auto stats = RummyStatistics::CreateStatisticsManager();
    PlaySeries(*stats);
    const MenuRows rows = Rows(stats->GetEntriesForStatisticsMenu());
    std::vector<std::string> expected = Section("normal_Mode_Statistics");
    for (const auto& id : Section("hard_Mode_Statistics")) expected.push_back(id);
    EXPECT_EQ(rows.ids, expected);
    struct Case {
        const char* row;
        const char* value;
    };
    // The share of games won is 2 of 3, shown rounded as 67%. The hard rows count the forfeit as a
    // loss and only the tied round as completed.
    for (const Case c : {Case{"normal_Mode_Statistics/GAMES_WON", "2 (67%)"},
                         Case{"normal_Mode_Statistics/GAMES_LOST", "1"},
                         Case{"normal_Mode_Statistics/ROUNDS_COMPLETED", "4"},
                         Case{"normal_Mode_Statistics/HIGH_SCORE", "100"},
                         Case{"normal_Mode_Statistics/CURRENT_WINNING_STREAK", "2"},
                         Case{"hard_Mode_Statistics/GAMES_LOST", "1"},
                         Case{"hard_Mode_Statistics/ROUNDS_COMPLETED", "1"}})
        EXPECT_EQ(rows.values.at(c.row), c.value) << c.row;
}

TEST(RummyStatisticsSeries, AnalyticsStatsUseModeSuffixes) {
    auto stats = RummyStatistics::CreateStatisticsManager();
    PlaySeries(*stats);
    KVT::Stats::KVTPlayerStats d;
    stats->AddPlayerStatsToDictionary(d);
    EXPECT_EQ(std::get<std::int32_t>(d["stat_totaltime"]), 540);
    // This is the normal mode's count; over all modes three games were won.
    EXPECT_EQ(std::get<std::int32_t>(d["stat_totalwins"]), 2);
    // The one hard game was forfeited, so a forfeit counts as a completed game here.
    EXPECT_EQ(std::get<std::int32_t>(d["stat_gamescompleted_hardmode"]), 1);
    EXPECT_EQ(std::get<std::int32_t>(d["stat_totalroundslost_multiplayer"]), 1);
    EXPECT_FLOAT_EQ(std::get<float>(d["stat_avg_rounds_leagues"]), 2.0f);
    EXPECT_EQ(d.count("stat_RV_watched"), 0u);
}

TEST(RummyStatisticsSeries, GradesAndModeKeys) {
    auto stats = RummyStatistics::CreateStatisticsManager();
    const auto normal = Deal(RummyStatisticsDifficulty::Normal);
    EXPECT_EQ(RummyStatistics::GetStatKeyForGameMode(normal, "gamesWon"), "gamesWon_normal_mode");
    EXPECT_EQ(RummyStatistics::GetStatKeyForGameMode(Deal(RummyStatisticsDifficulty::Other), "x"),
              "");
    EXPECT_EQ(
        stats->GetKeysForDeal(normal, "gamesWon"),
        (std::vector<std::string>{"gamesWon", "gamesWon_deal_random", "gamesWon_normal_mode"}));
    // The keys asked for are kept per mode and per deal kind.
    EXPECT_EQ(stats->GetKeyDictionaryForGameMode("normal").at("gamesWon"), "gamesWon_normal_mode");
    EXPECT_EQ(stats->GetKeyDictionaryForDealType("random").at("gamesWon"), "gamesWon_deal_random");
    // Comparing addresses shows that the lookup hands out the stored entry itself and not a copy.
    EXPECT_EQ(&stats->GetStatKeyForDealType("random", "gamesWon"),
              &stats->GetKeyDictionaryForDealType("random").at("gamesWon"));
    // Nothing has asked for a hard key yet: entries are made on demand, not filled in up front.
    EXPECT_TRUE(stats->GetKeyDictionaryForGameMode("hard").empty());
    EXPECT_EQ(RummyStatistics::GetGameModePrefixes(),
              (std::vector<std::string>{"{0}_leagues_mode", "{0}_normal_mode", "{0}_hard_mode",
                                        "{0}_online_mode"}));
    // A deal of no mode still counts under all games.
    stats->UpdateGameWonStatistics(Deal(RummyStatisticsDifficulty::Other), Round(0, 1, 1));
    EXPECT_EQ(stats->GetCumulativeRecord("roundsCompleted")->value(), 1);
    // This total is built from the modes, so a round of no mode is missing from it although the
    // record for all games counts it.
    EXPECT_EQ(stats->GetTotalNumRummyRoundsCompleted(), 0);
    // A missing round result skips the gameplay records with the error line.
    RummyRoundRecord noResult = Round(0, 1, 1);
    noResult.hasRoundResult = false;
    stats->UpdateGameWonStatistics(normal, noResult);
    EXPECT_FALSE(stats->GetRecord("roundsWon_normal_mode")->HasValidData());
    // The round still counts as completed without a result; only the record of who won it is left
    // out.
    EXPECT_EQ(stats->GetCumulativeRecord("roundsCompleted_normal_mode")->value(), 1);
}

// A completed game counts by the person's place: first (a tie for the top
// too) is a win, second a loss that ends the streak, third neither and the
// streak is kept. The two "wins without" counters count wins only, and a
// count already stored is taken as it stands.
TEST(RummyStatisticsSeries, WinsWithoutHintsOrUndoCountWonGamesOnly) {
    struct Case {
        const char* place;
        std::vector<int> opponents;
        int won, lost, streak, winsWithout;
    };
    for (const Case& c :
         {Case{"first", {50, 70}, 1, 0, 3, 6}, Case{"tied first", {80, 80}, 1, 0, 3, 6},
          Case{"second", {90, 50}, 0, 1, 0, 5}, Case{"third", {90, 85}, 0, 0, 2, 5}}) {
        SCOPED_TRACE(c.place);
        KVT::Common::KVTDictionaryStorage store;
        // Only the keys for all games are stored beforehand. The mode counter therefore starts at
        // 0, which is why the last check takes the 5 off again.
        store.SetInt("KVTStat.winsNoHints", 5);
        store.SetInt("KVTStat.winsNoUndo", 5);
        store.SetInt("KVTStat.currentWinningStreak", 2);
        auto stats = RummyStatistics::CreateStatisticsManager();
        stats->LoadMyData(store);
        stats->UpdateGameWonStatistics(Deal(RummyStatisticsDifficulty::Normal),
                                       Final(Round(1, 30.0, 0), 80, c.opponents, false, false, 3));
        EXPECT_EQ(stats->GetCumulativeRecord("gamesWon")->value(), c.won);
        EXPECT_EQ(stats->GetCumulativeRecord("gamesLost")->value(), c.lost);
        EXPECT_EQ(stats->GetSingleIntRecord("currentWinningStreak")->value(), c.streak);
        EXPECT_EQ(stats->GetCumulativeRecord("winsNoHints")->value(), c.winsWithout);
        EXPECT_EQ(stats->GetCumulativeRecord("winsNoUndo")->value(), c.winsWithout);
        EXPECT_EQ(stats->GetCumulativeRecord("winsNoHints_normal_mode")->value(),
                  c.winsWithout - 5);
    }
}

TEST(RummyStatisticsSeries, PercentText) {
    KVT::Common::KVTCulture::SetCurrent(KVT::Common::KVTCulture("en-US"));
    EXPECT_EQ(RummyStatistics::FormatStatValueStringWithPercent(1, 3), "1 (33%)");
    // With no games the percentage is 0 instead of a division by zero.
    EXPECT_EQ(RummyStatistics::FormatStatValueStringWithPercent(0, 0), "0 (0%)");
    // The integer form cuts off 66.67 to 66, whereas the menu text rounds the same share to 67%.
    EXPECT_EQ(RummyStatistics::GetPercentAsInteger(2, 3), 66);
    EXPECT_EQ(RummyStatistics::GetPercentAsInteger(2, 0), 0);
}

}  // namespace
