/*
 * Runs a promotion contest over a dated frame: each simulated rival gets a target score and a time
 * to reach it, and its points move along that path. Targets build on the user's recent activity,
 * failed promotions in a row and score at the frame's start, so the frame must be reset before
 * PopulateGeneralAndChallengerBots deals them out. UpdateBotsPoints advances rivals by the clock,
 * and chase mode raises lagging targets once the user catches the highest or time runs short.
 * After the end, the first places of the sorted roster form the list CanPromotePlayer consults.
 */
#include "competition/leagues/champions/TBXLeaguesChampionsPromotionZoneLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "competition/leagues/champions/TBXLeaguesParticipantChampionsData.h"
#include "competition/services/TBXILeaguesGameLogic.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"

namespace TBX::Leagues {

using KVT::System::DateTime;
using KVT::System::TimeSpan;

namespace {

DateTime Now() {
    return KVT::Common::KVTDateTime::Now();
}

double Minutes(TimeSpan span) {
    return static_cast<double>(span.Ticks()) / static_cast<double>(TimeSpan::TicksPerMinute);
}

// Only NaN differs from itself, and it becomes 0. Other values are clamped before the cast,
// because converting an out-of-range double to an int is undefined; 3e9 comes out as 2147483647,
// and fractions are cut towards zero.
std::int32_t Saturate(double value) {
    if (!(value == value)) return 0;
    return static_cast<std::int32_t>(std::clamp<double>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::string HistoryKey(std::size_t index) {
    return std::string(TBXLeaguesChampionsPromotionZoneLogic::KEY_HISTORY_PREFIX) +
           std::to_string(index);
}

}  // namespace

TBXLeaguesChampionsPromotionZoneLogic::TBXLeaguesChampionsPromotionZoneLogic(
    TBXLeaguesChampionsManager& champions, TBXLeaguesChampionsBotPointsDistributionConfig config)
    : botPointsConfig(std::move(config)), champions_(champions) {}

TBXLeaguesManager& TBXLeaguesChampionsPromotionZoneLogic::Leagues() const {
    return champions_.leaguesManager();
}

std::shared_ptr<TBXChampionsTierDefinition> TBXLeaguesChampionsPromotionZoneLogic::CurrentTier()
    const {
    return champions_.GetCurrentChampionTier();
}

// Stays between 0 and the roster size, so callers may index the roster with any place below it.
std::int32_t TBXLeaguesChampionsPromotionZoneLogic::PromotingCount() const {
    const auto tier = CurrentTier();
    if (!tier) return 0;
    // A zone larger than the roster is read as the whole roster.
    const auto roster = static_cast<std::int32_t>(Leagues().sortedParticipantsInTier.size());
    return std::clamp(tier->numPromotingParticipants, 0, roster);
}

std::int32_t TBXLeaguesChampionsPromotionZoneLogic::UserPoints() const {
    return Leagues().GetPlayerCurrentPoints();
}

// Placement 0 is the first place. The value of a win serves as the unit for the failure modifier,
// for nearness to the zone and for the speed-up allowance.
std::int32_t TBXLeaguesChampionsPromotionZoneLogic::FirstPlacePoints() const {
    return Leagues().GetPointsForGameResultPlacement(0);
}

// --- Storage ----------------------------------------------------------------------------------

void TBXLeaguesChampionsPromotionZoneLogic::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    currentPromotionTimeFrameStart =
        TBXLeaguesParticipantChampionsData::DateFromTicks(reader.GetLong(KEY_FRAME_START, 0));
    // The end is not stored; clearing it makes GetPromotionTimeFrameEnd derive it from the start
    // just loaded.
    currentPromotionTimeFrameEnd = DateTime::MinValue();
    // Without a stored start a new frame begins here, before the other fields are read. The reset
    // fills in the starting score and tier, which serve below as defaults for missing keys.
    if (currentPromotionTimeFrameStart == DateTime::MinValue()) ResetPromotionTimeFrameStart();
    for (std::size_t i = 0; i < pointsLastTimeframesByMostRecent.size(); ++i)
        pointsLastTimeframesByMostRecent[i] = reader.GetInt(HistoryKey(i), 0);
    if (reader.HasKey(KEY_OLD_LAST_ACTIVE))
        pointsLastTimeframesByMostRecent[0] = reader.GetInt(KEY_OLD_LAST_ACTIVE, 0);
    if (reader.HasKey(KEY_OLD_SECOND_TO_LAST))
        pointsLastTimeframesByMostRecent[1] = reader.GetInt(KEY_OLD_SECOND_TO_LAST, 0);
    pointsThisTimeFrame = reader.GetInt(KEY_POINTS_THIS_FRAME, 0);
    // A frame started just now keeps the user's score and tier it started with.
    playerScoreAtStartOfPromotionTimeFrame =
        reader.GetInt(KEY_START_SCORE, playerScoreAtStartOfPromotionTimeFrame);
    playerTierAtStartOfPromotionTimeFrame =
        reader.GetInt(KEY_START_TIER, playerTierAtStartOfPromotionTimeFrame);
    numFailedPromotionsInARow = reader.GetInt(KEY_FAILED_IN_A_ROW, 0);
    notificationPopupDeniedCount = reader.GetInt(KEY_DENIED_COUNT, 0);
    lastNotificationPopupSeenTime = reader.GetDateTime(KEY_LAST_PROMPT, DateTime::MinValue());
    notificationsEnabled = reader.GetBool(KEY_NOTIFICATIONS_ENABLED, notificationsEnabled);
    areBotsInChaseMode = reader.GetBool(KEY_CHASE_MODE, areBotsInChaseMode);
    maxBotTargetScore = reader.GetInt(KEY_MAX_BOT_TARGET, 0);
    // The default is computed from history, failure count and starting score, so this read must
    // follow theirs. A maximum target of 0 is taken as no targets dealt, and the default base is
    // then 0.
    baseTargetScoreThisTimeframe = reader.GetInt(
        KEY_BASE_TARGET,
        maxBotTargetScore != 0 ? GetBaseTargetScoreForCurrentPromotionTimeFrame() : 0);
    hasSeenChampionsFTUEPopup = reader.GetBool(KEY_SEEN_FTUE, hasSeenChampionsFTUEPopup);
}

void TBXLeaguesChampionsPromotionZoneLogic::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetLong(KEY_FRAME_START, currentPromotionTimeFrameStart.Ticks());
    for (std::size_t i = 0; i < pointsLastTimeframesByMostRecent.size(); ++i)
        writer.SetInt(HistoryKey(i), pointsLastTimeframesByMostRecent[i]);
    writer.SetInt(KEY_POINTS_THIS_FRAME, pointsThisTimeFrame);
    writer.SetInt(KEY_START_SCORE, playerScoreAtStartOfPromotionTimeFrame);
    writer.SetInt(KEY_START_TIER, playerTierAtStartOfPromotionTimeFrame);
    writer.SetInt(KEY_FAILED_IN_A_ROW, numFailedPromotionsInARow);
    writer.SetInt(KEY_DENIED_COUNT, notificationPopupDeniedCount);
    writer.SetDateTime(KEY_LAST_PROMPT, lastNotificationPopupSeenTime);
    writer.SetBool(KEY_NOTIFICATIONS_ENABLED, notificationsEnabled);
    writer.SetBool(KEY_CHASE_MODE, areBotsInChaseMode);
    if (maxBotTargetScore != 0) writer.SetInt(KEY_MAX_BOT_TARGET, maxBotTargetScore);
    if (baseTargetScoreThisTimeframe != 0)
        writer.SetInt(KEY_BASE_TARGET, baseTargetScoreThisTimeframe);
    writer.SetBool(KEY_SEEN_FTUE, hasSeenChampionsFTUEPopup);
}

void TBXLeaguesChampionsPromotionZoneLogic::PopulatePlayerData(KVT::Common::KVTPlayerData& data) {
    data["parameter_avg_activity"] = std::to_string(GetAveragePointsLastTwoActiveTimeFrames());
}

void TBXLeaguesChampionsPromotionZoneLogic::MergeNewDataFromCloud(
    KVT::Common::KVTIStorageReader& newData, KVT::Common::KVTIStorageReader& /*prevData*/) {
    // Seen in either set of data counts as seen; the merge can turn the flag on but not off, and
    // other fields keep their local values.
    hasSeenChampionsFTUEPopup = hasSeenChampionsFTUEPopup || newData.GetBool(KEY_SEEN_FTUE, false);
}

// The frame dates go back to MinValue, which reads as no frame set: TryUpdateBotPoints then leaves
// rivals alone, and IsPromotionTimeFrameActive is false.
void TBXLeaguesChampionsPromotionZoneLogic::ResetChampions() {
    pointsLastTimeframesByMostRecent.fill(0);
    pointsThisTimeFrame = 0;
    numFailedPromotionsInARow = 0;
    notificationPopupDeniedCount = 0;
    playerScoreAtStartOfPromotionTimeFrame = 0;
    playerTierAtStartOfPromotionTimeFrame = 0;
    maxBotTargetScore = 0;
    baseTargetScoreThisTimeframe = 0;
    notificationsEnabled = false;
    areBotsInChaseMode = false;
    hasSeenChampionsFTUEPopup = false;
    currentPromotionTimeFrameStart = DateTime::MinValue();
    currentPromotionTimeFrameEnd = DateTime::MinValue();
}

// --- The frame -------------------------------------------------------------------------------

void TBXLeaguesChampionsPromotionZoneLogic::ResetPromotionTimeFrameStart() {
    const DateTime now = Now();
    // Day of week counted Sunday 0: a Sunday starts the frame at the next midnight.
    const int dayOfWeek = static_cast<int>(now.DayOfWeek());
    // Goes back to midnight on Monday of the current week: a Wednesday is day 3 and moves back 2
    // days, a Monday is day 1 and stays.
    currentPromotionTimeFrameStart = now.Date().AddDays(-(dayOfWeek - 1));
    currentPromotionTimeFrameEnd = currentPromotionTimeFrameStart.AddDays(TIME_FRAME_DURATION_DAYS);
    // A frame that closes with no net points leaves history and failure count alone, so an idle
    // frame neither lowers the average nor counts as a failure.
    if (pointsThisTimeFrame != 0) {
        // Runs from the oldest slot down so that no entry is overwritten before it has moved. A
        // history starting 300, 200 with 450 points this frame starts 450, 300 afterwards.
        for (std::size_t i = pointsLastTimeframesByMostRecent.size() - 1; i > 0; --i)
            pointsLastTimeframesByMostRecent[i] = pointsLastTimeframesByMostRecent[i - 1];
        pointsLastTimeframesByMostRecent[0] = pointsThisTimeFrame;
        pointsThisTimeFrame = 0;
        // Still being in the tier the frame began in means another failure; a change of tier
        // clears the run. It must be evaluated before the starting tier is replaced below.
        numFailedPromotionsInARow =
            Leagues().GetHumanPlayerCurrentLeagueTier() == playerTierAtStartOfPromotionTimeFrame
                ? numFailedPromotionsInARow + 1
                : 0;
    }
    playerScoreAtStartOfPromotionTimeFrame = UserPoints();
    playerTierAtStartOfPromotionTimeFrame = Leagues().GetHumanPlayerCurrentLeagueTier();
}

DateTime TBXLeaguesChampionsPromotionZoneLogic::GetPromotionTimeFrameEnd() {
    if (currentPromotionTimeFrameEnd == DateTime::MinValue() &&
        currentPromotionTimeFrameStart != DateTime::MinValue())
        currentPromotionTimeFrameEnd =
            currentPromotionTimeFrameStart.AddDays(TIME_FRAME_DURATION_DAYS);
    return currentPromotionTimeFrameEnd;
}

TimeSpan TBXLeaguesChampionsPromotionZoneLogic::GetPromotionTimeLeft() {
    return GetPromotionTimeFrameEnd() - Now();
}

bool TBXLeaguesChampionsPromotionZoneLogic::IsPromotionTimeFrameActive() {
    return GetPromotionTimeLeft().Ticks() > 0;
}

bool TBXLeaguesChampionsPromotionZoneLogic::IsReadyToUpdatePromotionTimeFrame() {
    return GetPromotionTimeLeft().Ticks() <= 0 && !Leagues().HasLeaguesGameInProgress();
}

// 1 at the start of the frame and 0 from its end on; 126 of 168 hours left give 0.75. A frame
// opened on a Sunday starts at the next midnight, so until then the value lies above 1.
double TBXLeaguesChampionsPromotionZoneLogic::GetRatioOfTimeLeft() {
    const DateTime end = GetPromotionTimeFrameEnd();
    const double total = Minutes(end - currentPromotionTimeFrameStart);
    if (total <= 0.0) return 0.0;
    return std::max(0.0, Minutes(end - Now()) / total);
}

// --- Activity and base target
// ---------------------------------------------------------------------

std::int32_t TBXLeaguesChampionsPromotionZoneLogic::GetAveragePointsLastTwoActiveTimeFrames()
    const {
    std::int64_t sum = 0;
    std::int32_t count = 0;
    // Slots without points are skipped instead of averaged in: 300 and 0 give 300, while 300 and
    // 200 give 250. The sum is 64-bit so that large scores do not overflow it.
    for (const std::int32_t points : pointsLastTimeframesByMostRecent) {
        if (points <= 0) continue;
        sum += points;
        ++count;
    }
    if (count > 0) return static_cast<std::int32_t>(sum / count);
    const std::int32_t fallback = fallbackNonChampionsAvgTwoWeekPoints();
    return fallback >= 1 ? fallback / 2 : defaultAverageActivityFallback();
}

// Makes the next target milder as failures add up. With 100 points for a win, no failures add 200,
// one adds 50 and two or more take away 50.
std::int32_t TBXLeaguesChampionsPromotionZoneLogic::GetFailedWeeksModifier() const {
    const std::int32_t first = FirstPlacePoints();
    if (numFailedPromotionsInARow >= 2) return -(first / 2);
    if (numFailedPromotionsInARow == 1) return first / 2;
    return 2 * first;
}

// Activity plus modifier is the gain expected in the frame, held between the weekly minimum and
// maximum and added to the starting score. From 1000, with an average of 300, a modifier of 200
// and bounds of 100 and 400, the target is 1400.
std::int32_t TBXLeaguesChampionsPromotionZoneLogic::GetBaseTargetScoreForCurrentPromotionTimeFrame()
    const {
    const std::int64_t activity =
        static_cast<std::int64_t>(GetAveragePointsLastTwoActiveTimeFrames()) +
        GetFailedWeeksModifier();
    const std::int64_t lo = minimumActivityWeeklyValue();
    const std::int64_t hi = std::max<std::int64_t>(lo, maximumActivityWeeklyValue());
    return Saturate(static_cast<double>(playerScoreAtStartOfPromotionTimeFrame) +
                    static_cast<double>(std::clamp(activity, lo, hi)));
}

// Gives one score per place, based on the user's present score and the distance to the base
// target. The even variant climbs by about a third of a step per place: 600 over 30 places makes
// the step 20, so entry 15 lies 99 above the user before jitter.
std::vector<std::int32_t>
TBXLeaguesChampionsPromotionZoneLogic::GetPointDistributionForChampionsTier() {
    auto& leagues = Leagues();
    const std::int32_t count = std::max(0, leagues.NUM_PARTICIPANTS_IN_LEAGUE_TIER());
    const std::int32_t h = UserPoints();
    const double d = static_cast<double>(GetBaseTargetScoreForCurrentPromotionTimeFrame()) - h;
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(count));
    if (usesEvenlyDistributedTargets()) {
        const double step = count > 0 ? d / count : 0.0;
        const double spread = std::ceil(step * POINTS_VARIANCE_RATIO);
        for (std::int32_t i = 0; i < count; ++i) {
            const double j = i == 0 ? 0.0 : leagues.ChampionsRandomRange(-spread, spread);
            values.push_back(std::max(0, Saturate(std::floor(step * i * 0.33 + h + j))));
        }
    } else {
        for (std::int32_t i = 0; i < count; ++i) {
            const double r = leagues.ChampionsRandomRange(0.0, 0.3);
            values.push_back(Saturate(h + 1 + std::trunc(r * d)));
        }
    }
    return values;
}

