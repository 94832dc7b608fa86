// The hub's screens through the hub's operations on the real templates,
// rendered offscreen (EVENTS_SHOTS=<folder> writes the PNGs): the hub screen
// with its cards and its refresh, the in-game events button with its
// visibility tests and countdown, the events prompt with its buttons and
// check box, and the reward collection by year.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/RectTransformUtility.h"
#include "events/hub/KVTEventHubBadgeWidget.h"
#include "events/hub/KVTEventPlayfieldButtonToastConfig.h"
#include "events/hub/KVTEventsHubController.h"
#include "events/hub/KVTEventsPlayfieldButtonController.h"
#include "events/hub/KVTEventsPromptController.h"
#include "events/hub/KVTEventsRewardCollectionController.h"
#include "events/hub/KVTEventsRewardCollectionPrefabsSO.h"
#include "events/hub/tests/HubScreensFixture.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/tests/KVTRecordingFrameRateLimiter.h"
#include "game/base/services/KVTLinkManager.h"
#include "ui/controls/toasts/KVTPlayfieldButtonToastElement.h"
#include "ui/controls/toasts/KVTToastManager.h"

namespace KVT::Events::Testing {
namespace {

using UI::KVTEventsHubElements;
using UI::KVTEventsPlayfieldButtonElements;
using UI::KVTEventsPromptElements;
using UI::KVTEventsRewardCollectionElements;

// Counts the rendered pixels close to a colour.
int PixelsNear(const Engine::Texture& t, Engine::Color32 c, int tolerance = 12) {
    // Alpha is ignored, and each channel is compared by itself. For {140, 64, 26} and the default
    // tolerance of 12, red 128 to 152, green 52 to 76 and blue 14 to 38 count.
    int n = 0;
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x) {
            const auto p = t.GetPixel(x, y);
            if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                std::abs(p.b - c.b) <= tolerance)
                ++n;
        }
    return n;
}

// The test framework builds a new object for each test, so progress, art and service changes made
// in one test don't reach the next. The default size makes the layout portrait.
class HubScreensTest : public ::testing::Test, public HubScreensFixture {
protected:
    long Logged(const std::string& name) const {
        // Names must match exactly. Tests that care about one action compare the count before and
        // after it, as other steps may log the same name.
        return std::count_if(analytics.events.begin(), analytics.events.end(),
                             [&](const auto& e) { return e.name == name; });
    }
};

TEST_F(HubScreensTest, TheHubListsItsEventsAsCardsAndShowsOnce) {
    Begin();
    // Progress is set before the screen opens, so the card is built with it: 2 of the event's 5
    // levels gives the text "2/5" below.
    first->Active()->SetEventProgress(2);
    auto* screen = hub.ShowEventsHubScreen(false, {});
    ASSERT_NE(screen, nullptr);
    // A default step is 0.05 s, so 20 steps let a second pass for the opening to finish.
    Steps(20);
    auto* e = screen->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    // Two active events, then the first upcoming one.
    EXPECT_EQ(e->activeCardCount(), 3u);
    auto* card = e->CardFor(first->Active().get());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->progressionText->GetText(), "2/5");
    EXPECT_TRUE(card->playButton->GetObject().IsActiveSelf());
    // Texts are expected as their keys in angle brackets, which keeps the test free of any
    // language.
    EXPECT_EQ(card->playButton->label->GetText(), "<PLAY_NOW>");
    // The sorted list ends with the upcoming event, so its last entry leads to the card that can't
    // be played yet.
    auto* soon = e->CardFor(hub.GetSortedListOfEventsForEventsHub().back().get());
    ASSERT_NE(soon, nullptr);
    EXPECT_FALSE(soon->playButton->GetObject().IsActiveSelf());
    EXPECT_TRUE(soon->eventComingSoonImage->IsActiveSelf());
    EXPECT_TRUE(soon->previewLock->GetObject().IsActiveSelf());
    EXPECT_FALSE(soon->progressionSlider->GetObject().IsActiveSelf());
    // A search that may match only at position 0 tests for a prefix. The time after it isn't
    // checked here.
    EXPECT_EQ(soon->eventTimerText->GetText().rfind("<EVENTS_HUB_TIME_BEGIN> ", 0), 0u);
    // The count is taken after the first showing, so the comparison holds the second call alone to
    // logging nothing more.
    const auto shown = Logged("EventHubShown");
    EXPECT_EQ(hub.ShowEventsHubScreen(false, {}), screen);
    EXPECT_EQ(Logged("EventHubShown"), shown);
    // The opening sound is also heard once for both calls, which shows that the second one
    // returned the open screen without starting it again.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "eventHubOpen"), 1);
    auto frame = Render("events_hub_portrait");
    // Both active events run the autumn definition this week.
    EXPECT_GT(PixelsNear(*frame, {140, 64, 26, 255}), 2000) << "the autumn cards' headers";
}

// A card shows hours and minutes below a whole day left, days and hours from
// a whole day on: a day left reads one day, never "0 h 0 min".
TEST_F(HubScreensTest, ACardsTimeTextTurnsToDaysAtAWholeDayLeft) {
    Begin();
    auto* screen = hub.ShowEventsHubScreen(true, {});
    ASSERT_NE(screen, nullptr);
    auto* card = screen->currentlyDisplayedElement->CardFor(first->Active().get());
    ASSERT_NE(card, nullptr);
    // The end is read once, before the clock moves, because all three cases are measured back from
    // this same moment.
    const DateTime end = first->Active()->GetEventEndTime();
    const struct {
        TimeSpan left;
        const char* text;
    } cases[] = {
        {TimeSpan::FromHours(24) - TimeSpan::FromMinutes(1), "<TIME_LEFT> <HM 23 59>"},
        {TimeSpan::FromHours(24), "<TIME_LEFT> <DH 1 0>"},
        {TimeSpan::FromHours(25), "<TIME_LEFT> <DH 1 1>"},
    };
    // The clock is set so that exactly the wanted span is left, and the text is refreshed
    // directly, with no frame in between. One minute under 24 h reads 23 h 59 min, 24 h reads 1
    // day 0 h, and 25 h reads 1 day 1 h.
    for (const auto& c : cases) {
        clock.Set(end - c.left);
        card->UpdateEventTimeText();
        EXPECT_EQ(card->eventTimerText->GetText(), c.text) << c.left.TotalHours() << " h left";
    }
}

