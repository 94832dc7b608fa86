#pragma once
// The play menu screen as the UI managers set it up, show it and dismiss it:
// a multi-layout view on the view stack whose buttons the managers bind.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/render/Sprite.h"

#include "ui/framework/views/KVTViewInterfaces.h"
#include "ui/shell/widgets/interfaces/KVTPlayMenuButtons.h"

namespace Engine {
class Object;
}

namespace KVT::UI {

class KVTIPlayMenuController : public virtual KVTIPresentableUIView,
                               public virtual KVTIMultiLayoutUI {
public:
    ~KVTIPlayMenuController() override = default;

    // The scene object of the menu (inactive until it is shown).
    virtual Engine::Object& gameObject() = 0;
    virtual void SetButtonCallback(PlayMenuButtons button, std::function<void()> callback) = 0;
    virtual void SetButtonVisible(PlayMenuButtons button, bool visible) = 0;
    // Puts the displayed elements at local position (0, 0, 0): phones show the menu centred.
    virtual void CentreDisplayedElements() = 0;
    // The button's label from a text key of one key set (0 framework, 1 game,
    // 2 card game); the menu shows it translated.
    virtual void SetButtonLocalization(PlayMenuButtons /*button*/, std::int32_t /*keySet*/,
                                       std::int32_t /*key*/) {}
    // Shows or hides the icon that marks a new daily challenge.
    virtual void SetNewDailyChallengeIconActive(bool /*active*/) {}
    // A button's badge, plainly or at the button's preferred place.
    virtual void SetButtonBadge(PlayMenuButtons /*button*/, bool /*on*/) {}
    virtual void SetButtonBadgeWithPreferredValues(PlayMenuButtons /*button*/, bool /*on*/) {}
    // Shows or hides a button's icon.
    virtual void ToggleButtonIconSprite(PlayMenuButtons /*button*/, bool /*shown*/) {}
    // The picture a button's icon shows.
    virtual void SetButtonIconSprite(PlayMenuButtons /*button*/,
                                     const std::optional<Engine::Sprite>& /*sprite*/) {}
};

}  // namespace KVT::UI
