// The promotions of the downloadable backgrounds: at most one popup a start,
// the first that qualifies in manifest order, inside its date window (both
// ends included), once among the last ten shown, only when every target is
// offered; declining may badge the targets until the backgrounds page is
// viewed.
#include "services/remoteconfig/dlc/tests/DlcFixture.h"

namespace DlcTest {
namespace {

using KVT::System::DateTime;
using KVT::System::DateTimeKind;

// Each call is kept as text in the order it came, so a test can compare the whole sequence with
// one vector.
struct RecordingPicker : KVTDynamicContentManager::PickerPage {
    std::vector<std::string> calls;
    void SetBadgeVisibleOnBackgroundsTab(bool show) override {
        calls.push_back(show ? "badge on" : "badge off");
    }
    void ScrollToItemWithId(std::int32_t id) override {
        calls.push_back("scroll " + std::to_string(id));
    }
};

struct Promotions : DlcFixture {
    void SetUp() override {
        DlcFixture::SetUp();
        // With the clock fixed at noon UTC on 10 June 2027, every date window in these tests is to
        // be read against that instant.
        KVT::Common::KVTDateTime::SetUtcSourceForTests(
            [] { return DateTime(2027, 6, 10, 12, 0, 0, DateTimeKind::Utc); });
    }
    // The title of the box the attempt showed; empty when none was.
    std::string Attempt() {
        // The box count before and after the call checks the returned flag against what was really
        // shown.
        const auto before = ui.messageBoxes.size();
        const bool shown = manager->AttemptToShowDlcPromo();
        EXPECT_EQ(shown, ui.messageBoxes.size() > before);
        return shown ? ui.messageBoxes.back().title : std::string();
    }
};

TEST_F(Promotions, TheFirstThatQualifiesShowsOnceAndTheNextOneAtTheNextAttempt) {
    Json outside = Promo("late", {70});
    outside["popupMinDate"] = "2027-07-01T00:00:00Z";
    Json noTargets = Promo("none", {});
    // Of the five promotions the first three are passed over: "late" opens in July, "none" has no
    // targets and "mixed" also needs 71, which is not offered. So "a" comes first although it is
    // fourth in the manifest.
    InstallManifest(
        Json{{"backgrounds", {Background(70, "sky"), Background(71, "dune", false)}},
             {"promotions",
              {outside, noTargets, Promo("mixed", {70, 71}), Promo("a", {70}), Promo("b", {70})}}});
    EXPECT_EQ(Attempt(), "New tables a");
    // The reference is to an element of ui.messageBoxes, so its uses all come before the next
    // attempt, which may add a box.
    const auto& box = ui.messageBoxes.back();
    EXPECT_EQ(box.message, "Come and see");
    ASSERT_TRUE(box.imageTexture);
    EXPECT_EQ(box.imageTexture->Width(), 4);
    EXPECT_EQ(box.button2.text, "CUSTOMIZE");
    EXPECT_EQ(box.button2.color, KVT::Common::KVTMessageBoxButton::ButtonColor::Blue);
    EXPECT_EQ(box.button1.text, "MAYBE_LATER");
    EXPECT_EQ(box.button1.color, KVT::Common::KVTMessageBoxButton::ButtonColor::Grey);
    box.button2.action();
    EXPECT_EQ(pickerOpenedAt, std::vector<std::int32_t>{70});
    // The list of shown promotions has to survive the save and the new start, or "a" would show a
    // second time here.
    Save();
    Start();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Attempt(), "New tables b");
    EXPECT_EQ(Attempt(), "") << "one with an inactive target never shows";
    EXPECT_EQ(manager->seenPromos(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Promotions, BothEndsOfTheWindowBelongToIt) {
    struct Case {
        const char* min;
        const char* max;
        bool shown;
    };
    // Against the clock at 12:00:00, the first two windows touch it with one end and the next two
    // miss it by one second. The last is a single instant, 13:00 at +01:00, which is 12:00 UTC, so
    // it fits only if the offset is applied.
    const Case cases[] = {
        {"2027-06-10T12:00:00Z", "2027-06-11T00:00:00Z", true},
        {"2027-06-01T00:00:00Z", "2027-06-10T12:00:00Z", true},
        {"2027-06-10T12:00:01Z", "2027-06-11T00:00:00Z", false},
        {"2027-06-01T00:00:00Z", "2027-06-10T11:59:59Z", false},
        {"2027-06-10T13:00:00+01:00", "2027-06-10T13:00:00+01:00", true},
    };
    int n = 0;
    std::vector<Json> promos;
    for (const auto& c : cases) {
        Json p = Promo("w" + std::to_string(n++), {70});
        p["popupMinDate"] = c.min;
        p["popupMaxDate"] = c.max;
        promos.push_back(p);
    }
    InstallManifest(Json{{"backgrounds", {Background(70, "sky")}}, {"promotions", promos}});
    std::vector<std::string> shown;
    // One manifest holds all the cases, and each attempt shows the next one that qualifies. The
    // loop ends because a shown promotion does not come back; five are too few to push one out of
    // the last ten.
    for (std::string title = Attempt(); !title.empty(); title = Attempt()) shown.push_back(title);
    std::vector<std::string> expected;
    // Titles are built from the case index, which gives w0, w1 and w4 in manifest order.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].shown) expected.push_back("New tables w" + std::to_string(i));
    EXPECT_EQ(shown, expected);
}

TEST_F(Promotions, AnEleventhShownPromotionLetsTheOldestQualifyAgain) {
    std::vector<Json> promos;
    for (int i = 0; i < 11; ++i) promos.push_back(Promo("p" + std::to_string(i), {70}));
    InstallManifest(Json{{"backgrounds", {Background(70, "sky")}}, {"promotions", promos}});
    // Showing p10 as the eleventh pushes p0 out, which leaves p1 to p10 in the list.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Attempt(), "New tables p" + std::to_string(i));
    EXPECT_EQ(manager->seenPromos().size(), 10u);
    EXPECT_EQ(manager->seenPromos().front(), "p1");
    Save();
    Start();
    ASSERT_TRUE(Settle());
    // p0 is first in the manifest and no longer in the list, so it wins again over the ten that
    // are still remembered.
    EXPECT_EQ(Attempt(), "New tables p0");
}

TEST_F(Promotions, DecliningWithTheBadgeSwitchMarksTheBackgroundsTabUntilItIsViewed) {
    // "quiet" has the badge switch off. "loud" names its targets as 72, 70, the reverse of the
    // backgrounds' order, so the ids checked below show which of the two orders is kept.
    InstallManifest(Json{{"backgrounds", {Background(70, "sky"), Background(72, "moon")}},
                         {"promotions", {Promo("quiet", {70}, false), Promo("loud", {72, 70})}}});
    int changes = 0;
    manager->onNewItemsChanged += [&changes] { ++changes; };
    RecordingPicker picker;
    EXPECT_EQ(Attempt(), "New tables quiet");
    ui.messageBoxes.back().button1.action();
    EXPECT_FALSE(manager->hasNewBackgrounds());
    EXPECT_EQ(changes, 0);
    manager->HandleCustomizationPageWillBeViewed(picker, 0);
    EXPECT_TRUE(picker.calls.empty());

    EXPECT_EQ(Attempt(), "New tables loud");
    ui.messageBoxes.back().button1.action();
    EXPECT_TRUE(manager->hasNewBackgrounds());
    EXPECT_EQ(changes, 1);
    // The badge survives a restart.
    Save();
    Start();
    ASSERT_TRUE(Settle());
    // The handler is added again after the start while the counter goes on from 1. The one further
    // change, to 2, comes when the view clears the new items.
    manager->onNewItemsChanged += [&changes] { ++changes; };
    EXPECT_EQ(manager->newBgIds(), (std::vector<std::int32_t>{72, 70}));
    manager->HandleCustomizationPageWillBeViewed(picker, 0);  // the card faces
    manager->HandleCustomizationPageWillBeViewed(
        picker, KVTDynamicContentManager::BACKGROUNDS_CUSTOMIZATION_TYPE);
    // Viewing another tab shows the badge and keeps the new items. Viewing the backgrounds takes
    // it off and scrolls to 72, the first target of "loud".
    EXPECT_EQ(picker.calls, (std::vector<std::string>{"badge on", "badge off", "scroll 72"}));
    EXPECT_FALSE(manager->hasNewBackgrounds());
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace DlcTest