// A card's count badge sits on its preview's parent, scaled and anchored by
// the layout's badge values, and goes at 0; its icon bar, built once with
// the kind's maximum, shows the earned icons and the empty icon of the next
// one to earn, and no empty icon once all are earned.
TEST_F(HubScreensTest, ACardCarriesItsCountBadgeAndItsIconBar) {
    Begin();
    // The instance is held here because the test changes it again while the screen is open and
    // expects the same card to follow.
    const auto active = first->Active();
    active->badgeNumber = 3;
    active->iconBar = true;
    // The maximum must be set before the screen opens, since the bar gets its icons when it is
    // built. With 5 as the maximum and 2 earned, icons 0 and 1 show the earned picture, icon 2 the
    // empty one, and icons 3 and 4 are off.
    active->iconBarMax = 5;
    active->eventDefinition()->art.emptyBarIcon = "Images/Events/event_lock";
    active->rewardsStatus()->value = 2;
    auto* screen = hub.ShowEventsHubScreen(true, {});
    ASSERT_NE(screen, nullptr);
    Steps(5);
    auto* card = screen->currentlyDisplayedElement->CardFor(active.get());
    ASSERT_NE(card, nullptr);
    // The badge hangs on the preview's parent and not on the preview itself, so this object is
    // kept to search it again after the badge has gone.
    Engine::Object* target = card->previewImage->GetObject().Parent();
    auto* badge = card->notificationBadge.Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetObject().Parent(), target);
    EXPECT_EQ(badge->textComponent->GetText(), "3");
    EXPECT_FLOAT_EQ(badge->GetTransform().LocalScale().x, 1.4f);
    // The anchors are read from the placed badge, so these values check that the layout's settings
    // reached it and weren't left at the template's own.
    const auto* badgeRect = Engine::UI::RectTransform::Of(badge->GetObject());
    ASSERT_NE(badgeRect, nullptr);
    EXPECT_FLOAT_EQ(badgeRect->AnchorMin().x, 0.8f);
    EXPECT_FLOAT_EQ(badgeRect->AnchorMax().y, 0.95f);
    // The default badge draws its disc on its own rectangle: a size of
    // nothing would leave only the number.
    EXPECT_GT(badgeRect->GetRect().width, 30);
    EXPECT_EQ(badgeRect->GetRect().width, badgeRect->GetRect().height);

    // All five images exist from the start, although three are shown; later progress switches them
    // on and builds none.
    ASSERT_EQ(card->iconProgressBarList.size(), 5u);
    auto shown = [&](std::size_t k) {
        return card->iconProgressBarList[k]->GetObject().IsActiveSelf();
    };
    // Pictures are compared by their texture, because two images may hold separate sprites of the
    // same picture. A missing sprite gives null, and the null checks below keep two missing
    // pictures from passing as equal.
    auto picture = [&](std::size_t k) -> const void* {
        const auto& sprite = card->iconProgressBarList[k]->GetSprite();
        return sprite ? sprite->GetTexture().get() : nullptr;
    };
    // Names count from zero, so the fifth image is "Icon_4".
    EXPECT_EQ(card->iconProgressBarList[4]->GetObject().Name(), "Icon_4");
    ASSERT_NE(picture(0), nullptr);
    EXPECT_TRUE(shown(0) && shown(1) && shown(2));
    EXPECT_FALSE(shown(3) || shown(4));
    EXPECT_EQ(picture(1), picture(0)) << "both earned";
    ASSERT_NE(picture(2), nullptr);
    EXPECT_NE(picture(2), picture(0)) << "the empty icon of the next one to earn";
    EXPECT_TRUE(card->iconProgressBarContainer->GetObject().IsActiveSelf());
    Render("events_hub_badges_portrait");

    // With 5 of 5 earned there is no next one, so the empty icon must turn into an earned one and
    // not stay at the end.
    active->rewardsStatus()->value = 5;
    active->badgeNumber = 0;
    // The refresh has to update the cards in place: the card pointer and the two lambdas over it
    // are used again below.
    hub.HandleEventsHubEventsUpdated();
    Steps(2);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_TRUE(shown(k)) << k;
        EXPECT_EQ(picture(k), picture(0)) << k << " earned, no empty icon";
    }
    // Both sides are checked: the card has let go of its badge, and no badge object is left under
    // the preview's parent.
    EXPECT_EQ(card->notificationBadge.Get(), nullptr);
    EXPECT_EQ(target->FindInChildren<KVT::UI::KVTBadge>(true), nullptr);
}

