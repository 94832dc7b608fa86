/*
 * Runs HttpClient against an in-process loopback server and checks both ends: the reply the client
 * hands over and the requests the server recorded. A request passes from Send to the worker, and
 * its handler runs only when the test thread calls Update, so nearly every test pumps the client
 * through PumpUntil or Fetch. Each test builds its server before its client, so the client is
 * destroyed first, while the server still runs. Delays and time limits are chosen in pairs, with
 * the limit well below the delay, so that an early finish proves a transfer was cut short and did
 * not merely end by itself. A few tests need no transfer and check the address rules and the host
 * bookkeeping directly.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/net/HostReachability.h"
#include "engine/net/HttpUrlPolicy.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "foundations/logging/KVTLogger.h"

using namespace std::chrono_literals;
using Engine::Net::CheckUrlAllowed;
using Engine::Net::HttpClient;
using Engine::Net::HttpMethod;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;
using Engine::Net::HttpResult;
using Engine::Net::Testing::LoopbackHttpServer;
using Engine::Net::Testing::ReceivedRequest;
using Engine::Net::Testing::ServerReply;

namespace {

// Runs the frame loop's part (Update) until `done` holds or 5 s have passed.
template <typename Pred>
bool PumpUntil(HttpClient& client, Pred done) {
    // The steady clock keeps a change of the system time from stretching or cutting the 5 s.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The condition is tested before the first Update, so one that already holds returns true
    // without running any handler.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Update();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Sends one request and waits for its reply.
HttpResponse Fetch(HttpClient& client, HttpRequest request) {
    // The handler writes this from inside Update, on the test's own thread, so it needs no lock.
    std::optional<HttpResponse> reply;
    client.Send(std::move(request), [&](const HttpResponse& r) { reply = r; });
    EXPECT_TRUE(PumpUntil(client, [&] { return reply.has_value(); }));
    // After a time-out the failure above is already recorded, but EXPECT does not stop the test,
    // so the caller gets a default response to compare against.
    return reply.value_or(HttpResponse{});
}

// Sets the address alone; the method stays at the request's default, which the first test checks
// to be GET. Tests for other methods start from this and change the fields they need.
HttpRequest Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

// Sends the method and target back as headers, not in the body, so that a reply without a body, as
// for HEAD, still shows what the server saw.
ServerReply Echo(const ReceivedRequest& req) {
    ServerReply reply;
    reply.headers = {{"X-Method", req.method}, {"X-Target", req.target}};
    reply.body = req.body;
    return reply;
}

}  // namespace

// Follows one POST through both ends, then adds a GET on the same client to show that the method
// and body of the first request do not leak into the second.
TEST(HttpClient, GetAndPostReachTheServerAndRepliesArriveOnlyInUpdate) {
    LoopbackHttpServer server(Echo);
    HttpClient client;

    std::optional<HttpResponse> reply;
    std::thread::id handlerThread;
    HttpRequest post;
    post.method = HttpMethod::Post;
    post.url = server.Url("/submit?x=1");
    post.headers = {{"Content-Type", "application/json"}, {"X-Empty", ""}, {"X-Two", "2"}};
    post.body = std::string(5000, 'b');  // large enough that libcurl would ask to continue
    client.Send(post, [&](const HttpResponse& r) {
        reply = r;
        handlerThread = std::this_thread::get_id();
    });
    // The request counts as pending as soon as Send returns, and goes on counting until Update has
    // handed over its reply.
    EXPECT_EQ(client.PendingCount(), 1u);
    // The transfer ends on the worker thread, but nothing is handed over before Update.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(reply.has_value());
    ASSERT_TRUE(PumpUntil(client, [&] { return reply.has_value(); }));
    // Proves that the handler ran on the thread that called Update and not on the worker, which is
    // what lets handlers touch game state without locks.
    EXPECT_EQ(handlerThread, std::this_thread::get_id());
    EXPECT_EQ(client.PendingCount(), 0u);

    EXPECT_EQ(reply->result, HttpResult::Completed);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, post.body);
    EXPECT_TRUE(reply->error.empty());
    // An ASSERT, since the pointer is dereferenced next and a missing header gives null. The three
    // lookups use different letter cases for the same names, so the search has to ignore case.
    ASSERT_NE(reply->FindHeader("x-method"), nullptr);
    EXPECT_EQ(*reply->FindHeader("x-method"), "POST");
    EXPECT_EQ(*reply->FindHeader("X-TARGET"), "/submit?x=1");

    HttpResponse got = Fetch(client, Get(server.Url("/page")));
    EXPECT_EQ(got.result, HttpResult::Completed);
    EXPECT_EQ(*got.FindHeader("X-Method"), "GET");

    // The order is certain: the GET was sent only after the POST had been answered, and the server
    // records a request before it answers. Entry 0 is therefore the POST.
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    const ReceivedRequest& seen = requests[0];
    EXPECT_EQ(seen.Header("Content-Type"), "application/json");
    // The count is needed because Header gives an empty string both for an absent header and for
    // an empty one. libcurl reads a custom header with nothing after its colon as an order to drop
    // that header, so an empty value has to be passed to it in another form.
    EXPECT_EQ(seen.HeaderCount("X-Empty"), 1);
    EXPECT_EQ(seen.Header("X-Empty"), "");
    EXPECT_EQ(seen.Header("X-Two"), "2");
    // With an Expect header libcurl would hold the body back for a while, waiting for an interim
    // reply that this server never sends.
    EXPECT_EQ(seen.HeaderCount("Expect"), 0);
    EXPECT_EQ(seen.body, post.body);
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_TRUE(requests[1].body.empty());
}

// An HTTP error status is still a finished exchange: the result says whether a reply came, the
// status says what the server thought of the request.
TEST(HttpClient, ErrorStatusesAreCompletedRepliesWithTheirBody) {
    LoopbackHttpServer server([](const ReceivedRequest& req) {
        ServerReply r;
        // The target carries the wanted status: "/404" without its first character is "404", which
        // becomes 404.
        r.status = std::stoi(req.target.substr(1));
        r.body = "why " + req.target;
        return r;
    });
    HttpClient client;
    // The server writes its body after the 204 and 304 headers as well, so these two also show
    // that the client stops at the headers for them.
    for (int status : {204, 304, 403, 404, 500}) {
        HttpResponse r = Fetch(client, Get(server.Url("/" + std::to_string(status))));
        EXPECT_EQ(r.result, HttpResult::Completed) << status;
        EXPECT_EQ(r.status, status);
        // Statuses without a body by definition arrive empty.
        if (status != 204 && status != 304) {
            EXPECT_EQ(r.body, "why /" + std::to_string(status));
        }
    }
}

// Checks the rule by itself, with no client or server. An empty string from CheckUrlAllowed means
// allowed; otherwise it holds text.
TEST(HttpClient, AddressPolicyAllowsHttpsAndLoopbackHttpOnly) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/a?b=c", true},
        {"HTTPS://Example.COM", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://[::1]:9/", true},
        {"http://localhost:5/", true},
        {"http://LOCALHOST/", true},
        {"http://example.com/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://127.0.0.1@example.com/", false},
        {"http://localhost.example.com/", false},
        {"http://10.0.0.1/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"gopher://127.0.0.1/", false},
        {"127.0.0.1/no-scheme", false},
        {"https://", false},
        {"", false},
        {"https://exa mple.com/", false},
        {"https://example.com/\r\nX-Evil: 1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckUrlAllowed(c.url).empty(), c.allowed) << c.url;
    }
}

// A request the client will not send is answered through the same handler as any other, so callers
// have one path for failures and need no try block around Send.
TEST(HttpClient, RefusedRequestsFailAsRepliesAndNeverReachTheServer) {
    LoopbackHttpServer server(Echo);
    HttpClient client;

    HttpRequest plainRemote = Get("http://example.com/");
    HttpRequest badScheme = Get("file:///etc/passwd");
    // This request and the three after it have an address that is allowed, so each can be refused
    // only for the one thing changed in it: a line break in a header value, a space in a header
    // name, a body on a GET, and a time limit of zero.
    HttpRequest injected = Get(server.Url("/"));
    injected.headers = {{"X-A", "1\r\nX-Evil: 1"}};
    HttpRequest badName = Get(server.Url("/"));
    badName.headers = {{"X A", "1"}};
    HttpRequest getWithBody = Get(server.Url("/"));
    getWithBody.body = "x";
    HttpRequest noTime = Get(server.Url("/"));
    noTime.timeout = 0ms;

    for (const HttpRequest& r : {plainRemote, badScheme, injected, badName, getWithBody, noTime}) {
        HttpResponse reply;
        EXPECT_NO_THROW(reply = Fetch(client, r));
        EXPECT_EQ(reply.result, HttpResult::Error) << r.url;
        EXPECT_FALSE(reply.error.empty());
        // Status 0 means that no HTTP reply was received.
        EXPECT_EQ(reply.status, 0);
    }
    // Four of the six requests point at this server, so an empty list shows that they were stopped
    // before being sent and not turned down by the server.
    EXPECT_TRUE(server.Requests().empty());
}

// The cap has to hold in both ways a body can arrive: with its length announced, where the excess
// is known from the headers, and chunked, where it shows only as the bytes come in.
TEST(HttpClient, ReplyBodyNeverGrowsPastItsCap) {
    struct Case {
        std::size_t length;
        std::size_t cap;
        std::size_t chunk;  // 0: Content-Length known in advance
        bool fits;
    };
    // The cap is inclusive: 1000 bytes fit a cap of 1000 and 1001 do not. A cap of 0 means no body
    // at all, not unlimited, so 0 bytes pass and 1 byte fails. The 1 MiB case comes in 4096-byte
    // pieces against a cap of 64 KiB, so it must fail midway.
    const Case cases[] = {
        {1000, 1000, 0, true},   {1001, 1000, 0, false},
        {1000, 1000, 100, true}, {1u << 20, 64u * 1024u, 4096, false},
        {0, 0, 0, true},         {1, 0, 0, false},
    };
    LoopbackHttpServer server([](const ReceivedRequest& req) {
        // Target "/<length>/<chunk>".
        ServerReply r;
        // For "/1000/100" the second slash is at 5, so the length is the four characters from 1,
        // "1000", and the chunk size is the rest from 6, "100".
        std::size_t slash = req.target.find('/', 1);
        r.body.assign(std::stoul(req.target.substr(1, slash - 1)), 'z');
        r.chunkSize = std::stoul(req.target.substr(slash + 1));
        return r;
    });
    HttpClient client;
    for (const Case& c : cases) {
        HttpRequest r =
            Get(server.Url("/" + std::to_string(c.length) + "/" + std::to_string(c.chunk)));
        r.maxBodyBytes = c.cap;
        HttpResponse reply = Fetch(client, r);
        SCOPED_TRACE(std::to_string(c.length) + " / cap " + std::to_string(c.cap));
        if (c.fits) {
            EXPECT_EQ(reply.result, HttpResult::Completed);
            EXPECT_EQ(reply.body.size(), c.length);
        } else {
            EXPECT_EQ(reply.result, HttpResult::Error);
            // A body that is too large is dropped whole; the caller never gets a truncated one
            // that could pass for complete.
            EXPECT_TRUE(reply.body.empty());
            EXPECT_NE(reply.error.find("larger than"), std::string::npos) << reply.error;
        }
    }
}

// Covers three failures below HTTP: a server too slow to answer, a failed TLS handshake and a
// refused connection. Only the first counts as TimedOut.
TEST(HttpClient, TransportFailuresAreErrorAndTimeoutReplies) {
    LoopbackHttpServer server([](const ReceivedRequest&) {
        ServerReply r;
        r.delay = 3s;
        return r;
    });
    HttpClient client;

    HttpRequest slow = Get(server.Url("/slow"));
    slow.timeout = 200ms;
    const auto start = std::chrono::steady_clock::now();
    HttpResponse timedOut = Fetch(client, slow);
    EXPECT_EQ(timedOut.result, HttpResult::TimedOut);
    // The server holds its answer for 3 s, so an end before 2 s can only come from the client's
    // own 200 ms limit. The wide gap leaves room for a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);

    // TLS to a server that speaks plain HTTP: the handshake fails, nothing falls back.
    server.AnswerAtOnce("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    // Same port as before, but under https: the client opens with a TLS handshake and gets plain
    // HTTP bytes in return. A client that fell back to plain HTTP would read them as a valid 200.
    HttpRequest tls = Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/");
    tls.timeout = 2000ms;
    HttpResponse handshake = Fetch(client, tls);
    EXPECT_EQ(handshake.result, HttpResult::Error);
    EXPECT_FALSE(handshake.error.empty());

    // A port nobody listens on: take one from a server that has gone.
    int closedPort;
    {
        LoopbackHttpServer gone(Echo);
        // The port number outlives the server: the destructor at the end of this block closes the
        // listening socket, and connections to the port are then refused.
        closedPort = gone.Port();
    }
    HttpResponse refused =
        Fetch(client, Get("http://127.0.0.1:" + std::to_string(closedPort) + "/"));
    EXPECT_EQ(refused.result, HttpResult::Error);
    EXPECT_EQ(refused.status, 0);
}

// The reachability the client reports: a server's reply (any status) is
// online, a port nobody listens on offline, each with its address; a
// refused address tells nothing.
TEST(HttpClient, RepliesAndFailedConnectionsReportTheReachability) {
    LoopbackHttpServer server(Echo);
    HttpClient client;
    // Collects each report in order, so the comparison at the end also catches an extra report or
    // one that comes twice.
    std::vector<std::pair<std::string, bool>> told;
    client.SetReachabilityListener(
        [&](const std::string& url, bool reachable) { told.emplace_back(url, reachable); });
    int closedPort;
    {
        LoopbackHttpServer gone(Echo);
        closedPort = gone.Port();
    }
    // Written without the query that the request below adds. The expected report equals this
    // string, so the query, which may hold secrets, must be cut off before the listener sees the
    // address.
    const std::string down = "http://127.0.0.1:" + std::to_string(closedPort) + "/";
    const HttpResponse refused = Fetch(client, Get(down + "?secret=1"));
    EXPECT_TRUE(refused.couldNotConnect);
    Fetch(client, Get(server.Url("/up")));
    // Refused for its scheme before any connection is tried. It must leave no entry in the list,
    // as it says nothing about the network.
    Fetch(client, Get("ftp://127.0.0.1/"));
    EXPECT_EQ(told, (std::vector<std::pair<std::string, bool>>{{down, false},
                                                               {server.Url("/up"), true}}));
}

// Two services on loopback, one down and one up: the one that is down is
// unreachable for a while, the one that answers and any not tried are
// reachable, and the machine is online. With only the one that is down
// tried, the machine counts as offline until the while is over, yet a
// service not tried is still worth its own try.
TEST(HttpClient, OneServiceThatIsDownLeavesTheOthersReachable) {
    using Engine::Net::HostReachability;
    // Held in an optional so that the server can be destroyed in the middle of the test, while the
    // client lives on.
    std::optional<LoopbackHttpServer> server(std::in_place, Echo);
    // Kept as a string because the address is needed again after the server is gone.
    const std::string upUrl = server->Url("");
    int closedPort;
    {
        LoopbackHttpServer gone(Echo);
        closedPort = gone.Port();
    }
    const std::string down = "http://127.0.0.1:" + std::to_string(closedPort);
    const std::string untried = "https://rights.example/v1";
    HttpClient client;
    HostReachability hosts;
    // A clock moved by hand. The listener captures it by reference and stamps each report with its
    // value at that moment, so the offline period can be tested without waiting for it.
    double now = 100.0;
    client.SetReachabilityListener(
        [&](const std::string& url, bool reachable) { hosts.Record(url, reachable, now); });

    Fetch(client, Get(down + "/ads"));
    // Asked with another path than the one that failed: the record is kept per service, not per
    // address.
    EXPECT_FALSE(hosts.IsHostReachable(down + "/other/path", now));
    EXPECT_TRUE(hosts.IsHostReachable(untried, now));
    EXPECT_FALSE(hosts.IsMachineReachable(now));

    now += 1.0;
    Fetch(client, Get(upUrl + "/time"));
    // `later` is added to the clock, now 101. The failure was recorded at 100, so the last row
    // asks about it one second after its offline period has ended and expects the service to be
    // worth a try again.
    struct Case {
        std::string url;
        double later;
        bool reachable;
    } cases[] = {{down + "/", 0.0, false},
                 {upUrl + "/rights", 0.0, true},
                 {untried, 0.0, true},
                 {down + "/", HostReachability::OFFLINE_SECONDS, true}};
    for (const Case& c : cases)
        EXPECT_EQ(hosts.IsHostReachable(c.url, now + c.later), c.reachable) << c.url;
    // One service that answered is enough to call the machine online, although the other is still
    // marked as down.
    EXPECT_TRUE(hosts.IsMachineReachable(now));

    // The server that answered goes away too: its own failure counts now.
    server.reset();
    // Moves the clock to 102, so that the new failure is later than the success recorded at 101
    // and replaces it.
    now += 1.0;
    Fetch(client, Get(upUrl + "/time"));
    EXPECT_FALSE(hosts.IsHostReachable(upUrl + "/", now));
    EXPECT_FALSE(hosts.IsMachineReachable(now));
    // Exactly OFFLINE_SECONDS after the last failure the machine already counts as online: the end
    // of the period does not belong to it.
    EXPECT_TRUE(hosts.IsMachineReachable(now + HostReachability::OFFLINE_SECONDS));
}

TEST(HostReachability, AServiceIsItsSchemeHostAndPort) {
    using Engine::Net::HostReachability;
    struct Case {
        std::string url, host;
    } cases[] = {{"http://127.0.0.1:8080/a/b?c=d", "http://127.0.0.1:8080"},
                 {"HTTPS://Rights.Example/v1", "https://rights.example"},
                 {"https://user:pw@rights.example:443?x#y", "https://rights.example:443"},
                 {"https://rights.example", "https://rights.example"}};
    for (const Case& c : cases) EXPECT_EQ(HostReachability::HostOf(c.url), c.host) << c.url;
}

// An exception from one handler must not leave Update, or the game loop would break and the
// replies behind it would be lost.
TEST(HttpClient, ThrowingHandlerIsLoggedAndOtherRepliesStillArrive) {
    LoopbackHttpServer server(Echo);
    HttpClient client;
    std::vector<std::string> logged;
    auto listener = KVT::Common::KVTLogger::AddExceptionListener(
        [&](const KVT::Common::KVTLogger::QVException& e) { logged.push_back(e.Message); });

    int delivered = 0;
    for (int i = 0; i < 3; ++i) {
        client.Send(Get(server.Url("/" + std::to_string(i))), [&, i](const HttpResponse&) {
            // Counted before the throw, so the failing handler is included in the expected 3.
            ++delivered;
            if (i == 1) throw std::runtime_error("handler broke");
        });
    }
    // Waits for the pending count instead of `delivered`, which also shows that a request whose
    // handler threw is no longer pending.
    bool allDone = PumpUntil(client, [&] { return client.PendingCount() == 0; });
    // Removed before the first ASSERT, which returns from the test when it fails and would leave a
    // listener behind that refers to the local list.
    KVT::Common::KVTLogger::RemoveExceptionListener(listener);

    ASSERT_TRUE(allDone);
    EXPECT_EQ(delivered, 3);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("handler broke"), std::string::npos);
    EXPECT_NE(logged[0].find("HttpClient"), std::string::npos);
}

// Cancel is tried at two stages: with the transfer under way, and after a refusal whose reply may
// already be waiting for Update.
TEST(HttpClient, CancelledRequestNeverRunsItsHandler) {
    LoopbackHttpServer server([](const ReceivedRequest& req) {
        ServerReply r;
        if (req.target == "/slow") r.delay = 300ms;
        return r;
    });
    HttpClient client;
    bool cancelledRan = false;
    bool otherRan = false;
    auto id =
        client.Send(Get(server.Url("/slow")), [&](const HttpResponse&) { cancelledRan = true; });
    // Cancelled after it was refused at once, too: the queued reply is dropped.
    auto refusedId =
        client.Send(Get("http://example.com/"), [&](const HttpResponse&) { cancelledRan = true; });
    client.Cancel(id);
    client.Cancel(refusedId);
    client.Cancel(12345);  // unknown: ignored
    client.Send(Get(server.Url("/fast")), [&](const HttpResponse&) { otherRan = true; });
    ASSERT_TRUE(PumpUntil(client, [&] { return otherRan; }));
    // Longer than the 300 ms for which the server holds the slow reply. Had the transfer survived
    // the cancel, its reply would be queued by now and the Update below would run the handler.
    std::this_thread::sleep_for(400ms);
    client.Update();
    EXPECT_FALSE(cancelledRan);
    EXPECT_EQ(client.PendingCount(), 0u);
}

// Shutting down must not wait for a slow server, nor run a handler whose captures may already be
// gone.
TEST(HttpClient, DestroyingTheClientAbortsTransfersInFlight) {
    LoopbackHttpServer server([](const ReceivedRequest&) {
        ServerReply r;
        r.delay = 3s;
        return r;
    });
    const auto start = std::chrono::steady_clock::now();
    {
        HttpClient client;
        client.Send(Get(server.Url("/slow")), [](const HttpResponse&) { FAIL(); });
        // Gives the worker time to connect and send, so that the destructor meets a transfer
        // really in progress.
        std::this_thread::sleep_for(100ms);
    }
    // Read before the server's own destructor runs, so only the client's shutdown is measured.
    // Waiting for the reply would have taken the full 3 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

// A HEAD reply announces the size of a body that does not follow. The client must neither wait for
// those bytes nor hold the announced 5000 against the cap of 10.
TEST(HttpClient, HeadReadsTheHeadersOnly) {
    LoopbackHttpServer server([](const ReceivedRequest& req) {
        ServerReply reply = Echo(req);
        reply.body.assign(5000, 'q');
        return reply;
    });
    HttpClient client;
    HttpRequest head = Get(server.Url("/image.png"));
    head.method = HttpMethod::Head;
    head.maxBodyBytes = 10;  // a body would not fit: none is read
    HttpResponse reply = Fetch(client, head);
    EXPECT_EQ(reply.result, HttpResult::Completed) << reply.error;
    EXPECT_TRUE(reply.body.empty());
    ASSERT_NE(reply.FindHeader("X-Method"), nullptr);
    EXPECT_EQ(*reply.FindHeader("X-Method"), "HEAD");
    ASSERT_NE(reply.FindHeader("Content-Length"), nullptr);
    EXPECT_EQ(*reply.FindHeader("Content-Length"), "5000");
    // Like a GET, a HEAD with a body is refused.
    head.body = "x";
    EXPECT_EQ(Fetch(client, head).result, HttpResult::Error);
}

// Shows which methods may carry a body, and that each reaches the server under its own name.
TEST(HttpClient, PutCarriesItsBodyAndDeleteNone) {
    LoopbackHttpServer server(Echo);
    HttpClient client;

    HttpRequest put = Get(server.Url("/item/1"));
    put.method = HttpMethod::Put;
    put.headers = {{"Content-Type", "application/json"}};
    put.body = "{\"a\":1}";
    HttpResponse reply = Fetch(client, put);
    ASSERT_EQ(reply.result, HttpResult::Completed);
    EXPECT_EQ(*reply.FindHeader("X-Method"), "PUT");
    EXPECT_EQ(reply.body, put.body);

    HttpRequest del = Get(server.Url("/item/1"));
    del.method = HttpMethod::Delete;
    reply = Fetch(client, del);
    ASSERT_EQ(reply.result, HttpResult::Completed);
    EXPECT_EQ(*reply.FindHeader("X-Method"), "DELETE");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].method, "DELETE");
    EXPECT_TRUE(requests[1].body.empty());

    del.body = "x";  // a DELETE carries no body
    reply = Fetch(client, del);
    EXPECT_EQ(reply.result, HttpResult::Error);
    // Still the PUT and the first DELETE: the DELETE with a body was refused before anything was
    // sent.
    EXPECT_EQ(server.Requests().size(), 2u);
}

// With a download path set, the body goes to disk and the reply's body stays empty. The target is
// replaced only by a whole body with a success status, so a reader never finds half a picture or
// an error page under that name.
TEST(HttpClient, DownloadGoesIntoTheFileOnlyWhenAWholeSuccessArrives) {
    LoopbackHttpServer server([](const ReceivedRequest& req) {
        ServerReply r;
        if (req.target == "/missing") r.status = 404;
        // The big body comes in 100-byte chunks with no announced length, so with a cap of 1000
        // the transfer fails after a part of the 4000 bytes has already arrived.
        r.body = req.target == "/big" ? std::string(4000, 'b') : "file:" + req.target;
        r.chunkSize = req.target == "/big" ? 100 : 0;
        return r;
    });
    HttpClient client;
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("http_download_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::filesystem::path file = dir / "picture.png";

    HttpRequest download = Get(server.Url("/ok"));
    download.downloadPath = file.string();
    HttpResponse reply = Fetch(client, download);
    EXPECT_EQ(reply.result, HttpResult::Completed);
    EXPECT_TRUE(reply.body.empty());
    EXPECT_EQ(read(file), "file:/ok");

    struct Case {
        const char* target;
        std::size_t cap;
        HttpResult result;
    };
    // A failure leaves the earlier file as it was and no partial file behind.
    for (const Case& c :
         {Case{"/missing", 1000, HttpResult::Completed}, Case{"/big", 1000, HttpResult::Error}}) {
        SCOPED_TRACE(c.target);
        HttpRequest failing = Get(server.Url(c.target));
        failing.downloadPath = file.string();
        failing.maxBodyBytes = c.cap;
        reply = Fetch(client, failing);
        EXPECT_EQ(reply.result, c.result);
        EXPECT_EQ(read(file), "file:/ok");
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    }

    HttpRequest unwritable = Get(server.Url("/ok"));
    // The parent folder does not exist. The client does not create it, and reports the failure as
    // a reply.
    unwritable.downloadPath = (dir / "no-such-folder" / "x").string();
    EXPECT_EQ(Fetch(client, unwritable).result, HttpResult::Error);
    std::filesystem::remove_all(dir);
}

// A scripted run waits for the replies in flight: the wait ends once every
// pending request's reply is queued (a cancelled one is not waited for), and
// runs out when a reply is held back longer than the limit.
TEST(HttpClient, WaitForRepliesEndsWhenEveryPendingReplyHasArrived) {
    // Atomic because the server's connection threads read it while the test thread changes it.
    std::atomic<int> holdMs{300};
    LoopbackHttpServer server([&](const ReceivedRequest& req) {
        if (req.target == "/slow") std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        return Echo(req);
    });
    HttpClient client;
    EXPECT_TRUE(client.WaitForReplies(0ms));  // nothing pending
    int handled = 0;
    client.Send(Get(server.Url("/slow")), [&](const HttpResponse&) { ++handled; });
    client.Send(Get(server.Url("/fast")), [&](const HttpResponse&) { ++handled; });
    const auto forgotten = client.Send(Get(server.Url("/slow")), [&](const HttpResponse&) {
        ADD_FAILURE() << "a cancelled request's handler ran";
    });
    client.Cancel(forgotten);
    // The limit is only a backstop; the call returns as soon as the two replies are in. The
    // cancelled request must not be among those it waits for.
    ASSERT_TRUE(client.WaitForReplies(60s));
    EXPECT_EQ(handled, 0);  // the handlers still wait for Update
    // Update returns how many replies it handed over, so the cancelled one is missing from the
    // count as well.
    EXPECT_EQ(client.Update(), 2);
    EXPECT_EQ(handled, 2);

    holdMs = 1000;
    client.Send(Get(server.Url("/slow")), [&](const HttpResponse&) { ++handled; });
    // Running out of time cancels nothing: the request stays pending, and its handler still runs
    // in the pumping below, which raises the count from 2 to 3.
    EXPECT_FALSE(client.WaitForReplies(50ms));
    EXPECT_TRUE(PumpUntil(client, [&] { return handled == 3; }));
}
