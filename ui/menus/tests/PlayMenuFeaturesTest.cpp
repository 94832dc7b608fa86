// The play menu's links to features of other parts of the game, each through
// a test double of its manager: the daily-challenge badge, the centring
// under the XP bar, the weekly-events and events-hub badge, the cloud-save
// invitation, flashing buttons and the native-ad slot.
#include <gtest/gtest.h>

#include "content/localization/LocalizeText.h"
#include "engine/core/ComponentRegistry.h"
#include "events/framework/tests/EventTestKind.h"
#include "game/base/tests/recorders/RecordingEventsHubManager.h"
#include "game/base/tests/recorders/RecordingGameManager.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "game/base/tests/recorders/RecordingPuzzleManager.h"
#include "game/base/tests/recorders/RecordingWeeklyEventsManager.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/menus/playmenu/KVTIPlayMenuHost.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"
#include "ui/menus/tests/FakeDailyChallenges.h"
#include "ui/menus/tests/MenusTestSupport.h"

namespace MenusTest {
namespace {

// A picture that exists among the assets, since the badge tests need a texture with a real width.
constexpr const char* kBadgePicture = "avatars/hair/hair_1.png";

// With `current` off, the running event is gone but the current-or-coming query still returns one.
// That difference lets a test show that the badge needs an event that is running now.
struct WeeklyEvents : KVT::Testing::RecordingWeeklyEventsManager {
    const KVT::Common::KVTIWeeklyEventDefinition* GetCurrentEventDefinition() const override {
        return current ? &definition : nullptr;
    }
    const KVT::Common::KVTIWeeklyEventDefinition* GetCurrentOrComingSoonEventDefinition()
        const override {
        return &definition;
    }
    bool current = true;
    KVT::Testing::FixedWeeklyEventDefinition definition{kBadgePicture};
};

// A hub whose button shows an event of the framework's test kind with the
// given button icon, or no event without one.
struct Hub : KVT::Testing::RecordingEventsHubManager {
    InstancePtr GetEventToShowOnPlayfieldButton() const override {
        if (buttonIcon.empty()) return nullptr;
        // A new definition and instance are made at each call; the returned pointer keeps them
        // alive, and two calls do not give the same object.
        auto definition = std::make_shared<KVT::Events::Testing::TestDefinition>(1, "Hub");
        definition->art.buttonIcon = buttonIcon;
        return std::make_shared<KVT::Events::Testing::TestInstance>(definition);
    }
    std::string buttonIcon;
};

// The badge as the play menu sees it: it keeps the picture it was handed.
struct FakeEventBadge : KVTIEventBadgeWidget {
    void SetEvent(std::shared_ptr<Engine::Texture> t) override { texture = std::move(t); }
    // A width of 0 stands for no picture received, which is how the tests tell the two apart.
    float BadgeTextureWidth() const override {
        return texture ? static_cast<float>(texture->Width()) : 0;
    }
    std::shared_ptr<Engine::Texture> texture;
};

// Offers a game manager without any game logic behind it, enough for the menu to ask about puzzle
// features.
struct GameManager : KVT::Testing::RecordingGameManager {
    GameManager() : RecordingGameManager("menus-test") {}
    KVT::Common::KVTGameLogic* gameLogicBase() const override { return nullptr; }
};

struct Puzzles : KVT::Testing::RecordingPuzzleManager {
    bool CanAwardNewPieceNow() const override { return canAward; }
    bool canAward = true;
};

// Stands in for the UI manager and logs what the menu asks of it. The completion callbacks are
// dropped without being run, and an empty `barHeight` means that no XP bar is showing.
struct FakeHost : KVTIPlayMenuHost {
    void ShowProgressionUI(bool withInteraction, std::function<void()>) override {
        calls.push_back(withInteraction ? "show with interaction" : "show");
    }
    void HideProgressionUI(std::function<void()>) override { calls.push_back("hide"); }
    std::optional<float> GetVisibleProgressionBarHeight() const override { return barHeight; }
    bool ShouldShowPuzzlePieceBadgeOnPlayMenu() const override { return puzzleBadge; }
    void DismissPlayMenu() override { calls.push_back("dismiss menu"); }
    std::optional<float> barHeight;
    bool puzzleBadge = true;
    std::vector<std::string> calls;
};

// The menu on its real template, with the fake host attached before the first show. Features are
// added by each test: a manager double takes effect by being constructed, without being passed to
// the menu.
struct FeatureFixture : MenusFixture {
    KVTPlayMenuController* menu = nullptr;
    KVTPlayMenuElements* e = nullptr;
    FakeHost host;

