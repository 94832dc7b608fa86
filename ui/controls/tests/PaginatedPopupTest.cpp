// The paginated popup on its template: navigation state, one page per
// press while a page fades in, one page per drag, closing rules, ShowPage
// during a fade-out, the page's button and picture, page ranges, and the
// game's own popup drawn offscreen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/assets/KVTRawImageResourceLoader.h"
#include "content/assets/KVTResourcesAssetLoader.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiServices.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/shell/widgets/rummy/RummySimplePaginatedPopupController.h"
#include "ui/shell/widgets/rummy/RummyUIControlsTypes.h"

namespace ControlsTest {
namespace {

// Loads a paginated popup from its template, shows it through the UI manager and drives it by
// button presses, hand-made drag events and direct page calls. Each test then reads the element on
// screen through Shown(): its page index, the active pages, its labels and its pictures. Fades
// advance as frames are stepped, so a check made before stepping sees a page change under way and
// one made after ten steps sees it finished. The sound hook writes to the journal, which shows
// whether an ignored press stayed silent. The last test draws the game's own popup into a texture
// and samples its pixels.
struct PagesFixture : ControlsFixture {
    KVTPaginatedPopupController* popup = nullptr;
    std::vector<std::string> journal;
    std::shared_ptr<Engine::UI::UiServices> services;

