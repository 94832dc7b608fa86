#pragma once
// The objective content a header element can show in place of its
// statistics, as the header uses it: the seam that the objectives' header
// elements implement (their type is registered by name for the header
// templates). A header element without one skips every objective step.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "ui/layout/KVTLayout.h"
#include "ui/shell/widgets/interfaces/KVTObjectiveHeaderType.h"

namespace Engine::UI {
class RectTransform;
}  // namespace Engine::UI

namespace KVT::Goals {
class KVTGoalBase;
}  // namespace KVT::Goals

namespace KVT::UI {

class KVTBackgroundDimmer;

class KVTIObjectiveHeaderElements : public Engine::Component {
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

    using ObjectiveHeaderType = KVTObjectiveHeaderType;
    // Chooses and fills the display for the goal and bar, in its achieved look.
    virtual void ConfigureObjectiveDisplay(const Goals::KVTGoalBase& goal,
                                           ObjectiveHeaderType headerType, bool achieved) = 0;
    virtual void UpdateObjectiveProgressDisplay(const Goals::KVTGoalBase& goal) = 0;
    virtual void SetObjectiveDisplayAchievedState(bool achieved) = 0;
    virtual void SetObjectiveDecorationImages(const std::string& left,
                                              const std::string& right) = 0;
    virtual void SetObjectiveDecorationColors(Engine::Color left, Engine::Color right) = 0;
    virtual void ResetObjectiveContainerState() = 0;
    virtual void SetObjectiveContainerVisibility(bool visible) = 0;
    // The completion plays over the dimmer (a tap skips it), then calls back.
    virtual void PlayObjectiveCompleteAnimation(KVTBackgroundDimmer* dimmer,
                                                std::function<void()> onComplete) = 0;
    virtual void CleanUpObjectiveAnimationSequence(bool isUndoCancel, bool callOnComplete) = 0;
    // Where rewards fly to: the active display's progress.
    virtual Engine::UI::RectTransform* GetActiveHeaderProgressDisplayTransform() const = 0;
};

}  // namespace KVT::UI