    FeatureFixture() {
        menu = InstantiateControllerFromTemplate<KVTPlayMenuController>(*ui, world,
                                                                        "menus/KVTPlayMenu");
        // When the template cannot be built, `menu` and `e` stay null; a test has to assert on
        // `menu` before it uses either.
        if (!menu) return;
        menu->playMenuHost = &host;
        e = menu->currentlyDisplayedElement;
    }
    // Creates the object under the menu's element and gives it a RectTransform, so it can take
    // part in the layout like the template's own parts.
    Engine::Object& Child(const char* name) {
        Engine::Object& o = world.CreateObject(name, e->GetObject());
        o.Add<Engine::UI::RectTransform>();
        return o;
    }
    FakeEventBadge& AddEventBadge() {
        Engine::Object& o = Child("EventBadge");
        auto& widget = o.Add<FakeEventBadge>();
        // Starts hidden, so that an active badge later can only mean that the menu switched it on.
        o.SetActive(false);
        e->weeklyEventBadgeWidget = &widget;
        return widget;
    }
    static int Badges(Engine::Object& o) {
        std::vector<KVTBadge*> found;
        // Inactive badges are collected too, but those already marked for destruction are not
        // counted, as they stay in the tree until the world removes them.
        o.CollectInChildren(found, true);
        int live = 0;
        for (KVTBadge* b : found) live += b->GetObject().IsDestroyPending() ? 0 : 1;
        return live;
    }
};

TEST(PlayMenuFeatures, TheDailyChallengeBadgeFollowsItsManagerOnTheButtonOrTheOverrideTargets) {
    for (bool overrideTargets : {false, true}) {
        SCOPED_TRACE(overrideTargets ? "override targets" : "the button");
        FeatureFixture fx;
        ASSERT_NE(fx.menu, nullptr);
        Engine::Object* target = nullptr;
        // With override targets the badge hangs on them and not on the button, yet IsBadged is
        // still asked about the button's own value.
        if (overrideTargets) {
            target = &fx.Child("BadgeTarget");
            fx.e->dailyChallengeBadgeOverrideTargets.emplace_back(target);
        }
        // Without a manager nothing is badged.
        fx.menu->ViewWillBeShown();
        EXPECT_FALSE(fx.e->IsBadged(PlayMenuButtons::DailyChallenge));

        // Its construction makes the manager available; until this line the menu found none.
        FakeDailyChallenges challenges;
        challenges.wantBadge = true;
        // Shown twice on purpose: the second time must find the badge in place, adding no other
        // and not marking the challenge again.
        fx.menu->ViewWillBeShown();
        fx.menu->ViewWillBeShown();
        EXPECT_TRUE(fx.e->IsBadged(PlayMenuButtons::DailyChallenge));
        EXPECT_EQ(challenges.marked, 1) << "marked when the badge was attached, once";
        Engine::Object& holder =
            overrideTargets ? *target : fx.e->dailyChallengeButton->GetObject();
        EXPECT_EQ(FeatureFixture::Badges(holder), 1);

        challenges.wantBadge = false;
        fx.menu->ViewWillBeShown();
        // Gives the world some frames to carry out the removal before the badges are counted.
        fx.Steps(4);
        EXPECT_FALSE(fx.e->IsBadged(PlayMenuButtons::DailyChallenge));
        EXPECT_EQ(FeatureFixture::Badges(holder), 0);
    }
}

TEST(PlayMenuFeatures, TheMenuCentresBelowAShowingXPBarOnlyWithProgression) {
    FeatureFixture fx;
    ASSERT_NE(fx.menu, nullptr);
    auto* rect = Engine::UI::RectTransform::Of(fx.menu->GetObject());
    // The height is offered from the start, so the first show proves that it is ignored without a
    // progression manager.
    fx.host.barHeight = 120;
    fx.menu->ViewWillBeShown();
    EXPECT_EQ(rect->SizeDelta().y, 0) << "no progression manager: no centring";
    EXPECT_TRUE(fx.host.calls.empty()) << "and no XP bar";

    KVT::Testing::RecordingProgressionManager progression;
    fx.menu->ViewWillBeShown();
    // A bar of 120 takes 120 off the height and moves the menu down by half of that, 60, so the
    // whole cut falls at the top and the bottom edge stays where it was.
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, -120);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -60);
    // The bar disappears while the menu is up; a change of screen size is enough to measure again
    // and give the height back.
    fx.host.barHeight.reset();
    fx.menu->HandleScreenSizeChanged(KVTUIManagerBaseCore::currentLayout());
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 0) << "the bar hidden";
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 0);
    fx.menu->ViewWillBeDismissed();
    // One show and one hide in all: the first ViewWillBeShown asked for nothing, and the size
    // change did not ask again.
    EXPECT_EQ(fx.host.calls, (std::vector<std::string>{"show with interaction", "hide"}));
}

