/*
 * Meets the whole social adapter interface without any service behind it. Callbacks are run
 * synchronously with false or an empty list, and the functions that create or return objects give
 * null. There is no state, so a failed sign-in changes nothing for later calls.
 */
#pragma once
// The inert adapter: every request fails or answers nothing, nobody is
// signed in and nothing is shown.
#include "ui/menus/social/KVTSocialPlatform.h"

namespace KVT::Social {

class KVTDummySocialPlatform : public KVTSocialPlatform {
public:
    void LoadUsers(const std::vector<std::string>&,
                   std::function<void(std::vector<KVTGameServiceLocalUser>)> cb) override {
        // An empty list is also what a successful search without matches would give, so the
        // callback cannot tell the two apart.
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
    // Null is a normal answer here, so code that works with any adapter has to check it.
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
    // The four sign-in overloads pair two callback shapes, with and without an error text, with an
    // optional silent flag. None calls another, so a changed answer must be changed in all four.
    void Authenticate(KVTGameServiceLocalUser*, AuthResultCallback cb) override {
        if (cb) cb(false);
    }
    void Authenticate(KVTGameServiceLocalUser*, AuthCallback cb) override {
        // No error text is given, so a caller must not read the optional just because sign-in
        // failed.
        if (cb) cb(false, std::nullopt);
    }
    // The flag is unnamed because it has no effect: silent and visible attempts fail alike.
    void Authenticate(KVTGameServiceLocalUser*, AuthResultCallback cb, bool) override {
        if (cb) cb(false);
    }
    void Authenticate(KVTGameServiceLocalUser*, AuthCallback cb, bool) override {
        if (cb) cb(false, std::nullopt);
    }
    void LoadFriends(KVTGameServiceLocalUser*, std::function<void(bool)> cb) override {
        if (cb) cb(false);
    }
    void LoadScores(KVTGameServiceLeaderboard&, std::function<void(bool)> cb) override {
        if (cb) cb(false);
    }
    // Stays false even right after LoadScores, which has already answered by then.
    bool GetLoading(const KVTGameServiceLeaderboard&) override { return false; }
    KVTGameServiceLocalUser* localUser() override { return nullptr; }
};

}  // namespace KVT::Social
