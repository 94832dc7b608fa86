// The hints on a controller game: the library and its asset, the stored
// shown hints, the tutorial gate, the Hint button's move hint and its
// timing, the idle-hint delay and the banter settings hint.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/audio/RummyAudioManager.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Material.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/talk/hints/RummyHintManager.h"
#include "game/talk/hints/RummyHintView.h"

using namespace ControllerTest;
using Rummy::Talk::RummyFTUEHint;
using Rummy::Talk::RummyHintLibrary;
using Rummy::Talk::RummyHintManager;

namespace {

class RecordingHintView : public Rummy::Talk::RummyHintView {
public:
    void ShowHintText(const std::string& t, float) override { texts.push_back(t); }
    void HideHintText() override { ++hides; }
    void FadeOutHintText(float delay, float fade) override { fades.emplace_back(delay, fade); }
    void ShowCardGlows(const Rummy::Model::RummyCardList& c, bool, bool) override {
        glows += static_cast<int>(c.size());
    }
    void ShowCardGlowsBeside(const Rummy::Model::RummyCardList& c, bool, bool, Engine::Color,
                             float) override {
        glows += static_cast<int>(c.size());
    }
    void ShowStackGlow(int, bool) override {}
    void ShowMoveHint(const Rummy::Model::RummyCardList& c, int stack,
                      const std::vector<int>&) override {
        moves.emplace_back(static_cast<int>(c.size()), stack);
    }
    void ClearGlows() override { ++clears; }
    void FlashHintButton(bool) override {}
    void LowerHintRaisedHandCards() override {}
    std::vector<std::string> texts;
    std::vector<std::pair<int, int>> moves;
    std::vector<std::pair<float, float>> fades;
    int glows = 0, hides = 0, clears = 0;
};

std::string AssetPath() {
    return std::string(RUMMY_SOURCE_DIR) + "/assets/hints/hint_library.json";
}

TEST(HintLibrary, TheAssetReadsCleanlyAndEveryEntryHasAnEnglishText) {
    KVT::Testing::LogCapture log;
    const RummyHintLibrary library = RummyHintLibrary::LoadOrDefault(AssetPath());
    EXPECT_TRUE(log.errors.empty()) << log.All();
    const auto entries = library.Entries();
    EXPECT_EQ(entries.size(), 44u);
    for (const auto& [name, hint] : entries) {
        SCOPED_TRACE(std::string(name));
        EXPECT_FALSE(hint->localizedText().empty());
    }
    EXPECT_EQ(library.takeCard.Format({"7"}), "Take the 7 from the discard pile.");
    EXPECT_EQ(library.draw.Format({}), library.draw.localizedText());  // no placeholder
}

TEST(HintLibrary, ABadAssetIsRefusedNamingThePathAndTheBuiltInEntriesServe) {
    struct Case {
        const char* doc;
        const char* error;
    };
    const Case cases[] = {
        {R"({"entries":{"noSuchHint":{"key":"HINT_DISCARD"}}})", "h.json: /entries/noSuchHint"},
        {R"({"entries":{"discard":{"key":"NOT_A_KEY"}}})", "h.json: /entries/discard/key"},
        {R"({"entries":{"firstMeld":{"key":"HINT_DISCARD","minRoundsRequired":-1}}})",
         "h.json: /entries/firstMeld/minRoundsRequired"},
        {R"({"entries":{"discard":{"key":"HINT_DISCARD","id":"x"}}})", "h.json: /entries/discard"},
        {R"({"hints":[]})", "h.json: /entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        RummyHintLibrary library = RummyHintLibrary::Default();
        const std::string error =
            RummyHintLibrary::Read(nlohmann::json::parse(c.doc), "h.json", library);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(library.discard.hintText, "HINT_DISCARD");
    }
}

class Hints : public ControllerFixture {
protected:
    RummyHintManager& Attach(RummyGameLogic& game) {
        auto library = RummyHintLibrary::LoadOrDefault(AssetPath());
        hints = std::make_unique<RummyHintManager>(game, Engine::Material(), Engine::Material(),
                                                   Engine::Material(), library, &view);
        hints->DoFirstUpdate();
        hints->autoHintsSetting = [] { return true; };
        game.hintManager = hints.get();
        return *hints;
    }
    // A new game dealt, with the hints attached.
    RummyHintManager& AttachToDealtGame(int seed) {
        RummyGameLogic& game = MakeLogic(seed);
        RummyHintManager& h = Attach(game);
        game.DealNewGame();
        Frames(8);
        return h;
    }
    void TearDown() override {
        if (logic) logic->hintManager = nullptr;
        if (logic) logic->SetHintReactions(nullptr);
        hints.reset();
        ControllerFixture::TearDown();
    }
    RecordingHintView view;
    std::unique_ptr<RummyHintManager> hints;
};

TEST_F(Hints, ShownHintsAreStoredAsWordsAndReadBackWithoutEmptyOnes) {
    RummyGameLogic& game = MakeLogic(11);
    RummyHintManager& h = Attach(game);
    KVT::Common::KVTDictionaryStorage store;
    store.SetString(RummyHintManager::FTUE_HINTS_SHOWN_KEY,
                    std::string("first_meld  joker_in_hand "));
    h.LoadMyData(store);
    EXPECT_EQ(h.ftueHintsShown, (std::set<std::string>{"first_meld", "joker_in_hand"}));
    EXPECT_TRUE(h.situationHintsShown.empty());
    h.situationHintsShown.insert("SITUATION_HINT_THIRD_BOT_BANTER");
    KVT::Common::KVTDictionaryStorage saved;
    h.SaveMyData(saved);
    EXPECT_EQ(saved.GetString(RummyHintManager::FTUE_HINTS_SHOWN_KEY, "").value_or(""),
              "first_meld joker_in_hand ");
    EXPECT_EQ(saved.GetString(RummyHintManager::SITUATION_HINTS_SHOWN_KEY, "").value_or(""),
              "SITUATION_HINT_THIRD_BOT_BANTER ");
}

TEST_F(Hints, TheTutorialGateCountsTenTrackedHintsARoundAndWaitsForRounds) {
    RummyGameLogic& game = MakeLogic(12);
    RummyHintManager& h = Attach(game);
    int rounds = 0;
    h.completedRounds = [&rounds] { return rounds; };
    std::vector<std::size_t> sounds;
    RummyFTUEHint hint;
    hint.hintText = "HINT_DISCARD";
    // No sounds listed: the hint shows silently.
    hint.ID = "a";
    EXPECT_TRUE(h.TryShowFTUEHint(hint, "", {}, true));
    EXPECT_EQ(view.texts.back(), "Discard this card.");
    EXPECT_FALSE(h.TryShowFTUEHint(hint, "", {}, true));  // shown already (and the slot is taken)
    // An untracked hint shows again and again and is not counted.
    RummyFTUEHint untracked = hint;
    untracked.ID.clear();
    for (int i = 0; i < 3; ++i) {
        h.ClearHints(true, true);
        EXPECT_TRUE(h.TryShowFTUEHint(untracked, "", {}, false));
    }
    EXPECT_EQ(h.numFTUEHintsShownThisRound, 1);
    h.playFtueHintSound = [&sounds](std::size_t i) { sounds.push_back(i); };
    h.ftueHintSoundCount = 3;
    for (int i = 0; i < 12; ++i) {
        h.ClearHints(true, true);
        hint.ID = "h" + std::to_string(i);
        EXPECT_EQ(h.TryShowFTUEHint(hint, "", {}, true), i < 9) << i;
    }
    EXPECT_EQ(sounds, (std::vector<std::size_t>{1, 2, 0, 1, 2, 0, 1, 2, 0}));
    // A hint whose text is empty shows no banner: it plays no chime.
    h.ResetForNewRound();
    h.ClearHints(true, true);
    sounds.clear();
    RummyFTUEHint silent;
    silent.ID = "no_text";
    h.TryShowFTUEHint(silent, "", {}, true);
    EXPECT_TRUE(sounds.empty()) << "a chime without its banner";
    h.ResetForNewRound();
    h.ClearHints(true, true);
    RummyFTUEHint later = hint;
    later.ID = "later";
    later.minRoundsRequired = 2;
    EXPECT_FALSE(h.TryShowFTUEHint(later, "", {}, false));
    rounds = 2;
    EXPECT_TRUE(h.TryShowFTUEHint(later, "", {}, false));
}

TEST_F(Hints, TheHintButtonMovesTheSuggestedCardAndTheHintEndsAfterItsTime) {
    RummyGameLogic& game = MakeLogic(13);
    RummyHintManager& h = Attach(game);
    game.DealNewGame();
    Frames(8);
    auto* round = game.activeGameModel().currentRound();
    ASSERT_EQ(round->GetWaitingForInputPlayerIndex(), 0);
    EXPECT_EQ(h.GetAutoHintDelay(), RummyHintManager::AUTO_HINT_DELAY_STANDARD);
    h.PerformHints();
    ASSERT_EQ(view.moves.size(), 1u);
    EXPECT_EQ(view.moves[0].first, 1);  // one card, to the person's hand
    EXPECT_EQ(view.moves[0].second, 0);
    ASSERT_FALSE(view.texts.empty());
    EXPECT_TRUE(h.IsHintRunActive());
    h.PerformHints();  // ignored while the hint runs
    EXPECT_EQ(view.moves.size(), 1u);
    Frames(50);  // 1.0 s
    EXPECT_TRUE(h.IsHintRunActive());
    Frames(10);  // past 1.075 s
    EXPECT_FALSE(h.IsHintRunActive());
    EXPECT_FALSE(h.IsNormalHintShowing());
}

TEST_F(Hints, AStepOfAHintSequenceFadesItsTextOverItsLastQuarterSecondBeforeTheNext) {
    RummyGameLogic& game = MakeLogic(13);
    RummyHintManager& h = Attach(game);
    game.DealNewGame();
    Frames(8);
    const auto& hand = game.activeGameModel().currentRound()->hands[0].allCards;
    const Rummy::Model::RummyCardList card{hand.front()};
    int nextSteps = 0;
    h.ShowNormalHintText("step one", nullptr);
    h.ShowMoveHintTweeners(card, 5, {0}, [&] { ++nextSteps; });
    ASSERT_EQ(view.fades.size(), 1u);
    EXPECT_FLOAT_EQ(view.fades[0].first, 0.825f);  // fade-in and travel
    EXPECT_FLOAT_EQ(view.fades[0].second, 0.25f);
    Frames(55);  // 1.1 s: the text has faded, the pause runs
    EXPECT_EQ(nextSteps, 0);
    Frames(3);
    EXPECT_EQ(nextSteps, 1);
    // The last step keeps its text until the hint is cleared.
    h.ShowMoveHintTweeners(card, 5, {0}, nullptr);
    EXPECT_EQ(view.fades.size(), 1u);
}

TEST_F(Hints, AnIdleHintComesFifteenSecondsIntoThePersonsTurnAndGlowsInPlace) {
    RummyGameLogic& game = MakeLogic(14);
    RummyHintManager& h = Attach(game);
    for (const auto& [name, hint] : h.library().Entries()) {
        if (const auto* t = dynamic_cast<const RummyFTUEHint*>(hint))
            h.ftueHintsShown.insert(t->ID);
    }
    game.SetHintReactions(&h);
    game.DealNewGame();
    Frames(8);
    ASSERT_EQ(game.activeGameModel().currentRound()->GetWaitingForInputPlayerIndex(), 0);
    const std::size_t before = view.texts.size();
    Frames(740);  // 14.8 s
    EXPECT_EQ(view.texts.size(), before);
    Frames(20);
    ASSERT_EQ(view.texts.size(), before + 1);
    EXPECT_TRUE(view.moves.empty());  // glows in place, no move
    EXPECT_GT(view.glows, 0);
    game.SetHintReactions(nullptr);
}

// The person's hand arranged by hand into an order that shows no meld,
// though its cards hold melds; false when the dealt hand holds none.
bool ArrangeIntoNoMeld(Rummy::Model::RummyModelStackHand& hand) {
    using Rummy::Model::RummyCardList;
    RummyCardList deadwood;
    if (Rummy::Model::RummyUtil::IdentifyMaxValueMelds(hand.allCards, deadwood, false, false)
            .empty())
        return false;
    hand.SetSortingOverrideEnabled(true, true);
    hand.SetSortingOverrideMakeMelds(true, true);
    RummyCardList order = hand.allCards;
    std::mt19937 random(3);
    for (int tries = 0; tries < 200; ++tries) {
        std::shuffle(order.begin(), order.end(), random);
        if (hand.UpdateOrderOfCardsInHand(order) && (!hand.melds() || hand.melds()->empty()))
            return true;
    }
    return false;
}

class HandArrangedByHand : public Hints {
protected:
    // A dealt game waiting for the person's draw, the hand arranged into no
    // meld; the first seed from 20 whose hand holds a meld.
    RummyHintManager& Start() {
        for (std::int32_t seed = 20; seed < 60; ++seed) {
            RummyGameLogic& game = MakeLogic(seed);
            RummyHintManager& h = Attach(game);
            game.DealNewGame();
            Frames(8);
            auto* round = game.activeGameModel().currentRound();
            if (round->GetWaitingForInputPlayerIndex() == 0 && ArrangeIntoNoMeld(round->hands[0]))
                return h;
            game.hintManager = nullptr;
        }
        throw std::runtime_error("no seed deals the person a meld");
    }
    Rummy::Model::RummyModelStackHand& Hand() {
        return logic->activeGameModel().currentRound()->hands[0];
    }
};

TEST_F(HandArrangedByHand, TheHintButtonReSortsTheHandIntoItsMeldsAndShowsNothing) {
    RummyHintManager& h = Start();
    const auto cards = Hand().allCards;
    h.PerformHints();
    ASSERT_TRUE(Hand().melds().has_value());
    EXPECT_FALSE(Hand().melds()->empty());
    EXPECT_TRUE(view.moves.empty());
    EXPECT_TRUE(view.texts.empty());
    EXPECT_FALSE(h.IsHintRunActive());
    // The same cards, melds first.
    const auto* order = Hand().TryGetOrderedHand();
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(std::is_permutation(order->begin(), order->end(), cards.begin(), cards.end()));
    EXPECT_EQ(order->front(), Hand().melds()->front().front());
    // Pressed again, the hand shows its melds: the hint bot's suggestion.
    h.PerformHints();
    EXPECT_EQ(view.moves.size(), 1u);
}

TEST_F(HandArrangedByHand, TheIdleHintNamesTheMeldToRearrangeIntoAndGlowsIt) {
    RummyHintManager& h = Start();
    ASSERT_TRUE(h.idleHintLogic->TryShowBestHint(false, false));
    ASSERT_EQ(view.texts.size(), 1u);
    const std::string& text = view.texts[0];
    const bool run = text.find("run") != std::string::npos;
    const bool set = text.find("set") != std::string::npos;
    EXPECT_TRUE(run || set) << text;
    EXPECT_GE(view.glows, 3);
    EXPECT_TRUE(view.moves.empty());
    // The hand itself stays as the person arranged it.
    EXPECT_TRUE(!Hand().melds() || Hand().melds()->empty());
}

TEST_F(Hints, ARearrangementOutsideTheSuitsOrRanksGivesNoHint) {
    RummyGameLogic& game = MakeLogic(15);
    RummyHintManager& h = Attach(game);
    using Rummy::Model::RummyCard;
    const Rummy::Model::RummyCardList meld{RummyCard(5, 1), RummyCard(6, 1), RummyCard(7, 1)};
    struct Case {
        bool run;
        int common;
        const char* contains;  // empty: no hint, an error logged
    };
    for (const Case c : {Case{true, 0, ""}, Case{true, 5, ""}, Case{false, 15, ""},
                         Case{false, 0, ""}, Case{true, 2, "name=\"Diamonds\""},
                         Case{false, 14, "A"}, Case{false, 1, "A"}, Case{false, 12, "Q"}}) {
        SCOPED_TRACE(std::to_string(c.run) + " " + std::to_string(c.common));
        KVT::Testing::LogCapture log;
        const auto config = h.idleHintLogic->GetRearrangeHandHint(meld, c.run, c.common);
        if (*c.contains == 0) {
            EXPECT_FALSE(config);
            EXPECT_EQ(log.errors.size(), 1u);
            continue;
        }
        ASSERT_TRUE(config);
        EXPECT_NE(config->textToDisplay.find(c.contains), std::string::npos)
            << config->textToDisplay;
        EXPECT_EQ(config->destinationStack, 0);
        EXPECT_EQ(config->destinationIndeces, (std::vector<int>{0, 1, 2}));
    }
}

TEST_F(Hints, AJokerMakesTheDrawnCardUsefulOnlyWhenNothingElseTakesIt) {
    RummyGameLogic& game = MakeLogic(16);
    RummyHintManager& h = Attach(game);
    game.DealNewGame();
    Frames(8);
    using Rummy::Model::RummyCard;
    const RummyCard joker(RummyCard::RANK_JOKER, RummyCard::SUIT_JOKERS);
    struct Case {
        std::vector<RummyCard> hand;
        RummyCard drawn;
        bool useful;
    };
    const Case cases[] = {
        // 9 of hearts joins the 8 only through the joker: 8, joker, 9 of hearts.
        {{RummyCard(8, 4), joker, RummyCard(9, 4), RummyCard(2, 1), RummyCard(13, 2)},
         RummyCard(9, 4),
         true},
        // Without the 9 the hand already holds 7, 8 of hearts and the joker,
        // which the 9 extends.
        {{RummyCard(7, 4), RummyCard(8, 4), joker, RummyCard(9, 4), RummyCard(2, 1)},
         RummyCard(9, 4),
         false},
        // A meld without a joker never counts.
        {{RummyCard(7, 4), RummyCard(8, 4), RummyCard(9, 4), RummyCard(2, 1)},
         RummyCard(9, 4),
         false},
    };
    auto& hand = game.activeGameModel().currentRound()->hands[0];
    // The hand's melds from its cards in any order.
    hand.SetSortingOverrideEnabled(false, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useful);
        hand.allCards = Rummy::Model::RummyCardList(c.hand.begin(), c.hand.end());
        hand.RecalculateMelds(true);
        EXPECT_EQ(h.FTUEHintLogic->BetterMeldWithDrawnCardDueToJoker(c.drawn), c.useful)
            << (hand.melds() && !hand.melds()->empty() ? hand.melds()->front().ToString() : "none");
    }
}

TEST_F(Hints, ATakenDiscardIsUselessWhenItConnectsToNothingAndHasNoTablePlace) {
    RummyGameLogic& game = MakeLogic(17);
    RummyHintManager& h = Attach(game);
    game.DealNewGame();
    Frames(8);
    using Rummy::Model::RummyCard;
    auto& hand = game.activeGameModel().currentRound()->hands[0];
    hand.SetSortingOverrideEnabled(false, true);
    struct Case {
        RummyCard drawn;
        bool useless;
    };
    const std::vector<RummyCard> cards{RummyCard(2, 1), RummyCard(3, 1), RummyCard(9, 2),
                                       RummyCard(13, 4)};
    const Case cases[] = {
        {RummyCard(6, 3), true},                                            // near nothing
        {RummyCard(4, 1), false},                                           // 2, 3, 4 of spades
        {RummyCard(9, 4), false},                                           // a pair of nines
        {RummyCard(RummyCard::RANK_JOKER, RummyCard::SUIT_JOKERS), false},  // a joker is never
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn.ToString());
        hand.allCards = Rummy::Model::RummyCardList(cards.begin(), cards.end());
        hand.allCards.Add(c.drawn);
        hand.RecalculateMelds(true);
        EXPECT_EQ(h.FTUEHintLogic->PicksUpUselessDiscard(c.drawn), c.useless);
    }
}

