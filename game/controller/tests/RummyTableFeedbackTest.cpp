// What the person hears and sees around the table beyond the cards: the
// sounds of sorting and table plays, the automatic-sorting prompt after
// refused moves, the toolbar and header through the deal, and the suit
// labels of the card face.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/RummyAudioManager.h"
#include "engine/audio/SilentAudioBackend.h"
#include "game/base/services/KVTResourceDefinitions.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/RecordingFirstTimePopups.h"
#include "game/model/rummy/RummyModelActionMoveLayoff.h"
#include "game/model/rummy/RummyModelActionMoveNewMeld.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"

using namespace ControllerTest;
using Rummy::Controller::RummyIUIManager;
using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyModelInput;
using Suit = KVT::Common::KVTCard::Suit;

namespace {

// Every hook named here plays clips named after it: "<hook>_<entry>.wav".
constexpr const char* kHooks[][2] = {
    {"deadwoodSortNoneToSuitSound", "1"},
    {"deadwoodSortNoneToNumericSound", "1"},
    {"deadwoodSortFewToSuitSounds", "2"},
    {"deadwoodSortFewToNumericSounds", "2"},
    {"deadwoodSortManyToSuitSounds", "2"},
    {"deadwoodSortManyToNumericSounds", "2"},
    {"layoffCardHitsTableSounds", "2"},
    {"layoffButtonPressedSounds", "2"},
    {"opponentMeldOf3HitTableSounds", "1"},
    {"opponentMeldOf4To5HitTableSounds", "1"},
    {"opponentMeldOf6PlusHitTableSounds", "1"},
    {"flingCardSounds", "1"},
    {"dropCardSound", "1"},
    {"undoSound", "1"},
    {"playerHighlightSound", "1"},
    {"opponentHighlightSound", "1"},
    {"goodRummyHandPopupShow", "1"},
    {"goodrummyHandPopupOKButtonPressed", "1"},
    {"finalResultsPlacementSounds", "2"},
    {"playerMeldButtonPressed", "1"},
    {"playerMeldHitTableSounds", "1"},
    {"lastCardIsPartOfMeldPlayed", "1"},
    {"lastCardIsPartOfMeldHitTable", "1"},
};

// Runs the controller's sounds through a real audio manager whose silent backend keeps a list of
// the clips it played. The hook definitions and their files are made up for each test from the
// table above, so a clip's name tells which hook played and which of its entries was chosen.
class Sounds : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        // The silent backend plays only files that exist (empty ones do).
        folder = std::filesystem::temp_directory_path() /
                 ("rummy-controller-sounds-" + std::to_string(::getpid()));
        // The process id in the name keeps test programs that run side by side from deleting each
        // other's clips.
        std::filesystem::create_directories(folder);
        // The definitions are written by hand as JSON. Only the "game" section gets hooks; the
        // other three sections are present but empty.
        std::string json = R"({"framework": {}, "cardGame": {}, "game": {)";
        for (const auto& [name, count] : kHooks) {
            // The text ends in an opening brace only before the first hook. After a hook it ends
            // in a closing brace, so each later hook is preceded by a comma.
            if (json.back() != '{') json += ',';
            json += '"' + std::string(name) + R"(": {"clips": [)";
            // The count is text because the table holds pairs of strings. A count of "2" gives the
            // entries 0 and 1, so layoffButtonPressedSounds gets layoffButtonPressedSounds_0.wav
            // and layoffButtonPressedSounds_1.wav.
            for (int i = 0; i < std::stoi(count); ++i) {
                const std::string file = std::string(name) + '_' + std::to_string(i) + ".wav";
                // The stream is a temporary that closes at the end of the statement, so the file
                // is on disk before the hooks are loaded from the folder.
                std::ofstream(folder / file).put('\0');
                json += (i ? ",\"" : "\"") + file + '"';
            }
            json += "]}";
        }
        json += R"(}, "scoring": {}})";
        auto hooks = std::make_unique<Rummy::Audio::RummyAudioHooks>();
        std::string error;
        ASSERT_TRUE(hooks->Load(json, folder.string(), error)) << error;
        auto silent = std::make_unique<Engine::Audio::SilentAudioBackend>();
        // The plain pointer is taken before the backend is moved into the audio manager, which
        // owns it from then on. It may be used only while the audio manager lives.
        backend = silent.get();
        audio =
            std::make_unique<Rummy::Audio::RummyAudioManager>(std::move(silent), std::move(hooks));
    }
    void TearDown() override {
        // The audio manager goes before its clips are deleted. From here on the backend pointer
        // must not be used, as the backend went with its owner.
        audio.reset();
        std::filesystem::remove_all(folder);
        ControllerFixture::TearDown();
    }
    // The clips played since the last call, without their folder.
    std::vector<std::string> Played() {
        // The backend keeps its whole history, and `seen` marks how much of it was already handed
        // out. With 2 clips seen and 5 in the history this returns entries 2, 3 and 4 and moves
        // the mark to 5; a second call straight after returns nothing. Tests also call it just to
        // drop the sounds so far.
        std::vector<std::string> names;
        for (std::size_t i = seen; i < backend->Played().size(); ++i)
            names.push_back(std::filesystem::path(backend->Played()[i].path).filename().string());
        seen = backend->Played().size();
        return names;
    }
    Engine::Audio::SilentAudioBackend* backend = nullptr;
    std::unique_ptr<Rummy::Audio::RummyAudioManager> audio;
    std::size_t seen = 0;
    std::filesystem::path folder;
};

