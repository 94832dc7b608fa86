#pragma once
// An online manager for tests: each game gets a recording handler with a
// test lobby, a scripted room and a runner over the Rummy room state, and
// an attachment whose loading stops reach the manager's UI manager as the
// real attachment's do. The game logic, the server clock, the ad manager
// and the analytics sinks record what they are asked.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundations/time/DateTime.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "online/manager/TBXIOnlineGameLogic.h"
#include "online/manager/TBXOnlineGameManager.h"
#include "online/protocol/tests/OnlineRoomTestKit.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace OnlineManagerTest {

using namespace OnlineRoomTest;
using TBX::Online::TBXOnlineGameManager;

struct RecordingAnalytics : KVT::Platform::KVTIAnalyticsManager {
    struct Event {
        KVT::Platform::AnalyticsServices services;
        std::string name;
        KVT::Platform::AnalyticsParameters parameters;
    };
    std::vector<Event> events;
    RecordingAnalytics() { SetInstance(this); }
    ~RecordingAnalytics() override { SetInstance(nullptr); }
    void LogEvent(KVT::Platform::AnalyticsServices services, std::string_view name,
                  const KVT::Platform::AnalyticsParameters* parameters) override {
        events.push_back({services, std::string(name),
                          parameters ? *parameters : KVT::Platform::AnalyticsParameters{}});
    }
    bool shouldSendFirebaseDealEvents() const override { return true; }
    std::vector<Event> Named(const std::string& name) const {
        std::vector<Event> found;
        for (const auto& e : events)
            if (e.name == name) found.push_back(e);
        return found;
    }
};

struct FixedServerTime : KVT::Common::KVTServerTimeManager {
    KVT::System::DateTime now{2026, 3, 10, 7, 59, 0};
    bool trusted = true;
    KVT::System::DateTime currentTime() const override { return now; }
    void PerformTimeDependentAction(TimeDependentAction action) override { action(now, trusted); }
    bool IsServerTimeAvailableAndTrusted() const override { return trusted; }
    void FetchLatestTime(TimeRequestCompleted) override {}
    bool HasEnoughTimePassedSinceLastServerTimeRequest(float) const override { return true; }
};

struct RecordingGameLogic : TBX::Online::TBXIOnlineGameLogic {
    int forfeits = 0;
    void StartTurnTimer(int, const TBX::Online::Network::TBXOnlineNetworkTimer&) override {}
    void StopAllTurnTimers() override {}
    void CallOnGameForfeited() override { ++forfeits; }
    bool DealNewOnlineGame(std::int32_t) override { return true; }
    bool DealNewOnlineRound(std::int32_t) override { return true; }
    TBX::Model::TBXIModelGame* GetAppModelForOnline() override { return nullptr; }
    bool HandleActionFromOnline(const TBX::Model::TBXIModelAction&) override { return false; }
    bool HandleReceivedInputFromOnline(const TBX::Model::TBXIModelInput&) override { return false; }
    void HandlePlayerWaitingForInputFromOnline(int) override {}
    void HandleReadyForRoundFromOnline(bool) override {}
    bool ReloadRoundWithNewInputForOnline(const TBX::Model::TBXIModelRoundInput&,
                                          const TBX::Model::TBXIModelGameInput&,
                                          const TBX::Model::TBXIModelInputList&) override {
        return true;
    }
    std::uint32_t GetLevelNumberForOnline() const override { return 1; }
    void UpdateLevelNumbersForOnline() override {}
    void RefreshReadyStatusVisualsForOnline(const std::vector<int>&) override {}
    bool HasPlayerForOnline(int) const override { return true; }
    int GetHumanPlayerIndexForOnline() const override { return 0; }
    const TBX::Bots::TBXIBotDefinition* GetBotDefinitionForOnline(bool) override { return nullptr; }
};

// What the table side of one game was asked; it outlives the game.
struct TableRecord {
    std::string avatar;
    int refreshes = 0;
};

// The table side of the attachment: playing or not, and what it was asked.
struct TableAttachment : TBX::Online::TBXIOnlineAppAttachment {
    explicit TableAttachment(TableRecord& argRecord) : record(argRecord) {}
    TableRecord& record;
    bool playing = false;
    int expiredTurns = 0;
    bool IsPlayingGame() const override { return playing; }
    void SendEmoteRequest(int, std::int32_t) override {}
    void RefreshActiveTimers() override { ++record.refreshes; }
    std::int32_t GetCurrentExpiredTurnTimers() const override { return expiredTurns; }
    void SetAppUserAvatar(const std::string& value) override { record.avatar = value; }
};