// --- Challengers, general rivals and targets
// ---------------------------------------------------------

void TBXLeaguesChampionsPromotionZoneLogic::PopulateGeneralAndChallengerBots(
    const ParticipantList& roster) {
    if (!CurrentTier()) return;
    maxBotTargetScore = 0;
    baseTargetScoreThisTimeframe = 0;
    areBotsInChaseMode = false;
    const auto n = static_cast<std::int32_t>(roster.size());
    const std::int32_t p = PromotingCount();
    std::vector<std::int32_t> slots(static_cast<std::size_t>(n), 0);
    std::vector<TBXLeaguesParticipantData*> pool;
    // Set before any rival is placed, because placing one updates its points and the even
    // calculation reads this value.
    baseTargetScoreThisTimeframe = GetBaseTargetScoreForCurrentPromotionTimeFrame();
    const std::int32_t special = Leagues().GetActiveSpecialOpponentUniqueId();
    for (const auto& entry : roster) {
        if (!entry) continue;
        entry->championsData.ResetChampionsData();
        if (entry->isHumanPlayer) continue;
        auto& data = entry->championsData;
        if (special != 0 && entry->UniqueId() == special) data.challengerIndex = n - 1;
        if (data.challengerIndex != -1 && data.challengerIndex < p) {
            SetParticipantChampionInfo(*entry, data.challengerIndex, slots);
        } else {
            data.challengerIndex = -1;
            pool.push_back(entry.get());
        }
    }
    for (std::int32_t c = 0; c < n; ++c) {
        if (slots[static_cast<std::size_t>(c)] != 0) continue;
        if (pool.empty()) break;
        // Challengers are drawn at random. With even targets the places outside the zone are
        // filled in pool order instead, so those rivals keep the order of the roster. The pool is
        // not empty here, so the draw has a valid range.
        const std::int32_t pick =
            usesEvenlyDistributedTargets() && c >= p
                ? 0
                : Leagues().ChampionsRandomInt(0, static_cast<std::int32_t>(pool.size()));
        TBXLeaguesParticipantData* rival = pool[static_cast<std::size_t>(pick)];
        pool.erase(pool.begin() + pick);
        SetParticipantChampionInfo(*rival, c, slots);
    }
    Leagues().UpdateChampionsBotPointsIfNeeded();
}

