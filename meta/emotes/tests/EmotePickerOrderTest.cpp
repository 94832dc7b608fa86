// The emote picker's header and order: the header numbers the slots of every
// emote page, the export fills the emote manager's page shape, and a header
// that does not match the pages leaves the equipped emotes as they are. The
// grid keeps the catalogue's order among emotes of one display order. The
// tap rules: a second tap on the selected tile deselects it, two grid tiles
// never interact, and a header slot with a grid emote starts a swap.
#include <gtest/gtest.h>

#include <memory>

#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "engine/core/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "meta/emotes/TBXCustomizeEmotePickerElements.h"
#include "meta/emotes/TBXEmoteCustomizationDefinition.h"
#include "meta/emotes/TBXMetaEmotesTypes.h"
#include "player/avatars/TBXCustomizationOptions.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/emotes/tests/EmoteDefinitionForTests.h"

namespace {

using TBX::Customization::TBXCustomizeEmotePickerElements;
using TBX::Customization::TBXCustomizeItem;
using TBX::Emotes::TBXEmoteButtonConfig;
using TBX::Emotes::TBXEmoteConfiguration;
using Pages = TBXCustomizeEmotePickerElements::EquippedEmotes;

// The overrides give fixed answers, so the tests do not depend on a running game: the equip menu
// is supported, the local user is 0 and there are two players.
class Emotes : public TBX::Emotes::TBXEmoteManager {
public:
    using TBXEmoteManager::TBXEmoteManager;
    bool SupportsEquippedEmoteMenu() const override { return true; }
    int GetAppUserIndex() const override { return 0; }
    int GetCurrentNumberOfPlayers() const override { return 2; }
};

using TBX::Emotes::Testing::EmoteDef;

// Seven emotes for five slots: 1000 to 1004 fill pages of three and two, which leaves 1005 and
// 1006 unequipped for the fixture's grid tiles. The uneven pages make a wrong split visible in the
// export.
std::shared_ptr<TBXEmoteConfiguration> Configuration() {
    auto c = std::make_shared<TBXEmoteConfiguration>();
    for (std::int32_t id : {1000, 1001, 1002, 1003, 1004, 1005, 1006})
        c->definitions.push_back(EmoteDef(id, "emote" + std::to_string(id)));
    TBX::Emotes::TBXEmoteButtonPage first, second;
    first.buttonConfigs = {{1000}, {1001}, {1002}};
    second.buttonConfigs = {{1003}, {1004}};
    c->pages = {first, second};
    return c;
}

// Flattens the pages in order, so {1000, 1001, 1002} and {1003, 1004} become one list of five.
// Page boundaries are lost here, so a test of the page shape has to check the page sizes as well.
std::vector<std::int32_t> Ids(const Pages& pages) {
    std::vector<std::int32_t> ids;
    for (const auto& page : pages)
        for (const TBXEmoteButtonConfig& slot : page) ids.push_back(slot.id);
    return ids;
}

// Builds a small picker by hand instead of from a layout template: a root with the picker
// elements, a header grid, a tile prefab and two loose grid tiles. The world and the emote manager
// are members with initializers, so both exist before the constructor body uses them.
struct Fixture {
    Fixture() {
        Engine::UI::RegisterUiTypes(world);
        TBX::Customization::RegisterMetaEmotesTypes(world);
        // The tests rely on an empty assignment equipping the configuration's own pages: they find
        // 1000 to 1004 in the slots afterwards.
        emotes.AssignEquippedEmotes({});
        Engine::Object& root = world.CreateObject("Picker");
        root.Add<Engine::UI::RectTransform>();
        Engine::Object& header = Child("Header", root);
        header.Add<Engine::UI::RectTransform>();
        auto& grid = header.Add<Engine::UI::GridLayoutGroup>();
        Engine::Object& prefab = Child("Tile", root);
        prefab.Add<Engine::UI::RectTransform>();
        auto& tile = prefab.Add<TBXCustomizeItem>();
        // The prefab is the pattern for header tiles and not a slot itself, so it stays inactive
        // under the root.
        prefab.SetActive(false);
        elements = &root.Add<TBXCustomizeEmotePickerElements>();
        elements->headerOptionsLayout = Engine::Handle<Engine::UI::GridLayoutGroup>(&grid);
        elements->emoteOptionPrefab = Engine::Handle<TBXCustomizeItem>(&tile);
        // Neither tile gets isHeaderElement set, which is what makes them grid tiles. They are not
        // put into inventoryElements; the tests hand them to the tap handler directly.
        for (auto* t : {&gridA, &gridB}) {
            Engine::Object& o = Child("Grid", root);
            o.Add<Engine::UI::RectTransform>();
            *t = &o.Add<TBXCustomizeItem>();
        }
        // The lookup result is dereferenced at once, so the id must be one that Configuration()
        // defines. No header slot holds 1005 or 1006 at the start, so neither grid tile matches a
        // slot by emote.
        gridA->_model = std::make_shared<TBX::Customization::TBXEmoteCustomizationDefinition>(
            std::make_shared<const TBX::Emotes::TBXEmoteDefinition>(
                *emotes.FindEmoteDefinitionById(1005)));
        gridB->_model = std::make_shared<TBX::Customization::TBXEmoteCustomizationDefinition>(
            std::make_shared<const TBX::Emotes::TBXEmoteDefinition>(
                *emotes.FindEmoteDefinitionById(1006)));
        // The callback captures this, so the fixture must stay where it was built and must not be
        // copied or moved.
        elements->onDeselectFirstItem = [this] { ++deselections; };
    }
    Engine::Object& Child(const char* name, Engine::Object& parent) {
        Engine::Object& o = world.CreateObject(name);
        o.SetParent(&parent, false);
        return o;
    }
    // at() throws when the slot is missing, so a header shorter than expected fails the test
    // instead of reading past the end.
    TBXCustomizeItem& Header(std::size_t i) { return *elements->headerElements.at(i).Get(); }

