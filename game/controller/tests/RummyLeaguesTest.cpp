// Leagues games through a leagues manager double: the ladder's rivals seated
// with their parameters, ranks and the special opponent's mark; the tier's
// deal filters; the starting deal with its forced dealer; rematch tickets;
// the leagues' ad reasons; the result of a finished game and the end of its
// flow; the special opponent's own emote in the table's reactions.
#include <gtest/gtest.h>

#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "engine/render/Texture.h"
#include "foundations/flow/KVTSequenceableAction.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/deals/RummyScriptedDealFile.h"
#include "game/controller/services/RummySpecialOpponentScore.h"
#include "game/controller/table/RummySpecialTournamentViews.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/QuietUIManager.h"
#include "game/controller/tests/leagues/FakeRummyLeaguesManager.h"

using namespace ControllerTest;
using FakeLeaguesManager = LeaguesTest::FakeRummyLeaguesManager;
using BotSource = TBX::Leagues::RequestedBotRequirements::BotSource;

namespace {

// The seats' marks as the HUD was told them.
class RecordingHUD : public Rummy::Controller::RummyIHUDManager {
public:
    void HideAll() override {}
    void SetPlayerActive(int seat, bool on) override { active[seat] = on; }
    bool SetAvatarHighlight(int, bool, bool) override { return false; }
    void SetVisibilityOfInGameplayHUDs(bool, bool) override {}
    void SetSortAndUndoPanelsVisible(bool, bool) override {}
    void RefreshPlayerScores() override {}
    void UpdateGoOutButtonStatus(bool) override {}
    void SetPlayerRank(int seat, int rank) override { ranks[seat] = rank; }
    void SetPlayerAvatarSpecialOpponent(int seat, bool on) override { special[seat] = on; }
    void SetPlayerAvatarPicture(int seat, const std::string& p) override { pictures[seat] = p; }
    void SetPlayerName(int seat, const std::string& n) override { names[seat] = n; }
    std::map<int, bool> active, special;
    std::map<int, int> ranks;
    std::map<int, std::string> pictures, names;
};

std::shared_ptr<const Rummy::Bots::RummyBotParameters> Parameters(const std::string& name) {
    return std::make_shared<const Rummy::Bots::RummyBotParameters>(name);
}

class Leagues : public ControllerFixture {
protected:
    void TearDown() override {
        logic.reset();
        leagues.reset();
        ControllerFixture::TearDown();
    }
    RummyGameLogic& MakeLeaguesLogic(int seats, std::int32_t seed) {
        gm.settings.numberOfPlayersSetting = seats;
        // The instance registers only while no other is alive.
        logic.reset();
        leagues.reset();
        leagues = std::make_unique<FakeLeaguesManager>();
        leagues->SetLadder(seats);
        leagues->rivals = {Parameters("ladder_a"), Parameters("ladder_b")};
        logic = std::make_unique<RummyGameLogic>(gm, table, &hud);
        logic->SetSeedSource([seed] { return seed; });
        logic->SetBotPoolShuffle([](auto&) {});
        logic->DoFirstUpdate();
        return *logic;
    }
    // Successive seeds from `seed` and no bot delays, for games that are played.
    RummyGameLogic& MakePlayingLeaguesLogic(int seats, std::int32_t seed) {
        RummyGameLogic& game = MakeLeaguesLogic(seats, seed);
        game.SetSeedSource([seed]() mutable { return seed++; });
        auto& t = game.gameplayTimingParameters;
        t.botDrawDelay = t.botPlayDelay = t.botDrawRandom = t.botPlayRandom = 0.0f;
        t.botDrawFTUE = t.botPlayFTUE = 0.0f;
        return game;
    }
    std::shared_ptr<Rummy::Controller::RummyDealScriptableObject> StartingDeal(int dealer) {
        std::string error;
        auto script = Rummy::Controller::LoadScriptedDealFile(
            RUMMY_SOURCE_DIR "/assets/tutorial/RummyTutorialDeal.json", &error);
        EXPECT_TRUE(script) << error;
        auto copy = std::make_shared<Rummy::Controller::RummyDealScriptableObject>(*script);
        copy->dealerIndex = dealer;
        return copy;
    }
    std::string BotName(int seat) const { return logic->GetPlayer(seat)->bot->GetBotParamsName(); }
    // Deals a leagues game and plays it to its results, the person by its
    // hint bot, every next round dealt as its results show.
    void PlayLeaguesGameToItsEnd(RummyGameLogic& game, FakeResults& results) {
        game.SetResultsPresenter(&results);
        game.DealNewLeaguesGame();
        int roundsSeen = 0;
        for (int frame = 0; frame < 200000 && results.gameResults == 0; ++frame) {
            if (results.roundResults > roundsSeen) {
                roundsSeen = results.roundResults;
                game.DealNextRound();
                ASSERT_TRUE(game.IsLeaguesDeal());
            }
            PlayPerson(game);
            if (HasFatalFailure()) return;
            Frames(1);
        }
        ASSERT_EQ(results.gameResults, 1);
    }

