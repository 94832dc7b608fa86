// The next-game panel's optional parts on the game's hub: the online state
// (an online game being played), the menu button with the daily
// challenger's toast, the ruleset view's absence, the no-internet hold of
// the play step; the leaderboard's promotion-zone separator and medals; the
// champions information popup behind the help button.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXIDailyChallengerLeaguesHubToast.h"
#include "competition/leagues/screens/TBXILeaguesRulesetViews.h"
#include "competition/leagues/screens/TBXLeaguesChampionsInfoController.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardLineItemView.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardListView.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/tests/LeaguesScreensFixture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "online/TBXIOnlineGameManager.h"
#include "ui/controls/help/KVTFTUEHelpController.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"

namespace LeaguesScreensTest {
namespace {

using TBX::Leagues::LeaguesText;
using TBX::Leagues::TBXLeaguesHubNextGameView;

// One object plays both roles: the online game manager and the app attachment it returns. The
// tests only construct it and never pass it to the panel, then change its flags between fills to
// move the panel from one state to another.
class PlayingOnline : public TBX::Online::TBXIOnlineGameManager,
                      public TBX::Online::TBXIOnlineAppAttachment {
public:
    bool IsOnlinePlayAvailable() const override { return true; }
    bool IsGameRoomActive() const override { return true; }
    // The accessor is const but has to return a non-const pointer, and the attachment is this same
    // object, hence the cast. Changes to playing therefore show through both interfaces.
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override {
        return const_cast<PlayingOnline*>(this);
    }
    bool IsPlayingGame() const override { return playing; }
    void SendEmoteRequest(int, std::int32_t) override {}
    void OnPlayerInitiatesOnlineGameThroughUI(const std::string& location) override {
        locations.push_back(location);
    }
    bool HasOnlineTicket() const override { return ticket; }
    bool UsesInterstitialsInPlaceOfRewardedAds() const override { return interstitials; }
    bool playing = true;
    bool ticket = false;
    bool interstitials = false;
    // Keeps each location in call order, so comparing the whole vector proves both the name and
    // that exactly one start was requested.
    std::vector<std::string> locations;
};

// Ads count as enabled throughout, so a hidden watch-ad icon in these tests cannot be put down to
// ads being off. The no-internet restriction can be switched while the object lives.
class AdsOn : public KVT::Testing::RecordingAdManager {
public:
    bool AreAdsEnabled() const override { return true; }
    bool ShouldShowNoInternetRestriction() const override { return restricted; }
    bool restricted = false;
};

// Marking the toast as seen only counts here and does not clear due. A test that wants the state
// of a toast already seen has to set due to false itself.
class ToastSource : public TBX::Leagues::TBXIDailyChallengerLeaguesHubToastSource {
public:
    bool ShouldShowLeaguesHubDailyChallengerToast() const override { return due; }
    void SetLastSeenLeaguesHubToastDate(KVT::System::DateTime) override { ++markedSeen; }
    bool due = true;
    int markedSeen = 0;
};

// Records the calls and animates nothing. Whether the toast is visible is read from its container,
// which the panel switches on and off, not from this component.
class ToastBanner : public Engine::Component,
                    public TBX::Leagues::TBXIDailyChallengerLeaguesHubToastBanner {
public:
    void AnimateToastToMenu(Engine::Object* menu) override { towards.push_back(menu); }
    void CancelAnimation() override { ++cancelled; }
    std::vector<Engine::Object*> towards;
    int cancelled = 0;
};

// The shown values are kept as a history, so the last entry is the current visibility, while the
// counters tell how often the panel passed each event on. The ruleset editing callbacks are
// accepted and dropped.
class RulesetView : public Engine::Component, public TBX::Leagues::TBXILeaguesRulesetNextGameView {
public:
    void SetShown(bool s) override { shown.push_back(s); }
    void Populate() override { ++populated; }
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout&) override { ++layoutChanges; }
    void OnViewDismissed() override { ++dismissed; }
    void OnRulesetEditClosed() override {}
    void AssignOnRulesetClosed(std::function<void()>) override {}
    void AssignRulesetChanged() override {}
    std::vector<bool> shown;
    int populated = 0;
    int layoutChanges = 0;
    int dismissed = 0;
};

// The fixture's panel pointer is taken once, from the hub opened by OpenWithParts. After that hub
// closes, a test must open another and fetch its panel again, as the restricted-country test does.
struct PanelFixture : ScreensFixture {
    TBXLeaguesHubNextGameView* panel = nullptr;

