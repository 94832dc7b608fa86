#pragma once
// The five first-launch consent popups: GDPR consent, GDPR consent revoked,
// CCPA consent, CCPA opt-out and rest-of-world consent. The consent flow
// creates them on the loading screen's canvas before the UI manager exists,
// so they keep off the view stack: each popup is one object with one
// elements object per layout variant that it shows, hides and destroys
// itself. A popup only shows texts and reports taps through the callbacks it
// is given; the consent flow decides what they mean.
//
// Element data fields: "layoutType", "background", "headerBackground",
// "centerBackground" (optional rectangles stretched to the screen's edges)
// and per popup:
//   GDPR consent: "gdprBody", "consentApprovedButton", "consentApprovedText",
//                 "consentRevokedButton", "consentRevokedText";
//   GDPR revoked: "bodyText", "backButton", "backButtonText";
//   CCPA consent: "ccpaBody", "consentApprovedButton", "consentApprovedText";
//   CCPA opt-out: "bodyText", "backButton", "backButtonText", "acceptButton",
//                 "acceptButtonText";
//   ROW consent:  "restOfWorldBody", "consentApprovedButton", "consentApprovedText".
// Controllers: "layoutPrefabs".
//
// When no template entry serves the device (or the popup's template did not
// load and its controller was made bare), the controller builds its built-in
// layout, so the loading screen never waits for a popup nobody can see.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/privacy/KVTIUserDataRightsConsentPopup.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/layout/KVTLayout.h"

namespace Engine::UI {
class Canvas;
}

namespace KVT::UI {

// What every consent popup asks of the app: English texts by framework key,
// the app's translated title and the maker's two legal pages. A missing
// member gives an empty text or opens nothing.
struct KVTConsentPopupServices {
    std::function<std::string(std::string_view key)> englishText;
    std::function<std::string()> appTitle;
    std::function<void()> openTermsOfService;
    std::function<void()> openPrivacyPolicy;

    std::string English(std::string_view key) const;
    // An English format text whose {0} is the app title.
    std::string EnglishWithAppTitle(std::string_view key) const;
};

using KVTConsentAction = std::function<void()>;

// [SECTION] elements

class KVTUserDataRightsConsentPopupElements : public Engine::Component,
                                              public Engine::UI::IPointerClickHandler {
public:
    static constexpr const char* TEXT_LINK_TOS = "TOS";
    static constexpr const char* TEXT_LINK_PP = "PP";

    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsConsentPopupElements> t);

    // Stretches the backgrounds back out of the safe area to the screen's
    // edges; insets are canvas units (insetMax zero or negative).
    virtual void UpdateView(Engine::Vector2 insetMin, Engine::Vector2 insetMax);

    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    // The link under a tap on the body: "TOS" and "PP" open the legal pages;
    // every other id does nothing unless the popup knows it.
    void HandleTextLinkTouch(const std::string& linkId);
    void OnTermsOfServiceClicked();
    void OnPrivacyPolicyClicked();

    const KVTLayout& layoutType() const { return _layoutType; }

    Engine::Handle<Engine::UI::RectTransform> background, headerBackground, centerBackground;
    KVTLayout _layoutType;
    // Given by the controller before Init.
    const KVTConsentPopupServices* services = nullptr;

protected:
    // The label whose links a tap follows.
    virtual Engine::UI::Label* LinkLabel() = 0;
    virtual bool HandleOtherLink(const std::string&) { return false; }
    // A button whose only listener is this element's handler.
    template <typename Self>
    void Bind(KVTTMPButton* button, void (Self::*handler)());
    void SetText(Engine::UI::Label* label, const std::string& text);
};

class KVTUserDataRightsGDPRConsentPopupElements : public KVTUserDataRightsConsentPopupElements {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsGDPRConsentPopupElements>& t);
    void Init(KVTConsentAction approved, KVTConsentAction revoked);
    void OnAcceptClicked();
    void OnDeclineClicked();

    Engine::Handle<Engine::UI::Label> gdprBody, consentApprovedText, consentRevokedText;
    Engine::Handle<KVTTMPButton> consentApprovedButton, consentRevokedButton;
    KVTConsentAction consentApprovedAction, consentRevokedAction;

protected:
    Engine::UI::Label* LinkLabel() override { return gdprBody.Get(); }
};

class KVTUserDataRightsGDPRConsentRevokedPopupElements
    : public KVTUserDataRightsConsentPopupElements {
public:
    static void DescribeFields(
        Engine::FieldTable<KVTUserDataRightsGDPRConsentRevokedPopupElements>& t);
    void Init(KVTConsentAction goBack);
    void OnGoBackClicked();

    Engine::Handle<Engine::UI::Label> bodyText, backButtonText;
    Engine::Handle<KVTTMPButton> backButton;
    KVTConsentAction goBackAction;

protected:
    Engine::UI::Label* LinkLabel() override { return bodyText.Get(); }
};

class KVTUserDataRightsCCPAConsentPopupElements : public KVTUserDataRightsConsentPopupElements {
public:
    static constexpr const char* TEXT_LINK_CCPA = "CCPA";
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsCCPAConsentPopupElements>& t);
    void Init(KVTConsentAction approved, KVTConsentAction optOut);
    void OnAcceptClicked();
    void OnCCPAOptOutClicked();

    Engine::Handle<Engine::UI::Label> ccpaBody, consentApprovedText;
    Engine::Handle<KVTTMPButton> consentApprovedButton;
    KVTConsentAction consentApprovedAction, ccpaOptOutAction;

protected:
    Engine::UI::Label* LinkLabel() override { return ccpaBody.Get(); }
    bool HandleOtherLink(const std::string& linkId) override;
};

