#pragma once
// The reply tutorial's bubble as drawn from its screen template: the button
// that opens the emote menu, and the in- and out-clips played on the
// bubble's animation component.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"

namespace Engine {
class World;
}
namespace Engine::Anim {
class ClipAnimationComponent;
}
namespace Engine::UI {
class Button;
}

namespace TBX::Emotes {

class TBXReplyBubbleElement : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXReplyBubbleElement>& t);

    // The in-clip at once, when the bubble has an animation component.
    void AnimateIn();
    // The out-clip at once and onComplete after the clip's length; without
    // an animation component nothing happens and onComplete never runs.
    void AnimateOut(std::function<void()> onComplete);
    bool HasAnimation() const;

    // The layouts the element serves (-1: any).
    std::vector<std::int32_t> layoutType;
    Engine::Handle<Engine::UI::Button> button;
    std::shared_ptr<const Engine::Anim::AnimationClip> inAnim;
    std::shared_ptr<const Engine::Anim::AnimationClip> outAnim;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> replyBubbleAnimation;
};

// The emote screens' own component types, for their templates (the game
// registers its seat bubble after these).
void RegisterTalkViewTypes(Engine::World& world);

}  // namespace TBX::Emotes
