#pragma once
// The play menu's place for the invitation to save the game in the cloud.
// The cloud-save feature's button implements it and installs the display
// rule; without the feature (this game) the rule is unset and the place stays
// hidden.
#include <functional>

#include "engine/core/Component.h"

namespace KVT::UI {

class KVTIQVCloudSavePlayMenuButton : public Engine::Component {
public:
    // Installed by the cloud-save feature.
    static inline std::function<bool()> displayRule;
    static bool shouldDisplay() { return displayRule && displayRule(); }
    // Places the button for the current layout.
    virtual void UpdatePosition() = 0;
    // Re-applies the safe-area offsets, then the position.
    virtual void HandleScreenSizeChanged() = 0;
};

}  // namespace KVT::UI