class TestManager;

// The network side: loading stops go to the manager's UI manager.
struct ForwardingAttachment : RecordingAttachment {
    TestManager* manager = nullptr;
    bool won = false;
    std::string userAvatar;
    void StopMatchmakingLoading(const std::string& tag) override;
    bool HasGameBeenWon() const override { return won; }
    std::string GetAppUserAvatar() const override { return userAvatar; }
    std::string GenerateRandomAvatarData(const std::vector<std::string>&, bool) override {
        return R"({"random":true})";
    }
};

// One game's objects, as MakeNewInstances hands them over; the handler,
// lobby, room and table attachment go with the game when a forfeit
// replaces it, the records and the network attachment stay.
struct GameObjects {
    std::unique_ptr<TableRecord> record = std::make_unique<TableRecord>();
    RecordingHandler* handler = nullptr;
    TestLobby* lobby = nullptr;
    ScriptedRoom* room = nullptr;
    TableAttachment* table = nullptr;
    std::unique_ptr<ForwardingAttachment> network;
};

// The screen sleep every game's lobby sets, a base so that it outlives the
// manager's part, which holds the current game's lobby.
struct ScreenSleepOfTheGames {
    RecordingScreenSleep screenSleep;
};

class TestManager : public ScreenSleepOfTheGames, public TBXOnlineGameManager {
public:
    // Runs the creation step itself, so that fixtures may hold it by value.
    TestManager() : TBXOnlineGameManager(nullptr, nullptr) { RunCreation(); }
    RecordingGameLogic logic;
    bool withLogic = true;
    // A deque: a test holds a game's objects while a restart adds the next.
    std::deque<GameObjects> games;
    std::vector<std::string> startLocations;
    int ftuePopups = 0;
    int cancelledAttempts = 0;
    int storePagesOpened = 0;
    void LaunchAppStorePage() override { ++storePagesOpened; }

    GameObjects& current() { return games.back(); }
    using TBXOnlineGameManager::InitializeHandlersForNewGame;
    // Which manager answers as the instance (a second one never registers).
    static void Register(TestManager* manager) { SetInstance(manager); }

protected:
    void MakeNewInstances(std::unique_ptr<TBX::Online::TBXIOnlineAppAttachment>& attachment,
                          std::unique_ptr<TBXOnlineNetworkHandler>& handler) override {
        GameObjects game;
        game.network = std::make_unique<ForwardingAttachment>();
        game.network->manager = this;
        auto made = std::make_unique<RecordingHandler>();
        auto lobby = std::make_unique<TestLobby>(screenSleep);
        auto room = std::make_unique<ScriptedRoom>();
        game.handler = made.get();
        game.lobby = lobby.get();
        game.room = room.get();
        made->Setup(std::make_unique<RandomBotRunner>(std::make_unique<RummyRoomState>()),
                    std::move(lobby), std::move(room), game.network.get());
        auto table = std::make_unique<TableAttachment>(*game.record);
        game.table = table.get();
        attachment = std::move(table);
        handler = std::move(made);
        games.push_back(std::move(game));
    }
    TBX::Online::TBXIOnlineGameLogic* GetOnlineGameLogic() const override {
        return withLogic ? const_cast<RecordingGameLogic*>(&logic) : nullptr;
    }
    void ShowOnlineGameFTUEPopup(std::function<void()> onDismiss) override {
        ++ftuePopups;
        onDismiss();
    }
    void CheckTicketOrAdBeforeStartingOnlineGame(const std::string& location) override {
        startLocations.push_back(location);
        TBXOnlineGameManager::CheckTicketOrAdBeforeStartingOnlineGame(location);
    }
    void OnCancelOnlineMatchmakingAttempts() override { ++cancelledAttempts; }
};

inline void ForwardingAttachment::StopMatchmakingLoading(const std::string& tag) {
    RecordingAttachment::StopMatchmakingLoading(tag);
    if (manager && manager->uiManager) manager->uiManager->StopMatchmakingLoading(tag);
}

}  // namespace OnlineManagerTest
