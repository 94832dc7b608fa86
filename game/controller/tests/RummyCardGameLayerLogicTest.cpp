// The card-game layer of the controller in a game: the goals button that
// wiggles as a deal goes on while enough achievements wait to be claimed, and
// the controller among the notification manager's providers, and the deals a
// goal asks for that this game never deals, and the game as the card-game
// features see it through the controller's card-game interface.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/KVTBackground.h"
#include "game/base/tests/recorders/RecordingDailyChallengesManager.h"
#include "game/base/tests/recorders/RecordingNotificationManager.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/RecordingOnlineSession.h"
#include "meta/achievements/tests/AchievementsTestSupport.h"
#include "player/avatars/TBXCustomizationOptions.h"

namespace {

using AchievementsTest::AState;
using Rummy::Controller::RummyGameLogic;
using TBX::Achievements::TBXAchievementsLibrary;
using TBX::Achievements::TBXAchievementsManager;

class GoalsWiggle : public ControllerTest::ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        for (int id = 1; id <= 4; ++id)
            library->allAchievements.push_back(
                AchievementsTest::WinAchievement("A" + std::to_string(id), id));
        KVT::Common::KVTDictionaryStorage empty;
        achievements.LoadMyData(empty);
    }
    void Claimable(int count) {
        int made = 0;
        for (auto* a : achievements.GetActiveAchievements())
            a->setCurrentAchievementState(made++ < count ? AState::Achieved : AState::InProgress);
    }
    int Wiggles() const {
        return static_cast<int>(
            std::count(ui.calls.begin(), ui.calls.end(), "PlayGoalsButtonWiggleAnimation"));
    }

    KVT::Testing::RecordingProgressionManager progression;
    AchievementsTest::TestCardGameGoalsManager goals;
    std::shared_ptr<TBXAchievementsLibrary> library = std::make_shared<TBXAchievementsLibrary>();
    TBXAchievementsManager achievements{library};
    KVT::Testing::RecordingUIManager ui;
};

TEST_F(GoalsWiggle, ADealWigglesTheGoalsButtonFromThreeAchievementsToClaim) {
    struct Case {
        int claimable;
        bool lifetimeAchievements;
        int wiggles;
    };
    const Case cases[] = {{2, true, 0}, {3, true, 1}, {4, true, 1}, {4, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.claimable) + " to claim, achievements " +
                     (c.lifetimeAchievements ? "on" : "off"));
        ASSERT_EQ(achievements.GetActiveAchievements().size(), 4u);
        Claimable(c.claimable);
        goals.lifetimeAchievements = c.lifetimeAchievements;
        ui.calls.clear();
        RummyGameLogic& game = MakeLogic(7);
        game.DealNewGame();
        ASSERT_NE(game.activeGameModel().currentRound(), nullptr);
        EXPECT_EQ(Wiggles(), c.wiggles);
    }
}

class CardGameLayer : public ControllerTest::ControllerFixture {
protected:
    KVT::Testing::RecordingNotificationManager notifications;
};

TEST_F(CardGameLayer, TheControllerOffersItsNotificationsFromItsFirstUpdateUntilItGoes) {
    auto logic = std::make_unique<RummyGameLogic>(gm, table, nullptr);
    EXPECT_TRUE(notifications.providers.empty());
    logic->DoFirstUpdate();
    logic->DoFirstUpdate();
    ASSERT_EQ(notifications.providers.size(), 1u);
    EXPECT_EQ(notifications.providers.front(), logic.get());
    // A Rummy game in progress asks for no notification of its own.
    EXPECT_TRUE(notifications.providers.front()->GetLocalNotificationsToSchedule().empty());
    logic.reset();
    EXPECT_TRUE(notifications.providers.empty());
}

