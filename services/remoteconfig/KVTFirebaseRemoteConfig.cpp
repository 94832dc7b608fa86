/*
 * Serves remote configuration values as typed reads over a service client, with a saved copy of
 * the last activated texts for when no client is bound. Initialize binds the client and asks for
 * the installation id; its arrival marks the wrapper initialised and starts the first fetch and
 * activation. Each activation passes through ActivateValues, which tells the subscribers and then
 * refills the cache. Typed reads share ReadText and convert its text, falling back to the caller's
 * default. LoadMyData has to run before the id arrives for the saved values to be restored into
 * the client.
 */
#include "services/remoteconfig/KVTFirebaseRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Common {

namespace {

// Values arrive as text; these convert it or say why not.
bool ToBool(const std::string& text, bool& out, std::string& error) {
    // Only the two words count, in any case: "TRUE" converts, while "1" and "yes" are errors. On
    // an error, out is left untouched.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true" || lower == "false") {
        out = lower == "true";
        return true;
    }
    error = "\"" + text + "\" is not a boolean";
    return false;
}

template <typename Number>
bool ToNumber(const std::string& text, Number& out, std::string& error) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars skips no leading blanks and takes no plus sign, and it stops at the first
    // character that does not fit. Comparing ptr with end therefore rejects "12abc" and, for an
    // integer, "12.5". For a 32-bit integer, "3000000000" reports out of range.
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    if (ec == std::errc() && ptr == end && !text.empty()) return true;
    error = ec == std::errc::result_out_of_range ? "\"" + text + "\" is out of range"
                                                 : "\"" + text + "\" is not a number";
    return false;
}

// A value longer than the service's values may be is kept out of the cache
// that the save holds (a client that lets it through, an older save).
bool FitsTheCache(std::string_view key, const std::string& text) {
    if (text.size() <= Platform::kMaxRemoteConfigValueBytes) return true;
    KVTLogger::LogWarning("[Firebase] The remote value of \"" + std::string(key) + "\" (" +
                          std::to_string(text.size()) + " bytes) is too long to keep");
    return false;
}

// The placeholder text replaces the three characters "{0}": "3" gives "abtest3_bucket" and an
// empty text gives "abtest_bucket". The constant must keep its "{0}", since replace throws when
// find has found nothing.
std::string BucketKey(std::string_view placeholder) {
    std::string key(KVTFirebaseRemoteConfig::GENERIC_ABTESTX_BUCKET_KEY);
    const auto at = key.find("{0}");
    key.replace(at, 3, placeholder);
    return key;
}

}  // namespace

KVTFirebaseRemoteConfig::~KVTFirebaseRemoteConfig() {
    // The listener callbacks hold a bare this, without the alive token, so they must be taken off
    // the client before the wrapper goes away.
    if (listening_ && client_) {
        client_->SetOnConfigUpdated({});
        client_->SetOnConfigUpdateError({});
    }
    // Another wrapper may have been registered in the meantime; only this one's own registration
    // is cleared.
    if (Libraries::FirebaseRemoteConfig::Instance() == this)
        Libraries::FirebaseRemoteConfig::SetInstance(nullptr);
}

void KVTFirebaseRemoteConfig::Initialize(Platform::KVTFirebaseApp* app, bool enabled,
                                         bool useLocalDefaultsValue) {
    useLocalDefaults = useLocalDefaultsValue;
    // The client is bound before any check that can fail, and from then on reads go to it and no
    // longer to the fallback cache. When switched off, a fresh wrapper binds nothing, so the cache
    // keeps answering.
    if (enabled && app) client_ = app->remoteConfig;
    if (app == nullptr) {
        OnFirebaseRemoteConfigInitFailed("[Firebase] Firebase app is not yet initialized.");
        return;
    }
    // Switched off by the ad params, the wrapper serves its local values:
    // nothing failed, so nothing is reported.
    if (!enabled) {
        KVTLogger::Log("[Firebase] Remote Config is switched off; local values serve.");
        return;
    }
    if (client_ == nullptr) {
        OnFirebaseRemoteConfigInitFailed(
            "[Firebase] Failed to obtain Firebase Remote Config instance.");
        return;
    }
    // Once initialised, values were already fetched this run.
    if (isInitialized_) return;
    // ApplySettings answers with an error text, and an empty one means success.
    if (const std::string error =
            client_->ApplySettings({fetchTimeoutInMs, minimumFetchIntervalInMs});
        !error.empty()) {
        OnFirebaseRemoteConfigInitFailed(
            "[Firebase] Could not configure remote configuration settings: " + error);
        return;
    }
    // The client may answer later: the callbacks hold the wrapper's token.
    GetFirebaseInstallationId(
        alive_.Guard([this](const std::string& id) { OnInstallationId(id); }),
        alive_.Guard([this](const std::string& error) {
            OnFirebaseRemoteConfigInitFailed(
                "[Firebase] Could not obtain firebase installation id: " + error);
        }));
}

