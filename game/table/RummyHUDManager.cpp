/*
 * Runs the table's HUD: it creates and wires the seat containers, feeds them scores, names and
 * highlights, places the panels around the cards and plays the waiting and intro animations. Game
 * state is reached through the table at each call, so calls without a table or logic do little or
 * nothing. Reposition turns card-relative layout values into canvas units and places the seats
 * first, because the hint banner and the timer texts are placed by the seats' rectangles. Started
 * tweens, sequences and card buttons stay in lists until they finish or are cancelled, and a
 * waiting cycle restarts itself until its spinner is forgotten.
 */
#include "game/table/RummyHUDManager.h"

#include <algorithm>
#include <utility>

#include "content/localization/KVTLocalization.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/text/TextSpriteAssets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiServices.h"
#include "foundations/logging/KVTLogger.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/table/RummyDeck.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawCounterController.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyGoOutButtonController.h"
#include "game/table/RummyHUDAvatarView.h"
#include "game/table/RummyHUDPlayerScoreView.h"
#include "game/table/RummyHUDTurnTimerManager.h"
#include "game/table/RummyHUDTurnTimerUIController.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyLeaguesVersusAnimationController.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "game/table/RummySortPanelController.h"
#include "game/table/RummyUndoPanelController.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/shell/widgets/header/KVTHintsBannerController.h"

namespace Rummy::Table {

using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;

namespace {
// The one range check for seat indices; container() relies on it, so seat calls with a bad index
// fall through to their null case.
bool ValidSeat(int seat) {
    return seat >= 0 && seat < RummyHUDManager::SEAT_COUNT;
}
}  // namespace

RummyHUDManager::RummyHUDManager()
    : turnTimerManager(std::make_unique<RummyHUDTurnTimerManager>(*this)) {}

// Defined here, where RummyHUDTurnTimerManager is a complete type, as unique_ptr needs to delete
// it.
RummyHUDManager::~RummyHUDManager() = default;

void RummyHUDManager::OnDestroyed() {
    // Nothing the tween engine still runs may call into a HUD that is gone.
    turnTimerManager->CancelAllTurnTimers(false);
    CancelAllCurrentAnimations(false);
    // The waiting cycles end without their completions: they would restart.
    for (auto* spinner : {&matchmakingSpinner_, &roundSpinner_})
        if (auto t = std::exchange(*spinner, nullptr)) t->EndTween(false, false);
    // Unlinks only while the table still points at this HUD, so another HUD set in the meantime
    // stays in place.
    if (auto* t = table_.Get(); t && t->hud() == this) t->SetHUD(nullptr);
    // The suits' pictures go with the HUD: the UI services stop using them.
    if (hintTextSpriteAsset)
        if (auto services = Engine::UI::UiServices::Find(GetWorld());
            services && services->sprites == hintTextSpriteAsset.get())
            services->sprites = nullptr;
}

// --- [Set-up] -------------------------------------------------------------------------

void RummyHUDManager::SetTable(RummyPlayfield* table) {
    table_ = table;
    // The link runs both ways: the table gets this HUD, and OnDestroyed takes it back.
    if (table) table->SetHUD(this);
}

RummyPlayfield* RummyHUDManager::table() const {
    return table_.Get();
}

Controller::RummyGameLogic* RummyHUDManager::gameLogic() const {
    // Null until a table with a logic is set. gameModel() and settings() build on this and are
    // null in the same case, so their callers check.
    return table_ ? table_->gameLogic() : nullptr;
}

const Model::RummyModelGame* RummyHUDManager::gameModel() const {
    const auto* logic = gameLogic();
    return logic ? &logic->activeGameModel() : nullptr;
}

Controller::RummyUserSettings* RummyHUDManager::settings() const {
    auto* logic = gameLogic();
    return logic ? &logic->userSettings() : nullptr;
}

void RummyHUDManager::Init(const KVT::UI::KVTLayout& currentLayout,
                           const KVT::UI::KVTLayout& supportedLayouts) {
    if (auto* counter = drawCounter.Get()) {
        counter->Init(currentLayout, supportedLayouts);
        // Hidden until ShowDrawCounter gets a face to show.
        counter->GetObject().SetActive(false);
    }
    if (auto* banner = hintBanner.Get()) banner->Init(currentLayout, supportedLayouts);
    if (auto* label = turnTimerUIController.Get()) {
        Engine::Handle<RummyHUDManager> hud(this);
        // The timer label asks for a seat's position through this function and gets none once the
        // HUD is gone.
        label->playerTextPosition = [hud](int playerIndex) -> std::optional<Vector2> {
            const auto* h = hud.Get();
            return h ? h->TurnTimerTextPositionForPlayer(playerIndex) : std::nullopt;
        };
        label->Init();
        label->GetObject().SetActive(true);
    }
    turnTimerManager->Init();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        auto& slot = playerAvatars[static_cast<std::size_t>(seat)];
        // Seats already assigned are kept; only empty slots are filled from the template, and a
        // slot stays empty when there is no template.
        if (!slot) {
            slot = CreateAvatarContainer(MakeAvatarOnlyContainerConfig());
            if (slot) slot->GetObject().SetName("Avatar HUD " + std::to_string(seat));
        }
        auto* c = container(seat);
        if (!c) continue;
        const bool tablet = isTablet;
        // The value is copied into the function, so a later change of isTablet reaches the seats
        // only with another Init.
        c->isTablet = [tablet] { return tablet; };
        // Copied as well, so isReplyBubbleActive has to be set before Init for the seats to see
        // it.
        c->isReplyBubbleActive = isReplyBubbleActive;
        if (auto* avatar = c->GetItem<RummyHUDAvatarView>()) avatar->UpdateOverlayImages(tablet);
        // The score view may already be attached, but the seat starts with one cell; Reposition
        // picks the grid with a score when scores are shown.
        c->SetConfiguration(MakeAvatarOnlyContainerConfig());
        c->Refresh();
        // A seat may outlive this component: it reaches the HUD by a handle.
        Engine::Handle<RummyHUDManager> self(this);
        c->isDealing = [self] {
            const auto* hud = self.Get();
            const auto* logic = hud ? hud->gameLogic() : nullptr;
            // Any state other than Normal counts as dealing, and a turn-on whose off state ends
            // then is dropped. Without a logic the seat counts as not dealing.
            return logic && logic->gameState() != KVT::Common::KVTGameLogic::State::Normal;
        };
        c->onPulseStarted = [self, seat] {
            if (auto* hud = self.Get())
                if (auto* avatar = hud->GetAvatarHUDForPlayer(seat)) avatar->PulseTween();
        };
        // Seat 0 is the person's own seat and the only one whose emote button and indicator are
        // switched on here.
        if (seat == 0) {
            if (auto* indicator = c->emoteMenuBubbleIndicator.Get())
                indicator->GetObject().SetActive(true);
            if (auto* button = c->emoteMenuButton.Get()) {
                button->GetObject().SetActive(true);
                button->SetInteractable(true);
            }
            // Runs after the seat has cleared its highlight flag, so the current turn's highlight
            // can be set again. Without a current round there is no turn to mark.
            c->onEmoteMenuHidRestoreHighlight = [self] {
                auto* hud = self.Get();
                auto* logic = hud ? hud->gameLogic() : nullptr;
                const auto* round = logic ? logic->activeGameModel().currentRound() : nullptr;
                if (round)
                    logic->SetAvatarsHighlightingToSpecificPlayerIndex(
                        round->GetCurrentTurnPlayerIndex(), false);
            };
        }
    }
    if (auto* sort = sortPanel.Get()) {
        sort->Init(currentLayout, supportedLayouts);
        sort->SetSortButtonOnClickAction([this] { OnSortButtonPressed(); });
        const auto* s = settings();
        // Without settings the button gets the text for sorting not by suit.
        sort->SetSortButtonText(s && s->isSortingBySuit);
        sort->GetObject().SetActive(true);
    }
    if (auto* undo = undoPanel.Get()) {
        undo->Init(currentLayout, supportedLayouts);
        undo->SetUndoButtonOnClickAction([this] { OnUndoButtonPressed(); });
        undo->GetObject().SetActive(false);
    }
    if (auto* goOut = goOutButton.Get()) {
        goOut->Init(currentLayout, supportedLayouts);
        goOut->SetGoOutButtonPressed([this] { OnGoOutButtonPressed(); });
        goOut->GetObject().SetActive(true);
        // The button's object stays active while the button itself is toggled off, so later
        // changes go through ToggleGoOutButton.
        goOut->ToggleGoOutButton(false, false);
    }
    // Ends waiting cycles left over from an earlier use, so Init can be called again.
    StopAllOnlineMatchmakingUI();
    SetVersusAlpha(0.0f);
    if (auto* deck = deckCanvasGroup.Get()) deck->SetAlpha(1.0f);
}

void RummyHUDManager::SetVersusAlpha(float alpha) {
    for (auto* group : {vSRootCanvasGroup.Get(), vSTextCanvasGroup.Get()})
        if (group) group->SetAlpha(alpha);
}

