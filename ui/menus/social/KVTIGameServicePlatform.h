/*
 * Defines the plain data records and the abstract service that adapters call. Requests that may
 * take time report through a callback, while the creating and querying functions answer directly.
 * Achievements and leaderboards are handed out as shared pointers, so a caller can keep one as
 * long as needed.
 */
#pragma once
// The platform's game service as the social manager's adapters see it:
// sign-in, achievements, leaderboards and the service's own screens. A
// build binds a real service through this interface; the desktop has no
// game service (KVTDesktopGameServicePlatform).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundations/time/DateTime.h"

namespace KVT::Social {

// One achievement as the service knows it.
class KVTGameServiceAchievement {
public:
    virtual ~KVTGameServiceAchievement() = default;
    // Sends percentCompleted to the service.
    virtual void ReportProgress(std::function<void(bool)> callback) = 0;

    std::string id;
    // ReportProgress takes no amount of its own, so set this first: 50 reports an achievement as
    // half done.
    double percentCompleted = 0;  // 0 to 100
    // Nothing here ties this to percentCompleted; setting that to 100 leaves this false.
    bool completed = false;
    std::optional<System::DateTime> lastReportedDate;  // none: never reported
};
using KVTGameServiceAchievementPtr = std::shared_ptr<KVTGameServiceAchievement>;

// A default-made user counts as not signed in, with empty name and id.
struct KVTGameServiceLocalUser {
    bool authenticated = false;
    std::string userName;
    std::string id;
};

struct KVTGameServiceScore {
    std::string userId;
    std::int64_t value = 0;
};

enum class KVTGameServiceTimeScope { Today = 0, Week = 1, AllTime = 2 };

struct KVTGameServiceLeaderboard {
    std::string id;
    // A new board covers all time, although Today is the enum's zero value.
    KVTGameServiceTimeScope timeScope = KVTGameServiceTimeScope::AllTime;
    std::vector<std::string> userFilter;
    // None is distinct from a score whose value is 0, so test it before reading.
    std::optional<KVTGameServiceScore> localUserScore;
};
using KVTGameServiceLeaderboardPtr = std::shared_ptr<KVTGameServiceLeaderboard>;

struct KVTGameServiceAchievementDescription {
    std::string id;
    std::string title;
};

class KVTIGameServicePlatform {
public:
    virtual ~KVTIGameServicePlatform() = default;
    virtual void LoadUsers(const std::vector<std::string>& ids,
                           std::function<void(std::vector<KVTGameServiceLocalUser>)> callback) = 0;
    // Works from an id alone, without an achievement object; the callback's bool tells whether it
    // succeeded.
    virtual void ReportProgress(const std::string& id, double progress,
                                std::function<void(bool)> callback) = 0;
    virtual void LoadAchievementDescriptions(
        std::function<void(std::vector<KVTGameServiceAchievementDescription>)> callback) = 0;
    virtual void LoadAchievements(
        std::function<void(std::vector<KVTGameServiceAchievementPtr>)> callback) = 0;
    // May return null, as the desktop service does.
    virtual KVTGameServiceAchievementPtr CreateAchievement() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board,
                             std::function<void(bool)> callback) = 0;
    // This overload hands the scores to the callback, while the one taking a board reports only
    // success or failure.
    virtual void LoadScores(const std::string& leaderboardId,
                            std::function<void(std::vector<KVTGameServiceScore>)> callback) = 0;
    virtual KVTGameServiceLeaderboardPtr CreateLeaderboard() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    // The optional text can explain a failure; the desktop service fills it together with false.
    virtual void Authenticate(KVTGameServiceLocalUser* user,
                              std::function<void(bool, std::optional<std::string>)> callback) = 0;
    virtual void LoadFriends(KVTGameServiceLocalUser* user, std::function<void(bool)> callback) = 0;
    // The board is passed by non-const reference, so an implementation can store results in it.
    // Keep it alive until the callback has run, since nothing here promises an answer within the
    // call.
    virtual void LoadScores(KVTGameServiceLeaderboard& board,
                            std::function<void(bool)> callback) = 0;
    virtual bool GetLoading(const KVTGameServiceLeaderboard& board) = 0;
    // A raw pointer that hands over no ownership; it can be null where there is no service.
    virtual KVTGameServiceLocalUser* localUser() = 0;
};

}  // namespace KVT::Social
