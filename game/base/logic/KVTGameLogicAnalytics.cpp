/*
 * Builds the parameter sets that describe a finished deal and the player's state, and passes them
 * to the analytics and conversion services. The game-won path fills one parameter map in stages
 * and logs it more than once, so the position of each log call decides which keys a service
 * receives. Deal type drives most branches: it selects the reported names, adds daily challenge
 * dates and decides whether a deal or solution qualifies for reporting. Most managers are looked
 * up on each call, and several may be null, in which case their part of the report is left out or
 * given a default.
 */
#include <cstdio>

#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTCulture.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/logic/KVTDealTypeName.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTConversionEventType.h"
#include "game/base/services/KVTDailyChallengeResults.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIBrainTrainingEventsManager.h"
#include "game/base/services/KVTIConversionValueAnalytics.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTIPuzzleManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTPlayerData.h"
#include "game/base/services/KVTStatisticsBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

using Platform::AnalyticsServices;

namespace {

using Type = KVTDealBase::Type;

// The invariant culture's short date (MM/dd/yyyy).
std::string InvariantShortDate(const System::DateTime& d) {
    // Ten characters plus the terminator fit for a four-digit year. Month 3 and day 7 are
    // zero-padded, giving 03/07/ and then the year.
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.Month(), d.Day(), d.Year());
    return text;
}

// Uses try_emplace, so a key the caller has already set keeps its value. Adds nothing when
// progression is disabled.
void AddProgressionInformation(KVTGameLogic::AnalyticsParameters& p) {
    if (!KVTIProgressionManager::IsProgressionEnabled()) return;
    for (auto& [key, value] : KVTIProgressionManager::instance()->GetProgressionEventInformation())
        p.try_emplace(key, value);
}

// The callers here pass running totals as count, not increments. The event is dropped when there
// is no conversion manager.
void LogConversion(KVTConversionEventType type, std::int32_t count) {
    if (auto* c = KVTIConversionValueAnalytics::instance()) c->LogEvent(type, count);
}

}  // namespace

void KVTGameLogic::ReportGameWonAnalytics(const KVTDealBase& deal, const KVTGameWonResult& result,
                                          const KVTDailyChallengeResults&) {
    // This gate covers the whole report, including the milestone and conversion events further
    // down, not just the "Game won" event.
    if (!ShouldReportGameWonEvent()) return;
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    // A null streak stands for the feature being unavailable, so the later blocks test only the
    // pointer.
    auto* streak =
        KVTIDailyStreakManager::IsFeatureAvailable() ? KVTIDailyStreakManager::instance() : nullptr;
    auto* daily = KVTIDailyChallengesManager::instance();
    AnalyticsParameters p = GameEndAnalyticsParameters(deal, &result);
    // The date of the report, not of the challenge.
    if (deal.type == Type::Daily)
        p.try_emplace("DailyChallengeDate", InvariantShortDate(KVTDateTime::Now()));
    if (streak)
        p.try_emplace("streak_freeze_earned", streak->IsFreezeAwardPending() ? "True" : "False");
    // Flurry is logged here, before the progression, goals, puzzle, crown and current streak
    // values are added. A parameter added above this line reaches Flurry as well as the later
    // services; one added below does not.
    if (analytics) analytics->LogEvent(AnalyticsServices::Flurry, "Game won", &p);

    AddProgressionInformation(p);
    if (KVTIGoalsManager::IsGoalsEnabled()) KVTIGoalsManager::instance()->AddGoalsParameters(p);
    // The puzzle result is optional. The manager gets a pointer to the stored value, or null when
    // this win produced none.
    if (auto* puzzle = KVTIPuzzleManager::instance())
        puzzle->AddPuzzleDealParameters(
            p, wonFeatures_.puzzleResult ? &*wonFeatures_.puzzleResult : nullptr);
    if (daily)
        p.try_emplace("totalDailyChallengeJeweledCrowns",
                      std::to_string(daily->archives().GetNumberOfJeweledCrowns()));
    if (streak) {
        // Assignment overwrites any earlier value, unlike the try_emplace calls. The perfect week
        // key is present only when true; no "False" is sent.
        p["parameter_current_daily_streak"] = std::to_string(streak->GetCurrentStreak());
        if (streak->IsPerfectWeek()) p["parameter_daily_streak_perfect_week"] = "True";
    }
    // Runs last, with the map otherwise complete, so its additions reach both Treasure Data and
    // Firebase.
    AddCustomTreasureDataEndGameParameters(p, deal, &result);
    if (analytics) {
        analytics->LogEvent(AnalyticsServices::TreasureData, "Game won", &p);
        if (analytics->shouldSendFirebaseDealEvents())
            analytics->LogEvent(AnalyticsServices::Firebase, "Game won", &p);
    }
    ReportMilestoneGameWonEvents();
    if (auto* stats = statisticsBase())
        LogConversion(KVTConversionEventType::GamesWon, stats->numGamesEverWon);
    ReportGameWonAnalyticConversionEvent();
    // Replays of a daily deal do not log a completed challenge. The value sent is the archive's
    // total, not 1 for this win.
    if (deal.type == Type::Daily && !deal.isDealReplay && daily)
        LogConversion(KVTConversionEventType::DailyChallengeCompleted,
                      daily->archives().totalChallengesCompleted());
}

