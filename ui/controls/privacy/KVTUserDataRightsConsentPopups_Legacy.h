#pragma once
// The four popups of the older first-launch consent flow: GDPR consent, its
// revoked popup, the CCPA-style consent for everyone else and its opt-out
// popup. Unlike the current popups each is one plain scene object built from
// one template per device variant (phone portrait, phone landscape, tablet);
// the legacy handler decides which of them shows. A popup shows English
// texts, reports its buttons through the actions it is given and follows the
// "TOS", "PP" (and on the CCPA consent "CCPA") links of its text.
//
// Data fields of every popup: "headerText" and "bodyText" (labels; the body
// carries the links), "legalInfoArea" (the scrolling area, an object with a
// ScrollRect; links count only inside its viewport) and per popup:
//   GDPR consent: "acceptButton", "acceptButtonText", "declineButton",
//                 "declineButtonText";
//   revoked:      "goBackButton", "goBackButtonText";
//   CCPA consent: "backgroundImage" (a RawImage), "acceptButton",
//                 "acceptButtonText", "termsButton", "privacyButton",
//                 "simpleBodyContainer", "useVariantA";
//   opt-out:      "backgroundImage", "goBackButton", "goBackButtonText",
//                 "acceptButton", "acceptButtonText".
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/controls/privacy/KVTUserDataRightsConsentPopups.h"

namespace Engine {
class Texture;
}

namespace KVT::UI {

class KVTUserDataRightsLegacyConsentPopupBase : public Engine::Component,
                                                public Engine::UI::IPointerClickHandler {
public:
    static constexpr const char* TEXT_LINK_TOS = "TOS";
    static constexpr const char* TEXT_LINK_PP = "PP";

    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsLegacyConsentPopupBase> t);

    // Activates the popup; a popup with a legal-info area scrolls it to the top.
    void ShowPopup();
    void HidePopup();

    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    // The link of the body text under a screen point: "TOS" and "PP" open
    // the legal pages; a popup with a legal-info area ignores points outside
    // its viewport.
    void HandleTextLinkTouch(Engine::Vector2 position);
    void OnTermsOfServiceClicked();
    void OnPrivacyPolicyClicked();

    Engine::Handle<Engine::UI::Label> headerText, bodyText;
    Engine::Handle<Engine::UI::ScrollRect> legalInfoArea;
    // The legal text's position when the popup was last shown (its top).
    float scrollPosition = 1.0f;
    // Given before Init; without them texts stay empty and links open nothing.
    const KVTConsentPopupServices* services = nullptr;

protected:
    virtual bool IgnoresClicks() const { return false; }
    virtual bool HandleOtherLink(const std::string&) { return false; }
    std::string English(const char* key) const;
    std::string EnglishWithAppTitle(const char* key) const;
    static void SetText(Engine::UI::Label* label, const std::string& text);
    static void SetBackground(Engine::UI::RawImage* image,
                              const std::shared_ptr<Engine::Texture>& picture);
};

class KVTUserDataRightsGDPRConsentPopup_Legacy : public KVTUserDataRightsLegacyConsentPopupBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsGDPRConsentPopup_Legacy>& t);
    void Init(KVTConsentAction acceptAction, KVTConsentAction declineAction);
    void OnAcceptClicked();
    void OnDeclineClicked();

    Engine::Handle<KVTTMPButton> acceptButton, declineButton;
    Engine::Handle<Engine::UI::Label> acceptButtonText, declineButtonText;
    KVTConsentAction onAccept, onDecline;
};

class KVTUserDataRightsConsentRevokedPopup_Legacy : public KVTUserDataRightsLegacyConsentPopupBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsConsentRevokedPopup_Legacy>& t);
    // The GDPR texts under the GDPR designation, else the CCPA ones.
    void Init(KVTConsentAction goBackAction, bool isGDPR);
    void OnGoBackClicked();

    Engine::Handle<KVTTMPButton> goBackButton;
    Engine::Handle<Engine::UI::Label> goBackButtonText;
    KVTConsentAction onGoBack;
    bool gdpr = false;
};

class KVTUserDataRightsCCPAConsentPopup_Legacy : public KVTUserDataRightsLegacyConsentPopupBase {
public:
    static constexpr const char* TEXT_LINK_CCPA = "CCPA";
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsCCPAConsentPopup_Legacy>& t);
    void Init(KVTConsentAction acceptAction, KVTConsentAction optOutAction,
              std::shared_ptr<Engine::Texture> background);
    void OnAcceptClicked();
    void OnCCPAOptOutClicked();

    Engine::Handle<Engine::UI::RawImage> backgroundImage;
    Engine::Handle<KVTTMPButton> acceptButton, termsButton, privacyButton;
    Engine::Handle<Engine::UI::Label> acceptButtonText;
    Engine::Handle<Engine::Object> simpleBodyContainer;
    // The older layout of the popup; only variant B is in use.
    bool useVariantA = false;
    KVTConsentAction onAccept, onOptOut;

protected:
    bool IgnoresClicks() const override { return useVariantA; }
    bool HandleOtherLink(const std::string& linkId) override;
};

class KVTUserDataRightsOptOutPopup_Legacy : public KVTUserDataRightsLegacyConsentPopupBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsOptOutPopup_Legacy>& t);
    void Init(KVTConsentAction goBackAction, KVTConsentAction acceptAction,
              std::shared_ptr<Engine::Texture> background);
    void OnGoBackClicked();
    void OnAcceptClicked();

    Engine::Handle<Engine::UI::RawImage> backgroundImage;
    Engine::Handle<KVTTMPButton> goBackButton, acceptButton;
    Engine::Handle<Engine::UI::Label> goBackButtonText, acceptButtonText;
    KVTConsentAction onGoBack, onAccept;
};

}  // namespace KVT::UI