TEST_F(Hints, TheTutorialDiscardHintNamesALooseCardOrADuplicate) {
    RummyGameLogic& game = MakeLogic(18);
    RummyHintManager& h = Attach(game);
    game.DealNewGame();
    Frames(8);
    // Every tutorial hint shown but these two.
    for (const auto& [name, hint] : h.library().Entries())
        if (const auto* t = dynamic_cast<const RummyFTUEHint*>(hint))
            h.ftueHintsShown.insert(t->ID);
    h.completedRounds = [] { return 100; };
    h.ftueHintsShown.erase(h.library().discardDisconnectedCards.ID);
    h.ftueHintsShown.erase(h.library().discardDuplicatedCards.ID);
    using Rummy::Model::RummyCard;
    auto& hand = game.activeGameModel().currentRound()->hands[0];
    hand.SetSortingOverrideEnabled(false, true);
    hand.allCards = {RummyCard(2, 1), RummyCard(3, 1),    RummyCard(6, 3),
                     RummyCard(9, 2), RummyCard(9, 2, 1), RummyCard(9, 4)};
    hand.RecalculateMelds(true);
    struct Case {
        RummyCard card;
        const Rummy::Talk::RummyHint* entry;  // none: no hint
    };
    const Case cases[] = {{RummyCard(6, 3), &h.library().discardDisconnectedCards},
                          {RummyCard(9, 2), &h.library().discardDuplicatedCards},
                          {RummyCard(3, 1), nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card.ToString());
        const auto config = h.FTUEHintLogic->GetDiscardHint(c.card);
        ASSERT_EQ(config.has_value(), c.entry != nullptr);
        if (!config) continue;
        EXPECT_EQ(config->hintDefinition, c.entry);
        ASSERT_TRUE(config->cardsToHighlight);
        EXPECT_EQ(config->cardsToHighlight->front(), c.card);
    }
}

