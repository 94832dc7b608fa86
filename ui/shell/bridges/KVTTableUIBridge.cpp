/*
 * Adapts plain table facts to the UI manager interface that the card table reads. The outer class
 * owns one Impl, which derives from that interface and asks the facts afresh on each query.
 * Screen-size changes travel the other way: the owner raises the event on Impl, and listeners can
 * then read the new values back through the same queries.
 */
#include "ui/shell/bridges/KVTTableUIBridge.h"

#include "engine/render/Camera.h"
#include "game/base/services/KVTIUIManager.h"
#include "ui/shell/bridges/KVTTableUIFacts.h"

namespace KVT::UI {

class KVTTableUIBridge::Impl final : public KVTIUIManager {
public:
    explicit Impl(const KVTTableUIFacts& f) : facts(f) {}

    bool isTablet() const override { return facts.TableIsTablet(); }
    bool isLandscape() const override { return facts.TableIsLandscape(); }
    // Rebuilds the layout on each call and returns a reference to the one stored copy, so a
    // reference kept from earlier shows newer values after the next call. The fields start at -1,
    // the value for any.
    const KVTLayout& currentLayout() const override {
        int device = -1, orientation = -1, aspectRatio = -1, platform = -1;
        facts.TableLayoutFields(device, orientation, aspectRatio, platform);
        layout = KVTLayout(static_cast<KVTLayout::LayoutDevices>(device),
                           static_cast<KVTLayout::LayoutOrientations>(orientation),
                           static_cast<KVTLayout::LayoutAspectRatios>(aspectRatio),
                           static_cast<KVTLayout::LayoutPlatforms>(platform));
        return layout;
    }
    Engine::Vector2 GetCanvasSize() const override { return facts.TableCanvasSize(); }
    Engine::Vector2 GetCanvasSizeForOrientation(bool portrait) const override {
        return facts.TableCanvasSizeForOrientation(portrait);
    }
    float GetHeaderButtonWidth() const override { return facts.TableHeaderButtonWidth(); }
    float GetTopPanelSize() const override { return facts.TableTopPanelSize(); }
    float GetLeftPanelSize() const override { return facts.TableLeftPanelSize(); }
    float GetRightPanelSize() const override { return facts.TableRightPanelSize(); }
    float GetBottomBarHeight() const override { return facts.TableBottomBarHeight(); }
    bool IsScreenPointBlockedByUI(Engine::Vector2 p) const override {
        return facts.TableIsScreenPointBlockedByUI(p);
    }
    bool IsObjectiveHeaderAnimationPlaying() const override {
        return facts.TableIsObjectiveHeaderAnimationPlaying();
    }
    bool useQuickVictoryAnimation() const override { return facts.TableUseQuickVictoryAnimation(); }
    const std::string& backgroundFadeMaterialPath() const override {
        return facts.TableBackgroundFadeMaterialPath();
    }
    Engine::Object* uiRoot() const override { return facts.TableUIRoot(); }
    Engine::Camera* uiCamera() const override { return facts.TableUICamera(); }
    // Fixed here because the facts carry no plane distance.
    float rootCanvasPlaneDistance() const override { return 100.0f; }
    Engine::Rect uiRootWorldRect() const override { return facts.TableUIRootWorldRect(); }
    Engine::Rect uiRootScreenRect() const override { return facts.TableUIRootScreenRect(); }
    Engine::Vector2 ScreenPointToUIRootLocalPoint(Engine::Vector2 screenPoint,
                                                  const Engine::Camera& /*camera*/) const override {
        // The root rectangle spans the screen: scale pixels into its local
        // units, origin at its centre.
        const Engine::Rect screen = uiRootScreenRect();
        const Engine::Rect local = uiRootWorldRect();
        // An empty screen rectangle would mean dividing by zero, so the pixel point goes back
        // unconverted.
        if (screen.width <= 0.0f || screen.height <= 0.0f) return screenPoint;
        // For a 1920 by 1080 screen at the origin and a 960 by 540 root, the point (1440, 270)
        // gives u = 0.25 and v = -0.25, so the result is (240, -135).
        const float u = (screenPoint.x - screen.x) / screen.width - 0.5f;
        const float v = (screenPoint.y - screen.y) / screen.height - 0.5f;
        return {u * local.width, v * local.height};
    }

    // Held by reference: the facts object has to outlive the bridge.
    const KVTTableUIFacts& facts;
    // Mutable so that the const currentLayout can refill it.
    mutable KVTLayout layout;
};

KVTTableUIBridge::KVTTableUIBridge(const KVTTableUIFacts& facts)
    : impl_(std::make_unique<Impl>(facts)) {}

// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
KVTTableUIBridge::~KVTTableUIBridge() = default;

// The facts must already describe the new screen, since listeners that query Impl get live values.
void KVTTableUIBridge::RaiseScreenSizeChanged() {
    impl_->DelHandleScreenSizeChanged.Trigger();
}

bool KVTTableUIBridge::IsRegistered() const {
    return KVTIUIManager::instance() == impl_.get();
}

}  // namespace KVT::UI
