#pragma once
// The community server of community events: the configuration (addresses
// and signing salt from the app's configuration file, time-out and request
// cycle), one event's server values (the cached community value, the value
// last shown and the time of the last request), and the manager that keeps
// the active event's value fresh and posts the player's wins. Every request
// is a signed GET; the signed address is never logged.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundations/core/KVTAliveToken.h"
#include "foundations/core/KVTTimeVals.h"
#include "foundations/time/DateTime.h"
#include "services/rest/KVTRESTResponse.h"

namespace KVT::Common {
class KVTIStorageReader;
class KVTIStorageWriter;
}  // namespace KVT::Common
namespace KVT::Platform {
class KVTAppConfiguration;
}

namespace KVT::TimedEvents {

class KVTCommunityEventData;
class KVTCommunityEventDefinition;

struct KVTCommunityEventServerConfiguration {
    static constexpr const char* BASE_URL_SETTING = "CommunityEventBaseURL";
    static constexpr const char* REQUEST_URL_SETTING = "CommunityEventRequestURL";
    static constexpr const char* SALT_SETTING = "CommunityEventSalt";

    std::string baseURL;
    std::string requestUrl;
    std::string salt;
    std::int32_t gameId = 1;
    std::int32_t timeOutSeconds = 5;
    std::int32_t requestFailureRetrySeconds = 300;
    std::int32_t minimumRequestCycleSeconds = 3600;

    // The addresses and the salt from the app's configuration.
    void Configure(const Platform::KVTAppConfiguration& configuration);
};

class KVTCommunityEventServerData {
public:
    static constexpr const char* EVENT_SERVER_LAST_SEEN = "ServerLastSeen";
    static constexpr const char* EVENT_SERVER_LAST_RECORDED = "ServerLastRecorded";
    static constexpr const char* EVENT_SERVER_LAST_REQUEST_TIME = "ServerLastRequestTime";

    std::int32_t cachedCommunityProgress = 0;
    std::int32_t lastViewedCommunityProgress = 0;
    System::DateTime lastRequestTime = System::DateTime::MinValue();
    std::shared_ptr<const KVTCommunityEventDefinition> definition;
    // The device clock (not the app clock); tests set another.
    std::function<System::DateTime()> deviceNow;

    std::int32_t GetCommunityValue() const { return cachedCommunityProgress; }
    void SetCommunityValue(std::int32_t value) { cachedCommunityProgress = value; }
    std::int32_t GetLastViewedCommunityValue() const { return lastViewedCommunityProgress; }
    void DidViewLatestCommunityValue() { lastViewedCommunityProgress = cachedCommunityProgress; }
    double GetSecondsSinceLastRequest() const;
    void DidMakeServerRequest();
    std::int32_t GetServerEventId() const;
    void SetEventDefinition(std::shared_ptr<const KVTCommunityEventDefinition> d) {
        definition = std::move(d);
    }
    void LoadEventData(Common::KVTIStorageReader& reader);
    void SaveEventData(Common::KVTIStorageWriter& writer) const;

private:
    System::DateTime DeviceNow() const;
};

class KVTCommunityEventServerManager {
public:
    static constexpr const char* REQUEST_PARAM_VERSION = "v";
    static constexpr const char* REQUEST_PARAM_GAME = "g";
    static constexpr const char* REQUEST_PARAM_EVENT_ID = "e";
    static constexpr const char* REQUEST_PARAM_PLATFORM = "p";
    static constexpr const char* REQUEST_PARAM_START_DATE = "sd";
    static constexpr const char* REQUEST_PARAM_END_DATE = "ed";
    static constexpr const char* REQUEST_PARAM_STAT_ID = "s";
    static constexpr const char* REQUEST_PARAM_STAT_VALUE = "sv";
    static constexpr const char* REQUEST_PARAM_SIGNATURE = "signature";

    enum class RequestType : std::int32_t {
        UpdateValuesAtStartup = 0,
        UpdateValuesEveryCycle = 1,
        PostStats = 2,
    };

    struct ServerResponseStat {
        std::int32_t id = 0;
        std::int32_t stat_id = 0;
        std::int32_t value = 0;
    };
    struct ServerResponseEvent {
        std::string id, platform, description, start_date, end_date, created_date;
        std::optional<std::vector<ServerResponseStat>> stats;
    };
    struct ServerResponsePayload {
        std::optional<ServerResponseEvent> event_obj;
        std::int32_t game_id = 0;
        std::int32_t event_id = 0;
        std::string platform;
    };
    struct ServerResponseContent {
        bool success = false;
        std::optional<ServerResponsePayload> payload;
    };

    using Parameters = std::vector<std::pair<std::string, std::optional<std::string>>>;
    using ActiveEventFunction = std::function<KVTCommunityEventData*()>;
    using AllEventsFunction = std::function<std::vector<KVTCommunityEventData*>()>;
    using Callback = std::function<void(bool)>;
    using ParseCallback =
        std::function<void(std::optional<std::string> error, std::optional<ServerResponseContent>)>;

    KVTCommunityEventServerManager(KVTCommunityEventServerConfiguration configuration,
                                   ActiveEventFunction getActiveEvent,
                                   AllEventsFunction getAllEvents);

    KVTCommunityEventServerConfiguration configuration;
    bool didMakeAtLeastOneUpdateValuesRequest = false;
    bool didLastUpdateValuesTimeout = false;
    bool isUpdateValuesRequestActive = false;
    // Whether the device reaches the network; the engine's answer unless set.
    std::function<bool()> internetReachable;

    void DoUpdateCycleServerRequest(Common::KVTTimeVals timeVals);
    void DoUpdate(Common::KVTTimeVals timeVals) { DoUpdateCycleServerRequest(timeVals); }
    void PostStatsToCommunity(KVTCommunityEventData* event, std::int32_t statIncrease,
                              Callback callback);
    void AttemptServerRequest(RequestType type, KVTCommunityEventData* event,
                              std::int32_t statIncrease, Callback callback);
    bool CheckIfShouldMakeRequest(RequestType type, KVTCommunityEventData* event) const;
    // The query in its order with the signature last; none without a definition.
    std::optional<Parameters> GetRequestParams(
        const KVTCommunityEventData& event,
        const std::vector<std::pair<std::int32_t, std::int32_t>>& stats) const;
    void ParseResponse(RequestType type, const Common::KVTRESTResponse& response,
                       const ParseCallback& callback);
    static bool UpdateCachedServerValues(const ServerResponseContent& reply,
                                         KVTCommunityEventData& event, std::int32_t statId);
    // A reply text as the success record; none when it is not that shape.
    static std::optional<ServerResponseContent> ReadContent(const std::string& text);
    void LoadMyData(Common::KVTIStorageReader&) {}
    void SaveMyData(Common::KVTIStorageWriter&) {}
    bool IsServerEnabled() const { return true; }

private:
    bool IsReachable() const;
    ActiveEventFunction getActiveEvent_;
    AllEventsFunction getAllEvents_;
    // Last: the replies in flight see it expire before anything else goes.
    Common::KVTAliveToken alive_;
};

}  // namespace KVT::TimedEvents