// The tutorial's take-the-discard hint names the meld the discard completes:
// a run by its suit, a set by the card and its rank text ("J", not "Jack").
TEST_F(Hints, TheTakeTheDiscardHintNamesASetByItsRankText) {
    RummyGameLogic& game = MakeLogic(18);
    RummyHintManager& h = Attach(game);
    game.DealNewGame();
    Frames(8);
    h.completedRounds = [] { return 100; };
    using Rummy::Model::RummyCard;
    auto* round = game.activeGameModel().currentRound();
    ASSERT_NE(round, nullptr);
    ASSERT_EQ(round->GetWaitingForInputPlayerIndex(), 0) << "not the person's draw";
    auto& hand = round->hands[0];
    hand.SetSortingOverrideEnabled(false, true);
    hand.allCards = {RummyCard(11, 1), RummyCard(11, 4), RummyCard(2, 3),
                     RummyCard(5, 2),  RummyCard(9, 1),  RummyCard(4, 4)};
    hand.RecalculateMelds(true);
    const RummyCard jack(11, 2);
    round->discardStack.allCards.Add(jack);
    const auto config = h.FTUEHintLogic->GetTakeDiscardHint(jack);
    ASSERT_TRUE(config.has_value()) << "no hint to take the jack";
    EXPECT_EQ(config->hintDefinition, &h.library().completeASet);
    EXPECT_EQ(config->textToDisplay,
              h.library().completeASet.Format({h.FormatCardToTMPLabel(jack), "J"}));
}

