#include "online/transport/tests/OnlineTestRoomService.h"

#include <deque>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "online/protocol/TBXOnlineNetworkWire.h"
#include "online/transport/TBXOnlineRealtimeFrame.h"

namespace OnlineTransportTest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using TBX::Online::Network::DecodeBody;
using TBX::Online::Network::EncodeBody;
using TBX::Online::Network::Realtime::TBXOnlineRealtimeFrame;

class ServiceConnection;

// One thread runs the io context, so its handlers never overlap and the game state needs no lock.
// Only the members under the mutex may be touched from the test thread.
class OnlineTestRoomService::Impl {
public:
    // The first accept is queued before the thread starts; without pending work io.run() would
    // return at once. Port 0 lets the system choose a free port.
    Impl(Settings s, std::function<std::int64_t()> c)
        : settings(std::move(s)),
          clock(std::move(c)),
          acceptor(io, {asio::ip::make_address("127.0.0.1"), 0}) {
        Accept();
        thread = std::thread([this] { io.run(); });
    }
    // The acceptor is closed on the thread that uses it. Stopping the context ends io.run() even
    // with reads still pending, and the join makes sure no handler runs while the members are
    // destroyed.
    ~Impl() {
        asio::post(io, [this] {
            boost::system::error_code ignored;
            acceptor.close(ignored);
            io.stop();
        });
        thread.join();
    }

    void Accept();
    void OnFrame(const std::shared_ptr<ServiceConnection>& from,
                 const TBXOnlineRealtimeFrame& frame);
    void OnClosed(const std::shared_ptr<ServiceConnection>& from);
    void Send(int seat, const std::string& type, const TBXOnlineJson& body);
    void SendAll(const std::string& type, const TBXOnlineJson& body);
    void Refuse(const std::shared_ptr<ServiceConnection>& to, int code, const std::string& text);
    void OnRoomMessage(int seat, const std::string& type, const TBXOnlineJson& body);
    void AskNextTurn();
    TBXOnlineJson Timer(int duration, int buffer) const;
    TBXOnlineJson Players() const;
    TBXOnlineJson StateFor(int seat) const;
    void Drop(int seat);

    // The position in the list is the player index. A seat outlives its connection: the pointer is
    // null while the player is away, and the session id is what lets the player back in.
    struct Seat {
        std::string sessionId;
        std::shared_ptr<ServiceConnection> connection;
        TBXOnlineJson appData;
        bool joinedGame = false;
    };

    Settings settings;
    std::function<std::int64_t()> clock;
    // Declared before the acceptor, which is built from it, and before the seats, so it is
    // destroyed after their sockets.
    asio::io_context io;
    tcp::acceptor acceptor;
    std::thread thread;

    // Service state, on the service thread only.
    std::vector<Seat> seats;
    // gameSetup becomes an object once the host has prepared the game, and joinGame uses that to
    // tell whether the game has started.
    TBXOnlineJson gameSetup, gameScore, roundState, botData = TBXOnlineJson::array();
    // The verified moves of the current round. Its size is the index the next move must have.
    TBXOnlineJson moves = TBXOnlineJson::array();
    // The turn now being waited for, or null between a verified move and the host's next choice.
    TBXOnlineJson openMove;
    std::set<int> ready;
    int verifiedInRound = 0;
    int roundsStarted = 0;
    int sessionCounter = 0;
    // Limits the scripted drop to one, so the client isn't cut off again after it reconnects.
    bool dropped = false;

    // Shared with the test thread.
    mutable std::mutex mutex;
    std::vector<Received> received;
    std::vector<TBXOnlineJson> joins, reconnects;
    // While set, reconnections are answered with this code and text.
    std::optional<std::pair<int, std::string>> refuseReconnect;
    bool gameOver = false;
    TBXOnlineJson finalScore;
    int drops = 0;
};

