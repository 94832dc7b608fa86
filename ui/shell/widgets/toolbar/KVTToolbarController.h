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
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "foundations/events/KVTEvent.h"
#include "foundations/events/KVTEventTarget.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/shell/widgets/toolbar/KVTToolbarElements.h"

namespace KVT::UI {

class KVTToolbarController : public KVTMultiLayoutUI<KVTToolbarElements>,
                             public virtual KVTIPersistentUI,
                             public KVTIHandednessChangedHandler,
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

    // [banner-ad displayer]
    bool ShouldShowBannerAd() override;
    int GetBannerAdPosition() override;
    void ShowBannerAd() override;
    void HideBannerAd() override;
    std::string GetBannerTrackingName() override { return {}; }
    void ToggleBannerAdSpace(bool active);
    bool IsBannerAdGameObjectActive() const;
    float GetBannerAdSpaceHeight() const;

    // [showing and hiding]
    virtual bool CanToggleToolbar() { return !toggleAnimation; }
    virtual bool IsToolbarShowing() { return isShowing; }
    virtual void ToggleToolbar(std::function<void()> onCompletion, bool toggleStatContainer);
    bool EndCurrentToggleAnimationTween(bool tweenValueToEnd);
    void DisableToolbar();

    // [geometry and input]
    virtual float GetWidth();
    virtual float GetHeight();
    float GetHeightForLayout(const KVTLayout& layout);
    float GetOffsetForOrientation(KVTLayout::LayoutOrientations orientation) const;
    virtual bool BlocksScreenPoint(Engine::Vector2 screenPos, const Engine::Camera* uiCam);
    virtual void SetHeight(int /*height*/) {}
    void HandleHandednessChanged(KVTHandedness handedness) override;

    // [buttons, forwarded to every element]
    void SetToolbarButtonCallback(KVTToolbarButtons button, const std::function<void()>& callback);
    void SetToolbarButtonDisabledCallback(KVTToolbarButtons button,
                                          const std::function<void()>& callback);
    void SetPressReleaseToolbarButtonCallbacks(KVTToolbarButtons button,
                                               const std::function<void()>& press,
                                               const std::function<void()>& release);
    void SetInteractionWithToolbarButton(KVTToolbarButtons button, bool interactable);
    void SetInteractionWithAllToolbarButtons(bool interactable);
    void ShowToolbarButton(KVTToolbarButtons button, bool show);
    void MoveToolbarButtonToSpot(KVTToolbarButtons button, Engine::Object* destination,
                                 bool changeParent);
    // Answered by the displayed element.
    bool GetToolbarButtonIsInteractable(KVTToolbarButtons button) const;
    bool GetToolbarButtonGameObjectIsActive(KVTToolbarButtons button) const;

    // [glows]
    void StartPlayButtonGlow();
    void StopPlayButtonGlow();
    void SetPlayButtonGlowVisualParameters(Engine::Color start, Engine::Color full, int type);
    void StartHintButtonGlow();
    void StopHintButtonGlow();
    void StartInfoButtonGlow();
    void StopInfoButtonGlow();

    // [icons and labels]
    void SetPlayButtonSprite(const std::optional<Engine::Sprite>& sprite);
    void SetUndoButtonSprite(const std::optional<Engine::Sprite>& sprite);
    std::optional<Engine::Sprite> GetDefaultUndoButtonSprite() const;
    void SetUndoButtonLabel(const Content::LocString& textKey);

    // [badges]
    void AttachBadgeToSettings();
    void AttachBadgeToPlayButton();
    void AttachBadgeToMoreGames();
    void AttachBadgeToGoalsButton(int amount);
    void AttachBadgeToHelpButton(const std::string& text);
    void RemoveBadgeFromSettings();
    void RemoveBadgeFromPlayButton();
    void RemoveBadgeFromMoreGames();
    void RemoveBadgeFromGoalsButton();
    void RemoveBadgeFromHelpButton();
    void BadgeMoreGamesButtonIfNeeded();
    void PlayGoalsButtonWiggleAnimation();

    // [cross-promotion tray]
    void SetupCrossPromoTray(bool scrolling);
    void ToggleCrossPromoTray();
    void ForceAllCrossPromoTraysClosed();
    bool IsCrossPromoTrayOpen() const;
    bool IsCrossPromoTrayReady() const;
    void UpdateCrossPromoTrayOpenedPosition();
    Engine::Vector2 GetCrossPromoTrayImageSize(KVTLayout::LayoutDevices device) const;

    float landscapeOffset = 0.0f;
    float portraitOffset = 0.0f;
    float tabletLandscapeOffset = 0.0f;
    float tabletPortraitOffset = 0.0f;
    float safeAreaDipOffset = 0.0f;
    float androidSafeAreaBufferOffset = 20.0f;
    bool fadeInAndOut = false;
    KVTLayout::LayoutOrientations currentOrientation = static_cast<KVTLayout::LayoutOrientations>(0);
    KVTTweenerPtr toggleAnimation;
    bool isShowing = true;
    Common::KVTEvent<bool> onCrossPromoTrayToggled;

private:
    void ForEach(const std::function<void(KVTToolbarElements&)>& action) { ForEachLayout(action); }
};

}  // namespace KVT::UI