TEST_F(Sounds, ASortSoundsByTheCardsItMovedAndTheOrder) {
    RummyGameLogic& game = MakeLogic(5);
    // The cases mark out the three groups: 0 cards moved is none, 1 and 3 are few, 4 and 12 are
    // many, so the limit lies between 3 and 4. Each group has one hook for sorting by suit and one
    // for sorting by number.
    struct Case {
        bool bySuit;
        int moved;
        std::string hook;
    } cases[] = {
        {true, 0, "deadwoodSortNoneToSuitSound"},  {false, 0, "deadwoodSortNoneToNumericSound"},
        {true, 1, "deadwoodSortFewToSuitSounds"},  {false, 3, "deadwoodSortFewToNumericSounds"},
        {true, 4, "deadwoodSortManyToSuitSounds"}, {false, 12, "deadwoodSortManyToNumericSounds"}};
    for (const auto& c : cases) {
        game.PlayDeadwoodSortMethodChangedSound(c.bySuit, c.moved);
        const auto played = Played();
        ASSERT_EQ(played.size(), 1u) << c.hook;
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // The underscore ends the hook's name, and either of its clips is accepted.
        EXPECT_EQ(played[0].rfind(c.hook + "_", 0), 0u) << played[0];
    }
}

TEST_F(Sounds, TheGoRummyExplanationShowsItsPopupWithItsSoundAndClosesWithItsOK) {
    RummyGameLogic& game = MakeLogic(5);
    RecordingFirstTimePopups popups;
    game.SetFirstTimePopups(&popups);
    int closed = 0;
    game.ShowGoRummyFTUEPopup([&] { ++closed; });
    EXPECT_TRUE(game.goRummyExplanationPromptShown);
    EXPECT_EQ(popups.shown, std::vector<std::string>{"goRummyFTUEViewPath"});
    EXPECT_EQ(Played(), std::vector<std::string>{"goodRummyHandPopupShow_0.wav"});
    EXPECT_EQ(closed, 0);  // the popup waits for its OK
    ASSERT_EQ(popups.closers.size(), 1u);
    // Running the stored closer plays the person's tap on OK: it makes the button's sound and then
    // lets the caller's callback run.
    popups.closers[0]();
    EXPECT_EQ(Played(), std::vector<std::string>{"goodrummyHandPopupOKButtonPressed_0.wav"});
    EXPECT_EQ(closed, 1);

    // A popup that cannot show plays nothing, and the caller goes on at once.
    game.goRummyExplanationPromptShown = false;
    popups.canShow = false;
    game.ShowGoRummyFTUEPopup([&] { ++closed; });
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(Played().empty());
    // The flag is set even though the popup could not show. The settings explanation behaves
    // differently: its flag stays unset until its popup has really appeared.
    EXPECT_TRUE(game.goRummyExplanationPromptShown);
    game.SetFirstTimePopups(nullptr);
}

// A turn resumed under the loading screen: the explanation and its sound wait
// for the screen to go (nothing would be seen or heard under it), then come
// up together on the next frame.
TEST_F(Sounds, TheGoRummyExplanationWaitsForTheLoadingScreenWithItsSound) {
    RummyGameLogic& game = MakeLogic(5);
    RecordingFirstTimePopups popups;
    popups.loadingScreenShowing = true;
    game.SetFirstTimePopups(&popups);
    int closed = 0;
    game.ShowGoRummyFTUEPopup([&] { ++closed; });
    // Several frames pass, so the wait has to hold from frame to frame and not merely put the
    // popup off until the next one.
    Frames(5);
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_TRUE(Played().empty());
    popups.loadingScreenShowing = false;
    Frames(1);
    EXPECT_EQ(popups.shown, std::vector<std::string>{"goRummyFTUEViewPath"});
    EXPECT_EQ(Played(), std::vector<std::string>{"goodRummyHandPopupShow_0.wav"});
    ASSERT_EQ(popups.closers.size(), 1u);
    popups.closers[0]();
    EXPECT_EQ(closed, 1);
    // The wait must end once the popup has been shown; if it went on, these frames would bring up
    // a second one.
    Frames(2);
    EXPECT_EQ(popups.shown.size(), 1u) << "shown once";
    game.SetFirstTimePopups(nullptr);
}

