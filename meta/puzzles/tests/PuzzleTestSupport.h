/*
 * Builds a puzzle manager that can run without the rest of the game. The scene turns each pair of
 * rows and columns into a descriptor and a matching background, then gives the manager the
 * options, a fixed random seed and a clock that tests move with SetNow. The clock, the time zone
 * and the app configuration are global, so two scenes must not be alive at once; the destructor
 * resets the clock and configuration.
 */
#pragma once
// A puzzle manager in a small scene for the tests: puzzles of given shapes
// with their backgrounds, a fixed clock in UTC, recording notification, UI
// and game managers, and a restore salt.
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "foundations/time/KVTDateTime.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/tests/recorders/RecordingGameManager.h"
#include "game/base/tests/recorders/RecordingNotificationManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "meta/puzzles/KVTPuzzleManager.h"
#include "platform/config/KVTAppConfiguration.h"

namespace KVT::Testing {

class TestPuzzleManager : public Common::KVTPuzzleManager {
public:
    // Returns null until `options` is set, which the scene does in its constructor.
    Common::KVTCustomizationOptions* PlayCustomizationOptions() const override { return options; }
    Common::KVTCustomizationOptions* options = nullptr;
    using KVTPuzzleManager::DoSetPuzzlePieceNotificationsEnabled;
};

struct PuzzleGameManager : RecordingGameManager {
    PuzzleGameManager() : RecordingGameManager("puzzle-test") {}
    // There is no game logic here, so the manager is tested without a running game.
    Common::KVTGameLogic* gameLogicBase() const override { return nullptr; }
};

struct PuzzleScene {
    // Puzzle i has id 100 + i and background 200 + i.
    explicit PuzzleScene(std::vector<std::pair<int, int>> shapes) {
        // The second call makes the C library pick up the new zone; local times then equal the UTC
        // clock.
        setenv("TZ", "UTC", 1);
        tzset();
        SetNow(System::DateTime(2024, 3, 5, 12, 0, 0, System::DateTimeKind::Utc));
        std::vector<std::shared_ptr<Common::KVTBackgroundDefinition>> backgrounds;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            auto shape = std::make_shared<Common::KVTPuzzleShape>();
            shape->numPuzzlePieceRows = shapes[i].first;
            shape->numPuzzlePieceCols = shapes[i].second;
            auto d = std::make_shared<Common::KVTPuzzleDescriptor>();
            d->uniqueId = 100 + static_cast<int>(i);
            // Ties the descriptor to its background: shape 0 gets puzzle 100 with background 200,
            // shape 1 gets 101 with 201.
            d->imageCustomizationId = 200 + static_cast<int>(i);
            d->puzzleShape = shape;
            manager.puzzleDescriptors.push_back(d);
            auto bg = std::make_shared<Common::KVTBackgroundDefinition>();
            bg->_uniqueId = d->imageCustomizationId;
            backgrounds.push_back(bg);
        }
        options.UpdateBackgrounds(backgrounds);
        options.LoadRuntimeDefinitions();
        manager.options = &options;
        // A fixed seed makes the choice of pieces the same in each run.
        manager.random = Common::KVTRandom(7);
        auto config =
            Platform::KVTAppConfiguration::FromText("PuzzleRestoreMD5Salt = salt1234567890\n");
        Platform::KVTAppConfiguration::Install(config);
    }
    ~PuzzleScene() {
        Common::KVTDateTime::SetUtcSourceForTests({});
        Platform::KVTAppConfiguration::Install(Platform::KVTAppConfiguration::FromText(""));
    }
    void SetNow(System::DateTime when) {
        now = when;
        // The source reads `now` through `this`, so it must be removed before the scene goes away.
        Common::KVTDateTime::SetUtcSourceForTests([this] { return now; });
    }
    bool BackgroundActive(int index) const {
        return options.GetBackgroundForId(200 + index)->IsActive();
    }

    System::DateTime now;
    PuzzleGameManager game;
    RecordingNotificationManager notifications;
    RecordingUIManager ui;
    Common::KVTCustomizationOptions options{std::filesystem::temp_directory_path()};
    // Declared last, so it is destroyed before the options it points to and the recording
    // managers.
    TestPuzzleManager manager;
};

}  // namespace KVT::Testing