// Gives the rival its slot, target and climbing window, then sets its points for the present
// moment. That update is forced and skips the interval check, so a rival dealt in mid-frame does
// not wait for its first points.
void TBXLeaguesChampionsPromotionZoneLogic::SetParticipantChampionInfo(
    TBXLeaguesParticipantData& rival, std::int32_t index, std::vector<std::int32_t>& slots) {
    auto& data = rival.championsData;
    if (index >= 0 && static_cast<std::size_t>(index) < slots.size())
        slots[static_cast<std::size_t>(index)] = rival.UniqueId();
    data.challengerIndex = index;
    if (data.dateTimeToReachTargetScore > currentPromotionTimeFrameStart) return;
    const auto n = static_cast<std::int32_t>(slots.size());
    const std::int32_t p = PromotingCount();
    const std::int32_t base = GetBaseTargetScoreForCurrentPromotionTimeFrame();
    std::int32_t target = 0;
    if (usesEvenlyDistributedTargets()) {
        // The index is turned round so that slot 0 lies furthest along the line. For 10 places, 3
        // promoting, slot 0 maps to 12, slot 2 to 10 and slot 9 to 3; 10 equals n, so the last
        // promoting place gets exactly the base target.
        target = GetTargetScoreForChampionsParticipantWithIndex(
            base, playerScoreAtStartOfPromotionTimeFrame, n - 1 - index + p, n);
    } else if (index < p) {
        // Each place above the last promoting one adds a simulated game and each place below takes
        // one away. With 3 promoting places, slot 0 lies two games above the base, slot 2 on it
        // and slot 3 one game below.
        target = base +
                 SimulateGamePoints(p - 1 - index, ChampionsBotPointsDistributionType::Challenger);
    } else {
        target =
            base - SimulateGamePoints(index - p + 1, ChampionsBotPointsDistributionType::General);
    }
    rival.SetChampionsTargetScore(target);
    const DateTime start = currentPromotionTimeFrameStart;
    if (usesRandomTimeframeWindows()) {
        const std::int32_t hours =
            Leagues().ChampionsRandomInt(BOT_TARGET_TIME_LOWER_BOUND_HOURS,
                                         TIME_FRAME_DURATION_DAYS * 24 - TIME_FRAME_BUFFER_HOURS);
        // The window has a fixed length equal to the lower bound, and as the draw begins at that
        // bound, it does not open before the frame does.
        const DateTime reach = start.AddHours(hours);
        rival.SetTimeToReachTargetScore(reach);
        rival.SetTimeToStartSimulations(reach.AddHours(-BOT_TARGET_TIME_LOWER_BOUND_HOURS));
    } else {
        rival.SetTimeToReachTargetScore(
            start.AddHours(TIME_FRAME_DURATION_DAYS * 24 - TIME_FRAME_BUFFER_HOURS));
        rival.SetTimeToStartSimulations(start);
    }
    rival.SetChampionsStartingScore();
    maxBotTargetScore = std::max(maxBotTargetScore, target);
    TryUpdateBotPoints(rival, true);
}

