#pragma once
// The Rummy table: 27 indexed stacks (the hands of seats 0 to 3, the stock 4,
// the discard pile 5, the melds 6 to 25 and the hidden trash 26), loaded from
// the model round, laid out by the positioner of the current orientation,
// and animated when the controller's moves change them.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "foundations/events/KVTEvent.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/controller/turns/RummyGameplayTimingParameters.h"
#include "game/model/rummy/RummyCard.h"
#include "game/table/RummyAnimationStacksDeal.h"
#include "game/table/RummyAnimationStacksMove.h"
#include "game/table/RummyCardExtensions.h"
#include "game/table/RummyPlayfieldParameters.h"
#include "ui/layout/KVTLayout.h"

namespace Rummy::Model {
class RummyModelRound;
}
namespace Rummy::Controller {
class RummyGameLogic;
class RummyITouchInputController;
}  // namespace Rummy::Controller
namespace KVT::Timer {
class KVTTimerBase;
}
namespace Engine {
class Material;
}
namespace Engine::UI {
class RectTransform;
}

namespace Rummy::Table {

class RummyBackgroundBorder;
class RummyBackgroundDecal;
class RummyDiscardStack;
class RummyDrawStack;
class RummyHandCardStack;
class RummyHUDManager;
class RummyLeaguesVersusAnimationController;
class MeldChangeAnimationsHandler;
class RummyScoringHandCardStack;
class RummyMeldCardStack;
class RummyPlayfieldPositionerBase;
class RummyStack;
class RummyTrashStack;

// The four layout assets the table chooses from.
struct RummyPlayfieldParameterSet {
    RummyPlayfieldParameters phonePortrait, phoneLandscape, tabletPortrait, tabletLandscape;
    // "phone_portrait.json" and its three siblings in the folder.
    static std::optional<RummyPlayfieldParameterSet> LoadFolder(const std::string& folder,
                                                                std::string* error = nullptr);
};

class RummyPlayfield : public Controller::RummyIPlayfield {
public:
    using KVTCard = KVT::Common::KVTCard;
    static constexpr int HAND_STACK_COUNT = 4;
    static constexpr int DRAW_STACK_INDEX = 4;
    static constexpr int DISCARD_STACK_INDEX = 5;
    static constexpr int MELD_STACK_COUNT = 20;
    static constexpr int TRASH_STACK_INDEX = 26;
    static constexpr int STACK_COUNT = 27;

    RummyPlayfield();
    ~RummyPlayfield() override;

    // Set before the first update.
    void SetParameters(RummyPlayfieldParameterSet parameters, bool tablet);
    // Laid out with the tablet parameters.
    bool IsTablet() const { return tablet_; }
    void SetGameLogic(Controller::RummyGameLogic* logic) { logic_ = logic; }
    Controller::RummyGameLogic* gameLogic() const { return logic_; }
    // The same controller as the touch input reaches it.
    Controller::RummyITouchInputController* touchInputController() const;

    // --- The framework's playfield ----------------------------------------------
    KVT::Playfield::KVTPlayfieldPositioner* positioner() const override;
    // The positioners are the table's own; writing one does nothing.
    void SetPositioner(std::unique_ptr<KVT::Playfield::KVTPlayfieldPositioner>) override {}
    void DoFirstUpdate() override;
    float GetCardWidthHeightRatio() const override;
    // The base's layout, then the border, the decal and the stock's counter
    // follow the laid-out table; false without a positioner.
    bool UpdatePlayfield() override;
    void ClearAllStacks() override;
    void DestroyAllStacks() override;
    void PositionAllCards() override;
    // Loads the current round; a load that fails raises
    // "Loading of cards from model failed.".
    void AddDealCardsToStacks(const KVT::Common::KVTDealBase& deal) override;

