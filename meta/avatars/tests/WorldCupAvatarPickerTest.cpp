// The world-cup flag page of the customize picker over the generated flags:
// the region's flag first and outlined, a tapped flag kept across a layout
// switch and saved, a cancel that changes nothing, the shared frame kept
// hidden, the country name, and a layout that is not a flag page.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/localization/KVTLocalization.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/avatars/RummyMetaAvatarsTypes.h"
#include "meta/avatars/RummyWorldCupAvatarPickerController.h"
#include "meta/customize/KVTMetaCustomizeTypes.h"
#include "meta/emotes/TBXCustomizeItem.h"
#include "player/avatars/RummyAvatarCatalogue.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"

namespace PlayerScreensTest {
namespace {

using namespace Rummy::Avatars;
namespace fs = std::filesystem;
using KVT::UI::KVTLayout;
using Page = KVT::UI::KVTICustomizePicker::CustomizationPage;
using Type = KVT::UI::KVTICustomizePicker::CustomizationType;

struct FlagFixture : ScreensFixture {
    fs::path dir = fs::temp_directory_path() /
                   ("player_screens_flags_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    RummyCustomizationOptions options;
    std::unique_ptr<RummyAvatarManager> avatars;
    RummyWorldCupAvatarPickerController* screen = nullptr;
    int saved = 0;

    explicit FlagFixture(int w = 1280, int h = 720) : ScreensFixture(w, h, false) {
        KVT::UI::RegisterMetaCustomizeTypes(world);
        world.Registry().Register<TBX::Customization::TBXCustomizeItem>("TBXCustomizeItem");
        Rummy::Avatars::RegisterRummyMetaAvatarsTypes(world);
        fs::remove_all(dir);
        EXPECT_TRUE(
            LoadAvatarCatalogue(RUMMY_SOURCE_DIR "/assets/avatars/catalogue.json", options));
        avatars = std::make_unique<RummyAvatarManager>(options, dir, RummyAvatarServices{});
    }
    ~FlagFixture() { fs::remove_all(dir); }
    // Opens the picker as the UI manager does: made, given the model,
    // configured as the single extension page and shown.
    void Open(bool europe) { Open(europe, options); }
    void Open(bool europe, RummyCustomizationOptions& flags) {
        screen = KVT::UI::InstantiateMultiLayoutUI<RummyWorldCupAvatarPickerController>(
            *ui, world, "avatars/picker/RummyWorldCupAvatarPicker");
        ASSERT_NE(screen, nullptr);
        auto picker = std::make_unique<RummyWorldCupFlagPicker>(*avatars, flags,
                                                                MakeFileTextureLoader(), europe);
        picker->onAvatarSaved = [this] { ++saved; };
        screen->Init(*ui, std::move(picker), [](const std::string& key) {
            std::string text;
            return KVT::Content::KVTLocalization::TryGetStringFromLoc(key, text, false) ? text : "";
        });
        screen->Configure(Page::SingleExtension, nullptr, Type::Extension);
        ui->ShowView(screen);
        Steps(5);
    }
    RummyWorldCupAvatarPickerElement& Shown() {
        return dynamic_cast<RummyWorldCupAvatarPickerElement&>(*screen->currentlyDisplayedElement);
    }
    // Indices of the outlined tiles of a layout.
    static std::vector<std::size_t> Outlined(const RummyWorldCupAvatarPickerElement& e) {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < e.Items().size(); ++i)
            if (e.Items()[i]->outline->IsActiveSelf()) out.push_back(i);
        return out;
    }
};

TEST(WorldCupAvatarPicker, RegionFlagFirstAndOutlined) {
    FlagFixture fx;
    fx.Open(true);
    auto& e = fx.Shown();
    ASSERT_EQ(e.Items().size(), fx.screen->Picker()->Tiles().size());
    ASSERT_GE(e.Items().size(), 2u);
    EXPECT_EQ(fx.screen->Picker()->Tiles().front().definition->UniqueId(), 914);
    EXPECT_EQ(FlagFixture::Outlined(e), std::vector<std::size_t>{0});
    EXPECT_EQ(e.titleMain->GetText(), "World Tour");
    EXPECT_EQ(e.countryNameText->GetText(), "Germany");
    // Each tile shows its flag picture.
    EXPECT_TRUE(e.Items()[1]->avatarImage->GetSprite().has_value());

    // Drawn: the outline's yellow frames one tile, at the grid's top left.
    fx.Steps(3);
    fx.Render("flags_landscape");
    const auto outline = fx.FindColour(250, 217, 64);
    const auto panel = fx.FindColour(30, 40, 70);
    ASSERT_GT(outline.count, 0);
    EXPECT_LT(outline.x1 - outline.x0, fx.width / 8);
    EXPECT_LT(outline.x0 - panel.x0, fx.width / 10);
    EXPECT_LT(outline.y0 - panel.y0, fx.height / 3);
}

// A flag tile keeps its flag and picture; a tap runs its click action with
// the tile; cleaning up lets the picture go and shows plain white.
TEST(WorldCupAvatarPicker, AFlagTileHoldsItsFlagAndPictureUntilCleanedUp) {
    FlagFixture fx;
    fx.Open(false);
    RummyWorldCupAvatarItem& tile = *fx.Shown().Items()[2];
    const auto& model = fx.screen->Picker()->Tiles()[2];
    EXPECT_EQ(tile.AvatarDefinition, model.definition);
    ASSERT_NE(tile.loadedTexture(), nullptr);
    EXPECT_EQ(tile.loadedTexture(), model.loadedTexture);
    RummyWorldCupAvatarItem* clicked = nullptr;
    tile.onClicked = [&](RummyWorldCupAvatarItem& t) { clicked = &t; };
    tile.button->onClick.Invoke();
    EXPECT_EQ(clicked, &tile);
    tile.Cleanup();
    EXPECT_EQ(tile.loadedTexture(), nullptr);
    EXPECT_FALSE(tile.avatarImage->GetSprite().has_value());
}

TEST(WorldCupAvatarPicker, TappedFlagSurvivesALayoutSwitchAndIsSaved) {
    FlagFixture fx;
    fx.Open(false);
    fx.Shown().Items()[3]->button->onClick.Invoke();
    const auto tapped = fx.screen->Picker()->Tiles()[3].definition->UniqueId();
    EXPECT_EQ(FlagFixture::Outlined(fx.Shown()), std::vector<std::size_t>{3});
    const std::string country = fx.Shown().countryNameText->GetText();
    EXPECT_EQ(country, "Italy");

    fx.screen->HandleScreenSizeChanged(
        KVTLayout(KVTLayout::LayoutDevices::Phone, KVTLayout::LayoutOrientations::Portrait,
                  KVTLayout::LayoutAspectRatios::SixteenNine, KVTLayout::LayoutPlatforms::Android));
    EXPECT_EQ(fx.Shown().layoutType().orientation, KVTLayout::LayoutOrientations::Portrait);
    EXPECT_EQ(FlagFixture::Outlined(fx.Shown()), std::vector<std::size_t>{3});
    EXPECT_EQ(fx.Shown().countryNameText->GetText(), country);

    fx.Shown().saveButton->onClick.Invoke();
    fx.Shown().saveButton->onClick.Invoke();  // a second tap while closing does nothing
    EXPECT_EQ(fx.saved, 1);
    EXPECT_EQ(fx.avatars->GetUsersCurrAvatarId(), tapped);
    fx.Steps(10);
    EXPECT_FALSE(fx.ui->IsShowingUI<RummyWorldCupAvatarPickerController>());
}

TEST(WorldCupAvatarPicker, CancelChangesNothingAndTheNextOpeningShowsTheCurrentFlag) {
    FlagFixture fx;
    fx.avatars->SetUsersCurrAvatarId(922);
    fx.Open(false);
    const auto& tiles = fx.screen->Picker()->Tiles();
    std::size_t current = tiles.size();
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i].definition->UniqueId() == 922) current = i;
    ASSERT_LT(current, tiles.size());
    EXPECT_EQ(FlagFixture::Outlined(fx.Shown()), std::vector<std::size_t>{current});
    EXPECT_EQ(tiles.front().definition->UniqueId(), 944) << "the region's flag stays first";

