// The message box from its real templates: what a bare box shows, the order
// of dismissal, action and click event, the back key, settings reaching
// every layout, image sizes, button styles and bad templates.
#include <gtest/gtest.h>

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

using Color = KVTMessageBoxController::ButtonColor;

// Inherits the base constructors so that a test can choose the screen size, as the button layout
// test does for both orientations.
struct BoxFixture : ControlsFixture {
    using ControlsFixture::ControlsFixture;
    std::vector<std::string> journal;

    // Throws when no box could be made, so the test ends there with a reason and callers can use
    // the reference without a null check. The reference is good only until the box is dismissed
    // and destroyed.
    KVTMessageBoxController& Box() {
        KVTMessageBoxController* box = CreateMessageBox(*ui, world);
        if (!box) throw std::runtime_error("no box");
        return *box;
    }
    // The displayed layout is already set once a box has been created, so this also works before
    // ShowMessageBox. The result should be fetched again after a change of layout.
    static KVTMessageBoxElements& Shown(KVTMessageBoxController& box) {
        return *box.currentlyDisplayedElement;
    }
    // Twelve frames let the box finish appearing or going away. Tests that read final alpha values
    // or wait for the end of a dismissal depend on this.
    void Settle() { Steps(12); }
};

TEST(MessageBox, ABareBoxShowsTheProductNameAndTheTemplateButtons) {
    BoxFixture fx;
    auto& box = fx.Box();
    // The name given here is what the shown event carries as "popup_name". The click test shows
    // its box without a name and finds no such event.
    ShowMessageBox(*fx.ui, box, "TestPopup");
    fx.Settle();
    auto& e = BoxFixture::Shown(box);
    EXPECT_EQ(e.titleText->GetText(), "Rummy Test");
    EXPECT_EQ(e.button1->label->GetText(), "OK");
    EXPECT_FALSE(e.mainImage->GetObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(box.rootGroup->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(box.background->GetColor().a, 0.5f);
    ASSERT_EQ(fx.analytics.events.size(), 1u);
    EXPECT_EQ(fx.analytics.events[0].name, "PopupShown");
    EXPECT_EQ(fx.analytics.events[0].parameters.at("popup_name"), "TestPopup");
}

TEST(MessageBox, AClickDismissesThenRunsTheActionThenLogsTheClick) {
    BoxFixture fx;
    auto& box = fx.Box();
    // The handle can be asked whether the object still exists after the dismissal, when the box
    // reference itself must no longer be used.
    Engine::Handle<Engine::Object> boxObject(&box.GetObject());
    // The extra parameters carry a "popup_option" of their own to show that the button's value,
    // "Yes", wins over it, while the unrelated "extra" passes through. The action writes down how
    // many events have been logged so far, which reveals whether it runs before or after the click
    // event.
    box.SetOnDismissedAction([&] { fx.journal.push_back("dismissing"); })
        .SetOnDismissedCompleteAction([&] { fx.journal.push_back("dismissed"); })
        .SetButton1(
            "Yes", "Popup", "Yes", {{"popup_option", "overridden"}, {"extra", "1"}},
            [&] { fx.journal.push_back("action " + std::to_string(fx.analytics.events.size())); },
            Color::Green);
    ShowMessageBox(*fx.ui, box);
    fx.Settle();
    BoxFixture::Shown(box).button1->onClick.Invoke();
    // No frame has passed since the click. The dismissal has begun and the action has run, and
    // "action 0" proves that the click event came after it. "dismissed" is still absent because
    // the box has yet to finish going away.
    EXPECT_EQ(fx.journal, (std::vector<std::string>{"dismissing", "action 0"}));
    ASSERT_EQ(fx.analytics.events.size(), 1u);
    const auto& click = fx.analytics.events[0];
    EXPECT_EQ(click.name, "PopupClicked");
    EXPECT_EQ(click.parameters.at("popup_option"), "Yes");
    EXPECT_EQ(click.parameters.at("popup_name"), "Popup");
    EXPECT_EQ(click.parameters.at("extra"), "1");
    // The box is destroyed during these frames, so from here on only the handle, the journal and
    // the manager are asked.
    fx.Settle();
    EXPECT_EQ(fx.journal.back(), "dismissed");
    EXPECT_FALSE(boxObject.IsAlive());
    EXPECT_FALSE(fx.ui->IsViewDisplayed());
}

TEST(MessageBox, AnEmptyLabelLeavesTheButtonAsTheTemplateHasIt) {
    BoxFixture fx;
    auto& box = fx.Box();
    bool ran = false;
    // An empty label makes the call leave the button alone altogether: the action is not attached
    // either, and the text stays "OK". Whether the button is active is a separate setting, which
    // the next call changes.
    box.SetButton2(
        "", [&] { ran = true; }, Color::Red);
    box.SetButton2Active(false);
    ShowMessageBox(*fx.ui, box);
    fx.Settle();
    auto& e = BoxFixture::Shown(box);
    // Invoking the event directly reaches its listeners even though the button is hidden, so this
    // shows that no action and no dismissal were attached.
    e.button2->onClick.Invoke();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(fx.ui->IsViewDisplayed(&box));
    EXPECT_FALSE(e.button2->GetObject().IsActiveSelf());
    EXPECT_EQ(e.button2->label->GetText(), "OK");
}

// A box with one button shows it in the middle of the panel; two buttons sit
// side by side about the middle without overlapping. Both orientations.
TEST(MessageBox, ButtonsAreCentredOnThePanelWhateverTheirNumber) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        for (const bool two : {false, true}) {
            BoxFixture fx(width, height);
            auto& box = fx.Box();
            box.SetButton1("OK", nullptr, Color::Blue);
            if (two)
                box.SetButton2("Cancel", nullptr, Color::Red);
            else
                box.SetButton2Active(false);
            ShowMessageBox(*fx.ui, box);
            fx.Settle();
            auto& e = BoxFixture::Shown(box);
            // Corners 0 and 2 lie diagonally opposite, so they give the left and right edges, and
            // their mean is the centre: edges at 400 and 600 give 500. World corners are used so
            // that objects under different parents can be compared.
            const auto centreX = [](Engine::Object& o) {
                const auto c = Engine::UI::RectTransform::Of(o)->GetWorldCorners();
                return (c[0].x + c[2].x) / 2;
            };
            const auto rightX = [](Engine::Object& o) {
                return Engine::UI::RectTransform::Of(o)->GetWorldCorners()[2].x;
            };
            const auto leftX = [](Engine::Object& o) {
                return Engine::UI::RectTransform::Of(o)->GetWorldCorners()[0].x;
            };
            // The middle is measured on the panel that is presented, not taken as half the screen
            // width, so the check also holds for a panel that sits off centre.
            const float middle = centreX(*e.GetPresentationTarget());
            Engine::Object& b1 = e.button1->GetObject();
            Engine::Object& b2 = e.button2->GetObject();
            if (!two) {
                EXPECT_NEAR(centreX(b1), middle, 1.0f);
                continue;
            }
            // The two centres must lie evenly about the middle: with a middle of 540, centres at
            // 440 and 640 average 540. This alone would allow overlapping buttons, so the edges
            // are compared as well.
            EXPECT_NEAR((centreX(b1) + centreX(b2)) / 2, middle, 1.0f);
            EXPECT_LT(rightX(b1), leftX(b2));
        }
    }
}

