#pragma once
// A key/value pair set in scene data (for example the user properties that an
// A/B test condition checks).
#include <string>

namespace KVT::Common {

template <typename T>
struct KVTSerializableProperty {
    std::string key;
    T value{};
};

using KVTSerializablePropertyString = KVTSerializableProperty<std::string>;

}  // namespace KVT::Common