    fx.Shown().Items()[current == 1 ? 2 : 1]->button->onClick.Invoke();
    EXPECT_TRUE(fx.screen->HandleBackButtonPressed());
    fx.Steps(10);
    EXPECT_EQ(fx.saved, 0);
    EXPECT_EQ(fx.avatars->GetUsersCurrAvatarId(), 922);
    fx.Open(false);
    EXPECT_EQ(FlagFixture::Outlined(fx.Shown()), std::vector<std::size_t>{current});

    // The cancel button closes the picker the same way.
    fx.Shown().Items()[current == 1 ? 2 : 1]->button->onClick.Invoke();
    fx.Shown().cancelButton->onClick.Invoke();
    fx.Steps(10);
    EXPECT_FALSE(fx.ui->IsShowingUI<RummyWorldCupAvatarPickerController>());
    EXPECT_EQ(fx.saved, 0);
    EXPECT_EQ(fx.avatars->GetUsersCurrAvatarId(), 922);
}

TEST(WorldCupAvatarPicker, TemplatesFindThePartsTheyName) {
    FlagFixture fx;
    const auto load = [&](const std::string& path) -> Engine::Object* {
        auto t = fx.world.GetResources().Load<Engine::ObjectTemplate>(path);
        return t ? fx.world.Instantiate(*t, fx.canvasObject) : nullptr;
    };
    for (const char* path : {"avatars/picker/RummyWorldCupAvatarPickerLandscape",
                             "avatars/picker/RummyWorldCupAvatarPickerPortrait"}) {
        SCOPED_TRACE(path);
        Engine::Object* o = load(path);
        auto* e = o ? o->Find<RummyWorldCupAvatarPickerElement>() : nullptr;
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->presentationTarget && e->titleMain && e->countryNameText &&
                    e->tileTemplate && e->avatarGrid && e->scrollRect && e->selector &&
                    e->saveButton && e->cancelButton);
        auto* tile = e->tileTemplate->Find<RummyWorldCupAvatarItem>();
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->avatarImage && tile->button && tile->outline);
    }
    Engine::Object* o = load("avatars/picker/RummyWorldCupAvatarPicker");
    auto* flags = o ? o->Find<RummyWorldCupAvatarPickerController>() : nullptr;
    ASSERT_NE(flags, nullptr);
    EXPECT_NE(flags->dimmer(), nullptr);
    EXPECT_EQ(flags->layoutPrefabs.size(), 2u);
}