// Each pending operation holds a shared pointer to the connection, which keeps it alive until its
// last handler has run. It must therefore be created through make_shared.
class ServiceConnection : public std::enable_shared_from_this<ServiceConnection> {
public:
    ServiceConnection(tcp::socket socket, OnlineTestRoomService::Impl& service)
        : ws(std::move(socket)), service(service) {}

    void Start() {
        ws.binary(true);
        ws.async_accept([self = shared_from_this()](boost::system::error_code ec) {
            if (!ec) self->Read();
        });
    }
    // Keeps a single read going: the next starts only after the current message has been handled.
    // A read error, an orderly close included, ends the chain and frees the seat.
    void Read() {
        ws.async_read(
            buffer, [self = shared_from_this()](boost::system::error_code ec, std::size_t) {
                if (ec) {
                    self->open = false;
                    self->service.OnClosed(self);
                    return;
                }
                const auto frame =
                    TBXOnlineRealtimeFrame::Decode(beast::buffers_to_string(self->buffer.data()));
                // The buffer is emptied before the next read, which would otherwise append to this
                // message. A message that doesn't decode is skipped and reading goes on.
                self->buffer.consume(self->buffer.size());
                if (frame) self->service.OnFrame(self, *frame);
                // Handling the frame may have dropped this very connection, so the flag is checked
                // again.
                if (self->open) self->Read();
            });
    }
    // A WebSocket stream allows one write at a time, so messages queue up. With an empty queue the
    // new size is 1 and writing starts; a second message makes it 2 and waits for the handler to
    // reach it.
    void Write(std::string bytes, bool text = false) {
        if (!open) return;
        writes.push_back({std::move(bytes), text});
        if (writes.size() == 1) WriteNext();
    }
    void WriteNext() {
        ws.text(writes.front().text);
        // The write reads straight from the front entry, so that entry stays in the queue until
        // the handler pops it. Adding to the back of a deque doesn't move it.
        ws.async_write(asio::buffer(writes.front().bytes),
                       [self = shared_from_this()](boost::system::error_code ec, std::size_t) {
                           self->writes.pop_front();
                           if (ec) return;
                           if (!self->writes.empty()) return self->WriteNext();
                           // A close asked for during writing happens only here, once the queue is
                           // empty, so the last messages still go out ahead of it.
                           if (self->closeCode) {
                               const auto code = *self->closeCode;
                               self->closeCode.reset();
                               self->ws.async_close(
                                   websocket::close_reason(static_cast<std::uint16_t>(code)),
                                   [self](boost::system::error_code) {});
                           }
                       });
    }
    // Closes at once when nothing is being written; otherwise it leaves the code for the write
    // handler to act on.
    void CloseWith(int code) {
        closeCode = code;
        if (writes.empty()) {
            closeCode.reset();
            ws.async_close(websocket::close_reason(static_cast<std::uint16_t>(code)),
                           [self = shared_from_this()](boost::system::error_code) {});
        }
    }
    // Cuts the TCP connection without a WebSocket close, so the client sees a lost connection and
    // not a goodbye. Clearing the flag first makes later writes do nothing.
    void Drop() {
        open = false;
        boost::system::error_code ignored;
        beast::get_lowest_layer(ws).shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws).close(ignored);
    }

    websocket::stream<tcp::socket> ws;
    OnlineTestRoomService::Impl& service;
    beast::flat_buffer buffer;
    struct PendingWrite {
        std::string bytes;
        bool text = false;
    };
    std::deque<PendingWrite> writes;
    std::optional<int> closeCode;
    bool open = true;
    // Stays -1 until a join is accepted; OnFrame ignores game messages before that.
    int seat = -1;
};

// Takes one connection and queues itself again. Closing the acceptor gives an error, which ends
// the chain.
void OnlineTestRoomService::Impl::Accept() {
    acceptor.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
        if (ec) return;
        std::make_shared<ServiceConnection>(std::move(socket), *this)->Start();
        Accept();
    });
}