// With a shadow the overlay image is on (its locked overlay or none);
// without one it is on only with a locked overlay. A completed event shows
// its mark, no play button and unlocked art, after the unfinished events.
TEST_F(HubScreensTest, ACardsArtFollowsItsShadowOverlayAndCompletion) {
    Begin();
    const auto active = first->Active();
    // A reference and not a copy, so the edits in the loop reach the definition that the refresh
    // reads.
    auto& art = active->eventDefinition()->art;
    auto* screen = hub.ShowEventsHubScreen(true, {});
    ASSERT_NE(screen, nullptr);
    auto* card = screen->currentlyDisplayedElement->CardFor(active.get());
    ASSERT_NE(card, nullptr);
    // The first row has a shadow and no overlay picture, and the overlay image is still on. In the
    // second the overlay picture alone switches it on, and in the third both are off.
    const struct {
        const char *shadow, *overlay;
        bool shadowOn, overlayOn;
    } cases[] = {
        {"Images/Events/event_lock", "", true, true},
        {"", "Images/Events/event_lock", false, true},
        {"", "", false, false},
    };
    for (const auto& c : cases) {
        art.shadow = c.shadow;
        art.overlay = c.overlay;
        // New art shows only after a refresh, which reads the definition again for the card that
        // is already open.
        hub.HandleEventsHubEventsUpdated();
        EXPECT_EQ(card->previewShadow->IsEnabled(), c.shadowOn) << c.shadow << "|" << c.overlay;
        EXPECT_EQ(card->previewOverlayImage->IsEnabled(), c.overlayOn)
            << c.shadow << "|" << c.overlay;
    }
    // The event is still unfinished here and its button is on, so the missing button further down
    // is the work of the completion.
    EXPECT_TRUE(card->playButton->GetObject().IsActiveSelf());
    // Progress equal to the number of levels is what completes the event.
    active->SetEventProgress(active->GetNumberOfLevelsInEvent());
    hub.HandleEventsHubEventsUpdated();
    EXPECT_TRUE(card->eventCompletedImage->IsActiveSelf());
    EXPECT_FALSE(card->eventComingSoonImage->IsActiveSelf());
    EXPECT_FALSE(card->playButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(card->previewImageButton->Interactable());
    EXPECT_FALSE(card->previewLock->GetObject().IsActiveSelf());
    // Index 1 is the second place from the front. The completed card has moved behind the other
    // kind's active event, although its own event ends sooner.
    EXPECT_EQ(card->GetObject().SiblingIndex(), 1u) << "after the other active event";
}

// The rewards button carries a badge while a reward is newly earned.
TEST_F(HubScreensTest, TheRewardsButtonIsBadgedWhileARewardIsNewlyEarned) {
    Begin();
    // The reward is earned before the screen opens, so the button must find the mark when it is
    // set up and not through a later report.
    first->Active()->rewardsStatus()->Earn();
    auto* screen = hub.ShowEventsHubScreen(true, {});
    ASSERT_NE(screen, nullptr);
    auto* rewards = screen->currentlyDisplayedElement->GetRewardsButton();
    ASSERT_NE(rewards, nullptr);
    Steps(2);
    EXPECT_NE(rewards->GetObject().FindInChildren<KVT::UI::KVTBadge>(true), nullptr);
    // The marks are cleared while the screen stays open, so the badge has to leave a button that
    // is already on display.
    hub.ResetBadgeNewlyEarnedIndicators();
    Steps(2);
    EXPECT_EQ(rewards->GetObject().FindInChildren<KVT::UI::KVTBadge>(true), nullptr);
}

TEST_F(HubScreensTest, ACardPlayTapReachesTheKindAndTheHubGoesAway) {
    Begin();
    auto* screen = hub.ShowEventsHubScreen(false, {});
    ASSERT_NE(screen, nullptr);
    Steps(20);
    auto* card = screen->currentlyDisplayedElement->CardFor(first->Active().get());
    ASSERT_NE(card, nullptr);
    // Invoking the click runs the button's listeners directly, without a pointer or a hit test.
    card->playButton->onClick.Invoke();
    Steps(20);
    // The kind keeps a log of its calls, and the last entry shows that the tap was passed on to
    // it.
    EXPECT_EQ(first->calls.back(), "selected 12");
    EXPECT_FALSE(hub.IsEventsHubDisplayed());
    // The screen and its card went with the controller, so neither pointer may be used from here
    // on.
    EXPECT_EQ(hub.eventsHubController(), nullptr) << "destroyed once dismissed";
}

TEST_F(HubScreensTest, CardsOfEventsThatLeftTheListGoWithinASecondWhileOpen) {
    Begin();
    auto* screen = hub.ShowEventsHubScreen(true, {});
    ASSERT_NE(screen, nullptr);
    Steps(5);
    // The count is taken with both kinds still listed, so the check below asks for exactly one
    // card fewer, whatever the number is.
    const auto before = screen->currentlyDisplayedElement->activeCardCount();
    second->activeEvents.clear();  // gone without the kind reporting it
    // 25 steps of 0.05 s make 1.25 s, a little more than the second within which the open screen
    // must notice the change by itself.
    Steps(25, 0.05f);
    EXPECT_EQ(screen->currentlyDisplayedElement->activeCardCount(), before - 1);
}

TEST_F(HubScreensTest, TheCloseButtonShowsThePlayMenuOnlyOutsideAGame) {
    Begin();
    // The callbacks hold these by reference, so changing inGame in the loop changes what the hub
    // is told without setting the service again.
    bool inGame = false;
    int playMenus = 0;
    hub.services.isGameInProgress = [&] { return inGame; };
    hub.services.showPlayMenu = [&] { ++playMenus; };
    // The round inside a game comes first. The menu count runs over both rounds and ends at 1, so
    // one round opened the menu and the other did not.
    for (bool game : {true, false}) {
        inGame = game;
        // The counter lives for one round and the screen's callback refers to it, so the screen
        // must be closed and done before the round ends.
        int closed = 0;
        auto* screen = hub.ShowEventsHubScreen(true, [&] { ++closed; });
        ASSERT_NE(screen, nullptr);
        Steps(5);
        // The back button stands for the close button here: it answers that it handled the press,
        // and the close click is logged in both rounds.
        EXPECT_TRUE(screen->HandleBackButtonPressed());
        Steps(20);
        // The close callback runs exactly once, in a game as well as outside one.
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(hub.IsEventsHubDisplayed());
    }
    EXPECT_EQ(playMenus, 1);
    EXPECT_EQ(Logged("ClickedEventHubClose"), 2);
}

TEST_F(HubScreensTest, TheButtonShowsTheSoonestUnfinishedEventWithItsCountdown) {
    Begin();
    auto* button = hub.eventsPlayfieldButton();
    ASSERT_NE(button, nullptr);
    // The UI manager drives the button's frame.
    auto frameOfButton = [&] {
        // The world steps first and the button second, so the button works on the state of the
        // current frame. Nothing else in this test updates it.
        Step();
        button->DoUpdate({0.05f, 0.05f});
    };
    frameOfButton();
    // The first kind's event ends first (Monday before Wednesday).
    EXPECT_EQ(button->GetDisplayedEvent(), first->Active());
    EXPECT_TRUE(button->IsButtonVisibleForCurrentLayout());
    // All 5 levels done makes the soonest event a finished one, and the button must move on to the
    // other kind's event.
    first->Active()->SetEventProgress(5);
    hub.UpdatePlayfieldButton();
    EXPECT_EQ(button->GetDisplayedEvent(), second->Active());
    // Two hours and five minutes before the end must read "<HM 2 5>", with nothing lost to
    // rounding.
    clock.Set(second->Active()->GetEventEndTime().AddHours(-2).AddMinutes(-5));
    frameOfButton();
    auto* e = button->currentlyDisplayedElement;
    EXPECT_EQ(e->iconWidget->timerLabel->GetText(), "<HM 2 5>");
    EXPECT_TRUE(e->iconWidget->timerContainer->IsActiveSelf());
    auto frame = Render("events_button_portrait");
    // The threshold asks for a clearly visible area of the icon's colour, not for an exact
    // picture, so small drawing changes don't fail the test.
    EXPECT_GT(PixelsNear(*frame, {180, 80, 40, 255}), 300) << "the autumn icon";
    // One second past the end there is nothing left to count, so the timer's container goes off
    // and shows no zero or negative time.
    clock.Set(second->Active()->GetEventEndTime().AddSeconds(1));
    frameOfButton();
    EXPECT_FALSE(e->iconWidget->timerContainer->IsActiveSelf());
}

TEST_F(HubScreensTest, TheButtonHidesByEachOfItsTests) {
    Begin();
    auto* button = hub.eventsPlayfieldButton();
    ASSERT_NE(button, nullptr);
    // The starting values let the button show, so every case below differs from the allowed state
    // by a single condition.
    bool existing = true, enabled = true, tray = false, replay = false, multi = false,
         collection = false, winning = false;
    TestDeal tutorial(Common::KVTDealBase::Type::Tutorial);
    // These callbacks are replaced after Begin, so the hub has to ask its services at each
    // question and can't rely on answers taken at the start.
    hub.services.isExistingUser = [&] { return existing; };
    hub.services.eventsEnabled = [&] { return enabled; };
    hub.services.isCrossPromoTrayOpen = [&] { return tray; };
    hub.services.isReplaying = [&] { return replay; };
    hub.services.isMultiplayerMatch = [&] { return multi; };
    hub.services.isAnimationCollectionShowing = [&] { return collection; };
    hub.services.isWinningSequencePlaying = [&] { return winning; };
    // Each case brings its own undo, which returns to the allowed state before the next one
    // starts.
    struct Case {
        const char* name;
        std::function<void()> set, reset;
    } cases[] = {
        {"new player in the window", [&] { existing = false; }, [&] { existing = true; }},
        {"events off", [&] { enabled = false; }, [&] { enabled = true; }},
        {"a kind's map on screen", [&] { first->hidesPlayfieldButton = true; },
         [&] { first->hidesPlayfieldButton = false; }},
        {"tutorial deal", [&] { deal = &tutorial; }, [&] { deal = nullptr; }},
        {"tray open in portrait", [&] { tray = true; }, [&] { tray = false; }},
        {"replay", [&] { replay = true; }, [&] { replay = false; }},
        {"multiplayer", [&] { multi = true; }, [&] { multi = false; }},
        {"winning animation collection", [&] { collection = true; }, [&] { collection = false; }},
        {"winning sequence", [&] { winning = true; }, [&] { winning = false; }},
    };
    // The starting state is checked first; without this a hub that hides the button for another
    // reason would pass the cases below.
    EXPECT_TRUE(hub.ShouldShowPlayfieldButton());
    for (const auto& c : cases) {
        c.set();
        // The hub's own answer is checked apart from the button's, so a failure tells which of the
        // two is wrong.
        EXPECT_FALSE(hub.ShouldShowPlayfieldButton()) << c.name;
        // Asking the button to show must not override the hub: the request is made while the
        // condition holds, and the button has to stay hidden.
        button->SetButtonVisible(true);
        EXPECT_FALSE(button->IsButtonVisibleForCurrentLayout()) << c.name;
        c.reset();
        // The same request succeeds once the condition is gone, which ties the hiding to this case
        // and shows that nothing of it lingers.
        button->SetButtonVisible(true);
        EXPECT_TRUE(button->IsButtonVisibleForCurrentLayout()) << c.name;
    }
    // Events that ask to stay keep the button.
    auto shown = std::dynamic_pointer_cast<TestInstance>(button->GetDisplayedEvent());
    ASSERT_NE(shown, nullptr);
    // The three flags belong to the displayed event. Below, a new player, a tutorial deal and a
    // winning sequence hold at the same time, and each needs its own flag to let the button stay.
    shown->showDuringSuppression = shown->showDuringTutorial = shown->showForWinSequence = true;
    existing = false;
    deal = &tutorial;
    winning = true;
    EXPECT_TRUE(hub.ShouldShowPlayfieldButton());
    // A press during a winning sequence does nothing.
    hub.HandlePlayfieldButtonPressed();
    // The button may be visible here, and still the press must not create the hub's screen.
    EXPECT_EQ(hub.eventsHubController(), nullptr);
}

// A tap opens the hub (not while a card group is touched); the button's count
// badge follows its event; it goes to the front and back of the canvas; the
// kinds' award animations aim at its container and their scale is undone.
TEST_F(HubScreensTest, TheButtonsTapBadgeAndPlacesForTheKinds) {
    Begin();
    auto* button = hub.eventsPlayfieldButton();
    ASSERT_NE(button, nullptr);
    auto* e = button->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    // The badge is searched from the button's root, the object the kinds also scale in their award
    // animations.
    auto* root = &e->buttonRoot->GetObject();
    const auto shown = first->Active();
    ASSERT_EQ(button->GetDisplayedEvent(), shown);
    shown->badgeNumber = 2;
    // The badge number lives on the event, so the button has to be told to read it again after a
    // change.
    hub.RefreshPlayfieldButtonBadge();
    auto* badge = root->FindInChildren<KVT::UI::KVTBadge>(true);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->textComponent->GetText(), "2");
    shown->badgeNumber = 0;
    hub.RefreshPlayfieldButtonBadge();
    // Two frames pass before the search, so a badge that is removed at the end of a frame has
    // gone.
    Steps(2);
    EXPECT_EQ(root->FindInChildren<KVT::UI::KVTBadge>(true), nullptr);

    // The flag starts out true, so the first tap is the refused one and the second, with nothing
    // else changed, is the accepted one.
    bool touching = true;
    hub.services.isTouchingCardGroup = [&] { return touching; };
    e->playfieldButton->onClick.Invoke();
    EXPECT_EQ(hub.eventsHubController(), nullptr) << "a card group is being touched";
    touching = false;
    e->playfieldButton->onClick.Invoke();
    Steps(20);
    EXPECT_TRUE(hub.IsEventsHubDisplayed());
    // One click is logged after two taps: the refused tap must not count as a use of the button.
    EXPECT_EQ(Logged("ClickedEventHubInGame"), 1);

    Engine::Object& uiRoot = ui->GetUiRoot()->GetObject();
    // Being in front means being the last child of the UI root, as later siblings are drawn over
    // earlier ones.
    hub.BringEventsPlayfieldButtonToFront();
    EXPECT_EQ(button->GetObject().Parent(), &uiRoot);
    EXPECT_EQ(button->GetObject().SiblingIndex(), uiRoot.ChildCount() - 1);
    // The background canvas takes the button when the UI manager has one, otherwise the UI root
    // does. In both cases it sits at index 1, with one sibling behind it.
    hub.SendEventsPlayfieldButtonToBack();
    auto* background = ui->UIBackgroundCanvas.Get();
    EXPECT_EQ(button->GetObject().Parent(), background ? &background->GetObject() : &uiRoot);
    EXPECT_EQ(button->GetObject().SiblingIndex(), 1u);

    // It starts as false, so the true checked below must have been written by the call.
    bool visible = false;
    EXPECT_EQ(hub.GetPlayfieldButtonRectTransform(visible), e->currentButtonContainer());
    EXPECT_TRUE(visible);
    // This imitates an award animation that left the button at 0.4 of its size; the reset must
    // bring it back to full scale.
    root->GetTransform().SetLocalScale({0.4f, 0.4f, 0.4f});
    hub.ResetPlayfieldButtonVisualState();
    EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 1.0f);
}

