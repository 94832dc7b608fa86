/*
 * Finds a clip by name in a screen's list and plays it through a started tween that the caller
 * keeps in order to cancel it.
 */
#include "meta/streak/KVTDailyStreakClips.h"

#include "engine/anim/ClipAnimationComponent.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"

namespace KVT::DailyStreak {

namespace {

// Null entries are skipped and the first clip with the name wins. The shared pointer is returned
// so that a tween can share ownership of the clip.
std::shared_ptr<const Engine::Anim::AnimationClip> Lookup(const KVTClipList& clips,
                                                          std::string_view name) {
    for (const auto& clip : clips)
        if (clip && clip->Name() == name) return clip;
    return nullptr;
}

}  // namespace

const Engine::Anim::AnimationClip* FindClip(const KVTClipList& clips, std::string_view name) {
    return Lookup(clips, name).get();
}

UI::KVTTweenerPtr PlayStreakClip(Engine::Anim::ClipAnimationComponent* animation,
                                 const KVTClipList& clips, std::string_view name,
                                 std::function<void()> onComplete) {
    auto clip = Lookup(clips, name);
    // A clip of zero length counts as missing: onComplete then runs before this function returns,
    // so callers must be ready for it.
    if (!animation || !clip || clip->Length() <= 0.0f) {
        if (onComplete) onComplete();
        return nullptr;
    }
    auto tween = UI::KVTClipAnimationTweener::Create(animation, std::move(clip), 0.0f,
                                                     UI::KVTTweenerBase::TweenEasing::Linear,
                                                     std::move(onComplete));
    tween->Start();
    return tween;
}

}  // namespace KVT::DailyStreak
