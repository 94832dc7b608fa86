/*
 * Runs a game of finding equal cards: it builds the screen from a template, turns touched cards,
 * and completes the game once every pair is found. Activate creates the screen and cards; when the
 * slide-in ends, HandleShown starts the deal of a fresh board through a short frame timer. A touch
 * travels from OnTouchStarted through OnCardTouched to OnMatchMade and CheckForGameWon, whose
 * timer completes the game. The board holds what is saved, while the cards are handles rebuilt
 * from it at each activation. DoFirstUpdate must come before Activate, because it creates the
 * atlas loader that gives the cards their images.
 */
#include "meta/minigames/KVTMiniGameMemory.h"

#include <algorithm>
#include <utility>

#include "content/cards/KVTCardAtlasLoaderLogic.h"
#include "engine/core/LayerNames.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTCountupTimer.h"
#include "foundations/timers/KVTFrameTimer.h"
#include "game/base/KVTCard.h"
#include "meta/minigames/KVTIBrainTrainingMiniGameEvents.h"
#include "meta/minigames/KVTMiniGameMemoryReferences.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::MiniGames {

using Common::KVTCard;
using Common::KVTLogger;
using Easing = UI::KVTTweenerBase::TweenEasing;
using Side = Card::KVTCardSide;

namespace {

// May be null; each caller here checks for it.
Engine::World* TheWorld() {
    return Common::KVTEngineContext::World();
}

}  // namespace

// self_ shares a pointer to this object, not ownership of it. Delayed callbacks keep a weak
// reference to that pointer, so they can tell when the game is gone.
KVTMiniGameMemory::KVTMiniGameMemory(KVTMiniGameMemoryData data,
                                     KVTMiniGameMemoryServices argServices)
    : gameData(std::move(data)),
      services(std::move(argServices)),
      miniGamesLayer(Engine::LayerNames::NameToLayer(MINI_GAMES_LAYER_NAME)),
      self_(std::make_shared<KVTMiniGameMemory*>(this)) {}

KVTMiniGameMemory::~KVTMiniGameMemory() {
    // Dropped first, so that a callback set off by the stops and cancels below finds no game and
    // does nothing.
    self_.reset();
    for (const auto& t : timers_) t->Stop();
    if (dealCardsSequence && dealCardsSequence->isPlaying())
        dealCardsSequence->CancelSequence(false, false, false);
    // Deactivate clears this handle after destroying the screen, so a game already closed has
    // nothing to destroy here.
    if (Engine::Object* screen = mainObject.Get()) screen->GetWorld().DestroyNow(*screen);
}

// Wraps an action so that it runs if this object still exists and does nothing otherwise. It does
// not look at activation: an action that needs the open screen has to test isActive itself.
std::function<void()> KVTMiniGameMemory::WhileAlive(
    std::function<void(KVTMiniGameMemory&)> action) {
    return [weak = std::weak_ptr<KVTMiniGameMemory*>(self_), action = std::move(action)] {
        if (auto self = weak.lock()) action(**self);
    };
}

// Starts a timer and keeps it in timers_, so the destructor can stop it. Stopped timers are
// dropped here, at the next start, which keeps the list from growing over a long game.
void KVTMiniGameMemory::StartTimer(std::shared_ptr<Timer::KVTTimerBase> timer) {
    std::erase_if(timers_, [](const auto& t) {
        return t->currentState() == Timer::KVTTimerBase::States::Stop;
    });
    try {
        timer->Start();
        // Stored after Start, so a timer whose start threw is not kept.
        timers_.push_back(std::move(timer));
    } catch (const std::logic_error&) {
        KVTLogger::LogWarning("Memory game: no timer manager, a timed step is skipped");
    }
}

// [SECTION] owner operations

void KVTMiniGameMemory::UpdateMemoryPointsPendingText() {
    if (auto* r = references.Get())
        if (auto* ui = r->uiController.Get()) ui->SetMiniGamePendingPoints(numMemoryPointsPending);
}

void KVTMiniGameMemory::UpdateCanvasScalers() {
    if (!isActive || !services.uiManager) return;
    if (auto* r = references.Get())
        if (auto* scaler = r->uiCanvasScaler.Get()) services.uiManager->UpdateCanvasScaler(scaler);
}

// Like the other getters that go through references, this gives null while no screen is up.
Engine::UI::Image* KVTMiniGameMemory::GetMemoryPointBrainImage() const {
    auto* r = references.Get();
    auto* ui = r ? r->uiController.Get() : nullptr;
    return ui ? ui->GetMemoryPointBrainImage() : nullptr;
}

Engine::UI::RectTransform* KVTMiniGameMemory::GetUIBodyContainerTransform() const {
    auto* r = references.Get();
    auto* ui = r ? r->uiController.Get() : nullptr;
    return ui ? ui->GetBodyContainerTransform() : nullptr;
}