// The reason travels in the ERROR frame, while the socket itself closes with the normal code 1000.
// CloseWith waits for the frame to be written.
void OnlineTestRoomService::Impl::Refuse(const std::shared_ptr<ServiceConnection>& to, int code,
                                         const std::string& text) {
    to->Write(TBXOnlineRealtimeFrame::Encode(TBXOnlineRealtimeFrame::ERROR,
                                             EncodeBody({{"code", code}, {"message", text}})));
    to->CloseWith(1000);
}

// Handles joins and reconnections first, then requires a seat for everything else. A body that
// can't be decoded counts as an empty object, so the lookups below fall back to their defaults.
void OnlineTestRoomService::Impl::OnFrame(const std::shared_ptr<ServiceConnection>& from,
                                          const TBXOnlineRealtimeFrame& frame) {
    const auto body = DecodeBody(frame.body).value_or(TBXOnlineJson::object());
    if (frame.type == TBXOnlineRealtimeFrame::JOIN ||
        frame.type == TBXOnlineRealtimeFrame::RECONNECT) {
        const bool reconnect = frame.type == TBXOnlineRealtimeFrame::RECONNECT;
        {
            // The request is recorded before it is judged, so the test sees refused ones too.
            // Refuse takes no lock itself and may run while this one is held.
            std::lock_guard<std::mutex> lock(mutex);
            (reconnect ? reconnects : joins).push_back(body);
            if (reconnect && refuseReconnect) {
                const auto refusal = *refuseReconnect;
                Refuse(from, refusal.first, refusal.second);
                return;
            }
        }
        const std::string roomId = body.value("roomId", "");
        if (roomId != settings.roomId)
            return Refuse(from, 4212, "room \"" + roomId + "\" not found");
        // A reconnection names its session at the top level of the body, a join inside its
        // options.
        const std::string session =
            reconnect ? body.value("sessionId", "")
                      : body.value("options", TBXOnlineJson::object()).value("sessionId", "");
        int seat = -1;
        for (std::size_t s = 0; s < seats.size(); ++s) {
            if (!session.empty() && seats[s].sessionId == session) seat = static_cast<int>(s);
        }
        // A session that is named but unknown is refused and never given a new seat. Only a
        // request without a session goes on to take one.
        if (seat < 0 && !session.empty()) return Refuse(from, 4002, "session expired: " + session);
        if (seat < 0) {
            // Seats are never removed, so a player who is away still counts. With two humans, a
            // third join without a session is refused even if one of them has gone.
            if (static_cast<int>(seats.size()) >= settings.humans)
                return Refuse(from, 4003, "room is full");
            seats.push_back({"session-" + std::to_string(++sessionCounter), nullptr, {}, false});
            seat = static_cast<int>(seats.size()) - 1;
        }
        from->seat = seat;
        // A returning player's new connection replaces the old one, whose late close OnClosed then
        // ignores.
        seats[static_cast<std::size_t>(seat)].connection = from;
        from->Write(TBXOnlineRealtimeFrame::Encode(
            TBXOnlineRealtimeFrame::JOINED,
            EncodeBody({{"roomId", settings.roomId},
                        {"sessionId", seats[static_cast<std::size_t>(seat)].sessionId}})));
        if (settings.stateAfterJoin)
            from->Write(TBXOnlineRealtimeFrame::Encode("sendState", EncodeBody(StateFor(seat))));
        // The bytes ff and fe can't occur in UTF-8, yet they go out as a text message, which has
        // to be UTF-8.
        if (settings.badUtf8AfterJoin) from->Write("\xff\xfe not text", true);
        return;
    }
    if (from->seat < 0) return;
    // Leaving closes the connection but keeps the seat and its session. It isn't added to the
    // received messages.
    if (frame.type == TBXOnlineRealtimeFrame::LEAVE) {
        from->CloseWith(1000);
        return;
    }
    if (settings.record) {
        std::lock_guard<std::mutex> lock(mutex);
        received.push_back({from->seat, frame.type, body});
    }
    OnRoomMessage(from->seat, frame.type, body);
}

