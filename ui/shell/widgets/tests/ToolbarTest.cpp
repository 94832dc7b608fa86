// The toolbar on its real templates: Init twice builds its elements once,
// a disabled button keeps taking taps and runs only its feedback, mirroring
// counts More Games once and twice restores, the Goals badge text, the slide
// with its orientation floor, the header's visibility completion, and the
// drawn button pictures on every layout of both bars.
#include <gtest/gtest.h>

#include "ui/framework/badges/KVTBadge.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/widgets/KVTWidgetAssets.h"
#include "ui/shell/widgets/tests/ShellWidgetsTestSupport.h"

namespace ShellWidgetsTest {
namespace {

using B = KVTToolbarButtons;

// ShellFixture is constructed first, so MakeToolbar runs on a shell that is already set up. The
// pointer is not checked here; a test that must stop cleanly on a failed build asserts it itself.
struct ToolbarFixture : ShellFixture {
    KVTToolbarController* toolbar = nullptr;
    ToolbarFixture() { toolbar = MakeToolbar(); }
    // Looks the element up on each call instead of keeping it, so it follows the controller if
    // another layout becomes the displayed one. Both pointers must be non-null.
    KVTToolbarElements& Shown() { return *toolbar->currentlyDisplayedElement; }
    // Fires onClick directly, with no pointer input or hit testing. The displayed element is
    // looked for among the instanced layouts, so if it is not one of them the tap does nothing and
    // the counters in the tests stay where they were.
    void Tap(B kind) {
        for (auto* e : toolbar->GetInstancedLayouts())
            if (e == toolbar->currentlyDisplayedElement)
                e->GetToolbarButton(kind)->onClick.Invoke();
    }
};

TEST(Toolbar, InitTwiceBuildsEachElementOnce) {
    ToolbarFixture fx;
    ASSERT_NE(fx.toolbar, nullptr);
    const std::size_t count = fx.toolbar->GetInstancedLayouts().size();
    EXPECT_GT(count, 0u);
    fx.toolbar->Init(fx.ui->currentLayout(), fx.ui->supportedLayouts());
    EXPECT_EQ(fx.toolbar->GetInstancedLayouts().size(), count);
    // The list size alone could match after a rebuild that left the old objects under the toolbar.
    // The child count would then be higher than the list and show it.
    EXPECT_EQ(fx.toolbar->GetObject().ChildCount(), count);
}

TEST(Toolbar, DisabledButtonRunsOnlyItsFeedbackAndRebindingKeepsIt) {
    ToolbarFixture fx;
    int hints = 0, feedback = 0;
    fx.toolbar->SetToolbarButtonCallback(B::Hint, [&] { ++hints; });
    fx.toolbar->SetToolbarButtonDisabledCallback(B::Hint, [&] { ++feedback; });
    fx.toolbar->SetInteractionWithToolbarButton(B::Hint, false);
    // Two states differ here on purpose. The controller reports the button as not interactable,
    // while the Button component stays interactable so that a tap can still arrive and be turned
    // into feedback.
    EXPECT_FALSE(fx.toolbar->GetToolbarButtonIsInteractable(B::Hint));
    EXPECT_TRUE(fx.Shown().hintButton->Interactable()) << "it keeps taking taps";
    const auto disabled = fx.Shown().disabledButtonInfo(B::Hint)->disabledColors[0];
    // As the component itself stays interactable, the disabled look has to be carried by its
    // normal colour. The test reads the expected colour from the element's own data instead of
    // fixing a value.
    EXPECT_EQ(fx.Shown().hintButton->Colors().normalColor, disabled.disabledColor);
    fx.Tap(B::Hint);
    EXPECT_EQ(hints, 0);
    EXPECT_EQ(feedback, 1);
    // Binding a new action while disabled leaves the feedback in place.
    fx.toolbar->SetToolbarButtonCallback(B::Hint, [&] { hints += 10; });
    fx.Tap(B::Hint);
    EXPECT_EQ(feedback, 2);
    fx.toolbar->SetInteractionWithToolbarButton(B::Hint, true);
    fx.Tap(B::Hint);
    // The total tells which actions ran. The tap while disabled adds 0 and this one adds 10; 11
    // would mean the first action was kept beside the new one, and 20 that the disabled tap had
    // reached the new action as well.
    EXPECT_EQ(hints, 10);
    EXPECT_EQ(feedback, 2);
    // A button without a disabled action takes no taps while disabled.
    fx.toolbar->SetInteractionWithToolbarButton(B::Play, false);
    EXPECT_FALSE(fx.Shown().playButton->Interactable());
}

TEST(Toolbar, MultiplayerLimitsAndTheRememberedPlayGlow) {
    ToolbarFixture fx;
    bool match = true;
    // The hook is installed after the fixture has built the toolbar, so the controller has to ask
    // it when interaction is set or read, not once during its setup.
    fx.widgetsHost.isPlayingMultiplayerMatch = [&] { return match; };
    fx.toolbar->SetInteractionWithAllToolbarButtons(true);
    // Even the call that enables every button leaves More Games and Goals off during a multiplayer
    // match. Play is checked as well, to show that the call did enable the others.
    EXPECT_FALSE(fx.toolbar->GetToolbarButtonIsInteractable(B::MoreGames));
    EXPECT_FALSE(fx.toolbar->GetToolbarButtonIsInteractable(B::Goals));
    EXPECT_TRUE(fx.toolbar->GetToolbarButtonIsInteractable(B::Play));
    fx.toolbar->SetInteractionWithToolbarButton(B::Play, false);
    fx.toolbar->StartPlayButtonGlow();
    EXPECT_FALSE(fx.Shown().playButtonFlasher->isFlashing()) << "only the wish is kept";
    fx.toolbar->SetInteractionWithToolbarButton(B::Play, true);
    // Enabling Play on its own does not bring the remembered glow back. It starts only with the
    // call for all buttons below, so the wish has to survive this step.
    EXPECT_FALSE(fx.Shown().playButtonFlasher->isFlashing());
    fx.toolbar->SetInteractionWithAllToolbarButtons(true);
    EXPECT_TRUE(fx.Shown().playButtonFlasher->isFlashing());
    // The pulse is drawn on the button itself.
    EXPECT_EQ(&fx.Shown().playButtonFlasher->graphic->GetObject(),
              &fx.Shown().playButton->GetObject());
}

TEST(Toolbar, MirroringWithFourVisibleUsesMoreGamesOnceAndTwiceRestores) {
    ToolbarFixture fx;
    // The horizontal anchor stands for a button's place, because mirroring is expected to move
    // anchors. The lambda reads it afresh on each call, so values taken before and after a change
    // of hand can be compared.
    auto x = [&](B kind) {
        return Engine::UI::RectTransform::Of(fx.Shown().GetToolbarButton(kind)->GetObject())
            ->AnchorMin()
            .x;
    };
    fx.toolbar->ShowToolbarButton(B::MoreGames, false);
    // The places are recorded after More Games is hidden and before any mirroring, so the later
    // comparisons measure the change of hand alone.
    const float more = x(B::MoreGames), help = x(B::Help), play = x(B::Play), undo = x(B::Undo);
    fx.toolbar->HandleHandednessChanged(KVTHandedness::Left);
    EXPECT_FLOAT_EQ(x(B::Undo), more) << "Undo takes the More Games slot";
    // More Games is hidden but still counts as one of the five places, so it trades with Undo. If
    // it were left out, the four visible buttons would have no middle one and Play would move.
    EXPECT_FLOAT_EQ(x(B::MoreGames), undo);
    EXPECT_FLOAT_EQ(x(B::Play), play) << "the middle of five stays";
    // Hidden buttons that share a place with a visible one follow it.
    EXPECT_FLOAT_EQ(x(B::Goals), x(B::Help));
    EXPECT_FLOAT_EQ(x(B::AutoComplete), x(B::Undo));
    fx.toolbar->HandleHandednessChanged(KVTHandedness::Left);
    // Mirroring reflects the anchor about the centre, so 0.3 would become 0.7. Reflecting again on
    // the repeated Left would give 0.3 back, which is why the expected value is still 1 - help.
    EXPECT_FLOAT_EQ(x(B::Help), 1.0f - help) << "an unchanged hand changes nothing";
    fx.toolbar->HandleHandednessChanged(KVTHandedness::Right);
    // These compare with the places recorded at the start, so an error that builds up over two
    // reflections would show here.
    EXPECT_FLOAT_EQ(x(B::Help), help);
    EXPECT_FLOAT_EQ(x(B::MoreGames), more);
    EXPECT_FLOAT_EQ(x(B::Undo), undo);
}

TEST(Toolbar, GoalsBadgeTextAndHiddenWhileNotInteractable) {
    ToolbarFixture fx;
    struct Case {
        int amount;
        const char* text;
    };
    // The cases sit on both sides of the limit: 9 is written out, 10 becomes "9+", and 0 still
    // gives a badge that reads "0". The badge is fetched again after each attach, so the test does
    // not depend on the same object being reused.
    for (const Case c : {Case{9, "9"}, Case{10, "9+"}, Case{0, "0"}}) {
        fx.toolbar->AttachBadgeToGoalsButton(c.amount);
        KVTBadge* badge = fx.Shown().goalsButtonBadge.Get();
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(std::string(badge->textComponent->GetText()), c.text);
    }
    fx.toolbar->SetInteractionWithToolbarButton(B::Goals, false);
    fx.toolbar->AttachBadgeToGoalsButton(3);
    // Attaching to a disabled button still creates the badge, but inactive. Enabling the button
    // then shows it without a second attach, so the amount need not be passed again.
    EXPECT_FALSE(fx.Shown().goalsButtonBadge->GetObject().IsActiveSelf());
    fx.toolbar->SetInteractionWithToolbarButton(B::Goals, true);
    EXPECT_TRUE(fx.Shown().goalsButtonBadge->GetObject().IsActiveSelf());
    fx.toolbar->RemoveBadgeFromGoalsButton();
    // The handle has to be empty as soon as the call returns, with no frame run in between.
    EXPECT_EQ(fx.Shown().goalsButtonBadge.Get(), nullptr);
}

TEST(Toolbar, SlideOutToItsHeightAndBackWithTheSafeAreaFloor) {
    ToolbarFixture fx;
    auto* rect = Engine::UI::RectTransform::Of(fx.toolbar->GetObject());
    // This offset is a static shared by every toolbar in the process. It goes back to zero before
    // the height is read, so that it affects neither the slide below nor later tests.
    KVTUIManagerBaseCore::safeAreaBottomOffset = 100.0f;
    EXPECT_FLOAT_EQ(fx.toolbar->GetOffsetForOrientation(KVTLayout::LayoutOrientations::Portrait),
                    120.0f);
    KVTUIManagerBaseCore::safeAreaBottomOffset = 0.0f;
    const float height = fx.toolbar->GetHeight();
    int done = 0;
    fx.toolbar->ToggleToolbar([&] { ++done; }, false);
    // The state flips within the call, before any frame has moved the bar. The position, the
    // container and the completion are checked after the steps.
    EXPECT_FALSE(fx.toolbar->IsToolbarShowing());
    fx.Steps(12);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(rect->AnchoredPosition().y, -height, 0.5f);
    EXPECT_FALSE(fx.Shown().toolbarContainerRect->GetObject().IsActiveSelf());
    // The game's toolbar finishes a running slide before the next starts.
    fx.toolbar->ToggleToolbar([&] { ++done; }, false);
    // On the way in the container is switched on at once, so the bar can be seen while it moves.
    // On the way out it is switched off only when the slide has ended.
    EXPECT_TRUE(fx.Shown().toolbarContainerRect->GetObject().IsActiveSelf());
    fx.Step();
    fx.toolbar->ToggleToolbar([&] { ++done; }, false);
    EXPECT_EQ(done, 2) << "the interrupted slide ended with its completion";
    fx.Steps(12);
    // Three toggles give three completions: the first ran to its end, the second was cut short by
    // the third, and the third ended by itself. The directions were out, in, out, so the container
    // ends inactive.
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(fx.Shown().toolbarContainerRect->GetObject().IsActiveSelf());
}

TEST(Header, VisibilityCompletionRunsOnceForAllElements) {
    ShellFixture fx;
    KVTHeaderController* header = fx.MakeHeader();
    ASSERT_NE(header, nullptr);
    // With a single layout the count below would be 1 even if each element ran the completion
    // itself, so the test needs at least two.
    ASSERT_GT(header->GetInstancedLayouts().size(), 1u);
    int done = 0;
    header->SetHeaderVisibility(false, true, [&] { ++done; });
    fx.Steps(12);
    EXPECT_EQ(done, 1);
    header->SetHeaderVisibility(true, false, [&] { ++done; });
    // No frame is run after this call, so the completion has to come from inside it. The total
    // grows by exactly one, again regardless of the number of elements.
    EXPECT_EQ(done, 2);
}

TEST(Header, HidingTheSettingsButtonHandsItsPlaceToTheDealTypeButton) {
    ShellFixture fx;
    KVTHeaderController* header = fx.MakeHeader();
    ASSERT_NE(header, nullptr);
    KVTHeaderElements& e = *header->currentlyDisplayedElement;
    header->SetSettingsButtonVisible(true);
    // The place is read from the parent: the buttons are moved between two holder objects, not
    // given new coordinates.
    EXPECT_EQ(e.buttonDealType->GetObject().Parent(), &e.buttonPosition2->GetObject());
    header->SetSettingsButtonVisible(false);
    EXPECT_EQ(e.buttonDealType->GetObject().Parent(), &e.buttonPosition1->GetObject());
    header->SetSettingsButtonVisible(true);
    header->HandleHandednessChanged(KVTHandedness::Left);
    // With the left hand the settings button sits in the holder that the deal-type button occupied
    // just before, so the two trade sides.
    EXPECT_EQ(e.buttonSettings->GetObject().Parent(), &e.buttonPosition2->GetObject());
}

// The settings and deal-type buttons take and lose their badge on every
// layout; the time label takes a buffer's text.
TEST(Header, BadgesOnTheSettingsAndDealTypeButtonsAndTheTimeBuffer) {
    ShellFixture fx;
    KVTHeaderController* header = fx.MakeHeader();
    ASSERT_NE(header, nullptr);
    KVTHeaderElements& e = *header->currentlyDisplayedElement;
    // Searches the button's own hierarchy instead of asking the header, so a badge attached to the
    // wrong button is noticed.
    auto badged = [](const Engine::Handle<Engine::UI::Button>& b) {
        return b->GetObject().FindInChildren<KVTBadge>(true) != nullptr;
    };
    ASSERT_FALSE(badged(e.buttonSettings));
    header->SetBadgeVisibleForSettingsButton(true);
    EXPECT_TRUE(badged(e.buttonSettings));
    EXPECT_FALSE(badged(e.buttonDealType));
    header->SetBadgeVisibleForDealTypeButton(true);
    EXPECT_TRUE(badged(e.buttonDealType));
    header->SetBadgeVisibleForSettingsButton(false);
    header->SetBadgeVisibleForDealTypeButton(false);
    // One frame of zero length separates the removal from the check. The badge objects therefore
    // need not vanish within the call, and no animation time passes.
    fx.world.RunFrame(0.0f);
    EXPECT_FALSE(badged(e.buttonSettings));
    EXPECT_FALSE(badged(e.buttonDealType));

    const std::string buffer = "1:05";
    header->SetTimeTextSB(buffer);
    // Walks all instanced layouts, not just the displayed one, so that a change of layout does not
    // bring up an old time.
    for (KVTHeaderElements* element : header->GetInstancedLayouts())
        EXPECT_EQ(element->timeLabel->GetText(), "1:05");
}

// Every element's deal-type picture follows the deal kind, from the image
// bank its template gives.
TEST(Header, DealTypePictureSwapsOnEveryElementByDealKind) {
    using KVT::Assets::WinningDealImages;
    ShellFixture fx;
    KVTHeaderController* header = fx.MakeHeader();
    ASSERT_NE(header, nullptr);
    ASSERT_GT(header->GetInstancedLayouts().size(), 1u);
    const std::pair<WinningDealImages, const char*> kinds[] = {
        {WinningDealImages::Local, "header_deal_local"},
        {WinningDealImages::Default, "header_deal_default"},
        {WinningDealImages::Winning, "header_deal_winning"},
        {WinningDealImages::Daily, "header_deal_daily"},
        {WinningDealImages::Numbered, "header_deal_numbered"},
    };
    for (const auto& [kind, picture] : kinds) {
        SCOPED_TRACE(picture);
        header->SetDealTypeButtonImage(kind);
        const auto texture =
            fx.world.GetResources().Load<Engine::Texture>(std::string("shell/icons/") + picture);
        ASSERT_TRUE(texture);
        for (KVTHeaderElements* e : header->GetInstancedLayouts()) {
            ASSERT_TRUE(e->rightButtonImageBank.Get());
            Engine::UI::Image* image = e->rightButtonImageBank->targetImage();
            ASSERT_NE(image, nullptr);
            // The bank names its own target image. This makes sure that the image belongs to the
            // deal-type button and not to some other part of the header.
            EXPECT_TRUE(image->GetObject().IsChildOf(e->buttonDealType->GetObject()));
            ASSERT_TRUE(image->GetSprite());
            // Compares textures, not sprites, so the bank may hold a sprite object of its own as
            // long as it draws the expected picture.
            EXPECT_EQ(image->GetSprite()->GetTexture(), texture);
            // The enum value is used directly as the index into the bank, so the order of the
            // pictures in each template has to match the order of WinningDealImages.
            EXPECT_EQ(e->rightButtonImageBank->GetCurrentHotSwapImageIndex(),
                      static_cast<int>(kind));
        }
    }
}

TEST(Header, LabelLayoutSplitsVisibleSetsAndStacksThree) {
    ShellFixture fx;
    KVTHeaderController* header = fx.MakeHeader();
    ASSERT_NE(header, nullptr);
    KVTHeaderElements& e = *header->currentlyDisplayedElement;
    header->SetTimeVisibility(true);
    header->SetMovesVisibility(true);
    // Score hidden: moves is the second of two, side by side.
    EXPECT_FLOAT_EQ(e.parentMoves->AnchorMin().x, 0.5f);
    auto* heading = Engine::UI::RectTransform::Of(e.movesHeader->GetObject());
    EXPECT_FLOAT_EQ(heading->AnchorMax().x, e.labelToValueHorizontal);
    header->SetScoreVisibility(true);
    EXPECT_FLOAT_EQ(e.parentMoves->AnchorMin().x, 2.0f / 3.0f);
    // The heading keeps the top share of the height, so its lower edge is at one minus that share:
    // 0.4 would put it at 0.6. With two sets the split was horizontal instead.
    EXPECT_FLOAT_EQ(heading->AnchorMin().y, 1.0f - e.labelToValueVertical) << "stacked";
}

}  // namespace
}  // namespace ShellWidgetsTest

