#pragma once
// The in-game header as the UI managers drive it: its two buttons, the
// statistics labels, the content mode, the show and hide animation, the
// banner space at the top and its geometry, and the objective display. Setters apply to every
// layout element; queries answer for the displayed one.
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/framework/views/KVTViewInterfaces.h"
#include "ui/shell/widgets/interfaces/KVTObjectiveHeaderType.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine

namespace Engine::UI {
class RectTransform;
}  // namespace Engine::UI

namespace KVT::Goals {
class KVTGoalBase;
}  // namespace KVT::Goals

namespace KVT::Common {}  // namespace KVT::Common

namespace KVT::Assets {
enum class WinningDealImages;  // KVTHotSwapBank.h
}  // namespace KVT::Assets

namespace KVT::UI {

class KVTIHeaderController : public virtual KVTIMultiLayoutUI,
                             public virtual KVTIPersistentUI,
                             public KVTIHandednessChangedHandler {
public:
    enum class HeaderContentMode { Stats = 0, Objective = 1 };

    ~KVTIHeaderController() override = default;

    // The scene object the header lives on (activated and deactivated with the HUD).
    virtual Engine::Object& gameObject() = 0;

    // Statistics labels.
    virtual void SetScoreText(std::string_view text) = 0;
    virtual void SetTimeText(std::string_view text) = 0;
    virtual void SetMovesText(std::string_view text) = 0;
    virtual void SetScoreVisibility(bool visible) = 0;
    virtual void SetTimeVisibility(bool visible) = 0;
    virtual void SetMovesVisibility(bool visible) = 0;

    // Buttons: the settings button (left) and the deal-type button (right).
    virtual bool HasSettingsButton() const = 0;
    virtual void SetSettingsButtonVisible(bool visible) = 0;
    virtual void SetSettingsButtonCallback(std::function<void()> action) = 0;
    virtual void SetDealTypeButtonVisible(bool visible) = 0;
    virtual void SetDealTypeButtonCallback(std::function<void()> action) = 0;
    virtual void SetDealTypeButtonInteraction(bool interactable) = 0;
    // The deal-type button shows its image bank's picture of that deal kind.
    virtual void SetDealTypeButtonImage(Assets::WinningDealImages image) = 0;
    virtual void SetButtonsInteraction(bool interactable) = 0;
    virtual void SetBadgeVisibleForSettingsButton(bool visible) = 0;
    virtual void SetBadgeVisibleForDealTypeButton(bool visible) = 0;

    // Content and visibility. SetHeaderVisibility runs onDone exactly once,
    // when the animation of the whole header has ended (at once when nothing
    // animates).
    virtual void SetHeaderContentMode(HeaderContentMode mode) = 0;
    virtual void SetStatsContainerVisiblity(bool shouldShow, bool animate) = 0;
    virtual void SetHeaderVisibility(bool shouldShow, bool animated,
                                     std::function<void()> onDone) = 0;
    virtual void ToggleHeaderIfVisible() = 0;

    // Banner space inside the header.
    virtual void ToggleBannerAdGameObject(bool active) = 0;
    virtual bool IsBannerAdGameObjectActive() const = 0;
    virtual void ShowEmptyBannerSpace() = 0;
    virtual void HideBannerAd() = 0;
    virtual int GetBannerAdPosition() const = 0;
    // The two backdrops behind a banner (a gradient and an opaque image); a
    // header without them shows neither.
    virtual void SetBannerGradientVisibility(bool visible) { (void)visible; }
    virtual void SetBannerOpaqueVisibility(bool visible) { (void)visible; }
    virtual bool GetCurrentBannerGradientVisibility() const { return false; }
    virtual bool GetCurrentBannerOpaqueVisibility() const { return false; }

    // The floating button placed over the playfield (world position, pivot preset).
    virtual void SetFloatingButtonPosition(Engine::Vector3 worldPosition, int pivotPreset) = 0;

    // Geometry (canvas units) and input.
    virtual float GetHeight() const = 0;
    virtual float GetHeaderButtonWidth() const = 0;
    virtual float GetTopPanelSize() const = 0;
    virtual float GetLeftPanelSize() const = 0;
    virtual float GetRightPanelSize() const = 0;
    virtual bool BlocksScreenPoint(Engine::Vector2 screenPoint,
                                   const Engine::Camera* uiCamera) const = 0;

    // The objective intro of event deals.
    virtual bool IsObjectiveHeaderAnimationPlaying() const = 0;
    virtual void PlayObjectiveIntroAnimation(float reduceSpeedByPercentage) = 0;
    virtual void PrepareForObjectiveIntroAnimation() = 0;

    // The objective display of objective deals. The setters reach every
    // element with objective content; the animations and the progress
    // rectangle are the displayed element's (none without objective content).
    virtual void ConfigureObjectiveDisplay(const Goals::KVTGoalBase& goal,
                                           KVTObjectiveHeaderType headerType, bool achieved) = 0;
    virtual void UpdateObjectiveProgressDisplay(const Goals::KVTGoalBase& goal) = 0;
    virtual void SetObjectiveDisplayAchievedState(bool achieved) = 0;
    // Pictures are resource paths.
    virtual void SetObjectiveDecorationImages(const std::string& left,
                                              const std::string& right) = 0;
    virtual void SetObjectiveDecorationColors(Engine::Color left, Engine::Color right) = 0;
    virtual void ResetObjectiveContainerState() = 0;
    virtual void SetObjectiveContainerVisibility(bool visible) = 0;
    // Cancels a running completion without calling it back, then resets the container.
    virtual void CleanUpObjectiveCompleteAnimation() = 0;
    virtual void PlayObjectiveCompleteAnimation(std::function<void()> onComplete) = 0;
    virtual Engine::UI::RectTransform* GetObjectiveProgressDisplayTransform() const = 0;
};

}  // namespace KVT::UI
