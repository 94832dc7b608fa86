#pragma once
// The social manager's adapter to the platform's game service, with the
// inert adapter (every request fails or answers nothing) and the adapter
// that forwards every request to the platform's active game service.
#include "ui/menus/social/KVTIGameServicePlatform.h"

namespace KVT::Social {

class KVTSocialPlatform {
public:
    using AuthCallback = std::function<void(bool, std::optional<std::string>)>;
    virtual ~KVTSocialPlatform() = default;
    virtual void LoadUsers(const std::vector<std::string>& ids,
                           std::function<void(std::vector<KVTGameServiceLocalUser>)> callback) = 0;
    virtual void ReportProgress(const std::string& id, double progress,
                                std::function<void(bool)> callback) = 0;
    virtual void LoadAchievements(
        std::function<void(std::vector<KVTGameServiceAchievementPtr>)> callback) = 0;
    virtual KVTGameServiceAchievementPtr CreateAchievement() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board,
                             std::function<void(bool)> callback) = 0;
    virtual KVTGameServiceLeaderboardPtr CreateLeaderboard() = 0;
    virtual void ShowDefaultUI() { ShowAchievementsUI(); }
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowDefaultSocialUI() {}
    virtual void Authenticate(KVTGameServiceLocalUser* user, AuthCallback callback,
                              bool silent) = 0;
    virtual void LoadScores(KVTGameServiceLeaderboard& board,
                            std::function<void(bool)> callback) = 0;
    virtual bool GetLoading(const KVTGameServiceLeaderboard& board) = 0;
    virtual KVTGameServiceLocalUser* localUser() = 0;
    // The base never answers.
    virtual void ResetAllAchievements(std::function<void(bool)> /*callback*/) {}
    virtual bool IsCurrentUserRestrictedForMultiplayer() { return false; }
};

class KVTDummySocialPlatform : public KVTSocialPlatform {
public:
    void LoadUsers(const std::vector<std::string>&,
                   std::function<void(std::vector<KVTGameServiceLocalUser>)> cb) override {
        if (cb) cb({});
    }
    void ReportProgress(const std::string&, double, std::function<void(bool)> cb) override {
        if (cb) cb(false);
    }
    void LoadAchievements(
        std::function<void(std::vector<KVTGameServiceAchievementPtr>)> cb) override {
        if (cb) cb({});
    }
    KVTGameServiceAchievementPtr CreateAchievement() override { return nullptr; }
    void ReportScore(std::int64_t, const std::string&, std::function<void(bool)> cb) override {
        if (cb) cb(false);
    }
    KVTGameServiceLeaderboardPtr CreateLeaderboard() override { return nullptr; }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
    void Authenticate(KVTGameServiceLocalUser*, AuthCallback cb, bool) override {
        if (cb) cb(false, std::nullopt);
    }
    void LoadScores(KVTGameServiceLeaderboard&, std::function<void(bool)> cb) override {
        if (cb) cb(false);
    }
    bool GetLoading(const KVTGameServiceLeaderboard&) override { return false; }
    KVTGameServiceLocalUser* localUser() override { return nullptr; }
};

class KVTEngineSocialPlatform : public KVTSocialPlatform {
public:
    explicit KVTEngineSocialPlatform(KVTIGameServicePlatform& platform) : p(platform) {}
    void LoadUsers(const std::vector<std::string>& ids,
                   std::function<void(std::vector<KVTGameServiceLocalUser>)> cb) override {
        p.LoadUsers(ids, std::move(cb));
    }
    void ReportProgress(const std::string& id, double progress,
                        std::function<void(bool)> cb) override {
        p.ReportProgress(id, progress, std::move(cb));
    }
    void LoadAchievements(
        std::function<void(std::vector<KVTGameServiceAchievementPtr>)> cb) override {
        p.LoadAchievements(std::move(cb));
    }
    KVTGameServiceAchievementPtr CreateAchievement() override { return p.CreateAchievement(); }
    void ReportScore(std::int64_t score, const std::string& board,
                     std::function<void(bool)> cb) override {
        p.ReportScore(score, board, std::move(cb));
    }
    KVTGameServiceLeaderboardPtr CreateLeaderboard() override { return p.CreateLeaderboard(); }
    void ShowAchievementsUI() override { p.ShowAchievementsUI(); }
    void ShowLeaderboardUI() override { p.ShowLeaderboardUI(); }
    void Authenticate(KVTGameServiceLocalUser* user, AuthCallback cb, bool silent) override;
    void LoadScores(KVTGameServiceLeaderboard& board, std::function<void(bool)> cb) override {
        p.LoadScores(board, std::move(cb));
    }
    bool GetLoading(const KVTGameServiceLeaderboard& board) override { return p.GetLoading(board); }
    KVTGameServiceLocalUser* localUser() override { return p.localUser(); }

private:
    KVTIGameServicePlatform& p;
};

}  // namespace KVT::Social
