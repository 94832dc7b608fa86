#pragma once
// Holds the one active mini game, forwards the frame's update and the
// table's touches to it and answers whether a mini game is active (touch
// input, the toolbar and the banner ads ask). Abstract: a concrete manager
// saves and loads what it needs.
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/engine_bound/KVTIMiniGameManager.h"
#include "meta/minigames/KVTMiniGameBase.h"

namespace KVT::MiniGames {

class KVTMiniGameManager : public Common::KVTSingletonManagerBehaviour<KVTMiniGameManager>,
                           public Common::KVTIMiniGameManager {
public:
    static KVTMiniGameManager* instance() {
        return Common::KVTSingletonManagerBehaviour<KVTMiniGameManager>::instance();
    }

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals timeVals) override {
        if (activeGame) activeGame->DoUpdate(timeVals);
    }
    // Activates the game with the completion and makes it the active one; an
    // active game before it stays active until it is deactivated itself.
    virtual void ActivateGame(KVTMiniGameBase& game, KVTMiniGameBase::Callback onGameComplete);
    // Deactivates the game; the manager is left without an active game, also
    // when the game was not the active one (logged).
    virtual void DeactivateGame(KVTMiniGameBase& game);
    virtual void HandleScreenSizeChanged() {}
    void UpdateCanvasScalers() override {}
    void OnTouchStarted(Engine::Vector3 touchWorldCoord) override {
        if (activeGame) activeGame->OnTouchStarted(touchWorldCoord);
    }
    void OnTouchEnded(Engine::Vector3 touchWorldCoord) override {
        if (activeGame) activeGame->OnTouchEnded(touchWorldCoord);
    }

    KVTMiniGameBase* GetActiveGame() const { return activeGame; }
    bool IsMiniGameActive() const override { return activeGame != nullptr; }
    // A game that goes away while active leaves the manager without one.
    void ForgetGame(const KVTMiniGameBase& game) {
        if (activeGame == &game) activeGame = nullptr;
    }

protected:
    KVTMiniGameManager() = default;

private:
    KVTMiniGameBase* activeGame = nullptr;
};

}  // namespace KVT::MiniGames