// A card in a hint text is its corner's rank text and its suit: "J", not
// the rank word; a joker is the localized "JOKER".
TEST_F(Hints, ACardInAHintIsNamedByItsRankTextAndSuit) {
    RummyGameLogic& game = MakeLogic(18);
    RummyHintManager& h = Attach(game);
    using Rummy::Model::RummyCard;
    // The suit is the table's outlined suit label, which the hint label draws
    // as a picture.
    const std::string spades = h.GetTMPLabelSuitSymbol(RummyCard::SUIT_SPADES);
    EXPECT_EQ(spades, game.FormatSuitToLabel(KVT::Common::KVTCard::Suit::Spades, true));
    EXPECT_EQ(h.GetTMPLabelSuitSymbol(0), "");
    const struct {
        std::optional<RummyCard> card;
        std::string label;
    } cases[] = {
        {RummyCard(RummyCard::RANK_JACK, RummyCard::SUIT_SPADES), "J" + spades},
        {RummyCard(RummyCard::RANK_KING, RummyCard::SUIT_SPADES), "K" + spades},
        {RummyCard(RummyCard::RANK_ACE_LOW, RummyCard::SUIT_SPADES), "A" + spades},
        {RummyCard(RummyCard::RANK_ACE_HIGH, RummyCard::SUIT_SPADES), "A" + spades},
        {RummyCard(RummyCard::RANK_10, RummyCard::SUIT_SPADES), "10" + spades},
        {std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(h.FormatCardToTMPLabel(c.card), c.label);
    }
    // The lay-off hint of the Hint button carries the label.
    const RummyCard jack(RummyCard::RANK_JACK, RummyCard::SUIT_SPADES);
    const auto layoff = h.manualHintLogic->GetLayoffCardHint(jack, 6, 0);
    ASSERT_TRUE(layoff.has_value());
    EXPECT_EQ(layoff->textToDisplay, h.library().layoff.Format({"J" + spades}));
}

// The tutorial's first discard prompt waits while the hand holds a meld
// (its Meld button is up): the meld is pointed at first.
TEST_F(Hints, TheTutorialPointsAtAHeldMeldBeforeItTeachesTheDiscard) {
    RummyGameLogic& game = MakeLogic(18);
    RummyHintManager& h = Attach(game);
    game.DealNewGame();
    Frames(8);
    h.ftueHintsShown.clear();
    using Rummy::Model::RummyCard;
    auto& hand = game.activeGameModel().currentRound()->hands[0];
    hand.SetSortingOverrideEnabled(false, true);
    const RummyCard loose(9, 4);
    struct Case {
        Rummy::Model::RummyCardList cards;
        const Rummy::Talk::RummyHint* entry;
        std::size_t glowing;
    };
    const Case cases[] = {
        {{RummyCard(2, 1), RummyCard(3, 1), RummyCard(4, 1), RummyCard(6, 3), loose},
         &h.library().firstMeld,
         3},
        {{RummyCard(2, 1), RummyCard(3, 1), RummyCard(6, 3), loose},
         &h.library().discardForTheFirstTime,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glowing);
        hand.allCards = c.cards;
        hand.RecalculateMelds(true);
        const auto config = h.FTUEHintLogic->GetDiscardHint(loose);
        ASSERT_TRUE(config);
        EXPECT_EQ(config->hintDefinition, c.entry);
        ASSERT_TRUE(config->cardsToHighlight);
        EXPECT_EQ(config->cardsToHighlight->size(), c.glowing);
    }
}

}  // namespace

