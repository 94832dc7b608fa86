// A seeded headless game through the controller with the banter logic and
// the emote manager attached: the person idles once after a draw, then
// plays by the hint bot's choices; the bots react. Banter shows only in the
// friendly-banter bucket and in English or German, within the rate limits.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/localization/KVTLocalization.h"
#include "engine/render/Material.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/talk/RummyBanterLogic.h"
#include "game/talk/RummyEmoteManager.h"
#include "game/talk/RummyEmoteTextBanterConfiguration.h"
#include "game/talk/hints/RummyHintManager.h"
#include "game/talk/hints/RummyHintView.h"
#include "player/emotes/tests/EmoteDefinitionForTests.h"

using namespace ControllerTest;
using TalkBanter = Rummy::Talk::RummyBanterLogic;
using Rummy::Talk::RummyEmoteTextBanterConfiguration;
using TBX::Emotes::TBXEmoteConfiguration;
using TBX::Emotes::TBXEmoteRequest;

namespace {

using TBX::Emotes::Testing::EmoteDef;

// The hint banner's texts with the frame they showed at.
class HintBanner : public Rummy::Talk::RummyHintView {
public:
    // Reads the frame through the pointer without a check, so the pointer must be set before a
    // hint manager can call this.
    void ShowHintText(const std::string& t, float) override { texts.emplace_back(*frame, t); }
    void HideHintText() override {}
    void ShowCardGlows(const Rummy::Model::RummyCardList&, bool, bool) override {}
    void FadeOutHintText(float, float) override {}
    void ShowCardGlowsBeside(const Rummy::Model::RummyCardList&, bool, bool, Engine::Color,
                             float) override {}
    void ShowStackGlow(int, bool) override {}
    void ShowMoveHint(const Rummy::Model::RummyCardList&, int, const std::vector<int>&) override {}
    void ClearGlows() override {}
    void FlashHintButton(bool) override {}
    void LowerHintRaisedHandCards() override {}
    const int* frame = nullptr;
    std::vector<std::pair<int, std::string>> texts;
};

// One emote as it reached a bubble. A lineId of 0 marks an image emote, any other value a spoken
// line; seat 0 is the person.
struct Shown {
    int frame;
    int seat;
    std::int32_t lineId;
    std::int32_t emoteId;
    int round;
};

class TalkingRound : public ControllerFixture {
protected:
    struct Run {
        std::vector<Shown> shown;
        // Holds only the lines that count against the limit per round; replies and exempt triggers
        // are filtered out in Play. A round without such a line has no entry.
        std::map<int, int> botInitiatedLinesByRound;
        int maxBotLinesShowingAtOnce = 0;
        bool idled = false;
        int thinkingLines = 0;
        // Stays -1 until the pause begins; hint times are measured from this frame.
        int idleStartFrame = -1;
        std::vector<std::pair<int, std::string>> hintTexts;
    };

    FixedClockForTests clock;

    // Plays until the given number of games has finished and returns what was shown. The game's
    // helpers stay in the fixture's members so that the tests can query them afterwards, which is
    // why a test that calls this again must reset them first.
    Run Play(bool inBucket, const std::string& language, int games = 1) {
        // Together with the fixed numbers passed to the game logic, this makes a run repeatable
        // for the same bucket and language.
        KVT::Common::KVTUtil::GetSharedRandom().Reseed(4242);
        RummyGameLogic& game = MakeWholeGameLogic(3, 1, 5150);
        results = std::make_unique<FakeResults>(table->animations);
        game.SetResultsPresenter(results.get());

        auto configuration = std::make_shared<TBXEmoteConfiguration>();
        // Kept in a member as well as in the configuration, because the handler below and the
        // tests use it to turn line ids into triggers.
        banterConfig = RummyEmoteTextBanterConfiguration::LoadOrDefault(
            std::string(RUMMY_SOURCE_DIR) + "/assets/banter/banter_configuration.json");
        configuration->banterConfiguration = banterConfig;
        for (int id : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1009, 1010, 1014, 1015, 1101,
                       1102, 1105})
            configuration->definitions.push_back(EmoteDef(id, ""));
        emotes = std::make_unique<Rummy::Talk::RummyEmoteManager>(configuration, &game);
        // Both hooks capture by value, since the manager outlives this call and its parameters.
        emotes->isFriendlyBanterEnabled = [inBucket] { return inBucket; };
        emotes->languageCode = [language] { return language; };
        emotes->replyFtueSeenCount = 1;  // the reply tutorial was seen before
        emotes->DoFirstUpdate();
        banter = std::make_unique<TalkBanter>(game, *emotes);
        banter->shouldRunReplyFtueUnlockThisGame = [] { return false; };
        game.SetReactionServices(banter.get(), emotes.get());