void KVTFirebaseRemoteConfig::OnInstallationId(const std::string& id) {
    // Two Initialize calls made before the first answer ask for the id twice; the second answer
    // ends here, so the first fetch runs once.
    if (isInitialized_) return;
    firebaseInstallationId_ = id;
    // The values activated at an earlier start stay active until the fetch
    // replaces them.
    client_->RestoreActivated(fallbackCache_);
    // This has to be set before the fetch, because both FetchAndActivate and ActivateValues refuse
    // to work while the wrapper is uninitialised.
    isInitialized_ = true;
    FetchAndActivateValues([this] { RunInitializedCallbacks(); },
                           [this] {
                               // When the fetch fails or the device is offline, the restored
                               // values are activated instead. Both outcomes of that activation
                               // run the same callbacks, so whoever waits for initialisation is
                               // told even without fresh values.
                               ActivateValues([this] { RunInitializedCallbacks(); },
                                              [this] { RunInitializedCallbacks(); },
                                              SOURCE_INITIALIZATION_FAILED);
                           },
                           SOURCE_INITIALIZATION);
    // A failure is ignored here: the token keeps its earlier value, which is empty at first, and
    // initialisation does not depend on it.
    GetAuthToken(alive_.Guard([this](const std::string& token) { firebaseAuthToken_ = token; }),
                 {});
}

void KVTFirebaseRemoteConfig::GetFirebaseInstallationId(
    std::function<void(const std::string&)> onComplete,
    std::function<void(const std::string&)> onFail) {
    if (client_ == nullptr) {
        if (onFail) onFail("no remote configuration client");
        return;
    }
    // The wrapping lambdas let callers pass an empty function for either callback; calling an
    // empty std::function would throw.
    client_->GetInstallationId(
        [onComplete = std::move(onComplete)](const std::string& id) {
            if (onComplete) onComplete(id);
        },
        [onFail = std::move(onFail)](const std::string& error) {
            if (onFail) onFail(error);
        });
}

void KVTFirebaseRemoteConfig::GetAuthToken(std::function<void(const std::string&)> onComplete,
                                           std::function<void(const std::string&)> onFail) {
    if (client_ == nullptr) {
        if (onFail) onFail("no remote configuration client");
        return;
    }
    client_->GetAuthToken(
        true,
        [onComplete = std::move(onComplete)](const std::string& token) {
            if (onComplete) onComplete(token);
        },
        [onFail = std::move(onFail)](const std::string& error) {
            if (onFail) onFail(error);
        });
}

void KVTFirebaseRemoteConfig::SetMinimumFetchIntervalInMilliseconds(std::uint64_t milliseconds) {
    minimumFetchIntervalInMs = milliseconds;
    // The two settings are applied as a pair, so the current timeout is sent along with the new
    // interval.
    if (client_) client_->ApplySettings({fetchTimeoutInMs, minimumFetchIntervalInMs});
}

void KVTFirebaseRemoteConfig::RunInitializedCallbacks() {
    const auto values = AllValues();
    // The loop runs over a copy because a callback may subscribe another one, which could
    // reallocate the vector. Such a newcomer is called at once by the subscribing method and not
    // again by this loop.
    const auto callbacks = onInitialized_;
    for (const auto& callback : callbacks)
        if (callback) callback(values);
}

std::optional<std::string> KVTFirebaseRemoteConfig::ReadText(std::string_view key) const {
    if (useLocalDefaults) return std::nullopt;
    if (client_) {
        const auto value = client_->GetValue(key);
        // A value from any other source, such as a default held by the client, counts as absent,
        // so the caller's own default wins. The fallback cache is not consulted for it either.
        if (value && value->source == Platform::RemoteConfigValueSource::Remote) return value->text;
        return std::nullopt;
    }
    const auto it = fallbackCache_.find(key);
    if (it == fallbackCache_.end()) return std::nullopt;
    return it->second;
}

std::string KVTFirebaseRemoteConfig::GetRemoteConfigValueString(
    std::string_view key, std::string_view defaultValue) const {
    auto text = ReadText(key);
    // An empty remote text is still a value and is returned as it is; only a missing one gives the
    // default.
    return text ? std::move(*text) : std::string(defaultValue);
}

