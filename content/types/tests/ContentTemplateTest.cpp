// A screen template carrying the content components, loaded by name from a
// document and drawn offscreen: the card raw images show the atlas's face and
// back art, the resource loader its picture.
#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "content/assets/KVTHotSwapper.h"
#include "content/assets/KVTRawImageResourceLoader.h"
#include "content/assets/KVTResourcesAssetLoader.h"
#include "content/assets/KVTTextGraphicPair.h"
#include "content/audio/KVTParticleAudio.h"
#include "content/cards/KVTCardAtlasLoader.h"
#include "content/cards/KVTRawImageCardAsset.h"
#include "content/cards/KVTStandardCardArt.h"
#include "content/localization/LocalizeText.h"
#include "content/types/KVTContentTypes.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTypes.h"
#include "game/base/tests/recorders/RecordingGameManager.h"

namespace fs = std::filesystem;
using namespace KVT::Common;

namespace {

// The elements span 0 to 67, 80 to 147 and 170 to 230 across, and the cards fill the full height.
constexpr int kWidth = 240, kHeight = 100;  // two 1x cards and a picture side by side

// A game manager whose card loader holds the atlas of one face set and back,
// the ones its game logic would have chosen.
class CardManager : public KVT::Testing::RecordingGameManager {
public:
    // Keeps only pointers to the loader, face and back, so all three must outlive the manager; in
    // these tests they belong to the fixture.
    CardManager(KVTCardLoader& loader, const KVTCardFaceDefinition* face,
                const KVTCardBackDefinition* back)
        : RecordingGameManager(""), back_(back), face_(face) {
        cardLoader = &loader;
    }
    // There is no game logic here; the overrides below supply the chosen face and back in its
    // place.
    KVTGameLogic* gameLogicBase() const override { return nullptr; }
    const KVTCardFaceDefinition* CurrentCardFace() const override { return face_; }
    const KVTCardBackDefinition* CurrentCardBackForPlayfield() const override { return back_; }
    // Open to the tests, so that one can choose another back while the scene is loaded.
    const KVTCardBackDefinition* back_ = nullptr;

private:
    const KVTCardFaceDefinition* face_;
};

// The template: a UI camera, and a canvas in pixels holding the king of
// hearts, the card back and a picture from the resources, with the other
// content components beside them.
const char* kTemplate = R"({"objects": [
  {"name": "UiCamera", "id": "uiCamera", "components": [
    {"type": "Camera", "orthographic": true, "orthographicSize": 50, "cullingMask": 32,
     "backgroundColor": [0, 0, 0, 1]}]},
  {"name": "Canvas", "layer": 5, "components": [
    {"type": "RectTransform"}, {"type": "Canvas", "camera": "uiCamera", "planeDistance": 10}],
   "children": [
    {"name": "Face", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
       "sizeDelta": [67, 100], "anchoredPosition": [0, 0]},
      {"type": "RawImage"},
      {"type": "KVTRawImageCardAsset", "side": 0, "suit": 4, "rank": 13}]},
    {"name": "Back", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
       "sizeDelta": [67, 100], "anchoredPosition": [80, 0]},
      {"type": "RawImage"},
      {"type": "KVTRawImageCardAsset", "side": 1}]},
    {"name": "Picture", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
       "sizeDelta": [60, 60], "anchoredPosition": [170, 0]},
      {"type": "RawImage"},
      {"type": "KVTRawImageResourceLoader", "resourceTexture": "Resources/Pictures/plain"}]},
    {"name": "Others", "components": [
      {"type": "RectTransform"}, {"type": "Label"}, {"type": "Image"},
      {"type": "LocalizeText"}, {"type": "KVTHotSwapImage"}, {"type": "KVTTextGraphicPair"},
      {"type": "KVTHotSwapTextGraphicPair"},
      {"type": "KVTParticleAudio", "onBirthSounds": ["cardSlide"], "onDeathSounds": []}]}]}]})";

