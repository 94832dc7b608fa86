// The game logic on a real table: touch input reaches it through the game
// manager, its gates hold the cards, and rebuilding the deck during a touch
// or a selection leaves nothing stale behind.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "foundations/engine_bound/KVTIMiniGameManager.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "game/base/tests/TableFixture.h"
#include "game/base/tests/recorders/RecordingGameManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "platform/config/KVTAppConfiguration.h"

using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;
using KVT::Common::KVTCard;
using KVT::Common::KVTTapToMoveOption;

namespace {

// All four suits, so that a rebuilt deck can hold the 52 cards the rebuild test counts.
constexpr std::array<KVTCard::Suit, 4> kSuits = {KVTCard::Suit::Spades, KVTCard::Suit::Diamonds,
                                                 KVTCard::Suit::Clubs, KVTCard::Suit::Hearts};

// The test game's logic, playing on the table of the fixture.
class TableLogic : public GameLogicTest::TestGame {
public:
    // Falls back to the base class's own playfield while no table is set, as in the pack restore
    // test, which builds the logic alone.
    KVT::Playfield::KVTPlayfield* playfieldBase() const override {
        if (table) return table;
        return &playfield;
    }
    std::vector<KVTCard::Suit> supportedSuits() const override {
        return {kSuits.begin(), kSuits.end()};
    }
    // The upper end of the range for restore links: "2" passes the check and "4" does not.
    std::int32_t GetNumWinningAnimationPacks() const override { return 3; }
    // Notes the count instead of restoring anything, so 0 means that no restore has come through
    // yet.
    void RestoreAllAnimsUpToPack(std::int32_t n) override { restoredPacks = n; }
    TableTest::TestPlayfield* table = nullptr;
    std::int32_t restoredPacks = 0;
};

// The game manager of the table, holding the logic, as both the table and the
// logic see it (one accessor answers both); runs tweens, touch input and the
// logic each frame, in that order.
class LogicManager : public Engine::Component,
                     public KVT::Common::KVTIGameManagerBase,
                     public KVT::Testing::RecordingGameManager {
public:
    LogicManager() : RecordingGameManager("/tmp") {}
    Engine::Camera* gameCamera() const override { return camera; }
    // Reads through the logic to its table without a check, so both pointers have to be set before
    // a caller asks for the stacks.
    std::span<const Engine::Handle<KVT::Common::KVTCardStack>> GetAllStacksArray() const override {
        return logic->table->allStacks();
    }
    float cardDragTweeningDuration() const override { return 0.1f; }
    KVT::UI::KVTTweenerBase::TweenEasing cardDragTweeningMethod() const override {
        return KVT::UI::KVTTweenerBase::TweenEasing::Linear;
    }
    void HandleSupportGameCameras() override {}
    TableLogic* gameLogicBase() const override { return logic; }

    // None of these three is owned here. LogicTable fills them in right after adding the manager
    // and before it runs a frame.
    TableLogic* logic = nullptr;
    Engine::Camera* camera = nullptr;
    KVT::Common::KVTTouchInputManager* touch = nullptr;

protected:
    void OnFrame() override {
        // The first time value is capped at 0.2 s and the second is the full step: a frame of 0.5
        // s gives (0.2, 0.5).
        const float dt = GetWorld().Clock().RealStepF();
        const KVT::Common::KVTTimeVals vals(std::min(dt, 0.2f), dt);
        if (auto* tweens = KVT::UI::KVTTweenManager::instance()) tweens->DoUpdate(vals);
        // Touch input may still be absent, but the logic is used unchecked, so it must be set
        // before the first frame.
        if (touch) touch->DoUpdate(vals);
        logic->DoUpdate(vals);
    }
};

class OptionTouch : public KVT::Common::KVTTouchInputManager {
public:
    KVTTapToMoveOption GetCurrTapToMoveOption() const override { return option; }
    // Accepts every touch end, also one that ends on no card.
    bool IsLegalTouchEnd(const KVTCard* end, const KVTCard* start) const override {
        // With anyEnd set the base class is not asked, so an end with no card under it counts as
        // legal too.
        return anyEnd || KVTTouchInputManager::IsLegalTouchEnd(end, start);
    }
    KVTTapToMoveOption option = KVTTapToMoveOption::Auto;
    bool anyEnd = false;
};

// Counts the touches the logic passes on. Building one is enough for the logic to reach it, as the
// test hands it to nobody.
struct Mini : KVT::Common::KVTIMiniGameManager {
    bool IsMiniGameActive() const override { return active; }
    void OnTouchStarted(Vector3) override { ++starts; }
    void OnTouchEnded(Vector3) override { ++ends; }
    bool active = false;
    int starts = 0, ends = 0;
};

// Two piles of one card each; the logic's game is in progress.
struct LogicTable {
    LogicTable() {
        t.AddLayouts(
            "<layouts><layout name='t' id='1'>"
            "<tableau cards='OO' x='0.25' y='0.5' CardsCount='1'/>"
            "<tableau cards='OO' x='0.75' y='0.5' CardsCount='1'/>"
            "</layout></layouts>");
        t.playfield->LoadLayouts("allLayoutsXml");
        // The object and the camera are fetched through the old manager, so both must be read
        // before it is destroyed. The object itself stays and takes the new components.
        Engine::Object& root = t.game->GetObject();
        Engine::Camera* camera = t.game->gameCamera();
        // Both go at once rather than at the end of a frame, so the old and the new components do
        // not run side by side.
        Engine::DestroyNow(*t.touch);
        Engine::DestroyNow(*t.game);  // this manager takes the table over
        t.game = nullptr;
        // Everything is wired up before the first updates, because the manager reaches the stacks
        // through the logic and the table.
        logic.table = t.playfield;
        manager = &root.Add<LogicManager>();
        manager->logic = &logic;
        manager->camera = camera;
        touch = &root.Add<OptionTouch>();
        manager->touch = touch;
        // The new manager gets the fixture's loader, whose configure count the tests read.
        manager->cardLoader = &t.loader;
        // The first updates come before the deal. They make the logic subscribe to the UI's
        // screen-size event and work out the loader's card sizes.
        logic.DoFirstUpdate();
        touch->DoFirstUpdate();
        t.Deal(1);
        // Without a game in progress the logic would keep every touch off the cards; the "no game"
        // gate below relies on just that.
        logic.player.gameInProgress = true;
        t.Frame();
    }
    // Projects the card's centre through the manager's camera and drops the depth, which gives a
    // point that Finger can take.
    Vector2 ScreenOf(KVTCard& c) {
        const Vector3 s = manager->camera->WorldToScreenPoint(c.GetTransform().Position());
        return {s.x, s.y};
    }
    void Finger(TouchPhase phase, Vector2 at) {
        // The input frame is opened first and the event put into it, so the table's frame that
        // follows sees exactly this one change of finger 0.
        t.world.GetInput().BeginFrame();
        t.world.GetInput().TouchChanged(0, phase, at.x, at.y);
        t.Frame();
    }
    void Lift(Vector2 at) {
        Finger(TouchPhase::Ended, at);
        // A frame without an event follows the end, so a later Began starts as a new touch and not
        // right behind the old one.
        t.world.GetInput().BeginFrame();
        t.Frame();
    }
    KVTCard* Top(int stack) { return t.Stack(stack).GetTopCard(); }

