/*
 * Builds leagues configurations in memory whose bot parameters carry a name, so that a test can
 * tell through NameOf which pool they came from. Ladder fills its tiers through Pool, and
 * NamedResolver makes the same kind of set for a name met by the configuration reader. Nothing is
 * shared between calls.
 */
#pragma once
// Small ladders for the leagues tests: named parameter sets, tiers by gem
// key and threshold, and a resolver for the configuration reader.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "competition/leagues/TBXLeaguesConfiguration.h"
#include "competition/leagues/TBXLeaguesConfigurationReader.h"
#include "game/bots/data/TBXBotParametersScriptableObject.h"
#include "game/bots/data/TBXIBotParameters.h"

namespace LeaguesTest {

struct NamedParameters : TBX::Bots::TBXIBotParameters {
    explicit NamedParameters(std::string n) : name(std::move(n)) {}
    std::string name;
};

struct NamedSet : TBX::Bots::TBXBotParametersScriptableObject {
    explicit NamedSet(std::string name, int weight = 1) : parameters(std::move(name)) {
        _weight = weight;
    }
    // The pointer refers to a member of this set, so it is valid only as long as the set lives.
    const TBX::Bots::TBXIBotParameters* GetBotParameters() const override { return &parameters; }
    NamedParameters parameters;
};

inline std::string NameOf(const std::shared_ptr<const TBX::Bots::TBXIBotParameters>& p) {
    const auto* named = dynamic_cast<const NamedParameters*>(p.get());
    return named ? named->name : std::string("<none>");
}

inline TBX::Leagues::TBXBotParametersPool Pool(std::initializer_list<const char*> names) {
    TBX::Leagues::TBXBotParametersPool pool;
    for (const char* n : names) pool.push_back(std::make_shared<NamedSet>(n));
    return pool;
}

// Tiers keyed by the letters of `gems` ("AAB": two A tiers, one B tier),
// each with a pool named after its index and thresholds 100, 200, ...
inline TBX::Leagues::TBXLeaguesConfiguration Ladder(std::string_view gems, int rivals = 40) {
    TBX::Leagues::TBXLeaguesConfiguration c;
    for (std::size_t i = 0; i < gems.size(); ++i) {
        auto tier = std::make_shared<TBX::Leagues::TBXLeaguesTierDefinition>();
        tier->gemTier = std::string(1, gems[i]);
        tier->tierTitle = "Tier " + std::to_string(i);
        tier->_pointsToCompleteTier = 100 * static_cast<int>(i + 1);
        tier->_botDailyProgressionGamesModifier = 1.0f;
        tier->_botDailyProgressionGamesMax = 3;
        // The temporary string lives until the end of this statement, and Pool has copied its text
        // into a NamedSet by then.
        tier->botsParameters = Pool({("tier" + std::to_string(i)).c_str()});
        c._baseTierDefinitions.push_back(tier);
    }
    for (int i = 0; i < rivals; ++i) {
        auto d = std::make_shared<TBX::Leagues::TBXLeaguesParticipantDefinition>(
            1001 + i, "Rival " + std::to_string(i));
        // Two separate numberings: the first rival has id 1001 and file id 1.
        d->uniqueFileId = 1 + i;
        c.participantDefinitions.push_back(d);
    }
    c.pointsForGamePlacement = {100, 60, 30, 10};
    return c;
}

inline TBX::Leagues::TBXLeaguesConfigurationReader::ParametersResolver NamedResolver() {
    return
        [](std::string_view name) -> std::shared_ptr<TBX::Bots::TBXBotParametersScriptableObject> {
            // An empty name resolves to no parameters; any other name gets a new set with the
            // default weight 1.
            if (name.empty()) return nullptr;
            return std::make_shared<NamedSet>(std::string(name));
        };
}

}  // namespace LeaguesTest
