// The memory game through a test subclass and the test mini-game manager, on
// its real templates, settings and card atlas: the board it deals and lays
// out (rendered offscreen), turning pairs by touch, wrong pairs turning back,
// saving and resuming, the win, the close button, reduced animations, the
// brain-training parameters and the point sounds.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/physics2d/BoxCollider2D.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "meta/minigames/KVTMiniGameMemoryReferences.h"
#include "meta/minigames/tests/MiniGameMemoryFixture.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace KVT::MiniGames::Testing {
namespace {

using Common::KVTCard;
using Side = Card::KVTCardSide;

class MiniGameMemoryTest : public MiniGameMemoryFixture {
protected:
    // Activates a new game and lets the slide-in and the deal run out.
    std::unique_ptr<TestMemoryGame> DealtGame() {
        auto g = MakeGame();
        Activate(*g);
        Steps(60);
        return g;
    }
    int FaceUp(const TestMemoryGame& g) const {
        const auto list = g.GetCards();
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const KVTCard* c) {
            return c->GetSideShown() == Side::Front;
        }));
    }
    // Turns both cards of the first face-down pair.
    void MatchOnePair(TestMemoryGame& g) {
        for (KVTCard* c : g.GetCards()) {
            if (c->GetSideShown() == Side::Front) continue;
            Touch(*c);
            Touch(*PairOf(g, *c));
            Steps(6);
            return;
        }
    }
};

TEST_F(MiniGameMemoryTest, ActivationDealsTwelvePairsIntoTheGridAndShowsThemOnTheBoard) {
    auto g = MakeGame();
    EXPECT_FALSE(g->HasGameInProgress());
    // The atlas loader holds the card loader's shadow material (a copy).
    ASSERT_NE(g->atlasLoaderLogic, nullptr);
    ASSERT_NE(g->atlasLoaderLogic->cardShadowMaterial, nullptr);
    EXPECT_EQ(g->atlasLoaderLogic->cardShadowMaterial->Name(), "CardShadow");
    EXPECT_NE(g->atlasLoaderLogic->cardShadowMaterial.get(), &cardShadowMaterial);
    Activate(*g);
    ASSERT_EQ(g->GetCards().size(), 24u);
    EXPECT_TRUE(g->shouldPerformDealAnimation);
    // Hidden until the slide-in has ended and the deal starts two frames later.
    EXPECT_FALSE(g->GetCards()[0]->GetVisibility());
    EXPECT_TRUE(g->IsPerformingShowAnimation());
    EXPECT_TRUE(manager.IsMiniGameActive());
    std::map<std::pair<int, int>, int> counts;
    std::set<int> ranks;
    std::map<int, int> pairsPerSuit;
    for (const KVTCard* c : g->GetCards()) {
        EXPECT_EQ(c->GetObject().Layer(), 12);
        EXPECT_NE(c->GetObject().Find<Engine::BoxCollider2D>(), nullptr);
        EXPECT_EQ(c->GetSideShown(), Side::Back);
        if (++counts[{static_cast<int>(c->rank), static_cast<int>(c->suit)}] == 2)
            ++pairsPerSuit[static_cast<int>(c->suit)];
        ranks.insert(static_cast<int>(c->rank));
    }
    EXPECT_EQ(counts.size(), 12u);
    EXPECT_EQ(ranks.size(), 12u);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(pairsPerSuit[s], 3) << s;
    EXPECT_EQ(g->GetCards()[0]->GetObject().Name().rfind("MiniGameCard_", 0), 0u);
    EXPECT_NE(g->GetCards()[0]->GetObject().Name().find("_Of_"), std::string::npos);

    Steps(60);
    EXPECT_FALSE(g->IsPerformingShowAnimation());
    EXPECT_TRUE(g->GetCards()[0]->GetVisibility());
    EXPECT_FALSE(g->shouldPerformDealAnimation);
    EXPECT_EQ(Events(), std::vector<std::string>{"Game dealt"});
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "memoryDealCards"), 1);
    // Five rows of five, top row first, the centre cell left empty; the
    // board has the shape of a card and fills 0.9 of the width.
    const Engine::Rect board = g->GetGameRect();
    EXPECT_NEAR(board.width, 0.9f * 10.0f * 1080 / 1920, 1e-3);
    EXPECT_NEAR(board.width / board.height, 0.7f, 1e-3);
    const float s = g->GetCurrCardScale().x;
    EXPECT_NEAR(s, std::min(board.width * 0.95f / 5 / 0.7f, board.height * 0.9f / 5), 1e-4);
    const auto cards = g->GetCards();
    EXPECT_NEAR(cards[0]->GetTransform().Position().y, board.y + board.height - s / 2, 1e-3);
    EXPECT_LT(cards[5]->GetTransform().Position().y, cards[0]->GetTransform().Position().y);
    for (const KVTCard* c : cards) {
        const Engine::Vector3 p = c->GetTransform().Position();
        EXPECT_FALSE(std::fabs(p.x - board.x - board.width / 2) < 0.01f &&
                     std::fabs(p.y - board.y - board.height / 2) < 0.01f)
            << "a card in the centre cell";
    }

    auto frame = Render("memory_portrait_dealt");
    Engine::Camera& game = *g->GetMainCamera();
    // The felt shows in the empty centre; a card's back covers it elsewhere.
    const Engine::Color32 centre =
        PixelAt(*frame, game, {board.x + board.width / 2, board.y + board.height / 2, 0});
    EXPECT_GT(centre.g, centre.r + 40) << "the board's felt in the empty cell";
    const Engine::Color32 onCard = PixelAt(*frame, game, cards[0]->GetTransform().Position());
    EXPECT_FALSE(onCard.g > onCard.r + 40 && onCard.g > onCard.b + 20) << "a card covers the felt";
    // Above the board, the screen's own backdrop.
    const Engine::Color32 header = frame->GetPixel(540, 30);
    EXPECT_LT(header.r + header.g + header.b, 200);
}

