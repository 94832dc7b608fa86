#pragma once
// One layout's in-game header: a bar across the top (TopBar) or floating
// buttons placed by the playfield (Floating), with the settings and deal-type
// buttons, up to three statistic sets (score, time, moves) laid out side by
// side or stacked, an optional objective content, a banner slot with its
// spacer and backgrounds, and show/hide containers for the whole element and
// its statistics. The header controller forwards its setters to every
// element; queries go to the displayed one.
//
// Data fields: "visibleLabelsForVerticalTextLayout", "horizontalSpacing",
// "labelHorizontalValueSpacing", "labelToValueHorizontal",
// "labelToValueVertical", "secondToThirdHorizontalFudgeSpacing", "layoutType",
// "configuration" (0 TopBar, 1 Floating), "mirrorRightFloatingButtonOffset",
// and the object ids "bannerBG", "bannerGradient", "bannerOpaque",
// "sizeTransform", "floatingButtonsContainer", "headerToggleContainer",
// "statsToggleContainer", "buttonPosition1", "buttonPosition2",
// "buttonSettings", "buttonDealType", "buttonsStackVertically" (bool),
// "rightButtonImageBank", "statsContainer", "parentScore", "scoreHeader",
// "scoreLabel", "parentTime", "timeHeader", "timeLabel", "parentMoves",
// "movesHeader", "movesLabel", "objectiveHeaderElements",
// "objectiveBannerAdSpacer", "bannerAdPosition", "bannerAd", "bannerAdSpacer",
// "layoutGroup".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/KVTHotSwapper.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundations/engine_bound/extensions/UIPresets.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTOrientationContainers.h"
#include "ui/framework/views/KVTViewInterfaces.h"
#include "ui/shell/widgets/header/KVTIObjectiveHeaderElements.h"

