/*
 * Abstract interface through which social code signs the player in, reports scores and achievement
 * progress, loads the service's data and opens its screens. Loads, reports and sign-ins return
 * nothing and answer through the callback passed in. The create calls, the loading test and the
 * local user answer directly. The few members with a body are defaults that an implementation may
 * leave as they are.
 */
#pragma once
// The social manager's adapter to the platform's game service. Its two
// forms are KVTDummySocialPlatform (inert) and KVTEngineSocialPlatform
// (forwards to the platform's active game service).
#include "ui/menus/social/KVTIGameServicePlatform.h"

namespace KVT::Social {

class KVTSocialPlatform {
public:
    // A sign-in's result, with the service's error text or without.
    using AuthCallback = std::function<void(bool, std::optional<std::string>)>;
    using AuthResultCallback = std::function<void(bool)>;
    // Virtual, so that an implementation can be destroyed through a pointer to this base.
    virtual ~KVTSocialPlatform() = default;
    virtual void LoadUsers(const std::vector<std::string>& ids,
                           std::function<void(std::vector<KVTGameServiceLocalUser>)> callback) = 0;
    virtual void ReportProgress(const std::string& id, double progress,
                                std::function<void(bool)> callback) = 0;
    virtual void LoadAchievementDescriptions(
        std::function<void(std::vector<KVTGameServiceAchievementDescription>)> callback) = 0;
    virtual void LoadAchievements(
        std::function<void(std::vector<KVTGameServiceAchievementPtr>)> callback) = 0;
    virtual KVTGameServiceAchievementPtr CreateAchievement() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board,
                             std::function<void(bool)> callback) = 0;
    virtual void LoadScores(const std::string& leaderboardId,
                            std::function<void(std::vector<KVTGameServiceScore>)> callback) = 0;
    virtual KVTGameServiceLeaderboardPtr CreateLeaderboard() = 0;
    // The call is virtual, so an implementation that overrides just the achievements screen gets
    // it as its default screen too.
    virtual void ShowDefaultUI() { ShowAchievementsUI(); }
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowDefaultSocialUI() {}
    // The four overloads are told apart by the callback's parameters and the trailing silent flag.
    // A lambda taking one bool picks this form, and one that also takes the optional text picks
    // the next.
    virtual void Authenticate(KVTGameServiceLocalUser* user, AuthResultCallback callback) = 0;
    virtual void Authenticate(KVTGameServiceLocalUser* user, AuthCallback callback) = 0;
    virtual void Authenticate(KVTGameServiceLocalUser* user, AuthResultCallback callback,
                              bool silent) = 0;
    virtual void Authenticate(KVTGameServiceLocalUser* user, AuthCallback callback,
                              bool silent) = 0;
    virtual void LoadFriends(KVTGameServiceLocalUser* user, std::function<void(bool)> callback) = 0;
    // Answers with a bare success flag for a board the caller holds, where the overload by id
    // hands the scores over.
    virtual void LoadScores(KVTGameServiceLeaderboard& board,
                            std::function<void(bool)> callback) = 0;
    virtual bool GetLoading(const KVTGameServiceLeaderboard& board) = 0;
    virtual KVTGameServiceLocalUser* localUser() = 0;
    // The base never answers.
    virtual void ResetAllAchievements(std::function<void(bool)> /*callback*/) {}
    // An implementation with no such restriction to report can leave this out.
    virtual bool IsCurrentUserRestrictedForMultiplayer() { return false; }
};

}  // namespace KVT::Social
