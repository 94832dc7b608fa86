#pragma once
// A daily-challenges manager for the menus' tests: the play menu's badge
// wish, the days whose leaderboards may be viewed, and the day fetches it
// was asked for (answered by the test), each with the request it handed out.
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
    KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(
        KVT::System::DateTime day, KVT::System::DateTime, const OnChallengeLoaded& reply) override {
        auto request = std::make_shared<Request>();
        fetches.push_back({day, reply, request});
        return KVT::Common::KVTNetworkRequestHandle(request);
    }
    // The running request a fetch hands out: pending until cancelled.
    struct Request : KVT::Common::KVTINetworkRequest {
        bool IsPending() const override { return cancels == 0; }
        void Cancel() override { ++cancels; }
        int cancels = 0;
    };
    struct Fetch {
        KVT::System::DateTime day;
        OnChallengeLoaded reply;
        std::shared_ptr<Request> request;
    };
    bool wantBadge = false;
    int marked = 0;
    std::function<bool(KVT::System::DateTime)> viewable;
    std::vector<Fetch> fetches;
};

}  // namespace MenusTest
