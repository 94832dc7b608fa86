// The play-menu header: attached by the play menu at "PlayMenuHeader" when
// the feature is on, its buttons' selection, arrows and badges, and nothing
// at all while the feature flag is clear.
#include <gtest/gtest.h>

#include <cmath>

#include "foundations/tests/KVTLogCaptureForTests.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"
#include "ui/menus/playmenu/KVTPlayMenuHeaderManager.h"
#include "ui/menus/tests/MenusTestSupport.h"

namespace MenusTest {
namespace {

using Header = KVTPlayMenuHeaderManager;
using End = KVTPlayMenuHeaderButtonEndType;

// Holds a header manager whose feature flag is left as the manager starts it, and a play menu that
// is built but not yet shown. A test that wants the header sets the flag after construction and
// before ShowView.
struct HeaderFixture : MenusFixture {
    KVTPlayMenuHeaderManager* manager = nullptr;
    KVTPlayMenuController* menu = nullptr;
    HeaderFixture() {
        Engine::Object& o = world.CreateObject("HeaderManager");
        manager = &o.Add<KVTPlayMenuHeaderManager>();
        manager->layoutTemplates = {
            world.GetResources().Load<Engine::ObjectTemplate>("menus/KVTPlayMenuHeader")};
        // One button of each end type, with only "solo" selected at the start. The values follow
        // the struct's order: name, main text, sub text, end type, initially selected.
        manager->defaultConfig.headerButtonsData = {{"solo", "Solo", "vs bots", End::Left, true},
                                                    {"daily", "Daily", "", End::Middle, false},
                                                    {"club", "Club", "", End::Right, false}};
        // The two colours must differ, because the tests tell a selected button from an unselected
        // one by which of them its text takes.
        manager->defaultConfig.backgroundColor = {0.1f, 0.2f, 0.3f, 1};
        manager->defaultConfig.uiMatchingColor = {0.9f, 0.9f, 0.9f, 1};
        menu = InstantiateControllerFromTemplate<KVTPlayMenuController>(*ui, world,
                                                                        "menus/KVTPlayMenu");
    }
    // This body runs before the MenusFixture part is torn down, so the world is still alive to
    // destroy the manager's object.
    ~HeaderFixture() { world.DestroyNow(manager->GetObject()); }
};

TEST(PlayMenuHeader, WithTheFlagClearNothingIsAttached) {
    HeaderFixture fx;
    EXPECT_FALSE(Header::FeatureIsSupported());
    fx.ui->ShowView(fx.menu);
    fx.Steps(4);
    EXPECT_TRUE(fx.manager->activeInstances.empty());
    // A direct request is refused too and gives null, so a caller has to be ready for no header.
    EXPECT_EQ(fx.manager->AttachPlayMenuHeaderButtonIfNeeded({}, *fx.canvasObject, "x"), nullptr);
    // Detaching with an empty instance list must simply return.
    fx.manager->DetachAllPlayMenuHeaders();
}

TEST(PlayMenuHeader, TheMenuAttachesItFirstAndClicksMoveTheSelection) {
    HeaderFixture fx;
    fx.manager->featureSupported = true;
    fx.ui->ShowView(fx.menu);
    // The steps cover the attaching and the two frames after which a selected button's arrow comes
    // back.
    fx.Steps(4);
    // The test never calls the attach method itself, so a header found here was attached by
    // showing the menu.
    KVTPlayMenuHeaderElements* header =
        fx.manager->GetFirstExistingHeader(Header::PLAY_MENU_HEADER);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetObject().SiblingIndex(), 0u) << "above the buttons";
    EXPECT_FLOAT_EQ(header->buttonAreaConstraint->SizeDelta().x, 900) << "three 300-wide buttons";

    KVTPlayMenuHeaderButton* solo = header->GetSpecificButton("solo");
    KVTPlayMenuHeaderButton* daily = header->GetSpecificButton("daily");
    ASSERT_TRUE(solo && daily);
    EXPECT_TRUE(solo->isSelected());
    EXPECT_NEAR(solo->backgroundFill->GetObject().GetTransform().LocalEulerAngles().y, 180, 0.5f)
        << "a Left button is mirrored";
    EXPECT_NEAR(daily->backgroundFill->GetObject().GetTransform().LocalEulerAngles().y, 0, 0.5f);
    EXPECT_TRUE(solo->arrowObj->IsActiveSelf()) << "shown again two frames after enabling";

    solo->button->onClick.Invoke();  // already selected: nothing
    EXPECT_TRUE(solo->isSelected());
    // Selection is exclusive: one click selects "daily" and must also clear "solo".
    daily->button->onClick.Invoke();
    EXPECT_FALSE(solo->isSelected());
    EXPECT_TRUE(daily->isSelected());
    // No step runs after the click, so a change of selection has to move the arrow at once, unlike
    // the delay after enabling.
    EXPECT_TRUE(daily->arrowObj->IsActiveSelf());
    EXPECT_FALSE(solo->arrowObj->IsActiveSelf());
    // The selected button's text takes the background colour (0.1, 0.2, 0.3), and the one that
    // lost the selection goes to the matching colour (0.9, 0.9, 0.9).
    EXPECT_EQ(daily->mainText->GetColor(), fx.manager->defaultConfig.backgroundColor);
    EXPECT_EQ(solo->mainText->GetColor(), fx.manager->defaultConfig.uiMatchingColor);

