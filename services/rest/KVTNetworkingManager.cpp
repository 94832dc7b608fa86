/*
 * Turns REST calls into transfers of the engine's HTTP client, and the client's replies into
 * KVTRESTResponse values or plain callbacks. The request and download functions check their
 * preconditions first; on a refusal they report the failure through the callback and return a null
 * handle. Accepted transfers go through Send, which ties the reply to a handle that can be
 * cancelled. The Quorvant variant first obtains an application token, then joins the ordinary path
 * with that token as a header. The manager instance supplies both the client and the token object,
 * so it has to exist before a request can go out.
 */
#include "services/rest/KVTNetworkingManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpUrlPolicy.h"
#include "engine/render/Texture.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUrlEncode.h"
#include "game/base/services/KVTServerTimeManager.h"

namespace KVT::Common {

using Engine::Net::HttpClient;
using Engine::Net::HttpMethod;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;
using Engine::Net::HttpResult;
using ParameterType = KVTRESTParameter::KVTParameterType;

namespace {

constexpr std::string_view kNotInitialized = "KVTNetworkingManager is not initialized";
constexpr std::string_view kNoEndpoint = "No endpoint is configured";
constexpr std::string_view kTokenInvalid = "Quorvant AppToken is invalid and cannot be refreshed";

// Null when no manager is registered or when the manager was built without a client; callers treat
// both cases alike.
HttpClient* Client() {
    auto* manager = KVTNetworkingManager::instance();
    return manager ? manager->httpClient() : nullptr;
}

// A method outside the five cases is logged and gives no verb, which the caller turns into a
// failed reply instead of sending.
std::optional<HttpMethod> ToVerb(KVTRESTMethod method) {
    switch (method) {
        case KVTRESTMethod::GET:
            return HttpMethod::Get;
        case KVTRESTMethod::POST:
            return HttpMethod::Post;
        case KVTRESTMethod::PUT:
            return HttpMethod::Put;
        case KVTRESTMethod::DELETE:
            return HttpMethod::Delete;
        case KVTRESTMethod::HEAD:
            return HttpMethod::Head;
        default:
            break;
    }
    KVTLogger::LogErrorFormat("KVTNetworkingManager - Unable to convert verb: {0}",
                              ToString(method));
    return std::nullopt;
}

std::chrono::milliseconds Timeout(double seconds) {
    // A time-out of zero or less (or not a number) would be refused by the
    // client; the layer's default serves instead.
    if (!(seconds > 0.0)) seconds = KVTNetworkingManager::DEFAULT_TIME_OUT_SECONDS;
    // Capped at 24 hours before rounding, so a huge or infinite value cannot overflow the integer
    // conversion. The lower bound matters after rounding: 0.0004 seconds is 0.4 ms, rounds to 0
    // and is raised to 1 ms.
    const double ms = std::min(seconds * 1000.0, 24.0 * 3600.0 * 1000.0);
    return std::chrono::milliseconds(std::max<long long>(1, std::llround(ms)));
}

// Exactly one slash at the join; an empty path leaves the base unchanged.
std::string JoinUrl(std::string_view baseURL, std::string_view request) {
    std::string url(baseURL);
    if (request.empty()) return url;
    const bool baseSlash = !url.empty() && url.back() == '/';
    const bool requestSlash = request.front() == '/';
    // "host/" with "/v1" drops one slash and "host" with "v1" gains one; both give "host/v1". When
    // just one side has the slash, plain appending is already right.
    if (baseSlash && requestSlash) {
        request.remove_prefix(1);
    } else if (!baseSlash && !requestSlash) {
        url.push_back('/');
    }
    url.append(request);
    return url;
}

void Respond(const KVTRESTRequest::RESTResponseHandler& handler, KVTRESTResponse response) {
    // Callers may pass no handler, and invoking an empty std::function would throw.
    if (handler) handler(response);
}

// Sends a prepared transfer; `onReply` runs (main thread) unless the handle
// was cancelled, and must end with the handle's OnRequestComplete.
KVTRESTRequestHandle Send(HttpClient& client, HttpRequest request,
                          KVTRESTRequest::RESTResponseHandler handler,
                          std::function<void(KVTRESTRequest&, const HttpResponse&)> onReply) {
    auto handle = std::make_shared<KVTRESTRequest>(client, std::move(handler));
    // The callback holds a shared reference to the handle, so the handle lives on until the reply
    // even if the caller drops its own. IsPending is tested when the reply arrives, because a
    // cancellation can happen at any point after sending.
    const auto id = client.Send(std::move(request),
                                [handle, onReply = std::move(onReply)](const HttpResponse& reply) {
                                    if (handle->IsPending()) onReply(*handle, reply);
                                });
    // The transfer's id exists only once Send has returned, so the handle learns it here rather
    // than in its constructor.
    handle->SetTransfer(id);
    return handle;
}

}  // namespace

KVTRESTRequestHandle KVTNetworkingManager::ExecuteAsyncRESTRequest(
    KVTRESTMethod method, std::string_view baseURL, std::string_view request,
    RESTResponseHandler onResponse, const std::vector<KVTRESTParameter>& parameters,
    int timeOutSeconds) {
    HttpClient* client = Client();
    if (!client) {
        KVTRESTResponse response = KVTRESTResponse::FromMessage(std::string(kNotInitialized));
        response.requestedParameters = parameters;
        Respond(onResponse, std::move(response));
        return nullptr;
    }
    // A service whose endpoint is not configured (no base address, and no
    // whole address as the request) makes no request: it says so once, at
    // the debug level, and its caller gets the failed reply.
    if (baseURL.empty() && request.find("://") == std::string_view::npos) {
        // Kept for the life of the process and keyed by the request text alone. A second call with
        // the same text logs nothing but still gets its failed reply. There is no lock, so this
        // relies on calls coming from one thread.
        static std::set<std::string, std::less<>> told;
        if (told.insert(std::string(request)).second)
            KVTLogger::Log("No endpoint is configured for " + std::string(request) +
                           ": nothing is sent");
        KVTRESTResponse response = KVTRESTResponse::FromMessage(std::string(kNoEndpoint));
        response.requestedParameters = parameters;
        Respond(onResponse, std::move(response));
        return nullptr;
    }
    HttpRequest transfer;
    const std::string userAgent = KVTUtil::GetUserAgentString();
    if (!userAgent.empty()) transfer.headers.emplace_back("user-agent", userAgent);

    std::string url = JoinUrl(baseURL, request);
    // The first query parameter is joined with '?' and later ones with '&', whatever other
    // parameter types lie between them: a=1, a header, then b=2 gives "?a=1&b=2".
    bool firstQuery = true;
    std::optional<std::pair<std::string, std::string>> upload;
    for (const KVTRESTParameter& p : parameters) {
        switch (p.type) {
            case ParameterType::HttpHeader:
                transfer.headers.emplace_back(p.name, p.Text());
                break;
            case ParameterType::QueryString:
                url += firstQuery ? '?' : '&';
                firstQuery = false;
                url += Common::UrlEncode(p.name) + "=" + Common::UrlEncode(p.Text());
                break;
            case ParameterType::UploadData:
                // Upload data is dropped for methods other than POST. emplace replaces an earlier
                // value, so with several upload parameters the last one is sent.
                if (method == KVTRESTMethod::POST) upload.emplace(p.name, p.Text());
                break;
        }
    }

    const std::optional<HttpMethod> verb = ToVerb(method);
    // Checked only now so that the address is judged with its query attached. A missing verb also
    // yields a non-empty reason, which guarantees that verb holds a value once the block below has
    // been passed.
    const std::string refused = verb ? Engine::Net::CheckUrlAllowed(url) : "no HTTP verb";
    if (!refused.empty()) {
        const std::string message = "There was an exception requesting " + std::string(request);
        // The precise reason goes to the log; the caller's response carries just the general
        // message.
        KVTLogger::LogException("ExecuteRESTRequestFailed", message, refused);
        KVTRESTResponse response = KVTRESTResponse::FromMessage(message);
        response.requestedParameters = parameters;
        Respond(onResponse, std::move(response));
        return nullptr;
    }
    transfer.method = *verb;
    transfer.url = url;
    transfer.timeout = Timeout(timeOutSeconds);
    if (upload) {
        // For upload data the parameter's name is the content type and its value is the body.
        transfer.headers.emplace_back("Content-Type", upload->first);
        transfer.body = std::move(upload->second);
    }
    // The address and parameters are captured as copies because the reply can arrive long after
    // this call's arguments are gone.
    return Send(*client, std::move(transfer), std::move(onResponse),
                [url, parameters](KVTRESTRequest& handle, const HttpResponse& reply) {
                    KVTRESTResponse response = KVTRESTResponse::FromTransfer(reply, url);
                    response.requestedParameters = parameters;
                    handle.OnRequestComplete(response);
                });
}

KVTRESTRequestHandle KVTNetworkingManager::ExecuteAsyncRESTRequest(
    KVTRESTMethod method, std::string_view baseURL, std::string_view request,
    RESTResponseHandler onResponse, const QueryDictionary& parameters, int timeOutSeconds) {
    // Only converts the pairs, keeping their order; checks, sending and failure replies are those
    // of the overload above.
    std::vector<KVTRESTParameter> list;
    list.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
        list.emplace_back(name, value, ParameterType::QueryString);
    }
    return ExecuteAsyncRESTRequest(method, baseURL, request, std::move(onResponse), list,
                                   timeOutSeconds);
}