// The button follows the handedness setting through its subscription.
TEST_F(HubScreensTest, RightHandModeUsesTheContainerNamedLeft) {
    std::function<void(KVT::UI::KVTHandedness)> handednessChanged;
    // The callback has to be in place before Begin, because the button subscribes when it is
    // created there. The handler is kept so the test can play the part of the setting.
    hub.services.subscribeHandednessChanged = [&](auto f) { handednessChanged = std::move(f); };
    Begin();
    auto* button = hub.eventsPlayfieldButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(handednessChanged) << "the button subscribes to the setting";
    auto* e = button->currentlyDisplayedElement;
    // Right comes first and left second, so the button is moved in both directions and not merely
    // found in its starting place.
    for (bool right : {true, false}) {
        // The setting changes before the report goes out, so the button gets the same answer
        // whether it uses the argument or asks the service.
        rightHanded = right;
        handednessChanged(right ? KVT::UI::KVTHandedness::Right : KVT::UI::KVTHandedness::Left);
        // The container names run opposite to the hand: right-handed play uses the one named left,
        // and left-handed play the one named right.
        EXPECT_EQ(e->currentButtonContainer(),
                  right ? e->leftButtonContainerRect() : e->rightButtonContainerRect());
        // The container in use isn't just recorded, the button's root must really have moved under
        // it.
        EXPECT_EQ(e->buttonRoot->GetObject().Parent(), &e->currentButtonContainer()->GetObject());
    }
}

TEST_F(HubScreensTest, LandscapePhonesFollowTheToolbarOnlyBelowTheRatio) {
    using L = KVT::UI::KVTLayout;
    // The three layouts differ in one property each from the phone in landscape. Begin isn't
    // called, since these questions are answered from the layout and the services without a
    // button.
    L phoneLandscape(L::LayoutDevices::Phone, L::LayoutOrientations::Landscape,
                     L::LayoutAspectRatios::SixteenNine, L::LayoutPlatforms::Android);
    L tabletLandscape = phoneLandscape;
    tabletLandscape.device = L::LayoutDevices::Tablet;
    L portrait = phoneLandscape;
    portrait.orientation = L::LayoutOrientations::Portrait;
    // The aspect is read at every question. At 1.33 the phone in landscape doesn't follow the
    // toolbar, at 1.25 it does, so the limit lies between the two; the test doesn't pin it closer.
    float aspect = 1.33f;
    hub.services.screenAspect = [&] { return aspect; };
    EXPECT_FALSE(hub.ShouldPlayfieldButtonMatchToolbarHeight(phoneLandscape));
    aspect = 1.25f;
    EXPECT_TRUE(hub.ShouldPlayfieldButtonMatchToolbarHeight(phoneLandscape));
    // Asked at the same 1.25 that lets the phone follow, so the tablet's answer comes from the
    // device and not from the ratio.
    EXPECT_FALSE(hub.ShouldPlayfieldButtonMatchToolbarHeight(tabletLandscape));
    EXPECT_TRUE(hub.ShouldPlayfieldButtonMatchToolbarHeight(portrait));
    // An open cross promotion tray leaves room for the button on a phone in landscape but not in
    // portrait, which is why the tray hides it in the portrait test of the hiding conditions.
    EXPECT_TRUE(hub.ShouldShowPlayfieldButtonWithCrossPromo(phoneLandscape));
    EXPECT_FALSE(hub.ShouldShowPlayfieldButtonWithCrossPromo(portrait));
}

