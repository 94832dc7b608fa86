// The leagues hub on the game's templates: the screen table, opening from a
// menu (one hub, refreshed rather than stacked), the leaderboard's rows and
// geometry, the next-game panel's states and play step, the back key and
// the dismissal.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include "competition/dynamicevents/TBXDynamicEventAvatarRewardElement.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesHubAvatarView.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardLineItemView.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardListView.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesHubPlayerTierView.h"
#include "competition/leagues/screens/tests/LeaguesScreensFixture.h"
#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "content/assets/tests/TestImages.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/time/KVTDateTime.h"
#include "meta/rewards/TBXAvatarTrophyReward.h"
#include "meta/rewards/TBXUnlockableRewardsManager.h"
#include "ui/controls/help/KVTFTUEHelpController.h"

namespace LeaguesScreensTest {
namespace {

using KVT::UI::KVTLayout;
using TBX::Leagues::TBXLeaguesHubLeaderboardLineItemView;

int Count(const KVT::Platform::RecordingAnalyticsManager& analytics, const std::string& name) {
    return static_cast<int>(std::count_if(analytics.events.begin(), analytics.events.end(),
                                          [&](const auto& e) { return e.name == name; }));
}

TEST(LeaguesScreenTable, TheFooterListGivesTheTemplateOfTheLayout) {
    ScreensFixture f;
    KVTLayout portrait, landscape, none;
    portrait.orientation = KVTLayout::LayoutOrientations::Portrait;
    landscape.orientation = KVTLayout::LayoutOrientations::Landscape;
    auto p = f.table.GetHubFooterForLayout(f.world.GetResources(), portrait);
    auto l = f.table.GetHubFooterForLayout(f.world.GetResources(), landscape);
    ASSERT_TRUE(p && l);
    EXPECT_NE(p, l);
    EXPECT_TRUE(f.table.isMiniLeaguesHubAssetNull()) << "the game has no mini hub";
    TBX::UI::TBXLeaguesLazyLoadingDefinitions empty;
    EXPECT_EQ(empty.GetLeaguesHubControllerPrefab(f.world.GetResources()), nullptr);
    EXPECT_EQ(empty.GetHubFooterForLayout(f.world.GetResources(), portrait), nullptr);
}

TEST(LeaguesHub, OpensFromTheMenuOnceAndARepeatedOpeningRefreshesIt) {
    ScreensFixture f;
    f.screens->ShowLeaguesHubUI();
    auto* hub = f.Hub();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(f.screens->IsShowingHub());
    f.screens->ShowLeaguesHubUI();
    EXPECT_EQ(f.Hub(), hub) << "no second hub is stacked";
    EXPECT_EQ(f.ui->GetTopDisplayedView(), hub);
    EXPECT_EQ(Count(f.analytics, "LeaguesHubShow"), 2);
    f.Run(0.5f);
    auto& shown = f.Shown();
    auto* list = shown.leaderboard.Get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(static_cast<int>(list->GetAllLines().size()),
              f.leagues->NUM_PARTICIPANTS_IN_LEAGUE_TIER());
    auto* user = list->GetLeaderboardPlayer();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->avatarName->GetText(), "YOU");
    EXPECT_EQ(user->rankNumberLabel->GetText(),
              std::to_string(f.leagues->GetHumanPlayerParticipantData()->currentRankInTier) + ".");
    auto* panel = shown.GetLeaguesHubNextGameView();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->StatusText(), "Your next game is ready");
    EXPECT_FALSE(panel->IsWaiting());
    EXPECT_EQ(shown.playerTier->leagueTierLabel->GetText(), "Tier 0");
    f.Render("hub_menu_portrait");
}

TEST(LeaguesHub, TheLandscapeLayoutShowsItsOwnPanel) {
    ScreensFixture f(1280, 720);
    f.screens->ShowLeaguesHubUI();
    f.Run(0.5f);
    auto& shown = f.Shown();
    EXPECT_EQ(shown.layoutType().orientation, KVTLayout::LayoutOrientations::Landscape);
    auto* panel = shown.GetLeaguesHubNextGameView();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->layoutType().orientation, KVTLayout::LayoutOrientations::Landscape);
    EXPECT_EQ(panel->StatusText(), "Your next game is ready");
    f.Render("hub_menu_landscape");
}

