/*
 * Keeps the active event's community value up to date from the server and sends the player's stat
 * increases. Both the update cycle and the posts go through AttemptServerRequest, which checks
 * whether a request is allowed, builds the signed parameters and sends them. The reply passes
 * through ParseResponse and ReadContent, and a usable value ends in the event's cached progress.
 * The manager's flags and the event's last request time decide when the next update may go out.
 * Replies arrive later, so the event is checked again before it is written to.
 */
#include "competition/timedevents/KVTCommunityEventServer.h"

#include "competition/timedevents/KVTCommunityEventData.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/json/KVTJson.h"
#include "foundations/time/KVTDateTime.h"

#include <cstdio>
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTTextFormat.h"
#include "foundations/util/KVTUtil.h"
#include "platform/config/KVTAppConfiguration.h"
#include "services/rest/KVTNetworkingManager.h"

namespace KVT::TimedEvents {

using Common::KVTJsonValue;
using Common::KVTLogger;
using Common::KVTResponseStatus;
using System::DateTime;
using Status = KVTTimedEventStatus;

// A setting that is absent becomes an empty string, replacing what the field held before. The game
// id, time-out and wait times are not read here and keep their values.
void KVTCommunityEventServerConfiguration::Configure(const Platform::KVTAppConfiguration& c) {
    baseURL = c.GetString(BASE_URL_SETTING).value_or("");
    requestUrl = c.GetString(REQUEST_URL_SETTING).value_or("");
    salt = c.GetString(SALT_SETTING).value_or("");
}

// ---------------------------------------------------------------------------------------
// One event's server values

DateTime KVTCommunityEventServerData::DeviceNow() const {
    return deviceNow ? deviceNow() : Common::KVTDateTime::Now();
}

// An event that has made no request still has the minimum date here, so the elapsed time is huge
// and the cycle wait in CheckIfShouldMakeRequest counts as over.
double KVTCommunityEventServerData::GetSecondsSinceLastRequest() const {
    return (DeviceNow() - lastRequestTime).TotalSeconds();
}

void KVTCommunityEventServerData::DidMakeServerRequest() {
    lastRequestTime = DeviceNow();
}

// 0 stands for "no definition set".
std::int32_t KVTCommunityEventServerData::GetServerEventId() const {
    return definition ? definition->serverEventId : 0;
}

// Values without a stored entry fall back to the defaults of a new event: no progress, nothing
// viewed, no request made. The keys must match those in SaveEventData. The definition and the
// clock function are not stored and have to be set separately.
void KVTCommunityEventServerData::LoadEventData(Common::KVTIStorageReader& reader) {
    cachedCommunityProgress = reader.GetInt(EVENT_SERVER_LAST_RECORDED, 0);
    lastViewedCommunityProgress = reader.GetInt(EVENT_SERVER_LAST_SEEN, 0);
    lastRequestTime = reader.GetDateTime(EVENT_SERVER_LAST_REQUEST_TIME, DateTime::MinValue());
}

void KVTCommunityEventServerData::SaveEventData(Common::KVTIStorageWriter& writer) const {
    writer.SetInt(EVENT_SERVER_LAST_RECORDED, cachedCommunityProgress);
    writer.SetInt(EVENT_SERVER_LAST_SEEN, lastViewedCommunityProgress);
    writer.SetDateTime(EVENT_SERVER_LAST_REQUEST_TIME, lastRequestTime);
}

// ---------------------------------------------------------------------------------------
// The manager

KVTCommunityEventServerManager::KVTCommunityEventServerManager(
    KVTCommunityEventServerConfiguration argConfiguration, ActiveEventFunction getActiveEvent,
    AllEventsFunction getAllEvents)
    : configuration(std::move(argConfiguration)),
      getActiveEvent_(getActiveEvent ? std::move(getActiveEvent)
                                     : ActiveEventFunction([] { return nullptr; })),
      getAllEvents_(getAllEvents ? std::move(getAllEvents) : AllEventsFunction([] {
          // Empty functions are replaced in this initializer list, so the other methods can call
          // the active-event getter without testing it; calling an empty std::function would
          // throw.
          return std::vector<KVTCommunityEventData*>();
      })) {}

bool KVTCommunityEventServerManager::IsReachable() const {
    return internetReachable ? internetReachable()
                             : Common::KVTEngineContext::SystemInfo().internetReachable;
}

// The startup type is used until one update request has passed the checks and had its parameters
// built. It skips the cycle wait, so a launch soon after the last request still fetches a value.
// Later calls can come as often as the caller likes, since CheckIfShouldMakeRequest turns them
// down until the wait is over.
void KVTCommunityEventServerManager::DoUpdateCycleServerRequest(Common::KVTTimeVals) {
    auto* active = getActiveEvent_();
    if (!active) return;
    AttemptServerRequest(didMakeAtLeastOneUpdateValuesRequest ? RequestType::UpdateValuesEveryCycle
                                                              : RequestType::UpdateValuesAtStartup,
                         active, 0, nullptr);
}

void KVTCommunityEventServerManager::PostStatsToCommunity(KVTCommunityEventData* event,
                                                          std::int32_t statIncrease,
                                                          Callback callback) {
    AttemptServerRequest(RequestType::PostStats, event, statIncrease, std::move(callback));
}

bool KVTCommunityEventServerManager::CheckIfShouldMakeRequest(RequestType type,
                                                              KVTCommunityEventData* event) const {
    // Only the active event may talk to the server; a pointer to another event is refused even if
    // that event is playable.
    if (!IsReachable() || !event || event != getActiveEvent_()) return false;
    const Status status = event->currentEventStatus;
    // Posts ignore both the cycle wait and an update in flight, but need the event to be playable
    // right now.
    if (type == RequestType::PostStats) return status == Status::Playable;
    // This relies on the order of the status enum: statuses after Playable may still fetch the
    // value, though they can no longer post. The flag keeps updates to one at a time, at startup
    // too.
    if (status < Status::Playable || isUpdateValuesRequestActive) return false;
    if (type == RequestType::UpdateValuesAtStartup) return true;
    // With the default settings the wait is 300 seconds after a timed-out update and 3600
    // otherwise. At 400 seconds since the last request, an update is therefore sent after a
    // time-out but held back in the normal cycle.
    const double wait = didLastUpdateValuesTimeout ? configuration.requestFailureRetrySeconds
                                                   : configuration.minimumRequestCycleSeconds;
    return event->serverData.GetSecondsSinceLastRequest() >= wait;
}

std::optional<KVTCommunityEventServerManager::Parameters>
KVTCommunityEventServerManager::GetRequestParams(
    const KVTCommunityEventData& event,
    const std::vector<std::pair<std::int32_t, std::int32_t>>& stats) const {
    const auto& definition = event.eventDefinition;
    if (!definition) return std::nullopt;
    // Month and day are padded with zeros, so March gives 03. A four-digit year makes ten
    // characters plus the terminator, which fits the buffer.
    const auto day = [](DateTime d) {
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year(), d.Month(), d.Day());
        return std::string(text);
    };
    Parameters parameters{
        {REQUEST_PARAM_VERSION, "0"},
        {REQUEST_PARAM_GAME, std::to_string(configuration.gameId)},
        {REQUEST_PARAM_EVENT_ID, std::to_string(definition->serverEventId)},
        {REQUEST_PARAM_PLATFORM, definition->usesSharedPlatform ? "both" : "android"},
        {REQUEST_PARAM_START_DATE, day(definition->startDate)},
        {REQUEST_PARAM_END_DATE, day(definition->endDate)},
    };
    // Each stat becomes two parameters with the same index. One stat with id 2 and value 1 gives
    // s[0]=2 and sv[0]=1; a second would use s[1] and sv[1].
    for (std::size_t i = 0; i < stats.size(); ++i) {
        parameters.emplace_back(Common::Format("{0}[{1}]", REQUEST_PARAM_STAT_ID, i),
                                std::to_string(stats[i].first));
        parameters.emplace_back(Common::Format("{0}[{1}]", REQUEST_PARAM_STAT_VALUE, i),
                                std::to_string(stats[i].second));
    }
    // The signature is calculated over the list as it stands, before its own entry is appended. A
    // new parameter has to be added above this point, or it would be sent without being covered by
    // the signature.
    parameters.emplace_back(
        REQUEST_PARAM_SIGNATURE,
        Common::KVTUtil::CalcServerSignatureFromDictionary(parameters, false, configuration.salt));
    return parameters;
}

