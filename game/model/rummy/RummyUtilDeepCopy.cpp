#include "game/model/rummy/RummyUtilDeepCopy.h"

#include <exception>

#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/model/rummy/RummyUtilLog.h"

namespace Rummy::Model::RummyUtil {
namespace {

// The replay rebuilds the person's arranged order, but neither the switches
// as the hand has them now nor how its melds were last found: the table may
// have regrouped them (automatic sorting), or dropped the arrangement while
// its melds stayed. The copy's hand takes the arrangement with its
// switches, the melds and the deadwood as they are.
void CopyArrangement(const RummyModelStackHand& from, RummyModelStackHand& to) {
    to.sortingOverride(from.sortingOverride());
    to.SetArrangement(from.melds(), from.deadwood());
}

}  // namespace

std::unique_ptr<RummyModelGame> GetDeepCopyOfModel(RummyModelGame* model) {
    try {
        if (model == nullptr) throw std::invalid_argument("no model");
        const RummyModelGameInput* sourceInput = model->GetRummyGameInput();
        RummyModelRoundInput* sourceRoundInput = model->GetRummyRoundInput();
        const RummyModelRound* sourceRound = model->currentRound();
        if (sourceInput == nullptr || sourceRoundInput == nullptr || sourceRound == nullptr) {
            throw std::invalid_argument("the model has no round in play");
        }

        auto gameInput = std::make_shared<RummyModelGameInput>();
        gameInput->PopulateWithData(*sourceInput);
        auto copy = std::make_unique<RummyModelGame>();
        copy->LoadGame(gameInput);
        copy->ToggleLogs(false);
        copy->doesGenerateAnalysis = false;

        const int appUser = sourceInput->appUserIndex;
        const RummyModelStackHand* userHand = nullptr;
        if (appUser >= 0 && appUser < static_cast<int>(sourceRound->hands.size())) {
            userHand = &sourceRound->hands[static_cast<std::size_t>(appUser)];
        }
        const RummyCardList* ordered = userHand ? userHand->TryGetOrderedHand() : nullptr;
        sourceRoundInput->optionalPlayerOrderedHand =
            ordered ? std::optional<RummyCardList>(*ordered) : std::nullopt;
        auto roundInput = std::make_shared<RummyModelRoundInput>();
        roundInput->PopulateWithData(*sourceRoundInput);

        copy->LoadRoundWithInput(roundInput, sourceRound->GetAllInputs());
        if (userHand)
            CopyArrangement(*userHand,
                            copy->currentRound()->hands[static_cast<std::size_t>(appUser)]);
        copy->ToggleLogs(model->DoesTraceLogs());
        return copy;
    } catch (const std::exception& exception) {
        LogError("Failed to make a deep copy of the model. {0}", exception.what());
    } catch (...) {
        LogError("Failed to make a deep copy of the model. ");
    }
    return nullptr;
}

}  // namespace Rummy::Model::RummyUtil
