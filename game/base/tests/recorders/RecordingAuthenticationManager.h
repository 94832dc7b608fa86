#pragma once
#include "game/base/services/KVTAuthenticationManager.h"

namespace KVT::Testing {

class RecordingAuthenticationManager : public Common::KVTAuthenticationManager {};

}  // namespace KVT::Testing
