// The picture-avatar selector from its templates: it opens on the user's
// avatar, side taps move by one and wrap around, done chooses the middle
// avatar and saves it, a layout switch keeps the avatar, the name button
// edits the name, and the selector drawn offscreen at a landscape and a
// portrait phone shows the middle avatar largest.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "engine/render/Texture.h"
#include "player/avatars/TBXAvatarDefinition.h"
#include "player/screens/RummyAvatarSelectorView.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"

namespace PlayerScreensTest {
namespace {

using KVT::UI::KVTAvatarSelectorControllerV2;
using KVT::UI::KVTAvatarSelectorElementsV2;

// Gives each avatar a colour of its own, so that it can be found in a rendered picture: id 3 gives
// (120, 180, 130) and id 4 gives (160, 180, 90). Ids up to 6 keep both products within 0 to 255;
// at 7 the red, 280, would wrap to 24 and the colours would stop following the id.
Engine::Color32 ColourOf(std::int32_t id) {
    return {static_cast<std::uint8_t>(40 * id), 180, static_cast<std::uint8_t>(250 - 40 * id), 255};
}

// Stands in for the application around the selector. The services capture this fixture and read
// its fields when they are called, so it has to outlive the selector. What they are asked to do
// goes into one list, calls, which lets a test check the order across different services.
struct SelectorFixture : ScreensFixture {
    KVT::UI::AvatarList avatars;
    std::int32_t current = 3;
    std::string name = "Alex";
    std::vector<std::string> calls;
    // The callback handed over with the nickname request. It is empty until the name button is
    // pressed; calling it plays the part of a person confirming a name.
    std::function<void(const std::string&)> submit;
    KVTAvatarSelectorControllerV2* selector = nullptr;

    // Ids run from 1 to count in list order, so an avatar's data index is its id minus one: the
    // default current avatar, 3, has index 2.
    explicit SelectorFixture(int count = 5, int w = 1280, int h = 720) : ScreensFixture(w, h) {
        for (std::int32_t id = 1; id <= count; ++id) {
            auto a = std::make_shared<TBX::Avatars::TBXAvatarDefinition>();
            a->_uniqueId = id;
            avatars.push_back(a);
        }
    }
    KVTAvatarSelectorControllerV2* Open() {
        Rummy::Avatars::RummyAvatarSelectorServices s;
        s.offlineAvatars = [this] { return avatars; };
        s.avatarTexture = [](const KVT::Avatars::KVTAvatarDefinition& a) {
            auto t = std::make_shared<Engine::Texture>(8, 8);
            t->Fill(ColourOf(a.UniqueId()));
            t->Apply();
            return t;
        };
        s.currentAvatarId = [this] { return current; };
        s.setCurrentAvatarId = [this](std::int32_t id) {
            current = id;
            calls.push_back("avatar " + std::to_string(id));
        };
        s.userName = [this] { return name; };
        s.setUserName = [this](const std::string& n) { name = n; };
        // No input box appears. The three texts are ignored and only the submit callback is kept,
        // for the test to call with the name it wants.
        s.showNicknameInput = [this](const std::string&, const std::string&, const std::string&,
                                     std::function<void(const std::string&)> onSubmit) {
            submit = std::move(onSubmit);
        };
        s.refreshLeaguesHub = [this] { calls.push_back("hub"); };
        s.updateAllAvatars = [this] { calls.push_back("seats"); };
        s.reloadEmoteAssets = [this] { calls.push_back("emotes"); };
        s.playArrowTap = [this] { calls.push_back("arrow"); };
        // The two callbacks write to the same list as the services, so their place among the
        // service calls can be checked too.
        selector = Rummy::Avatars::ShowAvatarSelectorView(
            *ui, world, "player/KVTAvatarSelectorV2", s, [this] { calls.push_back("new"); },
            [this] { calls.push_back("dismissed"); });
        // The tests read the carousel straight after Open, so the view gets a few frames to appear
        // and settle first.
        Steps(6);
        return selector;
    }
    KVTAvatarSelectorElementsV2& Shown() { return *selector->currentlyDisplayedElement; }
};

TEST(AvatarSelector, OpensOnTheUsersAvatarAndDoneSavesTheMiddleOne) {
    SelectorFixture fx;
    ASSERT_NE(fx.Open(), nullptr);
    ASSERT_TRUE(fx.ui->IsShowingUI<KVTAvatarSelectorControllerV2>());
    EXPECT_EQ(fx.Shown().LastKnownDataIndex(), 2) << "avatar 3 is third";
    // The remembered index and the one worked out from the carousel are separate readings;
    // checking both shows that the picture in the middle agrees with the stored choice.
    EXPECT_EQ(fx.Shown().GetCurrDataIndexFromCarousel(), 2);
    EXPECT_EQ(fx.Shown().editNameText->GetText(), "Alex");
    EXPECT_TRUE(fx.Shown().editNameContainer->IsActiveSelf());
    // A tap position is a fraction of the width, and 0.9 lies on the right side: index 2 moves to
    // 3, which is avatar 4.
    fx.Shown().OnCarouselClicked(0.9f);
    fx.Steps(10);
    EXPECT_EQ(fx.Shown().GetCurrDataIndexFromCarousel(), 3);
    fx.Shown().doneButton->onClick.Invoke();
    fx.Steps(10);
    // The order matters: the avatar is saved before the new-avatar callback and the refreshes run,
    // so whatever they read is already the new choice, and the dismissal comes last.
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"arrow", "avatar 4", "new", "seats", "emotes",
                                                  "hub", "dismissed"}));
    EXPECT_FALSE(fx.ui->IsShowingUI<KVTAvatarSelectorControllerV2>());

    // An avatar that is not choosable starts the selector on the first one.
    SelectorFixture other;
    other.current = 42;
    other.Open();
    EXPECT_EQ(other.Shown().LastKnownDataIndex(), 0);
}

