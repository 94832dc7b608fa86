#pragma once
// One deal of the souvenir map: the deal, the goal, and the cards that carry
// a souvenir token ("12,7"). Saved as "TokenCards" first, then the base's
// deal number, goal id and the goal's own data. Remotely supplied
// replacements arrive as JSON with the field names.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "events/framework/KVTDealObjectiveBase.h"
#include "events/objectives/KVTObjectiveGoal.h"
#include "events/travel/souvenir/KVTDealObjectiveFindTravelTokens.h"

namespace KVT::Events::TravelSouvenir {

class KVTTravelSouvenirEventDealObjective : public KVTDealObjectiveBase {
public:
    using Goal = Objectives::KVTObjectiveGoal;
    using GoalLookup = std::function<const Goal*(std::int32_t goalId)>;

    static constexpr char TOKEN_CARD_SEPARATOR = ',';
    static constexpr const char* TOKEN_CARDS_KEY = "TokenCards";

    KVTTravelSouvenirEventDealObjective() = default;
    KVTTravelSouvenirEventDealObjective(const KVTTravelSouvenirEventDealObjective& other);
    KVTTravelSouvenirEventDealObjective(std::int32_t dealNumber, std::int32_t goalId,
                                        std::string tokenCards);

    // Same goal and deal; the token cards do not count.
    bool Equals(const KVTDealObjectiveBase& other) const override;
    std::string ToString() const override;
    std::unique_ptr<KVTDealObjectiveBase> Clone() const override;
    // None, reported as a handled exception, for text that is not such an
    // object.
    std::unique_ptr<KVTDealObjectiveBase> Parse(const std::string& json) const override;
    // Without a goal yet: a runtime copy of the template `goalLookup` finds.
    void RetrieveBackingGoal(bool updateStatValue) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    // The token card ids; pieces that are not numbers are logged and left out.
    std::set<std::int32_t> ParseTokenCards() const;
    Goal* goal() const { return goal_.get(); }
    // The backing goal when it is a find-token goal.
    KVTDealObjectiveFindTravelTokenGoal* tokenGoal() const;
    // Forwarded to the find-token goal.
    void SetTokenListeners(OnTokenCardFlipped revealed, OnTokenCardFlipped hidden);

    std::string tokenCardsValue;
    GoalLookup goalLookup;

private:
    std::shared_ptr<Goal> goal_;
};

}  // namespace KVT::Events::TravelSouvenir

#include "events/framework/KVTEventObjectiveScheduledCollection.h"

namespace KVT::Events::TravelSouvenir {

// The souvenir objectives scheduled by year, week and deal.
using KVTTravelSouvenirEventObjectives =
    KVTEventObjectiveScheduledCollection<KVTTravelSouvenirEventDealObjective>;

}  // namespace KVT::Events::TravelSouvenir
