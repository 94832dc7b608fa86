/*
 * Turns each qualifying win into a pending value of 1, which the integer stat banks at the end of
 * the game when it is progressive. Three such wins then add up to 3. With unique deals required,
 * the set of completed deals decides whether a win is new, and it is reset and saved together with
 * the count.
 */
#include "meta/goals/KVTGoalStatWinCount.h"

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace KVT::Goals {

using Type = Common::KVTDealBase::Type;

bool KVTGoalStatWinCount::IsDealTypeRequirementSatisfied(Type dealType) const {
    if (!requireSpecificDealType || dealType == requiredDealType) return true;
    // The exception works one way: a Tutorial deal satisfies a Random requirement, but a Random
    // deal does not satisfy a Tutorial one.
    return dealType == Type::Tutorial && requiredDealType == Type::Random;
}

bool KVTGoalStatWinCount::EvaluateGameWin(const KVTIGoalGameLogic* logic) {
    const auto deal = logic != nullptr ? logic->CurrentDeal() : std::nullopt;
    if (deal && IsDealTypeRequirementSatisfied(deal->type) &&
        (!requireUniqueDeals || !completedDeals.Contains(deal->encodedOrder))) {
        SetPendingValue(1);
        // Recorded only after the Contains test, which would otherwise reject this very win. A
        // repeated deal adds nothing but is still evaluated below.
        if (requireUniqueDeals) completedDeals.Add(deal->encodedOrder);
    }
    return Evaluate(logic);
}

void KVTGoalStatWinCount::ResetGoalStatProgress() {
    KVTGoalStatInt::ResetGoalStatProgress();
    // Without this, deals won before the reset could not count again.
    completedDeals.Clear();
}

bool KVTGoalStatWinCount::GetRequiredDealDescription(
    Common::KVTDealDescription& description) const {
    description =
        Common::KVTDealDescription(requireSpecificDealType ? requiredDealType : Type::Random, "");
    // The description is filled in either case; false tells the caller that its Random type is not
    // a requirement.
    return requireSpecificDealType;
}

void KVTGoalStatWinCount::LoadMyData(Common::KVTIStorageReader& reader) {
    if (requireUniqueDeals) {
        const auto text = reader.GetString(COMPLETED_DEALS_KEY, std::string());
        // An over-long list is only logged, and loading goes on with the deals that were kept.
        if (!completedDeals.FromText(text.value_or(std::string()))) {
            Common::KVTLogger::LogWarning(
                "A goal stat's saved CompletedDeals was over-long; only the latest deals are "
                "kept.");
        }
    }
    KVTGoalStatInt::LoadMyData(reader);
}

void KVTGoalStatWinCount::SaveMyData(Common::KVTIStorageWriter& writer) {
    if (requireUniqueDeals) writer.SetString(COMPLETED_DEALS_KEY, completedDeals.ToText());
    KVTGoalStatInt::SaveMyData(writer);
}

}  // namespace KVT::Goals
