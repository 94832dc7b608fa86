#pragma once
// Drives the play menu on its template in a UI world of its own, for tests
// whose translation units hold the game controller (its headers and the UI
// framework's cannot share one).
#include <functional>
#include <memory>

namespace MenusTest {

class PlayMenuDriver {
public:
    PlayMenuDriver();
    ~PlayMenuDriver();
    // Shows the menu as this game configures it, with `deal` as the new-game
    // action, and presses its one game button; false when the menu does not
    // offer exactly one.
    bool PressTheNewGameButton(std::function<void()> deal);
    bool dismissed = false;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace MenusTest
