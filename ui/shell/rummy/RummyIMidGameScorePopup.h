#pragma once
// The mid-game score popup: the round, the score that ends the game and the
// players' totals, highest first.
#include <string>
#include <vector>

#include "ui/framework/views/KVTViewInterfaces.h"

namespace Rummy::UI {

struct RummyPlayerScoreRow {
    std::string name;
    int totalScore = 0;
    // The person's row (the popup marks it).
    bool isHuman = false;
};

class RummyIMidGameScorePopup : public virtual KVT::UI::KVTIPresentableUIView,
                                public virtual KVT::UI::KVTIMultiLayoutUI {
public:
    ~RummyIMidGameScorePopup() override = default;
    virtual void Configure(int roundNumber, int scoreToEndGame,
                           const std::vector<RummyPlayerScoreRow>& playersHighestFirst) = 0;
};

}  // namespace Rummy::UI
