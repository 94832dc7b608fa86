// Souvenir tokens on a small face-down layout of real cards: found tokens
// counted once their coin has landed, the last coin's own flight and sounds,
// undo hiding a token again, the flash of a drag, the pool of five, the
// toolbar in landscape, the winning sequence's wait, the statistic's saved
// sets, and the shipped token templates (a token in flight drawn into
// SOUVENIR_SHOTS when it names a folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiTypes.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirTokenTemplates.h"
#include "events/travel/souvenir/tests/SouvenirFixture.h"

namespace KVT::Events::TravelSouvenir::Testing {
namespace {

using Common::KVTCard;
using Side = KVTCard::Side;

// A game whose playfield cards are the table's deck.
struct TableGoalGame : GoalsTest::ScriptedGame {
    // Keeps a reference, so the table has to outlive the game.
    explicit TableGoalGame(TableTest::Table& t) : table(t) {}
    // Reads the deck anew on every call, so cards dealt later are seen without telling the game.
    std::vector<KVTCard*> PlayfieldCards() const override {
        return table.playfield->deck()->myCards();
    }
    TableTest::Table& table;
};

// A goal with a single statistic, which it owns. The fixture's Stat() reaches this same kind of
// statistic through the objective in play.
std::shared_ptr<Objectives::KVTObjectiveGoal> MakeTokenGoal(std::int32_t id) {
    auto goal = std::make_shared<KVTDealObjectiveFindTravelTokenGoal>();
    goal->goalID = id;
    goal->name = "FindTokens";
    auto stat = std::make_unique<KVTDealObjectiveStatFindTravelTokens>();
    stat->useStatProgress = true;  // the header shows this stat's count
    goal->stats.push_back(std::move(stat));
    return goal;
}

// The UI over the table: a canvas of the screen's size drawn by its own
// camera (one world unit a pixel and a canvas unit, far to the side of the
// table so the table's camera never sees it), the in-game header along its
// top with the objective progress display in its middle.
struct TokenCanvas {
    // Expects the world's screen size to be set already, since the camera is fitted to it once and
    // not again.
    explicit TokenCanvas(Engine::World& world) {
        Engine::UI::RegisterUiTypes(world);
        const auto& screen = world.GetScreen();
        Engine::Object& cam = world.CreateObject("UiCamera");
        cam.GetTransform().SetLocalPosition({5000, 0, -100});
        camera = &cam.Add<Engine::Camera>();
        // The orthographic size is half the height seen: a screen 480 pixels high gives 240, so
        // 480 world units span 480 pixels.
        camera->SetOrthographicSize(static_cast<float>(screen.Height()) / 2.0f);
        // Clearing nothing leaves the table's picture standing, and the higher depth has this
        // camera draw after those with a lower one. Together they put the canvas on top of the
        // cards.
        camera->SetClearMode(Engine::CameraClear::Nothing);
        camera->SetDepth(1.0f);
        Engine::Object& root = world.CreateObject("Canvas");
        root.Add<Engine::UI::RectTransform>();
        canvas = &root.Add<Engine::UI::Canvas>();
        canvas->SetWorldCamera(camera);
        // Anchored to the middle of the top edge. An offset of -40 is half the height of 80, so
        // the header's upper edge meets the canvas's.
        header = &Element(world, root, "InGameHeader", {0.0f, -40.0f}, {800.0f, 80.0f},
                          {0.5f, 1.0f}, {0.1f, 0.1f, 0.3f, 1.0f});
        display = &Element(world, *header, "ObjectiveDisplay", {0.0f, 0.0f}, {220.0f, 60.0f},
                           {0.5f, 0.5f}, {0.3f, 0.3f, 0.6f, 1.0f})
                       .GetObject();
        // Places the elements now, as tests measure the display's position before any frame has
        // run.
        canvas->UpdateNow();
    }
    static Engine::UI::RectTransform& Element(Engine::World& world, Engine::Object& parent,
                                              const std::string& name, Engine::Vector2 at,
                                              Engine::Vector2 size, Engine::Vector2 anchor,
                                              Engine::Color colour) {
        Engine::Object& o = world.CreateObject(name, parent);
        auto& r = o.Add<Engine::UI::RectTransform>();
        // Both anchors sit on one point, so the size delta is the element's full size and does not
        // depend on the parent's.
        r.SetAnchorMin(anchor);
        r.SetAnchorMax(anchor);
        r.SetAnchoredPosition(at);
        r.SetSizeDelta(size);
        o.Add<Engine::UI::Image>().SetColor(colour);
        return r;
    }
    static Engine::UI::RectTransform& Element(Engine::World& world,
                                              Engine::UI::RectTransform& parent,
                                              const std::string& name, Engine::Vector2 at,
                                              Engine::Vector2 size, Engine::Vector2 anchor,
                                              Engine::Color colour) {
        return Element(world, parent.GetObject(), name, at, size, anchor, colour);
    }
    Engine::UI::RectTransform& Display() const {
        return *display->Find<Engine::UI::RectTransform>();
    }
    // A point of the canvas on screen.
    Engine::Vector2 ScreenOf(Engine::Vector3 world) const {
        return Engine::UI::RectTransformUtility::WorldToScreenPoint(camera, world);
    }
    // The scene's cameras, canvas and header; its coins and particles are
    // the caller's.
    void Give(KVTTravelSouvenirTokenScene& scene, Engine::Camera* gameCamera) {
        // The scene keeps these functions and they hold this canvas by address, so the TokenCanvas
        // must live as long as the scene is used. The game camera's pointer is copied into its
        // function.
        scene.gameCamera = [gameCamera] { return gameCamera; };
        scene.mainCanvas = [this] { return canvas; };
        scene.inGameHeader = [this] { return &header->GetObject(); };
        scene.objectiveProgressDisplay = [this] { return &Display(); };
    }

