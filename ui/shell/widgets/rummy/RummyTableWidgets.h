#pragma once
// The small effects among the cards: the highlight of the stock and discard
// piles while the person must draw, the sparkle on the person's last card,
// the flash on a card a joker swap brought into the hand, the fade of the
// piles' backgrounds, and the conversion from table to UI coordinates. The
// table input, the HUD and the game controller decide when; these only do it.
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/math/Vector2.h"
#include "ui/shell/widgets/interfaces/RummyITableEffects.h"
#include "ui/shell/widgets/rummy/RummyTableEffectsContext.h"

namespace Engine {
class Mesh;
class Object;
}  // namespace Engine

namespace KVT::Common {
class KVTCardStack;
}

namespace KVT::UI {
class KVTGenericTweener;
}

namespace Rummy::UI {

class RummyTableWidgets : public RummyITableEffects {
public:
    // The UI works in a space whose shorter screen side is 1024 units.
    static constexpr float UI_REFERENCE_SIDE = 1024.0f;

    RummyTableWidgets() = default;
    ~RummyTableWidgets() override;
    RummyTableWidgets(const RummyTableWidgets&) = delete;
    RummyTableWidgets& operator=(const RummyTableWidgets&) = delete;

    RummyTableEffectsContext context;

    // [effects]
    void PlayDrawDiscardStackVFXIfNeeded() override;
    void StopDrawDiscardStackVFXIfPossible() override;
    void RefreshDeckVFXSizes() override;
    void PlayLastCardInHandVFXIfNeeded() override;
    void StopLastCardInHandVFXIfPossible() override;
    void ResetLastCardInHandVFXFromRotation() override;
    void PlayJokerSwapInHandVFX(Engine::Object* card) override;
    void StopJokerSwapInHandVFXIfPossible() override;
    Engine::Object* drawStackVFX() const { return _drawStackVFX.Get(); }
    Engine::Object* lastCardInHandVFX() const { return _lastCardInHandVFX.Get(); }
    Engine::Object* jokerSwapInHandVFX() const { return _jokerSwapInHandVFX.Get(); }

    // [backgrounds and coordinates]
    static void FadeCardStack(const std::shared_ptr<Engine::Mesh>& backgroundMesh, bool fadeIn);
    // The stack's own background, when it has one with a mesh (none is made).
    static void FadeCardStack(const KVT::Common::KVTCardStack& stack, bool fadeIn);
    void FadeHandPileBackgrounds(bool fadeIn) override;
    // (x, y) of the viewport in UI space, by the screen's orientation.
    static Engine::Vector2 ViewportToWorldPoint(Engine::Vector2 viewportPoint, float screenWidth,
                                                float screenHeight, bool portrait);
    // A playfield vector in UI space; (0, 0) without a camera rectangle.
    static Engine::Vector2 ConvertFromPlayfieldToUISpace(const Engine::Rect* cameraRect,
                                                         Engine::Vector2 v, float screenWidth,
                                                         float screenHeight, bool portrait);

private:
    Engine::Object* CreateCardStackVFX(const Engine::ObjectTemplate& effectTemplate,
                                       Engine::Object& parent);
    Engine::Object* PlaceOnCard(const Engine::ObjectTemplate& effectTemplate, Engine::Object& card,
                                float scale);

    Engine::Handle<Engine::Object> _drawStackVFX;
    Engine::Handle<Engine::Object> _lastCardInHandVFX;
    Engine::Handle<Engine::Object> _jokerSwapInHandVFX;
    std::shared_ptr<KVT::UI::KVTGenericTweener> jokerSwapDestroyTweener;
};

}  // namespace Rummy::UI
