#pragma once
// The app-services client's start (analytics, crash reporting, remote
// configuration): listeners are told once it is ready. The client of the running app registers as
// the instance; without one nothing starts.
#include <functional>

namespace KVT::Platform {

struct KVTFirebaseApp;

class KVTIFirebaseHandler {
public:
    virtual ~KVTIFirebaseHandler() = default;
    virtual void AddOnFirebaseInitializedListener(std::function<void()> listener) = 0;
    virtual void Initialize() = 0;
    // Whether the client has started; listeners added after that are not
    // called, so callers test this first.
    virtual bool IsFirebaseInitialized() const { return false; }
    // The started client's app object (none until it has started).
    virtual KVTFirebaseApp* GetFirebaseApp() { return nullptr; }

    static KVTIFirebaseHandler* Instance() { return instance_; }
    static void SetInstance(KVTIFirebaseHandler* handler) { instance_ = handler; }

private:
    static inline KVTIFirebaseHandler* instance_ = nullptr;
};

}  // namespace KVT::Platform
