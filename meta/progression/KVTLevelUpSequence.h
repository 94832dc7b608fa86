#pragma once
// The level-up step of the end-of-game sequence: shows the level-up view with
// the title reward, makes the XP bar interactive in front, and when no title
// gender is chosen and the new level's own title is gendered, asks for the
// gender before the queue moves on. It has no fixed length and cannot be
// skipped. The progression bar goes down as the view closes unless the game
// logic keeps it up.
#include <cstdint>
#include <functional>
#include <limits>

#include "foundations/flow/KVTIWinningSequence.h"
#include "game/base/winning/KVTILevelUpSequence.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Progression {

class KVTLevelUpSequence : public Common::KVTIWinningSequence,
                           public Common::KVTIKindedSequence,
                           public Common::KVTILevelUpSequence {
public:
    KVTLevelUpSequence(std::uint32_t newLevel, std::uint32_t previousLevel)
        : newLevel(newLevel), previousLevel(previousLevel) {}

    Common::KVTWinningSequenceKind sequenceKind() const override {
        return Common::KVTWinningSequenceKind::LevelUp;
    }
    bool canBeSkipped() const override { return false; }
    bool canBeAutoSkipped() const override { return false; }
    float GetDuration() const override { return std::numeric_limits<float>::max(); }
    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool, bool) override {}
    void SkipSequence() override {}
    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}

    // The player closed the view.
    void HandleLevelUpDone();
    void SetHideProgressionUIAfterClose(bool hide) override { hideProgressionUIAfterClose = hide; }

    const std::uint32_t newLevel;
    const std::uint32_t previousLevel;
    bool hideProgressionUIAfterClose = true;

private:
    void End();
    std::function<void()> onSequenceComplete;
};

}  // namespace KVT::Progression
