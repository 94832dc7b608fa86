/*
 * Sets the Rummy base XP for a won round or finished game, and loads the level and title tables
 * from JSON. The loader fills the manager's data, which the award step then reads together with
 * the state of the running game. A double-XP boost is added in that same step, as a bonus on the
 * base.
 */
#include "meta/progression/RummyProgressionManager.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/controller/RummyGameLogic.h"
#include "meta/boosts/TBXXPBoostHandler.h"

namespace Rummy::Progression {

using KVT::Common::KVTGameWonExpResult;

namespace {
const Controller::RummyGameLogic* Logic() {
    auto* gm = KVT::Common::KVTGameManagerBase::instance();
    // Null when there is no game manager or the running logic is not Rummy's; callers then answer
    // false.
    return gm ? dynamic_cast<const Controller::RummyGameLogic*>(gm->gameLogicBase()) : nullptr;
}
}  // namespace

void RummyProgressionLevelData::ReadJson(const nlohmann::json& j) {
    KVTProgressionLevelData::ReadJson(j);
    // A missing, negative, fractional or text value leaves the field as it was, 20 by default.
    if (auto it = j.find("expEarnedOnRoundWon"); it != j.end() && it->is_number_unsigned())
        expEarnedOnRoundWon = it->get<std::uint32_t>();
}

bool RummyProgressionManager::HasPlayerWonThisGame() const {
    const auto* logic = Logic();
    // The active model is checked before it is read; the winner asked about is player 0.
    return logic && logic->HasActiveGameModel() &&
           logic->activeGameModel().HasGameBeenWonBySpecificPlayer(0);
}

bool RummyProgressionManager::IsGameCompleted() const {
    const auto* logic = Logic();
    return logic && logic->IsGameCompleted();
}

KVTGameWonExpResult RummyProgressionManager::CreateGameWonXPResultForGameWon(
    const KVT::Common::KVTDealBase*) {
    std::uint32_t base = 0;
    // The two amounts are alternatives: the round that completes the game earns the game amount
    // alone. Without level data the base stays 0.
    if (rummyLevelData)
        base = IsGameCompleted() ? rummyLevelData->expEarnedOnGameWon
                                 : rummyLevelData->expEarnedOnRoundWon;
    KVTGameWonExpResult result(base);
    // The boost doubles the base XP and nothing else.
    if (TBX::Boosts::TBXXPBoostHandler::IsActive())
        result.AddBonus(KVTGameWonExpResult::BonusType::XpBoost, result.GetTotalExpApplied());
    return result;
}

void RummyProgressionManager::DoFirstUpdate() {
    TBXProgressionManager::DoFirstUpdate();
    if (decorateProgressionBar) decorateProgressionBar(minProgressionParticlesCount);
}

bool LoadRummyProgressionData(RummyProgressionManager& manager, const std::string& folder) {
    auto read = [&folder](const char* name, nlohmann::json& out) {
        std::ifstream in(folder + "/" + name);
        // Parsing runs with exceptions off, so a missing or malformed file gives a discarded
        // value, caught by the next check.
        out = nlohmann::json::parse(in, nullptr, false);
        if (out.is_discarded() || !out.is_object()) {
            KVT::Common::KVTLogger::LogErrorFormat("The progression data {0} does not read", name);
            return false;
        }
        return true;
    };
    nlohmann::json levels, titles;
    // Both files must read before the manager is touched, so a failure leaves its earlier data in
    // place.
    if (!read("RummyProgressionLevelData.json", levels) || !read("ProgressionTitles.json", titles))
        return false;
    auto data = std::make_shared<RummyProgressionLevelData>();
    data->ReadJson(levels);
    manager.rummyLevelData = data;
    // Both pointers share one object, so the round XP and the level table cannot drift apart.
    manager.levelData = data;
    auto gendered = std::make_shared<KVT::Progression::KVTProgressionTitleData>();
    gendered->ReadJson(titles.value("titles", nlohmann::json::array()));
    manager.titles = gendered;
    // Without this key the manager keeps whatever neutral table it had.
    if (titles.contains("genderNeutralTitles")) {
        auto neutral = std::make_shared<KVT::Progression::KVTProgressionTitleData>();
        neutral->ReadJson(titles["genderNeutralTitles"]);
        manager.genderNeutralTitles = neutral;
    }
    return true;
}

}  // namespace Rummy::Progression