TEST_F(MiniGameMemoryTest, TouchesTurnPairsUpAndWrongPairsBackAfterTheDelay) {
    auto g = DealtGame();
    std::vector<std::pair<KVTCard*, KVTCard*>> matches;
    g->SetOnMatchMadeCallback([&](KVTCard& a, KVTCard& b) { matches.emplace_back(&a, &b); });
    KVTCard* first = g->GetCards()[0];
    KVTCard* pair = PairOf(*g, *first);
    sounds.clear();

    Touch(*first);
    EXPECT_EQ(first->GetSideShown(), Side::Front);
    EXPECT_TRUE(first->IsAnimatingFlip());
    EXPECT_EQ(Events().back(), "Game first move");
    EXPECT_TRUE(g->miniGameFirstMove);
    // The same card again, during or after its flip: nothing.
    Touch(*first);
    Steps(6);
    Touch(*first);
    EXPECT_EQ(g->firstCardChosen.Get(), first);
    const auto events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Game first move"), 1);
    // Its pair: matched, marked in the game in progress.
    Touch(*pair);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].first, first);
    EXPECT_EQ(matches[0].second, pair);
    EXPECT_EQ(g->firstCardChosen.Get(), nullptr);
    EXPECT_EQ(std::count_if(g->cardDataList.begin(), g->cardDataList.end(),
                            [](const auto& c) { return c.isFacingFront; }),
              2);
    // A turn-up sound at once, the rank's sound (of the match for the second card) later.
    const auto r = static_cast<std::size_t>(first->rank) - 1;
    ASSERT_EQ(sounds.size(), 4u);
    EXPECT_EQ(sounds[0].rfind("memoryCardFlipUp", 0), 0u);
    EXPECT_EQ(sounds[1], g->gameData.cardSoundsWithNoMatch[r] + " after 0.20");
    EXPECT_EQ(sounds[2].rfind("memoryCardFlipUp", 0), 0u);
    EXPECT_EQ(sounds[3], g->gameData.cardSoundsWithMatch[r] + " after 0.20");

    // A wrong pair turns back after a second; a third card touched during
    // that second starts the next pair.
    Steps(6);
    KVTCard* a = OtherThan(*g, *first);
    KVTCard* b = nullptr;
    for (KVTCard* c : g->GetCards())
        if (c->GetSideShown() == Side::Back && c != a && !c->Equals(a->rank, a->suit)) b = c;
    ASSERT_TRUE(a && b);
    Touch(*a);
    Touch(*b);
    EXPECT_TRUE(matches.size() == 1u);
    Steps(4);
    KVTCard* third = nullptr;
    for (KVTCard* c : g->GetCards())
        if (c->GetSideShown() == Side::Back && !c->Equals(a->rank, a->suit) &&
            !c->Equals(b->rank, b->suit))
            third = c;
    ASSERT_NE(third, nullptr);
    Touch(*third);
    EXPECT_EQ(g->firstCardChosen.Get(), third);
    EXPECT_EQ(a->GetSideShown(), Side::Front);
    Steps(20);
    EXPECT_EQ(a->GetSideShown(), Side::Back);
    EXPECT_EQ(b->GetSideShown(), Side::Back);
    EXPECT_EQ(third->GetSideShown(), Side::Front);
    EXPECT_EQ(
        std::count_if(sounds.begin(), sounds.end(),
                      [](const std::string& s) { return s.rfind("memoryCardFlipOver", 0) == 0; }),
        1);
    // A touch on the empty centre, or with the game inactive, does nothing.
    const Engine::Rect board = g->GetGameRect();
    manager.OnTouchStarted({board.x + board.width / 2, board.y + board.height / 2, 0});
    EXPECT_EQ(g->firstCardChosen.Get(), third);
}

