#pragma once
// One layout's toolbar: the bar with its buttons, their glows, badges and
// icons, the cross-promotion tray that opens above it and the banner space in
// its own vertical layout. The toolbar controller forwards nearly every
// operation to every element, so the element shown after a rotation is
// already current.
//
// Data fields (object ids unless said): "layoutType", "toolbarContainerRect",
// "toolbarVerticalLayoutGroup", "buttonParent", the buttons "moreGamesButton",
// "settingsButton", "helpButton", "goalsButton", "autoCompleteButton",
// "playButton", "hintButton", "undoButton", the flashers "playButtonFlasher",
// "hintButtonFlasher", "infoButtonFlasher", the images "playButtonImage",
// "undoButtonImage", "crossPromoTrayPrefab" and "crossPromoTrayScrollingPrefab"
// (template paths), "goalsButtonWiggleAnimation" (a clip player) and
// "goalsButtonWiggleAnimationClip" (a clip name), "trayBufferAboveToolbar",
// "bannerAdPosition", "bannerAd", "bannerAdLayoutElement".
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/localization/LocString.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/views/KVTViewInterfaces.h"
#include "ui/shell/widgets/interfaces/KVTToolbarButtons.h"
#include "ui/shell/widgets/toolbar/KVTICrossPromoTray.h"

