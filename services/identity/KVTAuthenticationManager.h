#pragma once
// The player's identity on the maker's game server: a game player id and a
// session token from a login that presents the cross-app id and the linked
// sign-in accounts (Google through the platform sign-in, Apple through a web
// authorisation), linking and unlinking those accounts, and the account switch
// when a linked account belongs to another player. It tells the server-hosted
// cloud save when to load and when the player changed.
//
// At its creation the manager goes away in this game (OnCreated answers false)
// and never becomes the instance, so every presence test skips it; a subclass
// that keeps itself (tests) registers.
//
// The provider tokens are kept in an owner-only file of their own beside the
// save store (KVTIdentityTokenFile), never in the store and so never in a cloud
// copy; the store's token keys are written empty. The session token lives in
// memory only, and no reply body is logged.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundations/core/KVTAliveToken.h"
#include "foundations/core/KVTISingletonManager.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTIAuthenticationManager.h"
#include "platform/accounts/KVTIAccountSignIn.h"
#include "services/cloud/KVTCloudSaveClientBase.h"

namespace KVT::Common {

class KVTRESTResponse;
class KVTCloudSaveClientQVCloud;

// What the manager needs of the game around it (set by the scene that keeps it).
struct KVTAuthenticationGameHooks {
    // The maker's cross-app user id (the ad manager's).
    std::function<std::string()> qvxid;
    // A 403 "GDPRDeletion": all game data deleted without saving, then the
    // final data-deleted message.
    std::function<void()> deleteGameDataWithoutSaving;
    std::function<void()> showDeleteMyDataFinal;
    // An accepted account switch.
    std::function<void()> resetPlayerAccountData;
    std::function<void()> clearCurrDeal;
    std::function<void()> showPlayMenu;
};

class KVTAuthenticationManager : public KVTIAuthenticationManager,
                                 public Platform::KVTIAccountSignIn,
                                 public KVTISingletonManager {
public:
    // success, message, seconds since the request timer started.
    using SignInCallback = std::function<void(bool, const std::string&, float)>;
    using AccountSwitchPromptCallback = SwitchPrompt;
    using CloudLoadedCallback = std::function<void(KVTCloudLoadResult)>;

    struct PendingAccountSwitchInfo {
        std::string providerType;
        std::string prevGamePlayerID;
        SignInCallback completionCallback;
    };

    static constexpr int NUM_SECONDS_BETWEEN_QV_LOGIN_ATTEMPTS = 60;
    static constexpr float NUM_SECONDS_TO_WAIT_FOR_DEEPLINK_PROCESSING = 3.0f;
    static constexpr int REQUEST_TIME_OUT_SECONDS = 60;
    static constexpr const char* BUILD_TYPE_ANDROID = "ANDROID";
    static constexpr const char* BUILD_TYPE_IOS_ADHOC = "IOS_ADHOC";
    static constexpr const char* BUILD_TYPE_IOS_ENTERPRISE = "IOS_ENTERPRISE";
    static constexpr const char* PROVIDER_QUORVANT = "QUORVANT";
    static constexpr const char* PROVIDER_GOOGLE = "GOOGLE";
    static constexpr const char* PROVIDER_APPLE = "APPLE";
    static constexpr const char* ERROR_CODE_FORBIDDEN = "Forbidden";
    static constexpr const char* IDENTITY_PROVIDER_INFO_KEY = "IdentityProviderInfo";
    // A sign-in whose link request could not go out (no cross-app id or no
    // server session) fails with this reason.
    static constexpr const char* LINK_NOT_SENT_REASON = "link request not sent";

    KVTAuthenticationManager();
    ~KVTAuthenticationManager() override;
    KVTAuthenticationManager(const KVTAuthenticationManager&) = delete;
    KVTAuthenticationManager& operator=(const KVTAuthenticationManager&) = delete;

    // The creation hook, run once by whoever creates the manager; false when
    // the manager should be destroyed (always in this game).
    bool OnCreated();
    static KVTAuthenticationManager* instance();
    static bool IsFeatureAvailable() { return instance() != nullptr; }

    // Scene configuration. Requests go to the full URLs with an empty path.
    std::string quorvantServerAppIdSetting;
    std::string quorvantLoginURL, quorvantLinkURL, quorvantUnlinkURL;
    std::string googleSignInWebClientID;
    std::string appleSignInAndroidClientID, appleSignInRedirectURL;
    // The Apple authorisation service's HTTPS origin; "/auth/authorize" follows.
    std::string appleAuthorizationEndpoint = "https://appleid.apple.com";
    // Development switches, read only when the manager runs in a development
    // build (`runsInEditor`), never on a device: with authentication off no
    // login goes out; with Google sign-in off every sign-in fails at once.
    bool runsInEditor = false;
    bool authenticationEnabledInEditor = true;
    bool googleSignInEnabledInEditor = true;
    static constexpr const char* GOOGLE_SIGN_IN_OFF_IN_EDITOR_REASON =
        "Google sign-in is switched off in the editor";
    // The folder of the token file (the save store's folder).
    std::string filesFolder;
    KVTAuthenticationGameHooks hooks;
    // Makes a new random GUID; a seam so tests fix the ids.
    std::function<std::string()> makeGuid;

    // The game manager's order.
    void DoFirstUpdate() override;
    void DoUpdate(KVTTimeVals timeVals) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;

    // Server login, link and unlink.
    void LoginToGameServer(bool shouldLoadCloudDataAfterLogin,
                           CloudLoadedCallback onCloudDataLoadedCallback);
    void LinkAccountAuthToGameServer(const std::string& providerType,
                                     const std::string& identityToken,
                                     const std::string& accessToken,
                                     const std::string& refreshToken,
                                     const std::string& gamePlayerIDToSend = {});
    void UnlinkAccountAuthToGameServer(const std::string& providerType,
                                       const std::string& identityToken,
                                       const std::string& accessToken,
                                       const std::string& refreshToken,
                                       std::function<void()> callback);

    // Sign-in accounts (also the UI manager's view of the sign-in).
    void AttemptGoogleAuthLogin(bool silently, Result callback, SwitchPrompt prompt) override;
    void AttemptAppleAuthLogin(Result callback, SwitchPrompt prompt) override;
    void HandleAppleSignInUrl(std::string_view url) override;
    void CheckPendingLoginState();
    void LogOutGoogleAuth(bool unlinkAuthServer) override;
    void LogOutAppleAuth(bool unlinkAuthServer) override;
    void LogOutOfCurrProvider();
    void SetAccountSwitchStartTime(double appClockSeconds) override {
        accountSwitchTimeBegan = appClockSeconds;
    }
    double AccountSwitchStartTime() const override { return accountSwitchTimeBegan; }
    float AccountSwitchSignInTimeMilliseconds() const override { return accountSwitchTimeInMS; }
    void SetInitialLoadResultHandler(InitialLoadResult handler) override {
        onAccountSwitchInitialLoadResult = std::move(handler);
    }

    // Queries.
    std::string quorvantServerAppId() const override { return quorvantServerAppIdSetting; }
    std::string currGamePlayerID() const override { return currGamePlayerID_; }
    std::string currSessionToken() const override { return currSessionToken_; }
    void SetCurrSessionToken(std::string token) { currSessionToken_ = std::move(token); }
    const std::string& lastProviderIdentityToken() const { return lastProviderIdentityToken_; }
    const std::string& lastProviderType() const { return lastProviderType_; }
    bool isLoggingIn() const { return isLoggingIn_; }
    void SetIsLoggingIn(bool on) { isLoggingIn_ = on; }
    bool HasValidSessionToken() const override { return !currSessionToken_.empty(); }
    bool IsLoggedIntoGoogleAuth() const override { return !googleIdentityToken.empty(); }
    bool IsLoggedIntoAppleAuth() const override;
    bool IsLoggedIn() const { return IsLoggedIntoGoogleAuth() || IsLoggedIntoAppleAuth(); }
    bool HasEverLoggedIn() const override { return IsLoggedIn() || hasEverSignedIn; }
    System::TimeSpan GetTimeWithoutSignIn() const;
    std::string GetQVID() const;
    const std::string& GetGoogleUserId() const { return googleUserId; }
    const std::string& GetGoogleIdentityToken() const { return googleIdentityToken; }
    const std::string& GetAppleUserId() const { return appleUserId; }
    const std::string& GetAppleIdentityToken() const { return appleIdentityToken; }
    float GetRequestTime() const;
    static bool DoesRESTResponseErrorCodeSayInvalidSessionToken(std::string_view errorCode) {
        return errorCode == ERROR_CODE_FORBIDDEN;
    }
    static std::string GetBuildType() { return BUILD_TYPE_ANDROID; }
    // One provider entry of the request bodies.
    static nlohmann::ordered_json GetProviderDataDict(
        const std::string& type, const std::optional<std::string>& identityToken,
        const std::optional<std::string>& accessToken,
        const std::optional<std::string>& refreshToken);

    // Setters used by the screens and the other services.
    void ClearSessionToken() override { currSessionToken_.clear(); }
    void OnSuccessfulSignIn() { hasEverSignedIn = true; }
    void OnSignOut();
    void SetPromptForAccountSwitch(AccountSwitchPromptCallback prompt) {
        accountSwitchPromptCallback = std::move(prompt);
    }
    void SetGamePlayerID(const std::string& id) {
        if (!id.empty()) currGamePlayerID_ = id;
    }
    void UpdateLastProviderInfo(const std::string& identityToken, const std::string& providerType);
    void ClearPendingAccountSwitchInfo() { pendingAccountSwitchInfo.reset(); }
    void ResetAccountData();
    void DeleteGamePlayerIDInKeychain() {}
    void PopulatePlayerData(KVTPlayerData& data) const override;

    // The pending account switch's decision.
    void AcceptAccountSwitch();
    void CancelAccountSwitch();

    // State the screens and tests read.
    bool hasEverSignedIn = false;
    System::DateTime timeOfSignOut = System::DateTime::MinValue();
    System::DateTime lastLoginAttemptDateTime = System::DateTime::MinValue();
    System::DateTime startRequestTime = System::DateTime::MinValue();
    bool waitingforAppleSignInOnAndroid = false;
    std::optional<PendingAccountSwitchInfo> pendingAccountSwitchInfo;
    double accountSwitchTimeBegan = 0.0;
    float accountSwitchTimeInMS = 0.0f;
    InitialLoadResult onAccountSwitchInitialLoadResult;
    // The app clock in seconds the account-switch time is measured on (the
    // UI manager's); a steady clock when unset.
    std::function<double()> clockSeconds;

protected:
    // Whether the manager stays after its creation (never in this game).
    virtual bool KeepsManagerAfterCreation() const { return false; }

private:
    void Send(const std::string& url, std::string body,
              std::function<void(const KVTRESTResponse&)> onAnswer);
    void OnLoginReply(const KVTRESTResponse& response, bool loadCloud,
                      const CloudLoadedCallback& callback);
    void CheckAppleState(const nlohmann::json& reply);
    void OnLinkReply(const KVTRESTResponse& response, const std::string& providerType,
                     const std::string& previousProviderToken, SignInCallback callback);
    void BeginAccountSwitch(const std::string& providerType, const std::string& prevId,
                            SignInCallback callback);
    void OnGoogleSignInResult(bool success, const std::string& userId,
                              const std::string& identityToken, const std::string& failureReason);
    // Sends the link; false when it could not go out.
    bool Link(const std::string& providerType, const std::string& identityToken,
              const std::string& accessToken, const std::string& refreshToken,
              const std::string& gamePlayerIDToSend);
    void ClearAppleTokens();
    void ClearGoogleFields();
    void ReportApple(bool success, const std::string& message);
    void StartRequestTimer();
    double ClockSeconds() const;
    std::string NewGuid() const;
    void LoadTokens();
    void SaveTokens() const;
    static KVTCloudSaveClientQVCloud* Cloud();

    std::string currGamePlayerID_;
    std::string currSessionToken_;
    bool isLoggingIn_ = false;
    std::string lastProviderIdentityToken_;
    std::string lastProviderType_;
    std::string googleUserId, googleIdentityToken, googleSignedIdentityToken, googleAccessToken,
        googleRefreshToken;
    std::string appleUserId, appleIdentityToken, appleAccessToken, appleRefreshToken;
    // The random value the web sign-in sent; only a launch link carrying it back counts.
    std::string appleSignInState;
    SignInCallback googleSignInCallback, appleSignInCallback;
    AccountSwitchPromptCallback accountSwitchPromptCallback;
    // Answers and timers that arrive after the manager is gone do nothing.
    KVTAliveToken alive_;

    friend class KVTAuthenticationManagerTestAccess;
};

}  // namespace KVT::Common
