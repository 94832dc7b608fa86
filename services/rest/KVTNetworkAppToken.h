#pragma once
// The application token that requests to the back-end services carry in the
// "ApplicationToken" header: fetched with a signed GET from the identity
// service, cached until a minute before it expires, and shared by every
// request that waits for it. Memory only; main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/time/DateTime.h"
#include "services/rest/KVTNetworkAppTokenAppIdentityIDs.h"
#include "services/rest/KVTRESTRequest.h"

namespace KVT::Common {

enum class KVTIdentityServiceEnvironment : int {
    DefaultForBuildEnvironment = 0,
    ProductionEnvironment = 1,
};

class KVTNetworkAppToken {
public:
    using TokenCallback = std::function<void(const std::string& token)>;

    // Setting names of the identity service's address and token path.
    static constexpr std::string_view BASE_URL_SETTING = "IdentityServiceBaseUrl";
    static constexpr std::string_view TOKEN_REQUEST_SETTING = "IdentityServiceAppTokenRequest";

    class AppTokenContext {
    public:
        // The token reply: the text fields "token" and "expiresAt".
        struct AppTokenJsonObject {
            std::string token;
            std::string expiresAt;

            // None unless the text is an object with both fields as texts.
            static std::optional<AppTokenJsonObject> Parse(std::string_view json);
        };

        AppTokenContext(KVTNetworkAppTokenAppIdentityIDs ids, std::string baseUrl,
                        std::string tokenRequest);
        ~AppTokenContext();
        AppTokenContext(const AppTokenContext&) = delete;
        AppTokenContext& operator=(const AppTokenContext&) = delete;

        // Hands over a valid token at once, else queues the callback behind
        // the one token request in flight (starting it when there is none).
        // `curTime` is the reference time; it is compared in UTC.
        void GetTokenAsync(System::DateTime curTime, TokenCallback callback);
        void ClearToken() { currentToken.clear(); }
        bool IsTokenValid(System::DateTime curTime) const;
        // HMAC-SHA256 over the UTF-16LE bytes of the texts joined with ",",
        // keyed with the UTF-16LE bytes of hashKey, in padded Base64.
        static std::string GenerateIdentitySignature(std::string_view hashKey,
                                                     const std::vector<std::string>& content);
        void HandleTokenRefreshResponse(const KVTRESTResponse& response);
        // Reads "token" and "expiresAt"; an unreadable reply empties the token.
        void InitializeFromJson(std::string_view json);

        const std::string& token() const { return currentToken; }
        System::DateTime expiration() const { return tokenExpiration; }
        bool isRefreshing() const { return refreshing_; }

        // Tests replace the nonce source (a random UUID otherwise).
        std::function<std::string()> nonceSource;

    private:
        KVTNetworkAppTokenAppIdentityIDs identityIDs;
        std::string appIdentityBaseUrl;
        std::string appIdentityAppTokenRequest;
        std::string currentToken;
        // UTC; the moment from which the cached token is no longer used.
        System::DateTime tokenExpiration;
        std::vector<TokenCallback> pendingRefreshCallbacks;
        KVTRESTRequestHandle pendingRefreshRequest;
        bool refreshing_ = false;
    };

    // The identity and the service's addresses from the settings.
    static std::unique_ptr<KVTNetworkAppToken> FromConfiguration(
        const Platform::KVTAppConfiguration& configuration);

    void GetTokenAsync(System::DateTime curTime, KVTIdentityServiceEnvironment environment,
                       TokenCallback callback);
    void ClearToken(KVTIdentityServiceEnvironment environment);
    // True when the identity service's address is set.
    bool IsIdentityEnvironmentConfigured(KVTIdentityServiceEnvironment environment) const;
    // The one context, created on first use.
    AppTokenContext& defaultContext();

    KVTNetworkAppTokenAppIdentityIDs identityIDs;
    std::string appIdentityBaseUrl;
    std::string appIdentityAppTokenRequest;
    // Configured with the others, read by nothing.
    std::string appIdentityBaseUrlAllProd;

private:
    std::unique_ptr<AppTokenContext> defaultAppTokenContext;
};

}  // namespace KVT::Common
