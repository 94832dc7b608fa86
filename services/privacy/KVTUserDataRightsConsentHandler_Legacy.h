#pragma once
// The older first-launch consent flow, kept beside the current one and used
// only when the consent bucket asks for it (which it never does here). It
// knows two regimes: GDPR (consent, with a revoked popup over it after a
// decline) and a CCPA-style popup for everyone else (consent, or an opt-out
// popup and back). It builds its popups per device itself: on a tablet one
// of each kind, on a phone a portrait and a landscape one, of which the one
// of the current orientation shows. The CCPA-style popups carry a backdrop
// picture loaded once and released when consent is given. The person leaves
// the flow only by accepting. Main thread.
#include <functional>
#include <memory>
#include <optional>

#include "platform/privacy/KVTIUserDataRightsConsentHandler.h"
#include "services/privacy/KVTUserDataRightsFlags.h"

namespace Engine {
class Texture;
}

namespace KVT::Common {

// One popup object of the legacy flow (created hidden).
class KVTIUserDataRightsLegacyConsentPopup {
public:
    virtual ~KVTIUserDataRightsLegacyConsentPopup() = default;
    virtual void ShowPopup() = 0;
    virtual void HidePopup() = 0;
};

class KVTUserDataRightsConsentHandler_Legacy : public Platform::KVTIUserDataRightsConsentHandler {
public:
    using Action = std::function<void()>;
    using Popup = KVTIUserDataRightsLegacyConsentPopup;
    // The backdrop picture; none when it did not load.
    using Picture = std::shared_ptr<Engine::Texture>;

    enum class PopupKind { GDPRConsent, GDPRRevoked, CCPAConsent, CCPAOptOut };
    enum class PopupVariant { PhonePortrait, PhoneLandscape, Tablet };
    // What a popup is built with: its actions (empty ones are not offered),
    // the GDPR flag of the revoked popup and the CCPA-style backdrop.
    struct PopupInit {
        Action accept, decline, goBack, optOut;
        bool gdpr = false;
        Picture background;
    };
    // Instantiates the popup of a kind for a layout from its template under
    // the handler's object; none when the template is missing.
    using PopupFactory =
        std::function<std::unique_ptr<Popup>(PopupKind, PopupVariant, const PopupInit&)>;

    static constexpr const char* BACKGROUND_IMAGE_NAME = "img_bg_greenfelt.jpg";
    static constexpr const char* BACKGROUND_TEXTURE_NAME = "loadScreenBackground";

    // Set when the revoked popup was shown in this process.
    static inline bool didShowInitialRevokePopup = false;

    // False for no designation, else whether consent is still missing.
    bool ShouldShowUserDataRightsConsent() override;

    // Builds the device's popups and shows the consent popup.
    void Init(bool argDeviceIsTablet, Action argConsentConfirmedAction) override;
    // Phones only: the showing popups take the variant of the orientation.
    void SetPortraitOrientation() override;
    void SetLandscapeOrientation() override;

    // The flow's steps.
    void ShowConsentPopup();
    void HideConsentPopup();
    void ConsentApproved();
    void ConsentRevoked();
    void ShowRevokedPopup();
    void HideRevokedPopup();
    void CCPA_ShowOptOutPopup();
    void CCPA_HideOptOutPopup();
    void CCPA_ConsentAndOptIn();
    void CCPA_ConsentAndOptOut();
    Picture CCPA_GetBundleBackgroundTexture();
    void LoadBackgroundBundle();
    void UnloadBackgroundBundle();

    PopupFactory createPopup;
    // Loads the backgrounds bundle and makes the picture of the named image
    // in it (named after the second argument); releases the bundle and all
    // it made. Without them the CCPA-style popups have no backdrop.
    std::function<Picture(const char* imageName, const char* textureName)> loadBackground;
    std::function<void()> unloadBackground;
    // The orientation the phone popups follow at Init (the orientation event's).
    std::function<bool()> isLandscape;

    bool deviceIsTablet = false;
    bool useFlowForGDPR = false;
    bool isShowingConsentPopup = false;
    bool isShowingRevokedPopup = false;
    bool isShowingCCPAOptOutPopup = false;
    bool landscape = false;
    Picture ccpaBackgroundTexture;
    bool ccpaBackgroundBundleLoaded = false;

    std::unique_ptr<Popup> gdprConsentPopupPortrait, gdprConsentPopupLandscape,
        gdprConsentPopupTablet, ccpaConsentPopupPortrait, ccpaConsentPopupLandscape,
        ccpaConsentPopupTablet, gdprRevokedPopupPortrait, gdprRevokedPopupLandscape,
        gdprRevokedPopupTablet, ccpaOptOutPopupPortrait, ccpaOptOutPopupLandscape,
        ccpaOptOutPopupTablet;

private:
    struct Kind {
        std::unique_ptr<Popup>* portrait;
        std::unique_ptr<Popup>* landscape;
        std::unique_ptr<Popup>* tablet;
    };
    Kind ConsentKind();
    Kind RevokedKind();
    Kind OptOutKind();
    void Build(PopupKind kind, const Kind& slots, const PopupInit& init);
    void TurnTo(bool toLandscape);
    void ShowKind(const Kind& kind);
    static void HideKind(const Kind& kind);

    Action consentApproveAction;
};

}  // namespace KVT::Common