void RummyHUDManager::HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) {
    if (auto* banner = hintBanner.Get()) banner->HandleScreenSizeChanged(currentLayout);
    if (auto* sort = sortPanel.Get()) sort->HandleScreenSizeChanged(currentLayout);
    if (auto* undo = undoPanel.Get()) undo->HandleScreenSizeChanged(currentLayout);
    if (auto* goOut = goOutButton.Get()) goOut->HandleScreenSizeChanged(currentLayout);
    // Position tweens fix their end points when they are built, and those no longer fit a canvas
    // of another size.
    CancelAllCurrentAnimations(false);
}

void RummyHUDManager::DoUpdate() {
    // The card action buttons follow their cards from the UI manager's frame.
    RefreshDrawCounter();
}

// --- [Seats] --------------------------------------------------------------------------

RummyHUDExpandableContainer* RummyHUDManager::container(int seat) const {
    // Null both for an index out of range and for a seat whose container is gone.
    return ValidSeat(seat) ? playerAvatars[static_cast<std::size_t>(seat)].Get() : nullptr;
}

RummyHUDAvatarView* RummyHUDManager::GetAvatarHUDForPlayer(int seat) const {
    auto* c = container(seat);
    return c ? c->GetItem<RummyHUDAvatarView>() : nullptr;
}

void RummyHUDManager::SetPlayerAvatar(int seat, std::optional<Engine::Sprite> sprite) {
    if (auto* avatar = GetAvatarHUDForPlayer(seat))
        avatar->SetPlayerAvatar(seat, std::move(sprite));
    // The score is written along with the picture, as 0 when there is no game.
    // SetPlayerAvatarPicture changes the picture alone.
    const auto* game = gameModel();
    SetPlayerScore(seat, game ? game->GetPlayerScore(seat).totalScore : 0);
}

void RummyHUDManager::SetPlayerScore(int seat, int score) {
    auto* c = container(seat);
    auto* item = c ? c->GetItem<RummyHUDPlayerScoreView>() : nullptr;
    // The container, its score view and the view's label may each be absent; the score is then not
    // shown and nothing else happens.
    if (auto* label = item ? item->text.Get() : nullptr)
        label->SetText(KVT::Content::LocalizationExtensions::ToDelimitedString(score));
}

void RummyHUDManager::RefreshPlayerScores() {
    const auto* game = gameModel();
    if (!game || !game->currentRound()) return;
    const int count = game->currentRound()->NumberOfPlayers();
    // Stops at the smaller of the HUD's seats and the round's players, so no score is asked for a
    // seat without a player.
    for (int seat = 0; seat < SEAT_COUNT && seat < count; ++seat) {
        auto* c = container(seat);
        if (c && c->GetItem<RummyHUDPlayerScoreView>())
            SetPlayerScore(seat, game->GetPlayerScore(seat).totalScore);
    }
}

void RummyHUDManager::SetPlayerAvatarPicture(int seat, const std::string& picture) {
    // An empty name, or one the lookup does not know, keeps the picture the seat has.
    if (!avatarSpriteByName || picture.empty()) return;
    std::optional<Engine::Sprite> sprite = avatarSpriteByName(picture);
    if (!sprite) return;
    if (auto* avatar = GetAvatarHUDForPlayer(seat))
        avatar->SetPlayerAvatar(seat, std::move(sprite));
}

void RummyHUDManager::SetPlayerAvatarSpecialOpponent(int seat, bool isSpecialOpponent) {
    if (auto* avatar = GetAvatarHUDForPlayer(seat))
        avatar->ToggleSpecialOpponentAvatarOutline(isSpecialOpponent);
}

void RummyHUDManager::SetPlayerRank(int seat, int rank) {
    if (auto* avatar = GetAvatarHUDForPlayer(seat))
        avatar->SetAvatarRankingValue(std::to_string(rank));
}

void RummyHUDManager::SetPlayerName(int seat, const std::string& name) {
    if (auto* avatar = GetAvatarHUDForPlayer(seat)) avatar->SetAvatarNameValue(name);
}

void RummyHUDManager::SetPlayerActive(int seat, bool isActive) {
    // Sets only the flag; the seat shows or hides at the next visibility call.
    // SetVisibilityForContainers writes the flag again from the player count.
    if (auto* c = container(seat)) c->SetPlayerActive(isActive);
}

bool RummyHUDManager::SetAvatarHighlight(int seat, bool on, bool animate) {
    auto* c = container(seat);
    // False means either that the seat has no container or that it was already highlighted.
    return c != nullptr && c->SetHighlight(on, animate);
}

bool RummyHUDManager::ShouldDisplayScoreForPlayerHud() const {
    const auto* game = gameModel();
    if (!game || !game->currentRound()) return false;
    const auto* input = game->GetRummyRoundInput();
    const auto* logic = gameLogic();
    // A game of a single round shows no scores until the scoring flow runs.
    return (input && input->GetNumberOfRounds() > 1) || (logic && logic->isRunningRummyScoringFlow);
}

ExpandableConfiguration RummyHUDManager::MakeAvatarOnlyContainerConfig() {
    ExpandableConfiguration c;
    c.numOfRows = 1;
    c.numOfCols = 1;
    return c;
}

// Example: a name reaching 0.5 avatar heights below the avatar gives a row gap of 0.5 / 2.5 = 0.2.
// Reposition makes such a container 2.5 avatar heights tall, so the gap is 0.5 heights and each of
// the two cells is exactly one. The two formulas have to change together.
ExpandableConfiguration RummyHUDManager::MakeAvatarAndScoreContainerConfig(bool isVertical,
                                                                           float nameDepth) {
    ExpandableConfiguration c;
    c.numOfRows = isVertical ? 2 : 1;
    c.numOfCols = isVertical ? 1 : 2;
    // Stacked, the score sits below the name that hangs under the avatar:
    // the row gap is the name's share of the taller container.
    if (isVertical && nameDepth > 0) c.spacesBetweenRows = {nameDepth / (2 + nameDepth)};
    return c;
}

// A lower anchor at y = -0.3 gives a depth of 0.3. A name that ends inside the avatar, or no name
// at all, gives 0.
float RummyHUDManager::AvatarNameDepth(const RummyHUDExpandableContainer& container) {
    const auto* avatar = container.GetItem<RummyHUDAvatarView>();
    const auto* name = avatar ? avatar->avatarName.Get() : nullptr;
    const auto* rect = name ? RectTransform::Of(name->GetObject()) : nullptr;
    // The name's lower anchor under the avatar, in avatar heights.
    return rect ? std::max(0.0f, -rect->AnchorMin().y) : 0.0f;
}

// The seat's rectangle in canvas units, widened to take in the name. A seat that is not active in
// the hierarchy has no footprint.
std::optional<Engine::Rect> RummyHUDManager::SeatFootprint(int seat) const {
    const auto* c = container(seat);
    const auto* rect = c ? RectTransform::Of(c->GetObject()) : nullptr;
    if (!rect || !c->GetObject().IsActiveInHierarchy()) return std::nullopt;
    const Vector2 centre = rect->AnchoredPosition(), size = rect->SizeDelta();
    // The anchored position is taken as the centre: at (100, 50) with size 40 x 60 the rectangle
    // spans 80 to 120 and 20 to 80.
    Engine::Rect out = Engine::Rect::MinMax(centre.x - size.x / 2, centre.y - size.y / 2,
                                            centre.x + size.x / 2, centre.y + size.y / 2);
    const auto* avatar = c->GetItem<RummyHUDAvatarView>();
    const auto* name = avatar ? avatar->avatarName.Get() : nullptr;
    // A size of zero would divide by zero below, so the container's own rectangle is returned as
    // it is.
    if (!name || !name->GetObject().IsActiveInHierarchy() || size.x <= 0 || size.y <= 0) return out;
    // The name's corners against the container's, in canvas units.
    const auto box = rect->GetWorldCorners();
    const auto label = RectTransform::Of(name->GetObject())->GetWorldCorners();
    // World units per canvas unit. A container 40 wide that spans 2 world units gives 0.05, so a
    // name corner 0.5 world units left of the container's corner lies 10 canvas units left of it.
    const float perUnitX = (box[2].x - box[0].x) / size.x;
    const float perUnitY = (box[2].y - box[0].y) / size.y;
    if (perUnitX <= 0 || perUnitY <= 0) return out;
    const auto toCanvas = [&](Vector3 p) {
        return Vector2{out.XMin() + (p.x - box[0].x) / perUnitX,
                       out.YMin() + (p.y - box[0].y) / perUnitY};
    };
    const Vector2 low = toCanvas(label[0]), high = toCanvas(label[2]);
    // The union of both boxes, so a name lying inside the container changes nothing.
    return Engine::Rect::MinMax(std::min(out.XMin(), low.x), std::min(out.YMin(), low.y),
                                std::max(out.XMax(), high.x), std::max(out.YMax(), high.y));
}