TEST_F(MiniGameMemoryTest, AWrongPairDueAfterDeactivationStaysAsStored) {
    auto g = DealtGame();
    KVTCard* a = g->GetCards()[0];
    KVTCard* b = OtherThan(*g, *a);
    Touch(*a);
    Touch(*b);
    manager.DeactivateGame(*g);
    EXPECT_FALSE(manager.IsMiniGameActive());
    EXPECT_TRUE(g->GetCards().empty());
    Steps(30);
    Common::KVTDictionaryStorage store;
    g->SaveMyData(store);
    EXPECT_EQ(store.GetString(KVTMiniGameMemory::IS_FACING_FRONT_DATA_STRING_KEY, "").value_or(""),
              std::string(24, '0'));
}

TEST_F(MiniGameMemoryTest, AGameSavedAfterThreePairsResumesWithTheSameCardsAndNoDeal) {
    auto g = DealtGame();
    for (int i = 0; i < 3; ++i) MatchOnePair(*g);
    ASSERT_EQ(FaceUp(*g), 6);
    std::vector<std::string> names;
    for (const KVTCard* c : g->GetCards()) names.push_back(c->GetObject().Name());
    Common::KVTDictionaryStorage store;
    g->SaveMyData(store);
    manager.DeactivateGame(*g);
    g.reset();
    analytics.events.clear();
    sounds.clear();

    auto resumed = MakeGame();
    resumed->LoadMyData(store);
    EXPECT_TRUE(resumed->HasGameInProgress());
    EXPECT_TRUE(resumed->miniGameFirstMove);
    Activate(*resumed);
    EXPECT_FALSE(resumed->shouldPerformDealAnimation);
    EXPECT_EQ(resumed->nextAudioClipIndexForMatchedCards, 3);
    EXPECT_EQ(FaceUp(*resumed), 6);
    EXPECT_TRUE(resumed->GetCards()[0]->GetVisibility());
    std::vector<std::string> again;
    for (const KVTCard* c : resumed->GetCards()) again.push_back(c->GetObject().Name());
    EXPECT_EQ(again, names);
    Steps(60);
    EXPECT_TRUE(Events().empty()) << "no deal";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "memoryDealCards"), 0);
    auto frame = Render("memory_portrait_resumed");
    // Matched cards show their white faces, the others their blue backs.
    Engine::Camera& game = *resumed->GetMainCamera();
    const float s = resumed->GetCurrCardScale().x;
    for (const KVTCard* c : resumed->GetCards()) {
        // The mean over a grid on the card's middle, pips and all.
        int r = 0, b = 0, n = 0;
        for (int i = -4; i <= 4; ++i)
            for (int j = -4; j <= 4; ++j, ++n) {
                const Engine::Color32 p =
                    PixelAt(*frame, game,
                            c->GetTransform().Position() +
                                Engine::Vector3(i * 0.06f * s, j * 0.09f * s, 0));
                r += p.r;
                b += p.b;
            }
        if (c->GetSideShown() == Side::Front)
            EXPECT_GT(r / n, 170) << c->GetObject().Name();
        else
            EXPECT_GT(b / n, r / n + 60) << c->GetObject().Name();
    }

    // A stored game whose pairs are all matched deals anew.
    for (auto& c : resumed->cardDataList) c.isFacingFront = true;
    Common::KVTDictionaryStorage done;
    resumed->SaveMyData(done);
    manager.DeactivateGame(*resumed);
    auto fresh = MakeGame();
    fresh->LoadMyData(done);
    Activate(*fresh);
    EXPECT_TRUE(fresh->shouldPerformDealAnimation);
    EXPECT_EQ(FaceUp(*fresh), 0);
}

