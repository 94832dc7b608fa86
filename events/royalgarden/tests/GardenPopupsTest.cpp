// The cans-earned screen and the extra-cans prompt on their real templates:
// two batches flying into the events button with the badge counting up and
// the landing sounds clamped, the doubling label between them, the screen
// finishing at once without cans, an event or a button, a rotation during
// the flight; the prompt's water choice, its granted cans leaving their
// spawn rects in turn with only the last completing, a failed grant, a
// missing spawn rect, and the renders in both orientations.
#include <algorithm>

#include "ui/framework/badges/KVTBadge.h"

#include "events/royalgarden/KVTRoyalGardenContextualUITooltipController.h"
#include "events/royalgarden/tests/GardenPopupsFixture.h"

namespace KVT::Events::RoyalGarden::Testing {
namespace {

using CansScreen = KVTRoyalGardenWateringCansEarnedController;
using Prompt = KVTRoyalGardenExtraCansPromptController;
constexpr const char* kCansPath = "royalgarden/popups/KVTRoyalGardenWateringCansEarned";
constexpr const char* kPromptPath = "royalgarden/popups/KVTRoyalGardenExtraCansPrompt";

// Each colour channel is compared on its own with the tolerance included, and alpha is left out.
// With {70, 130, 200} and a tolerance of 20, a pixel counts when red is 50 to 90, green 110 to 150
// and blue 180 to 220.
int CountPixelsNear(const Engine::Texture& frame, Engine::Color32 want, int tolerance = 30) {
    int n = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const Engine::Color32 p = frame.GetPixel(x, y);
            if (std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
                std::abs(p.b - want.b) <= tolerance)
                ++n;
        }
    return n;
}

// `finished` counts the runs of the completion callback, so the tests can tell one completion from
// none and from a repeat.
struct CansEarnedTest : GardenPopupsFixture {
    int finished = 0;
    // Configure comes before ShowView so the callback is in place when the screen appears. Without
    // an active event that callback runs before Show returns, so `finished` may already be 1 here.
    // The null check uses EXPECT and a plain return because the ASSERT macros need a function that
    // returns void.
    CansScreen* Show() {
        auto* screen = Make<CansScreen>(kCansPath);
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        screen->Configure([this] { ++finished; }, nullptr);
        ui->ShowView(screen);
        return screen;
    }
};

TEST_F(CansEarnedTest, TwoBatchesFlyAndTheBadgeCountsUpOneCanAtATime) {
    manager->OnDealComplete();  // 3 cans a deal, earned twice
    ASSERT_EQ(manager->NumberOfAwardedWateringCansPending(), 6);
    // Read before the screen exists, so it still includes the six pending cans. The later badge
    // checks are relative to it and don't depend on the garden's starting count.
    const int full = Badge();
    auto* screen = Show();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->numberOfAwardedWateringCans, 3);
    EXPECT_EQ(screen->bonusWateringCans, 3);
    Step();
    EXPECT_TRUE(screen->isTransitioning());
    // Run records badge numbers, a bare Step does not. The expected list starts with `full` and
    // then `full - 6`, so the drop has to happen within these frames and not in the Step before
    // them.
    Run(0.4f);
    EXPECT_FALSE(screen->isTransitioning());
    EXPECT_TRUE(manager->hasSeenEarnedCansAnimation);
    // Before the first landing the badge leaves out every flying can.
    EXPECT_EQ(Badge(), full - 6);
    auto* shown = screen->currentlyDisplayedElement;
    ASSERT_NE(shown, nullptr);
    const auto frame = Render("cans_earned_flight_portrait");
    EXPECT_GT(CountPixelsNear(*frame, {70, 130, 200, 255}, 20), 400) << "the first can image";
    // Long enough for the three cans of the first batch to land but short enough to catch the
    // label between the batches. A change to the flight timing in the screen has to be carried
    // over to this wait and the next one.
    Run(2.9f);
    // The first batch has landed: the doubling label rises and fades.
    EXPECT_EQ(shown->doubleText->GetText(), "<DOUBLE_BONUS_LABEL>");
    // The cans-earned text has to give way to the doubling label, so the two are not shown
    // together.
    EXPECT_FALSE(shown->cansEarnedText->IsActiveSelf());
    Run(3.5f);
    // Run adds a number only when it differs from the last one kept, so the list holds the changes
    // and not the frames. Six landings must give six separate steps up from `full - 6`; two cans
    // counted in the same frame would leave a gap in the list.
    EXPECT_EQ(badges, (std::vector<int>{full, full - 6, full - 5, full - 4, full - 3, full - 2,
                                        full - 1, full}));
    // The landing sounds run on across both batches; past the array's end the
    // last one repeats.
    EXPECT_EQ(SoundsStartingWith("royalGardenWateringCansEarnedHit"),
              (std::vector<std::string>{
                  "royalGardenWateringCansEarnedHit0", "royalGardenWateringCansEarnedHit1",
                  "royalGardenWateringCansEarnedHit2", "royalGardenWateringCansEarnedHit2",
                  "royalGardenWateringCansEarnedHit2", "royalGardenWateringCansEarnedHit2"}));
    // The appear sound belongs to a batch, not to a can: two batches of three give two of these
    // against six landing sounds.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "royalGardenWateringCansEarnedAppear"), 2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(calls.back(), "camera back");
    // The caller dismisses it: the badge is reset again, the callback does not rerun.
    Engine::Handle<CansScreen> alive(screen);
    // The handle is taken before the dismissal because the raw `screen` pointer can't be used once
    // the screen is destroyed. An empty handle after the Run is the proof that it went away.
    ui->DismissView(screen);
    Run(1.0f);
    EXPECT_FALSE(alive.Get());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Badge(), full);
}