    // Plain pointers to things the world owns; nothing here is freed by the struct.
    Engine::Camera* camera = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
    Engine::UI::RectTransform* header = nullptr;
    Engine::Object* display = nullptr;
};

class SouvenirTokensTest : public SouvenirFixture {
protected:
    // The members game and ui are built before this body runs, so the canvas is already in the
    // world when the layout is dealt.
    SouvenirTokensTest() {
        // Ace to three of spades face down (ids 1 to 3), the four face up.
        table.AddLayouts(
            R"(<layouts><layout name="tokens" id="1">)"
            R"(<tableau cards="XX" x="0.25" y="0.7" CardsCount="3"/>)"
            R"(<tableau cards="OO" x="0.75" y="0.7" CardsCount="1"/></layout></layouts>)");
        table.playfield->LoadLayouts("allLayoutsXml");
        // Deals the layout with id 1 loaded just before. Its first tableau becomes stack 0, whose
        // three cards Card() hands out.
        table.Deal(1);
        table.Stack(0).type = Common::KVTCardStack::StackType::TABLEAU;
        // Puts the tokens on card ids 1, 2 and 3. Ids count from one and stack places from zero,
        // so the token of id 2 sits on Card(1).
        schedule = MakeSchedule(1, "1,2,3");
    }

    // The manager with the token goal, its tokens and the table wired, its
    // first update done; nothing dealt yet.
    KVTTravelSouvenirEventsManager& WireTokens() {
        // Everything is wired before the remote configuration is loaded and the first update runs,
        // so the manager finds its services in place from the start.
        auto& m = Make();
        // The replacement objective in a later test names this goal by the same id 7.
        m.objectiveGoalsLibrary = {MakeTokenGoal(7)};
        m.travelServices.goalGameLogic = [this]() -> const Goals::KVTIGoalGameLogic* {
            return &game;
        };
        // Records what the header is told each time, so back() is the count shown last.
        m.travelServices.updateHeaderProgress = [this](const Objectives::KVTObjectiveGoal& g) {
            headerCounts.push_back(g.GetProgressCurValue(true));
        };
        // Builds a token by hand with a coin and a flare, as the table's world reads no template
        // files. Returning null stands for a template that could not be loaded.
        m.souvenirServices.createCardToken = [this]() -> KVTTravelSouvenirCardToken* {
            if (!tokenTemplate) return nullptr;
            auto& o = table.world.CreateObject("Token");
            auto& token = o.Add<KVTTravelSouvenirCardToken>();
            token.tokenCoin = &table.world.CreateObject("Coin", o);
            // The 0.6 is used again where the size of the flying coin is worked out.
            token.tokenCoin->Add<Engine::SpriteRenderer>().SetSize({0.6f, 0.6f});
            auto& flare = table.world.CreateObject("Flare", o);
            token.flareSprite = &flare.Add<Engine::SpriteRenderer>();
            ++tokensMade;
            return &token;
        };
        // These read the fixture's flags when called, so a test can change landscape or dragging
        // after the wiring.
        m.souvenirServices.isLandscape = [this] { return landscape; };
        m.souvenirServices.isToolbarShowing = [this] { return toolbar; };
        // A toggle and not a setter: the toolbar is back only if the manager calls it an even
        // number of times.
        m.souvenirServices.toggleToolbar = [this] { toolbar = !toolbar; };
        m.souvenirServices.isDraggingCardGroup = [this] { return dragging; };
        auto& scene = m.tokenScene;
        ui.Give(scene, table.game->gameCamera());
        scene.createUICoin = [this](Engine::Object& parent) {
            // The width of 100 is the base for the coin's scale: a scale of 0.288 shows it 28.8
            // canvas units wide.
            return &TokenCanvas::Element(table.world, parent, "UICoin", {}, {100.0f, 100.0f},
                                         {0.5f, 0.5f}, Engine::Color::White());
        };
        scene.createHeaderParticles = [this](Engine::Object& parent) {
            return &table.world.CreateObject("Sparks", parent);
        };
        scene.createFinalGrowParticles = [this](Engine::Object& parent) {
            return &table.world.CreateObject("Sparkles", parent);
        };
        m.LoadFirebaseRemoteConfigData();
        m.DoFirstUpdate();
        return m;
    }
    KVTTravelSouvenirEventsManager& PlaceWithTokens() {
        auto& m = WireTokens();
        m.DealNextTravelEventGame();
        m.OnEventGameDealt();
        // Attached by an explicit call because here no deal runs through the card-game logic,
        // which would otherwise have the tokens attached.
        m.AttachTokensToCards();
        return m;
    }
    KVTCard& Card(int index) { return *table.Stack(0).Item(index); }
    // Turns the card and lets the objective see the move.
    void Turn(int index, Side side) {
        // The flip alone does not reach the objective; evaluating it afterwards is what finds or
        // loses the token and starts or cancels its coin.
        Card(index).FlipToSide(side, false);
        manager->EvaluateDealObjective(false);
    }
    KVTDealObjectiveStatFindTravelTokens& Stat() {
        // Each link is dereferenced unchecked, so this may be called only while an objective with
        // a token goal is in play.
        return *manager->currentDealObjective()->tokenGoal()->tokenStat();
    }
    bool Played(const std::string& hook) const {
        return std::find(sounds.begin(), sounds.end(), hook) != sounds.end();
    }

