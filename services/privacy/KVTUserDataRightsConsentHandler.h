#pragma once
// The first-launch consent flow of the loading screen: picks the popup of the
// privacy designation, chains the decline popups (the GDPR consent-revoked
// popup, the CCPA opt-out popup), records the decisions in the flags and
// tells the loading screen once consent is given. The person leaves the flow
// only by accepting. Main thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/privacy/KVTIUserDataRightsConsentHandler.h"
#include "platform/privacy/KVTIUserDataRightsConsentPopup.h"
#include "services/privacy/KVTUserDataRightsFlags.h"

namespace KVT::Common {

// Where the popup templates are (resource paths).
struct KVTUserDataRightsLazyLoadingDefinitions {
    std::string gdprConsentPopupDefinition = "ui/consent/GDPRConsentPopup";
    std::string gdprConsentRevokedPopupDefinition = "ui/consent/GDPRConsentRevokedPopup";
    std::string ccpaConsentPopupDefinition;
    std::string ccpaConsent2025Q4PopupDefinition = "ui/consent/CCPAConsentPopup";
    std::string ccpaConsentOptOutPopupDefinition = "ui/consent/CCPAOptOutPopup";
    std::string restOfWorldConsentPopupDefinition = "ui/consent/ROWConsentPopup";
    std::string restOfWorldLongConsentPopupDefinition;
};

// The layout flags handed to every popup.
struct KVTConsentLayout {
    enum Device { Phone = 1, Tablet = 2 };
    enum AspectRatio { FourThree = 1, SixteenNine = 2 };
    static constexpr int Android = 2;
    int device = Phone;
    int platform = Android;
    int aspectRatio = SixteenNine;
};

class KVTUserDataRightsConsentHandler : public Platform::KVTIUserDataRightsConsentHandler {
public:
    using Action = std::function<void()>;
    using Designation = KVTUserDataRightsFlags::UserDataRightsDesignation;
    static constexpr float ASPECT_RATIO_THRESHOLD = 1.9f;

    // The popup actions, by kind; empty ones are not offered.
    struct PopupActions {
        Action accept;
        Action decline;  // GDPR consent: decline; CCPA consent: the opt-out link
        Action goBack;   // decline popups
    };
    // Creates a popup from its template with the layout and the actions; the
    // UI side shows a built-in popup when the template does not load.
    using PopupFactory = std::function<std::unique_ptr<Platform::KVTIUserDataRightsConsentPopup>(
        const std::string& templatePath, const KVTConsentLayout& layout,
        const PopupActions& actions)>;

    // Set when the GDPR revoked popup was shown in this process.
    static inline bool didShowInitialRevokePopup = false;

    bool ShouldShowUserDataRightsConsent() override;
    // The platform entry: the layout from the screen's safe area.
    void Init(bool argDeviceIsTablet, Action argConsentConfirmedAction) override;
    void Init(bool argDeviceIsTablet, float safeAreaWidth, float safeAreaHeight,
              Action argConsentConfirmedAction);
    // The popups lay themselves out for the screen again.
    void SetPortraitOrientation() override;
    void SetLandscapeOrientation() override;

    static KVTConsentLayout::AspectRatio AspectRatioOf(float width, float height);

    KVTUserDataRightsLazyLoadingDefinitions consentPopupDefinitions;
    PopupFactory createPopup;
    // Shows (true) or hides the full-screen backdrop behind the flow; the
    // loading scene sets it.
    std::function<void(bool shown)> consentPopupBackground;
    // The safe area's size in pixels, read at Init.
    std::function<std::pair<float, float>()> safeAreaSize;

    Designation flow = Designation::NONE;
    KVTConsentLayout supportedLayouts;
    bool hasConsentPopup() const { return consentPopupInstance != nullptr; }
    bool hasDeclinePopup() const { return declinePopupInstance != nullptr; }

    // The flow's steps, named after what they do; public for the popups' tests.
    void ConsentApproved();
    void GDPR_ConsentRevoked();
    void CCPA_ShowOptOutPopup();
    void CCPA_ConsentAndOptIn();
    void CCPA_ConsentAndOptOut();
    void HideDeclinePopup();

private:
    void CreateConsentPopup();
    void ShowConsentPopup();
    void HideConsentPopup();
    void GDPR_ShowRevokedPopup();
    void ShowDecline(const std::string& templatePath, const PopupActions& actions);

    std::unique_ptr<Platform::KVTIUserDataRightsConsentPopup> consentPopupInstance;
    std::unique_ptr<Platform::KVTIUserDataRightsConsentPopup> declinePopupInstance;
    // The last dismissed decline popup, kept while its own callback may still run.
    std::unique_ptr<Platform::KVTIUserDataRightsConsentPopup> retiredPopup_;
    Action consentApproveAction;
};

}  // namespace KVT::Common
