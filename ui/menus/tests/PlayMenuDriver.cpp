/*
 * Builds the menu, fills in the services it calls back, runs it for some frames and invokes the
 * click of its lone visible button. The caller's deal travels through startNewLeaguesGame, and the
 * dismiss callback records that the menu asked to close.
 */
#include "ui/menus/tests/PlayMenuDriver.h"

#include "ui/menus/tests/GamePlayMenu.h"
#include "ui/menus/tests/MenusTestSupport.h"

namespace MenusTest {

struct PlayMenuDriver::Impl {
    MenusFixture fx;
    GamePlayMenu game;
};

PlayMenuDriver::PlayMenuDriver() : impl(std::make_unique<Impl>()) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
PlayMenuDriver::~PlayMenuDriver() = default;

bool PlayMenuDriver::PressTheNewGameButton(std::function<void()> deal) {
    MenusFixture& fx = impl->fx;
    auto* menu = InstantiateControllerFromTemplate<KVTPlayMenuController>(*fx.ui, fx.world,
                                                                          "menus/KVTPlayMenu");
    if (!menu) return false;
    // As in the app: no leagues manager; no game runs that a new one would
    // give up, so no forfeit question comes first.
    impl->game.texts.playMenuNewGameWithoutCompetitive =
        KVT::Content::LocString(KVT::Content::LocKey::Game::NEW_GAME);
    auto& s = impl->game.services;
    s.viewStack = fx.ui.get();
    s.noLeaguesManager = [] { return true; };
    s.isCurrentGameCompleted = [] { return true; };
    s.dismissPlayMenu = [this, &fx, menu] {
        dismissed = true;
        fx.ui->DismissView(menu);
    };
    s.startNewLeaguesGame = std::move(deal);
    impl->game.Configure(*menu);
    fx.ui->ShowView(menu);
    fx.Steps(6);
    auto visible = menu->currentlyDisplayedElement->GetAllVisibleButtons();
    // Counted after the frames have run; with none or several buttons, nothing is pressed.
    if (visible.size() != 1) return false;
    visible.front()->onClick.Invoke();
    fx.Steps(6);
    return true;
}

}  // namespace MenusTest
