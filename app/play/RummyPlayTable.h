#pragma once
// The play screen of the app: the game camera, the Rummy table with its deck
// drawn from the card atlas, the HUD over it, the table's touch input, the controller with its
// bots and the results presenter, in the app's world. The game manager drives
// the timers, tweens, touch input and controller; the table's own update runs
// after them each frame.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/cards/KVTCardAtlasLoader.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "foundations/events/KVTEventTarget.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/services/KVTGameManagerCamera.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "player/avatars/RummyAvatarManager.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace Engine {
class Camera;
class Object;
class World;
}  // namespace Engine

namespace KVT::Common {
class KVTBackground;
}
namespace Rummy::Bots {
class RummyDealFiltersLibraryObject;
}
namespace Rummy::Controller {
class RummyGameLogic;
}
namespace Rummy::Results {
class RummyResultsScreens;
}
namespace Rummy::Table {
class RummyHUDManager;
class RummyInputManager;
class RummyPlayfield;
}  // namespace Rummy::Table
namespace Rummy::UI {
struct RummyTableEffectsContext;
}

namespace Rummy::App {

class RummyGameManager;

// The table's part of the game manager that the touch input asks for.
class RummyTableServices : public KVT::Common::KVTIGameManagerBase {
public:
    Engine::Camera* gameCamera() const override { return camera; }
    std::span<const Engine::Handle<KVT::Common::KVTCardStack>> GetAllStacksArray() const override;
    float cardDragTweeningDuration() const override { return 0.1f; }
    KVT::UI::KVTTweenerBase::TweenEasing cardDragTweeningMethod() const override {
        return KVT::UI::KVTTweenerBase::TweenEasing::Linear;
    }
    // The playfield set the game camera's size: the support cameras follow it.
    void HandleSupportGameCameras() override {
        if (camera == nullptr) return;
        for (auto* support : supportGameCameras)
            if (support) support->SetOrthographicSize(camera->OrthographicSize());
    }
    KVT::Common::KVTIGameLogicBase* gameLogicBase() const override;

    Engine::Camera* camera = nullptr;
    // Cameras drawn over the table at its scale (none in this scene).
    std::vector<Engine::Camera*> supportGameCameras;
    Table::RummyPlayfield* table = nullptr;
    Controller::RummyGameLogic* logic = nullptr;
};

class RummyPlayTable {
public:
    struct Folders {
        std::filesystem::path assets;  // the app's assets folder
        std::filesystem::path data;    // the person's data folder (atlas cache)
    };

    // Builds the screen in the world and attaches its managers to the game
    // manager; throws std::runtime_error when the table's data cannot be read.
    RummyPlayTable(Engine::World& world, RummyGameManager& manager, const Folders& folders);
    ~RummyPlayTable();
    RummyPlayTable(const RummyPlayTable&) = delete;
    RummyPlayTable& operator=(const RummyPlayTable&) = delete;

    Controller::RummyGameLogic& logic() const { return *logic_; }
    RummyGameManager& manager() const { return manager_; }
    // The game's customization catalogue, which the game logic holds as its
    // customization options.
    Avatars::RummyCustomizationOptions& customizationOptions() const { return *customization_; }
    Table::RummyPlayfield& table() const { return *table_; }
    // The seats, scores and the sort, undo and go-out buttons over the table.
    Table::RummyHUDManager& hud() const { return *hud_; }
    Engine::Camera& camera() const { return *camera_; }
    Table::RummyInputManager& input() const { return *input_; }
    Results::RummyResultsScreens& results() const { return *results_; }
    KVT::Timer::KVTTimerManager& timers() { return timers_; }

    // Touches reach the table only while nothing covers it (a panel over the
    // table takes the clicks meant for it).
    void SetTouchEnabled(bool enabled);
    // The HUD hides while the loading screen or a panel covers the table
    // (its canvas is drawn after everything else).
    void SetHudShown(bool shown);

    // The table's own frame, after the game manager's.
    void Update(float gameStep, float realStep);

    // What the UI manager's table effects read of this table: the person's
    // last card (when it is due its sparkle), the sparkle's template and
    // scale from the table's layout, the camera rectangle and the sounds.
    void ConfigureTableEffects(Rummy::UI::RummyTableEffectsContext& context) const;
    // The card the last-card sparkle goes on: the person's only card while
    // the person, having drawn and not yet discarded, is to move; none
    // otherwise.
    Engine::Object* LastCardInHand() const;

private:
    void LayOutForScreen();
    // An effect template of the table's layout; none when the path is empty
    // or the template is missing (logged).
    Engine::ResourceHandle<Engine::ObjectTemplate> LoadEffect(const std::string& path) const;

    Engine::World& world_;
    RummyGameManager& manager_;
    KVT::UI::KVTTweenManager tweens_;
    KVT::Timer::KVTTimerManager timers_;
    // The card art and the felts the table is drawn with.
    std::shared_ptr<Avatars::RummyCustomizationOptions> customization_;
    std::unique_ptr<KVT::Common::KVTCardAtlasLoader> loader_;
    std::shared_ptr<const Bots::RummyDealFiltersLibraryObject> dealFilters_;
    RummyTableServices services_;
    // The screen helpers' world conversions go through the table's camera.
    KVT::Common::KVTGameManagerCamera gameCamera_{services_};
    Engine::Camera* camera_ = nullptr;
    KVT::Common::KVTBackground* felt_ = nullptr;
    Table::RummyPlayfield* table_ = nullptr;
    Table::RummyHUDManager* hud_ = nullptr;
    // The pile area, holder of the draw highlight, over both piles.
    Engine::Object* decksBackground_ = nullptr;
    Engine::Object* hudCanvas_ = nullptr;
    Table::RummyInputManager* input_ = nullptr;
    std::unique_ptr<Controller::RummyGameLogic> logic_;
    std::unique_ptr<Results::RummyResultsScreens> results_;
    int screenWidth_ = 0, screenHeight_ = 0;
    bool touchEnabled_ = true;
    // Owns the hands' subscription to the handedness setting.
    struct Listeners : KVT::Common::KVTEventTarget {};
    Listeners listeners_;
};

}  // namespace Rummy::App
