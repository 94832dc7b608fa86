#include "platform/analytics/KVTDesktopFirebaseHandler.h"

#include <utility>

namespace KVT::Platform {

void KVTDesktopFirebaseHandler::AddOnFirebaseInitializedListener(std::function<void()> listener) {
    // Like the mobile client's: a listener added once it has started is not called.
    if (listener && !initialized_) listeners_.push_back(std::move(listener));
}

void KVTDesktopFirebaseHandler::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    auto waiting = std::move(listeners_);
    listeners_.clear();
    for (auto& listener : waiting) listener();
}

}  // namespace KVT::Platform