// Adds up n drawn game results: from the weighted list for the kind if it has entries, otherwise
// from random placements in a full game. The sum is 64-bit and saturated at the end.
std::int32_t TBXLeaguesChampionsPromotionZoneLogic::SimulateGamePoints(
    std::int32_t n, ChampionsBotPointsDistributionType kind) {
    if (n <= 0) return 0;
    const auto& list = champions_.GetBotPointWeightsForBotType(kind);
    auto& leagues = Leagues();
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        if (list.Count() > 0) {
            sum += list.GetRandomItem(leagues.ChampionsRandom(), nullptr).pointValue;
        } else {
            const std::int32_t placement = leagues.ChampionsRandomInt(
                0, leagues.leaguesConfiguration.NUM_PLAYERS_PER_LEAGUE_GAME());
            sum += leagues.GetPointsForGameResultPlacement(placement);
        }
    }
    return Saturate(static_cast<double>(sum));
}

// Lies on a straight line from the starting score at index 0 to the target at index n. From 1000
// to 1500 with n = 10 the step is 50, so index 3 gives 1150 before jitter.
std::int32_t TBXLeaguesChampionsPromotionZoneLogic::GetTargetScoreForChampionsParticipantWithIndex(
    std::int32_t target, std::int32_t humanStartingScore, std::int32_t index, std::int32_t n) {
    const double d = n != 0 ? static_cast<double>(target - humanStartingScore) / n : 0.0;
    const double spread = std::ceil(d * POINTS_VARIANCE_RATIO);
    const double j = index == n ? 0.0 : Leagues().ChampionsRandomRange(-spread, spread);
    return Saturate(std::floor(d * index + humanStartingScore + j));
}