        Run run;
        int frame = 0;
        banner = std::make_unique<HintBanner>();
        // Set before the hint manager receives the banner, so that even the first text gets a
        // frame. The counter is a local, so the pointer is good only while Play runs.
        banner->frame = &frame;
        hints = std::make_unique<Rummy::Talk::RummyHintManager>(
            game, Engine::Material(), Engine::Material(), Engine::Material(),
            Rummy::Talk::RummyHintLibrary::LoadOrDefault(std::string(RUMMY_SOURCE_DIR) +
                                                         "/assets/hints/hint_library.json"),
            banner.get());
        hints->DoFirstUpdate();
        hints->emotes = emotes.get();
        hints->autoHintsSetting = [] { return true; };
        hints->completedRounds = [] { return 100; };
        // An experienced player: every tracked tutorial hint was shown before.
        for (const auto& [name, hint] : hints->library().Entries()) {
            // The cast yields null for hints of other kinds, which are left out of the set.
            if (const auto* t = dynamic_cast<const Rummy::Talk::RummyFTUEHint*>(hint))
                hints->ftueHintsShown.insert(t->ID);
        }
        game.hintManager = hints.get();
        game.SetHintReactions(hints.get());
        // Passes bot banter on to the hint manager; the first test expects the third-bot-banter
        // hint text exactly once.
        banter->onBotBanter = [this] { hints->OnBotBanter(); };
        // Captures the local run and frame by reference, so the emote manager must not show
        // anything after Play has returned.
        emotes->onEmoteShown += [&](int seat, const TBXEmoteRequest& r) {
            const int round = game.logicState() ? game.logicState()->currentRoundIndex : 0;
            run.shown.push_back({frame, seat, r.lineId, r.emoteId, round});
            const std::int32_t trigger = banterConfig->GetTriggerId(r.lineId);
            // Lines of the point counting belong to the round after (its
            // counts start when the round is scored).
            const bool pointCounting = (trigger >= 15200 && trigger <= 15900) || trigger == 17500;
            // Counts a line only if it is text, is not a reply, does not belong to trigger 30000,
            // is not exempt from the limit and is not part of the point counting. The remainder is
            // what the first test compares with the hard limit.
            if (r.IsTextBanterEmote() && !banterConfig->IsValidReplyTriggerId(trigger) &&
                trigger != 30000 && !banterConfig->IgnoresRoundAndTrickLimit(trigger) &&
                !pointCounting)
                ++run.botInitiatedLinesByRound[round];
            if (trigger == 17200) ++run.thinkingLines;
        };
        game.DealNewGame();
        int roundsSeen = 0;
        int idleFrames = 0;
        // The frame cap ends a game that gets stuck: 300000 frames of 0.02 seconds are 6000
        // seconds of play. The check after the loop then reports the missing result.
        for (; frame < 300000 && results->gameResults < games; ++frame) {
            // The presenter's count only goes up, so comparing it with the last value seen deals
            // the next round once for each new result.
            if (results->roundResults > roundsSeen) {
                roundsSeen = results->roundResults;
                game.DealNextRound();
            }
            auto* round = game.activeGameModel().currentRound();
            // Once, the person holds still for 31 seconds after a draw.
            const bool personToPlay =
                round && !round->IsRoundOver() && round->GetWaitingForInputPlayerIndex() == 0 &&
                !round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDraw)) &&
                round->HasDrawnACardThisTurn();
            // Leaving out PlayPerson is the whole pause: the game and the emotes keep running
            // below. 1550 frames of 0.02 seconds make the 31 seconds, long enough for the hint due
            // at frame 750.
            if (personToPlay && !run.idled && idleFrames < 1550) {
                if (idleFrames == 0) run.idleStartFrame = frame;
                ++idleFrames;
            } else {
                // Reached on the first pass after the 1550th idle frame. The flag keeps the pause
                // from happening again, and the person resumes in the same pass.
                if (idleFrames >= 1550) run.idled = true;
                PlayPerson(game);
            }
            // A failed ASSERT in a helper leaves only that helper, so the loop has to look for it
            // and stop.
            if (HasFatalFailure()) return run;
            Frames(1);
            // The emote manager is stepped by hand after the game's frame, so reactions raised in
            // this frame are seen by the same update.
            emotes->DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
            int showing = 0;
            for (int b = 0; b < 4; ++b) {
                const auto& bubble = emotes->bubbles()[static_cast<std::size_t>(b)];
                showing += bubble.IsVisible() && bubble.showingRequest() &&
                           bubble.showingRequest()->IsTextBanterEmote();
            }
            run.maxBotLinesShowingAtOnce = std::max(run.maxBotLinesShowingAtOnce, showing);
        }
        // ASSERT cannot be used in a function that returns a value, so this is an EXPECT and the
        // clean-up below still runs.
        EXPECT_EQ(results->gameResults, games);
        run.hintTexts = banner->texts;
        // The tests destroy the hint manager before the game logic, so the game must let go of
        // both pointers here.
        game.hintManager = nullptr;
        game.SetHintReactions(nullptr);
        return run;
    }

    std::unique_ptr<FakeResults> results;
    std::shared_ptr<RummyEmoteTextBanterConfiguration> banterConfig;
    std::unique_ptr<Rummy::Talk::RummyEmoteManager> emotes;
    std::unique_ptr<TalkBanter> banter;
    std::unique_ptr<HintBanner> banner;
    // Declared after the banner it points to, so it is destroyed before it.
    std::unique_ptr<Rummy::Talk::RummyHintManager> hints;
};

