#pragma once
// The clips of a streak screen, played by name on the screen's animation
// component through a clip tweener, so they follow the tween engine (and
// stop with the screen's other tweens). A missing component or clip
// completes at once, so a screen without its clips still ends its flow.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine::Anim {
class ClipAnimationComponent;
}

namespace KVT::DailyStreak {

using KVTClipList = std::vector<std::shared_ptr<const Engine::Anim::AnimationClip>>;

const Engine::Anim::AnimationClip* FindClip(const KVTClipList& clips, std::string_view name);

// The started tween, or none when the clip completed at once.
UI::KVTTweenerPtr PlayStreakClip(Engine::Anim::ClipAnimationComponent* animation,
                                 const KVTClipList& clips, std::string_view name,
                                 std::function<void()> onComplete);

}  // namespace KVT::DailyStreak
