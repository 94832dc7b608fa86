#pragma once
// The in-game toolbar as the UI managers drive it: button callbacks,
// visibility, interaction, badges and glows, the slide in and out, the banner
// space, the cross-promotion tray and its geometry. The toolbar knows nothing
// of the game; every setter applies to all of its layout elements, queries
// answer for the displayed one.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "ui/framework/views/KVTViewInterfaces.h"
#include "ui/shell/widgets/interfaces/KVTToolbarButtons.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine
namespace KVT::Common {
struct KVTInternalBannerAdDefinition;
}

namespace KVT::UI {

class KVTIToolbarController : public virtual KVTIMultiLayoutUI,
                              public virtual KVTIPersistentUI,
                              public KVTIHandednessChangedHandler {
public:
    // How the Play button's glow tints its image.
    enum class GlowModification { Multiply = 0, Add = 1 };

    ~KVTIToolbarController() override = default;

    // The scene object the toolbar lives on (activated and deactivated with the HUD).
    virtual Engine::Object& gameObject() = 0;

    // Buttons.
    virtual void SetToolbarButtonCallback(KVTToolbarButtons button,
                                          std::function<void()> callback) = 0;
    // A disabled look with its own tap action (the feedback of a locked feature).
    virtual void SetToolbarButtonDisabledCallback(KVTToolbarButtons button,
                                                  std::function<void()> callback) = 0;
    virtual void SetInteractionWithToolbarButton(KVTToolbarButtons button, bool interactable) = 0;
    virtual void SetInteractionWithAllToolbarButtons(bool interactable) = 0;
    virtual void ShowToolbarButton(KVTToolbarButtons button, bool show) = 0;
    virtual bool GetToolbarButtonIsInteractable(KVTToolbarButtons button) const = 0;
    virtual bool GetToolbarButtonGameObjectIsActive(KVTToolbarButtons button) const = 0;

    // Glows.
    virtual void StartPlayButtonGlow() = 0;
    virtual void StopPlayButtonGlow() = 0;
    virtual void SetPlayButtonGlowVisualParameters(Engine::Color start, Engine::Color full,
                                                   GlowModification modification) = 0;
    virtual void StartHintButtonGlow() = 0;
    virtual void StopHintButtonGlow() = 0;
    virtual void StartInfoButtonGlow() = 0;
    virtual void StopInfoButtonGlow() = 0;

    // Icons and labels; a sprite given by path is a texture resource path.
    virtual void SetPlayButtonSprite(std::string_view spritePath) = 0;
    virtual void SetUndoButtonSprite(std::string_view spritePath) = 0;
    virtual void SetUndoButtonSprite(const std::optional<Engine::Sprite>& sprite) = 0;
    // The Undo icon the toolbar's template gives (none without an element or
    // an icon), kept by the UI manager to restore the Undo form.
    virtual std::optional<Engine::Sprite> GetDefaultUndoButtonSprite() const = 0;
    virtual void SetUndoButtonLabel(std::string_view textKey) = 0;

    // Badges.
    virtual void AttachBadgeToSettings() = 0;
    virtual void RemoveBadgeFromSettings() = 0;
    virtual void AttachBadgeToGoalsButton(int amount) = 0;
    virtual void RemoveBadgeFromGoalsButton() = 0;
    virtual void AttachBadgeToPlayButton() = 0;
    virtual void RemoveBadgeFromPlayButton() = 0;
    virtual void AttachBadgeToMoreGames() = 0;
    virtual void RemoveBadgeFromMoreGames() = 0;
    virtual void PlayGoalsButtonWiggleAnimation() = 0;

    // Cross-promotion tray.
    virtual void SetupCrossPromoTray(bool scrolling) = 0;
    virtual void ToggleCrossPromoTray() = 0;
    virtual void ForceAllCrossPromoTraysClosed() = 0;
    virtual bool IsCrossPromoTrayOpen() const = 0;
    virtual bool IsCrossPromoTrayReady() const = 0;
    virtual bool IsCrossPromoTrayClosed() const = 0;
    virtual void UpdateCrossPromoTrayOpenedPosition() = 0;
    // The largest tray image size of the device's layouts, in UI units.
    virtual Engine::Vector2 GetCrossPromoTrayImageSize(KVTLayout::LayoutDevices device) const {
        (void)device;
        return {0.0f, 0.0f};
    }

    // Banner-ad space inside the toolbar.
    virtual int GetBannerAdPosition() const = 0;
    // Fills the space with the toolbar's own content when no banner arrived:
    // a banner of the app's own, or the empty room when none is given.
    virtual void ShowBannerAd(
        std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition) = 0;
    virtual void HideBannerAd() = 0;
    virtual void ToggleBannerAdSpace(bool active) = 0;
    virtual bool IsBannerAdGameObjectActive() const = 0;
    virtual float GetBannerAdSpaceHeight() const = 0;

    // Showing and hiding: the slide runs its completion once when it ends.
    virtual void ToggleToolbar(std::function<void()> onCompletion, bool toggleStatContainer) = 0;
    virtual bool IsToolbarShowing() const = 0;
    virtual bool CanToggleToolbar() const = 0;

    // Geometry (canvas units) and input.
    virtual float GetWidth() const = 0;
    virtual float GetHeight() const = 0;
    virtual bool BlocksScreenPoint(Engine::Vector2 screenPoint,
                                   const Engine::Camera* uiCamera) const = 0;
};

}  // namespace KVT::UI
