// The app's XP bar with the avatar button from its templates: the fallbacks
// without progression, where the avatar button leads, its badge, the nudge
// and idle clips, the titles list, the highlights popup's closing into the
// avatar, and the bar drawn offscreen at a landscape and a portrait phone.
#include <gtest/gtest.h>

#include <optional>
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundations/storage/KVTDictionaryStorage.h"

#include "engine/ui/Slider.h"
#include "meta/progression/bar/tests/FakeBarSource.h"
#include "player/screens/TBXProgressionBarController.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"

namespace PlayerScreensTest {
namespace {

using namespace TBX::Profile;

// Makes the bar from its template and gives it services that read the flags at each call, so a
// test may set viewable, atGameEnd or cosmetics after construction. The button's destinations end
// up in calls: "selector" for the avatar selector, or the location passed to the profile page. The
// lambdas capture this, so the fixture must not be moved.
struct BarFixture : ScreensFixture {
    bool viewable = false, atGameEnd = false, cosmetics = false;
    std::vector<std::string> calls;
    // The progression's titles, only where the test asks for them.
    std::optional<KVT::Progression::Testing::FakeBarSource> titles;
    // Not owned here, and null if the template could not be instantiated.
    TBXProgressionBarController* bar = nullptr;

    explicit BarFixture(int w = 1280, int h = 720, bool withTitles = false) : ScreensFixture(w, h) {
        // Nothing below passes this source to the bar, which has to find it by itself; so it is in
        // place before the bar is made.
        if (withTitles) titles.emplace(true);
        bar = KVT::UI::InstantiateMultiLayoutUI<TBXProgressionBarController>(
            *ui, world, "player/TBXProgressionBarWithProfile");
        TBXProgressionBarServices s;
        s.isPlayerProfileScreenViewable = [this] { return viewable; };
        s.showAvatarSelector = [this] { calls.push_back("selector"); };
        s.showPlayerProfilePage = [this](const std::string& at) { calls.push_back(at); };
        s.isAtGameEnd = [this] { return atGameEnd; };
        s.hasNewlyUnlockedCosmetics = [this] { return cosmetics; };
        // A picture of one flat colour, which the render tests later search for to locate the
        // avatar on screen.
        s.avatarTexture = [] {
            auto t = std::make_shared<Engine::Texture>(8, 8);
            t->Fill({200, 100, 160, 255});
            t->Apply();
            return t;
        };
        // The null check lets the constructor finish, so that a test can report the missing bar
        // with its own assertion instead of crashing here.
        if (bar) bar->Init(std::move(s));
    }
    // The cast is to a reference, so a layout of another type throws std::bad_cast. The bar must
    // exist and have a displayed layout.
    TBXPlayerProfileProgressionBarElements& Shown() {
        return dynamic_cast<TBXPlayerProfileProgressionBarElements&>(
            *bar->currentlyDisplayedElement);
    }
    void Show(bool interactable) { bar->ShowProgressionUI(ui->currentLayout(), interactable, {}); }
};

TEST(ProgressionBar, FallbacksAndWhereTheAvatarButtonLeads) {
    struct Case {
        bool viewable, atGameEnd;
        const char* expected;
    };
    // Being at the game's end matters only once the profile page is viewable: then it picks the
    // location that is passed on. Without the page both cases lead to the avatar selector.
    for (const Case c :
         {Case{false, false, "selector"}, Case{false, true, "selector"},
          Case{true, false, "XP_Bar_Main_Menu"}, Case{true, true, "XP_Bar_Game_End"}}) {
        SCOPED_TRACE(c.expected);
        BarFixture fx;
        ASSERT_NE(fx.bar, nullptr);
        ASSERT_EQ(fx.bar->GetInstancedLayouts().size(), 2u);
        fx.viewable = c.viewable;
        fx.atGameEnd = c.atGameEnd;
        for (auto* e : fx.bar->AvatarLayouts()) {
            EXPECT_EQ(e->barLvlLabel->GetText(), "Lv. 1");
            EXPECT_EQ(e->barXPLabel->GetText(), "40 / 100 XP");
            EXPECT_EQ(e->textCurrentTitle->GetText(), "Guest Player");
            EXPECT_FLOAT_EQ(e->sliderXP->Value(), 0.4f);
        }
        // The list is opened first so that the avatar button has something to close. It stays open
        // when the button leads to the selector and closes only on the way to the profile page.
        fx.Shown().titleButton->onClick.Invoke();
        EXPECT_TRUE(fx.Shown().IsTitlesViewShown());
        fx.Shown().avatarButton->onClick.Invoke();
        EXPECT_EQ(fx.calls, std::vector<std::string>{c.expected});
        // Opening the profile page closes the titles list first.
        EXPECT_EQ(fx.Shown().IsTitlesViewShown(), !c.viewable);
    }
}

TEST(ProgressionBar, PlayerServicesGivenLaterLeadTheButtonAndFillThePicture) {
    // The app makes the bar before the avatar manager exists.
    BarFixture fx;
    ASSERT_NE(fx.bar, nullptr);
    // A second Init replaces the services the fixture gave, so the click below finds no selector
    // to call and nothing is recorded.
    fx.bar->Init(TBXProgressionBarServices{});
    fx.Shown().avatarButton->onClick.Invoke();
    EXPECT_TRUE(fx.calls.empty());
    auto picture = std::make_shared<Engine::Texture>(8, 8);
    // The first callback takes the avatar button and the last supplies the picture. Both work
    // without another Init, and the pictures are checked straight after the call.
    fx.bar->SetPlayerServices([&fx] { fx.calls.push_back("selector"); }, {},
                              [&picture] { return picture; });
    for (auto* e : fx.bar->AvatarLayouts()) {
        const auto& sprite = e->avatarImage->GetSprite();
        ASSERT_TRUE(sprite.has_value());
        // Compares the pointers: the sprite must use the very texture that was supplied, not a
        // copy of it.
        EXPECT_EQ(sprite->GetTexture(), picture);
        EXPECT_FLOAT_EQ(e->avatarImage->GetColor().a, 1.0f) << "the template hides it until then";
    }
    fx.Shown().avatarButton->onClick.Invoke();
    EXPECT_EQ(fx.calls, std::vector<std::string>{"selector"});
}

TEST(ProgressionBar, BadgeFollowsCosmeticsAndTheFirstHighlights) {
    struct Case {
        bool cosmetics, interacted, seenHighlights, interactable, badge;
    };
    // New cosmetics raise the badge, and so do highlights already seen by a player who has not yet
    // interacted with the profile. Interaction ends the second reason, as the fourth case shows.
    // The last case shows that a bar that is not interactable has no badge even with new
    // cosmetics.
    for (const Case c :
         {Case{false, false, false, true, false}, Case{true, true, false, true, true},
          Case{false, false, true, true, true}, Case{false, true, true, true, false},
          Case{true, false, false, false, false}}) {
        // Packs the inputs into decimal digits so a failure names its case: the second case reads
        // 1101 and the third 11.
        SCOPED_TRACE(c.cosmetics * 1000 + c.interacted * 100 + c.seenHighlights * 10 +
                     c.interactable);
        BarFixture fx;
        fx.cosmetics = c.cosmetics;
        // The flags enter as stored data, so the test depends on these exact key names. They are
        // loaded before the bar is shown, so the badge is evaluated with them.
        KVT::Common::KVTDictionaryStorage stored;
        stored.SetBool("HAS_INTERACTED_WITH_PLAYER_PROFILE_KEY", c.interacted);
        stored.SetBool("HAS_SEEN_PLAYER_PROFILE_GAME_HIGHLIGHTS_KEY", c.seenHighlights);
        fx.profile->LoadMyData(stored);
        fx.Show(c.interactable);
        for (auto* e : fx.bar->AvatarLayouts())
            EXPECT_EQ(e->avatarButtonBadge->IsActiveSelf(), c.badge);
    }
}

TEST(ProgressionBar, WithoutItsOwnTestTheProfileManagerFindsNewCosmetics) {
    BarFixture fx;
    // Captured by reference below, so flipping it changes what the profile manager finds without
    // registering the tests again.
    bool hats = true;
    fx.profile->SetCosmeticBadgeTests({{}, [&hats] { return hats; }, {}});
    // Empty services drop the fixture's own hasNewlyUnlockedCosmetics, which leaves the question
    // to the profile manager.
    fx.bar->Init(TBXProgressionBarServices{});
    fx.Show(true);
    EXPECT_TRUE(fx.Shown().avatarButtonBadge->IsActiveSelf());
    hats = false;
    fx.bar->ReloadView();
    EXPECT_FALSE(fx.Shown().avatarButtonBadge->IsActiveSelf());
}

// A layout told of a new screen size looks at its badge again before it
// lays itself out.
TEST(ProgressionBar, AScreenSizeChangeOfALayoutEvaluatesItsBadgeAgain) {
    BarFixture fx;
    bool hats = false;
    fx.profile->SetCosmeticBadgeTests({{}, [&hats] { return hats; }, {}});
    fx.bar->Init(TBXProgressionBarServices{});
    fx.Show(true);
    auto& e = fx.Shown();
    EXPECT_FALSE(e.avatarButtonBadge->IsActiveSelf());
    hats = true;
    // This is the layout's own handler and not the controller's. The flag is flipped both ways,
    // since the badge must be able to appear as well as vanish.
    e.HandleScreenSizeChanged();
    EXPECT_TRUE(e.avatarButtonBadge->IsActiveSelf());
    hats = false;
    e.HandleScreenSizeChanged();
    EXPECT_FALSE(e.avatarButtonBadge->IsActiveSelf());
}

TEST(ProgressionBar, AvatarNudgesWhileCosmeticsAreNewAndIdlesOtherwise) {
    BarFixture fx;
    fx.Show(true);
    auto& e = fx.Shown();
    ASSERT_TRUE(e.avatarAnimationComponent && e.nudgeAnimationClip && e.idleAnimationClip);
    // The clips act on the object that carries the animation component, so its local scale is what
    // the checks below read.
    Engine::Object& avatar = e.avatarAnimationComponent->GetObject();
    // The template's clips: a pulse to 1.15 and back in 0.5 s, a breath to 1.04.
    constexpr float kNudgeScale = 1.15f, kIdleScale = 1.04f;
    fx.Steps(2);
    EXPECT_TRUE(e.IsIdlePlaying());
    fx.cosmetics = true;
    fx.bar->ReloadView();
    EXPECT_TRUE(e.IsNudgePlaying());
    // The nudge pulses the avatar up to its scale and back within its duration.
    float largest = 1.0f;
    // Ten frames of 0.025 s cover the first 0.25 s, half of the nudge's 0.5 s. The largest scale
    // is kept because the peak need not fall on the last frame.
    for (int i = 0; i < 10; ++i) {
        fx.Step(0.025f);
        largest = std::max(largest, avatar.GetTransform().LocalScale().x);
    }
    EXPECT_NEAR(largest, kNudgeScale, 0.02f);
    // Another 0.25 s completes the 0.5 s of the clip, so a nudge that played only once would have
    // ended.
    fx.Steps(10, 0.025f);
    EXPECT_TRUE(e.IsNudgePlaying()) << "it repeats";
    // Not interactable: no nudge; the idle breath takes over from rest scale.
    fx.bar->SetInteractable(false);
    EXPECT_TRUE(e.IsIdlePlaying());
    // No frame has run since the change, so the scale must return to 1 by the switch itself.
    // Otherwise what the nudge left behind would carry over into the idle clip.
    EXPECT_FLOAT_EQ(avatar.GetTransform().LocalScale().x, 1.0f);
    fx.Steps(12);
    EXPECT_GT(avatar.GetTransform().LocalScale().x, 1.0f);
    // The small margin takes up float rounding at the top of the breath.
    EXPECT_LE(avatar.GetTransform().LocalScale().x, kIdleScale + 1e-4f);
}

TEST(ProgressionBar, TitlesListOpensClosesAndHidesOnALayoutChange) {
    BarFixture fx(1280, 720, true);
    auto& e = fx.Shown();
    EXPECT_FALSE(e.IsTitlesViewShown());
    e.titleButton->onClick.Invoke();
    ASSERT_TRUE(e.IsTitlesViewShown());
    EXPECT_TRUE(fx.bar->IsTitlePopupVisible());
    // The titles up to level 5, then the next one masked.
    std::vector<std::string> shown;
    for (const auto& row : e.titleList->rows()) shown.push_back(row.titleName);
    // The masked title keeps its shape, five and six question marks around the space, and nothing
    // after it is listed.
    EXPECT_EQ(shown, (std::vector<std::string>{"Dealer", "Card Duke", "????? ??????"}));
    // Moves the scroll percent away from -1 so that the reset on closing can be seen.
    fx.bar->SetTitlesScrollPercent(0.5f);
    e.titleButton->onClick.Invoke();
    // It fades out, then closes.
    EXPECT_TRUE(e.IsTitlesViewShown());
    // Twenty frames of 0.025 s give the fade 0.5 s to finish; the list counts as shown until then.
    fx.Steps(20, 0.025f);
    EXPECT_FALSE(e.IsTitlesViewShown());
    EXPECT_FLOAT_EQ(fx.bar->GetTitlesScrollPercent(), -1.0f);
    e.titleButton->onClick.Invoke();
    // Here the list must close without a frame, unlike after the title button, because a layout
    // change does not wait for the fade.
    fx.bar->HandleScreenSizeChanged(fx.ui->currentLayout());
    EXPECT_FALSE(e.IsTitlesViewShown());
    EXPECT_FALSE(fx.bar->IsTitlePopupVisible());
}

// Has no content because the hook is a template over the view type and the test only passes the
// view through.
struct FakeView {};

TEST(ProgressionBar, HighlightsCloseIntoTheShownAvatar) {
    BarFixture fx;
    fx.Show(false);
    Engine::Object* target = nullptr;
    // The hook answers true when it has taken over the closing; it then calls this lambda with the
    // object of the shown avatar picture and the popup's completion.
    auto hook = fx.bar->MakeDismissIntoAvatar<FakeView>(
        [&](FakeView&, Engine::Object& into, std::function<void()> done) {
            target = &into;
            done();
        });
    FakeView view;
    bool done = false;
    EXPECT_TRUE(hook(view, [&] { done = true; }));
    EXPECT_EQ(target, &fx.Shown().avatarImage->GetObject());
    EXPECT_TRUE(done);
    // A hidden bar has no avatar to close into: the popup closes as usual.
    fx.bar->HideProgressionUI({});
    // Cleared so that a second call of the lambda would show up. The hook must answer false and
    // leave the lambda alone, which would otherwise invoke the empty completion passed here.
    target = nullptr;
    EXPECT_FALSE(hook(view, {}));
    EXPECT_EQ(target, nullptr);
}

// The name becomes part of the test names, so it must be unique and hold only letters, digits and
// underscores; it also ends the names of the rendered pictures.
struct Phone {
    const char* name;
    int width, height;
};

class ProgressionBarRender : public ::testing::TestWithParam<Phone> {};

TEST_P(ProgressionBarRender, BarSitsAtTheTopWithItsFillAvatarAndBadge) {
    const Phone p = GetParam();
    BarFixture fx(p.width, p.height);
    // Makes the bar show its badge, which would otherwise leave the red search below without a
    // match.
    fx.cosmetics = true;
    fx.Show(true);
    fx.Steps(10);
    // The colour searches below look at this rendering, so it has to come first.
    fx.Render(std::string("xpbar_") + p.name);
    const auto back = fx.FindColour(77, 77, 89);
    const auto fill = fx.FindColour(77, 204, 77);
    const auto avatar = fx.FindColour(200, 100, 160);
    const auto badge = fx.FindColour(230, 51, 51);
    // The bounds mean something only where pixels matched, hence the fatal checks before any
    // comparison of positions.
    ASSERT_GT(back.count, 0);
    ASSERT_GT(fill.count, 0);
    ASSERT_GT(avatar.count, 0);
    ASSERT_GT(badge.count, 0);
    EXPECT_LT(back.y1, p.height / 4) << "at the top";
    EXPECT_GE(back.x0, 0);
    EXPECT_LT(back.x1, p.width);
    // The share is the fill's width over the distance from the fill's left edge to the
    // background's right edge. Both bounds are inclusive, hence the + 1. The fallback of 40 of 100
    // XP gives 0.4, and 0.03 allows for pixel rounding at the edges.
    EXPECT_NEAR((fill.x1 - fill.x0 + 1) / double(back.x1 - fill.x0 + 1), 0.4, 0.03);
    EXPECT_LT(avatar.x1, fill.x0) << "the avatar left of the XP";
}

TEST_P(ProgressionBarRender, TitlesListHangsBelowTheBarWithTheSelectedRowChecked) {
    const Phone p = GetParam();
    BarFixture fx(p.width, p.height, true);
    fx.Show(true);
    fx.Steps(10);
    fx.Shown().titleButton->onClick.Invoke();
    fx.Steps(10);
    fx.Render(std::string("xpbar_titles_") + p.name);
    const auto back = fx.FindColour(77, 77, 89);
    const auto selected = fx.FindColour(51, 107, 199);
    const auto check = fx.FindColour(115, 230, 115);
    ASSERT_GT(selected.count, 0);
    ASSERT_GT(check.count, 0);
    // y grows downwards, so the row's top edge must have a larger value than the bar's bottom
    // edge.
    EXPECT_GT(selected.y0, back.y1) << "below the bar";
    EXPECT_GE(check.x0, selected.x0);
    EXPECT_LE(check.x1, selected.x1);
}

// Runs both render tests at each size; the last argument turns the phone's name into the suffix of
// the test's name.
INSTANTIATE_TEST_SUITE_P(Phones, ProgressionBarRender,
                         ::testing::Values(Phone{"landscape", 1280, 720},
                                           Phone{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PlayerScreensTest