TEST_F(CansEarnedTest, WithoutPendingCansItFinishesAfterItsDelay) {
    auto* screen = Show();
    ASSERT_NE(screen, nullptr);
    // The two short runs sit on either side of the countdown: 0.2 s is before its end and 0.4 s in
    // total is past it.
    Run(0.2f);
    EXPECT_EQ(finished, 0);  // the 0.3 s countdown
    Run(0.2f);
    EXPECT_EQ(finished, 1);
    // Keeps stepping well after completion to show that the callback isn't run a second time.
    Run(1.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(SoundsStartingWith("royalGardenWateringCansEarnedHit").empty());
}

TEST_F(CansEarnedTest, WithoutAnEventOrAShownButtonNothingFlies) {
    struct Case {
        const char* name;
        bool activeEvent, showButton;
        // True when the callback must have run by the time Show returns. Without an event the
        // screen finishes straight away; with a hidden button it finishes later, within the two
        // seconds that follow.
        bool callbackAtConfigure;
    };
    for (const Case c : {Case{"no active event", false, true, true},
                         Case{"the hub hides its button", true, false, false}}) {
        SCOPED_TRACE(c.name);
        finished = 0;
        sounds.clear();
        // Both cases share one fixture, so each pass places a new garden and clears the counter
        // and the sounds. Otherwise the second case would start with what the first one left.
        PlaceGarden();
        manager->OnDealComplete();
        // Taken while the event is still active, because Badge() gives -1 without one. It is
        // compared only in the case that keeps its event.
        const int full = Badge();
        if (!c.activeEvent) {
            clock.Set(System::DateTime(2026, 9, 1));  // past every week
            // Moving the clock is followed by a status check, which is what lets the manager drop
            // the event. The assertion after it makes sure the case really runs without one.
            manager->RunStatusCheck();
            ASSERT_FALSE(Event());
        }
        eventsHub.showButton = c.showButton;
        auto* screen = Show();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(finished, c.callbackAtConfigure ? 1 : 0);
        Run(2.0f);
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(SoundsStartingWith("royalGardenWateringCansEarnedHit").empty());
        if (c.activeEvent) {
            EXPECT_EQ(Badge(), full);
        }
        ui->DismissView(screen);
        Run(0.5f);
        // The clock and the hub's button belong to the fixture and outlast the pass, so both are
        // put back. The next case needs a date on which an event is active.
        clock.Set(System::DateTime(2026, 6, 10, 12, 0, 0));
        eventsHub.showButton = true;
    }
}

TEST_F(CansEarnedTest, MoreCansThanImagesFlyTheImagesThereAre) {
    manager->defaultCansConfig->defaultWateringCansAwardedPerDeal = 8;  // six images
    manager->OnDealComplete();
    const int full = Badge();
    ASSERT_NE(Show(), nullptr);
    // Two batches of six images take longer than two of three, hence the much longer run than in
    // the first test.
    Run(14.0f);
    EXPECT_TRUE(log.Contains("too many watering cans to display"));
    // Eight cans a batch are cut to the six images, and two batches of six give 12 landings. The
    // badge must still end at the full count, so the cans that had no image are not lost from it.
    EXPECT_EQ(SoundsStartingWith("royalGardenWateringCansEarnedHit").size(), 12u);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Badge(), full);
}