    RecordingHUD hud;
    std::unique_ptr<FakeLeaguesManager> leagues;
};

TEST_F(Leagues, ALeaguesGameSeatsTheLaddersRivalsWithTheirParametersRanksAndSpecialOpponent) {
    RummyGameLogic& game = MakeLeaguesLogic(4, 41);
    leagues->specialCapability = true;
    leagues->special.seat = 2;
    auto special = std::make_shared<TBX::Leagues::TBXSpecialOpponentLeaguesParticipantDefinition>(
        *leagues->participants[2]->participantDefinition);
    leagues->participants[2]->participantDefinition = special;

    // The leagues bundle holds the rivals' pictures.
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "game_controller_leagues_rivals";
    const fs::path bundle = root / "AssetBundles" / "Android" / "avatars_leagues_classic.bundle";
    fs::create_directories(bundle);
    for (int seat = 1; seat < 4; ++seat)
        ASSERT_TRUE(Engine::Texture(5, 5).SavePng(
            bundle / ("img_avatar_70" + std::to_string(seat) + ".png")));
    struct StreamingAssets {
        fs::path root, before = KVT::Assets::KVTAssetBundleAssetLoader::StreamingAssetsPath();
        ~StreamingAssets() {
            KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(before);
            fs::remove_all(root);
        }
    } folder{root};
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(root);
    TBX::Assets::TBXAssetBundleAssetManager bundles;

    game.DealNewLeaguesGame();
    Frames(6);
    ASSERT_TRUE(game.IsLeaguesDeal());
    EXPECT_EQ(leagues->gamesDealt, 1);
    EXPECT_EQ(leagues->botRequests, std::vector<BotSource>{BotSource::DEFAULT});
    // Two parameter sets for three rivals: the last one serves the rest.
    EXPECT_EQ(BotName(1), "ladder_a");
    EXPECT_EQ(BotName(2), "ladder_b");
    EXPECT_EQ(BotName(3), "ladder_b");
    for (int seat = 1; seat < 4; ++seat) {
        EXPECT_EQ(game.GetPlayer(seat)->bot->GetUniqueID(), 500 + seat);
        const auto picture = game.GetPlayer(seat)->avatar();
        const auto rival = bundles.GetOrCreateSpriteById(
            700 + seat, TBX::Assets::TBXAssetBundleAssetManager::LEAGUES_AVATAR_ASSET_BUNDLE_TYPE);
        ASSERT_TRUE(picture && rival) << seat;
        EXPECT_EQ(picture->GetTexture(), rival->GetTexture()) << seat;
        EXPECT_EQ(hud.pictures[seat], "img_avatar_70" + std::to_string(seat));
        EXPECT_EQ(hud.special[seat], seat == 2) << seat;
    }
    EXPECT_EQ(game.GetPlayer(0)->bot->GetUniqueID(), game.playerHintsDefinition->uniqueID);
    EXPECT_EQ(hud.ranks, (std::map<int, int>{{0, 10}, {1, 11}, {2, 12}, {3, 13}}));
    // The seats carry the participants' names, the person's own at seat 0.
    EXPECT_EQ(hud.names, (std::map<int, std::string>{
                             {0, "YOU"}, {1, "Rival 1"}, {2, "Rival 2"}, {3, "Rival 3"}}));
    EXPECT_FALSE(game.GetCurrentScriptedDeal());  // no starting deal is due

    // In the special opponent's game its reactions use its own emote.
    leagues->special.isSpecialGame = true;
    leagues->special.ownEmotes = {{502, 1299}};
    EXPECT_EQ(game.SpecialOpponentEmoteFor(2, 1010), 1299);
    EXPECT_EQ(game.SpecialOpponentEmoteFor(1, 1010), 1010);
    EXPECT_EQ(leagues->special.rewrites, 1);

    // A later round keeps the ladder's rivals.
    game.DealNextRound();
    EXPECT_TRUE(game.IsLeaguesDeal());
    EXPECT_EQ(BotName(1), "ladder_a");
}

TEST_F(Leagues, ALadderThatDoesNotFitTheGameIsRedrawnAndAMissingRivalKeepsItsPoolBot) {
    RummyGameLogic& game = MakeLeaguesLogic(3, 42);
    leagues->SetLadder(2);
    KVT::Testing::LogCapture log;
    game.DealNewLeaguesGame();
    EXPECT_EQ(leagues->newParticipantDraws, 1);
    EXPECT_EQ(gm.settings.numberOfPlayersSetting, 3);
    EXPECT_EQ(BotName(1), "ladder_a");
    EXPECT_NE(BotName(2), "ladder_b");  // no participant: the pool's bot stays
    EXPECT_NE(log.All().find("had to manually adjust leagues players"), std::string::npos);
    EXPECT_NE(log.All().find("CRITICAL ERROR; leagues player 2 is missing (3) (2)"),
              std::string::npos);
}

TEST_F(Leagues, TheTiersBotLevelPicksTheDealFiltersClampedToTheList) {
    // Each tier's filters can never be met: the finder uses all its rolls,
    // 2, 3 and 4 by tier, so the rolls name the tier that was used.
    auto library = std::make_shared<Rummy::Bots::RummyDealFiltersLibraryObject>(*gm.filters);
    library->leaguesDealsByTier.clear();
    for (int rolls : {2, 3, 4}) {
        auto entry = std::make_shared<Rummy::Bots::RummyDealFiltersObject>();
        entry->filters.emplace();
        entry->filters->maximumRolls = rolls;
        entry->filters->opponentRules.emplace();
        entry->filters->opponentRules->requiresDeadwoodScore = {true, 100};
        entry->filters->opponentRules->requiredDeadwoodScoreMin = 100000;
        library->leaguesDealsByTier.push_back(entry);
    }
    gm.filters = library;
    struct Case {
        std::int32_t level;
        std::size_t rolls;
    };
    for (const Case c : {Case{-1, 2}, Case{1, 3}, Case{7, 4}}) {
        SCOPED_TRACE(c.level);
        KVT::Testing::LogCapture log;
        RummyGameLogic& game = MakeLeaguesLogic(2, 43);
        leagues->botLevel = c.level;
        game.DealNewLeaguesGame();
        EXPECT_EQ(game.dealFinder().lastResult().attemptedDeals.size(), c.rolls);
        EXPECT_TRUE(game.IsLeaguesDeal());
    }
}

TEST_F(Leagues, AStartingDealDealsItsScriptWithItsDealerAndTheTutorialFollows) {
    struct Case {
        int dealer;
        bool forced;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.dealer);
        gm.settings.numberOfPlayersSetting = 4;  // the script's two seats win
        RummyGameLogic& game = MakeLeaguesLogic(2, 44);
        gm.settings.numberOfPlayersSetting = 4;
        leagues->startingDeals = {StartingDeal(c.dealer)};
        leagues->tutorialCompleted = false;
        game.logicState()->currentRoundDealerIndex = 1;  // rotation alone gives seat 0
        game.DealNewLeaguesGame();
        Frames(6);
        ASSERT_EQ(game.GetPlayers().size(), 2u);
        EXPECT_EQ(leagues->nextStartingDeal, 1);
        EXPECT_TRUE(game.IsLeaguesFTUEDeal());
        EXPECT_TRUE(game.IsTutorialDeal());
        EXPECT_TRUE(game.IsScriptedDeal());
        EXPECT_FALSE(game.WillStartFirstTutorialGame());
        EXPECT_EQ(game.logicState()->currentRoundDealerIndex, c.forced ? 1 : 0);
        const auto& round = *game.activeGameModel().currentRound();
        EXPECT_EQ(round.discardStack.allCards.front().ToString(), "Qd");  // the script's up-card
        std::string reason;
        EXPECT_FALSE(game.ShouldShowAdForDeal(*game.currDeal(), false, reason));
        EXPECT_EQ(reason, "TutorialDeal");

        // The next round of the tutorial game: a leagues deal of the tutorial
        // kind whose rivals take the ladder's parameters again.
        game.GetPlayer(1)->bot->SetBotName("changed");
        game.DealNextRound();
        EXPECT_FALSE(game.IsLeaguesFTUEDeal());
        EXPECT_TRUE(game.IsTutorialDeal());
        EXPECT_EQ(BotName(1), "ladder_a");
        EXPECT_EQ(leagues->botRequests.back(), BotSource::DEFAULT);
    }
}

