#pragma once
// The data-rights manager's screens over the UI manager: message boxes, the
// typed-code confirmation, the loading indicator and the status, final and
// California screens from their templates, texts translated from their keys.
#include <functional>
#include <string>

#include "services/privacy/KVTIUserDataRightsUI.h"
#include "ui/controls/privacy/KVTUserDataRightsStatusScreens.h"

namespace KVT::UI {
class KVTUIManager;
}

namespace KVT::Common {

class KVTUserDataRightsUIBridge : public KVTIUserDataRightsUI {
public:
    static constexpr const char* CONFIRMATION_TEMPLATE = "ui/privacy/KVTUserDataRightsConfirmation";
    static constexpr const char* STATUS_TEMPLATE = "ui/privacy/KVTUserDataRightsRequestStatus";
    static constexpr const char* REVOKED_TEMPLATE = "ui/privacy/KVTUserDataRightsRevoked";
    static constexpr const char* CALIFORNIA_TEMPLATE = "ui/privacy/KVTUserDataRightsOptOut";

    explicit KVTUserDataRightsUIBridge(UI::KVTUIManager& ui) : ui_(ui) {}

    unsigned StartLoading() override;
    void StopLoading(unsigned id) override;
    void ShowMessageBox(const MessageBox& box) override;
    void ShowConfirmation(const Confirmation& confirmation) override;
    void ShowRequestStatus(const std::string& statusKey, const std::string& claimCode) override;
    void ShowRevoked(const std::string& titleKey, const std::string& bodyKey) override;
    void ShowCaliforniaRights() override;
    void OpenUrl(const std::string& url) override;
    bool IsInternetReachable() override;

    // What the screens ask of the privacy side.
    UI::KVTUserDataRightsScreenServices screenServices;
    // Runs once the final screen of a withdrawal or deletion is up.
    std::function<void()> onRevokedShown;

    // The key's text in the current language (English when asked); the key
    // itself when the table lacks it.
    static std::string Text(const std::string& key, bool english = false);
    // What IsInternetReachable answers: false only while the configured
    // data-rights service's own host could not be reached lately (with no
    // service configured, the machine's reachability).
    static bool IsDataRightsServiceReachable();

private:
    UI::KVTUIManager& ui_;
};

}  // namespace KVT::Common
