#pragma once
// The system's way to call a callback that may be absent and may fail: an absent
// callback is skipped; a failure is reported through the logger and never
// reaches the caller.
#include <functional>
#include <type_traits>
#include <utility>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Extensions {

namespace DelegateDetail {
template <typename T>
struct IsStdFunction : std::false_type {};
template <typename R, typename... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};
}  // namespace DelegateDetail

// Callbacks are std::function values or function pointers (either may be
// absent), or any other callable object.
template <typename Callback, typename... Params>
void InvokeNullCheck(const Callback& source, Params&&... parameters) {
    if constexpr (std::is_pointer_v<Callback> || DelegateDetail::IsStdFunction<Callback>::value) {
        if (!source) return;
    }
    try {
        source(std::forward<Params>(parameters)...);
    } catch (...) {
        KVT::Common::KVTLogger::LogCurrentException(
            "InvokeNullCheck", "Exception thrown by the delegate of the invocation.");
    }
}

}  // namespace KVT::Extensions