// A game a restore link started deals its first round without the intro;
// the end of that deal lifts the mark, so its next round has its intro.
TEST_F(Leagues, AGameARestoreStartedSkipsItsDealIntroUntilItsFirstDealEnds) {
    RummyGameLogic& game = MakeLeaguesLogic(2, 48);
    leagues->dealIntroDisabledByRestore = true;
    game.DealNewLeaguesGame();
    Frames(6);
    EXPECT_TRUE(table->animations.versusShown.empty());
    EXPECT_EQ(table->animations.dealers.size(), 1u);
    EXPECT_EQ(game.gameState(), Rummy::Controller::RummyGameLogic::State::Normal);
    EXPECT_EQ(leagues->dealsFinished, 1);
    EXPECT_FALSE(leagues->dealIntroDisabledByRestore);

    game.DealNextRound();
    Frames(6);
    EXPECT_EQ(table->animations.versusShown.size(), 1u);
}

TEST_F(Leagues, AFreeRematchTicketMarksTheGameAndReplacesTheSavedGame) {
    RummyGameLogic& game = MakeLeaguesLogic(2, 45);
    leagues->rematch.freeTicket = true;
    game.DealNewLeaguesGame();
    EXPECT_FALSE(game.logicState()->isCurrentGameRematch);  // the capability is off
    leagues->rematchCapability = true;
    game.DealNewLeaguesGame();
    EXPECT_TRUE(game.logicState()->isCurrentGameRematch);
    game.DealNewGame();
    EXPECT_FALSE(game.logicState()->isCurrentGameRematch);  // a relaxed game is no rematch

    // A relaxed deal owes no rematch emote.
    leagues->rematch.needsToEmote = true;
    game.DealNextRound();
    EXPECT_FALSE(leagues->rematch.needsToEmote);

    // At start-up a waiting ticket drops the saved game for a new leagues game.
    Frames(6);
    auto saved = game.CreateSerializedDataFromCurrentState();
    ASSERT_TRUE(game.ResumeGameFromSerializedData(saved));
    EXPECT_EQ(leagues->gamesStarted, 1);
    EXPECT_FALSE(game.IsGameInProgress());
}

