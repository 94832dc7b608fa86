#pragma once
// One source of the ad params and its ready signal. Lookups answer at the
// moment of the call with the source's value or the caller's default. The
// ready signal may come on any thread: it sets the received flag once and
// runs the registered callbacks there, each guarded, in order.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::Common {

class KVTAdParamsProvider {
public:
    using OnAdParamsReadyCB = std::function<void()>;

    virtual ~KVTAdParamsProvider() = default;
    virtual std::string GetString(const std::string& argKey, const std::string& argDefault) = 0;
    virtual std::int32_t GetInt(const std::string& argKey, std::int32_t argDefault) = 0;
    virtual bool GetBool(const std::string& argKey, bool argDefault) = 0;
    virtual std::vector<std::string> GetArray(const std::string& argKey) = 0;
    std::string GetString(const std::string& argKey) { return GetString(argKey, {}); }
    std::int32_t GetInt(const std::string& argKey) { return GetInt(argKey, 0); }
    bool GetBool(const std::string& argKey) { return GetBool(argKey, false); }

    // Before arrival the callback joins the list (an equal one, same owner
    // and name, leaves it first); after arrival it runs at once.
    virtual void SetOnAdParamsReadyCB(const void* owner, std::string_view name,
                                      OnAdParamsReadyCB argCB);
    virtual void OnAdParamsReady();
    bool adParamsReceived() const { return adParamsReceived_.load(std::memory_order_acquire); }

    // {"arraydata":[...]} as the array of its texts; anything else is an
    // empty array (text that is no JSON is reported as a handled exception).
    static std::vector<std::string> AdParamArrayWrapperStringToArray(
        std::string_view argArrayString);

private:
    struct Entry {
        const void* owner;
        std::string name;
        OnAdParamsReadyCB callback;
    };
    std::atomic<bool> adParamsReceived_{false};
    std::mutex mutex_;
    std::vector<Entry> onAdParamsReady_;
};

}  // namespace KVT::Common