    // Both use the table of the base class, which is complete by the time these members are built.
    TableGoalGame game{table};
    TokenCanvas ui{table.world};
    std::vector<std::int32_t> headerCounts;
    bool tokenTemplate = true, landscape = false, toolbar = true, dragging = false;
    int tokensMade = 0;
};

TEST_F(SouvenirTokensTest, TokensCountOnceLandedAndTheLastFliesAsTheFinalCoin) {
    auto& m = PlaceWithTokens();
    ASSERT_EQ(m.cardTokenInstances().size(), 3u);
    auto* first = m.cardTokenInstances().at(1);
    EXPECT_EQ(first->attachedCard(), &Card(0));

    Turn(0, Side::Front);
    EXPECT_TRUE(first->IsAnimating());
    EXPECT_EQ(Stat().progressCurVal(), 0) << "counted only once the coin has landed";
    // While a coin is in the air the winning sequence has to wait for it on top of the plain
    // delay.
    EXPECT_GT(m.GetObjectiveWinningSequenceDelay(), m.tokenAnimationParameters.gameWonDelay);
    Run(2.0f);
    EXPECT_FALSE(first->IsAnimating());
    EXPECT_EQ(Stat().progressCurVal(), 1);
    EXPECT_EQ(headerCounts.back(), 1);
    EXPECT_TRUE(Played("travelSouvenirTokenReveal"));  // a tap: the flash first
    EXPECT_TRUE(Played("travelSouvenirTokenPop"));
    EXPECT_TRUE(Played("travelSouvenirTokenMove"));
    EXPECT_TRUE(Played("travelSouvenirTokenLand2"));  // rises with the tokens found
    EXPECT_EQ(Card(0).GetSideShown(), Side::Front);

    Turn(1, Side::Front);
    Run(2.0f);
    EXPECT_EQ(Stat().progressCurVal(), 2);
    EXPECT_TRUE(Played("travelSouvenirTokenLand3"));
    EXPECT_FALSE(Played("travelSouvenirFinalTokenPop"));

    Turn(2, Side::Front);
    // The objective is complete as soon as the last card is turned, though the count reaches 3
    // only when the coin lands. That gap is what the longer winning delay covers.
    EXPECT_TRUE(manager->HasCompletedDealObjective());
    Run(0.3f);  // mid-way: the final coin grows at the centre
    Run(3.0f);
    EXPECT_TRUE(Played("travelSouvenirFinalTokenPop"));
    EXPECT_TRUE(Played("travelSouvenirFinalTokenSparkle"));
    EXPECT_TRUE(Played("travelSouvenirFinalTokenMove"));
    EXPECT_TRUE(Played("travelSouvenirFinalTokenLand"));
    EXPECT_EQ(Stat().progressCurVal(), 3);
    // Met and landed: the tokens go back to the pool.
    EXPECT_TRUE(m.cardTokenInstances().empty());
    EXPECT_EQ(m.cardTokenPool().size(), 3u);
    // With no coin left in flight the delay falls back to its plain value.
    EXPECT_FLOAT_EQ(m.GetObjectiveWinningSequenceDelay(), m.tokenAnimationParameters.gameWonDelay);
}

// The coin crosses onto the canvas over its card: made under the in-game
// header where the card coin shows on screen and as large as it looks
// there, it flies into the header's objective display and sparks there;
// the last coin grows at the centre of the screen.
TEST_F(SouvenirTokensTest, TheCoinCrossesOntoTheCanvasOverItsCardAndLandsInTheHeader) {
    auto& m = PlaceWithTokens();
    auto* token = m.cardTokenInstances().at(1);
    // Measured before the turn, as the card's own coin is switched off once the canvas coin takes
    // over.
    const Engine::Vector2 cardAt = table.ScreenOf(token->tokenCoin->GetTransform().Position());
    Turn(0, Side::Front);
    // The canvas coin exists right after the turn, even though the flash plays first.
    Engine::Object* coin = token->uiCoin.Get();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Parent(), &ui.header->GetObject());
    const Engine::Vector2 coinAt = ui.ScreenOf(coin->GetTransform().Position());
    EXPECT_NEAR(coinAt.x, cardAt.x, 0.5f);
    EXPECT_NEAR(coinAt.y, cardAt.y, 0.5f);
    // Flat in the canvas's plane: crossing over must not carry along the depth of the table.
    EXPECT_FLOAT_EQ(coin->GetTransform().LocalPosition().z, 0.0f);
    // The card coin's 0.6 units at its card's scale, at 480 / (2 x the
    // orthographic size) pixels a world unit; a canvas unit is a pixel.
    const float pixelsPerUnit = 480.0f / (2.0f * table.game->gameCamera()->OrthographicSize());
    const float cardCoinWidth = 0.6f * token->tokenCoin->GetTransform().LossyScale().x;
    EXPECT_NEAR(100.0f * coin->GetTransform().LossyScale().x, cardCoinWidth * pixelsPerUnit, 1e-3f);

