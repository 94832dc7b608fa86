/*
 * Runs the view of the table: it builds the stacks, pairs the deck's cards with the model's, puts
 * cards at rest and starts their moves. DoFirstUpdate makes one positioner per orientation, and
 * until then RummyPositioner returns null, which the placement code tests for. A move records
 * where the cards are, reloads the stacks from the current round, lays the table out and then
 * animates from the recorded places. The game logic supplies the round and the timings, with
 * fallbacks when there is none. The card pairs are shared by all tables, so they are checked
 * before a lookup.
 */
#include "game/table/RummyPlayfield.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/json/KVTJson.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/KVTDeck.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/table/MeldChangeAnimationsHandler.h"
#include "game/table/RummyBackgroundBorder.h"
#include "game/table/RummyBackgroundDecal.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawCounterController.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyJokerSwapFlight.h"
#include "game/table/RummyLeaguesVersusAnimationController.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "game/table/RummyScoringHandCardStack.h"
#include "game/table/RummyTrashStack.h"
#include "platform/prefs/KVTFileIO.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/interfaces/RummyITableEffects.h"

namespace Rummy::Table {

namespace {

// The UI manager's table effects, when there is one: the pile highlight
// follows the cards the table puts at rest.
UI::RummyITableEffects* TableEffects() {
    UI::RummyUIManager* ui = UI::RummyUIManager::gameInstance();
    return ui ? ui->tableEffects : nullptr;
}

// The card action buttons follow the cards the table puts at rest.
void PositionCardActionButton() {
    if (UI::RummyUIManager* ui = UI::RummyUIManager::gameInstance()) ui->PositionCardActionButton();
}

}  // namespace

using KVT::Common::KVTLogger;

std::optional<RummyPlayfieldParameterSet> RummyPlayfieldParameterSet::LoadFolder(
    const std::string& folder, std::string* error) {
    RummyPlayfieldParameterSet set;
    // The targets point into the local set, which is returned only once all four files have
    // loaded. The first failure ends the load, with the file's name put before the reason.
    const std::pair<const char*, RummyPlayfieldParameters*> files[] = {
        {"phone_portrait.json", &set.phonePortrait},
        {"phone_landscape.json", &set.phoneLandscape},
        {"tablet_portrait.json", &set.tabletPortrait},
        {"tablet_landscape.json", &set.tabletLandscape}};
    for (const auto& [name, target] : files) {
        std::string why;
        auto loaded = RummyPlayfieldParameters::LoadFile(folder + "/" + name, &why);
        if (!loaded) {
            if (error) *error = std::string(name) + ": " + why;
            return std::nullopt;
        }
        *target = std::move(*loaded);
    }
    return set;
}

RummyPlayfield::RummyPlayfield() : dealAnimation_(*this) {
    versusIntro_ = std::make_unique<RummyLeaguesVersusAnimationController>(*this);
}
RummyPlayfield::~RummyPlayfield() {
    // The model's conversions must not reach this table's cards once it is
    // gone (another table may have paired its own since).
    const auto& mapped = Model::RummyCard::KVTCardToRummyCardMap();
    // The stored pointer serves only as a lookup key here. If the shared map no longer contains
    // it, the pairs belong to another table and stay.
    if (mappedFirst_ != nullptr && mapped && mapped->count(mappedFirst_) != 0) {
        Model::RummyCard::SetKVTCardToRummyCardMap(std::nullopt);
        Model::RummyCard::SetRummyCardToKVTCardMap(std::nullopt);
    }
}

void RummyPlayfield::SetParameters(RummyPlayfieldParameterSet parameters, bool tablet) {
    // DoFirstUpdate chooses the phone or tablet parameters by this flag when it makes the
    // positioners, so both values should be set before the first update.
    parameters_ = std::move(parameters);
    tablet_ = tablet;
}

Controller::RummyITouchInputController* RummyPlayfield::touchInputController() const {
    return logic_;
}

void RummyPlayfield::DoFirstUpdate() {
    KVTLayoutPlayfield::DoFirstUpdate();
    // Without a call to SetParameters the default set is used, so both positioners exist
    // afterwards in any case.
    if (!parameters_) parameters_.emplace();
    const RummyPlayfieldParameterSet& p = *parameters_;
    // Both orientations are built at once; when the screen turns, RummyPositioner only has to pick
    // the other one.
    portraitPositioner_ = std::make_unique<RummyPlayfieldPortraitPositioner>(
        *this, tablet_ ? p.tabletPortrait : p.phonePortrait);
    landscapePositioner_ = std::make_unique<RummyPlayfieldLandscapePositioner>(
        *this, tablet_ ? p.tabletLandscape : p.phoneLandscape);
    // Changes to the spots' look stay this table's own.
    for (auto& material : cardSpotMaterials)
        if (material) material = std::make_shared<Engine::Material>(*material);
}

Engine::Vector2 RummyPlayfield::cardSpotBackgroundDimensions() {
    // Both sides carry the same factor 0.98, so the spot keeps a card's proportions while being
    // slightly smaller than a card of height 1.
    return {0.98f * RummyPlayfieldPositionerBase::RUMMY_CARD_WIDTH_HEIGHT_RATIO, 0.98f};
}

KVT::Playfield::KVTPlayfieldPositioner* RummyPlayfield::positioner() const {
    return RummyPositioner();
}

RummyPlayfieldPositionerBase* RummyPlayfield::RummyPositioner() const {
    // The screen decides the orientation (the base's test asks the positioner).
    const Engine::Screen& screen = KVT::Common::KVTEngineContext::Screen();
    // A square screen counts as landscape, since the height must be greater than the width. The
    // result is null before the first update.
    return screen.Height() > screen.Width() ? portraitPositioner_.get()
                                            : landscapePositioner_.get();
}

RummyPlayfieldPositionerBase* RummyPlayfield::GetPositionerForOrientation(
    KVT::UI::KVTLayout::LayoutOrientations orientation) const {
    return orientation == KVT::UI::KVTLayout::LayoutOrientations::Portrait
               ? portraitPositioner_.get()
               : landscapePositioner_.get();
}

bool RummyPlayfield::UpdatePlayfield() {
    // The positioner is tested first, so the base update does not run without one and the
    // reference below is valid.
    if (RummyPositioner() == nullptr || !KVTPlayfield::UpdatePlayfield()) return false;
    const RummyPlayfieldPositionerBase& positioner = *RummyPositioner();
    const RummyPlayfieldParameters& p = positioner.playfieldParameters();
    const Engine::Rect area = positioner.GetBorderAreaRect();
    // The border is made before it is measured, so a new one gets its dimensions in the same pass.
    EnsureBackgroundBorder();
    if (RummyBackgroundBorder* border = backgroundBorder.Get())
        border->SetBackgroundBorderDimensions(
            positioner.cameraRect, area,
            positioner.CalculateMinimumBorderSpriteScale(positioner.cameraRect));
    // The vertical offset is a multiple of the card height, so the decal's place scales with the
    // cards.
    if (RummyBackgroundDecal* decal = backgroundDecal.Get())
        decal->UpdateForLayout(area, positioner.Lerp(p.decalScaleFillPercent),
                               CardSize().y * positioner.Lerp(p.decalOffsetY));
    PositionDrawCounter();
    return true;
}

void RummyPlayfield::EnsureBackgroundBorder() {
    // A border that is already there is kept, so later updates do not make a second one.
    if (backgroundBorder || !createBackgroundBorder) return;
    // In front of the farthest thing drawn (the felt, else the camera's far
    // plane) by the step the background elements stand in front of the
    // background.
    const KVT::Common::KVTBackground* felt = background();
    const Engine::Camera* camera = gameCamera();
    Engine::Object* parent =
        felt && felt->GetObject().Parent() ? felt->GetObject().Parent() : &GetObject();
    RummyBackgroundBorder& border = RummyBackgroundBorder::Create(*parent);
    constexpr float step = RummyPlayfieldPositionerBase::BACKGROUND_Z -
                           RummyPlayfieldPositionerBase::BACKGROUND_ELEMENT_Z;
    // This depth stands when there is neither felt nor camera. With only a camera it is limited to
    // one step before the far plane: for a camera at z = -10 with a far clip of 30, the limit is
    // 20 less the step.
    float z = GetTransform().Position().z + RummyPlayfieldPositionerBase::BACKGROUND_ELEMENT_Z;
    if (felt)
        z = felt->GetTransform().Position().z - step;
    else if (camera)
        z = std::min(z, camera->GetTransform().Position().z + camera->FarClip() - step);
    border.GetTransform().SetPosition({0.0f, 0.0f, z});
    backgroundBorder = &border;
}

void RummyPlayfield::PositionDrawCounter() {
    RummyHUDManager* h = hud_.Get();
    // A missing counter is only logged, and UpdatePlayfield still finishes and returns true.
    if (h == nullptr || !h->drawCounter) {
        KVTLogger::LogError("Draw Counter not yet created.");
        return;
    }
    h->PositionDrawCounter();
}

void RummyPlayfield::OnChangeGameState() {
    if (drawStack_ != nullptr) drawStack_->RefreshDrawCounter();
}

void RummyPlayfield::RefreshQuickActionButtons() {
    if (RummyInputManager* input = RummyInputManager::gameInstance())
        input->RefreshQuickActionButtons();
}

float RummyPlayfield::GetCardWidthHeightRatio() const {
    return RummyPlayfieldPositionerBase::RUMMY_CARD_WIDTH_HEIGHT_RATIO;
}

Engine::Vector2 RummyPlayfield::CardSize() const {
    const RummyPlayfieldPositionerBase* p = RummyPositioner();
    // A zero size means that there is no positioner yet.
    return p ? Engine::Vector2{p->cardRect.width, p->cardRect.height} : Engine::Vector2{0, 0};
}

int RummyPlayfield::PlayerCount() const {
    // The logic's players count first, then the hands of the round, and 2 when there is neither.
    // CreateStacks seats the hands by this number, so stacks built before a game exists take the
    // two-player seating.
    if (logic_ && !logic_->GetPlayers().empty())
        return static_cast<int>(logic_->GetPlayers().size());
    const Model::RummyModelRound* round = currentRound();
    return round ? static_cast<int>(round->hands.size()) : 2;
}

const Model::RummyModelRound* RummyPlayfield::currentRound() const {
    // This is null without a logic and when its model has no round, so callers test the result
    // before using it.
    return logic_ ? logic_->activeGameModel().currentRound() : nullptr;
}

bool RummyPlayfield::HasCurrentRound() const {
    return currentRound() != nullptr;
}

// --- Stacks ---------------------------------------------------------------------

void RummyPlayfield::CreateStacks() {
    // The old stacks go first, which also resets the raw pointers that are filled in below.
    DestroyAllStacks();
    Engine::World& world = GetWorld();
    Engine::Object* tableaus = tableausFolder();
    Engine::Object* gameplay = gameplayFolder();
    // The list collects the hands, the stock, the discard pile, the melds and the trash, in that
    // order. The scoring hands stay out of it, so clearing, destroying and positioning them needs
    // code of its own.
    std::vector<Engine::Handle<KVT::Common::KVTCardStack>> all;
    const int players = PlayerCount();
    // A hand is made for every possible seat whatever the number of players, so a later round can
    // be loaded with any number of hands up to HAND_STACK_COUNT.
    for (int n = 0; n < HAND_STACK_COUNT; ++n) {
        auto& hand = world.CreateObject("HandStack" + std::to_string(n), *tableaus)
                         .Add<RummyHandCardStack>();
        hand.Init(*this, GetPlayerPositionFromIndexAndPlayerCount(n, players));
        hand.stackIndex = n;
        handStacks_[static_cast<std::size_t>(n)] = &hand;
        all.emplace_back(&hand);
        auto& scoring = world.CreateObject("ScoringHandStack" + std::to_string(n), *tableaus)
                            .Add<RummyScoringHandCardStack>();
        scoring.Init(*this, GetPlayerPositionFromIndexAndPlayerCount(n, players));
        scoringHandStacks_[static_cast<std::size_t>(n)] = &scoring;
    }
    drawStack_ = &world.CreateObject("Draw Stack", *gameplay).Add<RummyDrawStack>();
    discardStack_ = &world.CreateObject("Discard Stack", *gameplay).Add<RummyDiscardStack>();
    trashStack_ = &world.CreateObject("Trash Stack", *gameplay).Add<RummyTrashStack>();
    drawStack_->Init(*this);
    discardStack_->Init(*this);
    trashStack_->Init(*this);
    drawStack_->stackIndex = DRAW_STACK_INDEX;
    discardStack_->stackIndex = DISCARD_STACK_INDEX;
    all.emplace_back(drawStack_);
    all.emplace_back(discardStack_);
    for (int n = 0; n < MELD_STACK_COUNT; ++n) {
        auto& meld = world.CreateObject("MeldStack" + std::to_string(n), *tableaus)
                         .Add<RummyMeldCardStack>();
        meld.Init(*this);
        // Meld stacks are numbered from 6, so meld 0 is stack 6 and meld 3 is stack 9. meldStack
        // takes the meld's number without this offset.
        meld.stackIndex = RummyMeldCardStack::FIRST_MELD_STACK_INDEX + n;
        meldStacks_[static_cast<std::size_t>(n)] = &meld;
        all.emplace_back(&meld);
    }
    trashStack_->stackIndex = TRASH_STACK_INDEX;
    all.emplace_back(trashStack_);
    SetAllStacks(std::move(all));
    // If a round is already there, the new meld stacks can answer for it at once. Otherwise they
    // stay unbound until LoadCardsFromModel.
    if (const Model::RummyModelRound* round = currentRound()) BindMeldStacks(round->meldTable);
}

void RummyPlayfield::DestroyAllStacks() {
    // The base takes down the listed stacks, so the pointers to them kept here must be cleared
    // along with it or they would dangle.
    KVTPlayfield::DestroyAllStacks();
    handStacks_.fill(nullptr);
    meldStacks_.fill(nullptr);
    for (auto*& scoring : scoringHandStacks_) {
        if (scoring) {
            // A scoring hand is emptied before its object is destroyed, so that its cards do not
            // stay in a stack that is going away.
            scoring->RemoveAllCards();
            GetWorld().Destroy(scoring->GetObject());
        }
        scoring = nullptr;
    }
    drawStack_ = nullptr;
    discardStack_ = nullptr;
    trashStack_ = nullptr;
    if (RummyHUDManager* h = hud_.Get())
        h->ShowDrawCounter(RummyHUDManager::DrawCounterFace::Hidden, 0);
}

void RummyPlayfield::ClearAllStacks() {
    KVTPlayfield::ClearAllStacks();
    // Emptied melds follow no model until the next load binds them: the
    // round they showed may be gone (a new game replaces the old one).
    for (RummyMeldCardStack* m : meldStacks_)
        if (m) m->tableModel = nullptr;
    for (auto* scoring : scoringHandStacks_)
        if (scoring) scoring->RemoveAllCards();
}

RummyScoringHandCardStack* RummyPlayfield::scoringHandStack(int seat) const {
    // A seat out of range gives null, and so does any seat before the stacks are made.
    return seat >= 0 && seat < HAND_STACK_COUNT ? scoringHandStacks_[static_cast<std::size_t>(seat)]
                                                : nullptr;
}

Controller::RummyILeaguesVersusAnimationController* RummyPlayfield::versusIntro() {
    return versusIntro_.get();
}

void RummyPlayfield::SetHUD(RummyHUDManager* hud) {
    hud_ = hud;
}

RummyHUDManager* RummyPlayfield::hud() const {
    return hud_.Get();
}

void RummyPlayfield::RepositionHUD(const RummyPlayfieldPositionerBase& positioner) {
    if (RummyHUDManager* h = hud_.Get()) h->Reposition(positioner);
    // Listeners are told even when there is no HUD; when there is one, it already has its new
    // place.
    onLaidOut.Trigger();
}

void RummyPlayfield::PlaceDecksBackground() {
    const RummyPlayfieldPositionerBase* p = RummyPositioner();
    RummyHUDManager* h = hud_.Get();
    Engine::Object* panel = h ? h->decksBackground.Get() : nullptr;
    if (p != nullptr && panel != nullptr) {
        // This is the size of a pile card relative to the card rectangle: with a cardScale of 1, a
        // pile scale of 0.8 and a card width of 2, w becomes 1.6. The lower bound avoids a
        // division by zero.
        const float pile = p->GetCardScale(DRAW_STACK_INDEX) / std::max(p->cardScale, 1e-6f);
        const float w = p->cardRect.width * pile;
        float xMin = 0, xMax = 0, yMin = 0, yMax = 0, z = 0;
        bool any = false;
        for (const RummyStack* s : {static_cast<const RummyStack*>(drawStack_),
                                    static_cast<const RummyStack*>(discardStack_)}) {
            if (s == nullptr) continue;
            const Engine::Vector3 at = s->GetTransform().Position();
            // The first pile found starts the bounds; starting from 0 would pull the origin into
            // them.
            if (!any) {
                xMin = xMax = at.x;
                yMin = yMax = at.y;
                z = at.z;  // the stock's depth (the first pile)
                any = true;
            }
            xMin = std::min(xMin, at.x), xMax = std::max(xMax, at.x);
            yMin = std::min(yMin, at.y), yMax = std::max(yMax, at.y);
        }
        if (any && w > 0.0f) {
            Engine::Transform& t = panel->GetTransform();
            // The panel is centred between the piles: with the stock at x = -3 and the discard
            // pile at x = 1 it lies at x = -1. With only one pile it lies on that one.
            t.SetPosition({(xMin + xMax) / 2.0f, (yMin + yMax) / 2.0f, z});
            // The card width scales both axes, so the panel keeps its own proportions.
            t.SetLocalScale({w, w, 1.0f});
        }
    }
    // The effects are refreshed even when there is no panel to place.
    if (UI::RummyITableEffects* effects = TableEffects()) effects->RefreshDeckVFXSizes();
}

void RummyPlayfield::ChangeLayout(std::int32_t layoutId) {
    // Asking for the current layout again leaves the stacks and their cards alone, but the same id
    // still builds them when there are none.
    if (layoutId == currLayoutId() && hasStacks()) return;
    KVTLayoutPlayfield::CreateStacksBasedOnLayout(layoutId);
    UpdatePlayfield();
}

// The table has one fixed set of stacks, so the layout passed in is not consulted.
void RummyPlayfield::CreateStacksBasedOnLayout(const KVT::Playfield::KVTLayoutsReader::Layout*) {
    CreateStacks();
}

std::vector<Controller::RummyIHandCardStack*> RummyPlayfield::handStacks() const {
    std::vector<Controller::RummyIHandCardStack*> out;
    // Stacks not yet made are left out, so the list is empty before CreateStacks.
    for (RummyHandCardStack* h : handStacks_)
        if (h) out.push_back(h);
    return out;
}

RummyHandCardStack* RummyPlayfield::handStack(int seat) const {
    return seat >= 0 && seat < HAND_STACK_COUNT ? handStacks_[static_cast<std::size_t>(seat)]
                                                : nullptr;
}

RummyMeldCardStack* RummyPlayfield::meldStack(int meldIndex) const {
    return meldIndex >= 0 && meldIndex < MELD_STACK_COUNT
               ? meldStacks_[static_cast<std::size_t>(meldIndex)]
               : nullptr;
}

void RummyPlayfield::BindMeldStacks(const Model::RummyModelTableMelds& melds) {
    // Each stack keeps a pointer to these melds, not a copy, so they must outlive the binding.
    // ClearAllStacks removes it.
    for (RummyMeldCardStack* m : meldStacks_)
        if (m) m->tableModel = &melds;
}

// --- Cards and the model ----------------------------------------------------------

void RummyPlayfield::RebuildCardMap() const {
    const KVT::Common::KVTDeck* d = deck();
    const std::size_t size = d ? d->myCards().size() : 0;
    // A rebuilt deck has new card objects, and another table may have paired
    // its own cards since: the map's size and the deck's ends tell.
    const KVTCard* first = size ? d->myCards().front() : nullptr;
    const KVTCard* last = size ? d->myCards().back() : nullptr;
    const auto& mapped = Model::RummyCard::KVTCardToRummyCardMap();
    // The pairs are kept only if the deck has the size seen at the last build, the shared map has
    // that size too and both end cards are in it. Size alone is not enough, because a deck with
    // new card objects can have as many cards as before.
    if (size == mappedDeckSize_ && mapped && mapped->size() == size &&
        (size == 0 || (mapped->count(first) != 0 && mapped->count(last) != 0)))
        return;
    // These are noted before the test for a deck, so a table without one remembers no first card
    // and its destructor leaves the shared map alone.
    mappedDeckSize_ = size;
    mappedFirst_ = first;
    if (d == nullptr) return;
    // The model's card pairs, which its own conversions (the hand orders of
    // hints and sorting) use too: the n-th deck card of a rank and suit is
    // that card of pack n.
    std::vector<KVT::Card::KVTICard*> tableCards(d->myCards().begin(), d->myCards().end());
    Model::RummyCard::BuildCardMaps(&tableCards);
}

KVT::Common::KVTCard* RummyPlayfield::GetCardObject(const Model::RummyCard& card) const {
    if (deck() == nullptr) return nullptr;
    // Another table may have replaced the shared pairs since the last call, so they are checked
    // before the map is read.
    RebuildCardMap();
    const auto& map = Model::RummyCard::rummyCardToKVTCardMap();
    if (!map) return nullptr;
    const auto it = map->find(card);
    // Every paired card is one of this table's deck cards.
    return it == map->end() ? nullptr : static_cast<KVTCard*>(it->second);
}

// The result is empty without a deck and for a card that has no pair. A meld stack refuses such a
// card in AddAlways.
std::optional<Model::RummyCard> RummyPlayfield::GetModelCard(const KVTCard& card) const {
    if (deck() == nullptr) return std::nullopt;
    RebuildCardMap();
    const auto& map = Model::RummyCard::KVTCardToRummyCardMap();
    if (!map) return std::nullopt;
    const auto it = map->find(&card);
    if (it == map->end()) return std::nullopt;
    return it->second;
}

bool RummyPlayfield::LoadCardsFromModel(const Model::RummyModelRound& round) {
    // The hands are counted before anything is touched, so a round with too many of them leaves
    // the table as it was.
    if (static_cast<int>(round.hands.size()) > HAND_STACK_COUNT) {
        KVTLogger::LogError("Amount of Hand Stacks does not match.");
        return false;
    }
    if (!hasStacks()) CreateStacks();
    // Binding comes before loading, because a meld stack finds the place for an added card in its
    // model meld.
    BindMeldStacks(round.meldTable);
    // Taking a card out of a hand clears its meld bar; a card that is back
    // in the same hand afterwards shows the bar of its meld again at once.
    std::vector<std::pair<RummyHandCardStack*, KVTCard*>> handCardsBefore;
    for (RummyHandCardStack* hand : handStacks_)
        if (hand)
            for (KVTCard* card : hand->cards()) handCardsBefore.emplace_back(hand, card);
    // All stacks are emptied before the first is filled, so a card that has changed stacks is no
    // longer in its old one when the new one takes it.
    for (const auto& h : allStacks())
        if (auto* s = h.Get()) {
            while (!s->IsEmpty()) s->RemoveAlways(s->GetTopCard(), false);
        }
    for (std::size_t i = 0; i < round.hands.size(); ++i) {
        RummyHandCardStack* hand = handStacks_[i];
        if (!hand->LoadStackFromModel(round.hands[i])) return false;
        // A hand with the sorting override keeps the order stored in the model; other hands are
        // sorted again by the view.
        if (round.hands[i].sortingOverrideEnabled()) {
            hand->ApplyModelOrder();
        } else {
            hand->SortHand(false, true, false, false);
        }
    }
    for (const auto& [hand, card] : handCardsBefore)
        if (hand->GetCardIndex(*card) >= 0)
            SetMeldBarOnCardForMeldIndex(card, hand->GetMeldIndexForCard(*card), false);
    if (!drawStack_->LoadStackFromModel(round.drawStack)) return false;
    if (!discardStack_->LoadStackFromModel(round.discardStack)) return false;
    // Meld stacks beyond the model's melds simply stay empty, as they were cleared above.
    for (std::size_t i = 0; i < round.meldTable.melds.size() && i < MELD_STACK_COUNT; ++i) {
        if (!meldStacks_[i]->LoadStackFromModel(round.meldTable.melds[i])) return false;
    }
    if (KVT::Common::KVTDeck* d = deck()) {
        for (KVTCard* card : d->myCards()) {
            // Whatever the round did not place goes face down to the trash, so leftover deck cards
            // have a stack too.
            if (card->myStack.Get() != nullptr) continue;
            trashStack_->AddCard(card, false, KVTCard::Side::Back);
        }
    }
    return true;
}

void RummyPlayfield::AddDealCardsToStacks(const KVT::Common::KVTDealBase& /*deal*/) {
    // The cards come from the current round, not from the deal passed in. A missing round or a
    // failed load throws, so a deal does not go on with a half-filled table.
    const Model::RummyModelRound* round = currentRound();
    if (round == nullptr || !LoadCardsFromModel(*round))
        throw std::runtime_error("Loading of cards from model failed.");
}

// --- Resting places ---------------------------------------------------------------

void RummyPlayfield::PositionCardInDrawPile(KVTCard& card, Engine::Vector3 position) {
    card.GetTransform().SetLocalPosition(position);
    // The normal rotation, the side and the normal scale are set before the matching resets,
    // because the resets return the card to those values.
    card.SetNormalRotationZ(0.0f);
    card.SetSideShownDataOnly(KVTCard::Side::Back);
    card.FlipToSideRotationOnly(KVTCard::Side::Back);
    card.ResetRotation();
    if (const RummyPlayfieldPositionerBase* p = RummyPositioner())
        card.UpdateNormalScale(p->GetCardScale(DRAW_STACK_INDEX));
    card.ResetScaleToNormal();
}

void RummyPlayfield::RestCard(KVTCard& card, bool applyPosition) {
    auto* stack = dynamic_cast<RummyStack*>(card.myStack.Get());
    // A card without a stack, or in a stack of another kind, is left as it is.
    if (stack == nullptr) return;
    auto* hand = dynamic_cast<RummyHandCardStack*>(stack);
    if (hand) {
        // A hand decides side and orientation for each card; the other stacks have one default
        // side and no tilt.
        hand->SyncCardSideAndOrientation(card);
    } else {
        card.SetNormalRotationZ(0.0f);
        card.SetSideShownDataOnly(stack->defaultSide());
    }
    card.FlipToSideRotationOnly(card.GetSideShown());
    card.ResetRotation();
    // Only the person's hand at the bottom gives each slot a rotation of its own. It is applied
    // after ResetRotation, which would otherwise replace it.
    if (hand && hand->playerPosition == Controller::PlayerPosition::Bottom && hand->IsHumanPlayer())
        card.SetRotation(hand->GetRotationForCardIndex(hand->GetCardIndex(card)));
    // This sets the normal scale that the next line applies; in the reverse order the card would
    // rest at its previous size.
    UpdateCardStartingSize(card);
    card.ResetScaleToNormal();
    // Cards in the trash keep a stack and a place but are not shown.
    card.SetVisibility(stack != trashStack_, stack != trashStack_);
    // MoveAllStacksWithJokerSwapFlight passes false, because the flight itself brings the joker to
    // its place.
    if (applyPosition) card.GetTransform().SetLocalPosition(stack->GetPositionForCard(card));
}

void RummyPlayfield::UpdateCardStartingSize(KVTCard& card) {
    const auto* stack = card.myStack.Get();
    const RummyPlayfieldPositionerBase* p = RummyPositioner();
    if (stack == nullptr || p == nullptr) return;
    float scale = p->GetCardScale(stack->stackIndex);
    // Melded cards of the person's hand are drawn smaller.
    if (const auto* hand = dynamic_cast<const RummyHandCardStack*>(stack);
        hand && hand->IsHumanPlayer() && hand->GetMeldIndexForCard(card) >= 0)
        scale *= p->playfieldParameters().meldsCardScale;
    // With a hand scale of 1.2 and a meldsCardScale of 0.9, a melded card of the person gets 1.2 *
    // 0.9 = 1.08 and the others keep 1.2.
    card.UpdateNormalScale(scale);
}

void RummyPlayfield::UpdateCardStartingSizes() {
    for (const auto& h : allStacks())
        if (const auto* s = h.Get())
            for (KVTCard* card : s->cards()) UpdateCardStartingSize(*card);
}

void RummyPlayfield::UpdateTableCardStartingSizes() {
    // UpdateCardStartingSize would skip every card without a positioner, so the loops are not
    // entered. Hands are not part of this pass.
    if (RummyPositioner() == nullptr) return;
    for (RummyStack* pile :
         {static_cast<RummyStack*>(drawStack_), static_cast<RummyStack*>(discardStack_)})
        if (pile)
            for (KVTCard* card : pile->cards()) UpdateCardStartingSize(*card);
    for (RummyMeldCardStack* meld : meldStacks_)
        if (meld)
            for (KVTCard* card : meld->cards()) UpdateCardStartingSize(*card);
}

void RummyPlayfield::UpdateHumanMeldCardStartingSizes() {
    // Only the hand of seat 0 is updated. Whether it is the person's is checked for each card in
    // UpdateCardStartingSize.
    if (handStacks_.empty() || handStacks_.front() == nullptr) return;
    // Only the melded cards take the smaller scale; the rest keep the hand's.
    for (KVTCard* card : handStacks_.front()->cards()) UpdateCardStartingSize(*card);
}

void RummyPlayfield::PositionAllHandCards(bool cancelAnimations, int onlySpecificPlayerIndex) {
    for (RummyHandCardStack* hand : handStacks_) {
        if (hand == nullptr) continue;
        // A negative index means every hand; otherwise only the hand whose stackIndex, which is
        // its seat, matches.
        if (onlySpecificPlayerIndex >= 0 && hand->stackIndex != onlySpecificPlayerIndex) continue;
        // A manual order that lost track of the hand's cards starts afresh;
        // the view then takes the model's order.
        hand->EnsureManualSortHandReflectsCurrentCards();
        // The order is settled before any card is rested, since a card's place follows from its
        // index in the hand.
        hand->UpdateHandOrder(true, true);
        for (KVTCard* card : hand->cards()) {
            // Running tweens end before the card is placed, or they would carry it away again.
            // Their completions still run.
            if (cancelAnimations) card->CancelAllAnimations(false, true);
            RestCard(*card, true);
        }
    }
    PositionCardActionButton();
}

void RummyPlayfield::PositionAllTableCards(bool cancelAnimations) {
    if (drawStack_ != nullptr) {
        for (KVTCard* card : drawStack_->cards()) {
            if (cancelAnimations) card->CancelAllAnimations(false, true);
            // Stock cards take their own path instead of RestCard: they lie face down and
            // unrotated at the draw pile's scale.
            PositionCardInDrawPile(*card, drawStack_->GetPositionForCard(*card));
            card->SetVisibility(true, true);
        }
    }
    // The trash is rested along with the discard pile, and RestCard hides its cards.
    RummyStack* piles[] = {discardStack_, trashStack_};
    for (RummyStack* pile : piles) {
        if (pile == nullptr) continue;
        for (KVTCard* card : pile->cards()) {
            if (cancelAnimations) card->CancelAllAnimations(false, true);
            RestCard(*card, true);
        }
    }
    for (RummyMeldCardStack* meld : meldStacks_) {
        if (meld == nullptr) continue;
        for (KVTCard* card : meld->cards()) {
            if (cancelAnimations) card->CancelAllAnimations(false, true);
            RestCard(*card, true);
        }
    }
}

void RummyPlayfield::PositionAllCards() {
    // All tweens are ended here once, before any place is worked out, so the calls below pass
    // false for cancelAnimations.
    if (KVT::Common::KVTDeck* d = deck())
        for (KVTCard* card : d->myCards()) card->CancelAllAnimations(false, true);
    PositionAllHandCards(false, -1);
    PositionScoringHandCards();
    PositionAllTableCards(false);
    PositionCardActionButton();
    if (UI::RummyITableEffects* effects = TableEffects()) effects->RefreshDeckVFXSizes();
}

void RummyPlayfield::PositionScoringHandCards() {
    const RummyPlayfieldPositionerBase* p = RummyPositioner();
    for (RummyScoringHandCardStack* scoring : scoringHandStacks_) {
        if (scoring == nullptr) continue;
        for (KVTCard* card : scoring->cards()) {
            card->GetTransform().SetLocalPosition(scoring->GetPositionForCard(*card));
            // Scoring hands show their cards face up and untilted at every seat, unlike the
            // playing hands, which choose the side per card.
            card->SetSideShownDataOnly(KVTCard::Side::Front);
            card->FlipToSideRotationOnly(KVTCard::Side::Front);
            card->SetNormalRotationZ(0.0f);
            card->ResetRotation();
            if (p) card->UpdateNormalScale(p->GetCardScale(scoring->stackIndex));
            card->ResetScaleToNormal();
        }
    }
}

void RummyPlayfield::CancelAllCardAnimations(bool callOnComplete) {
    // The cards' tweens always end through their completions (a move's
    // countdown must not be left waiting); the flag governs the timers.
    if (KVT::Common::KVTDeck* d = deck())
        for (KVTCard* card : d->myCards()) card->CancelAllAnimations(false, true);
    // With true the completions of the timers run as well; with false the timers stop silently.
    ClearAllActiveAnimationTimers(callOnComplete);
}

void RummyPlayfield::DropAllCardAnimations() {
    // Here the second argument is false, so the completions of the tweens are dropped too, and
    // whoever waits for such a move is not called.
    if (KVT::Common::KVTDeck* d = deck())
        for (KVTCard* card : d->myCards()) card->CancelAllAnimations(false, false);
    ClearAllActiveAnimationTimers(false);
}

// --- Animation timers ------------------------------------------------------------------

void RummyPlayfield::ClearAllActiveAnimationTimers(bool callOnComplete) {
    // The list is moved out before the loop, because a completion may start or unregister timers
    // and so change the member. A timer started by a completion stays registered.
    const auto timers = std::move(activeAnimationTimers);
    activeAnimationTimers.clear();
    for (const auto& timer : timers) {
        if (!timer) continue;
        if (callOnComplete) {
            timer->StopAndCallCompleteDelegate();
        } else {
            timer->Stop();
        }
    }
}

void RummyPlayfield::StartAnimationTimer(
    float seconds, std::string tag, std::function<void(KVT::Timer::KVTTimerBase&)> onComplete) {
    auto* timers = KVT::Timer::KVTTimerManager::instance();
    if (timers == nullptr) {
        if (onComplete) {
            // Nothing to wait with: the completion runs as an unregistered timer's.
            auto now = std::make_shared<KVT::Timer::KVTCountdownTimer>(0.0f, nullptr);
            // The completion runs before this method returns. It gets a timer of zero seconds,
            // which is not listed, so UnregisterAnimationTimer returns false for it.
            onComplete(*now);
        }
        return;
    }
    auto timer = timers->StartCountdownTimer(seconds, std::move(onComplete));
    timer->tag = std::move(tag);
    // The timer is listed so that ClearAllActiveAnimationTimers can reach it, and it stays there
    // until that method or UnregisterAnimationTimer takes it out.
    activeAnimationTimers.push_back(std::move(timer));
}

bool RummyPlayfield::UnregisterAnimationTimer(const KVT::Timer::KVTTimerBase& timer) {
    const auto it = std::find_if(activeAnimationTimers.begin(), activeAnimationTimers.end(),
                                 [&](const auto& t) { return t.get() == &timer; });
    // False means that the timer is not in the list, as when ClearAllActiveAnimationTimers has
    // emptied it before running the completions.
    if (it == activeAnimationTimers.end()) return false;
    activeAnimationTimers.erase(it);
    return true;
}

// --- Moves --------------------------------------------------------------------------------

namespace {

std::vector<KVT::Common::KVTCardStack*> IndexedStacks(const RummyPlayfield& table) {
    std::vector<KVT::Common::KVTCardStack*> stacks;
    // A stack that is gone leaves a null entry, so the stacks after it keep their index.
    for (const auto& h : table.allStacks()) stacks.push_back(h.Get());
    return stacks;
}

// The places kept for a later move.
struct KeptCardPlaces : Controller::RummyIPlayfield::CardPlaces {
    // Callers hold this only through the base type; MoveAllStacksFromPlaces casts it back to reach
    // the data.
    PlayfieldCardData data;
};

}  // namespace

void RummyPlayfield::MoveAllStacks(float duration, std::function<void()> onComplete) {
    MoveAllStacksFromModel(duration, nullptr, std::move(onComplete));
}

void RummyPlayfield::MoveAllStacksWithStyle(float duration,
                                            const Controller::RummyPlayedCardsMoveStyle& style,
                                            std::function<void()> onComplete) {
    MoveAllStacksFromModel(duration, &style, std::move(onComplete));
}

std::unique_ptr<Controller::RummyIPlayfield::CardPlaces>
RummyPlayfield::GenerateCurrentPlayfieldCardDataForStacks() const {
    auto places = std::make_unique<KeptCardPlaces>();
    places->data =
        RummyAnimationStacksMove::GenerateCurrentPlayfieldCardDataForStacks(IndexedStacks(*this));
    return places;
}

void RummyPlayfield::MoveAllStacksFromPlaces(const CardPlaces* places, float duration,
                                             const Controller::RummyPlayedCardsMoveStyle& style,
                                             std::function<void()> onComplete) {
    // Null, or places of another kind, give null here, and the move then records the current
    // places itself.
    const auto* kept = dynamic_cast<const KeptCardPlaces*>(places);
    MoveAllStacksFromModel(duration, &style, std::move(onComplete), kept ? &kept->data : nullptr);
}

void RummyPlayfield::MoveAllStacksFromModel(float duration,
                                            const Controller::RummyPlayedCardsMoveStyle* style,
                                            std::function<void()> onComplete,
                                            const PlayfieldCardData* places) {
    const auto stacks = IndexedStacks(*this);
    // The places are taken before the model is loaded, because loading puts the cards into their
    // new stacks.
    const PlayfieldCardData snapshot =
        places ? *places
               : RummyAnimationStacksMove::GenerateCurrentPlayfieldCardDataForStacks(stacks);
    const Model::RummyModelRound* round = currentRound();
    // Without a round the stacks keep the cards they have, and the move runs on those.
    if (round) LoadCardsFromModel(*round);
    UpdatePlayfield();
    // At this point the stacks already hold the round's cards and the table is laid out, but no
    // card is flying yet.
    if (style && style->arrangeCardsBeforeFlight) style->arrangeCardsBeforeFlight();
    // A card the person draws takes its place and rises before it flies.
    for (RummyHandCardStack* hand : handStacks_)
        if (hand) hand->OnCardsLoadedBeforeMove();
    // A move without a style uses the default flight and does not respread the person's hand.
    if (style == nullptr) {
        RummyAnimationStacksMove::MoveAllStacks(*this, snapshot, stacks, duration, false,
                                                std::move(onComplete));
        return;
    }
    const bool respread = style->updateAppUserHandScrunching;
    RummyCardMoveStyle moveStyle;
    // A played card that has no card object on this table is left out.
    for (const Model::RummyCard& played : style->playedCards)
        if (KVTCard* card = GetCardObject(played)) moveStyle.specifiedActionCards.push_back(card);
    moveStyle.additionalDelayPerCard = style->perCardDelay;
    auto vector = [](const std::array<float, 3>& v) { return Engine::Vector3{v[0], v[1], v[2]}; };
    moveStyle.rotCurve = vector(style->rotationCurve);
    moveStyle.scaleCurve = vector(style->scaleCurve);
    moveStyle.travelCurve = vector(style->travelCurve);
    moveStyle.bezierPositionCurve = style->positionAnimation;
    moveStyle.bezierScaleCurve = style->scaleAnimation;
    moveStyle.moveActionCardsAboveUI = style->aboveUI;
    RummyAnimationStacksMove::MoveAllStacks(*this, snapshot, stacks, duration, respread,
                                            std::move(onComplete), moveStyle);
}

void RummyPlayfield::MoveAllStacksWithJokerSwapFlight(
    float duration, const Model::RummyCard& joker,
    const Controller::RummyJokerSwapFlightTiming& timing, std::function<void()> onComplete) {
    KVTCard* card = GetCardObject(joker);
    // With no card object for the joker there is nothing to fly, so the whole change runs as an
    // ordinary move.
    if (card == nullptr) {
        MoveAllStacks(duration, std::move(onComplete));
        return;
    }
    const auto stacks = IndexedStacks(*this);
    const PlayfieldCardData snapshot =
        RummyAnimationStacksMove::GenerateCurrentPlayfieldCardDataForStacks(stacks);
    const auto at = snapshot.startingPositions.find(card);
    // The recorded place is preferred; a joker that the record lacks starts from where it is now.
    const Engine::Vector3 startPosition =
        at != snapshot.startingPositions.end() ? at->second : card->GetTransform().LocalPosition();
    // The scale is read before the load, because RestCard below gives the card its normal scale in
    // the hand.
    const float startScale = card->GetTransform().LocalScale().x;
    const Model::RummyModelRound* round = currentRound();
    if (round) LoadCardsFromModel(*round);
    UpdatePlayfield();
    // The joker's slot in the hand, its side and its normal scale there.
    RestCard(*card, false);
    auto* stack = card->myStack.Get();
    // This is the joker's place in its new stack, so it can only be asked for after the load.
    // Without a stack the flight ends where the card is.
    const Engine::Vector3 endPosition =
        stack ? stack->GetPositionForCard(*card) : card->GetTransform().LocalPosition();
    // Both the stacks and the joker report once; the second report completes.
    auto pending = std::make_shared<int>(2);
    // The callback is copied for both receivers, so the counter is shared between the copies: the
    // first report takes it from 2 to 1 and the second to 0, in whichever order they come.
    auto both = [pending, done = std::move(onComplete)] {
        if (--*pending == 0 && done) done();
    };
    RummyCardMoveStyle style;
    // The general move must leave the joker out, or two animations would drive the same card.
    style.ignoredCards.push_back(card);
    RummyAnimationStacksMove::MoveAllStacks(*this, snapshot, stacks, duration, false, both, style);
    RummyJokerSwapFlight::Play(*card, endPosition, startPosition, startScale, timing, both);
}

bool RummyPlayfield::GetHumanMeldCardScales(float& cardScale, float& meldsCardScale) const {
    const RummyPlayfieldPositionerBase* p = RummyPositioner();
    // On false neither output is written, so the caller's values stay.
    if (p == nullptr || handStacks_.empty() || handStacks_.front() == nullptr) return false;
    cardScale = p->GetCardScale(handStacks_.front()->stackIndex);
    meldsCardScale = p->playfieldParameters().meldsCardScale;
    return true;
}

Controller::RummyMeldChangeAnimations* RummyPlayfield::meldChangeAnimations() {
    // The handler is made on first use and then kept, so every caller gets the same one.
    if (!meldChangeAnimations_)
        meldChangeAnimations_ = std::make_unique<MeldChangeAnimationsHandler>(*this);
    return meldChangeAnimations_.get();
}

void RummyPlayfield::SetMeldCollapsingAllowed(int stackIndex, bool allowed) {
    // The argument is a stack index; one that belongs to no meld is ignored.
    if (RummyMeldCardStack* meld =
            meldStack(stackIndex - RummyMeldCardStack::FIRST_MELD_STACK_INDEX))
        meld->allowCollapsing = allowed;
}

bool RummyPlayfield::PlayAutoCollapseFourOfAKindOnStack(int stackIndex) {
    // Stack index 8 becomes meld 8 - 6 = 2. An index below 6 or past the last meld gives null and
    // ends in false.
    RummyMeldCardStack* meld = meldStack(stackIndex - RummyMeldCardStack::FIRST_MELD_STACK_INDEX);
    // Only a complete set whose collapsing is still held back has an animation to play; a set that
    // may already collapse returns false.
    if (meld == nullptr || meld->allowCollapsing || !meld->IsCompletedSetWithoutJokers())
        return false;
    RummyAnimationStacksMove::PlayAutoCollapseFourOfAKindOnStack(*this, meld, {});
    return true;
}

void RummyPlayfield::MoveCardBetweenStacks(int index, KVT::Common::KVTCardStack& from,
                                           KVT::Common::KVTCardStack& to, KVTCard& card,
                                           bool isUndo, float moveTime,
                                           std::function<void()> callback) {
    RummyAnimationStacksMove::MoveCardBetweenStacks(*this, index, from, to, card, isUndo, moveTime,
                                                    std::move(callback));
}

float RummyPlayfield::FourOfAKindCollapseAutoDelay() const {
    // The logic's timing wins, and the table's own value counts only without a logic. The two
    // methods below choose in the same way.
    return logic_ ? logic_->gameplayTimingParameters.fourOfAKindCollapseAutoDelay
                  : fourOfAKindCollapseAutoDelay;
}

float RummyPlayfield::FourOfAKindCollapseDuration() const {
    return logic_ ? logic_->gameplayTimingParameters.fourOfAKindCollapseDuration
                  : fourOfAKindCollapseDuration;
}

float RummyPlayfield::FourOfAKindCollapseManualDelay() const {
    return logic_ ? logic_->gameplayTimingParameters.fourOfAKindCollapseManualDelay
                  : fourOfAKindCollapseManualDelay;
}

// --- Meld bars ----------------------------------------------------------------------

void RummyPlayfield::SetMeldBarOnCardForMeldIndex(KVTCard* card, int meldIndex, bool animate) {
    if (card == nullptr) return;
    // A negative index means that the card is in no meld. An empty colour list also clears the
    // bar, which keeps the modulo below from dividing by zero.
    if (meldIndex < 0 || cardMeldColors.empty()) {
        ClearMeldBarOnCard(card, animate);
        return;
    }
    // Colours repeat when there are more melds than colours: with 5 colours, meld 7 takes colour 7
    // % 5 = 2.
    const Engine::Color colour =
        cardMeldColors[static_cast<std::size_t>(meldIndex) % cardMeldColors.size()];
    if (animate) {
        cardExtensions.AnimateMeldBarToColorAndPosition(
            *card, colour, 1.0f, CardMeldBarTweenDuration(), CardMeldBarTweenType());
    } else {
        cardExtensions.SetMeldBarColor(*card, colour);
        // Position 1 is the bar fully shown; MeldBarColor reads 0 as no bar.
        cardExtensions.SetMeldBarPosition(*card, 1.0f);
    }
}

void RummyPlayfield::ClearMeldBarOnCard(KVTCard* card, bool animate) {
    if (card == nullptr) return;
    if (animate) {
        // The bar fades to transparent while it moves back to position 0.
        cardExtensions.AnimateMeldBarToColorAndPosition(*card, Engine::Color(0, 0, 0, 0), 0.0f,
                                                        CardMeldBarTweenDuration(),
                                                        CardMeldBarTweenType());
    } else {
        // The old colour may stay, because MeldBarColor reports transparent at position 0 whatever
        // the colour is.
        cardExtensions.SetMeldBarPosition(*card, 0.0f);
    }
}

const Controller::RummyGameplayTimingParameters& RummyPlayfield::TimingParameters() const {
    // The defaults are static because a reference is returned; a local object would be gone by the
    // time the caller reads it.
    static const Controller::RummyGameplayTimingParameters defaults;
    return logic_ ? logic_->gameplayTimingParameters : defaults;
}

float RummyPlayfield::CardMeldBarTweenDuration() const {
    return TimingParameters().cardMeldBarTweenDuration;
}

KVT::UI::KVTTweenerBase::TweenEasing RummyPlayfield::CardMeldBarTweenType() const {
    // The timing's value is cast as it stands, so it must correspond to the values of TweenEasing.
    return static_cast<KVT::UI::KVTTweenerBase::TweenEasing>(
        TimingParameters().cardMeldBarTweenType);
}

std::optional<std::vector<Engine::Color>> RummyPlayfield::ParseMeldColors(std::string_view text,
                                                                          std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::optional<KVT::Common::KVTJsonValue> doc = KVT::Common::ParseJsonSafely(text, error);
    if (!doc) return std::nullopt;
    if (!doc->is_object() || !doc->contains("cardMeldColors"))
        return fail("expected an object with cardMeldColors");
    const auto& list = (*doc)["cardMeldColors"];
    // An empty list is an error and not a way to switch the bars off.
    if (!list.is_array() || list.empty()) return fail("cardMeldColors: expected colours");
    std::vector<Engine::Color> colours;
    for (const auto& c : list) {
        // The alpha must be given: [1, 0, 0] is refused and [1, 0, 0, 1] is accepted.
        if (!c.is_array() || c.size() != 4) return fail("cardMeldColors: expected [r, g, b, a]");
        float v[4];
        for (std::size_t i = 0; i < 4; ++i) {
            // The type is tested before the value is read as a number. Both limits are allowed, so
            // 0 and 1 pass, while a list in the style of [255, 0, 0, 1] fails at its first
            // component.
            if (!c[i].is_number() || !std::isfinite(c[i].get<float>()) || c[i].get<float>() < 0 ||
                c[i].get<float>() > 1)
                return fail("cardMeldColors: components from 0 to 1");
            v[i] = c[i].get<float>();
        }
        colours.emplace_back(v[0], v[1], v[2], v[3]);
    }
    return colours;
}

std::optional<std::vector<Engine::Color>> RummyPlayfield::LoadMeldColorsFile(
    const std::string& path, std::string* error) {
    std::string text;
    // An unreadable file is reported with its path; problems in its content are reported by
    // ParseMeldColors.
    if (!KVT::Platform::ReadWholeFile(path, text).ok()) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    return ParseMeldColors(text, error);
}

Engine::Color RummyPlayfield::MeldBarColor(const KVTCard& card) const {
    const RummyCardExtraData* data = cardExtensions.Find(card);
    // Only a position of exactly 0 counts as no bar, so a bar that is still moving already reports
    // its current colour.
    if (data == nullptr || data->currentMeldBarPosition == 0.0f) return Engine::Color(0, 0, 0, 0);
    return data->currentMeldBarColor;
}

void RummyPlayfield::InitializeDeck(KVT::Common::KVTCardLoader* loader,
                                    std::span<const KVTCard::Suit> suits,
                                    std::span<const KVTCard::Rank> ranks) {
    KVTPlayfield::InitializeDeck(loader, suits, ranks);
    // The extra data belongs to the cards of the previous deck, so it is dropped before the new
    // cards get theirs.
    cardExtensions.ClearMeldBarExtraData();
    // Forgetting the size makes the RebuildCardMap call at the end pair the new cards, even if the
    // deck has as many as before.
    mappedDeckSize_ = 0;
    mappedFirst_ = nullptr;
    if (KVT::Common::KVTDeck* d = deck()) {
        for (KVTCard* card : d->myCards()) {
            // Every card starts with its bar hidden and transparent and with the full texture
            // rectangle.
            cardExtensions.SetMeldBarPosition(*card, 0.0f);
            cardExtensions.SetMeldBarColor(*card, Engine::Color(0, 0, 0, 0));
            cardExtensions.SetMeldBarUVs(*card, Engine::Rect(0, 0, 1, 1));
            card->ResetScaleToNormal();
        }
    }
    RebuildCardMap();
}

// --- Seats ------------------------------------------------------------------------------

Controller::PlayerPosition RummyPlayfield::GetPlayerPositionFromIndexAndPlayerCount(
    int index, int playerCount) {
    return Controller::RummyPlayer::GetPlayerPositionFromIndexAndPlayerCount(index, playerCount);
}

float RummyPlayfield::GetPlayerPositionRotationZ(Controller::PlayerPosition position) {
    // The angles go round the table in quarter turns from the bottom seat: bottom 0, right 90, top
    // 180, left 270. A position not listed here gets 0 as well.
    switch (position) {
        case Controller::PlayerPosition::Left:
            return 270.0f;
        case Controller::PlayerPosition::Top:
            return 180.0f;
        case Controller::PlayerPosition::Right:
            return 90.0f;
        default:
            return 0.0f;
    }
}

}  // namespace Rummy::Table