TEST_F(HubScreensTest, ThePromptReportsItsOptionAndTellsTheCheckBoxBeforeTheAction) {
    Begin();
    // Both callbacks write to one list, so the test sees their order and not just that each ran.
    std::vector<std::string> steps;
    KVTEventsHubManager::PromptArguments a;
    a.titleText = "A new event!";
    a.mainText = "Play the summer festival this week.";
    a.button1Text = "Play";
    a.button2Text = "Later";
    a.image = "Images/Events/summer_prompt_icon";
    a.showTimer = true;
    a.setYearText = true;
    a.eventInstance = first->Active();
    a.popupName = "EventStart";
    // The prompt has one analytics text for each option and another for option two with the box
    // ticked. The last one is the text expected at the end.
    a.optionOneAnalytics = "play";
    a.optionTwoAnalytics = "later";
    a.optionTwoCheckBoxAnalytics = "later_dont_show";
    a.checkBoxEnabled = true;
    a.checkBoxText = "Don't show again";
    a.checkBoxCallback = [&](bool ticked) { steps.push_back(ticked ? "box on" : "box off"); };
    a.closeAction = [&] { steps.push_back("close"); };
    // The clock is set 2 days, 3 hours, 4 minutes and 5 seconds before the end, so that each of
    // the four numbers in the countdown is different and none can be swapped unnoticed.
    clock.Set(
        first->Active()->GetEventEndTime().AddDays(-2).AddHours(-3).AddMinutes(-4).AddSeconds(-5));
    auto* prompt = hub.ShowEventsPrompt(a);
    ASSERT_NE(prompt, nullptr);
    Steps(20);
    auto* e = prompt->currentlyDisplayedElement;
    EXPECT_EQ(e->textCountdownTimer->GetText(), "<TIME_LEFT> <DH 2 3> <MS 4 5>");
    // The year comes from the event, because setYearText was asked for and no year was passed in.
    EXPECT_EQ(e->iconWidget->yearLabel->GetText(), "2026");
    Render("events_prompt_portrait");
    // Ticking one layout's box ticks every layout's.
    e->checkBoxToggle->SetIsOn(true);
    prompt->ForEachLayout([](KVTEventsPromptElements& other) { EXPECT_TRUE(other.IsChecked()); });
    // The close button counts as the second option: it runs the close action and, with the box
    // ticked, reports that option's check box text.
    e->closeButton->onClick.Invoke();
    Steps(20);
    // The box is reported first, so a caller already knows whether to ask again when its close
    // action runs.
    EXPECT_EQ(steps, (std::vector<std::string>{"box on", "close"}));
    ASSERT_EQ(Logged("PopupClicked"), 1);
    // The count of 1 asserted above guarantees that the search finds an entry, so the iterator can
    // be used without another check.
    const auto click = std::find_if(analytics.events.begin(), analytics.events.end(),
                                    [](const auto& ev) { return ev.name == "PopupClicked"; });
    EXPECT_EQ(click->parameters.at("parameter_popup_option"), "later_dont_show");
    EXPECT_EQ(Logged("PopupShown"), 1);
}

TEST_F(HubScreensTest, APromptWithoutButtonsIsRefused) {
    Begin();
    KVTEventsHubManager::PromptArguments a;
    a.titleText = "Nothing to press";
    a.popupName = "Empty";
    // A prompt with no button text would leave the player nothing to press, so the hub answers
    // null and puts nothing on the screen.
    EXPECT_EQ(hub.ShowEventsPrompt(a), nullptr);
    EXPECT_FALSE(ui->IsViewDisplayed());
}

TEST_F(HubScreensTest, TheRewardCollectionPagesByYearAndClearsNewMarksOnClose) {
    Begin();
    auto prefabs = std::make_shared<UI::KVTEventsRewardCollectionPrefabsSO>();
    // Only the badge template is given, as every reward in this test is a badge.
    prefabs->badgeRewardPrefab = "events/KVTEventsRewardCollectionBadgeReward";
    hub.eventsRewardCollectionPrefabs = prefabs;
    // Three earned badges this year, one two years before, one not earned.
    for (int week : {1, 2, 3, -100, 4}) {
        // Adding 300, a multiple of 3, keeps the index from going negative without changing the
        // cycle: week 1 gives 1, week 3 gives 0 and week -100 gives 200 % 3 = 2.
        auto e = first->Make(static_cast<std::size_t>((week + 300) % 3),
                             DateTime(2026, 3, 2).AddDays(7.0 * week),
                             DateTime(2026, 3, 9).AddDays(7.0 * week));
        // Week 4 is archived like the others but not earned, so it must not appear among the
        // tiles.
        if (week != 4) static_cast<TestRewardsStatus*>(e->GetRewardsStatus())->Earn(1);
        // Recording comes after earning, so the archive is given the event in its final state.
        first->RecordEventArchive(*e);
    }
    auto* screen = hub.ShowEventsRewardCollection(System::DateTime());
    ASSERT_NE(screen, nullptr);
    Steps(20);
    auto* e = screen->currentlyDisplayedElement;
    // The earned badges lie in 2026 and in April 2024, 700 days before March 2, 2026, and the
    // screen opens on the later year.
    EXPECT_EQ(e->rewardScreenYearText->GetText(), "2026");
    // Three badges fill one row of two and leave one for the second row. An unearned badge let in
    // by mistake would make that second row two long.
    ASSERT_EQ(e->rowCount(), 2u);
    EXPECT_EQ(e->rowSize(1), 1u);
    // Older years lie to the left. The right arrow is off because the newest year is already
    // shown.
    EXPECT_TRUE(e->rewardPageLeftArrowButton->Interactable());
    EXPECT_FALSE(e->rewardPageRightArrowButton->Interactable());
    Render("events_rewards_portrait");
    e->rewardPageLeftArrowButton->onClick.Invoke();
    // A year without rewards isn't skipped: 2025 gets its page, with the container for an empty
    // list.
    EXPECT_EQ(e->rewardScreenYearText->GetText(), "2025");
    EXPECT_TRUE(e->rewardScreenEmptyContainer->IsActiveSelf());
    e->rewardPageLeftArrowButton->onClick.Invoke();
    // The page of 2024 holds the single old badge, and the left arrow goes off because no earlier
    // year has one.
    EXPECT_EQ(e->rowCount(), 1u);
    EXPECT_FALSE(e->rewardPageLeftArrowButton->Interactable());
    // Paging through the years doesn't clear the marks for new rewards; that waits for the close.
    EXPECT_TRUE(hub.ShouldBadgeRewardCollection());
    e->buttonClose->onClick.Invoke();
    Steps(20);
    EXPECT_FALSE(hub.ShouldBadgeRewardCollection());
    EXPECT_EQ(hub.eventsRewardCollectionController(), nullptr);
}

// A kind's button toasts: valid while the kind says so, the same toast by
// the kind's rule, the view made once from the shared toast template.
struct TestToastOwner : KVTIEventPlayfieldButtonToast {
    bool ToastStillValid() const override { return valid; }
    // This kind's rule looks at the text alone and counts a missing toast as different. Whatever
    // else separates two toasts must come from the config itself.
    bool ToastEquals(const KVT::UI::KVTToastConfig* obj,
                     const KVTEventPlayfieldButtonToastConfig& config) const override {
        return obj && obj->text == config.text;
    }
    // No template is offered, so the toast has to use the view from GetToastInstance.
    KVT::UI::KVTPlayfieldButtonToastController* GetToastPrefab() override { return nullptr; }
    KVT::UI::KVTPlayfieldButtonToastController* GetToastInstance() override {
        return instance.Get();
    }
    bool valid = true;
    Engine::Handle<KVT::UI::KVTPlayfieldButtonToastController> instance;
};

TEST(EventPlayfieldButtonToastConfig, ComparesWithOrdinaryNullSemanticsAndHashesWhatItCompares) {
    // Declared before the configs, which refer to it by pointer and ask it about validity and
    // equality.
    TestToastOwner owner;
    using Config = KVTEventPlayfieldButtonToastConfig;
    const Config a(&owner, "Jigsaw", "Two pieces", KVT::UI::ToastImages::None, 2);
    // Image and duration differ from the first toast on purpose: neither may take part in the
    // comparison or in the hash.
    const Config same(&owner, "Jigsaw", "Two pieces", KVT::UI::ToastImages::DailyChallenge, 3);
    // The text is the same, so this owner's rule would call the two equal. The config has to tell
    // them apart by the kind's name.
    const Config otherKind(&owner, "Garden", "Two pieces", KVT::UI::ToastImages::None, 2);
    const Config otherText(&owner, "Jigsaw", "One piece", KVT::UI::ToastImages::None, 2);
    // Without an owner there is no rule to ask, so this one is unequal to a toast with the same
    // name and text.
    const Config ownerless(nullptr, "Jigsaw", "Two pieces", KVT::UI::ToastImages::None, 2);
    // A toast of the base type with the same text and duration, to show that a kind's toast
    // doesn't match an ordinary one.
    const KVT::UI::KVTToastConfig plain("Two pieces", KVT::UI::ToastImages::None, 2);
    struct Case {
        const char* name;
        const Config* left;
        const KVT::UI::KVTToastConfig* right;
        bool equal;
    } cases[] = {
        {"same toast", &a, &same, true},       {"other kind", &a, &otherKind, false},
        {"other text", &a, &otherText, false}, {"no owner", &ownerless, &a, false},
        {"a plain toast", &a, &plain, false},  {"both missing", nullptr, nullptr, true},
        {"left missing", nullptr, &a, false},  {"right missing", &a, nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Config::AreEqual(c.left, c.right), c.equal) << c.name;
        // The pair of two missing toasts is equal too but has nothing to hash, hence the check of
        // the left side.
        if (c.equal && c.left) {
            EXPECT_EQ(c.left->GetHashCode(), c.right->GetHashCode()) << c.name;
        }
    }
    EXPECT_NE(a.GetHashCode(), otherKind.GetHashCode());
    EXPECT_FALSE(a.shouldUnderlineTextIfTappable);
    EXPECT_TRUE(a.IsStillValid());
    // Validity is asked from the owner each time and not stored, so a config made earlier turns
    // invalid along with its owner.
    owner.valid = false;
    EXPECT_FALSE(a.IsStillValid());
    // A toast without an owner counts as invalid, as nobody can vouch for it.
    EXPECT_FALSE(ownerless.IsStillValid());
}