TEST_F(CansEarnedTest, TurningTheScreenDuringTheFlightFinishesAtOnce) {
    manager->OnDealComplete();
    const int full = Badge();
    auto* screen = Show();
    ASSERT_NE(screen, nullptr);
    // Stops in the middle of the flight. The assertion that follows guards the test: if the screen
    // had already finished, the rotation would prove nothing.
    Run(1.0f);
    ASSERT_EQ(finished, 0);
    Rotate(1920, 1080);
    EXPECT_EQ(Badge(), full);  // the full count at once
    // The badge is corrected during the rotation itself, while the callback is given a few more
    // frames to arrive.
    Run(0.4f);
    EXPECT_EQ(finished, 1);
    Render("cans_earned_landscape");
}

// [SECTION] the extra-cans prompt

struct ExtraCansTest : GardenPopupsFixture {
    // Names the callbacks in the order they ran. While it is empty the prompt has not reported a
    // choice.
    std::vector<std::string> choices;
    // `extraCans` is only what the prompt is told. The number granted follows the manager's
    // defaultWateringCansAwardedPerDeal, so a test that counts flying cans sets both to the same
    // value. The half second at the end gives the prompt time to come in before a button is
    // pressed.
    Prompt* Show(int extraCans = 3, bool badge = false) {
        auto* prompt = Make<Prompt>(kPromptPath);
        EXPECT_NE(prompt, nullptr);
        if (!prompt) return nullptr;
        prompt->Configure([this] { choices.push_back("water"); },
                          [this] { choices.push_back("extra cans"); }, extraCans, badge);
        ui->ShowView(prompt);
        Run(0.5f);
        return prompt;
    }
    // Finds the cans by name among the direct children of the canvas; `rfind(prefix, 0) == 0`
    // means "starts with". The pointers are for use within the current frame, since a later Step
    // may destroy a can that has landed.
    std::vector<Engine::Object*> FlyingCans() const {
        std::vector<Engine::Object*> out;
        for (auto& child : canvasObject->Children())
            if (child.Name().rfind("Watering Can ", 0) == 0) out.push_back(&child);
        return out;
    }
    // An event counts only when both parameters are present and match. Each lookup is compared
    // with end() before it is read, so events from other sources that lack the parameters are
    // passed over.
    int Clicks(const std::string& option) const {
        int n = 0;
        for (const auto& e : analytics.events) {
            const auto name = e.parameters.find("parameter_popup_name");
            const auto chosen = e.parameters.find("parameter_popup_option");
            if (e.name == "PopupClicked" && name != e.parameters.end() &&
                name->second == "ExtraWateringCansPopup" && chosen != e.parameters.end() &&
                chosen->second == option)
                ++n;
        }
        return n;
    }
};

TEST_F(ExtraCansTest, WaterDismissesAndWaters) {
    auto* prompt = Show(3, true);
    ASSERT_NE(prompt, nullptr);
    auto* shown = prompt->currentlyDisplayedElement;
    EXPECT_EQ(shown->extraWateringCansButton->label->GetText(),
              "<ROYAL_GARDEN_EVENT_EXTRA_WATERING_CANS>");
    // The badge is there because Show was called with `badge` set to true.
    EXPECT_NE(shown->extraWateringCansButton->GetObject().FindInChildren<KVT::UI::KVTBadge>(true),
              nullptr);
    const auto frame = Render("extra_cans_prompt_portrait");
    EXPECT_GT(CountPixelsNear(*frame, {33, 84, 48, 255}, 12), 100000) << "the prompt's panel";
    Engine::Handle<Prompt> alive(prompt);
    shown->waterButton->onClick.Invoke();
    Run(1.0f);
    EXPECT_EQ(choices, std::vector<std::string>{"water"});
    EXPECT_FALSE(alive.Get());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "royalGardenRVPopupWater"), 1);
    EXPECT_EQ(Clicks("Water"), 1);
}

