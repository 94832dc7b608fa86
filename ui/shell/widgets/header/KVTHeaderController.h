/*
 * Joins the multi-layout base, the header interface and the banner displayer interface in one
 * class. Its public methods fall into two groups: setters that visit all instanced elements
 * through ForEach, and calls that concern only the element on display. A new setter belongs in the
 * first group, or a layout shown after a rotation would miss its value.
 */
#pragma once
// The in-game header across the top of the table screen: a persistent
// multi-layout view whose setters reach every layout's element (so the one
// shown after a rotation is current) and whose queries the displayed element
// answers. It formats no text itself: every text arrives ready-made.
//
// Data fields: "layoutPrefabs", "dimmer" (a KVTBackgroundDimmer id).
#include <functional>
#include <string>

#include "foundations/events/KVTEvent.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/widgets/header/KVTHeaderElements.h"
#include "ui/shell/widgets/interfaces/KVTIHeaderController.h"

namespace KVT::UI {

class KVTHeaderController : public KVTMultiLayoutUI<KVTHeaderElements>,
                            public KVTIHeaderController,
                            public KVTIBannerAdDisplayer {
public:
    // Gives interface users access to the object this component sits on.
    Engine::Object& gameObject() override { return GetObject(); }

    static void DescribeFields(Engine::FieldTable<KVTHeaderController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void HandleScreenSizeChanged(const KVTLayout& layout) override;
    bool ShouldShowBannerAd() override;
    // The const and non-const versions are separate virtuals in the bases, so both need an
    // override. The non-const one forwards to the const one, which holds the logic.
    int GetBannerAdPosition() override;
    int GetBannerAdPosition() const override;
    // The ad library places the header's banner; a given definition is ignored.
    void ShowBannerAd(std::shared_ptr<const Common::KVTInternalBannerAdDefinition>) override {}
    // Does nothing, like ShowBannerAd. The banner slot is switched through
    // ToggleBannerAdGameObject and ShowEmptyBannerSpace.
    void HideBannerAd() override {}
    std::string GetBannerTrackingName() override { return {}; }
    void HandleHandednessChanged(KVTHandedness handedness) override;

    // [setters on every element]
    void SetScoreText(std::string_view text) override;
    void SetTimeText(std::string_view text) override;
    // The buffer's text, without building a string per element.
    void SetTimeTextSB(std::string_view buffer);
    void SetMovesText(std::string_view text) override;
    void SetScoreVisibility(bool visible) override;
    void SetTimeVisibility(bool visible) override;
    void SetMovesVisibility(bool visible) override;
    void SetBannerGradientVisibility(bool visible) override;
    void SetBannerOpaqueVisibility(bool visible) override;
    bool HasSettingsButton() const override;
    void SetSettingsButtonVisible(bool visible) override;
    void SetSettingsButtonCallback(std::function<void()> action) override;
    void SetDealTypeButtonVisible(bool visible) override;
    void SetDealTypeButtonCallback(std::function<void()> action) override;
    void SetDealTypeButtonInteraction(bool interactable) override;
    void SetButtonsInteraction(bool interactable) override;
    void SetDealTypeButtonImage(Assets::WinningDealImages image) override;
    void SetBadgeVisibleForSettingsButton(bool visible) override;
    void SetBadgeVisibleForDealTypeButton(bool visible) override;
    void SetStatsContainerVisiblity(bool shouldShow, bool animate) override;
    // onDone runs once, after every element has finished.
    void SetHeaderVisibility(bool shouldShow, bool animated, std::function<void()> onDone) override;
    void SetHeaderContentMode(HeaderContentMode mode) override;
    // Reaches elements that match the given orientations, whereas SwapPortraitButtonPositions
    // takes only those set to exactly Portrait.
    void SwapButtonPositions(KVTLayout::LayoutOrientations orientations);
    void SwapPortraitButtonPositions();
    void ToggleBannerAdGameObject(bool active) override;
    void ShowEmptyBannerSpace() override;
    bool IsBannerAdGameObjectActive() const override;

    // [the displayed element]
    void SetFloatingButtonPosition(Engine::Vector3 worldPosition, int pivotPreset) override;
    // Despite the name this only shows again a header that is already showing.
    void ToggleHeaderIfVisible() override;
    bool IsSettingsButtonVisible() const;
    bool GetCurrentBannerGradientVisibility() const override;
    bool GetCurrentBannerOpaqueVisibility() const override;
    float GetHeight() const override;
    float GetButtonContainerHeight() const;
    float GetWidth() const;
    float GetHeaderButtonWidth() const override;
    float GetTopPanelSize() const override;
    float GetLeftPanelSize() const override;
    float GetRightPanelSize() const override;
    bool BlocksScreenPoint(Engine::Vector2 screenPoint,
                           const Engine::Camera* uiCamera) const override;
    // This and GetWinningDealButton return a button of the displayed layout, or null. The caller
    // does not own it and should not keep it across a layout change.
    Engine::UI::Button* GetSettingsButton() const;
    Engine::UI::Button* GetWinningDealButton() const;
    bool IsObjectiveHeaderAnimationPlaying() const override;
    void PlayObjectiveIntroAnimation(float reduceSpeedByPercentage) override;
    void PrepareForObjectiveIntroAnimation() override;
    void ConfigureObjectiveDisplay(const Goals::KVTGoalBase& goal,
                                   KVTObjectiveHeaderType headerType, bool achieved) override;
    void UpdateObjectiveProgressDisplay(const Goals::KVTGoalBase& goal) override;
    void SetObjectiveDisplayAchievedState(bool achieved) override;
    void SetObjectiveDecorationImages(const std::string& left, const std::string& right) override;
    void SetObjectiveDecorationColors(Engine::Color left, Engine::Color right) override;
    void ResetObjectiveContainerState() override;
    void SetObjectiveContainerVisibility(bool visible) override;
    void CleanUpObjectiveCompleteAnimation() override;
    void PlayObjectiveCompleteAnimation(std::function<void()> onComplete) override;
    Engine::UI::RectTransform* GetObjectiveProgressDisplayTransform() const override;

    // May be null when the handle refers to nothing.
    KVTBackgroundDimmer* dimmer() const { return _dimmer.Get(); }

    // Fires after the displayed element has handled a SetFloatingButtonPosition call, including
    // when its configuration is not Floating and nothing was moved.
    Common::KVTEvent<> onFloatingButtonRepositioned;
    // The mode last passed to SetHeaderContentMode. Init sets it back to Stats, so a mode chosen
    // earlier does not survive Init.
    HeaderContentMode currentHeaderContentMode = HeaderContentMode::Stats;
    Engine::Handle<KVTBackgroundDimmer> _dimmer;

private:
    // Skips elements that have no objective content, so the action can rely on a valid reference.
    void ForEachObjectiveHeader(const std::function<void(KVTIObjectiveHeaderElements&)>& action);
    // Null when nothing is displayed or the displayed element has no objective content.
    KVTIObjectiveHeaderElements* DisplayedObjectiveHeader() const;
    // Runs the action before returning, which is why callers may capture locals by reference. The
    // pointers in instancedLayouts are dereferenced unchecked and must not be null. The method is
    // const, yet the action gets elements it can change.
    void ForEach(const std::function<void(KVTHeaderElements&)>& action) const {
        for (KVTHeaderElements* e : instancedLayouts) action(*e);
    }
};

}  // namespace KVT::UI