    // Opens the hub with the panel's optional parts added under it.
    void OpenWithParts() {
        // The panel is taken from a hub that is already showing, so the hub has to open first. The
        // parts below arrive after that opening, which is why the tests call Populate or another
        // panel step before they check them.
        screens->ShowLeaguesHubUI();
        Run(0.5f);
        panel = Shown().GetLeaguesHubNextGameView();
        // A gtest ASSERT needs a function that returns void, so these steps could not simply move
        // into a constructor. On failure it leaves this method alone, not the test that called it.
        ASSERT_NE(panel, nullptr);
        auto& root = panel->GetObject();
        auto& menu = world.CreateObject("Menu", root);
        menu.Add<Engine::UI::RectTransform>();
        panel->optionalMenuButton =
            Engine::Handle<Engine::UI::Button>(&menu.Add<Engine::UI::Button>());
        auto& icon = world.CreateObject("WatchAd", root);
        icon.Add<Engine::UI::RectTransform>();
        panel->watchAdIcon = Engine::Handle<Engine::UI::Image>(&icon.Add<Engine::UI::Image>());
        auto& toast = world.CreateObject("Toast", root);
        // Starts hidden, so an active container later on proves that the panel showed the toast.
        toast.SetActive(false);
        panel->dailyChallengerLeaguesHubToastContainer = Engine::Handle<Engine::Object>(&toast);
        banner = &toast.Add<ToastBanner>();
        panel->dailyChallengerLeaguesHubToastBanner = Engine::Handle<Engine::Component>(banner);
        rulesets = &world.CreateObject("Rulesets", root).Add<RulesetView>();
        panel->rulesetView = Engine::Handle<Engine::Component>(rulesets);
    }
    // Both pointers are null until OpenWithParts has run, and the components belong to objects in
    // the fixture's world, so nothing here deletes them.
    ToastBanner* banner = nullptr;
    RulesetView* rulesets = nullptr;
};

TEST(LeaguesNextGamePanel, AnOnlineGameShowsTheOnlineStateAndItsPlayStartsOnlinePlay) {
    PanelFixture f;
    f.OpenWithParts();
    AdsOn ads;
    PlayingOnline online;
    struct Case {
        bool playing, interstitials, iconShown;
    };
    // The icon needs an online game being played and rewarded ads not replaced by interstitials.
    // Playing without interstitials shows it, playing with them hides it, and not playing hides it
    // even though interstitials is false. HasOnlineTicket stays false in all three cases.
    for (const Case c :
         {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        online.playing = c.playing;
        online.interstitials = c.interstitials;
        f.panel->Populate();
        EXPECT_EQ(f.panel->watchAdIcon->GetObject().IsActiveSelf(), c.iconShown)
            << "playing " << c.playing << " interstitials " << c.interstitials;
        // The leagues opponents give way to the online state: hidden in the first two cases, back
        // in the third. This also proves that Populate undoes the online state when the game is no
        // longer being played.
        EXPECT_EQ(f.panel->leagueOpponentsContainer->IsActiveSelf(), !c.playing);
        EXPECT_EQ(f.panel->buttonPlayLabel->GetText(), LeaguesText("PLAY"));
    }
    // The last case left playing false, so the flag is set again and the panel refilled before the
    // play step is tried.
    online.playing = true;
    f.panel->Populate();
    EXPECT_TRUE(f.panel->IsOnlineLeaguesHubActive());
    EXPECT_EQ(f.panel->StatusText(), LeaguesText("TBX_ONLINE_LEAGUES_HUB_NEXT_GAME"));
    f.panel->buttonPlay->onClick.Invoke();
    EXPECT_EQ(online.locations, std::vector<std::string>{"MPGameResults"});
    EXPECT_EQ(f.leagues->gamesStarted, 0) << "an online game, not a leagues game";
}

// No online manager is created here, yet ads are enabled. The icon must stay hidden, so enabled
// ads alone are not enough to show it.
TEST(LeaguesNextGamePanel, WithoutOnlinePlayTheLeaguesStateHidesTheWatchAdIcon) {
    PanelFixture f;
    f.OpenWithParts();
    AdsOn ads;
    f.panel->Populate();
    EXPECT_FALSE(f.panel->IsOnlineLeaguesHubActive());
    EXPECT_FALSE(f.panel->watchAdIcon->GetObject().IsActiveSelf());
    EXPECT_TRUE(f.panel->leagueOpponentsContainer->IsActiveSelf());
    EXPECT_EQ(f.panel->StatusText(), "Your next game is ready");
    // No ruleset manager: the view is hidden and never filled.
    EXPECT_EQ(f.rulesets->shown.back(), false);
    // The view was attached after the hub had opened, so this count covers the explicit Populate
    // above and not the hub's own first fill.
    EXPECT_EQ(f.rulesets->populated, 0);
}

TEST(LeaguesNextGamePanel, TheMenuButtonShowsOnlyWhenTheLeaguesAskAndOpensThePlayMenu) {
    PanelFixture f;
    f.OpenWithParts();
    // The toast is due from the start, so its absence after the first Populate comes from the
    // missing menu button and not from the source.
    ToastSource source;
    f.panel->Populate();
    EXPECT_FALSE(f.panel->optionalMenuButton->GetObject().IsActiveSelf()) << "never in this game";
    EXPECT_TRUE(f.banner->towards.empty()) << "no toast without the menu button";

    f.leagues->showMenuButton = true;
    f.panel->Populate();
    ASSERT_TRUE(f.panel->optionalMenuButton->GetObject().IsActiveSelf());
    ASSERT_EQ(f.banner->towards.size(), 1u) << "the due toast plays towards the button";
    EXPECT_EQ(f.banner->towards[0], &f.panel->optionalMenuButton->GetObject());
    EXPECT_TRUE(f.panel->dailyChallengerLeaguesHubToastContainer->IsActiveSelf());
    // The service is matched as well as the name, so the same event sent with another service
    // setting would not be counted.
    const auto shows =
        std::count_if(f.analytics.events.begin(), f.analytics.events.end(), [](const auto& e) {
            return e.name == "DCToastShow" &&
                   e.services == KVT::Platform::AnalyticsServices::TreasureData;
        });
    EXPECT_EQ(shows, 1);

    // One click has to do two things: open the play menu and end the toast. Ending it this way
    // marks it as seen, unlike the cancel that comes with waiting.
    f.panel->optionalMenuButton->onClick.Invoke();
    EXPECT_EQ(f.leagues->playMenusShown, 1);
    EXPECT_EQ(source.markedSeen, 1) << "the button cancels the toast as seen";
    EXPECT_FALSE(f.panel->dailyChallengerLeaguesHubToastContainer->IsActiveSelf());
    EXPECT_EQ(f.banner->cancelled, 1);
}

TEST(LeaguesNextGamePanel, WaitingCancelsTheToastUnseenAndTheReadyStatePlaysItAgain) {
    PanelFixture f;
    f.OpenWithParts();
    ToastSource source;
    f.leagues->showMenuButton = true;
    f.panel->Populate();
    ASSERT_EQ(f.banner->towards.size(), 1u);
    // Waiting disables both buttons and stops the toast, but the person has not acted on it, so it
    // is not marked as seen and may play again.
    f.panel->SetIsWaiting(true);
    EXPECT_FALSE(f.panel->buttonPlay->IsEnabled());
    EXPECT_FALSE(f.panel->optionalMenuButton->IsEnabled());
    EXPECT_EQ(f.banner->cancelled, 1);
    EXPECT_EQ(source.markedSeen, 0);
    // The toast is still due, so leaving the waiting state plays it a second time: towards grows
    // from 1 to 2.
    f.panel->SetIsWaiting(false);
    EXPECT_TRUE(f.panel->optionalMenuButton->IsEnabled());
    EXPECT_EQ(f.banner->towards.size(), 2u);
    // A layout change and the dismissal cancel it as seen (once: it is hidden then).
    KVT::UI::KVTLayout layout;
    f.panel->HandleScreenSizeChanged(layout);
    EXPECT_EQ(source.markedSeen, 1);
    EXPECT_EQ(f.rulesets->layoutChanges, 1);
    // The toast was hidden by the layout change, so markedSeen stays at 1, but the dismissal must
    // still reach the ruleset view.
    f.panel->OnViewDismissed();
    EXPECT_EQ(source.markedSeen, 1);
    EXPECT_EQ(f.rulesets->dismissed, 1);
    // The source keeps reporting the toast as due until told otherwise. With due false, the same
    // SetIsWaiting(false) that replayed the toast before now leaves towards at 2.
    source.due = false;
    f.panel->SetIsWaiting(false);
    EXPECT_EQ(f.banner->towards.size(), 2u) << "a toast seen today does not play";
}

TEST(LeaguesNextGamePanel, InARestrictedCountryWithoutInternetThePlayStepKeepsTheHub) {
    PanelFixture f;
    f.OpenWithParts();
    AdsOn ads;
    ads.restricted = true;
    auto* panel = f.panel;
    panel->buttonPlay->onClick.Invoke();
    EXPECT_EQ(f.leagues->gamesStarted, 1) << "the restriction is off unless the leagues turn it on";
    // Lets the first hub finish closing. Opening again then builds a new hub with a new panel, so
    // the local pointer is replaced below; the new panel has none of the parts OpenWithParts
    // added.
    f.Run(1.0f);
    f.screens->ShowLeaguesHubUI();
    f.Run(0.5f);
    f.leagues->enableNoInternetRestrictionsForRestrictedCountries = true;
    panel = f.Shown().GetLeaguesHubNextGameView();
    panel->buttonPlay->onClick.Invoke();
    // The count is still the 1 from the first hub: with both the leagues' setting and the ad
    // manager's restriction on, the play step starts nothing.
    EXPECT_EQ(f.leagues->gamesStarted, 1);
    f.Run(1.0f);
    EXPECT_TRUE(f.screens->IsShowingHub()) << "the person stays on the hub";
    // The same panel is used again without reopening the hub, which proves that a held play step
    // leaves the button working once the restriction is lifted.
    ads.restricted = false;
    panel->buttonPlay->onClick.Invoke();
    EXPECT_EQ(f.leagues->gamesStarted, 2);
}

// --- Promotion zone --------------------------------------------------------------------------

TEST(LeaguesPromotionZone, TheSeparatorSitsBelowTheLastPromotingPlace) {
    ScreensFixture f;
    f.screens->ShowLeaguesHubUI();
    auto* list = f.Shown().leaderboard.Get();
    ASSERT_NE(list, nullptr);
    auto* first = list->bots.front().Get();
    // The separator is a clone of a bot's row under the same parent, so it has the line item
    // component the list expects and the height of an ordinary row.
    auto& copy = f.world.Clone(first->GetObject(), first->GetObject().Parent());
    auto* separator = copy.Find<TBX::Leagues::TBXLeaguesHubLeaderboardLineItemView>();
    list->promoteZoneIndicator =
        Engine::Handle<TBX::Leagues::TBXLeaguesHubLeaderboardLineItemView>(separator);
    const int n = f.leagues->NUM_PARTICIPANTS_IN_LEAGUE_TIER();

    // The fixture's own number of promoting places is still in force here, which gives no zone:
    // the separator is hidden and is not counted among the lines.
    list->Populate(false);
    EXPECT_FALSE(separator->GetObject().IsActiveSelf()) << "outside champions tiers";
    EXPECT_EQ(static_cast<int>(list->GetAllLines().size()), n);

    // Zero places is not the same as no zone. The separator still shows, at index 0 above rank 1,
    // and no row counts as inside the zone.
    for (const int places : {3, 0}) {
        f.leagues->promotionZonePlaces = places;
        list->Populate(false);
        ASSERT_TRUE(separator->GetObject().IsActiveSelf());
        const auto& lines = list->GetAllLines();
        ASSERT_EQ(static_cast<int>(lines.size()), n + 1);
        // The gap of this many rows in the viewport.
        const float gap = list->spaceBetweenListItemParticipants;
        const float h = first->GetHeight() + gap;
        EXPECT_EQ(lines[static_cast<std::size_t>(places)], separator);
        // The separator shares its rank with the row just below it. With 3 places it stands at
        // index 3 with rank 4, and the row of rank 4 follows it.
        EXPECT_EQ(separator->GetRank(), places + 1);
        // Directly above the row of rank places + 1; that row and all below keep their place.
        EXPECT_NEAR(list->GetLeaderboardParticipantHeight(*separator, true, false, 0),
                    gap + (n - places) * h, 1e-3f)
            << places << " places";
        // Heights count up from the bottom, so only rows above the separator move, by one pitch.
        // With 3 places, rank 4 stays at gap + (n - 4) * h, the separator takes gap + (n - 3) * h,
        // and rank 3 rises to gap + (n - 2) * h. The separator is skipped because its shared rank
        // would give the wrong height.
        for (auto* row : lines) {
            if (row == separator) continue;
            const int above = row->GetRank() <= places ? 1 : 0;
            EXPECT_NEAR(row->GetItemViewPosition(), gap + (n - row->GetRank() + above) * h, 1e-3f)
                << "rank " << row->GetRank() << ", " << places << " places";
            EXPECT_EQ(row->IsInPromoZone(), row->GetRank() <= places) << "rank " << row->GetRank();
        }
        EXPECT_NEAR(list->ContentHeight(), gap + (n + 1) * h, 1e-3f);
    }
}

TEST(LeaguesPromotionZone, RowsInsideTheZoneShowTheirMedalAndBorder) {
    ScreensFixture f;
    f.leagues->promotionZonePlaces = 2;
    f.screens->ShowLeaguesHubUI();
    auto* list = f.Shown().leaderboard.Get();
    auto* row = list->GetLeaderboardBots().front();
    auto& border = f.world.CreateObject("Border", row->GetObject());
    auto& rank = f.world.CreateObject("Medal", row->GetObject());
    rank.Add<Engine::UI::RectTransform>();
    auto* medal = &rank.Add<Engine::UI::Image>();
    row->promoZoneBorderContainer = Engine::Handle<Engine::Object>(&border);
    row->promoZoneRankContainer = Engine::Handle<Engine::Object>(&rank);
    row->promoZoneTintedImage = Engine::Handle<Engine::UI::Image>(medal);
    // Going from 2 to 3 crosses the edge of the zone, so the containers switched on for rank 2
    // must be switched off again on the same row.
    for (const int r : {1, 2, 3}) {
        row->OverrideRank(r);
        row->SetPromotionZoneColorsIfNeeded();
        EXPECT_EQ(border.IsActiveSelf(), r <= 2) << "rank " << r;
        EXPECT_EQ(rank.IsActiveSelf(), r <= 2) << "rank " << r;
    }
    // With an empty medal list the medal image keeps its picture.
    row->OverrideRank(1);
    // Rank 1 is inside the zone, so the medal step does run with nothing to pick from. The test
    // gave the image no sprite, so keeping its picture means still having none.
    row->imagesByNumber.clear();
    row->SetPromotionZoneColorsIfNeeded();
    EXPECT_FALSE(medal->GetSprite().has_value());
}

// --- Champions information popup --------------------------------------------------------------

TEST(LeaguesChampionsInfo, TheHelpButtonInAPromotionZoneTierOpensItAndEachCloseRunsTheCallback) {
    ScreensFixture f;
    f.screens->ShowLeaguesHubUI();
    f.Run(0.5f);
    f.Shown().HandleHelpButtonClicked();
    auto* help = f.world.FindComponent<KVT::UI::KVTFTUEHelpController>();
    ASSERT_NE(help, nullptr) << "outside such tiers: the leagues help";
    EXPECT_EQ(f.ui->GetTopDisplayedView(), help);
    // Removes the leagues help at once, so that the next click starts from the hub and the top
    // view checked afterwards can only be the new popup.
    f.ui->DismissViewImmediately(help);

    // The same button now opens the other popup. The number of promoting places is the only thing
    // changed between the two clicks.
    f.leagues->promotionZonePlaces = 3;
    f.Shown().HandleHelpButtonClicked();
    std::vector<TBX::Leagues::TBXLeaguesChampionsInfoController*> shown;
    f.world.CollectComponents(shown);
    ASSERT_EQ(shown.size(), 1u);
    auto* popup = shown[0];
    EXPECT_EQ(f.ui->GetTopDisplayedView(), popup);
    f.Run(0.5f);
    f.Render("champions_info_portrait");
    int closed = 0;
    popup->SetOnCloseCallback([&closed] { ++closed; });
    // The handle is taken while the popup is alive and reads null once it is destroyed. The raw
    // pointer could not be used to check that.
    Engine::Handle<TBX::Leagues::TBXLeaguesChampionsInfoController> handle(popup);
    popup->currentlyDisplayedElement->buttonClose->onClick.Invoke();
    // The callback has already run when the click returns, before any frame has passed; the popup
    // itself goes during the frames that follow.
    EXPECT_EQ(closed, 1);
    f.Run(1.0f);
    EXPECT_EQ(handle.Get(), nullptr) << "destroyed once dismissed";

    // The back key closes it too, and the callback stays set for every opening.
    auto* again = f.screens->ShowChampionsLeaguesInfoPopup();
    ASSERT_NE(again, nullptr);
    // This is a new popup object, so the callback has to be given to it again. The shared counter
    // goes on from 1.
    again->SetOnCloseCallback([&closed] { ++closed; });
    EXPECT_TRUE(again->HandleBackButtonPressed());
    EXPECT_EQ(closed, 2);
    f.Run(1.0f);
    // A tap on its dimmer runs the close step and dismisses it.
    auto* third = f.screens->ShowChampionsLeaguesInfoPopup();
    ASSERT_NE(third, nullptr);
    f.Run(0.5f);
    third->SetOnCloseCallback([&closed] { ++closed; });
    Engine::Handle<TBX::Leagues::TBXLeaguesChampionsInfoController> tapped(third);
    ASSERT_NE(third->bgDim.Get(), nullptr);
    third->bgDim->OnEventTriggerClicked();
    EXPECT_EQ(closed, 3);
    f.Run(1.0f);
    EXPECT_EQ(tapped.Get(), nullptr) << "dismissed by the tap";
}

// An empty screen table makes the opening return null instead of a popup, so callers have to check
// the result before using it.
TEST(LeaguesChampionsInfo, WithoutItsTemplateNothingShows) {
    ScreensFixture f;
    f.table = TBX::UI::TBXLeaguesLazyLoadingDefinitions();
    EXPECT_EQ(f.screens->ShowChampionsLeaguesInfoPopup(), nullptr);
}

// A choice popup that asks for the reminders box (the rulesets' reminders)
// is made from the screen table's reminders template; without that entry,
// as in this game's table, and for every other choice, from the plain box.
// Its grey line shows on either.
TEST(LeaguesChoicePopup, TheRemindersComeOnTheTablesRemindersBox) {
    ScreensFixture f;
    std::string text;
    // The second box is the game's own message box with its first object renamed. The two behave
    // alike, and the object's name tells which template a shown box came from.
    ASSERT_TRUE(f.world.GetResources().ReadBytes("ui/messagebox/KVTMessageBox.json", text));
    auto doc = nlohmann::json::parse(text);
    doc["objects"][0]["name"] = "RemindersBox";
    // The resources hold what is loaded only while someone does.
    const auto remindersBox = Engine::ObjectTemplate::FromText(doc.dump(), "RemindersBox.json");
    f.world.GetResources().Add<Engine::ObjectTemplate>("tests/RemindersBox", remindersBox);
    const auto shownBoxName = [&](bool reminders) {
        TBX::Leagues::TBXLeaguesChoicePopup popup;
        popup.title = "Rules Unlocked!";
        popup.body = "Try the new rules in your next game.";
        popup.secondaryText = "They stay in the picker.";
        popup.button1 = "Try them";
        popup.button2 = "Later";
        popup.fromRemindersTemplate = reminders;
        f.screens->ShowLeaguesChoicePopup(popup);
        f.Run(0.5f);
        auto* box = f.ui->GetShowingUI<KVT::UI::KVTMessageBoxController>();
        // The name is copied before the box is closed below, since the box may be gone by the time
        // the lambda returns.
        const std::string name = box ? box->GetObject().Name() : "none";
        if (box) {
            auto* grey = box->currentlyDisplayedElement->secondaryTextGrey.Get();
            EXPECT_TRUE(grey && grey->GetObject().IsActiveInHierarchy() &&
                        grey->GetText() == popup.secondaryText)
                << "the grey line shows";
            f.Render(reminders ? "leagues-reminders-box" : "leagues-choice-box");
            // Closing the box and running its dismissal keeps it from being found in place of the
            // box the next call opens.
            box->currentlyDisplayedElement->button2->onClick.Invoke();
            f.Run(1.0f);
        }
        return name;
    };
    // This must come before the table entry is loaded: it checks the fallback to the plain box
    // when reminders are asked for and no template is listed.
    EXPECT_EQ(shownBoxName(true), "KVTMessageBox") << "the game's table has no reminders box";
    f.table.Load({{"_remindersAlternateMessageBoxPrefabAsset", "tests/RemindersBox"}}, "test");
    EXPECT_EQ(shownBoxName(true), "RemindersBox");
    // With the entry now loaded, a choice that does not ask for reminders must still get the plain
    // box.
    EXPECT_EQ(shownBoxName(false), "KVTMessageBox");
}

}  // namespace
}  // namespace LeaguesScreensTest
