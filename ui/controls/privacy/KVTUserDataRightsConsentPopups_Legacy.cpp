/*
 * Fills the older consent popups with English texts, binds their buttons and turns taps on the
 * body text into link actions. Each Init stores the caller's actions, binds buttons to member
 * handlers and writes the texts at once, so the popup's services pointer has to be set before Init
 * runs. A button tap goes through its handler to a stored action; a tap on the text goes from
 * OnPointerClick through HandleTextLinkTouch to a legal page or to the popup's own link handler.
 * Missing labels, images, actions or services are skipped, so a template may leave elements out.
 */
#include "ui/controls/privacy/KVTUserDataRightsConsentPopups_Legacy.h"

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/controls/KVTTextLinkLookup.h"
#include "ui/controls/privacy/KVTConsentButtonBinding.h"

namespace KVT::UI {

namespace {

// Calling an empty std::function throws, so an action that was not given is skipped here and the
// tap does nothing.
void Run(const KVTConsentAction& action) {
    if (action) action();
}

// Starts at the object itself and climbs its parents, so the nearest canvas wins; null when none
// is found up to the root.
const Engine::UI::Canvas* CanvasAbove(Engine::Object& object) {
    for (Engine::Object* o = &object; o; o = o->Parent())
        if (const auto* canvas = o->Find<Engine::UI::Canvas>()) return canvas;
    return nullptr;
}

void SetActive(Engine::Object* object, bool active) {
    if (object) object->SetActive(active);
}

// Goes from a component handle to the object that carries it. An unset handle gives null, which
// SetActive above accepts, so the two can be chained without a check.
template <typename T>
Engine::Object* ObjectOf(const Engine::Handle<T>& handle) {
    T* component = handle.Get();
    return component ? &component->GetObject() : nullptr;
}

}  // namespace

// [SECTION] base

void KVTUserDataRightsLegacyConsentPopupBase::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsLegacyConsentPopupBase> t) {
    using P = KVTUserDataRightsLegacyConsentPopupBase;
    t.Field("headerText", &P::headerText)
        .Field("bodyText", &P::bodyText)
        .Field("legalInfoArea", &P::legalInfoArea);
}

// The object is activated before the scroll area is touched. Every showing starts from the top
// again: a text left at 0.5 when the popup was hidden returns to 1.0.
void KVTUserDataRightsLegacyConsentPopupBase::ShowPopup() {
    GetObject().SetActive(true);
    if (auto* scroll = legalInfoArea.Get()) {
        // Ends any leftover scrolling first, so that it cannot carry the text away from the
        // position set next.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.0f);
        // Reads the position back from the scroll area instead of assuming 1.0, so the field holds
        // what the area reports.
        scrollPosition = scroll->VerticalNormalizedPosition();
    }
}

void KVTUserDataRightsLegacyConsentPopupBase::HidePopup() {
    GetObject().SetActive(false);
}

void KVTUserDataRightsLegacyConsentPopupBase::OnPointerClick(Engine::UI::PointerEventData& data) {
    HandleTextLinkTouch(data.position);
}

// Checks run from cheap to specific: the popup may refuse clicks, the label must exist, the point
// must lie in the viewport, and then a link must be under it. The first check that fails ends the
// tap without any action.
void KVTUserDataRightsLegacyConsentPopupBase::HandleTextLinkTouch(Engine::Vector2 position) {
    if (IgnoresClicks()) return;
    Engine::UI::Label* label = bodyText.Get();
    if (!label) return;
    const Engine::UI::Canvas* canvas = CanvasAbove(GetObject());
    // Body text scrolled out of view still has links at its screen position, so the point is
    // converted to the viewport's local space and tested against its rectangle. A scroll area
    // without a viewport, or a failed conversion, drops the tap; a popup without a scroll area
    // skips this test.
    if (auto* scroll = legalInfoArea.Get()) {
        const Engine::UI::RectTransform* viewport = scroll->Viewport();
        Engine::Vector2 local;
        if (!viewport ||
            !Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *viewport, position, canvas, local) ||
            !viewport->GetRect().Contains(local))
            return;
    }
    // The link lookup takes pointer data, so a fresh one is made that carries just the screen
    // point.
    Engine::UI::PointerEventData touch;
    touch.position = position;
    const std::string linkId = LinkIdAtPointer(*label, touch);
    // An empty id means that no link was hit.
    if (linkId.empty()) return;
    if (linkId == TEXT_LINK_TOS) {
        OnTermsOfServiceClicked();
    } else if (linkId == TEXT_LINK_PP) {
        OnPrivacyPolicyClicked();
    } else {
        // The result is not used: an id that the popup does not know either has no effect.
        HandleOtherLink(linkId);
    }
}

void KVTUserDataRightsLegacyConsentPopupBase::OnTermsOfServiceClicked() {
    if (services) Run(services->openTermsOfService);
}

