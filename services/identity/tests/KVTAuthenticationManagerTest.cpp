// The identity manager against a game server on the loopback address that
// answers login, link and unlink as each test scripts, with the platform
// sign-in answering from a worker thread through the bridge.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "foundations/dispatch/KVTThreadManager.h"
#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/tests/StorageTestSupport.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTTimerManager.h"
#include "platform/crypto/KVTCrypto.h"
#include "platform/tests/recorders/RecordingGoogleSignInPlugin.h"
#include "platform/tests/recorders/RecordingUrlOpener.h"
#include "services/identity/KVTAndroidGoogleSignIn.h"
#include "services/identity/KVTAuthenticationManager.h"
#include "services/identity/KVTIdentityTokenFile.h"
#include "services/rest/KVTNetworkingManager.h"
#include "services/rest/tests/ScriptedHttpServer.h"

namespace {

using KVT::Common::KVTAuthenticationManager;
using KVT::Common::KVTCloudLoadResult;
using KVT::Common::KVTPlayerPrefs;
using nlohmann::json;
using Services::Testing::RecordedRequest;
using Services::Testing::ScriptedReply;
namespace fs = std::filesystem;

// A game player id of the server's choosing and its session token.
std::string LoginReply(const std::string& id, const std::string& token, json providers = nullptr) {
    // Without providers the key is left out altogether, which differs from sending an empty list:
    // the Apple sign-out test depends on a list that is present but lacks APPLE.
    json reply = {{"GamePlayerId", id}, {"SessionToken", token}};
    if (!providers.is_null()) reply["LinkedIdentityProviders"] = std::move(providers);
    return reply.dump();
}

// An unsigned token whose payload names the subject.
std::string TokenFor(const std::string& sub) {
    // Makes the URL-safe form of Base64 that signed tokens use: '+' becomes '-', '/' becomes '_'
    // and the '=' padding is dropped.
    const auto part = [](const std::string& text) {
        std::string b64 = KVT::Platform::Base64Encode(text);
        for (char& c : b64) c = c == '+' ? '-' : c == '/' ? '_' : c;
        while (!b64.empty() && b64.back() == '=') b64.pop_back();
        return b64;
    };
    // Joins header, payload and signature with dots. TokenFor("sub-123") carries {"sub":"sub-123"}
    // in the middle part, which is where the manager gets the subject it keeps as identity token.
    return part(R"({"alg":"none"})") + "." + part(json{{"sub", sub}}.dump()) + ".sig";
}

class Kept : public KVTAuthenticationManager {
protected:
    // Without this OnCreated returns false, as the presence test shows with a plain manager, and
    // MakeManager would fail its expectation.
    bool KeepsManagerAfterCreation() const override { return true; }
};

// One reported sign-in result. The elapsed seconds that come with it are left out, since they
// depend on the run.
struct Outcome {
    bool success;
    std::string message;
};

// Runs the real HTTP client against the scripted server. Replies and plugin answers arrive only
// while a test pumps, so a state can be checked between starting a request and getting its reply.
class Identity : public StorageTest::StorageEnvironment {
protected:
    // The manager is made last: it needs the storage folder, the clock, the networking and the
    // platform hooks in place. The login reply is scripted before it, so any login finds an
    // answer.
    void SetUp() override {
        StorageEnvironment::SetUp();
        KVT::Common::KVTDateTime::SetUtcSourceForTests([this] { return now; });
        networking = std::make_unique<KVT::Common::KVTNetworkingManager>(&httpClient);
        KVT::Common::KVTAndroidGoogleSignIn::SetPlugin(&plugin);
        KVT::Platform::KVTIUrlOpener::SetInstance(&opener);
        server.Reply("/login", {200, LoginReply("player-1", "session-1")});
        auth = MakeManager();
    }
    // The manager goes first, while everything it may use is still there. The process-wide plugin,
    // opener and clock are then cleared so that nothing refers to this fixture after the test.
    void TearDown() override {
        auth.reset();
        KVT::Platform::KVTIUrlOpener::SetInstance(nullptr);
        KVT::Common::KVTAndroidGoogleSignIn::SetPlugin(nullptr);
        networking.reset();
        KVT::Common::KVTDateTime::SetUtcSourceForTests({});
        StorageEnvironment::TearDown();
    }
    // LoadMyData comes last because loading from an empty store creates the player id and reads
    // the token file, so makeGuid and filesFolder must already be set.
    std::unique_ptr<Kept> MakeManager() {
        auto m = std::make_unique<Kept>();
        EXPECT_TRUE(m->OnCreated());
        m->quorvantServerAppIdSetting = "rummy-app";
        m->quorvantLoginURL = server.BaseUrl() + "/login";
        m->quorvantLinkURL = server.BaseUrl() + "/link";
        m->quorvantUnlinkURL = server.BaseUrl() + "/unlink";
        m->googleSignInWebClientID = "web-client";
        m->appleSignInAndroidClientID = "apple-client";
        m->appleSignInRedirectURL = "https://example.test/apple";
        m->filesFolder = folder;
        m->hooks.qvxid = [] { return std::string("qvx-1"); };
        // The first call gives 00000001-aaaa-4aaa-8aaa-aaaaaaaaaaaa, the next 00000002 and so on.
        // The first group keeps its eight digits for up to nine ids in one test.
        m->makeGuid = [this] {
            return "0000000" + std::to_string(++guids) + "-aaaa-4aaa-8aaa-aaaaaaaaaaaa";
        };
        KVTPlayerPrefs empty;
        m->LoadMyData(empty);
        return m;
    }
    template <typename Pred>
    bool PumpUntil(Pred done) {
        // The 30 seconds only keep a broken test from hanging; a passing one leaves as soon as the
        // condition holds. The real steady clock is used because now stands still unless a test
        // moves it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Both pumps are needed: this one delivers finished HTTP replies, and the next runs
            // what worker threads have posted for the main thread, such as the plugin's answers.
            httpClient.Update();
            threads.DoUpdate(KVT::Common::KVTTimeVals::ZERO);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Waits until the server has had `count` requests and every reply arrived.
    void Settle(std::size_t count) {
        // The count covers the whole test, so callers pass a total and not the number of new
        // requests. A request that has reached the server may still lack its reply, hence the
        // second wait for the client to have nothing pending. A failed assertion here leaves just
        // this helper, not the calling test.
        ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() >= count; }));
        ASSERT_TRUE(PumpUntil([&] { return httpClient.PendingCount() == 0; }));
    }
    // Returns copies in the order of arrival, so at(0) is the first request to that path and
    // back() the latest.
    std::vector<RecordedRequest> At(const std::string& path) {
        std::vector<RecordedRequest> out;
        for (auto& r : server.Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    // Returns when a session token is held, so the scripted reply must contain one. If an old
    // token is still held it returns at once, before the new reply, so clear that token first.
    void LogIn() {
        auth->LoginToGameServer(false, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return auth->HasValidSessionToken(); }));
    }
    // The callback keeps a pointer to the fixture and appends to outcomes. The vector's size
    // therefore also shows whether a result came twice or not at all.
    KVTAuthenticationManager::Result Record() {
        return [this](bool ok, const std::string& message, float) {
            outcomes.push_back({ok, message});
        };
    }

    KVT::System::DateTime now{2026, 3, 2, 12, 0, 0, KVT::System::DateTimeKind::Utc};
    int guids = 0;
    Services::Testing::ScriptedHttpServer server;
    // Declared before networking and auth, which use it, so it is also destroyed after them.
    Engine::Net::HttpClient httpClient;
    std::unique_ptr<KVT::Common::KVTNetworkingManager> networking;
    KVT::Common::KVTThreadManager threads;
    KVT::Platform::RecordingGoogleSignInPlugin plugin;
    KVT::Platform::RecordingUrlOpener opener;
    std::unique_ptr<Kept> auth;
    std::vector<Outcome> outcomes;
};

