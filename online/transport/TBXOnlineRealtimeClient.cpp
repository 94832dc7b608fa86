/*
 * Opens a WebSocket to the room service for each join or reconnection and carries one room's
 * traffic over it. Open pairs a main-thread room with a connection whose socket work is posted to
 * the worker thread; there each step starts the next from its completion handler: lookup, connect,
 * TLS, upgrade, first frame, answer. After that a read loop and a write queue run side by side.
 * Results travel back through the event queue, so room state is touched on the main thread and
 * connection state on the worker, without locks between them.
 */
#include "online/transport/TBXOnlineRealtimeClient.h"

#include <deque>
#include <thread>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "online/protocol/TBXOnlineNetworkWire.h"
#include "online/transport/TBXOnlineRealtimeFrame.h"

namespace TBX::Online::Network::Realtime {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

// --- The worker thread ----------------------------------------------------

// The sockets' thread. It lives as long as the client and every room made
// through it, and is stopped and joined by the last of them, on the main
// thread.
class TBXOnlineRealtimeWorker {
public:
    // The guard counts as outstanding work; without it run() would return at once, as no operation
    // exists yet when the thread starts.
    TBXOnlineRealtimeWorker() : guard_(asio::make_work_guard(io_)), tls_(ssl::context::tls_client) {
        tls_.set_default_verify_paths();
        tls_.set_verify_mode(ssl::verify_peer);
        // Started last, once the context the thread runs and the TLS settings are in place.
        thread_ = std::thread([this] { io_.run(); });
    }
    ~TBXOnlineRealtimeWorker() {
        guard_.reset();
        // Resetting the guard is not enough: run() would go on waiting for pending reads, which
        // have no idle limit. stop() makes it return with them unfinished, so the join below does
        // not hang.
        io_.stop();
        if (thread_.joinable()) thread_.join();
    }
    asio::io_context& io() { return io_; }
    ssl::context& tls() { return tls_; }

private:
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> guard_;
    ssl::context tls_;
    std::thread thread_;
};

namespace {

TBXOnlineRealtimeError NetworkError(const boost::system::error_code& ec) {
    TBXOnlineRealtimeError error;
    // The bare number does not identify the failure, since each error category numbers its own
    // values; the message tells them apart.
    error.code = ec.value();
    error.typeName = "boost::system::system_error";
    // Two sources meet here: beast::error::timeout comes from the expiry set on the TCP stream or
    // the WebSocket handshake limit, timed_out from the system or from the answer timer in
    // SendFirstFrame.
    if (ec == asio::error::timed_out || ec == beast::error::timeout) {
        error.message = "Request timeout";
    } else if (ec == asio::error::network_unreachable || ec == asio::error::network_down) {
        error.message = "No Internet Connection";
    } else if (ec == asio::error::connection_refused || ec == asio::error::host_unreachable ||
               ec == asio::error::host_not_found || ec == asio::error::host_not_found_try_again) {
        error.message = "Cannot connect to destination host (" + ec.message() + ")";
    } else {
        error.message = ec.message();
    }
    return error;
}

// Failures found by this side rather than by the network or the service: the code stays 0 and the
// type name keeps its default.
TBXOnlineRealtimeError TextError(const std::string& message) {
    TBXOnlineRealtimeError error;
    error.message = message;
    return error;
}

// The service's {"code", "message"} body.
TBXOnlineRealtimeError ServiceError(const std::string& body) {
    TBXOnlineRealtimeError error;
    error.isMatchMakeError = true;
    error.typeName = "MatchMakeError";
    // A body that does not decode still yields a matchmaking error, with code 0 and an empty
    // message.
    if (const auto decoded = DecodeBody(body)) {
        TBXOnlineNetworkFieldReader reader(*decoded);
        error.code = reader.Int("code");
        error.message = reader.String("message");
    }
    return error;
}

}  // namespace

// --- One connection -------------------------------------------------------

struct TBXOnlineRealtimeOpened {
    std::string roomId;
    std::string sessionId;
};

// The stream-independent face of a connection, so that a room can hold a TLS or a plain one alike.
// It must be owned by a shared_ptr before Start, because the handlers keep it alive through
// shared_from_this.
class TBXOnlineRealtimeConnection
    : public std::enable_shared_from_this<TBXOnlineRealtimeConnection> {
public:
    using OpenedFn = std::function<void(std::optional<TBXOnlineRealtimeOpened>,
                                        std::optional<TBXOnlineRealtimeError>)>;
    using SentFn = std::function<void(std::optional<TBXOnlineRealtimeError>)>;

    virtual ~TBXOnlineRealtimeConnection() = default;
    // All three post onto the worker thread.
    virtual void Start(std::string firstFrame, OpenedFn opened) = 0;
    virtual void Send(std::string frame, SentFn sent) = 0;
    virtual void Close(std::string leaveFrame) = 0;
    virtual void Abort() = 0;

    // Open sets this and `room` before Start; afterwards the worker reads both without a lock, so
    // they must not change.
    std::shared_ptr<TBXOnlineRealtimeEventQueue> events;
    // Weak because the room owns the connection: a strong pointer back would keep both alive and
    // the room's destructor, which ends the socket, would not run.
    std::weak_ptr<TBXOnlineRealtimeRoom> room;

protected:
    // The room befriends this base class, and friendship is not inherited; the derived template
    // reaches the room's private methods through these two.
    static void DispatchTo(TBXOnlineRealtimeRoom& room, const std::string& type,
                           const std::string& body) {
        room.Dispatch(type, body);
    }
    static void ClosedTo(TBXOnlineRealtimeRoom& room, int code) { room.Closed(code); }

    // Room events go to the main thread, to a room that may be gone by then;
    // `bytes` is what the event holds, against the queue's bound.
    void PostToRoom(std::function<void(TBXOnlineRealtimeRoom&)> work, std::size_t bytes = 0) {
        events->Post(
            [weak = room, work = std::move(work)] {
                // Locked when the event runs, not when it is posted. The strong pointer also keeps
                // the room alive through the call if a handler drops the caller's last reference.
                if (auto r = weak.lock()) work(*r);
            },
            bytes);
    }
};

namespace {

template <class Stream>
class Connection final : public TBXOnlineRealtimeConnection {
public:
    template <class... StreamArgs>
    Connection(const TBXOnlineRealtimeEndpoint& endpoint, const TBXOnlineRealtimeLimits& limits,
               asio::io_context& io, StreamArgs&... streamArgs)
        : endpoint_(endpoint),
          limits_(limits),
          executor_(io.get_executor()),
          resolver_(io),
          answerTimer_(io),
          ws_(io, streamArgs...) {}