bool KVTFirebaseRemoteConfig::GetRemoteConfigValueBool(std::string_view key,
                                                       bool defaultValue) const {
    const auto text = ReadText(key);
    if (!text) return defaultValue;
    bool value = defaultValue;
    std::string error;
    if (ToBool(*text, value, error)) return value;
    OnGetValueExceptionsCaught(key, error);
    return defaultValue;
}

std::int64_t KVTFirebaseRemoteConfig::GetRemoteConfigValueLong(std::string_view key,
                                                               std::int64_t defaultValue) const {
    const auto text = ReadText(key);
    if (!text) return defaultValue;
    std::int64_t value = 0;
    std::string error;
    if (ToNumber(*text, value, error)) return value;
    OnGetValueExceptionsCaught(key, error);
    // The default is returned and not value, since a failed conversion may have written to it:
    // "12abc" leaves 12 there.
    return defaultValue;
}

// A value outside the 32-bit range is an error, not a wrapped number.
std::int32_t KVTFirebaseRemoteConfig::GetRemoteConfigValueInt(std::string_view key,
                                                              std::int32_t defaultValue) const {
    const auto text = ReadText(key);
    if (!text) return defaultValue;
    std::int32_t value = 0;
    std::string error;
    if (ToNumber(*text, value, error)) return value;
    OnGetValueExceptionsCaught(key, error);
    return defaultValue;
}

double KVTFirebaseRemoteConfig::GetRemoteConfigValueDouble(std::string_view key,
                                                           double defaultValue) const {
    const auto text = ReadText(key);
    if (!text) return defaultValue;
    double value = 0;
    std::string error;
    if (ToNumber(*text, value, error)) return value;
    OnGetValueExceptionsCaught(key, error);
    return defaultValue;
}

template <typename T, typename Getter>
T KVTFirebaseRemoteConfig::GetRemoteConfigValueClamped(std::string_view key, T defaultValue, T min,
                                                       T max, Getter get) const {
    // Bounds given in reverse are put in order, because std::clamp is undefined when the upper one
    // is below the lower: 10 and 1 become the range 1 to 10.
    if (max < min) std::swap(min, max);
    const T read = (this->*get)(key, defaultValue);
    // The default passes through here too: with no remote value, a default of 0 and a range of 1
    // to 10, the result is 1 and the clamping is reported.
    const T clamped = std::clamp(read, min, max);
    if (clamped != read)
        OnGetValueClampedExceptionsCaught(std::out_of_range(
            "Firebase: Remote Config parameter \"" + std::string(key) + " : " + ToFormatText(read) +
            "\" is outside the valid range [" + ToFormatText(min) + ", " + ToFormatText(max) +
            "] for this parameter."));
    return clamped;
}

std::int32_t KVTFirebaseRemoteConfig::GetRemoteConfigValueIntClamped(std::string_view key,
                                                                     std::int32_t defaultValue,
                                                                     std::int32_t min,
                                                                     std::int32_t max) const {
    return GetRemoteConfigValueClamped(key, defaultValue, min, max,
                                       &KVTFirebaseRemoteConfig::GetRemoteConfigValueInt);
}

std::int64_t KVTFirebaseRemoteConfig::GetRemoteConfigValueLongClamped(std::string_view key,
                                                                      std::int64_t defaultValue,
                                                                      std::int64_t min,
                                                                      std::int64_t max) const {
    return GetRemoteConfigValueClamped(key, defaultValue, min, max,
                                       &KVTFirebaseRemoteConfig::GetRemoteConfigValueLong);
}

double KVTFirebaseRemoteConfig::GetRemoteConfigValueDoubleClamped(std::string_view key,
                                                                  double defaultValue, double min,
                                                                  double max) const {
    return GetRemoteConfigValueClamped(key, defaultValue, min, max,
                                       &KVTFirebaseRemoteConfig::GetRemoteConfigValueDouble);
}

std::string KVTFirebaseRemoteConfig::GetRemoteConfigValueStringWithMaxLength(
    std::string_view key, std::string_view defaultValue, std::size_t maxLength) const {
    auto text = GetRemoteConfigValueString(key, defaultValue);
    // The length is counted in bytes, so a non-ASCII character in UTF-8 takes more than one. A
    // text that is too long is not cut but replaced by the default, which is returned whole even
    // if it exceeds maxLength itself.
    if (text.size() <= maxLength) return text;
    OnGetValueClampedExceptionsCaught(std::length_error(
        "Firebase: The string \"" + text + "\" has a length of " + std::to_string(text.size()) +
        ", but must have a length less than or equal to " + std::to_string(maxLength) + "."));
    return std::string(defaultValue);
}