TEST_F(Identity, AFreshInstallLogsInWithANewGuidSentTwiceAndKeepsTheServersSession) {
    EXPECT_EQ(auth->currGamePlayerID(), "00000001-aaaa-4aaa-8aaa-aaaaaaaaaaaa");
    std::optional<KVTCloudLoadResult> loaded;
    auth->LoginToGameServer(true, [&](KVTCloudLoadResult r) { loaded = r; });
    EXPECT_TRUE(auth->isLoggingIn());
    // Dropped because the first login is still running; the request count of one below confirms
    // it.
    auth->LoginToGameServer(true, nullptr);  // one login at a time
    ASSERT_TRUE(PumpUntil([&] { return auth->HasValidSessionToken(); }));
    ASSERT_EQ(server.RequestCount(), 1u);
    const RecordedRequest sent = At("/login").at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    // The ordered variant keeps the keys as they were sent. The plain json type would sort them,
    // and the comparison of the order would mean nothing.
    const auto body = nlohmann::ordered_json::parse(sent.body);
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"AppId", "GamePlayerId", "LinkedIdentityProviders",
                                              "PrivacyId", "BuildType"}));
    EXPECT_EQ(body["AppId"], "rummy-app");
    EXPECT_EQ(body["GamePlayerId"], "00000001-aaaa-4aaa-8aaa-aaaaaaaaaaaa");
    // On a fresh install the same new id serves as player id and as privacy id.
    EXPECT_EQ(body["PrivacyId"], body["GamePlayerId"]);
    EXPECT_EQ(body["BuildType"], "ANDROID");
    EXPECT_EQ(
        body["LinkedIdentityProviders"].dump(),
        R"([{"ProviderType":"QUORVANT","ProviderIdentityToken":"qvx-1","RemoteAuth":false}])");
    // The server's id replaces the one made locally, so later requests carry player-1.
    EXPECT_EQ(auth->currGamePlayerID(), "player-1");
    EXPECT_EQ(auth->currSessionToken(), "session-1");
    EXPECT_FALSE(auth->isLoggingIn());
    // No cloud client here: nothing is reported.
    EXPECT_FALSE(loaded.has_value());
}

