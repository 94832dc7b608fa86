/*
 * Keeps a deal's token cards as text next to its goal id and turns them into a running goal on
 * demand. The stored values come from the constructor, Parse or LoadMyData; RetrieveBackingGoal
 * then uses goalLookup and goalId to create goal_ and hands it the parsed card ids. tokenGoal and
 * SetTokenListeners work on that same goal_, so they have an effect only once it exists and is a
 * find-token goal.
 */
#include "events/travel/souvenir/KVTTravelSouvenirEventDealObjective.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "events/travel/KVTTravelEventDealObjective.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Events::TravelSouvenir {

using Common::KVTLogger;

// goal_ is not copied: a defaulted copy would share the running goal through its shared_ptr. The
// copy's goal_ starts empty, and RetrieveBackingGoal creates a separate one for it.
KVTTravelSouvenirEventDealObjective::KVTTravelSouvenirEventDealObjective(
    const KVTTravelSouvenirEventDealObjective& other)
    : KVTDealObjectiveBase(other),
      tokenCardsValue(other.tokenCardsValue),
      goalLookup(other.goalLookup) {}

KVTTravelSouvenirEventDealObjective::KVTTravelSouvenirEventDealObjective(std::int32_t dealNumber,
                                                                         std::int32_t goalId,
                                                                         std::string tokenCards)
    : tokenCardsValue(std::move(tokenCards)) {
    InitWithDealAndGoal(dealNumber, goalId);
}

bool KVTTravelSouvenirEventDealObjective::Equals(const KVTDealObjectiveBase& other) const {
    const auto* o = dynamic_cast<const KVTTravelSouvenirEventDealObjective*>(&other);
    return o && o->goalId == goalId && o->dealNumber == dealNumber;
}

std::string KVTTravelSouvenirEventDealObjective::ToString() const {
    return "Goal ID: " + std::to_string(goalId) + ", Deal #" + std::to_string(dealNumber);
}

std::unique_ptr<KVTDealObjectiveBase> KVTTravelSouvenirEventDealObjective::Clone() const {
    return std::make_unique<KVTTravelSouvenirEventDealObjective>(*this);
}

std::unique_ptr<KVTDealObjectiveBase> KVTTravelSouvenirEventDealObjective::Parse(
    const std::string& json) const {
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    const auto j = nlohmann::json::parse(json, nullptr, false);
    const auto intField = [&j](const char* key) {
        return j.contains(key) && j[key].is_number_integer();
    };
    // The order matters: the object test comes before the key lookups, and intField checks
    // contains first because operator[] on a const json needs an existing key. A missing
    // tokenCardsValue is accepted and becomes an empty string, but a null or a number there
    // rejects the record.
    if (j.is_discarded() || !j.is_object() || !intField("dealNumber") || !intField("goalId") ||
        (j.contains("tokenCardsValue") && !j["tokenCardsValue"].is_string())) {
        KVTLogger::LogException("Failed to parse Travel Souvenir Objective", "",
                                "not an objective record");
        return nullptr;
    }
    auto o = std::make_unique<KVTTravelSouvenirEventDealObjective>(
        j["dealNumber"].get<std::int32_t>(), j["goalId"].get<std::int32_t>(),
        j.value("tokenCardsValue", std::string()));
    // The JSON carries no lookup, so the result takes this object's, which RetrieveBackingGoal
    // needs to resolve goalId.
    o->goalLookup = goalLookup;
    return o;
}

void KVTTravelSouvenirEventDealObjective::RetrieveBackingGoal(bool) {
    // Token cards are handed over only when the goal is created; changing tokenCardsValue later
    // does not reach an existing goal. A failed lookup leaves goal_ empty, so a later call tries
    // again.
    if (goal_) return;
    goal_ = Travel::CreateRuntimeObjectiveGoal(goalLookup, goalId);
    if (!goal_) return;
    SetBackingGoal(goal_);
    // The find-token goal takes these cards; a plain goal has no use for them.
    if (auto* tokens = tokenGoal()) tokens->SetTokenCards(ParseTokenCards());
}

KVTDealObjectiveFindTravelTokenGoal* KVTTravelSouvenirEventDealObjective::tokenGoal() const {
    return dynamic_cast<KVTDealObjectiveFindTravelTokenGoal*>(goal_.get());
}

void KVTTravelSouvenirEventDealObjective::SetTokenListeners(OnTokenCardFlipped revealed,
                                                            OnTokenCardFlipped hidden) {
    if (auto* tokens = tokenGoal())
        tokens->SetTokenListeners(std::move(revealed), std::move(hidden));
}

// The set drops duplicates and sorts: "12,7,12" gives 7 and 12. If no piece is usable, the error
// for the whole deal is logged as well and the empty set is still returned.
std::set<std::int32_t> KVTTravelSouvenirEventDealObjective::ParseTokenCards() const {
    const auto cards = ParseCardIdList(tokenCardsValue, [this](std::string_view piece) {
        KVTLogger::LogErrorFormat(
            "Travel Events Objective Error: Failed to parse token card ID \"{0}\" for deal {1}",
            std::string(piece), dealNumber);
    });
    if (cards.empty())
        KVTLogger::LogErrorFormat(
            "Travel Events Objective Error: No token cards defined for deal {0}", dealNumber);
    return cards;
}

void KVTTravelSouvenirEventDealObjective::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetString(TOKEN_CARDS_KEY, tokenCardsValue);
    KVTDealObjectiveBase::SaveMyData(writer);
}

void KVTTravelSouvenirEventDealObjective::LoadMyData(Common::KVTIStorageReader& reader) {
    tokenCardsValue = reader.GetString(TOKEN_CARDS_KEY, std::string()).value_or(std::string());
    KVTDealObjectiveBase::LoadMyData(reader);
}

}  // namespace KVT::Events::TravelSouvenir
