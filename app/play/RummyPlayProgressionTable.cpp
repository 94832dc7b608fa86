/*
 * Puts the boost objects into the scene and takes them out again when the owner is destroyed.
 * Attach creates the pause hook first, then the widget anchor and the boost widget under the UI
 * root, and hands the last two to the UI manager and the playfield. Without a UI root or a usable
 * boost template it still returns an object, holding what was made up to then. The UI manager has
 * to outlive that object, since the destructor writes to it.
 */
#include "app/play/RummyPlayProgressionTable.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"
#include "game/table/RummyPlayfield.h"
#include "meta/boosts/TBXBoostManager.h"
#include "meta/boosts/ui/TBXBoostsUITypes.h"
#include "meta/boosts/ui/TBXMultiTrackerWidgetUIAnchor.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::App {

namespace {

// The engine's pause callback, for the boost manager: going to the background
// records the time, coming back corrects the expiries for a clock moved back.
class BoostsPauseHook : public Engine::Component {
public:
    void OnPause(bool paused) override {
        // Looked up at each pause, so the hook works whether the manager appears before or after
        // it.
        if (auto* boosts = TBX::Boosts::TBXBoostManager::instance())
            boosts->OnApplicationPause(paused);
    }
};

}  // namespace

struct RummyPlayProgressionTable::Impl {
    Rummy::UI::RummyUIManager* ui = nullptr;
    Table::RummyPlayfield* playfield = nullptr;
    Engine::Handle<Engine::Object> pauseHook;
    Engine::Handle<Engine::Object> boostAnchor;
    Engine::Handle<TBX::UI::TBXMultiTrackerWidgetUIAnchor> widgetAnchor;
};

RummyPlayProgressionTable::RummyPlayProgressionTable() : impl_(std::make_unique<Impl>()) {}

std::unique_ptr<RummyPlayProgressionTable> RummyPlayProgressionTable::Attach(
    Engine::World& world, Rummy::UI::RummyUIManager& ui, Table::RummyPlayfield& playfield) {
    std::unique_ptr<RummyPlayProgressionTable> self(new RummyPlayProgressionTable());
    Impl& impl = *self->impl_;
    impl.ui = &ui;
    impl.playfield = &playfield;
    TBX::Boosts::RegisterBoostsUITypes(world);
    Engine::Object& hook = world.CreateObject("BoostsPause");
    hook.Add<BoostsPauseHook>();
    impl.pauseHook = Engine::Handle<Engine::Object>(&hook);

    Engine::UI::RectTransform* root = ui.uiRoot.Get();
    if (!root) return self;
    // The spot of the other features' widgets on the table; none pushes a
    // tracker in this game.
    Engine::Object& spot = world.CreateObject("PlayfieldWidgetAnchor", root->GetObject());
    spot.Add<Engine::UI::RectTransform>();
    auto& anchor = spot.Add<TBX::UI::TBXMultiTrackerWidgetUIAnchor>();
    impl.widgetAnchor = Engine::Handle<TBX::UI::TBXMultiTrackerWidgetUIAnchor>(&anchor);
    // A raw pointer, which the destructor takes back before the anchor's object is destroyed.
    ui.playfieldWidgetAnchor = &anchor;

    // The boost's widget over the table, placed by the table layout.
    const std::string& path = ui.rummyPrefabDefs().Path("playfieldBoostWidgetPath");
    auto boostTemplate =
        path.empty() ? nullptr : world.GetResources().Load<Engine::ObjectTemplate>(path);
    Engine::Object* boost =
        boostTemplate ? world.Instantiate(*boostTemplate, &root->GetObject()) : nullptr;
    auto* rect = boost ? boost->Find<Engine::UI::RectTransform>() : nullptr;
    // Covers an empty path, a template that didn't load and one without a RectTransform. Only the
    // last leaves an instance, destroyed here because boostAnchor doesn't hold it yet.
    if (!rect) {
        KVT::Common::KVTLogger::LogErrorFormat("Boosts | no table boost anchor at {0}", path);
        if (boost) world.Destroy(*boost);
        return self;
    }
    // Drawn below the screens made later; its tracker subscribes at this enable.
    boost->SetSiblingIndex(0);
    // Switched off first so that switching on is a real change even if the template starts active.
    boost->SetActive(false);
    boost->SetActive(true);
    impl.boostAnchor = Engine::Handle<Engine::Object>(boost);
    playfield.playfieldBoostWidget = Engine::Handle<Engine::UI::RectTransform>(rect);
    return self;
}

RummyPlayProgressionTable::~RummyPlayProgressionTable() {
    Impl& impl = *impl_;
    // Cleared only while it still points to this anchor, so one set later by other code stays.
    if (impl.ui && impl.widgetAnchor.Get() &&
        impl.ui->playfieldWidgetAnchor == impl.widgetAnchor.Get())
        impl.ui->playfieldWidgetAnchor = nullptr;
    // The widget anchor is held as a component, so its owning object is what gets destroyed.
    for (auto* object : {impl.boostAnchor.Get(), impl.pauseHook.Get(),
                         impl.widgetAnchor.Get() ? &impl.widgetAnchor.Get()->GetObject() : nullptr})
        if (object) object->GetWorld().Destroy(*object);
}

}  // namespace Rummy::App
