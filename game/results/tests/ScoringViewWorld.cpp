/*
 * Builds a working UI for the scoring view inside a world the caller supplies, and reports where a
 * loser's widgets land on screen. The constructor does the set-up in a fixed order: types, fonts
 * and services, overlay canvas, UI manager, and last the view stage on that manager. Tests drive
 * the view through stage(), and PlaceRects then reads the widgets' corners through the canvas
 * camera kept from construction. All of that state sits in Impl, which keeps the UI headers out of
 * the class's own header.
 */
#include "game/results/tests/ScoringViewWorld.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiServices.h"
#include "engine/ui/UiTypes.h"
#include "game/results/RummyResultsTypes.h"
#include "game/results/RummyScoringViewController.h"
#include "game/results/RummyScoringViewStage.h"
#include "game/table/RummyHUDBuilder.h"
#include "ui/controls/KVTUIControlsTypes.h"
#include "ui/framework/KVTUIFrameworkTypes.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace ResultsTest {

namespace {
class ScoringUIManager : public KVT::UI::KVTUIManagerBase<ScoringUIManager> {
public:
    explicit ScoringUIManager(Engine::World& world) : KVTUIManagerBase(world) {}
};
}  // namespace

// Members are destroyed in reverse order, so the view goes before the manager it was built on, and
// the hold on the services is dropped before the font library they point to. Keep that order when
// adding a field.
struct ScoringViewWorld::Impl {
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> services;
    std::unique_ptr<ScoringUIManager> ui;
    std::unique_ptr<Rummy::Results::RummyScoringViewStage> view;
    Engine::Camera* uiCamera = nullptr;
};

ScoringViewWorld::ScoringViewWorld(Engine::World& world, Engine::Camera& tableCamera)
    : impl_(std::make_unique<Impl>()) {
    Engine::UI::RegisterUiTypes(world);
    KVT::UI::RegisterUiFrameworkTypes(world);
    KVT::UI::RegisterUiControlsTypes(world);
    Rummy::Results::RegisterResultsTypes(world);
    impl_->fonts.AddDefaultFont();
    impl_->services = Engine::UI::UiServices::Install(world);
    impl_->services->fonts = &impl_->fonts;
    auto& canvas = Rummy::Table::RummyHUDBuilder::CreateOverlayCanvas(world, &tableCamera);
    auto& scaler = canvas.GetObject().Add<Engine::UI::CanvasScaler>();
    scaler.SetScaleMode(Engine::UI::CanvasScaleMode::ScaleWithScreenSize);
    impl_->uiCamera = canvas.WorldCamera();
    impl_->ui = std::make_unique<ScoringUIManager>(world);
    impl_->ui->uiRoot = Engine::UI::RectTransform::Of(canvas.GetObject());
    impl_->ui->uiRootCanvas.first = &canvas;
    impl_->ui->uiRootCanvas.second = &scaler;
    // The root and the canvas pair are filled in before the manager's first update, and the
    // updates run before the view stage is built on it.
    impl_->ui->DoFirstUpdate();
    impl_->ui->DoUpdate({0, 0});
    impl_->view = std::make_unique<Rummy::Results::RummyScoringViewStage>(*impl_->ui, world);
}

ScoringViewWorld::~ScoringViewWorld() = default;

Rummy::Results::RummyScoringStage& ScoringViewWorld::stage() {
    return *impl_->view;
}

bool ScoringViewWorld::PlaceRects(int place, Engine::Rect& avatar, Engine::Rect& score) const {
    const auto* v = impl_->view->view();
    // Without a view n is 0, so the range test below returns before v is dereferenced.
    const auto n = static_cast<int>(v ? v->scoreContainers.size() : 0);
    if (place < 0 || place >= n || place >= static_cast<int>(v->losingAvatars.size())) return false;
    auto rect = [this](const Engine::Object& o) {
        // Corners 0 and 2 are opposite ones, so their difference gives the size: screen points
        // (100, 50) and (180, 90) make a rectangle at (100, 50), 80 wide and 40 high.
        const auto c = Engine::UI::RectTransform::Of(o)->GetWorldCorners();
        namespace RectTransformUtility = Engine::UI::RectTransformUtility;
        const Engine::Vector2 a = RectTransformUtility::WorldToScreenPoint(impl_->uiCamera, c[0]);
        const Engine::Vector2 b = RectTransformUtility::WorldToScreenPoint(impl_->uiCamera, c[2]);
        return Engine::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
    };
    avatar = rect(*v->losingAvatars[static_cast<std::size_t>(place)]);
    score = rect(*v->scoreContainers[static_cast<std::size_t>(place)]);
    return true;
}

}  // namespace ResultsTest
