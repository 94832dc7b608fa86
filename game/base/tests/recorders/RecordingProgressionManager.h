/*
 * Keeps a running experience total and derives the level from it on demand, so the two cannot
 * disagree. Adding experience captures the level before and after as a delta, which waits in a
 * first-in, first-out queue until the game logic takes it. The questions about the current and
 * next level describe the front delta while there is one, and fall back to the live level when the
 * queue is empty.
 */
#pragma once
// A progression of expPerWin experience a win and a level every expPerLevel;
// each win queues its level change, and a level-up step is a timed step of
// kind LevelUp carrying the new and the previous level.
#include <deque>

#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Testing {

class RecordingProgressionManager : public Common::KVTIProgressionManager {
public:
    bool HasProgressionData() const override { return initialized; }
    bool IsProgressionAvailable() const override { return enabled; }
    void SetProgressionProfile(Profile::KVTIProgressionProfile* p) override { profile = p; }
    Profile::KVTIProgressionProfile* GetProgressionProfile() const override { return profile; }

    // The level has to be read on both sides of the addition. With 80 experience and the default
    // settings, a win moves the total to 120 and queues a delta from level 1 to level 2. The deal
    // and the challenge results play no part.
    Common::KVTGameWonExpResult AddExpForGameWon(const Common::KVTDealBase*,
                                                 const Common::KVTDailyChallengeResults&) override {
        Common::KVTProgressionDelta delta;
        delta.expAdded = expPerWin;
        delta.startingLevel = Level();
        totalExp += expPerWin;
        delta.endingLevel = Level();
        deltas.push_back(delta);
        Common::KVTGameWonExpResult result(expPerWin);
        // The bonus is worth 0, so the result carries the bonus type while the total stays in step
        // with expPerWin.
        if (extraBonus)
            result.AddBonus(Common::KVTGameWonExpResult::BonusType::FirstWinOfTheDay, 0);
        return result;
    }
    // The delta is returned whether or not it is queued; without queuing, the total still rises
    // but the peek and dequeue calls never see the change.
    Common::KVTProgressionDelta AddExpToPlayer(std::uint64_t xp, bool doQueueDelta,
                                               bool /*allowUpdateNewTitleList*/) override {
        Common::KVTProgressionDelta delta;
        delta.expAdded = static_cast<std::uint32_t>(xp);
        delta.startingLevel = Level();
        totalExp += static_cast<std::uint32_t>(xp);
        delta.endingLevel = Level();
        if (doQueueDelta) deltas.push_back(delta);
        return delta;
    }
    std::uint64_t GetTotalPlayerExp() const override { return totalExp; }
    std::uint32_t GetPlayerLevel() const override { return Level(); }
    // Points into the queue, so the pointer must not be used after that front entry is dequeued.
    const Common::KVTProgressionDelta* PeekProgressionDeltaQueue() const override {
        return deltas.empty() ? nullptr : &deltas.front();
    }
    // The attempt is counted even when the queue is empty.
    std::optional<Common::KVTProgressionDelta> DequeueProgressionDeltaQueue() override {
        ++dequeues;
        if (deltas.empty()) return std::nullopt;
        auto d = deltas.front();
        deltas.pop_front();
        return d;
    }
    bool GetDeltaWillLevel() const override {
        return !deltas.empty() && deltas.front().endingLevel > deltas.front().startingLevel;
    }
    // With several wins queued this lags behind GetPlayerLevel, since it reports where the oldest
    // delta began.
    std::uint32_t GetDeltaCurrentLevel() const override {
        return deltas.empty() ? Level() : deltas.front().startingLevel;
    }
    // A queued delta that gains no level gives the same number as the current level; only an empty
    // queue gives one above it.
    std::uint32_t GetDeltaNextLevel() const override {
        return deltas.empty() ? Level() + 1 : deltas.front().endingLevel;
    }
    std::uint32_t GetDeltaExpSinceLevel() const override { return 0; }
    std::shared_ptr<Common::KVTIWinningSequence> CreateLevelUpSequence(
        std::uint32_t newLevel, std::uint32_t previousLevel) override {
        auto step = std::make_shared<Common::KVTTimedSequence>(
            Common::KVTWinningSequenceKind::LevelUp, 0.0f);
        step->valueA = static_cast<std::int32_t>(newLevel);
        step->valueB = static_cast<std::int32_t>(previousLevel);
        return step;
    }
    std::map<std::string, std::string, std::less<>> GetProgressionEventInformation()
        const override {
        return {{"parameter_level", std::to_string(Level())}};
    }
    void AttemptRestoreFromUrl(const std::string&, const std::string&) override {}
    // Integer division starts levels at 1: with 100 per level, 0 to 99 experience is level 1 and
    // 100 is level 2. expPerLevel must not be zero.
    std::uint32_t Level() const { return 1 + totalExp / expPerLevel; }

    bool enabled = true;
    bool initialized = true;
    Profile::KVTIProgressionProfile* profile = nullptr;
    std::uint32_t expPerWin = 40;
    // Changing this shifts the live level at once, but deltas already queued keep the levels they
    // were made with.
    std::uint32_t expPerLevel = 100;
    bool extraBonus = false;
    std::uint32_t totalExp = 0;
    std::int32_t dequeues = 0;
    std::deque<Common::KVTProgressionDelta> deltas;
};

}  // namespace KVT::Testing
