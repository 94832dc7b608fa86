#include "events/royalgarden/KVTRoyalGardenScreen.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "events/royalgarden/KVTRoyalGardenContextualUITooltipController.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenPopupSupport.h"
#include "foundations/time/KVTDateTime.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::RoyalGarden {
namespace {

KVTRoyalGardenScreen* s_instance = nullptr;
using Manager = KVTRoyalGardenEventsManager;

}  // namespace

KVTRoyalGardenScreen* KVTRoyalGardenScreen::instance() {
    return s_instance;
}

KVTRoyalGardenScreen::KVTRoyalGardenScreen(Engine::World& world,
                                           KVTRoyalGardenScreenTemplate screenTemplate)
    : world_(world), template_(std::move(screenTemplate)) {
    root_ = &world.CreateObject("KVTRoyalGardenScreen");
    root_->SetLayer(template_.layer);
    Engine::Object& cameraObject = world.CreateObject("Screen Camera", *root_);
    cameraObject.SetLayer(template_.layer);
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    screenCamera_ = &cameraObject.Add<Engine::Camera>();
    screenCamera_->SetOrthographic(true);
    screenCamera_->SetCullingMask((1u << template_.layer) | (1u << FOREGROUND_LAYER_INDEX));
    screenCamera_->SetBackgroundColor({0.42f, 0.66f, 0.36f, 1.0f});
    screenCamera_->SetDepth(5);
    boardRoot_ = &world.CreateObject("Board", *root_);
    boardRoot_->SetLayer(template_.layer);
    Engine::Object& cells = world.CreateObject("Cells Parent", *boardRoot_);
    cells.SetLayer(template_.layer);
    Engine::Object& counter = world.CreateObject("Move Counter", *boardRoot_);
    counter.SetLayer(template_.layer);
    gardenBoardView_ =
        std::make_unique<KVTRoyalGardenBoardView>(*this, cells, template_.boardViewDefinitions);
    moveCounter_ = std::make_unique<KVTRoyalGardenMoveCounter>(counter);
    Engine::Object& visuals = world.CreateObject("Background", cameraObject);
    visuals.SetLayer(template_.layer);
    background_ = std::make_unique<KVTRoyalGardenScreenBackground>(visuals);
    for (const auto& layer : template_.backgroundLayers) {
        std::optional<Engine::Sprite> sprite;
        if (auto t = world.GetResources().Load<Engine::Texture>(layer.sprite))
            sprite = Engine::Sprite::FromTexture(t, static_cast<float>(t->Width()) / 4.0f);
        background_->AddLayer(sprite, layer.scalingMode);
    }
    auto material = [&](const std::optional<KVTRoyalGardenScreenTemplate::BackgroundMaterial>& m) {
        if (!m) return std::shared_ptr<Engine::Material>{};
        auto out = std::make_shared<Engine::Material>("Default", "Garden Background");
        out->SetColor(Engine::Material::kColor, m->color);
        if (!m->texture.empty())
            if (auto t = world.GetResources().Load<Engine::Texture>(m->texture))
                out->SetTexture(Engine::Material::kMainTexture, t);
        return out;
    };
    portraitBackgroundMaterial_ = material(template_.portraitBackgroundMaterial);
    landscapeBackgroundMaterial_ = material(template_.landscapeBackgroundMaterial);
    if (portraitBackgroundMaterial_ || landscapeBackgroundMaterial_) {
        Engine::Object& quad = world.CreateObject("Background Quad", visuals);
        quad.SetLayer(template_.layer);
        quad.Add<Engine::MeshFilter>();
        auto& renderer = quad.Add<Engine::MeshRenderer>();
        renderer.SetSortingOrder(-20);  // behind every sprite layer
        renderer.SetSharedMaterial(portraitBackgroundMaterial_ ? portraitBackgroundMaterial_
                                                               : landscapeBackgroundMaterial_);
        background_->SetMeshRenderer(&renderer);
    }
    background_->InitBackground();
    s_instance = this;
}

