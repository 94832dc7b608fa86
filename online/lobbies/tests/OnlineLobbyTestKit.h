#pragma once
// The lobbies against a scripted HTTP server on 127.0.0.1: the PlayFab API,
// the matchmaker and the server-allocation service are paths of one server
// ("/pf/...", "/mm/...", "/alloc"). The fixture runs the main loop: it
// delivers replies while requests are in flight and otherwise moves a fake
// clock half a second, so that the lobbies' waits pass at once; each
// request records the fake time it was sent at.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "online/TBXIOnlineGameManager.h"
#include "online/lobbies/TBXOnlineNetworkLobbyRoomPlayFab.h"
#include "online/lobbies/TBXOnlineNetworkLobbyRoomQV.h"
#include "online/protocol/tests/OnlineRoomTestKit.h"
#include "services/rest/tests/ScriptedHttpServer.h"

namespace OnlineLobbyTest {

using namespace OnlineRoomTest;
using Services::Testing::RecordedRequest;
using Services::Testing::ScriptedHttpServer;
using Services::Testing::ScriptedReply;
using TBX::Online::Network::PlayFab::TBXOnlineNetworkLobbyRoomPlayFab;
using TBX::Online::Network::QVMatchmaker::TBXOnlineNetworkLobbyRoomQV;

// The online manager only as the holder of the configuration's addresses.
class ConfigurationManager : public TBX::Online::TBXIOnlineGameManager {
public:
    bool IsOnlinePlayAvailable() const override { return true; }
    bool IsGameRoomActive() const override { return false; }
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override { return nullptr; }
};

class TestPlayFabLobby : public TBXOnlineNetworkLobbyRoomPlayFab {
public:
    TestPlayFabLobby(Engine::Net::HttpClient& http, Engine::ScreenSleep& screenSleep,
                     std::string base)
        : TBXOnlineNetworkLobbyRoomPlayFab(http, screenSleep), base_(std::move(base)) {}
    std::string GetTitleID() const override { return "ab12c"; }
    std::string GetDefaultClientQueueName() const override { return "rummy-queue"; }
    std::string GetPlayFabAPIEndpoint() const override { return base_; }

private:
    std::string base_;
};

class TestMatchmakerLobby : public TBXOnlineNetworkLobbyRoomQV {
public:
    using TBXOnlineNetworkLobbyRoomQV::TBXOnlineNetworkLobbyRoomQV;
    std::string GetTitleID() const override { return "ab12c"; }
    std::string GetDefaultClientQueueName() const override { return "rummy-queue"; }
};

inline ScriptedReply Json(const nlohmann::json& body, int status = 200) {
    return ScriptedReply(status, body.dump());
}

struct LobbyFixture {
    KVT::Timer::KVTTimerManager timers;
    KVT::Testing::RecordingAdManager ads;
    ConfigurationManager manager;
    ScriptedHttpServer server;
    Engine::Net::HttpClient http;
    RecordingScreenSleep screenSleep;
    RecordingHandler handler;
    RecordingAttachment attachment;
    ScriptedRoom* room = nullptr;
    TBX::Online::Network::TBXOnlineNetworkLobbyRoomREST* lobby = nullptr;
    inline static std::atomic<std::int64_t> nowMs{0};
    std::mutex arrivalsMutex;
    std::vector<std::pair<std::string, std::int64_t>> arrivals;

    // The PlayFab lobby, or the matchmaker's with the given base address
    // (the server's "/mm" when none is given).
    explicit LobbyFixture(bool playFab = true, std::optional<std::string> matchmakerBase = {}) {
        nowMs = 0;
        TBXOnlineNetworkComponentTimer::SetAppClock([] { return nowMs.load(); });
        manager.configuration.multiroomService_GetConnectionEndpoint = server.BaseUrl() + "/alloc";
        manager.configuration.matchmakingService_BaseURL =
            matchmakerBase.value_or(server.BaseUrl() + "/mm");
        std::unique_ptr<TBX::Online::Network::TBXOnlineNetworkLobbyRoomREST> made;
        if (playFab)
            made = std::make_unique<TestPlayFabLobby>(http, screenSleep, server.BaseUrl() + "/pf/");
        else
            made = std::make_unique<TestMatchmakerLobby>(http, screenSleep);
        lobby = made.get();
        auto gameRoom = std::make_unique<ScriptedRoom>();
        room = gameRoom.get();
        handler.Setup(std::make_unique<RandomBotRunner>(std::make_unique<RummyRoomState>()),
                      std::move(made), std::move(gameRoom), &attachment);
    }
    ~LobbyFixture() { TBXOnlineNetworkComponentTimer::SetAppClock(nullptr); }

    TestPlayFabLobby& playFab() { return static_cast<TestPlayFabLobby&>(*lobby); }
    TestMatchmakerLobby& matchmaker() { return static_cast<TestMatchmakerLobby&>(*lobby); }