void KVTFirebaseRemoteConfig::OnGetValueClampedExceptionsCaught(const std::exception& error) const {
    KVTLogger::LogException(error);
}

KVTFirebaseRemoteConfig::Values KVTFirebaseRemoteConfig::AllValues() const {
    // Unlike ReadText, this takes no notice of useLocalDefaults: subscribers and the support text
    // see the client's or the cache's values even while typed reads give defaults.
    if (client_) return client_->GetAll();
    Values values;
    for (const auto& [key, text] : fallbackCache_)
        values[key] = {text, Platform::RemoteConfigValueSource::Remote};
    return values;
}

void KVTFirebaseRemoteConfig::SetOnRemoteConfigManagerInitialized(ValuesCallback callback) {
    if (!callback) return;
    // The callback is stored before it is called, and it stays stored afterwards.
    onInitialized_.push_back(callback);
    if (isInitialized_) callback(AllValues());
}

int KVTFirebaseRemoteConfig::SetOnRemoteConfigManagerValuesActivated(ValuesCallback callback) {
    // Zero is free to mean "not subscribed" because real ids start at 1; passing it to the removal
    // method removes nothing.
    if (!callback) return 0;
    const int id = nextSubscriberId_++;
    onValuesActivated_.emplace_back(id, callback);
    if (isInitialized_) callback(AllValues());
    return id;
}

void KVTFirebaseRemoteConfig::RemoveOnRemoteConfigManagerValuesActivated(int id) {
    // An unknown id is ignored. An activation already under way works on its own copy of the list,
    // so a subscriber removed during it may still be called once more.
    std::erase_if(onValuesActivated_, [id](const auto& entry) { return entry.first == id; });
}

void KVTFirebaseRemoteConfig::RunImmediateAndOnValuesActivated(
    std::function<void(bool isFirstRun)> action) {
    if (!action) return;
    // The first run happens before the action is stored, so an activation triggered from inside it
    // does not call the action with false. The id given to the stored entry is not handed back, so
    // whatever the action captures must stay valid as long as activations can happen.
    action(true);
    // Only later activations: no call at once even when initialised.
    onValuesActivated_.emplace_back(nextSubscriberId_++,
                                    [action](const Values&) { action(false); });
}

void KVTFirebaseRemoteConfig::FetchAndActivateValues(std::function<void()> onComplete,
                                                     std::function<void()> onFail,
                                                     std::string_view source) {
    FetchAndActivate(false, std::move(onComplete), std::move(onFail), source);
}

void KVTFirebaseRemoteConfig::FetchAndActivateValuesImmediately(std::function<void()> onComplete,
                                                                std::function<void()> onFail,
                                                                std::string_view source) {
    FetchAndActivate(true, std::move(onComplete), std::move(onFail), source);
}

void KVTFirebaseRemoteConfig::FetchAndActivate(bool immediately, std::function<void()> onComplete,
                                               std::function<void()> onFail,
                                               std::string_view source) {
    const bool online = !hasNetworkConnection || hasNetworkConnection();
    // A refused fetch calls onFail before this method returns, and the two fetch hooks are not run
    // for it.
    if (!isInitialized_ || !client_ || !online) {
        if (onFail) onFail();
        return;
    }
    OnFetchRequested();
    // The client answers with a plain result, so the hooks on either side bracket the request, and
    // the activation below runs within the same call.
    const bool fetched = immediately ? client_->FetchImmediately() : client_->Fetch();
    OnFetchResult();
    if (fetched)
        ActivateValues(std::move(onComplete),
                       immediately ? std::function<void()>() : std::move(onFail), source);
    else if (onFail)
        onFail();
}

void KVTFirebaseRemoteConfig::ActivateValues(std::function<void()> onComplete,
                                             std::function<void()> onFail,
                                             std::string_view source) {
    if (!isInitialized_ || !client_) {
        if (onFail) onFail();
        return;
    }
    // Whether or not the values changed, the activation is reported.
    client_->Activate();
    OnFirebaseRemoteConfigValuesActivated(client_->GetAll(), source);
    if (onComplete) onComplete();
}

void KVTFirebaseRemoteConfig::StartRealTimeUpdateListener() {
    const bool online = !hasNetworkConnection || hasNetworkConnection();
    // A call made too early or while offline is not remembered; it has to be repeated once the
    // wrapper is initialised and online. A call while already listening changes nothing.
    if (!isInitialized_ || !client_ || listening_ || !online) return;
    listening_ = true;
    client_->SetOnConfigUpdateError([this](int errorCode) { OnRealTimeUpdateError(errorCode); });
    client_->SetOnConfigUpdated([this] { ActivateValues({}, {}, SOURCE_REAL_TIME_UPDATE); });
}