TEST_F(ExtraCansTest, GrantedCansLeaveTheirSpawnRectsInTurnAndTheLastCompletes) {
    manager->defaultCansConfig->defaultWateringCansAwardedPerDeal = 5;
    auto* prompt = Show(5);
    ASSERT_NE(prompt, nullptr);
    auto* shown = prompt->currentlyDisplayedElement;
    // The two spawn positions are read before the press, as the reference for telling which rect a
    // can came from.
    const Engine::Vector3 spawn0 = shown->extraCansSpawnTransforms[0]->GetTransform().Position();
    const Engine::Vector3 spawn1 = shown->extraCansSpawnTransforms[1]->GetTransform().Position();
    shown->extraWateringCansButton->onClick.Invoke();
    EXPECT_TRUE(prompt->cansAwardInProgress);
    EXPECT_FALSE(shown->waterButton->Interactable());
    EXPECT_EQ(Clicks("WatchRV"), 1);
    // Water while the cans fly changes nothing.
    shown->waterButton->onClick.Invoke();
    std::vector<std::string> starts;
    std::vector<float> leftAt;
    float t = 0;
    // Ends when the prompt reports its choice, or after 80 frames, about 4 s, so a flight that
    // never completes fails the checks below instead of hanging. The cans are looked at before
    // each Step, so one created by the press itself is recorded at time 0.
    for (int frame = 0; frame < 80 && choices.empty(); ++frame, t += 0.05f) {
        for (Engine::Object* can : FlyingCans()) {
            const std::string name = can->Name();
            // A can is recorded once, at its first sighting. The stored entry carries the spawn
            // index as a suffix, so both possible endings have to be looked for.
            if (std::find(starts.begin(), starts.end(), name + " 0") != starts.end() ||
                std::find(starts.begin(), starts.end(), name + " 1") != starts.end())
                continue;
            const Engine::Vector3 p = can->GetTransform().Position();
            // The nearer spawn rect names the origin, which works because the can is measured on
            // the first frame it is seen. Can 3 starts at the second rect (3 % 2 = 1) and is
            // stored as "Watering Can 3 1".
            starts.push_back(name +
                             ((p - spawn0).Magnitude() < (p - spawn1).Magnitude() ? " 0" : " 1"));
            leftAt.push_back(t);
        }
        Step();
    }
    EXPECT_EQ(starts,
              (std::vector<std::string>{"Watering Can 0 0", "Watering Can 1 1", "Watering Can 2 0",
                                        "Watering Can 3 1", "Watering Can 4 0"}));
    ASSERT_EQ(leftAt.size(), 5u);
    // Cans leave half a second apart. The tolerance of 0.06 allows for one 50 ms frame of sampling
    // error.
    for (std::size_t i = 1; i < leftAt.size(); ++i)
        EXPECT_NEAR(leftAt[i] - leftAt[i - 1], 0.5f, 0.06f) << i;
    // Checked right after the loop, before more frames run. One entry together with five landing
    // sounds shows that the callback waited for the last can and did not run for the earlier ones.
    EXPECT_EQ(choices, std::vector<std::string>{"extra cans"});
    EXPECT_EQ(SoundsStartingWith("royalGardenWateringCansEarnedHit").size(), 5u);
    EXPECT_EQ(
        std::count(sounds.begin(), sounds.end(), "winningSequencePuzzlePieceAwardedFlyingDown"), 5);
    Run(0.5f);
    EXPECT_TRUE(FlyingCans().empty());
    // No can may stay held back from the badge once the flight is over.
    EXPECT_EQ(Event()->badgeNumberOffset, 0);
}

TEST_F(ExtraCansTest, AFailedGrantGivesTheButtonsBackAndAMissingSpawnRectStillCompletes) {
    manager->defaultCansConfig->defaultWateringCansAwardedPerDeal = 0;  // the grant fails
    auto* prompt = Show();
    ASSERT_NE(prompt, nullptr);
    auto* shown = prompt->currentlyDisplayedElement;
    shown->extraWateringCansButton->onClick.Invoke();
    Run(0.5f);
    // After a failed grant the prompt stays open and reports nothing, so both buttons must work
    // again or the player would be stuck in it.
    EXPECT_TRUE(shown->waterButton->Interactable());
    EXPECT_TRUE(shown->extraWateringCansButton->Interactable());
    EXPECT_TRUE(choices.empty());

    manager->defaultCansConfig->defaultWateringCansAwardedPerDeal = 2;
    // The same prompt is used for a second try, now with a grant that succeeds but no rect to fly
    // from. The cans are already granted, so the prompt must log the problem and still complete.
    shown->extraCansSpawnTransforms.clear();
    shown->extraWateringCansButton->onClick.Invoke();
    Run(1.0f);
    EXPECT_TRUE(log.Contains("Failed to show extra cans award animation"));
    EXPECT_EQ(choices, std::vector<std::string>{"extra cans"});
    EXPECT_TRUE(FlyingCans().empty());
}