// A rotation of the hub opened from a menu shows a help popup that has
// become due; a change of size alone changes nothing.
TEST(LeaguesHub, ARotationShowsTheDueHelpPopup) {
    ScreensFixture f;
    f.screens->ShowLeaguesHubUI();
    f.Run(0.5f);
    f.leagues->autoShowLeaguesInfoPopup = true;
    f.Hub()->HandleScreenSizeChanged(f.Shown().layoutType());
    EXPECT_EQ(f.world.FindComponent<KVT::UI::KVTFTUEHelpController>(), nullptr);
    KVTLayout landscape = f.Shown().layoutType();
    landscape.orientation = KVTLayout::LayoutOrientations::Landscape;
    f.Hub()->HandleScreenSizeChanged(landscape);
    EXPECT_EQ(f.Shown().layoutType().orientation, KVTLayout::LayoutOrientations::Landscape);
    EXPECT_NE(f.world.FindComponent<KVT::UI::KVTFTUEHelpController>(), nullptr);
    EXPECT_FALSE(f.leagues->autoShowLeaguesInfoPopup);
}

// Each layout the hub does not display is placed where its presentation
// ends, so a rotation shows it in place.
TEST(LeaguesHub, TheLayoutsNotShownStandAtTheirPresentedPlace) {
    ScreensFixture f;
    f.screens->ShowLeaguesHubUI();
    f.Run(1.0f);
    auto* hub = f.Hub();
    auto* shown = hub->currentlyDisplayedElement;
    TBX::Leagues::TBXLeaguesHubElements* hidden = nullptr;
    hub->ForEachLayout([&](TBX::Leagues::TBXLeaguesHubElements& e) {
        if (&e != shown) hidden = &e;
    });
    ASSERT_TRUE(hidden && hidden->GetPresentationTarget() && shown->GetPresentationTarget());
    auto& moved = hidden->GetPresentationTarget()->GetTransform();
    moved.SetLocalPosition(Engine::Vector3(0.0f, -3000.0f, 0.0f));
    hub->ViewWillBeShown();
    const auto at = moved.LocalPosition();
    const auto expected = shown->GetPresentationTarget()->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, expected.x);
    EXPECT_FLOAT_EQ(at.y, expected.y);
}

TEST(LeaguesHub, RowsStandOneGapApartFromTheBottomByRank) {
    ScreensFixture f;
    f.screens->ShowLeaguesHubUI();
    auto* list = f.Shown().leaderboard.Get();
    const float gap = list->spaceBetweenListItemParticipants;
    for (auto* row : list->GetAllLines()) {
        const int below = f.leagues->NUM_PARTICIPANTS_IN_LEAGUE_TIER() - row->GetRank();
        EXPECT_FLOAT_EQ(row->GetItemViewPosition(), gap + below * (row->GetHeight() + gap))
            << "rank " << row->GetRank();
    }
    EXPECT_FLOAT_EQ(list->ContentHeight(),
                    gap + list->GetAllLines().size() * (list->GetAllLines()[0]->GetHeight() + gap));
}

// One notch of the mouse wheel moves the leaderboard by three rows, in both
// orientations, as it moves the settings list.
TEST(LeaguesHub, AWheelNotchScrollsTheLeaderboardByThreeRows) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        ScreensFixture f(width, height);
        f.screens->ShowLeaguesHubUI();
        auto* list = f.Shown().leaderboard.Get();
        ASSERT_NE(list->scrollRect.Get(), nullptr);
        const float pitch =
            list->GetAllLines()[0]->GetHeight() + list->spaceBetweenListItemParticipants;
        EXPECT_FLOAT_EQ(list->scrollRect->ScrollSensitivity(), 3 * pitch) << width;
    }
}

