// Emotes from other online players: the attachment's "emote" message becomes
// a request for the sender's seat (a player line for line ids, the emote
// otherwise, a cross-compatible name standing for a missing id) and shows
// in that seat's bubble; nothing while emotes are off or offline.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundations/util/KVTUtil.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/talk/RummyEmoteManager.h"
#include "game/talk/RummyEmoteSetup.h"
#include "game/talk/RummyEmoteTextBanterConfiguration.h"
#include "game/talk/RummyOnlineEmoteReceiver.h"
#include "online/TBXIOnlineGameManager.h"
#include "online/manager/TBXOnlineAppAttachment.h"

using namespace ControllerTest;
using Rummy::Talk::RummyOnlineEmoteReceiver;
using TBX::Emotes::TBXEmoteRequest;
using TBX::Online::Network::TBXOnlineNetworkMessageEmoteIn;

namespace {

// Fills the message fields in the order seat, id, name. In the cases below an id of 0 stands for a
// missing id and an empty string for a missing name.
TBXOnlineNetworkMessageEmoteIn Emote(std::int32_t seat, std::int32_t id, const char* name) {
    TBXOnlineNetworkMessageEmoteIn message;
    message.playerIndex = seat;
    message.emoteId = id;
    message.emoteName = name;
    return message;
}

// An online session whose server numbers the seats one behind the app, and
// whose room hands "emote" messages to the table.
class FakeOnline : public TBX::Online::TBXIOnlineGameManager,
                   public TBX::Online::TBXIOnlineAppAttachment {
public:
    bool IsOnlinePlayAvailable() const override { return true; }
    bool IsGameRoomActive() const override { return true; }
    // One object plays both the session and its attachment. The accessor is const but must hand
    // out a non-const pointer, hence the cast; that is valid because the test's instance is itself
    // not const.
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override {
        return const_cast<FakeOnline*>(this);
    }
    bool IsPlayingGame() const override { return true; }
    void SendEmoteRequest(int, std::int32_t) override {}
    // With three seats, server seats 0, 1 and 2 become app seats 1, 2 and 0. The modulus has to
    // match the player count set in SetUp.
    int GetAppSeatForServerSeat(int serverSeat) const override { return (serverSeat + 1) % 3; }
    bool OnRoomMessage(const TBXOnlineNetworkMessageEmoteIn& emote) {
        return RummyOnlineEmoteReceiver::ReceiveEmoteRequest(emote);
    }
};

class OnlineEmotes : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        // A fixed seed for the shared random source keeps the draws the same from run to run.
        KVT::Common::KVTUtil::GetSharedRandom().Reseed(99);
        gm.settings.numberOfPlayersSetting = 3;
        RummyGameLogic& game = MakeLogic(31);
        auto configuration = Rummy::Talk::RummyEmoteSetup::CreateDefault(
                                 Rummy::Talk::RummyEmoteTextBanterConfiguration::CreateDefault())
                                 .configuration;
        emotes = std::make_unique<Rummy::Talk::RummyEmoteManager>(configuration, &game);
        emotes->isFriendlyBanterEnabled = [] { return true; };
        emotes->languageCode = [] { return std::string("EN"); };
        // Collects what really reached a bubble, not what was merely accepted. The list is never
        // cleared during a test, so later checks see earlier entries too.
        emotes->onEmoteShown += [this](int seat, const TBXEmoteRequest& r) {
            shown.push_back({seat, r.emoteId, r.lineId});
        };
        game.DealNewGame();
        Frames(8);
    }
    void TearDown() override {
        // The manager was given a pointer to the game, so it is destroyed before the base fixture
        // tears down.
        emotes.reset();
        ControllerFixture::TearDown();
    }
    // Each pass advances the timers and then the manager by 0.02 seconds, so Show(2) covers 0.04
    // seconds.
    void Show(int frames) {
        for (int i = 0; i < frames; ++i) {
            timers.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
            emotes->DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
        }
    }
    struct Shown {
        int seat;
        std::int32_t emoteId, lineId;
        bool operator==(const Shown&) const = default;
    };
    std::unique_ptr<Rummy::Talk::RummyEmoteManager> emotes;
    std::vector<Shown> shown;
};

TEST_F(OnlineEmotes, LineIdsMakePlayerLinesAndNamesStandForMissingIds) {
    // The cases pin both edges of the line range: 3000 and 9999 become line ids, while 2999 and
    // 10000 stay emote ids. A given id wins over the name, so 1002 with "Sad" stays 1002, and an
    // unknown name still yields a request, with emote id 0.
    struct Case {
        TBXOnlineNetworkMessageEmoteIn message;
        std::int32_t emoteId, lineId;
    } cases[] = {
        {Emote(0, 1000, ""), 1000, 0},    {Emote(0, 0, "Sad"), 1001, 0},
        {Emote(0, 1002, "Sad"), 1002, 0}, {Emote(0, 0, "NoSuchName"), 0, 0},
        {Emote(0, 3000, ""), 0, 3000},    {Emote(0, 9999, ""), 0, 9999},
        {Emote(0, 2999, ""), 2999, 0},    {Emote(0, 10000, ""), 10000, 0},
    };
    for (const auto& c : cases) {
        const auto request = TBX::Online::TBXOnlineAppAttachment::MakeEmoteRequest(c.message);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->lineId, c.lineId) << c.message.emoteId << c.message.emoteName;
        // For player lines the emote id is left unchecked; the 0 in those cases is only a filler.
        if (c.lineId == 0) {
            EXPECT_EQ(request->emoteId, c.emoteId) << c.message.emoteId;
        }
        EXPECT_FALSE(request->isFromBot);
    }
}

TEST_F(OnlineEmotes, AReceivedEmoteShowsInTheSendersSeatAndNothingArrivesOffline) {
    const TBXOnlineNetworkMessageEmoteIn sad = Emote(0, 0, "Sad");
    EXPECT_FALSE(RummyOnlineEmoteReceiver::ReceiveEmoteRequest(sad)) << "no online session";
    Show(2);
    EXPECT_TRUE(shown.empty());
    // Constructing the fake session is the only step between the refused message above and the
    // accepted one below.
    FakeOnline online;
    ASSERT_TRUE(online.OnRoomMessage(sad));
    Show(2);
    // A single entry also proves that the message refused earlier was not kept back and shown
    // late.
    EXPECT_EQ(shown, (std::vector<Shown>{{1, 1001, 0}})) << "server seat 0 is the app's seat 1";
    gm.settings.emotesEnabled = false;
    gm.settings.textReactionsEnabled = false;
    // Server seat 1 maps to app seat 2, whose bubble has shown nothing yet, so a bubble still busy
    // with the first emote cannot explain the refusal.
    EXPECT_FALSE(online.OnRoomMessage(Emote(1, 1000, "")));
    Show(2);
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
