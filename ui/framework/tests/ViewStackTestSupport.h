/*
 * Builds a small UI scene for view stack tests and drives it frame by frame. StackFixture wires a
 * world, a root canvas and a manager together, hands out views that write to one shared journal,
 * and steps tweens and manager in turn. A test sets a view's public flags to choose its answers,
 * then checks the journal. The fixture installs its world in the engine context, so two live
 * fixtures would overwrite each other.
 */
#pragma once
// A UI world for the view stack: a screen, a root canvas with its scaler, a
// tween manager and a UI manager, with views that note their callbacks.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "ui/framework/tween/tests/TweenTestSupport.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace UiFrameworkTest {

using namespace KVT::UI;

class TestUIManager : public KVTUIManagerBase<TestUIManager> {
public:
    explicit TestUIManager(Engine::World& world) : KVTUIManagerBase(world) {}
};

// A stackable view that notes its callbacks as "<name> <callback>".
class TestView : public Engine::Component,
                 public virtual KVTIDimmableView,
                 public KVTIFullScreenCover {
public:
    std::string name;
    std::vector<std::string>* journal = nullptr;
    bool covering = false;
    bool hasParams = true;
    // The update and back handlers throw their own messages; the show and dismiss callbacks throw
    // from Note.
    bool throwInCallbacks = false;
    bool backHandled = true;
    KVTPresentationParams params;
    KVTBackgroundDimmer* viewDimmer = nullptr;
    bool dismissOnDimmerTap = false;
    int dimmerTaps = 0;

    void DoUpdate(KVT::Common::KVTTimeVals) override {
        Note("update");
        if (throwInCallbacks) throw std::runtime_error("update failed");
    }
    void DoFirstUpdate() override {}
    void ViewWillBeShown() override { Note("willShow"); }
    void ViewWasShown() override { Note("wasShown"); }
    void ViewWillBeDismissed() override { Note("willDismiss"); }
    void ViewWasDismissed() override { Note("wasDismissed"); }
    bool HandleBackButtonPressed() override {
        Note("back");
        if (throwInCallbacks) throw std::runtime_error("back failed");
        return backHandled;
    }
    // Points into this view, so a test can edit params later and the pointer stays valid while the
    // view lives.
    const KVTPresentationParams* GetPresentationParams() override {
        return hasParams ? &params : nullptr;
    }
    Engine::Object* GetPresentationTarget() override { return presentationTarget; }
    Engine::Object* presentationTarget = nullptr;
    bool IsCovering() override { return covering; }
    KVTBackgroundDimmer* dimmer() override { return viewDimmer; }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return dismissOnDimmerTap; }
    void ViewDismissedByClickingDimmer() override { ++dimmerTaps; }

private:
    // The entry is pushed before the throw, so a failing callback still shows: a view named A
    // leaves "A willShow" and then throws "A failed". Update and back are excluded because their
    // handlers throw after Note returns.
    void Note(const char* what) {
        if (journal) journal->push_back(name + " " + what);
        if (throwInCallbacks && std::string(what) != "update" && std::string(what) != "back")
            throw std::runtime_error(name + " failed");
    }
};

class SharedTestView : public TestView, public KVTIDimmableViewShared {};
class OptionallyDimmedTestView : public TestView, public KVTIOptionallyDimmableView {};

struct StackFixture : TweenFixture {
    // Declared before ui, which is built on it, so the manager is destroyed before the world.
    Engine::World world{WorldSettingsForTests()};
    std::unique_ptr<TestUIManager> ui;
    Engine::Object* canvasObject = nullptr;
    std::vector<std::string> journal;

    explicit StackFixture(int width = 1536, int height = 2048) {
        world.GetScreen().SetSize(width, height);
        KVT::Common::KVTEngineContext::SetWorld(&world);
        KVTUIManagerBaseCore::ResetTabletCheck();
        ui = std::make_unique<TestUIManager>(world);
        Engine::Object& root = world.CreateObject("Canvas");
        auto& rect = root.Add<Engine::UI::RectTransform>();
        ui->uiRoot = &rect;
        ui->uiRootCanvas.first = &root.Add<Engine::UI::Canvas>();
        ui->uiRootCanvas.second = &root.Add<Engine::UI::CanvasScaler>();
        ui->eventSystem = &world.CreateObject("EventSystem").Add<Engine::UI::EventSystem>();
        canvasObject = &root;
        // The manager's references are filled in above, before its first update. The zero-time
        // update then completes a frame without advancing time.
        ui->DoFirstUpdate();
        ui->DoUpdate({0, 0});
    }
    // Runs before the members are destroyed, so the context does not keep pointing at a dead
    // world.
    ~StackFixture() { KVT::Common::KVTEngineContext::SetWorld(nullptr); }

    // Creates the view under the root canvas and joins it to the journal, but does not present it;
    // that is left to the test.
    template <typename V = TestView>
    V& View(const std::string& name, float width = 400, float height = 300) {
        Engine::Object& o = world.CreateObject(name, *canvasObject);
        auto& rect = o.Add<Engine::UI::RectTransform>();
        rect.SetSizeDelta({width, height});
        auto& v = o.Add<V>();
        v.name = name;
        v.journal = &journal;
        return v;
    }
    // The manager's shared dimmer, on the root canvas.
    KVTBackgroundDimmerShared& SharedDimmer() {
        // Each call makes a new object and repoints the manager at it.
        Engine::Object& o = world.CreateObject("SharedDimmer", *canvasObject);
        o.Add<Engine::UI::RectTransform>();
        o.Add<Engine::UI::Image>();
        auto& shared = o.Add<KVTBackgroundDimmerShared>();
        ui->sharedBackgroundDimmer = &shared;
        return shared;
    }
    // A frame of the tween manager and then the UI manager, as the game loop runs them.
    void Step(float dt = 0.05f) {
        Frame(dt);
        ui->DoUpdate({dt, dt});
    }
    void Settle() {
        // Stops after 20 steps of 0.05, one second in all, so an endless animation cannot hang the
        // test.
        for (int i = 0; i < 20 && ui->IsViewAnimating(); ++i) Step();
    }
    static bool Active(const TestView& v) { return v.GetObject().IsActiveSelf(); }
};

}  // namespace UiFrameworkTest