// Scrolled to either end, the leaderboard shows whole rows: none is cut at
// the viewport's top or bottom edge, in either orientation; the top edge's
// pixels show the list's backing, not half a row.
TEST(LeaguesHub, ScrolledToEitherEndTheLeaderboardShowsNoCutRow) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        SCOPED_TRACE(width);
        ScreensFixture f(width, height);
        f.screens->ShowLeaguesHubUI();
        f.Run(3.0f);
        auto* list = f.Shown().leaderboard.Get();
        const auto* viewport = list->scrollRect->Viewport();
        ASSERT_NE(viewport, nullptr);
        for (const float end : {0.0f, 1.0f}) {
            list->scrollRect->SetVerticalNormalizedPosition(end);
            list->scrollRect->StopMovement();
            const auto frame = f.Render("hub_scrolled_" + std::to_string(width) + "_" +
                                        std::to_string(static_cast<int>(end)));
            const auto view = viewport->GetWorldCorners();
            for (const auto* row : list->GetAllLines()) {
                const auto r = Engine::UI::RectTransform::Of(row->GetObject())->GetWorldCorners();
                const bool inside = r[0].y >= view[0].y - 0.5f && r[2].y <= view[2].y + 0.5f;
                const bool outside = r[0].y >= view[2].y - 0.5f || r[2].y <= view[0].y + 0.5f;
                EXPECT_TRUE(inside || outside) << "rank " << row->GetRank() << " at end " << end;
            }
            // Just under the viewport's top edge, across the rows' middle.
            const auto* firstRow = list->GetAllLines().front();
            const auto rowCorners =
                Engine::UI::RectTransform::Of(firstRow->GetObject())->GetWorldCorners();
            // World units are pixels from the screen's centre.
            const int x = width / 2 + static_cast<int>((rowCorners[0].x + rowCorners[2].x) / 2);
            const int y = height / 2 - static_cast<int>(view[2].y) + 2;
            const Engine::Color32 seen = frame.GetPixel(x, y);
            EXPECT_LT(seen.r + seen.g + seen.b, 3 * 128)
                << "a row's light face under the top edge at end " << end;
        }
    }
}

// The hub fills the screen in both orientations: shown, it tells the view
// stack that it covers what lies below, so the table stops drawing under it
// (the view stack's visibility pass reports nothing below as visible).
TEST(LeaguesHub, ShownItCoversTheScreenSoNothingBelowItDraws) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        ScreensFixture f(width, height);
        EXPECT_TRUE(f.ui->CheckForUIVisibility()) << width;
        f.screens->ShowLeaguesHubUI();
        f.Run(1.0f);
        auto* hub = f.Hub();
        ASSERT_NE(hub, nullptr);
        EXPECT_TRUE(hub->IsCovering()) << width;
        EXPECT_FALSE(f.ui->CheckForUIVisibility()) << width;
    }
}

TEST(LeaguesHub, BeforeTheRankAnimationRowsStandInTheirOldOrder) {
    ScreensFixture f;
    f.screens->ShowLeaguesHubUI();
    auto* list = f.Shown().leaderboard.Get();
    auto* user = list->GetLeaderboardPlayer();
    const int n = static_cast<int>(list->GetAllLines().size());
    ASSERT_GE(n, 8);
    // The user climbed from rank 7 to rank 3: the rows now at 4..7 stood one place higher.
    user->tierRank = 3;
    user->previousTierRank = 7;
    int rank = 1;
    for (auto* row : list->GetLeaderboardBots()) {
        if (rank == 3) ++rank;
        row->tierRank = row->previousTierRank = rank++;
    }
    const float h = user->GetHeight() + list->spaceBetweenListItemParticipants;
    const float gap = list->spaceBetweenListItemParticipants;
    const auto at = [&](int r) { return gap + (n - r) * h; };
    EXPECT_FLOAT_EQ(list->GetLeaderboardParticipantHeight(*user, false, false, 0), at(7));
    EXPECT_FLOAT_EQ(list->GetLeaderboardParticipantHeight(*user, true, false, 0), at(3));
    for (auto* row : list->GetLeaderboardBots()) {
        const int r = row->GetRank();
        const int before = (r >= 4 && r <= 7) ? r - 1 : r;
        EXPECT_FLOAT_EQ(list->GetBotPositionBeforeAnimation(*row), at(before)) << "rank " << r;
    }
}

TEST(LeaguesHub, ThePlayStepClosesTheHubThenStartsOrResumes) {
    ScreensFixture f;
    f.screens->ShowLeaguesHubUI();
    f.Run(0.5f);
    auto* panel = f.Shown().GetLeaguesHubNextGameView();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->buttonPlayLabel->GetText(), TBX::Leagues::LeaguesText("PLAY"));
    panel->buttonPlay->onClick.Invoke();
    EXPECT_EQ(f.leagues->gamesStarted, 1);
    f.Run(1.0f);
    EXPECT_EQ(f.Hub(), nullptr) << "the dismissed hub is forgotten";
    EXPECT_FALSE(f.screens->IsShowingHub());
}