// --- Simulated rival points
// ----------------------------------------------------------------------------

bool TBXLeaguesChampionsPromotionZoneLogic::IsSeatedInLeaguesGame(
    const TBXLeaguesParticipantData& rival) const {
    for (const auto& seat : Leagues().activeLeaguesPlayers)
        if (seat && !seat->isHumanPlayer && seat->UniqueId() == rival.UniqueId()) return true;
    return false;
}

// Sets the points the rival should have by now. Forcing skips the interval and seat checks but not
// the others: a frame must exist and the rival's window must have opened.
void TBXLeaguesChampionsPromotionZoneLogic::TryUpdateBotPoints(TBXLeaguesParticipantData& rival,
                                                               bool forceUpdate) {
    auto& data = rival.championsData;
    const bool even = usesEvenlyDistributedTargets();
    // Without even targets, a rival marked as having reached its points is finished until
    // UpdateChaseBotTarget clears the flag along with a higher target.
    if (!even && data.hasEverReachedPoints) return;
    const DateTime now = Now();
    if (!forceUpdate) {
        const std::int32_t interval = areBotsInChaseMode || IsBotAChallenger(rival)
                                          ? TIME_FRAME_BUFFER_CHALLENGER_BOT_POINTS_UPDATE_HOURS
                                          : TIME_FRAME_BUFFER_GENERAL_BOT_POINTS_UPDATE_HOURS;
        if (data.lastTimeChampionPointsUpdated.AddHours(interval) >= now) return;
    }
    if (GetPromotionTimeFrameEnd() == DateTime::MinValue()) return;
    if (data.dateTimeToStartSimulations > now) return;
    if (!forceUpdate) {
        const auto* logic = Leagues().leaguesGameLogic();
        if (logic && logic->IsGameInProgress() && IsSeatedInLeaguesGame(rival)) return;
    }
    if (data.dateTimeToStartSimulations < currentPromotionTimeFrameStart)
        data.dateTimeToStartSimulations = currentPromotionTimeFrameStart;
    const TimeSpan span = data.dateTimeToReachTargetScore - data.dateTimeToStartSimulations;
    const TimeSpan left = data.dateTimeToReachTargetScore - now;
    // Share of the window that has passed. With 25 of 100 hours left it is 0.75, so a climb from
    // 1000 to 1400 stands at 1300. An empty window counts as finished, which also avoids dividing
    // by zero.
    const double ratio =
        Minutes(span) > 0.0 ? std::clamp(1.0 - Minutes(left) / Minutes(span), 0.0, 1.0) : 1.0;
    std::int32_t points = 0;
    if (even) {
        points = EvenlyDistributedPoints(rival, ratio);
    } else if (Minutes(span) <= 0.0) {
        if (data.hasEverReachedPoints) return;
        points = data.targetScore;
    } else {
        points = Saturate(
            std::trunc(data.startingScore +
                       static_cast<double>(data.targetScore - data.startingScore) * ratio));
        if (Minutes(left) <= 0.0) points = data.targetScore;
        data.lastTimeChampionPointsUpdated = now;
    }
    rival.SetPoints(points, true, 0, true);
}

