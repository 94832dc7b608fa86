#pragma once
// A sponsor's campaign as data: its id (the storage prefix of its state),
// its first and last day, the countries it runs in, the customization items
// it unlocks and the screen template it shows. Read from a JSON document of
// the assets: {"campaigns": [{"definitionId": 7, "startDateString":
// "2026-03-01", "endDateString": "2026-03-31", "eligibleCountriesCsv":
// "US,CA", "rewardDefinitions": [{"type": 1, "resourceId": "5"}],
// "prefabPath": "sponsored/KVTSponsoredAd"}]}.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/KVTResourceDefinitions.h"
#include "meta/rewards/KVTDynamicReward.h"

namespace KVT::SponsoredAd {

struct KVTSponsoredAdCampaignDefinition {
    std::int32_t definitionId = 0;
    std::string startDateString;
    std::string endDateString;
    std::string eligibleCountriesCsv;
    std::vector<Common::RewardDefinition> rewardDefinitions;
    Assets::KVTStringBackedTemplateAsset prefabPath;
    // Editor-only overrides of the campaign's conditions; this engine has no
    // editor, so they are read but never consulted.
    bool editorOverridesEnabled = false;
    bool editorOverrideCampaignConditionsMet = false;
    bool EditorOverridesEnabled() const { return editorOverridesEnabled; }
    bool EditorOverrideCampaignConditionsMet() const { return editorOverrideCampaignConditionsMet; }

    // The campaigns of the document in order; a row without an id is
    // skipped with a logged line, and a text that is no JSON gives none.
    static std::vector<KVTSponsoredAdCampaignDefinition> ParseList(std::string_view json);
};

}  // namespace KVT::SponsoredAd