KVTRoyalGardenScreen::~KVTRoyalGardenScreen() {
    if (s_instance == this) s_instance = nullptr;
    gardenBoardView_.reset();
    world_.Destroy(*root_);
}

void KVTRoyalGardenScreen::ShowRoyalGardenScreen() {
    Init();
    gardenBoardView().SyncBoard();
    if (auto* m = Manager::instance(); m && m->activeEvent())
        uiController_.SyncRewardViews(m->currentTierIndex());
    root_->SetActive(true);
    OnScreenWasShown();
    if (auto* m = Manager::instance(); m && !m->hasSeenRoyalGardenFTUE) ShowRoyalGardenEventFtue();
}

void KVTRoyalGardenScreen::Init() {
    UpdateScreenLayoutValues();
    SyncMoveCounter();
    moveCounter().Init();
    gardenBoardView().Init();
    gardenBoardView().SetOnBoardWonImmediate([this] { OnBoardWonImmediate(); });
    gardenBoardView().SetOnBoardWon([this] { OnBoardWon(); });
    auto* m = Manager::instance();
    if (m && m->activeEvent() && m->completedAllTiers()) {
        uiController_.SetEventCompleteMessageVisible(true, false, {}, true);
        uiController_.HideProgressViews(true);
    }
    UpdateLayout();
    if (m) {
        m->HandleEventBoardViewed();
        if (m->activeEvent()) lastShownGardenIndex = m->currentTierIndex();
    }
}

void KVTRoyalGardenScreen::ShowRoyalGardenEventFtue() {
    auto* m = Manager::instance();
    if (!m) return;
    m->OnFTUEStarted();
    uiController_.buttonsEnabled = false;
    gardenBoardView().SetUpBoardForFTUE();
}

void KVTRoyalGardenScreen::OnFTUEEnded() {
    uiController_.buttonsEnabled = true;
}

void KVTRoyalGardenScreen::DoFirstUpdate() {
    UpdateBackground();
}

void KVTRoyalGardenScreen::UpdateBackground() {
    const auto& v = currentLayoutValues();
    background_->ResizeWithRect(v.worldSpaceCameraRect, v.worldCameraOrthographicSize);
    background_->SetMaterial(IsPortrait() ? portraitBackgroundMaterial_
                                          : landscapeBackgroundMaterial_);
}

void KVTRoyalGardenScreen::DoUpdate(Common::KVTTimeVals timeVals) {
    gardenBoardView().Update(timeVals.deltaRealTime());
    auto* m = Manager::instance();
    auto e = m ? m->activeEvent() : nullptr;
    if (!e) return;
    const std::int64_t seconds =
        e->GetTimeRemainingInEvent().Ticks() / System::TimeSpan::TicksPerSecond;
    uiController_.DoUpdate(seconds, [m] { return m->GetTimeRemainingStringForCurrentEvent(true); });
}

KVTRoyalGardenScreenMetrics KVTRoyalGardenScreen::Metrics() const {
    KVTRoyalGardenScreenMetrics s;
    s.pixelWidth = static_cast<float>(world_.GetScreen().Width());
    s.pixelHeight = static_cast<float>(world_.GetScreen().Height());
    return s;
}

void KVTRoyalGardenScreen::UpdateScreenLayoutValues() {
    const KVTRoyalGardenScreenMetrics s = Metrics();
    const auto& portrait = template_.isTablet ? template_.tabletPortraitLayoutParameters
                                              : template_.phonePortraitLayoutParameters;
    const auto& landscape = template_.isTablet ? template_.tabletLandscapeLayoutParameters
                                               : template_.phoneLandscapeLayoutParameters;
    portraitLayoutValues_ = LayoutForOrientation(portrait, s);
    landscapeLayoutValues_ = LayoutForOrientation(landscape, s);
}

const KVTRoyalGardenScreenLayoutValues& KVTRoyalGardenScreen::currentLayoutValues() const {
    return IsPortrait() ? portraitLayoutValues_ : landscapeLayoutValues_;
}