// The callback gets false at once when the request is refused or cannot be built. Otherwise it
// waits for the reply, and it is not called at all if this manager is gone by then.
void KVTCommunityEventServerManager::AttemptServerRequest(RequestType type,
                                                          KVTCommunityEventData* event,
                                                          std::int32_t statIncrease,
                                                          Callback callback) {
    if (!CheckIfShouldMakeRequest(type, event)) {
        if (callback) callback(false);
        return;
    }
    // Wins only avoids reading a null definition. It is never sent, because GetRequestParams
    // returns nothing for an event without one.
    const std::int32_t statId = static_cast<std::int32_t>(
        event->eventDefinition ? event->eventDefinition->GetGoalType()
                               : KVTCommunityEventDefinition::CommunityEventGoal::Wins);
    const auto parameters = GetRequestParams(*event, {{statId, statIncrease}});
    if (!parameters) {
        const char* message = "Unable to create request params for Community Event";
        KVTLogger::LogError(message);
        // No parse callback is passed, so the caller hears of the failure only through the direct
        // call below.
        ParseResponse(type, Common::KVTRESTResponse::FromMessage(message), nullptr);
        if (callback) callback(false);
        return;
    }
    const bool update = type != RequestType::PostStats;
    // Set before sending, so that the reply handler clears the active flag after it was raised.
    // Posts leave both flags alone.
    if (update) {
        didMakeAtLeastOneUpdateValuesRequest = true;
        isUpdateValuesRequestActive = true;
    }
    // The time is taken when sending, not when the reply comes, so a failed request also starts
    // the wait. Posts count as well: one sent now pushes back the next cycle update.
    event->serverData.DidMakeServerRequest();
    // The reply can come after this manager (and the events it keeps) is
    // gone: it then does nothing.
    Common::KVTNetworkingManager::ExecuteAsyncRESTRequest(
        Common::KVTRESTMethod::GET, configuration.baseURL, configuration.requestUrl,
        alive_.Guard([this, type, update, event, eventAlive = event->alive.Watch(), statId,
                      callback](const Common::KVTRESTResponse& response) {
            // Cleared before the reply is parsed and whatever its status, since an update flag
            // left standing would block all later updates.
            if (update) isUpdateValuesRequestActive = false;
            ParseResponse(
                type, response,
                [this, event, eventAlive, statId, callback](
                    std::optional<std::string> error, std::optional<ServerResponseContent> reply) {
                    // The event asked for, still alive and still the active one;
                    // another event made where it was is not it.
                    const bool sameEvent = !eventAlive.expired() && event == getActiveEvent_();
                    // True reaches the caller only if a value was accepted into the cache. The
                    // event pointer is dereferenced only after sameEvent has confirmed that the
                    // event is alive.
                    bool result = false;
                    if (reply && !error && sameEvent)
                        result = UpdateCachedServerValues(*reply, *event, statId);
                    if (callback) callback(result);
                });
        }),
        *parameters, configuration.timeOutSeconds);
}