TEST(AvatarSelector, DoneUnloadsTheAvatarBundlesBeforeTheSeatsRefresh) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "player_screens_selector_bundles";
    // The bundle is a plain directory here, with the picture written into it as a PNG file.
    const fs::path bundle = root / "AssetBundles" / "Android" / "avatars_relaxed_classic.bundle";
    fs::create_directories(bundle);
    Engine::Texture picture(4, 4);
    ASSERT_TRUE(picture.SavePng(bundle / "img_avatar_1003.png"));
    // The path is static state of the loader, so it has to be set before the manager is asked for
    // its first sprite.
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(root);
    TBX::Assets::TBXAssetBundleAssetManager bundles;
    ASSERT_NE(bundles.GetOrCreateSpriteById(1003, "AVATAR_RELAXED"), nullptr);
    // Points at the manager's own dictionary rather than a copy, so a later look at its size shows
    // the unloading.
    auto* loaded = bundles.GetLoadedTextureAssetDictionary("AVATAR_RELAXED");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->size(), 1u);

    SelectorFixture fx;
    // Starts at a value that is neither the loaded count, 1, nor the expected 0, so the test also
    // fails if the seats refresh never runs.
    std::size_t loadedWhenSeatsRefresh = 99;
    // Only two services are filled in; done must also work with the others left unset.
    Rummy::Avatars::RummyAvatarSelectorServices s;
    s.offlineAvatars = [&fx] { return fx.avatars; };
    s.updateAllAvatars = [&] { loadedWhenSeatsRefresh = loaded->size(); };
    auto* selector =
        Rummy::Avatars::ShowAvatarSelectorView(*fx.ui, fx.world, "player/KVTAvatarSelectorV2", s);
    ASSERT_NE(selector, nullptr);
    fx.Steps(6);
    selector->currentlyDisplayedElement->doneButton->onClick.Invoke();
    fx.Steps(10);
    EXPECT_EQ(loadedWhenSeatsRefresh, 0u);
    fs::remove_all(root);
}

