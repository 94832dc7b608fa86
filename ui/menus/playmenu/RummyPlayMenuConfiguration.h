#pragma once
// How this game configures the play menu before every show: which buttons
// show, their labels from the card-game text configuration and their press
// actions. Close is always shown; a numbered-deal button deals a new game
// after the forfeit warning; a random-deal button leads into leagues play.
//
// Until a leagues manager exists, the numbered-deal button is shown as a
// plain new game even when relaxed mode is off, so that a new game can
// always be started; with a leagues manager the usual rule (tutorial or
// relaxed mode) applies.
#include <functional>

#include "content/localization/TBXLocStringConfiguration.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"

namespace Rummy::Menus {

struct RummyPlayMenuContext {
    bool isTutorial = false;
    bool leaguesManagerPresent = false;
    bool leaguesEnabled = false;
    bool relaxedMode = false;  // the user setting "relaxedMode"
    bool onlineEnabled = false;
    const TBX::Content::TBXLocStringConfiguration* texts = nullptr;

    std::function<void()> dismissPlayMenu;
    // Asks the forfeit question unless the UI manager suppresses it (no game
    // in progress), then runs the continuation.
    std::function<void(std::function<void()>)> afterForfeitWarning;
    std::function<void()> dealNewGame;
    std::function<void()> openLeaguesGameFlow;
    std::function<void()> startOnlineGame;
};

// Shows, labels and wires every button for this game; every other button is hidden.
void ConfigurePlayMenu(KVT::UI::KVTPlayMenuController& menu, const RummyPlayMenuContext& context);

// Whether the numbered-deal button shows under the context.
bool IsNumberedDealShown(const RummyPlayMenuContext& context);

}  // namespace Rummy::Menus
