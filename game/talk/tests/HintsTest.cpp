// The hints on a controller game: the library and its asset, the stored
// shown hints, the tutorial gate, the Hint button's move hint and its
// timing, the idle-hint delay and the banter settings hint.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/controller/tests/ControllerTestSupport.h"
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
    void ShowCardGlows(const Rummy::Model::RummyCardList& c, bool, bool) override {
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
    void TearDown() override {
        if (logic) logic->hintManager = nullptr;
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

}  // namespace