// Resolves the handles and leaves out cards that no longer exist. The order is that of creation,
// which LayoutCards relies on to match cards to places. The pointers are for immediate use;
// anything delayed should keep handles.
std::vector<KVTCard*> KVTMiniGameMemory::GetCards() const {
    std::vector<KVTCard*> out;
    for (const auto& c : cards)
        if (KVTCard* card = c.Get()) out.push_back(card);
    return out;
}

// [SECTION] base overrides

void KVTMiniGameMemory::DoFirstUpdate() {
    cardFaceDefinition =
        services.cardFaceForId ? services.cardFaceForId(gameData.cardFaceUniqueId) : nullptr;
    // Without a factory or a material atlasLoaderLogic stays null. The game still runs then: each
    // atlas step tests for the loader and is skipped.
    if (!services.createAtlasLoader || !gameData.cardMaterial) return;
    const Engine::Material* shadowMaterial =
        services.cardShadowMaterial ? services.cardShadowMaterial() : nullptr;
    atlasLoaderLogic = services.createAtlasLoader(*gameData.cardMaterial, shadowMaterial);
    if (!atlasLoaderLogic) return;
    atlasLoaderLogic->SetAtlasFileNames(gameData.cardAtlasFilenameLandscape,
                                        gameData.cardAtlasFilenamePortrait,
                                        gameData.cardAtlasFilenameShared);
    // Just the current orientation is prepared; the other one is loaded when the screen turns and
    // HandleScreenSizeChanged calls LoadAtlas.
    const auto orientation = IsPortrait() ? Common::KVTLayoutOrientation::Portrait
                                          : Common::KVTLayoutOrientation::Landscape;
    const auto* back = services.currentCardBack ? services.currentCardBack() : nullptr;
    const auto* shadow = services.currentCardShadow ? services.currentCardShadow() : nullptr;
    // Writes the atlas file once, so activation later only reads it.
    if (!atlasLoaderLogic->DoestAtlasFileExist(orientation, cardFaceDefinition, back, shadow)) {
        atlasLoaderLogic->LoadForLayout(orientation, cardFaceDefinition, back, shadow, {}, nullptr);
        atlasLoaderLogic->DisposeAtlas();
    }
}

void KVTMiniGameMemory::SaveMyData(Common::KVTIStorageWriter& writer) {
    KVTMiniGameBase::SaveMyData(writer);
    board.Save(writer);
}

// Takes the parts in the order SaveMyData writes them: the base first, then the board.
void KVTMiniGameMemory::LoadMyData(Common::KVTIStorageReader& reader) {
    KVTMiniGameBase::LoadMyData(reader);
    board.Load(reader);
}

// Builds the screen and everything on it. The order matters: the home position is read before the
// slide moves the card area, the atlas is loaded before images are set, and scales are computed
// before the layout that uses them.
void KVTMiniGameMemory::Activate(Callback argOnGameCompleteCallback) {
    KVTMiniGameBase::Activate(std::move(argOnGameCompleteCallback));
    Engine::World* world = TheWorld();
    if (!world || !gameData.mainPrefab) {
        KVTLogger::LogError("Memory game: no world or no screen template, nothing shown");
        return;
    }
    Engine::Object* screen = world->Instantiate(*gameData.mainPrefab);
    if (!screen) return;
    mainObject = screen;
    references = screen->FindInChildren<KVTMiniGameMemoryReferences>(true);
    physics_.emplace(*world);
    KVTMiniGameMemoryReferences* r = references.Get();
    // Without the references there is no card root and no UI to reach, so the game stops here with
    // the bare screen.
    if (!r) {
        KVTLogger::LogError("Memory game: the screen template has no KVTMiniGameMemoryReferences");
        return;
    }
    // Has to be read before StartShowAnimation, which puts the root off to the right at once; read
    // later, the slide would end at the wrong place.
    if (Engine::Object* root = r->gameObjectsRoot.Get())
        gameRootHomeX_ = root->GetTransform().LocalPosition().x;
    if (auto* ui = r->uiController.Get()) {
        // A default layout stands in when there is no UI manager to ask.
        const UI::KVTLayout any;
        ui->Init(services.uiManager ? UI::KVTUIManagerBaseCore::currentLayout() : any,
                 services.uiManager ? services.uiManager->supportedLayouts() : any);
        ui->SetMemoryPointBrainImageSprite(GetMemoryPointBrainImageSprite());
        ui->SetCloseButtonCallback(WhileAlive([](KVTMiniGameMemory& g) { g.HandleCloseButton(); }));
        ui->SetCloseButtonLongPressCallback(WhileAlive([](KVTMiniGameMemory& g) {
            if (g.closeButtonLongPressCallback) g.closeButtonLongPressCallback();
        }));
    }
    UpdateCameraSize();
    UpdateCanvasScalers();
    ResetBackgroundSize();
    StartShowAnimation(WhileAlive([](KVTMiniGameMemory& g) { g.HandleShown(); }));
    LoadAtlas();
    cards.clear();
    CreateCards();
    UpdateCardScales();
    UpdateCardImages();
    LayoutCards();
    // Cards of a fresh board stay hidden until DealCards shows them. A restored board has the flag
    // unset and its cards are visible right away. If the screen closes before the deal, the flag
    // remains set and the next activation deals.
    if (shouldPerformDealAnimation)
        for (KVTCard* card : GetCards()) card->SetVisibility(false);
    // Carries on where a restored board stopped: with 3 pairs already found, the next point plays
    // the sound at index 3, or the last one if the list is shorter.
    nextAudioClipIndexForMatchedCards = board.NumMatchedPairs();
    numMemoryPointsPending = 0;
    UpdateMemoryPointsPendingText();
}