TEST(PlayMenuFeatures, TheEventBadgeComesFromTheHubElseFromTheWeeklyEvents) {
    // The four flags say which managers exist and in what state, `hubIcon` is the picture the
    // hub's event carries, and `shown` is the expected result.
    struct Case {
        const char* name;
        bool weekly, current, completed, hub;
        const char* hubIcon;
        bool shown;
    };
    for (const Case& c : {
             Case{"no feature", false, false, false, false, "", false},
             Case{"weekly event running", true, true, false, false, "", true},
             Case{"weekly event completed", true, true, true, false, "", false},
             Case{"no current weekly event", true, false, false, false, "", false},
             Case{"hub event with an icon", false, false, false, true, kBadgePicture, true},
             // The hub decides alone when it is there.
             Case{"hub without an event", true, true, false, true, "", false},
         }) {
        SCOPED_TRACE(c.name);
        FeatureFixture fx;
        ASSERT_NE(fx.menu, nullptr);
        FakeEventBadge& widget = fx.AddEventBadge();
        // The optionals let a manager exist only in the cases that want it. They must be filled
        // before the menu is shown, and they end with the iteration, so the next case starts
        // without them.
        std::optional<WeeklyEvents> weekly;
        if (c.weekly) {
            weekly.emplace();
            weekly->current = c.current;
            weekly->eventCompleted = c.completed;
        }
        std::optional<Hub> hub;
        if (c.hub) {
            hub.emplace();
            hub->buttonIcon = c.hubIcon;
        }
        fx.menu->ViewWillBeShown();
        EXPECT_EQ(widget.GetObject().IsActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_GT(widget.BadgeTextureWidth(), 0) << "the picture was handed over";
        }
    }
}