void KVTNetworkingManager::ExecuteAsyncQuorvantRESTRequest(
    KVTRESTMethod method, std::string baseURL, std::string request, RESTResponseHandler onResponse,
    std::vector<KVTRESTParameter> parameters, int timeOutSeconds,
    KVTIdentityServiceEnvironment identityServiceEnvironment) {
    auto* manager = instance();
    if (!manager || !manager->quorvantNetworkAppToken) {
        Respond(onResponse, KVTRESTResponse::FromMessage(std::string(kNotInitialized)));
        return;
    }
    // Server time when there is a server clock, else the app clock.
    System::DateTime now = KVTDateTime::UtcNow();
    if (auto* serverTime = KVTServerTimeManager::instance()) now = serverTime->currentTime();

    // The callback may run at once or after a token request, so it owns everything it needs. That
    // is why this function takes its texts and parameters by value and moves them in.
    manager->quorvantNetworkAppToken->GetTokenAsync(
        now, identityServiceEnvironment,
        [method, baseURL = std::move(baseURL), request = std::move(request),
         onResponse = std::move(onResponse), parameters = std::move(parameters),
         timeOutSeconds](const std::string& token) {
            // An empty token means none could be had; the request is not sent and the handler gets
            // a failed reply.
            if (token.empty()) {
                Respond(onResponse, KVTRESTResponse::FromMessage(std::string(kTokenInvalid)));
                return;
            }
            std::vector<KVTRESTParameter> signedParameters;
            signedParameters.reserve(parameters.size() + 1);
            // The token is added as a new list's first entry, leaving the captured parameters
            // untouched. The response's requestedParameters echo this list, so they include the
            // token header.
            signedParameters.emplace_back("ApplicationToken", token, ParameterType::HttpHeader);
            signedParameters.insert(signedParameters.end(), parameters.begin(), parameters.end());
            // The returned handle is dropped here, which is why callers have nothing to cancel.
            ExecuteAsyncRESTRequest(method, baseURL, request, onResponse, signedParameters,
                                    timeOutSeconds);
        });
}