namespace ShellWidgetsTest {
namespace {

TEST(Toolbar, HeaderStatisticsShowWhileTheBarIsAway) {
    ShellFixture fx;
    KVTHeaderController* header = fx.MakeHeader();
    KVTToolbarController* toolbar = fx.MakeToolbar();
    ASSERT_NE(header, nullptr);
    ASSERT_NE(toolbar, nullptr);
    auto& stats = *header->currentlyDisplayedElement->statsToggleContainer;
    EXPECT_FALSE(stats.isShowing);
    // The second argument ties the header statistics to the bar. They change within the call,
    // while the bar itself still needs the steps below to finish its slide.
    toolbar->ToggleToolbar(nullptr, true);
    EXPECT_TRUE(stats.isShowing) << "the bar leaves, the statistics appear";
    fx.Steps(12);
    toolbar->ToggleToolbar(nullptr, true);
    EXPECT_FALSE(stats.isShowing);
    toolbar->ToggleToolbar(nullptr, false);
    EXPECT_FALSE(stats.isShowing) << "untouched without the flag";
}

}  // namespace
}  // namespace ShellWidgetsTest

namespace ShellWidgetsTest {
namespace {

// Searches depth first and tests the root itself before its children. If a name occurs more than
// once the first match in that order wins, and null means that no object has it.
Engine::Object* FindNamed(Engine::Object& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (Engine::Object& child : root.Children())
        if (Engine::Object* found = FindNamed(child, name)) return found;
    return nullptr;
}

// Every layout of the toolbar and the header shows its drawn picture on each
// button, not a plain rectangle (the header's deal-type picture once the UI
// manager has set the local-game kind); the Play picture that the UI manager
// sets in code and the Undo picture it keeps are the ones the toolbar starts
// with.
TEST(ButtonIcons, EveryLayoutShowsTheDrawnPictures) {
    ShellFixture fx;
    auto& resources = fx.world.GetResources();
    const std::vector<std::pair<std::string, std::string>> toolbarIcons = {
        {"moreGamesIcon", "toolbar_more_games"},
        {"settingsIcon", "header_settings"},
        {"helpIcon", "toolbar_help"},
        {"goalsIcon", "toolbar_goals"},
        {"playIcon", "toolbar_play"},
        {"hintIcon", "toolbar_hint"},
        {"undoIcon", "toolbar_undo"},
        {"autoCompleteIcon", "toolbar_auto_complete"}};
    const std::vector<std::pair<std::string, std::string>> headerIcons = {
        {"Gear", "header_settings"}, {"Picture", "header_deal_local"}};
    for (const char* layout :
         {"PhonePortrait", "PhoneLandscape", "TabletPortrait", "TabletLandscape"}) {
        // The first entry spells out its type because it fixes the element type of the list, and
        // the second is converted to it. The name has to be a std::string so that it can be joined
        // to the literal below.
        for (const auto& [bar, icons] :
             {std::pair{std::string("KVTToolbar"), &toolbarIcons}, {"KVTHeader", &headerIcons}}) {
            const std::string path = "shell/widgets/" + bar + layout;
            auto tpl = resources.Load<Engine::ObjectTemplate>(path);
            ASSERT_TRUE(tpl) << path;
            Engine::Object* root = fx.world.Instantiate(*tpl, fx.canvasObject);
            ASSERT_NE(root, nullptr) << path;
            // Toolbar templates have no header elements and skip this. The header is instantiated
            // without its controller here, so the kind that matches header_deal_local is set by
            // hand.
            if (auto* header = root->Find<KVTHeaderElements>())
                header->SetRightButtonImage(KVT::Assets::WinningDealImages::Local);
            for (const auto& [name, picture] : *icons) {
                SCOPED_TRACE(path + ": " + name);
                Engine::Object* icon = FindNamed(*root, name);
                ASSERT_NE(icon, nullptr);
                auto* image = icon->Find<Engine::UI::Image>();
                ASSERT_NE(image, nullptr);
                ASSERT_TRUE(image->GetSprite());
                const auto texture = resources.Load<Engine::Texture>("shell/icons/" + picture);
                ASSERT_TRUE(texture);
                EXPECT_EQ(image->GetSprite()->GetTexture(), texture);
                // Keeps a picture from being stretched when its box has other proportions than the
                // texture.
                EXPECT_TRUE(image->PreserveAspect());
            }
        }
    }
    // The drawn pictures lie on a clear ground with the shape in the middle.
    const auto play = resources.Load<Engine::Texture>("shell/icons/toolbar_play");
    ASSERT_TRUE(play);
    // Two samples tell a shape from a filled rectangle: near the corner the alpha must be 0, in
    // the centre 255. A solid or an empty picture fails one of them.
    EXPECT_EQ(play->GetPixel(2, 2).a, 0);
    EXPECT_EQ(play->GetPixel(play->Width() / 2, play->Height() / 2).a, 255);

    KVTToolbarController* toolbar = fx.MakeToolbar();
    ASSERT_NE(toolbar, nullptr);
    const auto undo = toolbar->GetDefaultUndoButtonSprite();
    ASSERT_TRUE(undo);
    EXPECT_EQ(undo->GetTexture(), LoadSprite(fx.world, "shell/icons/toolbar_undo")->GetTexture());
    const auto* shown = toolbar->currentlyDisplayedElement;
    ASSERT_NE(shown, nullptr);
    // The handle is tested before it is followed, so an image that was not assigned fails the
    // assertion instead of crashing the test.
    ASSERT_TRUE(shown->playButtonImage.Get() && shown->playButtonImage->GetSprite());
    EXPECT_EQ(shown->playButtonImage->GetSprite()->GetTexture(),
              LoadSprite(fx.world, "shell/icons/toolbar_play")->GetTexture());
}

}  // namespace
}  // namespace ShellWidgetsTest
