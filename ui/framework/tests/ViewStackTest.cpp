// The view stack: push and pop with presentation tweens, re-entrant show and
// dismiss, the visibility pass, the back key, dimming and failure isolation.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "ui/framework/tests/ViewStackTestSupport.h"

namespace UiFrameworkTest {
namespace {

// Gives lines.size() when the line is not there. A check that the result differs from the size
// therefore means "was logged", and an absent line can never come out as earlier than another.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

TEST(ViewStack, CoveringViewHidesWhatIsBelowUntilItStartsDismissing) {
    StackFixture fx;
    auto& a = fx.View("A");
    auto& b = fx.View("B");
    auto& c = fx.View("C");
    b.covering = true;
    fx.ui->ShowView(&a);
    fx.Settle();
    fx.ui->ShowView(&b);
    EXPECT_TRUE(StackFixture::Active(a));  // hidden only once B has finished its show tween
    EXPECT_FALSE(fx.ui->OnAndroidBackButtonPressed());  // animating: no view is asked
    fx.Settle();
    EXPECT_FALSE(StackFixture::Active(a));
    fx.ui->ShowView(&c);
    fx.Settle();
    // C covers nothing, so B shows beneath it. A stays hidden, because B still covers it from the
    // middle of the stack.
    EXPECT_TRUE(StackFixture::Active(c));
    EXPECT_TRUE(StackFixture::Active(b));
    EXPECT_FALSE(StackFixture::Active(a));
    EXPECT_TRUE(fx.ui->DismissView(&c));
    fx.Settle();
    EXPECT_TRUE(fx.ui->DismissView(&b));
    EXPECT_TRUE(StackFixture::Active(a));  // at once, while B animates out
    fx.Settle();
    EXPECT_FALSE(StackFixture::Active(b));
    EXPECT_EQ(fx.ui->GetTopmostUI(), &a);
    // The key pressed during B's show tween must not have reached A. With the tweens over, the
    // next press does.
    EXPECT_EQ(std::count(fx.journal.begin(), fx.journal.end(), "A back"), 0);
    EXPECT_TRUE(fx.ui->OnAndroidBackButtonPressed());
}

TEST(ViewStack, ShowingASecondViewFinishesTheFirstShowFirst) {
    StackFixture fx;
    auto& a = fx.View("A");
    auto& b = fx.View("B");
    int aCallback = 0;
    fx.ui->ShowView(&a, nullptr, [&] { ++aCallback; });
    fx.ui->ShowView(&b);
    // Nothing has been stepped yet: the second ShowView itself brings A's show to its end,
    // callback included, before it tells B that it will show.
    EXPECT_EQ(aCallback, 1);
    EXPECT_LT(IndexOf(fx.journal, "A wasShown"), IndexOf(fx.journal, "B willShow"));
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().y, 0.0f);  // jumped to the centre
    fx.ui->ShowView(&a);                                        // already stacked: nothing
    EXPECT_EQ(std::count(fx.journal.begin(), fx.journal.end(), "A willShow"), 1);
}

TEST(ViewStack, DismissingDuringTheShowStartsFromWhereTheViewStands) {
    StackFixture fx;
    auto& a = fx.View("A");
    fx.ui->ShowView(&a);
    // Two frames leave the tween unfinished, with the view still below the centre. The assertion
    // on midway guards that premise, without which the rest would prove nothing.
    fx.Step();
    fx.Step();
    const float midway = a.GetTransform().LocalPosition().y;
    ASSERT_LT(midway, 0.0f);
    EXPECT_TRUE(fx.ui->DismissView(&a));
    // A show that is cut short still reports wasShown, so the view gets its callbacks in pairs.
    EXPECT_NE(IndexOf(fx.journal, "A wasShown"), fx.journal.size());
    // The view does not jump to the centre first, as it does when another view is shown over it.
    // The out tween takes over at midway and leads further down.
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().y, midway);
    fx.Settle();
    EXPECT_FALSE(fx.ui->IsViewDisplayed());
    EXPECT_LT(a.GetTransform().LocalPosition().y, midway);
}

TEST(ViewStack, OnlyTheTopViewIsDismissedAndOnlyOnce) {
    StackFixture fx;
    auto& a = fx.View("A");
    auto& b = fx.View("B");
    // Without presentation parameters there is no tween, so showing and dismissing are complete
    // when the calls return.
    a.hasParams = b.hasParams = false;
    std::vector<std::string> sounds;
    fx.ui->playAudioHook = [&](std::string_view s) { sounds.emplace_back(s); };
    fx.ui->ShowView(&a);
    fx.ui->ShowView(&b);
    EXPECT_FALSE(fx.ui->IsViewAnimating());  // no parameters: shown within the call
    // A is refused because B lies on top of it. Two lines on, B is refused because it has already
    // left.
    EXPECT_FALSE(fx.ui->DismissView(&a));
    EXPECT_TRUE(fx.ui->DismissView(&b));
    EXPECT_FALSE(fx.ui->DismissView(&b));
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(fx.ui->DismissView(&a, nullptr, {}, true, true));
    EXPECT_FALSE(fx.ui->IsViewDisplayed());
}

