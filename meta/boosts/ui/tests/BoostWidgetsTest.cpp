// The boosts on screen over the real widget templates (assets/boosts) and a
// driven app clock: anchors subscribing their trackers, the multi-tracker
// stack, the dynamic tracker's one widget, the time-left label's formats and
// rewrites, and its removal when the boost runs out.
#include <gtest/gtest.h>

#include "engine/render/RenderTypes.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundations/time/KVTDateTime.h"
#include "meta/boosts/TBXBoostManager.h"
#include "meta/boosts/TBXIWidgetTrackerToggleable.h"
#include "meta/boosts/ui/TBXBoostWidgetUI.h"
#include "meta/boosts/ui/TBXBoostWidgetUIAnchor.h"
#include "meta/boosts/ui/TBXBoostsUITypes.h"
#include "meta/boosts/ui/TBXMultiTrackerWidgetUIAnchor.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace {

using namespace TBX::Boosts;
using KVT::Common::KVTDateTime;
using KVT::System::DateTime;

// A tracker that counts its subscriptions and takes the toggles.
struct CountingTracker : TBX::UI::TBXIWidgetTracker, TBX::UI::TBXIWidgetTrackerToggleable {
    // A balance, not a total: 1 means subscribed, 0 not, and a double subscribe would show as 2.
    int subscribed = 0;
    bool visible = true, interactable = true;
    void Subscribe() override { ++subscribed; }
    void Unsubscribe() override { --subscribed; }
    std::string GetLocationStringKey() const override { return "TEST"; }
    void Clear() override {}
    void SetVisibility(bool v) override { visible = v; }
    void SetInteractable(bool i) override { interactable = i; }
};

struct WidgetFixture : ControlsTest::ControlsFixture {
    DateTime now{2026, 5, 1, 12, 0, 0, KVT::System::DateTimeKind::Local};
    TBXBoostManager manager;

    WidgetFixture() : ControlsFixture(1280, 720) {
        // The source reads now at each call, so a test moves the clock by assigning now. That
        // value is kept in local time and converted, as the source gives UTC.
        KVTDateTime::SetUtcSourceForTests([this] { return now.ToUniversalTime(); });
        Engine::RegisterRenderTypes(world);
        RegisterBoostsUITypes(world);
        TBXBoostDefinition d;
        d.boostTypeKey = "XP_BOOST";
        d.durationInMinutes = 60;
        d.prefabLocationPairs.push_back({"XP_BAR", "boosts/TBXBoostWidgetXPBar"});
        manager.boostDefinitions.push_back(std::make_shared<TBXBoostDefinition>(d));
        TBXBoostDefinition coins;
        coins.boostTypeKey = "COIN_BOOST";
        coins.durationInMinutes = 30;
        // Both boosts use the same location and template, so GetBoostType is what tells a test
        // which one the spot chose.
        coins.prefabLocationPairs.push_back({"XP_BAR", "boosts/TBXBoostWidgetXPBar"});
        manager.boostDefinitions.push_back(std::make_shared<TBXBoostDefinition>(coins));
    }
    // The time source captures this fixture, so it is taken out before the fixture goes.
    ~WidgetFixture() { KVTDateTime::SetUtcSourceForTests({}); }

    TBXBoostWidgetUIAnchor& Anchor(const std::string& key) {
        Engine::Object& o = world.CreateObject("Anchor", *canvasObject);
        o.Add<Engine::UI::RectTransform>();
        auto& anchor = o.Add<TBXBoostWidgetUIAnchor>();
        anchor.SetLocationStringKey(key);
        return anchor;
    }
    std::string Shown(TBXBoostWidgetUIAnchor& a) {
        auto* w = a.dynamicTracker()->widget();
        // A missing widget or label gives a placeholder text, so a failed comparison prints
        // something readable instead of following a null.
        return w && w->timeLeftLabel ? w->timeLeftLabel->GetText() : "<none>";
    }
};