    Engine::World world;
    Emotes emotes{Configuration()};
    TBXCustomizeEmotePickerElements* elements = nullptr;
    TBXCustomizeItem* gridA = nullptr;
    TBXCustomizeItem* gridB = nullptr;
    int deselections = 0;
};

TEST(EmotePickerOrder, TheHeaderNumbersEverySlotAndTheExportKeepsThePageShape) {
    Fixture f;
    f.elements->CreateHeader(f.emotes.equippedEmotes);
    // An ASSERT, because the loop below indexes five tiles and must not run on a shorter header.
    ASSERT_EQ(f.elements->headerElements.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(f.Header(i).isHeaderElement);
        // Positions start at 1 and run on across the pages: index 3, the first slot of the second
        // page, has number 4.
        EXPECT_EQ(f.Header(i).positionNumber, static_cast<int>(i) + 1);
    }
    // Nothing was edited, so the export has to give the same ids back, cut into pages of three and
    // two again.
    const Pages exported = f.elements->ExportPendingEquippedEmotes();
    ASSERT_EQ(exported.size(), 2u);
    EXPECT_EQ(exported[0].size(), 3u);
    EXPECT_EQ(exported[1].size(), 2u);
    EXPECT_EQ(Ids(exported), (std::vector<std::int32_t>{1000, 1001, 1002, 1003, 1004}));
    for (const auto& page : exported)
        for (const auto& slot : page) EXPECT_EQ(slot.goToNextPageIndex, -1);
}

TEST(EmotePickerOrder, AHeaderThatDoesNotMatchThePagesExportsTheCurrentEmotes) {
    const std::vector<std::int32_t> current = {1000, 1001, 1002, 1003, 1004};
    struct Case {
        const char* what;
        Pages header;
    };
    // The pages need 3 + 2 = 5 slots. The first header brings 2 and the second 6. The third brings
    // 5, but 9999 is not among the definitions, so that header ends up with none. Each list starts
    // with 1006, so an export that used it would differ from the current order.
    const Case cases[] = {
        {"too few slots", {{{1006}, {1005}}}},
        {"too many slots", {{{1006}, {1005}, {1004}}, {{1003}, {1002}, {1001}}}},
        {"an unknown emote empties the header", {{{1006}, {9999}, {1004}}, {{1003}, {1002}}}},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each row, so that no header is built on top of the one before.
        Fixture f;
        f.elements->CreateHeader(c.header);
        EXPECT_EQ(Ids(f.elements->ExportPendingEquippedEmotes()), current) << c.what;
    }
}

TEST(EmotePickerOrder, TapsSelectDeselectAndLeaveTwoGridTilesAlone) {
    Fixture f;
    f.elements->CreateHeader(f.emotes.equippedEmotes);
    // Two grid tiles never interact: the first stays selected.
    f.elements->OnCustomizationTileTapped(*f.gridA, true);
    EXPECT_EQ(f.elements->lastSelectedItem.Get(), f.gridA);
    // The tap on the second grid tile must be ignored altogether: it neither takes over the
    // selection nor starts a swap.
    f.elements->OnCustomizationTileTapped(*f.gridB, true);
    EXPECT_EQ(f.elements->lastSelectedItem.Get(), f.gridA);
    EXPECT_FALSE(f.elements->isPlayingSwapAnimation);
    // The same tile again deselects it.
    f.elements->OnCustomizationTileTapped(*f.gridA, true);
    EXPECT_EQ(f.elements->lastSelectedItem.Get(), nullptr);
    // Exactly one deselection so far, so the ignored tap on gridB must not have counted as one.
    EXPECT_EQ(f.deselections, 1);
    // A tile showing the same emote counts as the same.
    f.elements->OnCustomizationTileTapped(f.Header(0), true);
    // Now gridB and header slot 0 share one model, though they are different tiles. If the handler
    // compared tiles instead of emotes, this header and grid pair would start a swap and the count
    // would stay at 1.
    f.gridB->_model = f.Header(0).Model();
    f.elements->OnCustomizationTileTapped(*f.gridB, true);
    EXPECT_EQ(f.elements->lastSelectedItem.Get(), nullptr);
    EXPECT_EQ(f.deselections, 2);
}

// Tiles without pictures start no tween: the swap still happens and ends,
// and the next taps select again.
TEST(EmotePickerOrder, ASwapWhoseTilesStartNoTweenStillEnds) {
    Fixture f;
    f.elements->CreateHeader(f.emotes.equippedEmotes);
    f.elements->OnCustomizationTileTapped(f.Header(0), true);
    // The test never advances the picker, so the swap has to begin and finish inside this second
    // tap.
    f.elements->OnCustomizationTileTapped(*f.gridA, true);
    EXPECT_FALSE(f.elements->isPlayingSwapAnimation) << "the picker stays locked";
    // The slot takes over the grid tile's emote while the tile keeps it: both show 1005 now, and
    // the export begins with 1005 in place of 1000.
    EXPECT_EQ(f.Header(0).Model()->UniqueId(), f.gridA->Model()->UniqueId());
    EXPECT_EQ(Ids(f.elements->ExportPendingEquippedEmotes()).front(), 1005);
    // The end of the swap must clear the selection; with a tile still selected, the next tap would
    // be paired with it instead of selecting slot 1.
    EXPECT_EQ(f.elements->lastSelectedItem.Get(), nullptr);
    f.elements->OnCustomizationTileTapped(f.Header(1), true);
    EXPECT_EQ(f.elements->lastSelectedItem.Get(), &f.Header(1));
}

TEST(EmotePickerOrder, TheGridKeepsTheCatalogueOrderAmongEmotesOfOneDisplayOrder) {
    // More emotes than a sort handles by insertion, all of display order 0
    // but one placed first.
    Fixture f;
    TBX::Common::TBXCustomizationOptions options;
    std::vector<std::int32_t> expected;
    // Insertion keeps equal elements in order, so a short list could pass even with an unstable
    // sort. These 31 emotes are enough to reveal one.
    for (std::int32_t id = 2000; id < 2031; ++id) {
        TBX::Emotes::TBXEmoteDefinition d = EmoteDef(id, "emote" + std::to_string(id));
        // The last emote of the catalogue sorts first, so the input is not already in its final
        // order: the grid must show 2030, then 2000 to 2029.
        if (id == 2030) d._displayOrder = -1;
        options.emotes.push_back(std::make_shared<TBX::Emotes::TBXEmoteDefinition>(d));
        if (id != 2030) expected.push_back(id);
    }
    expected.insert(expected.begin(), 2030);
    // Extension is the type under which the picker lists emotes: the call fills currentOptions
    // from options.emotes.
    f.elements->LoadContentForType(TBXCustomizeEmotePickerElements::CustomizationType::Extension,
                                   &options, nullptr);
    std::vector<std::int32_t> shown;
    for (const auto& d : f.elements->currentOptions) shown.push_back(d->UniqueId());
    EXPECT_EQ(shown, expected);
}

}  // namespace