bool KVTNetworkingManager::IsIdentityEnvironmentConfigured(
    KVTIdentityServiceEnvironment environment) {
    auto* manager = instance();
    return manager && manager->quorvantNetworkAppToken &&
           manager->quorvantNetworkAppToken->IsIdentityEnvironmentConfigured(environment);
}

std::string KVTNetworkingManager::UrlEncode(std::string_view input) {
    return Common::UrlEncode(input);
}

KVTRESTRequestHandle KVTNetworkingManager::GetFileSize(
    std::string_view url, float timeoutSecs, std::function<void(bool, std::int64_t)> callback) {
    HttpClient* client = Client();
    // CheckUrlAllowed returns the reason for a refusal, so an empty result means the address is
    // accepted.
    if (!client || !Engine::Net::CheckUrlAllowed(url).empty()) {
        if (callback) callback(false, -1);
        return nullptr;
    }
    HttpRequest transfer;
    transfer.method = HttpMethod::Head;
    transfer.url = std::string(url);
    transfer.timeout = Timeout(timeoutSecs);
    // No response handler is given, since the outcome goes to the size callback. The address is
    // copied into the lambda because the caller's view need not outlive this call.
    return Send(*client, std::move(transfer), nullptr,
                [callback = std::move(callback), target = std::string(url)](
                    KVTRESTRequest& handle, const HttpResponse& reply) {
                    const KVTRESTResponse response = KVTRESTResponse::FromTransfer(reply, target);
                    bool ok = response.responseStatus == KVTResponseStatus::Completed;
                    std::int64_t length = 0;
                    if (const std::string* header = reply.FindHeader("Content-Length");
                        ok && header) {
                        const char* end = header->data() + header->size();
                        const auto [ptr, ec] = std::from_chars(header->data(), end, length);
                        // The whole header must be one non-negative number that fits 64 bits:
                        // "1024" passes, while "12ab" stops before the end, "-5" is negative and
                        // an oversized value sets ec. Without the header, length stays 0 and ok
                        // stays true.
                        ok = ec == std::errc() && ptr == end && length >= 0;
                    }
                    handle.OnRequestComplete(response);
                    if (callback) callback(ok, ok ? length : -1);
                });
}