// Only the placement sound the game results will play is loaded at the game's
// end: the winner's for a first place, the other one otherwise.
TEST_F(Sounds, TheGamesEndLoadsThePlacementSoundOfThePersonsPlace) {
    // The fixed seed decides the course of the game, and so the person's place. The checks below
    // handle either outcome, so another seed would not need other expectations.
    RummyGameLogic& game = MakeWholeGameLogic(2, 1, 1021);
    FakeResults results(table->animations);
    game.SetResultsPresenter(&results);
    game.DealNewGame();
    int roundsSeen = 0;
    std::vector<std::string> loadedBeforeTheEnd;
    // The frame limit only ends a game that gets stuck; normally the loop stops when the game
    // results are presented.
    for (int frame = 0; frame < 200000 && results.gameResults == 0; ++frame) {
        // The presenter's count rises once for each round's results, and the remembered count
        // makes sure that the next round is dealt once for each of them, not on every frame in
        // between.
        if (results.roundResults > roundsSeen) {
            roundsSeen = results.roundResults;
            game.DealNextRound();
        }
        // The list is overwritten on each frame while the game is still open, so after the loop it
        // holds what was loaded just before the game was completed.
        if (!game.IsGameCompleted()) loadedBeforeTheEnd = backend->LoadedPaths();
        PlayPerson(game);
        // A fatal assertion inside a helper returns from that helper only, so the test has to look
        // for it and stop here itself.
        if (HasFatalFailure()) return;
        Frames(1);
    }
    ASSERT_EQ(results.gameResults, 1);
    auto loaded = [](const std::vector<std::string>& paths, const std::string& clip) {
        return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) {
            // The backend lists whole paths, so only the file name is compared; the folder differs
            // from one test process to the next.
            return std::filesystem::path(p).filename() == clip;
        });
    };
    // Places count from 0, so place 0 is the winner and takes entry 0 of the hook. Every other
    // place takes entry 1.
    const bool first = game.GetHumanPlayerGamePlacement() == 0;
    const std::string wanted =
        first ? "finalResultsPlacementSounds_0.wav" : "finalResultsPlacementSounds_1.wav";
    const std::string other =
        first ? "finalResultsPlacementSounds_1.wav" : "finalResultsPlacementSounds_0.wav";
    EXPECT_FALSE(loaded(loadedBeforeTheEnd, wanted));
    EXPECT_TRUE(loaded(backend->LoadedPaths(), wanted));
    EXPECT_FALSE(loaded(backend->LoadedPaths(), other));
}

TEST_F(Sounds, LandingsClimbThroughThePersonsLayoffsAndCountABotsCards) {
    RummyGameLogic& game = MakeLogic(5);
    game.DealNewGame();
    Frames(8);
    RummyPlayer& person = *game.GetPlayer(0);
    RummyPlayer& bot = *game.GetPlayer(1);
    Rummy::Model::RummyModelActionMoveLayoff layoff;
    layoff.cards = RummyCardList{RummyCard::Get(5, 1, 0)};
    // Three lay-offs in a turn: entries 0, 1 and then the last of two.
    std::vector<std::string> landings;
    for (int i = 0; i < 3; ++i) {
        // Each landing moves on to the next entry for as long as there is one. With two clips, the
        // counts 0, 1 and 2 before the landing choose the entries 0, 1 and 1.
        game.PlayLayoffOrMeldCardsHittingTableSound(person, layoff, false, true);
        for (const auto& p : Played()) landings.push_back(p);
    }
    EXPECT_EQ(landings, (std::vector<std::string>{"layoffCardHitsTableSounds_0.wav",
                                                  "layoffCardHitsTableSounds_1.wav",
                                                  "layoffCardHitsTableSounds_1.wav"}));
    // The count itself is not held at the last clip: it reaches 3 although the hook has only two
    // entries.
    EXPECT_EQ(game.countPlayerCardLayoffThisTurn, 3);
    // A bot's single card lands silently; its melds by their size.
    layoff.player = 1;
    game.PlayLayoffOrMeldCardsHittingTableSound(bot, layoff, false, false);
    EXPECT_TRUE(Played().empty());
    Rummy::Model::RummyModelActionMoveNewMeld meld;
    meld.player = 1;
    // The sizes 3, 5 and 6 fall into the three groups of the hooks: exactly three cards, four to
    // five, and six or more. 5 and 6 are the two sides of the upper limit.
    for (auto [count, hook] : {std::pair{3, "opponentMeldOf3HitTableSounds_0.wav"},
                               std::pair{5, "opponentMeldOf4To5HitTableSounds_0.wav"},
                               std::pair{6, "opponentMeldOf6PlusHitTableSounds_0.wav"}}) {
        // The same move is used for each size, so its cards are cleared first; otherwise the
        // second size would hold 3 + 5 = 8 cards and sound as the largest group.
        meld.cards.clear();
        for (int rank = 1; rank <= count; ++rank) meld.cards.push_back(RummyCard::Get(rank, 3, 0));
        game.PlayLayoffOrMeldCardsHittingTableSound(bot, meld, false, false);
        EXPECT_EQ(Played(), std::vector<std::string>{hook});
    }
}