// The avatar is attached before the score because the order decides the cells: avatar first, score
// second.
void RummyHUDManager::InitializeAvatarContainer(RummyHUDExpandableContainer& container,
                                                const ExpandableConfiguration& config) {
    if (temporaryAvatarItemPrefab)
        if (RummyHUDAvatarView* avatar = temporaryAvatarItemPrefab(GetDefaultParent()))
            container.AttachItem(*avatar);
    container.SetConfiguration(config);
    // The score is attached after this Refresh, so it gets its cell only at the next one, in Init
    // or Reposition.
    container.Refresh();
    if (temporaryScoreItemPrefab)
        if (RummyHUDPlayerScoreView* score = temporaryScoreItemPrefab(GetDefaultParent()))
            container.AttachItem(*score);
}

RummyHUDExpandableContainer* RummyHUDManager::CreateAvatarContainer(
    const ExpandableConfiguration& config) {
    RummyHUDExpandableContainer* c =
        expandableContainerPrefab ? expandableContainerPrefab(GetDefaultParent()) : nullptr;
    if (c == nullptr) return nullptr;
    // Off while it is filled; a later visibility call switches it on for a seat that takes part.
    c->GetObject().SetActive(false);
    InitializeAvatarContainer(*c, config);
    return c;
}

void RummyHUDManager::PlayFirstTurnIdleAnimation(int seat) {
    if (auto* c = container(seat)) c->PlayFirstTurnIdleAnimation();
}

void RummyHUDManager::ResetEmoteBubbleIndicatorToNeutral(int seat) {
    if (auto* c = container(seat)) c->ResetEmoteBubbleIndicatorToNeutral();
}

// --- [Visibility] ---------------------------------------------------------------------

int RummyHUDManager::GamePlayerCount() const {
    // The logic's player list comes first, the table's own count only when there is no logic, and
    // 0 when there is neither.
    if (const auto* logic = gameLogic()) return static_cast<int>(logic->GetPlayers().size());
    return table_ ? table_->PlayerCount() : 0;
}

// Only the seat containers fade. The panels, the deck background and the things cleared on hiding
// switch at once, whatever the duration and delay.
void RummyHUDManager::SetVisibilityOfInGameplayHUDs(bool showHUDs, bool shouldAnimate,
                                                    float duration, float delay,
                                                    TweenEasing easing) {
    SetVisibilityForContainers(showHUDs, shouldAnimate, duration, delay, easing);
    const auto* logic = gameLogic();
    // Undo appears only if the logic allows it in its present state; showing the HUD does not
    // bring it back by itself.
    SetSortAndUndoPanelsVisible(showHUDs,
                                showHUDs && logic && logic->IsUndoAvailableForCurrentState());
    if (auto* panel = decksBackground.Get()) panel->SetActive(showHUDs);
    if (!showHUDs) {
        if (hideAllBubbles) hideAllBubbles();
        // When cancelHintUI is set it stands in for the banner's own cancel, so only one of the
        // two runs.
        if (cancelHintUI) {
            cancelHintUI();
        } else if (auto* banner = hintBanner.Get()) {
            banner->CancelHintUI();
        }
        HideCardActionButton();
        if (auto* t = table_.Get()) t->leaguesVersusAnimation().Reset();
    }
}

void RummyHUDManager::SetVisibilityForContainers(bool showHUDs, bool shouldAnimate, float duration,
                                                 float delay, TweenEasing easing) {
    const int players = GamePlayerCount();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        auto* c = container(seat);
        if (!c) continue;
        // Set first, because both branches read it. With two players, seats 2 and up go hidden
        // even when showHUDs is true.
        c->SetPlayerActive(seat < players);
        if (shouldAnimate) {
            // Kept in the list of running tweens so that CancelAllCurrentAnimations can reach the
            // fades.
            StartMiscTweener(c->GetRootLayerAlphaTweener(showHUDs, duration, delay, easing));
        } else {
            c->SetHUDVisibility(showHUDs);
        }
    }
}

void RummyHUDManager::SetSortAndUndoPanelsVisible(bool sortVisible, bool undoVisible) {
    if (auto* sort = sortPanel.Get()) sort->GetObject().SetActive(sortVisible);
    SetUndoButtonVisible(undoVisible);
}

void RummyHUDManager::SetUndoButtonVisible(bool visible) {
    if (auto* undo = undoPanel.Get()) undo->SetUndoButtonVisible(visible);
}

void RummyHUDManager::HideAll() {
    SetVisibilityOfInGameplayHUDs(false, false, 0.0f, 0.0f, TweenEasing::Linear);
    // Also empties the logic's go-out inputs, so none from the hidden state remain.
    SetGoOutButtonStatus(false);
    StopAllOnlineMatchmakingUI();
    if (auto* t = table_.Get()) t->leaguesVersusAnimation().Reset();
}

// --- [Controls] -----------------------------------------------------------------------

void RummyHUDManager::UpdateGoOutButtonStatus(bool refreshGoOutInputs) {
    auto* logic = gameLogic();
    // Once going out has begun the button keeps its state.
    if (!logic || logic->goingOut) return;
    // The flag is passed on inverted: a request to refresh arrives at the logic as false.
    logic->UpdateGoOutInputs(!refreshGoOutInputs);
    SetGoOutButtonStatus(logic->goOutInputs.CanGoOut());
}

void RummyHUDManager::SetGoOutButtonStatus(bool goOut) {
    auto* logic = gameLogic();
    // Turning the button off discards the stored inputs, so CanGoOut is not answered from a hand
    // that has since changed.
    if (!goOut && logic) logic->goOutInputs = {};
    if (auto* button = goOutButton.Get())
        button->ToggleGoOutButton(goOut, goOut && logic && logic->goOutInputs.willGoRummy);
}

void RummyHUDManager::OnGoOutButtonPressed() {
    auto* logic = gameLogic();
    if (!logic || logic->isRunningRummyScoringFlow || logic->gameWonPendingAnim || logic->goingOut)
        return;
    // Worked out anew on the press, because the hand may have changed since the button was shown.
    // The sound and the action follow only if going out still holds.
    logic->UpdateGoOutInputs(true);
    if (!logic->goOutInputs.CanGoOut()) return;
    if (playGoOutPressedSound) playGoOutPressedSound();
    logic->OnGoOutButtonPressed();
}

void RummyHUDManager::OnSortButtonPressed() {
    auto* logic = gameLogic();
    if (!logic || areGameplayControlsBlockedByBanterUI || logic->isRunningRummyScoringFlow ||
        logic->gameWonPendingAnim)
        return;
    auto& s = logic->userSettings();
    // Flipped before sorting, because the sort goes by the current setting. The same value then
    // goes to the button's text.
    s.isSortingBySuit = !s.isSortingBySuit;
    logic->SortHandBasedOnCurrentSuitSetting(true, true, false);
    if (auto* sort = sortPanel.Get()) sort->SetSortButtonText(s.isSortingBySuit);
    if (logAnalyticsEvent) logAnalyticsEvent("Sort_Setting_Playfield_Clicked");
}

void RummyHUDManager::SetSortButtonText(bool isSortingBySuit) {
    if (auto* sort = sortPanel.Get()) sort->SetSortButtonText(isSortingBySuit);
}

void RummyHUDManager::ResetIsContainerHighlighting(int seat) {
    if (auto* c = container(seat)) c->ResetIsContainerHighlighting();
}

void RummyHUDManager::OnUndoButtonPressed() {
    auto* logic = gameLogic();
    if (!logic || areGameplayControlsBlockedByBanterUI || logic->isRunningRummyScoringFlow ||
        logic->gameWonPendingAnim)
        return;
    // The sound follows the checks, so a press that is turned away is silent.
    if (playUndoPressedSound) playUndoPressedSound();
    logic->PerformUndo();
}

void RummyHUDManager::SetGameplayControlsBlockedByBanterUI(bool shouldBlock) {
    // Stored first: ApplyPileBanterAlpha at the end reads this flag, and so do the sort and undo
    // presses.
    areGameplayControlsBlockedByBanterUI = shouldBlock;
    if (auto* sort = sortPanel.Get()) sort->SetSortButtonBanterBlocked(shouldBlock);
    if (auto* undo = undoPanel.Get()) undo->SetUndoButtonBanterBlocked(shouldBlock);
    const float alpha =
        shouldBlock ? BANTER_BLOCKED_CONTROLS_ALPHA : BANTER_UNBLOCKED_CONTROLS_ALPHA;
    if (auto* deck = deckCanvasGroup.Get()) deck->SetAlpha(alpha);
    if (auto* counter = drawCounter.Get()) counter->SetAlpha(alpha);
    // The person's seat hides while the emote menu is open and comes back, highlight included,
    // when it closes.
    if (auto* c = container(0)) shouldBlock ? c->OnEmoteMenuShown() : c->OnEmoteMenuHid();
    ApplyPileBanterAlpha();
}

