#pragma once
// The views of one garden cell: a flower view (a piece's cell), a decoration
// view (shown from the garden-complete celebration on) and a dirt view (weeds
// over an unwatered cell, cleared soil once watered, grass after the
// celebration). Each is a pooled scene object with one sprite; its look
// follows the shown garden's data (UpdateCellData, ResetVisualState) and the
// board's moments (reveal, piece complete, board complete, hint). Each
// moment plays its clip (sampled on the view's object by a clip tweener,
// the view's one current state tween); ending it early snaps the view back
// to the look of the data.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "events/royalgarden/KVTRoyalGardenBoardViewDefinitions.h"
#include "events/royalgarden/KVTVector2Int.h"

namespace Engine {
class SpriteRenderer;
namespace Anim {
class AnimationClip;
class ClipAnimationComponent;
}  // namespace Anim
}  // namespace Engine
namespace KVT::UI {
class KVTTweenerBase;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenMiniGameData;

class KVTRoyalGardenCellViewBase {
public:
    enum class Kind { Flower, Decoration, Dirt };
    // Looks the cell of a board can have.
    enum class Look { Hidden, Weeds, Cleared, Grass, Flower, Decoration, HintWeeds, InvalidTap };

    KVTRoyalGardenCellViewBase(Kind kind, std::int32_t poolKey, Engine::Object& object,
                               std::optional<Engine::Sprite> sprite);
    virtual ~KVTRoyalGardenCellViewBase() = default;

    Kind kind() const { return kind_; }
    std::int32_t poolKey() const { return poolKey_; }
    bool IsDecoration() const { return kind_ == Kind::Decoration; }
    Engine::Object& object() const { return *object_; }
    KVTVector2Int gridPos() const { return gridPos_; }
    Look look() const { return look_; }
    // The piece this flower view draws (set by UpdateCellData).
    const void* gamePiece() const { return gamePiece_; }

    // Reads the cell of the board shown.
    void UpdateCellData(KVTVector2Int pos, const KVTRoyalGardenMiniGameData& shown);
    // The look the data gives, every animation ended.
    void ResetVisualState();
    // The board's moments; each changes the look at once (the delay is when
    // a sequence calls it).
    void PerformRevealTween();
    void PerformBoardCompleted();
    void PerformClearWeeds();
    void PerformHint();
    void PerformInvalidTap();
    // Ends the current clip (its clean-up runs) and shows the data's look.
    void CancelCurrentStateTween();
    // The weeds back in their uncleared pose, for a reused view.
    void OnReturnedToPool();
    void SetClips(const KVTRoyalGardenCellClips* clips) { clips_ = clips; }
    const std::shared_ptr<KVT::UI::KVTTweenerBase>& currentStateTweener() const {
        return currentStateTweener_;
    }
    Engine::Anim::ClipAnimationComponent& animation() const { return *animation_; }
    // Poses the clip at normalised time t (0 first, 1 last) at once.
    static void SampleNormalizedTime(Engine::Anim::ClipAnimationComponent& animation,
                                     const std::shared_ptr<const Engine::Anim::AnimationClip>& clip,
                                     float t, bool playAfterSample);

    // Dirt views: the weeds, cleared and grass sprites.
    std::optional<Engine::Sprite> weeds, cleared, grass;

protected:
    void Show(Look look);
    // Plays the clip as the current state tween; at its clean-up the view
    // is posed at restTime of the clip and `after` runs.
    void PlayStateClip(const std::shared_ptr<const Engine::Anim::AnimationClip>& clip,
                       float restTime, std::function<void()> after = {});

private:
    Kind kind_;
    std::int32_t poolKey_;
    Engine::Object* object_;
    Engine::SpriteRenderer* renderer_;
    Engine::Anim::ClipAnimationComponent* animation_;
    const KVTRoyalGardenCellClips* clips_ = nullptr;
    std::shared_ptr<KVT::UI::KVTTweenerBase> currentStateTweener_;
    std::optional<Engine::Sprite> sprite_;
    KVTVector2Int gridPos_;
    bool revealed_ = false;
    bool boardCompleted_ = false;
    bool isPath_ = false;
    const void* gamePiece_ = nullptr;
    Look look_ = Look::Hidden;
};

}  // namespace KVT::Events::RoyalGarden
