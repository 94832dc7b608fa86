/*
 * Keeps the icon, buttons, actions and attached content that the game logic sets on a results
 * screen, without drawing anything. Actions are stored and not run, so a test presses a button by
 * calling the stored function. A later call replaces what an earlier one set, except for attached
 * content, which accumulates in order.
 */
#pragma once
// A results view that keeps what the game logic set on it.
#include <array>
#include <vector>

#include "game/base/services/KVTResultsView.h"

namespace KVT::Testing {

class RecordingResultsView : public Common::KVTResultsView {
public:
    void SetResultIcon(Common::KVTResultIcons icon) override { resultIcon = icon; }
    // The index must be 0 or 1. Anything else throws std::out_of_range, including a negative
    // index, which the cast turns into a very large one.
    void SetButton(int index, const Common::KVTResultButtonConfig& config) override {
        buttons.at(static_cast<std::size_t>(index)) = config;
    }
    // No call on this class clears the shown flag; it goes back to false when the whole view is
    // replaced by a fresh one.
    void SetLeaderboardButton(std::int32_t rankedLeaderboards, Common::LeaderboardImages image,
                              std::function<void()> action) override {
        leaderboardButtonShown = true;
        numRankedLeaderboards = rankedLeaderboards;
        leaderboardImage = image;
        leaderboardAction = std::move(action);
    }
    void SetPuzzlePieceButton(std::function<void()> action) override {
        puzzlePieceAction = std::move(action);
    }
    // The icon and the last flag are dropped; the action and piece count are what a test can
    // check.
    void ConfigureJigsawEventResults(const std::shared_ptr<Engine::Texture>&,
                                     std::function<void()> action, int pieceCount, bool) override {
        jigsawAction = std::move(action);
        jigsawPieceCount = pieceCount;
    }
    std::function<void()> jigsawAction;
    int jigsawPieceCount = 0;
    // Also switches the icon, so a SetResultIcon call made afterwards wins over it.
    void SetUpForBrainTraining(std::function<void()> action) override {
        resultIcon = Common::KVTResultIcons::BrainTraining;
        brainTrainingAction = std::move(action);
    }
    // The callback is discarded, so set-up that the caller does in it never happens here.
    void AttachCustomContent(ModularContentSection section, ModularContentPlacement placement,
                             const std::vector<std::shared_ptr<Engine::ObjectTemplate>>& templates,
                             std::function<void(Engine::Object&)>) override {
        attached.push_back({section, placement, templates});
    }
    struct Attached {
        ModularContentSection section;
        ModularContentPlacement placement;
        // Shared ownership keeps the templates alive for as long as the record exists.
        std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates;
    };
    std::vector<Attached> attached;

    Common::KVTResultIcons resultIcon = Common::KVTResultIcons::Stars;
    std::array<Common::KVTResultButtonConfig, 2> buttons;
    bool leaderboardButtonShown = false;
    std::int32_t numRankedLeaderboards = 0;
    Common::LeaderboardImages leaderboardImage = Common::LeaderboardImages::Winning;
    std::function<void()> leaderboardAction;
    std::function<void()> puzzlePieceAction;
    std::function<void()> brainTrainingAction;
};

}  // namespace KVT::Testing
