// The special opponent's popups on the game's templates: the announcement
// (days left or a countdown, the back key continuing the caller's flow), the
// opt-out (each button once) and the equip-reward offer (its emote link,
// the equip and close paths, the emote picker's answer).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesEmoteBubbleView.h"
#include "competition/leagues/screens/TBXLeaguesHubAvatarView.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesHubElements.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardListView.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesScreensTypes.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/leagues/screens/TBXSpecialOpponentLeaguesHubLeaderboardLineItemView.h"
#include "competition/leagues/screens/TBXSpecialOpponentPopups.h"
#include "competition/leagues/screens/tests/SpecialOpponentScreensFixture.h"
#include "content/localization/KVTLocalization.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/shell/directory/TBXLeaguesLazyLoadingDefinitions.h"

#include <nlohmann/json.hpp>

namespace SpecialOpponentTest {
namespace {

using namespace TBX::Leagues::SpecialOpponent;

// Ada has an emote and a boost as rewards, which the last test relies on: it first plays the emote
// and then takes it away. No popup is open when a test body starts.
struct Popups : SpecialOpponentScreensFixture {
    Popups() : SpecialOpponentScreensFixture(720, 1280) {
        ada->specialOpponentRewards = {Emote("a", 1), Boost(3)};
        CreateLeagues();
        screen.Steps(1);
    }
    // The hub opened once the opponent's announcement is closed: its shown
    // next-game panel (none when the hub does not open).
    TBX::Leagues::TBXLeaguesHubNextGameView* ShowHubPanel() {
        if (!OpenHub()) return nullptr;
        // The announcement is closed only if one is on top, and the steps let it finish before the
        // hub is shown.
        if (auto* announcement = Top<TBXSpecialOpponentAppearsController>())
            announcement->HandleBackButtonPressed();
        screen.Steps(10);
        screens->ShowLeaguesHubUI(false, false, false);
        screen.Steps(10);
        auto* hub = screens->leaguesHubController.Get();
        // A null result also covers a hub that was not created, so callers assert the panel before
        // using it.
        return hub ? hub->currentlyDisplayedElement->GetLeaguesHubNextGameView() : nullptr;
    }
};

// A plain test without the fixture, as the title comes from a free function. It returns the days
// form, or an empty title with the countdown's format in the out parameter. For example, 1.2 days
// gives 2 and leaves the countdown empty.
TEST(SpecialOpponentAnnouncement, TheTitleRoundsTheDaysLeftUpOrCountsDownTheLastDay) {
    std::string countdown;
    EXPECT_EQ(AnnouncementTitle("Ada", 1.2, &countdown),
              TBX::Leagues::LeaguesTextFormat("TBX_SPECIAL_OPPONENT_POPUP_BODY_1", "Ada", 2));
    EXPECT_TRUE(countdown.empty());
    // The boundary: exactly one day left still takes the days form, with 1.
    EXPECT_EQ(AnnouncementTitle("Ada", 1.0, &countdown),
              TBX::Leagues::LeaguesTextFormat("TBX_SPECIAL_OPPONENT_POPUP_BODY_1", "Ada", 1));
    // 20 hours are about 0.83 of a day, below one, so the title is empty and the countdown format
    // is filled instead. Passing "{0}" as an argument puts a placeholder back into the text, to be
    // filled in later, while the name is already in place.
    EXPECT_EQ(AnnouncementTitle("Ada", 20.0 / 24.0, &countdown), "");
    EXPECT_EQ(countdown, TBX::Leagues::LeaguesTextFormat("TBX_SPECIAL_OPPONENT_ALT_POPUP_BODY_1",
                                                         "Ada", "{0}"));
}

TEST_F(Popups, TheAnnouncementsBackKeyContinuesTheFlowOnceAsItsCloseButtonDoes) {
    // The hub's step announces Ada through this popup.
    ASSERT_TRUE(OpenHub());
    auto* popup = Top<TBXSpecialOpponentAppearsController>();
    ASSERT_NE(popup, nullptr);
    // The handle tells at the end whether the popup is gone, which the raw pointer cannot do.
    Engine::Handle<TBXSpecialOpponentAppearsController> shown(popup);
    // The count is compared with its value at this point, so anything the hub continued earlier
    // does not matter.
    const int continued = hubContinued;
    auto& e = *popup->currentlyDisplayedElement;
    EXPECT_EQ(e.headerLabel->GetText(), TBX::Leagues::LeaguesTextFormat(
                                            "TBX_SPECIAL_OPPONENT_POPUP_TITLE",
                                            KVT::Content::KVTLocalization::GetMonthName(3, true)));
    EXPECT_FALSE(e.titleText->GetText().empty());

    screen.Steps(10);
    Render("special_opponent_appears");
    // The back key and the close button are both used before the next step, while the popup still
    // exists. The flow must go on once for the two of them. After the steps below, `popup` and `e`
    // may no longer be used.
    EXPECT_TRUE(popup->HandleBackButtonPressed());
    e.closeButton->onClick.Invoke();
    EXPECT_EQ(hubContinued, continued + 1);
    screen.Steps(10);
    EXPECT_EQ(shown.Get(), nullptr);
}

TEST_F(Popups, TheOptOutRunsOneOfItsActionsOnce) {
    ASSERT_TRUE(OpenHub());
    int confirmed = 0, cancelled = 0;
    screens->ShowSpecialOpponentOptOutPopup(
        "Ada", [&confirmed] { ++confirmed; }, [&cancelled] { ++cancelled; });
    auto* popup = Top<TBXSpecialOpponentOptOutController>();
    ASSERT_NE(popup, nullptr);
    screen.Steps(10);
    Render("special_opponent_opt_out");
    auto& e = *popup->currentlyDisplayedElement;
    // Three ways out in a row with no step between them: the first one decides, and the close
    // button and the back key after it must not run the cancel action as well.
    e.optOutButton->onClick.Invoke();
    e.closeButton->onClick.Invoke();
    popup->HandleBackButtonPressed();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
    // The back key cancels.
    screens->ShowSpecialOpponentOptOutPopup(
        "Ada", [&confirmed] { ++confirmed; }, [&cancelled] { ++cancelled; });
    // The counters carry over from the first popup, so `confirmed` stays at 1 while `cancelled`
    // goes from 0 to 1.
    EXPECT_TRUE(Top<TBXSpecialOpponentOptOutController>()->HandleBackButtonPressed());
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Popups, TheEquipOfferLinksOnlyARealEmoteAndClosesOnceItIsEquipped) {
    int equipped = 0, completed = 0;
    std::vector<std::string> windowSounds;
    // The hook is replaced before the first offer opens, so that a window sound played while
    // opening would be recorded.
    screen.ui->playAudioHook = [&windowSounds](std::string_view hook) {
        windowSounds.emplace_back(hook);
    };
    screens->ShowSpecialOpponentEquipRewardPopup(
        "emote", -1, nullptr, "", [&equipped] { ++equipped; }, [&completed] { ++completed; });
    auto* popup = Top<TBXSpecialOpponentEquipRewardController>();
    ASSERT_NE(popup, nullptr);
    // Shown without the window sound: the offer's own sound announces it.
    EXPECT_EQ(windowSounds, std::vector<std::string>{});
    // The emote id -1 stands for no emote to link to, so the link button is hidden. Equipping then
    // runs both callbacks, the equip action and the completion.
    EXPECT_FALSE(popup->currentlyDisplayedElement->linkbutton->GetObject().IsActiveSelf());
    popup->currentlyDisplayedElement->equipButton->onClick.Invoke();
    EXPECT_EQ(equipped, 1);
    EXPECT_EQ(completed, 1);
    screen.Steps(10);

    // An emote with a link: the picker saved without it leaves the offer open.
    TBX::Leagues::TBXLeaguesUIManager::ReactionsAnswer answer;
    // The picker is replaced by a function that checks its entry point and keeps the answer
    // callback, so the test decides when and with which emotes the picker replies.
    screens->showMyReactions = [&answer](const std::string& entry,
                                         TBX::Leagues::TBXLeaguesUIManager::ReactionsAnswer a) {
        EXPECT_EQ(entry, "SpecialOpponentReward");
        answer = std::move(a);
    };
    // The second offer links emote 7 and has no equip action. It shares the `completed` counter,
    // which stands at 1 from the first offer.
    screens->ShowSpecialOpponentEquipRewardPopup("emote", 7, nullptr, "", nullptr,
                                                 [&completed] { ++completed; });
    popup = Top<TBXSpecialOpponentEquipRewardController>();
    auto& e = *popup->currentlyDisplayedElement;
    ASSERT_TRUE(e.linkbutton->GetObject().IsActiveSelf());
    screen.Steps(10);
    Render("special_opponent_equip_reward");
    e.linkbutton->onClick.Invoke();
    ASSERT_TRUE(answer);
    // The saved set 1, 2, 3 lacks emote 7, so the offer stays open and the count remains 1. The
    // next answer contains 7 and completes the offer, which raises the count to 2.
    answer(true, {1, 2, 3});
    EXPECT_EQ(completed, 1);
    answer(true, {1, 7, 3});
    EXPECT_EQ(completed, 2);
    // Closed once: the back key after it does nothing more.
    popup->HandleBackButtonPressed();
    EXPECT_EQ(completed, 2);
}

// The opponent on the leaderboard takes the hub's special-opponent row, not
// a bot row, and its line under the name follows the opponent's state.
TEST_F(Popups, TheOpponentOnTheLeaderboardTakesTheSpecialRow) {
    ASSERT_TRUE(OpenHub());
    ASSERT_EQ(SpecialRows(), 1);
    if (auto* announcement = Top<TBXSpecialOpponentAppearsController>())
        announcement->HandleBackButtonPressed();
    screen.Steps(10);
    screens->ShowLeaguesHubUI(false, false, false);
    // The hub is read right after it is shown, without a step in between, so the row has to be
    // filled by then.
    auto* hub = screens->leaguesHubController.Get();
    ASSERT_NE(hub, nullptr);
    auto* list = hub->currentlyDisplayedElement->leaderboard.Get();
    ASSERT_NE(list, nullptr);
    auto* row = list->GetSpecialOpponentLineItemView();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->GetObject().IsActiveSelf());
    EXPECT_EQ(row->avatarName->GetText(), "Ada");
    EXPECT_EQ(row->currentSpecialOpponentLineItemState,
              special().GetSpecialOpponentStateForLeaderboardLineItem());
    // The special row is skipped by its address in case the list of bots includes it. Any other
    // row with Ada's name would show her twice.
    for (const auto* bot : list->GetLeaderboardBots()) {
        if (bot != row) {
            EXPECT_NE(bot->avatarName->GetText(), "Ada");
        }
    }
    screen.Steps(10);
    Render("special_opponent_hub_row");
}

// The special opponent's row, made from the hub's template with its
// watch-ad icon shown, hides that icon at its creation.
TEST_F(Popups, TheOpponentsRowStartsWithItsWatchAdIconHidden) {
    const auto doc = ReadAsset("leagues/screens/TBXLeaguesHubElementPortrait.json");
    nlohmann::json row;
    // The match is copied into `row`, so the edits below change this copy and not the loaded
    // document.
    std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& o) {
        if (o.value("id", "") == "sopp") row = o;
        if (o.contains("children"))
            for (auto& child : o["children"]) walk(child);
    };
    auto objects = doc["objects"];
    for (auto& o : objects) walk(o);
    // Checked before the write below, because setting a key on a null JSON value would quietly
    // turn it into an object.
    ASSERT_FALSE(row.is_null());
    row["active"] = true;
    // The children are reached by reference through `contains` and `[]`. Using `value`, as a
    // read-only search may, would return a copy and the edit would be lost. With row and icon both
    // switched on in the template, a hidden icon can only be the work of the row's own code.
    std::function<void(nlohmann::json&)> showIcon = [&](nlohmann::json& o) {
        if (o.value("id", "") == "soppad") o["active"] = true;
        if (o.contains("children"))
            for (auto& child : o["children"]) showIcon(child);
    };
    showIcon(row);
    auto made = Engine::ObjectTemplate::FromText("{\"objects\": [" + row.dump() + "]}", "row.json");
    ASSERT_NE(made, nullptr);
    auto* object = screen.world.Instantiate(*made, screen.canvasObject);
    auto* view =
        object ? object->Find<TBXSpecialOpponentLeaguesHubLeaderboardLineItemView>() : nullptr;
    ASSERT_TRUE(view && view->watchAdIcon.Get());
    EXPECT_FALSE(view->watchAdIcon->GetObject().IsActiveSelf());
}

