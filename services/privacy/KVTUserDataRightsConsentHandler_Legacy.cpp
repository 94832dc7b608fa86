/*
 * Builds every popup of the regime at Init and then moves through the flow only by showing and
 * hiding them. The regime, the device kind and the orientation are kept as members, and a Kind
 * bundles the three slots of one popup so that building, showing and hiding share the same code.
 * The isShowing flags record which kinds are up, which lets a turn of the phone swap their
 * variants. They must therefore change together with the popups.
 */
#include "services/privacy/KVTUserDataRightsConsentHandler_Legacy.h"

#include "foundations/logging/KVTLogger.h"
#include "services/privacy/KVTUserDataRightsManager.h"

namespace KVT::Common {

using Designation = KVTUserDataRightsFlags::UserDataRightsDesignation;

bool KVTUserDataRightsConsentHandler_Legacy::ShouldShowUserDataRightsConsent() {
    if (KVTUserDataRightsFlags::currentUserDataRightsDesignation == Designation::NONE) return false;
    // A withdrawal or deletion waiting for the data-rights service is the
    // person's answer until the service has it: no consent is asked for.
    if (KVTUserDataRightsManager::HasKeptRequest()) return false;
    return !KVTUserDataRightsFlags::HasUserConsented();
}

// [SECTION] set-up

void KVTUserDataRightsConsentHandler_Legacy::Init(bool argDeviceIsTablet,
                                                  Action argConsentConfirmedAction) {
    deviceIsTablet = argDeviceIsTablet;
    consentApproveAction = std::move(argConsentConfirmedAction);
    // Has to be set before ConsentKind is called, which picks its slots by it. Every designation
    // but GDPR takes the other branch, so a ROW person who accepts also goes through
    // CCPA_UserOptIn.
    useFlowForGDPR = KVTUserDataRightsFlags::currentUserDataRightsDesignation == Designation::GDPR;
    // Portrait when no orientation source is installed.
    landscape = isLandscape && isLandscape();
    // Comes before the building, because the picture is handed over in PopupInit; one loaded later
    // would not reach popups already built.
    if (!ccpaBackgroundTexture) LoadBackgroundBundle();
    if (!createPopup) KVTLogger::LogError("KVTUserDataRightsConsentHandler_Legacy: no popups");
    if (useFlowForGDPR) {
        PopupInit consent;
        consent.accept = [this] { ConsentApproved(); };
        consent.decline = [this] { ConsentRevoked(); };
        Build(PopupKind::GDPRConsent, ConsentKind(), consent);
        PopupInit revoked;
        revoked.goBack = [this] { HideRevokedPopup(); };
        revoked.gdpr = true;
        Build(PopupKind::GDPRRevoked, RevokedKind(), revoked);
    } else {
        PopupInit consent;
        consent.accept = [this] { CCPA_ConsentAndOptIn(); };
        consent.optOut = [this] { CCPA_ShowOptOutPopup(); };
        consent.background = ccpaBackgroundTexture;
        Build(PopupKind::CCPAConsent, ConsentKind(), consent);
        PopupInit optOut;
        optOut.goBack = [this] { CCPA_HideOptOutPopup(); };
        optOut.accept = [this] { CCPA_ConsentAndOptOut(); };
        optOut.background = ccpaBackgroundTexture;
        Build(PopupKind::CCPAOptOut, OptOutKind(), optOut);
    }
    ShowConsentPopup();
    // Also resets the isShowing flag of the second popup, which may still be set from an earlier
    // run.
    if (useFlowForGDPR)
        HideRevokedPopup();
    else
        CCPA_HideOptOutPopup();  // shows the consent popup once more
}

// Fills only the slots of this device and leaves the others alone, so a slot can be empty wherever
// it is used. Building again destroys the popup that was in the slot, so this must not run from
// that popup's own button.
void KVTUserDataRightsConsentHandler_Legacy::Build(PopupKind kind, const Kind& slots,
                                                   const PopupInit& init) {
    if (!createPopup) return;
    if (deviceIsTablet) {
        *slots.tablet = createPopup(kind, PopupVariant::Tablet, init);
    } else {
        *slots.portrait = createPopup(kind, PopupVariant::PhonePortrait, init);
        *slots.landscape = createPopup(kind, PopupVariant::PhoneLandscape, init);
    }
}

// Returns the addresses of the member slots, not the popups: Build can assign through them, and
// ownership stays with the handler.
KVTUserDataRightsConsentHandler_Legacy::Kind KVTUserDataRightsConsentHandler_Legacy::ConsentKind() {
    if (useFlowForGDPR)
        return {&gdprConsentPopupPortrait, &gdprConsentPopupLandscape, &gdprConsentPopupTablet};
    return {&ccpaConsentPopupPortrait, &ccpaConsentPopupLandscape, &ccpaConsentPopupTablet};
}

KVTUserDataRightsConsentHandler_Legacy::Kind KVTUserDataRightsConsentHandler_Legacy::RevokedKind() {
    return {&gdprRevokedPopupPortrait, &gdprRevokedPopupLandscape, &gdprRevokedPopupTablet};
}

KVTUserDataRightsConsentHandler_Legacy::Kind KVTUserDataRightsConsentHandler_Legacy::OptOutKind() {
    return {&ccpaOptOutPopupPortrait, &ccpaOptOutPopupLandscape, &ccpaOptOutPopupTablet};
}

// On a tablet the tablet object; on a phone the variant of the orientation,
// the other one hidden.
void KVTUserDataRightsConsentHandler_Legacy::ShowKind(const Kind& kind) {
    if (deviceIsTablet) {
        if (*kind.tablet) (*kind.tablet)->ShowPopup();
        return;
    }
    // References, so choosing a variant moves no ownership. With landscape true the landscape
    // popup is shown and the portrait one hidden.
    std::unique_ptr<Popup>& shown = landscape ? *kind.landscape : *kind.portrait;
    std::unique_ptr<Popup>& hidden = landscape ? *kind.portrait : *kind.landscape;
    if (shown) shown->ShowPopup();
    if (hidden) hidden->HidePopup();
}

// Goes through all three slots whatever the device is; those that were never built are skipped.
void KVTUserDataRightsConsentHandler_Legacy::HideKind(const Kind& kind) {
    for (std::unique_ptr<Popup>* popup : {kind.portrait, kind.landscape, kind.tablet})
        if (*popup) (*popup)->HidePopup();
}

// [SECTION] the flow

void KVTUserDataRightsConsentHandler_Legacy::ShowConsentPopup() {
    ShowKind(ConsentKind());
    isShowingConsentPopup = true;
}

void KVTUserDataRightsConsentHandler_Legacy::HideConsentPopup() {
    HideKind(ConsentKind());
    isShowingConsentPopup = false;
}

// The action runs while the popup is still up and must leave the handler alive, since members are
// used after it. The backdrop is released last, once the popups that carry it are hidden.
void KVTUserDataRightsConsentHandler_Legacy::ConsentApproved() {
    KVTUserDataRightsFlags::UserConsentApproved();
    if (consentApproveAction) consentApproveAction();
    HideConsentPopup();
    if (ccpaBackgroundBundleLoaded) UnloadBackgroundBundle();
}

void KVTUserDataRightsConsentHandler_Legacy::ConsentRevoked() {
    KVTUserDataRightsFlags::UserConsentRevoked();
    ShowRevokedPopup();
}

void KVTUserDataRightsConsentHandler_Legacy::ShowRevokedPopup() {
    if (!useFlowForGDPR) return;
    // Over the consent popup, which stays shown beneath it.
    ShowKind(RevokedKind());
    isShowingRevokedPopup = true;
    didShowInitialRevokePopup = true;
}

void KVTUserDataRightsConsentHandler_Legacy::HideRevokedPopup() {
    if (!useFlowForGDPR) return;
    HideKind(RevokedKind());
    isShowingRevokedPopup = false;
}

// Unlike the GDPR revoked popup, this one takes the place of the consent popup, so going back has
// to show that one again.
void KVTUserDataRightsConsentHandler_Legacy::CCPA_ShowOptOutPopup() {
    ShowKind(OptOutKind());
    HideConsentPopup();
    isShowingCCPAOptOutPopup = true;
}

void KVTUserDataRightsConsentHandler_Legacy::CCPA_HideOptOutPopup() {
    HideKind(OptOutKind());
    ShowConsentPopup();
    isShowingCCPAOptOutPopup = false;
}

// The first call shows the consent popup once more and the second hides it, so approving must come
// last or the popup would remain on screen.
void KVTUserDataRightsConsentHandler_Legacy::CCPA_ConsentAndOptIn() {
    KVTUserDataRightsFlags::CCPA_UserOptIn();
    CCPA_HideOptOutPopup();
    ConsentApproved();
}

void KVTUserDataRightsConsentHandler_Legacy::CCPA_ConsentAndOptOut() {
    KVTUserDataRightsFlags::CCPA_UserOptOut();
    CCPA_HideOptOutPopup();
    ConsentApproved();
}

void KVTUserDataRightsConsentHandler_Legacy::SetPortraitOrientation() {
    TurnTo(false);
}

void KVTUserDataRightsConsentHandler_Legacy::SetLandscapeOrientation() {
    TurnTo(true);
}

// Phones only: every kind that shows takes the variant of the orientation.
void KVTUserDataRightsConsentHandler_Legacy::TurnTo(bool toLandscape) {
    if (deviceIsTablet) return;
    // Stored even when nothing shows, so the next popup opens in the right variant. It must
    // precede the ShowKind calls, which read it.
    landscape = toLandscape;
    if (isShowingConsentPopup) ShowKind(ConsentKind());
    if (useFlowForGDPR && isShowingRevokedPopup) ShowKind(RevokedKind());
    if (!useFlowForGDPR && isShowingCCPAOptOutPopup) ShowKind(OptOutKind());
}

// [SECTION] the backdrop

KVTUserDataRightsConsentHandler_Legacy::Picture
KVTUserDataRightsConsentHandler_Legacy::CCPA_GetBundleBackgroundTexture() {
    if (!loadBackground) return nullptr;
    // Set before the outcome is known: a load that gives no picture still counts, is not repeated
    // by LoadBackgroundBundle, and is released on approval.
    ccpaBackgroundBundleLoaded = true;
    return loadBackground(BACKGROUND_IMAGE_NAME, BACKGROUND_TEXTURE_NAME);
}

void KVTUserDataRightsConsentHandler_Legacy::LoadBackgroundBundle() {
    if (ccpaBackgroundBundleLoaded) return;  // once
    ccpaBackgroundTexture = CCPA_GetBundleBackgroundTexture();
}

// Clears both the picture and the flag, so a later Init loads the backdrop afresh. The handler
// drops its own reference before the bundle goes.
void KVTUserDataRightsConsentHandler_Legacy::UnloadBackgroundBundle() {
    ccpaBackgroundTexture.reset();
    ccpaBackgroundBundleLoaded = false;
    if (unloadBackground) unloadBackground();
}

}  // namespace KVT::Common
