#pragma once
// One streak-length popup of the reminders' invitation: the streak it is
// shown at and its body text (a text key, formatted with the streak count).
// The number colour and size are carried with the data but not applied.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace KVT {

struct KVTStreakPopUpConfigData {
    std::int32_t streakCount = 0;
    std::string streakTextNumberColor;
    std::int32_t streakTextSize = 0;
    std::string popupBodyText;  // a text key

    // The list of an asset ({"popups": [...]}); entries that do not read
    // are skipped with a log line.
    static std::vector<KVTStreakPopUpConfigData> ListFromJson(const nlohmann::json& j);
};

}  // namespace KVT
