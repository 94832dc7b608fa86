#pragma once
// Connects the leagues screens to the rest of the app: the person's row of
// the leaderboard draws the person's picture, a tap on it opens the profile
// page (or the avatar picker while the profile cannot be shown), the emotes
// of the leagues screens draw their pictures from the emote folder, the
// special opponent's reward offer opens the emote picker, a refresh of the
// play-menu badges reaches the hub's panel, and a change of the screen
// layout reaches the leagues screens (the points tally badge stops its
// flight there). The hooks are cleared when this goes.
#include <filesystem>
#include <memory>

#include "app/play/RummyPlayPlayer.h"

namespace KVT::UI {
class KVTUIManagerBaseCore;
}
namespace TBX::Emotes {
class TBXEmoteSprites;
}

namespace Rummy::App {

class RummyPlayLeaguesScreens {
public:
    RummyPlayLeaguesScreens(KVT::UI::KVTUIManagerBaseCore& ui, RummyPlayPlayer& player,
                            const std::filesystem::path& assets);
    ~RummyPlayLeaguesScreens();
    RummyPlayLeaguesScreens(const RummyPlayLeaguesScreens&) = delete;
    RummyPlayLeaguesScreens& operator=(const RummyPlayLeaguesScreens&) = delete;

private:
    KVT::UI::KVTUIManagerBaseCore& ui_;
    std::unique_ptr<TBX::Emotes::TBXEmoteSprites> emoteSprites_;
};

}  // namespace Rummy::App