// The idle hint shows 15 seconds (750 frames) into the person's pause.
void ExpectIdleHint(const std::vector<std::pair<int, std::string>>& texts, int idleStart) {
    bool idleHint = false;
    for (const auto& [frame, text] : texts) {
        // With a pause from frame 2000, a text at 2750 gives 750 and counts as the idle hint. One
        // at 2003 gives 3 and is tolerated as left over from the draw, and texts before the pause
        // give negative values and are ignored.
        const int after = frame - idleStart;
        EXPECT_FALSE(after > 5 && after < 740) << "a hint " << after << " frames into the pause";
        idleHint |= after >= 740 && after <= 800;
    }
    EXPECT_TRUE(idleHint);
}

TEST_F(TalkingRound, InTheBucketBotsTalkWithinTheLimitsInEnglishAndGerman) {
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        Run run = Play(true, language);
        if (HasFatalFailure()) return;
        std::string text;
        // Makes sure the loaded configuration really has text for a line before the lines shown
        // are judged.
        ASSERT_TRUE(banterConfig->TryGetStringForLineId(30002, text, false));
        int lines = 0;
        bool greeted = false;
        for (const Shown& s : run.shown) {
            if (s.lineId == 0) continue;
            ++lines;
            const std::int32_t trigger = banterConfig->GetTriggerId(s.lineId);
            // -1 would mean that the shown line belongs to no trigger of the configuration.
            EXPECT_NE(trigger, -1) << s.lineId;
            EXPECT_GE(s.seat, 1);  // only bots speak here
            EXPECT_NE(s.lineId, trigger + 1) << "a trigger's first line is never picked";
            greeted |= trigger == 30000 && s.round == 1;
        }
        EXPECT_GT(lines, 3);
        EXPECT_TRUE(run.idled);
        ExpectIdleHint(run.hintTexts, run.idleStartFrame);
        std::string settingsHint;
        KVT::Content::KVTLocalization::TryGetStringFromLoc("SITUATION_HINT_THIRD_BOT_BANTER",
                                                           settingsHint, false);
        int settingsHints = 0;
        // The hint is recognised by its localized text, as the banner records no keys. Each match
        // adds one.
        for (const auto& [frame, text] : run.hintTexts) settingsHints += text == settingsHint;
        EXPECT_EQ(settingsHints, 1);  // once ever
        // This bound holds for the whole game, not for each round.
        EXPECT_LE(run.thinkingLines, 1);
        const int limit = banterConfig->GetMaxBantersPerRoundHardLimit(true);
        for (const auto& [round, count] : run.botInitiatedLinesByRound) {
            SCOPED_TRACE("round " + std::to_string(round));
            EXPECT_LE(count, limit);
        }
        // A line in a bubble blocks further lines in it; the cooldown spaces
        // image emotes at least 10 seconds (500 frames) apart.
        // (a new round starts the cooldown over).
        int lastImage = -100000;
        int lastRound = 0;
        // The spacing is measured across all bots together, not for each seat. Spoken lines and
        // the person's own emotes neither count nor move the last frame.
        for (const Shown& s : run.shown) {
            if (s.lineId != 0 || s.seat == 0) continue;
            if (s.round == lastRound) {
                // Two frames of slack allow for the stepping, so a gap of 498 frames still passes.
                EXPECT_GE(s.frame - lastImage, 500 - 2);
            }
            lastImage = s.frame;
            lastRound = s.round;
        }
        (void)greeted;
        // The next language builds everything anew. Without these resets, Play would replace the
        // emote manager while the old banter logic and hint manager were still set up with the
        // previous one.
        hints.reset();
        logic.reset();
        emotes.reset();
        banter.reset();
    }
}

TEST_F(TalkingRound, OutsideTheBucketOrInAnotherLanguageNoLineShows) {
    struct Case {
        bool bucket;
        const char* language;
    };
    // Each case breaks just one condition: English without the bucket, then the bucket with
    // French.
    for (const Case c : {Case{false, "EN"}, Case{true, "FR"}}) {
        SCOPED_TRACE(c.language);
        Run run = Play(c.bucket, c.language);
        if (HasFatalFailure()) return;
        int images = 0;
        for (const Shown& s : run.shown) {
            // Applies to all seats, so every entry has to be an image emote.
            EXPECT_EQ(s.lineId, 0);
            images += s.lineId == 0;
        }
        // Shows that the manager was working, so the absence of lines is not simply the absence of
        // all emotes.
        EXPECT_GT(images, 0);  // the image emotes still show
        // The idle hint must keep its timing even when no banter is shown.
        ExpectIdleHint(run.hintTexts, run.idleStartFrame);
        hints.reset();
        logic.reset();
        emotes.reset();
        banter.reset();
    }
}

}  // namespace
