// The whole game again, now through the app attachment on each client: every
// step of the room reaches a table that keeps its own Rummy model, deals,
// shows each step, moves for its user with a legal move of its own model and
// readies up after each round; the dropped client is rebuilt from
// "sendState". Both tables end with the service's scores.
#include <gtest/gtest.h>

#include <algorithm>

#include "online/manager/tests/OnlineAttachmentTestKit.h"
#include "online/transport/tests/OnlineRealtimeTestKit.h"

namespace {

using namespace OnlineTransportTest;
using OnlineAttachmentTest::TableLogic;
using OnlineAttachmentTest::TestAttachment;

// The table's part of the game on the main thread.
struct AppTable {
    TableLogic logic;
    std::unique_ptr<TestAttachment> attachment;
    std::shared_ptr<TBX::Online::TBXOnlineAppRequest> answered;
    int movesMade = 0;

    RealtimeClient::AttachmentMaker Maker() {
        return [this](RecordingHandler& handler) {
            attachment = std::make_unique<TestAttachment>(&handler, logic);
            return attachment.get();
        };
    }
    template <class T>
    bool Is(const std::shared_ptr<TBX::Online::TBXOnlineAppRequest>& r) const {
        return dynamic_cast<T*>(r.get()) != nullptr;
    }
    void Step() {
        for (int guard = 0; guard < 200; ++guard) {
            const auto current = attachment->currentRequest();
            if (!current || current == answered ||
                Is<TBX::Online::TBXOnlineAppRequestOpen>(current) ||
                Is<TBX::Online::TBXOnlineAppRequestGameComplete>(current))
                return;
            if (Is<TBX::Online::TBXOnlineAppRequestNewInput>(current)) {
                auto* round = logic.model->GetCurrentRound();
                auto move = round ? round->PickARandomValidMove() : nullptr;
                if (!move) return;
                answered = current;
                if (attachment->SendInputToOnline(*move)) ++movesMade;
                continue;
            }
            if (Is<TBX::Online::TBXOnlineAppRequestRoundComplete>(current)) {
                answered = current;
                attachment->SendReadyForRoundToOnline();
                continue;
            }
            if (Is<TBX::Online::TBXOnlineAppRequestReceivedRound>(current))
                attachment->AppTriggerDealRound();
            attachment->AppTriggerNextRequest();
            if (attachment->currentRequest() == current) return;
        }
    }
    long Reloads() const {
        return std::count_if(logic.calls.begin(), logic.calls.end(),
                             [](const std::string& c) { return c.rfind("reload", 0) == 0; });
    }
    std::vector<std::int32_t> Totals() const {
        std::vector<std::int32_t> totals;
        const auto input =
            std::dynamic_pointer_cast<RummyModelGameInput>(logic.model->GetGameInput());
        if (!input) return totals;
        for (const auto& s : input->playerScores) totals.push_back(s ? s->totalScore : 0);
        return totals;
    }
};

TEST(OnlineRealtimeAppGame, TwoTablesFollowTheRoomThroughTheAttachmentToTheServicesScores) {
    MainLoop loop;
    OnlineTestRoomService::Settings settings;
    settings.dropSeat = 1;
    settings.dropAfterMoves = 5;
    OnlineTestRoomService service(settings, &TestClock::Read);

    // Each table seats its user where the room does, so the app's seats are
    // the room's.
    AppTable hostTable, guestTable;
    hostTable.logic.userSeat = 0;
    guestTable.logic.userSeat = 1;
    RealtimeClient host(loop.events, 3, "player-a", true, hostTable.Maker());
    RealtimeClient guest(loop.events, 3, "player-b", true, guestTable.Maker());
    loop.clients = {&host, &guest};
    loop.tables = {[&] { hostTable.Step(); }, [&] { guestTable.Step(); }};

    host.lobby->OnRoomAssigned(host.Ticket(service));
    ASSERT_TRUE(loop.RunUntil([&] { return host.room->IsConnectedToGame(); }));
    guest.lobby->OnRoomAssigned(guest.Ticket(service));
    ASSERT_TRUE(loop.RunUntil([&] { return service.GameOver(); }, 2000))
        << "host errors: " << host.handler.errors.size()
        << ", guest errors: " << guest.handler.errors.size();
    loop.RunUntil([] { return false; }, 20);

    std::vector<std::int32_t> serviceTotals;
    const TBXOnlineJson finalScore = service.FinalScore();
    for (const auto& t : finalScore["totals"]) serviceTotals.push_back(t.get<std::int32_t>());
    EXPECT_EQ(hostTable.Totals(), serviceTotals);
    EXPECT_EQ(guestTable.Totals(), serviceTotals);
    EXPECT_GT(hostTable.movesMade, 0);
    EXPECT_GT(guestTable.movesMade, 0);
    EXPECT_TRUE(hostTable.attachment->didConsumeTicket);
    EXPECT_TRUE(guestTable.attachment->didConsumeTicket);
    EXPECT_TRUE(guest.handler.Logged("GAME-SERVER: message received: sendState"));
    EXPECT_EQ(hostTable.Reloads(), 0) << "the host's table followed the room on its own";
    EXPECT_GE(guestTable.Reloads(), 1) << "the dropped table was rebuilt from the state";
}

}  // namespace
