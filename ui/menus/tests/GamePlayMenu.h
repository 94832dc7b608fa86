#pragma once
// This game's play-menu flow over a menu made from its template: the tests
// set the answers and the actions of its services, then configure the menu
// as the app does before every show. The flow lives as long as this object,
// which the menu's buttons call into.
#include <functional>
#include <memory>

#include "content/localization/TBXLocStringConfiguration.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"
#include "ui/shell/widgets/playmenu/TBXPlayMenuFlow.h"

namespace MenusTest {

struct GamePlayMenu {
    TBX::Content::TBXLocStringConfiguration texts;
    TBX::UI::TBXPlayMenuServices services;
    bool relaxedMode = false;
    std::unique_ptr<Rummy::UI::RummyPlayMenuFlow> flow;

    GamePlayMenu() { services.texts = &texts; }
    void Configure(KVT::UI::KVTPlayMenuController& menu) {
        flow = std::make_unique<Rummy::UI::RummyPlayMenuFlow>(services,
                                                              [this] { return relaxedMode; });
        flow->playMenu = &menu;
        flow->ConfigurePlayMenuBeforeShowing();
    }
};

}  // namespace MenusTest
