/*
 * Checks components that swap a picture, material texture or captioned graphic by index into a
 * bank, first wired in code and then loaded from scene files. Textures are given different widths,
 * so the width shows which entry is in place. The fixture at the end writes bank files and
 * pictures to a temporary folder and loads a button scene that names them. Its tests follow the
 * path from bank file through the swapper to the target image, and then the errors raised when a
 * link in that path is broken.
 */
#include "content/assets/KVTHotSwapper.h"
#include "content/assets/KVTTextGraphicPair.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/core/Object.h"
#include "engine/core/SceneDataError.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Assets {
namespace {

// Entry i is i + 1 pixels wide, so after SwapTo(1) the picture on show has width 2.
std::shared_ptr<KVTHotSwapImageBank> SpriteBank(int n) {
    auto bank = std::make_shared<KVTHotSwapImageBank>();
    for (int i = 0; i < n; ++i)
        bank->items.push_back(
            Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(i + 1, 1)));
    return bank;
}

TEST(HotSwapImage, SwapsInRangeAndLogsOutOfRange) {
    Engine::World world;
    Engine::Object& button = world.CreateObject("PlayButton");
    auto& image = button.Add<Engine::UI::Image>();
    // No target is set, so the swapper works on the image of its own object.
    auto& swapper = button.Add<KVTHotSwapImage>();
    swapper.setBank(SpriteBank(3));
    swapper.SwapTo(1);
    ASSERT_TRUE(image.GetSprite());
    EXPECT_EQ(image.GetSprite()->GetTexture()->Width(), 2);

    std::vector<std::string> errors;
    const auto id =
        Common::KVTLogger::AddErrorListener([&](const std::string& e) { errors.push_back(e); });
    swapper.SwapTo(-1);
    // The bank has three entries, so 3 is the first index past the end; the valid range is 0 to 2.
    swapper.SwapTo(3);
    Common::KVTLogger::RemoveErrorListener(id);
    ASSERT_EQ(errors.size(), 2u);
    // The message names the object and the refused index, which is how a bad call is found in a
    // scene with many swappers.
    EXPECT_NE(errors[1].find("PlayButton can not swap to index 3."), std::string::npos)
        << errors[1];
    // A refused swap leaves both the index and the picture as they were.
    EXPECT_EQ(swapper.GetCurrentHotSwapImageIndex(), 1);
    EXPECT_EQ(image.GetSprite()->GetTexture()->Width(), 2);
}

TEST(HotSwapImage, NewBankLimitsTheIndexAndTypedBanksIndexByMember) {
    Engine::World world;
    Engine::Object& o = world.CreateObject("o");
    o.Add<Engine::UI::Image>();
    auto& swapper = o.Add<KVTHotSwapImage>();
    swapper.setBank(SpriteBank(6));
    swapper.SwapTo(5);
    swapper.setBank(SpriteBank(3));
    // Index 5 does not exist in a bank of three, so it is lowered to the highest one, 2.
    EXPECT_EQ(swapper.GetCurrentHotSwapImageIndex(), 2);
    swapper.setBank(nullptr);
    // Without a bank there is no valid index, and it falls back to 0.
    EXPECT_EQ(swapper.GetCurrentHotSwapImageIndex(), 0);

    KVTCrownImageBank crowns;
    // Initialize gives the bank one slot per member of its enum, so slots can be assigned by index
    // straight away.
    crowns.Initialize();
    EXPECT_EQ(crowns.Count(), 4);
    crowns.items[2] = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(9, 1));
    // PerfectCrown must stand for index 2, the slot filled above. Reordering the enum would break
    // this and any bank file that lists its items in order.
    EXPECT_EQ(crowns.Item(CrownImages::PerfectCrown)->GetTexture()->Width(), 9);
    KVTSettingsIconBank icons;
    icons.Initialize();
    EXPECT_EQ(icons.Count(), 10);
}

TEST(HotSwapMaterial, MaterialIndexIsLimitedAndTheTextureSet) {
    Engine::World world;
    Engine::Object& o = world.CreateObject("table");
    o.Add<Engine::MeshRenderer>();
    auto& swapper = o.Add<KVTHotSwapMeshRendererMaterial>();
    auto bank = std::make_shared<KVTHotSwapTextureBank>();
    // This bank holds textures and not sprites, because a mesh material takes a texture directly.
    bank->items = {std::make_shared<Engine::Texture>(1, 1),
                   std::make_shared<Engine::Texture>(2, 1)};
    swapper.setBank(bank);
    swapper.SwapTo(1);
    EXPECT_EQ(swapper.GetCurrentHotSwapImageIndex(), 1);
    swapper.setMaterialIndex(7);
    EXPECT_EQ(swapper.materialIndex(), 0) << "one material: index 0 is the highest";
}