// The person's table play sounds as a meld or a lay-off by its number of
// cards, and only a single last card sounds as the hand's last card.
TEST_F(Sounds, ThePersonsPlaySoundsByItsCardsAndOnlyASingleLastCardAsTheLast) {
    // The number of cards decides between meld and lay-off sounds, not the kind of action: two
    // cards laid off at once sound as a meld. The last-card sounds need both an emptied hand and a
    // single card, so a meld of three that empties the hand does not get them.
    struct Case {
        const char* name;
        bool layoffAction;
        int cards;
        bool emptiesHand;
        bool meldSounds, lastCardSounds;
    } cases[] = {
        {"a meld that empties the hand", false, 3, true, true, false},
        {"a single card laid off last", true, 1, true, false, true},
        {"a single card laid off", true, 1, false, false, false},
        {"two cards laid off at once", true, 2, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RummyGameLogic& game = MakeLogic(5);
        game.DealNewGame();
        Frames(8);
        // Drops the sounds of the deal, so that what is heard below belongs to the play alone.
        Played();
        auto* round = game.activeGameModel().currentRound();
        ASSERT_NE(round, nullptr);
        // The hand is emptied directly in the model, before the play is handled, because the play
        // is passed straight to the controller and does not go through the round, which would
        // otherwise take the cards out.
        if (c.emptiesHand) round->hands[0].allCards.clear();
        Rummy::Model::RummyModelActionMoveLayoff layoff;
        Rummy::Model::RummyModelActionMoveNewMeld meld;
        // The two moves are different types, so one branch is cast to their common base to give
        // the expression a single type. The result is a reference: what is set through `play`
        // lands in the chosen move itself, not in a copy.
        Rummy::Model::RummyModelActionMoveTable& play =
            c.layoffAction ? static_cast<Rummy::Model::RummyModelActionMoveTable&>(layoff) : meld;
        play.player = 0;
        play.toStackIdx = 6;
        // The ranks run upwards from 2, one for each card of the case, so a case of 3 cards gets
        // the ranks 2, 3 and 4.
        for (int rank = 2; rank < 2 + c.cards; ++rank)
            play.cards.push_back(RummyCard::Get(rank, 1, 0));
        bool done = false;
        game.HandlePlayMeldOrLayoff(play, [&done] { done = true; });
        Frames(2);
        // The caller waits for this callback before it goes on, so it has to arrive for every kind
        // of play, whichever sounds go with it.
        EXPECT_TRUE(done);
        const std::vector<std::string> heard = Played();
        // Counts the clips of one hook whichever entry was chosen, so the checks below also fail
        // when a sound plays twice.
        auto heardOf = [&heard](const std::string& hook) {
            return std::count_if(heard.begin(), heard.end(), [&hook](const std::string& clip) {
                return clip.rfind(hook + "_", 0) == 0;
            });
        };
        EXPECT_EQ(heardOf("playerMeldButtonPressed"), c.meldSounds ? 1 : 0);
        EXPECT_EQ(heardOf("playerMeldHitTableSounds"), c.meldSounds ? 1 : 0);
        EXPECT_EQ(heardOf("layoffButtonPressedSounds"), c.meldSounds ? 0 : 1);
        EXPECT_EQ(heardOf("layoffCardHitsTableSounds"), c.meldSounds ? 0 : 1);
        EXPECT_EQ(heardOf("lastCardIsPartOfMeldPlayed"), c.lastCardSounds ? 1 : 0);
        EXPECT_EQ(heardOf("lastCardIsPartOfMeldHitTable"), c.lastCardSounds ? 1 : 0);
        logic.reset();
    }
}

TEST_F(Sounds, TheCardMoveSoundIsADropWhileThePersonDrags) {
    RummyGameLogic& game = MakeLogic(5);
    game.PlayCardMoveSound();
    EXPECT_EQ(Played(), std::vector<std::string>{"flingCardSounds_0.wav"});
    // The question is asked at the moment of the sound, so replacing this function is enough to
    // change the next one; the controller is not told of a drag in any other way here.
    game.isDraggingCardGroup = [] { return true; };
    game.PlayCardMoveSound();
    EXPECT_EQ(Played(), std::vector<std::string>{"dropCardSound_0.wav"});
}

// A HUD whose seats light up as told and say when that changed; it keeps
// the sort button's labels and the person's idle wiggles.
class LightingHUD : public Rummy::Controller::RummyIHUDManager {
public:
    void HideAll() override {}
    void SetPlayerActive(int, bool) override {}
    // The answer is true only when the seat's light really changed. The controller's chime depends
    // on it: lighting a seat that is already lit makes no sound.
    bool SetAvatarHighlight(int seat, bool on, bool) override {
        const bool changed = lit[static_cast<std::size_t>(seat)] != on;
        lit[static_cast<std::size_t>(seat)] = on;
        return changed;
    }
    void SetVisibilityOfInGameplayHUDs(bool, bool) override {}
    void SetSortAndUndoPanelsVisible(bool, bool) override {}
    void RefreshPlayerScores() override {}
    void UpdateGoOutButtonStatus(bool) override {}
    void PlayFirstTurnIdleAnimation(int seat) override { wiggles.push_back(seat); }
    // Darkens the seat without reporting a change, so this way of putting out a light gives the
    // controller nothing to chime for.
    void ResetIsContainerHighlighting(int seat) override {
        lit[static_cast<std::size_t>(seat)] = false;
    }
    void SetSortButtonText(bool bySuit) override { sortLabels.push_back(bySuit); }
    std::array<bool, 4> lit{};
    std::vector<int> wiggles;
    std::vector<bool> sortLabels;
};

// Emotes that are on or off, and a menu opened or not.
class SwitchedEmotes : public ControllerTest::QuietEmotes {
public:
    bool AreEmotesEnabled() const override { return enabled; }
    bool HasOpenedEmoteMenu() const override { return opened; }
    bool enabled = false, opened = false;
};

TEST_F(Sounds, TheIdlePulseLightsThePersonAgainWithItsChimeUntilTheEmoteMenuIsKnown) {
    // The pulse is left out in just one of the four cases, when emotes are on and the person has
    // already opened their menu. The wiggle needs emotes that are on and a menu not yet opened;
    // with emotes off, the light pulses without it.
    struct Case {
        bool emotesOn, menuOpened;
        bool pulses, wiggles;
    } cases[] = {{false, false, true, false},
                 {false, true, true, false},
                 {true, false, true, true},
                 {true, true, false, false}};
    for (const auto& c : cases) {
        LightingHUD hud;
        SwitchedEmotes emotes;
        emotes.enabled = c.emotesOn;
        emotes.opened = c.menuOpened;
        // The controller is made directly because this test needs its own HUD in it. The first
        // update that follows is then up to the test as well.
        logic = std::make_unique<RummyGameLogic>(gm, table, &hud);
        logic->DoFirstUpdate();
        logic->SetReactionServices(nullptr, &emotes);
        // Lighting this seat as it stands would report no change. The pulse has to chime all the
        // same, and has to leave the seat lit.
        hud.lit[0] = true;  // the person's turn: already lit
        Played();
        logic->PulseAppUserAvatarAndWiggleEmoteBubble();
        const auto played = Played();
        if (c.pulses) {
            EXPECT_EQ(played, std::vector<std::string>{"playerHighlightSound_0.wav"});
            EXPECT_TRUE(hud.lit[0]);
        } else {
            EXPECT_TRUE(played.empty());
        }
        EXPECT_EQ(hud.wiggles, c.wiggles ? std::vector<int>{0} : std::vector<int>{})
            << c.emotesOn << c.menuOpened;
        // The HUD and the emotes belong to this pass of the loop, and the controller points to
        // both, so it goes before they do.
        logic.reset();
    }
}

TEST_F(Sounds, EverySeatGoesDarkWithoutAChimeAndEachSideHasItsPerCardDelay) {
    LightingHUD hud;
    // One seat starts dark among lit ones, so the reset is tried on both states and must leave all
    // four dark.
    hud.lit = {true, true, false, true};
    logic = std::make_unique<RummyGameLogic>(gm, table, &hud);
    logic->DoFirstUpdate();
    logic->ResetAllPlayersAvatarHighlighting(true);
    EXPECT_EQ(hud.lit, (std::array<bool, 4>{}));
    EXPECT_TRUE(Played().empty());
    auto& t = logic->gameplayTimingParameters;
    // The two delays differ, so a mix-up of the person's side with the opponents' would show.
    t.userAdditionalCardDelayMoveTime = 0.1f;
    t.opponentAdditionalCardDelayMoveTime = 0.3f;
    EXPECT_FLOAT_EQ(logic->GetCardAdditionalDelayMoveTime(true), 0.1f);
    EXPECT_FLOAT_EQ(logic->GetCardAdditionalDelayMoveTime(false), 0.3f);
    logic.reset();
}

TEST_F(Sounds, EverySortSetsTheSortButtonsLabelAndOnlyASortOutsideTheDealSounds) {
    LightingHUD hud;
    logic = std::make_unique<RummyGameLogic>(gm, table, &hud);
    // A controller made by hand needs its seed and its order of bots set here, before the deal,
    // for the deal to be the same on every run.
    logic->SetSeedSource([] { return 5; });
    logic->SetBotPoolShuffle([](auto&) {});
    logic->DoFirstUpdate();
    logic->DealNewGame();
    const auto dealt = Played();
    EXPECT_TRUE(std::none_of(dealt.begin(), dealt.end(), [](const std::string& p) {
        return p.rfind("deadwoodSort", 0) == 0;
    })) << "a sort during the deal is silent";
    // The silent sort during the deal still sets the label once, to sorting by number.
    EXPECT_EQ(hud.sortLabels, std::vector<bool>{false});
    // The setting is changed first because the sort takes its order from it; the call itself does
    // not name one.
    gm.settings.isSortingBySuit = true;
    logic->SortHandBasedOnCurrentSuitSetting(true, true, false);
    EXPECT_EQ(hud.sortLabels, (std::vector<bool>{false, true}));
    const auto sorted = Played();
    ASSERT_EQ(sorted.size(), 1u);
    EXPECT_EQ(sorted[0].rfind("deadwoodSortNoneToSuitSound", 0), 0u) << "the stand-in moves none";
    logic.reset();
}

TEST_F(Sounds, ASeatNewlyLitChimesThePersonsOrTheOpponentsWay) {
    LightingHUD hud;
    logic = std::make_unique<RummyGameLogic>(gm, table, &hud);
    logic->DoFirstUpdate();
    logic->SetAvatarsHighlightingToSpecificPlayerIndex(1, true);
    EXPECT_EQ(Played(), std::vector<std::string>{"opponentHighlightSound_0.wav"});
    logic->SetAvatarsHighlightingToSpecificPlayerIndex(1, true);
    EXPECT_TRUE(Played().empty()) << "already lit";
    // This lights seat 0 for the first time, so the silence comes from the missing animation and
    // not from an unchanged light.
    logic->SetAvatarsHighlightingToSpecificPlayerIndex(0, false);
    EXPECT_TRUE(Played().empty()) << "not animated";
    // Seat 0 is still lit from the call above, so it can chime on the next line only if the index
    // -1, which names no seat, has put its light out.
    logic->SetAvatarsHighlightingToSpecificPlayerIndex(-1, true);
    logic->SetAvatarsHighlightingToSpecificPlayerIndex(0, true);
    EXPECT_EQ(Played(), std::vector<std::string>{"playerHighlightSound_0.wav"});
    logic.reset();
}

// The UI manager's side as the controller drives it.
class RecordingUI : public RummyIUIManager {
public:
    // The decision is left to a function that each test can replace. By default it refuses, so the
    // prompt stays away from tests that are not about it.
    bool CanShowAutomaticSortingPrompt() const override { return canShowPrompt(); }
    void ShowAutomaticSortingMessageBox() override { ++promptsShown; }
    void SetToolBarButtonInteraction(ToolbarButton button, bool allow) override {
        toolbar[button] = allow;
    }
    void SetHeaderButtonInteraction(bool allow) override { header = allow; }
    // Only buttons already in the map are changed; a button that was never set on its own is not
    // added. A test that wants to see this call take effect must put a button in first.
    void SetAllToolBarButtonsInteraction(bool allow) override {
        for (auto& [button, on] : toolbar) on = allow;
    }
    void SetHeaderDealTypeButtonInteraction(bool allow) override { dealType = allow; }
    void UpdateToolbarUndoButtonInteractionForCurrentGameState() override { ++undoUpdates; }
    void ShowToolbarForCurrentGameAndAppUserHasControl() override {}
    void HandleUIForNewRound() override { ++newRounds; }
    void ShowDealBasedToolbarButtons() override { ++dealBasedButtonUpdates; }
    void CloseToolbarCrossPromoTray() override { ++crossPromoTrayCloses; }
    bool IsToolbarCrossPromoTrayOpen() const override { return false; }
    void UnDimVictorySequence(bool) override {}
    void BringGoalsAndProgressionBarToFront() override { ++broughtToFront; }
    // The starts are counted apart from the present state, so a test can tell a glow that was
    // stopped from one that never began, and notice a second start.
    void StartPlayButtonGlow() override {
        ++playButtonGlows;
        playButtonGlowing = true;
    }
    void StopPlayButtonGlow() override { playButtonGlowing = false; }
    void StopLastCardInHandVFXIfPossible() override { ++lastCardEffectStops; }
    void StopJokerSwapInHandVFXIfPossible() override { ++jokerSwapEffectStops; }

    std::function<bool()> canShowPrompt = [] { return false; };
    int dealBasedButtonUpdates = 0;
    int crossPromoTrayCloses = 0;
    int broughtToFront = 0;
    int playButtonGlows = 0;
    bool playButtonGlowing = false;
    int lastCardEffectStops = 0;
    int jokerSwapEffectStops = 0;
    int promptsShown = 0;
    std::map<ToolbarButton, bool> toolbar;
    bool header = false;
    bool dealType = true;
    int undoUpdates = 0;
    int newRounds = 0;
};

// The UI manager outlives the controller, which the fixture's tear-down
// destroys (its clean-up still talks to the UI).
class Prompts : public ControllerFixture {
protected:
    // A whole two-player game with the fixture's UI manager, its rounds'
    // results shown by `results`, its first deal under way.
    RummyGameLogic& DealAWholeGame(FakeResults& results) {
        // The presenter and the UI manager are both in place before the deal, because the deal
        // already talks to the UI: it locks the toolbar and may offer the sorting prompt.
        RummyGameLogic& game = MakeWholeGameLogic(2, 1, 21);
        game.SetResultsPresenter(&results);
        game.SetUIManager(&ui);
        game.DealNewGame();
        return game;
    }
    RecordingUI ui;
};

TEST_F(Prompts, TheDealLocksTheHeaderAndToolbarAndItsEndFreesThem) {
    RummyGameLogic& game = MakeLogic(7);
    game.SetUIManager(&ui);
    // The header and Hint start out open, so finding them shut right after the deal shows that the
    // deal shut them.
    ui.header = true;
    ui.toolbar[RummyIUIManager::ToolbarButton::Hint] = true;
    game.DealNewGame();
    // The deal's cards are still on their way.
    EXPECT_FALSE(ui.header);
    EXPECT_FALSE(ui.toolbar[RummyIUIManager::ToolbarButton::Hint]);
    EXPECT_FALSE(ui.toolbar[RummyIUIManager::ToolbarButton::Settings]);
    EXPECT_EQ(ui.dealBasedButtonUpdates, 1) << "the toolbar shows the new deal's buttons";
    Frames(8);
    EXPECT_TRUE(ui.header);
    for (auto b : {RummyIUIManager::ToolbarButton::Hint, RummyIUIManager::ToolbarButton::Settings,
                   RummyIUIManager::ToolbarButton::Play, RummyIUIManager::ToolbarButton::Goals})
        EXPECT_TRUE(ui.toolbar[b]) << static_cast<int>(b);
    EXPECT_GE(ui.undoUpdates, 2);
    EXPECT_EQ(ui.newRounds, 1) << "the deal went on once: one new round for the UI";
}

TEST_F(Prompts, TheScoringOfARoundLocksTheToolbarAndTheDealTypeUntilTheGameIsWon) {
    FakeResults results(table->animations);
    RummyGameLogic& game = DealAWholeGame(results);
    ASSERT_TRUE(PlayUntilTheScoring(game));
    // The loop goes through the buttons set during the deal and the play; whichever they are, none
    // may take touches once the scoring has begun.
    for (const auto& [button, on] : ui.toolbar) EXPECT_FALSE(on) << static_cast<int>(button);
    // After a round that does not win the game the deal-type button stays shut; it is open at this
    // point only if the game has been won.
    EXPECT_EQ(ui.dealType, game.HasGameBeenWon());
    // The results presenter is local and goes at the end of this test, before the tear-down
    // destroys the controller, so its pointer is taken back here.
    game.SetResultsPresenter(nullptr);
}

// A game given up leaves the toolbar for a new game: the menus and Play take
// touches, Hint does not, the table's effects stop, the deal-type button is
// shut and Play glows.
TEST_F(Prompts, AGameGivenUpLeavesTheToolbarForANewGameWithPlayGlowing) {
    RummyGameLogic& game = MakeLogic(7);
    game.SetUIManager(&ui);
    game.DealNewGame();
    Frames(8);
    // With the map emptied, the comparison below sees only the buttons that the forfeit itself
    // sets. One button too many would fail it just like a missing one.
    ui.toolbar.clear();
    // Opened by hand, so that the check for a shut button shows a change made by the forfeit.
    ui.dealType = true;
    game.OnGameForfeited();
    using B = RummyIUIManager::ToolbarButton;
    EXPECT_EQ(ui.toolbar, (std::map<B, bool>{{B::Settings, true},
                                             {B::MoreGames, true},
                                             {B::Goals, true},
                                             {B::Play, true},
                                             {B::Hint, false}}));
    EXPECT_GE(ui.dealBasedButtonUpdates, 1);
    EXPECT_GE(ui.lastCardEffectStops, 1);
    EXPECT_GE(ui.jokerSwapEffectStops, 1);
    EXPECT_FALSE(ui.dealType);
    EXPECT_EQ(ui.playButtonGlows, 1);
}

// The game that follows stops the glow that invited it, before its cards go out.
TEST_F(Prompts, ANewDealStopsThePlayButtonsGlow) {
    RummyGameLogic& game = MakeLogic(7);
    game.SetUIManager(&ui);
    game.DealNewGame();
    Frames(8);
    game.OnGameForfeited();
    ASSERT_TRUE(ui.playButtonGlowing);
    game.DealNewGame();
    EXPECT_FALSE(ui.playButtonGlowing);
    // The new deal only stops the glow. The count of starts stays at the one from the forfeit.
    EXPECT_EQ(ui.playButtonGlows, 1);
}

// The scoring of a round closes the toolbar's cross-promotion tray.
TEST_F(Prompts, TheScoringOfARoundClosesTheToolbarsCrossPromotionTray) {
    FakeResults results(table->animations);
    RummyGameLogic& game = DealAWholeGame(results);
    ASSERT_TRUE(PlayUntilTheScoring(game));
    EXPECT_EQ(ui.crossPromoTrayCloses, 1);
    game.SetResultsPresenter(nullptr);
}

TEST_F(Prompts, RefusedMovesOfThePersonOfferTheSortingPromptWhenTheUIAllowsIt) {
    RummyGameLogic& game = MakeLogic(7);
    game.SetUIManager(&ui);
    // As the UI manager decides for a player below level 30.
    ui.canShowPrompt = [&game] { return game.invalidMovesThisTurn > 2; };
    game.DealNewGame();
    Frames(8);
    auto* round = game.activeGameModel().currentRound();
    ASSERT_EQ(round->GetWaitingForInputPlayerIndex(), 0);
    // The round must be waiting for a draw at this point; this is what makes the discard below a
    // refused move.
    ASSERT_TRUE(round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDraw)));
    // A discard while the round waits for the draw.
    auto discard = std::make_shared<RummyModelInput>(
        RummyCardList{round->hands[0].allCards.front()}, 0, 5, 0, 0);
    // Each refusal raises the count before the UI is asked. After the first two the count is 1 and
    // then 2, which is not above 2; the third makes it 3, and the prompt appears.
    EXPECT_FALSE(game.HandleReceivedInput(discard, 0));
    EXPECT_FALSE(game.HandleReceivedInput(discard, 0));
    EXPECT_EQ(ui.promptsShown, 0);
    EXPECT_FALSE(game.HandleReceivedInput(discard, 0));
    EXPECT_EQ(ui.promptsShown, 1);
    // An accepted move starts the count again.
    EXPECT_TRUE(
        game.HandleReceivedInput(std::make_shared<RummyModelInput>(
                                     RummyCardList{*round->drawStack.GetTopCard()}, 4, 0, 0, 0),
                                 0));
    // The accepted draw puts the count back to 0, so it would take three more refusals to bring up
    // the prompt again.
    EXPECT_EQ(game.invalidMovesThisTurn, 0);
}

