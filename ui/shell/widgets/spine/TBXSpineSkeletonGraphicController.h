#pragma once
// A skeleton graphic's controller; without a runtime it does nothing.
#include "ui/shell/widgets/spine/TBXSpineController.h"

namespace TBX::SpineAnimations {

class TBXSpineSkeletonGraphicController final : public TBXSpineController {};

}  // namespace TBX::SpineAnimations