TEST(HotSwapTextGraphic, SpriteWinsOverThePathAndTheCaptionIsTranslatedEachTime) {
    Engine::World world;
    Engine::Object& o = world.CreateObject("setting");
    auto& raw = o.Add<Engine::UI::RawImage>();
    auto& loader = o.Add<KVTRawImageResourceLoader>();
    auto& label = o.Add<Engine::UI::Label>();
    auto& pair = o.Add<KVTTextGraphicPair>();
    pair.image = &loader;
    pair.label = &label;
    std::string language = "en";
    // `language` is captured by reference, so changing it later affects the next translation
    // without wiring the pair again.
    pair.translate = [&](std::string_view key) { return language + ":" + std::string(key); };
    auto& swapper = o.Add<KVTHotSwapTextGraphicPair>();
    auto bank = std::make_shared<KVTHotSwapTextGraphicDefinitionBank>();
    bank->Initialize(2);
    bank->items[1]._sprite = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(7, 1));
    // Both sources are set on purpose. No such file is created, so the 7-pixel texture can only
    // come from the sprite.
    bank->items[1]._resourceTexture.setAssetPath("Resources/none.png");
    bank->items[1]._text = "caption";
    swapper.setBank(bank);
    swapper.SwapTo(1);
    ASSERT_TRUE(raw.GetTexture());
    EXPECT_EQ(raw.GetTexture()->Width(), 7);
    EXPECT_EQ(label.GetText(), "en:caption");
    language = "fr";
    // The index does not change, yet the swap must still run in full: this is how a caption
    // follows a new language.
    swapper.SwapTo(1);
    EXPECT_EQ(label.GetText(), "fr:caption");
}

// Bank files and a scene that declares a swapper with its bank and target.
struct HotSwapData : ::testing::Test {
    // The process id separates the folders of test processes running at the same time.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("hot-swap-data-" + std::to_string(::getpid()));
    std::unique_ptr<Engine::World> world;

    void SetUp() override {
        std::filesystem::create_directories(root / "pictures");
        // Picture 1 is 1x1 and picture 2 is 2x1, so the two can be told apart and a rect can cut a
        // part out of the second.
        for (int i = 1; i <= 2; ++i)
            ASSERT_TRUE(
                Engine::Texture(i, 1).SavePng(root / "pictures" / (std::to_string(i) + ".png")));
        Engine::WorldSettings settings;
        // Names such as "deals" or "pictures/1" in the test data are looked up under this folder.
        settings.resourceRoot = root;
        settings.filesFolder = root / "data";
        world = std::make_unique<Engine::World>(settings);
        // Scenes name their components by text, so the types must be registered before the first
        // scene is loaded.
        Engine::RegisterRenderTypes(*world);
        Engine::UI::RegisterUiTypes(*world);
        RegisterHotSwapTypes(*world);
        RegisterHotSwapTypes(*world);  // a second layer asking again changes nothing
    }
    void TearDown() override {
        // The world goes first because its files folder lies inside the one being removed. After a
        // failure the folder is kept so its contents can be looked at.
        world.reset();
        if (!HasFailure()) std::filesystem::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(root / name) << text;
    }
    // A button whose child picture the swapper on the button changes.
    Engine::Scene& Load(const std::string& bankField, const std::string& target = "\"pic\"") {
        // Both parameters are pasted in as raw JSON, so callers supply the quotes and can also
        // pass null or 7. The swapper is the third component, hence /components/2 in the expected
        // errors. Its target is a child declared further on, so the link has to be resolved after
        // the objects exist.
        const std::string scene = R"({"objects": [{"name": "Button", "components": [
            {"type": "RectTransform"}, {"type": "Image"},
            {"type": "KVTHotSwapImage", "bank": )" +
                                  bankField + R"(, "targetImage": )" + target +
                                  R"(}], "children": [{"name": "Picture", "id": "pic",
            "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})";
        return world->LoadSceneFromText(scene, "button.json", Engine::SceneLoadMode::Single);
    }
};

