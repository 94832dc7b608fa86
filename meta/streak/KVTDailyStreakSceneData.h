#pragma once
// The scene data of the streak manager, authored as JSON: the defaults of
// the remote schedule, the reminder catalogue and the popup list.
#include <filesystem>

namespace KVT::DailyStreak {

class KVTDailyStreakManager;

// Reads "KVTDailyStreakManager.json" of the folder and the two files it
// names. False (logged) when the defaults do not read; a catalogue or popup
// list that does not read leaves the manager without it.
bool LoadDailyStreakSceneData(KVTDailyStreakManager& manager, const std::filesystem::path& folder);

}  // namespace KVT::DailyStreak
