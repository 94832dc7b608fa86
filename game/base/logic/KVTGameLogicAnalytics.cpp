#include "foundations/time/KVTDateTime.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameLogicServices.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

using Platform::AnalyticsServices;

void KVTGameLogic::ReportGameWonAnalytics(const KVTDealBase& deal, const KVTGameWonResult& result,
                                          const KVTDailyChallengeResults&) {
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (!ShouldReportGameWonEvent() || analytics == nullptr) return;
    AnalyticsParameters p = GameEndAnalyticsParameters(deal, &result);
    analytics->LogEvent(AnalyticsServices::Flurry, "Game won", &p);
    AddCustomTreasureDataEndGameParameters(p, deal, &result);
    analytics->LogEvent(AnalyticsServices::TreasureData, "Game won", &p);
    ReportMilestoneGameWonEvents();
    ReportGameWonAnalyticConversionEvent();
}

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
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    auto* stats = statisticsBase();
    if (analytics == nullptr || stats == nullptr) return;
    Platform::AnalyticsParameters p{{"count", std::to_string(stats->numGamesEverWon)}};
    analytics->LogEvent(AnalyticsServices::AppsFlyer, "GamesWon", &p);
}

std::string KVTGameLogic::GetShuffleTypeString(const KVTDealBase& deal) const {
    switch (deal.type) {
        case KVTDealBase::Type::Random:
            return "Random";
        case KVTDealBase::Type::Winning:
            return "Winning";
        case KVTDealBase::Type::Daily:
            return "Daily";
        case KVTDealBase::Type::Numbered:
            return "Numbered";
        default:
            return "Other";
    }
}

bool KVTGameLogic::ShouldReportNewDealsOrSolutions(const KVTGameLogicState& state) const {
    auto* ads = KVTAdManager::instance();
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
    return u < s && s > 0 && u > 0;
}

std::int32_t KVTGameLogic::GetUserSolutionLength(const KVTGameLogicState& state) const {
    return static_cast<std::int32_t>(state.moveDataStack.size());
}

}  // namespace KVT::Common
