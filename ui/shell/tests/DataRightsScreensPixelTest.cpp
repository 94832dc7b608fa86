// The California privacy rights screen and the data-export status screen from
// their shipped templates, drawn offscreen at 1280x720 and 720x1280: each
// text reads its English words and draws inside its own box (the buttons'
// labels centred in their buttons, the tick's label beside the tick), and the
// body's two links open their pages. A text's ink is what changes on the
// frame when that text alone is hidden. RUMMY_PRIVACY_RENDER_DIR keeps the
// pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/localization/LocalizationTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiServices.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using Engine::UI::Label;

// Screen pixels, origin at the top left, right and bottom edges excluded.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    // InkOf starts from left = width and right = 0, so a label that changed no pixel comes back as
    // a reversed box, and the test for right <= left counts that as empty.
    bool Empty() const { return right <= left || bottom <= top; }
    // Shared edges count as inside: a box contains itself, and ink may run right up to the edge of
    // its label.
    bool Contains(const PixelBox& b) const {
        return b.left >= left && b.top >= top && b.right <= right && b.bottom <= bottom;
    }
    float CentreX() const { return (left + right) / 2.0f; }
    float CentreY() const { return (top + bottom) / 2.0f; }
};

std::ostream& operator<<(std::ostream& os, const PixelBox& b) {
    return os << "[" << b.left << "," << b.top << " - " << b.right << "," << b.bottom << "]";
}

struct Orientation {
    const char* name;
    int width, height;
};

// Both tests loop over these with a new fixture for each, and the name goes into the failure trace
// and the picture's file name.
constexpr Orientation ORIENTATIONS[] = {{"landscape", 1280, 720}, {"portrait", 720, 1280}};

// A shell whose canvas is drawn through an orthographic camera set up so that one world unit
// covers one pixel. BoxOf, InkOf and LinkPoint all measure in those pixels, which is what lets a
// layout rectangle be compared with drawn ink.
struct PixelFixture : ShellFixture {
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> uiServices;
    // Points at the component added to the world's UiCamera object, so it is valid only while that
    // world lives.
    Engine::Camera* camera = nullptr;
    Orientation orientation;

    explicit PixelFixture(const Orientation& o) : ShellFixture(o.width, o.height), orientation(o) {
        // The screens take their words from localization keys, so the types are registered before
        // a test builds a screen from its template.
        KVT::Content::RegisterLocalizationTypes(world);
        fonts.AddDefaultFont();
        uiServices = Engine::UI::UiServices::Find(world);
        // Services already installed in the world are reused, and new ones are installed only when
        // Find comes back empty.
        if (!uiServices) uiServices = Engine::UI::UiServices::Install(world);
        uiServices->fonts = &fonts;
        Engine::Object& cam = world.CreateObject("UiCamera");
        cam.GetTransform().SetLocalPosition({0, 0, -100});
        camera = &cam.Add<Engine::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the visible height: 720 / 2 = 360 units above and below
        // the centre, so 720 units fill 720 pixels. Another value would scale the picture and
        // break the conversion in BoxOf.
        camera->SetOrthographicSize(static_cast<float>(o.height) / 2.0f);
        camera->SetBackgroundColor({0, 0.4f, 0, 1});
        // The canvas is drawn through the same camera that LinkPoint gives to WorldToScreenPoint,
        // so a click lands where the picture shows the link.
        shell->uiRootCanvas.first->SetWorldCamera(camera);
    }
    template <typename Screen>
    Screen& Show(Screen* screen) {
        EXPECT_NE(screen, nullptr);
        shell->ShowView(screen);
        Settle();
        for (int i = 0; i < 3; ++i) Step();
        return *screen;
    }
    Engine::Texture Render() {
        Engine::Texture frame(orientation.width, orientation.height);
        // InkOf switches a label off and renders again without stepping the world, so the canvases
        // have to be brought up to date here. No frame passes between the two pictures, so no
        // animation can add to their difference.
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer().Render(world, out);
        return frame;
    }
    void Keep(const Engine::Texture& frame, const std::string& screen) const {
        // Without the variable nothing is written. With it, the California screen in landscape is
        // saved as california-landscape.png in that folder.
        if (const char* dir = std::getenv("RUMMY_PRIVACY_RENDER_DIR"))
            frame.SavePng(std::filesystem::path(dir) / (screen + "-" + orientation.name + ".png"));
    }
    PixelBox BoxOf(const Engine::Object& o) const {
        const auto corners = Engine::UI::RectTransform::Of(o)->GetWorldCorners();
        // World coordinates have their origin at the centre of the screen with y upwards, so half
        // the size is added to x, and y is subtracted from half the height. Corner 0 is the bottom
        // left and corner 2 the top right. Edges round outwards: at 1280x720, corners (-100, -50)
        // and (100, 50.5) give left 540, top 309, right 740 and bottom 410.
        const float w = orientation.width / 2.0f, h = orientation.height / 2.0f;
        return {static_cast<int>(w + corners[0].x), static_cast<int>(h - corners[2].y),
                static_cast<int>(w + corners[2].x + 0.999f),
                static_cast<int>(h - corners[0].y + 0.999f)};
    }
    // The pixels that change when the label alone is hidden.
    PixelBox InkOf(Label& label, const Engine::Texture& shown) {
        // The label is hidden for one picture only and is back on before the comparison. The next
        // label is measured against the same shown picture, so one left hidden would count as ink
        // of its neighbour.
        label.GetObject().SetActive(false);
        const Engine::Texture hidden = Render();
        label.GetObject().SetActive(true);
        // The box starts reversed so that the first changed pixel sets all four edges. A single
        // change at (10, 20) gives 10,20 - 11,21, the extra 1 being there because the right and
        // bottom edges are excluded.
        PixelBox ink{orientation.width, orientation.height, 0, 0};
        for (int y = 0; y < orientation.height; ++y)
            for (int x = 0; x < orientation.width; ++x)
                if (shown.GetPixel(x, y) != hidden.GetPixel(x, y)) {
                    ink.left = std::min(ink.left, x);
                    ink.top = std::min(ink.top, y);
                    ink.right = std::max(ink.right, x + 1);
                    ink.bottom = std::max(ink.bottom, y + 1);
                }
        return ink;
    }
    // Where on the screen a link of the label lies.
    std::optional<Engine::Vector2> LinkPoint(Label& label, std::string_view id) const {
        auto* rect = Engine::UI::RectTransform::Of(label.GetObject());
        const Engine::Rect r = rect->GetRect();
        const auto corners = rect->GetWorldCorners();
        // The label's rectangle is sampled at the centres of a grid of 60 columns and 120 rows. As
        // v falls from almost 1, the scan goes from the top row down and from left to right, and
        // the first sample on the wanted link wins.
        for (int j = 0; j < 120; ++j)
            for (int i = 0; i < 60; ++i) {
                const float u = (i + 0.5f) / 60, v = 1 - (j + 0.5f) / 120;
                // FindLink takes a point in the label's own rectangle and gives an index into the
                // layout's link ids, negative where no link lies. The sign is tested first because
                // the index is then cast to an unsigned type.
                const int link = label.FindLink({r.x + r.width * u, r.y + r.height * v});
                if (link < 0 || label.Layout().LinkIds()[static_cast<std::size_t>(link)] != id)
                    continue;
                // The same u and v are applied between the world corners, x and y separately,
                // which holds for a rectangle that is not rotated.
                const Engine::Vector3 world(corners[0].x + (corners[2].x - corners[0].x) * u,
                                            corners[0].y + (corners[2].y - corners[0].y) * v,
                                            corners[0].z);
                return Engine::UI::RectTransformUtility::WorldToScreenPoint(camera, world);
            }
        return std::nullopt;
    }
};

