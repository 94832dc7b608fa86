#pragma once
// A ghost-match replayer that plays a match and does nothing else; tests
// override the calls they watch.
#include "game/base/services/KVTIMultiplayerGhostMatchReplayer.h"

namespace KVT::Testing {

class RecordingGhostMatchReplayer : public Common::KVTIMultiplayerGhostMatchReplayer {
public:
    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}
    void OnAppPause() override {}
    void OnAppResume() override {}
    void OnMultiplayerMatchForfeited(bool) override {}
    bool CanCardsBeTouchedRightNow() const override { return true; }
    MultiplayerMatchState matchState() const override {
        return MultiplayerMatchState::PlayingMatch;
    }
    bool HasMatchEnded() const override { return false; }
    float GetTimeLeft() const override { return 60.0f; }
    void HandlePlayerMove(const Common::KVTMoveData&) override {}
};

}  // namespace KVT::Testing
