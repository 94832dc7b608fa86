// A label whose text changes every frame (a counter): set the text, lay it
// out and build its quads. Glyphs are cached after the first frames, so the
// steady state reports the cost of layout and mesh building, and the heap
// allocations per frame, which must be zero.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextSpriteAssets.h"

namespace {

using namespace Engine::Text;

// Writes prefix + counter + suffix into a fixed buffer, as a label fed from a
// reusable buffer would.
std::string_view CounterText(char (&buffer)[128], std::string_view prefix, long value,
                             std::string_view suffix) {
    char* p = buffer;
    std::memcpy(p, prefix.data(), prefix.size());
    p += prefix.size();
    p = std::to_chars(p, buffer + 100, value).ptr;
    std::memcpy(p, suffix.data(), suffix.size());
    p += suffix.size();
    return {buffer, static_cast<std::size_t>(p - buffer)};
}

void RunLabel(benchmark::State& state, TextSettings settings, std::string_view prefix,
              std::string_view suffix, Engine::Rect rect) {
    FontLibrary library;
    Font* font = library.AddDefaultFont();
    if (!font) {
        state.SkipWithError("DejaVu Sans is not installed");
        return;
    }
    TextSpriteAssets sprites;
    sprites.Add("Suits",
                Engine::Sprite(std::make_shared<Engine::Texture>(32, 32, "suits"),
                               Engine::Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100, {}, "Hearts"));
    settings.font = font;
    settings.sprites = &sprites;
    settings.spriteAsset = "Suits";
    TextLayout layout;
    TextMesh mesh;
    char buffer[128];
    long counter = 0;
    // Warm up: every digit rasterised, every buffer at its size.
    for (int i = 0; i < 200; ++i) {
        layout.Layout(settings, CounterText(buffer, prefix, counter++ * 7919, suffix), rect);
        layout.BuildMesh(mesh, 2.0f);
    }
    const long before = Bench::g_allocations.load();
    for (auto _ : state) {
        layout.Layout(settings, CounterText(buffer, prefix, counter++, suffix), rect);
        layout.BuildMesh(mesh, 2.0f);
        benchmark::DoNotOptimize(mesh.positions.data());
    }
    const long allocations = Bench::g_allocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocations) / double(state.iterations()));
    state.counters["quads"] = benchmark::Counter(double(mesh.QuadCount()));
}

void BM_CounterLabel(benchmark::State& state) {
    TextSettings settings;
    settings.fontSize = 36;
    RunLabel(state, settings, "Score: ", "", Engine::Rect(0, 0, 400, 60));
}
BENCHMARK(BM_CounterLabel);

void BM_CounterLabelAutoSize(benchmark::State& state) {
    TextSettings settings;
    settings.autoSize = true;
    settings.minFontSize = 10;
    settings.maxFontSize = 72;
    settings.horizontal = HorizontalAlignment::Center;
    settings.vertical = VerticalAlignment::Middle;
    RunLabel(state, settings, "Time left ", " seconds", Engine::Rect(0, 0, 240, 60));
}
BENCHMARK(BM_CounterLabelAutoSize);

void BM_CounterLabelRichText(benchmark::State& state) {
    TextSettings settings;
    settings.fontSize = 30;
    settings.wrap = true;
    RunLabel(state, settings, "<b>Next deal</b> in <color=#34D82B>",
             "</color> <sprite name=\"Hearts\" color=#FF0016> <u>today</u>",
             Engine::Rect(0, 0, 300, 100));
}
BENCHMARK(BM_CounterLabelRichText);

}  // namespace