TEST(ViewStack, AllDismissingLeavesNoTopDisplayedView) {
    StackFixture fx;
    auto& a = fx.View("A");
    auto& b = fx.View("B");
    fx.ui->ShowView(&a);
    fx.ui->ShowView(&b);
    fx.Settle();
    fx.ui->DismissView(&b);
    // B is still animating out here, so A is dismissed while another view is on the stack above
    // it.
    fx.ui->DismissView(&a, nullptr, {}, true, true);
    EXPECT_FALSE(fx.ui->WillAnyViewBeShowing());
    EXPECT_EQ(fx.ui->GetTopDisplayedView(), nullptr);
    // The two queries differ during an out tween: GetTopmostUI still returns the view that is
    // leaving, while GetTopDisplayedView passes over it.
    EXPECT_EQ(fx.ui->GetTopmostUI(), &b);
    EXPECT_FALSE(fx.ui->IsViewDisplayed(&a));
}

TEST(ViewStack, DismissAllImmediatelyFinishesARunningOutTween) {
    StackFixture fx;
    auto& a = fx.View("A");
    auto& b = fx.View("B");
    auto& c = fx.View("C");
    for (auto* v : {&a, &b, &c}) fx.ui->ShowView(v);
    fx.Settle();
    fx.ui->DismissView(&c);
    fx.Step();
    int dismissed = 0;
    // The listener comes after C's dismissal has begun and still counts three, so the event is
    // raised when a view has left and not when it starts to leave.
    fx.ui->OnViewDismissed += [&] { ++dismissed; };
    fx.ui->DismissAllViewsImmediately();
    EXPECT_EQ(dismissed, 3);
    EXPECT_FALSE(fx.ui->IsViewDisplayed());
    EXPECT_FALSE(fx.ui->IsViewAnimating());
    // The view whose tween was already running is finished last, after the ones below it.
    EXPECT_LT(IndexOf(fx.journal, "B wasDismissed"), IndexOf(fx.journal, "C wasDismissed"));
}

TEST(ViewStack, ViewCallbacksThatThrowAreReportedAndTheStackGoesOn) {
    StackFixture fx;
    auto& a = fx.View("A");
    a.throwInCallbacks = true;
    a.hasParams = false;
    fx.ui->ShowView(&a);
    EXPECT_TRUE(fx.ui->IsViewDisplayed(&a));
    fx.Step();  // its DoUpdate throws; the frame goes on
    // No tween is running, so the false comes from the handler that throws: a failed back handler
    // counts as not having handled the key.
    EXPECT_FALSE(fx.ui->OnAndroidBackButtonPressed());
    // Throwing callbacks do not keep a view on the stack. It can be dismissed, and is gone when
    // the call returns.
    EXPECT_TRUE(fx.ui->DismissView(&a));
    EXPECT_FALSE(fx.ui->IsViewDisplayed());
    EXPECT_GE(fx.log.exceptions.size(), 5u);
}

TEST(ViewStack, DimmerTapOnlyReachesTheTopView) {
    StackFixture fx;
    Engine::Object& dimObject = fx.world.CreateObject("Dimmer", *fx.canvasObject);
    dimObject.Add<Engine::UI::RectTransform>();
    dimObject.Add<Engine::UI::Image>();
    auto& dimmer = dimObject.Add<KVTBackgroundDimmer>();
    auto& a = fx.View("A");
    auto& b = fx.View("B");
    a.viewDimmer = &dimmer;
    a.dismissOnDimmerTap = true;
    a.hasParams = b.hasParams = false;
    fx.ui->ShowView(&a);
    dimmer.OnEventTriggerClicked();
    EXPECT_EQ(a.dimmerTaps, 1);
    fx.ui->ShowView(&b);
    // B has no dimmer of its own. A's dimmer stays visible under it, but its tap is no longer
    // passed on, because A is not the top view.
    dimmer.OnEventTriggerClicked();
    EXPECT_EQ(a.dimmerTaps, 1);
    fx.Frames(10, 0.05f);
    EXPECT_TRUE(dimmer.isVisible());
}

