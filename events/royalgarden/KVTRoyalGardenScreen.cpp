/*
 * Builds and runs the garden screen: cameras, board, move counter, background and tutorial dimmer
 * hang under one root, with a header view beside them. Showing it goes through Init, a board sync
 * and a switch-on, after which DoUpdate drives board and header. Touches are filtered here before
 * they reach the board, and event state is read afresh from the events manager.
 * isViewingActiveGarden and lastShownGardenIndex decide which garden is on display, so they are
 * set before a sideways transition swaps the board. Callbacks that may outlive the screen check
 * instance() before touching it.
 */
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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "events/framework/KVTEventTexts.h"
#include "events/hub/KVTEventsHubManager.h"
#include "events/royalgarden/KVTRoyalGardenContextualUITooltipController.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenInfoScreenController.h"
#include "events/royalgarden/KVTRoyalGardenPopupSupport.h"
#include "foundations/time/KVTDateTime.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTSequenceTweener.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::RoyalGarden {
namespace {

// Points at the screen constructed last. The constructor sets it as its final step, so nothing
// called during construction finds the half-built screen through instance().
KVTRoyalGardenScreen* s_instance = nullptr;
using Manager = KVTRoyalGardenEventsManager;

}  // namespace

KVTRoyalGardenScreen* KVTRoyalGardenScreen::instance() {
    return s_instance;
}

// Everything is created here except the header, which BuildHeader adds from Init because it needs
// the UI manager. Three cameras draw the screen in order of depth: the garden at 5, the canvas at
// 6 and the foreground at 7. Each is limited to a single layer, so an object put on the wrong
// layer is drawn by the wrong camera or by none of them.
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
    // The mask has one bit per layer: layer 8 gives 256, and the camera then draws that layer
    // alone.
    screenCamera_->SetCullingMask(1u << template_.layer);
    screenCamera_->SetBackgroundColor({0.42f, 0.66f, 0.36f, 1.0f});
    screenCamera_->SetDepth(5);
    boardRoot_ = &world.CreateObject("Board", *root_);
    boardRoot_->SetLayer(template_.layer);
    Engine::Object& cells = world.CreateObject("Cells Parent", *boardRoot_);
    cells.SetLayer(template_.layer);
    Engine::Object& counter = world.CreateObject("Move Counter", *boardRoot_);
    counter.SetLayer(template_.layer);
    // The board view works on the cells node under root_, so it has to be released before root_ is
    // destroyed. The destructor keeps to that order.
    gardenBoardView_ =
        std::make_unique<KVTRoyalGardenBoardView>(*this, cells, template_.boardViewDefinitions);
    KVTRoyalGardenMoveCounter::Look look;
    // An empty path or a texture that fails to load leaves the counter without an icon and the
    // build goes on.
    if (auto t = template_.moveCounterSprite.empty()
                     ? nullptr
                     : world.GetResources().Load<Engine::Texture>(template_.moveCounterSprite))
        look.icon = Engine::Sprite::FromTexture(t, static_cast<float>(t->Width()));
    look.wiggleClip = template_.boardViewDefinitions.GetClip(template_.moveCounterWiggleClip);
    moveCounter_ = std::make_unique<KVTRoyalGardenMoveCounter>(counter, std::move(look));
    Engine::Object& visuals = world.CreateObject("Background", cameraObject);
    visuals.SetLayer(template_.layer);
    background_ = std::make_unique<KVTRoyalGardenScreenBackground>(visuals);
    for (const auto& layer : template_.backgroundLayers) {
        std::optional<Engine::Sprite> sprite;
        // A layer whose texture does not load is still added, without a sprite. The size passed is
        // a quarter of the texture's width, so 512 pixels give 128, where the counter's icon
        // passes its full width.
        if (auto t = world.GetResources().Load<Engine::Texture>(layer.sprite))
            sprite = Engine::Sprite::FromTexture(t, static_cast<float>(t->Width()) / 4.0f);
        background_->AddLayer(sprite, layer.scalingMode);
    }
    // Makes the material for one orientation, or null when the template has none for it. The
    // colour is set first and stands alone if there is no texture.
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
    // The quad exists only when at least one orientation has a material. It starts with the
    // portrait one if there is one, and UpdateBackground later picks by the actual orientation.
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
    Engine::Object& foregroundObject = world.CreateObject("Foreground Camera", cameraObject);
    foregroundObject.SetLayer(template_.layer);
    foregroundCamera_ = &foregroundObject.Add<Engine::Camera>();
    foregroundCamera_->SetOrthographic(true);
    foregroundCamera_->SetCullingMask(1u << FOREGROUND_LAYER_INDEX);
    // Clearing nothing keeps the picture drawn by the cameras of lower depth. With a clear, this
    // camera would wipe out the garden and the canvas.
    foregroundCamera_->SetClearMode(Engine::CameraClear::Nothing);
    foregroundCamera_->SetDepth(7);  // after the screen's canvas
    // The screen's own canvas, seen only by its UI camera (world units are
    // screen pixels), holds the first-time dimmer.
    Engine::Object& uiCameraObject = world.CreateObject("UI Camera", *root_);
    uiCameraObject.SetLayer(SCREEN_UI_LAYER);
    uiCameraObject.GetTransform().SetLocalPosition({0, 0, -100});
    uiCamera_ = &uiCameraObject.Add<Engine::Camera>();
    uiCamera_->SetOrthographic(true);
    uiCamera_->SetCullingMask(1u << SCREEN_UI_LAYER);
    uiCamera_->SetClearMode(Engine::CameraClear::Nothing);
    uiCamera_->SetDepth(6);
    Engine::Object& canvasObject = world.CreateObject("Screen Canvas", *root_);
    canvasObject.SetLayer(SCREEN_UI_LAYER);
    canvasObject.Add<Engine::UI::RectTransform>();
    screenCanvas_ = &canvasObject.Add<Engine::UI::Canvas>();
    screenCanvas_->SetWorldCamera(uiCamera_);
    screenCanvasScaler_ = &canvasObject.Add<Engine::UI::CanvasScaler>();
    screenCanvasScaler_->SetScaleMode(Engine::UI::CanvasScaleMode::ScaleWithScreenSize);
    ftueDimmer_ = &world.CreateObject("FTUE Dimmer", canvasObject);
    ftueDimmer_->SetLayer(SCREEN_UI_LAYER);
    auto& dimmerRect = ftueDimmer_->Add<Engine::UI::RectTransform>();
    // Anchors in opposite corners and a size delta of zero stretch the dimmer over the whole
    // canvas, so it needs no resizing when the screen turns.
    dimmerRect.SetAnchors({0, 0}, {1, 1});
    dimmerRect.SetSizeDelta({0, 0});
    ftueDimmer_->Add<Engine::UI::Image>().SetColor({0, 0, 0, 0.55f});
    ftueDimmer_->SetActive(false);
    s_instance = this;
}