TEST_F(Identity, WithoutACrossAppIdNothingIsSentAndTheNextFrameTriesAgain) {
    std::string qvx;
    // Captures by reference, so the assignment further down is what the manager sees at its next
    // update.
    auth->hooks.qvxid = [&] { return qvx; };
    auth->DoFirstUpdate();
    auth->DoUpdate(KVT::Common::KVTTimeVals::ZERO);
    // The skipped try leaves the attempt time untouched. This lets the next update log in at once,
    // without the sixty-second wait and without moving now.
    EXPECT_EQ(auth->lastLoginAttemptDateTime, KVT::System::DateTime::MinValue());
    qvx = "qvx-1";
    auth->DoUpdate(KVT::Common::KVTTimeVals::ZERO);
    Settle(1);
    EXPECT_TRUE(auth->HasValidSessionToken());
}

TEST_F(Identity, ALoginWithoutSessionTokenIsRetriedOnlyAfterMoreThanSixtySeconds) {
    // The reply names a player but holds no token, so the attempt is over while the manager still
    // has no session.
    server.Reply("/login", {200, R"({"GamePlayerId":"player-1"})"});
    auth->DoFirstUpdate();
    Settle(1);
    EXPECT_FALSE(auth->HasValidSessionToken());
    // Exactly 60 seconds is not enough; the extra second makes 61 and lets the next update try
    // again.
    now = now + KVT::System::TimeSpan::FromSeconds(60);
    auth->DoUpdate(KVT::Common::KVTTimeVals::ZERO);
    EXPECT_FALSE(auth->isLoggingIn());
    now = now + KVT::System::TimeSpan::FromSeconds(1);
    auth->DoUpdate(KVT::Common::KVTTimeVals::ZERO);
    EXPECT_TRUE(auth->isLoggingIn());
    Settle(2);
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(Identity, UnreadableOrRefusedLoginRepliesFailWithoutASession) {
    // Covers an empty body, text that is not JSON, JSON of the wrong type, an object without
    // fields, a server error and, last, a slow reply with a player id but no token.
    const std::vector<ScriptedReply> replies = {
        {200, ""},
        {200, "not json"},
        {200, "[]"},
        {200, "{}"},
        {500, R"({"errorCode":"Boom"})"},
        {200, R"({"GamePlayerId":"p"})", "application/json", std::chrono::milliseconds(300)},
    };
    for (std::size_t i = 0; i < replies.size(); ++i) {
        SCOPED_TRACE(i);
        server.Reply("/login", replies[i]);
        std::optional<KVTCloudLoadResult> loaded;
        // The clock does not move between rounds, yet each call sends a login: the sixty-second
        // wait holds for the manager's own retries in DoUpdate, not for a direct call.
        auth->LoginToGameServer(true, [&](KVTCloudLoadResult r) { loaded = r; });
        // Waits on the running flag because no session will come. The flag has to be cleared on
        // each kind of failure, or the next round's login would be dropped.
        ASSERT_TRUE(PumpUntil([&] { return !auth->isLoggingIn(); }));
        EXPECT_FALSE(auth->HasValidSessionToken());
        // The first five replies must report RestRequestFailed. For the sixth only the missing
        // session is checked, not what the callback got.
        if (i < 5) {
            ASSERT_TRUE(loaded.has_value());
            EXPECT_EQ(*loaded, KVTCloudLoadResult::RestRequestFailed);
        }
    }
}

TEST_F(Identity, AReplyThatTheDataWasDeletedWipesTheGameWithoutSaving) {
    // The status alone does not trigger the wipe; the errorCode in the body has to match too, as
    // the second 403 below shows.
    server.Reply("/login", {403, R"({"errorCode":"GDPRDeletion"})"});
    std::vector<std::string> calls;
    auth->hooks.deleteGameDataWithoutSaving = [&] { calls.push_back("delete"); };
    auth->hooks.showDeleteMyDataFinal = [&] { calls.push_back("final"); };
    std::optional<KVTCloudLoadResult> loaded;
    auth->LoginToGameServer(false, [&](KVTCloudLoadResult r) { loaded = r; });
    ASSERT_TRUE(PumpUntil([&] { return loaded.has_value(); }));
    EXPECT_EQ(*loaded, KVTCloudLoadResult::RestRequestFailed);
    // The order counts: the data is deleted before the final notice is shown, so the notice never
    // stands over a game that still has it.
    EXPECT_EQ(calls, (std::vector<std::string>{"delete", "final"}));

    // Another 403 only fails.
    calls.clear();
    server.Reply("/login", {403, R"({"errorCode":"Forbidden"})"});
    loaded.reset();
    auth->LoginToGameServer(false, [&](KVTCloudLoadResult r) { loaded = r; });
    ASSERT_TRUE(PumpUntil([&] { return loaded.has_value(); }));
    EXPECT_TRUE(calls.empty());
}

TEST_F(Identity, AFirstGoogleLinkToAnotherPlayerAdoptsItAndLogsInAgainThenReportsSuccess) {
    LogIn();
    server.Reply("/link", {200, R"({"GamePlayerId":"player-2"})"});
    // Scripted before the sign-in because the manager logs in again by itself as soon as the link
    // reply names another player.
    server.Reply("/login", {200, LoginReply("player-2", "session-2")});
    // The false asks for a sign-in that is not silent. No account-switch prompt is passed, as the
    // first link adopts the other player without asking.
    auth->AttemptGoogleAuthLogin(false, Record(), nullptr);
    ASSERT_EQ(plugin.starts.size(), 1u);
    EXPECT_EQ(plugin.starts[0].webClientId, "web-client");
    // The answer comes from another thread and takes effect only when PumpUntil runs the posted
    // work.
    plugin.AnswerFromWorker(true, "google-user", TokenFor("sub-123"), "");
    ASSERT_TRUE(PumpUntil([&] { return !outcomes.empty(); }));
    EXPECT_TRUE(outcomes[0].success);
    EXPECT_EQ(auth->currGamePlayerID(), "player-2");
    EXPECT_TRUE(auth->IsLoggedIntoGoogleAuth());
    // Only the subject read from the token's payload is kept as identity token, while the link
    // request below sends the whole token.
    EXPECT_EQ(auth->GetGoogleIdentityToken(), "sub-123");
    EXPECT_EQ(auth->GetGoogleUserId(), "google-user");
    // The link carries the signed token, not only its subject.
    const auto link = json::parse(At("/link").at(0).body);
    // The link still goes out under the old player and session; player-2 is taken over only from
    // its reply.
    EXPECT_EQ(link["GamePlayerId"], "player-1");
    EXPECT_EQ(link["SessionToken"], "session-1");
    // Entry 0 is the QUORVANT id that goes with the requests, so the account being linked is at
    // index 1.
    EXPECT_EQ(link["LinkedIdentityProviders"][1]["ProviderType"], "GOOGLE");
    EXPECT_EQ(link["LinkedIdentityProviders"][1]["ProviderIdentityToken"], TokenFor("sub-123"));
    EXPECT_EQ(auth->lastProviderType(), "GOOGLE");
    // Logged in again as the new player.
    ASSERT_TRUE(PumpUntil([&] { return auth->currSessionToken() == "session-2"; }));
    // The second login does not report again: the caller hears of the sign-in once.
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(Identity, AGoogleSignInWithoutAServerSessionFailsInsteadOfReportingSuccess) {
    // No LogIn came before, so there is no session to link with, although the platform sign-in
    // itself will succeed.
    auth->AttemptGoogleAuthLogin(true, Record(), nullptr);
    EXPECT_TRUE(plugin.starts.at(0).silently);
    plugin.AnswerFromWorker(true, "google-user", TokenFor("sub-123"), "");
    ASSERT_TRUE(PumpUntil([&] { return !outcomes.empty(); }));
    EXPECT_FALSE(outcomes[0].success);
    EXPECT_EQ(outcomes[0].message, KVTAuthenticationManager::LINK_NOT_SENT_REASON);
    // Nothing was sent, neither a link nor a login, so the failure was decided locally.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(Identity, TheEditorSwitchesStopLoginAndGoogleSignInOnlyInTheEditor) {
    struct Case {
        bool editor, authentication, google;
        bool loginSent, pluginStarted;
    };
    // In the editor each switch governs its own step: authentication the server login, google the
    // plugin. The last case has both off outside the editor, and both steps still run.
    for (const Case c :
         {Case{true, false, false, false, false}, Case{true, true, false, true, false},
          Case{true, false, true, false, true}, Case{false, false, false, true, true}}) {
        SCOPED_TRACE(testing::Message() << "editor " << c.editor << " authentication "
                                        << c.authentication << " google " << c.google);
        // The old manager is destroyed before the new one is made. Assigning directly would create
        // the second while the first is still registered as the instance.
        auth.reset();
        auth = MakeManager();
        // The server and the plugin keep counting across the cases, so each case looks at the
        // difference from its own start.
        const std::size_t sentBefore = server.RequestCount();
        const std::size_t startsBefore = plugin.starts.size();
        outcomes.clear();
        auth->runsInEditor = c.editor;
        auth->authenticationEnabledInEditor = c.authentication;
        auth->googleSignInEnabledInEditor = c.google;
        auth->LoginToGameServer(false, nullptr);
        EXPECT_EQ(auth->isLoggingIn(), c.loginSent);
        if (c.loginSent) Settle(sentBefore + 1);
        EXPECT_EQ(server.RequestCount() - sentBefore, c.loginSent ? 1u : 0u);
        auth->AttemptGoogleAuthLogin(false, Record(), nullptr);
        EXPECT_EQ(plugin.starts.size() - startsBefore, c.pluginStarted ? 1u : 0u);
        if (!c.pluginStarted) {
            // The refusal reaches the callback within the call, so no pumping is needed. A started
            // plugin is left unanswered and reports nothing here.
            ASSERT_EQ(outcomes.size(), 1u);
            EXPECT_FALSE(outcomes[0].success);
            EXPECT_EQ(outcomes[0].message,
                      KVTAuthenticationManager::GOOGLE_SIGN_IN_OFF_IN_EDITOR_REASON);
        }
    }
}

TEST_F(Identity, AFailedGoogleSignInUnlinksTheHeldAccountAndReportsThePluginsReason) {
    LogIn();
    // The link returns the same player, so the account is held without a switch and the failure
    // below has something to unlink.
    server.Reply("/link", {200, R"({"GamePlayerId":"player-1"})"});
    auth->AttemptGoogleAuthLogin(false, Record(), nullptr);
    plugin.AnswerFromWorker(true, "google-user", TokenFor("sub-1"), "");
    ASSERT_TRUE(PumpUntil([&] { return outcomes.size() == 1; }));
    EXPECT_TRUE(outcomes[0].success);
    server.Reply("/unlink", {200, "{}"});
    // A second sign-in while the Google account is still held; when it fails, that account is
    // given up as well.
    auth->AttemptGoogleAuthLogin(false, Record(), nullptr);
    plugin.AnswerFromWorker(false, "", "", "GetCredentialCancellationException");
    ASSERT_TRUE(PumpUntil([&] { return outcomes.size() == 2; }));
    EXPECT_FALSE(outcomes[1].success);
    EXPECT_EQ(outcomes[1].message, "GetCredentialCancellationException");
    // The local sign-out is done by the time the failure is reported. The unlink request reaches
    // the server on its own, so it is waited for separately.
    EXPECT_FALSE(auth->IsLoggedIntoGoogleAuth());
    ASSERT_TRUE(PumpUntil([&] { return At("/unlink").size() == 1; }));
    const auto unlink = json::parse(At("/unlink")[0].body);
    EXPECT_EQ(unlink["LinkedIdentityProviders"][1]["ProviderType"], "GOOGLE");
}

// An earlier link, then a link that finds another player: the prompt decides.
class AccountSwitch : public Identity {
protected:
    // Leaves each test at the open prompt: the link has answered with player-9, the decision
    // callback is stored and no result has been reported.
    void SetUp() override {
        Identity::SetUp();
        LogIn();
        // The earlier link makes the difference to the first-link test: with one on record, a link
        // that finds another player asks instead of adopting it. The provider of that link need
        // not be the same.
        auth->UpdateLastProviderInfo("earlier-token", "APPLE");
        server.Reply("/link", {200, R"({"GamePlayerId":"player-9"})"});
        auth->hooks.resetPlayerAccountData = [this] { calls.push_back("reset"); };
        auth->hooks.clearCurrDeal = [this] { calls.push_back("clearDeal"); };
        auth->hooks.showPlayMenu = [this] { calls.push_back("playMenu"); };
        // The manager hands over a callback that takes the answer. The test keeps it in decision
        // and calls it with true to accept or false to cancel.
        auth->AttemptGoogleAuthLogin(false, Record(), [this](std::function<void(bool)> decide) {
            decision = std::move(decide);
        });
        plugin.AnswerFromWorker(true, "google-user", TokenFor("sub-1"), "");
        EXPECT_TRUE(PumpUntil([&] { return static_cast<bool>(decision); }));
        EXPECT_TRUE(auth->pendingAccountSwitchInfo.has_value());
        // The other player's id is already in use while the prompt is open, so cancelling has to
        // put the old one back.
        EXPECT_EQ(auth->currGamePlayerID(), "player-9");
        EXPECT_TRUE(outcomes.empty());
    }
    std::function<void(bool)> decision;
    std::vector<std::string> calls;
};

TEST_F(AccountSwitch, CancellingRestoresThePreviousPlayerAndReportsTheCancellation) {
    // Scripted before the decision because cancelling starts a new login at once. The different
    // token, session-1b, shows that this is a new session and not the old one kept.
    server.Reply("/login", {200, LoginReply("player-1", "session-1b")});
    decision(false);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].success);
    EXPECT_EQ(outcomes[0].message, "Account switch canceled");
    // The id is restored within the decision call, while the new session arrives only with the
    // pumping below.
    EXPECT_EQ(auth->currGamePlayerID(), "player-1");
    EXPECT_FALSE(auth->IsLoggedIntoGoogleAuth());
    EXPECT_FALSE(auth->pendingAccountSwitchInfo.has_value());
    // Cancelling touches neither the account data nor the current deal, and it does not move to
    // the play menu.
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(PumpUntil([&] { return auth->currSessionToken() == "session-1b"; }));
}

