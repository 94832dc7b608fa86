#pragma once
// The authored records of the jigsaw kind: the puzzle status scale, the
// (unused) generic art block, the rewards with their puzzle reward, one event
// definition with the art of each of its puzzles, and the collection of all
// definitions with the art every jigsaw event shares.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/framework/KVTEventDefinitionSO.h"
#include "events/framework/KVTEventRewards.h"
#include "events/framework/KVTIEventAssets.h"
#include "events/jigsaw/KVTJigsawPuzzleAssets.h"

namespace KVT::Events::Jigsaw {

// The number of the event's puzzles completed so far, in puzzle order. It is
// stored as an integer and may pass ThirdPuzzle in events of more puzzles.
enum class KVTJigsawEventPuzzleStatus : std::int32_t {
    NONE = 0,
    FirstPuzzle = 1,
    SecondPuzzle = 2,
    ThirdPuzzle = 3,
};

// The kind takes its icons from the puzzle art and the collection, so the
// generic art answers none, except the empty bar icon of the collection.
class KVTJigsawEventAssets : public KVTIEventAssets {
public:
    std::string eventHubIcon() const override { return {}; }
    std::string eventHubIconCompleted() const override { return {}; }
    std::string eventHubIconShadow() const override { return {}; }
    std::string eventHubLockedOverlay() const override { return {}; }
    std::string eventHubBackground() const override { return {}; }
    std::string playfieldButtonIcon() const override { return {}; }
    std::string eventPromptIcon() const override { return {}; }
    std::string eventHubIconBarEmptyIcon() const override;
    std::string GetEventHubBarIcon(int) const override { return {}; }
};

class KVTJigsawEventDefinition;

class KVTJigsawPuzzleRewardDefinition : public KVTIEventRewardDefinition {
public:
    // The picture or thumbnail of the definition's puzzle at the index; none
    // for a missing definition, another kind's, or a bad index.
    static std::shared_ptr<Engine::Texture> GetPuzzleImageAtIndex(
        const KVTIEventDefinition* definition, std::int32_t index);
    static std::string GetPuzzleThumbnailAtIndex(const KVTIEventDefinition* definition,
                                                 std::int32_t index);
};

class KVTJigsawEventRewards : public KVTEventRewards {
public:
    bool hasPuzzleReward() const { return puzzleReward.has_value(); }
    std::optional<KVTJigsawPuzzleRewardDefinition> puzzleReward;
};

class KVTJigsawEventDefinition : public KVTEventDefinitionSO {
public:
    const KVTIEventAssets* assets() const override { return &_jigsawEventAssets; }
    const KVTEventRewards* rewards() const override { return &_jigsawEventRewards; }
    // The hub theme of this kind comes from the collection.
    std::optional<KVTEventHubWidgetThemeDefinition> GetEventHubTheme() const override {
        return std::nullopt;
    }
    const KVTJigsawEventAssets& jigsawEventAssets() const { return _jigsawEventAssets; }
    const KVTJigsawEventRewards& jigsawEventRewards() const { return _jigsawEventRewards; }
    const std::vector<std::shared_ptr<KVTJigsawPuzzleAssets>>& jigsawPuzzleAssets() const {
        return _jigsawPuzzleAssets;
    }
    // The art of puzzle `index`; a bad index is logged and answers none.
    KVTJigsawPuzzleAssets* GetPuzzleAssetsForIndex(std::int32_t index) const;

    KVTJigsawEventAssets _jigsawEventAssets;
    KVTJigsawEventRewards _jigsawEventRewards;
    std::vector<std::shared_ptr<KVTJigsawPuzzleAssets>> _jigsawPuzzleAssets;
    // Only serves the reward collection; the schedule skips it unless asked.
    bool badgeCollectionOnly = false;
    // The asset's name in the logs.
    std::string name;
};

// Sprite and background art are resource paths; an empty path is none.
class KVTJigsawEventDefinitionCollection
    : public KVTEventDefinitionCollectionSO<KVTJigsawEventDefinition> {
public:
    const std::string& sharedEventHubBackground() const { return sharedEventHubBackgroundResource; }
    const KVTEventHubWidgetThemeDefinition& sharedEventHubTheme() const {
        return _sharedEventHubTheme;
    }
    const std::string& eventHubIconShadow() const { return _eventHubIconShadow; }
    const std::string& eventHubLockedOverlay() const { return _eventHubLockedOverlay; }
    const std::string& eventHubIconBarEmptyIcon() const { return _eventHubIconBarEmptyIcon; }

    std::string sharedEventHubBackgroundResourceDefinition;
    std::string sharedEventHubBackgroundResource;
    KVTEventHubWidgetThemeDefinition _sharedEventHubTheme;
    std::string _eventHubIconShadow;
    std::string _eventHubLockedOverlay;
    std::string _eventHubIconBarEmptyIcon;
    std::string eventHubIconBarIcon;
};

}  // namespace KVT::Events::Jigsaw