    // Members are destroyed in reverse order, so both UI recorders exist before the logic is built
    // and remain until the table and the logic are gone.
    TableTest::TestUI layoutUi;
    KVT::Testing::RecordingUIManager ui;
    TableLogic logic;  // outlives the table, whose manager holds it
    TableTest::Table t;
    // Both are components on the table's object, so these pointers hold only as long as t does.
    LogicManager* manager = nullptr;
    OptionTouch* touch = nullptr;
};

TEST(TableLogic, TouchInputDrivesTheLogicAndItsGatesHoldTheCards) {
    LogicTable lt;
    Mini mini;
    KVTCard* card = lt.Top(0);
    // Both points are taken before the drag, since the card's own position changes once it follows
    // the finger.
    const Vector2 from = lt.ScreenOf(*card);
    const Vector2 to = lt.ScreenOf(*lt.Top(1));
    lt.Finger(TouchPhase::Began, from);
    // Stops halfway, at x 400 between piles at 200 and 600, so the raised card can be looked at
    // while it is still held.
    lt.Finger(TouchPhase::Moved, from + (to - from) * 0.5f);
    ASSERT_TRUE(lt.touch->IsDraggingCardGroup());
    EXPECT_FLOAT_EQ(card->GetTransform().LocalPosition().z, KVT::Common::KVTGameLogic::TOUCH_CARD_Z)
        << "the logic raised the dragged card";
    lt.Finger(TouchPhase::Moved, to);
    lt.Lift(to);
    EXPECT_EQ(card->myStack.Get(), &lt.t.Stack(1));
    // The mini-game is not active here, yet it is told of the start and the end. Being active only
    // decides whether the cards are held back, which is tried below.
    EXPECT_EQ(mini.starts, 1);
    EXPECT_EQ(mini.ends, 1);
    EXPECT_NE(std::find(lt.ui.calls.begin(), lt.ui.calls.end(), "DismissCurrentToast"),
              lt.ui.calls.end());
    // Static, so that a handler without captures can reach it and it stays valid however long the
    // event keeps the handler.
    static int flips = 0;
    lt.logic.onCardFlipped += [](KVTCard*) { ++flips; };
    card->FlipToSide(KVTCard::Side::Back, false);
    EXPECT_EQ(flips, 1) << "a card's flip reaches the logic's event";
    // Turns the card face up again, as it was dealt, before it serves as the target for the gates.
    card->FlipToSide(KVTCard::Side::Front, false);

    // Each gate of the logic keeps the next touch off the cards.
    struct Gate {
        const char* name;
        // Passing true brings about the condition that blocks touches and passing false undoes it.
        // For "no game" that means the flag is inverted.
        std::function<void(bool)> set;
    };
    const std::vector<Gate> gates = {
        {"view shown", [&](bool on) { lt.ui.viewDisplayed = on; }},
        {"objective header", [&](bool on) { lt.layoutUi.objectiveAnimation = on; }},
        {"mini-game", [&](bool on) { mini.active = on; }},
        {"dealing",
         [&](bool on) {
             lt.logic.setGameState(on ? KVT::Common::KVTGameLogic::State::Dealing
                                      : KVT::Common::KVTGameLogic::State::Normal);
         }},
        {"no game", [&](bool on) { lt.logic.player.gameInProgress = !on; }},
    };
    for (const Gate& gate : gates) {
        gate.set(true);
        // The point is worked out anew because the card now lies on the second pile.
        lt.Finger(TouchPhase::Began, lt.ScreenOf(*card));
        EXPECT_FALSE(lt.touch->IsTouchingCardGroup()) << gate.name;
        // The finger is lifted while the gate is still closed, so the refused touch is over before
        // the cards are released again.
        lt.Lift(lt.ScreenOf(*card));
        gate.set(false);
    }
    // The control for the loop: with all gates open the same point does pick up the card, so the
    // refusals above came from the gates and not from a missed card.
    lt.Finger(TouchPhase::Began, lt.ScreenOf(*card));
    EXPECT_TRUE(lt.touch->IsTouchingCardGroup());
    lt.Lift(lt.ScreenOf(*card));
}

TEST(TableLogic, FirstUpdateSizesTheLoaderAndFollowsScreenChanges) {
    LogicTable lt;
    // Both sizes are already set by the logic's first update, which ran while LogicTable was
    // built.
    EXPECT_GT(lt.logic.cardLoaderSizePortrait.y, 0.0f);
    EXPECT_GT(lt.logic.cardLoaderSizeLandscape.y, 0.0f);
    const int before = lt.t.loader.configures;
    // The new size is set first and the event fired by hand afterwards, so the handler already
    // finds 480 x 800.
    lt.t.world.GetScreen().SetSize(480, 800);
    lt.layoutUi.DelHandleScreenSizeChanged.Trigger();  // the logic subscribed at its first update
    EXPECT_GT(lt.t.loader.configures, before) << "the layout's card art is loaded";
    lt.logic.needsRetryOfGeneratingCardAtlas = true;
    // A fresh count, because the screen change above has already raised it.
    const int retried = lt.t.loader.configures;
    // One frame runs the logic's update, which takes up the flag, configures once more and clears
    // it.
    lt.t.Frame();
    EXPECT_EQ(lt.t.loader.configures, retried + 1);
    EXPECT_FALSE(lt.logic.needsRetryOfGeneratingCardAtlas);
}

TEST(TableLogic, TwoConfiguresInARowLeaveAFullDeckOfLiveCards) {
    LogicTable lt;
    KVT::Common::KVTDeck& deck = *lt.t.playfield->deck();
    for (int round = 0; round < 3; ++round) {
        // Handles rather than plain pointers, since the rebuild destroys these cards and a handle
        // can still be asked whether its card is alive.
        std::vector<Engine::Handle<KVTCard>> before(deck.myCards().begin(), deck.myCards().end());
        lt.logic.ResetGame();  // the loader's completion rebuilds the deck
        lt.t.Frame();
        ASSERT_EQ(deck.myCards().size(), 52u) << round;
        for (KVTCard* c : deck.myCards())
            EXPECT_TRUE(Engine::Handle<KVTCard>(c).IsAlive()) << round;
        for (const auto& h : before) EXPECT_FALSE(h.IsAlive()) << round;
        // Old cards left under the deck's object would show here: 52 old and 52 new ones would
        // make 104.
        EXPECT_EQ(deck.GetObject().ChildCount(), 52u) << round;
    }
}

TEST(TableLogic, ARebuildDuringADragOrASelectionDropsTheHeldGroups) {
    {
        LogicTable lt;
        KVTCard* card = lt.Top(0);
        const Vector2 at = lt.ScreenOf(*card);
        lt.Finger(TouchPhase::Began, at);
        // The offset is about 72 pixels long, far more than a tap allows, so this move starts a
        // drag.
        lt.Finger(TouchPhase::Moved, at + Vector2(60, 40));
        ASSERT_TRUE(lt.touch->IsDraggingCardGroup());
        // The rebuild comes while the finger is down and destroys the held card. From here on card
        // must not be used, so the later points are built from at.
        lt.logic.OnInitialCardConfigure(true);
        EXPECT_TRUE(lt.t.Stack(0).IsEmpty()) << "no stack keeps a destroyed card";
        lt.Finger(TouchPhase::Moved, at + Vector2(80, 40));
        EXPECT_FALSE(lt.touch->IsTouchingCardGroup());
        lt.Lift(at + Vector2(80, 40));
        // Cancelling with nothing held must do no harm; a group left over from before the rebuild
        // would be used here.
        lt.touch->CancelTouchingCardGroup();
    }
    // The block above ends the first table before this one is built, so the two do not exist
    // together.
    LogicTable lt;
    lt.touch->option = KVTTapToMoveOption::On;
    KVTCard* card = lt.Top(0);
    lt.Finger(TouchPhase::Began, lt.ScreenOf(*card));
    lt.Lift(lt.ScreenOf(*card));
    ASSERT_NE(lt.touch->selectedGroup(), nullptr);
    lt.logic.OnInitialCardConfigure(true);
    EXPECT_EQ(lt.touch->selectedGroup(), nullptr);
    // Clears an empty selection and then runs a frame, the two places where a stale selected group
    // would be used again.
    lt.touch->ClearSelectedCardGroup();
    lt.t.Frame();
}

TEST(TableLogic, ATouchEndingOnNoCardIsHandled) {
    LogicTable lt;
    lt.touch->option = KVTTapToMoveOption::On;
    // Lets the end through although no card lies there, so the handling of the end has to cope
    // with a missing card.
    lt.touch->anyEnd = true;
    KVTCard* card = lt.Top(0);
    lt.Finger(TouchPhase::Began, lt.ScreenOf(*card));
    lt.Lift({2, 470});  // far from every card
    EXPECT_EQ(card->myStack.Get(), &lt.t.Stack(0));
}

TEST(TableLogic, ElevenCardsUnderOnePointGrowTheHitBufferOnce) {
    LogicTable lt;
    KVT::Common::KVTDeck& deck = *lt.t.playfield->deck();
    const Vector3 spot = lt.Top(0)->GetTransform().Position();
    for (int i = 0; i < 11; ++i) {
        KVTCard* c = deck.myCards()[static_cast<std::size_t>(10 + i)];
        // Depths run from -1.0 for the first card to -2.0 for the eleventh. The lowest z is
        // nearest to the viewer, so card 10 + 10 = 20 has to win.
        c->GetTransform().SetPosition({spot.x, spot.y, -1.0f - 0.1f * static_cast<float>(i)});
        c->SetVisibility(true, true);
    }
    EXPECT_EQ(lt.touch->raycastHits().size(), 10u);
    KVTCard* nearest = deck.myCards()[20];
    EXPECT_EQ(lt.touch->GetCardHitByTouch({}, spot), nearest);
    // Twelve cards lie under the point, the eleven and the pile's own, which is too many for 10
    // entries. One step of 5 makes 15, and three entries stay empty.
    EXPECT_EQ(lt.touch->raycastHits().size(), 15u);
    EXPECT_EQ(lt.touch->GetAllCardsHit(lt.touch->raycastHits()).size(), 12u)
        << "the eleven and the pile's own card; empty entries are skipped";
}

TEST(TableLogic, EndOfGameHidesTheCardsAndThePreviewShowsThemBelowTheTable) {
    LogicTable lt;
    // A reference to the deck's own list, so the checks below follow the same cards through
    // hiding, preview and reset.
    const auto& cards = lt.t.playfield->deck()->myCards();
    lt.logic.OnWinningSequencesCompleted();
    EXPECT_TRUE(
        std::none_of(cards.begin(), cards.end(), [](KVTCard* c) { return c->GetVisibility(); }));

    lt.logic.PrepareCardsForWinningAnimationPreview();
    const Engine::Rect camera = lt.t.playfield->GetCameraRect();
    for (KVTCard* c : cards) {
        ASSERT_TRUE(c->GetVisibility());
        EXPECT_EQ(c->GetTransform().LocalRotation(), c->GetRotationForSide(KVTCard::Side::Front));
        // Centred across the camera: a rect that starts at -400 and is 800 wide gives x = -400 +
        // 400 = 0. Its y is the lower edge, so a smaller y lies out of view.
        EXPECT_FLOAT_EQ(c->GetTransform().Position().x, camera.x + camera.width / 2);
        EXPECT_LT(c->GetTransform().Position().y, camera.y);
    }
    lt.logic.ResetCardsAfterWinningAnimationPreview();
    EXPECT_TRUE(std::all_of(cards.begin(), cards.end(), [](KVTCard* c) {
        return c->GetVisibility();
    })) << "a game is in progress";
}

TEST(TableLogic, PackRestoreLinksNeedTheSaltedHashAndAPackCountInRange) {
    KVT::Testing::LogCapture log;
    KVT::Platform::KVTAppConfiguration config;
    // The salt must be installed before the logic checks a link, as both sides have to hash with
    // the same one.
    config.SetString(KVT::Common::KVTGameLogic::WINNING_ANIM_PACKS_RESTORE_MD5_SALT_SETTING,
                     "0123456789abcd");
    KVT::Platform::KVTAppConfiguration::Install(config);
    TableLogic logic;
    // Builds the hash a genuine link would carry: the pack count as text, followed by the salt.
    auto hash = [](const std::string& packs) {
        return KVT::Common::KVTUtil::CalcMD5(packs + "0123456789abcd");
    };
    // The hash is well formed but belongs to another count, so changing the number in a link is
    // refused.
    logic.AttemptWinningAnimPackRestoreFromUrl("2", hash("3"));
    EXPECT_EQ(logic.restoredPacks, 0);
    EXPECT_TRUE(
        log.Contains("Pack restore hash code does not match. Packs to restore = 2, "
                     "restore hash = " +
                     hash("3") + "."))
        << log.All();
    // These hashes do match, so only the range check can refuse them; "x" is no number and is
    // reported the same way. For "0" the log line is the telling check, as restoring 0 packs would
    // leave the same value.
    for (const char* out : {"0", "4", "x"}) {
        logic.AttemptWinningAnimPackRestoreFromUrl(out, hash(out));
        EXPECT_EQ(logic.restoredPacks, 0) << out;
        EXPECT_TRUE(log.Contains(
            "Skipping Pack Restore: Number of packs to restore is out of range. Restore packs = " +
            std::string(out) + "."))
            << log.All();
    }
    // A refused link names only its own failure.
    EXPECT_EQ(log.errors.size(), 4u) << log.All();
    // The accepted link adds no error, so the count stays at 4.
    logic.AttemptWinningAnimPackRestoreFromUrl("2", hash("2"));
    EXPECT_EQ(log.errors.size(), 4u) << log.All();
    EXPECT_EQ(logic.restoredPacks, 2);
    EXPECT_TRUE(logic.hasShownWinningAnimationCollectionNewFeaturePrompt);
    // Puts an empty configuration back, so the salt does not reach the tests that run later.
    KVT::Platform::KVTAppConfiguration::Install({});
}

}  // namespace
