// Views destroyed while the stack holds them: shown, during their show tween
// and during their dismiss tween, and destroyed pieces of persistent UI. The
// stack never calls them (the sanitizer build catches any touch of freed
// memory), no query returns them, and frames, the back key and a resize go on
// with the views that are left.
#include <gtest/gtest.h>

#include "ui/framework/tests/ViewStackTestSupport.h"

namespace UiFrameworkTest {
namespace {

// A piece of always-present UI.
class PersistentPiece : public Engine::Component, public KVTIPersistentUI {
public:
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}
};

enum class DestroyedWhile { Shown, ShowTweenRuns, DismissTweenRuns };

TEST(ViewStackDestroyedViews, AreDroppedAndNeverCalled) {
    for (const DestroyedWhile when :
         {DestroyedWhile::Shown, DestroyedWhile::ShowTweenRuns, DestroyedWhile::DismissTweenRuns}) {
        SCOPED_TRACE(static_cast<int>(when));
        StackFixture fx;
        auto& a = fx.View("A");
        auto& b = fx.View("B");
        b.covering = true;
        int shownCallbacks = 0, dismissCallbacks = 0, dismissed = 0;
        fx.ui->OnViewDismissed += [&] { ++dismissed; };
        fx.ui->ShowView(&a);
        fx.Settle();
        fx.ui->ShowView(&b, nullptr, [&] { ++shownCallbacks; });
        fx.Step();
        if (when != DestroyedWhile::ShowTweenRuns) fx.Settle();
        if (when == DestroyedWhile::DismissTweenRuns) {
            ASSERT_TRUE(fx.ui->DismissView(&b, nullptr, [&] { ++dismissCallbacks; }));
            fx.Step();
            ASSERT_TRUE(fx.ui->IsViewAnimating());
        }
        if (when == DestroyedWhile::Shown) {
            ASSERT_FALSE(StackFixture::Active(a));
        }

        const KVTIPresentableUIView* gone = &b;
        fx.world.DestroyNow(b.GetObject());
        // At once, before any frame: no query returns it.
        EXPECT_EQ(fx.ui->GetTopmostUI(), &a);
        EXPECT_EQ(fx.ui->GetTopDisplayedView(), &a);
        EXPECT_EQ(fx.ui->DisplayedViews(), std::vector<KVTIPresentableUIView*>{&a});
        EXPECT_FALSE(fx.ui->IsViewDisplayed(gone));

        fx.journal.clear();
        fx.Step();
        EXPECT_FALSE(fx.ui->IsViewAnimating()) << "its tween ended with it";
        EXPECT_TRUE(StackFixture::Active(a)) << "what it covered shows again";
        EXPECT_EQ(fx.journal, std::vector<std::string>{"A update"});
        EXPECT_TRUE(fx.ui->OnAndroidBackButtonPressed());
        EXPECT_EQ(fx.journal.back(), "A back");
        fx.world.GetScreen().SetSize(2048, 1536);
        fx.Step();
        fx.Step();
        EXPECT_EQ(fx.ui->GetTopmostUI(), &a);

        EXPECT_EQ(shownCallbacks, 1) << "a show's callback runs once, finished or not";
        EXPECT_EQ(dismissCallbacks, when == DestroyedWhile::DismissTweenRuns ? 1 : 0);
        EXPECT_EQ(dismissed, 1) << "it left the stack once";
        // The stack goes on: the view left can be dismissed, and a new one shown.
        EXPECT_TRUE(fx.ui->DismissView(&a));
        fx.Settle();
        auto& c = fx.View("C");
        fx.ui->ShowView(&c);
        fx.Settle();
        EXPECT_EQ(fx.ui->DisplayedViews(), std::vector<KVTIPresentableUIView*>{&c});
    }
}

TEST(ViewStackDestroyedViews, ADestroyedPersistentPieceIsSkippedByTheVisibilityPass) {
    StackFixture fx;
    auto& kept = fx.world.CreateObject("Kept", *fx.canvasObject).Add<PersistentPiece>();
    auto& doomed = fx.world.CreateObject("Doomed", *fx.canvasObject).Add<PersistentPiece>();
    fx.ui->AddPersistentView(&kept);
    fx.ui->AddPersistentView(&doomed);
    const KVTIPersistentUI* gone = &doomed;
    fx.world.DestroyNow(doomed.GetObject());
    EXPECT_FALSE(fx.ui->IsPersistentView(gone));
    EXPECT_TRUE(fx.ui->IsPersistentView(&kept));

    auto& cover = fx.View("Cover");
    cover.covering = true;
    fx.ui->ShowView(&cover);
    fx.Settle();
    EXPECT_FALSE(kept.GetObject().IsActiveSelf());
    fx.world.GetScreen().SetSize(2048, 1536);
    fx.Step();
    EXPECT_TRUE(fx.ui->DismissView(&cover));
    EXPECT_TRUE(kept.GetObject().IsActiveSelf());
    fx.Settle();
}

// A view destroyed while it dims through the shared dimmer lets it go, so
// the table does not stay dark under nothing.
TEST(ViewStackDestroyedViews, ASharedDimmerUserDestroyedWhileShownLetsTheDimGo) {
    StackFixture fx;
    auto& shared = fx.SharedDimmer();
    auto& a = fx.View<SharedTestView>("A");
    a.viewDimmer = &shared;
    a.hasParams = false;
    fx.ui->ShowView(&a);
    fx.Frames(10, 0.05f);
    ASSERT_TRUE(shared.isVisible());
    fx.world.DestroyNow(a.GetObject());
    fx.Step();
    EXPECT_TRUE(shared.users().empty());
    fx.Frames(10, 0.05f);
    EXPECT_FALSE(shared.isVisible());
}

}  // namespace
}  // namespace UiFrameworkTest
