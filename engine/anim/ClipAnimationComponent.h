#pragma once
// A ClipPlayer on a scene object: clips played by name on the object and its
// children, advanced each frame by the frame's real step while enabled. With
// playAutomatically it plays its default clip when it starts.
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

namespace Engine::Anim {

class ClipAnimationComponent : public Component {
public:
    ClipPlayer& Player() { return player_; }
    const ClipPlayer& Player() const { return player_; }
    // Writes the pose of the enabled states at their current times, at once.
    void Sample();

    bool playAutomatically = true;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    ClipPlayer player_;
};

}  // namespace Engine::Anim