void RummyHUDManager::ApplyPileBanterAlpha() {
    // The piles belong to the table, so without a table and a logic there is nothing to tint.
    if (!table_ || !gameLogic()) return;
    const bool blocked = areGameplayControlsBlockedByBanterUI;
    const float alpha = blocked ? BANTER_BLOCKED_CONTROLS_ALPHA : BANTER_UNBLOCKED_CONTROLS_ALPHA;
    KVT::Common::KVTCardStack* piles[] = {table_->drawStack(), table_->discardStack()};
    for (auto* pile : piles) {
        if (!pile) continue;
        for (int i = 0; i < pile->Count(); ++i) {
            KVT::Common::KVTCard* card = pile->Item(i);
            card->SetVertexColor(Engine::Color(1, 1, 1, alpha));
            // While blocked only the last card of the pile stays visible; cards drawn over each
            // other with a see-through alpha would let the lower ones show.
            if (blocked) card->SetVisibility(i == pile->Count() - 1, true);
        }
        // Lifting the block hands the choice of visible cards back to the pile.
        if (!blocked) pile->SetMaxCardsVisible();
    }
}

void RummyHUDManager::RefreshDrawAndDiscardPileBanterBlockedCards(KVT::Common::KVTCard* removed) {
    // The card has already left its pile, so the loop over the piles no longer reaches it and
    // would leave it at the blocked alpha.
    if (removed) removed->SetVertexColor(Engine::Color(1, 1, 1, 1));
    ApplyPileBanterAlpha();
}

void RummyHUDManager::RefreshDrawCounter() {
    if (const auto* stock = table_ ? table_->drawStack() : nullptr) stock->RefreshDrawCounter();
}

void RummyHUDManager::ShowDrawCounter(DrawCounterFace face, int count) {
    auto* counter = drawCounter.Get();
    if (!counter) return;
    const int state = static_cast<int>(face);
    // DoUpdate can lead here often, so an unchanged face does nothing. The count matters only for
    // the Count face: 12 followed by 11 is redrawn, while Recycle with another count is not.
    if (state == shownStockState_ && (face != DrawCounterFace::Count || count == shownStockCount_))
        return;
    shownStockState_ = state;
    shownStockCount_ = count;
    counter->GetObject().SetActive(face != DrawCounterFace::Hidden);
    // The number is written only for the Count face, since the others do not show it.
    if (face == DrawCounterFace::Count) counter->SetNumberOfCards(count);
    if (face == DrawCounterFace::Recycle || face == DrawCounterFace::OutOfCards) {
        const auto* positioner = table_ ? table_->RummyPositioner() : nullptr;
        // Recycle and OutOfCards share the counter's recycle view, and the flag tells them apart.
        // Without a positioner the image keeps scale 1.
        counter->SetRecycle(
            face == DrawCounterFace::Recycle,
            positioner
                ? positioner->Lerp(positioner->playfieldParameters().drawStackRecycleImageScale)
                : 1.0f);
    }
}

// --- [Layout] -------------------------------------------------------------------------

Vector2 RummyHUDManager::ConvertFromPlayfieldToUISpace(Vector3 worldPoint) const {
    // Gives canvas units with the origin at the screen's centre, which fits rectangles anchored at
    // 0.5, 0.5. Without a canvas or camera the result is the centre itself.
    const auto* c = canvas.Get();
    const auto* camera = table_ ? table_->gameCamera() : nullptr;
    if (!c || !camera) return {};
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    const Vector2 px = c->PixelSize();
    // A scale factor of zero or less is taken as 1, to avoid dividing by it.
    const float scale = c->ScaleFactor() > 0 ? c->ScaleFactor() : 1.0f;
    // Example: on a 2000 x 1000 canvas with scale 2, the pixel (1500, 500) becomes ((1500 - 1000)
    // / 2, 0) = (250, 0).
    return {(s.x - px.x / 2) / scale, (s.y - px.y / 2) / scale};
}

// The difference of two converted points, so the camera's offset cancels out and only the scale
// remains. It is measured along x and used for heights as well.
float RummyHUDManager::ConvertPlayfieldScalarToUISpace(float length) const {
    return ConvertFromPlayfieldToUISpace({length, 0, 0}).x - ConvertFromPlayfieldToUISpace({}).x;
}

// The argument is a share of the full screen counted from the centre, so 0.5 is the right edge.
// With 2000 pixels and scale 2, a ratio of 0.25 gives 250 units.
Vector2 RummyHUDManager::ViewportToUIPoint(Vector2 halfScreen) const {
    const auto* c = canvas.Get();
    if (!c) return {};
    const Vector2 px = c->PixelSize();
    const float scale = c->ScaleFactor() > 0 ? c->ScaleFactor() : 1.0f;
    return {halfScreen.x * px.x / scale, halfScreen.y * px.y / scale};
}

Controller::PlayerPosition RummyHUDManager::SeatPosition(int seat) const {
    // A seat index is not a place: where a seat stands depends on the number of players too.
    // Arrays of positions in this class are indexed by place, so convert before reading them.
    return RummyPlayfield::GetPlayerPositionFromIndexAndPlayerCount(seat, GamePlayerCount());
}

Vector2 RummyHUDManager::GetEdgeOfHandPosition(const RummyPlayfieldPositionerBase& positioner,
                                               PlayerPosition position) const {
    // The hand standing at that place: a seat of the game first.
    const RummyHandCardStack* hand = nullptr;
    const int players = GamePlayerCount();
    for (int seat = 0; seat < RummyPlayfield::HAND_STACK_COUNT && table_; ++seat) {
        const auto* h = table_->handStack(seat);
        // Seats come in rising order, so the first hand at this place that belongs to the game
        // wins. A hand outside the game is used only when no seat of the game stands there.
        if (h && h->playerPosition == position && (seat < players || !hand)) {
            hand = h;
            if (seat < players) break;
        }
    }
    // Without a hand the edge is measured from the table's origin.
    Vector3 at = hand ? hand->GetTransform().Position() : Vector3{};
    const float half = positioner.cardRect.height / 2;
    // Half a card towards the middle of the table: up for the bottom hand, down for all other
    // places. It is added in table units, before the conversion.
    at.y += position == PlayerPosition::Bottom ? half : -half;
    return ConvertFromPlayfieldToUISpace(at);
}

// The result is indexed by PlayerPosition, not by seat. With a card 100 canvas units tall, an
// avatarHeight of 0.8 means 80.
std::array<Vector2, RummyHUDManager::SEAT_COUNT> RummyHUDManager::DetermineAvatarContainerPositions(
    const RummyPlayfieldPositionerBase& positioner) const {
    const auto& p = positioner.playfieldParameters();
    // HUD lengths are multiples of the card height.
    const float unit = ConvertPlayfieldScalarToUISpace(positioner.cardRect.height);
    const float h = positioner.Lerp(p.avatarHeight) * unit;
    std::array<Vector2, SEAT_COUNT> out{};
    for (int i = 0; i < SEAT_COUNT; ++i) {
        const auto position = static_cast<PlayerPosition>(i);
        const Vector2 edge = GetEdgeOfHandPosition(positioner, position);
        const float sideX = positioner.Lerp(p.sideAvatarOffsetX) * unit;
        Vector2 at;
        switch (position) {
            case PlayerPosition::Bottom:
                // The avatar's lower edge sits on the hand's upper edge plus the offset. With the
                // edge at -200, height 80 and offset 0.1 of a 100 unit card, the centre is -200 +
                // 40 + 10 = -150.
                at = {edge.x, edge.y + h / 2 + positioner.Lerp(p.bottomAvatarOffsetY) * unit};
                break;
            case PlayerPosition::Top:
                // The mirror of the bottom case: the avatar hangs below the hand's lower edge, and
                // a positive offset moves it up.
                at = {edge.x + positioner.Lerp(p.topAvatarOffsetX) * unit,
                      edge.y - h / 2 + positioner.Lerp(p.topAvatarOffsetY) * unit};
                break;
            case PlayerPosition::Left:
                // At the sides the height does not follow the hand: it starts from the canvas
                // centre, half an avatar down. Left and right share their offsets, with x
                // mirrored.
                at = {edge.x + sideX, -h / 2 + positioner.Lerp(p.sideAvatarOffsetY) * unit};
                break;
            case PlayerPosition::Right:
                at = {edge.x - sideX, -h / 2 + positioner.Lerp(p.sideAvatarOffsetY) * unit};
                break;
        }
        out[static_cast<std::size_t>(i)] = at;
    }
    return out;
}

