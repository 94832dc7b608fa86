#pragma once
// The timed event's bar as the UI manager places, shows and slides it.
#include <functional>

#include "ui/framework/views/KVTViewInterfaces.h"

#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine

namespace KVT::UI {

class KVTITimedEventToolbar : public virtual KVTIPersistentUI, public virtual KVTIMultiLayoutUI {
public:
    // Every element's own set-up (the button's taps and place).
    virtual void InitElements() = 0;
    virtual Engine::Object& gameObject() = 0;
    // How far above the toolbar the bar sits.
    virtual float GetToolbarOffset() const = 0;
    virtual void SetToggleTravelDistance(float distance) = 0;
    // Slides with the toolbar; the completion runs in every case.
    virtual void TogglePlayfieldToolbar(bool toolbarShowing,
                                        std::function<void()> onCompletion) = 0;
    // The bar's own height, in canvas units.
    virtual float GetHeight() const = 0;
    virtual void SetButtonsInteraction(bool canInteract) = 0;
    // Whether the bar covers the screen point, as the UI camera sees it.
    virtual bool BlocksScreenPoint(Engine::Vector2 screenPoint,
                                   const Engine::Camera* uiCamera) const = 0;
};

}  // namespace KVT::UI