void KVTUserDataRightsLegacyConsentPopupBase::OnPrivacyPolicyClicked() {
    if (services) Run(services->openPrivacyPolicy);
}

// Without services the text is empty, and SetText still writes it, which clears whatever the
// template had in the label.
std::string KVTUserDataRightsLegacyConsentPopupBase::English(const char* key) const {
    return services ? services->English(key) : std::string();
}

std::string KVTUserDataRightsLegacyConsentPopupBase::EnglishWithAppTitle(const char* key) const {
    return services ? services->EnglishWithAppTitle(key) : std::string();
}

void KVTUserDataRightsLegacyConsentPopupBase::SetText(Engine::UI::Label* label,
                                                      const std::string& text) {
    if (label) label->SetText(text);
}

// Without a picture the image keeps the texture it already has.
void KVTUserDataRightsLegacyConsentPopupBase::SetBackground(
    Engine::UI::RawImage* image, const std::shared_ptr<Engine::Texture>& picture) {
    if (image && picture) image->SetTexture(picture);
}

// [SECTION] GDPR consent

void KVTUserDataRightsGDPRConsentPopup_Legacy::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsGDPRConsentPopup_Legacy>& t) {
    using P = KVTUserDataRightsGDPRConsentPopup_Legacy;
    // The shared fields are described first, through a view of the same table typed for the base
    // class; each popup then adds its own.
    KVTUserDataRightsLegacyConsentPopupBase::DescribeFields(
        t.As<KVTUserDataRightsLegacyConsentPopupBase>());
    t.Field("acceptButton", &P::acceptButton)
        .Field("acceptButtonText", &P::acceptButtonText)
        .Field("declineButton", &P::declineButton)
        .Field("declineButtonText", &P::declineButtonText);
}

// The buttons are bound to member handlers rather than to the actions, so a tap runs whatever
// action is stored at that moment. The body goes through EnglishWithAppTitle because its text has
// a place for the app title; the title and button texts do not need it.
void KVTUserDataRightsGDPRConsentPopup_Legacy::Init(KVTConsentAction acceptAction,
                                                    KVTConsentAction declineAction) {
    onAccept = std::move(acceptAction);
    onDecline = std::move(declineAction);
    using P = KVTUserDataRightsGDPRConsentPopup_Legacy;
    BindButtonToHandler(acceptButton.Get(), *this, &P::OnAcceptClicked);
    BindButtonToHandler(declineButton.Get(), *this, &P::OnDeclineClicked);
    SetText(headerText.Get(), English("GDPR_CONSENT_TITLE"));
    SetActive(ObjectOf(legalInfoArea), true);
    SetText(bodyText.Get(), EnglishWithAppTitle("GDPR_CONSENT_BODY"));
    SetText(acceptButtonText.Get(), English("ACCEPT"));
    SetText(declineButtonText.Get(), English("CONSENT_DECLINE"));
}

void KVTUserDataRightsGDPRConsentPopup_Legacy::OnAcceptClicked() {
    Run(onAccept);
}

void KVTUserDataRightsGDPRConsentPopup_Legacy::OnDeclineClicked() {
    Run(onDecline);
}

// [SECTION] consent revoked

void KVTUserDataRightsConsentRevokedPopup_Legacy::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsConsentRevokedPopup_Legacy>& t) {
    using P = KVTUserDataRightsConsentRevokedPopup_Legacy;
    KVTUserDataRightsLegacyConsentPopupBase::DescribeFields(
        t.As<KVTUserDataRightsLegacyConsentPopupBase>());
    t.Field("goBackButton", &P::goBackButton).Field("goBackButtonText", &P::goBackButtonText);
}

// One popup serves both cases, and the flag picks title and body together. With isGDPR true the
// title key is GDPR_CONSENT_TITLE, the same as on the consent popup, and the body key is
// GDPR_CONSENT_REVOKED_BODY; with false both keys are the CCPA_CONSENT_REVOKED ones. The button
// text is the same either way.
void KVTUserDataRightsConsentRevokedPopup_Legacy::Init(KVTConsentAction goBackAction, bool isGDPR) {
    onGoBack = std::move(goBackAction);
    gdpr = isGDPR;
    BindButtonToHandler(goBackButton.Get(), *this,
                        &KVTUserDataRightsConsentRevokedPopup_Legacy::OnGoBackClicked);
    SetText(headerText.Get(), English(gdpr ? "GDPR_CONSENT_TITLE" : "CCPA_CONSENT_REVOKED_TITLE"));
    SetText(bodyText.Get(),
            English(gdpr ? "GDPR_CONSENT_REVOKED_BODY" : "CCPA_CONSENT_REVOKED_BODY"));
    SetText(goBackButtonText.Get(), English("CONSENT_BACK"));
}

void KVTUserDataRightsConsentRevokedPopup_Legacy::OnGoBackClicked() {
    Run(onGoBack);
}

// [SECTION] CCPA consent