KVTRESTRequestHandle KVTNetworkingManager::DownloadImageUrlToFile(
    std::string_view url, const std::filesystem::path& filepath, float timeoutSecs,
    std::function<void(bool)> callback) {
    HttpClient* client = Client();
    // An empty path is refused too, as there would be no file to write to.
    if (!client || !Engine::Net::CheckUrlAllowed(url).empty() || filepath.empty()) {
        if (callback) callback(false);
        return nullptr;
    }
    HttpRequest transfer;
    transfer.url = std::string(url);
    transfer.timeout = Timeout(timeoutSecs);
    // Setting a path makes the client write the body to that file, so the callback reports only
    // success or failure.
    transfer.downloadPath = filepath.string();
    return Send(*client, std::move(transfer), nullptr,
                [callback = std::move(callback), target = std::string(url)](
                    KVTRESTRequest& handle, const HttpResponse& reply) {
                    const KVTRESTResponse response = KVTRESTResponse::FromTransfer(reply, target);
                    handle.OnRequestComplete(response);
                    if (callback) callback(response.responseStatus == KVTResponseStatus::Completed);
                });
}

KVTRESTRequestHandle KVTNetworkingManager::DownloadImageUrlToTexture(
    std::string_view url, bool /*readWrite*/,
    std::function<void(std::shared_ptr<Engine::Texture>)> callback) {
    HttpClient* client = Client();
    if (!client || !Engine::Net::CheckUrlAllowed(url).empty()) {
        if (callback) callback(nullptr);
        return nullptr;
    }
    HttpRequest transfer;
    transfer.url = std::string(url);
    transfer.timeout = Timeout(DEFAULT_TIME_OUT_SECONDS);
    return Send(
        *client, std::move(transfer), nullptr,
        [callback = std::move(callback), target = std::string(url)](KVTRESTRequest& handle,
                                                                    const HttpResponse& reply) {
            const KVTRESTResponse response = KVTRESTResponse::FromTransfer(reply, target);
            handle.OnRequestComplete(response);
            std::shared_ptr<Engine::Texture> texture;
            // The body is decoded only after a completed transfer; otherwise texture stays null
            // and the callback receives that null.
            if (response.responseStatus == KVTResponseStatus::Completed) {
                const auto* bytes = reinterpret_cast<const std::uint8_t*>(reply.body.data());
                texture = Engine::Texture::LoadFromMemory({bytes, reply.body.size()}, target);
            }
            if (callback) callback(std::move(texture));
        });
}

}  // namespace KVT::Common
