/*
 * Checks the winning-animations debug screen by making it from its template and reading back what
 * its displayed element holds. Both tests go the same way: register the types, instantiate the
 * controller, show it, step twice and only then touch the element. The first drives the
 * controller's setters and compares the results on the element. The second measures the laid-out
 * controls against the header's and toolbar's bands in two screen shapes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/debug/KVTWinningAnimationsDebugController.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

using Button = KVTWinningAnimationsDebugController::ButtonType;

// Registration comes first so that the template can name the controller's types. Callers assert
// that the result is not null before they show it.
KVTWinningAnimationsDebugController* MakeScreen(ControlsFixture& fx) {
    KVTWinningAnimationsDebugController::RegisterTypes(fx.world);
    return InstantiateControllerFromTemplate<KVTWinningAnimationsDebugController>(
        *fx.ui, fx.world, "ui/winninganimationsdebug/KVTWinningAnimationsDebug");
}

TEST(WinningAnimationsDebugScreen, ActionsRunInOrderAndTheBackKeyIsTheExitButton) {
    ControlsFixture fx;
    auto* screen = MakeScreen(fx);
    ASSERT_NE(screen, nullptr);
    fx.ui->ShowView(screen);
    fx.Steps(2);
    ASSERT_NE(screen->currentlyDisplayedElement, nullptr);
    auto& shown = *screen->currentlyDisplayedElement;
    // Each run appends its number, so the list shows both order and count: the back key adds 1 and
    // 2, then the direct invoke adds both again, giving four entries. A second SetButtonAction
    // thus adds to the first and does not replace it.
    std::vector<int> ran;
    screen->SetButtonAction(Button::Exit, [&] { ran.push_back(1); });
    screen->SetButtonAction(Button::Exit, [&] { ran.push_back(2); });
    EXPECT_TRUE(screen->HandleBackButtonPressed());
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    shown.InvokeButtonAction(Button::Exit);
    EXPECT_EQ(ran.size(), 4u);
    // Every one of the six buttons is there; a value outside them is none.
    for (int b = 0; b < 6; ++b) EXPECT_NE(shown.GetButtonByType(static_cast<Button>(b)), nullptr);
    EXPECT_EQ(shown.GetButtonByType(static_cast<Button>(9)), nullptr);
    shown.SetButtonAction(static_cast<Button>(9), [&] { ran.push_back(3); });  // ignored
    screen->SetButtonText(Button::PlayStop, "Stop");
    auto* label = shown.GetButtonByType(Button::PlayStop)
                      ->GetObject()
                      .FindInChildren<Engine::UI::Label>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Stop");
    // Progress past the end is held at a full bar: 1.7 gives 1, while 0.25 passes through
    // unchanged.
    screen->SetAnimationProgress(1.7f);
    EXPECT_EQ(shown.progressFill->FillAmount(), 1.0f);
    screen->SetAnimationProgress(0.25f);
    EXPECT_EQ(shown.progressFill->FillAmount(), 0.25f);
    screen->SetAnimationName("Flag");
    EXPECT_EQ(shown.nameLabel->GetText(), "Flag");
}

// The screen stands over the table between the in-game header and the
// toolbar: the buttons keep above the toolbar's band and the name and the
// progress bar below the header's, in both phone orientations. The bands
// are the shell's deepest, the portrait phone's (canvas units: the header
// 233, the toolbar 327).
TEST(WinningAnimationsDebugScreen, TheControlsKeepClearOfTheHeaderAndTheToolbar) {
    constexpr float kHeader = 233, kToolbar = 327;
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        ControlsFixture fx(w, h);
        auto* screen = MakeScreen(fx);
        ASSERT_NE(screen, nullptr);
        fx.ui->ShowView(screen);
        fx.Steps(2);
        ASSERT_NE(screen->currentlyDisplayedElement, nullptr);
        auto& shown = *screen->currentlyDisplayedElement;
        const auto* root = Engine::UI::RectTransform::Of(shown.GetObject());
        ASSERT_NE(root, nullptr);
        // Corners are in world units, so distances are divided by the root's scale to compare with
        // the bands; at a scale of 0.5, a gap of 200 becomes 400.
        const float scale = root->GetObject().GetTransform().LossyScale().y;
        const auto rootCorners = root->GetWorldCorners();
        // Canvas units from the screen's bottom and top edges.
        auto band = [&](const Engine::Object& o) {
            // Corner 0 supplies the bottom edge and corner 2 the top, so each distance grows as
            // the control moves inward from that edge of the screen.
            const auto c = Engine::UI::RectTransform::Of(o)->GetWorldCorners();
            return std::pair{(c[0].y - rootCorners[0].y) / scale,
                             (rootCorners[2].y - c[2].y) / scale};
        };
        for (int b = 0; b < 6; ++b) {
            const auto [bottom, top] =
                band(shown.GetButtonByType(static_cast<Button>(b))->GetObject());
            EXPECT_GE(bottom, kToolbar) << "button " << b;
        }
        for (const Engine::Object* o :
             {&shown.nameLabel->GetObject(), &shown.progressFill->GetObject()}) {
            const auto [bottom, top] = band(*o);
            EXPECT_GE(top, kHeader) << o->Name();
        }
    }
}

}  // namespace
}  // namespace ControlsTest
