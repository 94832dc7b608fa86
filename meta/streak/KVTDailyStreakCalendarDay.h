#pragma once
// One day of the streak's week calendar: a box background, a tick, an ice
// cube and a gift box, each faded in or out as the day changes state, and
// the confetti of an opened gift.
//
// Data fields: "checkMarkCanvas", "iceCubeCanvas", "giftBoxCanvas"
// (CanvasGroup ids), "boxBackground" (Object id), "fadeDuration",
// "confetti" (ParticleEmitter id), "animation" (the day's ClipAnimationComponent
// id) and "clips" (its clips; "ani_daily_streak_giftBoxOpen" opens the gift).
#include <functional>
#include <vector>

#include "engine/anim/AnimationClipField.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/streak/KVTDailyStreakClips.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::DailyStreak {

enum class StreakDayState : int {
    Empty = 0,
    Completed = 1,
    Frozen = 2,
    Reward = 3,
    RewardCompleted = 4
};

class KVTDailyStreakCalendarDay : public Engine::Component {
public:
    static constexpr const char* GIFT_BOX_OPEN_CLIP = "ani_daily_streak_giftBoxOpen";
    static constexpr float BACKGROUND_FADE_SECONDS = 1.0f;

    static void DescribeFields(Engine::FieldTable<KVTDailyStreakCalendarDay>& t);

    void Init();
    void SetState(StreakDayState state, bool animate, std::function<void()> onComplete = {});
    void ClearState(bool animate, std::function<void()> onComplete = {});
    void FadeInCanvas(Engine::UI::CanvasGroup* canvas, float duration,
                      std::function<void()> onComplete);
    void FadeOutCanvas(Engine::UI::CanvasGroup* canvas, float duration,
                       std::function<void()> onComplete);
    // Every image under the background to the alpha, linearly.
    void FadeBackground(float alpha, float duration);
    void StartConfettiParticles();
    bool HasGiftBoxOpenClip() const;
    // Plays the gift clip; onComplete when it ends.
    void PlayGiftBoxOpenClip(std::function<void()> onComplete);
    void CancelTweeners();

    Engine::Handle<Engine::UI::CanvasGroup> checkMarkCanvas, iceCubeCanvas, giftBoxCanvas;
    Engine::Handle<Engine::Object> boxBackground;
    float fadeDuration = 0.5f;
    Engine::Handle<Engine::ParticleEmitter> confetti;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> animation;
    KVTClipList clips;
    StreakDayState currentState = StreakDayState::Empty;

private:
    void Fade(Engine::UI::CanvasGroup* canvas, float to, float duration,
              std::function<void()> onComplete);
    std::vector<UI::KVTTweenerPtr> tweeners_;
};

}  // namespace KVT::DailyStreak