    void Start(std::string firstFrame, OpenedFn opened) override {
        asio::post(ws_.get_executor(), [self = Self(), firstFrame = std::move(firstFrame),
                                        opened = std::move(opened)]() mutable {
            self->first_ = std::move(firstFrame);
            self->opened_ = std::move(opened);
            self->Resolve();
        });
    }

    void Send(std::string frame, SentFn sent) override {
        asio::post(ws_.get_executor(),
                   [self = Self(), frame = std::move(frame), sent = std::move(sent)]() mutable {
                       // The room's own open flag changes only when the main thread drains the
                       // close event, so a send can still arrive after the connection is lost.
                       // This check, made on the worker, catches it.
                       if (!self->open_ || self->closing_) {
                           self->Report(std::move(sent), TextError("The room is not connected."));
                           return;
                       }
                       self->writes_.push_back({std::move(frame), std::move(sent)});
                       // A size of 1 means the queue was empty and no write is running. With more,
                       // the running write's handler reaches this frame in its turn; a WebSocket
                       // stream allows one write at a time.
                       if (self->writes_.size() == 1) self->WriteNext();
                   });
    }

    void Close(std::string leaveFrame) override {
        asio::post(ws_.get_executor(),
                   [self = Self(), leaveFrame = std::move(leaveFrame)]() mutable {
                       // A leave before the join is answered, after the loss of the connection, or
                       // a second time does nothing.
                       if (!self->open_ || self->closeRequested_) return;
                       self->closeRequested_ = true;
                       // The leave frame queues behind messages already waiting, so they go out
                       // first. It has no callback, and Report skips an empty one.
                       self->writes_.push_back({std::move(leaveFrame), nullptr});
                       if (self->writes_.size() == 1) self->WriteNext();
                   });
    }