    // --- The controller's table ---------------------------------------------------
    std::vector<Controller::RummyIHandCardStack*> handStacks() const override;
    bool hasMeldStacks() const override { return meldStacks_[0] != nullptr; }
    void BindMeldStacks(const Model::RummyModelTableMelds& melds) override;
    std::int32_t currLayoutId() const override { return KVTLayoutPlayfield::currLayoutId(); }
    // Another layout id: the stacks are built again through the layout
    // playfield's by-id path (an id the loaded layouts lack is logged and
    // changes nothing), then the table is laid out.
    void ChangeLayout(std::int32_t layoutId) override;
    // The Rummy table's piles are fixed: the layout, when there is one, is
    // not used.
    using KVTLayoutPlayfield::CreateStacksBasedOnLayout;
    void CreateStacksBasedOnLayout(const KVT::Playfield::KVTLayoutsReader::Layout* layout) override;
    void LayoutStacks() override { UpdatePlayfield(); }
    // Every card animation ends (completions called or not) and the
    // animation timers are cleared the same way.
    void CancelAllCardAnimations(bool callOnComplete) override;
    // Every card animation and timer ends without its completion: for
    // tearing the table down, when nothing may call back into the game.
    void DropAllCardAnimations();
    // Snapshots every stack, loads the round's stacks, lays the table out
    // and flies every card that moved, turned or changed size to its slot.
    void MoveAllStacks(float duration, std::function<void()> onComplete) override;
    // The same, the play's cards flying in the controller's style.
    void MoveAllStacksWithStyle(float duration, const Controller::RummyPlayedCardsMoveStyle& style,
                                std::function<void()> onComplete) override;
    // Every card's place now, and the styled move that flies the cards from
    // such places once the stacks have been rebuilt.
    std::unique_ptr<CardPlaces> GenerateCurrentPlayfieldCardDataForStacks() const override;
    void MoveAllStacksFromPlaces(const CardPlaces* places, float duration,
                                 const Controller::RummyPlayedCardsMoveStyle& style,
                                 std::function<void()> onComplete) override;
    Controller::RummyIAnimationStacksDeal* dealAnimation() override { return &dealAnimation_; }
    // The deal intro: the stock fading in, and the versus flight of the
    // seats at a leagues game's first deal.
    Controller::RummyILeaguesVersusAnimationController* versusIntro() override;
    RummyLeaguesVersusAnimationController& leaguesVersusAnimation() { return *versusIntro_; }

    // --- The HUD over the table ---------------------------------------------------
    // The HUD is placed again after every layout of the table.
    void SetHUD(RummyHUDManager* hud);
    // None once the HUD is gone.
    RummyHUDManager* hud() const;
    void RepositionHUD(const RummyPlayfieldPositionerBase& positioner);
    // The HUD's pile area (the holder of the draw highlight) over both
    // piles as the layout has placed them: centred on the rectangle that
    // holds the stock's and the discard pile's cards, one unit a pile card's
    // width; then the UI manager rescales the highlight for the layout.
    void PlaceDecksBackground();
    // Raised after every layout of the table, once the HUD is placed again.
    KVT::Common::KVTEvent<> onLaidOut;

    // --- Stacks ---------------------------------------------------------------------
    void CreateStacks();
    RummyHandCardStack* handStack(int seat) const;
    RummyMeldCardStack* meldStack(int meldIndex) const;
    RummyDrawStack* drawStack() const { return drawStack_; }
    RummyDiscardStack* discardStack() const { return discardStack_; }
    RummyTrashStack* trashStack() const { return trashStack_; }
    // The hands laid out for the round-end scoring, one per seat; not among
    // the indexed stacks.
    RummyScoringHandCardStack* scoringHandStack(int seat) const;
    RummyPlayfieldPositionerBase* RummyPositioner() const;
    // The portrait positioner for portrait, the landscape one otherwise.
    RummyPlayfieldPositionerBase* GetPositionerForOrientation(
        KVT::UI::KVTLayout::LayoutOrientations orientation) const;
    // The controller's game state changed: the stock's counter follows.
    void OnChangeGameState() override;
    void RefreshQuickActionButtons() override;
    // Told when the deal's animation has finished; the table has nothing
    // left to do then (the controller puts the cards at rest).
    void DidAnimateDeal() {}
    // The counter over the stock, as the stock and the game state say.
    void PositionDrawCounter();
    Engine::Vector2 CardSize() const;
    bool HasCurrentRound() const;
    const Model::RummyModelRound* currentRound() const;