void OnlineTestRoomService::Impl::OnClosed(const std::shared_ptr<ServiceConnection>& from) {
    // Clears the seat only if it still holds this connection; a player who has already reconnected
    // keeps the new one.
    if (from->seat >= 0 && seats[static_cast<std::size_t>(from->seat)].connection == from) {
        seats[static_cast<std::size_t>(from->seat)].connection.reset();
    }
}

// A message to an absent player is lost, not stored. The player catches up through the state from
// StateFor.
void OnlineTestRoomService::Impl::Send(int seat, const std::string& type,
                                       const TBXOnlineJson& body) {
    auto& connection = seats[static_cast<std::size_t>(seat)].connection;
    if (connection) connection->Write(TBXOnlineRealtimeFrame::Encode(type, EncodeBody(body)));
}

void OnlineTestRoomService::Impl::SendAll(const std::string& type, const TBXOnlineJson& body) {
    for (int s = 0; s < static_cast<int>(seats.size()); ++s) Send(s, type, body);
}

TBXOnlineJson OnlineTestRoomService::Impl::Timer(int duration, int buffer) const {
    const std::int64_t now = clock();
    return {
        {"begin", now}, {"now", now}, {"latency", 0}, {"duration", duration}, {"buffer", buffer}};
}

// Lists all seats, with humans before bots. With 4 seats and 2 humans, seat 3 is bot 1 and takes
// the second entry of botData. A seat without data gets an empty object.
TBXOnlineJson OnlineTestRoomService::Impl::Players() const {
    TBXOnlineJson players = TBXOnlineJson::array();
    for (int s = 0; s < settings.seats; ++s) {
        const bool human = s < static_cast<int>(seats.size());
        const int bot = s - settings.humans;
        TBXOnlineJson data = TBXOnlineJson::object();
        if (human && seats[static_cast<std::size_t>(s)].appData.is_object()) {
            data = seats[static_cast<std::size_t>(s)].appData;
        } else if (!human && botData.is_array() && bot >= 0 &&
                   bot < static_cast<int>(botData.size())) {
            data = botData[static_cast<std::size_t>(bot)];
        }
        players.push_back({{"playerIndex", s},
                           {"state", s == 0  ? "host"
                                     : human ? "client"
                                             : "bot"},
                           {"appData", data}});
    }
    return players;
}

// Builds the full picture a client needs to pick up mid-game. It works on a copy of the round,
// adding the inputs of the verified moves and the open turn if there is one. Between rounds
// roundState is null and the key is left out.
TBXOnlineJson OnlineTestRoomService::Impl::StateFor(int seat) const {
    TBXOnlineJson round = roundState;
    if (round.is_object()) {
        TBXOnlineJson inputs = TBXOnlineJson::array();
        for (const auto& move : moves) inputs.push_back(move["moveInput"]);
        round["moves"] = inputs;
        if (openMove.is_object()) round["openMove"] = openMove;
    }
    TBXOnlineJson state = {{"playerIndex", seat},
                           {"serverSetup", {{"maximumReconnectionMs", 120000}}},
                           {"gameSetup", gameSetup},
                           {"gameScore", gameScore},
                           {"players", Players()}};
    if (round.is_object()) state["roundState"] = round;
    return state;
}

void OnlineTestRoomService::Impl::AskNextTurn() {
    Send(0, "requestNextTurn", {{"immediate", true}});
}

// The seat is emptied before the socket is cut, so nothing more is sent to it. The local copy
// keeps the connection alive meanwhile. An absent player isn't counted as a drop.
void OnlineTestRoomService::Impl::Drop(int seat) {
    auto connection = seats[static_cast<std::size_t>(seat)].connection;
    if (!connection) return;
    seats[static_cast<std::size_t>(seat)].connection.reset();
    connection->Drop();
    std::lock_guard<std::mutex> lock(mutex);
    ++drops;
}