// The lead over the expected pace the user may have before rivals speed up, measured in wins and
// chosen by how much of the frame has passed.
std::int32_t TBXLeaguesChampionsPromotionZoneLogic::GetOffsetComparisonForSpeedUpCurrentTimeframe(
    double timeOccurred) const {
    const double first = FirstPlacePoints();
    if (timeOccurred < SPEEDUP_TIMEFRAME_COMPARISON_TIME_RATIO_EARLY)
        return Saturate(std::ceil(first * SPEEDUP_TIMEFRAME_COMPARISON_ESCALATION_EARLY));
    if (timeOccurred < SPEEDUP_TIMEFRAME_COMPARISON_TIME_RATIO_MIDDLE)
        return Saturate(std::ceil(first * SPEEDUP_TIMEFRAME_COMPARISON_ESCALATION_MIDDLE));
    return Saturate(std::ceil(first * SPEEDUP_TIMEFRAME_COMPARISON_ESCALATION_LATE));
}

std::int32_t TBXLeaguesChampionsPromotionZoneLogic::EvenlyDistributedPoints(
    TBXLeaguesParticipantData& rival, double ratio) {
    auto& data = rival.championsData;
    const DateTime now = Now();
    const std::int32_t baseline = Saturate(std::trunc(
        data.startingScore + static_cast<double>(data.targetScore - data.startingScore) * ratio));
    const std::int32_t h = UserPoints();
    const double occurred = GetRatioOfTimeOccurred();
    const double towardsBase =
        static_cast<double>(baseTargetScoreThisTimeframe - playerScoreAtStartOfPromotionTimeFrame);
    // Lead over the expected pace, which is set a seventh of the distance ahead of the clock. With
    // 600 to the base and half the time gone, 385 points are expected; a user who has gained 600
    // has an offset of 215.
    const std::int32_t offset =
        (h - playerScoreAtStartOfPromotionTimeFrame) -
        Saturate(std::floor((std::min(1.0, occurred) + 1.0 / 7.0) * towardsBase));
    const std::int32_t allowance = GetOffsetComparisonForSpeedUpCurrentTimeframe(occurred);
    std::int32_t points = baseline;
    if (offset > allowance) {
        const double spanMinutes =
            Minutes(data.dateTimeToReachTargetScore - data.dateTimeToStartSimulations);
        const double rate =
            spanMinutes > 0.0
                ? static_cast<double>(data.targetScore - data.startingScore) / spanMinutes * 2.5
                : 0.0;
        // Past the highest target, rivals follow the user, spaced by index. With s = 20, the user
        // at 2000 and an allowance of 100, index 3 aims for about 1840, give or take 10.
        if (h > maxBotTargetScore) {
            const auto n = static_cast<double>(Leagues().sortedParticipantsInTier.size());
            const double s = std::max<double>(towardsBase, defaultAverageActivityFallback()) /
                             std::max(1.0, n - 1);
            const double half = std::ceil(s * 0.5);
            const double spread = std::max(
                0.0, Leagues().ChampionsRandomRange(-half, half) + s * data.challengerIndex);
            const std::int32_t wanted = Saturate(std::floor(h - allowance - spread));
            const double since = std::max(0.0, Minutes(now - data.lastTimeChampionPointsUpdated));
            // The distance is closed only as fast as the raised pace allows since the last update,
            // so a large gap is not made up in one jump.
            points = rival.currentPoints +
                     std::min(wanted - rival.currentPoints, Saturate(std::floor(rate * since)));
        } else {
            const double since =
                std::min(Minutes(now - data.dateTimeToStartSimulations), spanMinutes);
            points = std::min(Saturate(std::floor(rate * since)), data.targetScore);
        }
        points = std::max(points, baseline);
    }
    data.lastTimeChampionPointsUpdated = now;
    return points;
}

