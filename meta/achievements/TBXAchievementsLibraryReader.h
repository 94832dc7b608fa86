#pragma once
// Achievement templates and their curves authored as JSON. An achievement
// naming an unknown curve loads without it and so fails to initialise
// (it is left out of play); the rest loads.
#include <memory>
#include <string>
#include <string_view>

#include "meta/achievements/TBXAchievementsLibrary.h"

namespace TBX::Achievements {

class TBXAchievementsLibraryReader {
public:
    static std::shared_ptr<TBXAchievementsLibrary> Read(std::string_view jsonText);
    static std::shared_ptr<TBXAchievementsLibrary> ReadFile(const std::string& path);
};

}  // namespace TBX::Achievements