TEST_F(HubScreensTest, AKindsToastGrowsOutOfTheShownButtonOnItsSide) {
    Begin();
    auto* button = hub.eventsPlayfieldButton();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(hub.playfieldButtonToastHost(), nullptr);
    // The test makes its own toast manager on the fixture's UI, so it also has to update it, which
    // the frames lambda does.
    KVT::UI::KVTToastManager toasts(*ui);
    TestToastOwner owner;
    auto made =
        world.GetResources().Load<Engine::ObjectTemplate>("ui/toasts/KVTPlayfieldButtonToast");
    ASSERT_NE(made, nullptr);
    owner.instance =
        world.Instantiate(*made, canvasObject)->Find<KVT::UI::KVTPlayfieldButtonToastController>();
    // The view must be initialised with the layout before use; the displayed element read further
    // down depends on it.
    owner.instance->Init(KVT::UI::KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts());
    using Type = KVT::UI::KVTToastManager::ToastType;
    // Every call makes a new config, so where two toasts are treated as the same it is through the
    // kind's rule and not because they are one object.
    auto toast = [&](const char* text) {
        return std::make_shared<KVTEventPlayfieldButtonToastConfig>(
            &owner, "First", text, KVT::UI::ToastImages::None, 2.0f);
    };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // The world steps before the manager, so the manager sees the button where the current
            // frame has put it.
            Step();
            toasts.DoUpdate({0.05f, 0.05f});
        }
    };
    // The displayed element is known by its base type. The cast gives null, and the assertion
    // stops the test, if the template carries another kind of element.
    auto* e = dynamic_cast<KVT::UI::KVTEventPlayfieldButtonToastElement*>(
        owner.instance->currentlyDisplayedElement);
    ASSERT_NE(e, nullptr);
    for (bool right : {false, true}) {
        rightHanded = right;
        // The handler is called directly, since this test is about the toast's side and not about
        // the subscription.
        button->HandleHandednessChanged(right ? KVT::UI::KVTHandedness::Right
                                              : KVT::UI::KVTHandedness::Left);
        ASSERT_TRUE(toasts.EnqueueToast(Type::EventPlayfieldButton, toast("Two pieces wait")));
        frames(2);
        EXPECT_EQ(toasts.currentToastInstance(), owner.instance.Get());
        // The toast becomes a child of the button's root, so it stays with the button when that
        // moves to another container.
        EXPECT_EQ(e->GetObject().Parent(),
                  &button->currentlyDisplayedElement->buttonRoot->GetObject());
        // The toast opens from the position on the side of the playing hand, so the element must
        // have picked the matching rectangle.
        EXPECT_EQ(e->toastRect.Get(), right ? e->rightPosition.Get() : e->leftPosition.Get());
        // The picture is taken in the left-handed round alone, as a second one under the same name
        // would replace it.
        if (!right) {
            frames(10);  // grown open
            Render("events_button_toast_portrait");
        }
        // The toast on screen is not queued again.
        EXPECT_FALSE(toasts.EnqueueToast(Type::EventPlayfieldButton, toast("Two pieces wait")));
        // The toast has to be gone before the next round: its text is the same, and a toast that
        // is still showing would make the next one be refused.
        toasts.DismissCurrentToast(true);
        frames(10);
    }
    // A toast that is no longer valid is dropped when its turn comes.
    owner.valid = false;
    // The answer isn't checked, because the test doesn't settle whether an invalid toast is
    // refused at once or dropped later. It must be neither shown nor waiting after two frames.
    toasts.EnqueueToast(Type::EventPlayfieldButton, toast("Late"));
    frames(2);
    EXPECT_FALSE(toasts.currentToastInfo().has_value());
    EXPECT_EQ(toasts.PendingCount(), 0u);
}

TEST_F(HubScreensTest, TheHubsLinkEntryOpensTheHubFromADeepLink) {
    Begin();
    Common::KVTLinkManager links({hub.LinkManagerEntry()});
    // The registrations are reached through the class and not through the object, so building the
    // manager must have entered the hub's key there.
    ASSERT_TRUE(Common::KVTLinkManager::Registrations().contains("eventshub"));
    links.OnFirstUpdateFinished();
    // Receiving a link only notes it. The hub stays closed until the manager is told to handle
    // what is pending, which keeps a link from opening a screen at a bad moment.
    links.OnDeepLinkReceived("rummy://open?eventshub=1");
    EXPECT_FALSE(hub.IsEventsHubDisplayed());
    links.AttemptHandleLink(Common::KVTLinkManager::LinkReceived);
    Steps(20);
    EXPECT_TRUE(hub.IsEventsHubDisplayed());
    // A handled link must not remain pending, or a later attempt would open the hub again.
    EXPECT_FALSE(links.IsLinkPending("eventshub", "1"));
}

TEST_F(HubScreensTest, TheRewardCollectionHoldsTheFrameRateOnlyWhileShown) {
    // The recorder is made before Begin and handed to nobody, so it has to be in place before the
    // screen looks for a limiter.
    KVT::Testing::RecordingFrameRateLimiter limiter;
    Begin();
    hub.eventsRewardCollectionPrefabs = std::make_shared<UI::KVTEventsRewardCollectionPrefabsSO>();
    auto* screen = hub.ShowEventsRewardCollection(System::DateTime());
    ASSERT_NE(screen, nullptr);
    Steps(20);
    // Being registered and blocking are two things: the screen is on the list while shown but
    // holds the frame rate only while something moves.
    EXPECT_TRUE(limiter.HasFrameRateLimiterBlocker(screen));
    EXPECT_FALSE(limiter.Blocked()) << "the list stands still";
    screen->currentlyDisplayedElement->buttonClose->onClick.Invoke();
    Steps(20);
    // Closing must take the entry off the list again, or a screen that is gone would stay
    // registered.
    EXPECT_FALSE(limiter.HasFrameRateLimiterBlocker(screen));
}

// The hub answers the collection's tile for a reward through its templates,
// and none without them.
TEST_F(HubScreensTest, TheHubGivesTheRewardCollectionTileOfAReward) {
    struct BadgeOnly : KVTEventRewards {
        bool hasBadgeReward() const override { return true; }
    } badge;
    // Before the templates are set the answer is an empty name and not a failure, so a caller can
    // ask at any time.
    EXPECT_EQ(hub.GetRewardCollectionPrefabForRewardType(&badge), "");
    auto prefabs = std::make_shared<UI::KVTEventsRewardCollectionPrefabsSO>();
    prefabs->badgeRewardPrefab = "events/badge_tile";
    hub.eventsRewardCollectionPrefabs = prefabs;
    // The answer follows the templates as soon as they are assigned; nothing from the first
    // question is kept.
    EXPECT_EQ(hub.GetRewardCollectionPrefabForRewardType(&badge), "events/badge_tile");
    EXPECT_EQ(hub.GetRewardCollectionPrefabForRewardType(nullptr), "");
}

