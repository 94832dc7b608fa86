#pragma once
// What the card-game base reads of the game manager: the table camera, the
// table's stacks in their fixed order, the slide of dropped cards, the support
// cameras and the game logic. The game manager implements it and registers as
// its instance; every caller tests that the instance exists.
#include <span>

#include "engine/core/Handle.h"
#include "foundations/core/KVTSingletonBehaviour.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine {
class Camera;
}

namespace KVT::Common {

class KVTCardStack;
class KVTIGameLogicBase;

class KVTIGameManagerBase : public KVTSingletonBehaviour<KVTIGameManagerBase> {
public:
    ~KVTIGameManagerBase() override = default;

    virtual Engine::Camera* gameCamera() const = 0;
    // Every stack on the table, in the table's order.
    virtual std::span<const Engine::Handle<KVTCardStack>> GetAllStacksArray() const = 0;
    virtual float cardDragTweeningDuration() const = 0;
    virtual UI::KVTTweenerBase::TweenEasing cardDragTweeningMethod() const = 0;
    // Gives every support camera the game camera's orthographic size.
    virtual void HandleSupportGameCameras() = 0;
    virtual KVTIGameLogicBase* gameLogicBase() const = 0;

protected:
    KVTIGameManagerBase() = default;
};

}  // namespace KVT::Common
