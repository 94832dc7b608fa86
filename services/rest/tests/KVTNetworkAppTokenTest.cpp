/*
 * Tests how signed requests obtain, share, refresh and lose their application token, against a
 * scripted local server and a clock that the tests set. The fixture points the manager's token
 * service at that server with a fixed nonce, so both the token request and the signature are
 * predictable. Most tests script the token reply, issue requests through Signed, then compare the
 * responses with what the server recorded. The number of calls to the token path shows whether a
 * token was reused or refreshed. The last test needs no server and checks how the identity
 * settings are read.
 */
#include "services/rest/KVTNetworkAppToken.h"

#include <gtest/gtest.h>

#include "engine/net/tests/LoopbackHttpServer.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "services/rest/KVTNetworkingManager.h"
#include "services/rest/tests/RESTTestFixture.h"
#include "services/rest/tests/ScriptedHttpServer.h"

using namespace KVT::Common;
using KVT::System::DateTime;
using KVT::System::DateTimeKind;
using Services::Testing::RecordedRequest;
using Services::Testing::RESTTestFixture;
using Services::Testing::ScriptedHttpServer;
using Services::Testing::ScriptedReply;
using Type = KVTRESTParameter::KVTParameterType;

namespace {

// The nonce is part of the signed text, so it has to be fixed for the expected signature to be a
// constant.
constexpr const char* kNonce = "00000000-0000-4000-8000-000000000001";
// Reference time for the expiry arithmetic: a token that expires at 06:00 has an hour left, of
// which the last minute is not used.
const DateTime kNow(2026, 12, 30, 5, 0, 0, DateTimeKind::Utc);

// The texts are inserted without JSON escaping, so they must not contain quotes or backslashes.
std::string TokenReply(const std::string& token, const std::string& expiresAt) {
    return "{\"token\":\"" + token + "\",\"expiresAt\":\"" + expiresAt + "\"}";
}

// A server clock that says what the test sets.
class FixedServerTime : public KVTServerTimeManager {
public:
    explicit FixedServerTime(DateTime t) : time(t) {}
    DateTime currentTime() const override { return time; }
    // Runs the action at once with the set time, so nothing waits for a time request.
    void PerformTimeDependentAction(TimeDependentAction action) override { action(time, true); }
    bool IsServerTimeAvailableAndTrusted() const override { return true; }
    void FetchLatestTime(TimeRequestCompleted callback) override {
        if (callback) callback(time, true);
    }
    bool HasEnoughTimePassedSinceLastServerTimeRequest(float) const override { return true; }
    // Public so that a test can move the server clock while the object is in use.
    DateTime time;
};

// Google Test builds a new fixture for each test, so recorded requests and the held token start
// empty every time.
class AppToken : public RESTTestFixture {
protected:
    AppToken() {
        KVT::Platform::KVTAppConfiguration config;
        // The identifiers and secret are given in mixed or upper case on purpose: the signing test
        // expects them lower-cased, "APP1" as "app1".
        config.SetString(KVTNetworkAppToken::BASE_URL_SETTING, server.BaseUrl());
        config.SetString(KVTNetworkAppToken::TOKEN_REQUEST_SETTING, "/v1/apptoken");
        config.SetString(KVTNetworkAppTokenAppIdentityIDs::APP_ID_SETTING, "APP1");
        config.SetString(KVTNetworkAppTokenAppIdentityIDs::SEMANTIC_VERSION_SETTING, "1.0.0");
        config.SetString(KVTNetworkAppTokenAppIdentityIDs::APP_SHARED_KEY_SETTING, "SharedKey1");
        config.SetString(KVTNetworkAppTokenAppIdentityIDs::SECRET_KEY_SETTING, "TestSecret");
        // Replaces the manager's token service before any request is made, so the first signed
        // request of a test has to fetch a token.
        manager->quorvantNetworkAppToken = KVTNetworkAppToken::FromConfiguration(config);
        manager->quorvantNetworkAppToken->defaultContext().nonceSource = [] { return kNonce; };
        server.Reply("/service", ScriptedReply{200, "served"});
        SetClock(kNow);
    }
    // The clock source is set through a static call and outlives the fixture, so it is cleared
    // here to keep a test's time from leaking into the next one.
    ~AppToken() override { KVTDateTime::SetUtcSourceForTests({}); }