// The seats come first. The bubbles, the timers and the hint banner afterwards use the positions
// and sizes set in this loop.
void RummyHUDManager::Reposition(const RummyPlayfieldPositionerBase& positioner) {
    const auto& p = positioner.playfieldParameters();
    const bool showScore = ShouldDisplayScoreForPlayerHud();
    const float unit = ConvertPlayfieldScalarToUISpace(positioner.cardRect.height);
    const float w = positioner.Lerp(p.avatarWidth) * unit;
    const float h = positioner.Lerp(p.avatarHeight) * unit;
    const auto positions = DetermineAvatarContainerPositions(positioner);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        auto* c = container(seat);
        auto* rect = c ? RectTransform::Of(c->GetObject()) : nullptr;
        if (!rect) continue;
        const auto position = SeatPosition(seat);
        const bool side = position == PlayerPosition::Left || position == PlayerPosition::Right;
        // Only the side seats stack the score below the name, so only they need room for it.
        const float nameDepth = side ? AvatarNameDepth(*c) : 0.0f;
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(positions[static_cast<std::size_t>(position)]);
        // With an avatar of 60 x 80 and scores shown, a bottom or top seat is 120 x 80, and a side
        // seat with a name depth of 0.5 is 60 x 200. Without scores each seat is 60 x 80.
        rect->SetSizeDelta(
            {showScore && !side ? w * 2 : w, showScore && side ? h * (2 + nameDepth) : h});
        // A hidden score stays attached as the second item. In the grid of one cell it falls back
        // to the avatar's cell, where it cannot be seen.
        if (auto* score = c->GetItem<RummyHUDPlayerScoreView>())
            score->GetObject().SetActive(showScore);
        c->SetConfiguration(showScore ? MakeAvatarAndScoreContainerConfig(side, nameDepth)
                                      : MakeAvatarOnlyContainerConfig());
        // After the size and the grid are set, since it reads both, and before the indicator,
        // which reads the avatar's new rectangle.
        c->Refresh();
        // The indicator's right edge meets the avatar's right edge.
        auto* indicator = c->emoteMenuBubbleIndicator.Get();
        auto* avatar = c->GetItem<RummyHUDAvatarView>();
        auto* indicatorRect = indicator ? RectTransform::Of(indicator->GetObject()) : nullptr;
        auto* avatarRect = avatar ? RectTransform::Of(avatar->GetObject()) : nullptr;
        if (indicatorRect && avatarRect) {
            // With the avatar at x = -30 and 60 wide, its right edge is 0, so an indicator 20 wide
            // is centred at -10. Its height on the seat stays as it was.
            const float x = avatarRect->AnchoredPosition().x + avatarRect->SizeDelta().x / 2 -
                            indicatorRect->SizeDelta().x / 2;
            indicatorRect->SetAnchoredPosition({x, indicatorRect->AnchoredPosition().y});
        }
    }
    // The size handed over is that of one avatar, not of a container widened for the score, so the
    // bubbles keep their distance in both layouts.
    if (onBubblePositionsChanged)
        onBubblePositionsChanged(DetermineBubblePositions(positioner, positions, {w, h}));
    if (placeReplyBubble) {
        if (auto* seat = container(0)) {
            // An offset the layout does not set counts as none.
            const auto offset = [&](const KVTAspectRatioLerpedValue& v) {
                return v.entries.empty() ? 0.0f : positioner.Lerp(v) * unit;
            };
            placeReplyBubble(seat->GetTransform().Position(),
                             {offset(p.replyBubbleOffsetX), offset(p.replyBubbleOffsetY)});
        }
    }
    if (placeEmoteMenu) placeEmoteMenu(positions[static_cast<std::size_t>(PlayerPosition::Bottom)]);
    // Comes after the loop because the timer texts take their places from the seats' rectangles.
    turnTimerManager->Reposition();
    PositionSortAndUndoPanel();
    PositionHintBanner();
    PositionDrawCounter();
    PositionMeldTableBackground(positioner);
    PositionCardActionButton();
}

void RummyHUDManager::PositionMeldTableBackground(const RummyPlayfieldPositionerBase& positioner) {
    Engine::Object* area = meldTableBackground.Get();
    auto* rect = area ? RectTransform::Of(*area) : nullptr;
    if (rect == nullptr) return;
    // The grid's corners, from the table's space to the canvas.
    const auto& v = positioner.layoutValues;
    // Table y grows upward, so the lower corner is the top offset less the height. Both corners
    // are converted as points, which brings the camera's position and scale in.
    const Vector2 topLeft =
        ConvertFromPlayfieldToUISpace({v.meldTableLeftOffsetX, v.meldTableTopOffsetY, 0});
    const Vector2 bottomRight = ConvertFromPlayfieldToUISpace(
        {v.meldTableLeftOffsetX + v.meldTableWidth, v.meldTableTopOffsetY - v.meldTableHeight, 0});
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The area is anchored at the centre, so it takes the midpoint of the corners and the
    // differences as its size.
    rect->SetAnchoredPosition((topLeft + bottomRight) * 0.5f);
    rect->SetSizeDelta({bottomRight.x - topLeft.x, topLeft.y - bottomRight.y});
    area->SetActive(true);
}

// Avatars and result are both indexed by place. The scaling offsets count in half avatars and the
// fixed ones in card heights.
std::array<Vector2, RummyHUDManager::SEAT_COUNT> RummyHUDManager::DetermineBubblePositions(
    const RummyPlayfieldPositionerBase& positioner, const std::array<Vector2, SEAT_COUNT>& avatars,
    Vector2 avatarSize) const {
    const auto& p = positioner.playfieldParameters();
    using Lerped = KVT::Playfield::KVTAspectRatioLerpedValue;
    struct Offsets {
        const Lerped *scalingX, *scalingY, *fixedX, *fixedY;
    };
    // Row b is added to avatars[b], so the rows must stand in the order of the PlayerPosition
    // values.
    const Offsets byPosition[SEAT_COUNT] = {
        {&p.bottomEmoteScalingOffsetX, &p.bottomEmoteScalingOffsetY, &p.bottomEmoteFixedOffsetX,
         &p.bottomEmoteFixedOffsetY},
        {&p.leftEmoteScalingOffsetX, &p.leftEmoteScalingOffsetY, &p.leftEmoteFixedOffsetX,
         &p.leftEmoteFixedOffsetY},
        {&p.topEmoteScalingOffsetX, &p.topEmoteScalingOffsetY, &p.topEmoteFixedOffsetX,
         &p.topEmoteFixedOffsetY},
        {&p.rightEmoteScalingOffsetX, &p.rightEmoteScalingOffsetY, &p.rightEmoteFixedOffsetX,
         &p.rightEmoteFixedOffsetY}};
    const float unit = ConvertPlayfieldScalarToUISpace(positioner.cardRect.height);
    std::array<Vector2, SEAT_COUNT> out{};
    for (int b = 0; b < SEAT_COUNT; ++b) {
        const Offsets& o = byPosition[b];
        // If any of the four offsets is not set, the bubble is reported and stays at the canvas
        // centre; the others are still placed.
        if (o.scalingX->entries.empty() || o.scalingY->entries.empty() ||
            o.fixedX->entries.empty() || o.fixedY->entries.empty()) {
            KVT::Common::KVTLogger::LogErrorFormat(
                "Unrecognized emote bubble index \"{0}\". Please assure that the # of emote "
                "bubbles matches the max # of players.",
                b);
            continue;
        }
        // Example: with an avatar 60 wide, a scaling offset of 1 reaches its edge at 30, and a
        // fixed offset of 0.1 of a 100 unit card adds 10, so the bubble is 40 from the avatar's
        // centre.
        out[static_cast<std::size_t>(b)] =
            avatars[static_cast<std::size_t>(b)] +
            Vector2{avatarSize.x * 0.5f * positioner.Lerp(*o.scalingX),
                    avatarSize.y * 0.5f * positioner.Lerp(*o.scalingY)} +
            Vector2{positioner.Lerp(*o.fixedX) * unit, positioner.Lerp(*o.fixedY) * unit};
    }
    return out;
}

// One rectangle in canvas units per hand of the game. Seats without a hand are left out, so an
// index in the result is not a seat number.
std::vector<Engine::Rect> RummyHUDManager::HandPlaces() const {
    std::vector<Engine::Rect> out;
    const auto* positioner = table_ ? table_->RummyPositioner() : nullptr;
    if (!positioner) return out;
    const float h = ConvertPlayfieldScalarToUISpace(positioner->cardRect.height);
    const float raised = h * positioner->playfieldParameters().cardRaisedRatioY;
    for (int seat = 0; seat < GamePlayerCount(); ++seat) {
        const auto* hand = table_->handStack(seat);
        if (!hand) continue;
        const Vector2 at = ConvertFromPlayfieldToUISpace(hand->GetTransform().Position());
        const float along = ConvertPlayfieldScalarToUISpace(hand->maxRegionSize);
        switch (hand->playerPosition) {
            case PlayerPosition::Bottom:
                // The person's cards can stand raised, so this place grows upward only: with a
                // card height of 100 and a ratio of 0.3 it runs from 50 below the hand's centre to
                // 80 above.
                out.emplace_back(at.x - along / 2, at.y - h / 2, along, h + raised);
                break;
            case PlayerPosition::Top:
                out.emplace_back(at.x - along / 2, at.y - h / 2, along, h);
                break;
            case PlayerPosition::Left:
            case PlayerPosition::Right:
                // At the sides the cards run vertically, so the length of the hand becomes the
                // height and the card height the width.
                out.emplace_back(at.x - h / 2, at.y - along / 2, h, along);
                break;
        }
    }
    return out;
}