// Drawn as a customize-picker page in both orientations: the title over
// the flags, the region's flag outlined at the grid's top left, the one
// page shown without tabs and the shared frame nowhere.
TEST(WorldCupAvatarPicker, DrawnAsACustomizePickerPageInBothOrientations) {
    struct Case {
        int w, h;
        const char* file;
    };
    for (const Case c :
         {Case{1280, 720, "flags_page_landscape"}, Case{720, 1280, "flags_page_portrait"}}) {
        SCOPED_TRACE(c.file);
        FlagFixture fx(c.w, c.h);
        fx.Open(true);
        ASSERT_TRUE(fx.ui->IsShowingUI<KVT::UI::KVTICustomizePicker>());
        auto& e = fx.Shown();
        EXPECT_EQ(e.layoutType().orientation, c.w > c.h ? KVTLayout::LayoutOrientations::Landscape
                                                        : KVTLayout::LayoutOrientations::Portrait);
        EXPECT_EQ(e.titleMain->GetText(), "World Tour");
        EXPECT_FALSE(e.selector->GetObject().IsActiveSelf());
        fx.Steps(3);
        fx.Render(c.file);
        const auto outline = fx.FindColour(250, 217, 64);
        const auto frame = fx.FindColour(255, 209, 51);
        const auto panel = fx.FindColour(30, 40, 70);
        ASSERT_GT(outline.count, 0);
        EXPECT_EQ(frame.count, 0) << "the customize picker's frame shows over the flags";
        EXPECT_LT(outline.x1 - outline.x0, fx.width / 4);
        EXPECT_LT(outline.x0 - panel.x0, fx.width / 8);
        EXPECT_LT(outline.y0 - panel.y0, fx.height / 3);
    }
}