// A goal's online or tournament game never deals over the game on the table;
// with online play on, the online game is asked of the online manager.
TEST_F(CardGameLayer, AGoalsOnlineOrTournamentGameDealsNothingOverTheTable) {
    using Type = KVT::Common::KVTDealBase::Type;
    struct Case {
        Type type;
        bool online;
        std::vector<std::string> onlineStarts;
    };
    const Case cases[] = {{Type::OnlineGame, false, {}},
                          {Type::OnlineGame, true, {"MPGoal"}},
                          {Type::TimedTourneyGame, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.online ? " online" : ""));
        ControllerTest::RecordingOnlineSession online;
        online.available = c.online;
        online.playing = false;
        RummyGameLogic& game = MakeLogic(7);
        game.DealNewGame();
        const auto* dealt = game.currDeal();
        ASSERT_NE(dealt, nullptr);
        game.DealGameForDealDescription({c.type, ""});
        EXPECT_EQ(game.currDeal(), dealt);
        EXPECT_EQ(online.startLocations, c.onlineStarts);
        logic.reset();
    }
}

TEST_F(CardGameLayer, TheCardGameFeaturesSeeTheSeatsAndTheGameThroughTheController) {
    gm.settings.numberOfPlayersSetting = 3;
    ControllerTest::FakeResults results(table->animations);
    RummyGameLogic& game = MakeLogic(7);
    game.SetResultsPresenter(&results);
    const TBX::Common::TBXIGameLogic& features = game;
    EXPECT_EQ(features.GetCurrentDealBase(), nullptr);
    EXPECT_TRUE(features.GetCurrentDealPlayers().empty());
    game.DealNewGame();
    EXPECT_EQ(features.GetCurrentDealBase(), game.currDeal());
    const auto seats = features.GetCurrentDealPlayers();
    ASSERT_EQ(seats.size(), 3u);
    for (int seat = 0; seat < 3; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(seats[seat]->GetPlayerIndex(), seat);
        EXPECT_EQ(seats[seat]->IsHumanPlayer(), seat == 0);
        EXPECT_EQ(seats[seat]->GetUniqueID(), game.GetPlayer(seat)->bot->GetUniqueID());
        EXPECT_EQ(seats[seat]->GetTotalScore(), 0);
    }
    EXPECT_EQ(features.GetPlayerBotDefinition(), game.playerHintsDefinition);
    // The card-game layer's view of the player's state is the game's own.
    const TBX::Common::TBXGameLogic& layer = game;
    EXPECT_EQ(layer.GetTBXPlayerLogicStateBase(), game.logicState());
    EXPECT_FALSE(features.IsRoundResultsShowing());
    EXPECT_FALSE(features.IsGameResultsShowing());
    results.roundResultsShowing = true;
    EXPECT_TRUE(features.IsRoundResultsShowing());
    EXPECT_FALSE(features.IsGameResultsShowing());
    results.roundResultsShowing = false;
    results.gameResultsShowing = true;
    EXPECT_FALSE(features.IsRoundResultsShowing()) << "the game results are no round results";
    EXPECT_TRUE(features.IsGameResultsShowing());
    game.SetResultsPresenter(nullptr);
}

// A tournament's own look, given or not.
struct TournamentLook : TBX::Common::TBXITournamentTableLook {
    const KVT::Common::KVTCardBackDefinition* TournamentCardBack() const override {
        return defined ? &back : nullptr;
    }
    KVT::Common::KVTBackgroundDefinition* TournamentBackground() const override {
        return defined ? &background : nullptr;
    }
    bool defined = true;
    KVT::Common::KVTCardBackDefinition back;
    mutable KVT::Common::KVTBackgroundDefinition background;
};

