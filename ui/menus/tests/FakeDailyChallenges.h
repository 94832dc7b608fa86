#pragma once
// A daily-challenges manager for the menus' tests: the play menu's badge
// wish, the days whose leaderboards may be viewed, and the day fetches it
// was asked for (answered by the test).
#include <functional>
#include <memory>
#include <vector>

#include "game/base/tests/recorders/RecordingDailyChallengesManager.h"

namespace MenusTest {

struct FakeDailyChallenges : KVT::Testing::RecordingDailyChallengesManager {
    bool ShouldBadgeFeature() const override { return wantBadge; }
    void MarkFeatureBadged() override { ++marked; }
    bool CanViewLeaderboardForChallenge(KVT::System::DateTime day,
                                        KVT::System::DateTime) const override {
        return viewable && viewable(day);
    }
    void GetChallengeForDay(KVT::System::DateTime day, KVT::System::DateTime,
                            const OnChallengeLoaded& reply) override {
        fetches.push_back({day, reply});
    }
    struct Fetch {
        KVT::System::DateTime day;
        OnChallengeLoaded reply;
    };
    bool wantBadge = false;
    int marked = 0;
    std::function<bool(KVT::System::DateTime)> viewable;
    std::vector<Fetch> fetches;
};

}  // namespace MenusTest