TEST_F(AccountSwitch, AcceptingResetsTheAccountDataAndLogsInAsTheOtherPlayer) {
    server.Reply("/login", {200, LoginReply("player-9", "session-9")});
    // The start is 0.0 and the clock then reads 1.5, so the switch takes 1.5 seconds, reported as
    // 1500 milliseconds. Both are set before the decision, which ends the measurement.
    auth->SetAccountSwitchStartTime(0.0);
    auth->clockSeconds = [] { return 1.5; };
    decision(true);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].success);
    // The data is reset and the deal cleared before the play menu shows, so the menu cannot come
    // up with the previous player's game.
    EXPECT_EQ(calls, (std::vector<std::string>{"reset", "clearDeal", "playMenu"}));
    EXPECT_FLOAT_EQ(auth->AccountSwitchSignInTimeMilliseconds(), 1500.0f);
    EXPECT_EQ(auth->currGamePlayerID(), "player-9");
    EXPECT_TRUE(auth->IsLoggedIntoGoogleAuth());
    ASSERT_TRUE(PumpUntil([&] { return auth->currSessionToken() == "session-9"; }));
    // A late second decision changes nothing.
    decision(false);
    // The first decision used up the pending switch, so a repeated callback can neither report
    // again nor go back to player-1.
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(Identity, ALoginReplyWithoutAppleSignsTheAppleAccountOutLocally) {
    const json apple = json::array({{{"ProviderType", "APPLE"},
                                     {"ProviderIdentityToken", "a-id"},
                                     {"ProviderAccessToken", "a-acc"},
                                     {"ProviderRefreshToken", "a-ref"}}});
    // The login reply alone signs the Apple account in, with no Apple sign-in run on this device.
    server.Reply("/login", {200, LoginReply("player-1", "s", apple)});
    LogIn();
    EXPECT_TRUE(auth->IsLoggedIntoAppleAuth());
    EXPECT_EQ(auth->GetAppleIdentityToken(), "a-id");
    // The next login's list holds only other providers.
    auth->ClearSessionToken();
    // The entry "bad" is not an object and must be passed over without failing the login; the
    // GOOGLE entry has no tokens. What counts is that the list is there and has no APPLE entry.
    server.Reply("/login", {200, LoginReply("player-1", "s",
                                            json::array({"bad", {{"ProviderType", "GOOGLE"}}}))});
    // The session token was cleared above so that this waits for the new reply instead of
    // returning on the old token.
    LogIn();
    const auto body = json::parse(At("/login").back().body);
    // The account was still held when this request was built, so it went along; only the reply
    // signs it out.
    EXPECT_EQ(body["LinkedIdentityProviders"][1]["ProviderType"], "APPLE");
    // True for the Apple entry, whereas the QUORVANT entry in the first login test is sent with
    // false.
    EXPECT_EQ(body["LinkedIdentityProviders"][1]["RemoteAuth"], true);
    EXPECT_FALSE(auth->IsLoggedIntoAppleAuth());
}

