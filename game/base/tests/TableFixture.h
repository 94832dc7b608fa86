/*
 * Builds a whole table in memory so that tests can deal, touch and render cards frame by frame.
 * Constructing Table wires the objects together and publishes its world through KVTEngineContext
 * until it is destroyed. Deal then builds the deck, applies a layout and fills the piles, and
 * Frame moves everything on. Card size flows one way: the positioner works it out from the
 * playfield rectangle, and the piles' fan, their empty spots and the cards' scale all follow from
 * it.
 */
#pragma once
// A small card game's table for the tests: a game manager that is also the
// game logic (it runs the tween manager, touch input and the playfield each
// frame, in that order), a layout-driven playfield whose piles sit at
// fractions of the playfield rectangle and fan their cards downward, and the
// world with its camera and deck.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTDeck.h"
#include "game/base/KVTLayoutPlayfield.h"
#include "game/base/KVTTouchCardGroup.h"
#include "game/base/KVTTouchInputManager.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTIUIManager.h"
#include "game/base/services/standins/KVTUIStandInTypes.h"
#include "game/base/tests/RecordingCardLoader.h"
#include "game/base/tests/recorders/SettableUIManager.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace TableTest {

using namespace KVT::Common;
using namespace KVT::Testing;
using KVT::Playfield::KVTLayoutPlayfield;
using KVT::Playfield::KVTLayoutsReader;
using KVT::Playfield::KVTPlayfieldPositioner;

// A pile whose cards fan downward by `fan` world units, each nearer the camera.
// An empty pile's area is a card spot of the table's card size.
class FanStack : public KVTCardStack {
public:
    using KVTCardStack::CanAdd;
    // The switch can only refuse. When it is on, the base class's own rules still decide.
    bool CanAdd(const KVTCard& card) const override {
        return acceptsCards && KVTCardStack::CanAdd(card);
    }
    bool CanAdd(const KVTTouchCardGroup& group) const override {
        return acceptsCards && KVTCardStack::CanAdd(group);
    }
    // With no cards to measure, the area is a rectangle centred on the pile: a spot 2 wide at x 5
    // starts at 4. LayoutCardStacks sets the spot size, so it must have run first.
    Engine::Rect GetHitRect() override {
        if (!IsEmpty()) return KVTCardStack::GetHitRect();
        const Engine::Vector3 p = GetTransform().Position();
        return Engine::Rect(p.x - spot.x / 2, p.y - spot.y / 2, spot.x, spot.y);
    }
    Engine::Vector2 spot;
    bool acceptsCards = true;
    // A negative index gives the pile's own position. With fan 0.5, index 2 lies 1.0 lower and
    // 0.03 nearer the camera; even index 0 is 0.01 in front of the pile.
    Engine::Vector3 GetPositionForCardIndex(int index) const override {
        const Engine::Vector3 p = GetTransform().LocalPosition();
        if (index < 0) return p;
        return {p.x, p.y - fan * static_cast<float>(index),
                p.z - 0.01f * static_cast<float>(index + 1)};
    }
    float fan = 0.0f;
    bool showingFront = true;
};

// Declared early because the positioner's layout code needs the playfield's full type. That
// function is therefore defined after both classes.
class TestPlayfield;

// Cards an eighth of the playfield wide; piles at their layout fractions.
class TestPositioner : public KVTPlayfieldPositioner {
public:
    using KVTPlayfieldPositioner::KVTPlayfieldPositioner;
    float CalculateCardWidth(const Engine::Rect& rect) const override { return rect.width / 8.0f; }
    void LayoutCardStacks() override;
    int layouts = 0;
};

class TestPlayfield : public KVTLayoutPlayfield {
public:
    using KVTLayoutPlayfield::CreateStacksBasedOnLayout;

