// The one-time explanation popups from the shipped directory, drawn offscreen
// at both orientations (RUMMY_SHELL_RENDER_DIR keeps the pictures): the
// right layout with its header and its page, its OK button green below the
// text, the table dimmed around it; the OK dismisses it and then runs the
// caller's action, once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "ui/shell/tests/ShellFixture.h"
#include "ui/shell/widgets/rummy/RummySimplePaginatedPopupController.h"
#include "ui/shell/widgets/rummy/RummyUIControlsTypes.h"

namespace {

using namespace ShellTest;
using Rummy::UI::RummySimplePaginatedPopupController;

// One popup at one screen size: the directory entry to open, the header expected on it, the size
// in pixels and the name of the picture to keep.
struct Case {
    const char* entry;
    const char* header;
    int width, height;
    const char* picture;
};

TEST(FirstTimePopups, EachExplanationShowsItsPageAtBothOrientationsAndItsOKCloses) {
    const Case cases[] = {
        {"goRummyFTUEViewPath", "Go Rummy!", 1080, 1920, "gorummy-portrait.png"},
        {"goRummyFTUEViewPath", "Go Rummy!", 1920, 1080, "gorummy-landscape.png"},
        {"settingsFTUEViewPath", "Make it yours", 1080, 1920, "settings-portrait.png"},
        {"settingsFTUEViewPath", "Make it yours", 1920, 1080, "settings-landscape.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // A new shell for each case, built at the case's size from the start, so the layout is
        // picked on opening and not by a turn.
        ShellFixture fx(c.width, c.height);
        // The popup's types have to be known to the world before the shell builds it from its
        // template.
        Rummy::UI::RegisterRummyUiControlsTypes(fx.world);
        // Fonts, so that the texts draw.
        Engine::Text::FontLibrary fonts;
        fonts.AddDefaultFont();
        // Uses the services the world already has and installs them only when there are none, so
        // that others set up there are not replaced.
        auto services = Engine::UI::UiServices::Find(fx.world);
        if (!services) services = Engine::UI::UiServices::Install(fx.world);
        services->fonts = &fonts;
        Engine::Object& cam = fx.world.CreateObject("UiCamera");
        cam.GetTransform().SetLocalPosition({0, 0, -100});
        auto& camera = cam.Add<Engine::Camera>();
        camera.SetOrthographic(true);
        // Half the height, 960 in portrait and 540 in landscape, makes one world unit one pixel.
        // The button's position further down is worked out on that footing.
        camera.SetOrthographicSize(static_cast<float>(c.height) / 2.0f);
        camera.SetBackgroundColor({0, 0.4f, 0, 1});
        fx.shell->uiRootCanvas.first->SetWorldCamera(&camera);

        int closed = 0;
        RummySimplePaginatedPopupController* popup =
            fx.shell->ShowSimplePaginatedPopup(c.entry, [&] { ++closed; });
        ASSERT_NE(popup, nullptr);
        fx.Settle();
        EXPECT_EQ(fx.shell->GetTopDisplayedView(), popup);
        auto* shown = popup->currentlyDisplayedElement;
        ASSERT_NE(shown, nullptr);
        // The name of the displayed element tells which of the two layouts was chosen; a wider
        // than high screen must give the landscape one.
        EXPECT_EQ(shown->GetObject().Name(), c.width > c.height ? "Landscape" : "Portrait");
        ASSERT_NE(shown->header.Get(), nullptr);
        EXPECT_EQ(shown->header->GetText(), c.header);
        // Asserted before the displayed page is read, so the page is known to be there.
        ASSERT_EQ(shown->PageCount(), 1);
        EXPECT_FALSE(shown->GetDisplayedPage()->pageText().empty());

        Engine::Texture frame(c.width, c.height);
        Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer().Render(fx.world, out);
        if (const char* dir = std::getenv("RUMMY_SHELL_RENDER_DIR"))
            frame.SavePng(std::filesystem::path(dir) / c.picture);
        // The panel's cream left of the middle, the OK's green on the centre
        // line below the text, the table dimmed at the screen's edge.
        const Engine::Color32 panel = frame.GetPixel(c.width / 2 - c.width / 5, c.height / 2 + 10);
        // The sample lies a fifth of the width left of the middle and ten rows below it: column
        // 324, row 970 in portrait; column 576, row 550 in landscape. High red and blue together
        // tell the panel from the green around it.
        EXPECT_GT(panel.r, 220);
        EXPECT_GT(panel.b, 200);
        auto* ok = shown->GetCloseButton();
        ASSERT_NE(ok, nullptr);
        // Corners 0 and 2 lie opposite each other, so their average is the button's centre
        // whatever its size.
        const auto corners = ok->GetObject().Find<Engine::UI::RectTransform>()->GetWorldCorners();
        const int okX = static_cast<int>(c.width / 2.0f + (corners[0].x + corners[2].x) / 2.0f);
        // World coordinates start at the centre of the screen and go up, picture rows start at the
        // top and go down, hence the subtraction. A centre 200 units below the middle of a 1920
        // high screen gives 960 + 200 = row 1160.
        const int okY = static_cast<int>(c.height / 2.0f - (corners[0].y + corners[2].y) / 2.0f);
        const Engine::Color32 button = frame.GetPixel(okX + 60, okY + 20);
        EXPECT_GT(button.g, 120);
        // The low red is what separates the green button from the cream panel, whose green is high
        // too.
        EXPECT_LT(button.r, 90);
        const Engine::Color32 table = frame.GetPixel(5, c.height / 2);
        EXPECT_LT(table.g, 90);  // dimmed from 102

        ok->onClick.Invoke();
        fx.Settle();
        // Further steps after the popup has gone, so that a callback run a second time, later on,
        // would still be counted.
        for (int i = 0; i < 10; ++i) fx.Step();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(fx.shell->GetTopDisplayedView(), nullptr);
    }
}

TEST(FirstTimePopups, AnUnsetEntryShowsNothing) {
    // The override empties the entry, so the shell has no path to build the popup from.
    ShellFixture fx(1080, 1920, true, false, R"({"entries": {"goRummyFTUEViewPath": ""}})");
    Rummy::UI::RegisterRummyUiControlsTypes(fx.world);
    int closed = 0;
    EXPECT_EQ(fx.shell->ShowSimplePaginatedPopup("goRummyFTUEViewPath", [&] { ++closed; }),
              nullptr);
    // The action does not run when nothing was shown, so a caller has to look at the null result
    // and not wait for the callback.
    EXPECT_EQ(closed, 0);
}

}  // namespace