TEST_F(Identity, TheAppleWebSignInAcceptsOnlyTheCallbackCarryingItsState) {
    LogIn();
    server.Reply("/link", {200, R"({"GamePlayerId":"player-1"})"});
    auth->AttemptAppleAuthLogin(Record(), nullptr);
    ASSERT_EQ(opener.opened.size(), 1u);
    const std::string& url = opener.opened[0];
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The state is left out because it is new for each sign-in.
    EXPECT_EQ(url.rfind("https://appleid.apple.com/auth/authorize?response_type=code&response_mode="
                        "form_post&client_id=apple-client&redirect_uri=https://example.test/apple&"
                        "scope=name%20email&state=",
                        0),
              0u)
        << url;
    // The state is the last parameter, so the rest of the address after the six characters of
    // "state=" is its value.
    const std::string state = url.substr(url.find("state=") + 6);
    const std::string tokens = "&access_token=acc&refresh_token=ref&identity_token=idt&code=c";
    // No callback marker, then a foreign state: both ignored, still waiting.
    auth->HandleAppleSignInUrl("rummy://open?code=c&state=" + state);
    // Carries the marker and all the tokens, so the wrong state is the only reason to ignore it.
    // The wait goes on, and the real callback can still arrive.
    auth->HandleAppleSignInUrl("rummy://open?appleCallback=1" + tokens + "&state=forged");
    EXPECT_TRUE(auth->waitingforAppleSignInOnAndroid);
    EXPECT_FALSE(auth->IsLoggedIntoAppleAuth());
    auth->HandleAppleSignInUrl("rummy://open?appleCallback=1" + tokens + "&state=" + state);
    EXPECT_FALSE(auth->waitingforAppleSignInOnAndroid);
    // The account is held as soon as the callback is accepted, before the server has confirmed the
    // link.
    EXPECT_TRUE(auth->IsLoggedIntoAppleAuth());
    EXPECT_TRUE(outcomes.empty()) << "success waits for the link's reply";
    ASSERT_TRUE(PumpUntil([&] { return !outcomes.empty(); }));
    EXPECT_TRUE(outcomes[0].success);
    const auto link = json::parse(At("/link").at(0).body);
    EXPECT_EQ(link["LinkedIdentityProviders"][1]["ProviderRefreshToken"], "ref");
}

