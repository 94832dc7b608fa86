// The numbered-deal selector and the winning-deals settings dialog on their
// templates, and the alias picture of a leaderboard row.
#include <gtest/gtest.h>

#include "ui/menus/dialogs/KVTNumberedDealSelectorController.h"
#include "ui/menus/dialogs/KVTWinningDealsSettingMenuController.h"
#include "ui/menus/tests/MenusTestSupport.h"

namespace MenusTest {
namespace {

// Both layouts exist at once, so text typed into one must reach the other without being announced
// twice.
TEST(NumberedDealSelector, LayoutsShareTheTypedTextAndTheErrorColoursTheOutline) {
    MenusFixture fx;
    auto* dialog = InstantiateControllerFromTemplate<KVTNumberedDealSelectorController>(
        *fx.ui, fx.world, "menus/KVTNumberedDealSelector");
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->GetInstancedLayouts().size(), 2u) << "portrait and landscape phones";
    std::vector<std::string> changes;
    // The callback stores into a local list, which therefore has to outlive the last change made
    // to the field.
    dialog->SetInputField(Engine::UI::InputContentType::IntegerNumber,
                          [&](const std::string& t) { changes.push_back(t); });
    // Layout 1 is the portrait one and layout 0 the landscape one.
    auto* portrait = dialog->GetInstancedLayouts()[1]->inputField.Get();
    auto* landscape = dialog->GetInstancedLayouts()[0]->inputField.Get();
    // Setting the portrait text also writes the landscape field. If that write were announced too,
    // changes would hold "123" twice.
    portrait->SetText("123");
    EXPECT_EQ(landscape->GetText(), "123") << "the other layout follows";
    EXPECT_EQ(changes, std::vector<std::string>{"123"}) << "without a second notice";
    dialog->SetInputErrorTextActive(true);
    // The error state reaches the hidden layout as well, so turning the device keeps the colour.
    for (auto* e : dialog->GetInstancedLayouts())
        EXPECT_EQ(e->inputFieldStroke->GetColor(), KVTNumberedDealSelectorController::ERROR_STROKE);
    dialog->SetInputErrorTextActive(false);
    EXPECT_EQ(dialog->GetInstancedLayouts()[0]->inputFieldStroke->GetColor(),
              KVTNumberedDealSelectorController::NORMAL_STROKE);
    EXPECT_TRUE(dialog->HandleBackButtonPressed()) << "consumed";
    // A tap beside the dialog leaves it open, although the back press is consumed.
    EXPECT_FALSE(dialog->clickingDimmerDismissesView());
}

// Checks the value's text by itself first, then the dialog with a live setting behind it.
TEST(WinningDealsSettingMenu, ValueTextsAndOneCloseForEveryWayOut) {
    struct Case {
        float value;
        std::string text;
    };
    // The text is the percentage without its fraction: 0.125 is 12.5 percent and reads 12. A value
    // of 0.004 is 0.4 percent, which comes to 0 and so reads like a setting of zero.
    for (const Case& c : {Case{0.25f, "25 winnable"}, Case{0.125f, "12 winnable"},
                          Case{0.0f, "Ask me each time"}, Case{0.004f, "Ask me each time"}})
        EXPECT_EQ(KVTWinningDealsSettingMenuElements::ValueText(c.value), c.text) << c.value;

    MenusFixture fx;
    auto* dialog = InstantiateControllerFromTemplate<KVTWinningDealsSettingMenuController>(
        *fx.ui, fx.world, "menus/KVTWinningDealsSettingMenu");
    ASSERT_NE(dialog, nullptr);
    float setting = 0.5f;
    int done = 0;
    // Both accessors refer to the local setting, so the dialog reads its first value from there
    // and writes changes straight back.
    dialog->SetWinningDealsSettingAccessors([&] { return setting; }, [&](float v) { setting = v; });
    dialog->SetOnDoneButtonPressed([&] { ++done; });
    fx.ui->ShowView(dialog);
    fx.Steps(6);
    auto& e = *dialog->currentlyDisplayedElement;
    EXPECT_EQ(e.currentValueLabel->GetText(), "50 winnable");
    // The setting changes with the slider, before any button is pressed, so there is nothing left
    // to store on closing.
    e.slider->SetValue(0.75f);
    EXPECT_FLOAT_EQ(setting, 0.75f) << "live";
    EXPECT_EQ(e.currentValueLabel->GetText(), "75 winnable");
    // The back press takes the same way out as the done button and runs its action exactly once.
    EXPECT_TRUE(dialog->HandleBackButtonPressed());
    EXPECT_EQ(done, 1);
}

TEST(AliasRenderer, ShowsTheCutAtItsPixelSize) {
    MenusFixture fx;
    Engine::Object& o = fx.world.CreateObject("Alias", *fx.canvasObject);
    o.Add<Engine::UI::RectTransform>();
    auto& renderer = o.Add<KVTWinningDealLeaderboardAliasRenderer>();
    renderer.image = &o.Add<Engine::UI::RawImage>();
    auto atlas = std::make_shared<Engine::Texture>(1024, 512);
    // The last two numbers are the cut's width and height as fractions of the texture: 0.25 of
    // 1024 is 256 and 0.125 of 512 is 64. The first two place the cut and have no effect on the
    // size.
    renderer.SetImageData(atlas, {0.25f, 0.5f, 0.25f, 0.125f});
    EXPECT_EQ(Engine::UI::RectTransform::Of(o)->SizeDelta(), (Engine::Vector2{256, 64}));
}

}  // namespace
}  // namespace MenusTest
