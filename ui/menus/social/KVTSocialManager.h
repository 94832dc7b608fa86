#pragma once
// The single front to the platform's game service: the enable switch, the
// sign-in, the achievements' last known progress by id (kept in the save
// store), the service's own screens and leaderboard scores. The first update
// installs the inert adapter; the switch follows the "ad params" value
// "GPGLoginEnabled" (off unless set).
//
// Stored keys: "SOCIAL_MANAGER_ENABLED" and "SOCIAL_MANAGER_ACTIVE_ACHIEVEMENTS"
// (one entry per achievement above 0 percent: the id, character 31, the
// percent, character 30). The percent is written in the C locale; reading
// accepts a comma as the decimal separator too, as older stores may hold it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "meta/goals/KVTSocialAchievementDefinition.h"
#include "ui/menus/social/KVTSocialPlatform.h"

namespace KVT::Social {

class KVTSocialManager : public Common::KVTSingletonManagerBehaviour<KVTSocialManager> {
public:
    using AuthenticationCallback = std::function<void(bool)>;
    using AuthenticationErrorCallback = std::function<void(bool, std::optional<std::string>)>;
    static constexpr const char* SOCIAL_ENABLED_KEY = "SOCIAL_MANAGER_ENABLED";
    static constexpr const char* ACTIVE_ACHIEVEMENTS_KEY = "SOCIAL_MANAGER_ACTIVE_ACHIEVEMENTS";
    static constexpr const char* GOOGLE_PLAY_ENABLED_ADPARAM_KEY = "GPGLoginEnabled";

    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals) override {}
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;

    bool socialEnabled() const { return _socialEnabled; }
    virtual void SetSocialEnabled(bool enabled, AuthenticationCallback onAuthenticated = {});
    bool isAuthenticated();
    bool AreSocialFeaturesAvailable() { return wasInitialized && isAuthenticated(); }
    bool IsInitialized() const { return wasInitialized; }
    bool isMultiplayerRestricted();
    std::string GetUserSocialAlias();

    void AuthenticateUser(AuthenticationCallback onAuthenticated, bool silent);
    void AuthenticateUser(AuthenticationErrorCallback onAuthenticated, bool silent);
    virtual void UpdateNicknameWithSocialAlias(bool success,
                                               const std::optional<std::string>& error);
    virtual void OnInitialAuthentication(bool wasSuccess);
    virtual void OnInProgressAchievementsLoaded(
        const std::vector<KVTGameServiceAchievementPtr>& list);

    virtual void ShowAchievementsUI();
    virtual void ShowDefaultSocialUI();
    virtual void ShowLeaderboardsUI();
    virtual void ShowDefaultUI();
    virtual void SetAchievementsCompleted(std::int32_t value,
                                          const std::vector<KVTSocialAchievementDefinition>& defs);
    virtual void SetAchievementCompleted(const std::string& name, std::int32_t value,
                                         std::int32_t target, bool smallerIsBetter);
    virtual void SetAchievementCompleted(const KVTSocialAchievementDefinition& definition);
    virtual void SetAchievementCompleted(const std::string& name);
    virtual void SetAchievementsProgress(std::int32_t value,
                                         const std::vector<KVTSocialAchievementDefinition>& defs);
    virtual void SetAchievementProgress(const std::string& id, std::int32_t value,
                                        std::int32_t limit);
    virtual void SetAchievementProgress(const std::string& id, double percent);
    // The single path by which progress reaches the service.
    void SetAchievementProgress(const KVTGameServiceAchievementPtr& handle, double percent);
    virtual void IncrementAchievementProgress(const std::string& id, double amount);
    virtual KVTGameServiceAchievementPtr GetAchievement(const std::string& id);
    bool IsAchievementCompleted(const std::string& id) const;
    virtual void ReportLevelLeaderboardIfNeeded(std::int32_t /*level*/) {}
    virtual void ReportLeaderboardScore(const std::string& leaderboardId, std::int64_t score);
    // The adapter loads the board's scores (with its scope and user filter).
    virtual void LoadSocialScores(std::function<void(bool)> callback,
                                  KVTGameServiceLeaderboard& leaderboard);
    void LoadPlayersLeaderboardScore(const std::string& leaderboardId,
                                     std::function<void(bool, std::int64_t)> callback);
    virtual void ResetAllAchievements();

    // The stored form of the achievements' progress, and its reading.
    std::string ActiveAchievementsString() const;
    static std::optional<double> ParseStoredPercent(const std::string& text);

    // Outside services: the "ad params" boolean look-up and the device's
    // internet-reachability flag.
    std::function<bool(const std::string& key, bool fallback)> adParamBool;
    std::function<bool()> isInternetReachable;
    // Makes the adapter at the first update; none: the inert adapter, as in
    // this game. A build with a game service binds it here.
    std::function<std::unique_ptr<KVTSocialPlatform>()> platformFactory;
    // Replaces the adapter in use.
    void SetPlatform(std::unique_ptr<KVTSocialPlatform> platform) {
        currentPlatform = std::move(platform);
    }
    KVTSocialPlatform* platform() const { return currentPlatform.get(); }
    // Told of every sign-in result; no code of this game sets it.
    AuthenticationErrorCallback onAuthenticationPerformed;
    // Sets the nickname when the alias differs (none: no nickname manager).
    std::function<std::string()> currentNickname;
    std::function<void(const std::string&)> setUpdatedNickname;

    std::map<std::string, KVTGameServiceAchievementPtr> achievements;

protected:
    void ProcessSavedAchievements();
    bool ReadAdParam() const;

    bool _socialEnabled = false;
    std::optional<std::string> pendingActiveAchievementsString;
    std::unique_ptr<KVTSocialPlatform> currentPlatform;
    bool wasInitialized = false;
    bool achievementsRequested = false;
};

}  // namespace KVT::Social
