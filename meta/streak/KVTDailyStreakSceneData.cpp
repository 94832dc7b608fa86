/*
 * Copies the authored defaults into the manager's fields, then follows the two file names found in
 * the same JSON object to load the reminder catalogue and the popup list. The defaults come first
 * because they alone decide whether loading goes on.
 */
#include "meta/streak/KVTDailyStreakSceneData.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "meta/streak/KVTDailyStreakManager.h"

namespace KVT::DailyStreak {

namespace {

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    // With exceptions switched off, a missing or malformed file gives a discarded value, which is
    // neither an object nor an array; callers detect failure by testing the type.
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace

bool LoadDailyStreakSceneData(KVTDailyStreakManager& manager, const std::filesystem::path& folder) {
    const auto j = ReadJson(folder / "KVTDailyStreakManager.json");
    if (!j.is_object()) {
        Common::KVTLogger::LogError("The daily streak defaults do not read.");
        return false;
    }
    // The fallback of value() covers a missing key only; a key holding the wrong type throws.
    // Fields assigned before the throw keep their new values.
    try {
        manager.defaultDailyStreakEnabled = j.value("defaultDailyStreakEnabled", false);
        manager.useDailyChallengeRewardText = j.value("useDailyChallengeRewardText", true);
        manager.defaultStreakRewardFrequency = j.value("defaultStreakRewardFrequency", 0);
        manager.defaultStreakSubscriptionOffset = j.value("defaultStreakSubscriptionOffset", 0);
        manager.defaultStreakSubscriptionTimes =
            j.value("defaultStreakSubscriptionTimes", std::vector<std::int32_t>{});
        manager.defaultStreakFreezeOffset = j.value("defaultStreakFreezeOffset", 0);
        manager.defaultStreakFreezeUnlock = j.value("defaultStreakFreezeUnlock", 0);
        manager.defaultStreakFreezeCapacity = j.value("defaultStreakFreezeCapacity", 0);
    } catch (const nlohmann::json::exception&) {
        Common::KVTLogger::LogError("The daily streak defaults do not read.");
        return false;
    }
    // A missing or empty name leaves what the manager already holds untouched.
    if (const auto name = j.value("notificationData", std::string()); !name.empty())
        manager._notificationData =
            KVTDailyStreakNotificationData::FromJson(ReadJson(folder / name));
    if (const auto name = j.value("dailyStreakPopupConfig", std::string()); !name.empty())
        manager.dailyStreakPopupConfig =
            KVTStreakPopUpConfigData::ListFromJson(ReadJson(folder / name));
    return true;
}

}  // namespace KVT::DailyStreak
