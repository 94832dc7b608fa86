#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/debug/KVTWinningAnimationsDebugController.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

using Button = KVTWinningAnimationsDebugController::ButtonType;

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
    screen->SetAnimationProgress(1.7f);
    EXPECT_EQ(shown.progressFill->FillAmount(), 1.0f);
    screen->SetAnimationProgress(0.25f);
    EXPECT_EQ(shown.progressFill->FillAmount(), 0.25f);
    screen->SetAnimationName("Flag");
    EXPECT_EQ(shown.nameLabel->GetText(), "Flag");
}

}  // namespace
}  // namespace ControlsTest