KVTGameLogic::AnalyticsParameters KVTGameLogic::GetParamsForGameWonAnalyticEvent(
    const KVTDealBase& deal, const KVTGameWonResult*) {
    AnalyticsParameters p;
    p["shuffle"] = GetShuffleTypeString(deal);
    auto* ui = KVTIUIManagerBase::instance();
    p["orientation"] = ui ? ui->GetCurrentDeviceAndOrientationString() : std::string();
    p["layout"] = deal.GetAnalyticsNameForLayout();
    AddProgressionInformation(p);
    // Formatted with the current culture, so the text can vary by locale, whereas
    // ReportGameWonAnalytics writes a fixed month/day/year form under the same key.
    if (deal.type == Type::Daily)
        p["DailyChallengeDate"] = KVTCulture::Current().FormatShortDate(KVTDateTime::Now());
    return p;
}

// A null deal gives "None". WeeklyEvent gets no special name here, so PopulatePlayerData replaces
// it itself.
std::string KVTGameLogic::GetGameModeTypeString(const KVTDealBase* deal) const {
    return deal ? std::string(KVTDealTypeName(deal->type)) : "None";
}

std::string KVTGameLogic::GetShuffleTypeString() const {
    auto* deal = currDealBase();
    return deal ? GetShuffleTypeString(*deal) : "None";
}

// Writes into the caller's dictionary. Deal values are added only while a deal is current; the
// tap-to-skip, banner and campaign values are written either way.
void KVTGameLogic::PopulatePlayerData(KVTPlayerData& data) {
    if (auto* stats = statisticsBase()) stats->AddPlayerStatsToDictionary(data);
    if (auto* deal = currDealBase()) {
        std::string mode = GetGameModeTypeString();
        // A weekly event takes precedence over an active brain training mini game, and either one
        // replaces the plain deal type name.
        if (deal->type == Type::WeeklyEvent) {
            mode = "ObjectiveEvent";
        } else if (KVTIBrainTrainingEventsManager::IsFeatureAvailable() &&
                   KVTIBrainTrainingEventsManager::instance()->IsMiniGameActive()) {
            mode = "BrainTrainingEvent";
        }
        data[Format("parameter_{0}", "gamemode")] = mode;
        data[Format("parameter_{0}", "game_type")] =
            std::string(IsCurrGameReplay() ? "Replay" : "NewGame");
        if (deal->type == Type::Daily) {
            auto* daily = KVTIDailyChallengesManager::instance();
            // Compares Date() parts, and an equal day counts as true: a deal dated the same day as
            // the last one dealt reports true, one dated a day earlier false. Without a daily
            // manager the value is false.
            data["parameter_is_future_dc"] =
                daily != nullptr &&
                deal->date.Date() >= daily->GetLastDailyChallengeDealtAtTime().Date();
            data.try_emplace("parameter_DC_calendar_date",
                             KVTCulture::Current().FormatShortDate(deal->date));
        }
    }
    // Called before tapToSkipDailyUses is read, so the reported count is the one this update
    // leaves behind.
    UpdateTapToSkipDate();
    data["parameter_accum_num_tap_skip"] = tapToSkipDailyUses;
    data["parameter_playfield_banner_enabled"] =
        std::string(IsPlayfieldBannerAdFeatureSupported() ? "true" : "false");
    if (KVTIDailyStreakManager::IsFeatureAvailable()) {
        auto* streak = KVTIDailyStreakManager::instance();
        data["stat_highest_daily_streak"] = streak->GetHighestWinStreak();
        data["inv_streak_freezes"] = streak->GetFreezesAvailable();
    }
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    // Both campaign keys are written even without an analytics manager, with empty text, while the
    // streak keys above are absent when that feature is unavailable.
    data["parameter_ua_campaign"] = analytics ? analytics->userAcquisitionCampaign : std::string();
    data["parameter_ua_source"] = analytics ? analytics->userAcquisitionSource : std::string();
}

