#pragma once
// The mid-game score popup: the round, the score that ends the game and the
// players' totals, highest first.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace Rummy::UI {

struct RummyPlayerScoreRow {
    std::string name;
    int totalScore = 0;
    // The person's row (the popup marks it).
    bool isHuman = false;
    // The seat's picture; none keeps the popup's own.
    std::optional<Engine::Sprite> avatar;
    // The player's seat at the table; -1 when not known.
    int seat = -1;
};

class RummyIMidGameScorePopup : public virtual KVT::UI::KVTIPresentableUIView,
                                public virtual KVT::UI::KVTIMultiLayoutUI {
public:
    ~RummyIMidGameScorePopup() override = default;
    virtual void Configure(int roundNumber, int scoreToEndGame,
                           const std::vector<RummyPlayerScoreRow>& playersHighestFirst) = 0;
};

}  // namespace Rummy::UI
