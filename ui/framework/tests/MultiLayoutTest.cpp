// Multi-layout screens from JSON templates: which elements are built for the
// device, which one shows for a layout, and switching on rotation.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/UiTypes.h"
#include "ui/framework/KVTUIFrameworkTypes.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/tests/DemoScreen.h"
#include "ui/framework/tests/ViewStackTestSupport.h"

namespace UiFrameworkTest {
namespace {

using L = KVTLayout;

// Builds screens from the demo templates and checks which layout elements exist and which one is
// on show. The fixture sets up a world with assets, registers the types the templates name and
// starts a manager, and its helper creates a screen from a chosen list of templates. Tests then
// rotate the screen or hand it a layout directly and compare element names. Later tests do the
// same for elements already in the scene and for templates named by asset paths.
Engine::WorldSettings AssetSettings() {
    Engine::WorldSettings s = WorldSettingsForTests();
    s.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
    return s;
}

// The manager is declared after the world and so goes first on destruction. The global world
// pointer is cleared before either of them.
struct ScreenFixture : TweenFixture {
    Engine::World world{AssetSettings()};
    std::unique_ptr<TestUIManager> ui;
    explicit ScreenFixture(int w, int h) {
        world.GetScreen().SetSize(w, h);
        Engine::UI::RegisterUiTypes(world);
        RegisterUiFrameworkTypes(world);
        // The template refers to its components by name, so the screen must be registered under
        // this one before it is instantiated.
        world.Registry().Register<DemoScreen>("DemoScreen");
        KVT::Common::KVTEngineContext::SetWorld(&world);
        KVTUIManagerBaseCore::ResetTabletCheck();
        ui = std::make_unique<TestUIManager>(world);
        Engine::Object& root = world.CreateObject("Canvas");
        ui->uiRoot = &root.Add<Engine::UI::RectTransform>();
        ui->uiRootCanvas.first = &root.Add<Engine::UI::Canvas>();
        ui->DoFirstUpdate();
    }
    ~ScreenFixture() { KVT::Common::KVTEngineContext::SetWorld(nullptr); }