// The order matters. instance() is cleared first, so that the cleanup of a running slide, ended
// below, sees the screen as gone and leaves the board alone. The header is dismissed from the UI
// manager before its object is destroyed, and the board view goes before the root that carries its
// cells.
KVTRoyalGardenScreen::~KVTRoyalGardenScreen() {
    // A newer screen may already have registered itself, and its entry must survive the end of
    // this one.
    if (s_instance == this) s_instance = nullptr;
    if (auto* ui = PopupSupport::UIManager())
        ui->DelHandleScreenSizeChanged -=
            Common::KVTDelegate<>(this, &KVTRoyalGardenScreen::OnScreenSizeChanged);
    CancelCurrentBoardTransitionSequence();
    if (KVTRoyalGardenUIController* header = uiController_.Get()) {
        if (auto* ui = PopupSupport::UIManager()) ui->DismissViewImmediately(header);
        world_.Destroy(header->GetObject());
    }
    OnInfoScreenShown = nullptr;
    OnInfoScreenDismissed = nullptr;
    gardenBoardView_.reset();
    world_.Destroy(*root_);
}

// Init comes first because it builds the header the later steps use. The first-time tutorial is
// left to the header's ShowView callback, so its info screen goes up after the header; with no
// header or no UI manager it starts directly. Either way it runs only while hasSeenRoyalGardenFTUE
// is false.
void KVTRoyalGardenScreen::ShowRoyalGardenScreen() {
    Init();
    gardenBoardView().SyncBoard();
    auto* header = uiController();
    if (header) header->InitBoardPieceProgressViews();
    ToggleScreenImmediately(true);
    if (header) header->SyncRewardViews(true);
    auto* ui = PopupSupport::UIManager();
    if (header && ui) {
        // The callback captures nothing and looks up screen and manager again, since either may be
        // gone by the time it runs.
        ui->ShowView(header, nullptr, [] {
            auto* screen = instance();
            auto* m = Manager::instance();
            if (screen && m && !m->hasSeenRoyalGardenFTUE) screen->StartFirstTimeTutorial();
        });
    } else if (auto* m = Manager::instance(); m && !m->hasSeenRoyalGardenFTUE) {
        StartFirstTimeTutorial();
    }
}

// Cameras, board, canvas and header together, without animation.
void KVTRoyalGardenScreen::ToggleScreenImmediately(bool shown) {
    root_->SetActive(shown);
    screenCamera_->GetObject().SetActive(shown);
    gardenBoardView().SetVisible(shown);
    screenCanvas_->GetObject().SetActive(shown);
    uiCamera_->GetObject().SetActive(shown);
    if (auto* header = uiController()) {
        header->GetObject().SetActive(shown);
        // The alpha is put back to full when hiding as well as when showing, so a value left by a
        // fade does not carry over to the next showing.
        if (auto* g = header->canvasGroup.Get()) g->SetAlpha(1.0f);
    }
    if (shown) OnScreenWasShown();
}

// Init may call this again, but a header that still exists is kept. Without a UI manager or a
// prefab path the screen goes on with no header, which is why the other methods test
// uiController() for null.
void KVTRoyalGardenScreen::BuildHeader() {
    auto* ui = PopupSupport::UIManager();
    if (uiController_ || !ui || template_.headerPrefab.empty()) return;
    uiController_ = KVT::UI::InstantiateMultiLayoutUI<KVTRoyalGardenUIController>(
        *ui, world_, template_.headerPrefab);
    auto* header = uiController_.Get();
    if (!header) return;
    // The handlers hold a bare this. That depends on the destructor destroying the header together
    // with the screen.
    header->SetOnExitButtonPressed([this] { OnExitButtonPressed(); });
    header->SetOnPlayButtonPressed([this] { OnPlayButtonPressed(); });
    header->SetOnBadgeButtonPressed([this] { OnBadgeButtonPressed(); });
    header->SetOnInfoButtonPressed([this] { OnInfoButtonPressed(); });
    header->SetOnSettingsButtonPressed([this] { OnSettingButtonPressed(); });
}

