#pragma once
// The native-ad slot at the top of the play menu. This build has no
// native-ad source: displaying and dismissing show nothing, so the slot
// stays hidden and no ad is ever clicked.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace KVT::UI {

class KVTNativeAdsDisplay : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTNativeAdsDisplay>&) {}
    // Whether a native ad shows anywhere.
    static inline bool displaying = false;
    // Whether the player clicked the ad that showed (false without a source).
    static bool nativeAdWasClicked() { return false; }
    void Display() {}
    void DismissNativeAd() {}
    // Hides the slot.
    void Hide();
};

}  // namespace KVT::UI
