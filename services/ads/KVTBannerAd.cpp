/*
 * Switches a banner slot between collapsed, reserved and showing an internal banner. Both visible
 * states restore the slot's scale and then set the spacer's minimum height from the ad manager's
 * banner height, the screen density and the root canvas scale. Showing an internal banner also
 * rebuilds the button's listeners, so a press acts on the definition shown last. Unset handles are
 * skipped, so a slot without a button or picture still reserves its height.
 */
#include "services/ads/KVTBannerAd.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIAdManager.h"
#include "platform/system/KVTIUrlOpener.h"

namespace KVT::Common {

void KVTBannerAd::DescribeFields(Engine::FieldTable<KVTBannerAd>& t) {
    t.Field("spacer", &KVTBannerAd::spacer)
        .Field("internalAdButton", &KVTBannerAd::internalAdButton)
        .Field("internalAdImage", &KVTBannerAd::internalAdImage);
}

void KVTBannerAd::Show(std::shared_ptr<const KVTInternalBannerAdDefinition> argDefinitionToShow,
                       std::function<void()> argAdditionalAction) {
    SetSlotVisible(true);
    if (argDefinitionToShow) {
        // This member keeps the definition alive for the listeners below, which hold it only
        // weakly.
        internalAdDefinition = argDefinitionToShow;
        SetButtonShown(true);
        if (auto* image = internalAdImage.Get()) {
            image->SetSprite(argDefinitionToShow->image);
            // Inset by a share of the slot's height at the top and bottom.
            if (auto* rect = image->GetObject().Find<Engine::UI::RectTransform>()) {
                // With 0.08 the anchors run from 0.08 to 0.92, leaving 84% of the parent's height;
                // the horizontal anchors stay as they were.
                rect->SetAnchorMin({rect->AnchorMin().x, IMAGE_SCALE_DOWN_AMOUNT});
                rect->SetAnchorMax({rect->AnchorMax().x, 1.0f - IMAGE_SCALE_DOWN_AMOUNT});
            }
        }
        if (auto* button = internalAdButton.Get()) {
            // Each Show adds its listeners anew; without this, a press would also act on earlier
            // banners. Listeners added elsewhere go too.
            button->onClick.RemoveAllListeners();
            std::weak_ptr<const KVTInternalBannerAdDefinition> shown = argDefinitionToShow;
            // Captures this for the game's hook, which is read at the press, so it may be set
            // after Show.
            button->onClick.AddListener([this, shown] {
                const auto definition = shown.lock();
                if (!definition) return;
                if (onInternalBannerAdClicked) onInternalBannerAdClicked(*definition);
                if (auto* opener = Platform::KVTIUrlOpener::Instance())
                    opener->OpenURL(definition->androidClickUrl);
            });
            button->onClick.AddListener([shown] {
                const auto definition = shown.lock();
                if (definition && !definition->androidAttributionLink.empty())
                    KVTUtil::TriggerAttributionLink(definition->androidAttributionLink);
            });
            if (argAdditionalAction) button->onClick.AddListener(std::move(argAdditionalAction));
        }
    } else {
        // Without a definition the slot is only reserved: argAdditionalAction is dropped and
        // internalAdDefinition keeps its earlier value.
        SetButtonShown(false);
    }
    ReserveHeight();
}

void KVTBannerAd::ShowEmptyBannerSpace() {
    SetSlotVisible(true);
    SetButtonShown(false);
    ReserveHeight();
}

void KVTBannerAd::Hide() {
    SetSlotVisible(false);
    SetButtonShown(false);
}

int KVTBannerAd::GetUIAdjustedHeight(int bannerHeight, float screenDpi, float canvasScaleFactor) {
    // Written as a negation so that NaN is turned away along with zero and negative factors.
    if (!(canvasScaleFactor > 0)) return 0;
    // For example, a height of 50 at 420 dpi is 131.25 pixels; under a scale factor of 2 that is
    // 65.625, cut to 65.
    return static_cast<int>(
        std::trunc(static_cast<float>(bannerHeight) * screenDpi / 160.0f / canvasScaleFactor));
}

int KVTBannerAd::GetUIAdjustedHeight(float canvasScaleFactor) {
    const auto* ads = KVTIAdManager::instance();
    // Without an ad manager the height is 0, so no room is reserved.
    const int banner = ads ? ads->GetBannerAdHeight() : 0;
    return GetUIAdjustedHeight(banner, KVTUtil::GetScreenDPI(), canvasScaleFactor);
}

int KVTBannerAd::GetUIAdjustedHeight() const {
    // The topmost canvas above the slot is the UI's root canvas.
    float scale = 1.0f;
    // The walk goes on to the root without stopping, so a higher canvas overwrites the scale of a
    // nested one. With no canvas the scale stays 1.
    for (const Engine::Object* o = &GetObject(); o; o = o->Parent())
        if (const auto* canvas = o->Find<Engine::UI::Canvas>()) scale = canvas->ScaleFactor();
    return GetUIAdjustedHeight(scale);
}

void KVTBannerAd::SetSlotVisible(bool visible) {
    // Only the vertical scale changes; the slot's object stays active while collapsed.
    GetObject().GetTransform().SetLocalScale({1.0f, visible ? 1.0f : 0.0f, 1.0f});
}

void KVTBannerAd::ReserveHeight() {
    if (auto* element = spacer.Get())
        element->SetMinHeight(static_cast<float>(GetUIAdjustedHeight()));
}

void KVTBannerAd::SetButtonShown(bool shown) {
    // Deactivates the button's whole object, not just its component.
    if (auto* button = internalAdButton.Get()) button->GetObject().SetActive(shown);
}

}  // namespace KVT::Common
