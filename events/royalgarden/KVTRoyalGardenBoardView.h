#pragma once
// The garden as the player sees and touches it: a grid of cells in world
// space under the screen's cells parent, with a background tile under every
// cell of the active garden, a border piece at every grid corner point, a
// dirt view over every cell and a view for every flower cell and decoration
// of the shown garden. A tap on a cell spends a can and waters the cell; a
// fully revealed piece and garden start their animations. All board objects
// are pooled per kind and the board is always rebuilt whole.
//
// Index of this file:
//   [SECTION] Layout and rebuilds
//   [SECTION] Touches and watering
//   [SECTION] Celebration, idle hint and first-time pointer
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "events/royalgarden/KVTRoyalGardenBoardTileView.h"
#include "events/royalgarden/KVTRoyalGardenBoardViewDefinitions.h"
#include "events/royalgarden/KVTRoyalGardenBorderTileView.h"
#include "events/royalgarden/KVTRoyalGardenCellTemplate.h"
#include "events/royalgarden/KVTRoyalGardenCellViewBase.h"
#include "events/royalgarden/KVTRoyalGardenDirtCellView.h"
#include "events/royalgarden/KVTRoyalGardenTimeline.h"
#include "events/royalgarden/KVTVector2Int.h"
#include "foundations/containers/KVTPool.h"

namespace Engine {
class Object;
class World;
}  // namespace Engine

namespace Engine::Anim {
class ClipAnimationComponent;
}

namespace KVT::UI {
class KVTTweenSequenceController;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenDefinition;
class KVTRoyalGardenTapHint;
class KVTRoyalGardenUseWateringCanEffect;
class KVTRoyalGardenMiniGameData;
class KVTRoyalGardenScreen;
struct KVTRoyalGardenMiniGamePiece;
struct KVTRoyalGardenScreenAnimationParameters;

class KVTRoyalGardenBoardView {
public:
    static constexpr std::int32_t DECORATION_START_INDEX = 100;
    static constexpr float TILE_SIZE = 1.0f;
    static constexpr float CELL_VIEW_Z_POS = 10.0f;
    static constexpr float TILE_BORDER_Z_POS = 20.0f;
    static constexpr float TILE_BACKGROUND_Z_POS = 25.0f;
    // The garden-complete burst draws in front of every cell.
    static constexpr float CELEBRATION_Z_POS = 5.0f;
    static constexpr float SECONDS_TO_WAIT_BEFORE_TRIGGERING_HINT = 5.0f;
    static constexpr std::int32_t MAX_SIDE = 8;

    using View = KVTRoyalGardenCellViewBase;
    using Dirt = KVTRoyalGardenDirtCellView;
    using Effect = KVTRoyalGardenUseWateringCanEffect;
    using Action = std::function<void()>;

    KVTRoyalGardenBoardView(KVTRoyalGardenScreen& screen, Engine::Object& cellsParent,
                            KVTRoyalGardenBoardViewDefinitions definitions);
    ~KVTRoyalGardenBoardView();
    KVTRoyalGardenBoardView(const KVTRoyalGardenBoardView&) = delete;
    KVTRoyalGardenBoardView& operator=(const KVTRoyalGardenBoardView&) = delete;

    // The live garden screen's board, or none.
    static KVTRoyalGardenBoardView* instance();

    const KVTRoyalGardenBoardViewDefinitions& boardViewDefinitions() const { return definitions_; }
    // The active event's board.
    KVTRoyalGardenMiniGameData* gameData() const;
    const KVTRoyalGardenScreenAnimationParameters& animationParameters() const;
    bool isShowingPointerFTUE() const { return ftueCellView != nullptr; }
    bool isCelebratingGameWonSequence() const {
        return gameWonCelebrationSequence && gameWonCelebrationSequence->IsPlaying();
    }
    bool isInitialized() const { return isInitialized_; }

    // ---------------------------------------------------------------------------
    // [SECTION] Layout and rebuilds
    void Init();
    void InitializePools();
    void SetVisible(bool visible);
    void SyncBoard();
    void GenerateBoardFromCurrentState();
    void GenerateBoardTiles();
    void ClearBoardTiles();
    void ResetAndPopulateBoardObjects();
    void PositionAllCells();
    void UpdateAllCells();
    void UpdateLayout() { PositionAllCells(); }
    KVTVector2Int GetCurrentGridSize() const;
    // The size of the garden on screen (the active one or one reviewed).
    KVTVector2Int GetShownGridSize() const;
    // The active garden's cell whose hit square holds the world point.
    std::optional<KVTVector2Int> HitCell(Engine::Vector3 worldPoint) const;
    bool PositionAppearsPlayable(std::int32_t x, std::int32_t y) const;
    Engine::Vector3 GetWorldPositionForGridPosition(KVTVector2Int pos) const;
    static Engine::Vector3 GetCellLocalPositionForGridPosition(KVTVector2Int pos) {
        return {static_cast<float>(pos.x), static_cast<float>(-pos.y), 0.0f};
    }
    std::int32_t GetNumIncompleteCells() const;
    // Per frame: the running sequences, the hint countdown and the effects.
    void Update(float deltaTime);