// Closing the hub unloads the leagues avatars it loaded and has every seat
// redraw its avatar, when the asset-bundle manager exists; the promotion
// popup redraws the seats too.
TEST(LeaguesHub, ClosingItUnloadsTheLeaguesAvatarsAndRedrawsTheSeats) {
    for (const bool withAssets : {true, false}) {
        SCOPED_TRACE(withAssets);
        ScreensFixture f;
        std::unique_ptr<TBX::Assets::TBXAssetBundleAssetManager> assets;
        if (withAssets) assets = std::make_unique<TBX::Assets::TBXAssetBundleAssetManager>();
        f.screens->ShowLeaguesHubUI();
        f.Run(0.5f);
        f.Hub()->currentlyDisplayedElement->buttonClose->onClick.Invoke();
        EXPECT_EQ(f.leagues->avatarRefreshes, withAssets ? 1 : 0);
        f.Run(1.0f);
        EXPECT_EQ(f.Hub(), nullptr);
    }
    ScreensFixture f;
    f.screens->ShowLeaguesPromotedPopup(nullptr);
    EXPECT_EQ(f.leagues->avatarRefreshes, 1);
}

// The hub opened from a menu: its shown next-game panel.
TBX::Leagues::TBXLeaguesHubNextGameView* OpenMenuHubPanel(ScreensFixture& f) {
    f.screens->ShowLeaguesHubUI();
    f.Run(0.5f);
    return f.Hub() ? f.Shown().GetLeaguesHubNextGameView() : nullptr;
}

// A ruleset editor the panel's template holds (no ruleset manager here)
// closes with the hub when it was left open, whichever way the hub closes;
// one that is closed stays untouched.
TEST(LeaguesHub, ClosingItClosesARulesetEditorLeftOpen) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        ScreensFixture f;
        auto* panel = OpenMenuHubPanel(f);
        ASSERT_NE(panel, nullptr);
        auto& editor = FakeRulesetEditor::Into(*panel, open);
        f.Shown().buttonClose->onClick.Invoke();
        EXPECT_FALSE(panel->rulesetEditViewActive);
        EXPECT_EQ(editor.refreshes, open ? 1 : 0);
        f.Run(1.0f);
        EXPECT_EQ(f.Hub(), nullptr);
    }
}

// The next game's new opponents slide in over a closed ruleset editor.
TEST(LeaguesHub, TheNextGameSlidingInAgainClosesARulesetEditor) {
    ScreensFixture f;
    auto* panel = OpenMenuHubPanel(f);
    ASSERT_NE(panel, nullptr);
    auto& editor = FakeRulesetEditor::Into(*panel, true);
    f.Shown().AnimateNextGameIn();
    EXPECT_FALSE(panel->rulesetEditViewActive);
    EXPECT_EQ(editor.refreshes, 1);
}

// The leagues avatars' textures are released when the hub goes, whether it
// is closed or left for a game: the loaded map empties and the texture dies.
TEST(LeaguesHub, TheLeaguesAvatarTexturesAreReleasedWhenTheHubGoes) {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() / ("hub_avatar_bundles_" + std::to_string(::getpid()));
    KVT::Assets::TestImages::WritePng(
        root / "AssetBundles" / "Android" / "avatars_leagues_modern.bundle" / "img_avatar_005.png",
        4);
    const fs::path previousRoot = KVT::Assets::KVTAssetBundleAssetLoader::StreamingAssetsPath();
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(root);
    enum class Exit { Close, Play };
    for (const Exit exit : {Exit::Close, Exit::Play}) {
        SCOPED_TRACE(static_cast<int>(exit));
        ScreensFixture f;
        TBX::Assets::TBXAssetBundleAssetManager assets;
        assets.SetModernStyleSource([] { return true; });
        std::weak_ptr<const Engine::Texture> texture;
        if (auto sprite = assets.GetOrCreateSpriteById(5, "AVATAR_LEAGUES"))
            texture = sprite->GetTexture();
        ASSERT_FALSE(texture.expired());
        f.screens->ShowLeaguesHubUI();
        f.Run(0.5f);
        EXPECT_EQ(assets.GetLoadedTextureAssetDictionary("AVATAR_LEAGUES")->size(), 1u)
            << "kept while the hub shows";
        if (exit == Exit::Close)
            f.Hub()->currentlyDisplayedElement->buttonClose->onClick.Invoke();
        else
            f.Shown().GetLeaguesHubNextGameView()->buttonPlay->onClick.Invoke();
        f.Run(1.0f);
        EXPECT_EQ(f.Hub(), nullptr);
        EXPECT_TRUE(assets.GetLoadedTextureAssetDictionary("AVATAR_LEAGUES")->empty());
        EXPECT_TRUE(texture.expired()) << "the texture itself is gone";
    }
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(previousRoot);
    fs::remove_all(root);
}