void TBXLeaguesChampionsPromotionZoneLogic::UpdateBotsPoints(bool forceUpdate) {
    // Iterates over a copy, so changes to the live roster while points are set do not disturb the
    // loop.
    const ParticipantList roster = Leagues().sortedParticipantsInTier;
    for (const auto& entry : roster)
        if (entry && !entry->isHumanPlayer) TryUpdateBotPoints(*entry, forceUpdate);
    // Chase mode also starts by the clock, in the last hours of the frame. The flag is set first
    // because TryUpdateChaseBotTargets returns at once without it.
    if (!areBotsInChaseMode && !IsReadyToUpdatePromotionTimeFrame() &&
        GetPromotionTimeLeft() <= TimeSpan::FromHours(TIME_FRAME_BUFFER_HOURS)) {
        areBotsInChaseMode = true;
        TryUpdateChaseBotTargets(0);
    }
    RefreshNotifications();
}

void TBXLeaguesChampionsPromotionZoneLogic::OnUpdatedPointsForParticipant(
    std::int32_t playerPointsThisGame, TBXLeaguesParticipantData& participant,
    std::int32_t cachedCurrentPoints) {
    if (!participant.isHumanPlayer) {
        participant.championsData.OnPointsUpdated(participant.currentPoints);
        return;
    }
    if (!IsPromotionTimeFrameActive()) return;
    const std::int32_t gain = participant.currentPoints - cachedCurrentPoints;
    // Chase mode starts when the user draws level with the highest target. Once it is on, only a
    // real gain moves targets up again.
    if (areBotsInChaseMode) {
        if (gain > 0) TryUpdateChaseBotTargets(playerPointsThisGame);
    } else if (participant.currentPoints >= maxBotTargetScore) {
        areBotsInChaseMode = true;
        TryUpdateChaseBotTargets(0);
    }
    // The net change, so lost points reduce the frame's total, which later becomes a history
    // entry.
    pointsThisTimeFrame += gain;
}

void TBXLeaguesChampionsPromotionZoneLogic::SetBotsToChaseMode() {
    areBotsInChaseMode = true;
    TryUpdateChaseBotTargets(0);
}

void TBXLeaguesChampionsPromotionZoneLogic::TryUpdateChaseBotTargets(
    std::int32_t playerPointsThisGame) {
    if (!areBotsInChaseMode) return;
    const ParticipantList roster = Leagues().sortedParticipantsInTier;
    for (const auto& entry : roster)
        if (entry && !entry->isHumanPlayer) UpdateChaseBotTarget(*entry, playerPointsThisGame);
}

// Raises a target to a number of simulated games behind the user. With the user at 2000, index 1
// draws two games, and 30 and 50 points give a target of 1920. Targets are not lowered, and a
// rival already at that score is left alone.
void TBXLeaguesChampionsPromotionZoneLogic::UpdateChaseBotTarget(
    TBXLeaguesParticipantData& rival, std::int32_t playerPointsThisGame) {
    if (usesEvenlyDistributedTargets()) return;
    const std::int32_t h = UserPoints();
    if (rival.currentPoints >= GetActivationRequirementForChaseMode(h, playerPointsThisGame))
        return;
    auto& data = rival.championsData;
    const std::int32_t target =
        h - std::abs(SimulateGamePoints(data.challengerIndex + 1,
                                        ChampionsBotPointsDistributionType::Chase));
    if (data.targetScore >= target || rival.currentPoints >= target) return;
    data.hasEverReachedPoints = false;
    rival.SetChampionsTargetScore(target);
    const DateTime now = Now();
    // A climb still under way keeps its deadline and only aims higher; a new deadline is drawn
    // only when the old one has passed, and not in the last 30 minutes of the frame.
    if (data.dateTimeToReachTargetScore > now) return;
    const DateTime end = GetPromotionTimeFrameEnd();
    if (now >= end.AddMinutes(-30)) return;
    DateTime reach;
    if (now >= end.AddHours(-TIME_FRAME_BUFFER_HOURS)) {
        reach = now.AddMinutes(
            Leagues().ChampionsRandomInt(LAST_MINUTE_CHASE_BOT_TARGET_TIME_LOWER_BOUND_MINUTES,
                                         LAST_MINUTE_CHASE_BOT_TARGET_TIME_UPPER_BOUND_MINUTES));
    } else {
        // The hours component of the time since the frame start, as the rule asks.
        const int k = (now - currentPromotionTimeFrameStart).Hours();
        reach = currentPromotionTimeFrameStart.AddHours(Leagues().ChampionsRandomInt(
            k, TIME_FRAME_DURATION_DAYS * 24 - TIME_FRAME_BUFFER_HOURS));
    }
    rival.SetTimeToReachTargetScore(reach);
}

// --- Zone queries
// ------------------------------------------------------------------------------------

bool TBXLeaguesChampionsPromotionZoneLogic::IsParticipantInThePromotionZone(
    const TBXLeaguesParticipantData& participant) const {
    const auto& roster = Leagues().sortedParticipantsInTier;
    // Membership is by object identity, so a copy of a participant is not recognised.
    const std::int32_t p = PromotingCount();
    for (std::int32_t i = 0; i < p; ++i)
        if (roster[static_cast<std::size_t>(i)].get() == &participant) return true;
    return false;
}

bool TBXLeaguesChampionsPromotionZoneLogic::IsBotAChallenger(
    const TBXLeaguesParticipantData& participant) const {
    const auto tier = CurrentTier();
    return tier && participant.championsData.challengerIndex != -1 &&
           participant.championsData.challengerIndex < tier->numPromotingParticipants;
}