    // Fills the stacks from the round; false (logged) when the round has
    // more hands than the table or a model card has no card object. Cards of
    // the deck the round does not use go to the trash, hidden and face down.
    bool LoadCardsFromModel(const Model::RummyModelRound& round);
    // Every card at its slot, side and scale, without animation.
    void PositionAllHandCards(bool cancelAnimations, int onlySpecificPlayerIndex);
    void PositionAllTableCards(bool cancelAnimations);
    // The round-end scoring hands' cards: at their slots, face up, upright,
    // at the plain card scale.
    void PositionScoringHandCards();
    // The card at a place of the stock: face down at once, upright, at the
    // stock's card scale (the deal intro gathers the deck there too).
    void PositionCardInDrawPile(KVTCard& card, Engine::Vector3 position);
    // Where a card's slot is, its side and scale, as the stacks now hold it.
    void RestCard(KVTCard& card, bool applyPosition);
    // The card's normal scale for its stack (the meld grid's scale on melds,
    // the deck scale on the piles, smaller for the person's melded cards).
    void UpdateCardStartingSize(KVTCard& card);
    void UpdateCardStartingSizes();
    void MoveAllStacksWithJokerSwapFlight(float duration, const Model::RummyCard& joker,
                                          const Controller::RummyJokerSwapFlightTiming& timing,
                                          std::function<void()> onComplete) override;
    void UpdateTableCardStartingSizes() override;
    void UpdateHumanMeldCardStartingSizes() override;
    bool GetHumanMeldCardScales(float& cardScale, float& meldsCardScale) const override;
    Controller::RummyMeldChangeAnimations* meldChangeAnimations() override;
    void SetMeldCollapsingAllowed(int stackIndex, bool allowed) override;
    // The set's cards slide together after the timing's wait, over its time
    // (a registered timer: a touch meanwhile is ignored, a whole-table move
    // stops it).
    bool PlayAutoCollapseFourOfAKindOnStack(int stackIndex) override;
    // The single card flies from its place in the from-stack to its slot in
    // the to-stack; the hands that gave or got it spread again.
    void MoveCardBetweenStacks(int index, KVT::Common::KVTCardStack& from,
                               KVT::Common::KVTCardStack& to, KVTCard& card, bool isUndo,
                               float moveTime, std::function<void()> callback) override;

    // --- Animation timers (the four-of-a-kind opening and collapse) ---------------
    // Copies the list, empties it and stops each timer, through its
    // completion when asked.
    void ClearAllActiveAnimationTimers(bool callOnComplete);
    // Starts a countdown with the tag and registers it; without a timer
    // manager the completion runs at once.
    void StartAnimationTimer(float seconds, std::string tag,
                             std::function<void(KVT::Timer::KVTTimerBase&)> onComplete);
    // False when the timer was not registered.
    bool UnregisterAnimationTimer(const KVT::Timer::KVTTimerBase& timer);
    std::vector<std::shared_ptr<KVT::Timer::KVTTimerBase>> activeAnimationTimers;
    // The four-of-a-kind's timing, in seconds: the wait before a set laid
    // open slides together, its slide, and how long the person's opening
    // stays open. The controller's timing values when the table has a
    // controller, else the table's own below.
    float FourOfAKindCollapseAutoDelay() const;
    float FourOfAKindCollapseDuration() const;
    float FourOfAKindCollapseManualDelay() const;
    float fourOfAKindCollapseAutoDelay = 0.5f;
    float fourOfAKindCollapseDuration = 0.25f;
    float fourOfAKindCollapseManualDelay = 1.0f;

    KVTCard* GetCardObject(const Model::RummyCard& card) const;
    KVTCard* CardObjectFor(const Model::RummyCard& card) const override {
        return GetCardObject(card);
    }
    std::optional<Model::RummyCard> GetModelCard(const KVTCard& card) const;
    std::optional<Model::RummyCard> ModelCardFor(const KVTCard& card) const override {
        return GetModelCard(card);
    }

    // Meld bars: a negative meld index clears, a large one wraps round.
    void SetMeldBarOnCardForMeldIndex(KVTCard* card, int meldIndex, bool animate);
    void ClearMeldBarOnCard(KVTCard* card, bool animate) override;
    void ClearMeldBarOnCard(const Model::RummyCard& card, bool animate) override {
        ClearMeldBarOnCard(GetCardObject(card), animate);
    }
    Engine::Color MeldBarColor(const KVTCard& card) const;

    static Controller::PlayerPosition GetPlayerPositionFromIndexAndPlayerCount(int index,
                                                                               int playerCount);
    static float GetPlayerPositionRotationZ(Controller::PlayerPosition position);