// A player the UI judges ready for automatic sorting (level 30 and above) is
// offered it as a game's first round is dealt, and not again at its later
// rounds.
TEST_F(Prompts, TheSortingPromptIsOfferedAsAGamesFirstRoundIsDealtOnly) {
    FakeResults results(table->animations);
    // Set before the deal, because the offer is made while the first round is being dealt.
    ui.canShowPrompt = [] { return true; };
    RummyGameLogic& game = DealAWholeGame(results);
    EXPECT_EQ(ui.promptsShown, 1);
    ASSERT_TRUE(PlayUntilTheScoring(game));
    // The scoring has begun but the round's results come some frames later; the limit keeps a
    // presentation that never ends from holding up the test.
    for (int frame = 0; frame < 200 && results.roundResults == 0; ++frame) Frames(1);
    ASSERT_EQ(results.roundResults, 1);
    // The game must still be open after its first round, or there would be no later round to deal
    // and the check below would say nothing.
    ASSERT_FALSE(game.IsGameCompleted());
    game.DealNextRound();
    ASSERT_EQ(game.activeGameModel().numberOfRounds(), 2);
    // The UI would still allow the prompt, so the unchanged count comes from the controller, which
    // does not offer it at the second round.
    EXPECT_EQ(ui.promptsShown, 1);
    game.SetResultsPresenter(nullptr);
}