    // The badge is addressed by button name and header name through the manager, and shows on the
    // header fetched earlier.
    fx.manager->SetButtonBadgeShowing("club", true, Header::PLAY_MENU_HEADER);
    EXPECT_TRUE(header->GetSpecificButton("club")->buttonBadge->IsActiveSelf());
    KVT::Testing::LogCapture log;
    // An unknown name is reported in the log and the call returns normally.
    header->SetButtonSelected("nobody", true);
    EXPECT_TRUE(log.Contains("Could not find KVTPlayMenuHeaderButton with name: nobody"));

    // Further frames with the menu still up must not attach a second header.
    fx.Steps(6);
    EXPECT_EQ(fx.manager->activeInstances.size(), 1u);
    EXPECT_TRUE(fx.ui->DismissView(fx.menu));
    // The instance leaves the list during DismissView, before any frame runs. The steps that
    // follow check that nothing attaches it again.
    EXPECT_EQ(fx.manager->activeInstances.size(), 0u);
    fx.Steps(6);
    EXPECT_TRUE(fx.manager->GetExistingHeaders(Header::PLAY_MENU_HEADER).empty());
}

TEST(PlayMenuHeader, TheSceneGivesTheConfigurationAndEachArrowStandsUnderItsButton) {
    // The plain fixture is used here so that the only manager is the one the scene text creates,
    // and its settings can come from nowhere else.
    MenusFixture fx;
    // The end type is written as a number, where 1 must read back as Middle. The "daily" entry
    // leaves out its sub text and initial selection, and the matching colour has only three
    // components, so the reader has to accept missing values.
    const auto data = Engine::ObjectTemplate::FromText(
        R"({"objects": [{"name": "Headers", "components": [{"type": "KVTPlayMenuHeaderManager",
            "featureSupported": true, "layoutTemplates": ["menus/KVTPlayMenuHeader"],
            "defaultConfig": {"backgroundColor": [0.1, 0.2, 0.3, 1], "uiMatchingColor": [1, 1, 1],
              "headerButtonsData": [
                {"buttonName": "solo", "mainText": "Solo", "subText": "vs bots",
                 "buttonEndType": 0, "initiallySelected": true},
                {"buttonName": "daily", "mainText": "Daily", "buttonEndType": 1}]}}]}]})",
        "headers.json");
    ASSERT_NE(data, nullptr);
    Engine::Object* o = fx.world.Instantiate(*data);
    ASSERT_NE(o, nullptr);
    auto* manager = o->Find<KVTPlayMenuHeaderManager>();
    ASSERT_NE(manager, nullptr);
    const KVTPlayMenuHeaderConfigData& config = manager->defaultConfig;
    ASSERT_EQ(config.headerButtonsData.size(), 2u);
    EXPECT_EQ(config.headerButtonsData[0].subText, "vs bots");
    EXPECT_TRUE(config.headerButtonsData[0].initiallySelected);
    EXPECT_EQ(config.headerButtonsData[1].buttonEndType, End::Middle);
    EXPECT_EQ(config.backgroundColor, (Engine::Color{0.1f, 0.2f, 0.3f, 1}));

    // The header is attached by hand to the canvas, with no play menu involved.
    KVTPlayMenuHeaderElements* header = manager->AttachPlayMenuHeaderButtonIfNeeded(
        KVTUIManagerBaseCore::currentLayout(), *fx.canvasObject, Header::PLAY_MENU_HEADER);
    ASSERT_NE(header, nullptr);
    // Button and arrow positions are read only after these frames have run.
    fx.Steps(4);
    KVTPlayMenuHeaderButton* solo = header->GetSpecificButton("solo");
    KVTPlayMenuHeaderButton* daily = header->GetSpecificButton("daily");
    ASSERT_TRUE(solo && daily && solo->arrowObj && daily->arrowObj);
    EXPECT_EQ(solo->mainText->GetText(), "Solo");
    for (KVTPlayMenuHeaderButton* b : {solo, daily})
        EXPECT_NEAR(b->arrowObj->GetTransform().Position().x,
                    b->GetObject().GetTransform().Position().x, 0.01f);
    // Without this check the loop above would also pass if both buttons, and so both arrows, stood
    // on the same spot.
    EXPECT_GT(std::abs(solo->GetObject().GetTransform().Position().x -
                       daily->GetObject().GetTransform().Position().x),
              1.0f);

    // A Middle button takes the middle sprites, unturned.
    const auto picture = [] { return std::make_shared<Engine::Texture>(2, 2); };
    // Each call to picture() makes a separate texture, and textures are compared by pointer, so
    // equal size does not make two of them match. Both side images share a third texture, so a
    // Middle button that took a side image would fail in either state.
    daily->selectedMiddleButtonImage = picture();
    daily->unselectedMiddleButtonImage = picture();
    daily->selectedSideButtonImage = daily->unselectedSideButtonImage = picture();
    for (bool selected : {true, false}) {
        daily->SetButtonSelected(selected);
        const auto& shown = daily->backgroundFill->GetSprite();
        // The sprite may be absent, so this must stop the test before the next line dereferences
        // it.
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->GetTexture(),
                  selected ? daily->selectedMiddleButtonImage : daily->unselectedMiddleButtonImage);
    }
    // The header hangs under the canvas, so it is detached through the manager while the manager
    // still exists, and only then is the manager's object destroyed.
    manager->DetachAllPlayMenuHeaders();
    fx.world.DestroyNow(*o);
}

}  // namespace
}  // namespace MenusTest
