/*
 * Stands in for jigsaw events on top of the shared event recorder. The test chooses through public
 * fields which sequence, toast or popup the game logic should see as due, then checks the counters
 * and the recorded entry points. Showing or clearing something does not alter those answers, so
 * they hold until the test changes them.
 */
#pragma once
#include <string>
#include <vector>

#include "game/base/services/KVTIJigsawEventsManager.h"
#include "game/base/tests/recorders/RecordingEventManager.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Testing {

class RecordingJigsawEventsManager : public RecordingEventManager<Common::KVTIJigsawEventsManager> {
public:
    bool ShouldShowJigsawWinningSequence(bool) const override { return showWinningSequence; }
    std::map<std::string, std::string, std::less<>> CreateJigsawAnalyticsParams() const override {
        return {{"parameter_jigsaw_event", "Active"}};
    }
    bool ShouldShowJigsawToast() const override { return showToast; }
    // Copies the view into an owned string, since the caller's text may be gone by the time the
    // test looks.
    void ShowPuzzleView(std::string_view entryPoint) override {
        puzzleViews.emplace_back(entryPoint);
    }
    std::vector<std::string> puzzleViews;
    void ShowPlayfieldButtonToast() override { ++toastsShown; }
    // A new zero-length step, known by its kind.
    std::shared_ptr<Common::KVTIWinningSequence> CreateJigsawEarnedSequence() override {
        return std::make_shared<Common::KVTTimedSequence>(
            Common::KVTWinningSequenceKind::JigsawEarned, 0.0f);
    }
    std::shared_ptr<Engine::Texture> GetCurrentPuzzleEventIcon() override { return nullptr; }
    int GetNumPiecesNotPlaced() const override { return piecesNotPlaced; }
    // Counts the request but leaves piecesNotPlaced as it was.
    void ClearPendingAwardedPiece() override { ++pendingCleared; }
    bool ShouldShowExtraPiecesPopup() const override { return showExtraPiecesPopup; }
    std::int32_t GetNumExtraPiecesToAward() const override { return extraPieces; }
    bool ShouldShowRVForExtraPieces() const override { return offerRewardedVideo; }
    bool showExtraPiecesPopup = false;
    std::int32_t extraPieces = 0;
    bool offerRewardedVideo = false;
    bool showWinningSequence = true;
    bool showToast = false;
    std::int32_t toastsShown = 0;
    int piecesNotPlaced = 0;
    int pendingCleared = 0;
};

}  // namespace KVT::Testing
