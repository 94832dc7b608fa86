// The daily challenger's screens on their real templates with a test
// challenger: the challenger calendar's opponent states, the result popups'
// once-only buttons and the reveal widget; the leagues-hub toast on a small
// object tree of its own (this game ships no toast template).
#include <gtest/gtest.h>

#include "competition/leagues/TBXLeaguesParticipantDefinition.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "meta/dailychallenges/challenger/TBXDailyChallengerManager.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerController.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerLeaguesHubToastElements.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerPopups.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerScreensTypes.h"
#include "meta/dailychallenges/screens/tests/DailyChallengesScreensFixture.h"

namespace DailyChallengesScreensTest {
namespace {

using TBX::DailyChallenges::TBXDailyChallengerController;
using TBX::DailyChallenges::TBXDailyChallengerElements;
using TBX::DailyChallenges::TBXDailyChallengerManager;
using State = TBXDailyChallengerElements::OpponentChallengerState;

// A manager with its game-specific hooks stubbed: it creates no deals, sends no request parameters
// and knows no special opponents. The screens need opponents but no playable game, so the list of
// rivals is the one hook with real content.
class Challenger : public TBXDailyChallengerManager {
public:
    Challenger() {
        // Gives ids 100 to 139 and names rival0 to rival39. Forty is more than the 31 days of the
        // longest month.
        for (int i = 0; i < 40; ++i)
            rivals.push_back(std::make_shared<TBX::Leagues::TBXLeaguesParticipantDefinition>(
                100 + i, "rival" + std::to_string(i)));
    }
    std::string GetWinningDealsKey() const override { return "DCDeal{0}_"; }
    std::string GetWinningDealsCacheCountKey() const override { return "DCDealCount"; }
    // No deal is ever built, so a test on this fixture must not go on to start a game.
    DealPtr CreateGameDeal() override { return nullptr; }
    std::int32_t GetCurrentDealTypeIndex() const override { return 0; }
    std::int32_t GetDealTypeIndexFromDeal(const KVT::Common::KVTDealBase&) const override {
        return 0;
    }
    KVT::Common::KVTWinningDealLeaderboardResults UpdateWinningDealResults(
        const KVT::Common::KVTDealBase&, const KVT::Common::KVTGameWonResult&) override {
        return {-1, -1, -1, -1};
    }
    void ReportWinningDealResults(const KVT::Common::KVTDealBase&,
                                  const KVT::Common::KVTGameWonResult&) override {}
    DealPtr CreateDealFromParserResult(const KVT::Common::KVTWinDealParserResult&,
                                       DateTime) override {
        return nullptr;
    }
    std::optional<QueryDictionary> GetDailyChallengeRequestParams(
        const KVT::Common::KVTDailyChallengeRequestInfo&) override {
        return std::nullopt;
    }
    KVT::Common::KVTGameLogic* gameLogic() const override { return nullptr; }
    // Returns a copy of the list, but its entries are shared pointers, so the copies refer to the
    // same definitions and their names agree.
    ParticipantList GetLeaguesParticipantDefinitions() const override { return rivals; }
    // With no special opponents, the opponents shown come from the rivals above.
    ParticipantList GetPastSpecialOpponentsForMonth(DateTime) const override { return {}; }
    TBX::DailyChallenges::TBXDailyChallengerData::BotParametersList PickLeaguesBotParameters(
        std::int32_t) override {
        return {};
    }
    ParticipantList rivals;
};

class DailyChallengerScreensTest : public ::testing::Test, public BasicFixture<Challenger> {
protected:
    DailyChallengerScreensTest() {
        // Both base classes are complete by the time this body runs, so the world exists.
        // Registration must come before the first Instantiate, since the templates name these
        // components.
        TBX::DailyChallenges::RegisterDailyChallengerScreensTypes(world);
    }
    // Creates the template at the path, finds its T, sets it up and shows it. Returns null if the
    // template cannot be instantiated or holds no T, so callers assert on the result before using
    // it.
    template <typename T>
    T* Open(const std::string& path) {
        Engine::Object* o = Instantiate(path);
        auto* c = o ? o->Find<T>() : nullptr;
        if (!c) return nullptr;
        // Init comes before activation, so a layout has been chosen when the object becomes
        // active.
        c->Init(KVT::UI::KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts());
        o->SetActive(true);
        return c;
    }
    // Collects the names of played sounds; the toast tests read them to tell whether the flight
    // began.
    KVT::Testing::RecordingAudioManager audio;
};

// Walks through three days, one per state: the 14th is untouched, the 12th attempted and the 10th
// solved. Each archive change is made before SelectDay, which works out the state shown.
TEST_F(DailyChallengerScreensTest, TheSelectedDayShowsItsOpponentByState) {
    Engine::Object* o = Instantiate("dailychallenges/TBXDailyChallengerMenu");
    auto* screen = o ? o->Find<TBXDailyChallengerController>() : nullptr;
    ASSERT_NE(screen, nullptr);
    // The qualified name reaches the base class's Init, which takes the clock and the archives,
    // even if a derived Init hides it. It also turns off virtual dispatch for this call.
    screen->KVT::DailyChallenges::KVTDailyChallengesController::Init(
        KVT::UI::KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts(), Clock(),
        &dc.archives());
    o->SetActive(true);
    // Casting to a reference throws on a wrong type, so a mismatched template fails here and not
    // through a null pointer later.
    auto& e = dynamic_cast<TBXDailyChallengerElements&>(*screen->currentlyDisplayedElement);
    screen->SelectDay(DateTime(2024, 3, 14));
    EXPECT_EQ(e.state(), State::NotRevealed);
    EXPECT_EQ(e.calendarDateCompletionStateText->GetText(), "Who will it be?");
    EXPECT_EQ(e.playButton->label->GetText(), "Play");
    // Zero brightness hides who the opponent is. The fallback of -1 matches neither 0 nor 0.5, so
    // a material without the property fails the check.
    EXPECT_EQ(e.challengerAvatarImage->GetMaterial()->GetFloat("_HsvBright", -1), 0.0f);
    EXPECT_TRUE(e.dailyOpponentContainer->IsActiveSelf());
    EXPECT_FALSE(e.containerPlayOptions->IsActiveSelf());
    dc.archives().MarkChallengeAttempted(DateTime(2024, 3, 12));
    screen->SelectDay(DateTime(2024, 3, 12));
    EXPECT_EQ(e.state(), State::Revealed);
    // Asks the manager for the name, so the test does not depend on which rival is picked for the
    // 12th.
    const std::string name =
        dc.GetDailyChallengerForDay(DateTime(2024, 3, 12))->participantDefinition->GetName();
    EXPECT_EQ(e.calendarDateCompletionStateText->GetText(), name);
    EXPECT_EQ(e.playButton->label->GetText(), "Try Again");
    // Showing a revealed opponent has also set this flag on the manager itself.
    EXPECT_TRUE(dc.IsOpponentRevealedPreviously);
    Solve(2024, 3, 10, 10);
    screen->SelectDay(DateTime(2024, 3, 10));
    EXPECT_EQ(e.state(), State::Defeated);
    // A defeated opponent is drawn at 0.5, with the concussion stars switched on below.
    EXPECT_EQ(e.challengerAvatarImage->GetMaterial()->GetFloat("_HsvBright", -1), 0.5f);
    EXPECT_TRUE(e.challengerConcussionStarContainer->IsActiveSelf());
    EXPECT_EQ(e.playButton->label->GetText(), "Another Round");
    int closed = 0;
    screen->SetOnCloseButtonCallback([&] { ++closed; });
    e.closeButton->onClick.Invoke();
    EXPECT_EQ(closed, 1);
}

TEST_F(DailyChallengerScreensTest, EachResultButtonAnswersOnce) {
    auto* win = Open<TBX::DailyChallenges::TBXDailyChallengerResultsWinController>(
        "dailychallenges/TBXDailyChallengerResultsWin");
    ASSERT_NE(win, nullptr);
    int next = 0, menu = 0, dismissed = 0;
    // Stands in for the UI manager's dismiss and merely counts, so the popup stays alive and can
    // be closed twice in this test.
    win->dismiss = [&](KVT::UI::KVTIPresentableUIView&) { ++dismissed; };
    // Wires the buttons first; the texts and actions that follow are picked up at the press.
    win->InitResultsInfo();
    win->SetNextButtonTextWithOnClickCallback("Next", [&] { ++next; });
    win->SetDoneButtonOnClickCallback([&] { ++menu; });
    auto* e = win->currentlyDisplayedElement;
    // Two presses in a row on each side: the second must be swallowed, yet using up the right
    // button must not block the left one.
    e->buttonRight->onClick.Invoke();
    e->buttonRight->onClick.Invoke();
    e->buttonLeft->onClick.Invoke();
    e->buttonLeft->onClick.Invoke();
    EXPECT_EQ(next, 1);
    EXPECT_EQ(menu, 1);
    EXPECT_EQ(e->nextButtonText->GetText(), "Next");
    EXPECT_EQ(e->mainImage->GetMaterial()->GetFloat("_HsvBright", -1), 0.5f);
    // First dismissal: dismissed becomes 1 while menu stays at 1.
    EXPECT_TRUE(win->HandleBackButtonPressed());
    EXPECT_EQ(menu, 1) << "the back key closes without the menu action";
    // Second dismissal, this time as a press of close. The menu action runs again although the
    // left button is used up, which takes menu from 1 to 2 and dismissed to 2.
    win->HandleCloseButtonClicked(true);
    EXPECT_EQ(menu, 2);
    EXPECT_EQ(dismissed, 2);
    int stamped = 0;
    // The callback goes to each layout the popup has instanced, hence the comparison with the
    // number of layouts and not with 1.
    win->PlayStampAnimation([&] { ++stamped; });
    Steps(5);
    EXPECT_EQ(stamped, static_cast<int>(win->GetInstancedLayouts().size()));
}

// The reveal popup on its template: both buttons of the displayed layout
// answer what they were bound to, rebinding drops the earlier actions, and
// the back key is taken without effect.
TEST_F(DailyChallengerScreensTest, TheRevealPopupBindsItsTwoButtons) {
    auto* popup = Open<TBX::DailyChallenges::TBXDailyChallengerFeatureRevealController>(
        "dailychallenges/TBXDailyChallengerFeatureReveal");
    ASSERT_NE(popup, nullptr);
    int play = 0, later = 0, stale = 0;
    // These two actions are replaced by the next call. If binding added listeners instead, stale
    // would end at 2.
    popup->InitButtonCallbacks([&] { ++stale; }, [&] { ++stale; });
    popup->InitButtonCallbacks([&] { ++play; }, [&] { ++later; });
    auto* e = popup->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    e->playNowButton->onClick.Invoke();
    e->notNowButton->onClick.Invoke();
    EXPECT_EQ(play, 1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(stale, 0);
    EXPECT_TRUE(popup->HandleBackButtonPressed());
    EXPECT_FALSE(popup->onlyDimTablet());
    EXPECT_TRUE(popup->clickingDimmerDismissesView());
    Render("challenger_feature_reveal");
}

// The toast's parts: its clip raises the container from y 0 to 40 in half a
// second; the mask is 200 wide; the menu button stands at (300, 500).
class ToastTest : public DailyChallengerScreensTest {
protected:
    using Toast = TBX::DailyChallenges::TBXDailyChallengerLeaguesHubToastElements;
    // Builds the tree by hand: the container, with its canvas group and clip, holds the mask; the
    // mask holds the bar and the circle; the circle holds the check. The menu button hangs
    // directly from the canvas, so moving the toast does not move its target.
    ToastTest() {
        Engine::Object& root = world.CreateObject("Toast", *canvasObject);
        toast = &root.Add<Toast>();
        Engine::Object& container = Part("container", root);
        container.Add<Engine::UI::CanvasGroup>();
        auto clip = std::make_shared<Engine::Anim::AnimationClip>("toast_in");
        // One curve per axis. A position track drives all three, so x and z are held at 0 while y
        // rises to 40.
        clip->AddTrack("", Engine::Anim::AnimProperty::LocalPosition,
                       {Line(0, 0), Line(0, 40), Line(0, 0)});
        auto& animation = container.Add<Engine::Anim::ClipAnimationComponent>();
        // The clip must wait for AnimateToastToMenu; otherwise activating the container could
        // start it early.
        animation.playAutomatically = false;
        animation.Player().SetDefaultClip(clip);
        // Starts hidden, so that a visible container proves that the animation switched it on.
        container.SetActive(false);
        Engine::Object& mask = Part("mask", container);
        // The width sets the distances checked later: the mask ends at x 100, half of 200, while
        // the circle and the bar end at 200 and -200, the full width either way.
        Engine::UI::RectTransform::Of(mask)->SetSizeDelta({200, 50});
        toast->maskContainer = &mask;
        toast->textBar = &Part("bar", mask);
        toast->checkCircle = &Part("circle", mask);
        toast->checkImageTransform = &Part("check", *toast->checkCircle);
        toast->toastContainer = &container;
        toast->toastAnimation = &animation;
        menu = &Part("menu", *canvasObject);
        menu->GetTransform().SetPosition({300, 500, 0});
        // Reads the member at the time of the call, so a test can make the hub disappear halfway
        // by changing hubShown.
        toast->isLeaguesHubShown = [this] { return hubShown; };
    }
    static Engine::Anim::AnimationCurve Line(float from, float to) {
        return Engine::Anim::AnimationCurve::Linear(0.0f, from, 0.5f, to);
    }
    // Adds a RectTransform to the part, which the size calls on the mask and the menu button rely
    // on.
    Engine::Object& Part(const char* name, Engine::Object& parent) {
        Engine::Object& o = world.CreateObject(name, parent);
        o.Add<Engine::UI::RectTransform>();
        return o;
    }
    Engine::Object& Container() const { return *toast->toastContainer.Get(); }
    float Alpha() const { return Container().Find<Engine::UI::CanvasGroup>()->Alpha(); }
    Toast* toast = nullptr;
    Engine::Object* menu = nullptr;
    bool hubShown = true;
};

// Forty steps are two seconds, so a step is 0.05 s. The checks fall at 0.6 s (clip over), 2.6 s
// (still pausing), 4.1 s (slide over) and 5.6 s (flight and fade over). Changing a duration in the
// toast means moving these counts.
TEST_F(ToastTest, TheClipHoldsItsLastFrameThenTheToastSlidesBouncesAndFliesToTheMenu) {
    toast->AnimateToastToMenu(menu);
    EXPECT_TRUE(Container().IsActiveSelf()) << "the clip's object shows when it starts";
    Steps(12);  // past the half-second clip
    EXPECT_FLOAT_EQ(Container().GetTransform().LocalPosition().y, 40.0f);
    Steps(40);  // two seconds into the pause: the clip stays on its last frame
    EXPECT_FLOAT_EQ(Container().GetTransform().LocalPosition().y, 40.0f);
    // Still at 0, so the slide has not begun while the pause lasts.
    EXPECT_FLOAT_EQ(toast->maskContainer->GetTransform().LocalPosition().x, 0.0f);
    Steps(30);  // the slide has ended
    EXPECT_FLOAT_EQ(toast->maskContainer->GetTransform().LocalPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(toast->checkCircle->GetTransform().LocalPosition().x, 200.0f);
    EXPECT_FLOAT_EQ(toast->textBar->GetTransform().LocalPosition().x, -200.0f);
    Steps(30);  // bounce, flight and fade
    // Comparing the whole list also rules out a second sound or a repeat of this one.
    EXPECT_EQ(audio.played, std::vector<std::string>{"newGoalsFlyUp"});
    const Engine::Vector3 at = Container().GetTransform().Position();
    EXPECT_NEAR(at.x, 300.0f, 0.01f);
    // Size is in the button's own units, so the accumulated scale turns it into the world units in
    // which the toast's position is read.
    const float halfHeight =
        Engine::UI::RectTransform::Of(*menu)->Size().y * menu->GetTransform().LossyScale().y / 2;
    // With a height of 0 the next check could not tell a raised target from an unraised one.
    ASSERT_GT(halfHeight, 0.0f);
    EXPECT_NEAR(at.y, 500.0f + halfHeight, 0.01f) << "raised by half the button's height";
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // The toast has been recorded as seen today; the time of day is dropped on both sides.
    EXPECT_EQ(dc.lastSeenLeaguesHubToastDate.Date(), now.Date());
    // The bounce has to leave the check at its normal scale.
    EXPECT_FLOAT_EQ(toast->checkImageTransform->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(ToastTest, LeavingTheHubDuringThePauseStopsTheToastAtItsNextStep) {
    toast->AnimateToastToMenu(menu);
    // At 1.5 s the clip is over and the pause has begun.
    Steps(30);
    hubShown = false;
    Steps(100);
    // The hub is asked about between steps, and the slide belongs to the same step as the pause
    // before it. The mask therefore still reaches 100, and the stop shows in the missing bounce
    // and flight.
    EXPECT_FLOAT_EQ(toast->maskContainer->GetTransform().LocalPosition().x, 100.0f)
        << "the slide under way ends";
    EXPECT_FLOAT_EQ(toast->checkImageTransform->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(audio.played.empty()) << "no flight";
    // A toast cut short does not count as seen, so the stored date keeps its initial value.
    EXPECT_EQ(dc.lastSeenLeaguesHubToastDate, DateTime::MinValue());
    // Back on the hub, a cancel cleans up and stops the clip.
    hubShown = true;
    // Unlike the quiet stop above, a cancel resets the running state at once, with no further
    // steps needed.
    toast->CancelAnimation();
    EXPECT_FALSE(toast->toastAnimating);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(toast->toastAnimation->Player().IsPlaying());
}

// The hub's panel reaches the challenger through the toast source: it is
// the panel's source while it lives and answers for the manager. A toast
// left to ask the leagues UI manager finds no hub shown here, so it stops
// at its first step.
TEST_F(ToastTest, TheSourceAnswersForTheManagerAndWithoutALeaguesHubTheToastStops) {
    using Source = TBX::Leagues::TBXIDailyChallengerLeaguesHubToastSource;
    {
        // Construction makes this object the current source and the end of the block withdraws it.
        // The inner scope exists so that the check after it sees no source.
        TBX::DailyChallenges::TBXDailyChallengerLeaguesHubToastSource source(dc);
        ASSERT_EQ(Source::instance(), &source);
        EXPECT_TRUE(source.ShouldShowLeaguesHubDailyChallengerToast()) << "never seen";
        source.SetLastSeenLeaguesHubToastDate(KVT::Common::KVTDateTime::Today());
        EXPECT_EQ(dc.lastSeenLeaguesHubToastDate.Date(), now.Date());
        EXPECT_FALSE(source.ShouldShowLeaguesHubDailyChallengerToast()) << "seen today";
    }
    EXPECT_EQ(Source::instance(), nullptr);

    // Removes the hook set by the fixture, so the toast has to ask the leagues UI manager.
    toast->isLeaguesHubShown = nullptr;
    toast->AnimateToastToMenu(menu);
    // Ten seconds, well beyond the 5.6 s of a full run, so a missing slide means a stop and not a
    // wait that was too short.
    Steps(200);
    EXPECT_FLOAT_EQ(toast->maskContainer->GetTransform().LocalPosition().x, 0.0f) << "no slide";
    EXPECT_TRUE(audio.played.empty()) << "no flight";
}

}  // namespace
}  // namespace DailyChallengesScreensTest