TEST(PlayMenuFeatures, PuzzlePieceIconsShowOnlyWhenEveryPartAgrees) {
    // Six conditions and the expected result. After the first row, each one turns off a single
    // condition, so a hidden icon is down to that condition alone.
    struct Case {
        const char* name;
        bool manager, features, hostAsks, puzzles, canAward, visuals, shown;
    };
    for (const Case& c : {
             Case{"all agree", true, true, true, true, true, true, true},
             Case{"no game manager", false, true, true, true, true, true, false},
             Case{"puzzle features off (this game)", true, false, true, true, true, true, false},
             Case{"the UI manager does not ask", true, true, false, true, true, true, false},
             Case{"no puzzle manager", true, true, true, false, true, true, false},
             Case{"no piece to award now", true, true, true, true, false, true, false},
             Case{"no piece visuals", true, true, true, true, true, false, false},
         }) {
        SCOPED_TRACE(c.name);
        FeatureFixture fx;
        ASSERT_NE(fx.menu, nullptr);
        Engine::Object& icon = fx.Child("PuzzleIcon");
        // The element holds a list of icons, and the menu sets the active state of this one when
        // it is shown.
        fx.e->puzzlePieceIcons.emplace_back(&icon);
        std::optional<GameManager> game;
        // A missing manager and a manager that says no are separate cases, so the flags are set
        // only where the object exists.
        if (c.manager) {
            game.emplace();
            game->puzzleFeatures = c.features;
        }
        std::optional<Puzzles> puzzles;
        if (c.puzzles) {
            puzzles.emplace();
            puzzles->canAward = c.canAward;
            puzzles->showVisuals = c.visuals;
        }
        fx.host.puzzleBadge = c.hostAsks;
        fx.menu->ViewWillBeShown();
        EXPECT_EQ(icon.IsActiveSelf(), c.shown);
    }
}

// A cloud-save button that counts its placements.
class InvitationButton : public KVTIQVCloudSavePlayMenuButton {
public:
    void UpdatePosition() override { ++placed; }
    // Goes through UpdatePosition, so a change of screen size counts as a placement as well.
    void HandleScreenSizeChanged() override { UpdatePosition(); }
    int placed = 0;
};

// The cloud-save feature's invitation as its template names it, with the
// fields the template sets.
class TemplateInvitation : public KVTIQVCloudSavePlayMenuButton {
public:
    // The strings are the names used in the template, and the loader fills the members through
    // them. Renaming a member is harmless, but a changed string no longer matches the template's
    // field.
    static void DescribeFields(Engine::FieldTable<TemplateInvitation>& t) {
        t.Field("backgroundParentTransform", &TemplateInvitation::background)
            .Field("contentParentTransform", &TemplateInvitation::content)
            .Field("cloudSaveButton", &TemplateInvitation::button)
            .Field("bodyText", &TemplateInvitation::body)
            .Field("offsetWithSafeArea", &TemplateInvitation::offset);
    }
    void UpdatePosition() override { ++placed; }
    void HandleScreenSizeChanged() override {}
    Engine::Handle<Engine::Object> background, content, button, body;
    int offset = 0;
    int placed = 0;
};

