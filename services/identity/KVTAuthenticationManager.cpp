/*
 * Keeps the player's game id, session token and Google and Apple credentials, and uses them to log
 * in to the game server and to link or unlink accounts. A login brings the session token, without
 * which link and unlink requests are not sent. A provider sign-in ends in a link, whose reply
 * confirms the current player id or names another; if a provider was linked before, another id
 * starts an account switch that is accepted or cancelled. Answers come back through closures that
 * first check that the manager still exists. Tokens are stored in a file of their own, apart from
 * the other fields.
 */
#include "services/identity/KVTAuthenticationManager.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <utility>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTLinkManager.h"
#include "platform/crypto/KVTRandomId.h"
#include "platform/system/KVTIUrlOpener.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"
#include "services/identity/KVTAndroidGoogleSignIn.h"
#include "services/identity/KVTIdentityTokenFile.h"
#include "services/rest/KVTNetworkingManager.h"
#include "services/rest/KVTRESTResponse.h"

namespace KVT::Common {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

namespace {

// The manager registered by OnCreated, not owned. The first one registered stays until it is
// destroyed.
KVTAuthenticationManager* s_kept = nullptr;

// These names are the format of the saved data: after a change of one, the value saved under the
// old name is no longer found and loading falls back to its default.
constexpr const char* kGamePlayerIdKey = "AuthManagerCurrGamePlayerID";
constexpr const char* kLastProviderTokenKey = "AuthManagerLastProviderIdentityToken";
constexpr const char* kLastProviderTypeKey = "AuthManagerLastProviderType";
constexpr const char* kEverSignedInKey = "AuthManagerEverSignedIn";
constexpr const char* kTimeLastSignOutKey = "AuthManagerTimeLastSignOut";
constexpr const char* kGoogleUserIdKey = "AuthManagerGoogleUserId";
constexpr const char* kGoogleIdentityTokenKey = "AuthManagerGoogleIdentityToken";
constexpr const char* kGoogleAccessTokenKey = "AuthManagerGoogleAccessToken";
constexpr const char* kGoogleRefreshTokenKey = "AuthManagerGoogleRefreshToken";
constexpr const char* kAppleUserIdKey = "AuthManagerAppleUserId";
constexpr const char* kAppleIdentityTokenKey = "AuthManagerAppleIdentityToken";
constexpr const char* kAppleAccessTokenKey = "AuthManagerAppleAccessToken";
constexpr const char* kAppleRefreshTokenKey = "AuthManagerAppleRefreshToken";
constexpr const char* kStartRequestTimeKey = "AuthManagerStartRequestTime";
// The signed Google token the link sends; only in the token file.
constexpr const char* kGoogleSignedIdentityTokenKey = "AuthManagerGoogleSignedIdentityToken";

constexpr const char* kNoQvId = "qvID is null or empty";
constexpr const char* kDeserializeError =
    "[KVTAuth] Exception while deserializing response content:";

// Both are asked for: the request must have run to its end and the server must have answered OK.
bool Succeeded(const KVTRESTResponse& r) {
    return r.statusCode == KVTHttpStatusCode::OK &&
           r.responseStatus == KVTResponseStatus::Completed;
}

// The reply's text field; empty when absent or not text.
std::string TextField(const json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A parse failure is logged with the reply's size only: its body may hold tokens.
void LogUnreadableReply(const std::string& content, const char* what) {
    KVTLogger::LogException(
        "KVTAuthenticationManager", kDeserializeError,
        std::string(what) + " (" + std::to_string(content.size()) + " bytes, not shown)");
}

// Texts of different length are unequal at once, which also keeps b[i] within range in the loop.
bool SameText(std::string_view a, std::string_view b) {
    // Compared in full whatever the first difference, so the time taken says
    // nothing of how much of a guess was right.
    if (a.size() != b.size()) return false;
    // Gathers the differing bits of all positions; a bit once set stays set. For example 'a'
    // against 'b' adds 0x03, and no later match can bring the result back to 0.
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

KVTAuthenticationManager::KVTAuthenticationManager() = default;

// A manager that was not the registered one leaves the registration alone when it goes.
KVTAuthenticationManager::~KVTAuthenticationManager() {
    if (s_kept == this) {
        s_kept = nullptr;
        KVTIAuthenticationManager::SetInstance(nullptr);
    }
}

// False means this manager is not to be kept. A second manager still gets true, but does not take
// the place of the first.
bool KVTAuthenticationManager::OnCreated() {
    if (!KeepsManagerAfterCreation()) return false;
    if (s_kept == nullptr) {
        s_kept = this;
        KVTIAuthenticationManager::SetInstance(this);
    }
    return true;
}

KVTAuthenticationManager* KVTAuthenticationManager::instance() {
    return s_kept;
}

// May be null, so the callers here test it before use.
KVTCloudSaveClientQVCloud* KVTAuthenticationManager::Cloud() {
    return KVTCloudSaveClientQVCloud::instance();
}

// [SECTION] order of the game manager

void KVTAuthenticationManager::DoFirstUpdate() {
    // The first login also asks for the cloud save.
    LoginToGameServer(true, nullptr);
}

// Tries again while there is no session. The time is measured from the last request sent, since
// LoginToGameServer records it just before sending.
void KVTAuthenticationManager::DoUpdate(KVTTimeVals) {
    if (HasValidSessionToken()) return;
    const auto since = KVTDateTime::UtcNow() - lastLoginAttemptDateTime;
    if (since.TotalSeconds() > NUM_SECONDS_BETWEEN_QV_LOGIN_ATTEMPTS)
        LoginToGameServer(true, nullptr);
}

// filesFolder has to be set before this call, because the tokens are read from there and not from
// the reader.
void KVTAuthenticationManager::LoadMyData(KVTIStorageReader& reader) {
    currGamePlayerID_ = reader.GetString(kGamePlayerIdKey, std::string()).value_or("");
    // The login sends this id, so a player without a stored one gets a new one here; the server's
    // reply may replace it later.
    if (currGamePlayerID_.empty()) {
        KVTLogger::Log("[KVTAuth] GetInitialGamePlayerID() generating random guid");
        currGamePlayerID_ = NewGuid();
    }
    lastProviderType_ = reader.GetString(kLastProviderTypeKey, lastProviderType_).value_or("");
    hasEverSignedIn = reader.GetBool(kEverSignedInKey, false);
    // Without a stored time the count of time without sign-in begins now.
    timeOfSignOut = reader.GetDateTime(kTimeLastSignOutKey, KVTDateTime::UtcNow());
    googleUserId = reader.GetString(kGoogleUserIdKey, googleUserId).value_or("");
    appleUserId = reader.GetString(kAppleUserIdKey, appleUserId).value_or("");
    startRequestTime = reader.GetDateTime(kStartRequestTimeKey, startRequestTime);
    LoadTokens();
}

void KVTAuthenticationManager::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetString(kGamePlayerIdKey, currGamePlayerID_);
    writer.SetString(kLastProviderTypeKey, lastProviderType_);
    writer.SetBool(kEverSignedInKey, hasEverSignedIn);
    writer.SetDateTime(kTimeLastSignOutKey, timeOfSignOut);
    writer.SetString(kGoogleUserIdKey, googleUserId);
    writer.SetString(kAppleUserIdKey, appleUserId);
    writer.SetDateTime(kStartRequestTimeKey, startRequestTime);
    // The token keys stay in the store, empty: the tokens go to their own file.
    for (const char* key : {kLastProviderTokenKey, kGoogleIdentityTokenKey, kGoogleAccessTokenKey,
                            kGoogleRefreshTokenKey, kAppleIdentityTokenKey, kAppleAccessTokenKey,
                            kAppleRefreshTokenKey})
        writer.SetString(key, std::string());
    SaveTokens();
}

// Without a folder the tokens in memory stay as they are. With one, each token is replaced, and
// one not found in the file becomes empty.
void KVTAuthenticationManager::LoadTokens() {
    if (filesFolder.empty()) return;
    const auto tokens = KVTIdentityTokenFile::Load(filesFolder);
    const auto get = [&tokens](const char* key) {
        const auto it = tokens.find(key);
        return it == tokens.end() ? std::string() : it->second;
    };
    lastProviderIdentityToken_ = get(kLastProviderTokenKey);
    googleIdentityToken = get(kGoogleIdentityTokenKey);
    googleSignedIdentityToken = get(kGoogleSignedIdentityTokenKey);
    googleAccessToken = get(kGoogleAccessTokenKey);
    googleRefreshToken = get(kGoogleRefreshTokenKey);
    appleIdentityToken = get(kAppleIdentityTokenKey);
    appleAccessToken = get(kAppleAccessTokenKey);
    appleRefreshToken = get(kAppleRefreshTokenKey);
}

// Writes the whole set together, empty tokens included, so a cleared token is also cleared on
// disk. A new token field needs a line here and one in LoadTokens under the same key.
void KVTAuthenticationManager::SaveTokens() const {
    if (filesFolder.empty()) return;
    KVTIdentityTokenFile::Save(filesFolder,
                               {{kLastProviderTokenKey, lastProviderIdentityToken_},
                                {kGoogleIdentityTokenKey, googleIdentityToken},
                                {kGoogleSignedIdentityTokenKey, googleSignedIdentityToken},
                                {kGoogleAccessTokenKey, googleAccessToken},
                                {kGoogleRefreshTokenKey, googleRefreshToken},
                                {kAppleIdentityTokenKey, appleIdentityToken},
                                {kAppleAccessTokenKey, appleAccessToken},
                                {kAppleRefreshTokenKey, appleRefreshToken}});
}

// [SECTION] requests

ordered_json KVTAuthenticationManager::GetProviderDataDict(
    const std::string& type, const std::optional<std::string>& identityToken,
    const std::optional<std::string>& accessToken, const std::optional<std::string>& refreshToken) {
    // A value not given becomes JSON null, while an empty text stays an empty text.
    const auto value = [](const std::optional<std::string>& v) {
        return v ? ordered_json(*v) : ordered_json(nullptr);
    };
    ordered_json entry = ordered_json::object();
    entry["ProviderType"] = type;
    entry["ProviderIdentityToken"] = value(identityToken);
    // RemoteAuth needs both tokens. With an access token but an empty refresh token, the entry
    // carries the access token and RemoteAuth false.
    const bool hasAccess = accessToken && !accessToken->empty();
    const bool hasRefresh = refreshToken && !refreshToken->empty();
    if (hasAccess) entry["ProviderAccessToken"] = *accessToken;
    if (hasRefresh) entry["ProviderRefreshToken"] = *refreshToken;
    entry["RemoteAuth"] = hasAccess && hasRefresh;
    return entry;
}

// The common way out for login, link and unlink: a JSON body sent by POST, with the answer handed
// to onAnswer.
void KVTAuthenticationManager::Send(const std::string& url, std::string body,
                                    std::function<void(const KVTRESTResponse&)> onAnswer) {
    // The closures passed in may hold a plain this pointer. The watch expires with the manager, so
    // an answer that comes after its end is dropped.
    const auto alive = alive_.Watch();
    KVTNetworkingManager::ExecuteAsyncRESTRequest(
        KVTRESTMethod::POST, url, "",
        [alive, onAnswer = std::move(onAnswer)](const KVTRESTResponse& response) {
            if (!alive.expired()) onAnswer(response);
        },
        std::vector<KVTRESTParameter>{
            {"application/json", std::move(body), KVTRESTParameter::KVTParameterType::UploadData}},
        REQUEST_TIME_OUT_SECONDS);
}

std::string KVTAuthenticationManager::GetQVID() const {
    return hooks.qvxid ? hooks.qvxid() : std::string();
}

// Returns without calling the callback when a session is held, a login is under way or there is no
// id to send. A caller that needs a fresh login therefore clears the session token first, as
// AcceptAccountSwitch does.
void KVTAuthenticationManager::LoginToGameServer(bool loadCloud, CloudLoadedCallback callback) {
    if (HasValidSessionToken() || isLoggingIn_) return;
    if (runsInEditor && !authenticationEnabledInEditor) return;
    const std::string qvId = GetQVID();
    if (qvId.empty()) {
        KVTLogger::LogError(kNoQvId);
        return;
    }
    ordered_json providers = ordered_json::array();
    providers.push_back(GetProviderDataDict(PROVIDER_QUORVANT, qvId, std::nullopt, std::nullopt));
    // The test is on the subject claim, but the signed token is what goes out when there is one;
    // the bare claim is the fallback.
    if (!googleIdentityToken.empty())
        providers.push_back(GetProviderDataDict(
            PROVIDER_GOOGLE,
            googleSignedIdentityToken.empty() ? googleIdentityToken : googleSignedIdentityToken,
            googleAccessToken, googleRefreshToken));
    // Apple is listed only with all three of its tokens present, so its entry has RemoteAuth true.
    if (IsLoggedIntoAppleAuth())
        providers.push_back(GetProviderDataDict(PROVIDER_APPLE, appleIdentityToken,
                                                appleAccessToken, appleRefreshToken));
    ordered_json body = ordered_json::object();
    body["AppId"] = quorvantServerAppIdSetting;
    body["GamePlayerId"] = currGamePlayerID_;
    body["LinkedIdentityProviders"] = std::move(providers);
    body["PrivacyId"] = currGamePlayerID_;
    body["BuildType"] = GetBuildType();
    // The time and the flag are set before the send, so that even an answer within the call finds
    // the flag set and can clear it.
    lastLoginAttemptDateTime = KVTDateTime::UtcNow();
    isLoggingIn_ = true;
    Send(quorvantLoginURL, body.dump(),
         [this, loadCloud, callback = std::move(callback)](const KVTRESTResponse& r) {
             OnLoginReply(r, loadCloud, callback);
         });
}

// Handles the reply in order: unreadable or empty, refused, then accepted. Only an accepted one
// changes the player id, the session token or the Apple tokens.
void KVTAuthenticationManager::OnLoginReply(const KVTRESTResponse& r, bool loadCloud,
                                            const CloudLoadedCallback& callback) {
    // Cleared first, whatever the reply says, or a failed login would block each later try.
    isLoggingIn_ = false;
    const auto failed = [&callback] {
        if (callback) callback(KVTCloudLoadResult::RestRequestFailed);
    };
    json reply;
    if (!r.content.empty()) {
        // Parsing without exceptions: bad text gives a discarded value, which is no object and so
        // ends in the failure branch below.
        reply = json::parse(r.content, nullptr, false);
        if (reply.is_discarded()) LogUnreadableReply(r.content, "login reply");
    }
    // An empty body leaves reply null and fails here too. This comes before the status check
    // because the error code is read from the reply.
    if (!reply.is_object() || reply.empty()) {
        failed();
        return;
    }
    if (!Succeeded(r)) {
        const std::string errorCode = TextField(reply, "errorCode");
        // The server says the player's data was deleted: the local data goes first, then the
        // notice is shown. The login still counts as failed for the caller.
        if (r.statusCode == KVTHttpStatusCode::Forbidden && errorCode == "GDPRDeletion") {
            if (hooks.deleteGameDataWithoutSaving) hooks.deleteGameDataWithoutSaving();
            if (hooks.showDeleteMyDataFinal) hooks.showDeleteMyDataFinal();
        }
        failed();
        return;
    }
    if (reply.contains("GamePlayerId")) {
        const std::string id = TextField(reply, "GamePlayerId");
        // An id that is empty or not text is passed over, so the player keeps the current one.
        if (!id.empty()) currGamePlayerID_ = id;
    } else {
        KVTLogger::LogWarning("[KVTAuth] Response content has no game player ID");
    }
    if (reply.contains("SessionToken"))
        currSessionToken_ = TextField(reply, "SessionToken");
    else
        KVTLogger::LogWarning("[KVTAuth] Response content has no session token");
    CheckAppleState(reply);
    // Without a cloud load the callback is not called on success; it answers with the result of a
    // load.
    if (!loadCloud) return;
    if (auto* cloud = Cloud()) {
        // Takes its own copy of the callback, because the load may finish after this method's
        // reference is gone.
        cloud->LoadLatestCloud([callback](bool, KVTCloudLoadResult result, std::string) {
            if (callback) callback(result);
        });
    }
}

// Brings the Apple tokens in line with the server's list. A missing or empty list changes nothing;
// only a list with entries but no Apple among them signs the player out.
void KVTAuthenticationManager::CheckAppleState(const json& reply) {
    // Read before the loop, which overwrites the tokens this answer depends on.
    const bool wasSignedIn = IsLoggedIntoAppleAuth();
    const auto it = reply.find("LinkedIdentityProviders");
    if (it == reply.end()) {
        KVTLogger::LogWarning(
            "[KVTAuth] Response content dictionary has no linked providers list key");
        KVTLogger::LogWarning("[KVTAuth] Response providers list is empty or null");
        return;
    }
    if (!it->is_array() || it->empty()) {
        KVTLogger::LogWarning("[KVTAuth] Response providers list is empty or null");
        return;
    }
    bool sawApple = false;
    for (const auto& entry : *it) {
        if (!entry.is_object() || entry.empty()) {
            KVTLogger::LogWarning("[KVTAuth] Response provider has invalid dictionary");
            continue;
        }
        // An entry without a type reads as an empty text and is passed over here.
        if (TextField(entry, "ProviderType") != PROVIDER_APPLE) continue;
        sawApple = true;
        // A field missing from the entry empties the token held here. With just one of the three
        // gone, IsLoggedIntoAppleAuth turns false.
        appleIdentityToken = TextField(entry, "ProviderIdentityToken");
        appleAccessToken = TextField(entry, "ProviderAccessToken");
        appleRefreshToken = TextField(entry, "ProviderRefreshToken");
    }
    // Signed in here but no longer linked on the server: unlinked elsewhere.
    if (wasSignedIn && !sawApple) ClearAppleTokens();
}

// Sends the link request and returns whether it went out. Both early returns come before the
// sign-in callback is taken, so on false the caller still has it in its slot and can report the
// failure itself.
bool KVTAuthenticationManager::Link(const std::string& type, const std::string& identityToken,
                                    const std::string& accessToken, const std::string& refreshToken,
                                    const std::string& gamePlayerIDToSend) {
    const std::string qvId = GetQVID();
    if (qvId.empty()) {
        KVTLogger::LogError(kNoQvId);
        return false;
    }
    if (!HasValidSessionToken()) return false;
    StartRequestTimer();
    // Kept for the reply, which must know whether a provider was linked before this one; the field
    // itself changes on the next line.
    const std::string previousProviderToken = lastProviderIdentityToken_;
    lastProviderIdentityToken_ = identityToken;
    lastProviderType_ = type;
    // The callback now belongs to this request. A sign-in started meanwhile fills the slot anew
    // without disturbing it.
    SignInCallback callback =
        type == PROVIDER_APPLE ? std::move(appleSignInCallback) : std::move(googleSignInCallback);
    // A moved-from std::function has no promised state, so both slots are emptied explicitly. The
    // other provider's waiting callback is dropped as well.
    appleSignInCallback = nullptr;
    googleSignInCallback = nullptr;
    ordered_json providers = ordered_json::array();
    providers.push_back(GetProviderDataDict(PROVIDER_QUORVANT, qvId, std::nullopt, std::nullopt));
    providers.push_back(GetProviderDataDict(type, identityToken, accessToken, refreshToken));
    ordered_json body = ordered_json::object();
    body["AppId"] = quorvantServerAppIdSetting;
    // An empty argument stands for the current player id.
    body["GamePlayerId"] = gamePlayerIDToSend.empty() ? currGamePlayerID_ : gamePlayerIDToSend;
    body["SessionToken"] = currSessionToken_;
    body["LinkedIdentityProviders"] = std::move(providers);
    Send(quorvantLinkURL, body.dump(),
         [this, type, previousProviderToken, callback = std::move(callback)](
             const KVTRESTResponse& r) { OnLinkReply(r, type, previousProviderToken, callback); });
    // True says that the request was handed over; the outcome comes with OnLinkReply.
    return true;
}

void KVTAuthenticationManager::LinkAccountAuthToGameServer(const std::string& type,
                                                           const std::string& identityToken,
                                                           const std::string& accessToken,
                                                           const std::string& refreshToken,
                                                           const std::string& gamePlayerIDToSend) {
    Link(type, identityToken, accessToken, refreshToken, gamePlayerIDToSend);
}

// Compares the id in the reply with the current one. With A held, a reply of A confirms the link.
// A reply of B with no earlier provider moves the player to B at once. A reply of B with an
// earlier provider asks first, through BeginAccountSwitch.
void KVTAuthenticationManager::OnLinkReply(const KVTRESTResponse& r, const std::string& type,
                                           const std::string& previousProviderToken,
                                           SignInCallback callback) {
    const auto report = [this, &callback](bool success) {
        if (callback) callback(success, std::string(), GetRequestTime());
    };
    if (!Succeeded(r)) {
        report(false);
        return;
    }
    const json reply = json::parse(r.content, nullptr, false);
    if (reply.is_discarded()) {
        LogUnreadableReply(r.content, "link reply");
        return;
    }
    if (!reply.is_object() || !reply.contains("GamePlayerId")) {
        KVTLogger::LogError("[KVTAuth] Invalid response content dictionary");
        return;
    }
    const std::string newId = TextField(reply, "GamePlayerId");
    // Same player: success is reported and the latest cloud save is asked for, with no new login.
    if (newId == currGamePlayerID_) {
        report(true);
        if (auto* cloud = Cloud())
            cloud->LoadLatestCloud(KVTCloudSaveClientQVCloud::LoadCompletion());
        return;
    }
    // Remembered so that CancelAccountSwitch can return to it.
    const std::string prevId = currGamePlayerID_;
    if (!newId.empty()) currGamePlayerID_ = newId;
    const bool hadLinkedProvider = !previousProviderToken.empty();
    // The cloud client hears of the new id before any login that loads from it, and the flag tells
    // it whether a switch is about to be asked for.
    if (auto* cloud = Cloud()) cloud->OnGamePlayerIDChanged(hadLinkedProvider);
    if (!hadLinkedProvider) {
        // The session was made for the old id, and LoginToGameServer does nothing while one is
        // held.
        ClearSessionToken();
        LoginToGameServer(true, nullptr);
        report(true);
        return;
    }
    // No report here: the callback goes along and is called when the switch is accepted or
    // cancelled.
    BeginAccountSwitch(type, prevId, std::move(callback));
}

// Changes nothing in the manager; the callers clear their own fields. The callback runs on any
// answer, refused or not, and is not called when no request goes out.
void KVTAuthenticationManager::UnlinkAccountAuthToGameServer(const std::string& type,
                                                             const std::string& identityToken,
                                                             const std::string& accessToken,
                                                             const std::string& refreshToken,
                                                             std::function<void()> callback) {
    const std::string qvId = GetQVID();
    if (qvId.empty()) {
        KVTLogger::LogError(kNoQvId);
        return;
    }
    if (!HasValidSessionToken()) return;
    ordered_json providers = ordered_json::array();
    providers.push_back(GetProviderDataDict(PROVIDER_QUORVANT, qvId, std::nullopt, std::nullopt));
    // Without an identity token the list holds just the player's own entry.
    if (!identityToken.empty())
        providers.push_back(GetProviderDataDict(type, identityToken, accessToken, refreshToken));
    ordered_json body = ordered_json::object();
    body["AppId"] = quorvantServerAppIdSetting;
    body["GamePlayerId"] = currGamePlayerID_;
    body["SessionToken"] = currSessionToken_;
    body["LinkedIdentityProviders"] = std::move(providers);
    // The body is already text at this point, so a caller may clear its tokens as soon as this
    // returns.
    Send(quorvantUnlinkURL, body.dump(), [callback = std::move(callback)](const KVTRESTResponse&) {
        if (callback) callback();
    });
}

// [SECTION] account switch

void KVTAuthenticationManager::BeginAccountSwitch(const std::string& type,
                                                  const std::string& prevId,
                                                  SignInCallback callback) {
    // Stored before the prompt opens, since the prompt may answer within the call.
    pendingAccountSwitchInfo = PendingAccountSwitchInfo{type, prevId, std::move(callback)};
    // With nobody to ask, the player stays with the old account.
    if (!accountSwitchPromptCallback) {
        CancelAccountSwitch();
        return;
    }
    const auto alive = alive_.Watch();
    // A second answer does no harm: after the first, no switch is pending and both methods return
    // at once.
    accountSwitchPromptCallback([this, alive](bool accepted) {
        if (alive.expired()) return;
        if (accepted)
            AcceptAccountSwitch();
        else
            CancelAccountSwitch();
    });
}

// The new player id was already taken over in OnLinkReply. What is left is to drop the old
// player's local data through the hooks and then log in, which loads the new player's save; the
// reverse order could wipe what was just loaded.
void KVTAuthenticationManager::AcceptAccountSwitch() {
    if (!pendingAccountSwitchInfo) return;
    if (auto* cloud = Cloud()) cloud->OnAccountSwitchAccepted();
    if (hooks.resetPlayerAccountData) hooks.resetPlayerAccountData();
    if (hooks.clearCurrDeal) hooks.clearCurrDeal();
    if (hooks.showPlayMenu) hooks.showPlayMenu();
    SignInCallback callback = std::move(pendingAccountSwitchInfo->completionCallback);
    if (callback) callback(true, std::string(), GetRequestTime());
    pendingAccountSwitchInfo.reset();
    // In milliseconds and not below 0: a start at 10.5 s and a clock at 12.0 s give 1500.
    accountSwitchTimeInMS =
        static_cast<float>(std::max(0.0, (ClockSeconds() - accountSwitchTimeBegan) * 1000.0));
    // Ends the old player's session, so that the login below is really sent.
    ClearSessionToken();
    const auto alive = alive_.Watch();
    LoginToGameServer(true, [this, alive](KVTCloudLoadResult result) {
        // The report is optional, and its callback is looked up when the load ends, not when the
        // login starts.
        if (alive.expired() || !onAccountSwitchInitialLoadResult) return;
        onAccountSwitchInitialLoadResult(result == KVTCloudLoadResult::DataLoadedSuccessfully,
                                         CloudLoadResultName(result));
    });
}

// Undoes what OnLinkReply did: signs out of the provider just tried, goes back to the former id
// and logs in under it.
void KVTAuthenticationManager::CancelAccountSwitch() {
    if (!pendingAccountSwitchInfo) return;
    // Taken out and reset first, so that anything called below that cancels again finds nothing
    // pending.
    PendingAccountSwitchInfo pending = std::move(*pendingAccountSwitchInfo);
    pendingAccountSwitchInfo.reset();
    // False keeps this local: no unlink request is sent for the account.
    if (pending.providerType == PROVIDER_APPLE)
        LogOutAppleAuth(false);
    else
        LogOutGoogleAuth(false);
    if (!pending.prevGamePlayerID.empty()) currGamePlayerID_ = pending.prevGamePlayerID;
    if (auto* cloud = Cloud()) {
        // False here, as no switch follows this change of id.
        cloud->OnGamePlayerIDChanged(false);
        cloud->OnAccountSwitchCancelled();
    }
    ClearSessionToken();
    // Loads no cloud save, because the local game was not reset and is still the old player's.
    LoginToGameServer(false, nullptr);
    // Called last, when the former id is back and its login has been started.
    if (pending.completionCallback)
        pending.completionCallback(false, "Account switch canceled", GetRequestTime());
}

// [SECTION] sign-in accounts

bool KVTAuthenticationManager::IsLoggedIntoAppleAuth() const {
    // All three tokens are needed; a partial set counts as signed out.
    return !appleIdentityToken.empty() && !appleAccessToken.empty() && !appleRefreshToken.empty();
}

// The callback waits in its slot until Link takes it along or OnGoogleSignInResult reports a
// failure. In the editor, with sign-in off, it is answered at once and nothing is stored.
void KVTAuthenticationManager::AttemptGoogleAuthLogin(bool silently, Result callback,
                                                      SwitchPrompt prompt) {
    if (runsInEditor && !googleSignInEnabledInEditor) {
        if (callback) callback(false, GOOGLE_SIGN_IN_OFF_IN_EDITOR_REASON, 0.0f);
        return;
    }
    googleSignInCallback = std::move(callback);
    // Used only if the link's reply names another player while a provider was linked before.
    accountSwitchPromptCallback = std::move(prompt);
    // The sign-in bridge is static and can outlast this manager, so its answer is checked like a
    // network reply.
    const auto alive = alive_.Watch();
    KVTAndroidGoogleSignIn::StartGoogleSignInFlowAndroid(
        googleSignInWebClientID, silently,
        [this, alive](bool success, const std::string& userId, const std::string& token,
                      const std::string& reason) {
            if (!alive.expired()) OnGoogleSignInResult(success, userId, token, reason);
        });
}

void KVTAuthenticationManager::OnGoogleSignInResult(bool success, const std::string& userId,
                                                    const std::string& identityToken,
                                                    const std::string& failureReason) {
    // Empties the slot before the call, so the callback can start a new sign-in and its callback
    // is not wiped afterwards.
    const auto report = [this](bool ok, const std::string& message) {
        SignInCallback callback = std::move(googleSignInCallback);
        googleSignInCallback = nullptr;
        if (callback) callback(ok, message, GetRequestTime());
    };
    if (!success) {
        // A failed sign-in also ends an earlier one. The unlink comes before the clearing, which
        // would empty the tokens it sends.
        if (!googleIdentityToken.empty())
            UnlinkAccountAuthToGameServer(PROVIDER_GOOGLE, googleSignedIdentityToken,
                                          googleAccessToken, googleRefreshToken, nullptr);
        ClearGoogleFields();
        report(false, failureReason);
        return;
    }
    // Emptied first, so a token whose payload cannot be read does not keep the former account's
    // subject.
    googleIdentityToken.clear();
    // A payload with "sub" set to "42" leaves "42" in googleIdentityToken, while the whole signed
    // token goes to its own field.
    if (const auto payload = KVTUtil::GetJsonWebTokenPayloadDictionary(identityToken)) {
        const auto sub = payload->find("sub");
        if (sub != payload->end() && sub->is_string())
            googleIdentityToken = sub->get<std::string>();
    }
    googleSignedIdentityToken = identityToken;
    googleUserId = userId;
    // This sign-in brings an identity token only. Old access and refresh tokens must not be sent
    // with it, and without them the entry has RemoteAuth false.
    googleAccessToken.clear();
    googleRefreshToken.clear();
    // The server checks the signed token itself, not only the subject claim.
    // Success is reported by the link's reply; a link that cannot go out fails.
    if (!Link(PROVIDER_GOOGLE, googleSignedIdentityToken, googleAccessToken, googleRefreshToken,
              {}))
        report(false, LINK_NOT_SENT_REASON);
}

// Opens Apple's sign-in page and returns. The answer comes later as a link to
// HandleAppleSignInUrl, or CheckPendingLoginState gives up waiting.
void KVTAuthenticationManager::AttemptAppleAuthLogin(Result callback, SwitchPrompt prompt) {
    appleSignInCallback = std::move(callback);
    accountSwitchPromptCallback = std::move(prompt);
    StartRequestTimer();
    // New for each attempt, so an answer to an earlier one no longer matches.
    appleSignInState = NewGuid();
    // The parts are joined as they stand, with no escaping, so the configured client id and
    // redirect address must already be fit for a URL.
    const std::string url = appleAuthorizationEndpoint + "/auth/authorize?" +
                            "response_type=code&" + "response_mode=form_post&" +
                            "client_id=" + appleSignInAndroidClientID + "&" +
                            "redirect_uri=" + appleSignInRedirectURL + "&" + "scope=name%20email&" +
                            "state=" + appleSignInState;
    if (auto* opener = Platform::KVTIUrlOpener::Instance()) opener->OpenURL(url);
    waitingforAppleSignInOnAndroid = true;
}

void KVTAuthenticationManager::ReportApple(bool success, const std::string& message) {
    SignInCallback callback = std::move(appleSignInCallback);
    appleSignInCallback = nullptr;
    if (callback) callback(success, message, GetRequestTime());
}

// Takes the link that ends an Apple sign-in. Links of another kind, or with another state, return
// with the wait still on, so the right answer can yet arrive.
void KVTAuthenticationManager::HandleAppleSignInUrl(std::string_view url) {
    if (!waitingforAppleSignInOnAndroid) return;
    const auto fields = KVTLinkManager::ParseUrlQueryString(url);
    const auto get = [&fields](const char* key) {
        const auto it = fields.find(key);
        return it == fields.end() ? std::string() : it->second;
    };
    if (fields.find("applecallback") == fields.end()) return;
    const std::string code = get("code"), state = get("state");
    // The test for an empty state matters: without it, a link carrying no state would equal an
    // empty one held here.
    if (appleSignInState.empty() || !SameText(state, appleSignInState)) {
        // Not the answer to the authorisation this app opened.
        KVTLogger::LogWarning("[KVTAuth] Apple sign-in callback ignored: its state does not match");
        return;
    }
    // The state serves once; the same link delivered again stops at the first check.
    waitingforAppleSignInOnAndroid = false;
    appleSignInState.clear();
    const std::string access = get("access_token"), refresh = get("refresh_token"),
                      identity = get("identity_token");
    // The three tokens count only together. If one is absent, none is stored and those held before
    // are cleared too.
    if (access.empty() || refresh.empty() || identity.empty()) {
        KVTLogger::LogError("[KVTAuth] Apple sign-in callback was invalid, code: " + code +
                            " state: " + state);
        ClearAppleTokens();
        ReportApple(false, code + " " + state);
        return;
    }
    appleAccessToken = access;
    appleRefreshToken = refresh;
    appleIdentityToken = identity;
    // Success is reported by the link's reply; a link that cannot go out fails.
    if (!Link(PROVIDER_APPLE, appleIdentityToken, appleAccessToken, appleRefreshToken, {}))
        ReportApple(false, LINK_NOT_SENT_REASON);
}

// Gives the answering link a last stretch of time. If HandleAppleSignInUrl has taken it by then,
// the flag is down and the timer does nothing; otherwise the attempt fails and a later link is
// ignored. Without a timer manager the wait simply goes on.
void KVTAuthenticationManager::CheckPendingLoginState() {
    auto* timers = Timer::KVTTimerManager::instance();
    if (!timers) return;
    const auto alive = alive_.Watch();
    timers->StartCountdownTimer(NUM_SECONDS_TO_WAIT_FOR_DEEPLINK_PROCESSING,
                                [this, alive](Timer::KVTTimerBase&) {
                                    if (alive.expired() || !waitingforAppleSignInOnAndroid) return;
                                    waitingforAppleSignInOnAndroid = false;
                                    appleSignInState.clear();
                                    ClearAppleTokens();
                                    ReportApple(false, "App foregrounded");
                                });
}

// The unlink request must come before the fields are cleared, since it sends them. The plug-in's
// own sign-out runs in either case.
void KVTAuthenticationManager::LogOutGoogleAuth(bool unlinkAuthServer) {
    if (unlinkAuthServer && !googleIdentityToken.empty())
        UnlinkAccountAuthToGameServer(PROVIDER_GOOGLE, googleSignedIdentityToken, googleAccessToken,
                                      googleRefreshToken, nullptr);
    ClearGoogleFields();
    KVTAndroidGoogleSignIn::StartGoogleSignOutFlowAndroid();
}

// Same order as for Google, but with no plug-in to sign out of. The user id is cleared separately
// because ClearAppleTokens leaves it.
void KVTAuthenticationManager::LogOutAppleAuth(bool unlinkAuthServer) {
    if (unlinkAuthServer && IsLoggedIntoAppleAuth())
        UnlinkAccountAuthToGameServer(PROVIDER_APPLE, appleIdentityToken, appleAccessToken,
                                      appleRefreshToken, nullptr);
    appleUserId.clear();
    ClearAppleTokens();
}

// A last provider that is neither of the two, or none, leaves everything as it is.
void KVTAuthenticationManager::LogOutOfCurrProvider() {
    if (lastProviderType_ == PROVIDER_APPLE)
        LogOutAppleAuth(true);
    else if (lastProviderType_ == PROVIDER_GOOGLE)
        LogOutGoogleAuth(true);
}

// Clears the tokens but not the user id, unlike ClearGoogleFields.
void KVTAuthenticationManager::ClearAppleTokens() {
    appleIdentityToken.clear();
    appleAccessToken.clear();
    appleRefreshToken.clear();
}

void KVTAuthenticationManager::ClearGoogleFields() {
    googleUserId.clear();
    googleIdentityToken.clear();
    googleSignedIdentityToken.clear();
    googleAccessToken.clear();
    googleRefreshToken.clear();
}

// [SECTION] queries and setters

System::TimeSpan KVTAuthenticationManager::GetTimeWithoutSignIn() const {
    // While signed in the stored sign-out time is out of date, so it is not used.
    if (IsLoggedIn()) return System::TimeSpan::Zero();
    return KVTDateTime::UtcNow() - timeOfSignOut;
}

void KVTAuthenticationManager::StartRequestTimer() {
    startRequestTime = KVTDateTime::UtcNow();
}

float KVTAuthenticationManager::GetRequestTime() const {
    const double seconds = (KVTDateTime::UtcNow() - startRequestTime).TotalSeconds();
    // The wall clock can be set back during a request: a start at 10:00:05 and an end at 10:00:02
    // give 0, not -3.
    return seconds < 0.0 ? 0.0f : static_cast<float>(seconds);
}

// The steady clock counts from an arbitrary point, so only differences mean something, and
// accountSwitchTimeBegan has to come from this same clock.
double KVTAuthenticationManager::ClockSeconds() const {
    if (clockSeconds) return clockSeconds();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// makeGuid, when set, supplies the ids, which makes them predictable for a caller that needs that.
std::string KVTAuthenticationManager::NewGuid() const {
    return makeGuid ? makeGuid() : Platform::RandomUuid();
}

// Records the time only; the tokens are cleared by the log-out methods.
void KVTAuthenticationManager::OnSignOut() {
    timeOfSignOut = KVTDateTime::UtcNow();
}

void KVTAuthenticationManager::UpdateLastProviderInfo(const std::string& identityToken,
                                                      const std::string& providerType) {
    lastProviderIdentityToken_ = identityToken;
    lastProviderType_ = providerType;
}

// Forgets the player and both accounts. The player id stays empty until a login reply brings one
// or LoadMyData makes a new one.
void KVTAuthenticationManager::ResetAccountData() {
    currGamePlayerID_.clear();
    currSessionToken_.clear();
    // The earliest possible time lets the next DoUpdate log in without waiting out the interval.
    lastLoginAttemptDateTime = System::DateTime::MinValue();
    ClearGoogleFields();
    appleUserId.clear();
    ClearAppleTokens();
    lastProviderIdentityToken_.clear();
    lastProviderType_.clear();
    // Written at once, so the old tokens do not stay on disk until the next SaveMyData.
    SaveTokens();
}

// The platform is added only for a signed-in player. With both accounts present Apple is the one
// named.
void KVTAuthenticationManager::PopulatePlayerData(KVTPlayerData& data) const {
    const bool signedIn = IsLoggedIn();
    data["parameter_cloud_signed_in"] = signedIn;
    data["cloud_player_id"] = currGamePlayerID_;
    if (signedIn)
        data["parameter_cloud_save_platform"] =
            std::string(IsLoggedIntoAppleAuth() ? PROVIDER_APPLE : PROVIDER_GOOGLE);
}

}  // namespace KVT::Common