void KVTRoyalGardenScreen::UpdateLayout() {
    UpdateScreenLayoutValues();
    const auto& v = currentLayoutValues();
    auto camera = v.worldSpaceCameraPosition;
    screenCamera_->GetTransform().SetLocalPosition({camera.x, camera.y, -10.0f});
    screenCamera_->SetOrthographicSize(v.worldCameraOrthographicSize);
    // The board area starts at the world origin: the counter's height, then
    // the board's, centred on the board node.
    boardRoot_->GetTransform().SetLocalPosition(
        {0.0f, -(v.worldSpaceMoveCounterHeight + v.gameBoardRect.height * 0.5f), 0.0f});
    UpdateBackground();
    gardenBoardView().UpdateLayout();
    UpdateMoveCounterPosition();
}

void KVTRoyalGardenScreen::UpdateMoveCounterPosition() {
    const auto* g = gardenBoardView().gameData();
    auto& t = moveCounter().object().GetTransform();
    const auto p = t.LocalPosition();
    t.SetLocalPosition({p.x, g ? static_cast<float>(g->gridHeight) * 0.5f : 4.0f, p.z});
}

bool KVTRoyalGardenScreen::IsOnInterface(Engine::Vector2 point) const {
    const auto& v = currentLayoutValues();
    const KVTRoyalGardenScreenMetrics s = Metrics();
    const float pixelsPerCanvas = s.pixelHeight / s.CanvasHeight();
    const float header = v.totalHeaderSafeAreaHeight * pixelsPerCanvas;
    const float footer = v.footerAreaHeight * pixelsPerCanvas;
    return point.y >= s.pixelHeight - header || point.y < footer;
}

void KVTRoyalGardenScreen::OnTouchStarted(Engine::Vector2 screenPoint) {
    if (inputBlocked || isShowingInfoScreen) return;
    if (tooltip) {
        DismissTooltip();
        return;
    }
    moveCounter().HandleTouchStarted(screenPoint, screenCamera());
    gardenBoardView().OnTouchStarted(screenPoint);
}

void KVTRoyalGardenScreen::OnTouchEnded(Engine::Vector2 screenPoint) {
    moveCounter().HandleTouchEnded(screenPoint, screenCamera());
    gardenBoardView().OnTouchEnded(screenPoint);
}

bool KVTRoyalGardenScreen::TryShowTooltipForTouchInput(const std::string& text) {
    if (tooltip || gardenBoardView().isShowingPointerFTUE()) return false;
    tooltip = text;
    auto* m = Manager::instance();
    if (m) m->gardenServices.PlaySound("royalGardenChestTooltipAppear");
    ShowTooltipView(m ? m->royalGardenDefinition() : nullptr, text);
    return true;
}

void KVTRoyalGardenScreen::ShowTooltipView(const KVTRoyalGardenDefinition* definition,
                                           const std::string& text) {
    auto* ui = PopupSupport::UIManager();
    Engine::UI::RectTransform* root = ui ? ui->GetUiRoot() : nullptr;
    const Engine::UI::Canvas* canvas =
        root ? root->GetObject().Find<Engine::UI::Canvas>() : nullptr;
    Engine::Camera* uiCamera = canvas ? canvas->WorldCamera() : nullptr;
    if (!definition || definition->tooltipPrefab().empty() || !uiCamera) return;
    using Tooltip = KVTRoyalGardenContextualUITooltipController;
    auto* view =
        KVT::UI::InstantiateMultiLayoutUI<Tooltip>(*ui, world_, definition->tooltipPrefab());
    if (!view) return;
    tooltipView = view;
    view->SetText(text);
    // The point above the move counter, from the garden's camera to the canvas's.
    const Engine::Vector3 above = moveCounter().object().GetTransform().Position() +
                                  Engine::Vector3{0, moveCounter().buttonSize.y, 0};
    Engine::Vector3 s = screenCamera().WorldToScreenPoint(above);
    s.z = 0;
    Engine::Vector3 point = uiCamera->ScreenToWorldPoint(s);
    view->SetPositionForWorldPositionAndCanvas(point, *root, KVTTooltipDirection::Dynamic);
    ui->ShowView(view);
}

