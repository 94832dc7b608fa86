// One frame of a card table under an orthographic camera at 1280x720: 50 to
// 400 textured card meshes in fanned rows, and over them a canvas of about a
// hundred UI elements (translucent bars and panels, opaque buttons and
// avatars, labels). Measured: update, transform, sort, draw-list build, and
// the software raster into an offscreen target, with the card atlas sampled
// point-wise and bilinearly (the default, and what cards drawn at another
// size than their art use). Heap allocations are counted per frame once the
// scene is warm (the goal is none). The goal: 200 cards and the UI under 4 ms
// bilinear.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/backend/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiServices.h"

namespace {

using namespace Engine;

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kCardWidth = 72, kCardHeight = 108;

// Sways its card a little each frame, so every transform changes; the sway
// repeats every kSwayFrames frames, so a frame can be drawn again exactly.
constexpr int kSwayFrames = 120;

class Sway : public Component {
public:
    float phase = 0;

protected:
    void OnStart() override { baseY_ = GetTransform().LocalPosition().y; }
    void OnFrame() override {
        Transform& t = GetTransform();
        const float time =
            static_cast<float>(GetWorld().Clock().FrameCount() % kSwayFrames) / 60.0f;
        Vector3 p = t.LocalPosition();
        p.y = baseY_ + 3.0f * std::sin(time * 2.0f + phase);
        t.SetLocalPosition(p);
    }

private:
    float baseY_ = 0;
};

// A double-sided card: front face vertices 0-3, back face 4-7, both centred,
// the back wound the other way so only the side facing the camera draws.
std::shared_ptr<Mesh> CardMesh(int index) {
    auto mesh = std::make_shared<Mesh>("card");
    const float w = kCardWidth / 2, h = kCardHeight / 2;
    mesh->SetVertices({{-w, -h, 0},
                       {-w, h, 0},
                       {w, h, 0},
                       {w, -h, 0},
                       {-w, -h, 0},
                       {-w, h, 0},
                       {w, h, 0},
                       {w, -h, 0}});
    // Faces from a 13 x 5 atlas; backs from its last cell.
    const float cw = 1.0f / 13, ch = 1.0f / 5;
    const float u = static_cast<float>(index % 13) * cw, v = static_cast<float>(index % 4) * ch;
    const float bu = 12 * cw, bv = 4 * ch;
    mesh->SetUVs(0, std::vector<Vector2>{{u, v},
                                         {u, v + ch},
                                         {u + cw, v + ch},
                                         {u + cw, v},
                                         {bu, bv},
                                         {bu, bv + ch},
                                         {bu + cw, bv + ch},
                                         {bu + cw, bv}});
    mesh->SetColors(std::vector<Color>(8, Color::White()));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6});
    return mesh;
}

WorldSettings Seeded() {
    WorldSettings s;
    s.randomSeed = 1;
    s.resourceRoot = "no-resources";
    s.filesFolder = "no-files";
    return s;
}