Vector2 RummyHUDManager::GetHintBannerPosition() const {
    const auto* positioner = table_ ? table_->RummyPositioner() : nullptr;
    auto* discard = table_ ? table_->discardStack() : nullptr;
    if (!positioner || !discard) return {};
    const auto& p = positioner->playfieldParameters();
    const float w = ConvertPlayfieldScalarToUISpace(positioner->cardRect.width);
    const float h = ConvertPlayfieldScalarToUISpace(positioner->cardRect.height);
    const float pileY = ConvertPlayfieldScalarToUISpace(discard->GetTransform().Position().y);
    // Across, the offset counts in card widths from the canvas centre; upward, in card heights
    // from the discard pile.
    Vector2 at{positioner->Lerp(p.hintBannerOffsetX) * w,
               pileY + positioner->Lerp(p.hintBannerOffsetY) * h};
    // Without a displayed banner there is no size to test, and the layout's position stands.
    if (const auto size = HintBannerSize()) {
        // A small gap keeps the banner's edge off the cards' edge.
        if (const auto edge = TopSeatLowerEdge(*positioner, at.x - size->x / 2, at.x + size->x / 2))
            at.y = std::min(at.y, *edge - h * HINT_BANNER_GAP - size->y / 2);
    }
    return at;
}

std::optional<float> RummyHUDManager::TopSeatLowerEdge(
    const RummyPlayfieldPositionerBase& positioner, float left, float right) const {
    const int players = GamePlayerCount();
    for (int seat = 0; seat < players && table_; ++seat) {
        const auto* hand = table_->handStack(seat);
        // Only a top hand that holds cards counts; an empty one leaves the banner free.
        if (!hand || hand->playerPosition != PlayerPosition::Top || hand->Count() == 0) continue;
        float edge = GetEdgeOfHandPosition(positioner, PlayerPosition::Top).y;
        const auto* c = container(seat);
        if (const auto* rect = c ? RectTransform::Of(c->GetObject()) : nullptr) {
            const Vector2 at = rect->AnchoredPosition(), size = rect->SizeDelta();
            // The seat's own edge counts only if the seat overlaps the asked span sideways;
            // touching at a border is no overlap. The lower of the cards' edge and the seat's edge
            // is then the limit.
            if (at.x - size.x / 2 < right && at.x + size.x / 2 > left)
                edge = std::min(edge, at.y - size.y / 2);
        }
        return edge;
    }
    return std::nullopt;
}

std::optional<Vector2> RummyHUDManager::HintBannerSize() const {
    const auto* banner = hintBanner.Get();
    const auto* element = banner ? banner->currentlyDisplayedElement : nullptr;
    const auto* strip = element ? element->hintBanner.Get() : nullptr;
    const auto* rect = strip ? RectTransform::Of(strip->GetObject()) : nullptr;
    if (rect == nullptr) return std::nullopt;
    // The width comes from the visible strip and the height from the banner. Nothing is returned
    // while no hint is displayed.
    return Vector2{rect->SizeDelta().x, banner->GetHeight()};
}

void RummyHUDManager::PositionHintBanner() {
    auto* banner = hintBanner.Get();
    const auto* positioner = table_ ? table_->RummyPositioner() : nullptr;
    const auto* c = canvas.Get();
    if (!banner || !positioner) return;
    const float scale = c && c->ScaleFactor() > 0 ? c->ScaleFactor() : 1.0f;
    const float toolbarPixels = toolbarWidth ? toolbarWidth() : 0.0f;
    // The toolbar's width is given in pixels and brought to canvas units. Without a toolbar the
    // full canvas width serves, and without a canvas 0.
    const float width =
        toolbarPixels > 0 ? toolbarPixels / scale : (c ? c->PixelSize().x / scale : 0.0f);
    // The width goes first, because GetHintBannerPosition reads the strip's size to keep clear of
    // the top seat.
    banner->SetWidth(positioner->Lerp(positioner->playfieldParameters().hintBannerWidthRatio) *
                     width);
    banner->SetCanvasPosition(GetHintBannerPosition());
}

// The height counts from the upper edge of the person's hand, in card heights. The ratio is a
// share of the screen's width from the centre: 0.3 of 1000 units gives 300, or -300 for a
// left-handed layout.
Vector2 RummyHUDManager::DeterminePanelPositions(const RummyPlayfieldPositionerBase& positioner,
                                                 float xRatio, float offsetY) const {
    const float unit = ConvertPlayfieldScalarToUISpace(positioner.cardRect.height);
    const float y = GetEdgeOfHandPosition(positioner, PlayerPosition::Bottom).y + offsetY * unit;
    float x = ViewportToUIPoint({xRatio, 0}).x;
    if (isLeftHanded) x = -x;
    return {x, y};
}

Vector2 RummyHUDManager::DetermineSortPanelPositions(
    const RummyPlayfieldPositionerBase& positioner) const {
    const auto& p = positioner.playfieldParameters();
    return DeterminePanelPositions(positioner, positioner.Lerp(p.sortPanelPositionRatioX),
                                   positioner.Lerp(p.sortPanelOffsetY));
}

Vector2 RummyHUDManager::DetermineUndoPanelPositions(
    const RummyPlayfieldPositionerBase& positioner) const {
    const auto& p = positioner.playfieldParameters();
    return DeterminePanelPositions(positioner, positioner.Lerp(p.undoPanelPositionRatioX),
                                   positioner.Lerp(p.undoPanelOffsetY));
}

Vector2 RummyHUDManager::DetermineGoOutButtonPositions(
    const RummyPlayfieldPositionerBase& positioner) const {
    const auto& p = positioner.playfieldParameters();
    // Only the height of this result is used; the x is worked out below and is not mirrored for
    // the left hand.
    const Vector2 at =
        DeterminePanelPositions(positioner, 0.0f, positioner.Lerp(p.goOutButtonOffsetY));
    // At the centre unless the layout moves it aside (in card widths): in
    // landscape the centre between the person's seat and the melds has no
    // room, so the button stands beside the hand under the piles.
    const float x = p.goOutButtonOffsetX.entries.empty()
                        ? 0.0f
                        : positioner.Lerp(p.goOutButtonOffsetX) *
                              ConvertPlayfieldScalarToUISpace(positioner.cardRect.width);
    return {x, at.y};
}

void RummyHUDManager::PositionSortAndUndoPanel() {
    const auto* positioner = table_ ? table_->RummyPositioner() : nullptr;
    if (!positioner) return;
    if (auto* sort = sortPanel.Get())
        sort->SetPositionAndScale(DetermineSortPanelPositions(*positioner), 1.0f);
    if (auto* undo = undoPanel.Get())
        undo->SetPositionAndScale(DetermineUndoPanelPositions(*positioner), 1.0f);
    if (auto* goOut = goOutButton.Get()) {
        goOut->SetPositionAndScale(DetermineGoOutButtonPositions(*positioner), 1.0f);
        // The particles have a scale of their own; the button itself stays at 1.
        const float s = positioner->Lerp(positioner->playfieldParameters().goOutParticleScaler);
        goOut->SetScaleOfParticles({s, s});
    }
}

void RummyHUDManager::PositionDrawCounter() {
    auto* counter = drawCounter.Get();
    const auto* positioner = table_ ? table_->RummyPositioner() : nullptr;
    auto* stock = table_ ? table_->drawStack() : nullptr;
    auto* rect = counter ? RectTransform::Of(counter->GetObject()) : nullptr;
    if (!rect || !positioner || !stock) return;
    // A square whose side is a fixed share of the card's width; unlike most offsets here, this
    // value is not interpolated.
    const float w = ConvertPlayfieldScalarToUISpace(
        positioner->cardRect.width * positioner->playfieldParameters().drawPanelScale);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(ConvertFromPlayfieldToUISpace(stock->GetTransform().Position()));
    rect->SetSizeDelta({w, w});
}

void RummyHUDManager::ShakeDrawCounter(int shakes, float distance, float duration) {
    auto* counter = drawCounter.Get();
    if (!counter) return;
    // A world length along x in UI units: the image of the point at that
    // distance less the image of the origin.
    const float uiDistance = ConvertFromPlayfieldToUISpace({distance, 0.0f, 0.0f}).x -
                             ConvertFromPlayfieldToUISpace({0.0f, 0.0f, 0.0f}).x;
    counter->Shake(shakes, uiDistance, duration);
}

void RummyHUDManager::SlideDrawCounterAway(KVT::UI::KVTTweenSequenceController& sequence,
                                           float worldX, float duration, TweenEasing easing) {
    auto* counter = drawCounter.Get();
    auto* rect = counter ? RectTransform::Of(counter->GetObject()) : nullptr;
    auto* stock = table_ ? table_->drawStack() : nullptr;
    if (!rect || !stock) return;
    // The target keeps the stock's height, so the slide runs sideways only.
    const Vector2 to =
        ConvertFromPlayfieldToUISpace({worldX, stock->GetTransform().Position().y, 0});
    // Starts from where the counter stands when the slide is built, not when the sequence reaches
    // it.
    auto slide = std::make_shared<KVT::UI::KVTAnchoredPositionTweener>(
        rect->AnchoredPosition(), to, rect, duration, 0.0f, easing);
    Engine::Handle<RummyHUDManager> self(this);
    slide->startCallbacks.Add([self] {
        RummyHUDManager* hud = self.Get();
        if (!hud) return;
        if (auto* sort = hud->sortPanel.Get()) sort->GetObject().SetActive(false);
        if (auto* panel = hud->decksBackground.Get()) panel->SetActive(false);
        // The layout puts the counter on the stock again; the slide's next
        // step takes it on from there.
        if (const auto* positioner = hud->table_ ? hud->table_->RummyPositioner() : nullptr)
            hud->Reposition(*positioner);
    });
    // Only added here; the caller starts the sequence, and the sort panel and deck background stay
    // until the slide itself begins.
    sequence.AddTweener(slide);
}

