#pragma once
// A token an object keeps for the callbacks it hands out that can run after
// it is gone: a network reply, a prompt's answer, a screen's destroy hook.
// A guarded callback does nothing once its owner is destroyed (one that
// answers gives its type's default value). Main thread only.
#include <memory>
#include <type_traits>
#include <utility>

namespace KVT::Common {

class KVTAliveToken {
public:
    KVTAliveToken() = default;
    // A copy belongs to another owner with a lifetime of its own: callbacks
    // guarded by the source stay tied to the source.
    KVTAliveToken(const KVTAliveToken&) {}
    KVTAliveToken& operator=(const KVTAliveToken&) { return *this; }

    // Expires when the owner is destroyed.
    std::weak_ptr<const void> Watch() const { return token_; }

    // The callback, run only while the owner lives.
    template <typename Fn>
    auto Guard(Fn fn) const {
        return [alive = Watch(), fn = std::move(fn)](auto&&... args) {
            using Result = std::invoke_result_t<const Fn&, decltype(args)...>;
            if (alive.expired()) {
                if constexpr (std::is_void_v<Result>)
                    return;
                else
                    return Result{};
            }
            return fn(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

}  // namespace KVT::Common
