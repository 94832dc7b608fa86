#pragma once
#include "game/base/services/KVTAuthenticationManager.h"

namespace KVT::Testing {

class RecordingAuthenticationManager : public Common::KVTAuthenticationManager {
public:
    void HandleAppleSignInUrl(std::string_view) override {}
};

}  // namespace KVT::Testing
