#pragma once
// The legal and data-rights entries of the settings menus: which links a
// player's privacy designation gets, in order, and what each one starts.
#include <functional>
#include <string>
#include <vector>

namespace KVT::UI {

enum class KVTUserDataRightsDesignation { NONE = 0, GDPR = 1, CCPA = 2, ROW = 3 };

struct KVTSettingsLinkEntry {
    std::string id;
    std::string textKey;  // a framework key, shown in English
    std::function<void()> onSelected;
};

// What the data-rights entries start; a missing action makes its entry do nothing.
struct KVTDataRightsActions {
    std::function<void()> startPortabilityRequestFlow;
    std::function<void()> startDeleteMyDataFlow;
    std::function<void()> startRevocationFlow;
    std::function<void()> showCaliforniaRightsPopup;
};

// Portability and delete always; revocation for GDPR, California rights for CCPA.
std::vector<KVTSettingsLinkEntry> DataRightsEntries(KVTUserDataRightsDesignation designation,
                                                    const KVTDataRightsActions& actions);

struct KVTLegalActions {
    std::function<void()> showPrivacyPolicy;
    std::function<void()> showTermsOfService;
};
std::vector<KVTSettingsLinkEntry> LegalEntries(const KVTLegalActions& actions);

}  // namespace KVT::UI