// Tears the screen down but leaves the board, from which the next Activate rebuilds the cards.
// Timers are not stopped here, which is why the deal and the turn-back of a wrong pair test
// isActive when they fall due.
void KVTMiniGameMemory::Deactivate() {
    KVTMiniGameBase::Deactivate();
    // Cancelled while the cards still exist, because its tweeners work on their objects.
    if (dealCardsSequence && dealCardsSequence->isPlaying())
        dealCardsSequence->CancelSequence(false, false, false);
    FreeAtlas();
    if (Engine::Object* screen = mainObject.Get()) screen->GetWorld().DestroyNow(*screen);
    mainObject = {};
    references = {};
    cards.clear();
    // A lone turned card is not recorded in the board, so it comes back face down at the next
    // activation.
    firstCardChosen = {};
    physics_.reset();
    // Reset by hand, since a slide cut off by the closing may not get to its own finish.
    isPerformingShowAnimation = isPerformingDismissAnimation = false;
}

// Although const, each call moves on to the next sound, so call it once per finished point
// animation.
std::optional<std::string> KVTMiniGameMemory::GetBrainPointAnimationEndedSound() const {
    const auto& sounds = gameData.celebrationPoints;
    // Also keeps the clamp below valid: an empty list would give it an upper bound of -1, under
    // its lower bound of 0.
    if (sounds.empty()) return std::nullopt;
    // More point animations than sounds replay the last one.
    const auto at = std::clamp<std::int32_t>(nextAudioClipIndexForMatchedCards, 0,
                                             static_cast<std::int32_t>(sounds.size()) - 1);
    ++nextAudioClipIndexForMatchedCards;
    return sounds[static_cast<std::size_t>(at)];
}

void KVTMiniGameMemory::HandleMiniGameWon(std::optional<DataDictionary> argDataDictionary) {
    // The base goes first, so whatever it gathers for the win event is read before this win is
    // added to the completed games.
    KVTMiniGameBase::HandleMiniGameWon(std::move(argDataDictionary));
    if (services.brainTraining && services.brainTraining->HasActiveEvent())
        services.brainTraining->IncrementCompletedMiniGames();
}

KVTMiniGameBase::DataDictionary KVTMiniGameMemory::GetMiniGameBaseRelatedAnalytics(
    DataDictionary argDataDictionary) {
    // Without an active event the dictionary passes through unchanged; with one, entries under
    // these two keys are overwritten.
    if (services.brainTraining && services.brainTraining->HasActiveEvent()) {
        argDataDictionary["deal_entry_point"] = services.brainTraining->GetLastKnownEntryPoint();
        argDataDictionary["parameter_brain_training_event_is_maxed_out_point"] =
            HasCollectedAllMiniGamePoints() ? "True" : "False";
    }
    return argDataDictionary;
}

KVTMiniGameBase::DataDictionary KVTMiniGameMemory::GetMiniGameEndGameRelatedAnalytics(
    DataDictionary argDataDictionary) {
    DataDictionary d = GetMiniGameBaseRelatedAnalytics(std::move(argDataDictionary));
    const float seconds = miniGameplayTimer ? miniGameplayTimer->time() : 0.0f;
    // Whole seconds, cut off rather than rounded: 75.9 becomes "75". A game without a timer
    // reports "0".
    d["parameter_deal_time"] = std::to_string(static_cast<std::int64_t>(seconds));
    return d;
}

// Refits the open game to the new screen. Cameras and background come first, then the atlas for
// the current orientation with its images, and the scales before the layout, as LayoutCards uses
// currCardScale.
void KVTMiniGameMemory::HandleScreenSizeChanged() {
    if (!isActive) return;
    KVTMiniGameMemoryReferences* r = references.Get();
    if (!r) return;
    UpdateCameraSize();
    if (auto* ui = r->uiController.Get(); ui && services.uiManager)
        ui->HandleScreenSizeChanged(UI::KVTUIManagerBaseCore::currentLayout());
    ResetBackgroundSize();
    // The cards fly no more: the layout below places them.
    if (dealCardsSequence && dealCardsSequence->isPlaying())
        dealCardsSequence->CancelSequence(false, true, false);
    // The atlas is chosen by orientation, so the old one is released before loading and the images
    // are then set again on every card.
    FreeAtlas();
    LoadAtlas();
    UpdateCardImages();
    UpdateCardScales();
    LayoutCards();
}

