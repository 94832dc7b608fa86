#pragma once
// A skeleton animation's controller; without a runtime it does nothing.
#include "ui/shell/widgets/spine/TBXSpineController.h"

namespace TBX::SpineAnimations {

class TBXSpineSkeletonAnimationController : public TBXSpineController {};

}  // namespace TBX::SpineAnimations
