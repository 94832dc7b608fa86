/*
 * Plays the reply bubble's clips and registers the component types that the talk templates name.
 * The button, clips and animation component come from template data through the names in
 * DescribeFields, so those names must match the template's keys. Both directions start in PlayNow;
 * AnimateOut then times its end with a countdown.
 */
#include "game/talk/views/TBXReplyBubbleElement.h"

#include "game/talk/views/TBXEmoteMenuButton.h"
#include "game/talk/views/TBXEmoteParticleSystemController.h"
#include "game/talk/views/TBXEmoteWheelElement.h"
#include "game/talk/views/TBXPlayerBubbleDynamic.h"

#include <utility>

#include "engine/anim/AnimationClipField.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "player/emotes/TBXEmoteManager.h"

namespace TBX::Emotes {

void TBXReplyBubbleElement::DescribeFields(Engine::FieldTable<TBXReplyBubbleElement>& t) {
    t.Field("layoutType", &TBXReplyBubbleElement::layoutType)
        .Field("button", &TBXReplyBubbleElement::button)
        .Field("inAnim", &TBXReplyBubbleElement::inAnim)
        .Field("outAnim", &TBXReplyBubbleElement::outAnim)
        .Field("replyBubbleAnimation", &TBXReplyBubbleElement::replyBubbleAnimation);
}

bool TBXReplyBubbleElement::HasAnimation() const {
    return replyBubbleAnimation.Get() != nullptr;
}

namespace {
void PlayNow(Engine::Anim::ClipAnimationComponent& animation,
             const std::shared_ptr<const Engine::Anim::AnimationClip>& clip) {
    if (!clip) return;
    auto& player = animation.Player();
    // A clip is added once and found by its name on later plays, so two clips on one component
    // need different names or the second would play the first.
    if (player.FindState(clip->Name()) == nullptr) player.AddClip(clip, clip->Name());
    player.Play(clip->Name());
    // Sampling at once applies the first frame now, so the bubble does not keep its old scale
    // until the next update.
    animation.Sample();
}
}  // namespace

void TBXReplyBubbleElement::AnimateIn() {
    if (auto* animation = replyBubbleAnimation.Get()) PlayNow(*animation, inAnim);
}

void TBXReplyBubbleElement::AnimateOut(std::function<void()> onComplete) {
    auto* animation = replyBubbleAnimation.Get();
    if (animation == nullptr) return;
    PlayNow(*animation, outAnim);
    // The end is timed by the clip's length, 0.2 seconds for a clip that long. A missing out-clip
    // counts as zero length, and onComplete is still passed on.
    if (onComplete) StartEmoteCountdown(outAnim ? outAnim->Length() : 0.0f, std::move(onComplete));
}

// Runs on every build of a reply bubble, so the same world may see these registrations more than
// once.
void RegisterTalkViewTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<Engine::Anim::ClipAnimationComponent>("ClipAnimationComponent");
    r.Register<TBXReplyBubbleElement>("TBXReplyBubbleElement");
    r.Register<TBXEmoteParticleSystemElement>("TBXEmoteParticleSystemElement");
    r.Register<TBXEmoteMenuButton>("TBXEmoteMenuButton");
    r.Register<TBXEmoteWheelElement>("TBXEmoteWheelElement");
    r.Register<TBXEmoteTextBanterClips>("TBXEmoteTextBanterClips");
    r.Register<TBXPlayerBubbleDynamic>("TBXPlayerBubbleDynamic");
}

}  // namespace TBX::Emotes
