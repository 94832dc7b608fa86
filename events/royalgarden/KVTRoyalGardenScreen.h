#pragma once
// The scene object that presents one royal garden: its orthographic camera
// over the world-space board, the board view, the cans counter and the
// header, the layout of both orientations, touch routing to the board and
// the tooltip, the review of completed gardens, and the end-of-garden flow
// (celebration, then the next garden).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "events/royalgarden/KVTRoyalGardenBoardView.h"
#include "events/royalgarden/KVTRoyalGardenMoveCounter.h"
#include "events/royalgarden/KVTRoyalGardenScreenBackground.h"
#include "events/royalgarden/KVTRoyalGardenScreenLayout.h"
#include "events/royalgarden/KVTRoyalGardenUIController.h"
#include "foundations/core/KVTTimeVals.h"

namespace Engine {
class Camera;
class Object;
class World;
}  // namespace Engine

namespace Engine {
class Material;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenMiniGameData;

// What the screen template gives: the four layout assets and the board's art.
struct KVTRoyalGardenScreenTemplate {
    KVTRoyalGardenScreenLayoutParameters phonePortraitLayoutParameters;
    KVTRoyalGardenScreenLayoutParameters phoneLandscapeLayoutParameters;
    KVTRoyalGardenScreenLayoutParameters tabletPortraitLayoutParameters;
    KVTRoyalGardenScreenLayoutParameters tabletLandscapeLayoutParameters;
    KVTRoyalGardenBoardViewDefinitions boardViewDefinitions;
    // The background's sprite layers, back to front.
    struct BackgroundLayer {
        std::string sprite;
        BackgroundSpriteScalingMode scalingMode = BackgroundSpriteScalingMode::PreserveAspect;
    };
    std::vector<BackgroundLayer> backgroundLayers;
    // The quad behind the layers, coloured (and textured, when named) per
    // orientation; no quad when neither is given.
    struct BackgroundMaterial {
        Engine::Color color = Engine::Color::White();
        std::string texture;
    };
    std::optional<BackgroundMaterial> portraitBackgroundMaterial, landscapeBackgroundMaterial;
    // Render layer of the garden's objects and camera.
    int layer = 12;
    bool isTablet = false;
};

class KVTRoyalGardenScreen {
public:
    static constexpr int DEFAULT_LAYER_INDEX = 0;
    static constexpr int FOREGROUND_LAYER_INDEX = 10;
    static constexpr float BACKGROUND_Z_DEPTH = 300.0f;

    KVTRoyalGardenScreen(Engine::World& world, KVTRoyalGardenScreenTemplate screenTemplate);
    ~KVTRoyalGardenScreen();
    KVTRoyalGardenScreen(const KVTRoyalGardenScreen&) = delete;
    KVTRoyalGardenScreen& operator=(const KVTRoyalGardenScreen&) = delete;

    // The live garden screen, or none.
    static KVTRoyalGardenScreen* instance();

    // Called by the mini game.
    void ShowRoyalGardenScreen();
    void DoFirstUpdate();
    void DoUpdate(Common::KVTTimeVals timeVals);
    void OnTouchStarted(Engine::Vector2 screenPoint);
    void OnTouchEnded(Engine::Vector2 screenPoint);
    void OnFTUEEnded();
    // Forgets the text and dismisses the tooltip view when one is shown.
    void DismissTooltip();

    // Called by the board, the counter and the manager.
    bool TryShowTooltipForTouchInput(const std::string& text);
    void ShowTooltipView(const KVTRoyalGardenDefinition* definition, const std::string& text);
    void TryShowGardenAtIndex(std::int32_t gardenIndex);
    const KVTRoyalGardenMiniGameData* GetCurrentlyShownGarden() const;
    void SyncMoveCounter();
    void UpdatePlayButtonForCurrentWateringCanCount();
    void OnPieceFullyRevealed(const KVTRoyalGardenMiniGamePiece& piece);
    void OnScreenWasShown() { gardenBoardView().ScheduleHint(); }
    // Layout.
    void UpdateLayout();
    void UpdateBackground();
    KVTRoyalGardenScreenBackground& background() const { return *background_; }
    void OnScreenSizeChanged() { UpdateLayout(); }
    void SetInputBlocked(bool blocked) { inputBlocked = blocked; }
    void SetShowingInfoScreen(bool showing);

    Engine::Camera& screenCamera() const { return *screenCamera_; }
    KVTRoyalGardenBoardView& gardenBoardView() const { return *gardenBoardView_; }
    KVTRoyalGardenMoveCounter& moveCounter() const { return *moveCounter_; }
    KVTRoyalGardenUIController& uiController() { return uiController_; }
    const KVTRoyalGardenScreenLayoutValues& currentLayoutValues() const;
    const KVTRoyalGardenScreenLayoutValues& portraitLayoutValues() const {
        return portraitLayoutValues_;
    }
    const KVTRoyalGardenScreenLayoutValues& landscapeLayoutValues() const {
        return landscapeLayoutValues_;
    }
    KVTRoyalGardenScreenMetrics Metrics() const;
    bool IsPortrait() const { return Metrics().IsPortrait(); }
    bool isPerformingBoardTransition() const { return false; }
    Engine::Object& root() const { return *root_; }
    // The header and footer rectangles in screen pixels (y up), where touches
    // go to the interface and not beside the board.
    bool IsOnInterface(Engine::Vector2 screenPoint) const;

    bool inputBlocked = false;
    bool isShowingInfoScreen = false;
    bool isViewingActiveGarden = true;
    std::int32_t lastShownGardenIndex = 0;
    std::optional<std::string> tooltip;
    // The tooltip view, built from the garden definition's tooltip template
    // on the events hub's UI manager; none without them.
    Engine::Handle<Engine::Component> tooltipView;
    std::function<void()> OnInfoScreenShown;
    std::function<void()> OnInfoScreenDismissed;

private:
    void Init();
    void UpdateScreenLayoutValues();
    void UpdateMoveCounterPosition();
    void OnBoardWonImmediate();
    void OnBoardWon();
    void AttemptToCompleteCurrentGarden();
    void ShowRoyalGardenEventFtue();

    Engine::World& world_;
    KVTRoyalGardenScreenTemplate template_;
    Engine::Object* root_ = nullptr;
    Engine::Object* boardRoot_ = nullptr;
    Engine::Camera* screenCamera_ = nullptr;
    std::unique_ptr<KVTRoyalGardenBoardView> gardenBoardView_;
    std::unique_ptr<KVTRoyalGardenMoveCounter> moveCounter_;
    std::unique_ptr<KVTRoyalGardenScreenBackground> background_;
    std::shared_ptr<Engine::Material> portraitBackgroundMaterial_, landscapeBackgroundMaterial_;
    KVTRoyalGardenUIController uiController_;
    KVTRoyalGardenScreenLayoutValues portraitLayoutValues_, landscapeLayoutValues_;
};

}  // namespace KVT::Events::RoyalGarden