// Brings the parts in line with the event before the screen is switched on. The header is built
// early because later steps use it, and UpdateLayout follows the board's Init because the
// counter's place depends on the grid height. The manager is told of the viewing only when all
// this is done.
void KVTRoyalGardenScreen::Init() {
    UpdateScreenLayoutValues();
    BuildHeader();
    SyncMoveCounter();
    moveCounter().Init();
    ftueDimmer().SetActive(false);
    gardenBoardView().Init();
    gardenBoardView().SetOnBoardWonImmediate([this] { OnBoardWonImmediate(); });
    gardenBoardView().SetOnBoardWon([this] { OnBoardWon(); });
    // Transparent objects sort by height, higher ones behind lower ones: the
    // blossoms of a higher row draw behind those of the row below.
    screenCamera().Settings().transparencySortAxis = Engine::Vector3(0, 1, 0);
    auto* m = Manager::instance();
    auto* header = uiController();
    // With every tier done there is nothing left to reveal, so the completion message takes the
    // place of the progress views.
    if (header && m && m->activeEvent() && m->completedAllTiers()) {
        header->SetEventCompleteMessageVisible(true, false, nullptr, true);
        header->HideProgressViews(true);
    }
    // The destructor removes this handler again, and must name the same object and method for the
    // two to match.
    if (auto* ui = PopupSupport::UIManager())
        ui->DelHandleScreenSizeChanged +=
            Common::KVTDelegate<>(this, &KVTRoyalGardenScreen::OnScreenSizeChanged);
    UpdateLayout();
    if (header) header->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    if (m) {
        m->HandleEventBoardViewed();
        // The index starts at the active garden, so the first request for another one is compared
        // with the right place.
        if (m->activeEvent()) lastShownGardenIndex = m->currentTierIndex();
    }
}

// The first viewing: the info screen, then the pointer on a cell over the dimmer.
void KVTRoyalGardenScreen::StartFirstTimeTutorial() {
    auto* m = Manager::instance();
    if (!m) return;
    m->OnFTUEStarted();
    // Read again after OnFTUEStarted, so that a change it makes to the number of cans shows on the
    // counter.
    SyncMoveCounter();
    // The header buttons stay off until OnFTUEEnded, which keeps the player from leaving the
    // garden in the middle of the tutorial.
    if (auto* header = uiController()) header->SetHeaderButtonsEnabled(false);
    ShowRoyalGardenEventFtue(true, [this] {
        ftueDimmer().SetActive(true);
        gardenBoardView().SetUpBoardForFTUE();
    });
}

// The info screen on the view stack; the callback runs once it has been
// dismissed. Without its template only the sound plays.
void KVTRoyalGardenScreen::ShowRoyalGardenEventFtue(bool isFirstViewing,
                                                    std::function<void()> callback) {
    const auto& hooks = KVTRoyalGardenAudioHooks::Current();
    PopupSupport::PlaySound(isFirstViewing ? hooks.royalGardenInfoScreenShown
                                           : hooks.royalGardenInfoPressed);
    auto* ui = PopupSupport::UIManager();
    // The UI configuration's info-screen path, else the screen template's.
    auto* m = Manager::instance();
    const std::string path =
        m ? m->gardenServices.PathOf(INFO_SCREEN_PATH_ENTRY, template_.infoScreenPrefab)
          : template_.infoScreenPrefab;
    if (!ui || path.empty()) return;
    using Info = KVTRoyalGardenInfoScreenController;
    auto* info = KVT::UI::InstantiateMultiLayoutUI<Info>(*ui, world_, path);
    if (!info) return;
    // While this is set, OnTouchStarted ignores touches. It is set before the listener is called,
    // so a listener that reads it sees the new state.
    isShowingInfoScreen = true;
    if (OnInfoScreenShown) OnInfoScreenShown();
    ui->ShowView(info);
    // The screen may be destroyed before the info screen is dismissed, hence the lookup. The flag
    // drops before the callback runs, so the tutorial step it starts can already take touches, and
    // OnInfoScreenDismissed is told last.
    info->SetDismissCallback([callback = std::move(callback)] {
        auto* screen = instance();
        if (!screen) return;
        screen->isShowingInfoScreen = false;
        if (callback) callback();
        if (screen->OnInfoScreenDismissed) screen->OnInfoScreenDismissed();
    });
}

// Undoes the two things the tutorial imposed on the screen, the dimmer and the disabled header
// buttons.
void KVTRoyalGardenScreen::OnFTUEEnded() {
    ftueDimmer().SetActive(false);
    if (auto* header = uiController()) header->SetHeaderButtonsEnabled(true);
}

void KVTRoyalGardenScreen::DoFirstUpdate() {
    UpdateBackground();
}

// Runs on the first update and at each layout change. The layout values must be current by then,
// since the size comes from them and the material follows the same orientation.
void KVTRoyalGardenScreen::UpdateBackground() {
    const auto& v = currentLayoutValues();
    background_->ResizeWithRect(v.worldSpaceCameraRect, v.worldCameraOrthographicSize);
    background_->SetMaterial(IsPortrait() ? portraitBackgroundMaterial_
                                          : landscapeBackgroundMaterial_);
}

// The board advances by the real-time delta, while the header is given the whole time record.
void KVTRoyalGardenScreen::DoUpdate(Common::KVTTimeVals timeVals) {
    gardenBoardView().Update(timeVals.deltaRealTime());
    if (auto* header = uiController()) header->DoUpdate(timeVals);
}

// The size is read from the world on each call, so a rotation or resize needs no stored copy to be
// refreshed.
KVTRoyalGardenScreenMetrics KVTRoyalGardenScreen::Metrics() const {
    KVTRoyalGardenScreenMetrics s;
    s.pixelWidth = static_cast<float>(world_.GetScreen().Width());
    s.pixelHeight = static_cast<float>(world_.GetScreen().Height());
    return s;
}