TEST(LeaguesHub, TheBackKeyClosesTheHubAndAnOldHubDoesNotClearTheNewOne) {
    ScreensFixture f;
    f.screens->ShowLeaguesHubUI();
    auto* first = f.Hub();
    f.Run(0.5f);
    EXPECT_TRUE(first->HandleBackButtonPressed());
    f.Run(1.0f);
    EXPECT_EQ(f.Hub(), nullptr);
    f.screens->ShowLeaguesHubUI();
    auto* second = f.Hub();
    ASSERT_NE(second, nullptr);
    // A late report from another hub leaves the kept one alone.
    f.screens->OnHubDismissed(nullptr);
    EXPECT_EQ(f.Hub(), second);
}

TEST(LeaguesHub, TheSeasonCountdownRewritesItsLabelOnlyWhenTheMinutesChange) {
    ScreensFixture f;
    KVT::System::DateTime now(2026, 3, 10, 12, 0, 0, KVT::System::DateTimeKind::Utc);
    KVT::Common::KVTDateTime::SetUtcSourceForTests([&now] { return now; });
    const auto end = KVT::Common::KVTDateTime::Now().Add(
        KVT::System::TimeSpan::FromMinutes(2 * 1440 + 5 * 60 + 7.5));
    f.screens->currentSeasonEndsDate = [end] { return end; };
    Engine::Object& object = f.world.CreateObject("Header", *f.canvasObject);
    object.Add<Engine::UI::RectTransform>();
    auto& header = object.Add<TBX::Leagues::TBXLeaguesHubPlayerTierView>();
    Engine::Object& timer = f.world.CreateObject("Timer", object);
    timer.Add<Engine::UI::RectTransform>();
    header.seasonsElements.seasonTimerLabel =
        Engine::Handle<Engine::UI::Label>(&timer.Add<Engine::UI::Label>());
    header.DoUpdate();
    EXPECT_EQ(header.seasonsElements.seasonTimerLabel->GetText(), "2d 5h 7m");
    EXPECT_FLOAT_EQ(header.seasonsElements.seasonTimerLabel->FontSize(), 72.0f);
    for (int i = 0; i < 120; ++i) {  // an hour in half-minute frames
        now = now.Add(KVT::System::TimeSpan::FromSeconds(30));
        header.DoUpdate();
    }
    EXPECT_EQ(header.labelWrites(), 61);
    EXPECT_EQ(header.seasonsElements.seasonTimerLabel->GetText(), "2d 4h 7m");
    now = now.Add(KVT::System::TimeSpan::FromMinutes(3 * 1440));
    header.DoUpdate();
    EXPECT_EQ(header.seasonsElements.seasonTimerLabel->GetText(),
              header.seasonsElements.timerExpiredText);
    EXPECT_FLOAT_EQ(header.seasonsElements.seasonTimerLabel->FontSize(), 60.0f);
    KVT::Common::KVTDateTime::SetUtcSourceForTests({});
    EXPECT_EQ(TBX::Leagues::FormatLeaguesRemainingTime(KVT::System::TimeSpan::FromMinutes(-3)),
              "0d 0h 0m");
}

// The person's row wears the unlocked avatar trophy and follows its
// changes while the hub shows, not after it is gone.
TEST(LeaguesHub, ThePersonsRowWearsTheUnlockedTrophyWhileTheHubShows) {
    ScreensFixture f;
    TBX::Rewards::TBXUnlockableRewardsManager::Settings settings;
    settings.rewardsFolder = std::string(RUMMY_SOURCE_DIR) + "/assets/UnlockableRewards";
    settings.saveNow = [] {};
    TBX::Rewards::TBXUnlockableRewardsManager rewards(settings);
    KVT::Common::KVTDictionaryStorage empty;
    rewards.LoadMyData(empty);
    f.screens->ShowLeaguesHubUI();
    f.Run(0.5f);
    auto* user = f.Shown().leaderboard->GetLeaderboardPlayer();
    ASSERT_NE(user, nullptr);
    auto* element = user->avatarView->avatarRewardContainer
                        ->Find<TBX::DynamicEvent::TBXDynamicEventAvatarRewardElement>();
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(element->currentRewardShown().has_value());
    const auto later = KVT::Common::KVTDateTime::UtcNow().AddDays(3);
    rewards.UnlockReward("AvatarTrophy_Gold", later);
    EXPECT_TRUE(element->currentRewardShown().has_value());
    EXPECT_TRUE(element->GetObject().IsActiveSelf());
    f.screens->DimissLeaguesHubUI(true);
    f.Run(0.5f);
    rewards.RemoveReward("AvatarTrophy_Gold");
    rewards.UnlockReward("AvatarTrophy_Gold", later);  // no listener left to call
}