// Turns a touch into a card. The point is in the main camera's world, so it goes to the screen and
// back out as a ray through that same camera.
void KVTMiniGameMemory::OnTouchStarted(Engine::Vector3 touchWorldCoord) {
    Engine::Camera* camera = services.mainCamera ? services.mainCamera() : nullptr;
    if (!isActive || !physics_ || !camera) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(touchWorldCoord);
    const Engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    // The mask limits hits to the layer CreateCard gives the cards, so objects on other layers
    // cannot take the touch.
    const int hits = physics_->GetRayIntersectionNonAlloc(
        ray, nonAllocRaycastHits, TOUCH_RAY_LENGTH, Engine::Physics2D::LayerMask(miniGamesLayer));
    if (hits < 1) return;
    // Just the first hit counts: one touch turns at most one card.
    if (KVTCard* card = nonAllocRaycastHits[0].GetObject()->Find<KVTCard>()) OnCardTouched(*card);
}

Engine::Camera* KVTMiniGameMemory::GetMainCamera() const {
    auto* r = references.Get();
    return r ? r->miniGameCamera.Get() : nullptr;
}

Engine::Object* KVTMiniGameMemory::GetUICanvas() const {
    auto* r = references.Get();
    auto* canvas = r ? r->uiCanvas.Get() : nullptr;
    return canvas ? &canvas->GetObject() : nullptr;
}

// False without an active event, whatever was collected before.
bool KVTMiniGameMemory::HasCollectedAllMiniGamePoints() const {
    return services.brainTraining && services.brainTraining->HasActiveEvent() &&
           services.brainTraining->HasCollectedAllMiniGamePoints();
}

// [SECTION] cards, images, board, scale and layout

void KVTMiniGameMemory::CreateCards() {
    const float aspect = CardAspectRatio();
    // A new board is dealt if nothing was saved or the last game was finished; otherwise the saved
    // cards are put back, found pairs face up.
    if (cardDataList.empty() || AreAllMatchesMade()) {
        Engine::World* world = TheWorld();
        // Dealing needs the world's random source; without a world no card is created.
        if (!world) return;
        board.Deal(world->Random());
        shouldPerformDealAnimation = true;
    }
    // Cards are created in board order, so the position in the list also decides the place on the
    // table.
    for (const CardData& c : cardDataList)
        if (KVTCard* card = CreateCard(c.suit, c.rank, aspect, c.isFacingFront))
            cards.emplace_back(card);
}

// Builds one card object under the card root, with its images, touch box and layer, already turned
// to the given side. Returns null when there is no root.
KVTCard* KVTMiniGameMemory::CreateCard(Card::KVTCardSuit suit, Card::KVTCardRank rank, float aspect,
                                       bool isFacingFront) {
    auto* r = references.Get();
    Engine::Object* root = r ? r->cardObjectsRoot.Get() : nullptr;
    if (!root) return nullptr;
    Engine::Object& object = root->GetWorld().CreateObject(
        "MiniGameCard_" + KVTCard::GetCardRankName(rank) + "_Of_" + KVTCard::GetCardSuitName(suit),
        *root);
    KVTCard& card = object.Add<KVTCard>();
    card.InitOutsideDeck(rank, suit);
    if (atlasLoaderLogic) atlasLoaderLogic->CreateCard(card, aspect, 1.0f);
    // The touch box: the card's quad (width aspect, height 1) at scale factor 1.
    object.Add<Engine::BoxCollider2D>().size = {aspect, 1.0f};
    object.SetLayer(miniGamesLayer);
    // Comes after the atlas loader's CreateCard, so that children it adds get the layer too. This
    // reaches direct children, not deeper ones.
    for (Engine::Object& child : object.Children()) child.SetLayer(miniGamesLayer);
    // Forced: a new card already counts as showing its front.
    card.FlipToSide(isFacingFront ? Side::Front : Side::Back, false, 0.0f, CARD_FLIP_DURATION, 1.0f,
                    Easing::Linear, Easing::Linear, true);
    return &card;
}

// The card back is asked for again at each call, so a changed back appears after the next one,
// while the face stays the one found in DoFirstUpdate.
void KVTMiniGameMemory::UpdateCardImages() {
    if (!atlasLoaderLogic) return;
    const auto* back = services.currentCardBack ? services.currentCardBack() : nullptr;
    for (KVTCard* card : GetCards()) {
        atlasLoaderLogic->SetCardImage(*card, Side::Front, cardFaceDefinition, -1.0f, 1.0f);
        atlasLoaderLogic->SetCardImage(*card, Side::Back, back, -1.0f, 1.0f);
    }
}