    void Abort() override {
        asio::post(ws_.get_executor(), [self = Self()] {
            boost::system::error_code ignored;
            // Closing the socket makes the pending operations complete with an error, and their
            // handlers then let go of the connection. No leave frame is sent.
            beast::get_lowest_layer(self->ws_).socket().close(ignored);
        });
    }

private:
    // Each asynchronous handler captures this pointer, so the connection lives until its last
    // pending operation has completed, even when the room is gone.
    std::shared_ptr<Connection> Self() {
        return std::static_pointer_cast<Connection>(shared_from_this());
    }

    void Resolve() {
        resolver_.async_resolve(
            endpoint_.host, endpoint_.port,
            [self = Self()](boost::system::error_code ec, tcp::resolver::results_type results) {
                if (ec) return self->FailOpen(NetworkError(ec));
                auto& tcpStream = beast::get_lowest_layer(self->ws_);
                // One deadline covers the TCP connect and the TLS handshake together, counted from
                // the end of the name lookup. The WebSocket handshake and the wait for the answer
                // each get a fresh one: with the default 10000 ms, these three stages may take 30
                // seconds in total.
                tcpStream.expires_after(std::chrono::milliseconds(self->limits_.connectTimeoutMs));
                tcpStream.async_connect(
                    results, [self](boost::system::error_code ec2, const tcp::endpoint&) {
                        if (ec2) return self->FailOpen(NetworkError(ec2));
                        self->SecureThenUpgrade();
                    });
            });
    }

    void SecureThenUpgrade() {
        // Decided at compile time, since a plain TCP stream has no TLS layer for this branch to
        // compile against.
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            auto& tls = ws_.next_layer();
            // Names the host in the TLS greeting (SNI), so a server with several certificates can
            // choose the right one. The call returns 0 on failure.
            if (!SSL_set_tlsext_host_name(tls.native_handle(), endpoint_.host.c_str())) {
                return FailOpen(TextError("TLS: the host name cannot be set."));
            }
            tls.set_verify_mode(ssl::verify_peer);
            // The chain check alone would accept a valid certificate issued for another host; this
            // callback also matches the certificate's names against the endpoint's host.
            tls.set_verify_callback(ssl::host_name_verification(endpoint_.host));
            tls.async_handshake(ssl::stream_base::client,
                                [self = Self()](boost::system::error_code ec) {
                                    if (ec) return self->FailOpen(NetworkError(ec));
                                    self->Upgrade();
                                });
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        // The WebSocket stream runs its own timers from here on. A TCP deadline left in place
        // would later cut off an open, healthy room.
        beast::get_lowest_layer(ws_).expires_never();
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = std::chrono::milliseconds(limits_.connectTimeoutMs);
        // A quiet room is not dropped: with no idle limit, a read may wait for as long as the peer
        // sends nothing.
        timeout.idle_timeout = websocket::stream_base::none();
        timeout.keep_alive_pings = false;
        ws_.set_option(timeout);
        ws_.binary(true);
        ws_.read_message_max(limits_.maxMessageBytes);
        ws_.async_handshake(endpoint_.host + ":" + endpoint_.port, endpoint_.target,
                            [self = Self()](boost::system::error_code ec) {
                                if (ec) return self->FailOpen(NetworkError(ec));
                                self->SendFirstFrame();
                            });
    }