void KVTRoyalGardenScreen::DismissTooltip() {
    tooltip.reset();
    if (auto* view = dynamic_cast<KVTRoyalGardenContextualUITooltipController*>(tooltipView.Get()))
        view->DismissTooltip();
    tooltipView = nullptr;
}

const KVTRoyalGardenMiniGameData* KVTRoyalGardenScreen::GetCurrentlyShownGarden() const {
    auto* m = Manager::instance();
    auto e = m ? m->activeEvent() : nullptr;
    if (!e) return nullptr;
    if (isViewingActiveGarden) return e->gardenGameData.get();
    return e->GetCompletedGardenDataAtIndex(lastShownGardenIndex).get();
}

// The active garden or a completed one for review; the board is rebuilt with
// the shown garden's size.
void KVTRoyalGardenScreen::TryShowGardenAtIndex(std::int32_t gardenIndex) {
    auto* m = Manager::instance();
    auto e = m ? m->activeEvent() : nullptr;
    if (!e || gardenIndex == lastShownGardenIndex) return;
    const bool active = gardenIndex == e->currentTierIndex;
    if (!active && !e->GetCompletedGardenDataAtIndex(gardenIndex)) return;
    gardenBoardView().EndAllWateringCanEffects();
    gardenBoardView().CancelHintTimer();
    gardenBoardView().CancelHintAnimationSequence();
    DismissTooltip();
    isViewingActiveGarden = active;
    lastShownGardenIndex = gardenIndex;
    gardenBoardView().SyncBoard();
    uiController_.SyncRewardViews(e->currentTierIndex);
    if (active) gardenBoardView().ScheduleHint();
}

void KVTRoyalGardenScreen::SyncMoveCounter() {
    auto* m = Manager::instance();
    const std::int32_t cans = m && m->activeEvent() ? m->GetCurrentWateringCanCount() : 0;
    moveCounter().SetMoveCount(cans);
    uiController_.counterText = moveCounter().label;
}

void KVTRoyalGardenScreen::UpdatePlayButtonForCurrentWateringCanCount() {
    auto* m = Manager::instance();
    uiController_.UpdatePlayButtonGleam(m && m->activeEvent() ? m->GetCurrentWateringCanCount()
                                                              : 0);
}

void KVTRoyalGardenScreen::OnPieceFullyRevealed(const KVTRoyalGardenMiniGamePiece&) {}

void KVTRoyalGardenScreen::SetShowingInfoScreen(bool showing) {
    isShowingInfoScreen = showing;
    if (showing && OnInfoScreenShown) OnInfoScreenShown();
    if (!showing && OnInfoScreenDismissed) OnInfoScreenDismissed();
}

void KVTRoyalGardenScreen::OnBoardWonImmediate() {
    SetInputBlocked(true);
    if (auto* m = Manager::instance()) m->OnBoardWonImmediate();
}

void KVTRoyalGardenScreen::OnBoardWon() {
    gardenBoardView().OnBoardWon([this] { AttemptToCompleteCurrentGarden(); });
}

// After the celebration: the next tier's garden replaces the completed one.
void KVTRoyalGardenScreen::AttemptToCompleteCurrentGarden() {
    auto* m = Manager::instance();
    if (!m || !m->activeEvent()) return;
    m->OnBoardWonAnimationComplete();
    lastShownGardenIndex = m->currentTierIndex();
    isViewingActiveGarden = true;
    uiController_.SyncRewardViews(m->currentTierIndex());
    if (!m->completedAllTiers())
        uiController_.SetEventCompleteMessageVisible(false, false, {}, false);
    gardenBoardView().SyncBoard();
    UpdateMoveCounterPosition();
    SetInputBlocked(false);
}

}  // namespace KVT::Events::RoyalGarden
