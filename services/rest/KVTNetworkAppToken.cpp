/*
 * Fetches an app token over HTTP and reuses it until shortly before it expires. KVTNetworkAppToken
 * passes its token calls to one context, which answers at once while its token is valid. Otherwise
 * the context queues the callback and sends one signed request, and callers who arrive before the
 * reply join the same queue. The reply, good or bad, empties the queue, and each waiting callback
 * gets the token held at that point, which may be empty.
 */
#include "services/rest/KVTNetworkAppToken.h"

#include <chrono>
#include <sstream>
#include <utility>

#include <date/date.h>
#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTIsoDateShape.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/crypto/KVTCrypto.h"
#include "platform/crypto/KVTRandomId.h"
#include "services/rest/KVTNetworkingManager.h"

namespace KVT::Common {

using ParameterType = KVTRESTParameter::KVTParameterType;

namespace {

// Expiry times are held in UTC, so the caller's time has to be brought to UTC before the two are
// compared.
System::DateTime ToUtc(System::DateTime time) {
    return time.Kind() == System::DateTimeKind::Utc ? time : time.ToUniversalTime();
}

// An ISO 8601 date-time with seconds: with "Z" or a numeric offset, or
// without a zone (read as UTC); fractions of a second allowed. None when the whole text is
// not one of those.
std::optional<System::DateTime> ParseIsoUtc(const std::string& text) {
    // The date library is only given text of the right shape, with the
    // seconds every format here reads.
    if (!IsIsoDateTimeShape(text) || !IsoDateTimeHasSeconds(text)) {
        KVTLogger::LogWarning("[AppToken] The token's expiry time does not read as a date");
        return std::nullopt;
    }
    using Micro = date::sys_time<std::chrono::microseconds>;
    // Each format gets a fresh stream, since a failed read leaves the old one partly consumed and
    // in error. An offset is taken into account: 13:00:00+01:00 becomes 12:00:00 UTC.
    for (const char* format : {"%FT%T%Ez", "%FT%TZ", "%FT%T"}) {
        std::istringstream in(text);
        // The classic locale keeps the reading independent of the program's global locale.
        in.imbue(std::locale::classic());
        Micro parsed;
        in >> date::parse(format, parsed);
        // A format may match only the start of the text, so anything left over counts as a failure
        // too.
        if (in.fail() || in.peek() != std::char_traits<char>::eof()) continue;
        const std::int64_t micros = parsed.time_since_epoch().count();
        // A tick is 100 nanoseconds, so a microsecond is 10 ticks and a second is 10,000,000.
        const std::int64_t ticks = System::DateTime::UnixEpoch().Ticks() + micros * 10;
        if (ticks < System::DateTime::MinTicks || ticks > System::DateTime::MaxTicks) return {};
        return System::DateTime(ticks, System::DateTimeKind::Utc);
    }
    return std::nullopt;
}

}  // namespace

KVTNetworkAppToken::AppTokenContext::AppTokenContext(KVTNetworkAppTokenAppIdentityIDs ids,
                                                     std::string baseUrl, std::string tokenRequest)
    : nonceSource(&Platform::RandomUuid),
      identityIDs(std::move(ids)),
      appIdentityBaseUrl(std::move(baseUrl)),
      appIdentityAppTokenRequest(std::move(tokenRequest)) {}

void KVTNetworkAppToken::AppTokenContext::GetTokenAsync(System::DateTime curTime,
                                                        TokenCallback callback) {
    if (!callback) return;
    if (IsTokenValid(curTime)) {
        // Here the callback runs before the method returns, so callers must not count on a later
        // answer.
        callback(currentToken);
        return;
    }
    // Queued before the check for a running request, so a caller who arrives during a refresh is
    // served by its reply.
    pendingRefreshCallbacks.push_back(std::move(callback));
    if (refreshing_) return;

    const std::string nonce = nonceSource ? nonceSource() : Platform::RandomUuid();
    // The signature covers the same four values that are sent as parameters, in this order. The
    // secret key only keys the hash and is not among the parameters.
    const std::string signature = GenerateIdentitySignature(
        identityIDs.secretKey(),
        {identityIDs.appID(), identityIDs.semanticVersion(), identityIDs.appSharedKey(), nonce});
    const std::vector<KVTRESTParameter> parameters{
        {"applicationId", identityIDs.appID(), ParameterType::QueryString},
        {"semanticVersion", identityIDs.semanticVersion(), ParameterType::QueryString},
        {"sharedKey", identityIDs.appSharedKey(), ParameterType::QueryString},
        {"nonce", nonce, ParameterType::QueryString},
        {"signature", signature, ParameterType::QueryString},
    };
    // Marked before sending: a request refused at once answers inside the call.
    refreshing_ = true;
    KVTRESTRequestHandle sent = KVTNetworkingManager::ExecuteAsyncRESTRequest(
        KVTRESTMethod::GET, appIdentityBaseUrl, appIdentityAppTokenRequest,
        [this](const KVTRESTResponse& response) { HandleTokenRefreshResponse(response); },
        parameters, KVTNetworkingManager::DEFAULT_TIME_OUT_SECONDS);
    // If the answer came inside the call, the handler has already cleared the flag, and the handle
    // of a finished request is not kept.
    if (refreshing_) pendingRefreshRequest = std::move(sent);
}

KVTNetworkAppToken::AppTokenContext::~AppTokenContext() {
    // The reply handler points at this context.
    if (pendingRefreshRequest) pendingRefreshRequest->Cancel();
}

bool KVTNetworkAppToken::AppTokenContext::IsTokenValid(System::DateTime curTime) const {
    // The comparison is strict, so a token is no longer valid at the very instant of expiry. An
    // empty token is refused without looking at the time.
    return !currentToken.empty() && ToUtc(curTime) < tokenExpiration;
}

std::string KVTNetworkAppToken::AppTokenContext::GenerateIdentitySignature(
    std::string_view hashKey, const std::vector<std::string>& content) {
    std::string joined;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (i > 0) joined += ',';
        joined += content[i];
    }
    // Key and text are both turned into UTF-16LE before hashing, so the same values hashed as
    // UTF-8 would give another signature. The parts "a", "b" and "c" are joined as "a,b,c".
    const auto mac = Platform::HmacSha256(Utf8ToUtf16LE(hashKey), Utf8ToUtf16LE(joined));
    return Platform::Base64Encode(
        std::string_view(reinterpret_cast<const char*>(mac.data()), mac.size()));
}