// Tells two kinds of bad reply apart: text that is not JSON throws, while valid JSON without an
// object payload returns nothing. ParseResponse catches the first and searches the second for an
// error text. Inside a valid payload, missing or wrongly typed fields do not fail; they become 0
// or an empty string.
std::optional<KVTCommunityEventServerManager::ServerResponseContent>
KVTCommunityEventServerManager::ReadContent(const std::string& text) {
    std::string error;
    const auto json = Common::ParseJsonSafely(text, &error);
    if (!json) throw std::runtime_error(error);
    if (!json->is_object()) return std::nullopt;
    const auto payload = json->find("payload");
    if (payload == json->end() || !payload->is_object()) return std::nullopt;
    ServerResponseContent content;
    if (const auto s = json->find("success"); s != json->end() && s->is_boolean())
        content.success = s->get<bool>();
    ServerResponsePayload body;
    const auto intOf = [](const KVTJsonValue& object, const char* key) {
        const auto found = object.find(key);
        if (found == object.end() || !found->is_number_integer()) return std::int32_t{0};
        const auto wide = found->get<std::int64_t>();
        // A number beyond 32 bits reads as 0 instead of being cut down. 3000000000, for example,
        // would wrap to a negative value if it were simply cast.
        return wide < INT32_MIN || wide > INT32_MAX ? std::int32_t{0}
                                                    : static_cast<std::int32_t>(wide);
    };
    const auto textOf = [](const KVTJsonValue& object, const char* key) {
        const auto found = object.find(key);
        return found != object.end() && found->is_string() ? found->get<std::string>()
                                                           : std::string();
    };
    body.game_id = intOf(*payload, "game_id");
    body.event_id = intOf(*payload, "event_id");
    body.platform = textOf(*payload, "platform");
    if (const auto e = payload->find("event_obj"); e != payload->end() && e->is_object()) {
        ServerResponseEvent event;
        event.id = textOf(*e, "id");
        event.platform = textOf(*e, "platform");
        event.description = textOf(*e, "description");
        event.start_date = textOf(*e, "start_date");
        event.end_date = textOf(*e, "end_date");
        event.created_date = textOf(*e, "created_date");
        if (const auto stats = e->find("stats"); stats != e->end() && stats->is_array()) {
            // Creates the list even if the array is empty, so "no stats sent" and "an empty stats
            // array" stay distinct. Entries that are not objects are skipped without rejecting the
            // rest.
            event.stats.emplace();
            for (const auto& stat : *stats) {
                if (!stat.is_object()) continue;
                event.stats->push_back(
                    {intOf(stat, "id"), intOf(stat, "stat_id"), intOf(stat, "value")});
            }
        }
        body.event_obj = std::move(event);
    }
    content.payload = std::move(body);
    return content;
}