// The UI manager decides if there is one. Otherwise the screen's sides are compared: a square
// screen counts as portrait, and so does a missing world.
bool KVTMiniGameMemory::IsPortrait() const {
    if (services.uiManager) return services.uiManager->isPortrait();
    const Engine::World* world = TheWorld();
    return !world || world->GetScreen().Height() >= world->GetScreen().Width();
}

// Width divided by height: a card of 1.4 by 2.0 gives 0.7. A height of zero or less falls back to
// 0.7, which avoids the division.
float KVTMiniGameMemory::CardAspectRatio() const {
    const Engine::Vector2 size =
        services.playAreaCardSize ? services.playAreaCardSize() : Engine::Vector2(0.7f, 1.0f);
    return size.y > 0.0f ? size.x / size.y : 0.7f;
}

// The area for the cards, centred in the safe area and shaped like one card. Portrait starts from
// the width, landscape from the height. For example, in portrait with a safe area of 10 by 20 at
// the origin, a ratio of 0.9 and an aspect of 0.75, the width is 9, the height 12, and the lower
// corner lies at (0.5, 4).
Engine::Rect KVTMiniGameMemory::GetGameRect() const {
    Engine::Rect safe;
    if (services.safeAreaInWorldSpace) {
        safe = services.safeAreaInWorldSpace();
    } else if (Engine::Camera* camera = services.mainCamera ? services.mainCamera() : nullptr) {
        // The orthographic size is half the visible height, so a size of 5 with an aspect of 0.5
        // gives a view 10 high and 5 wide.
        const float h = camera->OrthographicSize() * 2.0f, w = h * camera->Aspect();
        const Engine::Vector3 at = camera->GetTransform().Position();
        safe = {at.x - w / 2, at.y - h / 2, w, h};
    }
    const float aspect = CardAspectRatio();
    const float ratio = GetMaxGameRectSizeRatio();
    float width, height;
    if (IsPortrait()) {
        width = safe.width * ratio;
        height = aspect > 0.0f ? width / aspect : 0.0f;
    } else {
        height = safe.height * ratio;
        width = height * aspect;
    }
    const float cx = safe.x + safe.width / 2, cy = safe.y + safe.height / 2;
    return {cx - width / 2, cy - height / 2, width, height};
}

float KVTMiniGameMemory::CalcScaleForCards() const {
    return KVTMiniGameMemoryBoard::CalcScaleForCards(GetGameRect(), CardAspectRatio(), 1.0f);
}

// Computes the scale for the current game rectangle and applies it to each card. LayoutCards reads
// the stored result, so this has to run before it.
void KVTMiniGameMemory::UpdateCardScales() {
    const float s = CalcScaleForCards();
    currCardScale = {s, s, 0.0f};
    for (KVTCard* card : GetCards()) {
        // A running flip is cancelled before the scale is set, so that the reset below has the
        // last word.
        if (card->IsAnimatingFlip()) card->CancelAllAnimations(false, false);
        card->UpdateNormalScale(s);
        card->ResetScaleToNormal();
    }
}

void KVTMiniGameMemory::LayoutCards() {
    const auto places =
        KVTMiniGameMemoryBoard::LayoutPositions(GetGameRect(), currCardScale.x, CardAspectRatio());
    const auto list = GetCards();
    // The k-th card takes the k-th place. The double bound covers lists of different length:
    // surplus cards keep their position and surplus places stay empty.
    for (std::size_t k = 0; k < list.size() && k < places.size(); ++k)
        list[k]->GetTransform().SetLocalPosition({places[k].x, places[k].y, 0.0f});
}

// [SECTION] deal, touch, flips and win