// Both orientations are computed in one go from the same metrics, so currentLayoutValues() only
// has to choose. Whatever reads those values needs this to have run since the last change of size.
void KVTRoyalGardenScreen::UpdateScreenLayoutValues() {
    const KVTRoyalGardenScreenMetrics s = Metrics();
    const auto& portrait = template_.isTablet ? template_.tabletPortraitLayoutParameters
                                              : template_.phonePortraitLayoutParameters;
    const auto& landscape = template_.isTablet ? template_.tabletLandscapeLayoutParameters
                                               : template_.phoneLandscapeLayoutParameters;
    portraitLayoutValues_ = LayoutForOrientation(portrait, s);
    landscapeLayoutValues_ = LayoutForOrientation(landscape, s);
}

// The reference points at a member that the next UpdateScreenLayoutValues overwrites, so it must
// not be held across a layout change.
const KVTRoyalGardenScreenLayoutValues& KVTRoyalGardenScreen::currentLayoutValues() const {
    return IsPortrait() ? portraitLayoutValues_ : landscapeLayoutValues_;
}

// A running slide is ended first, which swaps in the garden it was bringing, so the steps below
// start from a settled board. The board node ends up below the origin by the counter's height plus
// half the board's: 1.5 and 8 give a y of -5.5.
void KVTRoyalGardenScreen::UpdateLayout() {
    CancelCurrentBoardTransitionSequence();
    UpdateScreenLayoutValues();
    const auto& v = currentLayoutValues();
    auto camera = v.worldSpaceCameraPosition;
    // Only x and y come from the layout; the depth stays at the -10 given in the constructor.
    screenCamera_->GetTransform().SetLocalPosition({camera.x, camera.y, -10.0f});
    screenCamera_->SetOrthographicSize(v.worldCameraOrthographicSize);
    foregroundCamera_->GetObject().SetActive(true);
    foregroundCamera_->SetOrthographicSize(v.worldCameraOrthographicSize);
    // The board area starts at the world origin: the counter's height, then
    // the board's, centred on the board node.
    boardRoot_->GetTransform().SetLocalPosition(
        {0.0f, -(v.worldSpaceMoveCounterHeight + v.gameBoardRect.height * 0.5f), 0.0f});
    UpdateBackground();
    UpdateUICanvasScaler();
    gardenBoardView().UpdateLayout();
    UpdateMoveCounterPosition();
}

// Portrait matches the reference width, landscape the reference height.
void KVTRoyalGardenScreen::UpdateUICanvasScaler() {
    const bool portrait = IsPortrait();
    screenCanvasScaler_->SetReferenceResolution(portrait ? Engine::Vector2{2048, 2732}
                                                         : Engine::Vector2{2732, 2048});
    // At 0 the canvas scales by width alone, at 1 by height alone. A portrait screen 1024 pixels
    // wide is half the reference 2048, so its scale is 0.5 whatever the height.
    screenCanvasScaler_->SetMatchWidthOrHeight(portrait ? 0.0f : 1.0f);
    screenCanvasScaler_->ForceUpdate();
    // An orthographic size is half the visible height: 2000 pixels give 1000, and the camera then
    // spans 2000 units, one for each pixel.
    uiCamera_->SetOrthographicSize(static_cast<float>(world_.GetScreen().Height()) * 0.5f);
}

// The screen's own layout is renewed before the header hears of the change, the same order as in
// Init.
void KVTRoyalGardenScreen::OnScreenSizeChanged() {
    UpdateLayout();
    if (auto* header = uiController())
        header->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
}

// Sets the counter half the grid's height above the board node and keeps its x and z: 7 rows give
// 3.5. Without game data it falls back to 4, the place for 8 rows.
void KVTRoyalGardenScreen::UpdateMoveCounterPosition() {
    const auto* g = gardenBoardView().gameData();
    auto& t = moveCounter().object().GetTransform();
    const auto p = t.LocalPosition();
    t.SetLocalPosition({p.x, g ? static_cast<float>(g->gridHeight) * 0.5f : 4.0f, p.z});
}

// The displayed header's header and footer areas and its exit and play
// buttons (in landscape the play button stands in a side column), each
// holding its left and bottom edge, through the camera of their canvas.
bool KVTRoyalGardenScreen::IsOnInterface(Engine::Vector2 point) const {
    const KVTRoyalGardenUIController* header = uiController();
    const KVTRoyalGardenScreenHeaderElements* e =
        header ? header->currentlyDisplayedElement : nullptr;
    // With no header layout on display nothing covers the garden, so no point counts as interface.
    if (!e) return false;
    const auto* canvas = e->GetObject().FindInParents<Engine::UI::Canvas>(true);
    for (const Engine::UI::RectTransform* r :
         {e->GetHeaderAreaContainerRectTransform(), e->GetFooterAreaContainerRectTransform(),
          e->GetExitButtonRectTransform(), e->GetPlayButtonRectTransform()}) {
        Engine::Vector2 local;
        // An area absent from this layout, or one the point cannot be projected onto, is passed
        // over and the next one still gets its turn.
        if (!r || !Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                      *r, point, canvas, local))
            continue;
        const Engine::Rect rect = r->GetRect();
        // For a rectangle from 0 to 100 an x of 0 is inside and 100 is outside, so two areas that
        // share an edge do not both claim a point on it.
        if (rect.XMin() <= local.x && local.x < rect.XMax() && rect.YMin() <= local.y &&
            local.y < rect.YMax())
            return true;
    }
    return false;
}

