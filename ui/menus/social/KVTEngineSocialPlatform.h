/*
 * Translates the social adapter interface into calls on one game service, held by reference. Most
 * functions pass their arguments and results straight through, so timing, nulls and failures are
 * those of the service. Only sign-in does more: its four overloads narrow down to the one that
 * takes an AuthCallback and a silent flag, which makes the single call to the service.
 */
#pragma once
// The adapter that forwards every request to the platform's active game
// service.
#include "ui/menus/social/KVTIGameServicePlatform.h"
#include "ui/menus/social/KVTSocialPlatform.h"

namespace KVT::Social {

class KVTEngineSocialPlatform : public KVTSocialPlatform {
public:
    // The service is not owned and must outlive this adapter. Explicit keeps a service from
    // turning into an adapter unnoticed.
    explicit KVTEngineSocialPlatform(KVTIGameServicePlatform& platform) : p(platform) {}
    void LoadUsers(const std::vector<std::string>& ids,
                   std::function<void(std::vector<KVTGameServiceLocalUser>)> cb) override {
        // The callback is taken by value and moved on, which spares a second copy of what it
        // captured. It is not tested here, so an empty one reaches the service as it is.
        p.LoadUsers(ids, std::move(cb));
    }
    void ReportProgress(const std::string& id, double progress,
                        std::function<void(bool)> cb) override {
        p.ReportProgress(id, progress, std::move(cb));
    }
    void LoadAchievementDescriptions(
        std::function<void(std::vector<KVTGameServiceAchievementDescription>)> cb) override {
        p.LoadAchievementDescriptions(std::move(cb));
    }
    void LoadAchievements(
        std::function<void(std::vector<KVTGameServiceAchievementPtr>)> cb) override {
        p.LoadAchievements(std::move(cb));
    }
    // A null from the service is passed on, as the desktop service gives.
    KVTGameServiceAchievementPtr CreateAchievement() override { return p.CreateAchievement(); }
    void ReportScore(std::int64_t score, const std::string& board,
                     std::function<void(bool)> cb) override {
        p.ReportScore(score, board, std::move(cb));
    }
    void LoadScores(const std::string& leaderboardId,
                    std::function<void(std::vector<KVTGameServiceScore>)> cb) override {
        p.LoadScores(leaderboardId, std::move(cb));
    }
    KVTGameServiceLeaderboardPtr CreateLeaderboard() override { return p.CreateLeaderboard(); }
    void ShowAchievementsUI() override { p.ShowAchievementsUI(); }
    void ShowLeaderboardUI() override { p.ShowLeaderboardUI(); }
    // Without the silent flag: not silent. With it: logged, then forwarded
    // (the service takes no silent flag).
    void Authenticate(KVTGameServiceLocalUser* user, AuthResultCallback cb) override {
        // The third argument selects the overload with the flag; without it the call would resolve
        // to this same function and recurse without end.
        Authenticate(user, std::move(cb), false);
    }
    void Authenticate(KVTGameServiceLocalUser* user, AuthCallback cb) override {
        Authenticate(user, std::move(cb), false);
    }
    void Authenticate(KVTGameServiceLocalUser* user, AuthResultCallback cb, bool silent) override;
    void Authenticate(KVTGameServiceLocalUser* user, AuthCallback cb, bool silent) override;
    void LoadFriends(KVTGameServiceLocalUser* user, std::function<void(bool)> cb) override {
        p.LoadFriends(user, std::move(cb));
    }
    // The caller's own board goes to the service, not a copy, so anything the service writes shows
    // up in it.
    void LoadScores(KVTGameServiceLeaderboard& board, std::function<void(bool)> cb) override {
        p.LoadScores(board, std::move(cb));
    }
    bool GetLoading(const KVTGameServiceLeaderboard& board) override { return p.GetLoading(board); }
    // The pointer is the service's own and may be null; the adapter keeps no user.
    KVTGameServiceLocalUser* localUser() override { return p.localUser(); }

private:
    // A reference cannot be rebound, so changing the service means building a new adapter.
    KVTIGameServicePlatform& p;
};

}  // namespace KVT::Social
