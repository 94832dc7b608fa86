#pragma once
// Skeletal animations have no runtime in this game: the graphic gives the
// screens the calls they expect and animates nothing. Both calls are safe at
// any time, with any argument.
#include <string>

#include "engine/core/Component.h"
#include "ui/shell/widgets/spine/TBXSkeletonDataAsset.h"

namespace TBX::SpineAnimations {

class FakeSpineSkeletonGraphic : public Engine::Component {
public:
    void AssignSkeleton(const TBXSkeletonDataAsset* /*asset*/,
                        const std::string& /*startingAnimation*/) {}
    void PlayAnimation(const std::string& /*animation*/) {}
};

}  // namespace TBX::SpineAnimations
