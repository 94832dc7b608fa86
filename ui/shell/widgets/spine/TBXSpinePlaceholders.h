#pragma once
// Skeletal animations have no runtime in this game: these types give the
// screens the fields and calls they expect, and animate nothing. Both calls
// are safe at any time, with any argument.
#include <string>

#include "engine/core/Component.h"

namespace TBX::SpineAnimations {

class FakeSpineSkeletonDataAsset {};
class TBXSkeletonDataAsset : public FakeSpineSkeletonDataAsset {};

class FakeSpineSkeletonGraphic : public Engine::Component {
public:
    void AssignSkeleton(const TBXSkeletonDataAsset* /*asset*/,
                        const std::string& /*startingAnimation*/) {}
    void PlayAnimation(const std::string& /*animation*/) {}
};
class TBXSkeletonGraphic : public FakeSpineSkeletonGraphic {};

class TBXSpineController : public Engine::Component {
protected:
    TBXSpineController() = default;
};
class TBXSpineSkeletonAnimationController : public TBXSpineController {};
class TBXSpineSkeletonGraphicController final : public TBXSpineController {};

}  // namespace TBX::SpineAnimations