TEST_F(Hints, TheJokerInHandGlowsWithItsMeldOrAlone) {
    RummyHintManager& h = AttachToDealtGame(21);
    using Rummy::Model::RummyCard;
    const RummyCard joker(RummyCard::RANK_JOKER, RummyCard::SUIT_JOKERS);
    // Each hand, whether the hint shows, and how many cards glow.
    const std::tuple<std::vector<RummyCard>, bool, int> cases[] = {
        // In the run 7, 8, joker of hearts: the run glows.
        {{RummyCard(7, 4), RummyCard(8, 4), joker, RummyCard(2, 1), RummyCard(13, 2)}, true, 3},
        // Nothing to join: the joker alone.
        {{RummyCard(2, 1), RummyCard(9, 2), RummyCard(13, 4), joker}, true, 1},
        // No joker: no hint.
        {{RummyCard(2, 1), RummyCard(9, 2), RummyCard(13, 4)}, false, 0},
    };
    // The text was shown once already: the glows still come, the text not.
    h.ftueHintsShown.insert(h.library().jokerInHand.ID);
    auto& hand = h.gameLogic().activeGameModel().currentRound()->hands[0];
    hand.SetSortingOverrideEnabled(false, true);
    for (const auto& [cards, shown, glowing] : cases) {
        SCOPED_TRACE(glowing);
        hand.allCards = Rummy::Model::RummyCardList(cards.begin(), cards.end());
        hand.RecalculateMelds(true);
        const int before = view.glows;
        const std::size_t texts = view.texts.size();
        EXPECT_EQ(h.FTUEHintLogic->CanShowFirstJokerInHandHint(), shown);
        EXPECT_EQ(view.glows - before, glowing);
        EXPECT_EQ(view.texts.size(), texts);
    }
}

