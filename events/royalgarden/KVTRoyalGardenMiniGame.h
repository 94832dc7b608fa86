#pragma once
// The garden played as a mini game: while active it replaces the card table
// with the garden screen, hides the in-game header, routes touches to the
// garden and drives the garden header each frame; deactivated, the table
// returns. The boards themselves are saved by the event instance.
#include <functional>
#include <memory>
#include <string>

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

    KVTRoyalGardenScreen* gameScreen() const { return gameScreen_.get(); }
    // Makes the garden screen from the definition's screen template; set by
    // whoever places the kind (the screen needs the scene's world).
    std::function<std::unique_ptr<KVTRoyalGardenScreen>(const std::string& screenTemplate)>
        makeScreen;
    const KVTRoyalGardenDefinition& royalGardenDefinition() const {
        return *royalGardenDefinition_;
    }
    bool isGameActive = false;
    // The card table's camera (the game manager's), through which touches come.
    const Engine::Camera* gameCamera = nullptr;

private:
    void ShowRoyalGardenScreen();

    std::unique_ptr<KVTRoyalGardenScreen> gameScreen_;
    std::shared_ptr<const KVTRoyalGardenDefinition> royalGardenDefinition_;
};

}  // namespace KVT::Events::RoyalGarden
