#pragma once
// The card game's skeleton graphic; it animates nothing (no skeletal
// animation runtime).
#include "ui/shell/widgets/spine/FakeSpineSkeletonGraphic.h"

namespace TBX::SpineAnimations {

class TBXSkeletonGraphic : public FakeSpineSkeletonGraphic {};

}  // namespace TBX::SpineAnimations
