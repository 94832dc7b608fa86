/*
 * Runs a start-up consent check against a notice service and reports the result through one stored
 * callback. CheckConsentManagement stores that callback, arms a time-out and calls Initialize; the
 * consent callback queues OnConsentCheckComplete, and Update drains the queue before it looks at
 * the clock. Whichever of the two comes first takes the callback, so the other finds nothing to
 * call. The app's handler adds lazily loaded settings, delayed actions counted down by its own
 * Update, and the saving and restoring of the screen's rotation switches.
 */
#include "services/privacy/ConsentManagementHandler.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundations/engine_bound/KVTEngineContext.h"
#include "platform/system/KVTScreenOrientationService.h"

namespace KVT::Common {

std::optional<std::string> ConsentManagementConfig::SanitizeInputString(
    const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text->find_first_not_of(kSpace);
    // Empty or all white space. Past this point a non-space character exists, so find_last_not_of
    // cannot return npos: for "  ab " first is 2, last is 3 and the result is substr(2, 2).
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
    // The watch has to be armed before Initialize, because an implementation may run both
    // callbacks before it returns, as the app's handler does. Arming it afterwards would restart
    // the clock for a check that has already reported.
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
            // Stops the clock on the calling thread, so the wait for the next frame does not count
            // towards the time-out. The completion checks the weak pointer before it touches the
            // handler.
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
        // The queue is static, so one handler's Update runs the actions of all handlers. After the
        // swap, an action queued by a running action waits for the next Update.
        due.swap(queue_);
    }
    for (Action& action : due) {
        // Caught one by one, so an action that throws does not drop the rest of the batch, which
        // has already left the queue.
        try {
            action();
        } catch (const std::exception& e) {
            Log("An exception was thrown by a queued consent action", e.what());
        } catch (...) {
            Log("An exception was thrown by a queued consent action", "unknown");
        }
    }
    if (checkForTimeout && !timedOut) {
        // Tests before it adds, so with frames of 1.0 the fifth call brings the sum to 5.0 and the
        // sixth completes the check.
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
    // Emptied before the call, so a completion that starts a new check can store its own callback
    // without losing it here. The explicit nullptr is needed because a moved-from std::function
    // holds an unspecified value.
    auto complete = std::move(onConsentCheckComplete);
    onConsentCheckComplete = nullptr;
    complete();
}

void KVTConsentManagementHandler::Initialize(const ConsentManagementConfig&, Action onInitialized,
                                             Action argOnConsentGiven) {
    if (onInitialized) onInitialized();
    if (argOnConsentGiven) argOnConsentGiven();
}

namespace {

// A service's settings from a JSON object with the DidomiConfig field
// names; a field that is missing or of another type keeps its default.
std::shared_ptr<const ConsentManagementConfig> ReadDidomiConfig(const std::string& text) {
    // With exceptions off, malformed text parses to a discarded value, which is not an object and
    // so gives a null config, as an array or a bare number does.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return nullptr;
    auto config = std::make_shared<DidomiConfig>();
    const auto flag = [&json](const char* name, bool& field) {
        if (auto it = json.find(name); it != json.end() && it->is_boolean())
            field = it->get<bool>();
    };
    const auto words = [&json](const char* name, std::optional<std::string>& field) {
        if (auto it = json.find(name); it != json.end() && it->is_string())
            field = it->get<std::string>();
    };
    flag("iOSEnabledByDefault", config->iOSEnabledByDefault);
    flag("androidEnabledByDefault", config->androidEnabledByDefault);
    words("apiKey", config->apiKey);
    words("remoteConfigurationURL", config->remoteConfigurationURL);
    words("providerId", config->providerId);
    flag("disableDidomiRemoteConfig", config->disableDidomiRemoteConfig);
    words("languageCode", config->languageCode);
    words("noticeId", config->noticeId);
    words("debugNoticeId", config->debugNoticeId);
    flag("editorDisableMockUI", config->editorDisableMockUI);
    return config;
}

}  // namespace

const ConsentManagementConfig* KVTConsentManagementHandler::GetConfig() {
    // A failed load leaves the field null, so the next call tries again. The returned pointer is
    // valid while consentConfig keeps the object.
    if (!consentConfig) consentConfig = GetConfigFromStringBackedAsset(consentConfigReference);
    return consentConfig.get();
}

std::shared_ptr<const ConsentManagementConfig>
KVTConsentManagementHandler::GetConfigFromStringBackedAsset(
    const Assets::KVTStringBackedAsset& reference) {
    if (!reference.IsSet() || !loadResourceText) return nullptr;
    const auto text = loadResourceText(reference.ResourcesPath());
    return text ? ReadDidomiConfig(*text) : nullptr;
}

std::optional<std::string> KVTConsentManagementHandler::GetPlatformSchemeString(
    const Assets::KVTStringBackedAsset& reference, std::optional<std::string>& loaded) {
    // Only a found value is kept, so a missing one is asked for again on the next call.
    if (!loaded && reference.IsSet() && loadPlatformSchemeString)
        loaded = loadPlatformSchemeString(reference);
    return loaded;
}

std::optional<std::string> KVTConsentManagementHandler::GetTreasureDataDatabaseString() {
    return GetPlatformSchemeString(treasureDataDatabaseSchemes, treasureDataDatabaseConfig);
}

std::optional<std::string> KVTConsentManagementHandler::GetTreasureDataTableString() {
    return GetPlatformSchemeString(treasureDataTableSchemes, treasureDataTableConfig);
}

void KVTConsentManagementHandler::OnNoticeShown() {
    ExecuteOnMainThread([] {});
}

void KVTConsentManagementHandler::OnNoticeCompleted() {
    // The service may call from its own thread: the delay starts on the main one.
    ExecuteOnMainThread([this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.lock())
            DelayConsentGivenCallback([this] {
                if (onConsentGiven) onConsentGiven();
            });
    });
}

