#pragma once
// The analytics and crash-reporting client's start: listeners are told once
// it is ready. The client of the running app registers as the instance;
// without one nothing starts.
#include <functional>

namespace KVT::Platform {

class KVTIFirebaseHandler {
public:
    virtual ~KVTIFirebaseHandler() = default;
    virtual void AddOnFirebaseInitializedListener(std::function<void()> listener) = 0;
    virtual void Initialize() = 0;

    static KVTIFirebaseHandler* Instance() { return instance_; }
    static void SetInstance(KVTIFirebaseHandler* handler) { instance_ = handler; }

private:
    static inline KVTIFirebaseHandler* instance_ = nullptr;
};

}  // namespace KVT::Platform