// The panel marks the opponent's next match with its opt-out button, but
// not a rematch.
TEST_F(Popups, ThePanelMarksTheOpponentsMatchButNotARematch) {
    auto* panel = ShowHubPanel();
    ASSERT_TRUE(panel && panel->specialOpponentOptOutButton.Get());
    // The shown case comes first, so the second pass proves that Populate also hides a button that
    // was visible.
    for (const bool rematch : {false, true}) {
        SCOPED_TRACE(rematch ? "rematch" : "first match");
        special().rematch = rematch;
        panel->Populate();
        EXPECT_EQ(panel->specialOpponentOptOutButton->GetObject().IsActiveSelf(), !rematch);
    }
    // The game's one-opponent panel outlines the opponent's avatar when its
    // slot has an outline.
    ASSERT_NE(dynamic_cast<TBX::Leagues::TBXLeaguesHub1v1NextGameView*>(panel), nullptr);
    ASSERT_FALSE(panel->leagueOpponents.empty());
    auto* slot = panel->leagueOpponents[0].Get();
    ASSERT_TRUE(slot && TBX::Leagues::TBXLeaguesUIManager::IsSpecialOpponent(1));
    auto& outline = screen.world.CreateObject("Outline", slot->GetObject());
    slot->specialOpponentAvatarOutlineComponent = Engine::Handle<Engine::Object>(&outline);
    // Switched off first, so that the outline found on at the end comes from UpdateAvatars.
    slot->SetOutlineEnabled(false);
    panel->UpdateAvatars();
    EXPECT_TRUE(slot->IsOutlineEnabled());
}

