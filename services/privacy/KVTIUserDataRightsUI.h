#pragma once
// What the data-rights manager shows and asks of the app's UI: message boxes,
// the typed-code confirmation, the loading indicator, the status, final and
// California screens, a browser. Texts are framework string keys; the app's
// UI manager translates them. The app implements it over its UI manager.
#include <functional>
#include <optional>
#include <string>

namespace KVT::Common {

class KVTIUserDataRightsUI {
public:
    using Action = std::function<void()>;

    struct MessageBox {
        std::string titleKey;
        std::string bodyKey;
        std::string button1Key;
        bool button1Blue = true;
        // Button 1's label in English whatever the language.
        bool button1English = false;
        Action button1Action;
        // None hides button 2.
        std::optional<std::string> button2Key;
        bool button2Blue = true;
        Action button2Action;
    };

    struct Confirmation {
        std::string titleKey;
        std::string bodyKey;
        // The word to type, translated.
        std::string codeKey;
        // The destructive confirm button with this label, else the copy-style one.
        std::optional<std::string> deleteButtonLabelKey;
        Action onConfirm;
    };

    virtual ~KVTIUserDataRightsUI() = default;
    // A loading operation that cannot be cancelled; its id ends it.
    virtual unsigned StartLoading() = 0;
    virtual void StopLoading(unsigned id) = 0;
    virtual void ShowMessageBox(const MessageBox& box) = 0;
    virtual void ShowConfirmation(const Confirmation& confirmation) = 0;
    // Texts already translated; the claim code as stored.
    virtual void ShowRequestStatus(const std::string& statusKey, const std::string& claimCode) = 0;
    virtual void ShowRevoked(const std::string& titleKey, const std::string& bodyKey) = 0;
    virtual void ShowCaliforniaRights() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual bool IsInternetReachable() = 0;
};

}  // namespace KVT::Common