    // ---------------------------------------------------------------------------
    // [SECTION] Touches and watering
    void OnTouchStarted(Engine::Vector2 screenPosition);
    void OnTouchEnded(Engine::Vector2 screenPosition);
    void SetOnBoardWonImmediate(Action a) { onBoardWonImmediate = std::move(a); }
    void SetOnBoardWon(Action a) { onBoardWon = std::move(a); }
    void RevealCellAt(KVTVector2Int pos);
    void RevealAllCells();
    void WateringCanEffectFinished(const Effect* effect);
    void EndAllWateringCanEffects();
    std::size_t activeWateringCanEffectCount() const { return activeWateringCanEffects.size(); }
    const std::vector<Effect*>& wateringCanEffects() const { return activeWateringCanEffects; }

    // ---------------------------------------------------------------------------
    // [SECTION] Celebration, idle hint and first-time pointer
    void PerformPieceEntirelyRevealedAnimation(const KVTRoyalGardenMiniGamePiece& piece,
                                               Action onComplete);
    std::vector<View*> GetCellViewsForPiece(const KVTRoyalGardenMiniGamePiece& piece) const;
    void OnBoardWon(Action onComplete) {
        PerformAllPiecesEntirelyRevealedAnimation(std::move(onComplete));
    }
    void PerformAllPiecesEntirelyRevealedAnimation(Action onComplete);
    static std::array<KVTVector2Int, 4> GetOrthogonalNeighborsOf(KVTVector2Int p) {
        return {{{p.x, p.y - 1}, {p.x, p.y + 1}, {p.x - 1, p.y}, {p.x + 1, p.y}}};
    }
    void ScheduleHint();
    void CancelHintTimer() { hintTimer.reset(); }
    void CancelHintAnimationSequence();
    void PerformHintAnimationSequence(Action onComplete);
    void SetUpBoardForFTUE();
    void ShowTapHintForFTUE();
    void HideTapHintForFTUE();
    View* GetCentermostCellViewForFTUE() const;
    static void SetLayer(Engine::Object* object, int layer, bool recursive);
    bool isHinting() const { return hintSequence != nullptr; }
    std::optional<float> hintTimeLeft() const { return hintTimer; }
    // The celebration's timing, for its tests: the start of the flower pot's
    // growth and of the final effect.
    float flowerPotGrowthStart() const { return flowerPotGrowthStart_; }
    float finalEffectStart() const { return finalEffectStart_; }
    const KVTRoyalGardenTimeline* celebration() const { return gameWonCelebrationSequence.get(); }
    // The garden-complete burst: its object is active only while its clip plays.
    Engine::Anim::ClipAnimationComponent* celebrationAnimationController = nullptr;
    KVTRoyalGardenCellViewBase::Clip gardenCompleteCelebrationAnimClip;
    Engine::Object* celebrationAnimationObject() const;

    // Views by cell; none outside the shown garden.
    View* cellViewAt(KVTVector2Int p) const { return Inside(p) ? cellViews[p.x][p.y] : nullptr; }
    Dirt* dirtViewAt(KVTVector2Int p) const {
        return Inside(p) ? dirtCellViews[p.x][p.y] : nullptr;
    }
    Engine::Object* boardTileAt(KVTVector2Int p) const;
    const std::map<KVTVector2Int, KVTRoyalGardenBorderTileView*>& borderTiles() const {
        return borderTiles_;
    }
    const std::map<KVTVector2Int, KVTRoyalGardenBoardTileView*>& boardTiles() const {
        return boardTiles_;
    }