TEST_F(MiniGameMemoryTest, TheLastPairWinsAfterTheShrinkAndRunsTheOwnerFirst) {
    brainTraining.emplace();
    auto g = DealtGame();
    for (int i = 0; i < 11; ++i) MatchOnePair(*g);
    EXPECT_TRUE(completions.empty());
    Steps(20);  // play time
    MatchOnePair(*g);
    EXPECT_TRUE(g->AreAllMatchesMade());
    Steps(30);  // 1.5 s: the shrink has not begun
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "memoryEndingCelebration"), 0);
    Steps(10);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "memoryEndingCelebration"), 1);
    Steps(10);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(g->HasGameInProgress());
    // The owner ran before "Game won", which carries the play time.
    EXPECT_EQ(completions[0], analytics.events.size() - 1);
    const auto& won = analytics.events.back();
    EXPECT_EQ(won.name, "Game won");
    EXPECT_GE(std::stoi(won.parameters.at("parameter_deal_time")), 1);
    EXPECT_EQ(won.parameters.at("deal_entry_point"), "play_menu");
    EXPECT_EQ(won.parameters.at("parameter_brain_training_event_is_maxed_out_point"), "False");
    EXPECT_EQ(brainTraining->completed, 1);
    EXPECT_NEAR(g->GetCards()[0]->GetTransform().LocalScale().x, 0.0f, 1e-3);
    EXPECT_EQ(analytics.events.front().parameters.at("deal_entry_point"), "play_menu");
}

TEST_F(MiniGameMemoryTest, ReducedAnimationsPlaceTheCardsAtOnceYetDealWithSound) {
    reducedAnimations = true;
    auto g = MakeGame();
    Activate(*g);
    // The slide-in, the two-frame wait, then the deal.
    for (int i = 0; i < 40 && Events().empty(); ++i) Step();
    EXPECT_EQ(Events(), std::vector<std::string>{"Game dealt"});
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "memoryDealCards"), 1);
    Step();
    const Engine::Rect board = g->GetGameRect();
    const float s = g->GetCurrCardScale().x;
    EXPECT_NEAR(g->GetCards()[23]->GetTransform().Position().y, board.y + s / 2, 1e-3)
        << "the last card is in its place";
}

TEST_F(MiniGameMemoryTest, TheCloseButtonRunsTheOwnerAndStopsTheDeal) {
    auto g = MakeGame();
    Activate(*g);
    Steps(13);  // the deal is flying
    ASSERT_TRUE(g->dealCardsSequence && g->dealCardsSequence->isPlaying());
    auto* ui = g->references->uiController.Get();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->currentlyDisplayedElement, nullptr);
    ui->currentlyDisplayedElement->closeButton->onClick.Invoke();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(g->dealCardsSequence && g->dealCardsSequence->isPlaying());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "backButton"), sounds.end());
    EXPECT_EQ(sounds.back(), "stop memoryDealCards");
    // A long press runs its own callback.
    int longPresses = 0;
    g->SetCloseButtonLongPressCallback([&] { ++longPresses; });
    ui->currentlyDisplayedElement->closeButton->onLongPress.Invoke();
    EXPECT_EQ(longPresses, 1);
    // The points on show.
    g->IncrementMemoryPointsPending(2);
    g->UpdateMemoryPointsPendingText();
    EXPECT_EQ(ui->currentlyDisplayedElement->memoryPointBrainText->GetText(), "+2");
    EXPECT_TRUE(g->GetMemoryPointBrainImage()->IsEnabled());
}

// A game closed while its screen still slides in: the slide's end finds no
// screen and does nothing, and no deal follows.
TEST_F(MiniGameMemoryTest, AGameDeactivatedWhileItSlidesInDealsNothingAfterwards) {
    auto g = MakeGame();
    Activate(*g);
    Steps(1);
    ASSERT_TRUE(g->IsPerformingShowAnimation());
    g->Deactivate();
    Steps(60);
    EXPECT_FALSE(g->dealCardsSequence && g->dealCardsSequence->isPlaying());
    EXPECT_TRUE(g->GetCards().empty());
}

TEST_F(MiniGameMemoryTest, AScreenChangeMidDealPlacesTheCardsAndPointSoundsStayInTheirTable) {
    auto g = MakeGame();
    Activate(*g);
    Steps(13);
    ASSERT_TRUE(g->dealCardsSequence && g->dealCardsSequence->isPlaying());
    g->HandleScreenSizeChanged();
    EXPECT_FALSE(g->dealCardsSequence && g->dealCardsSequence->isPlaying());
    const Engine::Rect board = g->GetGameRect();
    EXPECT_NEAR(g->GetCards()[23]->GetTransform().Position().y,
                board.y + g->GetCurrCardScale().x / 2, 1e-3);
    // One sound per pair, then the last one again rather than past the table.
    g->nextAudioClipIndexForMatchedCards = 11;
    EXPECT_EQ(g->GetBrainPointAnimationEndedSound(), "memoryPoint12");
    EXPECT_EQ(g->GetBrainPointAnimationEndedSound(), "memoryPoint12");
    EXPECT_EQ(g->GetMiniGameTypeName(), "Memory");
    EXPECT_EQ(g->GetMaxPointsPerMiniGame(), 12);
    EXPECT_FALSE(g->HasCollectedAllMiniGamePoints());
    EXPECT_TRUE(g->GetMiniGameBaseRelatedAnalytics({}).empty()) << "no brain-training event";
}

