#pragma once
// The end-of-game steps that the game logic builds and tells apart: each step
// carries its kind, so the logic can decide how a touch treats the running
// step. The feature steps here are small stand-ins that wait for a given time
// (none by default) and then complete; the real presentations replace them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "foundations/flow/KVTITapToSkip.h"
#include "foundations/flow/KVTIWinningSequence.h"

namespace KVT::Common {

class KVTCardStack;
class KVTDeck;

enum class KVTWinningSequenceKind : std::int32_t {
    Other = 0,
    Victory,                // the victory banner
    QuickVictory,           // the quick victory banner (a victory banner too)
    WinningAnimation,       // a card winning animation
    WinningAnimationEmpty,  // a plain wait over the deck
    ObjectiveAchieved,
    VictoryExperience,
    LevelUp,
    DailyStreak,
    PuzzlePieceAward,
    JigsawEarned,
    Crown,
    Trophy,
    GoalCompleted,
    SequenceableAction,
};

// A step that knows its kind.
class KVTIKindedSequence {
public:
    virtual ~KVTIKindedSequence() = default;
    virtual KVTWinningSequenceKind sequenceKind() const = 0;
};

// The kind of any step; Other for steps that do not say.
KVTWinningSequenceKind SequenceKindOf(const KVTIWinningSequence* step);

// A step of a given kind that completes once its duration has passed on game
// time (on its first update with no duration), or at once when skipped. A
// step that may be auto-skipped is dropped when the step before it is skipped.
class KVTTimedSequence : public KVTIWinningSequence,
                         public KVTIKindedSequence,
                         public KVTITapToSkip {
public:
    KVTTimedSequence(KVTWinningSequenceKind kind, float seconds, bool skippable = true,
                     bool autoSkippable = false);

    KVTWinningSequenceKind sequenceKind() const override { return kind_; }
    bool canBeSkipped() const override { return skippable_; }
    bool canBeAutoSkipped() const override { return autoSkippable_; }
    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    void SkipSequence() override;
    float GetDuration() const override { return duration_; }
    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals timeVals) override;

    // A tap on a crown, trophy or goal step: it ends at once; true when it did.
    bool PerformTapToSkip() override;
    // The puzzle-piece step moves its animation on (a tap or a new screen size).
    virtual void AdvanceAnimation(bool isScreenSizeChange) {
        ++animationAdvances;
        (void)isScreenSizeChange;
    }
    std::int32_t animationAdvances = 0;

    bool started() const { return started_; }
    bool cancelled() const { return cancelled_; }
    bool skipped() const { return skipped_; }

    // Numbers a step carries for its presentation (delay, levels, experience).
    float delay = 0.0f;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;

protected:
    void Finish();

private:
    KVTWinningSequenceKind kind_;
    float duration_;
    bool skippable_;
    bool autoSkippable_;
    float elapsed_ = 0.0f;
    bool started_ = false;
    bool cancelled_ = false;
    bool skipped_ = false;
    std::function<void()> onComplete_;
};

// A card winning animation as the logic configures it.
class KVTIWinningAnimation : public KVTTimedSequence {
public:
    explicit KVTIWinningAnimation(float seconds)
        : KVTTimedSequence(KVTWinningSequenceKind::WinningAnimation, seconds, true, true) {}
    // The banner texts and the collected-animation announcement it plays with.
    virtual void Initialize(const std::string& header, const std::string& subHeader,
                            bool gotNewRecord, const std::string& collectionName,
                            float collectionDelay) {
        initializedHeader = header;
        (void)subHeader, (void)gotNewRecord, (void)collectionName, (void)collectionDelay;
    }
    virtual bool ignoreAnimationDelay() const { return false; }
    virtual void SetTimeLimit(float seconds) { timeLimit = seconds; }
    virtual std::string cachedAnimationName() const { return name; }

    // Where the cards fly, for a caller that places the animation itself:
    // the piles the playfield offers the animation as foundations, the
    // playfield's deck and its winning, camera and current card rects.
    struct Placement {
        std::vector<KVTCardStack*> foundations;
        KVTDeck* deck = nullptr;
        Engine::Rect winningRect;
        Engine::Rect cameraRect;
        Engine::Rect currentCardRect;
    };
    virtual void InitializePlacement(const Placement& argPlacement) { placement = argPlacement; }

    std::string name;
    std::string initializedHeader;
    float timeLimit = -1.0f;  // none
    bool centerOnRectParameters = false;
    std::optional<Placement> placement;
};

// The quick victory banner: it plays the card animation after a delay and
// shows the experience earned itself.
class KVTQuickVictorySequence : public KVTTimedSequence {
public:
    explicit KVTQuickVictorySequence(float seconds, bool skippable = true)
        : KVTTimedSequence(KVTWinningSequenceKind::QuickVictory, seconds, skippable) {}
    virtual void PreventProgressionUIFromHiding() {}
    float cardAnimationDelay = 1.0f;
    std::uint32_t xpEarned = 0;
};

}  // namespace KVT::Common
