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
#include "events/royalgarden/KVTRoyalGardenContextualUITooltipController.h"
#include "events/royalgarden/KVTRoyalGardenMoveCounter.h"
#include "events/royalgarden/KVTRoyalGardenScreenBackground.h"
#include "events/royalgarden/KVTRoyalGardenScreenLayout.h"
#include "events/royalgarden/KVTRoyalGardenUIController.h"
#include "foundations/core/KVTTimeVals.h"
#include "foundations/events/KVTEventTarget.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine {
class Camera;
class Object;
class World;
}  // namespace Engine

namespace Engine {
class Material;
namespace UI {
class Canvas;
class CanvasScaler;
}  // namespace UI
}  // namespace Engine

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
    // The header view's and the info screen's templates (resource paths);
    // neither is shown without its template or without a UI manager.
    std::string headerPrefab, infoScreenPrefab;
    bool isTablet = false;
    // The move counter's can (a sprite path) and wiggle clip (by name from
    // the board definitions' clip library).
    std::string moveCounterSprite, moveCounterWiggleClip;
};

class KVTRoyalGardenScreen : public Common::KVTEventTarget {
public:
    static constexpr int DEFAULT_LAYER_INDEX = 0;
    static constexpr int FOREGROUND_LAYER_INDEX = 10;
    // The UI configuration entry naming the info screen's template.
    static constexpr const char* INFO_SCREEN_PATH_ENTRY = "royalGardenInfoScreenPath";
    static constexpr float BACKGROUND_Z_DEPTH = 300.0f;
    // The render layer of the screen's own canvas (the first-time dimmer).
    static constexpr int SCREEN_UI_LAYER = 5;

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
    // The garden definition's tooltip under the canvas, its tip at the
    // screen point, shown on the view stack.
    void ShowContextualUITooltipAtScreenPosition(Engine::Vector2 anchor, Engine::UI::Canvas& canvas,
                                                 const Engine::Camera* uiCamera,
                                                 const std::string& text,
                                                 KVTTooltipDirection direction);
    void TryShowGardenAtIndex(std::int32_t gardenIndex);
    const KVTRoyalGardenMiniGameData* GetCurrentlyShownGarden() const;
    void SyncMoveCounter();
    void UpdatePlayButtonForCurrentWateringCanCount();
    void OnPieceFullyRevealed(const KVTRoyalGardenMiniGamePiece& piece);
    void OnScreenWasShown() { gardenBoardView().ScheduleHint(); }
    // Shows or hides the screen's cameras, board, canvas and header at once;
    // shown, the header is opaque and the idle hint is scheduled.
    void ToggleScreenImmediately(bool shown);
    // Layout.
    void UpdateLayout();
    void UpdateBackground();
    KVTRoyalGardenScreenBackground& background() const { return *background_; }
    // A rotation: the layout again, then the header's matching element. The
    // screen hears of it from the UI manager's screen-size event from Init on.
    void OnScreenSizeChanged();
    // The screen point in the canvas rectangle's own coordinates through the
    // UI camera; (0, 0) when it cannot be converted.
    static Engine::Vector2 ScreenPointToCanvasPoint(const Engine::UI::Canvas& canvas,
                                                    const Engine::Camera* uiCamera,
                                                    Engine::Vector2 screenPoint);
    void SetInputBlocked(bool blocked) { inputBlocked = blocked; }
    void SetShowingInfoScreen(bool showing);

    Engine::Camera& screenCamera() const { return *screenCamera_; }
    Engine::Camera& uiCamera() const { return *uiCamera_; }
    // Draws the foreground layer (the first-time pointer's cell) over the dimmer.
    Engine::Camera& foregroundCamera() const { return *foregroundCamera_; }
    Engine::UI::Canvas& screenCanvas() const { return *screenCanvas_; }
    Engine::UI::CanvasScaler& screenCanvasScaler() const { return *screenCanvasScaler_; }
    // The full-screen dimmer under the first-time pointer.
    Engine::Object& ftueDimmer() const { return *ftueDimmer_; }
    KVTRoyalGardenBoardView& gardenBoardView() const { return *gardenBoardView_; }
    KVTRoyalGardenMoveCounter& moveCounter() const { return *moveCounter_; }
    // The header view, or none while it is not built (no UI manager).
    KVTRoyalGardenUIController* uiController() const { return uiController_.Get(); }
    const KVTRoyalGardenScreenLayoutValues& currentLayoutValues() const;
    const KVTRoyalGardenScreenLayoutValues& portraitLayoutValues() const {
        return portraitLayoutValues_;
    }
    const KVTRoyalGardenScreenLayoutValues& landscapeLayoutValues() const {
        return landscapeLayoutValues_;
    }
    KVTRoyalGardenScreenMetrics Metrics() const;
    bool IsPortrait() const { return Metrics().IsPortrait(); }
    bool isPerformingBoardTransition() const;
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
    // under the screen's canvas and pushed on the UI manager's view stack;
    // none without them.
    Engine::Handle<Engine::Component> tooltipView;
    std::function<void()> OnInfoScreenShown;
    std::function<void()> OnInfoScreenDismissed;

private:
    void Init();
    void UpdateScreenLayoutValues();
    void UpdateUICanvasScaler();
    void UpdateMoveCounterPosition();
    void OnBoardWonImmediate();
    void OnBoardWon();
    // Takes over a header button while the shown garden waits to be
    // collected: sparkles to the badge (or the final badge), then the next
    // garden. False when there is nothing to collect.
    bool AttemptToCompleteCurrentGarden();
    void OnRewardsClaimed();
    void PerformNewGameBoardTransitionSequence(bool forward);
    void CancelCurrentBoardTransitionSequence();
    void BuildHeader();
    void OnPlayButtonPressed();
    void OnExitButtonPressed();
    void OnBadgeButtonPressed();
    void OnInfoButtonPressed();
    void OnSettingButtonPressed();
    // The info screen; the callback runs when it has been dismissed.
    void ShowRoyalGardenEventFtue(bool isFirstViewing, std::function<void()> callback);
    void StartFirstTimeTutorial();

    Engine::World& world_;
    KVTRoyalGardenScreenTemplate template_;
    Engine::Object* root_ = nullptr;
    Engine::Object* boardRoot_ = nullptr;
    Engine::Camera* screenCamera_ = nullptr;
    Engine::Camera* uiCamera_ = nullptr;
    Engine::Camera* foregroundCamera_ = nullptr;
    Engine::UI::Canvas* screenCanvas_ = nullptr;
    Engine::UI::CanvasScaler* screenCanvasScaler_ = nullptr;
    Engine::Object* ftueDimmer_ = nullptr;
    std::unique_ptr<KVTRoyalGardenBoardView> gardenBoardView_;
    std::unique_ptr<KVTRoyalGardenMoveCounter> moveCounter_;
    std::unique_ptr<KVTRoyalGardenScreenBackground> background_;
    std::shared_ptr<Engine::Material> portraitBackgroundMaterial_, landscapeBackgroundMaterial_;
    Engine::Handle<KVTRoyalGardenUIController> uiController_;
    // The garden transition in progress, or none.
    std::shared_ptr<KVT::UI::KVTTweenerBase> currentBoardTransitionTweener;
    KVTRoyalGardenScreenLayoutValues portraitLayoutValues_, landscapeLayoutValues_;
};

}  // namespace KVT::Events::RoyalGarden
