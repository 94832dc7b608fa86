// The editor's hat row scrolls a badged hat into view: the frame after the
// row is populated (or enabled again), its content slides by the least
// amount that shows the last badged tile, after a short delay; a row whose
// badged tile is already in view, or without a badge, stays put.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "player/screens/TBXOnlineAvatarSelectorOptions.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"

namespace PlayerScreensTest {
namespace {

using TBX::Profile::TBXOnlineAvatarSelectorOptionsButton;
using TBX::Profile::TBXOnlineAvatarSelectorTileOptions;

// A viewport 300 wide at the canvas's left, its content holding the tiles
// 100 apart from x = 0, each 80 wide.
struct HatRowFixture : ScreensFixture {
    TBXOnlineAvatarSelectorTileOptions* row = nullptr;
    Engine::UI::RectTransform* content = nullptr;

    Engine::Object& Child(const char* name, Engine::Object& parent) {
        Engine::Object& o = world.CreateObject(name);
        o.SetParent(&parent, false);
        return o;
    }
    HatRowFixture() {
        Engine::Object& viewport = Child("Viewport", *canvasObject);
        auto& v = viewport.Add<Engine::UI::RectTransform>();
        v.SetAnchorMin({0, 0.5f});
        v.SetAnchorMax({0, 0.5f});
        v.SetPivot({0, 0.5f});
        v.SetSizeDelta({300, 100});
        v.SetAnchoredPosition({0, 0});
        Engine::Object& rowObject = Child("Hats", viewport);
        content = &rowObject.Add<Engine::UI::RectTransform>();
        content->SetAnchorMin({0, 0.5f});
        content->SetAnchorMax({0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({1000, 100});
        content->SetAnchoredPosition({0, 0});
        Engine::Object& tile = Child("Tile", rowObject);
        auto& tileRect = tile.Add<Engine::UI::RectTransform>();
        tileRect.SetAnchorMin({0, 0.5f});
        tileRect.SetAnchorMax({0, 0.5f});
        tileRect.SetPivot({0, 0.5f});
        tileRect.SetSizeDelta({80, 80});
        auto& button = tile.Add<TBXOnlineAvatarSelectorOptionsButton>();
        button.badge = Engine::Handle<Engine::Object>(&Child("Badge", tile));
        row = &rowObject.Add<TBXOnlineAvatarSelectorTileOptions>();
        row->buttonTemplate = Engine::Handle<TBXOnlineAvatarSelectorOptionsButton>(&button);
        row->buttonParent = Engine::Handle<Engine::Object>(&rowObject);
        row->scrollContent = Engine::Handle<Engine::UI::RectTransform>(content);
        row->scrollViewport = Engine::Handle<Engine::UI::RectTransform>(&v);
    }
    // Six hats; the badged ones given by position.
    void Populate(std::initializer_list<std::size_t> badged) {
        const std::vector<std::size_t> marks(badged);
        row->PopulateHats(6, [&](TBXOnlineAvatarSelectorOptionsButton& b, std::size_t i) {
            b.GetObject().Find<Engine::UI::RectTransform>()->SetAnchoredPosition(
                {100.0f * static_cast<float>(i), 0});
            b.SetBadgeVisible(std::find(marks.begin(), marks.end(), i) != marks.end());
        });
    }
};

TEST(HatRowScroll, TheLastBadgedHatComesIntoViewByTheLeastMove) {
    struct Case {
        std::initializer_list<std::size_t> badged;
        float contentX;  // where the content ends up
    };
    // Hat 5 spans 500-580: its right edge to the viewport's (300) is -280;
    // hat 1 (100-180) is in view already; no badge, no scroll.
    for (const Case& c :
         {Case{{1, 5}, -280.0f}, Case{{5, 1}, -280.0f}, Case{{1}, 0.0f}, Case{{}, 0.0f}}) {
        SCOPED_TRACE(c.badged.size());
        HatRowFixture fx;
        fx.Populate(c.badged);
        fx.Steps(4);  // 0.2 s: still inside the delay
        EXPECT_FLOAT_EQ(fx.content->AnchoredPosition().x, 0.0f);
        fx.Steps(40);
        EXPECT_NEAR(fx.content->AnchoredPosition().x, c.contentX, 0.5f);
        EXPECT_EQ(fx.row->LastBadgedTile(), nullptr) << "forgotten once scrolled";
    }
}

TEST(HatRowScroll, EnablingTheRowAgainScrollsToTheBadgedHat) {
    HatRowFixture fx;
    fx.row->GetObject().SetActive(false);
    fx.Populate({4});
    fx.Steps(40);
    EXPECT_FLOAT_EQ(fx.content->AnchoredPosition().x, 0.0f) << "an inactive row does not scroll";
    ASSERT_NE(fx.row->LastBadgedTile(), nullptr);
    fx.row->GetObject().SetActive(true);
    fx.Steps(40);
    EXPECT_NEAR(fx.content->AnchoredPosition().x, -180.0f, 0.5f);
}

}  // namespace
}  // namespace PlayerScreensTest