namespace Engine {
class Camera;
namespace Anim {
class ClipAnimationComponent;
}
namespace UI {
class Image;
class LayoutElement;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace UI
}  // namespace Engine

namespace KVT::Common {
struct KVTInternalBannerAdDefinition;
}

namespace KVT::UI {

class KVTBadge;
class KVTICrossPromoTray;
class KVTTMPButton;

class KVTToolbarElements : public Engine::Component,
                           public KVTIMultiLayoutElementFull,
                           public KVTIHandednessChangedHandler {
public:
    static constexpr float PLAY_BUTTON_HIGHLIGHT_ANIM_DURATION = 1.0f;
    static constexpr int BANNER_CENTERED = 3;
    static constexpr int BUTTON_KINDS = 10;

    // The disabled look of a button with its own tap action. Entry 0 of each
    // colour array is the button's, entry i its extra transition target i-1.
    struct DisabledButtonInfo {
        bool isButtonEnabled = true;
        std::vector<Engine::UI::ColorBlock> enabledColors;
        Engine::UI::UiEvent<> enabledOnClickEvent;
        std::vector<Engine::UI::ColorBlock> disabledColors;
        Engine::UI::UiEvent<> disabledOnClickEvent;
    };

    static void DescribeFields(Engine::FieldTable<KVTToolbarElements>& t);

    // [layout element]
    const KVTLayout& layoutType() const override { return _layoutType; }
    Engine::Object* GetPresentationTarget() override { return &GetObject(); }
    const KVTPresentationParams* GetPresentationParams() override { return nullptr; }
    bool areBannerAdsSupported() const override;
    int bannerAdPosition() const override { return _bannerAdPosition; }
    Engine::Object* bannerAd() const override { return _bannerAd.Get(); }
    bool isCovering() const override { return false; }
    bool constrainToSafeArea() const override { return false; }
    void HandleHandednessChanged(KVTHandedness handedness) override;
    virtual void LeftRightSwap();

    // [buttons]
    KVTTMPButton* GetToolbarButton(KVTToolbarButtons kind) const;
    void SetToolbarButton(KVTToolbarButtons kind, KVTTMPButton* replacement);
    bool GetToolbarButtonIsInteractable(KVTToolbarButtons kind) const;
    bool GetToolbarButtonGameObjectIsActive(KVTToolbarButtons kind) const;
    void SetToolbarButtonCallback(KVTToolbarButtons kind, std::function<void()> callback);
    void SetToolbarButtonDisabledCallback(KVTToolbarButtons kind, std::function<void()> callback);
    void SetToolbarButtonPressReleaseCallback(KVTToolbarButtons kind, std::function<void()> press,
                                              std::function<void()> release);
    void SetInteractionWithToolbarButton(KVTToolbarButtons kind, bool interactable);
    void SetInteractionWithAllToolbarButtons(bool interactable);
    void ShowToolbarButton(KVTToolbarButtons kind, bool show);
    void MoveToolbarButtonToSpot(KVTToolbarButtons kind, Engine::Object* destination,
                                 bool changeParent);
    const DisabledButtonInfo* disabledButtonInfo(KVTToolbarButtons kind) const;

    // [glows]
    void StartPlayButtonGlow();
    void StopPlayButtonGlow();
    void SetPlayButtonGlowVisualParameters(Engine::Color start, Engine::Color full, int type);
    void StartHintButtonGlow();
    void StopHintButtonGlow();
    void StartInfoButtonGlow();
    void StopInfoButtonGlow();
    void SetInfoButtonGlowVisualParameters(Engine::Color start, Engine::Color full, int type);

    // [icons and labels]
    void SetPlayButtonSprite(const std::optional<Engine::Sprite>& sprite);
    void SetUndoButtonSprite(const std::optional<Engine::Sprite>& sprite);
    std::optional<Engine::Sprite> GetUndoButtonSprite() const;
    // The label's text key: its localized-text component shows it.
    void SetUndoButtonLabel(const Content::LocString& textKey);

    // [badges]
    KVTBadge* AttachBadgeToButton(KVTToolbarButtons kind, KVTBadge* existingBadge);
    void AttachBadge(KVTToolbarButtons kind);
    void AttachBadgeToGoalsButton(int amount);
    void AttachBadgeToHelpButton(const std::string& text);
    void RemoveBadge(KVTToolbarButtons kind);
    KVTBadge* badgeOf(KVTToolbarButtons kind) const;
    void PlayGoalsButtonWiggleAnimation();

    // [cross-promotion tray]
    void SetupCrossPromoTray(std::function<void()> closeAction, bool scrolling);
    bool IsCrossPromoTrayOpen() const;
    bool IsCrossPromoTrayReady() const;
    bool IsCrossPromoTrayClosed() const;
    KVTICrossPromoTray* tray() const { return crossPromoTray.Get(); }

    // [banner space]
    // With a definition the slot shows that banner of the app's own.
    void ShowBannerAd(std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition);
    void HideBannerAd();
    void ToggleBannerAdSpace(bool active);
    bool BannerAdSpaceActive() const;
    float GetBannerAdSpaceHeight() const;
    void UpdateBannerSpaceHeight();

    // [geometry and frame]
    void SetVisibility(bool visible);
    float GetWidth() const;
    float GetBarHeight() const;
    bool BlocksScreenPoint(Engine::Vector2 screenPos, const Engine::Camera* uiCam) const;
    void DoUpdate(float realDeltaTime);

    KVTLayout _layoutType;
    Engine::Handle<Engine::UI::RectTransform> toolbarContainerRect;
    Engine::Handle<Engine::UI::VerticalLayoutGroup> toolbarVerticalLayoutGroup;
    Engine::Handle<Engine::Object> buttonParent;
    Engine::Handle<KVTTMPButton> moreGamesButton, settingsButton, helpButton, goalsButton,
        autoCompleteButton, playButton, hintButton, undoButton;
    Engine::Handle<KVTBadge> moreGamesButtonBadge, settingsButtonBadge, helpButtonBadge,
        goalsButtonBadge, playButtonBadge;
    Engine::Handle<Effects::KVTImageFlasher> playButtonFlasher, hintButtonFlasher,
        infoButtonFlasher;
    Engine::Handle<Engine::UI::Image> playButtonImage, undoButtonImage;
    Engine::ResourceHandle<Engine::ObjectTemplate> crossPromoTrayPrefab,
        crossPromoTrayScrollingPrefab;
    std::string goalsButtonWiggleAnimationClip;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> goalsButtonWiggleAnimation;
    float trayBufferAboveToolbar = 20.0f;
    Engine::Handle<KVTICrossPromoTray> crossPromoTray;
    int _bannerAdPosition = BANNER_CENTERED;
    Engine::Handle<Engine::Object> _bannerAd;
    Engine::Handle<Engine::UI::LayoutElement> bannerAdLayoutElement;
    KVTHandedness currentHandedness = KVTHandedness::Right;
    bool shouldPlayButtonBeFlashing = false;
    std::array<std::unique_ptr<DisabledButtonInfo>, BUTTON_KINDS> disabledButtonsInfo;

private:
    Engine::Handle<KVTTMPButton>* ButtonField(KVTToolbarButtons kind);
    Engine::Handle<KVTBadge>* BadgeField(KVTToolbarButtons kind);
    void DispatchClick(KVTToolbarButtons kind);
    static void ApplyColors(KVTTMPButton& button, const std::vector<Engine::UI::ColorBlock>& c);
};

}  // namespace KVT::UI