// The seat's centre moved by the layout's offset, or the bare centre without a positioner. A seat
// with no container has no position.
std::optional<Vector2> RummyHUDManager::TurnTimerTextPositionForPlayer(int seat) const {
    auto* c = container(seat);
    auto* rect = c ? RectTransform::Of(c->GetObject()) : nullptr;
    if (!rect) return std::nullopt;
    Vector2 at = rect->AnchoredPosition();
    if (const auto* positioner = table_ ? table_->RummyPositioner() : nullptr) {
        const auto& p = positioner->playfieldParameters();
        const float unit = ConvertPlayfieldScalarToUISpace(positioner->cardRect.height);
        if (seat == 0) {
            at = at + Vector2{positioner->Lerp(p.onlinePlayerTurnTimerOffsetX) * unit,
                              positioner->Lerp(p.onlinePlayerTurnTimerOffsetY) * unit};
        } else {
            // For opponents the vertical offset is subtracted, so a positive value moves the text
            // down; for the person it moves the text up.
            at = at + Vector2{positioner->Lerp(p.onlineOpponentTurnTimerOffsetX) * unit,
                              -positioner->Lerp(p.onlineOpponentTurnTimerOffsetY) * unit};
        }
    }
    return at;
}

// --- [Card action buttons] ------------------------------------------------------------
bool RummyHUDManager::UseCardActionButtonTemplates(const std::string& path,
                                                   const std::string& meldPath) {
    // Cleared first, so if either template fails to load no older pair stays in use and
    // ShowCardActionButton answers null.
    createCardActionButton = nullptr;
    auto& resources = GetObject().GetWorld().GetResources();
    const auto plain = path.empty() ? nullptr : resources.Load<Engine::ObjectTemplate>(path);
    const auto meld = meldPath.empty() ? nullptr : resources.Load<Engine::ObjectTemplate>(meldPath);
    if (!plain || !meld) {
        KVT::Common::KVTLogger::LogErrorFormat(
            "The card action button templates \"{0}\" and \"{1}\" cannot be read", path, meldPath);
        return false;
    }
    createCardActionButton = [this, plain, meld](bool isMeld) -> RummyCardActionButtonView* {
        // Looked up for each button, since the container may have gone since the templates were
        // set.
        Engine::Object* parent = cardButtonsContainer.Get();
        if (!parent) return nullptr;
        Engine::Object* o = parent->GetWorld().Instantiate(isMeld ? *meld : *plain, parent);
        return o ? o->Find<RummyCardActionButtonView>() : nullptr;
    };
    return true;
}

RummyCardActionButtonView* RummyHUDManager::ShowCardActionButton(
    RummyCardActionButtonView::CardActions action, int actionVariable,
    std::vector<Model::RummyCard> cards, std::function<void()> onClick, bool deactivate) {
    if (action == RummyCardActionButtonView::CardActions::None || !createCardActionButton)
        return nullptr;
    // Melds have a template of their own; every other action uses the plain one.
    RummyCardActionButtonView* view =
        createCardActionButton(action == RummyCardActionButtonView::CardActions::Meld);
    if (!view) return nullptr;
    view->hud = this;
    // The button follows the cards the person drags.
    view->isCardDragged = [](const Model::RummyCard& card) {
        const RummyInputManager* input = RummyInputManager::gameInstance();
        // Without an input manager or a drag no card counts as dragged, and the button stays at
        // the card's resting place.
        if (input == nullptr || !input->draggingCardList()) return false;
        const auto& dragged = *input->draggingCardList();
        return std::find(dragged.begin(), dragged.end(), card) != dragged.end();
    };
    Engine::Handle<RummyCardActionButtonView> handle(view);
    // A press takes the button away before its action runs.
    view->SetAction(
        action, actionVariable, std::move(cards),
        [this, handle, onClick = std::move(onClick)] {
            auto it = std::find(activeQuickButtons_.begin(), activeQuickButtons_.end(), handle);
            // The button may already have left this list for the dragging container, so a missing
            // entry is no error.
            if (it != activeQuickButtons_.end()) activeQuickButtons_.erase(it);
            if (auto* b = handle.Get()) b->GetObject().GetWorld().Destroy(b->GetObject());
            if (onClick) onClick();
        },
        deactivate);
    // Listed so that the update, placement, hit test and hiding calls reach it. The view belongs
    // to the world, and the list holds only a handle.
    activeQuickButtons_.push_back(handle);
    return view;
}

bool RummyHUDManager::ShowCardTag(KVT::Common::KVTCard& card,
                                  RummyCardActionButtonView::CardActions action) {
    using Actions = RummyCardActionButtonView::CardActions;
    // Only these two actions are marked on the card itself. False tells the caller that no tag was
    // shown.
    if (action != Actions::Layoff && action != Actions::Swap) return false;
    auto* deck = table_ ? dynamic_cast<RummyDeck*>(table_->deck()) : nullptr;
    RummyCardTagView* tag = deck ? deck->GetTagViewForCard(card) : nullptr;
    if (tag == nullptr) return false;
    if (action == Actions::Layoff)
        tag->ShowLayoff();
    else
        tag->ShowSwap();
    return true;
}

// Where discard and meld buttons could stand for the person's present hand, in screen pixels from
// the lower left corner and not in canvas units.
std::vector<Engine::Rect> RummyHUDManager::CardActionButtonPlaces() const {
    std::vector<Engine::Rect> out;
    const auto* hand = table_ ? table_->handStack(0) : nullptr;
    const auto* c = canvas.Get();
    if (!hand || !c) return out;
    const Vector2 px = c->PixelSize();
    const float scale = c->ScaleFactor() > 0 ? c->ScaleFactor() : 1.0f;
    auto add = [&](const std::optional<RummyCardActionButtonView::Place>& place) {
        if (!place) return;
        // The inverse of the step from pixels to canvas units: with scale 2 on a 2000 x 1000
        // canvas, the centre (250, 0) goes back to (1500, 500).
        const Vector2 at = place->center * scale + px * 0.5f, size = place->size * scale;
        out.push_back(Engine::Rect{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y});
    };
    using Actions = RummyCardActionButtonView::CardActions;
    std::vector<Vector3> cards;
    for (int i = 0; i < hand->Count(); ++i)
        if (const auto* card = hand->Item(i)) cards.push_back(card->GetTransform().Position());
    const float raise = hand->GetRaisedCardYOffset();
    const float handY = hand->GetTransform().Position().y;
    // Each card is taken as if it were the raised one, since any of them can be picked for
    // discarding.
    for (const Vector3& at : cards)
        add(RummyCardActionButtonView::PlaceFor(*this, {{at.x, handY + raise, at.z}}, true,
                                                Actions::Discard, true));
    // Each run of three neighbouring cards: five cards give three places, two give none. Written
    // as i + 3 because size() - 3 would wrap around for a short hand.
    for (std::size_t i = 0; i + 3 <= cards.size(); ++i)
        add(RummyCardActionButtonView::PlaceFor(*this, {cards[i], cards[i + 1], cards[i + 2]},
                                                false, Actions::Meld, true));
    return out;
}

void RummyHUDManager::HideCardActionButton() {
    // The cards' lay-off and swap tags go with the buttons.
    if (auto* deck = table_ ? dynamic_cast<RummyDeck*>(table_->deck()) : nullptr)
        deck->ClearAllTagViews();
    // Emptied before the buttons are cleared, so code that runs meanwhile finds no half-removed
    // list. The explicit clear is there because a moved-from vector has no promised content.
    auto buttons = std::move(activeQuickButtons_);
    activeQuickButtons_.clear();
    for (auto& h : buttons)
        if (auto* b = h.Get()) {
            b->Clear();
            b->GetObject().GetWorld().Destroy(b->GetObject());
        }
}

void RummyHUDManager::PositionCardActionButton() {
    for (const auto& h : activeQuickButtons_)
        if (auto* b = h.Get()) b->Reposition();
}

void RummyHUDManager::UpdateCardActionButtons() {
    for (const auto& h : activeQuickButtons_)
        if (auto* b = h.Get()) b->DoUpdate();
}

RummyCardActionButtonView* RummyHUDManager::GetScreenPointBlockedByQuickActionButton(
    Vector2 screen) const {
    // The first hit in the order the buttons were shown; buttons in the dragging container are not
    // tested.
    for (const auto& h : activeQuickButtons_)
        if (auto* b = h.Get(); b && b->BlocksScreenPoint(screen)) return b;
    return nullptr;
}

// A moved button is no longer placed, updated or taken away by HideCardActionButton. It stays
// until ClearCardButtonsDraggingContainer, so a drag can go on with it while the other buttons go.
void RummyHUDManager::MoveCardActionButtonToDraggingContainer(RummyCardActionButtonView& button) {
    const Engine::Handle<RummyCardActionButtonView> handle(&button);
    const auto it = std::find(activeQuickButtons_.begin(), activeQuickButtons_.end(), handle);
    if (it == activeQuickButtons_.end()) return;
    activeQuickButtons_.erase(it);
    cardButtonsDraggingContainer_.push_back(handle);
}