TEST_F(Leagues, TheLeaguesDeclineAdsWithTheirReasons) {
    struct Case {
        std::string declined;
        bool tutorialCompleted;
        std::string reason;
    };
    for (const Case& c : {Case{"RematchTicket", true, "RematchTicket"},
                          Case{"SpecialOpponentTicket", false, "SpecialOpponentTicket"},
                          Case{"", false, "TutorialNotCompleted"}}) {
        SCOPED_TRACE(c.reason);
        RummyGameLogic& game = MakeLeaguesLogic(2, 46);
        game.DealNewLeaguesGame();
        leagues->adDeclineReason = c.declined;
        leagues->tutorialCompleted = c.tutorialCompleted;
        std::string reason;
        EXPECT_FALSE(game.ShouldShowAdForDeal(*game.currDeal(), false, reason));
        EXPECT_EQ(reason, c.reason);
    }
    // Leagues that decline nothing leave the decision to the pacing rules.
    RummyGameLogic& game = MakeLeaguesLogic(2, 46);
    game.DealNewLeaguesGame();
    std::string reason;
    game.ShouldShowAdForDeal(*game.currDeal(), false, reason);
    EXPECT_NE(reason, "TutorialNotCompleted");
}

TEST_F(Leagues, AFinishedLeaguesGameReportsItsResultAndTheLeaguesTakeOverItsEnd) {
    RummyGameLogic& game = MakePlayingLeaguesLogic(2, 47);
    FakeResults results(table->animations);
    PlayLeaguesGameToItsEnd(game, results);
    if (HasFatalFailure()) return;
    const bool won = game.activeGameModel().HasGameBeenWonBySpecificPlayer(0);
    EXPECT_EQ(leagues->results, std::vector<std::string>{won ? "won" : "lost"});
    EXPECT_TRUE(leagues->pendingLeaguesGameResults());
    const auto rated =
        std::find_if(analytics->events.begin(), analytics->events.end(),
                     [](const auto& e) { return e.parameters.contains("league_rating"); });
    ASSERT_NE(rated, analytics->events.end());
    EXPECT_EQ(rated->parameters.at("league_rating"),
              std::to_string(100 - 10 * game.GetHumanPlayerGamePlacement()));

    leagues->hubTakesOver = true;
    EXPECT_TRUE(game.CheckForEndGamePrompts());
    const int dealsBefore = table->dealsAdded;
    game.OnEndGameFlowFinished();
    EXPECT_EQ(leagues->endFlowsFinished, 1);
    ASSERT_EQ(leagues->processedTotals.size(), 1u);
    EXPECT_EQ(leagues->processedTotals[0][0], game.GetPlayer(0)->GetTotalScore());
    EXPECT_EQ(table->dealsAdded, dealsBefore);  // no relaxed game follows
}

