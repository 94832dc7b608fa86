/*
 * Fits the general leagues double to Rummy: a test fills the list of scripted deals, and inherited
 * state decides whether one is due and which. AttachGameLogic supplies the logic that gameLogic
 * hands back in its Rummy type, and makes sure a suspended-game store exists. Forfeits and the end
 * of the hub's points animation go to static functions of RummyLeaguesManager, so those rules are
 * not written a second time here. Saving and loading pass the store and the last match result
 * through in one fixed order.
 */
#pragma once
// The leagues double with Rummy's starting deals and its store of suspended
// Rummy games.
#include <memory>
#include <vector>

#include "competition/leagues/rummy/RummyLeaguesManager.h"
#include "competition/leagues/rummy/RummyLeaguesSuspendedGame.h"
#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/services/RummyILeaguesManager.h"

namespace LeaguesTest {

class FakeRummyLeaguesManager : public FakeLeaguesManager<>,
                                public Rummy::Controller::RummyILeaguesManager {
public:
    using Script = std::shared_ptr<const Rummy::Controller::RummyDealScriptableObject>;

    std::size_t StartingDealCount() const override { return startingDeals.size(); }
    // Asking does not move nextStartingDeal on, so repeated calls give the same deal. The index is
    // not checked here: ShouldGiveStartingDeal may be true only while it lies inside the list.
    Script GetNextLeaguesStartingDealsScriptedDeal() const override {
        return ShouldGiveStartingDeal() ? startingDeals[static_cast<std::size_t>(nextStartingDeal)]
                                        : nullptr;
    }
    // The current deal is the one before the next: with nextStartingDeal at 1 it is
    // startingDeals[0]. The index must therefore have moved on already when a scripted deal counts
    // as current.
    Script GetCurrentLeaguesStartingDealsParams() const override {
        return HasCurrentLeaguesFTUEScriptedDeal()
                   ? startingDeals[static_cast<std::size_t>(nextStartingDeal - 1)]
                   : nullptr;
    }
    std::string GetNextLeaguesStartingDealsDataWithRules(
        const Rummy::Model::RummyModelRules& rules,
        const Rummy::Controller::RummyDealScriptableObject::CodeShuffle& shuffle) const override {
        const auto deal = GetNextLeaguesStartingDealsScriptedDeal();
        return deal ? deal->GetEncodedStringForDealWithRules(rules, shuffle) : std::string();
    }
    void AttachGameLogic(Rummy::Controller::RummyGameLogic& logic) override {
        SetLeaguesGameLogic(&logic);
        // An existing store is kept, so a suspended game loaded before the logic is attached is
        // not lost.
        if (suspendedGame() == nullptr)
            InitSuspendedGame(std::make_unique<Rummy::Leagues::RummyLeaguesSuspendedGame>(*this));
    }
    Rummy::Controller::RummyGameLogic* gameLogic() const override {
        // Null when nothing is attached or the attached logic is not Rummy's; a forfeit then does
        // nothing.
        return dynamic_cast<Rummy::Controller::RummyGameLogic*>(leaguesGameLogic());
    }
    // Rummy's own rules, over this double.
    void CallForfeitLeaguesGame() override {
        if (auto* logic = gameLogic())
            Rummy::Leagues::RummyLeaguesManager::ForfeitLeaguesGameOf(*logic, *this);
    }
    bool WillDisableDealIntroAnimationDueToRestore() const override {
        return dealIntroDisabledByRestore;
    }
    void HandleDealFinished() override {
        ++dealsFinished;
        // The restore suppresses the intro for one deal only; finishing that deal switches it on
        // again.
        dealIntroDisabledByRestore = false;
    }
    bool OnLeaguesHubPointsAnimationFinished() {
        return Rummy::Leagues::RummyLeaguesManager::HubPointsAnimationFinishedFor(gameLogic(), {});
    }
    // The stored game and the last match, as the leagues save and load them.
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
        if (suspendedGame()) suspendedGame()->SaveMyData(writer);
        lastMatchResult.SaveMyData(writer);
    }
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) {
        // A new store replaces the old one first, so nothing of an earlier suspended game mixes
        // with what is read. The game comes before the last match, as SaveMyData writes them.
        InitSuspendedGame(std::make_unique<Rummy::Leagues::RummyLeaguesSuspendedGame>(*this));
        suspendedGame()->LoadMyData(reader);
        lastMatchResult.LoadMyData(reader);
    }

    std::vector<Script> startingDeals;
    bool dealIntroDisabledByRestore = false;
    int dealsFinished = 0;
};

}  // namespace LeaguesTest
