#pragma once
// A progression of expPerWin experience a win and a level every expPerLevel;
// each win queues its level change.
#include <deque>

#include "game/base/services/KVTProgressionManager.h"

namespace KVT::Testing {

class RecordingProgressionManager : public Common::KVTProgressionManager {
public:
    struct Delta {
        std::int32_t currentLevel = 1;
        std::int32_t nextLevel = 1;
    };
    Common::KVTGameWonExpResult AddExpForGameWon(const Common::KVTDealBase*,
                                                 const Common::KVTDailyChallengeResults&) override {
        Delta delta;
        delta.currentLevel = Level();
        totalExp += expPerWin;
        delta.nextLevel = Level();
        deltas.push_back(delta);
        return {expPerWin, extraBonus, {}};
    }
    bool GetDeltaWillLevel() const override {
        return !deltas.empty() && deltas.front().nextLevel > deltas.front().currentLevel;
    }
    std::int32_t GetDeltaCurrentLevel() const override {
        return deltas.empty() ? Level() : deltas.front().currentLevel;
    }
    std::int32_t GetDeltaNextLevel() const override {
        return deltas.empty() ? Level() : deltas.front().nextLevel;
    }
    void DequeueProgressionDeltaQueue() override {
        if (!deltas.empty()) deltas.pop_front();
    }
    std::map<std::string, std::string, std::less<>> GetProgressionEventInformation()
        const override {
        return {{"parameter_level", std::to_string(Level())}};
    }
    std::int32_t Level() const { return 1 + static_cast<std::int32_t>(totalExp / expPerLevel); }

    std::uint32_t expPerWin = 40;
    std::uint32_t expPerLevel = 100;
    bool extraBonus = false;
    std::uint32_t totalExp = 0;
    std::deque<Delta> deltas;
};

}  // namespace KVT::Testing