namespace {

// An emote's tile shows the emote's own picture in the current art style;
// an emote that names none shows the shared picture of its id.
TEST(EmoteTiles, ATileShowsTheEmotesOwnPictureInTheCurrentStyle) {
    TBX::Assets::TBXAssetBundleAssetManager assets;
    // The manager is not handed to the tiles, yet its style decides their bundle, so it must exist
    // with its style source set before they are built.
    assets.SetModernStyleSource([] { return true; });
    auto own = std::make_shared<TBX::Emotes::TBXEmoteDefinition>();
    // With the modern style on, the bundle is the last argument, emotes_modern, and not
    // emotes_classic; the picture name happy is used as given.
    own->PopulateInfo(1000, "Happy", 0, false, true, false, "emotes_classic", "happy",
                      "emotes_modern");
    const TBX::Customization::TBXEmoteCustomizationDefinition tile(own);
    EXPECT_EQ(tile.assetBundleName, "emotes_modern");
    EXPECT_EQ(tile.resourceName, "happy");
    auto plain = std::make_shared<TBX::Emotes::TBXEmoteDefinition>();
    // The shared picture's name is built from the id: 1001 gives emote_1001 in the emotes bundle.
    plain->PopulateInfo(1001, "Sad", 0, false, true, false, "", "", "");
    const TBX::Customization::TBXEmoteCustomizationDefinition shared(plain);
    EXPECT_EQ(shared.assetBundleName, "emotes");
    EXPECT_EQ(shared.resourceName, "emote_1001");
}

}  // namespace