    // Scripts one path with a list of replies; the last repeats. Each
    // request notes the fake time it came at.
    void Script(const std::string& path, std::vector<ScriptedReply> replies) {
        auto list = std::make_shared<std::vector<ScriptedReply>>(std::move(replies));
        auto index = std::make_shared<std::atomic<std::size_t>>(0);
        server.Answer(path, [this, path, list, index](const RecordedRequest&) {
            {
                std::lock_guard lock(arrivalsMutex);
                arrivals.emplace_back(path, nowMs.load());
            }
            const std::size_t at = (*index)++;
            return (*list)[std::min(at, list->size() - 1)];
        });
    }

    // The main loop until the lobby has rested (no request, no match sought)
    // for longer than its longest wait, or the fake clock has run for the
    // limit.
    void Run(double limitSeconds = 120) {
        const std::int64_t end = nowMs + static_cast<std::int64_t>(limitSeconds * 1000);
        std::int64_t restingSince = -1;
        while (nowMs < end) {
            if (http.PendingCount() > 0) {
                http.WaitForReplies(std::chrono::seconds(5));
                http.Update();
                restingSince = -1;
                continue;
            }
            const bool resting = !lobby->awaitingTicketId && !lobby->pollingMatchStatus &&
                                 !lobby->pollingServerStatus && settled();
            if (!resting) restingSince = -1;
            if (resting && restingSince < 0) restingSince = nowMs;
            if (resting && nowMs - restingSince > 10000) return;
            nowMs += 500;
            timers.DoUpdate(KVT::Common::KVTTimeVals(0.5f, 0.5f));
        }
    }
    // The join ended: a room was assigned or the lobby was left.
    bool settled() const { return lobby->didAssignGameRoom || lobby->didCallOnLobbyLeft; }

    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) paths.push_back(request.path);
        return paths;
    }
    // The fake times (ms) at which requests to the path were sent.
    std::vector<std::int64_t> SentAt(const std::string& path) {
        std::lock_guard lock(arrivalsMutex);
        std::vector<std::int64_t> times;
        for (const auto& [p, at] : arrivals)
            if (p == path) times.push_back(at);
        return times;
    }
    std::vector<RecordedRequest> RequestsTo(const std::string& path) {
        std::vector<RecordedRequest> found;
        for (const auto& request : server.Requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
    bool TryAgainAsked(const std::string& prefix) const {
        for (const auto& call : attachment.calls)
            if (call.rfind(prefix, 0) == 0) return true;
        return false;
    }
    int TryAgainCount() const {
        int count = 0;
        for (const auto& call : attachment.calls) count += call.rfind("tryAgain:", 0) == 0;
        return count;
    }
};

// A whole PlayFab match in replies: login, ticket, matched, server ready.
inline ScriptedReply Json(const char* text, int status = 200) {
    return ScriptedReply(status, text);
}

inline void ScriptPlayFabSuccess(LobbyFixture& f) {
    f.Script("/pf/Client/LoginWithCustomID",
             {Json(R"({"code":200,"data":{"EntityToken":{"EntityToken":"secret-entity-token",
                       "Entity":{"Id":"E1","Type":"title_player_account"}}}})")});
    f.Script("/pf/Match/CreateMatchmakingTicket", {Json(R"({"data":{"TicketId":"T1"}})")});
    f.Script("/pf/Match/GetMatchmakingTicket",
             {Json(R"({"data":{"Status":"WaitingForMatch"}})"),
              Json(R"({"data":{"Status":"Matched","MatchId":"M1"}})")});
    f.Script("/alloc", {Json(R"({"status":"WAITING_FOR_SERVER_ALLOCATION"})"),
                        Json(R"({"status":"SERVER_READY","ServerDetails":
                                 {"address":"127.0.0.1","port":2567,"playerIndex":1}})")});
}

inline void ScriptMatchmakerSuccess(LobbyFixture& f) {
    f.Script("/mm/Login", {Json({{"sessionToken", "secret-session"}})});
    f.Script("/mm/CreateMatchmakingTicket", {Json({{"ticketId", "Q1"}})});
    f.Script("/mm/GetMatchmakingTicket",
             {Json({{"status", "QUEUED"}}),
              Json({{"status", "MATCHED"}, {"matchInfo", {{"matchId", "QM"}}}})});
    f.Script(
        "/alloc",
        {Json({{"status", "SERVER_READY"},
               {"ServerDetails", {{"address", "10.1.2.3"}, {"port", 2567}, {"playerIndex", 0}}}})});
}

inline TBX::Online::Network::TBXOnlineNetworkLobbyRoomTicket PlayerTicket(std::string id) {
    TBX::Online::Network::TBXOnlineNetworkLobbyRoomTicket ticket;
    ticket.playerId = std::move(id);
    return ticket;
}

}  // namespace OnlineLobbyTest