void KVTUserDataRightsCCPAConsentPopup_Legacy::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsCCPAConsentPopup_Legacy>& t) {
    using P = KVTUserDataRightsCCPAConsentPopup_Legacy;
    KVTUserDataRightsLegacyConsentPopupBase::DescribeFields(
        t.As<KVTUserDataRightsLegacyConsentPopupBase>());
    t.Field("backgroundImage", &P::backgroundImage)
        .Field("acceptButton", &P::acceptButton)
        .Field("acceptButtonText", &P::acceptButtonText)
        .Field("termsButton", &P::termsButton)
        .Field("privacyButton", &P::privacyButton)
        .Field("simpleBodyContainer", &P::simpleBodyContainer)
        .Field("useVariantA", &P::useVariantA);
}

// Sets no header text, so a header label keeps what its template gave it. Opting out has no button
// here; it is reached through the link in the body text.
void KVTUserDataRightsCCPAConsentPopup_Legacy::Init(KVTConsentAction acceptAction,
                                                    KVTConsentAction optOutAction,
                                                    std::shared_ptr<Engine::Texture> background) {
    onAccept = std::move(acceptAction);
    onOptOut = std::move(optOutAction);
    using P = KVTUserDataRightsCCPAConsentPopup_Legacy;
    BindButtonToHandler(acceptButton.Get(), *this, &P::OnAcceptClicked);
    BindButtonToHandler(termsButton.Get(), *this, &P::OnTermsOfServiceClicked);
    BindButtonToHandler(privacyButton.Get(), *this, &P::OnPrivacyPolicyClicked);
    SetBackground(backgroundImage.Get(), background);
    // Overrides the value loaded from the template. IgnoresClicks returns this flag, so if it
    // stayed true the links in the body, including the opt-out, would not react to taps.
    useVariantA = false;
    SetActive(ObjectOf(legalInfoArea), true);
    // The legal pages are reached through the body's links in this layout, so their separate
    // buttons are hidden although they are bound above.
    SetActive(ObjectOf(termsButton), false);
    SetActive(ObjectOf(privacyButton), false);
    SetActive(simpleBodyContainer.Get(), false);
    SetText(acceptButtonText.Get(), English("ACCEPT"));
    SetText(bodyText.Get(), EnglishWithAppTitle("CCPA_NEW_DISCLOSURE_BODY_B"));
}

void KVTUserDataRightsCCPAConsentPopup_Legacy::OnAcceptClicked() {
    Run(onAccept);
}

void KVTUserDataRightsCCPAConsentPopup_Legacy::OnCCPAOptOutClicked() {
    Run(onOptOut);
}

// Reached after the base class has ruled out "TOS" and "PP". For "CCPA" it runs the opt-out action
// and returns true; any other id returns false and changes nothing.
bool KVTUserDataRightsCCPAConsentPopup_Legacy::HandleOtherLink(const std::string& linkId) {
    if (linkId != TEXT_LINK_CCPA) return false;
    OnCCPAOptOutClicked();
    return true;
}

// [SECTION] opt-out

void KVTUserDataRightsOptOutPopup_Legacy::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsOptOutPopup_Legacy>& t) {
    using P = KVTUserDataRightsOptOutPopup_Legacy;
    KVTUserDataRightsLegacyConsentPopupBase::DescribeFields(
        t.As<KVTUserDataRightsLegacyConsentPopupBase>());
    t.Field("backgroundImage", &P::backgroundImage)
        .Field("goBackButton", &P::goBackButton)
        .Field("goBackButtonText", &P::goBackButtonText)
        .Field("acceptButton", &P::acceptButton)
        .Field("acceptButtonText", &P::acceptButtonText);
}

// Like the CCPA consent, this leaves the header label alone. The body is fetched with plain
// English, so no app title is put into it.
void KVTUserDataRightsOptOutPopup_Legacy::Init(KVTConsentAction goBackAction,
                                               KVTConsentAction acceptAction,
                                               std::shared_ptr<Engine::Texture> background) {
    onGoBack = std::move(goBackAction);
    onAccept = std::move(acceptAction);
    using P = KVTUserDataRightsOptOutPopup_Legacy;
    BindButtonToHandler(goBackButton.Get(), *this, &P::OnGoBackClicked);
    BindButtonToHandler(acceptButton.Get(), *this, &P::OnAcceptClicked);
    SetBackground(backgroundImage.Get(), background);
    SetText(bodyText.Get(), English("CONSENT_OPT_OUT_BODY_OK"));
    SetText(goBackButtonText.Get(), English("CONSENT_BACK"));
    SetText(acceptButtonText.Get(), English("OK"));
}

void KVTUserDataRightsOptOutPopup_Legacy::OnGoBackClicked() {
    Run(onGoBack);
}

// Reports the tap and leaves the popup showing; hiding it or moving on is up to the action.
void KVTUserDataRightsOptOutPopup_Legacy::OnAcceptClicked() {
    Run(onAccept);
}

}  // namespace KVT::UI