// The card-game layer's own steps answer for the Rummy controller: called at
// that layer, the leagues hold a finished leagues game's end while their hub
// opens soon, and the report card's step joins a completed game's steps.
TEST_F(Leagues, TheCardGameLayerHoldsALeaguesGamesEndAndAddsTheReportCardStep) {
    RummyGameLogic& game = MakePlayingLeaguesLogic(2, 47);
    auto highlights = std::make_shared<KVT::Sequences::KVTSequenceableAction>(
        [](std::function<void()> done) { done(); }, nullptr, false, false);
    int asked = 0;
    game.reportCardHighlightsStep = [&] {
        ++asked;
        return highlights;
    };
    TBX::Common::TBXGameLogic& layer = game;
    const auto featureSteps = [&layer] {
        return layer.TBXGameLogic::GetFeaturesWinningSequences({});
    };
    game.DealNewLeaguesGame();
    EXPECT_TRUE(featureSteps().empty()) << "a game being played";
    EXPECT_EQ(asked, 0);
    FakeResults results(table->animations);
    PlayLeaguesGameToItsEnd(game, results);
    if (HasFatalFailure()) return;
    const auto steps = featureSteps();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), highlights), 1);
    leagues->hubTakesOver = true;
    EXPECT_TRUE(layer.TBXGameLogic::CheckForEndGamePrompts());
    leagues->hubTakesOver = false;
    EXPECT_FALSE(layer.TBXGameLogic::CheckForEndGamePrompts());
    game.reportCardHighlightsStep = {};
}

TEST_F(Leagues, TheSpecialOpponentIsBeatenWhenThePersonsTotalReachesItsOwn) {
    RummyGameLogic& game = MakePlayingLeaguesLogic(2, 53);
    auto special = std::make_shared<TBX::Leagues::TBXSpecialOpponentLeaguesParticipantDefinition>(
        *leagues->participants[1]->participantDefinition);
    leagues->participants[1]->participantDefinition = special;
    FakeResults results(table->animations);
    PlayLeaguesGameToItsEnd(game, results);
    if (HasFatalFailure()) return;
    const int person = game.GetPlayer(0)->GetTotalScore();
    const int opponent = game.GetPlayer(1)->GetTotalScore();
    ASSERT_NE(person, opponent);
    const auto isSpecial = [this](std::int32_t id) {
        const auto definition = leagues->FindParticipantDefinitionFromConfig(id);
        return TBX::Leagues::IsSpecialOpponentDefinition(definition.get());
    };
    using Rummy::Controller::RummySpecialOpponentScore;
    EXPECT_EQ(RummySpecialOpponentScore::DidPersonDefeatSpecialOpponent(game, isSpecial),
              person >= opponent);
    // Without a special opponent among the seats there is nobody to lose to.
    leagues->participants[1]->participantDefinition =
        std::make_shared<TBX::Leagues::TBXLeaguesParticipantDefinition>(*special);
    EXPECT_TRUE(RummySpecialOpponentScore::DidPersonDefeatSpecialOpponent(game, isSpecial));
}

