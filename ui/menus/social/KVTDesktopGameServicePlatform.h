/*
 * Answers requests that take a callback at once, inside the call itself, with false or an empty
 * list, so code waiting for an answer goes on instead of hanging. The class keeps no state, so
 * calls may come in any order and repeat with the same result.
 */
#pragma once
// The desktop's stand-in: no service; every sign-in fails, every request
// answers that nothing was done, and nothing is ever shown.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/menus/social/KVTIGameServicePlatform.h"

namespace KVT::Social {

class KVTDesktopGameServicePlatform : public KVTIGameServicePlatform {
public:
    void LoadUsers(const std::vector<std::string>&,
                   std::function<void(std::vector<KVTGameServiceLocalUser>)> cb) override {
        // Invoking an empty std::function throws, so this test lets callers pass no callback. The
        // callback runs before LoadUsers returns: whatever it relies on must be set up before the
        // call.
        if (cb) cb({});
    }
    void ReportProgress(const std::string&, double, std::function<void(bool)> cb) override {
        if (cb) cb(false);
    }
    void LoadAchievementDescriptions(
        std::function<void(std::vector<KVTGameServiceAchievementDescription>)> cb) override {
        if (cb) cb({});
    }
    void LoadAchievements(
        std::function<void(std::vector<KVTGameServiceAchievementPtr>)> cb) override {
        if (cb) cb({});
    }
    // Callers must test the pointer before filling in an achievement.
    KVTGameServiceAchievementPtr CreateAchievement() override { return nullptr; }
    void ReportScore(std::int64_t, const std::string&, std::function<void(bool)> cb) override {
        if (cb) cb(false);
    }
    void LoadScores(const std::string&,
                    std::function<void(std::vector<KVTGameServiceScore>)> cb) override {
        if (cb) cb({});
    }
    KVTGameServiceLeaderboardPtr CreateLeaderboard() override { return nullptr; }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
    void Authenticate(KVTGameServiceLocalUser*,
                      std::function<void(bool, std::optional<std::string>)> cb) override {
        // The one failure here that carries a reason; the other callbacks have no place for a
        // text.
        if (cb) cb(false, std::string("No game service on this platform"));
    }
    void LoadFriends(KVTGameServiceLocalUser*, std::function<void(bool)> cb) override {
        if (cb) cb(false);
    }
    // The board is left as it was, so a score already stored in it stays.
    void LoadScores(KVTGameServiceLeaderboard&, std::function<void(bool)> cb) override {
        if (cb) cb(false);
    }
    // Loads end within their own call, so none is ever pending.
    bool GetLoading(const KVTGameServiceLeaderboard&) override { return false; }
    // Null rather than a user with authenticated false: test the pointer before reading the flag.
    KVTGameServiceLocalUser* localUser() override { return nullptr; }
};

}  // namespace KVT::Social
