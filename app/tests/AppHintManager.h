#pragma once
// The controller's hint manager as the app makes it (the shipped hint
// library, no banner), on the play table's game logic while it lives.
#include "app/tests/PlayScreenWorld.h"
#include "engine/render/Material.h"
#include "game/controller/RummyGameLogic.h"
#include "game/talk/hints/RummyHintLibrary.h"
#include "game/talk/hints/RummyHintManager.h"

namespace AppTest {

struct AppHintManager {
    explicit AppHintManager(Rummy::Controller::RummyGameLogic& logic)
        : logic(logic),
          hints(logic, Engine::Material(), Engine::Material(), Engine::Material(),
                Rummy::Talk::RummyHintLibrary::LoadOrDefault(
                    (PlayScreenWorld::Assets() / "hints" / "hint_library.json").string()),
                nullptr) {
        hints.DoFirstUpdate();
        logic.hintManager = &hints;
    }
    ~AppHintManager() { logic.hintManager = nullptr; }
    AppHintManager(const AppHintManager&) = delete;
    AppHintManager& operator=(const AppHintManager&) = delete;

    Rummy::Controller::RummyGameLogic& logic;
    Rummy::Talk::RummyHintManager hints;
};

}  // namespace AppTest