// Builds a real card atlas and a small resources folder in a temporary place and registers the
// types in a world. A test then makes its manager, calls Load, and either inspects the components
// or draws a frame.
struct ContentTemplate : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path folder =
        fs::temp_directory_path() / ("content-template-" + std::to_string(::getpid()));
    // Declared before the loader, which is configured with plain pointers into it, so the art is
    // destroyed after the loader.
    KVTStandardCardArt art = KVTStandardCardArt::Make();
    std::unique_ptr<KVTCardAtlasLoader> loader;
    Engine::World world;

    void SetUp() override {
        fs::create_directories(folder / "cache");
        fs::create_directories(folder / "resources" / "Pictures");
        // A single flat colour lets one pixel of the frame identify the picture.
        Engine::Texture plain(8, 8, "plain");
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) plain.SetPixel(x, y, Engine::Color32{40, 90, 220});
        ASSERT_TRUE(plain.SavePng(folder / "resources" / "Pictures" / "plain.png"));
        // Must be set before Load, since the template names its picture by a path under Resources.
        KVT::Assets::KVTResourcesAssetLoader::SetResourcesRoot(folder / "resources");
        loader = std::make_unique<KVTCardAtlasLoader>(KVTCardAtlasLoaderLogic::Settings{
            fs::path(RUMMY_SOURCE_DIR) / "assets" / "cards", folder / "cache", "1.0", {}, {}});
        // The same size as the card elements and the 1x art files, so the frame can be compared
        // with the files pixel by pixel.
        loader->Init({67, 100}, {67, 100});
        loader->Configure(art.faces[0].get(), art.backs[0].get(), art.shadows[0].get());
        // Without the king of hearts in the atlas the later checks would say nothing useful, so
        // setup stops here.
        ASSERT_TRUE(loader->atlasLogic()->cardAtlas.ContainsSprite("h13"));
        // The template mixes engine, UI and content components, so all three groups are registered
        // before any test loads it.
        Engine::RegisterRenderTypes(world);
        Engine::UI::RegisterUiTypes(world);
        KVT::Content::RegisterContentTypes(world);
    }
    void TearDown() override {
        // After a failure the folder stays, so that the frame and the cached atlas can be looked
        // at.
        if (!HasFailure()) fs::remove_all(folder);
    }
    // Set by Load; Element and Raw may be used only after it.
    Engine::Scene* scene = nullptr;
    void Load() {
        scene = &world.LoadSceneFromText(kTemplate, "content-template.json",
                                         Engine::SceneLoadMode::Single);
    }
    Engine::Object* Element(const char* name) const {
        return scene->FindRoot("Canvas")->FindChild(name);
    }
    // The named element must exist under the canvas and have a RawImage, as nothing is checked
    // here.
    Engine::UI::RawImage& Raw(const char* name) const {
        return *Element(name)->Find<Engine::UI::RawImage>();
    }
    std::shared_ptr<Engine::Texture> Draw() {
        Engine::BackendConfig config;
        config.width = kWidth;
        config.height = kHeight;
        config.dpi = 160;
        Engine::Host host(Engine::CreateHeadlessBackend(config, nullptr), world);
        const fs::path file = folder / "frame.png";
        // The shot is set for two frames from the current count, matching the two frames run
        // below; a shorter run would end before it.
        host.AddScreenshot({world.Clock().FrameCount() + 2, file});
        std::string error;
        host.Run(2, &error);
        // An ASSERT cannot be used in a function that returns a value, so the failure is noted and
        // the caller checks the returned texture.
        EXPECT_EQ(error, "");
        return Engine::Texture::LoadFile(file, &error);
    }
};

// Mean colour difference between the frame's 67 x 100 region at `left` and
// a piece of art of that size.
double Difference(const Engine::Texture& shot, int left, const fs::path& artFile) {
    const auto piece = Engine::Texture::LoadFile(artFile);
    // A missing file counts as further off than any real picture, whose mean is at most 255. It
    // equals the search's starting value, so it can never become the best match.
    if (!piece) return 1e9;
    double sum = 0;
    for (int y = 0; y < piece->Height(); ++y)
        for (int x = 0; x < piece->Width(); ++x) {
            const auto a = shot.GetPixel(left + x, y), b = piece->GetPixel(x, y);
            // The channels widen to int before the subtraction, so a negative difference is kept
            // for abs. Alpha is left out.
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    // The mean is per channel: a piece whose every channel is off by 6 scores 6.
    return sum / (piece->Width() * piece->Height() * 3);
}

}  // namespace