TEST(AvatarSelector, SideTapsMoveByOneAndWrapAround) {
    struct Case {
        int count, start;
        float at;
        int expected;
    };
    // With five avatars, a right tap on index 4 goes to 5 and wraps to 0, and a left tap on 0
    // wraps to 4. A tap at 0.5 moves nothing, and a single avatar stays at 0 whichever side is
    // tapped.
    for (const Case c : {Case{5, 4, 0.75f, 0}, Case{5, 0, 0.25f, 4}, Case{5, 2, 0.5f, 2},
                         Case{5, 2, 0.25f, 1}, Case{1, 0, 0.9f, 0}, Case{1, 0, 0.1f, 0}}) {
        SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.start) + " " +
                     std::to_string(c.at));
        SelectorFixture fx(c.count);
        // Turns the case's index into the id the service reports: index 4 is avatar 5.
        fx.current = c.start + 1;
        fx.Open();
        fx.Shown().OnCarouselClicked(c.at);
        fx.Steps(10);
        EXPECT_EQ(fx.Shown().LastKnownDataIndex(), c.expected);
        EXPECT_EQ(fx.Shown().GetCurrDataIndexFromCarousel(), c.expected);
        for (auto* e : fx.selector->GetInstancedLayouts())
            EXPECT_EQ(e->LastKnownDataIndex(), c.expected) << "every layout on the same avatar";
    }
}

TEST(AvatarSelector, LayoutSwitchKeepsTheAvatarAndTheNameButtonEditsTheName) {
    SelectorFixture fx;
    fx.Open();
    fx.Shown().OnCarouselClicked(0.1f);
    fx.Steps(10);
    // The screen is resized first and given two frames, because the layout passed on below is read
    // from the UI afterwards and has to be the portrait one by then.
    fx.world.GetScreen().SetSize(720, 1280);
    fx.Steps(2);
    fx.selector->HandleScreenSizeChanged(fx.ui->currentLayout());
    fx.Steps(4);
    EXPECT_EQ(fx.Shown().layoutType().orientation,
              KVT::UI::KVTLayout::LayoutOrientations::Portrait);
    // Shown() now returns the portrait element, which must have taken over index 1, reached by the
    // left tap from 2 before the turn.
    EXPECT_EQ(fx.Shown().GetCurrDataIndexFromCarousel(), 1);

    fx.Shown().editNameButton->onClick.Invoke();
    ASSERT_TRUE(fx.submit);
    fx.submit("   ");
    EXPECT_EQ(fx.name, "Alex") << "blank is ignored";
    fx.submit("  Sam ");
    EXPECT_EQ(fx.name, "Sam");
    for (auto* e : fx.selector->GetInstancedLayouts()) EXPECT_EQ(e->editNameText->GetText(), "Sam");
    // The back key closes the selector without choosing.
    EXPECT_TRUE(fx.selector->HandleBackButtonPressed());
    fx.Steps(10);
    EXPECT_EQ(fx.calls.back(), "dismissed");
    // The carousel stood on avatar 2, but without done the saved choice remains 3.
    EXPECT_EQ(fx.current, 3);
}

struct Phone {
    const char* name;
    int width, height;
};

class AvatarSelectorRender : public ::testing::TestWithParam<Phone> {};

TEST_P(AvatarSelectorRender, TheMiddleAvatarIsTheLargest) {
    const Phone p = GetParam();
    SelectorFixture fx(5, p.width, p.height);
    fx.Open();
    fx.Steps(10);
    fx.Render(std::string("avatar_selector_") + p.name);
    const auto middle = fx.FindColour(ColourOf(3).r, ColourOf(3).g, ColourOf(3).b);
    const auto left = fx.FindColour(ColourOf(2).r, ColourOf(2).g, ColourOf(2).b);
    const auto right = fx.FindColour(ColourOf(4).r, ColourOf(4).g, ColourOf(4).b);
    ASSERT_GT(middle.count, 0);
    // The middle of the colour's bounding box must lie within 4 pixels of the screen's middle: 640
    // in landscape, 360 in portrait.
    EXPECT_NEAR((middle.x0 + middle.x1) / 2.0, p.width / 2.0, 4) << "centred";
    EXPECT_GT(middle.count, left.count);
    EXPECT_GT(middle.count, right.count);
    // A side avatar may not be visible at all. Its bounds are compared only when some of its
    // pixels were found, since they mean nothing otherwise.
    if (left.count > 0) {
        EXPECT_LT(left.x1, middle.x0);
    }
    if (right.count > 0) {
        EXPECT_GT(right.x0, middle.x1);
    }
}

// The lambda makes the phone's name the test's suffix. GoogleTest needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Phones, AvatarSelectorRender,
                         ::testing::Values(Phone{"landscape", 1280, 720},
                                           Phone{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PlayerScreensTest
