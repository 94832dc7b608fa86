#pragma once
// The watering can played once over a cell where a can is used. Effects
// come from one pool shared by every board, made on first use under a
// "[Effect Pool]" object of the board's world; an effect is active only
// while it plays and goes back to the pool when its clip has been cleaned
// up.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "events/royalgarden/KVTRoyalGardenCellTemplate.h"
#include "foundations/containers/KVTPool.h"

namespace Engine {
class Object;
namespace Anim {
class ClipAnimationComponent;
}
}  // namespace Engine
namespace KVT::UI {
class KVTTweenerBase;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenUseWateringCanEffect : public Engine::Component {
public:
    using Pool = Common::KVTPool<KVTRoyalGardenUseWateringCanEffect*>;

    KVTRoyalGardenUseWateringCanEffect() = default;

    virtual std::string effectName() const { return "Effect"; }
    virtual std::int32_t initialPoolCount() const { return 1; }

    // An effect from the class-wide pool, the pool made first when there is
    // none in the live board's world; none without a board.
    static KVTRoyalGardenUseWateringCanEffect* FetchEffectInstance();
    // The pool's scene object, or none.
    static Engine::Object* poolObject();
    static Pool& effectPool();

    // Plays once at the world position; at the clip's clean-up the board
    // hears of it, the effect is hidden, onComplete runs and the effect goes
    // back to the pool.
    void PlayEffect(Engine::Vector3 position, std::function<void()> onComplete);
    void EndEffect();
    void ReturnToPool();
    // The garden definition's effect template.
    static std::string GetEffectPrefab();

    Engine::Anim::ClipAnimationComponent* animationComponent = nullptr;
    KVTRoyalGardenCellTemplate::Clip useAnimation;
    std::shared_ptr<KVT::UI::KVTTweenerBase> animTweener;
    bool isEffectInPool = false;

private:
    void Finish(const std::function<void()>& onComplete);
};

}  // namespace KVT::Events::RoyalGarden