TEST_F(ContentTemplate, CarriesTheContentComponentsAndDrawsTheCardsOfTheAtlas) {
    // Made before Load, so that the chosen face and back are there when the card images come to
    // life.
    CardManager manager(*loader, art.faces[0].get(), art.backs[0].get());
    Load();
    ASSERT_NE(Element("Others"), nullptr);
    auto* others = Element("Others");
    // Finding each component by type shows that its name in the document was registered for the
    // right class.
    EXPECT_NE(others->Find<KVT::Assets::KVTHotSwapImage>(), nullptr);
    EXPECT_NE(others->Find<KVT::Assets::KVTTextGraphicPair>(), nullptr);
    EXPECT_NE(others->Find<KVT::Assets::KVTHotSwapTextGraphicPair>(), nullptr);
    EXPECT_NE(others->Find<KVT::Content::LocalizeText>(), nullptr);
    ASSERT_NE(others->Find<KVT::Audio::KVTParticleAudio>(), nullptr);
    EXPECT_EQ(others->Find<KVT::Audio::KVTParticleAudio>()->onBirthSounds,
              std::vector<std::string>{"cardSlide"});
    auto* card = Element("Face")->Find<KVTRawImageCardAsset>();
    ASSERT_NE(card, nullptr);
    // The document gives plain numbers: suit 4 is hearts and rank 13 the king.
    EXPECT_EQ(card->suit, KVT::Card::KVTCardSuit::Hearts);
    EXPECT_EQ(card->rank, KVT::Card::KVTCardRank::King);

    const auto& atlas = loader->atlasLogic()->cardAtlas;
    // The element shows the whole atlas texture and picks its card through the UV rectangle, so
    // both have to match.
    EXPECT_EQ(Raw("Face").GetTexture(), atlas.atlasTexture);
    EXPECT_EQ(Raw("Face").UvRect(), atlas.Item("h13")->spriteRect);
    EXPECT_EQ(Raw("Back").UvRect(), atlas.Item("back_blue")->spriteRect);

    const auto shot = Draw();
    ASSERT_TRUE(shot);
    // Of every face, the one drawn at the face element's place is the king of
    // hearts, and closely; the back element shows the blue back.
    const fs::path cards = fs::path(RUMMY_SOURCE_DIR) / "assets" / "cards" / "1x";
    std::string best;
    double bestDifference = 1e9;
    for (char suit : {'s', 'd', 'c', 'h'})
        for (int rank = 1; rank <= 13; ++rank) {
            // A char plus a std::string joins text: 'h' and 13 give "h13", which is also the art
            // file's name.
            const std::string name = suit + std::to_string(rank);
            const double d = Difference(*shot, 0, cards / "faces_classic" / (name + ".png"));
            // The strict comparison keeps the earlier card on a tie.
            if (d < bestDifference) bestDifference = d, best = name;
        }
    EXPECT_EQ(best, "h13");
    // Being the nearest of 52 is not enough; the match must also be close in itself.
    EXPECT_LT(bestDifference, 6.0);
    EXPECT_LT(Difference(*shot, 80, cards / "back_blue" / "back_blue.png"), 6.0);
    // The red back must be clearly far off, which shows that the measure can tell the two backs
    // apart.
    EXPECT_GT(Difference(*shot, 80, cards / "back_red" / "back_red.png"), 20.0);
    // The picture starts at 170 and is 60 wide, so 200 is its middle; 50 is half the frame's
    // height.
    const auto picture = shot->GetPixel(200, 50);
    EXPECT_EQ((std::array<int, 3>{picture.r, picture.g, picture.b}),
              (std::array<int, 3>{40, 90, 220}));
}

TEST_F(ContentTemplate, CardImagesReadTheAtlasWhenEnabledAndLetGoWhenDisabled) {
    CardManager manager(*loader, art.faces[0].get(), art.backs[0].get());
    Load();
    Engine::Object& back = *Element("Back");
    back.SetActive(false);
    // Disabling drops the texture, so a hidden card image does not hold on to the atlas.
    EXPECT_EQ(Raw("Back").GetTexture(), nullptr);

    // Another back is chosen and the atlas built with it: the element shows
    // it once enabled again.
    manager.back_ = art.backs[1].get();
    loader->Configure(art.faces[0].get(), art.backs[1].get(), art.shadows[0].get());
    back.SetActive(true);
    // Looked up after Configure, so the rectangle compared is that of the newly built atlas.
    const auto* chosen = loader->atlasLogic()->cardAtlas.Item(art.backs[1]->resourceName);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(Raw("Back").UvRect(), chosen->spriteRect);

    // A card the atlas lacks leaves the element as it was.
    auto* face = Element("Face")->Find<KVTRawImageCardAsset>();
    // A copy, taken while the king is still shown, to compare with after the failed lookup.
    const Engine::Rect before = Raw("Face").UvRect();
    // No sprite belongs to this rank, so the lookup on enabling finds nothing.
    face->rank = KVT::Card::KVTCardRank::None;
    // Changing the rank alone is not relied on to refresh the image; switching the component off
    // and on makes it read the atlas again.
    face->SetEnabled(false);
    face->SetEnabled(true);
    EXPECT_EQ(Raw("Face").GetTexture(), nullptr);  // cleared when disabled, not set again
    // Disabling clears the texture but leaves the UV rectangle, and the failed lookup does not
    // touch it either.
    EXPECT_EQ(Raw("Face").UvRect(), before);
}
