/*
 * Turns the "popups" array of a parsed asset into a list in file order, without sorting or merging
 * entries that share a streak count.
 */
#include "meta/streak/KVTStreakPopUpConfigData.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT {

std::vector<KVTStreakPopUpConfigData> KVTStreakPopUpConfigData::ListFromJson(
    const nlohmann::json& j) {
    std::vector<KVTStreakPopUpConfigData> list;
    // Also catches the discarded value of a file that failed to parse; the caller gets an empty
    // list.
    if (!j.is_object() || !j.contains("popups") || !j["popups"].is_array()) {
        Common::KVTLogger::LogError("The daily streak popup list does not read.");
        return list;
    }
    for (const auto& p : j["popups"]) {
        // The streak and the text key are required. Each contains() has to stand before its
        // lookup, since indexing a const object with a missing key is undefined.
        if (!p.is_object() || !p.contains("streakCount") || !p["streakCount"].is_number_integer() ||
            !p.contains("popupBodyText") || !p["popupBodyText"].is_string()) {
            Common::KVTLogger::LogError("A daily streak popup does not read; it is skipped.");
            continue;
        }
        KVTStreakPopUpConfigData c;
        c.streakCount = p["streakCount"].get<std::int32_t>();
        c.popupBodyText = p["popupBodyText"].get<std::string>();
        c.streakTextNumberColor = p.value("streakTextNumberColor", std::string());
        c.streakTextSize = p.value("streakTextSize", 0);
        list.push_back(std::move(c));
    }
    return list;
}

}  // namespace KVT