// The play menu's layouts place the invitation by its template: built only
// once it is to be shown, and only where its type is known; without the type
// the slot stays empty and the menu works on.
TEST(PlayMenuFeatures, TheLayoutsSlotBuildsTheInvitationOnlyToShowItAndOnlyWithItsType) {
    bool display = false;
    // The rule is static and refers to the local `display`, so changing the variable is enough to
    // change the answer. It serves both blocks below and has to be cleared before `display` goes
    // out of scope.
    KVTIQVCloudSavePlayMenuButton::displayRule = [&display] { return display; };
    {
        FeatureFixture fx;
        ASSERT_NE(fx.menu, nullptr);
        auto* slot = fx.e->cloudSaveButtonSlot.Get();
        ASSERT_NE(slot, nullptr) << "the layout places the slot";
        fx.menu->ViewWillBeShown();
        EXPECT_EQ(slot->GetObject().ChildCount(), 0u) << "not to be shown: not built";
        display = true;
        // Asked twice, because a failed attempt must leave no half-built child behind, and neither
        // must the retry.
        fx.menu->RefreshCloudSaveButton();
        fx.menu->RefreshCloudSaveButton();
        EXPECT_FALSE(fx.e->cloudSaveButton);
        EXPECT_EQ(slot->GetObject().ChildCount(), 0u) << "its type unknown: nothing left";
    }
    {
        display = false;
        FeatureFixture fx;
        ASSERT_NE(fx.menu, nullptr);
        // Registered under the type name that the template carries, which differs from the name of
        // this class. It has to be known before the invitation is first to be shown, as that is
        // when it is built.
        fx.world.Registry().Register<TemplateInvitation>("KVTQVCloudSavePlayMenuButton");
        auto* slot = fx.e->cloudSaveButtonSlot.Get();
        ASSERT_NE(slot, nullptr);
        fx.menu->ViewWillBeShown();
        EXPECT_EQ(slot->GetObject().ChildCount(), 0u);
        display = true;
        // In this block the invitation is built by showing the menu again, where the first block
        // used the refresh call; both routes lead to the slot.
        fx.menu->ViewWillBeShown();
        auto* built = dynamic_cast<TemplateInvitation*>(fx.e->cloudSaveButton.Get());
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->GetObject().Parent(), &slot->GetObject());
        EXPECT_TRUE(built->GetObject().IsActiveSelf());
        // Building and showing it together place it once, not once for each.
        EXPECT_EQ(built->placed, 1);
        EXPECT_TRUE(built->button && built->body) << "its references resolved";
        // Hiding only switches the object off. The slot keeps the same button, so a later show has
        // nothing to build.
        display = false;
        fx.menu->RefreshCloudSaveButton();
        EXPECT_FALSE(built->GetObject().IsActiveSelf());
        EXPECT_EQ(slot->Button(), built) << "built once";
        EXPECT_EQ(slot->GetObject().ChildCount(), 1u);
    }
    // Cleared because the lambda refers to a local variable of this test, and the static rule
    // would outlive it.
    KVTIQVCloudSavePlayMenuButton::displayRule = nullptr;
}

TEST(PlayMenuFeatures, CloudSaveInvitationFlashingAndTheNativeAdSlot) {
    FeatureFixture fx;
    ASSERT_NE(fx.menu, nullptr);
    // The cloud-save invitation follows its feature's switch.
    Engine::Object& cloud = fx.Child("CloudSave");
    auto& button = cloud.Add<InvitationButton>();
    // Assigned directly to the element, so the menu uses this button and the layout's slot is not
    // involved.
    fx.e->cloudSaveButton = &button;
    bool display = true;
    KVTIQVCloudSavePlayMenuButton::displayRule = [&display] { return display; };
    fx.menu->RefreshCloudSaveButton();
    EXPECT_TRUE(cloud.IsActiveSelf());
    EXPECT_EQ(button.placed, 1);
    display = false;
    // Showing the menu reads the rule again, just as RefreshCloudSaveButton does.
    fx.menu->ViewWillBeShown();
    EXPECT_FALSE(cloud.IsActiveSelf());
    KVTIQVCloudSavePlayMenuButton::displayRule = nullptr;
    EXPECT_FALSE(KVTIQVCloudSavePlayMenuButton::shouldDisplay()) << "no feature, no invitation";

    // Buttons with a flasher pulse; the others are skipped.
    auto& flasher = fx.e->numberedDealButton->GetObject().Add<KVT::Effects::KVTImageFlasher>();
    // The flasher is given its graphic and its material by hand, as this button has none from the
    // template. Both are asserted before flashing starts, so a material that failed to load stops
    // the test here.
    flasher.graphic =
        fx.e->numberedDealButton->GetObject().FindInChildren<Engine::UI::Graphic>(true);
    flasher.materialWithColorAddAndTint =
        fx.world.GetResources().Load<Engine::Material>("ui/help/KVTFlash");
    ASSERT_TRUE(flasher.graphic && flasher.materialWithColorAddAndTint);
    fx.menu->SetPlayMenuButtonFlashing(PlayMenuButtons::NumberedDeal, true);
    // The random-deal button has no flasher; the call must pass over it and leave the other one
    // pulsing.
    fx.menu->SetPlayMenuButtonFlashing(PlayMenuButtons::RandomDeal, true);
    EXPECT_TRUE(flasher.isFlashing());
    fx.menu->SetPlayMenuButtonFlashing(PlayMenuButtons::NumberedDeal, false);
    EXPECT_FALSE(flasher.isFlashing());

    // This build has no native-ad source: the slot never displays and the
    // header stays.
    Engine::Object& slot = fx.Child("NativeAd");
    fx.e->nativeAdsObject = &slot.Add<KVTNativeAdsDisplay>();
    EXPECT_FALSE(fx.e->DisplayNativeAd());
    fx.menu->ViewWillBeShown();
    EXPECT_FALSE(slot.IsActiveSelf()) << "hidden when the menu shows";
    // Child added the slot behind the template's own parts, so index 0 shows that the menu moved
    // it to the front.
    EXPECT_EQ(slot.SiblingIndex(), 0) << "first in the column";
    fx.menu->UpdatePlayMenuAfterResume();
    EXPECT_TRUE(fx.e->headerLabel->GetObject().Parent()->IsActiveSelf());
}

