// The person's laid meld keeps its place when an opponent melds after it,
// with two and with four seats: the person draws from the stock, lays a set
// of three with its Meld button and drags a loose card onto the discard pile;
// the next seat, which holds a set of its own, lays it on its turn. Every
// card of the person's meld rests where it rested before, also while the
// opponent's cards are still flying.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Button.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/table/RummyCardActionButtonView.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/tests/TableTestSupport.h"
#include "game/table/tests/TouchScript.h"

using namespace TableTest;
using Rummy::Model::RummyCardList;

namespace {

class LaidMeldsStay : public PlayScreen {
protected:
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Frames(1, 1.0f / 60.0f);
    }
    Rummy::Model::RummyModelRound& Round() { return *logic->activeGameModel().currentRound(); }
    Engine::Vector3 OnScreen(const Engine::Object& o) {
        return camera->WorldToScreenPoint(o.GetTransform().Position());
    }
    std::vector<Engine::Vector3> PlacesOf(const RummyCardList& cards) {
        std::vector<Engine::Vector3> places;
        for (const auto& c : cards)
            places.push_back(table->GetCardObject(c)->GetTransform().Position());
        return places;
    }
    // Presses the card action button of the action over these cards (the
    // button's click, as a press on it runs it); false when none is up.
    bool Press(Rummy::Table::RummyInputManager::CardActions action, const RummyCardList& cards) {
        for (const auto& b : hud->activeQuickButtons()) {
            auto* view = b.Get();
            if (view == nullptr || view->referenceAction != action || view->button.Get() == nullptr)
                continue;
            if (!cards.empty() && view->referenceCards != cards) continue;
            view->button.Get()->onClick.Invoke();
            return true;
        }
        return false;
    }
    // A drag as the person makes it, timed from now: the host replays a
    // script against the world's clock, which earlier touches have moved on.
    void DragNow(Engine::Vector3 from, Engine::Vector3 to) {
        const double t0 = world->Clock().TimeSinceStart();
        const auto at = [&](double t, const char* what, Engine::Vector3 p) {
            return std::to_string(t0 + t) + " touch " + what + " 0 " +
                   std::to_string(static_cast<int>(p.x)) + " " +
                   std::to_string(static_cast<int>(p.y)) + "\n";
        };
        std::string script = at(0.05, "begin", from);
        for (int i = 1; i <= 10; ++i)
            script +=
                at(0.05 + 0.03 * i, "move", from + (to - from) * (static_cast<float>(i) / 10.0f));
        script += at(0.45, "end", to);
        RunScript(*world, script, 32);
    }
    bool AnyMoving() {
        for (int m = 0; m < RummyPlayfield::MELD_STACK_COUNT; ++m)
            for (const auto* card : table->meldStack(m)->cards())
                if (card->IsMoving()) return true;
        return false;
    }
};

TEST_F(LaidMeldsStay, APersonsMeldKeepsItsPlaceWhenTheNextSeatMelds) {
    for (int seats : {2, 4}) {
        SCOPED_TRACE(seats);
        Build(1280, 720, false, true);
        Deal(seats, 1, 11);
        ASSERT_TRUE(UntilThePersonDraws());
        auto* top = table->drawStack()->GetTopCard();
        ASSERT_TRUE(input->SendMove(RummyPlayfield::DRAW_STACK_INDEX,
                                    table->handStack(0)->stackIndex, 0,
                                    {*table->GetModelCard(*top)}));
        for (int i = 0; i < 300 && !input->IsWaitingForPlayPhaseInputAndControlledByAppUser(); ++i)
            RunFrames(1);
        ASSERT_TRUE(input->IsWaitingForPlayPhaseInputAndControlledByAppUser());
        const RummyCardList mine = GiveASetFromTheStock(Round(), 0);
        const RummyCardList theirs = GiveASetFromTheStock(Round(), 1);
        ASSERT_FALSE(mine.empty());
        ASSERT_FALSE(theirs.empty());
        ASSERT_TRUE(table->LoadCardsFromModel(Round()));
        table->UpdatePlayfield();
        table->PositionAllCards();
        input->RefreshQuickActionButtons();
        RunFrames(60);

        ASSERT_TRUE(Press(Rummy::Table::RummyInputManager::CardActions::Meld, mine))
            << "no Meld button over the set";
        RunFrames(240);
        ASSERT_TRUE(std::all_of(mine.begin(), mine.end(), [&](const auto& c) {
            const auto* stack = table->GetCardObject(c)->myStack.Get();
            return stack && stack->type == KVT::Common::KVTCardStack::StackType::COLLECTED;
        })) << "the person's meld was not laid";
        const auto& deadwood = Round().hands[0].deadwood();
        ASSERT_TRUE(deadwood && !deadwood->empty());
        for (int i = 0; i < 300 && !input->IsWaitingForPlayPhaseInputAndControlledByAppUser(); ++i)
            RunFrames(1);
        // A card the table takes nowhere, dragged onto the discard pile.
        const auto it = std::find_if(deadwood->begin(), deadwood->end(), [&](const auto& c) {
            return !c.IsJoker() &&
                   Round().meldTable.GetAllPossibleStackIdxLocation(RummyCardList{c}).empty();
        });
        ASSERT_NE(it, deadwood->end());
        KVT::Common::KVTCard* loose = table->GetCardObject(*it);
        DragNow(camera->WorldToScreenPoint(TouchPointOf(*loose)),
                OnScreen(table->discardStack()->GetObject()));
        RunFrames(5);
        ASSERT_EQ(loose->myStack.Get(), table->discardStack()) << "the discard was not taken";
        const std::vector<Engine::Vector3> before = PlacesOf(mine);

        // The next seat's turn: its set lands on the next free place.
        const auto melds = [&] {
            int n = 0;
            for (int m = 0; m < RummyPlayfield::MELD_STACK_COUNT; ++m)
                n += table->meldStack(m)->IsEmpty() ? 0 : 1;
            return n;
        };
        const int laidBefore = melds();
        const auto expectInPlace = [&](const char* when) {
            const auto now = PlacesOf(mine);
            for (std::size_t k = 0; k < now.size(); ++k)
                if (std::abs(now[k].x - before[k].x) > 1e-3f ||
                    std::abs(now[k].y - before[k].y) > 1e-3f)
                    return testing::AssertionFailure() << "card " << k << " moved " << when;
            return testing::AssertionSuccess();
        };
        bool laid = false;
        for (int i = 0; i < 600 && !laid; ++i) {
            RunFrames(1);
            laid = melds() > laidBefore;
            ASSERT_TRUE(expectInPlace("before the next seat's meld"));
        }
        ASSERT_TRUE(laid) << "the next seat did not meld";
        for (int i = 0; i < 300 && AnyMoving(); ++i) {
            ASSERT_TRUE(expectInPlace("while the meld flies"));
            RunFrames(1);
        }
        const auto after = PlacesOf(mine);
        for (std::size_t k = 0; k < after.size(); ++k) {
            EXPECT_NEAR(after[k].x, before[k].x, 1e-3f) << "card " << k;
            EXPECT_NEAR(after[k].y, before[k].y, 1e-3f) << "card " << k;
        }
    }
}

}  // namespace
