#pragma once
// The objective content a header element can show in place of its
// statistics, as the header uses it. The objective-deal features provide the
// concrete content; a header element without one skips every objective step.
#include "engine/core/Component.h"
#include "ui/layout/KVTLayout.h"

namespace KVT::UI {

class KVTBackgroundDimmer;

class KVTObjectiveHeaderElements : public Engine::Component {
public:
    // The spacing below the top edge the content wants, and how much of the
    // top safe-area inset it may overlap.
    virtual void GetTopSpacing(float& topSpacing, float& maxOverlap) const = 0;
    virtual float GetBannerSpacing() const = 0;
    // The height of its bar container.
    virtual float GetHeight() const = 0;
    virtual void ConfigureObjectiveHeaderContentMode(int mode) = 0;
    virtual void OnVisibilityChanged(bool visible) = 0;
    virtual void HandleScreenSizeChanged(const KVTLayout& layout) = 0;
    virtual bool IsTweenSequencePlaying() const = 0;
    virtual void PrepareForIntroAnimation() = 0;
    virtual void PlayIntroAnimation(KVTBackgroundDimmer* dimmer, float reduceSpeedByPercentage) = 0;
};

}  // namespace KVT::UI
