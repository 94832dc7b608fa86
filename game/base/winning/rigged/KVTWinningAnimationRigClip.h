#pragma once
// Reads a rigged figure's clip text into a clip on its bones, line by line in
// the C locale:
//   length SECONDS
//   loop                           (the clip starts over at its end)
//   rotate BONE_PATH TIME X Y Z    (the bone's local turn, degrees)
//   move BONE_PATH TIME X Y Z      (the bone's local place)
// Bone paths name bones below the figure's model object ("Hips/Spine").
// Keys of one bone and property make its curves (eased in and out at each
// key); a line that does not read is logged and left out.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace Engine {
class World;
}

namespace KVT::Common {

class KVTWinningAnimationRigClip {
public:
    KVTWinningAnimationRigClip() = delete;
    static std::shared_ptr<Engine::Anim::AnimationClip> Parse(std::string_view text,
                                                              const std::string& name);
    // The clip of a resource path; none when it cannot be read.
    static std::shared_ptr<Engine::Anim::AnimationClip> Load(Engine::World& world,
                                                             const std::string& path);
};

}  // namespace KVT::Common
