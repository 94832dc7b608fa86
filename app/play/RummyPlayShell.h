#pragma once
// The shell over the table: the Rummy UI manager with the header and the
// toolbar made from their templates on a canvas of their own, drawn over the
// table and its HUD. The toolbar's Undo and Hint reach the controller.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundations/core/KVTTimeVals.h"
#include "foundations/engine_bound/KVTIUICanvas.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/rummy/RummyShellWidgetFactory.h"

namespace Engine {
class Object;
class World;
}  // namespace Engine

namespace KVT::UI {
class KVTToastManager;
}

namespace Rummy::App {

class RummyPlayTable;

class RummyPlayShell {
public:
    RummyPlayShell(Engine::World& world, RummyPlayTable& table);
    ~RummyPlayShell();
    RummyPlayShell(const RummyPlayShell&) = delete;
    RummyPlayShell& operator=(const RummyPlayShell&) = delete;

    Rummy::UI::RummyUIManager& ui() const { return *ui_; }
    // What the controls ask of the app (texts, the frame-rate blockers), and
    // the toasts' queue.
    KVT::UI::KVTUIControlsHost& controls() { return controls_; }
    KVT::UI::KVTToastManager* toasts() const { return toasts_.get(); }
    // The manager's frame; its first one makes the header and toolbar.
    void Update(KVT::Common::KVTTimeVals timeVals);
    // Hidden, as the table's HUD is, while the loading screen or a panel
    // covers the table.
    void SetShown(bool shown);
    // Each notice in a message box of its own, one after another, once the
    // shell has made its first frame.
    void ShowNotices(std::vector<std::string> notices);
    // One notice with a title of its own, after those waiting.
    void ShowNotice(std::string title, std::string text);
    // A screen of the view stack (a message box, a menu) lies over the table.
    bool CoversTable() const { return ui_->IsViewDisplayed(); }
    // A covering screen hides the table: the view stack's visibility pass
    // has put the table's cards away.
    bool HidesTable() const;
    // The back key as the UI manager takes it: a running replay stops, else
    // the screen on top decides; false when nothing took it (the game
    // manager then offers to quit).
    bool HandleBack();
    // Expires when the shell goes: a hook kept by a longer-lived object
    // (the user settings) tests it before it reaches the UI manager.
    std::weak_ptr<void> Lifetime() const { return alive_; }
    // The customization flows' host (the game logic's catalogue and look);
    // the shell keeps it and gives it to the UI manager.
    void SetCustomizationHost(std::unique_ptr<KVT::UI::KVTICustomizationHost> host);

private:
    void ShowNextNotice();

    // The UI manager's canvas as the foundations' canvas service.
    struct CanvasService : KVT::Common::KVTIUICanvas {
        KVT::UI::KVTUIManagerBaseCore* manager = nullptr;
        Engine::Vector2 GetCanvasSize() const override { return manager->GetCanvasSize(); }
        Engine::Vector2 GetCanvasScaleFactor() const override {
            return manager->GetCanvasScaleFactor();
        }
        const Engine::UI::Canvas* rootCanvas() const override { return manager->GetUIRootCanvas(); }
    };

    KVT::UI::KVTShellWidgetsHost widgets_;
    KVT::UI::KVTUIControlsHost controls_;
    Rummy::UI::RummyShellWidgetFactory factory_;
    CanvasService canvas_;
    Engine::Object* root_ = nullptr;
    RummyPlayTable* table_ = nullptr;
    std::unique_ptr<Rummy::UI::RummyUIManager> ui_;
    std::unique_ptr<KVT::UI::KVTICustomizationHost> customizationHost_;
    // The toasts' queue, driven by the UI manager's frame.
    std::unique_ptr<KVT::UI::KVTToastManager> toasts_;
    bool firstDone_ = false;
    struct Notice {
        std::string title;
        std::string text;
    };
    std::deque<Notice> notices_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Rummy::App
