/*
 * Tests the networking manager's plain requests, from URL building to the response a handler gets,
 * against local servers that record what arrived. A typical test scripts a reply, sends a request,
 * and checks both the response and the recorded method, target, headers or body. Where a request
 * must be refused, the tests check that the handler has run before the call returns, and that the
 * server saw nothing. The rest covers cancelling, encoding, file size, downloads, masking and the
 * manager's role as sender for attribution links. Several tests destroy the manager partway to
 * check what its static entry points do without it.
 */
#include "services/rest/KVTNetworkingManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/net/tests/LoopbackHttpServer.h"
#include "foundations/engine_bound/KVTIRequestSender.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "services/rest/KVTRESTRedaction.h"
#include "services/rest/tests/RESTTestFixture.h"
#include "services/rest/tests/ScriptedHttpServer.h"

using namespace KVT::Common;
using namespace std::chrono_literals;
using Services::Testing::RESTTestFixture;
using Services::Testing::ScriptedHttpServer;
using Services::Testing::ScriptedReply;
using Type = KVTRESTParameter::KVTParameterType;

namespace {

class RESTRequests : public RESTTestFixture {
protected:
    // The "*" reply answers paths that have no reply of their own, so a test scripts just the
    // paths it cares about.
    RESTRequests() { server.Reply("*", ScriptedReply{200, "{\"ok\":true}"}); }
    ScriptedHttpServer server;
};

}  // namespace

TEST_F(RESTRequests, BaseAndPathJoinWithExactlyOneSlash) {
    struct Case {
        std::string base;
        std::string path;
        std::string target;
    };
    // Covers a slash on both sides, on neither and on one. An empty path adds nothing, so "/api"
    // stays "/api".
    for (const Case& c :
         {Case{"/api/", "/x", "/api/x"}, Case{"/api", "x", "/api/x"}, Case{"/api/", "x", "/api/x"},
          Case{"/api", "/x", "/api/x"}, Case{"/api", "", "/api"}}) {
        const KVTRESTResponse r = Execute(KVTRESTMethod::GET, server.BaseUrl() + c.base, c.path);
        EXPECT_EQ(r.responseStatus, KVTResponseStatus::Completed);
        EXPECT_EQ(server.Requests().back().target, c.target) << c.base << " + " << c.path;
        // The response has to report the joined address, the same one the server received.
        EXPECT_EQ(r.targetUrl, server.BaseUrl() + c.target);
    }
}

TEST_F(RESTRequests, QueryFieldsArePercentEncodedInOrderWholeAndSafe) {
    const std::vector<KVTRESTParameter> params{
        {"a", "1", Type::QueryString},
        {"b", "x y", Type::QueryString},
        {"empty", std::nullopt, Type::QueryString},
        {"tricky", "1&admin=1#frag", Type::QueryString},
        {"na me", "\xC3\xA9\xE2\x82\xAC", Type::QueryString},
    };
    const KVTRESTResponse r = Execute(KVTRESTMethod::GET, server.BaseUrl(), "/q", params);
    EXPECT_EQ(r.responseStatus, KVTResponseStatus::Completed);
    const auto seen = server.Requests().back();
    // The absent value is sent as "empty=", a space becomes %20, and the two non-ASCII characters
    // become their UTF-8 bytes, %C3%A9 and %E2%82%AC.
    EXPECT_EQ(seen.target,
              "/q?a=1&b=x%20y&empty=&tricky=1%26admin%3D1%23frag&na%20me=%C3%A9%E2%82%AC");
    // Decoding must give back one field holding the whole text. Left unescaped, its '&' would
    // start a separate "admin" field, and its '#' would cut the query short.
    EXPECT_EQ(seen.Query("tricky"), "1&admin=1#frag");
    EXPECT_EQ(seen.query.count("admin"), 0u);
    // The handler sees the list it asked with.
    ASSERT_EQ(r.requestedParameters.size(), params.size());
    EXPECT_EQ(r.requestedParameters[3].Text(), "1&admin=1#frag");

    // The dictionary form sends the same fields in its order.
    std::optional<KVTRESTResponse> got;
    // "z" is listed before "a", so a container that sorted its keys would fail the check below.
    KVTNetworkingManager::ExecuteAsyncRESTRequest(
        KVTRESTMethod::GET, server.BaseUrl(), "/d", [&](const KVTRESTResponse& x) { got = x; },
        KVTNetworkingManager::QueryDictionary{{"z", "1"}, {"a", std::nullopt}}, 60);
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_EQ(server.Requests().back().target, "/d?z=1&a=");
}