    const Engine::Vector3 display = ui.Display().GetObject().GetTransform().Position();
    Engine::Vector2 last = coinAt;
    // Runs for at most 60 frames, two seconds, and stops when the coin is gone. The place is noted
    // before each frame, since after landing there is no coin left to ask.
    for (int i = 0; i < 60 && token->uiCoin.Get(); ++i) {
        last = ui.ScreenOf(token->uiCoin->GetTransform().Position());
        Frame(1.0f / 30.0f);
    }
    const Engine::Vector2 target = ui.ScreenOf(display);
    // The last place seen lies up to one frame before the landing, so it is only near the target.
    // The two distances are added up, which is stricter than 40 pixels on each axis.
    EXPECT_LT(std::abs(last.x - target.x) + std::abs(last.y - target.y), 40.0f)
        << "the coin's last place before landing: " << last.x << ", " << last.y;
    ASSERT_NE(token->headerParticleInstance.Get(), nullptr);
    EXPECT_EQ(token->headerParticleInstance->Parent(), &ui.Display().GetObject());
    // One unit towards the camera, which stands at z = -100, so the sparks are in front of the
    // display.
    EXPECT_FLOAT_EQ(token->headerParticleInstance->GetTransform().Position().z, display.z - 1.0f);

    Turn(1, Side::Front);
    Run(2.0f);
    Turn(2, Side::Front);
    Run(1.0f);  // flash 0.3 s, growth 0.4 s, 0.2 s still: at the centre, shrinking
    auto* final = m.cardTokenInstances().at(3);
    ASSERT_NE(final->uiCoin.Get(), nullptr);
    const Engine::Vector2 centre = ui.ScreenOf(final->uiCoin->GetTransform().Position());
    // The middle of the 800 by 480 screen.
    EXPECT_NEAR(centre.x, 400.0f, 0.5f);
    EXPECT_NEAR(centre.y, 240.0f, 0.5f);
    ASSERT_NE(final->finalGrowParticleInstance.Get(), nullptr);
    EXPECT_EQ(final->finalGrowParticleInstance->Parent(), &ui.header->GetObject());
}

// The next deal goes by name through the card-game logic: its
// DealTravelSouvenirEventGame deals a deal of the kind's type, and that
// deal, once its cards are out, has the kind attach the tokens.
TEST_F(SouvenirTokensTest, TheCardGameLogicDealsTheSouvenirDealAndItsTokensRideTheCards) {
    // Stands in for what the game does when asked for a souvenir deal: it makes one of the right
    // type and deals it.
    gameLogic.onSouvenirDeal = [](SouvenirGameLogic& logic) {
        logic.DealGame(logic.MakeDeal(3, Common::KVTDealBase::Type::TravelSouvenirEvent), false);
    };
    // WireTokens and not PlaceWithTokens, because the tokens have to come from the logic's deal
    // and not from a call made by the test.
    auto& m = WireTokens();
    // The manager now asks the logic about the current deal, so both agree on what is on the
    // table.
    m.services.currentDeal = [this] { return gameLogic.currentDeal(); };
    m.travelServices.isGameInProgress = [this] { return gameLogic.IsGameInProgress(); };
    m.DealNextTravelEventGame();
    m.OnEventGameDealt();
    EXPECT_EQ(gameLogic.souvenirDeals, 1);
    ASSERT_NE(gameLogic.currentDeal(), nullptr);
    EXPECT_EQ(gameLogic.currentDeal()->type, Common::KVTDealBase::Type::TravelSouvenirEvent);
    ASSERT_EQ(m.cardTokenInstances().size(), 3u) << "attached by the logic's deal";
    for (const auto& [id, token] : m.cardTokenInstances())
        EXPECT_EQ(token->attachedCard(), &Card(id - 1)) << id;
    Turn(0, Side::Front);
    EXPECT_TRUE(m.cardTokenInstances().at(1)->IsAnimating()) << "the listeners are set";

    // A replaced objective is dealt the same way.
    adParams["replaceTravelSouvenir_" + std::to_string(DealNumber())] =
        R"({"dealNumber": 5, "goalId": 7, "tokenCardsValue": "2"})";
    EXPECT_TRUE(m.AttemptReplaceDealObjectiveInProgress());
    // The second deal shows that the replacement went through the logic again and did not just
    // swap the objective under the cards.
    EXPECT_EQ(gameLogic.souvenirDeals, 2);
    EXPECT_EQ(gameLogic.currentDeal()->type, Common::KVTDealBase::Type::TravelSouvenirEvent);
}

TEST_F(SouvenirTokensTest, UndoingTheTurnHidesTheTokenAndCancelsItsCoin) {
    auto& m = PlaceWithTokens();
    auto* token = m.cardTokenInstances().at(2);
    Turn(1, Side::Front);
    // The flash before the coin's flight takes 0.3 s, so the turn is undone while the token is
    // still flashing.
    Run(0.2f);
    ASSERT_TRUE(token->IsAnimating());
    Turn(1, Side::Back);
    EXPECT_FALSE(token->IsAnimating());
    // Both are checked because they change at different times: a token is found on the turn and
    // counted on landing. The undo has to take back the first and stop the second from coming.
    EXPECT_TRUE(Stat().GetFoundTokens().empty());
    EXPECT_EQ(Stat().progressCurVal(), 0);
    EXPECT_TRUE(token->tokenCoin->IsActiveSelf()) << "the coin is back on the card";
    EXPECT_EQ(m.GetNumTokenAnimationsInProgress(), 0);
}

TEST_F(SouvenirTokensTest, ADragFlashesTheUncoveredTokenAndItsRevealSkipsTheFlash) {
    auto& m = PlaceWithTokens();
    auto* uncovered = m.cardTokenInstances().at(2);
    // The drag starts at the top card, Card(2), so the card it uncovers is Card(1), which carries
    // the token of id 2.
    Common::KVTTouchCardGroup group(&Card(2));
    m.OnCardsDragStarted(group);
    EXPECT_TRUE(uncovered->flashAnimation) << "the card below the dragged one flashes at once";
    EXPECT_FALSE(m.cardTokenInstances().at(1)->flashAnimation);
    // A whole stack dragged leaves nothing to uncover.
    Common::KVTTouchCardGroup all(std::vector<KVTCard*>{&Card(0), &Card(1), &Card(2)});
    // Without a card underneath there is no token to flash, and the call has to cope with that.
    m.OnCardsDragStarted(all);

    dragging = true;
    Turn(1, Side::Front);
    // The drag has already flashed this token, so the card's coin gives way to the canvas coin at
    // once and no time has to pass.
    EXPECT_FALSE(uncovered->tokenCoin->IsActiveSelf()) << "revealed by a drag: no flash first";
    EXPECT_TRUE(uncovered->uiCoin->IsActiveSelf());
}

TEST_F(SouvenirTokensTest, TouchingTheCardInFlightSnapsItAtLanding) {
    auto& m = PlaceWithTokens();
    auto* token = m.cardTokenInstances().at(1);
    Turn(0, Side::Front);
    Run(0.1f);
    // Called in mid-flight. The coin goes on to land, but the card then shows its face without an
    // animated flip.
    token->OnAnimationsCancelled();
    // Forgets what has played so far, so that the check below sees only the sounds of the landing.
    sounds.clear();
    Run(2.0f);
    EXPECT_FALSE(Played("travelSouvenirTokenFlip")) << "no flip with its sound";
    EXPECT_FALSE(Card(0).IsAnimatingFlip());
    EXPECT_EQ(Card(0).GetSideShown(), Side::Front);
}

TEST_F(SouvenirTokensTest, InLandscapeTheToolbarMakesRoomAndComesBack) {
    landscape = true;
    auto& m = PlaceWithTokens();
    Turn(0, Side::Front);
    EXPECT_FALSE(toolbar);
    Run(2.0f);
    EXPECT_TRUE(toolbar) << "back 0.45 s after landing";
    (void)m;
}

TEST_F(SouvenirTokensTest, ThePoolKeepsFiveAndLeavingTheKindEmptiesIt) {
    auto& m = PlaceWithTokens();
    // Three more tokens beside the dealt ones make six, one more than the pool takes.
    for (int id = 4; id <= 6; ++id) m.AttachToken(id, *table.playfield->deck()->myCards()[id]);
    ASSERT_EQ(m.cardTokenInstances().size(), 6u);
    // With false the tokens go to the pool for reuse; with true, at the end of the test, the pool
    // is emptied as well.
    m.RemoveAllTokens(false);
    EXPECT_EQ(m.cardTokenPool().size(), 5u) << "the sixth is destroyed";
    m.AttachTokensToCards();
    // Three of the five pooled tokens are back on cards, which leaves two. The number made stays
    // at six.
    EXPECT_EQ(m.cardTokenPool().size(), 2u);
    EXPECT_EQ(tokensMade, 6) << "pooled tokens are reused";
    // Two tokens for one card: the older goes, with an error.
    m.AttachToken(1, Card(0));
    EXPECT_TRUE(log.Contains("Travel token already exists for card Ace of Spades"));
    m.RemoveAllTokens(true);
    EXPECT_TRUE(m.cardTokenPool().empty());
    EXPECT_TRUE(m.cardTokenInstances().empty());
}

TEST_F(SouvenirTokensTest, MissingTemplateOrParametersAreLoggedAndTheCardStillCounts) {
    tokenTemplate = false;
    auto& m = PlaceWithTokens();
    EXPECT_TRUE(m.cardTokenInstances().empty());
    EXPECT_TRUE(log.Contains("Failed to create travel card token"));
    // Without the parameters there is nothing to time a flight by. The turn still has to count, or
    // the deal could not be won.
    m.hasTokenAnimationParameters = false;
    Turn(0, Side::Front);
    EXPECT_EQ(Stat().progressCurVal(), 1) << "no coin flies: counted at once";
}

TEST_F(SouvenirTokensTest, EmptySoundListsAreLoggedAndSkipped) {
    PlaceWithTokens();
    // Exchanged after the deal, so that only the sounds of the coin and the flip find their lists
    // empty.
    coreAudioHooks = MakeCoreAudioHooks(false);
    Turn(0, Side::Front);
    Run(2.0f);
    EXPECT_EQ(Stat().progressCurVal(), 1);
    EXPECT_TRUE(log.Contains("no token land sounds are assigned"));
    EXPECT_TRUE(log.Contains("no token flip sounds are assigned"));
}

TEST_F(SouvenirTokensTest, TheVictorySoundWaitsForTheLastCoin) {
    auto& m = PlaceWithTokens();
    Turn(0, Side::Front);
    // Read right after the turn, while the coin's whole flight still lies ahead; later on the
    // remaining wait would be shorter.
    const float wait = m.GetObjectiveWinningSequenceDelay();
    m.PlayObjectiveVictorySound();
    // Stops 0.2 s short of the wait and then passes it by about as much, so the sound must fall
    // inside that window.
    Run(wait - 0.2f);
    EXPECT_FALSE(Played("victorySound"));
    Run(0.4f);
    EXPECT_TRUE(Played("victorySound"));
}

TEST(SouvenirTokenStat, SavedSetsAndBadEntries) {
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    KVTDealObjectiveStatFindTravelTokens stat;
    stat.SetTokenCards({3, 14, 40});
    // Giving the statistic its token cards also switches on its saving.
    EXPECT_TRUE(stat.saveGoalStatData);
    // Set directly, without a card being turned, since only the stored form matters here.
    stat.tokenCardsFound = {14};
    Common::KVTDictionaryStorage store;
    stat.SaveMyData(store);
    // The ids are kept in a sorted set, so the text comes out in ascending order whatever order
    // they were given in.
    EXPECT_EQ(store.GetString("TokenCards", "").value_or(""), "3,14,40");
    EXPECT_EQ(store.GetString("TokenCardsFound", "").value_or(""), "14");
    // An empty entry between two commas and one that is not a number. Both are left out and the
    // reading goes on, so 40 after them still counts.
    store.SetString("TokenCardsFound", "14,,x7,40");
    KVTDealObjectiveStatFindTravelTokens loaded;
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.tokenCards, (std::set<std::int32_t>{3, 14, 40}));
    EXPECT_EQ(loaded.tokenCardsFound, (std::set<std::int32_t>{14, 40}));
    EXPECT_TRUE(log.Contains("Travel Event Error: Failed to parse card x7"));
    // Token card 3 has not been found yet; adding it below makes the found set complete.
    EXPECT_FALSE(loaded.IsAchieved());
    loaded.tokenCardsFound.insert(3);
    EXPECT_TRUE(loaded.IsAchieved());
    KVTDealObjectiveStatFindTravelTokens none;
    // An empty set of cards would trivially be all found, so it is refused on its own.
    EXPECT_FALSE(none.IsAchieved()) << "no token cards, nothing to find";
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir::Testing

namespace KVT::Events::TravelSouvenir::Testing {
namespace {

// The shipped token templates on the table's world: the pictures and
// templates are read from the assets by a world of their own and handed
// over, since the table's world reads no files.
class SouvenirTokenTemplatesTest : public SouvenirTokensTest {
protected:
    SouvenirTokenTemplatesTest() {
        // Loading has to be set up on the assets world before the first texture is asked of it.
        Engine::RegisterRenderTypes(assets);  // its texture loader
        // The token template names this component, and the table's world makes the token, so the
        // type has to be known there.
        table.world.Registry().Register<KVTTravelSouvenirCardToken>("KVTTravelSouvenirCardToken");
        for (const char* name : {"coin", "coin_flare"}) {
            const std::string path = std::string("Images/Travel/Souvenir/") + name + ".png";
            held.push_back(assets.GetResources().Load<Engine::Texture>(path));
            // Added under the very path it was loaded from, so that a template naming this path
            // finds the picture in the table's world.
            table.world.GetResources().Add<Engine::Texture>(path, held.back());
        }
        const std::string material =
            "travel/souvenir/tokens/KVTTravelSouvenirSparkleParticle.material";
        // Kept so that a test can check the load for null, which this constructor cannot assert.
        materials.push_back(assets.GetResources().Load<Engine::Material>(material));
        table.world.GetResources().Add<Engine::Material>(material, materials.back());
        // The paths come from the templates object, so the test follows it if a shipped path
        // changes.
        for (const std::string& path :
             {templates.cardToken, templates.uiCoin, templates.headerLandParticles,
              templates.finalGrowParticles}) {
            kept.push_back(assets.GetResources().Load<Engine::ObjectTemplate>(path));
            table.world.GetResources().Add<Engine::ObjectTemplate>(path, kept.back());
        }
    }
    // Static because it is called to initialise the assets member while the fixture is still being
    // built. Files the world writes go to the temporary folder and not among the sources.
    static Engine::WorldSettings AssetWorld() {
        Engine::WorldSettings s;
        s.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
        s.filesFolder = std::filesystem::temp_directory_path() / "souvenir-token-tests";
        return s;
    }
    // Declared before the pointers to what it loads, so it is destroyed after they have let go.
    Engine::World assets{AssetWorld()};
    KVTTravelSouvenirTokenTemplates templates;
    std::vector<std::shared_ptr<Engine::Texture>> held;
    std::vector<std::shared_ptr<Engine::Material>> materials;
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> kept;
    std::vector<std::string> made;
};

TEST_F(SouvenirTokenTemplatesTest, TheTokenRidesTheCardAndItsCoinFliesWithSparksAtTheHeader) {
    for (const auto& texture : held) ASSERT_NE(texture, nullptr);
    ASSERT_NE(materials.front(), nullptr);
    auto* token = templates.CreateCardToken(table.world);
    ASSERT_NE(token, nullptr);
    ASSERT_NE(token->tokenCoin.Get(), nullptr);
    ASSERT_NE(token->flareSprite.Get(), nullptr);
    EXPECT_FALSE(token->flareSprite->GetObject().IsActiveSelf()) << "the flash waits";
    EXPECT_NEAR(token->flareColor.a, 0.95f, 1e-4f) << "the template's colour is the flash's";
    // Done with the token itself; the scene's parts below are made without one.
    table.world.DestroyNow(token->GetObject());

    KVTTravelSouvenirTokenScene scene;
    // Fills in the functions that make the coin and the two kinds of particles. They are then
    // called here directly, as a token would call them.
    templates.FillScene(scene);
    Engine::UI::RectTransform* coin = scene.createUICoin(ui.header->GetObject());
    ASSERT_NE(coin, nullptr) << "an element of the canvas";
    EXPECT_EQ(coin->GetObject().Parent(), &ui.header->GetObject());
    EXPECT_FLOAT_EQ(coin->Size().x, 100.0f);
    Engine::Object* sparks = scene.createHeaderParticles(*ui.display);
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->Parent(), ui.display);
    auto* emitter = sparks->Find<Engine::ParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_TRUE(emitter->IsPlaying());
    ASSERT_NE(scene.createFinalGrowParticles(ui.header->GetObject()), nullptr);
    // A path with no template behind it gives null and not an empty object.
    EXPECT_EQ(KVTTravelSouvenirTokenTemplates::Make(*ui.display, "travel/souvenir/none"), nullptr);
}

// Nothing given but the canvas and the header: the manager makes its
// tokens, coins and particles from the shipped templates, sees the cards
// through the game manager's camera, and plays the core audio hooks.
TEST_F(SouvenirTokenTemplatesTest, ByDefaultTheTokensAreTheShippedTemplatesAndOneIsDrawnInFlight) {
    // Make and not WireTokens, so that the token maker, the coin, the particles and the game
    // camera are left at the manager's defaults.
    auto& m = Make();
    m.tokenScene.mainCanvas = [this] { return ui.canvas; };
    m.tokenScene.inGameHeader = [this] { return &ui.header->GetObject(); };
    m.tokenScene.objectiveProgressDisplay = [this] { return &ui.Display(); };
    m.travelServices.goalGameLogic = [this]() -> const Goals::KVTIGoalGameLogic* { return &game; };
    m.objectiveGoalsLibrary = {MakeTokenGoal(7)};
    m.LoadFirebaseRemoteConfigData();
    m.DoFirstUpdate();
    m.DealNextTravelEventGame();
    m.OnEventGameDealt();
    m.AttachTokensToCards();
    ASSERT_EQ(m.cardTokenInstances().size(), 3u);
    for (const auto& [id, t] : m.cardTokenInstances()) {
        ASSERT_NE(t->tokenCoin.Get(), nullptr) << id;
        // The alpha of 0.95 comes from the shipped template, which tells these tokens from ones
        // built by hand in the fixture.
        EXPECT_NEAR(t->flareColor.a, 0.95f, 1e-4f) << "the template's flare";
        EXPECT_EQ(t->attachedCard(), &Card(id - 1));
    }
    Turn(0, Side::Front);
    Run(0.75f);  // half-way from the card to the header
    auto* token = m.cardTokenInstances().at(1);
    ASSERT_TRUE(token->IsAnimating());
    ASSERT_NE(token->uiCoin.Get(), nullptr) << "the coin left the card";
    const Engine::Vector2 at = ui.ScreenOf(token->uiCoin->GetTransform().Position());
    const Engine::Vector2 card = table.ScreenOf(Card(0).GetObject().GetTransform().Position());
    const Engine::Vector2 header = ui.ScreenOf(ui.Display().GetObject().GetTransform().Position());
    // Screen points grow upwards here, so between the card and the header means a y between
    // theirs.
    EXPECT_GT(at.y, card.y) << "on its way up to the header";
    EXPECT_LT(at.y, header.y);
    // The coin moved during the run, and the canvas has to take that in before the picture is
    // drawn.
    Engine::UI::Canvas::ForceUpdateCanvases(table.world);
    // The same size as the table's screen, so the picture and the screen points above share their
    // pixels.
    auto frame = std::make_shared<Engine::Texture>(800, 480);
    Engine::SoftwareRenderDevice out(*frame);
    Engine::SceneRenderer renderer;
    renderer.Render(table.world, out);
    if (const char* dir = std::getenv("SOUVENIR_SHOTS"))
        frame->SavePng(std::filesystem::path(dir) / "souvenir_token_in_flight.png");
    Run(2.0f);
    EXPECT_NE(token->headerParticleInstance.Get(), nullptr) << "sparks where it landed";
    EXPECT_TRUE(Played("travelSouvenirTokenPop")) << "through the core audio hooks";
    EXPECT_TRUE(Played("travelSouvenirTokenLand2"));
    EXPECT_EQ(Stat().progressCurVal(), 1);
    // An empty list shows that each default template was found and had its parts.
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir::Testing
