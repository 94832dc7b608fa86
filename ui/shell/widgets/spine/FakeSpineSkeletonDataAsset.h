#pragma once
// Skeletal animations have no runtime in this game: the skeleton data
// asset holds nothing.

namespace TBX::SpineAnimations {

class FakeSpineSkeletonDataAsset {};

}  // namespace TBX::SpineAnimations
