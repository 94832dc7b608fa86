#pragma once
// The timed event's bar as the UI manager places, shows and slides it.
#include <functional>

#include "ui/framework/views/KVTViewInterfaces.h"

namespace Engine {
class Object;
}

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
    virtual void TogglePlayfieldToolbar(bool toolbarShowing, std::function<void()> onCompletion) = 0;
};

}  // namespace KVT::UI