    // `drawn`: with the text services, for frames drawn offscreen.
    explicit PagesFixture(const char* templatePath = "ui/paginated/KVTPaginatedPopup",
                          bool drawn = false) {
        // The drag limits are counted in points, so this density fixes their pixel values: 10
        // points become 20 pixels and 75 points become 150. The distances in the drag test depend
        // on it.
        world.GetScreen().SetDpi(320);  // two pixels a point
        // The pages' pictures load by resource path from the assets folder.
        KVT::Assets::KVTResourcesAssetLoader::SetResourcesRoot(std::string(RUMMY_SOURCE_DIR) +
                                                               "/assets");
        // Installed before the template is instantiated and held by the fixture, so the text
        // services last as long as the popup that is drawn with them.
        if (drawn) services = Engine::UI::UiServices::Install(world);
        Rummy::UI::RegisterRummyUiControlsTypes(world);
        // The page counter gets a real format, which turns into "1 of 3". Any other key comes back
        // unchanged, so a label shows the key it asked for.
        host.lookUpText = [](std::string_view key) {
            return key == "PAGE_COUNT" ? std::string("{0} of {1}") : std::string(key);
        };
        host.playAudioHook = [this](std::string_view s) { journal.push_back(std::string(s)); };
        auto t = world.GetResources().Load<Engine::ObjectTemplate>(templatePath);
        popup = world.Instantiate(*t, canvasObject)->Find<KVTPaginatedPopupController>();
        // Init comes before ShowView, with the current layout and the supported ones. Shown() and
        // the loops over the instanced layouts rely on the elements being there.
        popup->Init(KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts());
        ui->ShowView(popup);
        // Lets the opening settle, so a test's first press or drag meets a popup that is fully on
        // screen.
        Steps(6);
    }
    // The resources root is static and outlives the fixture. Without this reset a later test in
    // the same process would go on loading from the source folder.
    ~PagesFixture() { KVT::Assets::KVTResourcesAssetLoader::SetResourcesRoot("assets"); }
    KVTPaginatedPopupElements& Shown() { return *popup->currentlyDisplayedElement; }
    std::vector<bool> Visible() {
        std::vector<bool> v;
        for (auto& p : Shown().pages) v.push_back(p->GetObject().IsActiveSelf());
        return v;
    }
    // `dx` and `dy` are the movement of this one event, while `fromPress` is the horizontal
    // distance since the press at x 100: Drag(-20, 0, -40) puts the pointer at x 60. The two are
    // independent, so a test can ask for a slow event far from the press. The position's y stays
    // at 100, so vertical movement appears in the delta alone.
    void Drag(float dx, float dy, float fromPress) {
        Engine::UI::PointerEventData e;
        e.delta = {dx, dy};
        e.pressPosition = {100, 100};
        e.position = {100 + fromPress, 100};
        Shown().OnDrag(e);
    }
    // Ends the gesture, after which the next Drag may turn a page again.
    void EndDrag() {
        Engine::UI::PointerEventData e;
        Shown().OnEndDrag(e);
    }
};

TEST(PaginatedPopup, OpensOnTheFirstPage) {
    PagesFixture fx;
    auto& e = fx.Shown();
    EXPECT_EQ(e.pageCount->GetText(), "1 of 3");
    EXPECT_FALSE(e.prevButton->Interactable());
    EXPECT_TRUE(e.nextButton->Interactable());
    ASSERT_EQ(e.pageDots.size(), 3u);
    EXPECT_EQ(e.pageDots[0]->GetColor(), e.pageDotActiveColor);
    EXPECT_EQ(e.pageDots[1]->GetColor(), e.pageDotInactiveColor);
    EXPECT_EQ(fx.Visible(), (std::vector<bool>{true, false, false}));
}

TEST(PaginatedPopup, OnePagePerPressWhileTheNewPageFadesIn) {
    PagesFixture fx;
    int told = 0;
    fx.popup->SetOnNextButtonPressed([&] { ++told; });
    fx.Shown().nextButton->onClick.Invoke();
    // No frame runs between the two presses, so this one arrives during the fade and is ignored:
    // no second page, callback or sound. The index already reads 1 here because it changes on the
    // press and not when the fade ends.
    fx.Shown().nextButton->onClick.Invoke();
    EXPECT_EQ(fx.popup->GetCurrentPageIndex(), 1);
    EXPECT_EQ(told, 1);
    fx.Steps(10);
    EXPECT_EQ(fx.Visible(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(fx.Shown().pageCount->GetText(), "2 of 3");
    // The layout not on screen switched at once.
    for (auto* e : fx.popup->GetInstancedLayouts()) EXPECT_EQ(e->GetCurrentPageIndex(), 1);
    EXPECT_EQ(fx.journal, std::vector<std::string>{"defaultButtonTapSound"});
}

TEST(PaginatedPopup, OnePagePerDrag) {
    PagesFixture fx;
    fx.Drag(-19, 0, -19);  // under 10 points at 320 dpi
    EXPECT_EQ(fx.popup->GetCurrentPageIndex(), 0);
    fx.Drag(-20, 0, -40);  // a flick
    // Finishes the fade first, so what stops the next event is the rule of one page per drag and
    // not the fade.
    fx.Steps(10);
    fx.Drag(-20, 0, -80);  // the same drag: nothing more
    EXPECT_EQ(fx.popup->GetCurrentPageIndex(), 1);
    fx.EndDrag();
    fx.Drag(-5, -8, -200);  // far, but more vertical in this event
    EXPECT_EQ(fx.popup->GetCurrentPageIndex(), 1);
    // Still the gesture begun by the vertical event above, which turned no page and so did not use
    // the drag up. Here 151 pixels pass the limit of 150, although 5 pixels in one event are far
    // below a flick.
    fx.Drag(-5, 1, -151);  // slow, past 75 points
    EXPECT_EQ(fx.popup->GetCurrentPageIndex(), 2);
    fx.Steps(10);
    fx.EndDrag();
    // A swipe to the right on the first page still runs the previous action.
    fx.popup->ShowPage(0);
    int previous = 0;
    fx.popup->SetOnPreviousButtonPressed([&] { ++previous; });
    fx.Drag(30, 0, 30);
    EXPECT_EQ(previous, 1);
    EXPECT_EQ(fx.popup->GetCurrentPageIndex(), 0);
}

TEST(PaginatedPopup, ShowPageDuringAFadeOutShowsTheRequestedPage) {
    PagesFixture fx;
    fx.Shown().nextButton->onClick.Invoke();  // page 0 fades out
    // One frame leaves page 0 partly faded, the state in which it is asked for again.
    fx.Step();
    fx.popup->ShowPage(0);
    fx.Steps(10);
    EXPECT_EQ(fx.Visible(), (std::vector<bool>{true, false, false}));
    // Being active is not enough: the alpha lowered by the interrupted fade has to return to full.
    EXPECT_FLOAT_EQ(fx.Shown().pages[0]->group()->Alpha(), 1.0f);
    // With three pages the valid indices are 0 to 2, so 7 is ignored and the current page stays.
    fx.popup->ShowPage(7);
    EXPECT_EQ(fx.popup->GetCurrentPageIndex(), 0);
}

TEST(PaginatedPopup, ClosingRules) {
    PagesFixture fx;
    std::vector<int> closes;
    fx.popup->SetOnCloseButtonPressed([&] { closes.push_back(1); });
    // Despite its name the setter adds: both actions stay registered and run in the order they
    // were given, hence {1, 2} at the end.
    fx.popup->SetOnCloseButtonPressed([&] { closes.push_back(2); });
    auto* dim = fx.popup->dimmer();
    ASSERT_NE(dim, nullptr);
    fx.popup->SetCloseButtonInteractable(false);
    // True means the key was handled. The popup swallows it while closing is disabled, so `closes`
    // stays empty.
    EXPECT_TRUE(fx.popup->HandleBackButtonPressed());
    EXPECT_FALSE(fx.popup->clickingDimmerDismissesView());
    dim->OnEventTriggerClicked();
    EXPECT_TRUE(closes.empty());
    fx.popup->SetCloseButtonInteractable(true);
    dim->OnEventTriggerClicked();
    EXPECT_EQ(closes, (std::vector<int>{1, 2}));
}

TEST(PaginatedPopup, PagesButtonLabelAndPictureOfTheDisplayedPage) {
    PagesFixture fx;
    auto& e = fx.Shown();
    EXPECT_EQ(e.GetRootGroup(), e.rootGroup.Get());
    ASSERT_EQ(e.GetPages().size(), 3u);
    EXPECT_EQ(e.GetDisplayedPage(), e.GetPages()[0].Get());
    KVTPaginatedPopupPage& last = *e.GetPages()[2];
    EXPECT_EQ(last.pageButtonLabelText(), "Got it");
    last.setPageButtonLabelText("Play now");
    EXPECT_EQ(last.pageButton()->label->GetText(), "Play now");
    EXPECT_EQ(e.GetPages()[0]->pageButtonLabelText(), "");  // a page without a button
    // The picture is held only while its page shows.
    ASSERT_TRUE(last.pageRawImageLoader);
    auto* picture = last.pageRawImageLoader->GetObject().Find<Engine::UI::RawImage>();
    EXPECT_EQ(picture->GetTexture(), nullptr);
    fx.popup->ShowPage(2);
    EXPECT_EQ(e.GetDisplayedPage(), &last);
    // No frame is stepped after ShowPage, so the picture has to be loaded within the call itself,
    // and released in the same way when the page is left.
    EXPECT_NE(picture->GetTexture(), nullptr);
    fx.popup->ShowPage(0);
    EXPECT_EQ(picture->GetTexture(), nullptr);
}

TEST(PaginatedPopup, PageRangesKeepTheClampedRangeOpenOnItsFirstPage) {
    struct Case {
        int first, last;
        std::vector<int> kept;  // indices into the template's pages
    };
    // Bounds are clamped to the template's pages: -4..9 becomes 0..2 and 2..7 becomes 2..2. A
    // range whose first is above its last, 2..1, keeps nothing.
    for (const Case& c : {Case{1, 2, {1, 2}}, Case{1, 1, {1}}, Case{-4, 9, {0, 1, 2}},
                          Case{2, 7, {2}}, Case{2, 1, {}}}) {
        PagesFixture fx;
        auto& e = fx.Shown();
        // Taken before the range is set, because GetPages() afterwards returns just the kept pages
        // and the dropped ones must be checked for being hidden too.
        const auto all = e.GetPages();
        fx.Shown().nextButton->onClick.Invoke();  // a fade under way is ended
        e.SetPageRangesToShow(c.first, c.last);
        ASSERT_EQ(e.GetPages().size(), c.kept.size()) << c.first << ".." << c.last;
        for (std::size_t i = 0; i < c.kept.size(); ++i)
            EXPECT_EQ(e.GetPages()[i].Get(), all[static_cast<std::size_t>(c.kept[i])].Get());
        EXPECT_EQ(e.GetCurrentPageIndex(), 0);
        EXPECT_FALSE(e.IsAnimatingNextPage());
        fx.Steps(10);
        // Only the range's first page shows.
        for (std::size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(all[i]->GetObject().IsActiveSelf(),
                      !c.kept.empty() && static_cast<int>(i) == c.kept.front())
                << c.first << ".." << c.last << " page " << i;
        EXPECT_EQ(e.GetDisplayedPage(), c.kept.empty() ? nullptr : e.GetPages()[0].Get());
    }
}

TEST(PaginatedPopup, TheControllerRangeLeavesPlainElementsAlone) {
    PagesFixture fx;
    fx.popup->SetPageRangesToShow(1, 1);
    // A range of 1..1 set on an element itself would leave one page, as the test above shows;
    // through the controller these elements keep all three.
    for (auto* e : fx.popup->GetInstancedLayouts()) EXPECT_EQ(e->PageCount(), 3);
}

TEST(PaginatedPopup, TheGamesPopupShowsItsLastPageWithPictureAndButton) {
    PagesFixture fx("ui/paginated/RummySimplePaginatedPopup", true);
    // The fixture finds the controller by its base type, so this makes sure the template really
    // carries the game's own class.
    ASSERT_NE(dynamic_cast<Rummy::UI::RummySimplePaginatedPopupController*>(fx.popup), nullptr);
    fx.popup->ShowPage(2);
    fx.Steps(6);
    Engine::Texture frame(1080, 1920);
    // Brings the canvases up to date before drawing, so the frame holds the last page as it now
    // stands.
    Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
    Engine::SoftwareRenderDevice out(frame);
    Engine::SceneRenderer().Render(fx.world, out);
    // With the variable set, the frame is also written into that folder for viewing by eye; the
    // checks below run either way.
    if (const char* keep = std::getenv("RUMMY_POPUP_SHOTS"))
        frame.SavePng(std::string(keep) + "/simple-paginated-popup.png");
    // The pixel at a fraction of an object's rectangle.
    auto pixelAt = [&](const Engine::Object& o, float u, float v) {
        // Corners 0 and 2 are opposite, so (u, v) runs between them: 0.5, 0.5 is the middle.
        // Screen y grows upwards while the texture's rows are counted from the top, hence the
        // flip: in a frame 1920 high, y 100 is row 1819.
        const auto corners = Engine::UI::RectTransform::Of(o)->GetWorldCorners();
        const Engine::Vector2 a =
            Engine::UI::RectTransformUtility::WorldToScreenPoint(fx.camera, corners[0]);
        const Engine::Vector2 b =
            Engine::UI::RectTransformUtility::WorldToScreenPoint(fx.camera, corners[2]);
        const float x = a.x + (b.x - a.x) * u, y = a.y + (b.y - a.y) * v;
        return frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y));
    };
    KVTPaginatedPopupPage& last = *fx.Shown().GetDisplayedPage();
    // The button's green fills its rectangle away from its label.
    const Engine::Color32 button = pixelAt(last.pageButton()->GetObject(), 0.05f, 0.5f);
    EXPECT_EQ(button, Engine::Color32(38, 166, 77, 255));
    // The picture draws its art (a violet gem), not the white panel behind it.
    const Engine::Object& picture = last.pageRawImageLoader->GetObject();
    int art = 0;
    // Five points on the diagonal, of which three must differ from white, so the gem need not
    // cover the whole rectangle.
    for (float t : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f})
        art += pixelAt(picture, t, t) != Engine::Color32(255, 255, 255, 255);
    EXPECT_GE(art, 3);
}

}  // namespace
}  // namespace ControlsTest
