/*
 * Owns the single handler and its map of kept listener pairs, which AndroidGMSTasks fills through
 * KeepAlive and empties through Release.
 */
#include "platform/android/AndroidCallbackProxyHandler.h"

#include <exception>

#include "platform/log/KVTEngineLog.h"

namespace KVT::Platform::Android {

namespace {
std::unique_ptr<AndroidCallbackProxyHandler>& Slot() {
    static std::unique_ptr<AndroidCallbackProxyHandler> instance;
    return instance;
}
}  // namespace

AndroidCallbackProxyHandler& AndroidCallbackProxyHandler::GetInstance(KVTAndroidObject activity) {
    // The activity counts only on the call that makes the instance; later calls ignore theirs.
    if (!Slot()) Slot() = std::make_unique<AndroidCallbackProxyHandler>(activity);
    return *Slot();
}

void AndroidCallbackProxyHandler::ResetInstance() {
    Slot().reset();
}

AndroidCallbackProxyHandler::AndroidCallbackProxyHandler(KVTAndroidObject activity) {
    if (KVTIAndroidCallBridge::Instance() == nullptr) return;
    try {
        tasks = std::make_unique<AndroidGMSTasks>(activity, *this);
    } catch (const std::exception& e) {
        EngineLogError(std::string("[AndroidCallbackProxyHandler] ") + e.what());
        tasks.reset();
    }
}

AndroidCallbackProxyHandler::Id AndroidCallbackProxyHandler::KeepAlive(
    std::shared_ptr<void> payload) {
    std::lock_guard lock(lockObject);
    Id id;
    // Draws again on kNoId, which Release takes to mean nothing is kept, and on an id already in
    // use.
    do {
        id = {random_(), random_()};
    } while (id == kNoId || alive.contains(id));
    alive.emplace(id, std::move(payload));
    return id;
}

void AndroidCallbackProxyHandler::Release(const Id& id) {
    if (id == kNoId) return;
    std::lock_guard lock(lockObject);
    // An unknown id is ignored. A payload's last reference may go here under the lock, so its
    // destructor must not call this handler.
    alive.erase(id);
}

}  // namespace KVT::Platform::Android
