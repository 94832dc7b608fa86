#pragma once
// The one REST layer: every HTTP exchange of the framework goes through these
// static entry points, over the engine's HTTP client. A request ends in
// exactly one call of its handler, on the main thread (when the frame loop
// pumps the client); failures are responses with the status Error, never
// exceptions, and nothing is retried. The manager registers as its instance
// and as the request sender of the device helpers (the attribution links);
// its frame, load and save steps are empty.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/engine_bound/KVTIRequestSender.h"
#include "services/rest/KVTNetworkAppToken.h"
#include "services/rest/KVTRESTRequest.h"

namespace Engine {
class Texture;
}

namespace KVT::Common {

class KVTNetworkingManager : public KVTSingletonManagerBehaviour<KVTNetworkingManager>,
                             public KVTIRequestSender {
public:
    using RESTResponseHandler = KVTRESTRequest::RESTResponseHandler;
    // Query fields in their order (the dictionary form of a request).
    using QueryDictionary = std::vector<std::pair<std::string, std::optional<std::string>>>;

    static constexpr int DEFAULT_TIME_OUT_SECONDS = 60;

    // `client` carries every transfer; it must outlive the requests it carries.
    explicit KVTNetworkingManager(Engine::Net::HttpClient* client);
    ~KVTNetworkingManager() override;
    KVTNetworkingManager(const KVTNetworkingManager&) = delete;
    KVTNetworkingManager& operator=(const KVTNetworkingManager&) = delete;

    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals) override {}
    void LoadMyData(KVTIStorageReader&) override {}
    void SaveMyData(KVTIStorageWriter&) override {}

    Engine::Net::HttpClient* httpClient() const { return client_; }
    // A GET of the whole address with no body and no parameters, whose
    // answer nobody reads.
    void ExecuteAsyncGet(std::string_view url, int timeoutSeconds) override;

    // The token of the back-end services; none when not configured.
    std::unique_ptr<KVTNetworkAppToken> quorvantNetworkAppToken;

    // The request path. A malformed address (or no client) calls the handler
    // before returning and returns no request.
    static KVTRESTRequestHandle ExecuteAsyncRESTRequest(
        KVTRESTMethod method, std::string_view baseURL, std::string_view request,
        RESTResponseHandler onResponse, const std::vector<KVTRESTParameter>& parameters,
        int timeOutSeconds);
    // Every entry becomes a QueryString parameter in order.
    static KVTRESTRequestHandle ExecuteAsyncRESTRequest(
        KVTRESTMethod method, std::string_view baseURL, std::string_view request,
        RESTResponseHandler onResponse, const QueryDictionary& parameters, int timeOutSeconds);
    // The same request with the application token's header in front; it
    // waits for a token when none is held, and cannot be cancelled.
    static void ExecuteAsyncQuorvantRESTRequest(
        KVTRESTMethod method, std::string baseURL, std::string request,
        RESTResponseHandler onResponse, std::vector<KVTRESTParameter> parameters,
        int timeOutSeconds, KVTIdentityServiceEnvironment identityServiceEnvironment);
    static bool IsIdentityEnvironmentConfigured(KVTIdentityServiceEnvironment environment);

    // RFC 3986 percent-encoding of the whole UTF-8 text.
    static std::string UrlEncode(std::string_view input);

    // A HEAD request: (true, "Content-Length" or 0 without one) on success,
    // (false, -1) on failure or a length that is not a number.
    static KVTRESTRequestHandle GetFileSize(std::string_view url, float timeoutSecs,
                                            std::function<void(bool, std::int64_t)> callback);
    // A GET whose body goes straight into the file (replaced only by a whole
    // 2xx reply).
    static KVTRESTRequestHandle DownloadImageUrlToFile(std::string_view url,
                                                       const std::filesystem::path& filepath,
                                                       float timeoutSecs,
                                                       std::function<void(bool)> callback);
    // A GET decoded as a PNG or JPEG picture; null on failure. Our textures
    // stay readable by the CPU, so `readWrite` changes nothing.
    static KVTRESTRequestHandle DownloadImageUrlToTexture(
        std::string_view url, bool readWrite,
        std::function<void(std::shared_ptr<Engine::Texture>)> callback);

private:
    Engine::Net::HttpClient* client_;
};

}  // namespace KVT::Common