// A tournament game shows the tournament's card back and background where it
// defines them; any other game, or a tournament without them, the player's.
TEST_F(CardGameLayer, ATournamentGameShowsTheTournamentsCardBackAndBackground) {
    using Type = KVT::Common::KVTDealBase::Type;
    RummyGameLogic& game = MakeLogic(7);
    game.DealNewGame();
    auto& shown = standIn->world.CreateObject("Background").Add<KVT::Common::KVTBackground>();
    table->SetBackgroundComponent(&shown);
    // Each background has a texture to show (the resources hold them weakly).
    std::vector<std::shared_ptr<Engine::Texture>> felts;
    auto felt = [&](KVT::Common::KVTBackgroundDefinition& d) {
        d.resourceName = "felt" + std::to_string(felts.size());
        felts.push_back(std::make_shared<Engine::Texture>(4, 4));
        standIn->world.GetResources().Add<Engine::Texture>(d.resourceName, felts.back());
    };
    TournamentLook look;
    felt(look.background);
    game.tournamentTableLook = &look;
    struct Case {
        Type type;
        bool defined;
        bool tournamentsOwn;
    };
    const Case cases[] = {{game.currDealBase()->type, true, false},
                          {Type::TimedTourneyGame, true, true},
                          {Type::TimedTourneyGame, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.defined ? " with a look" : ""));
        game.currDealBase()->type = c.type;
        look.defined = c.defined;
        auto given = std::make_shared<KVT::Common::KVTBackgroundDefinition>();
        felt(*given);
        game.ChangeBackground(given);
        EXPECT_EQ(game.CurrentBackground(), given.get()) << "the player's choice is kept";
        EXPECT_EQ(shown.definition(), c.tournamentsOwn ? &look.background : given.get());
        EXPECT_EQ(game.GetCurrentCardBackForPlayfield(),
                  c.tournamentsOwn ? &look.back : game.CurrentCardBack());
    }
    game.tournamentTableLook = nullptr;
    table->SetBackgroundComponent(nullptr);
}

// The daily challenges' fetches, kept unanswered.
struct AskedDays : KVT::Testing::RecordingDailyChallengesManager {
    KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(KVT::System::DateTime day,
                                                            KVT::System::DateTime,
                                                            const OnChallengeLoaded&) override {
        asked.push_back(day.Date());
        return {};
    }
    std::vector<KVT::System::DateTime> asked;
};

class CardGameLayerDaily : public CardGameLayer {
protected:
    KVT::Testing::RecordingUIManager ui;
    AskedDays daily;
};

// The next day's challenge is dealt while it is open; with none open the daily
// screens close and nothing is dealt over the table, the callback hearing false.
TEST_F(CardGameLayerDaily, TheNextDailyChallengeIsDealtOrTheDailyScreensClose) {
    using KVT::System::DateTime;
    RummyGameLogic& game = MakeLogic(7);
    game.DealNewGame();
    const auto* dealt = game.currDeal();
    const DateTime today = KVT::Common::KVTDateTime::Now().Date();
    const DateTime from = today.AddDays(-2);
    std::vector<bool> heard;
    game.DealNextDailyChallenge(from, [&heard](bool d) { heard.push_back(d); });
    EXPECT_EQ(daily.asked, std::vector<DateTime>{from.AddDays(1)});
    EXPECT_TRUE(heard.empty()) << "the deal answers once the challenge has loaded";
    EXPECT_TRUE(std::find(ui.calls.begin(), ui.calls.end(), "DismissDailyChallengesView") ==
                ui.calls.end());
    for (DateTime d = from; d <= today; d = d.AddDays(1))
        daily.archivesData.days[d].status = KVT::Common::KVTDailyChallengeStatus::CompletedOnTime;
    daily.asked.clear();
    game.DealNextDailyChallenge(from, [&heard](bool d) { heard.push_back(d); });
    EXPECT_TRUE(daily.asked.empty());
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(game.currDeal(), dealt) << "no classic game dealt over the table";
    EXPECT_EQ(std::count(ui.calls.begin(), ui.calls.end(), "DismissDailyChallengesView"), 1);
}