TEST_F(Leagues, WithLeaguesUnavailableALeaguesGameTakesTheRelaxedPath) {
    RummyGameLogic& game = MakeLeaguesLogic(3, 48);
    leagues->available = false;
    leagues->startingDeals = {StartingDeal(1)};
    game.DealNewLeaguesGame();
    EXPECT_TRUE(game.IsLeaguesDeal());
    EXPECT_FALSE(game.IsLeaguesFTUEDeal());
    EXPECT_NE(BotName(1), "ladder_a");
    EXPECT_EQ(leagues->gamesDealt, 0);
    EXPECT_FALSE(game.DoesCurrentDealSupportLeaguesPoints());
    EXPECT_TRUE(game.WillStartFirstTutorialGame());
    EXPECT_EQ(hud.active, (std::map<int, bool>{{0, true}, {1, true}, {2, true}, {3, false}}));
    // No names under the seats outside the ladder.
    for (const auto& [seat, name] : hud.names) EXPECT_EQ(name, "") << seat;
    EXPECT_EQ(hud.names.size(), 4u);
}

}  // namespace

namespace {

// The tutorial and tournament views: each remembers its callbacks until the
// test closes it; `shows` false makes every view unavailable.
class RecordingViews : public Rummy::Controller::RummySpecialTournamentViews {
public:
    bool ShowTutorialView(int, bool, bool worldCup, std::function<void()> closed) override {
        opened.push_back(worldCup ? "worldcup-tutorial" : "tutorial");
        return Keep(std::move(closed));
    }
    bool ShowWorldCupFTUEPopupView(int, bool, std::function<void()> closed) override {
        opened.push_back("worldcup-pages");
        return Keep(std::move(closed));
    }
    bool ShowWorldCupAvatarPicker(std::function<void()> saved) override {
        opened.push_back("flag-picker");
        return Keep(std::move(saved));
    }
    bool ShowWorldCupVSView(std::function<void()> idle, std::function<void()> done) override {
        opened.push_back("versus");
        if (shows) idle();
        return Keep(std::move(done));
    }
    bool ShowWorldCupVictoryView(std::function<void()> done) override {
        opened.push_back("victory");
        return Keep(std::move(done));
    }
    std::string GetCurrentAvatarId() const override { return "flag_fr"; }
    std::string GetWorldCupOpponentFlagId() const override { return "flag_br"; }
    // Closes the view shown last.
    void Close() {
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done();
    }
    bool Keep(std::function<void()> done) {
        if (shows) pending = std::move(done);
        return shows;
    }
    bool shows = true;
    std::vector<std::string> opened;
    std::function<void()> pending;
};

class SpecialTournament : public Leagues {
protected:
    std::vector<std::string> Popups() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->events) {
            if (e.name != "PopupShown" && e.name != "PopupClicked") continue;
            const auto name = e.parameters.find("parameter_popup_name");
            const auto option = e.parameters.find("parameter_popup_option");
            out.push_back(e.name + " " + (name != e.parameters.end() ? name->second : "") +
                          (option != e.parameters.end() && !option->second.empty()
                               ? " " + option->second
                               : ""));
        }
        return out;
    }
    RecordingViews views;
};

TEST_F(SpecialTournament,
       AFirstStartShowsTheHowToPlayPagesAfterASecondAndClosingThemStartsTheTutorial) {
    RummyGameLogic& game = MakeLeaguesLogic(2, 51);
    game.SetSpecialTournamentViews(&views);
    leagues->startingDeals = {StartingDeal(1)};
    ASSERT_TRUE(game.ShowFTUEOnStartupIfNeeded());
    EXPECT_TRUE(game.waitingForHowToPlayToShow);
    Frames(45);
    EXPECT_TRUE(views.opened.empty());
    Frames(10);
    EXPECT_FALSE(game.waitingForHowToPlayToShow);
    EXPECT_EQ(views.opened, std::vector<std::string>{"tutorial"});
    EXPECT_TRUE(game.isStartupFtueCurrentlyVisible());
    EXPECT_EQ(leagues->gamesStarted, 0);
    views.Close();
    EXPECT_EQ(leagues->gamesStarted, 1);
    EXPECT_FALSE(game.isStartupFtueCurrentlyVisible());
    std::vector<std::string> names;
    for (const auto& e : analytics->events) names.push_back(e.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "HowToPlayFirstRunHid"), names.end());

    // Nothing is owed once the starting deals are dealt.
    leagues->nextStartingDeal = 1;
    EXPECT_FALSE(game.ShowFTUEOnStartupIfNeeded());
}

