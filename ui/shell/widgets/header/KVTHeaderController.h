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

namespace KVT::UI {

class KVTHeaderController : public KVTMultiLayoutUI<KVTHeaderElements>,
                            public virtual KVTIPersistentUI,
                            public KVTIHandednessChangedHandler,
                            public KVTIBannerAdDisplayer {
public:
    enum class HeaderContentMode { Stats = 0, Objective = 1 };

    static void DescribeFields(Engine::FieldTable<KVTHeaderController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void HandleScreenSizeChanged(const KVTLayout& layout) override;
    bool ShouldShowBannerAd() override;
    int GetBannerAdPosition() override;
    void ShowBannerAd() override {}
    void HideBannerAd() override {}
    std::string GetBannerTrackingName() override { return {}; }
    void HandleHandednessChanged(KVTHandedness handedness) override;

    // [setters on every element]
    void SetScoreText(const std::string& text);
    void SetTimeText(const std::string& text);
    // The buffer's text, without building a string per element.
    void SetTimeTextSB(const std::string& buffer) { SetTimeText(buffer); }
    void SetMovesText(const std::string& text);
    void SetScoreVisibility(bool visible);
    void SetTimeVisibility(bool visible);
    void SetMovesVisibility(bool visible);
    void SetBannerGradientVisibility(bool visible);
    void SetBannerOpaqueVisibility(bool visible);
    void SetSettingsButtonVisible(bool visible);
    void SetSettingsButtonCallback(const std::function<void()>& action);
    void SetDealTypeButtonVisible(bool visible);
    void SetDealTypeButtonCallback(const std::function<void()>& action);
    void SetDealTypeButtonInteraction(bool interactable);
    void SetButtonsInteraction(bool interactable);
    void SetDealTypeButtonImage(int winningDealImage);
    void SetBadgeVisibleForSettingsButton(bool visible);
    void SetBadgeVisibleForDealTypeButton(bool visible);
    void SetStatsContainerVisiblity(bool shouldShow, bool animate);
    // onDone runs once, after every element has finished.
    void SetHeaderVisibility(bool shouldShow, bool animated, std::function<void()> onDone);
    void SetHeaderContentMode(HeaderContentMode mode);
    void SwapButtonPositions(KVTLayout::LayoutOrientations orientations);
    void SwapPortraitButtonPositions();
    void ToggleBannerAdGameObject(bool active);
    void ShowEmptyBannerSpace();
    bool IsBannerAdGameObjectActive() const;

    // [the displayed element]
    void SetFloatingButtonPosition(Engine::Vector3 worldPosition, Extensions::PivotPreset pivot);
    void ToggleHeaderIfVisible();
    bool IsSettingsButtonVisible() const;
    bool GetCurrentBannerGradientVisibility() const;
    bool GetCurrentBannerOpaqueVisibility() const;
    float GetHeight() const;
    float GetButtonContainerHeight() const;
    float GetWidth() const;
    float GetHeaderButtonWidth() const;
    float GetTopPanelSize() const;
    float GetLeftPanelSize() const;
    float GetRightPanelSize() const;
    bool BlocksScreenPoint(Engine::Vector2 screenPoint, const Engine::Camera* uiCamera);
    Engine::UI::Button* GetSettingsButton() const;
    Engine::UI::Button* GetWinningDealButton() const;
    bool IsObjectiveHeaderAnimationPlaying() const;

    KVTBackgroundDimmer* dimmer() const { return _dimmer.Get(); }

    Common::KVTEvent<> onFloatingButtonRepositioned;
    HeaderContentMode currentHeaderContentMode = HeaderContentMode::Stats;
    Engine::Handle<KVTBackgroundDimmer> _dimmer;

private:
    void ForEach(const std::function<void(KVTHeaderElements&)>& action) { ForEachLayout(action); }
};

}  // namespace KVT::UI
