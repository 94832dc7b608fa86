#pragma once
// Keeps listener proxies alive while the Android side holds them: each pair
// of task listeners is kept under a random 128-bit id until one of them
// fires. One instance for the process.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <random>

#include "platform/android/AndroidGMSTasks.h"
#include "platform/android/KVTIAndroidCallBridge.h"

namespace KVT::Platform::Android {

class AndroidCallbackProxyHandler {
public:
    using Id = std::array<std::uint64_t, 2>;
    static constexpr Id kNoId{0, 0};

    static AndroidCallbackProxyHandler& GetInstance(KVTAndroidObject activity);
    static void ResetInstance();

    explicit AndroidCallbackProxyHandler(KVTAndroidObject activity);
    // None outside a device or when its creation failed.
    AndroidGMSTasks* GMSTasks() { return tasks.get(); }
    Id KeepAlive(std::shared_ptr<void> payload);
    void Release(const Id& id);
    std::size_t aliveCount() {
        std::lock_guard lock(lockObject);
        return alive.size();
    }

private:
    std::unique_ptr<AndroidGMSTasks> tasks;
    std::mutex lockObject;
    std::map<Id, std::shared_ptr<void>> alive;
    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace KVT::Platform::Android
