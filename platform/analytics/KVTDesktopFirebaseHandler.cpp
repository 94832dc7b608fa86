/*
 * Runs a dependency check and, if it passes, opens access to the app object and calls the queued
 * listeners in the order they were added. Initialize does the work in the calling thread and
 * returns at once when already initialised.
 */
#include "platform/analytics/KVTDesktopFirebaseHandler.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/log/KVTEngineLog.h"

namespace KVT::Platform {

void KVTDesktopFirebaseHandler::AddOnFirebaseInitializedListener(std::function<void()> listener) {
    // Like the mobile client's: a listener added once it has started is not called.
    if (listener && !initialized_) listeners_.push_back(std::move(listener));
}

const char* KVTDesktopFirebaseHandler::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, which is reported like the general failure.
    return "UnavailableOther";
}

void KVTDesktopFirebaseHandler::Initialize() {
    if (initialized_) return;
    DependencyStatus status = DependencyStatus::Available;
    try {
        if (check_) status = check_();
    } catch (const std::exception&) {
        EngineLogError(
            "[FirebaseApp] Could not initialize. This is most likely because your Mac OS version "
            "is "
            "outdated. Mac OS 12.3+ is required for this to function in editor.");
        // Neither failure path touches the queue or the flag, so another Initialize call runs the
        // check again with the same listeners waiting.
        return;
    }
    if (status != DependencyStatus::Available) {
        EngineLogError(std::string("Could not resolve all Firebase dependencies: ") +
                       StatusName(status));
        return;
    }
    // Set before the listeners run, so they can already get the app object, and a nested
    // Initialize returns early.
    initialized_ = true;
    auto waiting = std::move(listeners_);
    listeners_.clear();
    for (auto& listener : waiting) listener();
}

}  // namespace KVT::Platform