// After a rewarded video the panel pops the opponent in and, once the
// pop-in's clip has played, its emote shows in the panel's bubble with the
// emote's picture; an opponent without an emote pops in silently.
TEST_F(Popups, TheBoughtMatchPopsTheOpponentInThenPlaysItsEmoteInThePanel) {
    auto* panel = ShowHubPanel();
    ASSERT_NE(panel, nullptr);
    auto clip = std::make_shared<Engine::Anim::AnimationClip>("bloop");
    // The length has to fall between the two checks below: 4 steps must end before the clip does,
    // and 14 steps after it. Change the length and the step counts together.
    clip->SetLength(0.5f);
    panel->specialOpponentBloopClip = clip;
    panel->specialOpponentBloopAnimation = panel->contentAnimationComponent;
    // The bubble is built by hand with just a body and an image, then handed to the panel, so the
    // test can watch its model and its body.
    auto& bubbleObject = screen.world.CreateObject("Bubble", panel->GetObject());
    bubbleObject.Add<Engine::UI::RectTransform>();
    auto& body = screen.world.CreateObject("Body", bubbleObject);
    body.Add<Engine::UI::RectTransform>();
    auto* bubble = &bubbleObject.Add<TBX::Leagues::TBXLeaguesEmoteBubbleView>();
    bubble->body = Engine::Handle<Engine::Object>(&body);
    bubble->emoteImage = Engine::Handle<Engine::UI::Image>(&body.Add<Engine::UI::Image>());
    panel->specialOpponentEmoteBubble =
        Engine::Handle<TBX::Leagues::TBXLeaguesEmoteBubbleView>(bubble);
    std::vector<std::int32_t> pictured;
    // Each request for a picture is recorded, which shows both the id asked for and how often.
    screens->emoteSprite = [&pictured](std::int32_t id) {
        pictured.push_back(id);
        return std::make_shared<Engine::Sprite>();
    };

    screens->PlaySpecialOpponentAnimationsFromCompletingRV();
    screen.Steps(4);
    EXPECT_EQ(bubble->model().shownEmoteId(), 0) << "not before the pop-in has played";
    screen.Steps(10);
    EXPECT_EQ(bubble->model().shownEmoteId(), 1301);
    EXPECT_TRUE(body.IsActiveSelf());
    // The id in the bubble's model is also the one whose picture was requested, and it was
    // requested once.
    EXPECT_EQ(pictured, std::vector<std::int32_t>{1301});
    // A dismissal cancels what shows.
    panel->CancelBloopDelayTweenAndSpecialOpponentEmote();
    screen.Steps(2);
    EXPECT_FALSE(body.IsActiveSelf());

    ada->specialOpponentRewards = {Boost(3)};
    // The boost is now the only reward. The 20 steps are more than the 14 that were enough for the
    // emote before, so an emote that is merely late would be noticed, and the picture count
    // staying at 1 shows that none was requested.
    screens->PlaySpecialOpponentAnimationsFromCompletingRV();
    screen.Steps(20);
    EXPECT_EQ(bubble->model().shownEmoteId(), 0) << "emote id 0: no emote";
    EXPECT_EQ(pictured.size(), 1u);
}

}  // namespace
}  // namespace SpecialOpponentTest
