// The two-avatar picker popup: its texts and pictures on every layout, the
// sub text's effect on the popup's height, the two buttons' actions and the
// done button's single dismissal.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "player/screens/RummyAvatarPickerController.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"

namespace PlayerScreensTest {
namespace {

using Rummy::Avatars::RummyAvatarPickerController;

// The popup is driven through its public setters, and the results are read from the widgets of its
// layout element, so a setter that stored a value without passing it to the layout would fail
// here.
TEST(AvatarPickerPopup, TextsPicturesHeightsAndButtons) {
    ScreensFixture fx;
    auto* popup = KVT::UI::InstantiateMultiLayoutUI<RummyAvatarPickerController>(
        *fx.ui, fx.world, "player/RummyAvatarPicker");
    ASSERT_NE(popup, nullptr);
    popup->SetManager(*fx.ui);
    // Holds the layout shown now. Nothing below turns the screen, so the reference stays on the
    // displayed element for the whole test.
    auto& e = *popup->currentlyDisplayedElement;
    ASSERT_TRUE(e.popupTransform && e.subText && e.leftAvatarSprite && e.rightAvatarImage &&
                e.leftAvatarButton && e.rightAvatarButton && e.doneButton);
    EXPECT_FLOAT_EQ(e.popupHeightWithSubText, 1300.0f);
    EXPECT_FLOAT_EQ(e.popupHeightNoSubText, 1180.0f);

    popup->SetHeaderText("Pick your team");
    popup->SetMainText("Who plays?");
    popup->SetSubText("You can change it later");
    EXPECT_EQ(e.headerText->GetText(), "Pick your team");
    EXPECT_EQ(e.subText->GetText(), "You can change it later");
    // Hiding the sub text switches its object off and takes the height from popupHeightNoSubText,
    // 1300 to 1180; showing it again has to bring 1300 back.
    popup->SetSubTextVisibility(false);
    EXPECT_FALSE(e.subText->GetObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(e.popupTransform->SizeDelta().y, 1180.0f);
    popup->SetSubTextVisibility(true);
    EXPECT_FLOAT_EQ(e.popupTransform->SizeDelta().y, 1300.0f);

    auto picture = std::make_shared<Engine::Texture>(4, 4);
    popup->SetLeftAvatarUpdateDelegate([picture] { return Engine::Sprite::FromTexture(picture); });
    popup->UpdateAvatarImages();
    ASSERT_TRUE(e.leftAvatarSprite->GetSprite().has_value());
    // Compared by pointer: the sprite must use the very texture the delegate returned, and a copy
    // with equal pixels would fail.
    EXPECT_EQ(e.leftAvatarSprite->GetSprite()->GetTexture(), picture);

    std::vector<std::string> taps;
    popup->SetOnLeftAvatarButtonPressed([&] { taps.push_back("left"); });
    popup->SetRightAvatarButtonCallback([&] { taps.push_back("right"); });
    e.leftAvatarButton->onClick.Invoke();
    e.rightAvatarButton->onClick.Invoke();
    EXPECT_EQ(taps, (std::vector<std::string>{"left", "right"}));
    popup->ToggleInteraction(false);
    EXPECT_FALSE(e.doneButton->IsInteractable());
    popup->ToggleInteraction(true);

    int dismissed = 0;
    popup->SetOnDismissAction([&] { ++dismissed; });
    fx.ui->ShowView(popup);
    fx.Steps(5);
    // The done click and the back key arrive with no frame between them, so the second request
    // meets a popup that has already been told to close. The back key must still report itself as
    // handled, while the count stays at 1.
    e.doneButton->onClick.Invoke();
    EXPECT_TRUE(popup->HandleBackButtonPressed());
    EXPECT_EQ(dismissed, 1) << "the dismiss action runs once and is forgotten";
    fx.Steps(10);
    EXPECT_FALSE(fx.ui->IsShowingUI<RummyAvatarPickerController>());
}

}  // namespace
}  // namespace PlayerScreensTest
