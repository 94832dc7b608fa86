#pragma once
// The direct event-collection client. It is inert in this app: it keeps the
// calls of a direct client but sends nothing, its user id is the empty text
// and it has no session id. Its global session id is the maker's event
// service's (the session by which the analytics manager counts sessions).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/analytics/KVTAnalyticsDictionary.h"

namespace Quorvant::TreasureDataAnalytics {

namespace Td {
using OnSuccess = std::function<void()>;
using OnError = std::function<void(const std::string& errorCode, const std::string& detail)>;
}  // namespace Td

class TreasureData {
public:
    static TreasureData* Instance() { return instance_.get(); }
    // Makes the instance when there is none; the key is not used.
    static void InitializeApiKey(std::string_view apiKey);
    static std::optional<std::string> GetGlobalSessionId();
    static void StartAutoTrack(TreasureData*) {}

    std::string GetUUID() const { return {}; }
    std::optional<std::string> GetSessionId() const { return std::nullopt; }
    void AddEvent(std::string_view, std::string_view, const KVT::Analytics::KVTAnalyticsDictionary&,
                  const Td::OnSuccess&, const Td::OnError&) {}
    void UploadEvents() {}
    void StartSession(std::string_view, std::string_view) {}
    void EndSession(std::string_view, std::string_view) {}
    void EnableAutoAppendAppInformation() {}
    void EnableAutoAppendRecordUUID() {}
    void EnableAutoAppendUniqId() {}
    void EnableServerSideUploadTimestamp(std::string_view) {}
    void EnableRetryUploading() {}
    void EnableAutoAppendModelInformation() {}
    void EnableAutoAppendLocaleInformation() {}

    // Forgets the instance, for tests.
    static void ResetForTests() { instance_.reset(); }

private:
    static inline std::unique_ptr<TreasureData> instance_;
};

}  // namespace Quorvant::TreasureDataAnalytics
