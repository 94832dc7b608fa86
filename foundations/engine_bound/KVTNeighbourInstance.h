#pragma once
// The registered instance of a neighbour interface: the upper layer that
// implements the interface registers its object and unregisters it before the
// object goes away, so the instance never dangles. Null while none is
// registered, which callers treat as the feature being absent.

namespace KVT::Common {

template <typename Interface>
class KVTNeighbourInstance {
public:
    static Interface* Instance() { return s_instance; }
    static void SetInstance(Interface* instance) { s_instance = instance; }

private:
    static inline Interface* s_instance = nullptr;
};

}  // namespace KVT::Common
