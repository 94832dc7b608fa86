/*
 * Passes activation and deactivation on to a mini game and keeps the pointer to the active one in
 * step.
 */
#include "meta/minigames/KVTMiniGameManager.h"

#include <utility>

#include "foundations/logging/KVTLogger.h"

namespace KVT::MiniGames {

void KVTMiniGameManager::ActivateGame(KVTMiniGameBase& game,
                                      KVTMiniGameBase::Callback onGameComplete) {
    game.Activate(std::move(onGameComplete));
    // Set last: while Activate runs, the previous pointer still stands.
    activeGame = &game;
}

void KVTMiniGameManager::DeactivateGame(KVTMiniGameBase& game) {
    if (activeGame != &game)
        Common::KVTLogger::LogError(
            "Attempting to deactivate a mini game that is not currently active");
    game.Deactivate();
    activeGame = nullptr;
}

}  // namespace KVT::MiniGames
