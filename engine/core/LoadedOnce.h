#pragma once
// A set of functions from shared libraries opened on first use and kept for
// the rest of the process: worker threads and callbacks of the library may
// outlive any one owner, so nothing is closed at exit.
#include <atomic>
#include <mutex>
#include <string>

namespace Engine {

// `Libraries` holds the SharedLibrary objects that `open` fills; `open`
// opens them, binds every function of `Functions` and returns false with the
// reason in its error text on the first failure.
template <typename Functions, typename Libraries>
class LoadedOnce {
public:
    using Opener = bool (*)(Libraries&, Functions&, std::string& error);

    // `what` names the libraries in the error text ("cannot load <what>: ...").
    constexpr LoadedOnce(const char* what, Opener open) : what_(what), open_(open) {}

    // The bound functions, opened on the first call; null with the reason in
    // `error` when they cannot be opened. Safe from any thread.
    const Functions* Get(std::string& error) {
        std::call_once(once_, [this] {
            loaded_ = new Loaded;
            loaded_->ok = open_(loaded_->libraries, loaded_->functions, loaded_->error);
            attempted_ = true;
        });
        if (!loaded_->ok) {
            error = "cannot load " + std::string(what_) + ": " + loaded_->error;
            return nullptr;
        }
        return &loaded_->functions;
    }

    // Whether an earlier Get tried to open them (for checks that they stay
    // unopened).
    bool IsLoaded() const { return attempted_; }

    // The functions after a successful Get.
    const Functions& Bound() const { return loaded_->functions; }

private:
    struct Loaded {
        Libraries libraries;
        Functions functions;
        std::string error;
        bool ok = false;
    };

    const char* what_;
    Opener open_;
    std::once_flag once_;
    std::atomic<bool> attempted_{false};
    Loaded* loaded_ = nullptr;
};

}  // namespace Engine