    static void SetClock(DateTime utc) {
        // Captures the time by value, because the source is called long after the argument has
        // gone.
        KVTDateTime::SetUtcSourceForTests([utc] { return utc; });
    }
    // Replaces the earlier reply for the path; tests call it again midway to change how the next
    // refresh ends.
    void ReplyToken(int status, std::string body) {
        server.Reply("/v1/apptoken", ScriptedReply{status, std::move(body)});
    }
    // Issues signed requests to "/service" and waits for all their responses.
    std::vector<KVTRESTResponse> Signed(int count, std::vector<KVTRESTParameter> parameters = {}) {
        std::vector<KVTRESTResponse> responses;
        // All requests are issued before the pump runs, so with no valid token they are waiting
        // together when the token reply arrives.
        for (int i = 0; i < count; ++i) {
            KVTNetworkingManager::ExecuteAsyncQuorvantRESTRequest(
                KVTRESTMethod::GET, server.BaseUrl(), "/service",
                [&](const KVTRESTResponse& r) { responses.push_back(r); }, parameters, 60,
                KVTIdentityServiceEnvironment::DefaultForBuildEnvironment);
        }
        // Handlers write to the local vector by reference, so the wait covers the whole count. It
        // also holds when they have already run inside the call, as with refusals.
        EXPECT_TRUE(PumpUntil([&] { return static_cast<int>(responses.size()) == count; }));
        return responses;
    }
    std::vector<RecordedRequest> Requests(const std::string& path) {
        std::vector<RecordedRequest> out;
        for (auto& r : server.Requests()) {
            // Compares the path without its query; the token request's full target carries the
            // signed fields.
            if (r.path == path) out.push_back(r);
        }
        return out;
    }

    ScriptedHttpServer server;
};

}  // namespace

TEST_F(AppToken, TheTokenRequestIsSignedAndItsQueryInOrder) {
    ReplyToken(200, TokenReply("tok-1", "2026-12-30T06:00:00Z"));
    Signed(1);
    const auto token = Requests("/v1/apptoken");
    // Fatal on purpose: the lines below index the first element.
    ASSERT_EQ(token.size(), 1u);
    EXPECT_EQ(token[0].method, "GET");
    // Identifiers are lower-cased; the signature (worked out independently)
    // travels percent-encoded.
    EXPECT_EQ(token[0].target,
              "/v1/apptoken?applicationId=app1&semanticVersion=1.0.0&sharedKey=sharedkey1&nonce=" +
                  std::string(kNonce) +
                  "&signature=qnnTIylL%2F8OYdlfhV9KYKL0M2IEF%2Bjy%2Bgc0K2Q2nhs0%3D");
    // The raw signature contains '/', '+' and '=', which the target above carries as %2F, %2B and
    // %3D. The signed values are listed in the order of the query fields, and the key is the
    // lower-cased secret.
    EXPECT_EQ(KVTNetworkAppToken::AppTokenContext::GenerateIdentitySignature(
                  "testsecret", {"app1", "1.0.0", "sharedkey1", kNonce}),
              "qnnTIylL/8OYdlfhV9KYKL0M2IEF+jy+gc0K2Q2nhs0=");
}