void KVTFirebaseRemoteConfig::OnFirebaseRemoteConfigValuesActivated(const Values& values,
                                                                    std::string_view) {
    // Subscribers may add or remove entries while being called, so the loop runs over a copy.
    const auto subscribers = onValuesActivated_;
    for (const auto& [id, callback] : subscribers)
        if (callback) callback(values);
    // The cache is rebuilt from nothing, so keys the service no longer has disappear from the next
    // save. This happens after the subscribers have run; during their calls fallbackCache() still
    // holds the earlier values.
    fallbackCache_.clear();
    for (const auto& [key, value] : values)
        if (FitsTheCache(key, value.text)) fallbackCache_[key] = value.text;
}

void KVTFirebaseRemoteConfig::OnFirebaseRemoteConfigInitFailed(std::string_view reason) {
    KVTLogger::LogError(reason);
    // There may be no analytics manager registered, in which case the log line is the only report.
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        const Platform::AnalyticsParameters parameters{
            {std::string(FIREBASE_REMOTE_CONFIG_INIT_FAIL_ERROR_KEY), std::string(reason)}};
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData,
                            FIREBASE_REMOTE_CONFIG_INIT_FAIL_EVENT_NAME, &parameters);
    }
}

void KVTFirebaseRemoteConfig::OnGetValueExceptionsCaught(std::string_view key,
                                                         std::string_view error) const {
    KVTLogger::LogError("[Firebase] Remote Config Exception Caught when trying to get key: " +
                        std::string(key) + " " + std::string(error));
}

std::map<std::string, std::string> KVTFirebaseRemoteConfig::GetFirebaseABTests() const {
    std::map<std::string, std::string> tests;
    for (int n = 1; n <= NUM_GENERIC_TEST_BUCKETS; ++n) {
        const auto key = BucketKey(std::to_string(n));
        // Each of the five keys gets an entry, with an empty text when the bucket is unset, so the
        // size of the map says nothing about how many tests are running.
        tests[key] = GetRemoteConfigValueString(key, "");
    }
    return tests;
}

void KVTFirebaseRemoteConfig::TryAddGenericTestBucketToParams(
    Platform::AnalyticsParameters& parameters) const {
    // Round 0 reads "abtest_bucket" and writes it under "abtest1_bucket"; round 1 then overwrites
    // that if the numbered key has a value. With "A" unnumbered and "B" numbered the parameter is
    // "B"; with "A" alone it is "A". An empty value leaves any parameter already there in place.
    for (int n = 0; n <= NUM_GENERIC_TEST_BUCKETS; ++n) {
        const auto value =
            GetRemoteConfigValueString(BucketKey(n == 0 ? "" : std::to_string(n)), "");
        if (!value.empty()) parameters[BucketKey(n == 0 ? "1" : std::to_string(n))] = value;
    }
}

std::string KVTFirebaseRemoteConfig::GetFirebaseRemoteConfigInfo() const {
    std::string info;
    for (const auto& [key, value] : AllValues()) info += "(" + key + "=" + value.text + ")";
    return info;
}

void KVTFirebaseRemoteConfig::SaveMyData(KVTIStorageWriter& writer) {
    // Starting from an explicit object makes an empty cache save as "{}", which LoadMyData
    // accepts; a default-built json would be written as null and be ignored.
    nlohmann::json cache = nlohmann::json::object();
    for (const auto& [key, text] : fallbackCache_) cache[key] = text;
    writer.SetString(FIREBASE_REMOTE_CONFIG_FALLBACK_CACHE_KEY, cache.dump());
}

void KVTFirebaseRemoteConfig::LoadMyData(KVTIStorageReader& reader) {
    const auto text =
        reader.GetString(FIREBASE_REMOTE_CONFIG_FALLBACK_CACHE_KEY, std::string()).value_or("");
    if (text.empty()) return;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return;
    // The entries are gathered in a local map and moved over only at the end, so a bad member
    // halfway through leaves the current cache as it was. A text that is too long drops only its
    // own key.
    std::map<std::string, std::string, std::less<>> cache;
    for (const auto& [key, value] : json.items()) {
        // Members are texts; anything else leaves the stored cache unused.
        if (!value.is_string()) return;
        if (FitsTheCache(key, value.get_ref<const std::string&>()))
            cache[key] = value.get<std::string>();
    }
    fallbackCache_ = std::move(cache);
}

}  // namespace KVT::Common
