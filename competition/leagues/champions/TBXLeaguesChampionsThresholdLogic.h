#pragma once
// The champions strategy by points threshold: every champions tier of every
// series asks 500 points more than the one before, counted from the points
// at which the champions tiers start. A mitigation factor lowers the targets
// when the user sits in a tier its points do not support.
#include <cstdint>
#include <string>
#include <string_view>

#include "competition/leagues/champions/TBXILeaguesChampionsLogic.h"

namespace TBX::Leagues {

class TBXLeaguesChampionsManager;

class TBXLeaguesChampionsThresholdLogic : public TBXILeaguesChampionsLogic {
public:
    static constexpr std::string_view KEY_POINT_THRESHOLD_LOWER_TIER_REQS_FACTOR =
        "POINT_THRESHOLD_LOWER_TIER_REQS_FACTOR";

    explicit TBXLeaguesChampionsThresholdLogic(TBXLeaguesChampionsManager& champions)
        : champions_(champions) {}

    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void PopulatePlayerData(KVT::Common::KVTPlayerData&) override {}
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader&,
                               KVT::Common::KVTIStorageReader&) override {}
    std::int32_t GetEstimatedPointsToPromote() override;
    std::vector<std::int32_t> GetPointDistributionForChampionsTier() override;
    bool CanPromotePlayer(const TBXLeaguesParticipantData& participant,
                          bool ignorePromotionTimeFrame) override;
    void OnLeaguesPromotionOfParticipants(bool) override {}
    void OnUpdatedPointsForParticipant(std::int32_t, TBXLeaguesParticipantData&,
                                       std::int32_t) override {}
    bool HandleLeaguesHubOpened(std::function<void()>, const AnimationConditions&, int) override {
        return false;
    }
    bool ShouldSkipCandidateIndexWhenLookingForClosenessToAppUser(const TBXLeaguesParticipantData&,
                                                                  bool) override {
        return false;
    }
    void AddChampionsNotifications(std::vector<KVT::Common::KVTNotification>&) override {}
    void RefreshNotifications() override {}
    void OnWillRestoreChampionsTier(bool skipAllFTUEs) override;
    void OnDidRestoreChampionsTier() override {}
    void ResetChampions() override { pointThresholdLowerTierRequirementMitigationFactor = 0; }

    std::int32_t GetPreviousChampionsTierPromotionTargetScore() const;
    // A tier below 1 means the user's tier, a series below 1 the user's series.
    std::int32_t GetChampionsPromotionTargetScore(std::int32_t argTier, std::int32_t argSeries,
                                                  bool isAPreviousTier) const;
    bool NeedsPointThresholdOffsetMitigation(std::int32_t allowedPointsBelowEntry) const;
    bool ApplyPointThresholdOffsetMitigation(std::int32_t allowedPointsBelowEntry);
    std::string GetNextChampionsTierTargetScoreText() const;

    std::int32_t pointThresholdLowerTierRequirementMitigationFactor = 0;

private:
    std::int32_t UserPoints() const;
    TBXLeaguesChampionsManager& champions_;
};

}  // namespace TBX::Leagues
