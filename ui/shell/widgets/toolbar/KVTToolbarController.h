#pragma once
// The toolbar along the bottom of the table screen: a persistent multi-layout
// view that forwards its operations to every layout's element, slides in and
// out, keeps clear of the bottom safe area, hosts the cross-promotion tray and
// a banner space, and mirrors its buttons for left-handed play. It knows
// nothing of the game: the UI manager binds, badges and shows its buttons.
//
// Data fields: "layoutPrefabs", "landscapeOffset", "portraitOffset",
// "tabletLandscapeOffset", "tabletPortraitOffset", "safeAreaDipOffset",
// "androidSafeAreaBufferOffset", "fadeInAndOut".
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "foundations/events/KVTEvent.h"
#include "foundations/events/KVTEventTarget.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/shell/widgets/interfaces/KVTIToolbarController.h"
#include "ui/shell/widgets/toolbar/KVTToolbarElements.h"

namespace KVT::UI {

class KVTToolbarController : public KVTMultiLayoutUI<KVTToolbarElements>,
                             public KVTIToolbarController,
                             public KVTIBannerAdDisplayer,
                             public Common::KVTEventTarget {
public:
    static constexpr float TOGGLE_ANIMATION_DURATION = 0.25f;
    static constexpr float TOGGLE_ANIMATION_DELAY = 0.0f;

    static void DescribeFields(Engine::FieldTable<KVTToolbarController> t);

    // [set-up and frame]
    // Builds the layouts' elements once: a second call only shows the
    // element of the current layout.
    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void HandleScreenSizeChanged(const KVTLayout& currentLayout) override;

    Engine::Object& gameObject() override { return GetObject(); }

    // [banner-ad displayer]
    bool ShouldShowBannerAd() override;
    int GetBannerAdPosition() override;
    int GetBannerAdPosition() const override;
    void ShowBannerAd(
        std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition) override;
    void HideBannerAd() override;
    std::string GetBannerTrackingName() override { return {}; }
    void ToggleBannerAdSpace(bool active) override;
    bool IsBannerAdGameObjectActive() const override;
    float GetBannerAdSpaceHeight() const override;

    // [showing and hiding]
    bool CanToggleToolbar() const override { return !toggleAnimation; }
    bool IsToolbarShowing() const override { return isShowing; }
    void ToggleToolbar(std::function<void()> onCompletion, bool toggleStatContainer) override;
    bool EndCurrentToggleAnimationTween(bool tweenValueToEnd);
    void DisableToolbar();

    // [geometry and input]
    float GetWidth() const override;
    float GetHeight() const override;
    float GetHeightForLayout(const KVTLayout& layout) const;
    float GetOffsetForOrientation(KVTLayout::LayoutOrientations orientation) const;
    bool BlocksScreenPoint(Engine::Vector2 screenPos, const Engine::Camera* uiCam) const override;
    virtual void SetHeight(int /*height*/) {}
    void HandleHandednessChanged(KVTHandedness handedness) override;

    // [buttons, forwarded to every element]
    void SetToolbarButtonCallback(KVTToolbarButtons button,
                                  std::function<void()> callback) override;
    void SetToolbarButtonDisabledCallback(KVTToolbarButtons button,
                                          std::function<void()> callback) override;
    void SetPressReleaseToolbarButtonCallbacks(KVTToolbarButtons button,
                                               const std::function<void()>& press,
                                               const std::function<void()>& release);
    void SetInteractionWithToolbarButton(KVTToolbarButtons button, bool interactable) override;
    void SetInteractionWithAllToolbarButtons(bool interactable) override;
    void ShowToolbarButton(KVTToolbarButtons button, bool show) override;
    void MoveToolbarButtonToSpot(KVTToolbarButtons button, Engine::Object* destination,
                                 bool changeParent);
    // Answered by the displayed element.
    bool GetToolbarButtonIsInteractable(KVTToolbarButtons button) const override;
    bool GetToolbarButtonGameObjectIsActive(KVTToolbarButtons button) const override;

    // [glows]
    void StartPlayButtonGlow() override;
    void StopPlayButtonGlow() override;
    void SetPlayButtonGlowVisualParameters(Engine::Color start, Engine::Color full,
                                           GlowModification modification) override;
    void StartHintButtonGlow() override;
    void StopHintButtonGlow() override;
    void StartInfoButtonGlow() override;
    void StopInfoButtonGlow() override;

    // [icons and labels]
    void SetPlayButtonSprite(const std::optional<Engine::Sprite>& sprite);
    void SetUndoButtonSprite(const std::optional<Engine::Sprite>& sprite) override;
    std::optional<Engine::Sprite> GetDefaultUndoButtonSprite() const override;
    void SetUndoButtonLabel(const Content::LocString& textKey);
    // From a texture resource path and a written key name.
    void SetPlayButtonSprite(std::string_view spritePath) override;
    void SetUndoButtonSprite(std::string_view spritePath) override;
    void SetUndoButtonLabel(std::string_view textKey) override;

    // [badges]
    void AttachBadgeToSettings() override;
    void AttachBadgeToPlayButton() override;
    void AttachBadgeToMoreGames() override;
    void AttachBadgeToGoalsButton(int amount) override;
    void AttachBadgeToHelpButton(const std::string& text);
    void RemoveBadgeFromSettings() override;
    void RemoveBadgeFromPlayButton() override;
    void RemoveBadgeFromMoreGames() override;
    void RemoveBadgeFromGoalsButton() override;
    void RemoveBadgeFromHelpButton();
    // The tag of the ready creatives is not used.
    void BadgeMoreGamesButtonIfNeeded(std::string tag = {});
    void PlayGoalsButtonWiggleAnimation() override;

    // [cross-promotion tray]
    void SetupCrossPromoTray(bool scrolling) override;
    void ToggleCrossPromoTray() override;
    void ForceAllCrossPromoTraysClosed() override;
    bool IsCrossPromoTrayOpen() const override;
    bool IsCrossPromoTrayReady() const override;
    bool IsCrossPromoTrayClosed() const override;
    void UpdateCrossPromoTrayOpenedPosition() override;
    // Over the element templates of the device: the largest width and height
    // of their tray template's image size; (0, 0) when no template serves it.
    Engine::Vector2 GetCrossPromoTrayImageSize(KVTLayout::LayoutDevices device) const override;

    float landscapeOffset = 0.0f;
    float portraitOffset = 0.0f;
    float tabletLandscapeOffset = 0.0f;
    float tabletPortraitOffset = 0.0f;
    float safeAreaDipOffset = 0.0f;
    float androidSafeAreaBufferOffset = 20.0f;
    bool fadeInAndOut = false;
    KVTLayout::LayoutOrientations currentOrientation =
        static_cast<KVTLayout::LayoutOrientations>(0);
    KVTTweenerPtr toggleAnimation;
    bool isShowing = true;
    Common::KVTEvent<bool> onCrossPromoTrayToggled;

private:
    void ForEach(const std::function<void(KVTToolbarElements&)>& action) const {
        for (KVTToolbarElements* e : instancedLayouts) action(*e);
    }
    // The image size of the tray template an element template names; its
    // built tray answers when there is one, else the template's tray is built
    // once, out of sight, and measured.
    Engine::Vector2 TrayImageSizeOf(const Engine::ObjectTemplate& elementTemplate) const;
    mutable std::map<Engine::ResourceHandle<Engine::ObjectTemplate>, Engine::Vector2>
        measuredTrayTemplates_;
};

}  // namespace KVT::UI
