/*
 * Holds the titles in a vector, with two maps from level and id to positions in it. Changes to the
 * vector only mark the maps stale, and the next lookup rebuilds them. Lookups return pointers into
 * the vector, which adding or clearing titles can invalidate.
 */
#include "meta/progression/bar/KVTProgressionTitleData.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Progression {

void KVTProgressionTitleData::ClearTitleData() {
    titles_.clear();
    mapsBuilt_ = false;
}

void KVTProgressionTitleData::AddNewTitle(std::int32_t id, std::uint32_t level,
                                          std::string femaleKey, std::string maleKey) {
    // The female key comes first in the parameters but last in the struct. Order and duplicates
    // are not checked here; ReadJson does that.
    titles_.push_back({id, level, std::move(maleKey), std::move(femaleKey)});
    mapsBuilt_ = false;
}

void KVTProgressionTitleData::BuildMaps() const {
    if (mapsBuilt_) return;
    byLevel_.clear();
    byID_.clear();
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        // emplace keeps the first entry when a level or id repeats.
        byLevel_.emplace(titles_[i].levelEarned, i);
        byID_.emplace(titles_[i].titleID, i);
    }
    mapsBuilt_ = true;
}

const KVTTitleData* KVTProgressionTitleData::TitleAtLevel(std::uint32_t level) const {
    BuildMaps();
    auto it = byLevel_.find(level);
    return it == byLevel_.end() ? nullptr : &titles_[it->second];
}

const KVTTitleData* KVTProgressionTitleData::TitleWithID(std::int32_t id) const {
    BuildMaps();
    auto it = byID_.find(id);
    return it == byID_.end() ? nullptr : &titles_[it->second];
}

void KVTProgressionTitleData::ReadJson(const nlohmann::json& list) {
    ClearTitleData();
    if (!list.is_array()) return;
    for (const auto& t : list) {
        // A missing key reads as null and fails the type test instead of throwing; a negative
        // level fails too.
        if (!t.is_object() || !t.value("titleID", nlohmann::json()).is_number_integer() ||
            !t.value("levelEarned", nlohmann::json()).is_number_unsigned()) {
            Common::KVTLogger::LogError("A progression title without an id or level is dropped");
            continue;
        }
        const auto id = t["titleID"].get<std::int32_t>();
        const auto level = t["levelEarned"].get<std::uint32_t>();
        // Levels must rise strictly: 5, 10, 10, 8, 12 keeps 5, 10 and 12.
        if ((!titles_.empty() && level <= titles_.back().levelEarned) || TitleWithID(id)) {
            Common::KVTLogger::LogErrorFormat(
                "The progression title {0} is out of level order or repeated and is dropped",
                std::to_string(id));
            continue;
        }
        AddNewTitle(id, level, t.value("femaleTitleID", std::string()),
                    t.value("maleTitleID", std::string()));
    }
}

}  // namespace KVT::Progression
