/*
 * Lays out the shown garden from pooled tiles, borders, flowers, decorations and dirt, and turns
 * taps into watering, reveals, hints and the win celebration. Init has to run before tiles can be
 * generated; SyncBoard then rebuilds tiles, cell objects, positions and cell data in that order.
 * Layout follows the garden the screen shows, while taps and reveals work on the active event's
 * garden, and the two can differ. A tap passes from OnTouchStarted through HitCell to
 * OnGridPosTapped, RevealCellAt and OnPieceFullyRevealed, which reports a won board. Update has to
 * be called regularly, since it advances the celebration, the hint and the hint timer.
 */
#include "events/royalgarden/KVTRoyalGardenBoardView.h"

#include <algorithm>
#include <deque>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "events/framework/KVTEventTexts.h"
#include "events/royalgarden/KVTRoyalGardenAnimatedSprite.h"
#include "events/royalgarden/KVTRoyalGardenAssets.h"
#include "events/royalgarden/KVTRoyalGardenDecorationCellView.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenFlowerCellView.h"
#include "events/royalgarden/KVTRoyalGardenScreen.h"
#include "events/royalgarden/KVTRoyalGardenTapHint.h"
#include "events/royalgarden/KVTRoyalGardenUseWateringCanEffect.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace KVT::Events::RoyalGarden {
namespace {

using Manager = KVTRoyalGardenEventsManager;

// Appends the cell to a name, so "[Fetched]" at x 2, y 3 becomes "[Fetched](2,3)" and can be found
// in the object tree.
std::string CellName(const std::string& base, KVTVector2Int p) {
    return base + "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

}  // namespace

// Stores its arguments and builds nothing; the objects and pools are made in Init. The screen and
// the parent are borrowed and have to outlive the board.
KVTRoyalGardenBoardView::KVTRoyalGardenBoardView(KVTRoyalGardenScreen& screen,
                                                 Engine::Object& cellsParent,
                                                 KVTRoyalGardenBoardViewDefinitions definitions)
    : screen_(screen), cellsParent_(&cellsParent), definitions_(std::move(definitions)) {}

KVTRoyalGardenBoardView::~KVTRoyalGardenBoardView() = default;

// The board is reached through the screen, so this is null whenever there is no screen instance.
KVTRoyalGardenBoardView* KVTRoyalGardenBoardView::instance() {
    auto* s = KVTRoyalGardenScreen::instance();
    return s ? &s->gardenBoardView() : nullptr;
}

// The active event's garden, which taps and reveals change. The pointer is borrowed from the
// event, so methods and late callbacks ask for it again instead of storing it, and have to expect
// null.
KVTRoyalGardenMiniGameData* KVTRoyalGardenBoardView::gameData() const {
    auto* m = Manager::instance();
    auto a = m ? m->activeEvent() : nullptr;
    return a ? a->gardenGameData.get() : nullptr;
}

const KVTRoyalGardenScreenAnimationParameters& KVTRoyalGardenBoardView::animationParameters()
    const {
    // Static because the method returns a reference, which has to stay valid after the call.
    static const KVTRoyalGardenScreenAnimationParameters defaults;
    auto* m = Manager::instance();
    return m ? m->screenAnimationParams() : defaults;
}

const KVTRoyalGardenMiniGameData* KVTRoyalGardenBoardView::ShownGarden() const {
    return screen_.GetCurrentlyShownGarden();
}

std::optional<Engine::Sprite> KVTRoyalGardenBoardView::SpriteAt(const std::string& path) const {
    if (path.empty()) return std::nullopt;
    auto it = sprites_.find(path);
    if (it != sprites_.end()) return it->second;
    std::optional<Engine::Sprite> sprite;
    if (auto t = cellsParent_->GetWorld().GetResources().Load<Engine::Texture>(path))
        sprite = Engine::Sprite::FromTexture(t, static_cast<float>(t->Width()));
    // A failed load is cached as well, as an empty optional, so a missing texture is looked for
    // once and not again on each request.
    sprites_.emplace(path, sprite);
    return sprite;
}

// Loads each template once per path. Callers use the result without a null check, so the loader is
// relied on to give a template for whatever path it gets, including the empty one used for dirt
// when there is no definition.
std::shared_ptr<const KVTRoyalGardenCellTemplate> KVTRoyalGardenBoardView::LoadTemplate(
    const std::string& path) const {
    auto it = templates_.find(path);
    if (it != templates_.end()) return it->second;
    auto t = KVTRoyalGardenAssets::LoadCellTemplate(cellsParent_->GetWorld().GetResources().Root(),
                                                    path, definitions_);
    templates_.emplace(path, t);
    return t;
}

// The returned function captures the board and is handed to the cell views, so they can ask for
// sprites only while the board exists.
KVTRoyalGardenBoardView::View::SpriteSource KVTRoyalGardenBoardView::spriteSource() const {
    return [this](const std::string& path) { return SpriteAt(path); };
}

Engine::Object* KVTRoyalGardenBoardView::tapHintObject() const {
    return tapHint_ ? &tapHint_->GetObject() : nullptr;
}

Engine::Object* KVTRoyalGardenBoardView::celebrationAnimationObject() const {
    return celebrationAnimationController ? &celebrationAnimationController->GetObject() : nullptr;
}

// Takes the parent's layer at creation. A later layer change on the parent does not reach existing
// children by this route, which is why SetLayer below walks down the tree.
Engine::Object& KVTRoyalGardenBoardView::MakeObject(const std::string& name,
                                                    Engine::Object& parent) {
    ++objectsCreated_;
    Engine::Object& o = parent.GetWorld().CreateObject(name, parent);
    o.SetLayer(parent.Layer());
    return o;
}

Engine::Object& KVTRoyalGardenBoardView::Container(const std::string& name, float z) {
    Engine::Object& c = MakeObject(name, *cellsParent_);
    c.GetTransform().SetLocalPosition({0, 0, z});
    return c;
}

// ---------------------------------------------------------------------------
// [SECTION] Layout and rebuilds

void KVTRoyalGardenBoardView::Init() {
    // Both hooks act only during the FTUE: the pointer is taken away while the info screen is up
    // and set again when it is dismissed. They capture the board and live in the screen.
    screen_.OnInfoScreenShown = [this] {
        if (auto* m = Manager::instance(); m && m->isShowingRoyalGardenFTUE) HideTapHintForFTUE();
    };
    screen_.OnInfoScreenDismissed = [this] {
        if (auto* m = Manager::instance(); m && m->isShowingRoyalGardenFTUE) ShowTapHintForFTUE();
    };
    InitializePools();
    // The pointer: its sprite on a child, so that its clip and its place
    // act on different nodes.
    Engine::Object& hint = MakeObject("[Tap Hint]", *cellsParent_);
    Engine::Object& art = MakeObject("Art", hint);
    auto& r = art.Add<Engine::SpriteRenderer>();
    r.SetSprite(SpriteAt(definitions_.tapHintSprite));
    r.SetSortingOrder(6);
    auto& tapAnimation = hint.Add<Engine::Anim::ClipAnimationComponent>();
    tapAnimation.playAutomatically = false;
    if (auto clip = definitions_.GetClip(definitions_.tapHintClip))
        tapAnimation.Player().SetDefaultClip(clip);
    tapHint_ = &hint.Add<KVTRoyalGardenTapHint>(&tapAnimation);
    tapHint_->CancelTapHint();
    CreateCelebrationAnimation();
    // Set last, because generating and clearing tiles return early until the pools are ready.
    isInitialized_ = true;
}

// One node per layer of the burst's template, named after the layer so that
// the clip's tracks reach it; each fades through its animated sprite.
void KVTRoyalGardenBoardView::CreateCelebrationAnimation() {
    Engine::Object& burst = MakeObject("[Celebration Animation]", *cellsParent_);
    const auto tpl = LoadTemplate(definitions_.celebrationAnimation);
    for (const auto& [name, layer] : tpl->layers) {
        Engine::Object& art = MakeObject(name, burst);
        art.GetTransform().SetLocalPosition(layer.position);
        art.GetTransform().SetLocalScale({layer.scale, layer.scale, 1.0f});
        auto& r = art.Add<Engine::SpriteRenderer>();
        r.SetSprite(SpriteAt(layer.sprite));
        r.SetSortingOrder(layer.sortingOrder);
        art.Add<KVTRoyalGardenAnimatedSprite>();
    }
    auto& animation = burst.Add<Engine::Anim::ClipAnimationComponent>();
    animation.playAutomatically = false;
    celebrationAnimationController = &animation;
    gardenCompleteCelebrationAnimClip = tpl->ClipFor("gardenCompleteCelebrationAnimClip");
    // Hidden until the celebration clip's start callback switches it on; the clip's cleanup hides
    // it again.
    burst.SetActive(false);
}

void KVTRoyalGardenBoardView::PlaceCelebrationAnimation() {
    Engine::Object* burst = celebrationAnimationObject();
    if (!burst) return;
    // Centres the burst on the shown grid and scales it by the longer side. A grid of 5 by 4 puts
    // it at x = 2, y = -1.5 with scale 5. The size is read at each celebration because gardens
    // differ in size.
    const KVTVector2Int size = GetShownGridSize();
    const float side = static_cast<float>(std::max(size.x, size.y));
    burst->GetTransform().SetLocalPosition({static_cast<float>(size.x - 1) / 2.0f,
                                            -static_cast<float>(size.y - 1) / 2.0f,
                                            CELEBRATION_Z_POS});
    burst->GetTransform().SetLocalScale({side, side, 1.0f});
}

namespace {

// A tile pool's steps after making an item: named by state, inactive until
// placed, back into its container when returned, destroyed when discarded.
template <typename T>
void InitTilePool(Common::KVTPool<T*>& pool, std::function<T*()> make, const std::string& kind,
                  Engine::Object* container) {
    pool.Init(
        std::move(make),
        [](T*& t) {
            // The object may already be gone, for instance with its parent, so it is destroyed
            // only if it still exists.
            if (t && t->IsAlive()) t->GetWorld().Destroy(t->GetObject());
        },
        [name = "[Fetched " + kind + "]"](T*& t) {
            t->GetObject().SetName(name);
            t->GetObject().SetActive(false);
        },
        [name = "[Pooled " + kind + "]", container](T*& t) {
            t->GetObject().SetName(name);
            t->GetObject().SetActive(false);
            t->GetObject().SetParent(container, false);
        });
}

}  // namespace

void KVTRoyalGardenBoardView::InitializePools() {
    boardTiles_.clear();
    borderTiles_.clear();
    // The containers have to exist before the pools are filled, because the factories parent new
    // items to them.
    boardTileContainer = &Container("[Board Tiles]", TILE_BACKGROUND_Z_POS);
    borderTileContainer = &Container("[Border Tiles]", TILE_BORDER_Z_POS);
    // Looked up once and captured by value, so the tiles made by the pool start with the same
    // sprite.
    const auto tileSprite = SpriteAt(definitions_._boardTilePrefab);
    InitTilePool<KVTRoyalGardenBoardTileView>(
        boardTilePool,
        [this, tileSprite] {
            Engine::Object& o = MakeObject("[Pooled BoardTile]", *boardTileContainer);
            auto& tile = o.Add<KVTRoyalGardenBoardTileView>();
            tile.spriteRenderer = &o.Add<Engine::SpriteRenderer>();
            tile.spriteRenderer->SetSprite(tileSprite);
            tile.spriteRenderer->SetSortingOrder(0);
            o.SetActive(false);
            return &tile;
        },
        "BoardTile", boardTileContainer);
    // The shown size is clamped to MAX_SIDE on both axes, so this is the largest number of tiles a
    // layout can take, and the pool need not grow beyond it.
    boardTilePool.Prepopulate(MAX_SIDE * MAX_SIDE);
    boardTilePool.maxPoolSize = MAX_SIDE * MAX_SIDE;
    InitTilePool<KVTRoyalGardenBorderTileView>(
        borderTilePool,
        [this] {
            Engine::Object& o = MakeObject("[Pooled BorderTile]", *borderTileContainer);
            auto& border = o.Add<KVTRoyalGardenBorderTileView>();
            // The picture sits on a child that starts inactive, so the border's own active state
            // and that of its picture can be changed separately.
            Engine::Object& art = MakeObject("Border", o);
            border.borderSpriteRenderer = &art.Add<Engine::SpriteRenderer>();
            border.borderSpriteRenderer->SetSortingOrder(1);
            art.SetActive(false);
            border.spriteForType = [this](KVTRoyalGardenGridBorderEdgeType type) {
                return SpriteAt(definitions_.GetSpriteForBorderEdgeType(type));
            };
            o.SetActive(false);
            return &border;
        },
        "BorderTile", borderTileContainer);
    // A grid of w by h takes (w + 1) * (h + 1) border tiles, one per cell corner: 49 for 6 by 6.
    borderTilePool.Prepopulate(50);
    objectViewPoolTable.clear();
    dirtContainer = &Container("[Pool (Dirt)]", CELL_VIEW_Z_POS);
    const auto* definition = KVTRoyalGardenDefinition::instance();
    const auto dirtTemplate = LoadTemplate(definition ? definition->dirtCellViewPrefab() : "");
    // Unlike the tile pools, this one switches a view on as soon as it is fetched. The fetch and
    // return steps skip views whose object no longer exists.
    dirtCellViewPool.Init(
        [this, dirtTemplate]() -> View* {
            Engine::Object& o = MakeObject("[New]", *dirtContainer);
            o.SetActive(false);
            View* v = &o.Add<Dirt>(dirtTemplate, spriteSource());
            // Gives the view the way back that ReturnToPool needs. The view holds the pool's
            // address, so the pool must not move while views exist.
            v->SetSourcePool(&dirtCellViewPool);
            v->Init();
            return v;
        },
        [](View*& v) {
            if (v && v->IsAlive()) v->GetWorld().Destroy(v->GetObject());
        },
        [](View*& v) {
            if (!v || !v->IsAlive()) return;
            v->GetObject().SetName("[Fetched]");
            v->GetObject().SetActive(true);
        },
        [this](View*& v) {
            if (!v || !v->IsAlive()) return;
            v->GetObject().SetName("[Pooled]");
            v->GetObject().SetActive(false);
            v->GetObject().SetParent(dirtContainer, false);
        });
}

// One pool per shape (key = shape index) and per decoration (key = 100 +
// decoration index), each with a container of its own, made on first use.
std::string KVTRoyalGardenBoardView::GetCellViewPrefabForShapeIndex(std::int32_t shapeIndex) const {
    const auto* definition = KVTRoyalGardenDefinition::instance();
    return definition ? definition->GetCellViewPrefabForShapeIndex(shapeIndex) : std::string();
}

// Takes the pool key, not the decoration index, and subtracts the offset itself: key 103 asks the
// definition for decoration 3.
std::string KVTRoyalGardenBoardView::GetCellViewPrefabForDecorationIndex(std::int32_t key) const {
    const auto* definition = KVTRoyalGardenDefinition::instance();
    return definition
               ? definition->GetCellViewPrefabForDecorationIndex(key - DECORATION_START_INDEX)
               : std::string();
}

// The key alone tells the kinds apart: 2 is a shape, 103 is a decoration, and a negative key goes
// down the shape route. A missing pool is created here on first use.
KVTRoyalGardenBoardView::View::Pool& KVTRoyalGardenBoardView::PoolFor(std::int32_t key) {
    auto it = objectViewPoolTable.find(key);
    if (it != objectViewPoolTable.end()) return it->second;
    return key >= DECORATION_START_INDEX ? CreateCellViewPoolForDecorationIndex(key)
                                         : CreateCellViewPoolForShapeIndex(key);
}

KVTRoyalGardenBoardView::View::Pool& KVTRoyalGardenBoardView::GetPoolForShapeIndex(
    std::int32_t shapeIndex) {
    return PoolFor(shapeIndex);
}

// Takes the plain decoration index and adds the offset, so 3 becomes key 103 and cannot collide
// with shape 3.
KVTRoyalGardenBoardView::View::Pool& KVTRoyalGardenBoardView::GetPoolForDecorationIndex(
    std::int32_t decorationIndex) {
    return PoolFor(DECORATION_START_INDEX + decorationIndex);
}

KVTRoyalGardenBoardView::View* KVTRoyalGardenBoardView::FetchCellViewForShapeIndex(
    std::int32_t shapeIndex) {
    return GetPoolForShapeIndex(shapeIndex).Fetch();
}

KVTRoyalGardenBoardView::View* KVTRoyalGardenBoardView::FetchCellViewForDecorationIndex(
    std::int32_t decorationIndex) {
    return GetPoolForDecorationIndex(decorationIndex).Fetch();
}

KVTRoyalGardenBoardView::Dirt* KVTRoyalGardenBoardView::FetchDirtCellView() {
    // The pool is typed for the base view, but its factory makes nothing but Dirt, so the cast
    // gives null only if the fetch did.
    return dynamic_cast<Dirt*>(dirtCellViewPool.Fetch());
}

KVTRoyalGardenBoardView::View::Pool& KVTRoyalGardenBoardView::CreateCellViewPoolForShapeIndex(
    std::int32_t key) {
    return CreateCellViewPoolWithIndex(key, GetCellViewPrefabForShapeIndex(key));
}

KVTRoyalGardenBoardView::View::Pool& KVTRoyalGardenBoardView::CreateCellViewPoolForDecorationIndex(
    std::int32_t key) {
    return CreateCellViewPoolWithIndex(key, GetCellViewPrefabForDecorationIndex(key));
}

KVTRoyalGardenBoardView::View::Pool& KVTRoyalGardenBoardView::CreateCellViewPoolWithIndex(
    std::int32_t key, const std::string& templatePath) {
    if (auto it = objectViewPoolTable.find(key); it != objectViewPoolTable.end()) return it->second;
    const bool decoration = key >= DECORATION_START_INDEX;
    const auto viewTemplate = LoadTemplate(templatePath);
    Engine::Object& container =
        Container(key < 0 ? std::string("[Pool (Grass)]") : "[Pool " + std::to_string(key) + "]",
                  CELL_VIEW_Z_POS);
    // The pool's own callbacks and its views keep a reference to this element, so the table must
    // be a map whose elements stay in place when other keys are added.
    auto& pool = objectViewPoolTable[key];
    pool.Init(
        [this, &pool, &container, decoration, viewTemplate]() -> View* {
            Engine::Object& o = MakeObject("[New]", container);
            o.SetActive(false);
            View* v = decoration ? static_cast<View*>(&o.Add<KVTRoyalGardenDecorationCellView>(
                                       viewTemplate, spriteSource()))
                                 : static_cast<View*>(&o.Add<KVTRoyalGardenFlowerCellView>(
                                       viewTemplate, spriteSource()));
            // Set before Init and before the view is first handed out, so ReturnToPool has its
            // pool from the start.
            v->SetSourcePool(&pool);
            v->Init();
            return v;
        },
        [](View*& v) {
            if (v && v->IsAlive()) v->GetWorld().Destroy(v->GetObject());
        },
        [name = viewTemplate->name](View*& v) {
            if (!v || !v->IsAlive()) return;
            v->GetObject().SetName("[Fetched] " + name);
            v->GetObject().SetActive(true);
        },
        [&container](View*& v) {
            if (!v || !v->IsAlive()) return;
            v->GetObject().SetName("[Pooled]");
            v->GetObject().SetActive(false);
            v->GetObject().SetParent(&container, false);
        });
    return pool;
}

// Becoming visible rebuilds the whole board, so changes made to the garden while it was hidden are
// picked up then.
void KVTRoyalGardenBoardView::SetVisible(bool visible) {
    visible_ = visible;
    cellsParent_->SetActive(visible);
    if (visible) SyncBoard();
}

// The order matters: views have to be fetched before they can be placed or given data, and the
// data comes last because it resets the look of views that may have been used for another cell.
void KVTRoyalGardenBoardView::SyncBoard() {
    GenerateBoardTiles();
    ResetAndPopulateBoardObjects();
    PositionAllCells();
    UpdateAllCells();
}

// Stops after fetching the views. Until PositionAllCells and UpdateAllCells have run, reused views
// still carry the place and data of their previous cell.
void KVTRoyalGardenBoardView::GenerateBoardFromCurrentState() {
    GenerateBoardTiles();
    ResetAndPopulateBoardObjects();
}

void KVTRoyalGardenBoardView::ClearBoardTiles() {
    if (!isInitialized_) return;
    // Returned before the maps are cleared, since the maps are the board's record of which tiles
    // are out.
    for (auto& [pos, tile] : boardTiles_) boardTilePool.Return(tile);
    for (auto& [pos, border] : borderTiles_) borderTilePool.Return(border);
    boardTiles_.clear();
    borderTiles_.clear();
}

// Tiles, border masks and the parent's offset all follow the shown
// garden's size, so a completed garden of another size is laid out whole
// while it is reviewed.
void KVTRoyalGardenBoardView::GenerateBoardTiles() {
    if (!isInitialized_) return;
    ClearBoardTiles();
    const KVTVector2Int shown = GetShownGridSize();
    const std::int32_t w = shown.x, h = shown.y;
    auto& t = cellsParent_->GetTransform();
    const float z = t.LocalPosition().z;
    // Moves the parent so that the grid's middle falls on the origin, whatever the size. For 5 by
    // 4 the offset is x = -2, y = 1.5, the exact opposite of the centre used for the burst. The
    // depth is left as it was.
    t.SetLocalPosition(
        {(1.0f - static_cast<float>(w)) * 0.5f, (static_cast<float>(h) - 1.0f) * 0.5f, z});
    for (std::int32_t x = 0; x < w; ++x)
        for (std::int32_t y = 0; y < h; ++y) {
            KVTRoyalGardenBoardTileView* tile = boardTilePool.Fetch();
            boardTiles_[{x, y}] = tile;
            tile->GetTransform().SetLocalPosition(GetCellLocalPositionForGridPosition({x, y}));
            tile->GetObject().SetActive(true);
        }
    auto playable = [&](std::int32_t x, std::int32_t y) {
        return x >= 0 && x < w && y >= 0 && y < h;
    };
    // The border tiles sit on cell corners, not on cells, hence <=: 5 cells in a row have 6
    // corners.
    for (std::int32_t bx = 0; bx <= w; ++bx)
        for (std::int32_t by = 0; by <= h; ++by) {
            // Each bit stands for one of the four cells that meet at the corner: 8 upper left, 4
            // upper right, 2 lower left, 1 lower right. The board's top-left corner gives 1, a
            // corner along the top edge 2 + 1 = 3, and an inner corner 15.
            std::int32_t mask = 0;
            if (playable(bx - 1, by - 1)) mask += 8;
            if (playable(bx, by - 1)) mask += 4;
            if (playable(bx - 1, by)) mask += 2;
            if (playable(bx, by)) mask += 1;
            KVTRoyalGardenBorderTileView* border = borderTilePool.Fetch();
            borderTiles_[{bx, by}] = border;
            // Half a cell up and to the left of cell (bx, by), which is where its corner lies; y
            // is negated because rows run downwards.
            border->GetTransform().SetLocalPosition(
                {static_cast<float>(bx) - 0.5f, 0.5f - static_cast<float>(by), 0.0f});
            border->GetObject().SetActive(true);
            // The mask is cast straight to the enum, so the enum's values have to follow the bits
            // above.
            border->SetBorderEdgeType(static_cast<KVTRoyalGardenGridBorderEdgeType>(mask));
        }
}

// Clamped because the cell arrays hold MAX_SIDE entries per axis. With no garden shown the size is
// 0 by 0, and the cell loops that use it do nothing.
KVTVector2Int KVTRoyalGardenBoardView::GetShownGridSize() const {
    const auto* shown = ShownGarden();
    if (!shown) return {};
    return {std::clamp(shown->gridWidth, 0, MAX_SIDE), std::clamp(shown->gridHeight, 0, MAX_SIDE)};
}

// Forgets the pointers without returning the views to their pools. Call it directly only when the
// views are already back, or they are lost to the board.
void KVTRoyalGardenBoardView::ClearAllCellViews() {
    for (auto& column : cellViews) column.fill(nullptr);
    for (auto& column : dirtCellViews) column.fill(nullptr);
    hasCellViewsBeenCreated = false;
}

// Views go back to their pools first, while the arrays still know them. Clearing also resets
// hasCellViewsBeenCreated, without which PopulateBoardObjects would return at once.
void KVTRoyalGardenBoardView::ResetAndPopulateBoardObjects() {
    for (auto& column : cellViews)
        for (View* v : column)
            if (v) v->ReturnToPool();
    for (auto& column : dirtCellViews)
        for (Dirt* v : column)
            if (v) v->ReturnToPool();
    ClearAllCellViews();
    PopulateBoardObjects();
}

void KVTRoyalGardenBoardView::PopulateBoardObjects() {
    const auto* shown = ShownGarden();
    // A second run would overwrite pointers to views still in use, which could then no longer be
    // returned. The flag prevents that.
    if (!shown || hasCellViewsBeenCreated) return;
    hasCellViewsBeenCreated = true;
    const std::int32_t w = std::min(shown->gridWidth, MAX_SIDE),
                       h = std::min(shown->gridHeight, MAX_SIDE);
    for (std::int32_t x = 0; x < w; ++x)
        for (std::int32_t y = 0; y < h; ++y) {
            const auto piece = shown->GetPieceAtPosition(x, y);
            const auto decoration = shown->GetDecorationAtPosition(x, y);
            if (piece) {
                View* v = FetchCellViewForShapeIndex(piece->shapeIndex);
                // The fetch step sets the name anew, so the coordinates are appended to a fresh
                // name and do not pile up over several uses.
                v->GetObject().SetName(CellName(v->GetObject().Name(), {x, y}));
                cellViews[x][y] = v;
                if (decoration)
                    Common::KVTLogger::LogException(std::runtime_error(Common::FormatComposite(
                        "Royal Garden Board Population: Attempting to place a decoration at "
                        "({0},{1}) "
                        "when a flower already exists there! Skipping placing this decoration!",
                        std::vector<std::string>{std::to_string(x), std::to_string(y)})));
            } else if (decoration) {
                View* v = FetchCellViewForDecorationIndex(decoration->decorationIndex);
                v->GetObject().SetName(CellName(v->GetObject().Name(), {x, y}));
                cellViews[x][y] = v;
            }
            // Dirt covers every cell in range, whether it holds a flower, a decoration or nothing,
            // so a plain cell has a dirt view and a null cell view.
            dirtCellViews[x][y] = FetchDirtCellView();
        }
}

void KVTRoyalGardenBoardView::PositionAllCells() {
    const KVTVector2Int size = GetShownGridSize();
    for (std::int32_t x = 0; x < std::min(size.x, MAX_SIDE); ++x)
        for (std::int32_t y = 0; y < std::min(size.y, MAX_SIDE); ++y) {
            const auto local = GetCellLocalPositionForGridPosition({x, y});
            if (View* v = cellViews[x][y]) v->GetTransform().SetLocalPosition(local);
            if (Dirt* v = dirtCellViews[x][y]) v->GetTransform().SetLocalPosition(local);
        }
}

void KVTRoyalGardenBoardView::UpdateAllCells() {
    const auto* shown = ShownGarden();
    // With no valid garden, or before the views were created, the cells keep their present look.
    if (!shown || !shown->IsValid() || !hasCellViewsBeenCreated) return;
    for (std::int32_t x = 0; x < std::min(shown->gridWidth, MAX_SIDE); ++x)
        for (std::int32_t y = 0; y < std::min(shown->gridHeight, MAX_SIDE); ++y)
            for (View* v : {cellViews[x][y], static_cast<View*>(dirtCellViews[x][y])})
                if (v) {
                    // The data comes first, so that the reset draws the new cell and not the one
                    // the pooled view showed before.
                    v->UpdateCellData({x, y});
                    v->ResetVisualState();
                }
}

// The active garden's size, unclamped, in contrast to GetShownGridSize. Loops that index the cell
// arrays with it have to apply MAX_SIDE themselves.
KVTVector2Int KVTRoyalGardenBoardView::GetCurrentGridSize() const {
    const auto* g = gameData();
    return g ? KVTVector2Int{g->gridWidth, g->gridHeight} : KVTVector2Int{};
}

bool KVTRoyalGardenBoardView::PositionAppearsPlayable(std::int32_t x, std::int32_t y) const {
    const KVTVector2Int s = GetCurrentGridSize();
    return x >= 0 && x < s.x && y >= 0 && y < s.y;
}

// Depends on the parent's offset, so it gives the final place only after GenerateBoardTiles has
// run for the current garden.
Engine::Vector3 KVTRoyalGardenBoardView::GetWorldPositionForGridPosition(KVTVector2Int pos) const {
    return cellsParent_->GetTransform().TransformPoint(GetCellLocalPositionForGridPosition(pos));
}

// Counts covered cells whatever they hold, so the number can be above zero although every flower
// piece is revealed.
std::int32_t KVTRoyalGardenBoardView::GetNumIncompleteCells() const {
    const auto* g = gameData();
    return g ? g->revealedSpots.GetValueCount(false) : 0;
}

Engine::Object* KVTRoyalGardenBoardView::boardTileAt(KVTVector2Int p) const {
    auto it = boardTiles_.find(p);
    return it == boardTiles_.end() ? nullptr : &it->second->GetObject();
}

void KVTRoyalGardenBoardView::Update(float dt) {
    if (gameWonCelebrationSequence) gameWonCelebrationSequence->Update(dt);
    // Piece sequences are not advanced here; finished ones are only dropped from the list that
    // keeps them alive.
    std::erase_if(pieceSequences_, [](const auto& s) { return !s->isPlaying(); });
    if (hintSequence) hintSequence->Update(dt);
    if (hintTimer) {
        *hintTimer -= dt;
        if (*hintTimer <= 0.0f) {
            // Cleared before the hint starts, because the hint's cleanup schedules the next wait.
            // Clearing afterwards could wipe out a timer that had just been set.
            hintTimer.reset();
            PerformHintAnimationSequence({});
        }
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Touches and watering

void KVTRoyalGardenBoardView::ShowTooltip(const char* key) {
    screen_.TryShowTooltipForTouchInput(KVTEventTexts::Get(key));
}

void KVTRoyalGardenBoardView::OnTouchStarted(Engine::Vector2 screenPosition) {
    auto* g = gameData();
    auto* m = Manager::instance();
    // Touches do nothing while another garden is viewed, before the views exist, after the last
    // piece is revealed and during a board transition.
    if (!g || !m || !m->activeEvent() || !screen_.isViewingActiveGarden ||
        !hasCellViewsBeenCreated || g->AreAllPiecesRevealed() ||
        screen_.isPerformingBoardTransition())
        return;
    // An accepted touch ends the waiting or running hint, wherever it lands; OnTouchEnded starts
    // the wait again.
    CancelHintTimer();
    CancelHintAnimationSequence();
    const Engine::Vector3 p =
        screen_.screenCamera().ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    if (const auto cell = HitCell(p)) {
        OnGridPosTapped(*cell);
        return;
    }
    // Reached only when no cell was hit. Touches on the interface or the move counter get no
    // tooltip from the board.
    if (screen_.IsOnInterface(screenPosition) ||
        screen_.moveCounter().DoesMoveCounterButtonContainScreenPoint(screenPosition,
                                                                      screen_.screenCamera()))
        return;
    ShowTooltip(m->activeEvent()->unusedWateringCans < 1 ? "ROYAL_GARDEN_TOOLTIP_OUT_OF_CANS"
                                                         : "ROYAL_GARDEN_TOOLTIP_BORDER_TAPPED");
}

// Each cell's hit square holds its left and bottom edge, not its right and
// top edge, in world units whatever the parent's scale.
std::optional<KVTVector2Int> KVTRoyalGardenBoardView::HitCell(Engine::Vector3 p) const {
    const auto* g = gameData();
    if (!g) return std::nullopt;
    for (std::int32_t x = 0; x < g->gridWidth; ++x)
        for (std::int32_t y = 0; y < g->gridHeight; ++y) {
            const Engine::Vector3 c = GetWorldPositionForGridPosition({x, y});
            // The half-open test gives a shared edge to exactly one cell: between centres at x = 2
            // and x = 3, a touch at 2.5 belongs to the one at 3.
            if (c.y - 0.5f <= p.y && p.y < c.y + 0.5f && c.x - 0.5f <= p.x && p.x < c.x + 0.5f)
                return KVTVector2Int{x, y};
        }
    return std::nullopt;
}

void KVTRoyalGardenBoardView::OnTouchEnded(Engine::Vector2) {
    ScheduleHint();
}

void KVTRoyalGardenBoardView::OnGridPosTapped(KVTVector2Int pos) {
    auto* m = Manager::instance();
    auto e = m ? m->activeEvent() : nullptr;
    auto* g = gameData();
    if (!e || !g) return;
    View* cell = cellViewAt(pos);
    Dirt* dirt = dirtViewAt(pos);
    // While the pointer is shown, only the cell it points at reacts; other taps end here and cost
    // nothing.
    if (isShowingPointerFTUE() && cell != ftueCellView) return;
    if (tapHint_) tapHint_->CancelTapHint();
    // Once all pieces are revealed, cells still covered count as done too, so no can is spent on
    // them.
    const bool done = g->IsRevealed(pos.x, pos.y) || g->AreAllPiecesRevealed();
    const std::int32_t cans = e->unusedWateringCans;
    if (done) {
        // On a finished cell a flower answers with a tooltip alone. Other cells, decorations
        // included, fall through to the dirt, which also plays its invalid tap tween.
        if (dynamic_cast<KVTRoyalGardenFlowerCellView*>(cell)) {
            ShowTooltip(cans < 1 ? "ROYAL_GARDEN_TOOLTIP_OUT_OF_CANS"
                                 : "ROYAL_GARDEN_TOOLTIP_BORDER_TAPPED");
        } else if (dirt) {
            dirt->PerformInvalidTapTween(0.0f);
            ShowTooltip(cans < 1 ? "ROYAL_GARDEN_TOOLTIP_OUT_OF_CANS"
                                 : "ROYAL_GARDEN_TOOLTIP_CLEARED_DIRT_TILE_TAPPED");
        }
    }
    // The counter wiggles even for a finished cell, but that cell has had its tooltip above, so
    // the message here is kept for covered ones.
    if (cans == 0) {
        if (auto wiggle = screen_.moveCounter().GetMoveCounterWiggle(0.0f, nullptr))
            wiggle->Start();
        if (!done && m->IsEventActive() && dirt) ShowTooltip("ROYAL_GARDEN_TOOLTIP_OUT_OF_CANS");
    }
    // Past this point a can is spent. With 3 cans, a covered cell leaves 2, while a finished cell
    // leaves 3.
    if (done || cans <= 0) return;
    e->unusedWateringCans = cans - 1;
    // The counter and the play button are updated after the new count is stored, so that they show
    // it.
    screen_.SyncMoveCounter();
    screen_.UpdatePlayButtonForCurrentWateringCanCount();
    m->SyncNumWateringCansSeenCollected();
    m->OnWateringCanSpent();
    // The effect is decoration only: the reveal below does not wait for it, and without an effect
    // instance the tap still counts.
    if (Effect* effect = Effect::FetchEffectInstance()) {
        effect->PlayEffect(
            dirt ? dirt->GetTransform().Position() : GetWorldPositionForGridPosition(pos), {});
        // An effect without a clip has finished (and gone back) already.
        if (!effect->isEffectInPool) activeWateringCanEffects.push_back(effect);
    }
    if (!g->IsRevealed(pos.x, pos.y)) {
        RevealCellAt(pos);
        // Decorations and empty cells have no piece and end here. A piece covering 3 cells is
        // reported on the tap that uncovers the third.
        const auto piece = g->GetPieceAtPosition(pos.x, pos.y);
        if (piece && g->IsPieceFullyRevealed(piece.get())) OnPieceFullyRevealed(*piece);
    }
    if (e->totalCansUsedCurrentEvent > 0) {
        e->MarkEventAttempted();
        e->SetEventProgress(e->currentTierIndex);
    }
    // The pointer ends with the first can spent on its cell. It is hidden first, which lifts the
    // tap restriction, then the manager is told and the idle hint may begin.
    if (isShowingPointerFTUE()) {
        HideTapHintForFTUE();
        m->OnFTUEEnded();
        ScheduleHint();
    }
}

void KVTRoyalGardenBoardView::RevealCellAt(KVTVector2Int pos) {
    auto* g = gameData();
    // Positions outside the grid and cells already revealed are ignored, so a repeated call plays
    // no second tween.
    if (!g || !g->revealedSpots.Contains(pos.x, pos.y) || g->IsRevealed(pos.x, pos.y)) return;
    // The state changes before the tweens start, so code they run already sees the cell as
    // revealed.
    g->revealedSpots.Set(pos.x, pos.y, true);
    // Decorations do not react to watering; they get their tween in the win celebration. The dirt
    // on their cell clears as usual.
    if (View* v = cellViewAt(pos); v && !dynamic_cast<KVTRoyalGardenDecorationCellView*>(v))
        v->PerformRevealTween(0.0f);
    if (Dirt* v = dirtViewAt(pos)) v->PerformRevealTween(0.0f);
}

// Uncovers the active garden without spending cans. It does not go through OnPieceFullyRevealed,
// so the callbacks for a won board are not run from here.
void KVTRoyalGardenBoardView::RevealAllCells() {
    const KVTVector2Int s = GetCurrentGridSize();
    for (std::int32_t x = 0; x < s.x; ++x)
        for (std::int32_t y = 0; y < s.y; ++y) RevealCellAt({x, y});
}

void KVTRoyalGardenBoardView::OnPieceFullyRevealed(const KVTRoyalGardenMiniGamePiece& piece) {
    auto* g = gameData();
    // A win is reported twice: onBoardWonImmediate at once, before the last piece's animation, and
    // onBoardWon when that animation has completed.
    if (g && g->AreAllPiecesRevealed() && !isCelebratingGameWonSequence() && onBoardWonImmediate)
        onBoardWonImmediate();
    PerformPieceEntirelyRevealedAnimation(piece, [this] {
        // Tested again because the animation ends later. If two pieces finish close together, both
        // may find the board complete; the celebration check holds back the second once the first
        // has started it.
        auto* board = gameData();
        if (board && board->AreAllPiecesRevealed() && !isCelebratingGameWonSequence()) {
            if (auto* m = Manager::instance())
                m->gardenServices.PlaySound(
                    KVTRoyalGardenAudioHooks::Current().royalGardenGardenTierComplete);
            if (onBoardWon) onBoardWon();
        }
    });
    // The screen hears about the piece right after its animation is started, not at its end.
    screen_.OnPieceFullyRevealed(piece);
}

void KVTRoyalGardenBoardView::WateringCanEffectFinished(const Effect* effect) {
    std::erase(activeWateringCanEffects, effect);
}

// Last first; each effect's clean-up then finds itself gone from the list.
void KVTRoyalGardenBoardView::EndAllWateringCanEffects() {
    for (std::size_t i = activeWateringCanEffects.size(); i-- > 0;) {
        // Ending a tween can remove entries from the list, so the bound is checked again. With 3
        // effects, ending index 2 leaves 2 and the loop goes on at index 1; if more have gone, the
        // stale indexes are skipped.
        if (i >= activeWateringCanEffects.size()) continue;
        Effect* e = activeWateringCanEffects[i];
        if (e && e->IsAlive() && e->animTweener) e->animTweener->EndTween(true, true);
    }
    activeWateringCanEffects.clear();
}

// ---------------------------------------------------------------------------
// [SECTION] Celebration, idle hint and first-time pointer

std::vector<KVTRoyalGardenBoardView::View*> KVTRoyalGardenBoardView::GetCellViewsForPiece(
    const KVTRoyalGardenMiniGamePiece& piece) const {
    // Matches by the piece's address, not its shape, so two pieces of the same shape are kept
    // apart.
    std::vector<View*> list;
    for (const auto& column : cellViews)
        for (View* v : column)
            if (auto* f = dynamic_cast<KVTRoyalGardenFlowerCellView*>(v);
                f && f->gamePiece() == &piece)
                list.push_back(v);
    return list;
}

// The piece's flowers play their piece-complete clips together; the
// sequence is kept only so that its tweeners can reach it.
void KVTRoyalGardenBoardView::PerformPieceEntirelyRevealedAnimation(
    const KVTRoyalGardenMiniGamePiece& piece, Action onComplete) {
    auto s = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    for (View* v : GetCellViewsForPiece(piece))
        if (auto t = static_cast<KVTRoyalGardenFlowerCellView*>(v)->GetPieceCompletedTween(0.0f))
            s->AddTweener(t);
    s->onSequenceStarted.Add([] {
        if (auto* m = Manager::instance())
            m->gardenServices.PlaySound(
                KVTRoyalGardenAudioHooks::Current().royalGardenFlowerShapeComplete);
    });
    // The two flags are ignored, so onComplete runs however the sequence reports its completion.
    s->onSequenceCompleted = [onComplete = std::move(onComplete)](bool, bool) {
        if (onComplete) onComplete();
    };
    // Stored before the start, so the list owns the sequence while it plays; Update drops it once
    // it has stopped.
    pieceSequences_.push_back(s);
    s->StartSequence();
}

namespace {

// The tween joins the celebration: started with it, and the sequence lasts
// at least until it ends.
void AddToSequence(KVTRoyalGardenTimeline& s,
                   std::vector<KVTRoyalGardenCellViewBase::Tween>& tweens,
                   KVTRoyalGardenCellViewBase::Tween t) {
    if (!t) return;
    // A tween with delay 0.4 and duration 0.6 keeps the sequence going until at least 1.0. Missing
    // tweens are skipped above, so callers can pass a result on unchecked.
    s.AddDelay(t->delay + t->duration);
    tweens.push_back(std::move(t));
}

}  // namespace

void KVTRoyalGardenBoardView::PerformAllPiecesEntirelyRevealedAnimation(Action onComplete) {
    auto* g = gameData();
    if (!g) return;
    // The whole celebration is planned here before anything plays. The phases are weeds, bloom,
    // decorations, paths, flower pot and final effect, and d1 to d4 carry the latest start time of
    // one phase into the next.
    const auto& params = animationParameters();
    const auto* definition = KVTRoyalGardenDefinition::instance();
    auto s = std::make_unique<KVTRoyalGardenTimeline>();
    std::vector<View::Tween> tweens;
    const std::int32_t W = std::min(g->gridWidth, MAX_SIDE), H = std::min(g->gridHeight, MAX_SIDE);
    auto isDecoration = [](View* v) {
        return dynamic_cast<KVTRoyalGardenDecorationCellView*>(v) != nullptr;
    };
    // Weed clearing in square waves from the top-left corner.
    float d1 = 0.0f;
    for (std::int32_t x = 0; x < W; ++x)
        for (std::int32_t y = 0; y < H; ++y) {
            // Cells with the same larger coordinate start together: at an interval of 0.1, cells
            // (2,0), (2,1) and (1,2) start at 0.2.
            const float t = params.gameWonClearWeedsInterval * static_cast<float>(std::max(x, y));
            d1 = std::max(d1, t);
            View* cell = cellViews[x][y];
            Dirt* dirt = dirtCellViews[x][y];
            // Weeds are cleared only from covered cells without a flower; cells watered before
            // have lost theirs already.
            if ((!cell || isDecoration(cell)) && dirt && !g->IsRevealed(x, y))
                AddToSequence(*s, tweens, dirt->GetClearWeedsTween(t));
            // Has to follow the test above, which needs the old state. The flag is set directly
            // because RevealCellAt would also play the single-cell reveal tweens.
            g->revealedSpots.Set(x, y, true);
        }
    // On a 5 by 5 board with interval 0.1 and end delay 0.3, the last wave starts at 0.4 and the
    // bloom begins at 0.7.
    const float t1 = d1 + params.gameWonClearWeedsPhaseEndDelay;
    s->AddDelay(t1);
    // Bloom; decorations by kind and path tiles are collected on the way.
    float d2 = t1;
    std::map<std::int32_t, std::vector<View*>> decorationsByIndex;
    std::vector<View*> paths;
    std::array<std::array<View*, MAX_SIDE>, MAX_SIDE> pathGrid{};
    for (std::int32_t x = 0; x < W; ++x)
        for (std::int32_t y = 0; y < H; ++y) {
            const float t =
                t1 + params.gameWonGrassRevealInterval * static_cast<float>(std::max(x, y));
            d2 = std::max(d2, t);
            View* cell = cellViews[x][y];
            bool isPath = false;
            if (cell && !isDecoration(cell)) {
                // Flowers bloom in this second wave; decorations are only sorted here, since their
                // start depends on when the wave ends.
                AddToSequence(*s, tweens, cell->GetBoardCompletedTween(t));
            } else if (cell) {
                const auto d = g->GetDecorationAtPosition(x, y);
                const auto* config =
                    d && definition
                        ? definition->GetConfigDataForDecorationIndex(d->decorationIndex)
                        : nullptr;
                if (config &&
                    config->groupID == KVTRoyalGardenDefinition::PATH_DECORATION_GROUP_ID) {
                    isPath = true;
                    // The list holds path tiles not yet walked, while the grid finds a tile by
                    // position. Both are needed for the search below.
                    paths.push_back(cell);
                    pathGrid[x][y] = cell;
                } else {
                    // Decorations without data share the key -1. The map is ordered, so kinds
                    // later appear by ascending index.
                    decorationsByIndex[d ? d->decorationIndex : -1].push_back(cell);
                }
            }
            // Dirt under a path tile is left out of the bloom wave and gets no completion tween
            // here.
            if (Dirt* dirt = dirtCellViews[x][y]; dirt && !isPath)
                AddToSequence(*s, tweens, dirt->GetBoardCompletedTween(t));
        }
    s->AddDelay(d2);
    float d3 = d2;
    std::int32_t i = 0;
    for (auto& [index, views] : decorationsByIndex) {
        // Kinds follow each other, while the items of one kind appear together. Indexes 1, 4 and 7
        // at an interval of 0.2 start at d2, d2 + 0.2 and d2 + 0.4, so gaps between indexes cost
        // no time.
        const float t = d2 + params.gameWonDecorationRevealInterval * static_cast<float>(i++);
        d3 = std::max(d3, t);
        for (View* v : views) AddToSequence(*s, tweens, v->GetBoardCompletedTween(t));
    }
    s->AddDelay(d3);
    // Paths: bottom-most groups first, each walked breadth-first in layers.
    const float p = d3 + params.gameWonPathRevealInterval;
    // Stays at d3 when there are no path tiles, so the flower pot does not wait for a phase that
    // is not there.
    float d4 = d3;
    while (!paths.empty()) {
        // Picks the largest y, which is the lowest row, then the smallest x: of (3,5), (1,5) and
        // (2,4) it takes (1,5).
        View* start = *std::min_element(paths.begin(), paths.end(), [](View* a, View* b) {
            return a->gridPos().y != b->gridPos().y ? a->gridPos().y > b->gridPos().y
                                                    : a->gridPos().x < b->gridPos().x;
        });
        // Each unconnected group starts at the same time p, so separate paths grow side by side
        // and not one after the other.
        std::deque<std::pair<KVTVector2Int, float>> queue{{start->gridPos(), p}};
        std::erase(paths, start);
        while (!queue.empty()) {
            const auto [pos, delay] = queue.front();
            queue.pop_front();
            View* v = pathGrid[pos.x][pos.y];
            AddToSequence(*s, tweens, v->GetBoardCompletedTween(delay));
            d4 = std::max(d4, delay);
            for (const KVTVector2Int n : GetOrthogonalNeighborsOf(pos)) {
                // Neighbours may lie off the board and must not be used to index the grid.
                if (n.x < 0 || n.y < 0 || n.x >= W || n.y >= H) continue;
                View* nv = pathGrid[n.x][n.y];
                if (!nv || std::find(paths.begin(), paths.end(), nv) == paths.end()) continue;
                // Removed when queued, not when walked, so a tile reachable from two sides is
                // queued once and gets one tween. Its start is one interval after the tile that
                // led to it.
                std::erase(paths, nv);
                queue.push_back({n, delay + params.gameWonPathRevealInterval});
            }
        }
    }
    // With d4 = 3, a growth delay of 0.5, a duration of 1 and an effect delay of 0.25, the pot
    // grows at 3.5 and the final effect starts at 4.75.
    flowerPotGrowthStart_ = d4 + params.flowerPotGrowthDelay;
    finalEffectStart_ = flowerPotGrowthStart_ + params.flowerPotGrowthDuration +
                        params.gameWonFinalCelebrationEffectStartDelay;
    // The tier is read when the pot grows, not while planning. Tier 3 grows the flower of garden
    // 2, and the lower limit keeps tier 0 at garden 0.
    s->Add(flowerPotGrowthStart_, [this] {
        auto* m = Manager::instance();
        auto* header = screen_.uiController();
        if (header && m && m->activeEvent())
            header->GrowFlowerForGardenIndex(std::max(0, m->currentTierIndex() - 1));
    });
    s->AddDelay(flowerPotGrowthStart_ + params.flowerPotGrowthDuration);
    // The final effect: the burst's clip once, its object shown only while
    // the clip plays. The message comes with it, and without a clip alone.
    if (celebrationAnimationController && gardenCompleteCelebrationAnimClip) {
        PlaceCelebrationAnimation();
        auto clip = KVT::UI::KVTClipAnimationTweener::GetPooledTween(
            celebrationAnimationController, gardenCompleteCelebrationAnimClip, finalEffectStart_);
        if (clip) {
            // The callbacks hold a handle, because the burst's object may be gone by the time the
            // clip starts or is cleaned up.
            Engine::Handle<Engine::Object> burst(celebrationAnimationObject());
            clip->startCallbacks.Add([burst] {
                if (auto* o = burst.Get()) o->SetActive(true);
            });
            clip->cleanupCallbacks.Add([burst](KVT::UI::KVTTweenerBase&) {
                if (auto* o = burst.Get()) o->SetActive(false);
            });
            AddToSequence(*s, tweens, clip);
        }
    }
    s->Add(finalEffectStart_, [this] { FinalCelebrationMessage(); });
    // Every tween starts with the sequence and waits out its delay.
    s->Add(0.0f, [tweens = std::move(tweens)] {
        for (const auto& t : tweens) t->Start();
    });
    // The flag is ignored, so onComplete runs after a cancelled celebration as well as a finished
    // one.
    s->SetCleanup([this, onComplete = std::move(onComplete)](bool) {
        if (onComplete) onComplete();
    });
    // Stored before Start, so anything that runs at once already finds the new sequence in the
    // member.
    gameWonCelebrationSequence = std::move(s);
    gameWonCelebrationSequence->Start();
}

void KVTRoyalGardenBoardView::FinalCelebrationMessage() {
    auto* m = Manager::instance();
    auto* header = screen_.uiController();
    if (!header) return;
    // The progress badges are hidden before the message is shown.
    header->HideProgressViews(true);
    if (m && m->activeEvent() && m->completedAllTiers()) {
        header->SetEventCompleteMessageVisible(true, true, nullptr, true);
    } else {
        // Used when tiers remain or no event is active. The header gets a pointer to this local
        // string, so it has to take what it needs during the call.
        const std::string text = KVTEventTexts::Get("EVENTS_HUB_COMPLETED");
        header->SetEventCompleteMessageVisible(true, true, &text, false);
    }
}

void KVTRoyalGardenBoardView::ScheduleHint() {
    auto* m = Manager::instance();
    auto e = m ? m->activeEvent() : nullptr;
    auto* g = gameData();
    // No hint is scheduled when the player could not act on it: no cans, nothing left to reveal,
    // another garden in view or the celebration running.
    if (!e || !g || !screen_.isViewingActiveGarden || e->unusedWateringCans < 1 ||
        g->AreAllPiecesRevealed() || isCelebratingGameWonSequence())
        return;
    CancelHintTimer();
    hintTimer = SECONDS_TO_WAIT_BEFORE_TRIGGERING_HINT;
}

void KVTRoyalGardenBoardView::CancelHintAnimationSequence() {
    // Cancelling ends in the cleanup set by PerformHintAnimationSequence, which works with
    // hintedViews_, so that list must still describe this hint.
    if (hintSequence && hintSequence->IsPlaying()) hintSequence->Cancel();
    hintSequence.reset();
}

void KVTRoyalGardenBoardView::PerformHintAnimationSequence(Action onComplete) {
    auto* g = gameData();
    if (!g) return;
    hintSequence = std::make_unique<KVTRoyalGardenTimeline>();
    hintedViews_.clear();
    std::vector<View::Tween> tweens;
    const KVTVector2Int s = GetCurrentGridSize();
    for (std::int32_t x = 0; x < std::min(s.x, MAX_SIDE); ++x)
        for (std::int32_t y = 0; y < std::min(s.y, MAX_SIDE); ++y)
            if (Dirt* dirt = dirtCellViews[x][y]; dirt && !g->IsRevealed(x, y)) {
                AddToSequence(*hintSequence, tweens, dirt->GetHintTween(0.0f));
                hintedViews_.push_back(dirt);
            }
    hintSequence->Add(0.0f, [tweens = std::move(tweens)] {
        for (const auto& t : tweens) t->Start();
    });
    hintSequence->SetCleanup([this, onComplete = std::move(onComplete)](bool cancelled) {
        // The tweens run on their own once started, so cancelling the sequence does not stop them.
        // The views remembered in hintedViews_ are told to end them one by one.
        if (cancelled)
            for (Dirt* v : hintedViews_) v->CancelCurrentStateTween();
        if (onComplete) onComplete();
        // Runs after a finished and a cancelled hint alike, so hints repeat until ScheduleHint
        // finds a reason not to wait again.
        ScheduleHint();
    });
    hintSequence->Start();
}

void KVTRoyalGardenBoardView::SetUpBoardForFTUE() {
    // Dropped first, so that a hint already waiting does not start over the pointer.
    CancelHintTimer();
    ShowTapHintForFTUE();
}

void KVTRoyalGardenBoardView::ShowTapHintForFTUE() {
    ftueCellView = GetCentermostCellViewForFTUE();
    if (!ftueCellView) return;  // no flower to point at: no pointer, no tap restriction
    const KVTVector2Int pos = ftueCellView->gridPos();
    // The cell, its dirt, its tile and the pointer move to the foreground layer together; leaving
    // one behind would split the highlighted spot. HideTapHintForFTUE moves the same four back.
    const int layer = KVTRoyalGardenScreen::FOREGROUND_LAYER_INDEX;
    if (tapHint_) {
        tapHint_->PlayTapHintForCell(ftueCellView);
        SetLayer(&tapHint_->GetObject(), layer, true);
    }
    SetLayer(&ftueCellView->GetObject(), layer, true);
    if (Dirt* d = dirtViewAt(pos)) SetLayer(&d->GetObject(), layer, true);
    SetLayer(boardTileAt(pos), layer, true);
}

void KVTRoyalGardenBoardView::HideTapHintForFTUE() {
    // Makes repeated calls harmless, for example when the info screen has already hidden the
    // pointer.
    if (!isShowingPointerFTUE()) return;
    const KVTVector2Int pos = ftueCellView->gridPos();
    // New objects take their parent's layer, so the cell parent's layer is the one these objects
    // had before.
    const int layer = cellsParent_->Layer();
    SetLayer(&ftueCellView->GetObject(), layer, true);
    if (Dirt* d = dirtViewAt(pos)) SetLayer(&d->GetObject(), layer, true);
    SetLayer(boardTileAt(pos), layer, true);
    // Cleared only after the position and the object have been used above. From here on taps on
    // other cells are accepted again.
    ftueCellView = nullptr;
    if (tapHint_) {
        tapHint_->CancelTapHint();
        SetLayer(&tapHint_->GetObject(), layer, true);
    }
}

// A square spiral from the centre, clamped to the grid. Cells outside the
// grid are skipped without counting, so the search covers every cell of
// any garden before it gives up.
KVTRoyalGardenBoardView::View* KVTRoyalGardenBoardView::GetCentermostCellViewForFTUE() const {
    const auto* g = gameData();
    if (!g) return nullptr;
    const std::int32_t W = std::min(g->gridWidth, MAX_SIDE), H = std::min(g->gridHeight, MAX_SIDE);
    // The middle cell, rounded towards the top left: a width of 5 starts at 2, a width of 4 at 1.
    std::int32_t cx = (W - 1) / 2, cy = (H - 1) / 2;
    std::int32_t dx = 1, dy = 0, n = 1, visited = 0;
    View* v = nullptr;
    // A spiral of side max(W, H) + 1 covers the grid from any centre.
    const std::int32_t side = std::max(W, H) + 1;
    // A second limit on the search, counted in steps, so the loop ends even if the visited count
    // is not reached. A 5 by 3 garden has side 6 and stops after the leg that reaches 144 steps.
    const std::int32_t maxSteps = side * side * 4;
    for (std::int32_t steps = 0; !v && visited < W * H && steps < maxSteps;) {
        for (std::int32_t i = 0; i < n && !v && visited < W * H; ++i, ++steps) {
            if (cx >= 0 && cy >= 0 && cx < W && cy < H) {
                ++visited;
                // Needs the views to have been created; a flower cell whose view is null is passed
                // over and the search goes on.
                if (g->GetPieceAtPosition(cx, cy)) v = cellViews[cx][cy];
            }
            if (!v) {
                cx += dx;
                cy += dy;
            }
        }
        // The leg grows after each vertical run, giving lengths 1, 1, 2, 2, 3, 3. The turn below
        // changes right to down to left to up, so from (2,2) the order is (3,2), (3,3), (2,3),
        // (1,3), (1,2).
        if (dx == 0) ++n;
        const std::int32_t t = dx;
        dx = -dy;
        dy = t;
    }
    if (!v)
        Common::KVTLogger::LogError(
            "Unable to find a cell with a flower for the Royal Garden FTUE!");
    return v;
}

void KVTRoyalGardenBoardView::SetLayer(Engine::Object* object, int layer, bool recursive) {
    // Null is accepted because boardTileAt gives null for a position without a tile.
    if (!object) return;
    object->SetLayer(layer);
    if (recursive)
        for (Engine::Object& child : object->Children()) SetLayer(&child, layer, true);
}

}  // namespace KVT::Events::RoyalGarden
