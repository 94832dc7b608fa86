/*
 * Runs the consent flow as a small set of popup switches driven by the popups' own buttons. Init
 * stores the layout, the callback and the designation, then shows the consent popup; each button
 * calls a step method here, which writes its decision to the flags before it changes what is on
 * screen. The consent popup is created once and then only hidden and shown, while a decline popup
 * is made anew each time it is needed. The button callbacks capture this handler, so it has to
 * stay alive as long as a popup can call them.
 */
#include "services/privacy/KVTUserDataRightsConsentHandler.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"
#include "services/privacy/KVTUserDataRightsManager.h"

namespace KVT::Common {

// Reads the flags directly, not the flow member, so the answer is valid before Init has run.
bool KVTUserDataRightsConsentHandler::ShouldShowUserDataRightsConsent() {
    if (KVTUserDataRightsFlags::currentUserDataRightsDesignation == Designation::NONE) return false;
    // A withdrawal or deletion waiting for the data-rights service is the
    // person's answer until the service has it: no consent is asked for.
    if (KVTUserDataRightsManager::HasKeptRequest()) return false;
    return !KVTUserDataRightsFlags::HasUserConsented();
}

// Independent of orientation, since the longer side is divided by the shorter. 1080 x 2160 gives
// 2.0 and SixteenNine, 2048 x 1536 gives 1.33 and FourThree. The shorter side counts as at least
// 1, so an empty area of 0 x 0 gives 0 and FourThree instead of a division by zero.
KVTConsentLayout::AspectRatio KVTUserDataRightsConsentHandler::AspectRatioOf(float width,
                                                                             float height) {
    const float longer = std::max(width, height);
    const float shorter = std::max(1.0f, std::min(width, height));
    return longer / shorter < ASPECT_RATIO_THRESHOLD ? KVTConsentLayout::FourThree
                                                     : KVTConsentLayout::SixteenNine;
}

void KVTUserDataRightsConsentHandler::Init(bool argDeviceIsTablet,
                                           Action argConsentConfirmedAction) {
    const auto [w, h] = safeAreaSize ? safeAreaSize() : std::pair<float, float>(1080.0f, 2160.0f);
    Init(argDeviceIsTablet, w, h, std::move(argConsentConfirmedAction));
}

void KVTUserDataRightsConsentHandler::Init(bool argDeviceIsTablet, float safeAreaWidth,
                                           float safeAreaHeight, Action argConsentConfirmedAction) {
    supportedLayouts.device =
        argDeviceIsTablet ? KVTConsentLayout::Tablet : KVTConsentLayout::Phone;
    supportedLayouts.platform = KVTConsentLayout::Android;
    supportedLayouts.aspectRatio = AspectRatioOf(safeAreaWidth, safeAreaHeight);
    consentApproveAction = std::move(argConsentConfirmedAction);
    // Fixed for the run of the flow: CreateConsentPopup goes by this copy, not by the current
    // designation.
    flow = KVTUserDataRightsFlags::currentUserDataRightsDesignation;
    if (consentPopupBackground) consentPopupBackground(true);
    ShowConsentPopup();
}

void KVTUserDataRightsConsentHandler::SetPortraitOrientation() {
    if (consentPopupInstance) consentPopupInstance->UpdateView();
    if (declinePopupInstance) declinePopupInstance->UpdateView();
}

void KVTUserDataRightsConsentHandler::SetLandscapeOrientation() {
    SetPortraitOrientation();
}

// Leaves the instance empty when there is no factory or no designation, which is why its users
// test it first.
void KVTUserDataRightsConsentHandler::CreateConsentPopup() {
    if (!createPopup) {
        KVTLogger::LogError("KVTUserDataRightsConsentHandler: no popup factory");
        return;
    }
    PopupActions actions;
    std::string path;
    switch (flow) {
        case Designation::ROW:
            path = consentPopupDefinitions.restOfWorldConsentPopupDefinition;
            actions.accept = [this] { ConsentApproved(); };
            break;
        case Designation::CCPA:
            path = consentPopupDefinitions.ccpaConsent2025Q4PopupDefinition;
            actions.accept = [this] { CCPA_ConsentAndOptIn(); };
            actions.decline = [this] { CCPA_ShowOptOutPopup(); };
            break;
        case Designation::GDPR:
            path = consentPopupDefinitions.gdprConsentPopupDefinition;
            actions.accept = [this] { ConsentApproved(); };
            actions.decline = [this] { GDPR_ConsentRevoked(); };
            break;
        case Designation::NONE:
            return;
    }
    consentPopupInstance = createPopup(path, supportedLayouts, actions);
}

void KVTUserDataRightsConsentHandler::ShowConsentPopup() {
    if (!consentPopupInstance) CreateConsentPopup();
    if (consentPopupInstance) consentPopupInstance->ShowView();
}

// The popup is hidden, not destroyed: its button may be the caller, and HideDeclinePopup brings
// the same object back.
void KVTUserDataRightsConsentHandler::HideConsentPopup() {
    if (consentPopupInstance) consentPopupInstance->HideView();
}

// The flag is written first, so the action already finds the consent recorded. The action must not
// destroy this handler, because the popup and the backdrop are still used after it returns.
void KVTUserDataRightsConsentHandler::ConsentApproved() {
    KVTUserDataRightsFlags::UserConsentApproved();
    if (consentApproveAction) consentApproveAction();
    HideConsentPopup();
    if (consentPopupBackground) consentPopupBackground(false);
}

void KVTUserDataRightsConsentHandler::GDPR_ConsentRevoked() {
    KVTUserDataRightsFlags::UserConsentRevoked();
    GDPR_ShowRevokedPopup();
}

void KVTUserDataRightsConsentHandler::ShowDecline(const std::string& templatePath,
                                                  const PopupActions& actions) {
    if (declinePopupInstance) {
        declinePopupInstance->DismissView();
        retiredPopup_ = std::move(declinePopupInstance);
    }
    if (createPopup) declinePopupInstance = createPopup(templatePath, supportedLayouts, actions);
    if (declinePopupInstance) declinePopupInstance->ShowView();
    HideConsentPopup();
}

void KVTUserDataRightsConsentHandler::GDPR_ShowRevokedPopup() {
    PopupActions actions;
    actions.goBack = [this] { HideDeclinePopup(); };
    ShowDecline(consentPopupDefinitions.gdprConsentRevokedPopupDefinition, actions);
    didShowInitialRevokePopup = true;
}

// Nothing is recorded yet: going back leaves the flags as they were, and only accepting here opts
// out.
void KVTUserDataRightsConsentHandler::CCPA_ShowOptOutPopup() {
    PopupActions actions;
    actions.goBack = [this] { HideDeclinePopup(); };
    actions.accept = [this] { CCPA_ConsentAndOptOut(); };
    ShowDecline(consentPopupDefinitions.ccpaConsentOptOutPopupDefinition, actions);
}

void KVTUserDataRightsConsentHandler::HideDeclinePopup() {
    if (declinePopupInstance) {
        // Its own button may be running this: the object is kept until the
        // next decline popup replaces it.
        declinePopupInstance->DismissView();
        retiredPopup_ = std::move(declinePopupInstance);
    }
    ShowConsentPopup();
}

// HideDeclinePopup shows the consent popup again, so it has to come before ConsentApproved, which
// hides it. In the other order the popup would stay up after the flow has ended.
void KVTUserDataRightsConsentHandler::CCPA_ConsentAndOptIn() {
    KVTUserDataRightsFlags::CCPA_UserOptIn();
    HideDeclinePopup();
    ConsentApproved();
}

void KVTUserDataRightsConsentHandler::CCPA_ConsentAndOptOut() {
    KVTUserDataRightsFlags::CCPA_UserOptOut();
    HideDeclinePopup();
    ConsentApproved();
}

}  // namespace KVT::Common
