#pragma once
// The common part of a garden cell's views (the dirt, flower and decoration
// views): a grid position, the pool the view came from and the one state
// tween that owns the view's look at the moment. Every moment plays a clip
// on one of the view's layers through a clip tweener; ending the current
// tween early snaps the view back to the look of the board data. Views are
// components of pooled scene objects built from their templates.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "events/royalgarden/KVTRoyalGardenCellTemplate.h"
#include "events/royalgarden/KVTVector2Int.h"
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

class KVTRoyalGardenMiniGameData;

class KVTRoyalGardenCellViewBase : public Engine::Component {
public:
    using Clip = KVTRoyalGardenCellTemplate::Clip;
    using Tween = std::shared_ptr<KVT::UI::KVTTweenerBase>;
    using Pool = Common::KVTPool<KVTRoyalGardenCellViewBase*>;
    using AnimationStateAction = std::function<void(Engine::Anim::ClipPlayer::State&)>;
    using SpriteSource = std::function<std::optional<Engine::Sprite>(const std::string&)>;
    using Animation = Engine::Anim::ClipAnimationComponent;

    KVTRoyalGardenCellViewBase(std::shared_ptr<const KVTRoyalGardenCellTemplate> viewTemplate,
                               SpriteSource sprites);

    KVTVector2Int gridPos() const { return gridPos_; }
    void setGridPos(KVTVector2Int p) { gridPos_ = p; }
    Pool* sourcePool() const { return sourcePool_; }
    const Tween& currentStateTweener() const { return currentStateTweener_; }
    const KVTRoyalGardenCellTemplate& viewTemplate() const { return *template_; }

    // Called once when the pool creates the view: builds its layers.
    virtual void Init() {}
    virtual void UpdateCellData(KVTVector2Int pos) { gridPos_ = pos; }
    virtual void ResetVisualState() {}
    virtual void ForceCellToCompletedState() {}
    virtual std::vector<KVTVector2Int> GetAllOccupyingGridPositions() const { return {gridPos_}; }
    virtual void PerformRevealTween(float delay) = 0;
    virtual Tween GetBoardCompletedTween(float delay) = 0;
    // Ends the current tween (completions run, no jump to its end), then
    // shows the data's look while the view's object exists.
    virtual void CancelCurrentStateTween();
    virtual void StopAllAnimations() { CancelCurrentStateTween(); }
    virtual void PerformInvalidTapTween(float delay) = 0;
    // Back to the source pool, every animation ended, reset for reuse.
    virtual void ReturnToPool();
    virtual void OnReturnedToPool() {}
    void SetSourcePool(Pool* pool) { sourcePool_ = pool; }

    // Poses the component on the clip at once: the clip is made its clip,
    // modify changes the clip's state, the pose is written, and the state
    // stays enabled only when playAfterSample. Nothing without modify.
    static void SampleAnimationClipState(Animation* animation, const Clip& clip,
                                         const AnimationStateAction& modify, bool playAfterSample);
    // t = 1 shows the clip's last pose, t = 0 its first.
    static void SampleNormalizedTime(Animation* animation, const Clip& clip, float t,
                                     bool playAfterSample);

    // Completed-garden mode: a board exists and the screen reviews a
    // completed garden; every reset then shows the finished garden.
    static bool InCompletedGardenMode();
    // The active event's garden, or none.
    static const KVTRoyalGardenMiniGameData* ActiveGarden();
    // The garden on the screen, or none.
    static const KVTRoyalGardenMiniGameData* ShownGarden();
    // Plays a uniformly drawn entry of a sound-hook array.
    static void PlayRandomHook(const std::vector<std::string>& hooks);

protected:
    // A clip tweener of the clip on the component with the delay, linear and
    // once; none without a clip or a component.
    static Tween ClipTween(Animation* animation, const Clip& clip, float delay);
    // The tween becomes the current one; it lets go of the view when the
    // tween framework recycles it.
    void MakeCurrent(const Tween& tween);
    // The layer node "[<nodeName>]" with its sprite child "Art", built from
    // the template's layer; none when the template has no such layer.
    Engine::Object* BuildLayer(const std::string& layer, const std::string& nodeName);
    // A node under parent holding the sprite of a layer template.
    Engine::Object& BuildSpriteNode(Engine::Object& parent, const std::string& name,
                                    const KVTRoyalGardenLayerTemplate& layer);
    static Animation* AddAnimation(Engine::Object* layer);
    static void SetShown(Engine::Object* layer, bool shown);
    static bool Shown(const Engine::Object* layer);
    bool ObjectExists() const;

    Tween currentStateTweener_;

private:
    std::shared_ptr<const KVTRoyalGardenCellTemplate> template_;
    SpriteSource sprites_;
    KVTVector2Int gridPos_{};
    Pool* sourcePool_ = nullptr;
};

}  // namespace KVT::Events::RoyalGarden
