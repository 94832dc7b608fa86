// Composed avatars: the JSON text form, the version-1 hat migration, the
// random fillers, the component hash and the CPU renderer.
#include <gtest/gtest.h>

#include <deque>

#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "engine/render/Texture.h"
#include "player/avatars/TBXOnlineAvatarRenderer.h"

namespace {

using namespace TBX::Avatars;

template <typename T>
std::shared_ptr<T> Def(int id, int order, bool active = true, bool isDefault = false) {
    auto d = std::make_shared<T>();
    d->_uniqueId = id;
    d->_displayOrder = order;
    d->_isActive = active;
    d->_isDefault = isDefault;
    d->assetBundleName = "avatars";
    d->resourceName = "r" + std::to_string(id);
    return d;
}

struct Catalogue : ::testing::Test {
    TBXOnlineAvatarDefinitions c;
    void SetUp() override {
        auto hat21 = Def<AvatarHat>(21, 1);
        hat21->pairedOverlayForMigration = 7;
        auto hat22 = Def<AvatarHat>(22, 0);
        hat22->pairedOverlayForMigration = -1;
        hat22->_isPremiumOption = true;
        auto red = Def<AvatarHairColor>(4, 0);
        red->color = Engine::Color(1, 0, 0, 1);
        c.SetDefinitions({Def<AvatarBase>(3, 1, true, true), Def<AvatarBase>(5, 0)},
                         {Def<AvatarHairstyle>(12, 0, true, true), Def<AvatarHairstyle>(13, 1),
                          Def<AvatarHairstyle>(14, 2, false)},
                         {red}, {Def<AvatarOverlay>(7, 0)}, {hat21, hat22});
    }
};

TEST_F(Catalogue, TextFormWritesSetMembersInOrder) {
    TBXOnlineAvatarData a;
    EXPECT_EQ(a.ToString(), R"({"vers":2})");
    a.hatId = 21;
    EXPECT_EQ(a.ToString(), R"({"vers":2,"hat":21})");
    a = TBXOnlineAvatarData::AvatarDataFromString(
        R"({"vers":2,"base":3,"hair":12,"hairc":4,"overlay":7})", &c);
    EXPECT_EQ(a.ToString(), R"({"vers":2,"base":3,"hair":12,"hairc":4,"overlay":7})");
    EXPECT_TRUE(a.IsValid(c));
}

TEST_F(Catalogue, ParsingMigratesVersionOneHatsAndRefusesBadMembers) {
    struct Case {
        const char* text;
        int hat;
        bool valid;
    };
    for (const Case& k : {
             Case{R"({"base":3,"hair":12,"hairc":4,"overlay":7})", 21, true},
             Case{R"({"vers":1,"base":3,"hair":12,"hairc":4,"overlay":7,"hat":-1})", 21, true},
             Case{R"({"vers":2,"base":3,"hair":12,"hairc":4,"overlay":7})", -1, true},
             Case{R"({"vers":1,"base":3,"hair":12,"hairc":4,"overlay":7,"hat":22})", 22, true},
             Case{R"({"vers":1,"base":3,"hair":12,"hairc":4})", 22, false},  // no overlay
             Case{R"({"vers":2,"base":3.0,"hair":12,"hairc":4,"overlay":7})", -1, false},
             Case{R"({"vers":2,"base":3,"hair":12,"hairc":4,"overlay":7,"hat":99})", 99, false},
             Case{R"([1,2])", -1, false},
             Case{"not json", -1, false},
             Case{"", -1, false},
         }) {
        SCOPED_TRACE(k.text);
        const auto a = TBXOnlineAvatarData::AvatarDataFromString(k.text, &c);
        EXPECT_EQ(a.hatId, k.hat);
        EXPECT_EQ(a.IsValid(c), k.valid);
    }
    // 64-bit integers keep their low 32 bits.
    EXPECT_EQ(TBXOnlineAvatarData::AvatarDataFromString(R"({"base":4294967299})", nullptr).baseId,
              3);
}

TEST_F(Catalogue, DefinitionsFollowTheirIdsAndTheHashSeparatesComponents) {
    TBXOnlineAvatarData a;
    a.baseId = 3;
    a.hairstyleId = 12;
    EXPECT_EQ(a.GetHashFromComponentDefinitions(), "-1_-1_-1_-1_-1");  // not resolved yet
    a.ResolveDefinitions(c);
    EXPECT_EQ(a.GetHashFromComponentDefinitions(), "3_12_-1_-1_-1");
    a.baseId = 5;  // the cached base no longer matches
    EXPECT_EQ(a.baseDefinition(), nullptr);
    TBXOnlineAvatarData b;
    b.baseId = 5;
    b.hairstyleId = 12;
    EXPECT_TRUE(a.DoIdsMatch(&b));
    EXPECT_FALSE(a.DoIdsMatch(nullptr));
    // Without a separator, 1|23 and 12|3 would share a text.
    TBXOnlineAvatarData x, y;
    auto d1 = Def<AvatarBase>(1, 0), d12 = Def<AvatarBase>(12, 0);
    auto h23 = Def<AvatarHairstyle>(23, 0), h3 = Def<AvatarHairstyle>(3, 0);
    x.SetBaseDefinition(d1);
    x.SetHairstyleDefinition(h23);
    y.SetBaseDefinition(d12);
    y.SetHairstyleDefinition(h3);
    EXPECT_NE(x.GetHashFromComponentDefinitions(), y.GetHashFromComponentDefinitions());
}

TEST_F(Catalogue, FillersPreferDefaultsAndAvoidTakenIds) {
    std::deque<int> draws;
    std::vector<std::pair<int, int>> asked;
    const TBXRandomRange random = [&](int lo, int hi) {
        asked.emplace_back(lo, hi);
        if (draws.empty()) return lo;
        const int v = draws.front();
        draws.pop_front();
        return v;
    };
    TBXOnlineAvatarData a;
    a.RandomizeUnsetComponentIds(c, random, true, nullptr, false);
    EXPECT_EQ(a.baseId, 3);        // the default base
    EXPECT_EQ(a.hairstyleId, 13);  // the only active non-default hairstyle
    EXPECT_EQ(a.hatId, -1);        // hats only on request

    // Every non-default hairstyle is taken: plain pick among the active ones.
    std::vector<TBXOnlineAvatarData> avoid(1);
    avoid[0].hairstyleId = 13;
    TBXOnlineAvatarData b;
    draws = {1};
    asked.clear();
    b.RandomizeUnsetComponentIds(c, random, true, &avoid, true);
    EXPECT_EQ(asked.front(), std::make_pair(0, 2));
    EXPECT_EQ(b.hairstyleId, 13);
    EXPECT_EQ(b.hatId, 22);  // first active hat by display order

    // A computer player's hat: r1 = 24 takes the special opponent's hat.
    TBXSpecialOpponentHats special{77, {}};
    TBXOnlineAvatarData bot;
    draws = {0, 0, 0, 24};  // hairstyle, colour, overlay, r1
    bot.GenerateRandomizedAvatarWithRecentSpecialOpponents(c, random, &special);
    EXPECT_EQ(bot.hatId, 77);
    TBXOnlineAvatarData bot2;
    draws = {0, 0, 0, 25, 32};  // r1 = 25 goes on; r2 = 32 takes the premium hat
    bot2.GenerateRandomizedAvatarWithRecentSpecialOpponents(c, random, &special);
    EXPECT_EQ(bot2.hatId, 22);
}

// The second hat draw takes the hats whose resource definition is marked
// premium: here the later of two hats, so the plain pick would differ.
TEST(HatDraw, AHatMarkedPremiumThroughItsResourceDefinitionIsTheSecondDrawsPick) {
    auto plain = Def<AvatarHat>(31, 0);
    auto crown = Def<AvatarHat>(32, 1);
    KVT::Assets::KVTResourceDefinition& asResource = *crown;
    asResource._isPremiumOption = true;
    TBXOnlineAvatarDefinitions c;
    c.SetDefinitions({Def<AvatarBase>(3, 0, true, true)}, {Def<AvatarHairstyle>(12, 0)},
                     {Def<AvatarHairColor>(4, 0)}, {Def<AvatarOverlay>(7, 0)}, {plain, crown});
    std::deque<int> draws;
    const TBXRandomRange random = [&](int lo, int) {
        if (draws.empty()) return lo;
        const int v = draws.front();
        draws.pop_front();
        return v;
    };
    struct Case {
        int r2;
        int hat;
    };
    for (const Case k : {Case{32, 32}, Case{33, 31}}) {
        SCOPED_TRACE(k.r2);
        draws = {0, 0, 0, 25, k.r2};  // hairstyle, colour, overlay, r1, r2
        TBXOnlineAvatarData bot;
        bot.GenerateRandomizedAvatarWithRecentSpecialOpponents(c, random, nullptr);
        EXPECT_EQ(bot.hatId, k.hat);
    }
}

std::shared_ptr<Engine::Texture> Solid(int w, int h, Engine::Color32 c) {
    auto t = std::make_shared<Engine::Texture>(w, h);
    t->Fill(c);
    return t;
}

// Asked through the definition base, an avatar component names the bundle of
// the art style the card game's bundle manager uses.
TEST(AvatarComponents, TheBundleThroughTheBaseFollowsTheBundleManagersArtStyle) {
    AvatarHat hat;
    hat.assetBundleName = "avatars_classic";
    hat.modernAvatarAssetBundleName = "avatars_modern";
    const KVT::Assets::KVTResourceDefinition& base = hat;
    EXPECT_EQ(base.GetRelativeAssetBundlePath(), "avatars_classic") << "no bundle manager";
    TBX::Assets::TBXAssetBundleAssetManager assets;
    bool modern = false;
    assets.SetModernStyleSource([&] { return modern; });
    EXPECT_EQ(base.GetRelativeAssetBundlePath(), "avatars_classic");
    modern = true;
    EXPECT_EQ(base.GetRelativeAssetBundlePath(), "avatars_modern");
}

// A component copied through the definition base is a whole copy of its own
// kind: a hat keeps its preview and migration overlay, a hair colour its colour.
TEST(AvatarComponents, ACopyThroughTheBaseKeepsItsKindAndFields) {
    AvatarHat hat;
    hat.PopulateHatInfo("hat_preview", 7);
    hat.name = "Crown";
    AvatarHairColor hair;
    hair.color = Engine::Color{0.5f, 0.25f, 0.0f, 1.0f};
    const KVT::Assets::KVTResourceDefinition& hatBase = hat;
    const KVT::Assets::KVTResourceDefinition& hairBase = hair;
    const auto hatCopy = std::dynamic_pointer_cast<AvatarHat>(hatBase.Clone());
    ASSERT_NE(hatCopy, nullptr);
    EXPECT_NE(hatCopy.get(), &hat);
    EXPECT_EQ(hatCopy->name, "Crown");
    EXPECT_EQ(hatCopy->GetPreviewAssetPath(), "hat_preview");
    EXPECT_EQ(hatCopy->pairedOverlayForMigration, 7);
    const auto hairCopy = std::dynamic_pointer_cast<AvatarHairColor>(hairBase.Clone());
    ASSERT_NE(hairCopy, nullptr);
    EXPECT_FLOAT_EQ(hairCopy->color.g, 0.25f);
    const AvatarBase base;
    const AvatarHairstyle hairstyle;
    const AvatarOverlay overlay;
    EXPECT_NE(std::dynamic_pointer_cast<AvatarBase>(base.Clone()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<AvatarHairstyle>(hairstyle.Clone()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<AvatarOverlay>(overlay.Clone()), nullptr);
}

TEST_F(Catalogue, RendererLayersTintsAndKeepsThePicture) {
    int loads = 0;
    std::map<std::string, std::shared_ptr<Engine::Texture>> art = {
        {"r3", Solid(4, 4, {0, 0, 255, 255})},
        {"r5", Solid(8, 2, {0, 255, 0, 255})},
        {"r12", Solid(2, 2, {200, 200, 200, 128})},
    };
    TBXOnlineAvatarRenderer r([&](const std::string&, const std::string& name) {
        ++loads;
        auto it = art.find(name);
        return it == art.end() ? nullptr : it->second;
    });
    EXPECT_EQ(r.RenderAvatarIfNeeded(true), nullptr);  // no base yet
    TBXOnlineAvatarData a = TBXOnlineAvatarData::AvatarDataFromString(
        R"({"vers":2,"base":3,"hair":12,"overlay":7})", &c);
    a.ResolveDefinitions(c);
    r.SetComponentsFromAvatarData(a);
    auto pic = r.RenderAvatarIfNeeded(false);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->Width(), 4);
    // Half-transparent hair without a hair colour darkens the blue base.
    const auto p = pic->GetPixel(1, 1);
    EXPECT_EQ(p.r, 0);
    EXPECT_NEAR(p.b, 127, 1);
    EXPECT_EQ(p.a, 255);
    EXPECT_EQ(r.RenderAvatarIfNeeded(false), pic);
    EXPECT_EQ(r.drawCount(), 1);
    r.RenderAvatarIfNeeded(true);
    r.RenderAvatarIfNeeded(true);
    EXPECT_EQ(r.drawCount(), 3);

    // Red hair, then another base size recreates the kept picture.
    a.hairColorId = 4;
    a.ResolveDefinitions(c);
    r.SetComponentsFromAvatarData(a);
    EXPECT_NEAR(r.RenderAvatarIfNeeded(false)->GetPixel(1, 1).r, 100, 1);
    const int loadsBefore = loads;
    r.SetBase(c.GetBases(false)[0]);  // base 5, 8 by 2
    EXPECT_EQ(r.RenderAvatarIfNeeded(false)->Width(), 8);
    r.SetBase(c.GetBases(false)[0]);
    EXPECT_EQ(loads, loadsBefore + 1);  // the same base loads once
}

}  // namespace