void KVTMiniGameMemory::DealCards() {
    const auto list = GetCards();
    for (KVTCard* card : list) card->SetVisibility(true);
    // The previous sequence is set aside rather than destroyed, as one of its callbacks may still
    // be running.
    if (dealCardsSequence) retiredSequence_ = std::move(dealCardsSequence);
    dealCardsSequence = std::make_unique<UI::KVTTweenSequenceController>();
    nextAudioClipIndexForMatchedCards = 0;
    const Engine::Rect view =
        services.playAreaCameraRect ? services.playAreaCameraRect() : GetGameRect();
    const bool reduced = services.reducedAnimations && services.reducedAnimations();
    // Reduced animations place every card at once: no flight and no stagger.
    const float duration = reduced ? 0.0f : DEAL_ANIMATION_MOVE_DURATION;
    for (std::size_t k = 0; k < list.size(); ++k) {
        Engine::Transform& t = list[k]->GetTransform();
        // Read before the card is moved to the start, because the transform is the one place that
        // holds the target.
        const Engine::Vector3 place = t.Position();
        // Centred just under the lower edge of the view. With the edge at -5 and a scale of 2, the
        // card's centre is at -6.02 and its top, one unit higher, at -5.02, so it starts out of
        // sight.
        const Engine::Vector3 start(view.x + view.width / 2, view.y - 0.51f * currCardScale.x,
                                    place.z);
        t.SetPosition(start);
        // Each card waits one offset longer than the one before it: the first leaves at once, the
        // fourth after three offsets.
        dealCardsSequence->AddTweener(std::make_shared<UI::KVTPositionTweener>(
            start, place, &list[k]->GetObject(), true, duration,
            reduced ? 0.0f : DEAL_ANIMATION_MOVE_DELAY_OFFSET * static_cast<float>(k),
            Easing::QuadOut));
    }
    // Cleared after the deal event, so that the first touch on the new board is reported as a
    // first move again.
    dealCardsSequence->onSequenceStarted.Add(WhileAlive([](KVTMiniGameMemory& g) {
        g.PlayAudio(g.gameData.dealMemoryCards);
        g.HandleMiniGameDealt(std::nullopt);
        g.miniGameFirstMove = false;
    }));
    // Stops the deal sound when the sequence cleans up, so the sound does not depend on the flight
    // reaching its end.
    dealCardsSequence->onSequenceCleanup = [weak = std::weak_ptr(self_)](bool, bool) {
        if (auto self = weak.lock()) (*self)->StopAudio((*self)->gameData.dealMemoryCards);
    };
    dealCardsSequence->onSequenceCompleted = [weak = std::weak_ptr(self_)](bool, bool) {
        // The sequence is still running its own callbacks: keep it until the next deal.
        if (auto self = weak.lock(); self && (*self)->dealCardsSequence)
            (*self)->retiredSequence_ = std::move((*self)->dealCardsSequence);
    };
    // Started last, when the tweeners and callbacks are all in place; a start callback added later
    // would miss the start.
    dealCardsSequence->StartSequence();
}

// Turns a card up and, if it is the second of a pair, decides between match and mismatch. A first
// card is just remembered in firstCardChosen.
void KVTMiniGameMemory::OnCardTouched(KVTCard& card) {
    // Cards showing their front, such as pairs already found, ignore touches, so they cannot enter
    // a new comparison.
    if (card.GetSideShown() == Side::Front) return;
    // Reports the first move once per deal; the flag is saved from repeating the event until the
    // next deal clears it.
    if (!miniGameFirstMove) {
        HandleMiniGameFirstMove(std::nullopt);
        miniGameFirstMove = true;
    }
    card.FlipToSide(Side::Front, true, 0.0f, CARD_FLIP_DURATION, 1.0f, Easing::Linear,
                    Easing::Linear);
    // If the remembered card no longer exists the handle gives null, and this card becomes the
    // first of a new pair.
    KVTCard* first = firstCardChosen.Get();
    if (!first) {
        firstCardChosen = &card;
        PlayTurnedCardSounds(card.rank, false);
        return;
    }
    // A match needs the same rank and the same suit; two sevens of different suits do not match.
    if (first->Equals(card.rank, card.suit)) {
        OnMatchMade(*first, card);
        PlayTurnedCardSounds(card.rank, true);
    } else {
        PlayTurnedCardSounds(card.rank, false);
        // Keeps handles instead of pointers, because the cards may be destroyed before the delay
        // runs out.
        auto turnBack =
            WhileAlive([a = first->GetHandle(), b = card.GetHandle()](KVTMiniGameMemory& g) {
                // A wrong pair that falls due after deactivation stays as stored.
                if (!g.isActive) return;
                for (const auto& h : {a, b})
                    if (auto* c = dynamic_cast<KVTCard*>(h.Get()))
                        c->FlipToSide(Side::Back, true, 0.0f, CARD_FLIP_DURATION, 1.0f,
                                      Easing::Linear, Easing::Linear);
                if (const std::string* sound = g.RandomSound(g.gameData.cardFlipOverSounds))
                    g.PlayAudio(*sound);
            });
        StartTimer(std::make_shared<Timer::KVTCountdownTimer>(
            gameData.incorrectMatchFlipOverDelay,
            [turnBack = std::move(turnBack)](Timer::KVTTimerBase&) { turnBack(); }));
    }
    // Cleared after a match and a mismatch alike. The next touch starts a new pair at once, even
    // while a wrong pair still waits to turn back.
    firstCardChosen = {};
}

void KVTMiniGameMemory::PlayTurnedCardSounds(Card::KVTCardRank rank, bool withMatch) {
    if (const std::string* sound = RandomSound(gameData.cardFlipUpSounds)) PlayAudio(*sound);
    const auto& list = withMatch ? gameData.cardSoundsWithMatch : gameData.cardSoundsWithNoMatch;
    // Ranks count from 1 and the list from 0: rank 1 plays entry 0, rank 13 entry 12. A rank of 0
    // would become a huge unsigned index, which the bound below rejects along with lists that are
    // too short.
    const auto at = static_cast<std::size_t>(static_cast<std::int32_t>(rank) - 1);
    if (at < list.size()) PlayAudio(list[at], gameData.cardSoundDelay);
}

