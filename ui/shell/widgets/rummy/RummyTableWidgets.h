#pragma once
// The small pieces of UI among the cards: the card action buttons beside
// raised cards, the highlight of the stock and discard piles while the person
// must draw, the sparkle on the person's last card, the flash on a card a
// joker swap brought into the hand, the fade of the hand piles' backgrounds,
// and the conversion from table to UI coordinates. The table input, the HUD
// and the game controller decide when; these only do it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/math/Vector2.h"
#include "ui/shell/widgets/interfaces/RummyICardActionButtons.h"
#include "ui/shell/widgets/rummy/RummyCardActionButtonView.h"
#include "ui/shell/widgets/rummy/RummyTableEffectsContext.h"

namespace Engine {
class Mesh;
class Object;
}  // namespace Engine

namespace KVT::UI {
class KVTGenericTweener;
}

namespace Rummy::UI {

class RummyTableWidgets : public RummyICardActionButtons {
public:
    using CardActions = RummyCardActionButtonView::CardActions;
    // The UI works in a space whose shorter screen side is 1024 units.
    static constexpr float UI_REFERENCE_SIDE = 1024.0f;

    // The two button templates are made inactive siblings under the parent.
    RummyTableWidgets(Engine::Object& cardButtonsContainer, std::string_view buttonTemplatePath,
                      std::string_view meldButtonTemplatePath);
    RummyTableWidgets(Engine::Object& cardButtonsContainer,
                      const Engine::ObjectTemplate* buttonTemplate,
                      const Engine::ObjectTemplate* meldButtonTemplate);
    ~RummyTableWidgets() override;
    RummyTableWidgets(const RummyTableWidgets&) = delete;
    RummyTableWidgets& operator=(const RummyTableWidgets&) = delete;

    RummyTableEffectsContext context;

    // [card action buttons]
    void ShowCardActionButton(CardActions action, int actionVariable,
                              const std::vector<Engine::Object*>& cards,
                              std::function<void()> onClick, bool deactivate);
    void HideCardActionButton() override;
    void PositionCardActionButton() override;
    RummyCardActionButtonView* GetScreenPointBlockedByQuickActionButton(Engine::Vector2 screenPos);
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    const std::vector<Engine::Handle<RummyCardActionButtonView>>& activeQuickButtons() const {
        return _activeQuickButtons;
    }

    // [effects]
    void PlayDrawDiscardStackVFXIfNeeded() override;
    void StopDrawDiscardStackVFXIfPossible() override;
    void RefreshDeckVFXSizes() override;
    void PlayLastCardInHandVFXIfNeeded() override;
    void StopLastCardInHandVFXIfPossible();
    void ResetLastCardInHandVFXFromRotation() override;
    void PlayJokerSwapInHandVFX(Engine::Object* card) override;
    void StopJokerSwapInHandVFXIfPossible();
    Engine::Object* drawStackVFX() const { return _drawStackVFX.Get(); }
    Engine::Object* lastCardInHandVFX() const { return _lastCardInHandVFX.Get(); }
    Engine::Object* jokerSwapInHandVFX() const { return _jokerSwapInHandVFX.Get(); }

    // [backgrounds and coordinates]
    static void FadeCardStack(const std::shared_ptr<Engine::Mesh>& backgroundMesh, bool fadeIn);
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

    Engine::Object* container;
    Engine::Handle<Engine::Object> prefabCardActionButtonView;
    Engine::Handle<Engine::Object> prefabMeldCardActionButtonView;
    std::vector<Engine::Handle<RummyCardActionButtonView>> _activeQuickButtons;
    Engine::Handle<Engine::Object> _drawStackVFX;
    Engine::Handle<Engine::Object> _lastCardInHandVFX;
    Engine::Handle<Engine::Object> _jokerSwapInHandVFX;
    std::shared_ptr<KVT::UI::KVTGenericTweener> jokerSwapDestroyTweener;
};

}  // namespace Rummy::UI
