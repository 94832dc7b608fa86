// The room client over wss:// against a TLS room service on 127.0.0.1 whose
// self-signed certificate is made in the test for "localhost": the client
// joins only when it trusts the certificate and the host name matches it.
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "online/protocol/TBXOnlineNetworkWire.h"
#include "online/transport/TBXOnlineRealtimeClient.h"
#include "online/transport/TBXOnlineRealtimeEventQueue.h"
#include "online/transport/TBXOnlineRealtimeFrame.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using namespace TBX::Online::Network;
using namespace TBX::Online::Network::Realtime;

// Copies the bytes out by length, because the memory stays the BIO's own and has no terminating
// zero to rely on. The BIO must still be alive here.
std::string BioText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

// A self-signed CA certificate for "localhost" (no IP address in it) and
// its key, both PEM.
struct SelfSigned {
    std::string certificate;
    std::string key;
};

// Builds the certificate in memory, signs it with its own fresh key and returns both as PEM. The
// order matters: names and extensions go in first, since the signature covers them.
SelfSigned MakeLocalhostCertificate() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // The field counts from zero, so 2 means X.509 v3, the version that may carry the extensions
    // added below.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from one minute ago to one hour ahead, so a check made in the same second as the start
    // time can't find it not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate its own issuer.
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    // The alternative name is what a host name check compares, and it lists only the DNS name.
    // CA:TRUE lets the certificate serve as the trusted root of its own chain.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "DNS:localhost"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        // The certificate takes a copy, so the extension is freed right after; -1 appends it at
        // the end.
        X509_add_ext(cert, extension, -1);
        X509_EXTENSION_free(extension);
    }
    X509_sign(cert, key, EVP_sha256());
    BIO* certBio = BIO_new(BIO_s_mem());
    BIO* keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certBio, cert);
    PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
    // The texts are copied before the BIOs that hold them are freed.
    SelfSigned made{BioText(certBio), BioText(keyBio)};
    BIO_free(certBio);
    BIO_free(keyBio);
    X509_free(cert);
    EVP_PKEY_free(key);
    return made;
}

// Accepts TLS WebSocket connections one at a time and seats every join.
class TlsRoomService {
public:
    // Binds to port 0 so the system picks a free port, then reads back which one it was. Listening
    // starts before the thread does, so a client may connect as soon as the constructor returns.
    explicit TlsRoomService(const SelfSigned& identity) : tls_(asio::ssl::context::tls_server) {
        tls_.use_certificate_chain(asio::buffer(identity.certificate));
        tls_.use_private_key(asio::buffer(identity.key), asio::ssl::context::pem);
        acceptor_.open(asio::ip::tcp::v4());
        acceptor_.bind({asio::ip::make_address("127.0.0.1"), 0});
        acceptor_.listen();
        port_ = acceptor_.local_endpoint().port();
        thread_ = std::thread([this] { Serve(); });
    }
    // The flag is set before the connection that wakes the accept, so Serve sees it when the
    // accept returns. Clients must have left by now: the join also waits for a read that Serve may
    // be blocked in.
    ~TlsRoomService() {
        stopping_ = true;
        // Wakes the blocking accept.
        asio::ip::tcp::socket poke(io_);
        boost::system::error_code ignored;
        poke.connect({asio::ip::make_address("127.0.0.1"), port_}, ignored);
        thread_.join();
    }
    unsigned short port() const { return port_; }
    int joins() const { return joins_; }

private:
    // Handles one connection from handshake to goodbye before it accepts the next. Each failed
    // step goes back to the accept, and the socket closes as it leaves scope. A client that
    // rejects the certificate never gets as far as a JOIN frame, so it isn't counted.
    void Serve() {
        while (!stopping_) {
            asio::ip::tcp::socket socket(io_);
            boost::system::error_code failed;
            acceptor_.accept(socket, failed);
            // The flag is checked again because the destructor's wake-up connection is accepted
            // like a real one.
            if (failed || stopping_) continue;
            beast::websocket::stream<beast::ssl_stream<asio::ip::tcp::socket>> ws(std::move(socket),
                                                                                  tls_);
            ws.next_layer().handshake(asio::ssl::stream_base::server, failed);
            if (failed) continue;
            ws.accept(failed);
            if (failed) continue;
            ws.binary(true);
            beast::flat_buffer buffer;
            ws.read(buffer, failed);
            if (failed) continue;
            const auto frame =
                TBXOnlineRealtimeFrame::Decode(beast::buffers_to_string(buffer.data()));
            if (!frame || frame->type != TBXOnlineRealtimeFrame::JOIN) continue;
            // Counted before the answer is written, so a client that has its JOINED frame is
            // already in the count.
            ++joins_;
            const std::string joined = TBXOnlineRealtimeFrame::Encode(
                TBXOnlineRealtimeFrame::JOINED,
                EncodeBody({{"roomId", "room-1"}, {"sessionId", "session-1"}}));
            ws.write(asio::buffer(joined), failed);
            // A read appends to the buffer, so the JOIN frame is removed first.
            buffer.clear();
            ws.read(buffer, failed);  // until the client goes
        }
    }