// A touch passes through stages. Blocked input or an open info screen drops it, an open tooltip
// uses it up by closing, then the counter is offered it, and last the board if no other view
// covers the header.
void KVTRoyalGardenScreen::OnTouchStarted(Engine::Vector2 screenPoint) {
    if (inputBlocked || isShowingInfoScreen) return;
    if (tooltip) {
        DismissTooltip();
        return;
    }
    moveCounter().HandleTouchStarted(screenPoint, screenCamera());
    // A view over the header (the reward collection, the settings) keeps
    // the board from watering under it; the first-time pointer's cell is
    // always reachable.
    auto* ui = PopupSupport::UIManager();
    auto* header = uiController();
    // Without a UI manager the board gets the touch. With one, a missing header counts as covered,
    // and only the tutorial pointer lets the touch through.
    const bool headerOnTop =
        !ui ||
        (header && ui->GetTopmostUI() == static_cast<KVT::UI::KVTIPresentableUIView*>(header));
    if (headerOnTop || gardenBoardView().isShowingPointerFTUE())
        gardenBoardView().OnTouchStarted(screenPoint);
}

// Unlike its start, the end of a touch is passed on without any check, so a press begun before
// input was blocked still gets its release.
void KVTRoyalGardenScreen::OnTouchEnded(Engine::Vector2 screenPoint) {
    moveCounter().HandleTouchEnded(screenPoint, screenCamera());
    gardenBoardView().OnTouchEnded(screenPoint);
}

// Returns whether the request was taken up. It is refused while input is blocked, while another
// tooltip is up, while the tutorial pointer is out, and while a completed garden is shown, since
// the board swap hides the counter then.
bool KVTRoyalGardenScreen::TryShowTooltipForTouchInput(const std::string& text) {
    if (inputBlocked || tooltip || !isViewingActiveGarden ||
        gardenBoardView().isShowingPointerFTUE())
        return false;
    // The text doubles as the mark that a tooltip is up: OnTouchStarted and the check above test
    // it and not the view.
    tooltip = text;
    // The spot above the move counter, as the garden's camera shows it.
    const Engine::Vector3 above =
        moveCounter().object().GetTransform().Position() + Engine::Vector3{0, 1, 0};
    const Engine::Vector3 anchor = screenCamera().WorldToScreenPoint(above);
    ShowContextualUITooltipAtScreenPosition(
        {anchor.x, anchor.y}, *screenCanvas_, uiCamera_, text,
        IsPortrait() ? KVTTooltipDirection::Dynamic : KVTTooltipDirection::DownMiddle);
    if (auto* m = Manager::instance())
        m->gardenServices.PlaySound(
            KVTRoyalGardenAudioHooks::Current().royalGardenChestTooltipAppear);
    return true;
}

// The result {0, 0} stands for both a point on the local origin and a failed conversion, so a
// caller cannot tell the two apart.
Engine::Vector2 KVTRoyalGardenScreen::ScreenPointToCanvasPoint(const Engine::UI::Canvas& canvas,
                                                               const Engine::Camera* uiCamera,
                                                               Engine::Vector2 screenPoint) {
    const auto* rect = Engine::UI::RectTransform::Of(canvas.GetObject());
    Engine::Vector2 local;
    if (!rect || !Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     *rect, screenPoint, uiCamera, local))
        return {0, 0};
    return local;
}

// The tooltip hangs under the screen's own canvas, drawn by its UI camera,
// pointing at the spot above the move counter.
void KVTRoyalGardenScreen::ShowContextualUITooltipAtScreenPosition(Engine::Vector2 anchor,
                                                                   Engine::UI::Canvas& canvas,
                                                                   const Engine::Camera* uiCamera,
                                                                   const std::string& text,
                                                                   KVTTooltipDirection direction) {
    auto* ui = PopupSupport::UIManager();
    auto* m = Manager::instance();
    const auto* definition = m ? m->royalGardenDefinition() : nullptr;
    // When no view can be built, the text set by TryShowTooltipForTouchInput stays in place until
    // a touch or a transition clears it.
    if (!ui || !definition || definition->tooltipPrefab().empty()) return;
    using Tooltip = KVTRoyalGardenContextualUITooltipController;
    Engine::Object& canvasObject = canvas.GetObject();
    auto* view = KVT::UI::InstantiateMultiLayoutUI<Tooltip>(
        *ui, world_, definition->tooltipPrefab(), &canvasObject);
    if (!view) return;
    // The UI camera draws a single layer, so the view has to be moved to the canvas's layer to be
    // seen.
    KVTRoyalGardenBoardView::SetLayer(&view->GetObject(), canvasObject.Layer(), true);
    tooltipView = view;
    // The new view's rectangles are laid out first: the tip is placed in
    // world space, and its local position must come from its real parents.
    Engine::UI::Canvas::ForceUpdateCanvases(world_);
    // The anchor takes two steps, from screen to canvas coordinates and from there to world space,
    // where its depth is set to 0.
    const Engine::Vector2 local = ScreenPointToCanvasPoint(canvas, uiCamera, anchor);
    auto* canvasRect = Engine::UI::RectTransform::Of(canvasObject);
    Engine::Vector3 point = canvasObject.GetTransform().TransformPoint({local.x, local.y, 0});
    point.z = 0;
    view->SetPositionForWorldPositionAndCanvas(point, *canvasRect, direction);
    view->SetText(text);
    ui->ShowView(view);
}

// May be called with no tooltip open, as the transition does: the cast of an empty handle gives
// null and nothing happens. Dropping the handle at once keeps a view that is still closing from
// being dismissed twice.
void KVTRoyalGardenScreen::DismissTooltip() {
    tooltip.reset();
    if (auto* view = dynamic_cast<KVTRoyalGardenContextualUITooltipController*>(tooltipView.Get()))
        view->DismissTooltip();
    tooltipView = nullptr;
}

