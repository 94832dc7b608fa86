#pragma once
// The desktop form of the event-service client: the country comes from the
// process locale (LC_ALL, then LC_MESSAGES, then LANG: "en_US.UTF-8" gives
// "US"; none, "C" or "POSIX" give the empty text), and each start draws a
// fresh random session id. Events are held until an upload (or the client's
// end) and then appended to the analytics log, when it has one, one JSON line
// each (sink "event_service", the event's "qves_session_event" as its name).
// With the privacy flags, nothing is kept while collection is off (held
// events are dropped at the upload), and an opted-out person's events leave
// without the sharing ids.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events/IQVESClient.h"

namespace KVT::Platform {
class KVTAnalyticsLog;
class KVTDesktopPrivacyFlags;
}  // namespace KVT::Platform

namespace KVT::Platform::Events {

class KVTDesktopQVESClient : public IQVESClient {
public:
    // Reads one environment variable (none when unset); the process's own by default.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    explicit KVTDesktopQVESClient(Environment environment = {}, KVTAnalyticsLog* log = nullptr,
                                  const KVTDesktopPrivacyFlags* privacy = nullptr);
    ~KVTDesktopQVESClient() override;
    KVTDesktopQVESClient(const KVTDesktopQVESClient&) = delete;
    KVTDesktopQVESClient& operator=(const KVTDesktopQVESClient&) = delete;

    // The version, endpoint, logging and automatic uploads are the native
    // client's own settings: the desktop holds events until UploadEvents.
    void SetQVESVersion(std::string_view) override {}
    void SetEndpoint(std::string_view) override {}
    void SetLogging(bool) override {}
    void EnableAutoUploadEvents(std::int32_t) override {}
    bool IsAutoUploadEventsEnabled() override { return false; }
    // Draws the session id; the desktop has no user id to report.
    void InitQVES(std::string_view database, std::string_view table,
                  std::string_view applicationName, IQVESListener& listener) override;
    std::string GetSessionID() override { return sessionId_; }
    std::string GetQVID() override { return {}; }
    std::string GetCountryISOCode() override;
    void AddEvent(std::string_view eventJson, std::string_view table) override;
    // One session per run, as the native client keeps its own.
    void StartSession(std::string_view) override {}
    void EndSession(std::string_view) override {}
    void UploadEvents() override;
    std::size_t heldEvents() const { return heldEvents_; }

    // The two-letter country of a POSIX locale name, upper case; empty when
    // the name has none.
    static std::string CountryOfLocale(std::string_view locale);
    // A random version-4 id in its 36-character lower-case form.
    static std::string NewSessionId();

private:
    Environment environment_;
    KVTAnalyticsLog* log_;
    const KVTDesktopPrivacyFlags* privacy_;
    std::string sessionId_;
    // The held events' lines, one after another, written in one piece.
    std::string heldLines_;
    std::size_t heldEvents_ = 0;
};

}  // namespace KVT::Platform::Events