    KVTPlayfieldPositioner* positioner() const override { return _positioner.get(); }
    void SetPositioner(std::unique_ptr<KVTPlayfieldPositioner> p) override {
        _positioner = std::move(p);
    }
    // A positioner set before the first update is kept; the default one is made only when there is
    // none.
    void DoFirstUpdate() override {
        KVTLayoutPlayfield::DoFirstUpdate();
        if (!_positioner) _positioner = std::make_unique<TestPositioner>(*this);
    }
    // Replaces all piles. Without a layout there are two, showing their fronts. Each stackIndex
    // equals the position in layout->cards, which dealing and positioning later use as a
    // subscript. The layout pointer is borrowed and must stay valid until the next build.
    void CreateStacksBasedOnLayout(const KVTLayoutsReader::Layout* layout) override {
        ++builds;
        lastLayout = layout;
        DestroyAllStacks();
        std::vector<Engine::Handle<KVTCardStack>> stacks;
        const std::size_t count = layout ? layout->cards.size() : 2;
        for (std::size_t i = 0; i < count; ++i) {
            Engine::Object& o =
                GetWorld().CreateObject("Stack_" + std::to_string(i), *tableausFolder());
            auto& s = o.Add<FanStack>();
            s.stackIndex = static_cast<int>(i);
            s.showingFront = layout ? layout->cards[i].showingFront : true;
            stacks.emplace_back(&s);
        }
        SetAllStacks(std::move(stacks));
    }
    void PositionAllCards() override {
        for (const auto& h : allStacks()) {
            KVTCardStack* s = h.Get();
            for (int i = 0; i < s->Count(); ++i) {
                KVTCard* c = s->Item(i);
                c->GetTransform().SetLocalPosition(s->GetPositionForCardIndex(i));
                c->ResetScaleToNormal();
            }
        }
    }
    // Deals the order into the piles by their layout counts (one each without one).
    void AddDealCardsToStacks(const KVTDealBase& deal) override {
        // Runs on across the piles: with counts 3 and 2, the first pile takes orders 0 to 2 and
        // the second 3 and 4. Cards beyond the last pile's count are not dealt.
        std::size_t next = 0;
        for (const auto& h : allStacks()) {
            auto* s = static_cast<FanStack*>(h.Get());
            const int want = lastLayout ? lastLayout->cards[s->stackIndex].stackCount : 1;
            for (int k = 0; k < want && next < deal.cardOrderList.size(); ++k, ++next) {
                KVTCard* c = static_cast<KVTCard*>(deal.GetCard(next));
                // A missing card, or one already in a pile, still uses up its place in the order
                // and one of this pile's turns, so the pile can end up shorter than its count.
                if (c == nullptr || c->myStack.Get()) continue;
                s->AddAlways(c, true);
                c->FlipToSide(s->showingFront ? KVTCard::Side::Front : KVTCard::Side::Back, false);
            }
        }
        PositionAllCards();
    }
    const KVTLayoutsReader::Layout* lastLayout = nullptr;
    int builds = 0;

private:
    std::unique_ptr<KVTPlayfieldPositioner> _positioner;
};

// Recomputes everything that depends on the playfield rectangle, and can be run again with cards
// already in the piles.
inline void TestPositioner::LayoutCardStacks() {
    ++layouts;
    // Must come first, since the fan, the spot and the card scales below all read cardRect.
    CalculateCardRectAndScalerForPlayfield(GetPlayfieldRect(), cardScale, cardRect);
    auto* pf = static_cast<TestPlayfield*>(playfield);
    const Engine::Rect area = GetPlayfieldRect();
    for (const auto& h : pf->allStacks()) {
        auto* s = static_cast<FanStack*>(h.Get());
        // Without a layout the two piles stand at a quarter and three quarters of the width, at
        // half height.
        Engine::Vector2 at{0.25f + 0.5f * static_cast<float>(s->stackIndex), 0.5f};
        if (pf->lastLayout) {
            const auto& pile = pf->lastLayout->cards[static_cast<std::size_t>(s->stackIndex)];
            at = {pile.position.x, pile.position.y};
        }
        // Turns fractions into playfield units: with area.x -4 and width 8, a fraction of 0.25
        // gives -2.
        s->GetTransform().SetLocalPosition(
            {area.x + at.x * area.width, area.y + at.y * area.height, 0.0f});
        s->fan = cardRect.height * 0.25f;
        s->spot = {cardRect.width, cardRect.height};
        for (KVTCard* c : s->cards()) c->UpdateNormalScale(cardRect.height);
    }
    // The deck's cards are scaled as well, so cards not yet in a pile have the right size when
    // they are dealt.
    if (KVTDeck* d = pf->deck()) {
        for (KVTCard* c : d->myCards()) c->UpdateNormalScale(cardRect.height);
    }
    // Comes last because card positions are read from the pile transforms and fans set above.
    pf->PositionAllCards();
}

