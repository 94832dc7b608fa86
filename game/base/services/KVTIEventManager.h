#pragma once
// Any limited-time event manager the events hub can own a deal for.

namespace KVT::Common {

class KVTIEventManager {
public:
    virtual ~KVTIEventManager() = default;
    virtual bool IsFeatureEnabled() const = 0;
};

}  // namespace KVT::Common
