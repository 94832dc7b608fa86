#pragma once
// The titles a player earns by level, in ascending level order (the last has
// the highest level), with the text keys of their female and male forms. A
// gender-neutral title has the same key in both, or an empty key in either.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace KVT::Progression {

struct KVTTitleData {
    std::int32_t titleID = 0;
    std::uint32_t levelEarned = 0;
    std::string maleTitleID;
    std::string femaleTitleID;
    bool IsGenderNeutral() const {
        return maleTitleID == femaleTitleID || maleTitleID.empty() || femaleTitleID.empty();
    }
};

class KVTProgressionTitleData {
public:
    const std::vector<KVTTitleData>& titles() const { return titles_; }

    void ClearTitleData();
    void AddNewTitle(std::int32_t id, std::uint32_t level, std::string femaleKey,
                     std::string maleKey);
    // The title earned exactly at that level, or null.
    const KVTTitleData* TitleAtLevel(std::uint32_t level) const;
    const KVTTitleData* TitleWithID(std::int32_t id) const;

    // Reads a JSON array of {"titleID", "levelEarned", "femaleTitleID",
    // "maleTitleID"}; entries out of level order or with a repeated id or
    // level are dropped with a log line.
    void ReadJson(const nlohmann::json& list);

private:
    void BuildMaps() const;
    std::vector<KVTTitleData> titles_;
    mutable bool mapsBuilt_ = false;
    mutable std::map<std::uint32_t, std::size_t> byLevel_;
    mutable std::map<std::int32_t, std::size_t> byID_;
};

}  // namespace KVT::Progression
