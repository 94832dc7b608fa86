/*
 * Gives HUD tests a built table and HUD with no game dealt, plus short cuts to a seat's rectangle
 * and a fresh layout.
 */
#pragma once
// The play screen with its HUD at 1280x720.
#include "engine/ui/RectTransform.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/tests/TableTestSupport.h"

namespace TableTest {

class HudScreen : public PlayScreen {
protected:
    void SetUp() override {
        StorageEnvironment::SetUp();
        // The flags mean no tablet layout, and a HUD.
        Build(1280, 720, false, true);
    }
    Engine::UI::RectTransform& SeatRect(int seat) const {
        return *Engine::UI::RectTransform::Of(hud->container(seat)->GetObject());
    }
    void Relayout() { table->UpdatePlayfield(); }
};

}  // namespace TableTest