// The person's turn begins with the discard-pile top melding with hand
// cards: they glow, and only in the leagues' introduction deal with the
// call-out sound.
TEST_F(Hints, TheLeaguesIntroductionDealCallsOutTheCardsThatWouldMeld) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("rummy-hint-sounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "potential.wav").put('\0');
    auto hooks = std::make_unique<Rummy::Audio::RummyAudioHooks>();
    std::string error;
    ASSERT_TRUE(hooks->Load(R"({"framework": {}, "cardGame": {}, "scoring": {},
        "game": {"ftuePotentialMeldSound": {"clips": ["potential.wav"]}}})",
                            folder.string(), error))
        << error;
    auto silent = std::make_unique<Engine::Audio::SilentAudioBackend>();
    const auto* backend = silent.get();
    Rummy::Audio::RummyAudioManager audio(std::move(silent), std::move(hooks));
    // This deal's discard-pile top melds with the person's first hand.
    RummyHintManager& h = AttachToDealtGame(5);
    h.gameLogic().SetHintReactions(&h);
    auto* round = h.gameLogic().activeGameModel().currentRound();
    ASSERT_NE(round, nullptr);
    ASSERT_NE(h.gameLogic().currDeal(), nullptr);
    ASSERT_EQ(round->GetWaitingForInputPlayerIndex(), 0);
    struct Case {
        bool introductionDeal, highlighting;
        std::size_t sounds;
    };
    const Case cases[] = {
        {true, true, 1},   // called out
        {false, true, 0},  // glows, silently, outside the introduction
        {true, false, 0},  // the setting keeps the glow and its sound off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.introductionDeal ? "introduction" : "other deal") +
                     (c.highlighting ? "" : ", no highlighting"));
        h.gameLogic().currDeal()->isLeaguesFTUEDeal = c.introductionDeal;
        h.gameLogic().userSettings().meldHighlightEnabled = c.highlighting;
        const std::size_t before = backend->Played().size();
        // The person's turn starts as the turn flow starts it.
        h.gameLogic().GetHumanPlayer()->StartTurn();
        EXPECT_EQ(backend->Played().size() - before, c.sounds);
        EXPECT_EQ(h.potentialMeldCards.Count() > 0, c.highlighting);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(Hints, TheOwnDrawHasNoHintAndTheSituationSlotAnswersWhetherItIsFree) {
    RummyHintManager& h = AttachToDealtGame(22);
    const auto& hand = h.gameLogic().activeGameModel().currentRound()->hands[0];
    ASSERT_FALSE(hand.allCards.empty());
    const Rummy::Model::RummyCard card = hand.allCards[0];
    EXPECT_FALSE(h.FTUEHintLogic->GetPlayerHintMoveDraw(0, card, true).has_value());
    EXPECT_FALSE(h.TryShowPlayerHintMoveDraw(0, card, false));
    EXPECT_TRUE(h.CanShowSituationalHintNow());
    h.ShowSituationHintText("Wait.");
    EXPECT_FALSE(h.CanShowSituationalHintNow());
    // A new meld by the person is not an opponent's; an opponent's lay-off
    // is no new meld.
    EXPECT_FALSE(h.FTUEHintLogic->GetOpponentHintMeld(0, true).has_value());
    EXPECT_FALSE(h.FTUEHintLogic->GetOpponentHintMeld(1, false).has_value());
    EXPECT_TRUE(h.FTUEHintLogic->GetOpponentHintMeld(1, true).has_value());
    // The removed card must be deadwood of the active hand.
    const Rummy::Model::RummyCard notHeld(Rummy::Model::RummyCard::RANK_JOKER,
                                          Rummy::Model::RummyCard::SUIT_JOKERS);
    EXPECT_FALSE(h.TryGetPotentialMeldsWithNewCardAndRemovedCard(card, notHeld).has_value());
    EXPECT_FALSE(h.TryGetPotentialMeldsWithNewCardAndRemovedCard(std::nullopt, card).has_value());
}