// Returns a pointer into the given list, valid as long as that list is unchanged, or null when the
// list is empty or there is no world to draw from.
const std::string* KVTMiniGameMemory::RandomSound(const std::vector<std::string>& sounds) const {
    Engine::World* world = TheWorld();
    if (sounds.empty() || !world) return nullptr;
    return &sounds[static_cast<std::size_t>(
        world->Random().Next(0, static_cast<std::int32_t>(sounds.size())))];
}

// An empty hook means no sound is set for this moment, so the service is not called.
void KVTMiniGameMemory::PlayAudio(const std::string& hook, float delay) const {
    if (!hook.empty() && services.playAudio) services.playAudio(hook, delay);
}

void KVTMiniGameMemory::StopAudio(const std::string& hook) const {
    if (!hook.empty() && services.stopAudio) services.stopAudio(hook);
}

void KVTMiniGameMemory::OnMatchMade(KVTCard& card1, KVTCard& card2) {
    // Marked before the check below, which asks the board whether all pairs are found; the other
    // way round, the last pair would not end the game.
    board.MarkPairFaceUp(card1.rank, card1.suit);
    // The owner hears of the match before the win check, so it can deal with the last pair before
    // the ending starts.
    if (onMatchMadeCallback) onMatchMadeCallback(card1, card2);
    CheckForGameWon();
}

// Does nothing until the last pair is found. Then all cards shrink away together, and a separate
// timer, not the tweens, completes the game.
void KVTMiniGameMemory::CheckForGameWon() {
    if (!AreAllMatchesMade()) return;
    const auto list = GetCards();
    for (std::size_t k = 0; k < list.size(); ++k) {
        Engine::Object& object = list[k]->GetObject();
        auto shrink = std::make_shared<UI::KVTScaleTweener>(
            object.GetTransform().LocalScale(), Engine::Vector3(0, 0, 1), &object, false,
            WINNING_ANIMATION_DURATION, WINNING_ANIMATION_DELAY, Easing::BackIn);
        // Hung on one card, the last in the list, so the sound plays once and not once per card.
        if (k + 1 == list.size())
            shrink->startCallbacks.Add(WhileAlive(
                [](KVTMiniGameMemory& g) { g.PlayAudio(g.gameData.endingCelebration); }));
        shrink->Start();
    }
    StartTimer(std::make_shared<Timer::KVTCountdownTimer>(
        TIME_TO_WAIT_AFTER_GAME_WON, [done = WhileAlive([](KVTMiniGameMemory& g) {
                                          // Cleared before completion, so the owner's callback
                                          // runs when the finished game is no longer in progress.
                                          g.ClearGameInProgress();
                                          g.CompleteGame();
                                      })](Timer::KVTTimerBase&) { done(); }));
}

// [SECTION] close, shown, slide, camera and background

void KVTMiniGameMemory::HandleCloseButton() {
    if (closeButtonCallback) closeButtonCallback();
    PlayAudio(gameData.backButton);
    if (dealCardsSequence && dealCardsSequence->isPlaying())
        dealCardsSequence->CancelSequence(false, false, false);
    StopAudio(gameData.dealMemoryCards);
}

void KVTMiniGameMemory::HandleShown() {
    // Measured again now that the panel has come to rest; Activate measured it before the slide.
    ResetBackgroundSize();
    if (onShownCallback) onShownCallback();
    if (!shouldPerformDealAnimation) return;
    auto deal = WhileAlive([](KVTMiniGameMemory& g) {
        // Tested again because the game can be closed during the two frames of waiting. Clearing
        // the flag before the deal makes sure a second timer does not deal again.
        if (!g.isActive || !g.shouldPerformDealAnimation) return;
        g.shouldPerformDealAnimation = false;
        g.DealCards();
    });
    StartTimer(std::make_shared<Timer::KVTFrameTimer>(
        2, [deal = std::move(deal)](Timer::KVTTimerBase&) { deal(); }));
}

void KVTMiniGameMemory::StartShowAnimation(Callback onComplete) {
    StartSlide(true, std::move(onComplete));
}

void KVTMiniGameMemory::StartDismissAnimation(Callback onComplete) {
    StartSlide(false, std::move(onComplete));
}