TEST(BoostWidgets, AnAnchorShowsTheFirstBoostWithATemplateAndCountsItDown) {
    WidgetFixture f;
    f.manager.ActivateBoost("XP_BOOST");
    f.manager.ActivateBoost("COIN_BOOST");
    auto& anchor = f.Anchor("XP_BAR");
    // Enabled before it had its tracker: the next enable subscribes it.
    anchor.GetObject().SetActive(false);
    anchor.GetObject().SetActive(true);
    ASSERT_TRUE(anchor.IsSubscribed());
    ASSERT_NE(anchor.dynamicTracker()->widget(), nullptr);
    EXPECT_EQ(anchor.dynamicTracker()->GetBoostType(), "XP_BOOST");
    // A boost activated without an expiry takes its definition's length, here 60 minutes, which
    // reads as one hour and no minutes.
    EXPECT_EQ(f.Shown(anchor), "1h 0m");
    // One hour and five seconds left reads 1h 0m; 59m 7s reads 59m 07s.
    f.now = f.now.AddSeconds(-5);
    f.manager.DoUpdate({});
    EXPECT_EQ(f.Shown(anchor), "1h 0m");
    // Five seconds undo the step back and 53 move on: 60m less 53s leaves 59m 07s, the seconds
    // padded to two digits.
    f.now = f.now.AddSeconds(5 + 53);
    f.manager.DoUpdate({});
    EXPECT_EQ(f.Shown(anchor), "59m 07s");
    // The coin boost runs out first, but the spot keeps the XP boost.
    f.now = f.now.AddMinutes(40);
    // The clock is now 40m 53s past activation: beyond the coin boost's 30 minutes, with 19m 07s
    // of the XP boost left.
    f.manager.DoUpdate({});
    EXPECT_EQ(anchor.dynamicTracker()->GetBoostType(), "XP_BOOST");
    f.now = f.now.AddMinutes(30);
    // At 70m 53s the XP boost's 60 minutes are over too, so no boost is left for the spot.
    f.manager.DoUpdate({});
    EXPECT_EQ(anchor.dynamicTracker()->widget(), nullptr) << "the widget goes with its boost";
    // Disabled: the spot leaves the manager.
    anchor.GetObject().SetActive(false);
    EXPECT_FALSE(anchor.IsSubscribed());
    EXPECT_TRUE(f.manager.activeWidgetTrackers().empty());
}

TEST(BoostWidgets, TheLabelIsRewrittenOnlyWhenItsLowestUnitChanges) {
    WidgetFixture f;
    // The expiry given here is used instead of the definition's 60 minutes, so the label starts in
    // its days and hours format.
    f.manager.ActivateBoost("XP_BOOST", f.now.AddDays(2).AddHours(5).AddMinutes(30));
    auto& anchor = f.Anchor("XP_BAR");
    anchor.GetObject().SetActive(false);
    anchor.GetObject().SetActive(true);
    auto* label = anchor.dynamicTracker()->widget()->timeLeftLabel.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "2d 5h");
    // A marker text that no time format yields: if it survives an update, the label was not
    // rewritten.
    label->SetText("untouched");
    f.now = f.now.AddMinutes(20);
    // 2d 5h 30m less 20 minutes is 2d 5h 10m, so the units on show stay the same.
    f.manager.DoUpdate({});
    EXPECT_EQ(label->GetText(), "untouched") << "same days and hours";
    f.now = f.now.AddMinutes(20);
    // Another 20 minutes leaves 2d 4h 50m; the hour has changed and the marker is replaced.
    f.manager.DoUpdate({});
    EXPECT_EQ(label->GetText(), "2d 4h");
}

TEST(BoostWidgets, TheMultiTrackerAnchorSubscribesOnlyItsTopTrackerFromItsFirstUpdate) {
    WidgetFixture f;
    Engine::Object& o = f.world.CreateObject("Playfield", *f.canvasObject);
    auto& anchor = o.Add<TBX::UI::TBXMultiTrackerWidgetUIAnchor>();
    CountingTracker a, b;
    anchor.PushTracker(&a);
    EXPECT_EQ(a.subscribed, 0) << "pushing before the first update only stacks it";
    // Set before b is on the stack, so b can only get the value from the later push.
    anchor.SetTrackerVisibility(false);
    anchor.DoFirstUpdate();
    EXPECT_EQ(a.subscribed, 1);
    anchor.PushTracker(&b);
    EXPECT_EQ(a.subscribed, 0);
    EXPECT_EQ(b.subscribed, 1);
    EXPECT_FALSE(b.visible) << "a new top tracker takes the stored visibility";
    // Removing one that is not on top leaves the top one subscribed.
    CountingTracker stranger;
    EXPECT_FALSE(anchor.RemoveTracker(&stranger));
    EXPECT_FALSE(anchor.RemoveTracker(nullptr));
    // The stack is now a, b, stranger, with only stranger subscribed; taking b from the middle
    // must not disturb it.
    anchor.PushTracker(&stranger);
    EXPECT_TRUE(anchor.RemoveTracker(&b));
    EXPECT_EQ(stranger.subscribed, 1);
    EXPECT_TRUE(anchor.RemoveTracker(&stranger));
    EXPECT_EQ(a.subscribed, 1) << "the one below takes over";
    // Disabling the object reaches OnDisabled, which unsubscribes the tracker on top, now a.
    o.SetActive(false);
    EXPECT_EQ(a.subscribed, 0);
}

}  // namespace
