#pragma once
// How the sequence steps call their callbacks: an absent callback is skipped,
// and a failing one is reported through the logger instead of reaching the
// step's caller (the framework's standard way of calling callbacks).
#include <functional>
#include <utility>

namespace KVT::Sequences::Detail {

void ReportCallbackFailure();  // inside a catch block

template <typename Callback, typename... Args>
void InvokeNullCheck(const Callback& callback, Args&&... args) {
    if (!callback) return;
    try {
        std::invoke(callback, std::forward<Args>(args)...);
    } catch (...) {
        ReportCallbackFailure();
    }
}

}  // namespace KVT::Sequences::Detail
