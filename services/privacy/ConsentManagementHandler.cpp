#include "services/privacy/ConsentManagementHandler.h"

#include <exception>
#include <utility>

#include "foundations/engine_bound/KVTEngineContext.h"

namespace KVT::Common {

std::optional<std::string> ConsentManagementConfig::SanitizeInputString(
    const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text->find_first_not_of(kSpace);
    if (first == std::string::npos) return std::nullopt;
    const auto last = text->find_last_not_of(kSpace);
    return text->substr(first, last - first + 1);
}

void ConsentManagementHandler::CheckConsentManagement(std::function<void()> argOnComplete) {
    const ConsentManagementConfig* config = GetConfig();
    const bool reachable = isInternetReachable ? isInternetReachable()
                                               : KVTEngineContext::SystemInfo().internetReachable;
    if (!config || !reachable) {
        if (argOnComplete) argOnComplete();
        return;
    }
    timeSinceConsentCheckStarted = 0.0f;
    checkForTimeout = true;
    timedOut = false;
    onConsentCheckComplete = std::move(argOnComplete);
    Initialize(
        *config,
        [this] {
            if (!timedOut) checkForTimeout = false;
        },
        [this, alive = std::weak_ptr<int>(alive_)] {
            checkForTimeout = false;
            ExecuteOnMainThread([this, alive] {
                if (alive.lock()) OnConsentCheckComplete();
            });
        });
}

void ConsentManagementHandler::Update(float deltaSeconds) {
    std::vector<Action> due;
    {
        std::lock_guard lock(queueMutex_);
        due.swap(queue_);
    }
    for (Action& action : due) {
        try {
            action();
        } catch (const std::exception& e) {
            Log("An exception was thrown by a queued consent action", e.what());
        } catch (...) {
            Log("An exception was thrown by a queued consent action", "unknown");
        }
    }
    if (checkForTimeout && !timedOut) {
        if (timeSinceConsentCheckStarted >= CONSENT_CHECK_TIMEOUT) {
            checkForTimeout = false;
            timedOut = true;
            OnConsentCheckComplete();
        } else {
            timeSinceConsentCheckStarted += deltaSeconds;
        }
    }
}

void ConsentManagementHandler::ExecuteOnMainThread(Action argAction) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back([action = std::move(argAction)] {
        if (action) action();
    });
}

void ConsentManagementHandler::OnConsentCheckComplete() {
    if (!onConsentCheckComplete) return;
    auto complete = std::move(onConsentCheckComplete);
    onConsentCheckComplete = nullptr;
    complete();
}

void KVTConsentManagementHandler::Initialize(const ConsentManagementConfig&, Action onInitialized,
                                             Action argOnConsentGiven) {
    if (onInitialized) onInitialized();
    if (argOnConsentGiven) argOnConsentGiven();
}

void KVTConsentManagementHandler::OnNoticeShown() {
    ExecuteOnMainThread([] {});
}

void KVTConsentManagementHandler::OnNoticeCompleted() {
    // The service's completion callback; the app's handler has no service, so
    // there is no consent callback of its own to delay.
    ExecuteOnMainThread([] {});
}

}  // namespace KVT::Common
