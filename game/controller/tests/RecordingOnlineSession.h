/*
 * One object plays both the online manager and its app attachment, so whatever a caller sends
 * through the attachment lands in the same lists and counters the test reads. Inputs are kept as
 * text in sending order, requests are counted, and emotes are dropped.
 */
#pragma once
// An online session for tests: it reports online play available and a game
// being played (both switchable), and records every message the table sends.
#include <memory>
#include <string>
#include <vector>

#include "game/model/turn/TBXIModelInput.h"
#include "online/TBXIOnlineGameManager.h"

namespace ControllerTest {

class RecordingOnlineSession : public TBX::Online::TBXIOnlineGameManager,
                               public TBX::Online::TBXIOnlineAppAttachment {
public:
    bool IsOnlinePlayAvailable() const override { return available; }
    bool IsGameRoomActive() const override { return true; }
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override {
        // The getter is const but hands out a mutable attachment, hence the cast; writing through
        // it is defined only while the session object itself is not declared const.
        return const_cast<RecordingOnlineSession*>(this);
    }
    bool IsPlayingGame() const override { return playing; }
    void SendEmoteRequest(int, std::int32_t) override {}
    bool SendInputToOnline(const TBX::Model::TBXIModelInput& input) override {
        inputsSent.push_back(input.ToString());
        // Reports success whatever available and playing say.
        return true;
    }
    void AppTriggerNextRequest() override { ++nextRequests; }
    void SendReadyForRoundToOnline() override { ++readyForRound; }
    void SendDealToOnline() override { ++dealRequests; }
    void OnPlayerInitiatesOnlineGameThroughUI(const std::string& location) override {
        startLocations.push_back(location);
    }

    bool available = true;
    bool playing = true;
    std::vector<std::string> inputsSent;
    int nextRequests = 0;
    int readyForRound = 0;
    int dealRequests = 0;
    std::vector<std::string> startLocations;
};

}  // namespace ControllerTest