void KVTNetworkAppToken::AppTokenContext::HandleTokenRefreshResponse(
    const KVTRESTResponse& response) {
    // Any other status leaves the held token and its expiry as they were.
    if (response.statusCode == KVTHttpStatusCode::OK) InitializeFromJson(response.content);
    // Taken out before the calls: a waiting request may ask for a token again.
    std::vector<TokenCallback> waiting;
    waiting.swap(pendingRefreshCallbacks);
    pendingRefreshRequest.reset();
    // Cleared before the callbacks run, so that one asking for a token again can start a new
    // request instead of queueing behind a finished one.
    refreshing_ = false;
    // A copy, because a callback may cause the held token to change while others are still waiting
    // for theirs.
    const std::string token = currentToken;
    for (const TokenCallback& callback : waiting) {
        // One callback that throws is logged and does not keep the rest from being answered.
        try {
            callback(token);
        } catch (...) {
            KVTLogger::LogCurrentException("KVTNetworkAppToken", "token callback");
        }
    }
}

std::optional<KVTNetworkAppToken::AppTokenContext::AppTokenJsonObject>
KVTNetworkAppToken::AppTokenContext::AppTokenJsonObject::Parse(std::string_view json) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the check below.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    const auto token = parsed.find("token");
    const auto expiresAt = parsed.find("expiresAt");
    // The types are checked first because get would throw on a value that is not a string.
    if (token == parsed.end() || !token->is_string() || expiresAt == parsed.end() ||
        !expiresAt->is_string()) {
        return std::nullopt;
    }
    return AppTokenJsonObject{token->get<std::string>(), expiresAt->get<std::string>()};
}

void KVTNetworkAppToken::AppTokenContext::InitializeFromJson(std::string_view json) {
    const std::optional<AppTokenJsonObject> reply = AppTokenJsonObject::Parse(json);
    const std::optional<System::DateTime> expiresAt =
        reply ? ParseIsoUtc(reply->expiresAt) : std::nullopt;
    // Reached for a malformed reply as well as for an expiry that cannot be read. The old token is
    // dropped in both cases.
    if (!expiresAt) {
        KVTLogger::LogWarning("KVTNetworkAppToken: the token reply could not be read");
        currentToken.clear();
        return;
    }
    currentToken = reply->token;
    // One minute is taken off, so a token that expires at 12:00:00 is reused only before 11:59:00
    // and still has time left when handed out.
    tokenExpiration = expiresAt->AddTicks(-System::TimeSpan::TicksPerMinute);
}

std::unique_ptr<KVTNetworkAppToken> KVTNetworkAppToken::FromConfiguration(
    const Platform::KVTAppConfiguration& configuration) {
    auto token = std::make_unique<KVTNetworkAppToken>();
    token->identityIDs = KVTNetworkAppTokenAppIdentityIDs::FromConfiguration(configuration);
    // A missing setting becomes an empty string; an empty base URL is what makes
    // IsIdentityEnvironmentConfigured answer false.
    token->appIdentityBaseUrl = configuration.GetString(BASE_URL_SETTING).value_or("");
    token->appIdentityAppTokenRequest = configuration.GetString(TOKEN_REQUEST_SETTING).value_or("");
    token->appIdentityBaseUrlAllProd = token->appIdentityBaseUrl;
    return token;
}

KVTNetworkAppToken::AppTokenContext& KVTNetworkAppToken::defaultContext() {
    if (!defaultAppTokenContext) {
        // Built at first use from the values held then; the context takes its own copies of the
        // two strings, so later changes to them here do not reach it.
        defaultAppTokenContext = std::make_unique<AppTokenContext>(identityIDs, appIdentityBaseUrl,
                                                                   appIdentityAppTokenRequest);
    }
    return *defaultAppTokenContext;
}

// The environment is ignored: every environment shares the default context and its token.
void KVTNetworkAppToken::GetTokenAsync(System::DateTime curTime, KVTIdentityServiceEnvironment,
                                       TokenCallback callback) {
    defaultContext().GetTokenAsync(curTime, std::move(callback));
}

void KVTNetworkAppToken::ClearToken(KVTIdentityServiceEnvironment) {
    // Because the context is shared, clearing for one environment clears the token for all of
    // them.
    defaultContext().ClearToken();
}

bool KVTNetworkAppToken::IsIdentityEnvironmentConfigured(KVTIdentityServiceEnvironment) const {
    return !appIdentityBaseUrl.empty();
}

}  // namespace KVT::Common