TEST_F(MiniGameMemoryTest, TheDealFliesFromBelowTheViewAndTheScreenSlidesOut) {
    auto g = MakeGame();
    Activate(*g);
    for (int i = 0; i < 40 && Events().empty(); ++i) Step();
    ASSERT_EQ(Events(), std::vector<std::string>{"Game dealt"});
    // The last card waits below the view, at the horizontal centre.
    const Engine::Vector3 start = g->GetCards()[23]->GetTransform().Position();
    EXPECT_NEAR(start.x, 0.0f, 1e-3);
    EXPECT_NEAR(start.y, -5.0f - 0.51f * g->GetCurrCardScale().x, 1e-3);
    Steps(40);
    EXPECT_NEAR(g->GetCards()[23]->GetTransform().Position().y,
                g->GetGameRect().y + g->GetCurrCardScale().x / 2, 1e-3);

    // Out: the card area leaves to the right with the screen.
    int dismissed = 0;
    g->StartDismissAnimation([&] { ++dismissed; });
    EXPECT_TRUE(g->IsPerformingDismissAnimation());
    Steps(10);
    EXPECT_FALSE(g->IsPerformingDismissAnimation());
    EXPECT_EQ(dismissed, 1);
    EXPECT_NEAR(g->references->gameObjectsRoot->GetTransform().LocalPosition().x,
                10.0f * 1080 / 1920 * 7 / 6, 1e-3);
}

TEST_F(MiniGameMemoryTest, ABrokenStoredGameIsDealtAnewAndAMaxedOutEventSaysSo) {
    brainTraining.emplace();
    brainTraining->maxedOut = true;
    Common::KVTDictionaryStorage store;
    store.SetString(KVTMiniGameMemory::CARD_LIST_DATA_STRING_KEY, "1111");
    store.SetString(KVTMiniGameMemory::IS_FACING_FRONT_DATA_STRING_KEY, "1");
    auto g = MakeGame();
    g->LoadMyData(store);
    EXPECT_FALSE(g->HasGameInProgress());
    Activate(*g);
    EXPECT_TRUE(g->shouldPerformDealAnimation);
    EXPECT_EQ(g->GetCards().size(), 24u);
    Steps(60);
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(
        analytics.events[0].parameters.at("parameter_brain_training_event_is_maxed_out_point"),
        "True");
    EXPECT_TRUE(g->HasCollectedAllMiniGamePoints());
}

class MiniGameMemoryLandscapeTest : public MiniGameMemoryFixture {
protected:
    MiniGameMemoryLandscapeTest() : MiniGameMemoryFixture(1920, 1080) {}
};

TEST_F(MiniGameMemoryLandscapeTest, TheBoardTakesItsShareOfTheHeightAndRendersSideways) {
    auto g = MakeGame();
    Activate(*g);
    Steps(60);
    const Engine::Rect board = g->GetGameRect();
    EXPECT_NEAR(board.height, 0.9f * 10.0f, 1e-3);
    EXPECT_NEAR(board.width / board.height, 0.7f, 1e-3);
    auto* ui = g->references->uiController.Get();
    ASSERT_NE(ui->currentlyDisplayedElement, nullptr);
    EXPECT_EQ(ui->currentlyDisplayedElement->GetObject().Name(), "KVTMiniGameMemoryLandscape");
    auto frame = Render("memory_landscape_dealt");
    Engine::Camera& game = *g->GetMainCamera();
    const Engine::Color32 centre =
        PixelAt(*frame, game, {board.x + board.width / 2, board.y + board.height / 2, 0});
    EXPECT_GT(centre.g, centre.r + 40) << "the board's felt in the empty cell";
    // Beside the board, the screen's own backdrop.
    const Engine::Color32 side = frame->GetPixel(100, 540);
    EXPECT_LT(side.r + side.g + side.b, 200);
}

}  // namespace
}  // namespace KVT::MiniGames::Testing
