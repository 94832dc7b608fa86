#pragma once
// A handle to one loaded asset. It is loaded from construction (even with an
// empty asset) until Unload, which releases what it holds exactly once.
#include <memory>
#include <string>

namespace KVT::Assets {

template <typename T>
class KVTAsset {
public:
    virtual ~KVTAsset() = default;
    KVTAsset(const KVTAsset&) = delete;
    KVTAsset& operator=(const KVTAsset&) = delete;

    bool isLoaded() const { return isLoaded_; }
    const std::shared_ptr<T>& asset() const { return _asset; }

    void Unload() {
        if (!isLoaded_) return;
        PerformMemoryCleanup();
        isLoaded_ = false;
        _asset.reset();
    }

    virtual std::string ToString() const = 0;

protected:
    explicit KVTAsset(std::shared_ptr<T> asset) : _asset(std::move(asset)) {}
    virtual void PerformMemoryCleanup() = 0;
    static std::string LoadedText(bool loaded) { return loaded ? "True" : "False"; }

    std::shared_ptr<T> _asset;

private:
    bool isLoaded_ = true;
};

struct KVTAssetExtensions {
    // Unloads a handle that may be absent.
    template <typename Handle>
    static void UnloadSafely(Handle* handle) {
        if (handle != nullptr) handle->Unload();
    }
    template <typename Handle>
    static void UnloadSafely(const std::unique_ptr<Handle>& handle) {
        UnloadSafely(handle.get());
    }
};

}  // namespace KVT::Assets