// delayed_ has no lock, so this belongs on the thread that runs Update. With frames of 0.2 the
// wait goes from 0.5 to 0.3, 0.1 and below zero, and the action runs in the third Update.
void KVTConsentManagementHandler::DelayConsentGivenCallback(Action action) {
    delayed_.push_back({CONSENT_GIVEN_DELAY, std::move(action)});
}

void KVTConsentManagementHandler::Update(float deltaSeconds) {
    // The waits first, so a wait started by this frame's queue counts from the next.
    std::vector<Action> due;
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        it->remaining -= deltaSeconds;
        if (it->remaining > 0.0f) {
            ++it;
            continue;
        }
        // Collected here and run after the loop, since an action may call
        // DelayConsentGivenCallback and grow delayed_, which could invalidate the iterator.
        due.push_back(std::move(it->action));
        it = delayed_.erase(it);
    }
    for (Action& action : due)
        if (action) action();
    ConsentManagementHandler::Update(deltaSeconds);
}

void KVTConsentManagementHandler::LockRotationSettings() {
    if (!screen || rotationLocked) return;
    rotationLocked = true;
    autoRotateToPortrait = screen->autorotateToPortrait;
    autoRotateToPortraitUpsideDown = screen->autorotateToPortraitUpsideDown;
    autoRotateToLandscapeLeft = screen->autorotateToLandscapeLeft;
    autoRotateToLandscapeRight = screen->autorotateToLandscapeRight;
    screen->SetAutorotation(false, false, false, false);
}

void KVTConsentManagementHandler::UnlockRotationSettings() {
    // Without a lock the saved switches may still be their false defaults, and writing them would
    // turn auto-rotation off.
    if (!rotationLocked || !screen) return;
    screen->SetAutorotation(autoRotateToPortrait, autoRotateToPortraitUpsideDown,
                            autoRotateToLandscapeLeft, autoRotateToLandscapeRight);
    rotationLocked = false;
}

}  // namespace KVT::Common