// A text of a screen: its label, its English words (or their start), the box
// it must stay in (its own label when none) and whether it is centred there.
struct Text {
    const char* what;
    Label* label;
    std::string words;
    const Engine::Object* box;
    bool centred;
};

// The label of the panel's child at that path; null when there is none.
Label* LabelAt(const Engine::Object& panel, std::string_view path) {
    const Engine::Object* o = panel.FindChild(path);
    return o ? o->Find<Label>() : nullptr;
}

// Takes one picture with everything shown, then one more for each label it measures. Failures are
// recorded without stopping, so one bad text does not hide the results of those after it.
void ExpectEachTextInsideItsBox(PixelFixture& fx, const std::vector<Text>& texts,
                                const Engine::Object& panel, const std::string& screen) {
    const Engine::Texture frame = fx.Render();
    fx.Keep(frame, screen);
    const PixelBox panelBox = fx.BoxOf(panel);
    const PixelBox screenBox{0, 0, fx.orientation.width, fx.orientation.height};
    EXPECT_TRUE(screenBox.Contains(panelBox)) << panelBox;
    for (const Text& t : texts) {
        SCOPED_TRACE(t.what);
        if (!t.label) {
            ADD_FAILURE() << "no label";
            continue;
        }
        // A match at position 0 makes this a test of the beginning only, so a long body can be
        // given by its first words. A text still showing its key instead of its words fails here.
        EXPECT_EQ(t.label->GetText().rfind(t.words, 0), 0u) << t.label->GetText();
        const PixelBox ink = fx.InkOf(*t.label, frame);
        // This has to come before the containment checks: a reversed box such as 1280,720 - 0,0
        // would pass Contains for any box on the screen.
        if (ink.Empty()) {
            ADD_FAILURE() << "nothing drawn";
            continue;
        }
        // A button's label has two limits, its own rectangle and the button's. When no box is
        // given, both are the label's own.
        const PixelBox own = fx.BoxOf(t.label->GetObject());
        const PixelBox box = fx.BoxOf(t.box ? *t.box : t.label->GetObject());
        EXPECT_TRUE(own.Contains(ink)) << "ink " << ink << " outside its label " << own;
        EXPECT_TRUE(box.Contains(ink)) << "ink " << ink << " outside its box " << box;
        EXPECT_TRUE(panelBox.Contains(ink)) << "ink " << ink << " outside the panel";
        if (t.centred) {
            // The ink's centre depends on the shapes of the letters, so it may be up to 4 pixels
            // off. In a box from 500 to 780, centre 640, ink from 520 to 766 has its centre at 643
            // and passes.
            EXPECT_NEAR(ink.CentreX(), box.CentreX(), 4.0f) << ink << " in " << box;
            EXPECT_NEAR(ink.CentreY(), box.CentreY(), 4.0f) << ink << " in " << box;
        }
    }
}