// Returns the live garden or the stored copy of a completed one, and null without an active event.
// The pointer does not own the data, so it should not be kept beyond the immediate use.
const KVTRoyalGardenMiniGameData* KVTRoyalGardenScreen::GetCurrentlyShownGarden() const {
    auto* m = Manager::instance();
    auto e = m ? m->activeEvent() : nullptr;
    if (!e) return nullptr;
    if (isViewingActiveGarden) return e->gardenGameData.get();
    return e->GetCompletedGardenDataAtIndex(lastShownGardenIndex).get();
}

// The active garden or a completed one for review, slid in sideways; the
// board is rebuilt with the shown garden's size.
void KVTRoyalGardenScreen::TryShowGardenAtIndex(std::int32_t g) {
    auto* m = Manager::instance();
    auto e = m ? m->activeEvent() : nullptr;
    if (!e) return;
    const std::int32_t t = e->currentTierIndex;
    // Gardens beyond the current tier cannot be shown, and one slide must end before another
    // begins. A refusal at this point leaves the board's hints and effects as they are.
    if (g > t || currentBoardTransitionTweener) return;
    gardenBoardView().CancelHintTimer();
    gardenBoardView().EndAllWateringCanEffects();
    auto* header = uiController();
    // The way back to the active garden. Flag and index change before the transition, because the
    // swap inside it reads the flag to decide what the header and counter show.
    if (g == t && !isViewingActiveGarden) {
        if (header) header->SetEventCompleteMessageVisible(false, true, nullptr, true);
        isViewingActiveGarden = true;
        lastShownGardenIndex = g;
        PerformNewGameBoardTransitionSequence(true);
        return;
    }
    // If g equals t here, the active garden is already on show. What passes is an earlier tier
    // that is not the one displayed and has stored data.
    if (g >= t || g == lastShownGardenIndex || !e->GetCompletedGardenDataAtIndex(g)) return;
    // The direction follows the index: from 1 to 2 is forward, from 2 to 1 is back. Leaving the
    // active garden counts as back, for example from tier 3 to garden 1, and is also the step that
    // brings up the completed message.
    bool forward = lastShownGardenIndex < g;
    if (isViewingActiveGarden) {
        const std::string text = KVTEventTexts::Get("EVENTS_HUB_COMPLETED");
        if (header) header->SetEventCompleteMessageVisible(true, true, &text, false);
        forward = false;
    }
    isViewingActiveGarden = false;
    lastShownGardenIndex = g;
    PerformNewGameBoardTransitionSequence(forward);
    // Comes after the transition call, because that call has just set up the progress views again.
    if (header) header->HideProgressViews(false);
}

// A stored tweener need not be running, so it is asked. The guards that refuse a second slide test
// only whether one is stored.
bool KVTRoyalGardenScreen::isPerformingBoardTransition() const {
    return currentBoardTransitionTweener && currentBoardTransitionTweener->tweenRunning();
}

// The member is emptied before EndTween, so the cleanup callback finds it cleared and a nested
// call does nothing. The local pointer keeps the tweener alive until it has ended.
void KVTRoyalGardenScreen::CancelCurrentBoardTransitionSequence() {
    if (auto t = std::exchange(currentBoardTransitionTweener, nullptr)) t->EndTween(false, false);
}

