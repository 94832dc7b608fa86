#pragma once
// The leagues screens' side the game results need: the points tally badge,
// made hidden from its template under the UI root the first time it is asked
// for and kept for the app's life, so the game results of every leagues
// game fly the same badge. Made with the results screens; without the
// template there is no badge and the game results finish without a flight.
#include "engine/core/Handle.h"

namespace Engine {
class World;
}
namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace Rummy::Results {

class TBXLeaguesPointsTallyBadge;

class TBXLeaguesUIManager {
public:
    static constexpr const char* POINTS_TALLY_BADGE_TEMPLATE = "results/TBXLeaguesPointsTallyBadge";

    TBXLeaguesUIManager(KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world);

    // Creates the hidden points tally badge (nothing while it exists).
    void InitUI();
    // The badge, made on first use; none without its template.
    TBXLeaguesPointsTallyBadge* leaguesPointsTallyBadge();

private:
    KVT::UI::KVTUIManagerBaseCore& ui_;
    Engine::World& world_;
    Engine::Handle<TBXLeaguesPointsTallyBadge> badge_;
};

}  // namespace Rummy::Results
