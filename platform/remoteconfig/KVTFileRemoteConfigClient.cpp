#include "platform/remoteconfig/KVTFileRemoteConfigClient.h"

#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <utility>

#include "platform/log/KVTEngineLog.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Platform {

KVTFileRemoteConfigClient::KVTFileRemoteConfigClient(std::filesystem::path file,
                                                     std::function<double()> realTimeSeconds)
    : file_(std::move(file)), realTimeSeconds_(std::move(realTimeSeconds)) {}

double KVTFileRemoteConfigClient::Now() const {
    if (realTimeSeconds_) return realTimeSeconds_();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

KVTFileRemoteConfigClient::Stamp KVTFileRemoteConfigClient::ReadStamp() const {
    Stamp stamp;
    std::error_code error;
    // Anything at the path exists, a folder or a device among them: reading
    // it tells what it is, where "cannot be found" would mislead.
    if (!std::filesystem::exists(file_, error)) return stamp;
    stamp.exists = true;
    stamp.written = std::filesystem::last_write_time(file_, error);
    if (std::filesystem::is_regular_file(file_, error))
        stamp.size = std::filesystem::file_size(file_, error);
    return stamp;
}

// The file's path is a setting of the app configuration, so it is not logged.
void KVTFileRemoteConfigClient::Fail(const std::string& reason) {
    if (failureLogged_) return;
    failureLogged_ = true;
    EngineLogError("Remote configuration: the values file " + reason +
                   "; the last activated values stay in use");
}

bool KVTFileRemoteConfigClient::Fetch() {
    // No values file configured: the service has nothing new to give, and
    // that is no failure (the last activated values stay in use).
    if (file_.empty()) return false;
    lastStamp_ = ReadStamp();
    if (!lastStamp_->exists) {
        Fail("cannot be found");
        return false;
    }
    std::string text;
    if (const KVTFileResult read = ReadWholeFile(file_.string(), text, MAX_FILE_BYTES);
        !read.ok()) {
        Fail(read.error == KVTFileError::TooLarge
                 ? "is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes"
                 : "cannot be read (" + read.Describe() + ")");
        return false;
    }
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Fail("is not a JSON object");
        return false;
    }
    RemoteConfigValues values;
    bool skipped = false;
    std::size_t tooLong = 0;
    for (const auto& [key, value] : json.items()) {
        std::string valueText;
        if (value.is_string())
            valueText = value.get<std::string>();
        else if (value.is_boolean())
            valueText = value.get<bool>() ? "true" : "false";
        else if (value.is_number())
            valueText = value.dump();
        else {
            skipped = true;
            continue;
        }
        if (valueText.size() > kMaxRemoteConfigValueBytes) {
            ++tooLong;
            continue;
        }
        values[key] = {std::move(valueText), RemoteConfigValueSource::Remote};
    }
    if (skipped)
        EngineLogWarning(
            "Remote configuration: values that are not strings, booleans or numbers are left out");
    if (tooLong > 0)
        EngineLogWarning("Remote configuration: " + std::to_string(tooLong) +
                         " values longer than " + std::to_string(kMaxRemoteConfigValueBytes) +
                         " bytes are left out");
    failureLogged_ = false;
    fetched_ = std::move(values);
    return true;
}

bool KVTFileRemoteConfigClient::Activate() {
    if (!fetched_) return false;
    const bool changed = *fetched_ != active_;
    active_ = std::move(*fetched_);
    fetched_.reset();
    return changed;
}

std::optional<RemoteConfigValue> KVTFileRemoteConfigClient::GetValue(std::string_view key) const {
    const auto it = active_.find(key);
    if (it == active_.end()) return std::nullopt;
    return it->second;
}

void KVTFileRemoteConfigClient::RestoreActivated(
    const std::map<std::string, std::string, std::less<>>& values) {
    active_.clear();
    for (const auto& [key, text] : values) active_[key] = {text, RemoteConfigValueSource::Remote};
}

void KVTFileRemoteConfigClient::Update() {
    if (!onUpdated_) return;
    const double now = Now();
    if (now < nextCheck_) return;
    nextCheck_ = now + CHECK_INTERVAL_SECONDS;
    if (lastStamp_ && ReadStamp() == *lastStamp_) return;
    if (Fetch() && onUpdated_) onUpdated_();
}

}  // namespace KVT::Platform