// Which tile template each kind's rewards get: the first match wins.
TEST(RewardCollectionPrefabs, EachRewardKindGetsItsTileFirstMatchWinning) {
    using Kind = UI::KVTIRewardCollectionTileKind::Kind;
    // Kind and both flags are set freely, so a case can claim several kinds of reward at once and
    // show which one wins.
    struct Rewards : KVTEventRewards, UI::KVTIRewardCollectionTileKind {
        Rewards(Kind k, bool puzzle, bool badge) : kind(k), puzzle(puzzle), badge(badge) {}
        Kind rewardCollectionTileKind() const override { return kind; }
        bool hasPuzzleReward() const override { return puzzle; }
        bool hasBadgeReward() const override { return badge; }
        Kind kind;
        bool puzzle, badge;
    };
    // This reward doesn't name a tile kind at all, so its tile must be found from the badge flag
    // alone.
    struct BadgeOnly : KVTEventRewards {
        bool hasBadgeReward() const override { return true; }
    };
    // Each template gets a different name, so the answer tells which rule matched.
    UI::KVTEventsRewardCollectionPrefabsSO prefabs;
    prefabs.badgeRewardPrefab = "badge";
    prefabs.jigsawRewardPrefab = "jigsaw";
    prefabs.travelSouvenirRewardPrefab = "souvenir";
    prefabs.royalGardenRewardPrefab = "garden";
    // Read together, the cases fix the order: a jigsaw with a puzzle, then a souvenir, then any
    // badge, then a garden. A garden with a badge therefore gets the badge tile, while a souvenir
    // with one keeps its own.
    struct Case {
        const char* name;
        Rewards rewards;
        const char* tile;
    } cases[] = {
        {"jigsaw with a puzzle", {Kind::Jigsaw, true, true}, "jigsaw"},
        {"jigsaw without a puzzle, with a badge", {Kind::Jigsaw, false, true}, "badge"},
        {"jigsaw without a puzzle or badge", {Kind::Jigsaw, false, false}, ""},
        {"souvenir, also with a badge", {Kind::TravelSouvenir, false, true}, "souvenir"},
        {"garden with a badge", {Kind::RoyalGarden, false, true}, "badge"},
        {"garden", {Kind::RoyalGarden, false, false}, "garden"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prefabs.GetPrefabForRewardType(&c.rewards), c.tile) << c.name;
    BadgeOnly badge;
    EXPECT_EQ(prefabs.GetPrefabForRewardType(&badge), "badge");
    // No reward gives the empty name, like a reward that matches no rule.
    EXPECT_EQ(prefabs.GetPrefabForRewardType(nullptr), "");
}

}  // namespace
}  // namespace KVT::Events::Testing

