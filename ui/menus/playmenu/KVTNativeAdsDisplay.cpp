/*
 * Connects an ad view's buttons to the shared nativeAdsDisplay source and answers whether the view
 * should show. The source may be absent, so each call to it is guarded and then does nothing or
 * answers false. A click passes through the network check, analytics and the game logic before it
 * reaches the source.
 */
#include "ui/menus/playmenu/KVTNativeAdsDisplay.h"

#include "engine/core/Object.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::UI {

void KVTNativeAdsDisplay::DescribeFields(Engine::FieldTable<KVTNativeAdsDisplay>& t) {
    t.Field("adTitleText", &KVTNativeAdsDisplay::adTitleText)
        .Field("adText", &KVTNativeAdsDisplay::adText)
        .Field("callToActionButton", &KVTNativeAdsDisplay::callToActionButton)
        .Field("callToActionButtonImage", &KVTNativeAdsDisplay::callToActionButtonImage)
        .Field("callToActionButtonText", &KVTNativeAdsDisplay::callToActionButtonText)
        .Field("iconButton", &KVTNativeAdsDisplay::iconButton)
        .Field("iconImage", &KVTNativeAdsDisplay::iconImage)
        .Field("privacyButton", &KVTNativeAdsDisplay::privacyButton)
        .Field("privacyIcon", &KVTNativeAdsDisplay::privacyIcon)
        .Field("defaultCallToActionButtonSprite",
               &KVTNativeAdsDisplay::defaultCallToActionButtonSprite)
        .Field("colorizableCallToActionButtonSprite",
               &KVTNativeAdsDisplay::colorizableCallToActionButtonSprite);
}

void KVTNativeAdsDisplay::OnStart() {
    // The icon and the call-to-action button share one handler, and each button may be missing
    // from the template. The listeners capture nothing and look up the source at press time, so
    // one installed or replaced after start is still used.
    if (iconButton) iconButton->onClick.AddListener([] { NativeAdClicked(); });
    if (callToActionButton) callToActionButton->onClick.AddListener([] { NativeAdClicked(); });
    if (privacyButton)
        privacyButton->onClick.AddListener([] {
            if (nativeAdsDisplay) nativeAdsDisplay->PrivacyButtonClicked();
        });
}

bool KVTNativeAdsDisplay::shouldDisplay() {
    auto* ads = Common::KVTIAdManager::instance();
    // The order matters: each pointer is tested before it is used, and a missing ad manager counts
    // as ads being off.
    return ads != nullptr && ads->AreAdsEnabled() && nativeAdsDisplay != nullptr &&
           nativeAdsDisplay->displaying();
}

bool KVTNativeAdsDisplay::nativeAdWasClicked() {
    return nativeAdsDisplay != nullptr && nativeAdsDisplay->nativeAdWasClicked();
}

void KVTNativeAdsDisplay::IncrementGamesCount() {
    // The count is kept by the source, so games played while there is none are not counted.
    if (nativeAdsDisplay) nativeAdsDisplay->IncrementGamesPlayed();
}

void KVTNativeAdsDisplay::ResetGameCounter() {
    if (nativeAdsDisplay) nativeAdsDisplay->ResetGameCounter();
}

void KVTNativeAdsDisplay::SetupNativeAd() {
    if (nativeAdsDisplay) nativeAdsDisplay->SetupNativeAd();
}

void KVTNativeAdsDisplay::NativeAdClicked() {
    // Without a connection the click ends here: the message box is shown if there is a UI manager,
    // nothing is logged and the source is not told.
    if (!Common::KVTUtil::IsInternetAvailable()) {
        if (auto* ui = Common::KVTIUIManagerBase::instance())
            ui->ShowNetworkNotAvailableMessageBox({});
        return;
    }
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, NATIVE_AD_CLICK_EVENT,
                            nullptr);
    // Analytics, game manager and game logic are each optional; a missing one skips only its own
    // step, and the click still goes on to the source. The interstitial call comes first, so it is
    // already made when the source handles the click.
    if (auto* game = Common::KVTGameManagerBase::instance())
        if (auto* logic = game->gameLogicBase()) logic->SetDontShowNextInterstitial();
    if (nativeAdsDisplay) nativeAdsDisplay->AdClicked();
}

void KVTNativeAdsDisplay::Hide() {
    GetObject().SetActive(false);
    // This is the view's own flag; shouldDisplay asks the source's displaying() instead and does
    // not read it.
    displaying = false;
}

}  // namespace KVT::UI
