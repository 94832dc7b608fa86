#pragma once
#include "game/base/services/KVTJigsawEventsManager.h"
#include "game/base/tests/recorders/RecordingEventManager.h"

namespace KVT::Testing {

class RecordingJigsawEventsManager : public RecordingEventManager<Common::KVTJigsawEventsManager> {
public:
    bool ShouldShowJigsawWinningSequence(bool) const override { return showWinningSequence; }
    std::map<std::string, std::string, std::less<>> CreateJigsawAnalyticsParams() const override {
        return {{"parameter_jigsaw_event", "Active"}};
    }
    bool ShouldShowJigsawToast() const override { return showToast; }
    void ShowPuzzleView(std::string_view) override {}
    void ShowPlayfieldButtonToast() override { ++toastsShown; }
    bool showWinningSequence = true;
    bool showToast = false;
    std::int32_t toastsShown = 0;
};

}  // namespace KVT::Testing
