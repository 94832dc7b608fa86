/*
 * Decides whether a campaign runs at a given time in a given country, and carries its rewards and
 * saved flags. The constructor parses the days and creates the rewards, and only if both days
 * parse can AreCampaignConditionsMet return true. Neither that check nor LoadMyData unlocks
 * anything: the owner has to call SetIsActive and SetRewardsUnlocked itself.
 */
#include "services/sponsored/KVTSponsoredAdCampaignInstance.h"

#include <cctype>
#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "services/sponsored/KVTExactDay.h"

namespace KVT::SponsoredAd {
namespace {

std::string UpperTrimmed(std::string_view text) {
    std::size_t from = 0, to = text.size();
    while (from < to && std::isspace(static_cast<unsigned char>(text[from]))) ++from;
    while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1]))) --to;
    std::string out(text.substr(from, to - from));
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The piece after the last comma is tested too: "US, ca" gives "US" and then "CA". A list that is
// empty or ends in a comma yields an empty piece, which an empty code would match, so the caller
// must rule out an empty code first.
bool ListHasCode(std::string_view csv, const std::string& code) {
    std::size_t from = 0;
    while (from <= csv.size()) {
        const std::size_t comma = csv.find(',', from);
        const std::size_t end = comma == std::string_view::npos ? csv.size() : comma;
        if (UpperTrimmed(csv.substr(from, end - from)) == code) return true;
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return false;
}

}  // namespace

KVTSponsoredAdCampaignInstance::KVTSponsoredAdCampaignInstance(
    KVTSponsoredAdCampaignDefinition definition)
    : sponsoredAdCampaignDefinition(std::move(definition)) {
    const auto start = ParseYearMonthDay(sponsoredAdCampaignDefinition.startDateString);
    const auto end = ParseYearMonthDay(sponsoredAdCampaignDefinition.endDateString);
    if (!start || !end) {
        Common::KVTLogger::LogError("Start date or end date format is invalid.");
        return;
    }
    startDate = *start;
    endDate = *end;
    // Reached only with valid days. The result of CreateReward is stored as it comes, so code that
    // walks dynamicRewards tests each entry for null.
    for (const auto& reward : sponsoredAdCampaignDefinition.rewardDefinitions)
        dynamicRewards.push_back(
            Common::KVTDynamicReward::CreateReward(reward.type, reward.resourceId));
    isInitialized = true;
}

bool KVTSponsoredAdCampaignInstance::AreCampaignConditionsMet(System::DateTime date,
                                                              std::string_view country) const {
    // With 2026-03-31 as the last day, the first excluded instant is 2026-04-01 00:00.
    if (!isInitialized || date < startDate || date >= endDate.AddDays(1)) return false;
    const std::string code = UpperTrimmed(country);
    return !code.empty() && ListHasCode(sponsoredAdCampaignDefinition.eligibleCountriesCsv, code);
}

void KVTSponsoredAdCampaignInstance::SetRewardsUnlocked(bool unlocked) const {
    for (const auto& reward : dynamicRewards)
        if (reward) reward->SetRewardStatus(unlocked);
}

void KVTSponsoredAdCampaignInstance::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetBool(IS_ACTIVE, isActive);
    writer.SetBool(HAS_SEEN_DYNAMIC_REWARD, hasSeenDynamicReward);
}

void KVTSponsoredAdCampaignInstance::LoadMyData(Common::KVTIStorageReader& reader) {
    isActive = reader.GetBool(IS_ACTIVE, false);
    hasSeenDynamicReward = reader.GetBool(HAS_SEEN_DYNAMIC_REWARD, false);
}

}  // namespace KVT::SponsoredAd
