// The weekly event's boxes for an objective that was not met: Retry the
// first time, New Deal once the objective has been replayed, the entry point
// fixed when the box is built, and nothing without a weekly-events manager.
// (Texts read as their keys here: the fixture loads no string tables.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/messagebox/KVTMessageBoxElements.h"
#include "ui/shell/tests/FakeFeatureManagers.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;

struct FakeWeekly : FakeWeeklyEvents {
    void ReplayOrEaseDealObjective() override { ++replays; }
    bool WillNextDealEase() const override { return ease; }
    std::string GetObjectiveText() const override { return "Make 2 melds"; }
    std::string GetDealObjectiveSoftFailPopupBodyText() const override { return "No moves"; }

    bool ease = false;
    int replays = 0;
};

struct Recorded {
    std::string entry;
    std::vector<std::string> popups;
    int undos = 0;
};

void Record(ShellFixture& fx, Recorded& r, bool& outOfMoves) {
    auto& s = fx.shell->services();
    s.setLastKnownEntryPoint = [&r](std::string_view e) { r.entry = e; };
    s.firePopupShown = [&r](std::string_view name, const auto&) { r.popups.emplace_back(name); };
    s.performUndo = [&r] { ++r.undos; };
    s.isOutOfMoves = [&outOfMoves] { return outOfMoves; };
}

TEST(WeeklyEventBoxes, ObjectiveFailedOffersRetryThenNewDeal) {
    struct Case {
        bool ease;
        const char* button;
        const char* entry;
    };
    for (const Case c : {Case{false, "RETRY", "ObjectiveIncompletePromptRetryButton"},
                         Case{true, "NEW_DEAL", "ObjectiveIncompletePromptNewDealButton"}}) {
        ShellFixture fx;
        Recorded r;
        bool outOfMoves = false;
        Record(fx, r, outOfMoves);
        EXPECT_EQ(fx.shell->ShowWeeklyEventDealObjectiveFailedPopup(), nullptr);
        FakeWeekly weekly;
        weekly.ease = c.ease;
        KVTMessageBoxController* box = fx.shell->ShowWeeklyEventDealObjectiveFailedPopup();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(fx.shell->GetTopDisplayedView(), box);
        auto* e = box->currentlyDisplayedElement;
        EXPECT_EQ(e->button1->label->GetText(), c.button);
        EXPECT_FALSE(e->button2->GetObject().IsActiveSelf());
        EXPECT_EQ(e->mainText->GetText().rfind("Make 2 melds\n", 0), 0u);
        e->button1->onClick.Invoke();
        EXPECT_EQ(weekly.replays, 1);
        EXPECT_EQ(r.entry, c.entry);
        EXPECT_EQ(r.popups, std::vector<std::string>{"EventObjectiveFailed"});
    }
}

TEST(WeeklyEventBoxes, SoftFailKeepsTheEntryPointChosenWhenBuilt) {
    ShellFixture fx;
    Recorded r;
    bool outOfMoves = true;
    Record(fx, r, outOfMoves);
    FakeWeekly weekly;
    KVTMessageBoxController* box = fx.shell->CreateWeeklyEventSoftFailPopup("OutOfMoves");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(r.popups, std::vector<std::string>{"OutOfMoves"});
    EXPECT_NE(fx.shell->GetTopDisplayedView(), box) << "built, not shown";
    outOfMoves = false;  // moves came back before the press
    auto* e = box->currentlyDisplayedElement;
    EXPECT_EQ(e->mainText->GetText(), "No moves");
    e->button2->onClick.Invoke();
    EXPECT_EQ(r.entry, "ObjectiveNoMoreMovePromptRetryButton");
    EXPECT_EQ(weekly.replays, 1);
    e->button1->onClick.Invoke();
    EXPECT_EQ(r.undos, 1);

    fx.shell->ShowWeeklyEventSoftFailPopup();
    auto* shown = dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(r.popups.back(), "EventObjectiveTryAgain_ObjectiveIncomplete");
    shown->currentlyDisplayedElement->button2->onClick.Invoke();
    EXPECT_EQ(r.entry, "ObjectiveIncompletePromptRetryButton");
}

// A popup name given as a literal reaches the popup-shown event (it used to
// be taken for the sound flag).
TEST(WeeklyEventBoxes, LiteralPopupNamesFireTheirEvent) {
    ShellFixture fx;
    Recorded r;
    bool outOfMoves = false;
    Record(fx, r, outOfMoves);
    fx.shell->ShowNetworkNotAvailableMessageBox(nullptr);
    EXPECT_EQ(r.popups, std::vector<std::string>{"InternetRequiredPrompt"});
}

}  // namespace
