#pragma once
// The card game's skeleton data asset; it holds nothing (no skeletal
// animation runtime).
#include "ui/shell/widgets/spine/FakeSpineSkeletonDataAsset.h"

namespace TBX::SpineAnimations {

class TBXSkeletonDataAsset : public FakeSpineSkeletonDataAsset {};

}  // namespace TBX::SpineAnimations