// The game's script, one branch per message type. Messages that steer the game count only from
// seat 0; from another seat they match no branch and are ignored.
void OnlineTestRoomService::Impl::OnRoomMessage(int seat, const std::string& type,
                                                const TBXOnlineJson& body) {
    if (settings.silent) return;
    auto& self = seats[static_cast<std::size_t>(seat)];
    if (type == "joinGame") {
        self.appData = body.value("playerAppData", TBXOnlineJson::object());
        self.joinedGame = true;
        // The game is prepared once all human seats are taken and each has sent joinGame. A
        // joinGame after that only updates the player's data, because gameSetup is already an
        // object.
        const bool all =
            static_cast<int>(seats.size()) == settings.humans &&
            std::all_of(seats.begin(), seats.end(), [](const Seat& s) { return s.joinedGame; });
        if (!all || gameSetup.is_object()) return;
        TBXOnlineJson clients = TBXOnlineJson::array();
        for (const auto& s : seats) clients.push_back(s.appData);
        Send(0, "prepareGame",
             {{"clientAppDataList", clients}, {"numberOfBots", settings.seats - settings.humans}});
    } else if (type == "prepareGame" && seat == 0) {
        gameSetup = body["gameSetup"];
        gameScore = body["gameScore"];
        botData = body.value("botAppDataList", TBXOnlineJson::array());
        // Sent seat by seat, since each client is told its own player index.
        for (int s = 0; s < static_cast<int>(seats.size()); ++s) {
            Send(s, "startGame",
                 {{"playerIndex", s},
                  {"serverSetup", {{"maximumReconnectionMs", 120000}}},
                  {"gameSetup", gameSetup},
                  {"gameScore", gameScore},
                  {"players", Players()}});
        }
        Send(0, "prepareRound", TBXOnlineJson::object());
    } else if (type == "prepareRound" && seat == 0) {
        roundState = body["roundState"];
        // The round's start is stamped with the service's clock, replacing any value the host
        // sent.
        roundState["begin"] = clock();
        moves = TBXOnlineJson::array();
        openMove = nullptr;
        verifiedInRound = 0;
        ++roundsStarted;
        SendAll("startRound", {{"roundState", roundState}});
        AskNextTurn();
    } else if (type == "setNextTurn" && seat == 0) {
        // The index is the number of verified moves: after three moves (0 to 2) the open one is 3.
        openMove = {{"moveIndex", static_cast<int>(moves.size())},
                    {"playerIndex", body.value("nextTurnIndex", -1)},
                    {"timer", Timer(settings.moveDurationMs, settings.moveBufferMs)}};
        SendAll("requestMove", openMove);
    } else if (type == "sendMove") {
        // A player's move goes to the host alone. The others see it only when the host sends it
        // back as verified.
        Send(0, "sendMove", {{"move", body["move"]}});
    } else if (type == "verifiedMove" && seat == 0) {
        const auto& move = body["move"];
        // Accepts only the next move in order. With three moves stored, index 3 is taken, while a
        // repeated 2 or an early 4 is ignored.
        if (move.value("moveIndex", -1) != static_cast<int>(moves.size())) return;
        moves.push_back(move);
        openMove = nullptr;
        ++verifiedInRound;
        SendAll("verifiedMove", {{"move", move}});
        // With a setting of 5, pings follow moves 5 and 10 of the round; zero turns them off.
        if (settings.pingEveryMoves > 0 && verifiedInRound % settings.pingEveryMoves == 0) {
            SendAll("ping", {{"pingInterval", 5000}, {"pingTimestamp", clock()}});
        }
        // Cuts the chosen seat once, in the first round, after the set number of verified moves.
        // This comes before the next turn is asked for, so the turn request can go out while the
        // player is away.
        if (!dropped && roundsStarted == 1 && settings.dropSeat >= 0 &&
            verifiedInRound == settings.dropAfterMoves) {
            dropped = true;
            Drop(settings.dropSeat);
        }
        AskNextTurn();
    } else if (type == "roundOver" && seat == 0) {
        gameScore = body["gameScore"];
        // With the round cleared, a player who reconnects now gets a state without one.
        roundState = nullptr;
        openMove = nullptr;
        ready.clear();
        SendAll("roundOver", {{"timer", Timer(settings.roundOverMs, 0)}, {"gameScore", gameScore}});
    } else if (type == "readyForRound") {
        // A set, so a player who reports ready twice counts once.
        ready.insert(seat);
        SendAll("readyStatus", {{"readyIndexes", std::vector<int>(ready.begin(), ready.end())}});
        // Bots send nothing, so only the humans are waited for. Clearing the set here keeps these
        // answers out of the next round's count.
        if (static_cast<int>(ready.size()) == settings.humans) {
            ready.clear();
            Send(0, "prepareRound", TBXOnlineJson::object());
        }
    } else if (type == "gameOver" && seat == 0) {
        gameScore = body["gameScore"];
        SendAll("gameOver", {{"gameScore", gameScore}});
        // Flag and score change under one lock, so a test that sees the game over also reads its
        // final score.
        std::lock_guard<std::mutex> lock(mutex);
        gameOver = true;
        finalScore = gameScore;
    } else if (type == "requestStatus") {
        if (body.value("alwaysSendState", false)) Send(seat, "sendState", StateFor(seat));
    } else if (type == "emote") {
        for (int s = 0; s < static_cast<int>(seats.size()); ++s) {
            if (s != seat) Send(s, "emote", body);
        }
    }
}