// The tournament's start clears the screen: every view, the progression and
// both cross-promotion trays (the results screen's and the toolbar's).
TEST_F(SpecialTournament, ItsStartClosesTheViewsTheProgressionAndEveryCrossPromotionTray) {
    struct TrayUI : ControllerTest::QuietUIManager {
        void CloseToolbarCrossPromoTray() override { ++toolbarTrayCloses; }
        int toolbarTrayCloses = 0;
    } controllerUI;
    KVT::Testing::RecordingUIManager ui;
    RummyGameLogic& game = MakeLeaguesLogic(2, 52);
    game.SetSpecialTournamentViews(&views);
    game.SetUIManager(&controllerUI);
    game.StartWorldCupFlow();
    for (const char* call :
         {"DismissAllViewsImmediately", "HideProgressionView", "CloseResultsScreenCrossPromoTray"})
        EXPECT_NE(std::find(ui.calls.begin(), ui.calls.end(), call), ui.calls.end()) << call;
    EXPECT_EQ(controllerUI.toolbarTrayCloses, 1);
    game.SetUIManager(nullptr);
}

TEST_F(SpecialTournament, ItsPagesAndFlagPickerLeadToANoviceGameWithTheVersusViewFirst) {
    RummyGameLogic& game = MakeLeaguesLogic(2, 52);
    game.SetSpecialTournamentViews(&views);
    game.StartWorldCupFlow();
    EXPECT_EQ(leagues->newParticipantDraws, 1);
    views.Close();  // the pages
    EXPECT_EQ(views.opened, (std::vector<std::string>{"worldcup-pages", "flag-picker"}));
    EXPECT_EQ(leagues->gamesStarted, 0);
    views.Close();  // a flag is saved
    EXPECT_EQ(leagues->gamesStarted, 1);

    // The leagues start the tournament's game: novice rivals, and the
    // versus view holds the first deal back until it is done.
    game.DealNewLeaguesGame();
    EXPECT_TRUE(game.score()->isWorldCupGame);
    EXPECT_EQ(leagues->botRequests.front(), BotSource::FORCE_NOVICE);
    Frames(6);
    EXPECT_EQ(views.opened.back(), "versus");
    EXPECT_TRUE(table->animations.dealers.empty());
    views.Close();
    Frames(6);
    EXPECT_EQ(table->animations.dealers.size(), 1u);
    EXPECT_EQ(Popups(),
              (std::vector<std::string>{
                  "PopupShown WorldCup_Tutorial", "PopupClicked WorldCup_Tutorial",
                  "PopupShown WorldCup_FlagPicker", "PopupClicked WorldCup_FlagPicker flag_fr",
                  "PopupShown WorldCup_VS", "PopupClicked WorldCup_VS flag_br"}));
}

