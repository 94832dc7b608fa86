/*
 * Builds the link lists for the settings menus, each link pairing an id and text key with a copy
 * of the caller's action, so the actions struct need not outlive the call. Vector order is the
 * order of the links.
 */
#include "ui/shell/flows/KVTDataRightsEntries.h"

namespace KVT::UI {

std::vector<KVTSettingsLinkEntry> DataRightsEntries(KVTUserDataRightsDesignation designation,
                                                    const KVTDataRightsActions& actions) {
    std::vector<KVTSettingsLinkEntry> entries{
        {"userDataPortability", "GDPR_SETTINGS_PORTABILITY", actions.startPortabilityRequestFlow},
        {"userDataDeleteMyData", "GDPR_SETTINGS_RTBF", actions.startDeleteMyDataFlow}};
    // NONE and ROW match neither branch and keep just the two common entries; GDPR and CCPA each
    // append one more as the third.
    if (designation == KVTUserDataRightsDesignation::GDPR)
        entries.push_back({"userDataRevocation", "GDPR_SETTINGS_REVOKE_CONSENT_TITLE",
                           actions.startRevocationFlow});
    else if (designation == KVTUserDataRightsDesignation::CCPA)
        entries.push_back({"californiaRights", "CCPA_CALIFORNIA_RIGHTS_TITLE",
                           actions.showCaliforniaRightsPopup});
    return entries;
}

std::vector<KVTSettingsLinkEntry> LegalEntries(const KVTLegalActions& actions) {
    return {{"PrivacyPolicy", "PRIVACY_POLICY", actions.showPrivacyPolicy},
            {"TermsOfService", "TERMS_OF_SERVICE", actions.showTermsOfService}};
}

}  // namespace KVT::UI