OnlineTestRoomService::OnlineTestRoomService(Settings settings, std::function<std::int64_t()> clock)
    : impl_(std::make_unique<Impl>(std::move(settings), std::move(clock))) {}

// Defined here, where Impl is a complete type, as the unique_ptr needs that to delete it.
OnlineTestRoomService::~OnlineTestRoomService() = default;

unsigned short OnlineTestRoomService::port() const {
    return impl_->acceptor.local_endpoint().port();
}

std::string OnlineTestRoomService::Endpoint() const {
    return "ws://127.0.0.1:" + std::to_string(port());
}

void OnlineTestRoomService::RefuseReconnections(std::optional<std::pair<int, std::string>> error) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->refuseReconnect = std::move(error);
}

// Returns before the close has happened. The seat must already have been taken, since the index
// isn't checked. The raw pointer holds because Impl joins the service thread before it goes away.
void OnlineTestRoomService::CloseSeat(int seat, int code) {
    asio::post(impl_->io, [impl = impl_.get(), seat, code] {
        auto& connection = impl->seats[static_cast<std::size_t>(seat)].connection;
        if (connection) connection->CloseWith(code);
    });
}

void OnlineTestRoomService::DropSeat(int seat) {
    asio::post(impl_->io, [impl = impl_.get(), seat] { impl->Drop(seat); });
}

// The body goes into the frame as given, without encoding, so a test can send one that EncodeBody
// wouldn't produce.
void OnlineTestRoomService::SendFrame(int seat, const std::string& type, std::string body) {
    asio::post(impl_->io, [impl = impl_.get(), seat, type, body = std::move(body)] {
        auto& connection = impl->seats[static_cast<std::size_t>(seat)].connection;
        if (connection) connection->Write(TBXOnlineRealtimeFrame::Encode(type, body));
    });
}

// Returns a copy made under the lock, as the service thread may be adding to the list. Nothing is
// added when recording is off in the settings.
std::vector<OnlineTestRoomService::Received> OnlineTestRoomService::ReceivedMessages() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->received;
}

std::vector<TBXOnlineJson> OnlineTestRoomService::JoinRequests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->joins;
}

std::vector<TBXOnlineJson> OnlineTestRoomService::ReconnectRequests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->reconnects;
}

bool OnlineTestRoomService::GameOver() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->gameOver;
}

TBXOnlineJson OnlineTestRoomService::FinalScore() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->finalScore;
}

int OnlineTestRoomService::Drops() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->drops;
}

}  // namespace OnlineTransportTest
