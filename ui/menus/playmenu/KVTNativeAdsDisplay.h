#pragma once
// The native-ad slot at the top of the play menu. Its texts, pictures and
// buttons are set in the layout; the ad itself would come from a native-ad
// source, which this game does not have: displaying and dismissing show
// nothing, the slot stays hidden and no ad is ever clicked. The icon and
// call-to-action buttons report a click, the privacy button the source's
// privacy page.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/menus/playmenu/KVTINativeAdsDisplay.h"

namespace KVT::UI {

class KVTNativeAdsDisplay : public Engine::Component {
public:
    static constexpr const char* NATIVE_AD_CLICK_EVENT = "NativeAd_Click";
    static void DescribeFields(Engine::FieldTable<KVTNativeAdsDisplay>& t);

    // Whether a native ad shows anywhere; only Hide changes it here.
    static inline bool displaying = false;
    // The native-ad source (none in this game).
    static inline KVTINativeAdsDisplay* nativeAdsDisplay = nullptr;

    // Ads are on, a source exists and it reports that it displays.
    static bool shouldDisplay();
    // The source's click flag; false without a source.
    static bool nativeAdWasClicked();
    static void DismissNativeAd() {}
    static void DecrementGamesCount() {}
    static void SetCustomCallToActionButton(const Engine::Color&) {}
    static void SetNativeAdsDisplayObject() {}
    // Forwarded to the source when there is one.
    static void IncrementGamesCount();
    static void ResetGameCounter();
    static void SetupNativeAd();
    // Offline: the network message and nothing else. Online: the click
    // event, no interstitial after the next deal, then the source's click.
    static void NativeAdClicked();

    void Display() {}
    // Hides the slot and clears the displaying flag.
    void Hide();

    Engine::Handle<Engine::UI::Label> adTitleText, adText, callToActionButtonText;
    Engine::Handle<Engine::UI::Button> callToActionButton, iconButton, privacyButton;
    Engine::Handle<Engine::UI::Image> callToActionButtonImage, iconImage, privacyIcon;
    Engine::ResourceHandle<Engine::Texture> defaultCallToActionButtonSprite,
        colorizableCallToActionButtonSprite;

protected:
    void OnStart() override;
};

}  // namespace KVT::UI