TEST_F(RESTRequests, BodyGoesOnlyWithPostAndHeadersAsGiven) {
    const std::vector<KVTRESTParameter> params{
        {"X-Game", "rummy", Type::HttpHeader},
        {"application/json", "{\"a\":1}", Type::UploadData},
        {"application/json", "{\"b\":2}", Type::UploadData},  // a later body replaces
    };
    // Execute returns once the response is there, so the recorded requests stand in the order of
    // these calls and can be indexed.
    Execute(KVTRESTMethod::POST, server.BaseUrl(), "/post", params);
    Execute(KVTRESTMethod::GET, server.BaseUrl(), "/get", params);
    Execute(KVTRESTMethod::PUT, server.BaseUrl(), "/put", params);
    Execute(KVTRESTMethod::DELETE, server.BaseUrl(), "/delete", params);
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].method, "POST");
    // Just the second UploadData entry is sent; the two bodies are not joined.
    EXPECT_EQ(seen[0].body, "{\"b\":2}");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
    // The same parameters were passed to GET, PUT and DELETE, and their bodies must be dropped
    // without failing the request.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(seen[i].body.empty()) << seen[i].method;
    EXPECT_EQ(seen[1].method, "GET");
    EXPECT_EQ(seen[2].method, "PUT");
    EXPECT_EQ(seen[3].method, "DELETE");
    for (const auto& s : seen) EXPECT_EQ(s.Header("X-Game"), "rummy");
}

TEST_F(RESTRequests, ErrorRepliesKeepTheirCodeAndBody) {
    server.Reply("/missing", ScriptedReply{404, "{\"error\":\"nope\"}"});
    server.Reply("/broken", ScriptedReply{500, "down"});
    server.Reply("/created", ScriptedReply{201, "made"});
    struct Case {
        const char* path;
        KVTResponseStatus status;
        int code;
        const char* content;
    };
    // The split lies at 400: a 201 is Completed and has no error message, while 404 and 500 are
    // errors that still hand over the reply's body.
    for (const Case& c : {Case{"/missing", KVTResponseStatus::Error, 404, "{\"error\":\"nope\"}"},
                          Case{"/broken", KVTResponseStatus::Error, 500, "down"},
                          Case{"/created", KVTResponseStatus::Completed, 201, "made"}}) {
        const KVTRESTResponse r = Execute(KVTRESTMethod::GET, server.BaseUrl(), c.path);
        EXPECT_EQ(r.responseStatus, c.status) << c.path;
        EXPECT_EQ(static_cast<int>(r.statusCode), c.code);
        EXPECT_EQ(r.content, c.content);
        EXPECT_EQ(r.errorMessage.has_value(), c.status == KVTResponseStatus::Error);
        EXPECT_FALSE(r.failedBeforeTransfer);
    }
    // No one listening: an error from the transport, without a reply.
    std::string deadBase;
    {
        // The server lives just long enough to lend its address; once the block ends, nothing
        // listens on that port.
        ScriptedHttpServer gone;
        deadBase = gone.BaseUrl();
    }
    const KVTRESTResponse r = Execute(KVTRESTMethod::GET, deadBase, "/x");
    EXPECT_EQ(r.responseStatus, KVTResponseStatus::Error);
    // Without a reply there is no status line to quote, so the message must come from the
    // transport.
    EXPECT_FALSE(r.errorMessage.value_or("").empty());
}

