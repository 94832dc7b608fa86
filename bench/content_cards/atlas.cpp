// Card atlas at 2x: built from the art (load, pack, encode and save), packed
// for two decks with jokers, and loaded back from its cache.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "content/cards/KVTCardAtlasLoader.h"
#include "content/cards/KVTStandardCardArt.h"
#include "engine/render/Texture.h"

namespace fs = std::filesystem;
using namespace KVT::Common;

namespace {

// Times three ways to get a card atlas: the loader's build from art, the bare packing of textures
// already in memory, and a load from the cache file. Fixture gives the loader a temporary cache
// folder and one face, back and shadow to configure. The packing benchmark works without it and
// calls KVTAtlas directly.
const fs::path kArt = RUMMY_CARD_ART_SOURCE_DIR;

struct Fixture {
    // The process id in the name keeps benchmark processes that run side by side out of each
    // other's cache. The member stands before loader because members are initialised in order and
    // loader takes this path.
    fs::path cache = fs::temp_directory_path() / ("bench-atlas-" + std::to_string(::getpid()));
    KVTStandardCardArt art = KVTStandardCardArt::Make();
    KVTCardAtlasLoader loader{{kArt, cache, "1.0", {}, {}}};
    Fixture() {
        fs::create_directories(cache);
        loader.Init({102, 152}, {102, 152});
    }
    // Removes the folder with all it holds, so no cache file is left for a later run.
    ~Fixture() { fs::remove_all(cache); }
    void Configure() {
        loader.Configure(art.faces[0].get(), art.backs[0].get(), art.shadows[0].get());
    }
};

void BM_BuildAtlasFromArt2x(benchmark::State& state) {
    Fixture f;
    if (!fs::is_directory(kArt / "2x" / "faces_classic")) {
        state.SkipWithError("no card art: build the card_art_assets target");
        return;
    }
    for (auto _ : state) f.Configure();
    const auto& atlas = f.loader.atlasLogic()->cardAtlas;
    state.counters["sprites"] = static_cast<double>(atlas.Count());
    state.counters["width"] = atlas.atlasTexture->Width();
    state.counters["height"] = atlas.atlasTexture->Height();
}
BENCHMARK(BM_BuildAtlasFromArt2x)->Unit(benchmark::kMillisecond);

void BM_PackTwoDecksWithJokers2x(benchmark::State& state) {
    std::vector<std::shared_ptr<Engine::Texture>> textures;
    // The check must come before the loop below, since iterating a missing folder throws.
    if (!fs::is_directory(kArt / "2x" / "faces_classic")) {
        state.SkipWithError("no card art: build the card_art_assets target");
        return;
    }
    for (int deck = 0; deck < 2; ++deck)
        for (const auto& e : fs::directory_iterator(kArt / "2x" / "faces_classic")) {
            auto t = Engine::Texture::LoadFile(e.path());
            // Both decks load the same files, so the deck number goes in front of the name to keep
            // the two copies apart: a file named x gives 0x and 1x.
            t->SetName(std::to_string(deck) + e.path().stem().string());
            textures.push_back(std::move(t));
        }
    textures.push_back(Engine::Texture::LoadFile(kArt / "2x" / "back_blue" / "back_blue.png"));
    textures.push_back(Engine::Texture::LoadFile(kArt / "2x" / "shadow_soft" / "shadow_soft.png"));
    for (auto _ : state) {
        // A new atlas for each pass makes every run pack from nothing. The textures were loaded
        // before the loop, so file reading is not measured.
        KVTAtlas atlas;
        atlas.RegenerateAtlas(textures);
        benchmark::DoNotOptimize(atlas.atlasTexture->Pixels().data());
    }
    state.counters["textures"] = static_cast<double>(textures.size());
    // The atlases of the loop are gone by now, so one more is packed, untimed, to report its size.
    KVTAtlas atlas;
    atlas.RegenerateAtlas(textures);
    state.counters["width"] = atlas.atlasTexture->Width();
    state.counters["height"] = atlas.atlasTexture->Height();
}
BENCHMARK(BM_PackTwoDecksWithJokers2x)->Unit(benchmark::kMillisecond);

void BM_LoadAtlasFromCache2x(benchmark::State& state) {
    Fixture f;
    // Builds the atlas once before timing, which leaves the cache file that the loop reads.
    f.Configure();
    auto* logic = f.loader.atlasLogic();
    // Each load is given the validation string of the atlas just built, copied here so the loop
    // does not depend on the loader's own.
    const std::string code = logic->cardAtlas.validationString;
    for (auto _ : state) {
        KVTAtlas atlas;
        if (!atlas.LoadFromFile(logic->FileFor(KVTCardAtlasLoaderLogic::sharedAtlasOrientation),
                                code, false))
            state.SkipWithError("cache did not load");
        benchmark::DoNotOptimize(atlas.atlasTexture.get());
    }
}
BENCHMARK(BM_LoadAtlasFromCache2x)->Unit(benchmark::kMillisecond);

}  // namespace