    void SendFirstFrame() {
        // first_ is a member because the buffer only refers to its bytes, which must stay in place
        // until the write completes.
        ws_.async_write(asio::buffer(first_), [self = Self()](boost::system::error_code ec,
                                                              std::size_t) {
            if (ec) return self->FailOpen(NetworkError(ec));
            self->answerTimer_.expires_after(
                std::chrono::milliseconds(self->limits_.connectTimeoutMs));
            self->answerTimer_.async_wait([self](boost::system::error_code waitEc) {
                // The timer may have expired just before the answer's handler cancelled it, so its
                // handler can still run without an error. The two flags show whether the join has
                // already succeeded or failed.
                if (waitEc || self->open_ || !self->opened_) return;
                self->FailOpen(NetworkError(asio::error::timed_out));
            });
            self->ws_.async_read(self->buffer_, [self](boost::system::error_code ec2, std::size_t) {
                self->answerTimer_.cancel();
                // On a timeout FailOpen closed the socket, which ends this read with an error; the
                // callback has been used by then and must not be answered twice.
                if (!self->opened_) return;  // timed out already
                if (ec2) return self->FailOpen(NetworkError(ec2));
                const auto frame = self->TakeFrame();
                if (frame && frame->type == TBXOnlineRealtimeFrame::JOINED) {
                    TBXOnlineRealtimeOpened opened;
                    if (const auto body = DecodeBody(frame->body)) {
                        TBXOnlineNetworkFieldReader reader(*body);
                        opened.roomId = reader.String("roomId");
                        opened.sessionId = reader.String("sessionId");
                    }
                    self->open_ = true;
                    // Posted before the first ReadNext, and the queue keeps its order, so the join
                    // callback runs ahead of any room message. Handlers it registers with
                    // OnMessage therefore miss none.
                    self->PostOpened(opened, std::nullopt);
                    self->ReadNext();
                    return;
                }
                // Three outcomes share this line: an error frame gives the service's code and
                // message, while another frame type or an undecodable frame gives the fixed text.
                self->FailOpen(frame && frame->type == TBXOnlineRealtimeFrame::ERROR
                                   ? ServiceError(frame->body)
                                   : TextError("The room service sent no join answer."));
            });
        });
    }

    std::optional<TBXOnlineRealtimeFrame> TakeFrame() {
        const std::string bytes = beast::buffers_to_string(buffer_.data());
        // Empties the buffer for the next read, which would otherwise append its message to this
        // one.
        buffer_.consume(buffer_.size());
        return TBXOnlineRealtimeFrame::Decode(bytes);
    }

    void PostOpened(std::optional<TBXOnlineRealtimeOpened> opened,
                    std::optional<TBXOnlineRealtimeError> error) {
        // opened_ doubles as the mark that the join is unanswered, so the callback is posted at
        // most once.
        if (!opened_) return;
        events->Post([done = std::move(opened_), opened = std::move(opened),
                      error = std::move(error)] { done(opened, error); });
        // A moved-from std::function has an unspecified state, so it is cleared explicitly for the
        // checks on opened_. Until the move, the callback also held the room, which holds this
        // connection; handing it over breaks that cycle.
        opened_ = nullptr;
    }