TEST_F(RESTRequests, RefusedRequestsAnswerAtOnceAsMessageResponses) {
    struct Case {
        std::string base;
        KVTRESTMethod method;
    };
    // Covers a text that is no URL, an http address of a host other than the local server, a
    // scheme other than http, and a method that is refused even for a good address.
    for (const Case& c :
         {Case{"not a url", KVTRESTMethod::GET}, Case{"http://example.com", KVTRESTMethod::GET},
          Case{"ftp://127.0.0.1", KVTRESTMethod::GET},
          Case{server.BaseUrl(), KVTRESTMethod::PATCH}}) {
        std::optional<KVTRESTResponse> got;
        const std::vector<KVTRESTParameter> params{{"a", "1", Type::QueryString}};
        const KVTRESTRequestHandle handle = KVTNetworkingManager::ExecuteAsyncRESTRequest(
            c.method, c.base, "/path", [&](const KVTRESTResponse& r) { got = r; }, params, 60);
        // A refusal yields no handle, so callers must check for null before using it. The handler
        // has run by now, since nothing has pumped.
        EXPECT_EQ(handle, nullptr) << c.base;
        ASSERT_TRUE(got.has_value()) << c.base;
        EXPECT_EQ(got->responseStatus, KVTResponseStatus::Error);
        EXPECT_EQ(got->statusCode, KVTHttpStatusCode::Unauthorized);
        EXPECT_TRUE(got->failedBeforeTransfer);
        EXPECT_EQ(got->errorMessage, "There was an exception requesting /path");
        EXPECT_FALSE(got->targetUrl.has_value());
        // The parameters come back even though nothing was sent, so a handler can tell which
        // request failed.
        EXPECT_EQ(got->requestedParameters.size(), 1u);
    }
    // The PATCH case was aimed at this live server, so a count of zero shows that it was refused
    // before sending.
    EXPECT_EQ(server.RequestCount(), 0u);

    // The entry point is static and can be called after the manager is gone; the caller must still
    // get an answer.
    manager.reset();
    std::optional<KVTRESTResponse> got;
    KVTNetworkingManager::ExecuteAsyncRESTRequest(
        KVTRESTMethod::GET, server.BaseUrl(), "/x", [&](const KVTRESTResponse& r) { got = r; },
        std::vector<KVTRESTParameter>{}, 60);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->errorMessage, "KVTNetworkingManager is not initialized");
}

// A service without a configured endpoint sends nothing and reports no
// exception: its caller gets the failed reply.
TEST_F(RESTRequests, WithoutAnEndpointNothingIsSentOrReported) {
    KVT::Testing::LogCapture log;
    // Runs twice to show that the first refusal leaves nothing behind that changes the second.
    for (int i = 0; i < 2; ++i) {
        std::optional<KVTRESTResponse> got;
        const KVTRESTRequestHandle handle = KVTNetworkingManager::ExecuteAsyncRESTRequest(
            KVTRESTMethod::POST, "", "/consent", [&](const KVTRESTResponse& r) { got = r; },
            std::vector<KVTRESTParameter>{}, 60);
        EXPECT_EQ(handle, nullptr);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->responseStatus, KVTResponseStatus::Error);
        EXPECT_TRUE(got->failedBeforeTransfer);
    }
    // Google Test evaluates the streamed text just when the check fails, that is when the list has
    // an entry, so front() is not called on an empty list.
    EXPECT_TRUE(log.exceptions.empty()) << log.exceptions.front();
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(RESTRequests, CancelledRequestNeverCallsItsHandler) {
    server.Reply("/slow", ScriptedReply{200, "late", "text/plain", 300ms});
    server.Reply("/slower", ScriptedReply{200, "later", "text/plain", 600ms});
    bool cancelledRan = false;
    const KVTRESTRequestHandle cancelled = KVTNetworkingManager::ExecuteAsyncRESTRequest(
        KVTRESTMethod::GET, server.BaseUrl(), "/slow",
        [&](const KVTRESTResponse&) { cancelledRan = true; }, std::vector<KVTRESTParameter>{}, 60);
    ASSERT_NE(cancelled, nullptr);
    EXPECT_TRUE(cancelled->IsPending());
    // Cancel aborts the transfer and drops the handler in the same call, so the handle stops being
    // pending without any pumping.
    cancelled->Cancel();
    EXPECT_FALSE(cancelled->IsPending());

    bool laterRan = false;
    // This reply takes 600 ms against 300 ms for the cancelled one. Waiting for it gives a handler
    // that had survived the cancel ample time to run, so the final check means something.
    const KVTRESTRequestHandle later = KVTNetworkingManager::ExecuteAsyncRESTRequest(
        KVTRESTMethod::GET, server.BaseUrl(), "/slower",
        [&](const KVTRESTResponse& r) {
            laterRan = true;
            EXPECT_EQ(r.content, "later");
        },
        std::vector<KVTRESTParameter>{}, 60);
    ASSERT_TRUE(PumpUntil([&] { return laterRan; }));
    // KVTRESTRequest::OnRequestComplete clears the flag after the handler returns, so the handle
    // would still read as pending inside the handler.
    EXPECT_FALSE(later->IsPending());
    EXPECT_FALSE(cancelledRan);
}