TEST(MessageBox, ABoxThatIsNotCancelableSwallowsTheBackKey) {
    BoxFixture fx;
    auto& stuck = fx.Box();
    stuck.SetCancelable(false);
    ShowMessageBox(*fx.ui, stuck);
    fx.Settle();
    // True means the key has been used up, so it does not pass on to whatever handles it next,
    // although the box stays where it is.
    EXPECT_TRUE(stuck.HandleBackButtonPressed());
    EXPECT_FALSE(fx.ui->IsDismissing(&stuck));
}

TEST(MessageBox, TheBackKeyCancelsThenDismisses) {
    BoxFixture other;
    auto& box = other.Box();
    int cancels = 0;
    box.SetCancelAction([&] { ++cancels; });
    ShowMessageBox(*other.ui, box);
    other.Settle();
    // No frames run between the key and the checks: the cancel action has been called by the time
    // the handler returns, and the dismissal is under way but not finished.
    EXPECT_TRUE(box.HandleBackButtonPressed());
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(other.ui->IsDismissing(&box));
}

// Bold text with an empty grey text shows neither of the two, so SetSecondaryText needs both. Grey
// text alone has its own setter, which leaves the bold one hidden.
TEST(MessageBox, SecondaryTexts) {
    struct Case {
        std::string bold, grey;
        bool greyOnly, boldShown, greyShown;
    } cases[] = {
        {"Bold", "", false, false, false},
        {"Bold", "Grey", false, true, true},
        {"", "Grey", true, false, true},
    };
    BoxFixture fx;
    for (const auto& c : cases) {
        // Each case gets a new box, so visibility set by one case cannot leak into the next. The
        // boxes are not shown, as the setters act on the layouts directly.
        auto& box = fx.Box();
        if (c.greyOnly)
            box.SetSecondaryGreyText(c.grey);
        else
            box.SetSecondaryText(c.bold, c.grey);
        for (auto* e : box.GetInstancedLayouts()) {
            EXPECT_EQ(e->secondaryTextBold->GetObject().IsActiveSelf(), c.boldShown) << c.bold;
            EXPECT_EQ(e->secondaryTextGrey->GetObject().IsActiveSelf(), c.greyShown) << c.grey;
        }
    }
}