// The flag decides whether a tap on the dimmer is bound to the view at all;
// the stack itself never dismisses the view for a tap: a view that leaves
// on the tap leaves from its own handler.
TEST(ViewStack, ATapReachesTheViewOnlyWhenItsFlagIsSetAndNeverDismissesItByItself) {
    // All four pairings of dimmer kind and flag are run, and the trace names the one that fails. A
    // view on the shared dimmer has to be a SharedTestView; the base pointer lets the checks be
    // the same for both kinds.
    for (const bool shared : {false, true}) {
        for (const bool flag : {false, true}) {
            SCOPED_TRACE(std::string(shared ? "shared" : "own") + " dimmer, flag " +
                         (flag ? "set" : "clear"));
            StackFixture fx;
            KVTBackgroundDimmer* dimmer = nullptr;
            TestView* view = nullptr;
            if (shared) {
                dimmer = &fx.SharedDimmer();
                view = &fx.View<SharedTestView>("A");
            } else {
                Engine::Object& dimObject = fx.world.CreateObject("Dimmer", *fx.canvasObject);
                dimObject.Add<Engine::UI::RectTransform>();
                dimObject.Add<Engine::UI::Image>();
                dimmer = &dimObject.Add<KVTBackgroundDimmer>();
                view = &fx.View("A");
            }
            view->viewDimmer = dimmer;
            view->dismissOnDimmerTap = flag;
            fx.ui->ShowView(view);
            fx.Settle();
            EXPECT_TRUE(dimmer->isVisible());
            dimmer->OnEventTriggerClicked();
            // Half a second of frames gives a dismissal or a fade set off by the tap time to show,
            // so the checks that view and dimmer are still there mean something.
            fx.Frames(10, 0.05f);
            EXPECT_EQ(view->dimmerTaps, flag ? 1 : 0);
            EXPECT_TRUE(fx.ui->IsViewDisplayed(view));
            EXPECT_TRUE(dimmer->isVisible());
        }
    }
}

TEST(ViewStack, SharedDimmerStaysDarkAndFollowsTheTopUser) {
    StackFixture fx;
    auto& shared = fx.SharedDimmer();
    Engine::Object& dimObject = shared.GetObject();
    auto& a = fx.View<SharedTestView>("A");
    auto& b = fx.View<SharedTestView>("B");
    a.viewDimmer = b.viewDimmer = &shared;
    a.dismissOnDimmerTap = b.dismissOnDimmerTap = true;
    a.hasParams = b.hasParams = false;
    fx.ui->ShowView(&a);
    fx.Frames(10, 0.05f);
    fx.ui->ShowView(&b);
    EXPECT_TRUE(shared.isVisible());
    // The dimmer sits directly behind its top user, one sibling index below it. That darkens A
    // along with the rest while B stays clear.
    EXPECT_EQ(dimObject.SiblingIndex() + 1, b.GetObject().SiblingIndex());
    shared.OnEventTriggerClicked();
    EXPECT_EQ(b.dimmerTaps, 1);
    EXPECT_EQ(a.dimmerTaps, 0);
    fx.ui->DismissView(&b);
    // No frame has run since the dismissal: the dimmer goes back behind A within the call and
    // stays visible, so the dim does not flicker between users.
    EXPECT_EQ(dimObject.SiblingIndex() + 1, a.GetObject().SiblingIndex());
    EXPECT_TRUE(shared.isVisible());
    fx.ui->DismissView(&a);
    // The last user is gone, and the dimmer needs these frames to fade before it stops being
    // visible.
    fx.Frames(10, 0.05f);
    EXPECT_FALSE(shared.isVisible());
}

// A dimmable view without a dimmer is a template fault the stack reports;
// an optionally dimmable one is shown undimmed without a word; with a
// dimmer both dim alike.
TEST(ViewStack, AMissingDimmerIsReportedUnlessTheViewDimsOptionally) {
    struct Case {
        bool optional;
        bool withDimmer;
        bool warned;
        bool dimmed;
    };
    // A warning is expected only in the first row, not optional and without a dimmer. The dimmed
    // column follows withDimmer whatever the view's kind.
    const Case cases[] = {
        {false, false, true, false},
        {true, false, false, false},
        {true, true, false, true},
        {false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "optional " << c.optional << ", dimmer " << c.withDimmer);
        StackFixture fx;
        std::vector<std::string> warnings;
        // The logger's listeners are static while the vector lives for one pass of the loop, so
        // the listener is removed below before the vector goes.
        const auto id = KVT::Common::KVTLogger::AddWarningListener(
            [&warnings](const std::string& t) { warnings.push_back(t); });
        KVTBackgroundDimmer* dimmer = nullptr;
        if (c.withDimmer) {
            Engine::Object& dimObject = fx.world.CreateObject("Dimmer", *fx.canvasObject);
            dimObject.Add<Engine::UI::RectTransform>();
            dimObject.Add<Engine::UI::Image>();
            dimmer = &dimObject.Add<KVTBackgroundDimmer>();
        }
        // Both arms are TestView lvalues, so view refers to the object in the world and is not a
        // copy.
        TestView& view = c.optional ? static_cast<TestView&>(fx.View<OptionallyDimmedTestView>("V"))
                                    : fx.View("V");
        view.viewDimmer = dimmer;
        view.hasParams = false;
        fx.ui->ShowView(&view);
        fx.Frames(10, 0.05f);
        KVT::Common::KVTLogger::RemoveWarningListener(id);
        EXPECT_TRUE(fx.ui->IsViewDisplayed(&view));
        // Searches for the text with this view's name, so unrelated warnings do not count.
        const bool warned = std::any_of(warnings.begin(), warnings.end(), [](const auto& w) {
            return w.find("The dimmable view V has no dimmer") != std::string::npos;
        });
        EXPECT_EQ(warned, c.warned);
        // The null test comes first: in the cases without a dimmer the left side is simply false.
        EXPECT_EQ(dimmer && dimmer->isVisible(), c.dimmed);
    }
}

}  // namespace
}  // namespace UiFrameworkTest