// Distance to the last promoting place, taken from previousPoints on both sides: 1500 there and
// 1380 here give 120, and a participant ahead of it gets a negative number. If that place cannot
// be found, the largest int stands for out of reach.
std::int32_t TBXLeaguesChampionsPromotionZoneLogic::HowManyPointsIsParticipantFromThePromotionZone(
    const TBXLeaguesParticipantData& participant) const {
    const auto tier = CurrentTier();
    const auto& roster = Leagues().sortedParticipantsInTier;
    const std::int32_t p = tier ? tier->numPromotingParticipants : 0;
    if (!tier || p < 1 || roster.size() < static_cast<std::size_t>(p) ||
        !roster[static_cast<std::size_t>(p - 1)])
        return 2147483647;
    return roster[static_cast<std::size_t>(p - 1)]->previousPoints - participant.previousPoints;
}

bool TBXLeaguesChampionsPromotionZoneLogic::IsOpponentNearOrWithinOneGameFromThePromotionZone(
    const TBXLeaguesParticipantData& participant) const {
    return IsParticipantInThePromotionZone(participant) ||
           HowManyPointsIsParticipantFromThePromotionZone(participant) <= FirstPlacePoints();
}

bool TBXLeaguesChampionsPromotionZoneLogic::
    ShouldSkipCandidateIndexWhenLookingForClosenessToAppUser(
        const TBXLeaguesParticipantData& participant, bool allowPromoZone) {
    if (IsParticipantInThePromotionZone(participant) || IsBotAChallenger(participant)) return true;
    if (!allowPromoZone)
        return HowManyPointsIsParticipantFromThePromotionZone(participant) <= FirstPlacePoints();
    return false;
}

bool TBXLeaguesChampionsPromotionZoneLogic::IsPlayerInThePromotionZone() const {
    const auto tier = CurrentTier();
    const auto* user = Leagues().GetHumanPlayerParticipantData();
    // The comparison is inclusive: with 5 promoting places, rank 5 is in and rank 6 is out.
    return tier && user && user->currentRankInTier <= tier->numPromotingParticipants;
}

std::string TBXLeaguesChampionsPromotionZoneLogic::PrintPointsActivity() const {
    std::string text = "curr [" + std::to_string(pointsThisTimeFrame) + "]: [";
    for (const std::int32_t points : pointsLastTimeframesByMostRecent)
        text += std::to_string(points) + "; ";
    return text + "]";
}

// --- Ending a frame
// -----------------------------------------------------------------------------------

void TBXLeaguesChampionsPromotionZoneLogic::GeneratePromotingParticipants() {
    // A snapshot of the first places for CanPromotePlayer; later changes in the roster's order do
    // not alter it.
    promotingParticipants.clear();
    const auto& roster = Leagues().sortedParticipantsInTier;
    const std::int32_t p = PromotingCount();
    for (std::int32_t i = 0; i < p; ++i)
        promotingParticipants.push_back(roster[static_cast<std::size_t>(i)]);
}

TBXLeaguesChampionsPromotionZoneLogic::ParticipantList
TBXLeaguesChampionsPromotionZoneLogic::GetBotParticipantsWhoArePromoting() const {
    ParticipantList bots;
    for (const auto& entry : Leagues().sortedParticipantsInTier)
        if (entry && !entry->isHumanPlayer && entry->ShouldPromote()) bots.push_back(entry);
    return bots;
}

bool TBXLeaguesChampionsPromotionZoneLogic::CanPromotePlayer(
    const TBXLeaguesParticipantData& participant, bool ignorePromotionTimeFrame) {
    // An unfinished frame or a running game blocks promotion unless the caller asks to ignore
    // that. After this the list alone decides, so an empty one promotes nobody.
    if (!ignorePromotionTimeFrame && !IsReadyToUpdatePromotionTimeFrame()) return false;
    return std::any_of(promotingParticipants.begin(), promotingParticipants.end(),
                       [&](const ParticipantPtr& p) { return p.get() == &participant; });
}

void TBXLeaguesChampionsPromotionZoneLogic::OnLeaguesPromotionOfParticipants(
    bool isHumanPromoting) {
    // A user who stays gets a new frame here. The reset must come first, since targets and dates
    // are counted from the new start.
    if (!isHumanPromoting) ResetPromotionTimeFrameStart();
    PopulateGeneralAndChallengerBots(Leagues().sortedParticipantsInTier);
}

// OnDidRestoreChampionsTier deals the rivals afterwards, counting from the start date set here.
void TBXLeaguesChampionsPromotionZoneLogic::OnWillRestoreChampionsTier(bool skipAllFTUEs) {
    if (skipAllFTUEs) hasSeenChampionsFTUEPopup = true;
    ResetPromotionTimeFrameStart();
}

void TBXLeaguesChampionsPromotionZoneLogic::OnDidRestoreChampionsTier() {
    PopulateGeneralAndChallengerBots(Leagues().sortedParticipantsInTier);
}

}  // namespace TBX::Leagues