// The game manager and game logic of the test game.
class TestGame : public Engine::Component, public KVTIGameManagerBase, public KVTIGameLogicBase {
public:
    Engine::Camera* gameCamera() const override { return camera.Get(); }
    // Empty while there is no playfield. Otherwise it is a view of the playfield's own list, so do
    // not hold it across a rebuild of the piles.
    std::span<const Engine::Handle<KVTCardStack>> GetAllStacksArray() const override {
        return playfield.Get() ? playfield->allStacks()
                               : std::span<const Engine::Handle<KVTCardStack>>();
    }
    float cardDragTweeningDuration() const override { return 0.1f; }
    KVT::UI::KVTTweenerBase::TweenEasing cardDragTweeningMethod() const override {
        return KVT::UI::KVTTweenerBase::TweenEasing::Linear;
    }
    void HandleSupportGameCameras() override { ++supportCameraCalls; }
    // The same object plays both roles, and the cast is needed because the interface wants a
    // non-const pointer from a const method.
    KVTIGameLogicBase* gameLogicBase() const override { return const_cast<TestGame*>(this); }

    void OnTouchStarted(Engine::Vector3) override { ++touchStarts; }
    void OnTouch(Engine::Vector3) override { ++touches; }
    void OnTouchEnded(Engine::Vector3) override { ++touchEnds; }
    // Moves the group to z -5 and nearer, between the piles around 0 and the camera at -10. Each
    // later card lies 0.01 further forward, so the group keeps its order; x and y do not change.
    void BringCardGroupToFront(KVTTouchCardGroup& group) override {
        for (std::size_t i = 0; i < group.cards.size(); ++i) {
            auto p = group.cards[i]->GetTransform().LocalPosition();
            p.z = -5.0f - 0.01f * static_cast<float>(i);
            group.cards[i]->GetTransform().SetLocalPosition(p);
        }
    }
    bool CanCardsBeTouchedRightNow() const override { return touchable; }
    const KVTCardFaceDefinition* CurrentCardFace() const override { return nullptr; }
    KVT::Playfield::KVTPlayfield* playfieldBase() const override { return playfield.Get(); }
    const KVTDealBase* currentDeal() const override { return deal; }
    bool IsGameInProgress() const override { return true; }
    bool showingCollectionPopup() const override { return showingPopup; }

    Engine::Handle<Engine::Camera> camera;
    Engine::Handle<TestPlayfield> playfield;
    Engine::Handle<KVTTouchInputManager> touch;
    const KVTDealBase* deal = nullptr;
    bool touchable = true;
    bool showingPopup = false;
    int supportCameraCalls = 0, touchStarts = 0, touches = 0, touchEnds = 0;

protected:
    void OnFrame() override {
        const float dt = GetWorld().Clock().RealStepF();
        // The first time value is capped at 0.2 s and the second is the full step: a frame of 1 s
        // passes on 0.2 and 1.0.
        const KVTTimeVals vals(std::min(dt, 0.2f), dt);
        if (auto* tweens = KVT::UI::KVTTweenManager::instance()) tweens->DoUpdate(vals);
        if (KVTTouchInputManager* t = touch.Get()) t->DoUpdate(vals);
        if (TestPlayfield* p = playfield.Get()) p->DoUpdate(vals);
    }
};

// The UI manager's sizes as a test sets them, on a phone's portrait canvas.
struct TestUI : SettableUIManager {
    TestUI() {
        canvas = {1080, 1920};
        planeDistance = 100;
    }
};

// A deal over the table's deck.
class TableDeal : public KVTDealBase {
public:
    // The deck is borrowed from the playfield and has to outlive the deal.
    explicit TableDeal(const KVTDeck* d) : KVTDealBase(Type::Random, {}), deck(d) {}
    std::string GetAnalyticsNameForLayout() const override { return "test"; }
    const KVT::Card::KVTIDeck* GetDeck() const override { return deck; }
    std::vector<KVTMoveData> GetSolutionMoves() const override { return {}; }
    std::int32_t GetNumSolutionMoves() const override { return 0; }
    const KVTDeck* deck;
};

