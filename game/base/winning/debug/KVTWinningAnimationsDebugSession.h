#pragma once
// The winning animations debug screen opened over the table, for trying the
// animations out: the screen is built from its template through the UI
// manager and shown, its player plays the list's animations on the
// playfield's deck, and a frame hook drives the player. Exit dismisses the
// screen and ends the hook. The game switches this on only by a debug flag.
#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace Engine {
class Object;
class World;
}  // namespace Engine

namespace KVT::UI {
class KVTUIManagerBaseCore;
class KVTWinningAnimationsDebugController;
}  // namespace KVT::UI

namespace KVT::Playfield {
class KVTPlayfield;
}

namespace KVT::Common {

class KVTWinningAnimationsDebugPlayer;
class KVTWinningAnimationsList;

class KVTWinningAnimationsDebugSession {
public:
    static constexpr const char* SCREEN_TEMPLATE =
        "ui/winninganimationsdebug/KVTWinningAnimationsDebug";
    // The share of the table's height kept free above and below an
    // animation the screen plays.
    static constexpr float PLAYFIELD_MARGIN = 0.04f;

    // None (the template's problem logged) when the screen cannot be built
    // or the playfield has no deck.
    static std::unique_ptr<KVTWinningAnimationsDebugSession> Open(
        Engine::World& world, UI::KVTUIManagerBaseCore& ui, Playfield::KVTPlayfield& playfield,
        std::shared_ptr<const KVTWinningAnimationsList> list);
    // Only when `enabled` (the debug flag), else none.
    static std::unique_ptr<KVTWinningAnimationsDebugSession> OpenIf(
        bool enabled, Engine::World& world, UI::KVTUIManagerBaseCore& ui,
        Playfield::KVTPlayfield& playfield, const std::string& listPath);
    ~KVTWinningAnimationsDebugSession();
    KVTWinningAnimationsDebugSession(const KVTWinningAnimationsDebugSession&) = delete;
    KVTWinningAnimationsDebugSession& operator=(const KVTWinningAnimationsDebugSession&) = delete;

    bool isOpen() const;
    KVTWinningAnimationsDebugPlayer& player() { return *player_; }
    UI::KVTWinningAnimationsDebugController* screen() const;

private:
    KVTWinningAnimationsDebugSession(UI::KVTUIManagerBaseCore& ui,
                                     std::unique_ptr<KVTWinningAnimationsDebugPlayer> player);
    void Close();

    UI::KVTUIManagerBaseCore& ui_;
    std::unique_ptr<KVTWinningAnimationsDebugPlayer> player_;
    Engine::Handle<Engine::Object> screen_;
    Engine::Handle<Engine::Object> hook_;
};

}  // namespace KVT::Common