    // The bar data is forgotten and every card's bar reset.
    void InitializeDeck(KVT::Common::KVTCardLoader* loader, std::span<const KVTCard::Suit> suits,
                        std::span<const KVTCard::Rank> ranks) override;

    // The optional picture in the middle of the table, placed after every
    // layout.
    Engine::Handle<RummyBackgroundDecal> backgroundDecal;
    // The frame round the table; made at the first layout when none is set,
    // just in front of the felt.
    Engine::Handle<RummyBackgroundBorder> backgroundBorder;
    // False: no frame is made (a scene that wants none).
    bool createBackgroundBorder = true;
    // The boost widget over the table, anchored from the layout; may be empty.
    Engine::Handle<Engine::UI::RectTransform> playfieldBoostWidget;
    // The card-spot backgrounds' materials, by background kind; the table
    // works on copies of its own from the first update.
    static constexpr int TABLEAU_MATERIAL_INDEX = 0;
    enum class StackBackgroundType { Tableau = 0 };
    std::vector<std::shared_ptr<Engine::Material>> cardSpotMaterials;
    // A card spot's size: a little inside a card, height 1.
    static Engine::Vector2 cardSpotBackgroundDimensions();
    RummyCardExtensions cardExtensions;
    // The meld bars' animation: the controller's timing parameters (their
    // defaults without a controller).
    float CardMeldBarTweenDuration() const;
    KVT::UI::KVTTweenerBase::TweenEasing CardMeldBarTweenType() const;
    // The meld bars' colours from the table's data: {"cardMeldColors":
    // [[r, g, b, a], ...]} with at least one colour, components 0 to 1.
    static std::optional<std::vector<Engine::Color>> ParseMeldColors(std::string_view text,
                                                                     std::string* error = nullptr);
    static std::optional<std::vector<Engine::Color>> LoadMeldColorsFile(
        const std::string& path, std::string* error = nullptr);
    // The meld bars' colours by meld index (an index past the end wraps
    // round); the play screen takes them from its table data.
    std::vector<Engine::Color> cardMeldColors{Engine::Color(1, 0, 0, 1), Engine::Color(0, 1, 0, 1),
                                              Engine::Color(0, 0, 1, 1)};

    // The seats of the game: the controller's players, else the round's
    // hands, else two.
    int PlayerCount() const;

private:
    // The shared step of the moves: snapshot (unless one is given), reload
    // from the model, lay out, then fly; with a style, the play's cards fly
    // in it.
    void MoveAllStacksFromModel(float duration, const Controller::RummyPlayedCardsMoveStyle* style,
                                std::function<void()> onComplete,
                                const PlayfieldCardData* places = nullptr);
    void RebuildCardMap() const;
    const Controller::RummyGameplayTimingParameters& TimingParameters() const;
    void EnsureBackgroundBorder();

    std::unique_ptr<MeldChangeAnimationsHandler> meldChangeAnimations_;

    std::optional<RummyPlayfieldParameterSet> parameters_;
    bool tablet_ = false;
    std::unique_ptr<RummyPlayfieldPositionerBase> portraitPositioner_;
    std::unique_ptr<RummyPlayfieldPositionerBase> landscapePositioner_;
    Controller::RummyGameLogic* logic_ = nullptr;
    std::array<RummyHandCardStack*, HAND_STACK_COUNT> handStacks_{};
    std::array<RummyMeldCardStack*, MELD_STACK_COUNT> meldStacks_{};
    RummyDrawStack* drawStack_ = nullptr;
    RummyDiscardStack* discardStack_ = nullptr;
    RummyTrashStack* trashStack_ = nullptr;
    std::array<RummyScoringHandCardStack*, HAND_STACK_COUNT> scoringHandStacks_{};
    Engine::Handle<RummyHUDManager> hud_;
    std::unique_ptr<RummyLeaguesVersusAnimationController> versusIntro_;
    // The deck the model's card pairs were last built from (its size and
    // first card), rebuilt when the deck changes.
    mutable std::size_t mappedDeckSize_ = 0;
    mutable const KVTCard* mappedFirst_ = nullptr;
    RummyAnimationStacksDeal dealAnimation_;
};

}  // namespace Rummy::Table
