// An element's scenery dressed through its group: the same element index
// always wears the same pictures, a masked index stays bare, one primary
// comes with its secondaries, a frozen group keeps what it shows, and the
// pictures come from their holder type's list.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "events/sagamap/layout/KVTSagaMapImageHolder.h"
#include "foundations/util/KVTRandom.h"

namespace KVT::SagaMap {
namespace {

using Type = SagaMapImageHolderType;

// Holders 0-2 primary (A, B, C); 0 brings 3 (D) always and 4 (E) on a toss.
KVTSagaMapImageHolderGroupLogic Group(std::vector<bool> mask = {}) {
    auto config = std::make_shared<KVTSagaMapImageHolderConfiguration>();
    config->emptySpaceMask = std::move(mask);
    for (int t = 0; t < 8; ++t) {
        auto& list = config->SpritesOf(static_cast<Type>(t));
        for (int i = 0; i < 3; ++i) list.push_back(std::string(1, 'a' + t) + std::to_string(i));
    }
    KVTSagaMapImageHolderGroupLogic g;
    g.config = config;
    for (Type t : {Type::A, Type::B, Type::C, Type::D, Type::E}) {
        g.holders.push_back(std::make_unique<KVTSagaMapImageHolder>());
        g.holders.back()->holderType = t;
    }
    g.holders[0]->secondaryImageHoldersRequired = {g.holders[3].get()};
    g.holders[0]->secondaryImageHoldersRandomized = {g.holders[4].get()};
    g.imageHolderDefinitions.push_back(
        {{g.holders[0].get(), g.holders[1].get(), g.holders[2].get()}, 1, 1, false});
    return g;
}

// What each holder shows: its picture, or "-" while hidden.
std::vector<std::string> Shown(const KVTSagaMapImageHolderGroupLogic& g) {
    std::vector<std::string> shown;
    for (const auto& h : g.holders) shown.push_back(h->visible ? h->sprite : "-");
    return shown;
}

TEST(ImageHolderTest, AnElementIndexAlwaysWearsTheSamePicturesOfItsHoldersTypes) {
    auto g = Group();
    g.imageHolderDefinitions.push_back(
        {{g.holders[0].get(), g.holders[1].get(), g.holders[2].get()}, 2, 3, true});
    for (int element = 0; element < 20; ++element) {
        g.Randomize(element);
        const auto first = Shown(g);
        g.Randomize(element + 1);
        g.Randomize(element);
        EXPECT_EQ(Shown(g), first) << element;
        for (const auto& h : g.holders)
            if (h->visible) {
                EXPECT_EQ(h->sprite[0], 'a' + static_cast<int>(h->holderType)) << element;
            }
    }
}

TEST(ImageHolderTest, TheSceneryIsDrawnFromOurOwnGeneratorInTheDressingsOrder) {
    // Any standard library gives these pictures: the draws, one generator
    // seeded with the element index, in the order the dressing goes.
    auto g = Group();
    for (int element = 0; element < 20; ++element) {
        Common::KVTRandom r(element);
        std::vector<std::string> expected(5, "-");
        r.Next(1);  // the one definition
        const int primary = r.Next(3);
        expected[static_cast<std::size_t>(primary)] =
            std::string(1, static_cast<char>('a' + primary)) + std::to_string(r.Next(3));
        if (primary == 0) {
            expected[3] = "d" + std::to_string(r.Next(3));
            if (r.Next(2) == 1) expected[4] = "e" + std::to_string(r.Next(3));
        }
        g.Randomize(element);
        EXPECT_EQ(Shown(g), expected) << element;
    }
}

TEST(ImageHolderTest, OnePrimaryWithItsSecondariesOrABareMaskedElement) {
    auto g = Group({false, true});
    for (int element = 0; element < 10; ++element) {
        g.Randomize(element);
        int primaries = 0;
        for (int id = 0; id < 3; ++id) primaries += g.holders[id]->visible;
        if (element % 2 == 1) {
            EXPECT_EQ(Shown(g), std::vector<std::string>(5, "-")) << element;
            continue;
        }
        EXPECT_EQ(primaries, 1) << element;
        // Holder 0's required secondary comes with it, and only with it.
        EXPECT_EQ(g.holders[0]->visible, g.holders[3]->visible) << element;
        if (!g.holders[0]->visible) {
            EXPECT_FALSE(g.holders[4]->visible) << element;
        }
    }
    // A frozen group keeps what it shows.
    g.Randomize(0);
    const auto shown = Shown(g);
    g.doNotRandomize = true;
    g.Randomize(1);
    EXPECT_EQ(Shown(g), shown);
}

TEST(ImageHolderTest, PicturesComeFromTheTypesListAndATypeOutsideTheListsThrows) {
    KVTSagaMapImageHolderConfiguration config;
    config.c_Sprites = {"c0", "c1"};
    KVTSagaMapSceneryRandom random(7);
    for (int i = 0; i < 10; ++i) {
        const auto sprite = config.GetRandomSprite(Type::C, random);
        EXPECT_TRUE(sprite == "c0" || sprite == "c1") << sprite;
    }
    // A type without pictures shows none.
    EXPECT_EQ(config.GetRandomSprite(Type::H, random), "");
    try {
        config.GetRandomSprite(static_cast<Type>(8), random);
        ADD_FAILURE() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "holderType");
    }
}

}  // namespace
}  // namespace KVT::SagaMap
