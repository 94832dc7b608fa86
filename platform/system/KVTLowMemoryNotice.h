#pragma once
// The operating system's low-memory warning, passed on to whoever listens
// (the performance reporter counts it, the UI shows its toast). The window
// backend raises it when the system warns.
#include <functional>
#include <vector>

namespace KVT::Platform {

class KVTLowMemoryNotice {
public:
    using Listener = std::function<void()>;
    // The id removes the listener again.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);
    static void Raise();
};

}  // namespace KVT::Platform
