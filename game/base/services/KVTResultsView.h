#pragma once
// The results view of a won deal as the game logic configures it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/base/services/KVTResultButtonConfig.h"
#include "game/base/services/KVTResultIcons.h"
#include "game/base/services/LeaderboardImages.h"

namespace Engine {
class Object;
class ObjectTemplate;
class Texture;
}  // namespace Engine

namespace KVT::Common {

class KVTResultsView {
public:
    // The sections of the screen that take features' own blocks, and where
    // a block goes in its section.
    enum class ModularContentSection { Top = 0, Header = 1, Stats = 2, Bottom = 3 };
    enum class ModularContentPlacement { Before = 0, Replacement = 1, After = 2 };

    virtual ~KVTResultsView() = default;
    virtual void SetResultIcon(KVTResultIcons icon) = 0;
    virtual void SetButton(int index, const KVTResultButtonConfig& config) = 0;
    virtual void SetLeaderboardButton(std::int32_t rankedLeaderboards, LeaderboardImages image,
                                      std::function<void()> action) = 0;
    virtual void SetPuzzlePieceButton(std::function<void()> action) = 0;
    virtual void SetUpForBrainTraining(std::function<void()> action) = 0;
    // The jigsaw event's look: the piece earned, its count and the button to
    // the puzzle. A view without the jigsaw block ignores it.
    virtual void ConfigureJigsawEventResults(const std::shared_ptr<Engine::Texture>& pieceImage,
                                             std::function<void()> action, int pieceCount,
                                             bool isDailyChallenge) {
        (void)pieceImage, (void)action, (void)pieceCount, (void)isDailyChallenge;
    }
    // Puts, on every layout, the first of the templates that fits the layout
    // into the section; onInstantiate gets each object made. A view without
    // sections ignores it.
    virtual void AttachCustomContent(
        ModularContentSection section, ModularContentPlacement placement,
        const std::vector<std::shared_ptr<Engine::ObjectTemplate>>& templates,
        std::function<void(Engine::Object&)> onInstantiate) {
        (void)section, (void)placement, (void)templates, (void)onInstantiate;
    }
};

}  // namespace KVT::Common