// Matches exact totals, so numGamesEverWon must already include the win being reported. A total of
// 1 or 100 sends an event; 2, 99 or 101 sends nothing. No record of sent milestones is kept here,
// so a second call at the same total logs again.
void KVTGameLogic::ReportMilestoneGameWonEvents() {
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    auto* stats = statisticsBase();
    if (!ShouldReportMilestoneGameWonEvents() || analytics == nullptr || stats == nullptr) return;
    if (stats->numGamesEverWon == 1) {
        analytics->LogEvent(AnalyticsServices::FlurryAndTD, "Games Won: 1", nullptr);
    } else if (stats->numGamesEverWon == 100) {
        analytics->LogEvent(AnalyticsServices::FlurryAndTD, "Games Won: 100", nullptr);
    }
}

void KVTGameLogic::ReportGameWonAnalyticConversionEvent() {
    if (auto* stats = statisticsBase())
        LogConversion(KVTConversionEventType::GamesWon, stats->numGamesEverWon);
}

// Reports WeeklyEvent as "ObjectiveEvent", the same text PopulatePlayerData uses for its game
// mode; other types use their deal type name.
std::string KVTGameLogic::GetShuffleTypeString(const KVTDealBase& deal) const {
    if (deal.type == Type::WeeklyEvent) return "ObjectiveEvent";
    return std::string(KVTDealTypeName(deal.type));
}

// Requires the "DC2" ad parameter, which defaults to false, and a win that was not a debug one.
// Random deals then qualify outright, Winning and Numbered deals only when the player beat the
// known solution, and other types never.
bool KVTGameLogic::ShouldReportNewDealsOrSolutions(const KVTGameLogicState& state) const {
    auto* ads = KVTIAdManager::instance();
    if (wasDebugWin || ads == nullptr || !ads->GetAdParamBool("DC2", false)) return false;
    auto* deal = state.currDealBase();
    if (deal == nullptr) return false;
    switch (deal->type) {
        case KVTDealBase::Type::Random:
            return true;
        case KVTDealBase::Type::Winning:
        case KVTDealBase::Type::Numbered:
            return DidUserBeatSolutionMoves(state);
        default:
            return false;
    }
}

bool KVTGameLogic::DidUserBeatSolutionMoves(const KVTGameLogicState& state) const {
    auto* deal = state.currDealBase();
    if (deal == nullptr || !deal->CanViewShowMeHowToWin()) return false;
    std::int32_t s = deal->GetNumSolutionMoves();
    std::int32_t u = GetUserSolutionLength(state);
    // The player must be strictly shorter, and both lengths must be positive. With a 120-move
    // solution, 110 moves passes and 120 fails; an empty move stack or a solution length of 0 also
    // fails.
    return u < s && s > 0 && u > 0;
}

// The length is the number of entries on the move stack at the time of the call, so it must be
// read before that stack is cleared.
std::int32_t KVTGameLogic::GetUserSolutionLength(const KVTGameLogicState& state) const {
    return static_cast<std::int32_t>(state.moveDataStack.size());
}

}  // namespace KVT::Common