TEST_F(Identity, AnAppleCallbackMissingATokenFailsWithCodeAndState) {
    auth->AttemptAppleAuthLogin(Record(), nullptr);
    const std::string state = opener.opened.at(0).substr(opener.opened[0].find("state=") + 6);
    // The marker is matched without regard to case and needs no value. The state is right but the
    // refresh and identity tokens are missing, so the sign-in ends as failed instead of being
    // ignored.
    auth->HandleAppleSignInUrl("rummy://x?applecallback&access_token=a&code=C&state=" + state);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].success);
    // The message joins the code and the state with a space, here "C " followed by the state taken
    // from the opened address.
    EXPECT_EQ(outcomes[0].message, "C " + state);
    EXPECT_FALSE(auth->IsLoggedIntoAppleAuth());
}

TEST_F(Identity, ResumingWithTheAppleAuthorisationStillOpenFailsAfterThreeSeconds) {
    // The delay after resuming runs on this timer manager, so it advances only through the updates
    // below and not with real time.
    KVT::Timer::KVTTimerManager timers;
    auth->AttemptAppleAuthLogin(Record(), nullptr);
    // Plays the app coming back to the front with no callback received. The pending sign-in is not
    // failed at once, which leaves the callback some time to arrive.
    auth->CheckPendingLoginState();
    // Steps one second at a time, at most five, and stops at the first result.
    for (int i = 0; i < 5 && outcomes.empty(); ++i) timers.DoUpdate({1.0f, 1.0f});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].success);
    EXPECT_EQ(outcomes[0].message, "App foregrounded");
    EXPECT_FALSE(auth->waitingforAppleSignInOnAndroid);
}

