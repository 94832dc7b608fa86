#pragma once
// Goal templates authored as JSON: the goal library with its starter lists,
// and the stat and goal fields other features' templates share. Bad entries
// are logged and left out (an unknown stat kind stays a missing stat); the
// rest loads.
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "meta/goals/KVTGoalLibrary.h"

namespace KVT::Goals {

class KVTGoalLibraryReader {
public:
    // The library of a JSON document; an unreadable document gives an empty
    // library (logged).
    static std::shared_ptr<KVTGoalLibrary> Read(std::string_view jsonText);
    static std::shared_ptr<KVTGoalLibrary> ReadFile(const std::string& path);

    // One stat; none for an unknown kind (logged).
    static std::unique_ptr<KVTGoalStatBase> ReadStat(const nlohmann::json& j);
    // The fields every goal kind has, and its stats.
    static void ReadGoalBase(const nlohmann::json& j, KVTGoalBase& goal);
    static std::shared_ptr<KVTGoal> ReadGoal(const nlohmann::json& j);
};

}  // namespace KVT::Goals