TEST(MessageBox, TickingOneLayoutTicksAll) {
    BoxFixture fx;
    auto& box = fx.Box();
    ASSERT_EQ(box.GetInstancedLayouts().size(), 2u);
    // Starts unticked so that the tick below is a real change. It is made on one layout's toggle,
    // and the box has to carry it to the other so that both agree whichever is displayed.
    box.SetCheckBox("Remember", false);
    box.GetInstancedLayouts()[1]->checkBoxToggle->SetIsOn(true);
    for (auto* e : box.GetInstancedLayouts()) EXPECT_TRUE(e->IsCheckBoxChecked());
    EXPECT_TRUE(box.IsChecked());
    EXPECT_EQ(box.GetInstancedLayouts()[0]->checkBoxText->GetText(), "Remember");
}

TEST(MessageBox, ImageSizesByOrientation) {
    BoxFixture fx;
    auto& box = fx.Box();
    // Both factors apply in either orientation, but portrait comes out twice as large: 240 by 120
    // in landscape, 480 by 240 in portrait. The landscape width is the recorded 200 times 1.2.
    box.ChangeImageSize(true, 1.2f, 0.6f);
    for (auto* e : box.GetInstancedLayouts()) {
        const bool landscape =
            e->layoutType().orientation == KVTLayout::LayoutOrientations::Landscape;
        const Engine::Vector2 size =
            Engine::UI::RectTransform::Of(e->mainImage->GetObject())->SizeDelta();
        EXPECT_FLOAT_EQ(size.x, landscape ? 240.0f : 480.0f);
        EXPECT_FLOAT_EQ(size.y, landscape ? 120.0f : 240.0f);
    }
    // The design size recorded in the templates.
    EXPECT_FLOAT_EQ(box.GetMainImageSizeForLayout(KVTLayout::LayoutDevices::Phone).x, 200.0f);
    // A tablet reads zero here instead of falling back on the phone's 200.
    EXPECT_FLOAT_EQ(box.GetMainImageSizeForLayout(KVTLayout::LayoutDevices::Tablet).x, 0.0f);
}

TEST(MessageBox, ButtonStylesByDeviceAndColour) {
    BoxFixture fx;
    auto& box = fx.Box();
    auto* styles = box.buttonStyleData.Get();
    ASSERT_NE(styles, nullptr);
    styles->Initialize();
    // The same entry gets red in the phone list and green in the tablet list, so the colour that
    // comes back tells which list was used. The button on this phone-sized screen must turn red,
    // and asking for the tablet style must give green.
    styles->phoneStyles[4].textColor = {1, 0, 0, 1};
    styles->tabletStyles[4].textColor = {0, 1, 0, 1};
    box.SetButton1("Gold", nullptr, Color::Gold);
    EXPECT_EQ(BoxFixture::Shown(box).button1->label->GetColor().r, 1.0f);
    EXPECT_EQ(styles->styleForColor(4, true)->textColor.g, 1.0f);
    // A colour number without a style gives null, so callers have to check the result before using
    // it.
    EXPECT_EQ(styles->styleForColor(5, true), nullptr);
}

