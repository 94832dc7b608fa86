#pragma once
// The cross-promotion tray as the toolbar uses it: a panel that slides open
// above the bar. The cross-promotion feature provides the trays (their
// components are registered by name, so the toolbar builds them from its
// template without naming the feature); the toolbar only builds, toggles,
// places and asks them.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine::UI {
class RectTransform;
}

namespace KVT::UI {

class KVTICrossPromoTray : public Engine::Component {
public:
    virtual void Init(std::function<void()> closeAction) = 0;
    virtual void DoUpdate(float realDeltaTime) = 0;
    virtual void ToggleCrossPromoTray(float duration) = 0;
    virtual void ForceCrossPromoTrayClosed() = 0;
    virtual bool IsTrayOpen() const = 0;
    virtual bool IsTrayClosed() const = 0;
    virtual bool IsCrossPromoTrayReady() const = 0;
    virtual void SetTrayOpenPosition(Engine::Vector2 position) = 0;
    // The area that takes touches while open; none when the tray has none.
    virtual Engine::UI::RectTransform* blockingRect() const = 0;
    virtual Engine::Vector2 GetTrayImageIconSize() const = 0;
};

}  // namespace KVT::UI