// A daily deal whose game is not won yet is only viewed: no trophy, and the
// day's result is not recorded.
TEST_F(CardGameLayerDaily, ADailyGameNotYetWonIsOnlyViewed) {
    RummyGameLogic& game = MakeLogic(7);
    game.DealNewGame();
    ASSERT_FALSE(game.HasGameBeenWon());
    auto* deal = game.currDealBase();
    deal->type = KVT::Common::KVTDealBase::Type::Daily;
    const auto results = game.GetGameWonDailyChallengeResults(deal, nullptr);
    EXPECT_EQ(results.crownEarned, KVT::Common::KVTDailyChallengeStatus::Viewed);
    EXPECT_EQ(results.trophyEarned, KVT::Common::KVTDailyChallengeTrophyType::None);
    EXPECT_TRUE(daily.archivesData.days.empty());
}

// A writer that notes each saveable's prefix.
class PrefixNotingStorage : public KVT::Common::KVTDictionaryStorage {
public:
    void SaveMyDataWithPrefix(KVT::Common::KVTISaveable& object, std::string_view prefix) override {
        saved.emplace_back(&object, std::string(prefix));
        KVTDictionaryStorage::SaveMyDataWithPrefix(object, prefix);
    }
    void LoadMyDataWithPrefix(KVT::Common::KVTISaveable& object, std::string_view prefix) override {
        loaded.emplace_back(&object, std::string(prefix));
        KVTDictionaryStorage::LoadMyDataWithPrefix(object, prefix);
    }
    std::vector<std::pair<KVT::Common::KVTISaveable*, std::string>> saved, loaded;
};

// The customization options load and save under their own prefix, and are
// seen as the card game's options only when they are of that kind.
TEST_F(CardGameLayer, TheCustomizationOptionsAreSavedUnderTheirPrefix) {
    RummyGameLogic& game = MakeLogic(7);
    game.playCustomizationOptions =
        std::make_shared<KVT::Common::KVTCustomizationOptions>(std::filesystem::path{});
    EXPECT_EQ(game.tbxCustomizationOptions(), nullptr);
    auto options = std::make_shared<TBX::Common::TBXCustomizationOptions>();
    game.playCustomizationOptions = options;
    EXPECT_EQ(game.tbxCustomizationOptions(), options.get());
    const std::pair<KVT::Common::KVTISaveable*, std::string> expected{options.get(),
                                                                      "CustomizationDefinitions"};
    PrefixNotingStorage storage;
    game.SaveMyData(storage);
    EXPECT_NE(std::find(storage.saved.begin(), storage.saved.end(), expected), storage.saved.end());
    game.LoadMyData(storage);
    EXPECT_NE(std::find(storage.loaded.begin(), storage.loaded.end(), expected),
              storage.loaded.end());
}

// Two kinds of sub-manager, one behind an interface it implements.
struct AvatarsInterface {
    virtual ~AvatarsInterface() = default;
};
struct Avatars : AvatarsInterface {};
struct Badges {};
template <typename T>
void ThrowAs(void* item) {
    throw static_cast<T*>(item);
}

// The controller finds the game manager's sub-manager by its class or an
// interface of it, and none of a kind the manager does not hold.
TEST_F(CardGameLayer, TheGameManagersSubManagersAreFoundByTheirKind) {
    Badges badges;
    Avatars avatars;
    gm.subManagers = {{&ThrowAs<Badges>, &badges}, {&ThrowAs<Avatars>, &avatars}};
    RummyGameLogic& game = MakeLogic(7);
    EXPECT_EQ(game.GetAvatarManager<Avatars>(), &avatars);
    EXPECT_EQ(game.GetAvatarManager<AvatarsInterface>(), &avatars);
    EXPECT_EQ(game.GetAvatarManager<Badges>(), &badges);
    gm.subManagers.pop_back();
    EXPECT_EQ(game.GetAvatarManager<AvatarsInterface>(), nullptr);
    gm.subManagers.clear();
}

}  // namespace
