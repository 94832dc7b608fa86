#pragma once
// One sponsorship prompt as data: its id (which fills the "{0}" of its ad
// params and stored key), the sponsor's name and the button names reported
// to analytics, the link of its call-to-action button (empty: none) and its
// screen template. Read from a JSON document of the assets:
// {"prompts": [{"ID": "...", "sponsorshipName": "...", "CTAButtonName": "...",
//   "topCloseButtonName": "...", "bottomCloseButtonName": "...",
//   "CTAButtonURL": "https://...", "promptPrefab": "sponsored/KVTSponsorshipPrompt"}]}.
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/KVTResourceDefinitions.h"

namespace KVT::Sponsorship {

struct KVTSponsorshipPromptConfig {
    std::string ID;
    std::string sponsorshipName;
    std::string CTAButtonName;
    std::string topCloseButtonName;
    std::string bottomCloseButtonName;
    std::string CTAButtonURL;
    Assets::KVTStringBackedTemplateAsset _promptPrefab;

    const std::string& ctaButtonURL() const { return CTAButtonURL; }
    const Assets::KVTStringBackedTemplateAsset& promptPrefab() const { return _promptPrefab; }

    // The prompts of the document in order; a row without an ID is skipped
    // with a logged line, and a text that is no JSON gives none.
    static std::vector<KVTSponsorshipPromptConfig> ParseList(std::string_view json);
};

}  // namespace KVT::Sponsorship