// Slides the UI and the card area in or out together and runs onComplete at the end. Both
// directions share this path, each with its own flag and parameters.
void KVTMiniGameMemory::StartSlide(bool in, Callback onComplete) {
    (in ? isPerformingShowAnimation : isPerformingDismissAnimation) = true;
    auto finish = WhileAlive([in, onComplete = std::move(onComplete)](KVTMiniGameMemory& g) {
        (in ? g.isPerformingShowAnimation : g.isPerformingDismissAnimation) = false;
        if (onComplete) onComplete();
    });
    auto* r = references.Get();
    auto* ui = r ? r->uiController.Get() : nullptr;
    auto* element = ui ? ui->currentlyDisplayedElement : nullptr;
    const auto* params = element ? element->GetPresentationParams() : nullptr;
    // With nothing to animate the slide ends immediately, and onComplete runs inside this call.
    if (!services.uiManager || !params) {
        finish();
        return;
    }
    const UI::KVTPresentationParameter& p =
        in ? params->presentParameters : params->dismissParameters;
    auto tween =
        services.uiManager->CreateTweener(element->GetPresentationTarget(), p, !in, finish);
    // The card area moves with the screen: from the right in, to the right out.
    if (Engine::Object* root = r->gameObjectsRoot.Get()) {
        const Engine::Rect view =
            services.playAreaCameraRect ? services.playAreaCameraRect() : GetGameRect();
        const Engine::Vector3 at = root->GetTransform().LocalPosition();
        // A little more than one view width to the right: a view 6 wide puts the root at about 7.
        // Height and depth stay as they are.
        const Engine::Vector3 away(view.width * 1.1666667f, at.y, at.z);
        const Engine::Vector3 home(gameRootHomeX_, at.y, at.z);
        // Placed there at once, so the cards do not show at their home position during the tween's
        // delay.
        if (in) root->GetTransform().SetLocalPosition(away);
        const float delay = tween ? tween->delay : 0.0f;
        // Uses the UI tween's delay, duration and easing to stay in step with it. Sliding out
        // starts from the current position, so closing in the middle of the slide-in causes no
        // jump.
        std::make_shared<UI::KVTPositionTweener>(in ? away : at, in ? home : away, root, false,
                                                 p.tweenDuration, delay, p.tweenEasing)
            ->Start();
    }
    // The end is tied to the UI tween alone. If none was created, finish has to be called here, or
    // the flag would stay set and onComplete would not run.
    if (tween)
        tween->Start();
    else
        finish();
}

// Gives the game's camera the main camera's size. Touches are cast through the main camera, so
// with different sizes they would miss the cards as drawn.
void KVTMiniGameMemory::UpdateCameraSize() {
    auto* r = references.Get();
    Engine::Camera* game = r ? r->miniGameCamera.Get() : nullptr;
    Engine::Camera* main = services.mainCamera ? services.mainCamera() : nullptr;
    if (game && main) game->SetOrthographicSize(main->OrthographicSize());
}

// Fits the background quad behind the UI panel, which a different camera shows, by carrying the
// panel's corners over into the game camera's world.
void KVTMiniGameMemory::ResetBackgroundSize() {
    auto* r = references.Get();
    // A slide that ends after the game closed finds no screen.
    if (!r) return;
    auto* ui = r->uiController.Get();
    Engine::UI::RectTransform* rect = ui ? ui->GetBodyBackgroundTransform() : nullptr;
    Engine::MeshFilter* filter = r->backgroundMeshFilter.Get();
    Engine::Camera* game = r->miniGameCamera.Get();
    Engine::Camera* uiCamera = r->uiCanvas ? r->uiCanvas->WorldCamera() : nullptr;
    if (!rect || !filter || !game || !uiCamera) return;
    // Brings the layout up to date first; otherwise the corners could still be those of the old
    // screen size.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    const auto corners = rect->GetWorldCorners();
    auto toGame = [&](Engine::Vector3 p) {
        return game->ScreenToWorldPoint(uiCamera->WorldToScreenPoint(p));
    };
    // Two opposite corners are enough: (-3, -5) and (3, 5) give a quad of 6 by 10 centred at (0,
    // 0).
    const Engine::Vector3 lo = toGame(corners[0]), hi = toGame(corners[2]);
    const float width = std::abs(hi.x - lo.x), height = std::abs(hi.y - lo.y);
    filter->SetQuad({width, height});
    Engine::Transform& t = filter->GetTransform();
    // Only x and y follow the panel; the quad keeps its depth.
    t.SetPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, t.Position().z});
    // The quad is centred on its object: its bounds are centre 0, half-size w/2, h/2.
    if (const auto& mesh = filter->SharedMesh()) mesh->RecalculateBounds();
}

// Picks the orientation at the moment of the call, so it has to be called again after the screen
// turns, with FreeAtlas before it.
void KVTMiniGameMemory::LoadAtlas() {
    if (!atlasLoaderLogic) return;
    const auto orientation = IsPortrait() ? Common::KVTLayoutOrientation::Portrait
                                          : Common::KVTLayoutOrientation::Landscape;
    atlasLoaderLogic->LoadForLayout(
        orientation, cardFaceDefinition,
        services.currentCardBack ? services.currentCardBack() : nullptr,
        services.currentCardShadow ? services.currentCardShadow() : nullptr, {}, nullptr);
}

void KVTMiniGameMemory::FreeAtlas() {
    if (atlasLoaderLogic) atlasLoaderLogic->DisposeAtlas();
}

}  // namespace KVT::MiniGames
