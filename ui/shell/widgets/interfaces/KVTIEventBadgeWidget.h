#pragma once
// The badge beside the play menu's events button, as the play menu uses it:
// the seam that the weekly events' badge widget implements (its type,
// "KVTEventBadgeWidget", is registered by the weekly events for the
// templates).
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace KVT::UI {

class KVTIEventBadgeWidget : public Engine::Component {
public:
    // The picture of the running event.
    virtual void SetEvent(std::shared_ptr<Engine::Texture> texture) = 0;
    // The badge picture's width in pixels (0 without one).
    virtual float BadgeTextureWidth() const = 0;
};

}  // namespace KVT::UI
