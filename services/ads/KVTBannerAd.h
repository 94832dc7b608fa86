#pragma once
// The banner slot of the header and toolbar layouts. Collapsed (Hide), it
// takes no room; reserved (ShowEmptyBannerSpace) its spacer is as tall as
// the ad library's banner on this screen, which the library draws over it;
// with an internal banner (Show with a definition) the slot shows that
// picture inset from its top and bottom, and a press opens its link.
// Registered as "KVTBannerAd".
//
// Data fields: "spacer" (a layout element), "internalAdButton",
// "internalAdImage".
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "services/ads/KVTInternalBannerAdDefinition.h"

namespace KVT::Common {

class KVTBannerAd : public Engine::Component {
public:
    static constexpr float IMAGE_SCALE_DOWN_AMOUNT = 0.08f;

    static void DescribeFields(Engine::FieldTable<KVTBannerAd>& t);

    void Show(std::shared_ptr<const KVTInternalBannerAdDefinition> argDefinitionToShow,
              std::function<void()> argAdditionalAction = {});
    void ShowEmptyBannerSpace();
    void Hide();

    // The banner's height in canvas units: the ad manager's banner height
    // (density-independent pixels) at the screen's density, over the root
    // canvas's scale factor, truncated.
    static int GetUIAdjustedHeight(int bannerHeight, float screenDpi, float canvasScaleFactor);
    // The same for this screen and the ad manager of the run, under a canvas
    // of that scale factor.
    static int GetUIAdjustedHeight(float canvasScaleFactor);
    // The same in the canvas this slot sits in (the UI's root canvas).
    int GetUIAdjustedHeight() const;

    // The game's hook for a press of an internal banner (the game manager's
    // OnInternalBannerAdClicked); none leaves only the link.
    std::function<void(const KVTInternalBannerAdDefinition&)> onInternalBannerAdClicked;

    Engine::Handle<Engine::UI::LayoutElement> spacer;
    Engine::Handle<Engine::UI::Button> internalAdButton;
    Engine::Handle<Engine::UI::Image> internalAdImage;
    // The internal banner shown last.
    std::shared_ptr<const KVTInternalBannerAdDefinition> internalAdDefinition;

private:
    void SetSlotVisible(bool visible);
    void ReserveHeight();
    void SetButtonShown(bool shown);
};

}  // namespace KVT::Common