TEST_F(ExtraCansTest, TurningTheScreenLandsTheFlyingCansAtOnce) {
    manager->defaultCansConfig->defaultWateringCansAwardedPerDeal = 1;
    auto* prompt = Show(1);
    ASSERT_NE(prompt, nullptr);
    prompt->currentlyDisplayedElement->extraWateringCansButton->onClick.Invoke();
    Step();
    ASSERT_EQ(FlyingCans().size(), 1u);
    Rotate(1920, 1080);
    // Checked before any further Run: the can lands as part of the rotation, and only the
    // completion may take some frames more.
    EXPECT_EQ(SoundsStartingWith("royalGardenWateringCansEarnedHit").size(), 1u);
    Run(0.6f);
    EXPECT_EQ(choices, std::vector<std::string>{"extra cans"});
    EXPECT_TRUE(FlyingCans().empty());
}

// The centre is (0.5 - pivot) * size on each axis. For the pivot (0.25, 1) and a size of 200 by
// 100 that is 0.25 * 200 = 50 and -0.5 * 100 = -50.
TEST(ExtraCansPrompt, TheCentreOfARectInItsOwnSpace) {
    struct Case {
        Engine::Vector2 pivot, centre;
    };
    Engine::World world(UiFrameworkTest::WorldSettingsForTests());
    auto& rect = world.CreateObject("Rect").Add<Engine::UI::RectTransform>();
    rect.SetSizeDelta({200, 100});
    for (const Case c : {Case{{0, 0}, {100, 50}}, Case{{0.5f, 0.5f}, {0, 0}},
                         Case{{1, 1}, {-100, -50}}, Case{{0.25f, 1}, {50, -50}}}) {
        rect.SetPivot(c.pivot);
        const Engine::Vector2 got = Prompt::GetCenterInLocalSpace(rect);
        EXPECT_FLOAT_EQ(got.x, c.centre.x);
        EXPECT_FLOAT_EQ(got.y, c.centre.y);
    }
}

// [SECTION] the contextual tooltip

struct TooltipTest : GardenPopupsFixture {
    using Tooltip = KVTRoyalGardenContextualUITooltipController;
    using Direction = KVTTooltipDirection;
    Tooltip* Show() {
        auto* tooltip = Make<Tooltip>("royalgarden/popups/KVTRoyalGardenTooltip");
        EXPECT_NE(tooltip, nullptr);
        if (!tooltip) return nullptr;
        tooltip->SetText("<TIP>");
        ui->ShowView(tooltip);
        Run(0.3f);
        return tooltip;
    }
    // Joins the names of the visible bubbles with "+", so two bubbles shown at once read as
    // "downAndLeft+upMiddle" and fail the comparison. An empty string means that none is visible.
    static std::string Shown(KVTRoyalGardenContextualUITooltipElements& e) {
        std::string names;
        const std::pair<const char*, KVTRoyalGardenContextualUITooltip*> all[] = {
            {"downAndLeft", &e.downAndLeftTooltip}, {"downAndRight", &e.downAndRightTooltip},
            {"downMiddle", &e.downMiddleTooltip},   {"upAndLeft", &e.upAndLeftTooltip},
            {"upAndRight", &e.upAndRightTooltip},   {"upMiddle", &e.upMiddleTooltip}};
        for (const auto& [name, t] : all)
            if (t->IsVisible()) names += (names.empty() ? "" : "+") + std::string(name);
        return names;
    }
};