// A layout that names its own buttons: the element's column operations ask it.
struct OneButtonElements : KVTPlayMenuElements {
    // Close yields an empty list and other values yield the same button. `only` must be set before
    // the column operations run, since they follow the pointer they get from here.
    std::vector<KVTTMPButton*> GetPlayMenuButton(PlayMenuButtons b) const override {
        if (b == PlayMenuButtons::Close) return {};
        return {only};
    }
    std::vector<KVTTMPButton*> GetAllVisibleButtons() const override { return {only}; }
    KVTTMPButton* only = nullptr;
};

TEST(PlayMenuFeatures, UnlocalizedLabelsKeepTheirTextAndADimmerTapWithoutCloseAsksTheUIManager) {
    FeatureFixture fx;
    ASSERT_NE(fx.menu, nullptr);
    Engine::UI::Label& label = *fx.e->numberedDealButton->label;
    label.SetText("From the template");
    // Removed at once, because a delayed removal would leave the component to be found by the very
    // next call, which would then replace the text.
    Engine::DestroyNow(*label.GetObject().Find<KVT::Content::LocalizeText>());
    fx.menu->SetPlayMenuButtonLocalization(PlayMenuButtons::NumberedDeal,
                                           KVT::Content::LocKey::Game::NEW_GAME);
    EXPECT_EQ(label.GetText(), "From the template");
    // The card game's keys, like the framework's and the game's.
    fx.menu->SetPlayMenuButtonLocalization(PlayMenuButtons::RandomDeal,
                                           KVT::Content::LocKey::TBX::TBX_NEW_GAME);
    EXPECT_EQ(fx.e->randomDealButton->label->GetText(), "Start Fresh");

    // With the handle empty, a tap on the dimmer has no close button to pass on to, and the menu
    // turns to its host. The view must really be shown first, as the dimmer is looked up after
    // that.
    fx.e->closeButton = {};
    fx.ui->ShowView(fx.menu);
    fx.Steps(10);
    ASSERT_NE(fx.menu->dimmer(), nullptr);
    fx.menu->dimmer()->OnEventTriggerClicked();
    // The whole list is compared: there is no progression manager here, so showing the menu adds
    // no XP bar calls before the dismissal.
    EXPECT_EQ(fx.host.calls, std::vector<std::string>{"dismiss menu"});

    // A layout's own button list is what the column operations walk.
    auto& own = fx.Child("OwnLayout").Add<OneButtonElements>();
    own.only = fx.e->randomDealButton.Get();
    // Called through the base type to show that its own operations go by the overridden lists: one
    // button is counted, and that same button is the one made unresponsive.
    KVTPlayMenuElements& base = own;
    EXPECT_EQ(base.GetNumButtonsVisible(), 1);
    base.SetInteractionWithAllPlayMenuButtons(false);
    EXPECT_FALSE(own.only->IsInteractable());
}

}  // namespace
}  // namespace MenusTest