    asio::io_context io_;
    asio::ssl::context tls_;
    asio::ip::tcp::acceptor acceptor_{io_};
    unsigned short port_ = 0;
    std::thread thread_;
    // Written by the test thread and read by the service thread; joins_ goes the other way, hence
    // both are atomic.
    std::atomic<bool> stopping_{false};
    std::atomic<int> joins_{0};
};

// Joins and waits for the answer: the room, or the error.
struct JoinResult {
    // Both members stay empty when no client could be created or no answer came in time.
    std::shared_ptr<TBXOnlineRealtimeRoom> room;
    std::optional<TBXOnlineRealtimeError> error;
};

// Runs one whole visit on the calling thread: create the client, ask for the room, drain the queue
// until the callback has run, then leave. The callback refers to locals of this function, so it is
// the draining here that fills in the result.
JoinResult Join(const std::string& endpoint, const std::string& trusted) {
    auto events = std::make_shared<TBXOnlineRealtimeEventQueue>();
    TBXOnlineRealtimeLimits limits;
    // Shorter than the 20 seconds waited below, so a connection that hangs can end as an error
    // before the wait gives up.
    limits.connectTimeoutMs = 5000;
    limits.trustedCertificatePem = trusted;
    std::string refusal;
    auto client = TBXOnlineRealtimeClient::Create(endpoint, events, &refusal, limits);
    EXPECT_TRUE(client) << refusal;
    // EXPECT_TRUE records the failure but doesn't leave the function, so a null client has to be
    // caught here.
    if (!client) return {};
    bool done = false;
    JoinResult result;
    client->JoinById("room-1", TBXOnlineJson{{"entityId", "e"}, {"matchId", "m"}},
                     [&](std::shared_ptr<TBXOnlineRealtimeRoom> room,
                         std::optional<TBXOnlineRealtimeError> error) {
                         result.room = std::move(room);
                         result.error = std::move(error);
                         done = true;
                     });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done && std::chrono::steady_clock::now() < until) {
        events->WaitForWork(std::chrono::milliseconds(50));
        events->Drain();
    }
    EXPECT_TRUE(done) << endpoint;
    // The service handles one connection at a time, so it can't accept the next case until this
    // client is gone.
    if (result.room) result.room->Leave(true);
    // Up to five waits of 20 ms, about 100 ms in all, let the events that follow the leave run
    // before the queue goes out of scope.
    for (int i = 0; i < 5; ++i) {
        events->WaitForWork(std::chrono::milliseconds(20));
        events->Drain();
    }
    return result;
}

// Three cases share one service: not trusted, trusted with the right name, trusted but reached by
// address. Only the second may join, so the expected count goes 0, 1, 1.
TEST(OnlineRealtimeTls, OnlyATrustedCertificateForTheHostNameIsJoined) {
    const SelfSigned identity = MakeLocalhostCertificate();
    TlsRoomService service(identity);
    const std::string port = std::to_string(service.port());
    struct Case {
        std::string endpoint;
        bool trusted;
        bool joins;
    } cases[] = {
        {"wss://localhost:" + port, false, false},
        {"wss://localhost:" + port, true, true},
        // The certificate names localhost, not the address.
        {"wss://127.0.0.1:" + port, true, false},
    };
    int expectedJoins = 0;
    for (const Case& c : cases) {
        const JoinResult result = Join(c.endpoint, c.trusted ? identity.certificate : "");
        EXPECT_EQ(result.room != nullptr, c.joins) << c.endpoint << " trusted " << c.trusted;
        EXPECT_EQ(result.error.has_value(), !c.joins) << c.endpoint;
        if (result.room) {
            EXPECT_EQ(result.room->sessionId(), "session-1");
        }
        // A bool adds 1 or 0, so this counts the cases that should have reached the service.
        expectedJoins += c.joins;
    }
    EXPECT_EQ(service.joins(), expectedJoins) << "a refused certificate sends no join";
}

// The PEM has the right frame around a body that can't be decoded. Create has to return null and
// name the cause in the refusal text, so no service is needed for this test.
TEST(OnlineRealtimeTls, ACertificateThatDoesNotReadIsRefusedAtCreation) {
    auto events = std::make_shared<TBXOnlineRealtimeEventQueue>();
    TBXOnlineRealtimeLimits limits;
    limits.trustedCertificatePem =
        "-----BEGIN CERTIFICATE-----\nnot base64\n-----END CERTIFICATE-----\n";
    std::string refusal;
    EXPECT_EQ(TBXOnlineRealtimeClient::Create("wss://localhost:1", events, &refusal, limits),
              nullptr);
    EXPECT_NE(refusal.find("trusted certificate"), std::string::npos) << refusal;
}

}  // namespace
