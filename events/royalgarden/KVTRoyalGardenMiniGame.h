#pragma once
// The garden played as a mini game: while active it replaces the card table
// with the garden screen, hides the in-game header, routes touches to the
// garden and drives the garden header each frame; deactivated, the table
// returns. The boards themselves are saved by the event instance.
#include <memory>

#include "events/royalgarden/KVTRoyalGardenDefinition.h"
#include "meta/minigames/KVTMiniGameBase.h"

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenScreen;

class KVTRoyalGardenMiniGame : public MiniGames::KVTMiniGameBase {
public:
    explicit KVTRoyalGardenMiniGame(std::shared_ptr<const KVTRoyalGardenDefinition> definition);
    ~KVTRoyalGardenMiniGame() override;

    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void Activate(Callback argOnGameCompleteCallback) override;
    void Deactivate() override;
    // World-space touch points of the card table's camera.
    void OnTouchStarted(Engine::Vector3 touchWorldCoord) override;
    void OnTouchEnded(Engine::Vector3 touchWorldCoord) override;
    Engine::Camera* GetMainCamera() const override;
    bool HasGameInProgress() const override { return isGameActive; }
    void OnFTUEEnded();
    // Shows the garden of a tier on the open screen (a header pot was tapped).
    void ShowGardenAtIndex(std::int32_t tierIndex);

    KVTRoyalGardenScreen* gameScreen() const { return nullptr; }
    const KVTRoyalGardenDefinition& royalGardenDefinition() const {
        return *royalGardenDefinition_;
    }
    bool isGameActive = false;

private:
    void ShowRoyalGardenScreen();

    std::shared_ptr<const KVTRoyalGardenDefinition> royalGardenDefinition_;
};

}  // namespace KVT::Events::RoyalGarden
