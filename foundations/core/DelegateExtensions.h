#pragma once
// The card-game layer's way to call a callback that may be absent. Unlike the
// framework's function of the same name, a failure of the callback is not
// caught: it reaches the caller.
#include <functional>
#include <utility>

namespace TBX::Online::Etc {

struct DelegateExtensions {
    template <typename Callback, typename... Args>
    static void InvokeNullCheck(const Callback& callback, Args&&... args) {
        if (callback) std::invoke(callback, std::forward<Args>(args)...);
    }
};

}  // namespace TBX::Online::Etc
