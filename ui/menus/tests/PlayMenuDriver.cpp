#include "ui/menus/tests/PlayMenuDriver.h"

#include "ui/menus/playmenu/RummyPlayMenuConfiguration.h"
#include "ui/menus/tests/MenusTestSupport.h"

namespace MenusTest {

struct PlayMenuDriver::Impl {
    MenusFixture fx;
};

PlayMenuDriver::PlayMenuDriver() : impl(std::make_unique<Impl>()) {}
PlayMenuDriver::~PlayMenuDriver() = default;

bool PlayMenuDriver::PressTheNewGameButton(std::function<void()> deal) {
    MenusFixture& fx = impl->fx;
    auto* menu = InstantiateControllerFromTemplate<KVTPlayMenuController>(*fx.ui, fx.world,
                                                                          "menus/KVTPlayMenu");
    if (!menu) return false;
    Rummy::Menus::RummyPlayMenuContext context;
    context.dismissPlayMenu = [this, &fx, menu] {
        dismissed = true;
        fx.ui->DismissView(menu);
    };
    context.dealNewGame = std::move(deal);
    ConfigurePlayMenu(*menu, context);
    fx.ui->ShowView(menu);
    fx.Steps(6);
    auto visible = menu->currentlyDisplayedElement->GetAllVisibleButtons();
    if (visible.size() != 1) return false;
    visible.front()->onClick.Invoke();
    fx.Steps(6);
    return true;
}

}  // namespace MenusTest