    void FailOpen(TBXOnlineRealtimeError error) {
        PostOpened(std::nullopt, std::move(error));
        boost::system::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    void ReadNext() {
        ws_.async_read(buffer_, [self = Self()](boost::system::error_code ec, std::size_t) {
            if (ec) return self->Lost(ec);
            auto frame = self->TakeFrame();
            // A frame that does not decode is dropped and reading goes on; the room stays open.
            if (!frame) return self->ReadWhenThereIsRoom();
            if (frame->type == TBXOnlineRealtimeFrame::ERROR) {
                const auto error = ServiceError(frame->body);
                self->PostToRoom([error](TBXOnlineRealtimeRoom& room) {
                    if (room.onError) room.onError(error.code, error.message);
                });
            } else {
                // Measured before the moves below empty the strings. A 4-byte type with a 100-byte
                // body counts 104 bytes against the queue's bound.
                const std::size_t bytes = frame->type.size() + frame->body.size();
                self->PostToRoom([type = std::move(frame->type), body = std::move(frame->body)](
                                     TBXOnlineRealtimeRoom& room) { DispatchTo(room, type, body); },
                                 bytes);
            }
            self->ReadWhenThereIsRoom();
        });
    }

    // Back-pressure: with the main thread's queue full, the next read waits
    // for a drain to make room, and the peer waits on the socket.
    void ReadWhenThereIsRoom() {
        // A connection still alive keeps its worker alive (through its room
        // or a handler of the worker's), so the post has somewhere to go.
        const bool room = events->HasRoomOrWhenThereIs([weak = std::weak_ptr<Connection>(Self())] {
            if (auto self = weak.lock()) {
                // The resume callback runs on the main thread inside a drain, so it only posts;
                // the stream itself is touched on the worker alone.
                asio::post(self->executor_, [self] { self->ReadNext(); });
            }
        });
        if (room) ReadNext();
    }

    // A close frame gives its code; a message past the cap is closed by
    // this side with 1009 and reported so, as a reconnection would only
    // receive it again; after a leave the service's closing is normal
    // whatever it looks like; anything else lost the connection.
    void Lost(const boost::system::error_code& ec) {
        // The order of the tests matters: a close frame's own code is kept even after a leave. If
        // the socket drops without a close frame, the result is 1000 after a leave and 1006
        // otherwise.
        const int code = ec == websocket::error::closed ? static_cast<int>(ws_.reason().code)
                         : ec == websocket::error::message_too_big
                             ? static_cast<int>(websocket::close_code::too_big)
                         : closeRequested_ ? 1000
                                           : 1006;
        open_ = false;
        // Waiting sends are answered before the close event is posted, so their callbacks run
        // ahead of onLeave.
        for (auto& pending : writes_) {
            Report(std::move(pending.second), TextError("The room connection closed."));
        }
        writes_.clear();
        PostToRoom([code](TBXOnlineRealtimeRoom& room) { ClosedTo(room, code); });
    }

    void WriteNext() {
        ws_.async_write(asio::buffer(writes_.front().first),
                        [self = Self()](boost::system::error_code ec, std::size_t) {
                            // Lost may have answered and cleared the queue before this completion
                            // arrives; there is then no entry left to report.
                            if (self->writes_.empty()) return;
                            auto sent = std::move(self->writes_.front().second);
                            self->writes_.pop_front();
                            self->Report(std::move(sent),
                                         ec ? std::optional(NetworkError(ec)) : std::nullopt);
                            if (!self->writes_.empty()) return self->WriteNext();
                            // Reached once the queue is empty, so the leave frame has had its turn
                            // before the close handshake starts. closing_ refuses later sends and
                            // keeps the handshake from starting twice. The end itself is reported
                            // by the read, through Lost.
                            if (self->closeRequested_ && !self->closing_) {
                                self->closing_ = true;
                                self->ws_.async_close(websocket::close_code::normal,
                                                      [self](boost::system::error_code) {});
                            }
                        });
    }

    void Report(SentFn sent, std::optional<TBXOnlineRealtimeError> error) {
        if (!sent) return;
        events->Post([sent = std::move(sent), error = std::move(error)] { sent(error); });
    }

    TBXOnlineRealtimeEndpoint endpoint_;
    // Copied from the client when the connection is made.
    TBXOnlineRealtimeLimits limits_;
    // Set once, so any thread may post to it.
    const asio::io_context::executor_type executor_;
    tcp::resolver resolver_;
    asio::steady_timer answerTimer_;
    websocket::stream<Stream> ws_;
    beast::flat_buffer buffer_;
    std::string first_;
    OpenedFn opened_;
    // Frames with their callbacks, oldest first. The front one is being written and stays in the
    // queue until its write completes, because the stream reads from its bytes.
    std::deque<std::pair<std::string, SentFn>> writes_;
    // These three flags are used on the worker thread only; the room keeps its own open flag for
    // the main thread.
    bool open_ = false;
    bool closeRequested_ = false;
    bool closing_ = false;
};

}  // namespace

// --- The room -------------------------------------------------------------

TBXOnlineRealtimeRoom::~TBXOnlineRealtimeRoom() {
    // Releasing the pointer would not end the connection, as its pending read holds it too; Abort
    // closes the socket so that the read finishes.
    if (connection_) connection_->Abort();
}

void TBXOnlineRealtimeRoom::OnMessage(const std::string& type, MessageHandler handler) {
    handlers_[type] = std::move(handler);
}

void TBXOnlineRealtimeRoom::Send(const std::string& type, std::string body, SendCallback done) {
    const std::string frame = TBXOnlineRealtimeFrame::Encode(type, body);
    // These refusals call `done` at once, inside Send; results from the connection come later, in
    // a drain. An empty frame means that the type could not be encoded.
    if (!open_ || !connection_ || frame.empty()) {
        if (done)
            done(TextError(frame.empty() ? "The message type cannot be sent."
                                         : "The room is not connected."));
        return;
    }
    connection_->Send(frame, std::move(done));
}

void TBXOnlineRealtimeRoom::Leave(bool consented) {
    if (!connection_) return;
    TBXOnlineJson body = TBXOnlineJson::object();
    body["consented"] = consented;
    connection_->Close(
        TBXOnlineRealtimeFrame::Encode(TBXOnlineRealtimeFrame::LEAVE, EncodeBody(body)));
}

void TBXOnlineRealtimeRoom::Dispatch(const std::string& type, const std::string& body) {
    const auto it = handlers_.find(type);
    // A message whose type has no handler is dropped.
    if (it != handlers_.end() && it->second) it->second(body);
}

void TBXOnlineRealtimeRoom::Closed(int code) {
    open_ = false;
    // onLeave runs at most once per room.
    if (leaveReported_) return;
    leaveReported_ = true;
    if (onLeave) onLeave(code);
}

// --- The client -------------------------------------------------------------

std::unique_ptr<TBXOnlineRealtimeClient> TBXOnlineRealtimeClient::Create(
    const std::string& endpoint, std::shared_ptr<TBXOnlineRealtimeEventQueue> events,
    std::string* error, TBXOnlineRealtimeLimits limits) {
    auto parsed = TBXOnlineRealtimeEndpoint::Parse(endpoint);
    if (!parsed || !events) {
        if (error) *error = "The room address is neither ws:// nor wss://.";
        return nullptr;
    }
    std::unique_ptr<TBXOnlineRealtimeClient> client(new TBXOnlineRealtimeClient());
    client->endpoint_ = *parsed;
    client->limits_ = limits;
    client->events_ = std::move(events);
    client->worker_ = std::make_shared<TBXOnlineRealtimeWorker>();
    if (!limits.trustedCertificatePem.empty()) {
        boost::system::error_code failed;
        // No connection exists yet, so the TLS context can still be changed from this thread
        // although the worker is already running.
        client->worker_->tls().add_certificate_authority(
            asio::buffer(limits.trustedCertificatePem.data(), limits.trustedCertificatePem.size()),
            failed);
        if (failed) {
            if (error) *error = "The trusted certificate does not read: " + failed.message();
            return nullptr;
        }
    }
    return client;
}

TBXOnlineRealtimeClient::~TBXOnlineRealtimeClient() = default;

void TBXOnlineRealtimeClient::JoinById(const std::string& roomId, const TBXOnlineJson& options,
                                       RoomCallback done) {
    TBXOnlineJson body = TBXOnlineJson::object();
    body["roomId"] = roomId;
    body["options"] = options;
    Open(TBXOnlineRealtimeFrame::JOIN, body, std::move(done));
}

void TBXOnlineRealtimeClient::Reconnect(const std::string& roomId, const std::string& sessionId,
                                        RoomCallback done) {
    TBXOnlineJson body = TBXOnlineJson::object();
    body["roomId"] = roomId;
    body["sessionId"] = sessionId;
    Open(TBXOnlineRealtimeFrame::RECONNECT, body, std::move(done));
}

void TBXOnlineRealtimeClient::Open(const std::string& firstType, const TBXOnlineJson& firstBody,
                                   RoomCallback done) {
    std::shared_ptr<TBXOnlineRealtimeRoom> room(new TBXOnlineRealtimeRoom());
    // The room shares the worker, so it keeps working after the client is destroyed.
    room->worker_ = worker_;
    std::shared_ptr<TBXOnlineRealtimeConnection> connection;
    if (endpoint_.secure) {
        connection = std::make_shared<Connection<beast::ssl_stream<beast::tcp_stream>>>(
            endpoint_, limits_, worker_->io(), worker_->tls());
    } else {
        connection =
            std::make_shared<Connection<beast::tcp_stream>>(endpoint_, limits_, worker_->io());
    }
    connection->events = events_;
    connection->room = room;
    room->connection_ = connection;
    connection->Start(TBXOnlineRealtimeFrame::Encode(firstType, EncodeBody(firstBody)),
                      [room, done = std::move(done)](std::optional<TBXOnlineRealtimeOpened> opened,
                                                     std::optional<TBXOnlineRealtimeError> error) {
                          if (!opened) {
                              if (done) done(nullptr, error);
                              return;
                          }
                          room->id_ = opened->roomId;
                          room->sessionId_ = opened->sessionId;
                          room->open_ = true;
                          if (done) done(room, std::nullopt);
                      });
}

}  // namespace TBX::Online::Network::Realtime
