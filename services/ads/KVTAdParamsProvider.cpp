/*
 * Holds back ready callbacks until an ad params source has its data, and unpacks arrays wrapped in
 * JSON text. A callback set before OnAdParamsReady waits in a list; one set later runs at once on
 * the setter's thread. The flag changes under the mutex that guards the list.
 */
#include "services/ads/KVTAdParamsProvider.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

void KVTAdParamsProvider::SetOnAdParamsReadyCB(const void* owner, std::string_view name,
                                               OnAdParamsReadyCB argCB) {
    {
        // Checking the flag under the lock leaves no gap: a callback racing with the signal is
        // either in the list it copies or runs below.
        std::lock_guard lock(mutex_);
        if (!adParamsReceived()) {
            std::erase_if(onAdParamsReady_,
                          [&](const Entry& e) { return e.owner == owner && e.name == name; });
            // An empty callback only removes the earlier entry.
            if (argCB) onAdParamsReady_.push_back({owner, std::string(name), std::move(argCB)});
            return;
        }
    }
    if (argCB) argCB();
}

void KVTAdParamsProvider::OnAdParamsReady() {
    std::vector<Entry> callbacks;
    {
        std::lock_guard lock(mutex_);
        adParamsReceived_.store(true, std::memory_order_release);
        // Copied so that callbacks run unlocked and may themselves call SetOnAdParamsReadyCB
        // without a deadlock.
        callbacks = onAdParamsReady_;
    }
    // Each callback on its own: one that throws does not keep the later ones.
    for (const auto& e : callbacks) {
        try {
            e.callback();
        } catch (...) {
            KVTLogger::LogCurrentException("KVTAdParamsProvider", "ad params ready callback");
        }
    }
}

std::vector<std::string> KVTAdParamsProvider::AdParamArrayWrapperStringToArray(
    std::string_view argArrayString) {
    std::vector<std::string> out;
    if (argArrayString.empty()) return out;
    try {
        const auto root = nlohmann::json::parse(argArrayString);
        if (!root.is_object()) throw std::runtime_error("an array ad param is not an object");
        auto it = root.find("arraydata");
        if (it == root.end()) return out;
        if (!it->is_array()) throw std::runtime_error("\"arraydata\" is not an array");
        // An item that is not text throws, so ["a", 1] ends as an empty array.
        for (const auto& item : *it) out.push_back(item.get<std::string>());
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
        out.clear();
    }
    return out;
}

}  // namespace KVT::Common
