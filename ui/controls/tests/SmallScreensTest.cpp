// The gender picker and the text block menu on their templates.
#include <gtest/gtest.h>

#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/popups/KVTGenderPickerController.h"
#include "ui/controls/popups/KVTTextBlockMenuController.h"
#include "ui/controls/popups/KVTTextScrollViewController.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

// Runs three small views on their templates: a gender picker, a text block menu and a scrolling
// list of text lines. Most tests create the controller with the template helper, hook its
// callbacks or fill in its text, show it and step frames until it is up. They then press a button
// or the back key and check the callbacks and the dismissal. A dismissed view is destroyed some
// frames later, so tests that look past that point keep a handle to its object instead of using
// the controller.
TEST(GenderPicker, EitherButtonOfAGenderReportsItAndOnlyAChoiceCloses) {
    ControlsFixture fx;
    fx.host.lookUpText = [](std::string_view key) { return "t:" + std::string(key); };
    auto* picker = InstantiateControllerFromTemplate<KVTGenderPickerController>(
        *fx.ui, fx.world, "ui/genderpicker/KVTGenderPicker");
    ASSERT_NE(picker, nullptr);
    std::vector<KVTGender> picked;
    picker->SetGenderPickedCallback([&](KVTGender g) { picked.push_back(g); });
    fx.ui->ShowView(picker);
    fx.Steps(6);
    auto& e = *picker->currentlyDisplayedElement;
    EXPECT_EQ(e.buttonFemale->label->GetText(), "t:PROGRESSION_FEMALE");
    EXPECT_TRUE(picker->HandleBackButtonPressed());
    EXPECT_FALSE(picker->clickingDimmerDismissesView());
    EXPECT_FALSE(fx.ui->IsDismissing(picker));
    e.buttonImageFemale->onClick.Invoke();
    EXPECT_EQ(picked, std::vector<KVTGender>{KVTGender::Female});
    EXPECT_TRUE(fx.ui->IsDismissing(picker));
}

TEST(GenderPicker, TheNewestTitleNamesTheButtons) {
    ControlsFixture fx;
    auto t =
        fx.world.GetResources().Load<Engine::ObjectTemplate>("ui/genderpicker/KVTGenderPicker");
    // Created by hand instead of with the helper, so that the title hook is in place before Init,
    // which fills in the button labels.
    auto* picker = fx.world.Instantiate(*t, fx.canvasObject)->Find<KVTGenderPickerController>();
    picker->newestTitleForLevel = [] {
        // The female title comes first: QUEEN lands on the female button and KING on the male one.
        return KVTGenderPickerController::TitleKeys{{"QUEEN", "KING"}};
    };
    picker->Init(KVTUIManagerBaseCore::currentLayout(), fx.ui->supportedLayouts());
    EXPECT_EQ(picker->currentlyDisplayedElement->buttonMale->label->GetText(), "KING");
    EXPECT_EQ(picker->currentlyDisplayedElement->buttonFemale->label->GetText(), "QUEEN");
    // The answer is every picker's: the next test starts without it.
    KVTGenderPickerController::newestTitleForLevel = nullptr;
}

TEST(TextBlockMenu, TheBackKeyDismissesAndRunsDoneOnce) {
    ControlsFixture fx;
    auto* menu = InstantiateControllerFromTemplate<KVTTextBlockMenuController>(
        *fx.ui, fx.world, "ui/textblock/KVTTextBlockMenu");
    ASSERT_NE(menu, nullptr);
    // The handle can still be asked about the object after its destruction, when `menu` itself
    // must no longer be used.
    Engine::Handle<Engine::Object> object(&menu->GetObject());
    int done = 0, blocking = 0;
    menu->SetOnDoneButtonPressed([&] { ++done; });
    menu->onBlockingViewDismissed = [&] { ++blocking; };
    menu->PopulateText("Rules", "Make melds.");
    fx.ui->ShowView(menu);
    fx.Steps(6);
    EXPECT_EQ(menu->currentlyDisplayedElement->descriptionLabel->GetText(), "Make melds.");
    EXPECT_TRUE(menu->IsCovering());
    EXPECT_FALSE(menu->clickingDimmerDismissesView()) << "a phone";
    EXPECT_TRUE(menu->HandleBackButtonPressed());
    // The done action runs within the key press, while the notice of the dismissed view arrives
    // once the frames below have played the dismissal out.
    EXPECT_EQ(done, 1);
    fx.Steps(8);
    EXPECT_EQ(blocking, 1);
    EXPECT_FALSE(object.IsAlive());
}

// Sixty lines (more than the view holds) and then three: three rows shown, the others hidden and
// kept; every load scrolls back to the top.
TEST(TextScrollView, RowsAreReusedAndSurplusRowsHidden) {
    ControlsFixture fx;
    auto* view = InstantiateControllerFromTemplate<KVTTextScrollViewController>(
        *fx.ui, fx.world, "ui/textscroll/KVTTextScrollView");
    ASSERT_NE(view, nullptr);
    Engine::Handle<Engine::Object> object(&view->GetObject());
    KVTScrollViewElements* element = view->currentlyDisplayedElement;
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(element->scrollViewTemplate->GetObject().IsActiveSelf()) << "the row template";
    // Entries are added before the view is shown; the rows on screen are made from them when it
    // loads.
    for (int i = 0; i < 60; ++i) view->AddEntry("line " + std::to_string(i));
    fx.ui->ShowView(view);
    fx.Steps(6);
    ASSERT_EQ(element->createdViews.size(), 60u);
    EXPECT_EQ(element->createdViews[59]->GetText(), "line 59");
    element->viewScrollRect->SetVerticalNormalizedPosition(0.0f);
    fx.Steps(1);
    // Makes sure the list really left the top, since otherwise the later check for 1, the top,
    // would pass without any scrolling back.
    ASSERT_LT(element->viewScrollRect->VerticalNormalizedPosition(), 0.5f) << "scrolled down";
    // Called directly to load the entries again while the view stays open.
    view->ViewWillBeShown();
    fx.Steps(1);
    EXPECT_FLOAT_EQ(element->viewScrollRect->VerticalNormalizedPosition(), 1.0f);

    // Drops the lines but not the rows made for them: the next load fills the first three of the
    // 60 and hides the other 57.
    view->ClearEntries();
    for (const char* line : {"a", "b", "c"}) view->AddEntry(line);
    view->ViewWillBeShown();
    ASSERT_EQ(element->createdViews.size(), 60u);
    int shown = 0;
    for (auto& row : element->createdViews) shown += row->GetObject().IsActiveSelf();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(element->createdViews[0]->GetText(), "a");

    int done = 0;
    // Dismissing is left to this callback here; the back key runs it, and the view goes away
    // because of the DismissView call inside.
    view->delOnDoneButtonPressed = [&] {
        ++done;
        fx.ui->DismissView(view, nullptr, {}, true, true);
    };
    EXPECT_TRUE(view->HandleBackButtonPressed());
    EXPECT_EQ(done, 1);
    fx.Steps(8);
    EXPECT_FALSE(object.IsAlive()) << "destroyed once dismissed";
}

}  // namespace
}  // namespace ControlsTest