TEST(DataRightsScreenPixels, TheCaliforniaScreenShowsItsTextsInTheirBoxesAndItsLinksOpenPages) {
    for (const Orientation& o : ORIENTATIONS) {
        SCOPED_TRACE(o.name);
        PixelFixture fx(o);
        auto& screen = fx.Show(fx.shell->CreateUserDataRightsCaliforniaRightsPopup(
            "ui/privacy/KVTUserDataRightsOptOut"));
        std::string opened;
        screen.services.openTermsOfService = [&] { opened += "TOS "; };
        screen.services.openPrivacyPolicy = [&] { opened += "PP "; };
        // Only the layout now on display is measured, and it is looked up again for each
        // orientation because the fixture is new.
        auto& e = *screen.currentlyDisplayedElement;
        const Engine::Object* panel = e.GetObject().FindChild("SafeArea/Panel");
        ASSERT_NE(panel, nullptr);
        Label* tickLabel = LabelAt(*panel, "OptOutLabel");
        auto* done = e.doneButton->GetObject().FindInChildren<Label>();
        ExpectEachTextInsideItsBox(
            fx,
            {{"title", LabelAt(*panel, "Title"), "Your California Privacy Rights", nullptr, true},
             {"body", e.bodyText.Get(), "As a California resident", nullptr, false},
             {"tick label", tickLabel, "Do Not Sell or Share My Personal Information", nullptr,
              false},
             {"done", done, "Done", &e.doneButton->GetObject(), true}},
            *panel, "california");
        // The helper records a missing label as a failure and carries on, so the test has to stop
        // here before the pointer is used.
        ASSERT_NE(tickLabel, nullptr);
        // The tick's label starts right of the tick box, on its line.
        const PixelBox tick = fx.BoxOf(e.optOutButton->GetObject());
        // The helper's picture is gone by now, so a new one is taken, with every measured label
        // visible again.
        const PixelBox tickInk = fx.InkOf(*tickLabel, fx.Render());
        // The right edge is excluded from the tick's box, so a strictly greater left edge leaves
        // at least one clear column between the two.
        EXPECT_GT(tickInk.left, tick.right);
        // Being on the same line means that the ink spans the tick's middle: for a tick from 400
        // to 440, ink from 410 to 430 lies on both sides of 420.
        EXPECT_LT(tickInk.top, tick.CentreY());
        EXPECT_GT(tickInk.bottom, tick.CentreY());

        for (const char* link : {"TOS", "PP"}) {
            const auto point = fx.LinkPoint(*e.bodyText, link);
            ASSERT_TRUE(point) << link;
            Engine::UI::PointerEventData click;
            click.position = *point;
            // The click goes straight to the element, so this covers finding the link under a
            // screen point, not which object the pointer would hit.
            e.OnPointerClick(click);
        }
        // The callbacks append to one string, so this checks the order as well as that each link
        // opened its page exactly once.
        EXPECT_EQ(opened, "TOS PP ");
    }
}

TEST(DataRightsScreenPixels, TheExportStatusScreenShowsItsTextsInTheirBoxes) {
    for (const Orientation& o : ORIENTATIONS) {
        SCOPED_TRACE(o.name);
        PixelFixture fx(o);
        auto* created = fx.shell->CreateUserDataRightsRequestStatusPopup(
            "ui/privacy/KVTUserDataRightsRequestStatus");
        ASSERT_NE(created, nullptr);
        // Both texts are set before the screen is shown and are then read back from the displayed
        // layout, so they must have survived the showing.
        created->SetStatusText("We're preparing your data.");
        created->SetClaimCode("K7Q2-9XZ4");
        auto& screen = fx.Show(created);
        auto& e = *screen.currentlyDisplayedElement;
        const Engine::Object* panel = e.GetObject().FindChild("SafeArea/Panel");
        ASSERT_NE(panel, nullptr);
        auto* check = e.urlButton->GetObject().FindInChildren<Label>();
        auto* done = e.doneButton->GetObject().FindInChildren<Label>();
        ExpectEachTextInsideItsBox(
            fx,
            {{"title", LabelAt(*panel, "Title"), "Request a Copy of My Data", nullptr, true},
             {"status", e.statusText.Get(), "We're preparing your data.", nullptr, true},
             {"claim code caption", LabelAt(*panel, "ClaimCodeCaption"), "Your claim code", nullptr,
              true},
             {"claim code", e.claimCodeText.Get(), "K7Q2-9XZ4", nullptr, true},
             {"check status", check, "Check Status", &e.urlButton->GetObject(), true},
             {"done", done, "Done", &e.doneButton->GetObject(), true}},
            *panel, "export-status");
    }
}

}  // namespace