// The table's UI in front of the cards: bars, panels, buttons, avatars and
// labels placed from the corners of a 1280x720 canvas.
class TableUi {
public:
    TableUi(World& world, Camera& camera) {
        haveFont_ = fonts_.AddDefaultFont() != nullptr;
        services_ = UI::UiServices::Install(world);
        services_->fonts = &fonts_;
        services_->input = &input_;
        Object& root = world.CreateObject("Canvas");
        root.Add<UI::RectTransform>();
        UI::Canvas& canvas = root.Add<UI::Canvas>();
        canvas.SetWorldCamera(&camera);
        canvas.SetSortingLayer(1);
        UI::CanvasScaler& scaler = root.Add<UI::CanvasScaler>();
        scaler.SetScaleMode(UI::CanvasScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({kWidth, kHeight});

        const Color bar(0.05f, 0.08f, 0.12f, 0.85f), panel(0.1f, 0.1f, 0.15f, 0.7f);
        // Top and bottom bars across the table.
        Box(root, {0, 1}, {0, -28}, {kWidth, 56}, bar);
        Box(root, {0, 0}, {0, 48}, {kWidth, 96}, bar);
        // Three opponents' panels at the top, the player's at the bottom left:
        // a panel, an avatar, its frame, a name and a score each.
        for (int i = 0; i < 4; ++i) {
            const bool player = i == 3;
            const Vector2 anchor = player ? Vector2(0, 0) : Vector2(0.25f * (i + 1), 1);
            const Vector2 at = player ? Vector2(150, 150) : Vector2(0, -110);
            Box(root, anchor, at, {240, 96}, panel);
            Box(root, anchor, at + Vector2(-80, 0), {76, 76}, Color(0.9f, 0.8f, 0.6f, 1));
            Box(root, anchor, at + Vector2(-80, 0), {64, 64}, Color(0.3f, 0.5f, 0.8f, 1));
            Caption(root, anchor, at + Vector2(40, 18), {140, 24}, "Player " + std::to_string(i));
            Caption(root, anchor, at + Vector2(40, -14), {140, 24}, "Score 1250");
            // The cards-left badge and the turn timer (a track and its fill).
            Box(root, anchor, at + Vector2(-40, 36), {28, 28}, Color(0.8f, 0.1f, 0.1f, 1));
            Caption(root, anchor, at + Vector2(-40, 36), {28, 24}, "10");
            Box(root, anchor, at + Vector2(0, -56), {240, 10}, Color(0, 0, 0, 0.5f));
            Box(root, anchor, at + Vector2(-40, -56), {160, 10}, Color(0.3f, 0.9f, 0.4f, 1));
        }
        // A row of buttons in the bottom bar and their labels.
        for (int i = 0; i < 8; ++i) {
            const Vector2 at(-490.0f + 140.0f * static_cast<float>(i), 48);
            Box(root, {0.5f, 0}, at, {128, 52}, Color(0.2f, 0.45f, 0.25f, 1));
            Box(root, {0.5f, 0}, at + Vector2(0, 20), {120, 8}, Color(1, 1, 1, 0.25f));
            Box(root, {0.5f, 0}, at + Vector2(-44, 0), {24, 24}, Color(1, 1, 1, 0.9f));
            Caption(root, {0.5f, 0}, at, {110, 30}, "Action");
        }
        // Icons and badges in the top bar: coins, gems, settings, each with a count.
        for (int i = 0; i < 12; ++i) {
            const Vector2 at(40.0f + 100.0f * static_cast<float>(i % 6) + (i >= 6 ? 680.0f : 0.0f),
                             -28);
            Box(root, {0, 1}, at, {40, 40}, Color(0.95f, 0.75f, 0.2f, 1));
            Caption(root, {0, 1}, at + Vector2(48, 0), {60, 26}, std::to_string(100 * i + 5));
        }
        // The stock and discard places, a hint glow and the meld-score tag.
        Box(root, {0.5f, 0.5f}, {-60, 20}, {96, 132}, Color(1, 1, 1, 0.15f));
        Box(root, {0.5f, 0.5f}, {60, 20}, {96, 132}, Color(1, 1, 1, 0.15f));
        Box(root, {0.5f, 0.5f}, {0, -120}, {420, 60}, Color(1, 0.9f, 0.3f, 0.3f));
        Caption(root, {0.5f, 0.5f}, {0, -120}, {400, 40}, "Deadwood 23 - Melds 41");
        for (int i = 0; i < 5; ++i) Frame(world);  // lay out, build, warm the glyph atlas
    }

    int Elements() const { return elements_; }
    bool HaveFont() const { return haveFont_; }
    void BeginFrame() { input_.BeginFrame(); }

private:
    static void Frame(World& world) { world.RunFrame(1.0 / 60.0); }

    Object& Element(Object& parent, Vector2 anchor, Vector2 at, Vector2 size) {
        Object& o = parent.GetWorld().CreateObject("E", parent);
        auto& r = o.Add<UI::RectTransform>();
        r.SetAnchors(anchor, anchor);
        r.SetAnchoredPosition(at);
        r.SetSizeDelta(size);
        ++elements_;
        return o;
    }
    void Box(Object& parent, Vector2 anchor, Vector2 at, Vector2 size, Color colour) {
        Element(parent, anchor, at, size).Add<UI::Image>().SetColor(colour);
    }
    void Caption(Object& parent, Vector2 anchor, Vector2 at, Vector2 size,
                 const std::string& text) {
        if (!haveFont_) return;
        UI::Label& l = Element(parent, anchor, at, size).Add<UI::Label>();
        l.SetFontSize(18);
        l.SetText(text);
    }

    Text::FontLibrary fonts_;
    Input input_;
    std::shared_ptr<UI::UiServices> services_;
    int elements_ = 0;
    bool haveFont_ = false;
};

struct Table {
    World world{Seeded()};
    std::shared_ptr<RenderTarget> target = std::make_shared<RenderTarget>(kWidth, kHeight, "frame");
    SceneRenderer renderer;
    Camera* camera = nullptr;
    std::unique_ptr<TableUi> ui;

    explicit Table(int cards = 200, TextureFilter filter = TextureFilter::Point,
                   bool withUi = false) {
        world.GetScreen().SetSize(kWidth, kHeight);
        Object& cam = world.CreateObject("Camera");
        cam.GetTransform().SetLocalPosition({0, 0, -100});
        camera = &cam.Add<Camera>();
        camera->SetOrthographicSize(kHeight / 2.0f);
        camera->SetTargetTexture(target);

        auto atlas = std::make_shared<Texture>(1024, 512, "atlas");
        for (int y = 0; y < atlas->Height(); ++y)
            for (int x = 0; x < atlas->Width(); ++x)
                atlas->SetPixel(x, y,
                                Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                        static_cast<std::uint8_t>((x ^ y) & 255)));
        atlas->SetFilter(filter);
        auto material = std::make_shared<Material>("Cards/Default");
        material->SetMainTexture(atlas);

