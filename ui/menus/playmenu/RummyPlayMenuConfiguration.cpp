/*
 * Resets the play menu and sets it up again from one context: nine buttons are hidden, Close is
 * shown, and the numbered-deal, random-deal and online buttons are then switched on by separate
 * tests, so they can appear in several combinations. Presses that start a deal or leagues play
 * dismiss the menu first and pass their action through the forfeit warning.
 */
#include "ui/menus/playmenu/RummyPlayMenuConfiguration.h"

#include "platform/analytics/KVTIAnalyticsManager.h"

namespace Rummy::Menus {

using KVT::UI::PlayMenuButtons;

bool IsNumberedDealShown(const RummyPlayMenuContext& c) {
    return c.isTutorial || c.relaxedMode || !c.leaguesManagerPresent;
}

void ConfigurePlayMenu(KVT::UI::KVTPlayMenuController& menu, const RummyPlayMenuContext& c) {
    // Hiding comes first so that a button shown under an earlier context does not stay visible
    // when its test now fails.
    for (PlayMenuButtons b :
         {PlayMenuButtons::RandomDeal, PlayMenuButtons::ReplayDeal, PlayMenuButtons::WinningDeal,
          PlayMenuButtons::Events, PlayMenuButtons::NumberedDeal, PlayMenuButtons::DailyChallenge,
          PlayMenuButtons::Multiplayer, PlayMenuButtons::OnlineGame,
          PlayMenuButtons::DailyTournament})
        menu.SetPlayMenuButtonVisible(b, false);
    menu.SetPlayMenuButtonVisible(PlayMenuButtons::Close, true);
    menu.SetPlayMenuButtonCallback(PlayMenuButtons::Close, c.dismissPlayMenu);

    auto label = [&](PlayMenuButtons b, const KVT::Content::LocString* key) {
        if (key && key->IsValid()) menu.SetPlayMenuButtonLocalization(b, *key);
    };
    // Takes its own copy of the context because the button callbacks keep this helper after
    // ConfigurePlayMenu has returned. Without a warning function the continuation runs at once,
    // and an empty one is ignored.
    auto afterWarning = [c](std::function<void()> then) {
        if (c.afterForfeitWarning)
            c.afterForfeitWarning(std::move(then));
        else if (then)
            then();
    };
    const auto* t = c.texts;

    if (IsNumberedDealShown(c)) {
        menu.SetPlayMenuButtonVisible(PlayMenuButtons::NumberedDeal, true);
        // The tutorial label wins over the leagues one: with isTutorial and leaguesEnabled both
        // true, the button reads playMenuDuringFTUE.
        if (t)
            label(PlayMenuButtons::NumberedDeal, c.isTutorial ? &t->playMenuDuringFTUE
                                                 : c.leaguesEnabled
                                                     ? &t->playMenuRelaxedGame
                                                     : &t->playMenuNewGameWithoutCompetitive);
        menu.SetPlayMenuButtonCallback(PlayMenuButtons::NumberedDeal, [c, afterWarning] {
            if (c.dismissPlayMenu) c.dismissPlayMenu();
            afterWarning(c.dealNewGame);
        });
    }
    if (c.leaguesEnabled) {
        menu.SetPlayMenuButtonVisible(PlayMenuButtons::RandomDeal, true);
        // With leagues and relaxed mode both on, this button reads competitive while the
        // numbered-deal button reads relaxed, which tells the two apart.
        if (t)
            label(PlayMenuButtons::RandomDeal, c.relaxedMode
                                                   ? &t->playMenuCompetitiveGame
                                                   : &t->playMenuNewGameWithoutCompetitive);
        menu.SetPlayMenuButtonCallback(PlayMenuButtons::RandomDeal, [c, afterWarning] {
            if (c.dismissPlayMenu) c.dismissPlayMenu();
            if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
                analytics->LogEvent(KVT::Platform::AnalyticsServices::All, "LeaguesBarClick",
                                    nullptr);
            afterWarning(c.openLeaguesGameFlow);
        });
    }
    if (c.onlineEnabled) {
        menu.SetPlayMenuButtonVisible(PlayMenuButtons::OnlineGame, true);
        if (t) label(PlayMenuButtons::OnlineGame, &t->playMenuOnlineGame);
        menu.SetPlayMenuButtonCallback(PlayMenuButtons::OnlineGame, c.startOnlineGame);
    }
}

}  // namespace Rummy::Menus