// The old garden slides out one camera width, the new one comes in from the
// other side; the board is rebuilt in between.
void KVTRoyalGardenScreen::PerformNewGameBoardTransitionSequence(bool forward) {
    if (currentBoardTransitionTweener) return;
    auto* header = uiController();
    if (header) {
        header->InitBoardPieceProgressViews();
        header->SyncRewardViews(true);
    }
    DismissTooltip();
    // Shared by the slide's callbacks, which run after this function has returned. The flag limits
    // the swap to one run, although both the end of the slide-out and the final cleanup ask for
    // it.
    struct Transition {
        bool boardSwapPerformed = false;
        Engine::Vector3 cameraCenterPos, oldBoardEndOffScreenPos, newBoardStartOffScreenPos,
            newBoardEndSlidePos;
    };
    auto tr = std::make_shared<Transition>();
    Engine::Transform& camera = screenCamera_->GetTransform();
    tr->cameraCenterPos = camera.LocalPosition();
    // The camera moves, not the gardens. Forward, with its centre at 0 and a width of 10, it runs
    // from 0 to 10, jumps to -10 and returns to 0, so both gardens appear to move left.
    const float d = forward ? 1.0f : -1.0f;
    const float w = currentLayoutValues().worldSpaceCameraRect.width;
    tr->oldBoardEndOffScreenPos = tr->cameraCenterPos + Engine::Vector3{d * w, 0, 0};
    tr->newBoardStartOffScreenPos = tr->cameraCenterPos - Engine::Vector3{d * w, 0, 0};
    tr->newBoardEndSlidePos = tr->cameraCenterPos;
    const Engine::Vector3 layoutPos = currentLayoutValues().worldSpaceCameraPosition;
    // If the camera is not where the layout wants it, the slide ends at the layout's x and y and
    // keeps the camera's depth. The distance is compared squared, so 1e-10 stands for 0.00001
    // units.
    const Engine::Vector3 diff = layoutPos - tr->cameraCenterPos;
    if (diff.x * diff.x + diff.y * diff.y + diff.z * diff.z >= 1e-10f)
        tr->newBoardEndSlidePos = {layoutPos.x, layoutPos.y, tr->cameraCenterPos.z};
    // Runs between the two slides, while the camera is a full width off centre, so the rebuild
    // stays out of view. The active garden gets its progress views and counter back; a completed
    // one hides the counter and sets the reward background for its index.
    auto swap = [this, tr] {
        if (tr->boardSwapPerformed || instance() != this) return;
        tr->boardSwapPerformed = true;
        gardenBoardView().SyncBoard();
        auto* h = uiController();
        if (isViewingActiveGarden) {
            if (h) h->ShowProgressViews(true);
            moveCounter().object().SetActive(true);
            if (auto* m = Manager::instance(); m && m->activeEvent())
                lastShownGardenIndex = m->currentTierIndex();
        } else {
            moveCounter().object().SetActive(false);
            if (h) h->SetActiveGardenRewardBackground(lastShownGardenIndex);
        }
        UpdateMoveCounterPosition();
    };
    // Without a manager the default parameters apply. The const reference keeps the temporary
    // alive to the end of the function.
    const auto& p = Manager::instance() ? Manager::instance()->screenAnimationParams()
                                        : KVTRoyalGardenScreenAnimationParameters{};
    // The slides hold a handle and no raw pointer, so a step taken after the camera has been
    // destroyed does nothing.
    Engine::Handle<Engine::Camera> cam(screenCamera_);
    auto slide = [cam](Engine::Vector3 from, Engine::Vector3 to) {
        return [cam, from, to](float f, bool) {
            // Progress outside 0 to 1 is cut off: 1.1 becomes 1, and the camera does not run past
            // its target.
            const float k = std::clamp(f, 0.0f, 1.0f);
            if (Engine::Camera* c = cam.Get())
                c->GetTransform().SetLocalPosition(from + (to - from) * k);
        };
    };
    auto out = std::make_shared<KVT::UI::KVTGenericTweener>(
        slide(tr->cameraCenterPos, tr->oldBoardEndOffScreenPos),
        p.newBoardTransitionSlideOutDuration, 0.0f, p.newBoardTransitionSlideOutEaseType);
    out->startCallbacks.Add([] {
        PopupSupport::PlaySound(KVTRoyalGardenAudioHooks::Current().royalGardenGardenSlideAway);
    });
    out->completeCallbacks.Add(swap);
    // Its delay equals the slide-out's duration, so with 0.4 seconds for the way out the way in
    // begins at 0.4.
    auto in = std::make_shared<KVT::UI::KVTGenericTweener>(
        slide(tr->newBoardStartOffScreenPos, tr->newBoardEndSlidePos),
        p.newBoardTransitionSlideInDuration, p.newBoardTransitionSlideOutDuration,
        p.newBoardTransitionSlideInEaseType);
    auto sequence = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    sequence->AddTweener(out);
    sequence->AddTweener(in);
    auto wrapper = std::make_shared<KVT::UI::KVTSequenceTweener>(sequence, 0.0f);
    // Also when the slide was cancelled (a rotation): the garden it was
    // bringing in is swapped in and the camera put back in place.
    // Nothing once the screen is gone (its destructor ends the slide).
    wrapper->cleanupCallbacks.Add([this, swap, cam](KVT::UI::KVTTweenerBase& t) {
        if (instance() != this) return;
        swap();
        if (Engine::Camera* c = cam.Get()) {
            const auto pos = currentLayoutValues().worldSpaceCameraPosition;
            c->GetTransform().SetLocalPosition({pos.x, pos.y, -10.0f});
        }
        // Clears the member only if it still holds this slide. After a cancel it is already empty,
        // and a newer slide must keep its place.
        if (currentBoardTransitionTweener.get() == &t) currentBoardTransitionTweener.reset();
    });
    // Stored before Start, so that a slide which ends during Start is still cleared by its cleanup
    // and does not block later ones.
    currentBoardTransitionTweener = wrapper;
    wrapper->Start();
}

// Without an active event the counter is set to 0 and does not keep an older number.
void KVTRoyalGardenScreen::SyncMoveCounter() {
    auto* m = Manager::instance();
    const std::int32_t cans = m && m->activeEvent() ? m->GetCurrentWateringCanCount() : 0;
    moveCounter().SetMoveCount(cans);
}

void KVTRoyalGardenScreen::UpdatePlayButtonForCurrentWateringCanCount() {
    if (auto* header = uiController()) header->UpdatePlayButtonGleam();
}

// The header plays its tween once no piece of the same shape index is left covered. If three
// pieces share an index, the first two only update the progress.
void KVTRoyalGardenScreen::OnPieceFullyRevealed(const KVTRoyalGardenMiniGamePiece& piece) {
    auto* header = uiController();
    auto* m = Manager::instance();
    if (!header || !m || !m->activeEvent()) return;
    if (m->gardenGameData()->AreAllPiecesForShapeIndexRevealed(piece.shapeIndex))
        header->PlayProgressViewFullyRevealedTweenForGamePiece(piece);
    header->SyncBoardPieceProgressViews();
}

// A repeated value is not filtered out, so each call notifies the matching listener, after the
// flag has changed.
void KVTRoyalGardenScreen::SetShowingInfoScreen(bool showing) {
    isShowingInfoScreen = showing;
    if (showing && OnInfoScreenShown) OnInfoScreenShown();
    if (!showing && OnInfoScreenDismissed) OnInfoScreenDismissed();
}

// Input blocked here stays blocked through the celebration; the callback in OnBoardWon releases
// it.
void KVTRoyalGardenScreen::OnBoardWonImmediate() {
    SetInputBlocked(true);
    DismissTooltip();
    if (auto* m = Manager::instance()) m->OnBoardWonImmediate();
}

