#pragma once
// The desktop's advertising id: one random id made on first use and kept in
// the engine preferences ("desktop_advertising_id"); tracking is not limited.
// The answer comes at once.
#include "platform/analytics/KVTIAdvertisingIdProvider.h"

namespace KVT::Platform {

class KVTDesktopAdvertisingIdProvider : public KVTIAdvertisingIdProvider {
public:
    static constexpr const char* ADVERTISING_ID_KEY = "desktop_advertising_id";
    void RequestDeviceAdvertisingId(Answer answer) override;
};

}  // namespace KVT::Platform
