#pragma once
// The run-time state of one campaign: its parsed days, one shared reward
// object per reward definition, and the saved flags "IsActive" and
// "HasSeenDynamicReward" (under the campaign's id as prefix).
#include <memory>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"
#include "meta/rewards/KVTDynamicReward.h"
#include "services/sponsored/KVTSponsoredAdCampaignDefinition.h"

namespace KVT::SponsoredAd {

class KVTSponsoredAdCampaignInstance : public Common::KVTISaveable {
public:
    static constexpr const char* IS_ACTIVE = "IsActive";
    static constexpr const char* HAS_SEEN_DYNAMIC_REWARD = "HasSeenDynamicReward";

    // Bad days log "Start date or end date format is invalid." and leave
    // the instance uninitialised, without rewards.
    explicit KVTSponsoredAdCampaignInstance(KVTSponsoredAdCampaignDefinition definition);

    // From the first instant of the first day to the end of the last day
    // (the whole last day counts), in a country of the list: the list is
    // split at its commas and each code compared whole, ignoring case and
    // blanks. No country is never eligible.
    bool AreCampaignConditionsMet(System::DateTime date, std::string_view country) const;

    void SetIsActive(bool value) { isActive = value; }
    void SetHasSeenDynamicReward(bool value) { hasSeenDynamicReward = value; }
    // Unlocks or locks every reward of the campaign.
    void SetRewardsUnlocked(bool unlocked) const;

    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    KVTSponsoredAdCampaignDefinition sponsoredAdCampaignDefinition;
    System::DateTime startDate, endDate;
    bool isInitialized = false;
    std::vector<std::shared_ptr<Common::KVTDynamicReward>> dynamicRewards;
    bool isActive = false;
    bool hasSeenDynamicReward = false;
};

}  // namespace KVT::SponsoredAd