namespace KVT::Events::Testing {
namespace {

class BadgeWidgetTest : public ::testing::Test, public HubScreensFixture {
protected:
    // The badge of a shipped reward-collection tile, placed on the canvas.
    UI::KVTEventHubBadgeWidget* PlaceTileBadge() {
        // A template that doesn't load or has no badge gives null, which the callers must check
        // before using the badge.
        auto made = world.GetResources().Load<Engine::ObjectTemplate>(
            "events/KVTEventsRewardCollectionBadgeReward");
        Engine::Object* tile = made ? world.Instantiate(*made, canvasObject) : nullptr;
        return tile ? tile->FindInChildren<UI::KVTEventHubBadgeWidget>(true) : nullptr;
    }
};

TEST_F(BadgeWidgetTest, TintingSwitchesTheEffectOnForAnyColourButOpaqueWhite) {
    auto made = world.GetResources().Load<Engine::ObjectTemplate>(
        "events/KVTEventsRewardCollectionBadgeReward");
    ASSERT_NE(made, nullptr);
    Engine::Object* tile = world.Instantiate(*made, canvasObject);
    ASSERT_NE(tile, nullptr);
    auto* badge = tile->FindInChildren<UI::KVTEventHubBadgeWidget>(true);
    ASSERT_NE(badge, nullptr);
    // White at half alpha is the telling case: its colour is white, but the effect must be on,
    // since only white at full alpha counts as untinted.
    struct Case {
        Engine::Color color;
        float effect;
    } cases[] = {{{1, 1, 1, 1}, 0}, {{1, 1, 1, 0.5f}, 1}, {{0.9f, 0.6f, 0.1f, 1}, 1}};
    for (const auto& c : cases) {
        badge->SetBadgeColor(c.color);
        const auto& material = badge->icon()->GetMaterial();
        ASSERT_NE(material, nullptr);
        // The fallback of -1 matches neither expected value, so a material without this property
        // fails and doesn't pass as switched off.
        EXPECT_FLOAT_EQ(material->GetFloat("_EffectToggle", -1), c.effect) << c.color.a;
        EXPECT_EQ(material->GetColor("_Color"), c.color);
    }
    // Each tint makes a material of its own.
    const auto before = badge->icon()->GetMaterial();
    badge->SetBadgeColor({0.2f, 0.3f, 0.4f, 1});
    EXPECT_NE(badge->icon()->GetMaterial(), before);
    // No border sprite disables the border; a later colour still tints it.
    badge->SetBorderSprite("");
    EXPECT_FALSE(badge->badgeBorderImage()->IsEnabled());
    // The colour is given to the border image even while that image is disabled, so it is right
    // when a sprite comes back.
    badge->SetBorderColor({0, 1, 0, 1});
    EXPECT_EQ(badge->badgeBorderImage()->GetColor(), Engine::Color(0, 1, 0, 1));
    // The year text stays hidden on a badge.
    badge->SetEvent("Images/Events/event_badge", "Images/Events/event_badge_border", {1, 1, 1, 1},
                    {1, 1, 1, 1}, "2026");
    EXPECT_FALSE(badge->yearLabel->GetObject().IsActiveSelf());
    // The border sprite given through SetEvent turns the disabled border on again.
    EXPECT_TRUE(badge->badgeBorderImage()->IsEnabled());
}

// The tint is the icon's colour and its material's "_Color" both; drawn, it
// shows once: each channel of the icon's middle is the untinted one times the
// tint, not times its square.
TEST_F(BadgeWidgetTest, ATintedBadgeShowsItsColourOnce) {
    auto* badge = PlaceTileBadge();
    ASSERT_NE(badge, nullptr);
    // White on both parts leaves the pictures as they are, which gives the reference that the
    // tinted frame is measured against.
    badge->SetEvent("Images/Events/event_badge", "Images/Events/event_badge_border", {1, 1, 1, 1},
                    {1, 1, 1, 1}, {});
    const auto plainFrame = Render("hub_badge_untinted");
    // Corners 0 and 2 lie opposite each other, so half their sum is the icon's middle.
    const auto corners =
        badge->icon()->GetObject().Find<Engine::UI::RectTransform>()->GetWorldCorners();
    const Engine::Vector2 middle = Engine::UI::RectTransformUtility::WorldToScreenPoint(
        camera, (corners[0] + corners[2]) * 0.5f);
    const int x = static_cast<int>(middle.x);
    // Screen points count from the bottom and picture rows from the top, hence the flip: in a
    // frame 1920 high, a point at 960 is row 959.
    const int y = world.GetScreen().Height() - 1 - static_cast<int>(middle.y);
    const Engine::Color32 plain = plainFrame->GetPixel(x, y);
    // The channels must be bright enough to tell one tint from two. For a green of 200, a tint of
    // 0.5 gives 100 once and 50 twice, while a dark middle would put both within the tolerance.
    ASSERT_GT(plain.g, 100) << "a light middle to see the tint by";
    ASSERT_GT(plain.b, 100);
    // Red is left at 1 as a control, and green and blue get different factors, so swapped channels
    // would show.
    const Engine::Color tint(1, 0.5f, 0.25f, 1);
    badge->SetBadgeColor(tint);
    const Engine::Color32 tinted = Render("hub_badge_tinted")->GetPixel(x, y);
    EXPECT_NEAR(tinted.r, plain.r, 3);
    EXPECT_NEAR(tinted.g, plain.g * tint.g, 3);
    EXPECT_NEAR(tinted.b, plain.b * tint.b, 3);
}

// The tile names the hub's two badge materials; the gleaming one keeps its
// light through a later tint, which copies the material it finds.
TEST_F(BadgeWidgetTest, TheGleamSwapsBothMaterialsAndSurvivesATint) {
    auto* badge = PlaceTileBadge();
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->gleamEffectMaterial, nullptr);
    ASSERT_NE(badge->recolorEffectMaterial, nullptr);
    // The two materials are told apart by their state first; if both gleamed, the swap below would
    // prove nothing.
    EXPECT_TRUE(badge->gleamEffectMaterial->State().Gleams());
    EXPECT_FALSE(badge->recolorEffectMaterial->State().Gleams());
    // On comes before off, so the second round shows that the plain material is put back and not
    // just that it was there.
    for (const bool gleam : {true, false}) {
        badge->ToggleGleamEffect(gleam);
        const auto& expected = gleam ? badge->gleamEffectMaterial : badge->recolorEffectMaterial;
        // The icon and the border take the very same material object here, not copies of it, which
        // is why a tint has to copy before it writes.
        EXPECT_EQ(badge->icon()->GetMaterial(), expected) << gleam;
        EXPECT_EQ(badge->badgeBorderImage()->GetMaterial(), expected) << gleam;
    }
    // The gleam goes on before the event is set, so the tint meets the gleaming material and must
    // carry its light over.
    badge->ToggleGleamEffect(true);
    badge->SetEvent("Images/Events/event_badge", "Images/Events/event_badge_border",
                    {0.9f, 0.3f, 0.2f, 1}, {1, 0.8f, 0.3f, 1}, {});
    for (const auto* image : {badge->icon(), badge->badgeBorderImage()}) {
        ASSERT_NE(image->GetMaterial(), badge->gleamEffectMaterial) << "tinted on a copy";
        EXPECT_TRUE(image->GetMaterial()->State().Gleams());
        EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_EffectToggle"), 1);
    }
    // The border and icon were tinted with greens of 0.8 and 0.3. The shared material still has 1,
    // so other badges that use it aren't coloured.
    EXPECT_FLOAT_EQ(badge->gleamEffectMaterial->GetColor("_Color").g, 1)
        << "the shared one untinted";
}

// A hub that places its button group 100 units higher than the framework's.
struct LiftedButtonHub : KVTEventsHubManager {
    Engine::Vector2 CalculatePlayfieldButtonGroupContainerAnchoredPosition(
        const KVTEventsPlayfieldButtonElements& elements, bool toolbarShowing) const override {
        // The framework's own calculation is called by its full name, so this replacement adds to
        // it and doesn't call itself.
        const auto p = KVTEventsHubManager::CalculatePlayfieldButtonGroupContainerAnchoredPosition(
            elements, toolbarShowing);
        return {p.x, p.y + 100};
    }
};

// The fixture holds its hub by type, so another hub is tested by naming it here, with the same
// services and kinds.
class LiftedButtonTest : public ::testing::Test, public HubScreensFixtureOf<LiftedButtonHub> {};

// The toolbar slide goes where the hub places the button: the hub's own
// answer, also when a hub replaces it. Two quick toggles: the first slide
// ends where it stands and the second starts from there, each 0.25 s long.
TEST_F(LiftedButtonTest, TheToolbarSlideEndsWhereTheHubPlacesTheButton) {
    // Set before Begin, so the button's first placement already has a toolbar height to work with.
    hub.services.toolbarHeightForLayout = [](const KVT::UI::KVTLayout&) { return 200.0f; };
    Begin();
    auto* button = hub.eventsPlayfieldButton();
    ASSERT_NE(button, nullptr);
    auto* group = button->currentlyDisplayedElement->groupContainerRect();
    ASSERT_NE(group, nullptr);
    // The toolbar hidden: the mini bottom bar's 40, lifted.
    EXPECT_FLOAT_EQ(group->AnchoredPosition().y, 140);
    // The goal with the toolbar is its height of 200 plus the lift, 300. The fixture's
    // isToolbarShowing still answers false, so the goal must come from the argument given here.
    hub.OnPlayfieldButtonToolbarToggled(true);
    Steps(2);
    // Two steps are 0.1 s of the 0.25 s slide, so the group has to be strictly between 140 and
    // 300.
    const float mid = group->AnchoredPosition().y;
    EXPECT_GT(mid, 140);
    EXPECT_LT(mid, 300);
    hub.OnPlayfieldButtonToolbarToggled(false);
    // Checked with no step in between: turning round must not jump to either end first.
    EXPECT_FLOAT_EQ(group->AnchoredPosition().y, mid);
    Steps(4);
    EXPECT_GT(group->AnchoredPosition().y, 140) << "0.2 s into a 0.25 s slide";
    // Together with the four steps before, this makes 0.3 s, past the end of the slide, so the
    // group rests exactly at 140.
    Steps(2);
    EXPECT_FLOAT_EQ(group->AnchoredPosition().y, 140);
    // The toolbar shown and followed (portrait): its 200, lifted.
    hub.OnPlayfieldButtonToolbarToggled(true);
    // Six steps are 0.3 s, enough for the whole slide in one go.
    Steps(6);
    EXPECT_FLOAT_EQ(group->AnchoredPosition().y, 300);
}

// A size change puts the year's list back at its top.
TEST_F(HubScreensTest, TheRewardCollectionListStartsAtItsTopAfterASizeChange) {
    Begin();
    auto prefabs = std::make_shared<UI::KVTEventsRewardCollectionPrefabsSO>();
    prefabs->badgeRewardPrefab = "events/KVTEventsRewardCollectionBadgeReward";
    hub.eventsRewardCollectionPrefabs = prefabs;
    // Fourteen earned badges at two to a row make seven rows. Their weeks start between January 12
    // and April 13, 2026, so they all fall on one year's page.
    for (int week = 1; week <= 14; ++week) {
        auto e = first->Make(static_cast<std::size_t>(week % 3),
                             DateTime(2026, 1, 5).AddDays(7.0 * week),
                             DateTime(2026, 1, 12).AddDays(7.0 * week));
        static_cast<TestRewardsStatus*>(e->GetRewardsStatus())->Earn(1);
        first->RecordEventArchive(*e);
    }
    auto* screen = hub.ShowEventsRewardCollection(System::DateTime());
    ASSERT_NE(screen, nullptr);
    Steps(20);
    auto* list = screen->currentlyDisplayedElement->rewardScreenScroller.Get();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->ScrollSize(), 0.0f) << "seven rows must not fit at once";
    // The list is moved to its far end first; a list that never left the top would pass the last
    // check without any reset.
    list->SetScrollPosition(list->ScrollSize());
    ASSERT_GT(list->ScrollPosition(), 0.0f);
    // The layout passed in is the current one, so the reset must follow from the report itself and
    // not from a change of layout.
    screen->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    EXPECT_EQ(list->ScrollPosition(), 0.0f);
}

}  // namespace
}  // namespace KVT::Events::Testing