// A text stays only while what it says holds: the person's accepted input
// (here a draw from the stock) takes the situation and tutorial texts with
// it, and while the opponents play no prompt to draw or play comes up.
TEST_F(Hints, ThePersonsAcceptedInputEndsEveryTextAndTheOpponentsTurnsPromptNothing) {
    using Rummy::Model::RummyCardList;
    using Rummy::Model::RummyModelInput;
    constexpr int kStock = Rummy::Model::RummyModelConsts::STACK_TYPE_DRAW;
    RummyHintManager& h = AttachToDealtGame(14);
    // Every tutorial text met already, so that none comes up in their place.
    for (const auto& [name, hint] : h.library().Entries()) {
        if (const auto* t = dynamic_cast<const RummyFTUEHint*>(hint))
            h.ftueHintsShown.insert(t->ID);
    }
    logic->SetHintReactions(&h);
    auto* round = logic->activeGameModel().currentRound();
    ASSERT_EQ(round->GetWaitingForInputPlayerIndex(), 0);
    // What the table input shows when a discard is refused, and a tutorial
    // text the person met before the draw.
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial text" : "refused discard");
        if (tutorial)
            h.ShowSituationHintText("Take this card.");
        else
            h.ShowInvalidDiscardHoldingStolenJokerHint();
        ASSERT_TRUE(h.IsSituationHintShowing());
        const int hides = view.hides;
        if (!tutorial) {
            logic->SendInput(std::make_shared<RummyModelInput>(
                                 RummyCardList{*round->drawStack.GetTopCard()}, kStock, 0),
                             0);
        } else {
            // The person's table play or discard, as the hint bot would choose.
            PlayPerson(*logic);
        }
        Frames(2);
        EXPECT_FALSE(h.IsSituationHintShowing());
        EXPECT_EQ(h.bannerText(), "");
        EXPECT_GT(view.hides, hides);
    }
    // Until the round waits for an opponent.
    for (int i = 0; i < 400 && round->GetWaitingForInputPlayerIndex() == 0; ++i) {
        PlayPerson(*logic);
        Frames(1);
    }
    ASSERT_NE(round->GetWaitingForInputPlayerIndex(), 0);
    const std::size_t texts = view.texts.size();
    EXPECT_FALSE(h.TryShowWrongPhaseHint(true));
    EXPECT_FALSE(h.TryShowWrongPhaseHint(false));
    EXPECT_EQ(view.texts.size(), texts);
    EXPECT_EQ(h.bannerText(), "");
    logic->SetHintReactions(nullptr);
}