// Passes on either an error or a content record, not both. It also maintains the time-out flag
// that picks the wait before the next update, so it has work to do even when the callback is
// empty.
void KVTCommunityEventServerManager::ParseResponse(RequestType type,
                                                   const Common::KVTRESTResponse& response,
                                                   const ParseCallback& callback) {
    const auto answer = [&callback](std::optional<std::string> error,
                                    std::optional<ServerResponseContent> reply) {
        if (callback) callback(std::move(error), std::move(reply));
    };
    if (response.responseStatus == KVTResponseStatus::Completed) {
        // Any completed reply ends the short retry wait, including the reply to a post and one
        // whose text turns out to be unreadable.
        didLastUpdateValuesTimeout = false;
        try {
            if (auto content = ReadContent(response.content))
                return answer(std::nullopt, std::move(content));
            // The text is valid JSON but not a success record. A payload that is a non-empty
            // string is taken as the server's error message; failing that, the response's own
            // message is used, then "unknown error".
            const auto json = Common::ParseJsonSafely(response.content);
            if (json && json->is_object()) {
                const auto payload = json->find("payload");
                if (payload != json->end() && payload->is_string() &&
                    !payload->get<std::string>().empty())
                    return answer(payload->get<std::string>(), std::nullopt);
            }
            const std::string message = response.errorMessage.value_or("");
            return answer(message.empty() ? std::string("unknown error") : message, std::nullopt);
        } catch (const std::exception& error) {
            KVTLogger::LogErrorFormat("Community Event | Unable to deserialize server JSON: {0}",
                                      std::string(error.what()));
            return answer(std::string(error.what()), std::nullopt);
        }
    }
    // Only a timed-out update selects the retry wait. A timed-out post, or a failure of another
    // kind, leaves the flag as it was.
    if (type != RequestType::PostStats && response.responseStatus == KVTResponseStatus::TimedOut)
        didLastUpdateValuesTimeout = true;
    // The error may be an empty string here but is still present as an optional, so the reply
    // handler, which tests for presence and not for text, treats it as a failure.
    answer(response.errorMessage.value_or(""), std::nullopt);
}

bool KVTCommunityEventServerManager::UpdateCachedServerValues(const ServerResponseContent& reply,
                                                              KVTCommunityEventData& event,
                                                              std::int32_t statId) {
    // -1 means that no entry matched the stat id. If several match, the first one counts.
    std::int32_t value = -1;
    if (reply.payload && reply.payload->event_obj && reply.payload->event_obj->stats)
        for (const auto& stat : *reply.payload->event_obj->stats)
            if (stat.stat_id == statId) {
                value = stat.value;
                break;
            }
    // Keeps a late or outdated reply from lowering the cached value. With 500 cached, 480 is
    // refused, while 500 and 520 are accepted and return true. A negative value from the server is
    // refused in the same way as a missing one.
    if (value < 0 || value < event.serverData.cachedCommunityProgress) return false;
    event.serverData.cachedCommunityProgress = value;
    return true;
}

}  // namespace KVT::TimedEvents
