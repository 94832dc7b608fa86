#pragma once
// What counts as "no value" for the generic containers and extensions: an absent
// pointer (raw or smart), an empty optional, an empty callback. Plain values such
// as numbers and records are never empty.
#include <cstddef>
#include <optional>

namespace KVT::Common {

template <typename T>
struct KVTEmptyValueTraits {
    static bool IsEmpty(const T& value) {
        if constexpr (requires { value == nullptr; }) {
            return value == nullptr;
        } else {
            return false;
        }
    }
};

template <typename T>
struct KVTEmptyValueTraits<std::optional<T>> {
    static bool IsEmpty(const std::optional<T>& value) { return !value.has_value(); }
};

template <typename T>
bool KVTIsEmptyValue(const T& value) {
    return KVTEmptyValueTraits<T>::IsEmpty(value);
}

}  // namespace KVT::Common