TEST_F(AppToken, WaitingRequestsShareOneTokenRequest) {
    ReplyToken(200, TokenReply("tok-1", "2026-12-30T06:00:00Z"));
    const auto responses = Signed(3);
    for (const auto& r : responses) {
        EXPECT_EQ(r.responseStatus, KVTResponseStatus::Completed);
        // Guards the index on the next line; the token header is the first parameter the handler
        // sees, though the caller passed none.
        ASSERT_FALSE(r.requestedParameters.empty());
        EXPECT_EQ(r.requestedParameters[0].name, "ApplicationToken");
    }
    // Three requests went out together, yet they caused a single token fetch.
    EXPECT_EQ(Requests("/v1/apptoken").size(), 1u);
    const auto served = Requests("/service");
    ASSERT_EQ(served.size(), 3u);
    for (const auto& r : served) EXPECT_EQ(r.Header("ApplicationToken"), "tok-1");

    // While valid, the token is handed over at once: no new token request.
    Signed(1);
    // The count is cumulative, so staying at one means the fourth request reused the token.
    EXPECT_EQ(Requests("/v1/apptoken").size(), 1u);
}

TEST_F(AppToken, TheTokenHeaderGoesFirstAndAloneWithoutOwnParameters) {
    ReplyToken(200, TokenReply("tok-1", "2026-12-30T06:00:00Z"));
    const auto plain = Signed(1);
    ASSERT_EQ(plain[0].requestedParameters.size(), 1u);
    EXPECT_EQ(plain[0].requestedParameters[0].type, Type::HttpHeader);
    EXPECT_EQ(plain[0].requestedParameters[0].Text(), "tok-1");

    // On the wire, the token header comes before the caller's headers.
    Engine::Net::Testing::LoopbackHttpServer raw([](const Engine::Net::Testing::ReceivedRequest&) {
        return Engine::Net::Testing::ServerReply{};
    });
    bool done = false;
    // Sent to a second server that records headers as an ordered list, which a lookup by name
    // could not show.
    KVTNetworkingManager::ExecuteAsyncQuorvantRESTRequest(
        KVTRESTMethod::POST, raw.Url(""), "/rights", [&](const KVTRESTResponse&) { done = true; },
        {{"X-First", "1", Type::HttpHeader},
         {"X-Second", "2", Type::HttpHeader},
         {"application/json", "{}", Type::UploadData}},
        60, KVTIdentityServiceEnvironment::DefaultForBuildEnvironment);
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    std::vector<std::string> names;
    const auto received = raw.Requests();
    ASSERT_EQ(received.size(), 1u);
    for (const auto& [name, value] : received[0].headers) {
        // Keeps the headers under test and skips those the transport adds itself.
        if (name == "ApplicationToken" || name.starts_with("X-")) names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ApplicationToken", "X-First", "X-Second"}));
    EXPECT_EQ(received[0].body, "{}");
}

TEST_F(AppToken, ATokenAboutToExpireIsRefreshed) {
    // Expires 30 s after now: inside the last minute, so never used.
    ReplyToken(200, TokenReply("short", "2026-12-30T05:00:30Z"));
    // The usable end is 05:00:30 less one minute, 04:59:30, which is already past at 05:00. Both
    // calls therefore fetch, giving two token requests.
    Signed(1);
    Signed(1);
    EXPECT_EQ(Requests("/v1/apptoken").size(), 2u);
    // The short token still went out: the refresh gave that one again.
    EXPECT_EQ(Requests("/service").back().Header("ApplicationToken"), "short");
}

TEST_F(AppToken, ServerTimeJudgesTheTokenWhenPresent) {
    ReplyToken(200, TokenReply("tok-1", "2026-12-30T06:00:00Z"));
    // The object is handed to nothing: its construction alone has to make it the clock in use, and
    // it must stay alive for the rest of the test.
    FixedServerTime serverTime(kNow);
    Signed(1);
    // The device clock jumps a day ahead; the server's has not moved.
    SetClock(DateTime(2026, 12, 31, 5, 0, 0, DateTimeKind::Utc));
    Signed(1);
    // By the device clock the token would be a day out of date and a second fetch would show here.
    EXPECT_EQ(Requests("/v1/apptoken").size(), 1u);
    // Past the expiry by the server clock: refreshed.
    serverTime.time = DateTime(2026, 12, 30, 5, 59, 30, DateTimeKind::Utc);
    // At 05:59:30 the token is 30 seconds past its usable end of 05:59:00, although its stated
    // expiry of 06:00 has not come.
    Signed(1);
    EXPECT_EQ(Requests("/v1/apptoken").size(), 2u);
}

TEST_F(AppToken, FailedRefreshesKeepOrEmptyTheTokenAsTheReplyWarrants) {
    // First use, the service refuses: nothing to send with.
    ReplyToken(500, "down");
    // Both waiting requests must be answered when the shared refresh fails, not just the one that
    // started it.
    auto r = Signed(2);
    for (const auto& x : r) {
        EXPECT_EQ(x.errorMessage, "Quorvant AppToken is invalid and cannot be refreshed");
        EXPECT_EQ(x.statusCode, KVTHttpStatusCode::Unauthorized);
        EXPECT_TRUE(x.failedBeforeTransfer);
    }
    EXPECT_TRUE(Requests("/service").empty());

    // A success, then the token runs out and the refresh fails: the old token goes out.
    ReplyToken(200, TokenReply("old", "2026-12-30T05:30:00Z"));
    Signed(1);
    // The three stages build on each other. The token was usable until 05:29, so at 05:40 a
    // refresh is due, and the 503 leaves the old text in place to be sent.
    SetClock(DateTime(2026, 12, 30, 5, 40, 0, DateTimeKind::Utc));
    ReplyToken(503, "busy");
    r = Signed(2);
    for (const auto& x : r) EXPECT_EQ(x.responseStatus, KVTResponseStatus::Completed);
    EXPECT_EQ(Requests("/service").back().Header("ApplicationToken"), "old");

    // An unreadable success empties it.
    ReplyToken(200, "not json");
    // The clock still stands at 05:40, so this request refreshes again. A 200 that cannot be read
    // clears the token, where the 503 before it did not.
    r = Signed(1);
    EXPECT_EQ(r[0].errorMessage, "Quorvant AppToken is invalid and cannot be refreshed");
}

TEST_F(AppToken, ExpiryFormsAreReadInUtc) {
    struct Case {
        const char* expiresAt;
        bool valid;
        DateTime expiry;  // minus the minute's margin
    };
    // The expected value is 06:00 less the one-minute margin. All valid forms name the same
    // instant: 08:00 at +02:00 is 06:00 UTC, and a time without a zone is taken as UTC.
    const DateTime six(2026, 12, 30, 5, 59, 0, DateTimeKind::Utc);
    for (const Case& c :
         {Case{"2026-12-30T06:00:00Z", true, six}, Case{"2026-12-30T08:00:00+02:00", true, six},
          Case{"2026-12-30T06:00:00.000Z", true, six}, Case{"2026-12-30T06:00:00", true, six},
          Case{"2026-12-30 06:00", false, DateTime()},
          Case{"2026-12-30T06:00:00Zjunk", false, DateTime()}, Case{"", false, DateTime()},
          // Damaged fields never reach the date library.
          Case{"2027-01-01T10:0r0:00Z", false, DateTime()},
          Case{"2026-12-30T06:00:00+9223372036854775808", false, DateTime()},
          Case{"2026-12-30T06:00:00-99:99", false, DateTime()},
          Case{"2026-12-30T06:00:00.1234567890123Z", false, DateTime()},
          Case{"2026-13-30T06:00:00Z", false, DateTime()},
          // Every form reads seconds: a time without them is refused before
          // the date library would read the missing seconds as a NaN.
          Case{"2026-12-30T06:00", false, DateTime()}, Case{"2026-12-30T06:00Z", false, DateTime()},
          Case{"2026-12-30T06:00+02:00", false, DateTime()}}) {
        // A new context per case, so a token accepted earlier cannot make a rejected date look
        // valid.
        KVTNetworkAppToken::AppTokenContext context({}, "", "");
        context.InitializeFromJson(TokenReply("t", c.expiresAt));
        // Rejection shows as an empty token: a reply whose date cannot be read loses its token as
        // well.
        EXPECT_EQ(!context.token().empty(), c.valid) << c.expiresAt;
        if (c.valid) {
            EXPECT_EQ(context.expiration().Ticks(), c.expiry.Ticks()) << c.expiresAt;
        }
    }
    KVTNetworkAppToken::AppTokenContext context({}, "", "");
    // The date is good here, so the empty result comes from the token being a number rather than a
    // string.
    context.InitializeFromJson("{\"token\":5,\"expiresAt\":\"2026-12-30T06:00:00Z\"}");
    EXPECT_TRUE(context.token().empty());
}

TEST_F(AppToken, UnconfiguredOrMissingTokenFailsAtOnce) {
    EXPECT_TRUE(KVTNetworkingManager::IsIdentityEnvironmentConfigured(
        KVTIdentityServiceEnvironment::DefaultForBuildEnvironment));
    // Settings unset: no address, the request cannot go out, the caller hears so.
    manager->quorvantNetworkAppToken =
        KVTNetworkAppToken::FromConfiguration(KVT::Platform::KVTAppConfiguration{});
    EXPECT_FALSE(KVTNetworkingManager::IsIdentityEnvironmentConfigured(
        KVTIdentityServiceEnvironment::DefaultForBuildEnvironment));
    // The failure arrives as a normal response with the same message as a refused refresh.
    auto r = Signed(1);
    EXPECT_EQ(r[0].errorMessage, "Quorvant AppToken is invalid and cannot be refreshed");

    // With no token service at all the answer comes within the call, so the check below does not
    // pump, and the message differs from that of a failed refresh.
    manager->quorvantNetworkAppToken.reset();
    std::optional<KVTRESTResponse> got;
    KVTNetworkingManager::ExecuteAsyncQuorvantRESTRequest(
        KVTRESTMethod::GET, server.BaseUrl(), "/service",
        [&](const KVTRESTResponse& x) { got = x; }, {}, 60,
        KVTIdentityServiceEnvironment::DefaultForBuildEnvironment);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->errorMessage, "KVTNetworkingManager is not initialized");
    EXPECT_EQ(got->statusCode, KVTHttpStatusCode::Unauthorized);
    // Covers both halves of the test: neither the token path nor the service was contacted.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST(AppTokenIdentity, SecretIsReadAsUtf16AndLowerCased) {
    KVT::Platform::KVTAppConfiguration config;
    config.SetString(KVTNetworkAppTokenAppIdentityIDs::SECRET_KEY_SETTING, "MiXeD\xC3\xA9");
    config.SetString(KVTNetworkAppTokenAppIdentityIDs::GAME_ID_SETTING, "GAME");
    const auto ids = KVTNetworkAppTokenAppIdentityIDs::FromConfiguration(config);
    // Six UTF-16 units of two bytes, low byte first: 'M' is 4D 00 and the accented letter E9 00.
    // The length 12 is explicit because the text contains zero bytes. The bytes keep the original
    // case; the text form below is lower-cased.
    EXPECT_EQ(ids.secretKeyBytes(), std::string("M\0i\0X\0e\0D\0\xE9\0", 12));
    EXPECT_EQ(ids.secretKey(), "mixed\xC3\xA9");
    EXPECT_EQ(ids.gameID(), "game");
    // A character beyond 16 bits: U+1F0A1 becomes the surrogate pair D83C DCA1 and must come back
    // as the same four UTF-8 bytes.
    EXPECT_EQ(Utf16LEToUtf8(Utf8ToUtf16LE("a\xF0\x9F\x82\xA1")), "a\xF0\x9F\x82\xA1");
}