TEST_F(Identity, TokensStayOutOfTheSaveStoreInAnOwnerOnlyFileAndComeBackAtLoad) {
    LogIn();
    server.Reply("/link", {200, R"({"GamePlayerId":"player-1"})"});
    auth->AttemptGoogleAuthLogin(false, Record(), nullptr);
    plugin.AnswerFromWorker(true, "google-user", TokenFor("sub-7"), "");
    ASSERT_TRUE(PumpUntil([&] { return !outcomes.empty(); }));
    KVTPlayerPrefs store;
    auth->SaveMyData(store);
    const std::string text = store.Serialize();
    // Three values are looked for: the subject, the session token and the whole signed token. None
    // may be in the serialized store.
    EXPECT_EQ(text.find("sub-7"), std::string::npos);
    EXPECT_EQ(text.find("session-1"), std::string::npos);
    EXPECT_EQ(text.find(TokenFor("sub-7")), std::string::npos);
    // The key is present with an empty value. With nullopt as fallback, a missing key would not
    // compare equal to the empty string.
    EXPECT_EQ(store.GetString("AuthManagerGoogleIdentityToken", std::nullopt), std::string());
    EXPECT_EQ(store.GetString("AuthManagerGoogleUserId", std::nullopt), std::string("google-user"));
    const fs::path file = fs::path(folder) / KVT::Common::KVTIdentityTokenFile::FILENAME;
    ASSERT_TRUE(fs::exists(file));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // Only the permission bits are compared: read and write for the owner, nothing for group or
    // others.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    std::ifstream in(file);
    const std::string tokens((std::istreambuf_iterator<char>(in)), {});
    // The session token is not kept in the token file either, so it exists in memory only.
    EXPECT_EQ(tokens.find("session-1"), std::string::npos);

    // Loads with the same store and folder, as the next start of the game would. OnCreated is not
    // called, so the fixture's manager stays the instance.
    auto again = std::make_unique<KVTAuthenticationManager>();
    again->filesFolder = folder;
    again->LoadMyData(store);
    EXPECT_EQ(again->currGamePlayerID(), "player-1");
    EXPECT_TRUE(again->IsLoggedIntoGoogleAuth());
    // The accounts come back but the session does not, so each start has to log in again.
    EXPECT_FALSE(again->HasValidSessionToken());
    EXPECT_EQ(again->lastProviderType(), "GOOGLE");
}

