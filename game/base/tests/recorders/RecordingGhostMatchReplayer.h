#pragma once
// A ghost-match replayer that plays a match and does nothing else; tests
// override the calls they watch.
#include "game/base/services/KVTMultiplayerGhostMatchReplayer.h"

namespace KVT::Testing {

class RecordingGhostMatchReplayer : public Common::KVTMultiplayerGhostMatchReplayer {
public:
    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}
    void OnAppPause() override {}
    void OnAppResume() override {}
    void OnMultiplayerMatchForfeited(bool) override {}
    bool CanCardsBeTouchedRightNow() const override { return true; }
    MatchState matchState() const override { return MatchState::PlayingMatch; }
    void HandlePlayerMove(const Common::KVTMoveData&) override {}
};

}  // namespace KVT::Testing
