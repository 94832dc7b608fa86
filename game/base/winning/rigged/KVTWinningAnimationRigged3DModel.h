#pragma once
// A rigged card figure in place of the table's cards: the figure is built
// from its rig, painted with card faces from the current atlas, grows up from
// flat, plays its clip, slides out and ends one second after that by its
// safety timer. The figure stands far behind the table, where only its own
// camera sees it; that camera draws over the table's picture.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "game/base/winning/KVTWinningAnimationBase.h"

namespace Engine {
class Object;
namespace Anim {
class AnimationClip;
}
}  // namespace Engine

namespace KVT::Common {

class KVTWinningAnimationRigTemplate;
class KVTWinningAnimationRigged3DModelController;

class KVTWinningAnimationRigged3DModel : public KVTWinningAnimationBase {
public:
    // The longest a clip plays when no time is given.
    static constexpr float MAX_CLIP_TIME = 9.0f;

    // The rig and clip are resource paths, loaded now.
    KVTWinningAnimationRigged3DModel(KVTDeck* deck, Engine::Rect playfieldRect,
                                     Engine::Rect screenRect, Engine::Rect cardRect,
                                     std::string prefabPath, std::string clipPath,
                                     float loopAnimationForTime, float modelYRotation);
    ~KVTWinningAnimationRigged3DModel() override;

    float GetDuration() const override { return animationDuration; }
    float GetCancelDuration() const override;
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    void Cleanup(bool performCallback) override;
    void DoUpdate(KVTTimeVals timeVals) override;

    // Nothing runs this animation's frames any more: a slide-out under way
    // goes on on the world's frames, and outlives the animation.
    void FinishOutroOnItsOwn();
    KVTWinningAnimationRigged3DModelController* controller() const;
    Engine::Object* prefabObject() const;
    bool hasTemplate() const { return static_cast<bool>(prefabAsset); }

    float animationDuration = 0.0f;
    std::string pathToPrefab;
    std::string pathToClip;
    std::shared_ptr<const KVTWinningAnimationRigTemplate> prefabAsset;
    std::shared_ptr<const Engine::Anim::AnimationClip> animationToPlay;
    float modelYRotation = 0.0f;

private:
    void LoadTemplate();
    void DestroyModel();
    Engine::Handle<Engine::Object> prefabObject_;
    // Expires with the animation: the outro's completion checks it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace KVT::Common
