#pragma once
// The XP progression bar as the UI manager drives it; the progression
// feature supplies it. Show and Hide run their completion once, when done.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace Engine {
class Object;
}

namespace KVT::UI {

class KVTIProgressionView : public virtual KVTIMultiLayoutUI {
public:
    ~KVTIProgressionView() override = default;
    virtual void Show(bool withInteraction, std::function<void()> onShown) = 0;
    virtual void Hide(std::function<void()> onHidden) = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual void BringToFront() = 0;
    // The bar's height while it shows; none while it is hidden.
    virtual std::optional<float> VisibleHeight() const { return std::nullopt; }

    // What the victory steps ask of the bar while they show the experience
    // of a won game: the progress animation, its particles starting from a
    // world point; cancelling it; reloading the bar from the progression
    // state; the shortened gradient under the quick banner. A bar without
    // these leaves them empty.
    virtual void AnimateExperience(Engine::Vector3 particlesFrom, std::uint32_t experience) {
        (void)particlesFrom, (void)experience;
    }
    virtual void CancelExperienceAnimation() {}
    virtual void Reload() {}
    virtual void SetShortenedGradientVisible(bool visible) { (void)visible; }

    // XP flying from scene points into the bar; onComplete runs once the bar
    // has taken it in. A bar without the flight starts its progress from the
    // first point and completes at once, so no caller waits for ever.
    virtual void StartProgressionAnimation(const std::vector<Engine::Vector3>& startPositions,
                                           std::uint32_t xp, std::function<void()> onComplete) {
        if (!startPositions.empty()) AnimateExperience(startPositions.front(), xp);
        if (onComplete) onComplete();
    }
    // Stops the flight; the pending completion runs when useOnCompleteCallback.
    virtual void CancelAnimation(bool useOnCompleteCallback) {
        (void)useOnCompleteCallback;
        CancelExperienceAnimation();
    }
    // Forgets the completion of the flight under way.
    virtual void CancelProgressionAnimationCompleteCallback() {}
    // The view of the titles the player unlocked.
    virtual void ShowTitlesUnlocked() {}
    // Whether the titles list offers the choice between the gendered forms
    // of the titles. A bar without the choice ignores it.
    virtual void SetGenderSelectionAvailable(bool available) { (void)available; }
    // What runs whenever the titles list opens; a bar without the list
    // ignores it.
    virtual void SetOnTitleListShown(std::function<void()> action) { (void)action; }
    // The shown layout's coin icon, where flying rewards land; none without one.
    virtual Engine::Object* GetCoinIconTransform() const { return nullptr; }
};

}  // namespace KVT::UI