namespace Engine {
class Camera;
namespace UI {
class Button;
class Image;
class Label;
class LayoutElement;
class LayoutGroup;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace KVT::Assets {
class KVTHotSwapImage;
}

namespace KVT::UI {

class KVTIObjectiveHeaderElements;
class KVTToggleableContainerBase;

class KVTHeaderElements : public Engine::Component,
                          public KVTIMultiLayoutElementFull,
                          public KVTIHandednessChangedHandler {
public:
    enum class Configuration { TopBar = 0, Floating = 1 };
    enum class TextLayout { Invalid = 0, Horizontal = 1, Vertical = 2 };
    static constexpr int BANNER_TOP_CENTER = 1;

    static void DescribeFields(Engine::FieldTable<KVTHeaderElements>& t);

    // [layout element]
    Engine::Object* GetPresentationTarget() override { return &GetObject(); }
    const KVTPresentationParams* GetPresentationParams() override { return nullptr; }
    bool areBannerAdsSupported() const override;
    int bannerAdPosition() const override { return _bannerAdPosition; }
    Engine::Object* bannerAd() const override { return _bannerAd.Get(); }
    bool isCovering() const override { return false; }
    bool constrainToSafeArea() const override { return false; }
    const KVTLayout& layoutType() const override { return _layoutType; }
    Configuration configuration() const { return _configuration; }
    void HandleHandednessChanged(KVTHandedness handedness) override;

    // [texts and visibility]
    void SetScoreText(const std::string& text);
    void SetTimeText(const std::string& text);
    // The time label takes the buffer's text as it stands (the per-second
    // clock builds no string of its own).
    void SetTimeTimeSB(std::string_view buffer);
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
    // The image bank swaps to the picture of that deal kind.
    void SetRightButtonImage(Assets::WinningDealImages image);
    // The default badge on the settings and deal-type buttons, when they exist.
    void AttachBadgeToSettingsButton();
    void RemoveBadgeFromSettingsButton();
    void AttachBadgeToDealType();
    void RemoveBadgeFromDealTypeButton();
    Engine::UI::Label* GetScoreLabel() const { return scoreLabel.Get(); }

    // [layout]
    void CheckLabelLayout();
    void ApplyLayoutToSet(int index, int count, TextLayout layout,
                          Engine::UI::RectTransform& parent, Engine::UI::Label* heading,
                          Engine::UI::Label* value) const;
    void UpdateButtonPositions();
    void SwapHeaderButtonLocations();
    void LeftRightSwap();
    void SetFloatingButtonPosition(Engine::Vector3 worldPosition, Extensions::PivotPreset pivot,
                                   const std::function<void()>& onDone);
    virtual void HandleScreenSizeChanged(const KVTLayout* layout);
    void ForceUpdateLayout();

    // [visibility and content]
    virtual void SetHeaderVisibility(bool show, bool animated, std::function<void()> onDone);
    void SetStatsVisible(bool visible, bool animated);
    virtual void SetHeaderContentMode(int mode);

    // [banner space]
    void ToggleBannerAdGameObject(bool active);
    void ShowEmptyBannerSpace();
    bool BannerAdSpaceActive() const;
    float GetBannerAdSpaceHeight() const;
    bool AreHeaderBannerAdsEnabled() const;
    bool GetCurrentBannerGradientVisibility() const;
    bool GetCurrentBannerOpaqueVisibility() const;

    // [objective spacing]
    virtual void GetObjectiveHeaderTopSpacing(float& topSpacing, float& maxOverlap) const;
    virtual float GetObjectiveHeaderBannerSpacerHeight() const;
    virtual void UpdateObjectiveHeaderSpacing();
    bool IsObjectiveHeaderActive() const;

    // [sizes and hit tests]
    float GetHeight() const;
    float GetButtonContainerHeight() const;
    float GetWidth() const;
    float GetHeaderButtonWidth() const;
    float GetTopPanelSize() const;
    float GetLeftPanelSize() const;
    float GetRightPanelSize() const;
    bool BlocksScreenPoint(Engine::Vector2 screenPoint, const Engine::Camera* uiCamera) const;

    int visibleLabelsForVerticalTextLayout = 3;
    float horizontalSpacing = 0.0f;
    float labelHorizontalValueSpacing = 0.0f;
    float labelToValueHorizontal = 0.5f;
    float labelToValueVertical = 0.5f;
    float secondToThirdHorizontalFudgeSpacing = 0.0f;
    KVTLayout _layoutType;
    Configuration _configuration = Configuration::TopBar;
    bool mirrorRightFloatingButtonOffset = false;
    Engine::Handle<Engine::UI::Image> bannerBG, bannerGradient, bannerOpaque;
    Engine::Handle<Engine::UI::RectTransform> sizeTransform, floatingButtonsContainer;
    Engine::Handle<KVTToggleableContainerBase> headerToggleContainer, statsToggleContainer;
    Engine::Handle<Engine::UI::RectTransform> buttonPosition1, buttonPosition2;
    Engine::Handle<Engine::UI::Button> buttonSettings, buttonDealType;
    bool buttonsStackVertically = false;
    Engine::Handle<Assets::KVTHotSwapImage> rightButtonImageBank;
    Engine::Handle<Engine::UI::RectTransform> statsContainer;
    Engine::Handle<Engine::UI::RectTransform> parentScore, parentTime, parentMoves;
    Engine::Handle<Engine::UI::Label> scoreHeader, scoreLabel, timeHeader, timeLabel, movesHeader,
        movesLabel;
    Engine::Handle<KVTIObjectiveHeaderElements> objectiveHeaderElements;
    Engine::Handle<Engine::UI::LayoutElement> objectiveBannerAdSpacer;
    float objectiveHeaderSpacing = 0.0f;
    int _bannerAdPosition = BANNER_TOP_CENTER;
    Engine::Handle<Engine::Object> _bannerAd;
    Engine::Handle<Engine::UI::LayoutElement> bannerAdSpacer;
    Engine::Handle<Engine::UI::LayoutGroup> layoutGroup;
    bool wasScoreVisible = false, wasTimeVisible = false, wasMovesVisible = false;
    bool settingsButtonVisible = false;
    mutable std::vector<Engine::UI::RectTransform*> blockingRectTransforms;
    KVTHandedness currentHandedness = KVTHandedness::Right;
    bool toggleStatsVisible = false;

protected:
    void OnCreated() override;

private:
    void SetSetVisibility(Engine::Handle<Engine::UI::RectTransform>& parent, bool visible);
};

}  // namespace KVT::UI
