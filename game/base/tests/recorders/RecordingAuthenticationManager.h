#pragma once
#include "game/base/services/KVTAuthenticationManager.h"

namespace KVT::Testing {

class RecordingAuthenticationManager : public Common::KVTAuthenticationManager {
public:
    bool IsServiceAvailable() const override { return available; }
    void HandleAppleSignInUrl(std::string_view) override {}
    bool available = true;
};

}  // namespace KVT::Testing