// The tournament's game played to its end, the person by its hint bot, the
// versus view closed as it shows: the person's win shows the victory view,
// and the end steps (the game results at their end) wait for it.
TEST_F(SpecialTournament, AWonTournamentGameShowsItsVictoryViewBeforeItsEndSteps) {
    for (const bool shows : {true, false}) {
        SCOPED_TRACE(shows ? "with its view" : "without its view");
        RummyGameLogic& game = MakePlayingLeaguesLogic(2, 62);
        views = RecordingViews();
        game.SetSpecialTournamentViews(&views);
        game.StartWorldCupFlow();
        views.Close();  // the pages
        views.Close();  // a flag is saved
        views.shows = shows;
        FakeResults results(table->animations);
        game.SetResultsPresenter(&results);
        game.DealNewLeaguesGame();
        ASSERT_TRUE(game.score()->isWorldCupGame);
        int roundsSeen = 0;
        for (int frame = 0; frame < 200000 && results.gameResults == 0; ++frame) {
            if (views.pending && views.opened.back() == "versus") views.Close();
            if (views.pending && views.opened.back() == "victory") break;
            // The person's hint bot plays too weakly to win against these
            // rivals: once the game's last round is scored, the person's
            // total is made the best, so that the game is the person's.
            auto& model = game.activeGameModel();
            if (game.isRunningRummyScoringFlow && model.HasGameBeenWon()) {
                auto& person = model.GetPlayerScore(0);
                auto& rival = model.GetPlayerScore(1);
                if (person.totalScore <= rival.totalScore)
                    std::swap(person.totalScore, rival.totalScore);
            }
            if (results.roundResults > roundsSeen) {
                roundsSeen = results.roundResults;
                game.DealNextRound();
            }
            PlayPerson(game);
            if (HasFatalFailure()) return;
            Frames(1);
        }
        ASSERT_TRUE(game.IsGameCompleted());
        ASSERT_EQ(game.GetHumanPlayerGamePlacement(), 0);
        EXPECT_EQ(views.opened.back(), "victory");
        if (shows) {
            // The end steps wait for the view.
            Frames(400);
            EXPECT_EQ(results.gameResults, 0);
            views.Close();
            for (int i = 0; i < 2000 && results.gameResults == 0; ++i) Frames(1);
            const auto popups = Popups();
            EXPECT_EQ(std::count(popups.begin(), popups.end(), "PopupShown WorldCup_Victory"), 1);
            EXPECT_EQ(std::count(popups.begin(), popups.end(), "PopupClicked WorldCup_Victory"), 1);
        }
        EXPECT_EQ(results.gameResults, 1);
        logic.reset();
    }
}

TEST_F(SpecialTournament, ViewsThatCannotShowAreSkipped) {
    RummyGameLogic& game = MakeLeaguesLogic(2, 53);
    views.shows = false;
    game.SetSpecialTournamentViews(&views);
    game.StartWorldCupFlow();
    EXPECT_EQ(leagues->gamesStarted, 1);
    game.DealNewLeaguesGame();
    Frames(6);
    EXPECT_EQ(table->animations.dealers.size(), 1u);
    EXPECT_TRUE(Popups().empty());
}

}  // namespace

namespace {

TEST_F(Leagues, AStartingDealsQueuesLeadTheRivalsDeckSearchAndDiscards) {
    RummyGameLogic& game = MakePlayingLeaguesLogic(2, 54);
    auto script = StartingDeal(1);
    script->rivalOneSearchQueue = "TH";
    script->rivalOneDiscardQueue = "KC";
    script->rivalOneDiscardsQueueFirst = true;
    leagues->startingDeals = {script};
    game.DealNewLeaguesGame();
    Frames(6);
    ASSERT_TRUE(game.IsScriptedDeal());
    const auto& stock = game.activeGameModel().currentRound()->drawStack.allCards;
    const auto search = game.ScriptedDeckSearchInput(1);
    ASSERT_TRUE(search);
    ASSERT_TRUE(search->inputCards);
    EXPECT_EQ(search->inputCards->front().ToString(), "Th");
    EXPECT_EQ(search->moveType, Rummy::Model::RummyModelConsts::MOVE_DECK_SEARCH);
    EXPECT_EQ(stock[static_cast<std::size_t>(search->cardPosition)].ToString(), "Th");
    EXPECT_FALSE(game.ScriptedDeckSearchInput(0));  // the person's seat has no queue here

    // The rival's first turn ends with the queued discard.
    bool rivalPlayed = false;
    for (int frame = 0; frame < 2000 && !rivalPlayed; ++frame) {
        const auto* round = game.activeGameModel().currentRound();
        ASSERT_NE(round, nullptr);
        if (round->GetCurrentTurnPlayerIndex() == 1) rivalPlayed = true;
        PlayPerson(game);
        if (HasFatalFailure()) return;
        Frames(1);
    }
    ASSERT_TRUE(rivalPlayed);
    for (int frame = 0; frame < 2000; ++frame) {
        const auto* round = game.activeGameModel().currentRound();
        if (round->GetCurrentTurnPlayerIndex() == 0 || round->IsRoundOver()) break;
        Frames(1);
    }
    EXPECT_EQ(game.activeGameModel().currentRound()->discardStack.GetTopCard()->ToString(), "Kc");
}

}  // namespace