TEST_F(Identity, TheAnalyticsParametersAndTheDeletionWipe) {
    KVT::Common::KVTPlayerData data{{"parameter_cloud_save_platform", std::string("stale")}};
    auth->PopulatePlayerData(data);
    EXPECT_EQ(std::get<bool>(data.at("parameter_cloud_signed_in")), false);
    EXPECT_EQ(std::get<std::string>(data.at("cloud_player_id")), auth->currGamePlayerID());
    LogIn();
    // Records a sign-in in the history, so the last check shows that the reset keeps it and not
    // merely that it was empty.
    auth->OnSuccessfulSignIn();
    // Drops the player id together with the session, so a token cannot be left over for a player
    // that is gone.
    auth->ResetAccountData();
    EXPECT_TRUE(auth->currGamePlayerID().empty());
    EXPECT_FALSE(auth->HasValidSessionToken());
    EXPECT_TRUE(auth->HasEverLoggedIn()) << "the sign-in history stays";
}

TEST_F(Identity, ThePresenceTestSkipsAManagerThatGoesAwayAtCreation) {
    EXPECT_EQ(KVT::Common::KVTIAuthenticationManager::instance(), auth.get());
    // The kept manager has to go first, or it would still be the instance and make the feature
    // look available.
    auth.reset();
    EXPECT_FALSE(KVT::Common::KVTIAuthenticationManager::IsFeatureAvailable());
    KVTAuthenticationManager plain;
    EXPECT_FALSE(plain.OnCreated());
    EXPECT_FALSE(KVTAuthenticationManager::IsFeatureAvailable());
}

TEST_F(Identity, ASignInAnswerAfterTheManagerIsGoneIsDroppedAndASecondAnswerFindsNoCallback) {
    auth->AttemptGoogleAuthLogin(false, Record(), nullptr);
    // The sign-in is still open here. The answer below is queued for the main thread and must not
    // call into the destroyed manager.
    auth.reset();
    plugin.AnswerFromWorker(false, "", "", "late");
    threads.DoUpdate(KVT::Common::KVTTimeVals::ZERO);
    // The test's own callback is not called either: it went away with the manager that held it.
    EXPECT_TRUE(outcomes.empty());

    // The bridge alone: one answer reaches the callback on the main thread.
    std::vector<std::string> got;
    const auto mainThread = std::this_thread::get_id();
    // Calls the bridge without a manager, so the thread and the number of calls can be checked on
    // the callback alone.
    KVT::Common::KVTAndroidGoogleSignIn::StartGoogleSignInFlowAndroid(
        "id", false,
        [&](bool ok, const std::string& user, const std::string& token, const std::string& reason) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            got.push_back(std::to_string(ok) + "|" + user + "|" + token + "|" + reason);
        });
    plugin.AnswerFromWorker(false, "u", "t", "why");
    // The first answer takes the callback with it, so this one finds none, even though neither has
    // run on the main thread yet.
    plugin.AnswerFromWorker(true, "u2", "t2", "");
    EXPECT_TRUE(got.empty()) << "nothing runs off the main thread";
    threads.DoUpdate(KVT::Common::KVTTimeVals::ZERO);
    // The flag is written as a number, so the failed first answer reads 0|u|t|why. A second entry
    // starting with 1 would mean the callback had been used twice.
    EXPECT_EQ(got, (std::vector<std::string>{"0|u|t|why"}));
}

}  // namespace
