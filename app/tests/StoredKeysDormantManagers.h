#pragma once
// The dormant managers' stand-ins the stored-key tests make where a manager
// is abstract.
#include <memory>

#include <string>

#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyScheduleDefinition.h"
#include "events/braintraining/KVTBrainTrainingEventsManager.h"
#include "game/model/rummy/RummyModelRules.h"
#include "meta/achievements/TBXGoalsManager.h"
#include "meta/dailychallenges/challenger/TBXDailyChallengerManager.h"
#include "meta/goals/KVTGoalLibrary.h"
#include "meta/minigames/KVTMiniGameBase.h"
#include "meta/puzzles/KVTPuzzleManager.h"
#include "online/manager/TBXOnlineGameManager.h"
#include "online/rulesets/TBXLeaguesRulesetManager.h"

namespace AppTest {

// The brain-training manager with no mini-game of its own.
class StandInBrainTrainingManager final
    : public KVT::Events::BrainTraining::KVTBrainTrainingEventsManager {
public:
    KVT::MiniGames::KVTMiniGameBase* GetMiniGame() const override { return nullptr; }
};

// The card-game goals manager over an empty library, without the extra slot.
class StandInCardGameGoalsManager final : public TBX::Goals::TBXGoalsManager {
public:
    // Each manager gets a library of its own, so goals added to one do not appear in another.
    StandInCardGameGoalsManager()
        : TBXGoalsManager(std::make_shared<KVT::Goals::KVTGoalLibrary>(), false) {}
};

// The timed tournaments over an empty schedule, with no game of their own.
class StandInTimedTourneyManager final
    : public TBX::DynamicEvent::TimedTourney::TBXTimedTourneyManager {
public:
    StandInTimedTourneyManager()
        : TBXTimedTourneyManager(
              std::make_shared<
                  TBX::DynamicEvent::TimedTourney::TBXTimedTourneyScheduleDefinition>()) {}
    // The id is ignored, so no tournament gets an event instance, whichever one is asked for.
    std::shared_ptr<TBX::DynamicEvent::TimedTourney::TBXTimedTourneyEventInstance> CreateRunner(
        const std::string&) override {
        return nullptr;
    }
    std::int32_t GetGamePlacementOnLastTournamentGame() const override { return 0; }
    void CancelAndCleanupActiveTournamentGame() override {}
    std::string GetPlayfieldBannerSubText() const override { return {}; }
    std::int32_t GetNumberOfLeaguesTierDefinitions() const override { return 0; }
    std::shared_ptr<const TBX::Model::TBXIModelRules> GetTournamentRules() const override {
        return nullptr;
    }
};

// The daily challenger with no deals, requests or rivals of its own.
class StandInDailyChallenger final : public TBX::DailyChallenges::TBXDailyChallengerManager {
public:
    // These two answers are not empty because they name stored entries, and changing them changes
    // the keys. The first carries a {0} slot: filled with 3 it would read DailyChallengeDeal3_.
    std::string GetWinningDealsKey() const override { return "DailyChallengeDeal{0}_"; }
    std::string GetWinningDealsCacheCountKey() const override { return "DailyChallengeDealCount"; }
    DealPtr CreateGameDeal() override { return nullptr; }
    std::int32_t GetCurrentDealTypeIndex() const override { return 0; }
    std::int32_t GetDealTypeIndexFromDeal(const KVT::Common::KVTDealBase&) const override {
        return 0;
    }
    // Neither the deal nor the win is looked at; each call returns the same four values and
    // records nothing.
    KVT::Common::KVTWinningDealLeaderboardResults UpdateWinningDealResults(
        const KVT::Common::KVTDealBase&, const KVT::Common::KVTGameWonResult&) override {
        return {-1, -1, -1, -1};
    }
    void ReportWinningDealResults(const KVT::Common::KVTDealBase&,
                                  const KVT::Common::KVTGameWonResult&) override {}
    // Together with CreateGameDeal this means the class supplies no deal, either newly made or
    // from a parsed result.
    DealPtr CreateDealFromParserResult(const KVT::Common::KVTWinDealParserResult&,
                                       KVT::System::DateTime) override {
        return nullptr;
    }
    // Returns no dictionary at all, which a caller can tell apart from a dictionary without
    // entries.
    std::optional<QueryDictionary> GetDailyChallengeRequestParams(
        const KVT::Common::KVTDailyChallengeRequestInfo&) override {
        return std::nullopt;
    }
    KVT::Common::KVTGameLogic* gameLogic() const override { return nullptr; }
    ParticipantList GetLeaguesParticipantDefinitions() const override { return {}; }
    ParticipantList GetPastSpecialOpponentsForMonth(KVT::System::DateTime) const override {
        return {};
    }
    TBX::DailyChallenges::TBXDailyChallengerData::BotParametersList PickLeaguesBotParameters(
        std::int32_t) override {
        return {};
    }
};

// Online play with no network, UI or game logic of its own.
class StandInOnlineGameManager final : public TBX::Online::TBXOnlineGameManager {
public:
    StandInOnlineGameManager() : TBXOnlineGameManager(nullptr, nullptr) {}
    void OnCancelOnlineMatchmakingAttempts() override {}
    void LaunchAppStorePage() override {}

protected:
    // Both out parameters are left as they came in: pointers that are empty on entry stay empty,
    // and nothing is created for the base to own.
    void MakeNewInstances(
        std::unique_ptr<TBX::Online::TBXIOnlineAppAttachment>&,
        std::unique_ptr<TBX::Online::Network::TBXOnlineNetworkHandler>&) override {}
    TBX::Online::TBXIOnlineGameLogic* GetOnlineGameLogic() const override { return nullptr; }
};

// One ruleset over the model's rules.
class StandInRuleset final : public TBX::Ruleset::TBXLeaguesRulesetDefinition {
public:
    // The manager below holds its one ruleset under this id, so a lookup by id has to use the same
    // text.
    std::string GetId() const override { return "classic"; }
    // Each call makes a new rules object that the caller owns, so two callers do not share one.
    std::unique_ptr<TBX::Model::TBXIModelRules> MakeRules() const override {
        return std::make_unique<Rummy::Model::RummyModelRules>();
    }
    std::vector<std::string> GetRulesLocalized() const override { return {}; }
};

// The rulesets over one ruleset, which is the recently unlocked one and the
// one switched to, so that their dates and losses are stored.
class StandInRulesetManager final : public TBX::Ruleset::TBXLeaguesRulesetManager {
public:
    // The base receives the configuration before this body runs, which is why the body can read
    // it. Taking the front element needs a list that is not empty, and OneRuleset guarantees one
    // entry.
    StandInRulesetManager() : TBXLeaguesRulesetManager(OneRuleset()) {
        recentlyUnlockedRuleset = configuration->allRulesetDefinitions.front();
        // Both fields point to the same ruleset object, not to two equal ones.
        lastSwitchedToRulesetForReminder = recentlyUnlockedRuleset;
        // Fixed dates, five days apart, keep the stored values the same on every run, whatever the
        // clock says.
        recentlyUnlockedRulesetDate = KVT::System::DateTime(2024, 3, 15);
        recentlyUnlockedRulesetFinalReminderDate = KVT::System::DateTime(2024, 3, 20);
    }
    DefinitionPtr GetRulesetDefinitionByIdTyped(const std::string& id) const override {
        return configuration->GetRulesetById(id);
    }
    // The pointer is not read, so the answer is also false for a null deal.
    bool DoesDealSupportRulesets(const KVT::Common::KVTDealBase*) const override { return false; }

protected:
    DefinitionPtr GetActiveRulesetFromSuspendedGameData(
        const TBX::Leagues::TBXSuspendedGame::GameData&) const override {
        return nullptr;
    }
    // Like the suspended-game lookup above, this finds no ruleset, so the one set in the
    // constructor is not offered as a match.
    DefinitionPtr FindMatchingRulesetAccordingToSettings() const override { return nullptr; }

private:
    // Static because it runs while the base's constructor argument is being built, before any part
    // of the manager exists.
    static std::shared_ptr<TBX::Ruleset::TBXLeaguesRulesetConfiguration> OneRuleset() {
        auto c = std::make_shared<TBX::Ruleset::TBXLeaguesRulesetConfiguration>();
        c->allRulesetDefinitions = {std::make_shared<StandInRuleset>()};
        // Called once the list is filled, so that the loading step runs with the ruleset in place;
        // called earlier, it would not see it.
        c->OnLoaded();
        return c;
    }
};

// A mini game with no game of its own.
class StandInMiniGame final : public KVT::MiniGames::KVTMiniGameBase {
public:
    bool HasGameInProgress() const override { return false; }
};

// The puzzles with one puzzle of four pieces (id 100).
class StandInPuzzleManager final : public KVT::Common::KVTPuzzleManager {
public:
    // Public, so a test can refer to the puzzle by name instead of repeating the number.
    static constexpr std::int32_t PUZZLE_ID = 100;
    // Two rows by two columns give the four pieces. The descriptor shares ownership of the shape,
    // and the inherited list shares the descriptor, so both outlive this constructor.
    StandInPuzzleManager() {
        auto shape = std::make_shared<KVT::Common::KVTPuzzleShape>();
        shape->numPuzzlePieceRows = 2;
        shape->numPuzzlePieceCols = 2;
        auto puzzle = std::make_shared<KVT::Common::KVTPuzzleDescriptor>();
        puzzle->uniqueId = PUZZLE_ID;
        puzzle->puzzleShape = shape;
        puzzleDescriptors.push_back(puzzle);
    }
};

}  // namespace AppTest