// A row wears the daily-tournament mark exactly while the tournament names
// its participant a current winner: the person's row and a bot's here.
TEST(LeaguesHub, ARowOfACurrentTournamentWinnerShowsTheMarkAndOthersHideIt) {
    ScreensFixture f;
    f.screens->ShowLeaguesHubUI();
    f.Run(0.5f);
    auto* list = f.Shown().leaderboard.Get();
    ASSERT_NE(list, nullptr);
    // No template of this game draws the mark: each row gets one, showing.
    for (auto* row : list->GetAllLines()) {
        Engine::Object& mark = f.world.CreateObject("TournamentWinnerMark", row->GetObject());
        row->tournamentWinnerContainer = Engine::Handle<Engine::Object>(&mark);
    }
    const auto bots = list->GetLeaderboardBots();
    ASSERT_GE(bots.size(), 2u);
    const auto idOf = [](const TBXLeaguesHubLeaderboardLineItemView* row) {
        return row->currentParticipant->participantDefinition->uniqueId;
    };
    const std::int32_t botWinner = idOf(bots[1]);
    for (const auto& winners : {std::set<std::int32_t>{1, botWinner}, std::set<std::int32_t>{}}) {
        f.tournamentWinners.winnerIds = winners;
        f.screens->RefreshHubUI(false, false);
        int shown = 0;
        for (auto* row : list->GetAllLines()) {
            const bool winner = winners.count(idOf(row)) > 0;
            EXPECT_EQ(row->tournamentWinnerContainer->IsActiveSelf(), winner) << idOf(row);
            shown += winner ? 1 : 0;
        }
        EXPECT_EQ(shown, static_cast<int>(winners.size()));
    }
}

// The first-time help popup on the game's template: each layout's first
// page takes the configuration's picture for its orientation (the default
// one where no landscape picture is set); page 0 shows, the popup may close
// before its last page and its close button dismisses it.
TEST(LeaguesHelpPopup, EachLayoutsFirstPageTakesThePictureOfItsOrientation) {
    struct Case {
        const char* landscapePicture;
        const char* landscapeShows;
    };
    for (const Case c :
         {Case{"leagues/art/leagues_ftue_landscape", "leagues/art/leagues_ftue_landscape"},
          Case{"", "leagues/art/leagues_ftue"}}) {
        SCOPED_TRACE(c.landscapePicture);
        ScreensFixture f;
        auto& config = f.leagues->leaguesConfiguration;
        config.ftueImageDefault = "leagues/art/leagues_ftue";
        config.ftueImageLS = c.landscapePicture;
        f.screens->ShowLeaguesInfoPopup();
        f.Run(0.5f);
        auto* popup = f.world.FindComponent<KVT::UI::KVTFTUEHelpController>();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(f.ui->IsViewDisplayed(popup));
        ASSERT_EQ(popup->GetInstancedLayouts().size(), 2u);
        for (auto* element : popup->GetInstancedLayouts()) {
            const bool landscape =
                element->layoutType().IsOrientationMatch(KVTLayout::LayoutOrientations::Landscape);
            const auto* loader = element->GetPages().front()->pageRawImageLoader.Get();
            ASSERT_NE(loader, nullptr);
            EXPECT_EQ(loader->resourceTexture.assetPath(),
                      landscape ? c.landscapeShows : "leagues/art/leagues_ftue");
        }
        auto& shown = *popup->currentlyDisplayedElement;
        EXPECT_EQ(shown.GetCurrentPageIndex(), 0);
        const auto shows = std::count_if(f.analytics.events.begin(), f.analytics.events.end(),
                                         [](const auto& e) { return e.name == "LeaguesFTUEShow"; });
        EXPECT_EQ(shows, 1);
        if (*c.landscapePicture) f.Render("leagues_help_popup_portrait");
        // Not kept open until the end: the close button works on page 0.
        shown.GetCloseButton()->onClick.Invoke();
        f.Run(1.0f);
        EXPECT_EQ(f.world.FindComponent<KVT::UI::KVTFTUEHelpController>(), nullptr);
    }
}

}  // namespace
}  // namespace LeaguesScreensTest