TEST(RESTUrlEncode, EncodesTheWholeUtf8TextPerRfc3986) {
    EXPECT_EQ(KVTNetworkingManager::UrlEncode(""), "");
    // Letters, digits and "-._~" are the characters RFC 3986 leaves unreserved, so they pass
    // unchanged.
    EXPECT_EQ(KVTNetworkingManager::UrlEncode("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(KVTNetworkingManager::UrlEncode("a b+/=?&#%"), "a%20b%2B%2F%3D%3F%26%23%25");
    EXPECT_EQ(KVTNetworkingManager::UrlEncode("\xF0\x9F\x82\xA1"), "%F0%9F%82%A1");
    // A long text encodes as it would in pieces, and a character at a piece's
    // edge is never split.
    std::string ascii(70000, 'a');
    // Puts the one character that needs encoding at the end of the first piece of 32766, next to
    // the boundary.
    ascii[32765] = ' ';
    const std::string whole = KVTNetworkingManager::UrlEncode(ascii);
    // The pieces start at 0, 32766 and 65532, and the last one holds the remaining 4468
    // characters.
    EXPECT_EQ(whole, KVTNetworkingManager::UrlEncode(ascii.substr(0, 32766)) +
                         KVTNetworkingManager::UrlEncode(ascii.substr(32766, 32766)) +
                         KVTNetworkingManager::UrlEncode(ascii.substr(65532)));
    // The three-byte character starts at byte 32765, so a cut after 32766 bytes would fall behind
    // its first byte and break the sequence.
    std::string wide(32765, 'b');
    wide += "\xE2\x82\xAC";
    EXPECT_EQ(KVTNetworkingManager::UrlEncode(wide), std::string(32765, 'b') + "%E2%82%AC");
}

TEST_F(RESTRequests, FileSizeComesFromTheHeadReply) {
    server.Reply("/file", ScriptedReply{200, std::string(1234, 'f')});
    server.Reply("/gone", ScriptedReply{404, ""});
    // A reply sent in chunks announces no length.
    Engine::Net::Testing::LoopbackHttpServer raw([](const Engine::Net::Testing::ReceivedRequest&) {
        Engine::Net::Testing::ServerReply r;
        r.body = "abc";
        // Pieces of two bytes send "abc" as "ab" and "c", so the reply carries no total length.
        r.chunkSize = 2;
        return r;
    });
    struct Case {
        std::string url;
        bool ok;
        std::int64_t length;
    };
    // An unknown length is a success with 0, while a failed request gives false and -1. Callers
    // need the flag to tell an empty file from an unknown size.
    for (const Case& c :
         {Case{server.BaseUrl() + "/file", true, 1234}, Case{raw.Url("/chunked"), true, 0},
          Case{server.BaseUrl() + "/gone", false, -1}, Case{"http://example.com/x", false, -1}}) {
        std::optional<std::pair<bool, std::int64_t>> got;
        KVTNetworkingManager::GetFileSize(c.url, 60,
                                          [&](bool ok, std::int64_t n) { got.emplace(ok, n); });
        // The same wait serves answers given within the call and those that arrive later.
        ASSERT_TRUE(PumpUntil([&] { return got.has_value(); })) << c.url;
        EXPECT_EQ(got->first, c.ok) << c.url;
        EXPECT_EQ(got->second, c.length) << c.url;
    }
    const auto received = raw.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "HEAD");
    // Checked on the raw server, whose single request came from the chunked case: no user-agent
    // header may be added.
    EXPECT_EQ(received[0].HeaderCount("user-agent"), 0);
}

TEST_F(RESTRequests, DownloadWritesTheFileOnlyOnSuccess) {
    server.Reply("/pic.png", ScriptedReply{200, "PNGDATA", "image/png"});
    server.Reply("/none.png", ScriptedReply{404, "missing"});
    // The process id in the name keeps test processes that run at the same time out of one
    // another's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("rest_download_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "pic.png";
    const auto download = [&](const std::string& path) {
        std::optional<bool> ok;
        KVTNetworkingManager::DownloadImageUrlToFile(server.BaseUrl() + path, file, 60,
                                                     [&](bool success) { ok = success; });
        EXPECT_TRUE(PumpUntil([&] { return ok.has_value(); }));
        return ok.value_or(false);
    };
    EXPECT_TRUE(download("/pic.png"));
    // Aims at the file that the first download wrote. The content check below then shows that a
    // failed download neither overwrites nor removes it.
    EXPECT_FALSE(download("/none.png"));
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "PNGDATA");
    std::filesystem::remove_all(dir);
}