// The world with the table: camera at z -10 looking along +z, a background
// far behind, the deck, the playfield with its folders, the touch input.
struct Table {
    // The order matters: component types are registered and the world is published before any
    // object is made, and the first updates come only when all links between the objects are set.
    explicit Table(int width = 800, int height = 480, float dpi = 160.0f) {
        Engine::RegisterRenderTypes(world);
        KVT::UI::RegisterUIStandInTypes(world);
        world.GetScreen().SetSize(width, height);
        world.GetScreen().SetDpi(dpi);
        KVTEngineContext::SetWorld(&world);

        Engine::Object& root = world.CreateObject("Game");
        game = &root.Add<TestGame>();
        Engine::Object& camObject = world.CreateObject("GameCamera");
        camObject.GetTransform().SetLocalPosition({0, 0, -10});
        auto& cam = camObject.Add<Engine::Camera>();
        cam.SetBackgroundColor(Engine::Color(0.1f, 0.5f, 0.2f, 1));
        game->camera = &cam;

        Engine::Object& table = world.CreateObject("Table");
        playfield = &table.Add<TestPlayfield>();
        Engine::Object& gameplay = world.CreateObject("Gameplay", table);
        Engine::Object& tableaus = world.CreateObject("Tableaus", gameplay);
        // New piles are created under the tableaus folder, so it must be set before the first
        // layout is built.
        playfield->SetFolders(&gameplay, &tableaus);
        playfield->SetGameCamera(&cam);
        Engine::Object& deckObject = world.CreateObject("Deck", gameplay);
        playfield->SetDeck(&deckObject.Add<KVTDeck>());
        game->playfield = playfield;
        touch = &root.Add<KVTTouchInputManager>();
        game->touch = touch;
        // Called by hand, the playfield before the touch input. This is also what gives the
        // playfield its default positioner.
        playfield->DoFirstUpdate();
        touch->DoFirstUpdate();
    }
    // Runs before the members are destroyed, so nothing can reach the world through the context
    // while it is being torn down.
    ~Table() { KVTEngineContext::SetWorld(nullptr); }

    // Call this before dealing a layout that the text defines.
    void AddLayouts(const std::string& xml) {
        layoutsText = std::make_shared<Engine::TextAsset>(xml);
        world.GetResources().Add<Engine::TextAsset>("allLayoutsXml", layoutsText);
    }
    // Deck of one standard pack, layout, deal of the deck's order (unshuffled).
    void Deal(int layoutId) {
        // The cards must exist before their visuals are built, and the piles must be built and
        // placed before cards are dealt into them.
        playfield->InitializeDeck(dealLoader, standardSuits, KVTCard::allRanks);
        playfield->RebuildDeckVisuals(dealFace, dealBack, dealShadow);
        playfield->ChangeLayout(layoutId);
        playfield->UpdatePlayfield();
        deal = std::make_unique<TableDeal>(playfield->deck());
        deal->CreateRandomShuffle(0);
        // The shuffled order is thrown away and replaced by the deck's own, so the same cards land
        // in the same piles on every run.
        deal->cardOrderList.clear();
        deal->deck->AppendCardOrder(deal->cardOrderList);
        // The game holds a plain pointer, and the assignment above has destroyed any earlier deal,
        // so it has to be aimed at the new one.
        if (game) game->deal = deal.get();
        playfield->PrepareCardsForDeal();
        playfield->AddDealCardsToStacks(*deal);
    }
    void Frame(double step = 1.0 / 60.0) { world.RunFrame(step); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // The index must name an existing pile, as the result is dereferenced unchecked.
    KVTCardStack& Stack(int i) { return *playfield->GetCardStackAtIndex(i); }
    // A point of the world on screen (pixels, origin bottom left).
    Engine::Vector2 ScreenOf(Engine::Vector3 world) const {
        const Engine::Vector3 s = game->gameCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    static constexpr std::array<KVTCard::Suit, 4> standardSuits = {
        KVTCard::Suit::Spades, KVTCard::Suit::Diamonds, KVTCard::Suit::Clubs,
        KVTCard::Suit::Hearts};

    // Declared first, so it is built before the world and destroyed after it, and it captures
    // messages from both set-up and teardown.
    KVT::Testing::LogCapture log;
    Engine::World world;
    KVT::UI::KVTTweenManager tweens;
    RecordingCardLoader loader;
    KVTCardFaceDefinition cardFace;
    KVTCardBackDefinition cardBack;
    KVTCardShadowDefinition cardShadow;
    // What Deal builds the cards with; a test may swap in another loader and art.
    KVTCardLoader* dealLoader = &loader;
    const KVTCardFaceDefinition* dealFace = &cardFace;
    const KVTCardBackDefinition* dealBack = &cardBack;
    const KVTCardShadowDefinition* dealShadow = &cardShadow;
    TestGame* game = nullptr;
    TestPlayfield* playfield = nullptr;
    KVTTouchInputManager* touch = nullptr;
    // Owns the deal that the game only points to.
    std::unique_ptr<TableDeal> deal;
    std::shared_ptr<Engine::TextAsset> layoutsText;
};

}  // namespace TableTest