// Each button shows the picture of the colour asked for, not the template's
// look, and the picture is not tinted by the template's colour.
TEST(MessageBox, ButtonsShowThePictureOfTheirColour) {
    BoxFixture fx;
    // Registered before the box is created, so that the button pictures can load as real textures
    // whose pixels can be read.
    Engine::RegisterRenderTypes(fx.world);
    auto& box = fx.Box();
    box.SetButton1("Maybe later", nullptr, Color::Grey)
        .SetButton2("Customize", nullptr, Color::Blue);
    auto& e = BoxFixture::Shown(box);
    struct Case {
        KVTTMPButton* button;
        const char* picture;
        bool blue;
    };
    for (const Case& c : {Case{e.button1.Get(), "btn_messagebox_grey.png", false},
                          Case{e.button2.Get(), "btn_messagebox_blue.png", true}}) {
        auto* image = c.button->GetObject().Find<Engine::UI::Image>();
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->GetSprite().has_value()) << c.picture;
        const auto& texture = image->GetSprite()->GetTexture();
        ASSERT_NE(texture, nullptr);
        // Only the end of the path is compared, which keeps the test independent of where the
        // assets are kept.
        EXPECT_TRUE(texture->Path().ends_with(c.picture)) << texture->Path();
        // The image's colour multiplies the picture, so a red channel of 1 means that channel is
        // drawn as it is in the file.
        EXPECT_EQ(image->GetColor().r, 1.0f) << c.picture;
        const Engine::Color32 middle =
            texture->GetPixel(texture->Width() / 2, texture->Height() / 2);
        // In a grey pixel red and blue are about equal, so 128 against 128 + 60 fails. A blue one
        // such as red 40, blue 200 passes, since 200 is more than 100.
        EXPECT_EQ(middle.b > middle.r + 60, c.blue) << c.picture;
    }
}

TEST(MessageBox, BadTemplatesAndImagesAreLoggedAndGiveNothing) {
    BoxFixture fx;
    EXPECT_EQ(CreateMessageBox(*fx.ui, fx.world, "ui/messagebox/NoSuchBox"), nullptr);
    EXPECT_TRUE(fx.log.Contains("ui/messagebox/NoSuchBox"));
    // A template whose element template is missing.
    EXPECT_EQ(CreateMessageBox(*fx.ui, fx.world, "ui/tests/BrokenMessageBox"), nullptr);
    EXPECT_TRUE(fx.log.Contains("BrokenMessageBox"));
    EXPECT_TRUE(fx.log.Contains("layoutPrefabs"));
    // The canvas must be empty again, so a box that fails halfway leaves nothing behind. This has
    // to be checked before the good box below is added to the same canvas.
    EXPECT_EQ(fx.canvasObject->ChildCount(), 0u);

    auto& box = fx.Box();
    box.SetImage(std::string("Message Box Images/none"));
    EXPECT_TRUE(fx.log.Contains("Requested image path does not exist."));
    EXPECT_FALSE(BoxFixture::Shown(box).mainImage->GetObject().IsActiveSelf());
}

// The pictures the boxes ask for are drawn into the assets at build time.
TEST(MessageBox, ThePicturesTheBoxesAskForExist) {
    for (const char* name : {"Message Box Images/Img_Popup_Icon_MessageBox_Warning_",
                             "Message Box Images/Img_Popup_Icon_MessageBox_Wifi_",
                             "Message Box Images/img_messagebox_success",
                             "Message Box Images/img_messagebox_multiplayer"}) {
        // A new fixture for each picture starts with an empty log and a hidden image, so one
        // picture's result cannot stand in for another's.
        BoxFixture fx;
        // Pictures load as the app's world loads them.
        Engine::RegisterRenderTypes(fx.world);
        auto& box = fx.Box();
        box.SetImage(std::string(name));
        EXPECT_FALSE(fx.log.Contains("Requested image path does not exist.")) << name;
        EXPECT_TRUE(BoxFixture::Shown(box).mainImage->GetObject().IsActiveSelf()) << name;
    }
}

TEST(MessageBox, CustomValidationReachesTheFieldOfEveryLayout) {
    BoxFixture fx;
    auto& box = fx.Box();
    std::vector<Engine::UI::InputField*> fields;
    for (KVTMessageBoxElements* e : box.GetInstancedLayouts()) {
        // Fields on the open canvas, so each can take typing.
        Engine::Object& o = fx.world.CreateObject("Field", *fx.canvasObject);
        o.Add<Engine::UI::RectTransform>();
        // Replaces the layout's own field before the validation is set, so that the call below
        // finds these fields when it goes through the layouts.
        e->inputField = &o.Add<Engine::UI::InputField>();
        fields.push_back(e->inputField.Get());
    }
    ASSERT_FALSE(fields.empty());
    box.SetInputFieldCustomValidation(
        [](std::string_view, int, char32_t c) -> std::optional<char32_t> {
            // Returning nullopt drops the character and returning it keeps it, so "a1b2" goes in
            // as four characters and "ab" remains.
            if (c >= '0' && c <= '9') return std::nullopt;
            return c;
        });
    for (auto* f : fields) {
        // A field takes typing only while it is active, and each is closed again before the next
        // one opens.
        f->ActivateInputField();
        f->InsertText("a1b2");
        EXPECT_EQ(f->GetText(), "ab");
        f->DeactivateInputField();
    }
}

}  // namespace
}  // namespace ControlsTest