TEST_F(RESTRequests, TextFormMasksSecrets) {
    // Puts a secret in the reply body as well, so one response exercises both the URL masking and
    // the body masking.
    server.Reply("/token", ScriptedReply{200, "{\"token\":\"T0K3N\",\"expiresAt\":\"x\"}"});
    const KVTRESTResponse r = Execute(KVTRESTMethod::GET, server.BaseUrl(), "/token",
                                      {{"applicationId", "app", Type::QueryString},
                                       {"sharedKey", "S3CRET", Type::QueryString},
                                       {"signature", "S1G", Type::QueryString}});
    const std::string text = r.ToString();
    EXPECT_EQ(text.find("S3CRET"), std::string::npos) << text;
    EXPECT_EQ(text.find("S1G"), std::string::npos) << text;
    EXPECT_EQ(text.find("T0K3N"), std::string::npos) << text;
    // rfind with position 0 tests for a prefix. It ends at "[Content]:" because the form of the
    // masked body is not fixed here.
    EXPECT_EQ(text.rfind("[Response]:Completed\n[Status]:OK\n[URL]:" + server.BaseUrl() +
                             "/token?applicationId=app&sharedKey=***&signature=***\n[Content]:",
                         0),
              0u)
        << text;

    const KVTRESTResponse message = KVTRESTResponse::FromMessage("refused");
    // A message response has no target and no body, so both places stay empty and the error format
    // is used.
    EXPECT_EQ(message.ToString(),
              "[Response]:Error\n[Status]:Unauthorized\n[URL]:\n[Error]:refused\n[Content]:");
    EXPECT_EQ(KVTRESTRedaction::DescribeParameters(
                  {{"ApplicationToken", "tok", Type::HttpHeader}, {"a", "1", Type::QueryString}}),
              "ApplicationToken=***, a=1");
    // The text names a token but does not parse, so its size of 16 bytes is all that is shown.
    EXPECT_EQ(KVTRESTRedaction::RedactContent("{\"token\": broken"), "<16 bytes withheld>");
}

// The manager is the device helpers' request sender: an attribution link
// goes out as a plain GET of the whole address, and none is sent once the
// manager has gone.
TEST_F(RESTRequests, AnAttributionLinkIsAGetOfTheWholeAddressWhileTheManagerLives) {
    const std::string link = server.BaseUrl() + "/click?campaign=spring&device_id=device_id";
    KVTUtil::TriggerAttributionLink(link);
    ASSERT_TRUE(PumpUntil([&] { return !server.Requests().empty(); }));
    const auto seen = server.Requests().back();
    EXPECT_EQ(seen.method, "GET");
    // Without an advertising id the placeholder stays as it is.
    EXPECT_EQ(seen.target, "/click?campaign=spring&device_id=device_id");
    EXPECT_TRUE(seen.body.empty());
    // The server records a request before the client has finished with it. Waiting for zero here
    // makes the zero at the end mean that no new transfer was started.
    ASSERT_TRUE(PumpUntil([&] { return client.PendingCount() == 0; }));

    // Destroying the manager must also withdraw it as the request sender, so that the helper finds
    // none and drops the link.
    manager.reset();
    EXPECT_EQ(KVTIRequestSender::Instance(), nullptr);
    KVTUtil::TriggerAttributionLink(link);
    EXPECT_EQ(client.PendingCount(), 0u);
}
