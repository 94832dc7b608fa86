#pragma once
// The table: the orthographic game camera that looks at it, the background
// picture, the deck with every card, and the array of card stacks of the
// game's layout. It builds the deck, clears and destroys the stacks, sizes the
// camera and the background to the screen, changes card art and background
// (with a cross-fade), prepares cards for a deal and finds a stack by index.
// The game supplies the positioner, the stacks and the deal placement.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "foundations/core/KVTIUpdatable.h"
#include "foundations/engine_bound/extensions/UIPresets.h"
#include "game/base/KVTBackground.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTDeck.h"
#include "game/base/KVTPlayfieldPositioner.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::UI {
class KVTGenericTweener;
}

namespace KVT::Common {
class KVTCardLoader;
class KVTDealBase;
class KVTCardStackBackgroundDefinition;
}  // namespace KVT::Common

namespace KVT::Playfield {

class KVTPlayfield : public Engine::Component, public virtual Common::KVTIUpdatable {
public:
    using KVTCard = Common::KVTCard;
    using KVTCardStack = Common::KVTCardStack;
    using KVTDeck = Common::KVTDeck;

    ~KVTPlayfield() override;

    virtual KVTPlayfieldPositioner* positioner() const = 0;
    virtual void SetPositioner(std::unique_ptr<KVTPlayfieldPositioner> positioner) = 0;
    void DoFirstUpdate() override = 0;
    // The deck's update.
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    virtual void RebuildDeckVisuals(const Common::KVTCardFaceDefinition* face,
                                    const Common::KVTCardBackDefinition* back,
                                    const Common::KVTCardShadowDefinition* shadow);
    virtual Engine::Vector2 GetUIButtonPlayfieldPosition() const;
    virtual Extensions::PivotPreset GetUIButtonPlayfieldPivot() const;
    virtual float GetCardWidthHeightRatio() const {
        return KVTPlayfieldPositioner::CARD_WIDTH_HEIGHT_RATIO;
    }
    virtual std::vector<KVTCardStack*> GetWinningAnimationFoundationCardStacks() const {
        return {};
    }
    virtual KVTCardStack* GetUnusedCards() const { return nullptr; }
    virtual void ChangeCardSpotBackground(const Common::KVTCardStackBackgroundDefinition*) {}
    // Gives the deck the loader and builds it.
    virtual void InitializeDeck(Common::KVTCardLoader* loader, std::span<const KVTCard::Suit> suits,
                                std::span<const KVTCard::Rank> ranks);
    virtual Engine::Rect GetPlayfieldRect() const;
    virtual Engine::Rect GetWinningRect() const;
    virtual Engine::Vector2 GetCardSizePixelsForOrientation(
        Common::KVTLayoutOrientation orientation);
    virtual KVTPlayfieldPositioner* GetPositionerForOrientation(Common::KVTLayoutOrientation) {
        return positioner();
    }
    // After a screen change: camera size and rectangle, layout, background
    // size. False without a positioner.
    virtual bool UpdatePlayfield();
    // Every card face down at the deal starting position, animations cancelled.
    virtual void PrepareCardsForDeal();
    virtual void ClearAllStacks();
    virtual void DestroyAllStacks();
    virtual void SetCardVisibility(bool show);
    virtual void PositionAllCards() = 0;
    virtual void AddDealCardsToStacks(const Common::KVTDealBase& deal) = 0;

    void ChangeCardFace(const Common::KVTCardFaceDefinition* face, float widthHeightRatio);
    void ChangeCardBack(const Common::KVTCardBackDefinition* back, float widthHeightRatio);
    void ChangeBackground(Common::KVTBackgroundDefinition* definition);
    // A cross-fade from the old background to the new one; an immediate
    // change without a fade material or a background renderer.
    void TransitionBackground(const Common::KVTBackgroundDefinition* oldDefinition,
                              Common::KVTBackgroundDefinition* newDefinition, float duration);
    void CancelBackgroundTransition();
    void UpdateCameraOrthographicSize(Engine::Camera& camera);
    void SetCameraOrthographicSize(Engine::Camera& camera, float size);
    Engine::Rect CalcCameraRect(const Engine::Camera& camera) const;
    Engine::Rect GetCameraRect() const;
    Engine::Rect GetCurrentCardRect() const;
    bool IsPortrait() const;
    float GetWorldYToolbarTogglePosition() const;
    // None for a negative index, no stacks or an index past the end.
    KVTCardStack* GetCardStackAtIndex(int index) const;
    KVTCard* GetTopCardOnStack(int index) const;

    // Set by the game's playfield when it creates its stacks; entry i has
    // stackIndex i.
    void SetAllStacks(std::vector<Engine::Handle<KVTCardStack>> stacks);
    std::span<const Engine::Handle<KVTCardStack>> allStacks() const;
    bool hasStacks() const { return _allStacks.has_value(); }

    Engine::Camera* gameCamera() const { return _gameCamera.Get(); }
    void SetGameCamera(Engine::Camera* camera) { _gameCamera = camera; }
    Common::KVTBackground* background() const { return _background.Get(); }
    void SetBackgroundComponent(Common::KVTBackground* bg) { _background = bg; }
    Common::KVTBackground* fadeBackground() const { return _fadeBackground.Get(); }
    KVTDeck* deck() const { return _deck.Get(); }
    void SetDeck(KVTDeck* deck) { _deck = deck; }
    Engine::Object* gameplayFolder() const { return _gameplayFolderGameObject.Get(); }
    Engine::Object* tableausFolder() const { return _tableausFolderGameObject.Get(); }
    void SetFolders(Engine::Object* gameplay, Engine::Object* tableaus) {
        _gameplayFolderGameObject = gameplay;
        _tableausFolderGameObject = tableaus;
    }

private:
    Engine::Handle<Engine::Camera> _gameCamera;
    Engine::Handle<Common::KVTBackground> _background;
    Engine::Handle<Common::KVTBackground> _fadeBackground;
    std::shared_ptr<UI::KVTGenericTweener> _fadeBackgroundTweener;
    Engine::Handle<KVTDeck> _deck;
    Engine::Handle<Engine::Object> _gameplayFolderGameObject;
    Engine::Handle<Engine::Object> _tableausFolderGameObject;
    std::optional<std::vector<Engine::Handle<KVTCardStack>>> _allStacks;
};

}  // namespace KVT::Playfield