// The shared frame stays hidden whatever it is asked to frame, a plain tile
// or none; the flags' own outlines mark the choice.
TEST(WorldCupAvatarPicker, MoveSelectorToItemKeepsTheFrameHidden) {
    FlagFixture fx;
    fx.Open(false);
    auto& e = fx.Shown();
    Engine::Object& tileObject = fx.world.CreateObject("PlainTile", *fx.Shown().avatarGrid);
    tileObject.Add<Engine::UI::RectTransform>();
    auto& plainTile = tileObject.Add<KVT::UI::KVTCustomizeItem>();
    for (KVT::UI::KVTCustomizeItem* item :
         {&plainTile, static_cast<KVT::UI::KVTCustomizeItem*>(nullptr)}) {
        e.selector->GetObject().SetActive(true);
        e.MoveSelectorToItem(item);
        EXPECT_FALSE(e.selector->GetObject().IsActiveSelf()) << (item ? "a tile" : "none");
    }
}

// The country label follows the selected flag: its name, the empty string
// with no flag selected, and nothing at all without a label.
TEST(WorldCupAvatarPicker, UpdateCountryNameTextFollowsTheSelectedFlag) {
    FlagFixture fx;
    fx.Open(false);
    fx.Shown().Items()[3]->button->onClick.Invoke();
    ASSERT_EQ(fx.Shown().selectedItem.Get(), fx.Shown().Items()[3].Get());
    fx.Shown().countryNameText->SetText("stale");
    fx.Shown().UpdateCountryNameText();
    EXPECT_EQ(fx.Shown().countryNameText->GetText(), "Italy");

    // No flags on offer: no tile is selected and the name is cleared.
    RummyCustomizationOptions noFlags;
    fx.Open(false, noFlags);
    auto& empty = fx.Shown();
    EXPECT_TRUE(empty.Items().empty());
    EXPECT_EQ(empty.selectedItem.Get(), nullptr);
    empty.countryNameText->SetText("stale");
    empty.UpdateCountryNameText();
    EXPECT_EQ(empty.countryNameText->GetText(), "");

    // Without a label the step does nothing (and does not fail).
    fx.Open(false);
    Engine::Handle<Engine::UI::Label> label = fx.Shown().countryNameText;
    fx.Shown().countryNameText = {};
    label->SetText("kept");
    fx.Shown().UpdateCountryNameText();
    EXPECT_EQ(label->GetText(), "kept");
}

// A layout that is not a flag page still gets the customize picker's set-up,
// and the fault is logged; a flag layout is not.
TEST(WorldCupAvatarPicker, APlainLayoutIsLoggedAsImproperlyConfigured) {
    FlagFixture fx;
    fx.Open(false);
    std::vector<std::string> errors;
    const auto id = KVT::Common::KVTLogger::AddErrorListener(
        [&](const std::string& line) { errors.push_back(line); });
    Engine::Object& o = fx.world.CreateObject("PlainLayout", *fx.canvasObject);
    auto& plain = o.Add<KVT::UI::KVTCustomizePickerElements>();
    fx.screen->ConfigureLayout(plain, Page::SingleExtension, nullptr, Type::Extension);
    fx.screen->ConfigureLayout(fx.Shown(), Page::SingleExtension, nullptr, Type::Extension);
    KVT::Common::KVTLogger::RemoveErrorListener(id);
    EXPECT_EQ(errors,
              std::vector<std::string>{"[QVError] improperly configured world cup avatar picker"});
}

}  // namespace
}  // namespace PlayerScreensTest