// The celebration, then the collect button.
void KVTRoyalGardenScreen::OnBoardWon() {
    // The play button is off during the celebration and comes back with the collect text. A press
    // on it then goes through AttemptToCompleteCurrentGarden.
    if (auto* header = uiController()) header->SetPlayButtonEnabled(false);
    gardenBoardView().OnBoardWon([this] {
        PopupSupport::PlaySound(
            KVTRoyalGardenAudioHooks::Current().royalGardenCompleteButtonAppears);
        auto* header = uiController();
        if (header) header->SetPlayButtonText(KVTEventTexts::Get("PUZZLE_EVENTS_COLLECT"));
        SetInputBlocked(false);
        if (header) {
            header->SetPlayButtonEnabled(true);
            header->HideProgressViews(false);
        }
    });
}

// The play, exit and badge buttons ask this first, so a finished garden is collected before they
// do anything else. True means the press has been used up and the follow-up comes when the
// animation calls back; false means nothing was changed.
bool KVTRoyalGardenScreen::AttemptToCompleteCurrentGarden() {
    auto* m = Manager::instance();
    auto e = m ? m->activeEvent() : nullptr;
    if (!e || !isViewingActiveGarden || (!e->IsEventCompleted() && !m->IsCurrentGardenCompleted()))
        return false;
    SetInputBlocked(true);
    auto* header = uiController();
    if (header) header->SetPlayButtonEnabled(false);
    // After the last tier no garden is left to slide in, so the final flower leads to the reward
    // collection and the screen closes.
    if (m->completedAllTiers()) {
        // Captures nothing and looks everything up again, because the animation may outlast the
        // screen. Dismissing comes last, as the screen may not exist after it.
        auto done = [] {
            auto* screen = instance();
            if (screen) screen->SetInputBlocked(false);
            if (auto* hub = KVTEventsHubManager::instance()) hub->ShowEventsRewardCollection({});
            if (auto* gm = Manager::instance()) gm->DismissRoyalGardenScreen(false);
        };
        auto* ui = PopupSupport::UIManager();
        Engine::UI::RectTransform* uiRoot = ui ? ui->GetUiRoot() : nullptr;
        // Without a header there is nothing to animate, and the follow-up runs at once so that
        // input is released all the same.
        if (header)
            header->ShowFinalFlowerEarnedAnimation(*e, uiRoot ? &uiRoot->GetObject() : nullptr,
                                                   done);
        else
            done();
        return true;
    }
    // The manager finishes its part before OnRewardsClaimed brings in the next garden and before
    // it is asked for the new button text.
    auto next = [] {
        auto* screen = instance();
        auto* gm = Manager::instance();
        if (!screen || !gm) return;
        gm->OnBoardWonAnimationComplete();
        screen->OnRewardsClaimed();
        auto* h = screen->uiController();
        if (h) h->SetPlayButtonText(gm->GetGardenUIPlayButtonText());
        screen->SetInputBlocked(false);
        if (h) h->SetPlayButtonEnabled(true);
    };
    // The badge is the one below the current tier index: with an index of 3 the sparkle goes to
    // garden 2.
    if (header)
        header->AnimateSparkleToBadge(m->currentTierIndex() - 1, next);
    else
        next();
    return true;
}

// The next tier's garden slides in to replace the completed one.
void KVTRoyalGardenScreen::OnRewardsClaimed() {
    auto* m = Manager::instance();
    if (!m || !m->activeEvent() || m->completedAllTiers()) return;
    if (auto* header = uiController())
        header->SetEventCompleteMessageVisible(false, true, nullptr, true);
    // isViewingActiveGarden is still true here, so the swap shows the new active garden and moves
    // lastShownGardenIndex along with it.
    PerformNewGameBoardTransitionSequence(true);
}

void KVTRoyalGardenScreen::OnPlayButtonPressed() {
    auto* m = Manager::instance();
    // With no active event there is nothing to collect or play, and the press only closes the
    // screen.
    if (!m || !m->activeEvent()) {
        if (m) m->DismissRoyalGardenScreen(true);
        return;
    }
    if (!AttemptToCompleteCurrentGarden()) {
        // The screen closes itself first: with an event deal in progress the
        // play only goes back to that game.
        m->DismissRoyalGardenScreen(false);
        m->OnDealPlayNow();
        if (instance() != this) return;  // the screen is gone with the garden
    }
    if (auto* header = uiController()) header->SetPlayButtonEnabled(false);
}

// On a finished garden the press collects the reward and the screen is not dismissed by this
// handler.
void KVTRoyalGardenScreen::OnExitButtonPressed() {
    if (AttemptToCompleteCurrentGarden()) return;
    if (auto* m = Manager::instance()) m->DismissRoyalGardenScreen(true);
}

// Badges and running watering effects are cleared before the reward collection opens over the
// garden.
void KVTRoyalGardenScreen::OnBadgeButtonPressed() {
    if (AttemptToCompleteCurrentGarden()) return;
    if (auto* header = uiController()) header->RemoveAllBadges();
    gardenBoardView().EndAllWateringCanEffects();
    if (auto* hub = KVTEventsHubManager::instance()) hub->ShowEventsRewardCollection({});
}

void KVTRoyalGardenScreen::OnInfoButtonPressed() {
    gardenBoardView().EndAllWateringCanEffects();
    // The empty callback means nothing follows the dismissal, unlike in the tutorial, and false
    // selects the sound for a pressed button.
    ShowRoyalGardenEventFtue(false, {});
}

// The settings menu is opened through the manager's services and skipped without a manager, while
// the tap sound plays either way.
void KVTRoyalGardenScreen::OnSettingButtonPressed() {
    gardenBoardView().EndAllWateringCanEffects();
    if (auto* m = Manager::instance())
        KVTRoyalGardenServices::Run(m->gardenServices.showSettingsMenu);
    PopupSupport::PlaySound("defaultButtonTapSound");
}

}  // namespace KVT::Events::RoyalGarden
