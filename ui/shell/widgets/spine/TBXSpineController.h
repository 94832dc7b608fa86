#pragma once
// The base of the skeletal animation controllers; without a runtime they
// control nothing.
#include "engine/core/Component.h"

namespace TBX::SpineAnimations {

class TBXSpineController : public Engine::Component {
protected:
    TBXSpineController() = default;
};

}  // namespace TBX::SpineAnimations