TEST_F(Prompts, SuitLabelsFollowTheCardFacesColours) {
    RummyGameLogic& game = MakeLogic(7);
    auto face = std::make_shared<KVT::Common::KVTCardFaceDefinition>();
    game.currentCardFace = face;
    // The outline decides the form of the label: with it, the tag names a sprite set for two or
    // four colours and gives no colour; without it, the tag carries the suit's colour as a code.
    // In both forms the card face decides between two and four colours.
    struct Case {
        bool fourColour;
        bool outline;
        Suit suit;
        std::string label;
    } cases[] = {
        {false, false, Suit::Hearts, "<sprite name=\"Hearts\" color=#FF0016>"},
        {false, true, Suit::Spades, "<sprite=\"FontSuits2Color\" name=\"Spades\">"},
        {true, false, Suit::Spades, "<sprite name=\"Spades\" color=#323232>"},
        {true, false, Suit::Diamonds, "<sprite name=\"Diamonds\" color=#0056F7>"},
        {true, true, Suit::Clubs, "<sprite=\"FontSuits4Color\" name=\"Clubs\">"},
    };
    for (const auto& c : cases) {
        // The controller shares this face object, so changing it in place is enough for the next
        // label; the face does not have to be set again.
        face->is4ColorCardFace = c.fourColour;
        EXPECT_EQ(game.FormatSuitToLabel(c.suit, c.outline), c.label);
    }
    game.currentCardFace = nullptr;
    // Without a card face there is still a label. The outline argument is left to its default
    // here, which gives the form that carries a colour code.
    EXPECT_EQ(game.FormatSuitToLabel(Suit::Clubs), "<sprite name=\"Clubs\" color=#050606>");
}

}  // namespace
