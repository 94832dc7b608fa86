#pragma once
// The heads-up display over the Rummy table: one seat container per seat
// (avatar and running score), the stock's counter, the sort and undo panels,
// the go-out button, the card action buttons, the deck-area and versus
// overlays used by the deal intro, and the turn countdown. It routes its
// buttons to the controller, dims the table controls while the emote menu
// is open, and places everything from the table's layout each time the table
// is laid out.
//
// Index of this class:
//   [Set-up] Init, screen changes, the emote menu
//   [Seats] avatars, scores, ranks, highlight
//   [Visibility] in-game HUD, containers, HideAll
//   [Controls] go-out, sort, undo, banter blocking, stock counter
//   [Layout] Reposition and the positions it computes
//   [Card action buttons] shown over the person's cards
//   [Animations] the HUD's own tweens
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/controller/services/RummyUserSettings.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/table/RummyCardActionButtonView.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "online/manager/TBXOnlineTextAnimatedMultipleLineUI.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/framework/views/KVTViewInterfaces.h"
#include "ui/layout/KVTLayout.h"

namespace Engine::UI {
class Canvas;
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Rummy::Model {
class RummyModelGame;
}
namespace Rummy::Controller {
class RummyGameLogic;
}
namespace KVT::UI {
class KVTHintsBannerController;
class KVTTweenSequenceController;
}  // namespace KVT::UI
namespace KVT::Common {
class KVTCard;
}
namespace Engine::Text {
class TextSpriteAssets;
}
namespace Engine::Anim {
class ClipAnimationComponent;
}

namespace Rummy::Table {

class RummyDrawCounterController;
class RummyGoOutButtonController;
class RummyHUDAvatarView;
class RummyHUDPlayerScoreView;
class RummyHUDTurnTimerManager;
class RummyHUDTurnTimerUIController;
class RummyPlayfield;
class RummyPlayfieldPositionerBase;
class RummySortPanelController;
class RummyUndoPanelController;

// A persistent view of the UI manager: a full-screen view over the table
// deactivates it and its dismissal brings it back.
class RummyHUDManager : public Engine::Component,
                        public Controller::RummyIHUDManager,
                        public KVT::UI::KVTIPersistentUI {
public:
    using TweenEasing = KVT::UI::KVTTweenerBase::TweenEasing;
    using PlayerPosition = Controller::PlayerPosition;
    static constexpr float BANTER_BLOCKED_CONTROLS_ALPHA = 0.5f;
    static constexpr float BANTER_UNBLOCKED_CONTROLS_ALPHA = 1.0f;
    static constexpr int SEAT_COUNT = 4;
    // The hint banner's gap below the top seat, in card heights.
    static constexpr float HINT_BANNER_GAP = 0.05f;

    RummyHUDManager();
    ~RummyHUDManager() override;

    // --- [Set-up] ---------------------------------------------------------------------
    // The table the HUD stands over; the controller is the table's.
    void SetTable(RummyPlayfield* table);
    RummyPlayfield* table() const;
    Controller::RummyGameLogic* gameLogic() const;
    const Model::RummyModelGame* gameModel() const;
    // Binds the buttons, hides what starts hidden and lays the HUD out once
    // the parts are set (the builder does both).
    void Init(const KVT::UI::KVTLayout& currentLayout, const KVT::UI::KVTLayout& supportedLayouts);
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    void OnEmoteMenuShown() { SetGameplayControlsBlockedByBanterUI(true); }
    void OnEmoteMenuHid() { SetGameplayControlsBlockedByBanterUI(false); }
    // Runs the card action buttons and the stock counter each frame.
    void DoUpdate();
    void DoUpdate(KVT::Common::KVTTimeVals) override { DoUpdate(); }
    void DoFirstUpdate() override {}

    // --- [Seats] ----------------------------------------------------------------------
    // The seat's avatar item shows the picture (seat 0 the person's own
    // copy of it) and its score label the seat's total.
    void SetPlayerAvatar(int playerIndex, std::optional<Engine::Sprite> sprite);
    void SetPlayerScore(int playerIndex, int score);
    void RefreshPlayerScores() override;
    void SetPlayerAvatarSpecialOpponent(int playerIndex, bool isSpecialOpponent) override;
    // A leagues participant's picture by its sprite name, through
    // `avatarSpriteByName`; without the lookup, or for a name it does not
    // know, the seat keeps the picture it shows.
    void SetPlayerAvatarPicture(int playerIndex, const std::string& picture) override;
    std::function<std::optional<Engine::Sprite>(const std::string& spriteName)> avatarSpriteByName;
    void SetPlayerRank(int playerIndex, int rank) override;
    void SetPlayerName(int playerIndex, const std::string& name) override;
    void SetPlayerActive(int playerIndex, bool isActive) override;
    // The seat's highlight; a seat newly turned on with animation pulses.
    bool SetAvatarHighlight(int seat, bool on, bool animate) override;
    RummyHUDAvatarView* GetAvatarHUDForPlayer(int playerIndex) const;
    RummyHUDExpandableContainer* container(int playerIndex) const;
    // From the second round of a game on, and during the round-end scoring.
    bool ShouldDisplayScoreForPlayerHud() const;

    static ExpandableConfiguration MakeAvatarOnlyContainerConfig();
    // Side by side, or stacked with a gap for the name under the avatar
    // (`nameDepth` avatar heights).
    static ExpandableConfiguration MakeAvatarAndScoreContainerConfig(bool isVertical,
                                                                     float nameDepth = 0);
    // How far the seat's name label reaches under its avatar, in avatar heights.
    static float AvatarNameDepth(const RummyHUDExpandableContainer& container);
    // What a shown seat covers in canvas units from the canvas's centre: its
    // container and the name label hanging under the avatar; none for a
    // hidden seat.
    std::optional<Engine::Rect> SeatFootprint(int seat) const;
    // A new avatar item (made under the HUD, then moved in), the grid and a
    // refresh, then a new score item; the next refresh places both. None is
    // attached without the item templates.
    void InitializeAvatarContainer(RummyHUDExpandableContainer& container,
                                   const ExpandableConfiguration& config);
    // A new seat container under the HUD, inactive, with both items; none
    // without the container template.
    RummyHUDExpandableContainer* CreateAvatarContainer(const ExpandableConfiguration& config);
    Engine::Object& GetDefaultParent() { return GetObject(); }
    // The seat's emote indicator wiggles (not while a reply bubble is up).
    void PlayFirstTurnIdleAnimation(int seat) override;
    void ResetEmoteBubbleIndicatorToNeutral(int seat) override;

    // --- [Visibility] -------------------------------------------------------------------
    void SetVisibilityOfInGameplayHUDs(bool show, bool animate) override {
        SetVisibilityOfInGameplayHUDs(show, animate, containerFadeSeconds, 0.0f,
                                      TweenEasing::Linear);
    }
    void SetVisibilityOfInGameplayHUDs(bool showHUDs, bool shouldAnimate, float duration,
                                       float delay, TweenEasing easing);
    // Seats at or beyond the game's player count are always hidden.
    void SetVisibilityForContainers(bool showHUDs, bool shouldAnimate, float duration, float delay,
                                    TweenEasing easing);
    void SetSortAndUndoPanelsVisible(bool sortVisible, bool undoVisible) override;
    void SetUndoButtonVisible(bool visible) override;
    void HideAll() override;

    // --- [Controls] ---------------------------------------------------------------------
    void UpdateGoOutButtonStatus(bool refreshGoOutInputs) override;
    void SetGoOutButtonStatus(bool goOut) override;
    void OnSortButtonPressed();
    void SetSortButtonText(bool isSortingBySuit) override;
    void ResetIsContainerHighlighting(int seat) override;
    void OnUndoButtonPressed();
    void OnGoOutButtonPressed();
    void SetGameplayControlsBlockedByBanterUI(bool shouldBlock);
    bool AreGameplayControlsBlockedByBanterUI() const {
        return areGameplayControlsBlockedByBanterUI;
    }
    // A card left the stock or the discard pile: it is shown opaque again.
    void RefreshDrawAndDiscardPileBanterBlockedCards(KVT::Common::KVTCard* cardRemovedFromPile);
    // What the stock's counter shows, as the stock decides.
    void RefreshDrawCounter();
    enum class DrawCounterFace { Count, Recycle, OutOfCards, Hidden };
    // The counter shows a face (the count with `count`); unchanged faces are
    // not written again.
    void ShowDrawCounter(DrawCounterFace face, int count);
    void HideDrawCounter() override { ShowDrawCounter(DrawCounterFace::Hidden, 0); }

    // --- [Layout] -----------------------------------------------------------------------
    // Called by the table after every layout.
    void Reposition(const RummyPlayfieldPositionerBase& positioner);
    void PositionSortAndUndoPanel();
    void PositionDrawCounter();
    // `distance` is in world units; the counter shakes by its UI image.
    void ShakeDrawCounter(int shakes, float distance, float duration) override;
    // The counter slides with the stock off the screen, to the table x beyond
    // the edge at the stock's height, in a tween added to the sequence. As the
    // slide begins the sort panel and the decks background hide and the HUD
    // is laid out again for the table's layout.
    void SlideDrawCounterAway(KVT::UI::KVTTweenSequenceController& sequence, float worldX,
                              float duration, TweenEasing easing);
    // Indexed by screen position.
    std::array<Engine::Vector2, SEAT_COUNT> DetermineAvatarContainerPositions(
        const RummyPlayfieldPositionerBase& positioner) const;
    // The speech bubble of each seat by bubble index (screen position), from
    // the seats' single avatar size; a position whose offsets are missing is
    // logged and stays at (0, 0).
    std::array<Engine::Vector2, SEAT_COUNT> DetermineBubblePositions(
        const RummyPlayfieldPositionerBase& positioner,
        const std::array<Engine::Vector2, SEAT_COUNT>& avatarPositions,
        Engine::Vector2 avatarSize) const;
    // The places the game's hands may take, in canvas units from the centre
    // (each hand's region along its side of the table and a card's height
    // across, the person's with room for a raised card): the seats' speech
    // bubbles keep off them. None without a table layout.
    std::vector<Engine::Rect> HandPlaces() const;
    // The hint banner over the discard pile; (0, 0) without a table layout.
    // It stays below the top seat of the game (its hand's lower edge, and its
    // seat when the two overlap across), so a hint hides none of its cards.
    Engine::Vector2 GetHintBannerPosition() const;
    // The displayed strip's width and height; none before the banner's Init.
    std::optional<Engine::Vector2> HintBannerSize() const;
    // The lowest edge of the top seat's hand and, when it reaches into the
    // span [left, right], its seat; none without a top seat holding cards.
    std::optional<float> TopSeatLowerEdge(const RummyPlayfieldPositionerBase& positioner,
                                          float left, float right) const;
    void PositionHintBanner();
    Engine::Vector2 DeterminePanelPositions(const RummyPlayfieldPositionerBase& positioner,
                                            float xRatio, float offsetY) const;
    // The three controls' places from their layout values (the go-out
    // button centred).
    Engine::Vector2 DetermineSortPanelPositions(
        const RummyPlayfieldPositionerBase& positioner) const;
    Engine::Vector2 DetermineUndoPanelPositions(
        const RummyPlayfieldPositionerBase& positioner) const;
    Engine::Vector2 DetermineGoOutButtonPositions(
        const RummyPlayfieldPositionerBase& positioner) const;
    // The inner edge of the hand at a screen position, in canvas units.
    Engine::Vector2 GetEdgeOfHandPosition(const RummyPlayfieldPositionerBase& positioner,
                                          PlayerPosition position) const;
    static int GetYDirectionForHand(int playerIndex) { return playerIndex == 0 ? 1 : -1; }
    PlayerPosition SeatPosition(int seat) const;
    // Table (world) points and lengths in the HUD canvas's units, from its
    // centre; half-screen points ((0.5, 0) the right edge) likewise.
    Engine::Vector2 ConvertFromPlayfieldToUISpace(Engine::Vector3 worldPoint) const;
    float ConvertPlayfieldScalarToUISpace(float length) const;
    Engine::Vector2 ViewportToUIPoint(Engine::Vector2 halfScreenPoint) const;
    // Where the turn countdown's label stands for a seat, in canvas units;
    // none without the seat.
    std::optional<Engine::Vector2> TurnTimerTextPositionForPlayer(int playerIndex) const;

    // --- [Card action buttons] ----------------------------------------------------------
    RummyCardActionButtonView* ShowCardActionButton(RummyCardActionButtonView::CardActions action,
                                                    int actionVariable,
                                                    std::vector<Model::RummyCard> cards,
                                                    std::function<void()> onClick,
                                                    bool deactivate) override;
    // The meld area's rectangle over the table's meld grid, shown.
    void PositionMeldTableBackground(const RummyPlayfieldPositionerBase& positioner);
    // Loads both templates from the world's resources (the screen
    // directory's entries); on failure no buttons are made.
    bool UseCardActionButtonTemplates(const std::string& path,
                                      const std::string& meldPath) override;
    // Hides every card action button and every lay-off and swap tag.
    void HideCardActionButton() override;
    // Every button beside its cards again, and following them every frame.
    void PositionCardActionButton() override;
    void UpdateCardActionButtons() override;
    // Marks the hand card with the tag of a lay-off or a joker swap (the
    // quick action a tap would make at once); false for any other action or
    // without the table's tag template.
    bool ShowCardTag(KVT::Common::KVTCard& card, RummyCardActionButtonView::CardActions action);
    // The screen rectangles (pixels, origin at the bottom left) that card
    // action buttons may take over the person's hand as it lies: over each
    // card raised on its own, and over each three neighbouring cards as a
    // meld.
    std::vector<Engine::Rect> CardActionButtonPlaces() const;
    const std::vector<Engine::Handle<RummyCardActionButtonView>>& activeQuickButtons() const {
        return activeQuickButtons_;
    }
    RummyCardActionButtonView* GetScreenPointBlockedByQuickActionButton(
        Engine::Vector2 screen) const override;
    // The button a hand meld was dragged by travels with it: kept out of the
    // active buttons (so hiding them leaves it) until the drag ends.
    void MoveCardActionButtonToDraggingContainer(RummyCardActionButtonView& button);
    void ClearCardButtonsDraggingContainer();
    const std::vector<Engine::Handle<RummyCardActionButtonView>>& cardButtonsDraggingContainer()
        const {
        return cardButtonsDraggingContainer_;
    }

    // --- [Animations] -------------------------------------------------------------------
    void CancelAllCurrentAnimations(bool isUndoCancel) override;
    void StartMiscTweener(const KVT::UI::KVTTweenerPtr& tween);
    // Registers a sequence until its clean-up and starts it.
    void StartMiscTweenSequence(
        const std::shared_ptr<KVT::UI::KVTTweenSequenceController>& sequence);
    // Shows the special opponent's intro text; the seconds of its clip, 0
    // without the text or its clip.
    float ToggleSpecialOpponentMatchInfoText(bool isActive);

    // --- [Online waiting] -------------------------------------------------------------
    // The waiting states of online play (this game never starts them): the
    // label's two lines and a cycle that animates it, with temporary random
    // avatars for the other seats while a match is sought.
    void StartOnlineMatchmakingWaitingForPlayer();
    void StopOnlineMatchmakingWaitingForPlayer();
    void StartOnlineWaitingForNextRoundUI();
    void StopOnlineRoundWaitingForPlayer();
    void StopAllOnlineMatchmakingUI() override;
    // The waiting text, when online play gives one.
    TBX::Online::TBXOnlineTextAnimatedMultipleLineUI* onlineMatchmakingLabel = nullptr;
    float onlineMatchmakingCycleLengthSeconds = 0.15f;
    // What the matchmaking asks of the avatars and the toolbar; each may be
    // empty.
    std::function<void()> updateAllAvatars;
    std::function<void()> showDealBasedToolbarButtons;
    std::function<void(int seat)> setTemporaryOnlineAvatar;
    const KVT::UI::KVTTweenerPtr& matchmakingAvatarSpinner() const { return matchmakingSpinner_; }
    const KVT::UI::KVTTweenerPtr& roundWaitingSpinner() const { return roundSpinner_; }

    // --- Parts (set by the builder) ---------------------------------------------------------
    Engine::Handle<Engine::UI::Canvas> canvas;
    // Templates: each makes a fresh seat container or item under the given
    // parent. Init makes the four seats from them when none are set.
    std::function<RummyHUDExpandableContainer*(Engine::Object& parent)> expandableContainerPrefab;
    std::function<RummyHUDAvatarView*(Engine::Object& parent)> temporaryAvatarItemPrefab;
    std::function<RummyHUDPlayerScoreView*(Engine::Object& parent)> temporaryScoreItemPrefab;
    // The seats' art follows the device class.
    bool isTablet = false;
    // The emote system's reply bubble is up; none without an emote system.
    std::function<bool()> isReplyBubbleActive;
    std::array<Engine::Handle<RummyHUDExpandableContainer>, SEAT_COUNT> playerAvatars{};
    Engine::Handle<RummySortPanelController> sortPanel;
    Engine::Handle<RummyUndoPanelController> undoPanel;
    // The UI drawn between the card layers (parent of the draw counter and
    // the go-out button).
    Engine::Handle<Engine::Object> betweenCardsUIGroup;
    Engine::Handle<RummyGoOutButtonController> goOutButton;
    Engine::Handle<RummyDrawCounterController> drawCounter;
    Engine::Handle<RummyHUDTurnTimerUIController> turnTimerUIController;
    std::unique_ptr<RummyHUDTurnTimerManager> turnTimerManager;
    Engine::Handle<Engine::UI::CanvasGroup> vSRootCanvasGroup;
    // The versus graphic's text (never changed at run time), in a layer of its
    // own over the seats, faded with the graphic.
    Engine::Handle<Engine::UI::Label> vSText;
    Engine::Handle<Engine::UI::CanvasGroup> vSTextCanvasGroup;
    // Both layers of the versus graphic at one alpha.
    void SetVersusAlpha(float alpha);
    // Above the HUD: the emote system puts its bubbles under it.
    Engine::Handle<Engine::Object> overHudParent;
    // The hint label's group, which the hint manager fades.
    Engine::Handle<Engine::UI::CanvasGroup> hintLabelParent;
    // The inline pictures of the hint label: the suits its texts name with
    // <sprite name="Hearts"> and the like. The label's sprite set is
    // HINT_TEXT_SPRITE_ASSET; the HUD lends them to the UI services of its
    // world while it lives.
    static constexpr const char* HINT_TEXT_SPRITE_ASSET = "RummyHintSuits";
    // The table's outlined suit labels name these sets (two colours, and the
    // four-colour deck's); the label draws the same suit pictures for them.
    static constexpr const char* OUTLINED_SUITS_SPRITE_ASSET = "FontSuits2Color";
    static constexpr const char* OUTLINED_FOUR_COLOUR_SUITS_SPRITE_ASSET = "FontSuits4Color";
    std::shared_ptr<Engine::Text::TextSpriteAssets> hintTextSpriteAsset;
    Engine::Handle<Engine::UI::CanvasGroup> deckCanvasGroup;
    // The panel behind the piles, shown with the in-game HUD.
    Engine::Handle<Engine::Object> decksBackground;
    // The rectangle over the meld area (cards dropped inside it go to the
    // table): placed over the table's meld grid at every layout and shown
    // once the table is laid out.
    Engine::Handle<Engine::Object> meldTableBackground;
    Engine::Handle<Engine::Object> specialOpponentMatchIntroTextGameObject;
    // The intro text's animation (its default clip) and the sound it opens
    // with; either may be missing.
    Engine::Handle<Engine::Anim::ClipAnimationComponent> specialOpponentMatchIntroTextAnimation;
    std::function<void()> playSpecialOpponentMatchInfoShow;
    // Card action buttons: the template for melds and for the others, set
    // by UseCardActionButtonTemplates; the buttons stand under the container.
    std::function<RummyCardActionButtonView*(bool isMeld)> createCardActionButton;
    // The hints banner, sized from the toolbar's width in screen pixels (the
    // canvas width without a toolbar, or while it reports no width).
    Engine::Handle<KVT::UI::KVTHintsBannerController> hintBanner;
    Engine::Handle<Engine::Object> cardButtonsContainer;
    std::function<float()> toolbarWidth;
    // Hiding the in-game HUD takes down the emote system's speech bubbles
    // and the hint banner's hint; empty without them.
    std::function<void()> hideAllBubbles;
    std::function<void()> cancelHintUI;
    // The emote system's bubbles follow the seats.
    std::function<void(const std::array<Engine::Vector2, SEAT_COUNT>&)> onBubblePositionsChanged;
    // The emote system's reply bubble: to the person's seat (a world point),
    // then shifted by an offset in canvas units; empty without a reply
    // bubble.
    std::function<void(Engine::Vector3 seatWorldPosition, Engine::Vector2 anchoredOffset)>
        placeReplyBubble;
    // The person's emote menu at the bottom seat's place; empty without one.
    std::function<void(Engine::Vector2 anchoredPosition)> placeEmoteMenu;
    std::function<void()> playGoOutPressedSound;
    std::function<void()> playUndoPressedSound;
    std::function<void(const std::string& event)> logAnalyticsEvent;
    // Left-handed users get the sort and undo panels on the other side.
    bool isLeftHanded = false;
    bool areGameplayControlsBlockedByBanterUI = false;
    float containerFadeSeconds = 0.25f;
    std::vector<KVT::UI::KVTTweenerPtr> activeMiscTweeners;
    std::vector<std::shared_ptr<KVT::UI::KVTTweenSequenceController>> activeMiscTweenSequences;

protected:
    void OnDestroyed() override;

private:
    void RunMatchmakingCycle();
    void RunRoundWaitingCycle();
    static void EndSpinner(KVT::UI::KVTTweenerPtr& spinner);
    KVT::UI::KVTTweenerPtr introTextTween_;
    KVT::UI::KVTTweenerPtr matchmakingSpinner_;
    KVT::UI::KVTTweenerPtr roundSpinner_;

    Controller::RummyUserSettings* settings() const;
    void ApplyPileBanterAlpha();
    int GamePlayerCount() const;

    Engine::Handle<RummyPlayfield> table_;
    std::vector<Engine::Handle<RummyCardActionButtonView>> activeQuickButtons_;
    std::vector<Engine::Handle<RummyCardActionButtonView>> cardButtonsDraggingContainer_;
    int shownStockCount_ = -2;
    int shownStockState_ = -1;
};

}  // namespace Rummy::Table