TEST_F(HotSwapData, ATypedBankFileSwapsTheTargetImageByMember) {
    // An item may be null, a texture name, or a texture with a rect. This typed bank needs exactly
    // five.
    Write("deals.json", R"({"bank": "KVTWinningDealImageBank", "items": [null, "pictures/1",
        {"texture": "pictures/2", "rect": [0, 0, 1, 1]}, "pictures/1", "pictures/2"]})");
    Engine::Scene& scene = Load("\"deals\"");
    Engine::Object* button = scene.FindRoot("Button");
    ASSERT_NE(button, nullptr);
    auto* swapper = button->Find<KVTHotSwapImage>();
    ASSERT_NE(swapper, nullptr);
    // The "bank" name in the file must produce this very type; a plain bank with the same items
    // would fail the cast.
    ASSERT_NE(dynamic_cast<const KVTWinningDealImageBank*>(swapper->bank().get()), nullptr);
    auto* picture = button->FindChild("Picture")->Find<Engine::UI::Image>();
    EXPECT_EQ(swapper->targetImage(), picture) << "the target, not the button's own image";
    swapper->SwapTo(WinningDealImages::Local);
    ASSERT_TRUE(picture->GetSprite());
    // Comparing with the world's own load shows that the bank shares the cached texture and has
    // not read a second copy.
    EXPECT_EQ(picture->GetSprite()->GetTexture(),
              world->GetResources().Load<Engine::Texture>("pictures/2"));
    swapper->SwapTo(WinningDealImages::Daily);
    // The rect written in the file limits the sprite to one pixel of the two-pixel picture.
    EXPECT_EQ(picture->GetSprite()->TextureRect(), Engine::Rect(0, 0, 1, 1));
    swapper->SwapTo(WinningDealImages::Default);
    EXPECT_FALSE(picture->GetSprite()) << "an empty entry clears the picture";
    // The button has an image of its own, which must stay untouched while the swapper has another
    // target.
    EXPECT_FALSE(button->Find<Engine::UI::Image>()->GetSprite());

    // Without a target the swapper changes the image on its own object.
    Engine::Scene& own = Load("\"deals\"", "null");
    auto* ownSwapper = own.FindRoot("Button")->Find<KVTHotSwapImage>();
    // Only objects of the newly loaded scene are used from here on; the pointers taken from the
    // first one are left alone.
    ownSwapper->SwapTo(WinningDealImages::Winning);
    EXPECT_TRUE(own.FindRoot("Button")->Find<Engine::UI::Image>()->GetSprite());
}

TEST_F(HotSwapData, BadBanksFailTheDocumentAtTheField) {
    // One item where the typed bank needs five, so the count check must reject it.
    Write("short.json", R"({"bank": "KVTWinningDealImageBank", "items": ["pictures/1"]})");
    Write("unknown.json", R"({"bank": "KVTNoSuchBank", "items": []})");
    // With no "bank" key this is an untyped bank of any length. Its first picture exists and the
    // second does not, so the error must point at /items/1.
    Write("missing.json", R"({"items": ["pictures/1", "pictures/none"]})");
    Write("extra.json", R"({"items": [], "colour": 1})");
    // An empty untyped bank is valid, so a scene that uses it can fail only at its target.
    Write("fine.json", R"({"items": []})");
    struct Case {
        const char* field;
        const char* target;
        const char* where;   // in the thrown error
        const char* logged;  // in the logged load error ("" for none)
    };
    // A broken bank is reported twice: the thrown error gives the place in the scene, and the
    // logged one gives the place inside the bank file. Cases with an empty last column check the
    // thrown error only.
    const Case cases[] = {
        {"\"short\"", "\"pic\"", "/objects/0/components/2/bank", "expected 5 items"},
        {"\"unknown\"", "\"pic\"", "/objects/0/components/2/bank", "/bank: unknown typed bank"},
        {"\"missing\"", "\"pic\"", "/objects/0/components/2/bank", "/items/1"},
        {"\"extra\"", "\"pic\"", "/objects/0/components/2/bank", "/colour"},
        {"\"absent\"", "\"pic\"", "/objects/0/components/2/bank", ""},
        {"7", "\"pic\"", "/objects/0/components/2/bank", ""},
        {"\"fine\"", "\"nobody\"", "/objects/0/components/2/targetImage", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::vector<std::string> errors;
        const auto id =
            Common::KVTLogger::AddErrorListener([&](const std::string& e) { errors.push_back(e); });
        // Stays empty when nothing is thrown, so the search below also fails for a scene that
        // loads by mistake.
        std::string what;
        try {
            Load(c.field, c.target);
        } catch (const Engine::SceneDataError& e) {
            what = e.what();
        }
        // The listener writes to the local `errors`, so it has to be removed before this pass of
        // the loop ends.
        Common::KVTLogger::RemoveErrorListener(id);
        EXPECT_NE(what.find(std::string("button.json: ") + c.where), std::string::npos) << what;
        if (*c.logged) {
            bool found = false;
            // Other errors may be logged as well, so one match anywhere in the list is enough.
            for (const auto& e : errors) found = found || e.find(c.logged) != std::string::npos;
            EXPECT_TRUE(found) << (errors.empty() ? "no error logged" : errors.front());
        }
    }
    // A target without an image fails at its own field.
    try {
        // The id "b" does resolve, to the object itself, but that object has no Image. This
        // separates a target of the wrong kind from the unknown id tested above.
        const std::string scene = R"({"objects": [{"name": "B", "id": "b", "components": [
            {"type": "KVTHotSwapImage", "bank": "fine", "targetImage": "b"}]}]})";
        world->LoadSceneFromText(scene, "button.json", Engine::SceneLoadMode::Single);
        // Reached only if the load did not throw, which makes a silent success a failure.
        FAIL() << "loaded";
    } catch (const Engine::SceneDataError& e) {
        EXPECT_NE(std::string(e.what()).find("/objects/0/components/0/targetImage"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace KVT::Assets