class KVTUserDataRightsCCPAOptOutPopupElements : public KVTUserDataRightsConsentPopupElements {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsCCPAOptOutPopupElements>& t);
    void Init(KVTConsentAction goBack, KVTConsentAction accept);
    void OnGoBackClicked();
    void OnAcceptClicked();

    Engine::Handle<Engine::UI::Label> bodyText, backButtonText, acceptButtonText;
    Engine::Handle<KVTTMPButton> backButton, acceptButton;
    KVTConsentAction goBackAction, acceptAction;

protected:
    Engine::UI::Label* LinkLabel() override { return bodyText.Get(); }
};

class KVTUserDataRightsROWConsentPopupElements : public KVTUserDataRightsConsentPopupElements {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsROWConsentPopupElements>& t);
    void Init(KVTConsentAction approved);
    void OnAcceptClicked();

    Engine::Handle<Engine::UI::Label> restOfWorldBody, consentApprovedText;
    Engine::Handle<KVTTMPButton> consentApprovedButton;
    KVTConsentAction consentApprovedAction;

protected:
    Engine::UI::Label* LinkLabel() override { return restOfWorldBody.Get(); }
};

// [SECTION] controllers

namespace ConsentPopupDetail {
// The layout a template's root declares ("layoutType"); any when none does.
KVTLayout TemplateLayout(const Engine::ObjectTemplate& objectTemplate);
// The built-in layout of an elements type: a white panel with the body and
// the named buttons (field name, label field name), any layout.
std::shared_ptr<Engine::ObjectTemplate> BuiltInLayout(
    std::string_view elementsType, std::string_view bodyField,
    const std::vector<std::pair<std::string, std::string>>& buttons);
// The safe area in canvas units: insetMin and insetMax of the popup.
std::pair<Engine::Vector2, Engine::Vector2> SafeAreaInsets(const Engine::World& world,
                                                           Engine::Vector2 canvasSize);
}  // namespace ConsentPopupDetail

template <typename LayoutType>
class KVTUserDataRightsConsentPopupController : public Engine::Component,
                                                public Platform::KVTIUserDataRightsConsentPopup {
public:
    using TemplatePtr = Engine::ResourceHandle<Engine::ObjectTemplate>;

    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsConsentPopupController> t) {
        t.Field("layoutPrefabs", &KVTUserDataRightsConsentPopupController::layoutPrefabs);
    }

    void ShowView() override {
        GetObject().SetActive(true);
        UpdateView();
    }
    void HideView() override { GetObject().SetActive(false); }
    void DismissView() override { GetWorld().Destroy(GetObject()); }
    void UpdateView() override;

    std::vector<TemplatePtr> layoutPrefabs;
    std::vector<LayoutType*> instancedLayouts;
    Engine::UI::Canvas* parentCanvas = nullptr;
    KVTConsentPopupServices services;

protected:
    // The generic part of Init: keeps the canvas and builds every template
    // entry that serves the device, aspect ratio and platform (both
    // orientations), last entry first; the built-in layout when none does.
    void InitLayouts(Engine::UI::Canvas* canvas, const KVTLayout& supportedLayouts);
    virtual TemplatePtr BuiltInLayout() const = 0;
    // Fits the popup again when the canvas's size changed (its first size
    // comes a frame after the popup may be shown).
    void OnFrame() override;

private:
    void AddLayout(const Engine::ObjectTemplate& layoutTemplate);
    Engine::Vector2 fittedCanvasSize_;
};

class KVTUserDataRightsGDPRConsentPopupController
    : public KVTUserDataRightsConsentPopupController<KVTUserDataRightsGDPRConsentPopupElements> {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsGDPRConsentPopupController>& t);
    void Init(Engine::UI::Canvas* canvas, const KVTLayout& supportedLayouts,
              KVTConsentAction consentApprovedAction, KVTConsentAction consentRevokedAction);

protected:
    TemplatePtr BuiltInLayout() const override;
};

class KVTUserDataRightsGDPRConsentRevokedPopupController
    : public KVTUserDataRightsConsentPopupController<
          KVTUserDataRightsGDPRConsentRevokedPopupElements> {
public:
    static void DescribeFields(
        Engine::FieldTable<KVTUserDataRightsGDPRConsentRevokedPopupController>& t);
    void Init(Engine::UI::Canvas* canvas, const KVTLayout& supportedLayouts,
              KVTConsentAction goBackAction);

protected:
    TemplatePtr BuiltInLayout() const override;
};

class KVTUserDataRightsCCPAConsentPopupController
    : public KVTUserDataRightsConsentPopupController<KVTUserDataRightsCCPAConsentPopupElements> {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsCCPAConsentPopupController>& t);
    void Init(Engine::UI::Canvas* canvas, const KVTLayout& supportedLayouts,
              KVTConsentAction consentApprovedAction, KVTConsentAction ccpaOptOutAction);

protected:
    TemplatePtr BuiltInLayout() const override;
};

class KVTUserDataRightsCCPAOptOutPopupController
    : public KVTUserDataRightsConsentPopupController<KVTUserDataRightsCCPAOptOutPopupElements> {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsCCPAOptOutPopupController>& t);
    void Init(Engine::UI::Canvas* canvas, const KVTLayout& supportedLayouts,
              KVTConsentAction goBackAction, KVTConsentAction acceptAction);

protected:
    TemplatePtr BuiltInLayout() const override;
};

class KVTUserDataRightsROWConsentPopupController
    : public KVTUserDataRightsConsentPopupController<KVTUserDataRightsROWConsentPopupElements> {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsROWConsentPopupController>& t);
    void Init(Engine::UI::Canvas* canvas, const KVTLayout& supportedLayouts,
              KVTConsentAction consentApprovedAction);

protected:
    TemplatePtr BuiltInLayout() const override;
};

}  // namespace KVT::UI
