/*
 * Gives gtest cases a leagues manager with controllable rulesets. MakeLeagues sets the ladder and
 * the ThreeRulesets configuration on a new RulesetLeagues, calls Create and then loads an empty
 * dictionary. MakeRulesetManager hands out a TestRulesetManager and keeps a raw pointer to it, so
 * a test can steer its answers through plain fields.
 */
#pragma once
// Three rulesets over the Rummy model rules (one needs online play), a
// ruleset manager that matches a settings choice, and a leagues manager
// whose ruleset factory makes it, with a driven clock and a remote switch.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "competition/leagues/tests/LeaguesManagerFixture.h"
#include "game/model/rummy/RummyModelRules.h"
#include "online/rulesets/TBXLeaguesRulesetManager.h"

namespace RulesetsTest {

using namespace TBX::Ruleset;

class TestRuleset : public TBXLeaguesRulesetDefinition {
public:
    // The body reads id_ rather than id, because id has been moved from by then. For "classic" the
    // footer text becomes "classic rules" and rulesText "Rules of classic".
    TestRuleset(std::string id, bool online = false) : id_(std::move(id)), online_(online) {
        leaguesFooterSelectedText = id_ + " rules";
        rulesText = "Rules of " + id_;
    }
    std::string GetId() const override { return id_; }
    std::unique_ptr<TBX::Model::TBXIModelRules> MakeRules() const override {
        return std::make_unique<Rummy::Model::RummyModelRules>();
    }
    std::vector<std::string> GetRulesLocalized() const override {
        return {"Line one of " + id_, "Line two"};
    }
    bool SupportsOnlinePlay() const override { return online_; }
    std::string id_;
    bool online_;
};

class TestRulesetManager : public TBXLeaguesRulesetManager {
public:
    using TBXLeaguesRulesetManager::TBXLeaguesRulesetManager;
    DefinitionPtr GetRulesetDefinitionByIdTyped(const std::string& id) const override {
        return configuration->GetRulesetById(id);
    }
    bool DoesDealSupportRulesets(const KVT::Common::KVTDealBase* deal) const override {
        // A null deal is refused even while dealsSupport is true.
        return deal != nullptr && dealsSupport;
    }
    DefinitionPtr GetActiveRulesetFromSuspendedGameData(
        const TBX::Leagues::TBXSuspendedGame::GameData&) const override {
        return nullptr;
    }
    // No settings are read: the test picks the match by storing an id in matchingId.
    DefinitionPtr FindMatchingRulesetAccordingToSettings() const override {
        return configuration->GetRulesetById(matchingId);
    }
    bool HasWonGameResult() const override { return won; }
    std::string matchingId;
    bool dealsSupport = true;
    bool won = true;
};

inline std::shared_ptr<TBXLeaguesRulesetConfiguration> ThreeRulesets() {
    auto c = std::make_shared<TBXLeaguesRulesetConfiguration>();
    c->allRulesetDefinitions = {std::make_shared<TestRuleset>("classic"),
                                std::make_shared<TestRuleset>("jokers"),
                                std::make_shared<TestRuleset>("online", true)};
    c->sprRulesetSwitchBackReminderIcon = "rulesets/switch_back";
    // Called last, once the definitions and the icon are in place.
    c->OnLoaded();
    return c;
}

class RulesetLeagues : public LeaguesTest::TestLeaguesManager {
public:
    std::unique_ptr<TBX::Leagues::TBXILeaguesRulesetManager> MakeRulesetManager(
        std::shared_ptr<TBXLeaguesRulesetConfiguration> configuration) override {
        auto m = std::make_unique<TestRulesetManager>(std::move(configuration));
        // Taken before the return moves ownership to the caller. The pointer does not own the
        // manager, and a second call makes it point to the newer one.
        rulesets = m.get();
        return m;
    }
    std::string GetRemoteString(std::string_view key, const std::string& fallback) const override {
        // An entry in remote wins over the fallback, even an empty one. The key is copied because
        // this map's find takes a std::string.
        const auto it = remote.find(std::string(key));
        return it == remote.end() ? fallback : it->second;
    }
    std::map<std::string, std::string> remote;
    TestRulesetManager* rulesets = nullptr;
};

struct RulesetsFixture : LeaguesTest::LeaguesManagerFixture {
    std::unique_ptr<RulesetLeagues> MakeLeagues() {
        auto m = std::make_unique<RulesetLeagues>();
        m->leaguesConfiguration = LeaguesTest::Ladder("AAB");
        m->rulesetConfiguration = ThreeRulesets();
        m->Create();
        KVT::Common::KVTDictionaryStorage empty;
        m->LoadMyData(empty);
        return m;
    }
};

}  // namespace RulesetsTest