TEST_F(TooltipTest, TheTipsPlaceInTheRectPicksTheBubble) {
    auto* tooltip = Show();
    ASSERT_NE(tooltip, nullptr);
    auto& e = *tooltip->currentlyDisplayedElement;
    const Engine::Rect rect{0, 0, 1000, 900};  // cx 500, the two-thirds line at y 594
    struct Case {
        Engine::Vector2 tip;
        // A share of the rect's width on each side of the centre: 0.1 of 1000 makes the middle
        // band run from x 400 to 600, both edges included.
        float middleRange;
        Direction direction;
        const char* shown;
    };
    // A tip above the two-thirds line gets a bubble that opens down, and a tip right of the band
    // one that opens left. So (900, 800) gives downAndLeft, while (40, 593) is just under the line
    // and gives upAndRight. A fixed direction overrides the position, and a value outside the enum
    // shows nothing.
    for (const Case c : {
             Case{{560, 700}, 0.1f, Direction::Dynamic, "downMiddle"},
             Case{{40, 593}, 0.1f, Direction::Dynamic, "upAndRight"},
             Case{{900, 800}, 0.1f, Direction::Dynamic, "downAndLeft"},
             Case{{100, 800}, 0.1f, Direction::Dynamic, "downAndRight"},
             Case{{900, 100}, 0.1f, Direction::Dynamic, "upAndLeft"},
             Case{{600, 100}, 0.1f, Direction::Dynamic, "upMiddle"},   // on the band's edge
             Case{{500, 100}, 0.0f, Direction::Dynamic, "upMiddle"},   // on the centre line
             Case{{501, 100}, 0.0f, Direction::Dynamic, "upAndLeft"},  // just beside it
             Case{{499, 800}, 0.0f, Direction::Dynamic, "downAndRight"},
             Case{{100, 100}, 0.1f, Direction::DownMiddle, "downMiddle"},
             Case{{100, 100}, 0.1f, Direction::UpAndLeft, "upAndLeft"},
             Case{{100, 100}, 0.1f, static_cast<Direction>(9), ""},
         }) {
        e.middleTooltipRangePercentScreenWidth = c.middleRange;
        e.tipRectTransform->GetTransform().SetLocalPosition({c.tip.x, c.tip.y, 0});
        // The range and the tip are set first because the choice is made from them here. The
        // elements are reused from row to row, so this call must also hide the bubble of the row
        // before.
        e.UpdateActiveTooltipForRect(rect, c.direction);
        EXPECT_EQ(Shown(e), c.shown) << c.tip.x << "," << c.tip.y << " range " << c.middleRange;
    }
    // Dynamic is a request to choose, not a bubble of its own, so looking it up gives null.
    EXPECT_EQ(e.GetTooltipByDirection(Direction::Dynamic), nullptr);
    EXPECT_EQ(e.tooltips.size(), 6u);
}

TEST_F(TooltipTest, ItHangsFromItsPointAndGoesWithTheBackKeyOrATurn) {
    auto* tooltip = Show();
    ASSERT_NE(tooltip, nullptr);
    auto& canvas = *ui->uiRoot.Get();
    // High on the right of the canvas: the bubble opens down and to the left.
    const Engine::Vector3 point = canvas.GetTransform().TransformPoint({300, 700, 0});
    tooltip->SetPositionForWorldPositionAndCanvas(point, canvas, KVTTooltipDirection::Dynamic);
    auto& e = *tooltip->currentlyDisplayedElement;
    EXPECT_EQ(Shown(e), "downAndLeft");
    EXPECT_EQ(e.downAndLeftTooltip.text->GetText(), "<TIP>");
    const auto frame = Render("tooltip_portrait");
    // The bubble's cream, below and left of the point on the screen.
    auto pixel = [&](Engine::Vector3 world) {
        const Engine::Vector3 s = camera->WorldToScreenPoint(world);
        // Screen points count y up from the bottom and the frame's rows count down from the top,
        // so y is flipped. In a frame of 100 rows, y 0 becomes row 99.
        return Engine::Vector2{s.x, static_cast<float>(frame->Height()) - 1 - s.y};
    };
    const Engine::Vector2 tip = pixel(point);
    const Engine::Vector2 bubble =
        pixel(e.downAndLeftTooltip.rectTransform->GetTransform().Position());
    EXPECT_LT(bubble.x, tip.x);
    // Rows grow downwards, so the greater y is the lower one on the screen.
    EXPECT_GT(bubble.y, tip.y);
    const Engine::Color32 p =
        frame->GetPixel(static_cast<int>(bubble.x) - 80, static_cast<int>(bubble.y) + 30);
    EXPECT_NEAR(p.r, 255, 6);
    EXPECT_NEAR(p.g, 245, 6);
    EXPECT_NEAR(p.b, 214, 6);
    Engine::Handle<Tooltip> alive(tooltip);
    EXPECT_TRUE(tooltip->HandleBackButtonPressed());
    Run(0.5f);
    EXPECT_FALSE(alive.Get());

    // The back key has destroyed the first tooltip, so the rotation needs a new one. Unlike the
    // cans screen, which completes its flight on a turn, the tooltip is simply gone.
    auto* again = Show();
    ASSERT_NE(again, nullptr);
    Engine::Handle<Tooltip> second(again);
    Rotate(1920, 1080);
    Run(0.5f);
    EXPECT_FALSE(second.Get());
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing
