#pragma once
// A concrete daily challenges manager for the benchmarks: nothing but the
// archives and the records (no server, no game). Stub answers the manager's
// server and game operations for any manager class derived from it.
#include <optional>
#include <string>

#include "meta/dailychallenges/KVTDailyChallengesManager.h"

namespace BenchDailyChallenges {

template <typename ManagerBase>
class Stub : public ManagerBase {
public:
    using typename ManagerBase::DealPtr;
    using typename ManagerBase::QueryDictionary;

    std::string GetWinningDealsKey() const override { return "DCDeal{0}_"; }
    std::string GetWinningDealsCacheCountKey() const override { return "DCDealCount"; }
    DealPtr CreateGameDeal() override { return nullptr; }
    std::int32_t GetCurrentDealTypeIndex() const override { return 0; }
    std::int32_t GetDealTypeIndexFromDeal(const KVT::Common::KVTDealBase&) const override {
        return 0;
    }
    KVT::Common::KVTWinningDealLeaderboardResults UpdateWinningDealResults(
        const KVT::Common::KVTDealBase&, const KVT::Common::KVTGameWonResult&) override {
        return {-1, -1, -1, -1};
    }
    void ReportWinningDealResults(const KVT::Common::KVTDealBase&,
                                  const KVT::Common::KVTGameWonResult&) override {}
    DealPtr CreateDealFromParserResult(const KVT::Common::KVTWinDealParserResult&,
                                       KVT::System::DateTime) override {
        return nullptr;
    }
    std::optional<QueryDictionary> GetDailyChallengeRequestParams(
        const KVT::Common::KVTDailyChallengeRequestInfo&) override {
        return std::nullopt;
    }
    KVT::Common::KVTGameLogic* gameLogic() const override { return nullptr; }
};

using Manager = Stub<KVT::Common::KVTDailyChallengesManager>;

}  // namespace BenchDailyChallenges
