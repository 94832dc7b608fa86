#pragma once
// Loader records by text key, counted per handle. A record whose count falls
// to zero waits one delay before its destroy action runs, so a screen that
// releases an asset and takes it again within that moment keeps using it.
// The wait is checked by an interval timer of the timer manager, or at once
// when there is no timer manager. Main thread only.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/assets/KVTUnscaledTime.h"
#include "foundations/timers/KVTIntervalTimer.h"
#include "foundations/timers/KVTTimerManager.h"

namespace KVT::Assets {

struct KVTAssetReferenceBase {
    virtual ~KVTAssetReferenceBase() = default;
    int refCount = 0;
    std::string refKey;
    double destroyTimestamp = 0.0;
};

template <typename T>
class KVTAssetReferenceCounter {
public:
    static constexpr float DEFAULT_FRAME_BEFORE_DESTRUCTION = 0.1f;
    using DestroyDelegate = std::function<void(T&)>;

    explicit KVTAssetReferenceCounter(DestroyDelegate doDestroy,
                                      float delay = DEFAULT_FRAME_BEFORE_DESTRUCTION,
                                      bool logReferenceCounts = false)
        : doDestroyDelegate(std::move(doDestroy)),
          timeBeforeReferenceDestruction(delay > 0.0f ? delay : DEFAULT_FRAME_BEFORE_DESTRUCTION),
          logReferenceCounts_(logReferenceCounts) {}

    ~KVTAssetReferenceCounter() {
        if (destructionCheckTimer) destructionCheckTimer->Stop();
    }
    KVTAssetReferenceCounter(const KVTAssetReferenceCounter&) = delete;
    KVTAssetReferenceCounter& operator=(const KVTAssetReferenceCounter&) = delete;

    // The live record with its count raised, or null.
    T* GetReferenceAndIncrementForKey(std::string_view key) {
        auto it = assetReferences.find(key);
        if (it == assetReferences.end()) return nullptr;
        ++it->second->refCount;
        return it->second.get();
    }

    // Stores the record with a count of 1 unless the key is live already (then
    // the offered record is dropped). Returns the record stored under the key.
    T& AddReferenceForKey(std::string key, std::unique_ptr<T> record) {
        auto it = assetReferences.find(key);
        if (it != assetReferences.end()) return *it->second;
        record->refKey = key;
        record->refCount = 1;
        return *assetReferences.emplace(std::move(key), std::move(record)).first->second;
    }

    void DecrementReferenceForKey(std::string_view key) {
        auto it = assetReferences.find(key);
        if (it == assetReferences.end()) return;
        T& record = *it->second;
        if (--record.refCount != 0) return;
        record.destroyTimestamp = KVTUnscaledTime::Now() + timeBeforeReferenceDestruction;
        oldAssetReferences.push_back(record.refKey);
        StartCheck();
    }

    std::size_t Count() const { return assetReferences.size(); }
    // Records waiting for their destroy check.
    std::size_t PendingCount() const { return oldAssetReferences.size(); }

    void ExecuteForEachReference(const std::function<void(const T&)>& action) const {
        for (const auto& [key, record] : assetReferences) action(*record);
    }

    // One pass over the waiting records, front first.
    void CheckForDestruction() {
        const double now = KVTUnscaledTime::Now();
        while (!oldAssetReferences.empty()) {
            // The list holds keys, not records: a record destroyed and loaded
            // anew under the same key is looked up afresh, so an entry is
            // destroyed only while the map still holds it at count zero, and
            // only once however often it was queued.
            auto it = assetReferences.find(oldAssetReferences.front());
            if (it == assetReferences.end() || it->second->refCount > 0) {
                oldAssetReferences.pop_front();
                continue;
            }
            if (now < it->second->destroyTimestamp) return;
            oldAssetReferences.pop_front();
            std::unique_ptr<T> record = std::move(it->second);
            assetReferences.erase(it);
            if (doDestroyDelegate) doDestroyDelegate(*record);
        }
        // Nothing waits: the timer is let go and made anew on the next release,
        // so a counter that outlives one timer manager works with the next.
        if (destructionCheckTimer) {
            destructionCheckTimer->Stop();
            destructionCheckTimer.reset();
        }
    }

private:
    void StartCheck() {
        auto* timers = Timer::KVTTimerManager::instance();
        if (timers == nullptr) {
            CheckForDestruction();
            return;
        }
        if (!destructionCheckTimer)
            destructionCheckTimer =
                timers->StartIntervalTimer(timeBeforeReferenceDestruction,
                                           [this](Timer::KVTTimerBase&) { CheckForDestruction(); });
    }

    DestroyDelegate doDestroyDelegate;
    float timeBeforeReferenceDestruction;
    bool logReferenceCounts_;
    std::shared_ptr<Timer::KVTIntervalTimer> destructionCheckTimer;
    std::deque<std::string> oldAssetReferences;
    std::map<std::string, std::unique_ptr<T>, std::less<>> assetReferences;
};

}  // namespace KVT::Assets
