/*
 * Reads the loading screen's settings from JSON text and picks the optional view for the device at
 * hand. Parsing gives no half-filled result: the caller gets a configuration, or none and a
 * reason.
 */
#include "content/assets/KVTLoadingScreenConfig.h"

#include <nlohmann/json.hpp>

#include "content/assets/KVTLoadingViewBase.h"

namespace KVT::Assets {

std::optional<KVTLoadingScreenConfig> KVTLoadingScreenConfig::Parse(std::string_view json,
                                                                    std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the test below.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        error = "the loading screen configuration is not a JSON object";
        return std::nullopt;
    }
    KVTLoadingScreenConfig config;
    // A missing key passes and keeps the default, while a present one of another type, null
    // included, fails; "{}" is thus a valid configuration.
    const auto read = [&](const char* key, auto& into) {
        auto it = doc.find(key);
        if (it == doc.end()) return true;
        using V = std::decay_t<decltype(into)>;
        if constexpr (std::is_same_v<V, bool>) {
            if (!it->is_boolean()) return false;
        } else if (!it->is_string()) {
            return false;
        }
        into = it->get<V>();
        return true;
    };
    if (!read("useDefaultTip", config.useDefaultTip) || !read("defaultTip", config.defaultTip) ||
        !read("renderFrameBeforeLoadingMainScene", config.renderFrameBeforeLoadingMainScene)) {
        error = "the loading screen configuration has a value of the wrong type";
        return std::nullopt;
    }
    return config;
}

KVTLoadingViewBase* KVTLoadingScreenConfig::ShowLoadingView(bool tablet,
                                                            Engine::Object& parent) const {
    KVTLoadingViewBase* view =
        tablet ? optionalLoadingViewTemplate_Tab : optionalLoadingViewTemplate_Pho;
    return view ? view->ShowView(parent) : nullptr;
}

}  // namespace KVT::Assets