void RummyHUDManager::ClearCardButtonsDraggingContainer() {
    // Emptied first for the same reason as the active buttons; entries whose view is already gone
    // are passed over.
    auto buttons = std::move(cardButtonsDraggingContainer_);
    cardButtonsDraggingContainer_.clear();
    for (auto& h : buttons)
        if (auto* b = h.Get()) {
            b->Clear();
            b->GetObject().GetWorld().Destroy(b->GetObject());
        }
}

// --- [Animations] ---------------------------------------------------------------------

void RummyHUDManager::StartMiscTweener(const KVT::UI::KVTTweenerPtr& tween) {
    if (!tween) return;
    // Listed before it starts, so a tween that completes at once still finds its entry to remove.
    activeMiscTweeners.push_back(tween);
    // A weak pointer, because a tween that held itself through its own callback would never be
    // freed.
    std::weak_ptr<KVT::UI::KVTTweenerBase> weak = tween;
    Engine::Handle<RummyHUDManager> self(this);
    tween->completeCallbacks.Add([self, weak] {
        auto* hud = self.Get();
        auto t = weak.lock();
        if (!hud || !t) return;
        auto& list = hud->activeMiscTweeners;
        list.erase(std::remove(list.begin(), list.end(), t), list.end());
    });
    tween->Start();
}

void RummyHUDManager::StartMiscTweenSequence(
    const std::shared_ptr<KVT::UI::KVTTweenSequenceController>& sequence) {
    if (!sequence) return;
    activeMiscTweenSequences.push_back(sequence);
    std::weak_ptr<KVT::UI::KVTTweenSequenceController> weak = sequence;
    Engine::Handle<RummyHUDManager> self(this);
    // A cleanup the caller has set is kept and runs first; assigning a new one without it would
    // lose the caller's step.
    auto previous = std::move(sequence->onSequenceCleanup);
    sequence->onSequenceCleanup = [self, weak, previous](bool isCancelled, bool isUndo) {
        if (previous) previous(isCancelled, isUndo);
        auto* hud = self.Get();
        auto s = weak.lock();
        if (!hud || !s) return;
        auto& list = hud->activeMiscTweenSequences;
        list.erase(std::remove(list.begin(), list.end(), s), list.end());
    };
    sequence->StartSequence();
}

void RummyHUDManager::CancelAllCurrentAnimations(bool isUndoCancel) {
    // Taken out of the member first: the completion callbacks erase from that list, which must not
    // change while it is being walked.
    auto running = std::move(activeMiscTweeners);
    activeMiscTweeners.clear();
    auto* tweens = KVT::UI::KVTTweenManager::instance();
    for (auto& t : running) {
        if (tweens) {
            // The engine takes its own tweens out; without one they are ended directly.
            tweens->RemoveTweener(t, false, true);
        } else {
            t->EndTween(false, true);
        }
    }
    // A copy: each sequence leaves the list as it cleans up.
    const auto sequences = activeMiscTweenSequences;
    for (const auto& sequence : sequences) sequence->CancelSequence(true, isUndoCancel, false);
    if (auto* label = turnTimerUIController.Get()) label->EndAnimations();
}

// Answers how long the intro text plays, so the caller can wait for it. That is 0 when hiding,
// without a text object or without a default clip.
float RummyHUDManager::ToggleSpecialOpponentMatchInfoText(bool isActive) {
    auto* text = specialOpponentMatchIntroTextGameObject.Get();
    if (!text) return 0.0f;
    text->SetActive(isActive);
    auto* animation = specialOpponentMatchIntroTextAnimation.Get();
    const auto clip = animation ? animation->Player().DefaultClip() : nullptr;
    if (!isActive || !clip) return 0.0f;
    if (playSpecialOpponentMatchInfoShow) playSpecialOpponentMatchInfoShow();
    // A second showing starts the clip over instead of running two tweens on one component.
    if (introTextTween_) introTextTween_->Remove(false, false);
    introTextTween_.reset();
    if (KVT::UI::KVTTweenManager::instance()) {
        // The tween engine is the clock, as for the rest of the intro.
        animation->SetEnabled(false);
        introTextTween_ = KVT::UI::KVTClipAnimationTweener::Create(animation, clip);
        introTextTween_->Start();
    }
    // The length is returned even without a tween engine, when the text only stands there without
    // moving.
    return clip->Length();
}

// --- [Online waiting] -----------------------------------------------------------------

namespace {
using KVT::Content::KVTLocalization;
using Game = KVT::Content::LocKey::Game;
}  // namespace

void RummyHUDManager::StartOnlineMatchmakingWaitingForPlayer() {
    if (auto* label = onlineMatchmakingLabel) {
        label->SetLines(
            {KVTLocalization::GetTranslatedValue(Game::ONLINE_WAITING_MATCHMAKING_LINE_1),
             KVTLocalization::GetTranslatedValue(Game::ONLINE_WAITING_MATCHMAKING_LINE_2)});
        label->SetVisible(true);
    }
    // Comes before the cycle, which then puts temporary pictures over the other seats.
    if (updateAllAvatars) updateAllAvatars();
    if (showDealBasedToolbarButtons) showDealBasedToolbarButtons();
    RunMatchmakingCycle();
}

void RummyHUDManager::RunMatchmakingCycle() {
    if (auto* label = onlineMatchmakingLabel) label->Animate();
    // Starts at seat 1, so the person keeps their own picture.
    if (setTemporaryOnlineAvatar)
        for (int seat = 1; seat < SEAT_COUNT; ++seat) setTemporaryOnlineAvatar(seat);
    Engine::Handle<RummyHUDManager> self(this);
    // The step does nothing: the tween is only a clock for one cycle, and its completion decides
    // whether another follows.
    auto spinner = std::make_shared<KVT::UI::KVTGenericTweener>(
        [](float, bool) {}, onlineMatchmakingCycleLengthSeconds, 0.0f, TweenEasing::Linear);
    std::weak_ptr<KVT::UI::KVTTweenerBase> weak = spinner;
    spinner->completeCallbacks.Add([self, weak] {
        auto* hud = self.Get();
        if (!hud) return;
        // Still the current cycle: another one; stopped: the real avatars again.
        if (auto t = weak.lock(); t && t == hud->matchmakingSpinner_)
            hud->RunMatchmakingCycle();
        else if (hud->updateAllAvatars)
            hud->updateAllAvatars();
    });
    // Stored before it starts, because the completion compares itself with this member to learn
    // whether it is still the current cycle.
    matchmakingSpinner_ = spinner;
    spinner->Start();
}

// Uses the same label as matchmaking with other lines, and leaves the avatars alone because the
// players are already known at the table.
void RummyHUDManager::StartOnlineWaitingForNextRoundUI() {
    if (auto* label = onlineMatchmakingLabel) {
        label->SetLines(
            {KVTLocalization::GetTranslatedValue(Game::ONLINE_WAITING_PLAYFIELD_LINE_1),
             KVTLocalization::GetTranslatedValue(Game::ONLINE_WAITING_PLAYFIELD_LINE_2)});
        label->SetVisible(true);
    }
    RunRoundWaitingCycle();
}

void RummyHUDManager::RunRoundWaitingCycle() {
    if (auto* label = onlineMatchmakingLabel) label->Animate();
    Engine::Handle<RummyHUDManager> self(this);
    auto spinner = std::make_shared<KVT::UI::KVTGenericTweener>(
        [](float, bool) {}, onlineMatchmakingCycleLengthSeconds, 0.0f, TweenEasing::Linear);
    std::weak_ptr<KVT::UI::KVTTweenerBase> weak = spinner;
    spinner->completeCallbacks.Add([self, weak] {
        auto* hud = self.Get();
        // A stopped or replaced spinner no longer matches the member and ends quietly; there are
        // no avatars to put back here.
        if (auto t = weak.lock(); hud && t && t == hud->roundSpinner_) hud->RunRoundWaitingCycle();
    });
    roundSpinner_ = spinner;
    spinner->Start();
}

void RummyHUDManager::EndSpinner(KVT::UI::KVTTweenerPtr& spinner) {
    // Forgotten first, so that its completion does not start another cycle.
    if (auto t = std::exchange(spinner, nullptr)) t->EndTween(true, true);
}

void RummyHUDManager::StopOnlineMatchmakingWaitingForPlayer() {
    // Ending it runs the completion, which no longer finds itself current and so brings the real
    // avatars back.
    EndSpinner(matchmakingSpinner_);
}

void RummyHUDManager::StopOnlineRoundWaitingForPlayer() {
    EndSpinner(roundSpinner_);
}

void RummyHUDManager::StopAllOnlineMatchmakingUI() {
    StopOnlineMatchmakingWaitingForPlayer();
    StopOnlineRoundWaitingForPlayer();
    // The label serves both waits and is hidden only here; stopping a single wait leaves it up.
    if (auto* label = onlineMatchmakingLabel) label->SetVisible(false);
}

}  // namespace Rummy::Table