    // The cell-view pools: shape keys are shape indices, decoration keys
    // DECORATION_START_INDEX + the decoration index, in one table. A pool is
    // made on first use.
    std::string GetCellViewPrefabForShapeIndex(std::int32_t shapeIndex) const;
    std::string GetCellViewPrefabForDecorationIndex(std::int32_t key) const;
    View::Pool& GetPoolForShapeIndex(std::int32_t shapeIndex);
    View::Pool& GetPoolForDecorationIndex(std::int32_t decorationIndex);
    View* FetchCellViewForShapeIndex(std::int32_t shapeIndex);
    View* FetchCellViewForDecorationIndex(std::int32_t decorationIndex);
    // The fetched dirt view; none when the item is not one.
    Dirt* FetchDirtCellView();
    View::Pool& CreateCellViewPoolForShapeIndex(std::int32_t key);
    View::Pool& CreateCellViewPoolForDecorationIndex(std::int32_t key);
    // The pool of the key with its container, items made from the template;
    // the existing pool when the key has one (its views may be on the board).
    View::Pool& CreateCellViewPoolWithIndex(std::int32_t key, const std::string& templatePath);
    KVTRoyalGardenTapHint* tapHint() const { return tapHint_; }
    Engine::Object* tapHintObject() const;
    // A template of the board's objects by resource path, read once.
    std::shared_ptr<const KVTRoyalGardenCellTemplate> LoadTemplate(const std::string& path) const;
    View::SpriteSource spriteSource() const;
    Engine::Object& cellsParentTransform() const { return *cellsParent_; }
    // Every scene object the board has made (pools and in use).
    std::int32_t objectsCreated() const { return objectsCreated_; }
    View* ftueCellView = nullptr;

private:
    static bool Inside(KVTVector2Int p) {
        return p.x >= 0 && p.y >= 0 && p.x < MAX_SIDE && p.y < MAX_SIDE;
    }
    const KVTRoyalGardenMiniGameData* ShownGarden() const;
    void PopulateBoardObjects();
    void ClearAllCellViews();
    void OnGridPosTapped(KVTVector2Int pos);
    void OnPieceFullyRevealed(const KVTRoyalGardenMiniGamePiece& piece);
    void ShowTooltip(const char* key);
    View::Pool& PoolFor(std::int32_t key);
    std::optional<Engine::Sprite> SpriteAt(const std::string& path) const;
    Engine::Object& MakeObject(const std::string& name, Engine::Object& parent);
    Engine::Object& Container(const std::string& name, float z);
    void CreateCelebrationAnimation();
    // The burst over the middle of the shown garden, as wide as its longer side.
    void PlaceCelebrationAnimation();
    void FinalCelebrationMessage();

    KVTRoyalGardenScreen& screen_;
    Engine::Object* cellsParent_;
    KVTRoyalGardenBoardViewDefinitions definitions_;
    Engine::Object* boardTileContainer = nullptr;
    Engine::Object* borderTileContainer = nullptr;
    Engine::Object* dirtContainer = nullptr;
    Common::KVTPool<KVTRoyalGardenBoardTileView*> boardTilePool;
    Common::KVTPool<KVTRoyalGardenBorderTileView*> borderTilePool;
    std::map<std::int32_t, View::Pool> objectViewPoolTable;
    View::Pool dirtCellViewPool;
    std::array<std::array<View*, MAX_SIDE>, MAX_SIDE> cellViews{};
    std::array<std::array<Dirt*, MAX_SIDE>, MAX_SIDE> dirtCellViews{};
    std::map<KVTVector2Int, KVTRoyalGardenBoardTileView*> boardTiles_;
    std::map<KVTVector2Int, KVTRoyalGardenBorderTileView*> borderTiles_;
    std::unique_ptr<KVTRoyalGardenTimeline> gameWonCelebrationSequence;
    std::vector<std::shared_ptr<KVT::UI::KVTTweenSequenceController>> pieceSequences_;
    std::vector<Effect*> activeWateringCanEffects;
    std::optional<float> hintTimer;
    std::unique_ptr<KVTRoyalGardenTimeline> hintSequence;
    std::vector<Dirt*> hintedViews_;
    KVTRoyalGardenTapHint* tapHint_ = nullptr;
    bool hasCellViewsBeenCreated = false;
    bool isInitialized_ = false;
    bool visible_ = true;
    Action onBoardWonImmediate;
    Action onBoardWon;
    float flowerPotGrowthStart_ = 0.0f;
    float finalEffectStart_ = 0.0f;
    std::int32_t objectsCreated_ = 0;
    mutable std::map<std::string, std::optional<Engine::Sprite>> sprites_;
    mutable std::map<std::string, std::shared_ptr<const KVTRoyalGardenCellTemplate>> templates_;
};

}  // namespace KVT::Events::RoyalGarden
