#pragma once
// The framework texts of the event screens: a key of the framework's string
// table in the current language, with its {0}, {1} filled. Empty while no
// localization is registered.
#include <initializer_list>
#include <string>
#include <string_view>

namespace KVT::Events {

struct KVTEventTexts {
    static std::string Get(std::string_view frameworkKey);
    static std::string Format(std::string_view frameworkKey, std::initializer_list<int> args);
};

}  // namespace KVT::Events
