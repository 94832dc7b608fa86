/*
 * Builds the achievement library from JSON text. Read first collects the named curves, then
 * creates the achievements and links them to those curves by name, so achievements naming the same
 * curve share one object. Bad input is logged or skipped rather than thrown by the parse, and the
 * caller gets a library, possibly empty, instead of null.
 */
#include "meta/achievements/TBXAchievementsLibraryReader.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "meta/goals/KVTGoalLibraryReader.h"
#include "meta/goals/KVTLibraryJsonValue.h"

namespace TBX::Achievements {

using json = nlohmann::json;
using KVT::Common::KVTLogger;

namespace {

template <typename T>
T Value(const json& j, const char* key, T fallback) {
    return KVT::Goals::LibraryJsonValue(j, key, std::move(fallback), "Achievement");
}

std::shared_ptr<TBXAchievementCurve> ReadCurve(const std::string& name, const json& j) {
    auto curve = std::make_shared<TBXAchievementCurve>();
    curve->name = name;
    curve->valuesPerTimesClaimed = Value<std::vector<std::int32_t>>(j, "values", {});
    curve->valueIncreasePerExtraClaimCount = Value<std::int32_t>(j, "step", 0);
    // The key's presence turns the cap on, not its value, so a cap of 0 is a real cap.
    if (j.contains("cap")) {
        curve->useValueCap = true;
        curve->valueCap = Value<std::int32_t>(j, "cap", 0);
    }
    if (curve->valuesPerTimesClaimed.empty()) {
        KVTLogger::LogWarningFormat("Achievement data: curve {0} has no values.", name);
        // The null is still stored under the curve's name. Achievements that use it get no
        // "unknown curve" warning, but their Initialize fails.
        return nullptr;
    }
    return curve;
}

}  // namespace

std::shared_ptr<TBXAchievementsLibrary> TBXAchievementsLibraryReader::Read(
    std::string_view jsonText) {
    auto library = std::make_shared<TBXAchievementsLibrary>();
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    const json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        KVTLogger::LogWarning(
            "Achievement data: the library is not a JSON object; it stays empty.");
        return library;
    }
    std::map<std::string, std::shared_ptr<const TBXAchievementCurve>> curves;
    if (const auto c = doc.find("curves"); c != doc.end() && c->is_object()) {
        for (const auto& [name, value] : c->items()) curves[name] = ReadCurve(name, value);
    }
    // An unknown name gives null instead of dropping the achievement; the gap shows later, when
    // Initialize refuses a runtime copy.
    auto curve = [&](const json& j, const char* key) -> std::shared_ptr<const TBXAchievementCurve> {
        const std::string name = Value<std::string>(j, key, "");
        const auto it = curves.find(name);
        if (it != curves.end()) return it->second;
        KVTLogger::LogWarningFormat("Achievement data: unknown curve \"{0}\".", name);
        return nullptr;
    };
    const auto list = doc.find("achievements");
    if (list == doc.end() || !list->is_array()) return library;
    for (const auto& j : *list) {
        // Skipped entries take no place in the library: an object, a number and an object load as
        // indices 0 and 1.
        if (!j.is_object()) continue;
        auto a = std::make_shared<TBXAchievement>();
        KVT::Goals::KVTGoalLibraryReader::ReadGoalBase(j, *a);
        a->finalValue_ = Value<std::int32_t>(j, "finalValue", 0);
        a->finalXPReward = Value<std::int32_t>(j, "finalXPReward", 0);
        a->lowPriority = Value<bool>(j, "lowPriority", false);
        a->minLvlRequired = Value<std::int32_t>(j, "minLvlRequired", 0);
        a->requirementCurve = curve(j, "requirementCurve");
        a->xpAwardedCurve = curve(j, "xpAwardedCurve");
        // Added even when a curve is missing, so the achievements after it keep their indices.
        library->allAchievements.push_back(std::move(a));
    }
    return library;
}

std::shared_ptr<TBXAchievementsLibrary> TBXAchievementsLibraryReader::ReadFile(
    const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        KVTLogger::LogWarningFormat(
            "Achievement data: {0} cannot be read; the library stays empty.", path);
        return Read("");
    }
    std::stringstream text;
    text << in.rdbuf();
    return Read(text.str());
}

}  // namespace TBX::Achievements
