#pragma once
// A card action button beside raised cards, as the table widgets drive it:
// the play screen provides the concrete view (its look and placement).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
}

namespace Rummy::UI {

class RummyCardActionButtonView : public Engine::Component {
public:
    enum class CardActions { None = 0, Discard = 1, Swap = 2, Meld = 3, Layoff = 4 };

    virtual void SetAction(CardActions action, int actionVariable,
                           const std::vector<Engine::Object*>& cards, std::function<void()> onClick,
                           bool deactivate) = 0;
    virtual void DoUpdate() = 0;
    virtual void Reposition() = 0;
    virtual bool BlocksScreenPoint(Engine::Vector2 screenPoint, const Engine::Camera* camera) = 0;
};

}  // namespace Rummy::UI