        // Ten fanned rows of twenty overlapping cards over the whole frame; each
        // further 200 cards lie over the first, shifted by half a card.
        for (int i = 0; i < cards; ++i) {
            Object& card = world.CreateObject("Card" + std::to_string(i));
            const int row = (i / 20) % 10, col = i % 20, layer = i / 200;
            card.GetTransform().SetLocalPosition(
                {-kWidth / 2.0f + 60 + col * 58.0f + layer * 29.0f,
                 -kHeight / 2.0f + 60 + row * 62.0f + layer * 31.0f, -0.01f * i});
            card.GetTransform().SetLocalEulerAngles({0, 0, (col - 10) * 1.5f});
            card.Add<MeshFilter>(CardMesh(i));
            auto& r = card.Add<MeshRenderer>();
            r.SetSharedMaterial(material);
            r.SetSortingOrder(row + 10 * layer);
            card.Add<Sway>().phase = static_cast<float>(i);
        }
        if (withUi) ui = std::make_unique<TableUi>(world, *camera);
        for (int i = 0; i < 10; ++i) Frame(true);  // warm every buffer
    }

    void Update() {
        if (ui) ui->BeginFrame();
        world.RunFrame(1.0 / 60.0);
    }
    void BuildList() { benchmark::DoNotOptimize(renderer.BuildList(world, *camera).ItemCount()); }
    void Frame(bool raster) {
        Update();
        if (raster) {
            benchmark::DoNotOptimize(renderer.Render(world, target->Device()).items);
        } else {
            BuildList();
        }
    }
};

// FNV-1a of the frame's pixels, shown beside the figures so that a faster
// raster can be checked to draw the very same frame.
std::string PixelDigest(const Texture& frame) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (Color32 p : frame.Pixels()) {
        for (std::uint8_t b : {p.r, p.g, p.b, p.a}) h = (h ^ b) * 0x100000001b3ull;
    }
    char text[24];
    std::snprintf(text, sizeof text, "pixels %016llx", static_cast<unsigned long long>(h));
    return text;
}

// Draws frames up to the start of a sway cycle and digests that one.
std::string DigestOfCycleStart(struct Table& table);

void Report(benchmark::State& state, long allocations) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

std::string DigestOfCycleStart(Table& table) {
    do table.Frame(true);
    while (table.world.Clock().FrameCount() % kSwayFrames != 0);
    return PixelDigest(*table.target);
}

void BM_Update(benchmark::State& state) {
    Table table;
    const long before = Bench::g_allocations.load();
    for (auto _ : state) table.Update();
    Report(state, Bench::g_allocations.load() - before);
}
BENCHMARK(BM_Update)->Unit(benchmark::kMillisecond);

void BM_BuildDrawList(benchmark::State& state) {
    Table table;
    const long before = Bench::g_allocations.load();
    for (auto _ : state) table.BuildList();
    Report(state, Bench::g_allocations.load() - before);
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

// Everything but the raster step: update, transform, sort, draw-list build.
void BM_FrameWithoutRaster(benchmark::State& state) {
    Table table;
    const long before = Bench::g_allocations.load();
    for (auto _ : state) table.Frame(false);
    Report(state, Bench::g_allocations.load() - before);
}
BENCHMARK(BM_FrameWithoutRaster)->Unit(benchmark::kMillisecond);

// The whole frame with the UI, rendered offscreen by the software
// rasteriser: arguments are the number of cards (0: the UI alone) and the
// card atlas's sampling, point-wise (0) or bilinear (1).
void BM_FrameOffscreen(benchmark::State& state) {
    const bool bilinear = state.range(1) != 0;
    Table table(static_cast<int>(state.range(0)),
                bilinear ? TextureFilter::Bilinear : TextureFilter::Point, true);
    const long before = Bench::g_allocations.load();
    for (auto _ : state) table.Frame(true);
    Report(state, Bench::g_allocations.load() - before);
    state.SetLabel(DigestOfCycleStart(table) +
                   (table.ui->HaveFont() ? "" : " (no DejaVu Sans: the UI has no labels)"));
    state.counters["ui_elements"] = table.ui->Elements();
}
BENCHMARK(BM_FrameOffscreen)
    ->ArgNames({"cards", "bilinear"})
    ->ArgsProduct({{0, 50, 100, 200, 400}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The cards alone, no UI (the figure earlier versions of this program gave).
void BM_CardsOffscreen(benchmark::State& state) {
    Table table(200, state.range(0) ? TextureFilter::Bilinear : TextureFilter::Point);
    const long before = Bench::g_allocations.load();
    for (auto _ : state) table.Frame(true);
    Report(state, Bench::g_allocations.load() - before);
    state.SetLabel(DigestOfCycleStart(table));
}
BENCHMARK(BM_CardsOffscreen)->ArgName("bilinear")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
