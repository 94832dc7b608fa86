#pragma once
// Connects the leagues screens to the rest of the app: the person's row of
// the leaderboard draws the person's picture, a tap on it opens the profile
// page (or the avatar picker while the profile cannot be shown), and a change
// of the screen layout reaches the leagues screens (the points tally badge
// stops its flight there). The hooks are cleared when this goes.
#include "app/play/RummyPlayPlayer.h"

namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace Rummy::App {

class RummyPlayLeaguesScreens {
public:
    RummyPlayLeaguesScreens(KVT::UI::KVTUIManagerBaseCore& ui, RummyPlayPlayer& player);
    ~RummyPlayLeaguesScreens();
    RummyPlayLeaguesScreens(const RummyPlayLeaguesScreens&) = delete;
    RummyPlayLeaguesScreens& operator=(const RummyPlayLeaguesScreens&) = delete;
};

}  // namespace Rummy::App
