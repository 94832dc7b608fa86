#pragma once

namespace KVT::Common {

// Marker of objects that are the one instance of their type.
class KVTISingleton {
public:
    virtual ~KVTISingleton() = default;
};

}  // namespace KVT::Common
