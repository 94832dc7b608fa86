/*
 * Stands in for an online game service and answers at once: a callback that was passed in runs
 * before the call returns, so tests need no waiting. Progress reported through an achievement
 * handle or directly by id ends in the one `reports` log, while sign-in, score, list and screen
 * requests leave a line of text in `calls`. A test sets the public fields first to choose the
 * answers, then reads the logs.
 */
#pragma once
// A game service for tests: it signs in as told, creates achievement
// handles that record what they report, and notes every request.
#include <string>
#include <vector>

#include "ui/menus/social/KVTIGameServicePlatform.h"

namespace MenusTest {

using namespace KVT::Social;

struct RecordedReport {
    std::string id;
    double percent;
};

// Writes to a log it doesn't own, so a handle must not report after the platform that made it is
// gone.
class RecordingAchievement : public KVTGameServiceAchievement {
public:
    explicit RecordingAchievement(std::vector<RecordedReport>& log) : reports(log) {}
    // The state is updated before the callback, which can therefore read it. `completed` is set at
    // 100 and isn't cleared here by a later, lower report; 99.5 leaves it as it was.
    void ReportProgress(std::function<void(bool)> callback) override {
        reports.push_back({id, percentCompleted});
        lastReportedDate = KVT::System::DateTime();
        if (percentCompleted >= 100) completed = true;
        if (callback) callback(true);
    }
    std::vector<RecordedReport>& reports;
};

class RecordingGameServicePlatform : public KVTIGameServicePlatform {
public:
    bool signInSucceeds = true;
    KVTGameServiceLocalUser user{false, "Kim", "user-1"};
    std::vector<RecordedReport> reports;
    // Handed out by LoadAchievements as shared handles. MakeAchievement doesn't add to it, so a
    // test puts its handles in itself.
    std::vector<KVTGameServiceAchievementPtr> serviceList;
    std::vector<std::string> calls;
    std::int64_t score = 0;

    KVTGameServiceAchievementPtr MakeAchievement(std::string id, double percent) {
        auto a = std::make_shared<RecordingAchievement>(reports);
        a->id = std::move(id);
        a->percentCompleted = percent;
        return a;
    }

    // Ignores the requested ids and answers with the one local user.
    void LoadUsers(const std::vector<std::string>&,
                   std::function<void(std::vector<KVTGameServiceLocalUser>)> cb) override {
        if (cb) cb({user});
    }
    void ReportProgress(const std::string& id, double p, std::function<void(bool)> cb) override {
        reports.push_back({id, p});
        if (cb) cb(true);
    }
    void LoadAchievementDescriptions(
        std::function<void(std::vector<KVTGameServiceAchievementDescription>)> cb) override {
        calls.push_back("LoadAchievementDescriptions");
        if (cb) cb({{"first-win", "First win"}});
    }
    void LoadAchievements(
        std::function<void(std::vector<KVTGameServiceAchievementPtr>)> cb) override {
        calls.push_back("LoadAchievements");
        if (cb) cb(serviceList);
    }
    KVTGameServiceAchievementPtr CreateAchievement() override {
        return std::make_shared<RecordingAchievement>(reports);
    }
    // The order is board, then score: 12 on "wins" is noted as "ReportScore wins 12". The `score`
    // field that later loads return is not changed.
    void ReportScore(std::int64_t s, const std::string& board,
                     std::function<void(bool)> cb) override {
        calls.push_back("ReportScore " + board + " " + std::to_string(s));
        if (cb) cb(true);
    }
    // The word "of" tells this overload's entries apart from those of the leaderboard overload
    // below.
    void LoadScores(const std::string& board,
                    std::function<void(std::vector<KVTGameServiceScore>)> cb) override {
        calls.push_back("LoadScores of " + board);
        if (cb) cb({{user.id, score}});
    }
    KVTGameServiceLeaderboardPtr CreateLeaderboard() override {
        return std::make_shared<KVTGameServiceLeaderboard>();
    }
    void ShowAchievementsUI() override { calls.push_back("ShowAchievementsUI"); }
    void ShowLeaderboardUI() override { calls.push_back("ShowLeaderboardUI"); }
    // Changes the platform's own user, not the one passed in, and does so before the callback. A
    // refused sign-in also clears an earlier one and gives no error text.
    void Authenticate(KVTGameServiceLocalUser*,
                      std::function<void(bool, std::optional<std::string>)> cb) override {
        calls.push_back("Authenticate");
        user.authenticated = signInSucceeds;
        if (cb) cb(signInSucceeds, std::nullopt);
    }
    void LoadFriends(KVTGameServiceLocalUser*, std::function<void(bool)> cb) override {
        calls.push_back("LoadFriends");
        if (cb) cb(true);
    }
    void LoadScores(KVTGameServiceLeaderboard& board, std::function<void(bool)> cb) override {
        calls.push_back("LoadScores " + board.id);
        board.localUserScore = KVTGameServiceScore{user.id, score};
        if (cb) cb(true);
    }
    // Loads finish within their call, so none is ever pending.
    bool GetLoading(const KVTGameServiceLeaderboard&) override { return false; }
    KVTGameServiceLocalUser* localUser() override { return &user; }
};

}  // namespace MenusTest