    // Makes a ready screen under the canvas. The template's own list is replaced before Init,
    // because Init is what picks from the list and builds the elements.
    DemoScreen* Screen(std::vector<std::string> templates) {
        auto controller = world.GetResources().Load<Engine::ObjectTemplate>("ui/demo/DemoScreen");
        // The controller template, with the element templates of the test.
        Engine::Object* object = world.Instantiate(
            *controller, ui->GetUIRootCanvas() ? &ui->GetUIRootCanvas()->GetObject() : nullptr);
        auto* screen = object->Find<DemoScreen>();
        screen->layoutPrefabs.clear();
        for (const auto& t : templates)
            screen->layoutPrefabs.push_back(world.GetResources().Load<Engine::ObjectTemplate>(t));
        object->SetActive(true);
        screen->Init(KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts());
        return screen;
    }
    static std::vector<std::string> Names(const DemoScreen& s) {
        std::vector<std::string> names;
        for (auto* e : s.GetInstancedLayouts()) names.push_back(e->GetObject().Name());
        return names;
    }
};

// Resource paths are relative to the asset root and carry no folder prefix or extension.
const std::string kPortrait = "ui/demo/DemoPhonePortrait";
const std::string kLandscape = "ui/demo/DemoPhoneLandscape";
const std::string kAny = "ui/demo/DemoPhoneAny";
const std::string kTablet = "ui/demo/DemoTablet";

TEST(MultiLayout, OnlyTheElementsOfTheDeviceAreBuilt) {
    ScreenFixture fx(1080, 1920);
    DemoScreen* s = fx.Screen({kPortrait, kTablet});
    EXPECT_EQ(ScreenFixture::Names(*s), std::vector<std::string>{"PhonePortrait"});
    EXPECT_EQ(s->layoutPrefabs.size(), 1u);  // the tablet template was dropped
}

TEST(MultiLayout, RotationSwitchesElementsWithoutBuildingAny) {
    ScreenFixture fx(1080, 1920);
    DemoScreen* s = fx.Screen({kPortrait, kLandscape});
    // The elements are held in the reverse order of the templates: the list given starts with
    // portrait, and the one built starts with landscape.
    EXPECT_EQ(ScreenFixture::Names(*s),
              (std::vector<std::string>{"PhoneLandscape", "PhonePortrait"}));
    EXPECT_EQ(s->currentlyDisplayedElement->GetObject().Name(), "PhonePortrait");
    fx.ui->ShowView(s, nullptr, {}, false);
    fx.world.GetScreen().SetSize(1920, 1080);
    // A single update is enough. The screen on show switches its element in the update that
    // notices the new size, not in the one that raises the event.
    fx.ui->DoUpdate({0, 0});
    EXPECT_EQ(s->currentlyDisplayedElement->GetObject().Name(), "PhoneLandscape");
    // Index 1 is the portrait element, following the reversed order above. It is switched off and
    // kept, so turning back needs no building.
    EXPECT_FALSE(s->GetInstancedLayouts()[1]->GetObject().IsActiveSelf());
    EXPECT_EQ(s->GetInstancedLayouts().size(), 2u);
}

TEST(MultiLayout, TheLaterTemplateWinsAndTheFirstIsTheFallback) {
    ScreenFixture fx(1080, 1920);
    DemoScreen* s = fx.Screen({kAny, kPortrait});
    // Both templates fit a phone in portrait, and the later one is chosen. A specific template
    // therefore belongs after a general one in the list.
    EXPECT_EQ(s->currentlyDisplayedElement->GetObject().Name(), "PhonePortrait");
    s->HandleScreenSizeChanged(KVTLayout(L::LayoutDevices::Phone, L::LayoutOrientations::Landscape,
                                         L::LayoutAspectRatios::SixteenNine,
                                         L::LayoutPlatforms::Android));
    EXPECT_EQ(s->currentlyDisplayedElement->GetObject().Name(), "PhoneAny");

    // This second fixture takes over the global world pointer, so the first one must not be used
    // from here on.
    ScreenFixture other(1080, 1920);
    DemoScreen* fallback = other.Screen({kPortrait, kLandscape});
    fallback->HandleScreenSizeChanged(
        KVTLayout(L::LayoutDevices::Tablet, L::LayoutOrientations::Landscape,
                  L::LayoutAspectRatios::FourThree, L::LayoutPlatforms::iOS));
    // Neither element fits a landscape tablet, so the first template of the list is shown, even
    // though its element is the last one built.
    EXPECT_EQ(fallback->currentlyDisplayedElement->GetObject().Name(), "PhonePortrait");
}

TEST(MultiLayout, NoFittingTemplateBuildsTheFirst) {
    ScreenFixture fx(1080, 1920);
    // The same tablet template twice on a phone: neither fits, and the fallback builds one element
    // and cuts the list down to one entry.
    DemoScreen* s = fx.Screen({kTablet, kTablet});
    EXPECT_EQ(ScreenFixture::Names(*s), std::vector<std::string>{"Tablet"});
    EXPECT_EQ(s->layoutPrefabs.size(), 1u);
}

TEST(MultiLayout, ForEachLayoutLogsElementsOfAnotherType) {
    ScreenFixture fx(1080, 1920);
    DemoScreen* s = fx.Screen({kPortrait, kLandscape});
    int seen = 0;
    s->ForEachLayout<KVTMultiLayoutElementBase>([&](KVTMultiLayoutElementBase&) { ++seen; });
    EXPECT_EQ(seen, 2);
    // The elements are not of this type, so the function is not called and the count stays at 2.
    // The log names the element and the type that was expected.
    s->ForEachLayout<DemoScreen>([&](DemoScreen&) { ++seen; });
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(fx.log.Contains("'PhoneLandscape' is not 'UiFrameworkTest::DemoScreen'"));
}

class EmbeddedScreen : public KVTEmbeddedMultiLayoutUI<KVTMultiLayoutElementBase> {};

// Elements already under the controller are used as they are; when none is
// made for this device the first one stands for every layout.
TEST(MultiLayout, EmbeddedElementsAreTakenInPlace) {
    ScreenFixture fx(1080, 1920);
    // Creates one child per device, named E0, E1 and so on by position. Only the device is set,
    // and the other fields keep their defaults, which fit any layout.
    auto make = [&](std::vector<L::LayoutDevices> devices) {
        Engine::Object& root = fx.world.CreateObject("Embedded");
        auto& screen = root.Add<EmbeddedScreen>();
        for (std::size_t i = 0; i < devices.size(); ++i) {
            Engine::Object& child = fx.world.CreateObject("E" + std::to_string(i), root);
            auto& element = child.Add<KVTMultiLayoutElementBase>();
            element._layoutType.device = devices[i];
            screen.embeddedLayouts.emplace_back(&element);
        }
        screen.Init(KVTUIManagerBaseCore::currentLayout(), fx.ui->supportedLayouts());
        return &screen;
    };
    EmbeddedScreen* phone = make({L::LayoutDevices::Tablet, L::LayoutDevices::Phone});
    ASSERT_NE(phone->currentlyDisplayedElement, nullptr);
    EXPECT_EQ(phone->currentlyDisplayedElement->GetObject().Name(), "E1");
    // The tablet element has been left out, so switching layouts will not bring it up on a phone.
    EXPECT_EQ(phone->GetInstancedLayouts().size(), 1u);

    EmbeddedScreen* tablets = make({L::LayoutDevices::Tablet, L::LayoutDevices::Tablet});
    ASSERT_NE(tablets->currentlyDisplayedElement, nullptr);
    EXPECT_EQ(tablets->currentlyDisplayedElement->GetObject().Name(), "E0");
    EXPECT_TRUE(tablets->currentlyDisplayedElement->GetObject().IsActiveSelf());
}

// String-backed assets name templates by their project path under a
// "Resources/" folder; ones that do not load are skipped with a log line.
TEST(MultiLayout, TemplatesFromStringBackedAssets) {
    ScreenFixture fx(1080, 1920);
    auto asset = [](std::string path) {
        KVT::Assets::KVTStringBackedTemplateAsset a;
        a.setAssetPath(std::move(path));
        return a;
    };
    const auto loaded = LoadPrefabOptions<KVTMultiLayoutElementBase>(
        fx.world,
        {asset("Assets/Resources/" + kLandscape + ".json"), asset("Assets/Resources/x.json"),
         asset(""), asset("Assets/Resources/" + kTablet + ".json")});
    // The folder prefix and the extension are cut off: "Assets/Resources/ui/demo/DemoTablet.json"
    // loads "ui/demo/DemoTablet". Entries that fail leave no gap, and the others keep their order.
    ASSERT_EQ(loaded.size(), 2u);
    // Comparing the pointers shows that the same loaded template is shared and not read a second
    // time.
    EXPECT_EQ(loaded[0], fx.world.GetResources().Load<Engine::ObjectTemplate>(kLandscape));
    EXPECT_EQ(loaded[1], fx.world.GetResources().Load<Engine::ObjectTemplate>(kTablet));
    EXPECT_TRUE(fx.log.Contains(
        "Unable to load prefab KVT::UI::KVTMultiLayoutElementBase [leagues prefab list element]"));

    const auto controller = asset("Assets/Resources/ui/demo/DemoScreen.json");
    EXPECT_NE(InstantiateMultiLayoutUI<DemoScreen>(*fx.ui, fx.world, &controller), nullptr);
    const auto missing = asset("");
    EXPECT_EQ(InstantiateMultiLayoutUI<DemoScreen>(*fx.ui, fx.world, &missing), nullptr);
}

TEST(MultiLayout, EligibleTemplateForALayout) {
    std::vector<KVTMultiLayoutElementBase*> none;
    // With no candidates the result is null, so callers must check it.
    EXPECT_EQ(KVTLayout::GetEligiblePrefabForLayout(none, KVTLayout()), nullptr);
    // An element with a default layout type fits any layout, here a tablet, and it needs no scene
    // object for this.
    KVTMultiLayoutElementBase any;
    std::vector<KVTMultiLayoutElementBase*> one{&any};
    EXPECT_EQ(KVTLayout::GetEligiblePrefabForLayout(
                  one, KVTLayout(L::LayoutDevices::Tablet, L::LayoutOrientations::Portrait,
                                 L::LayoutAspectRatios::FourThree, L::LayoutPlatforms::Android)),
              &any);
}

}  // namespace
}  // namespace UiFrameworkTest
