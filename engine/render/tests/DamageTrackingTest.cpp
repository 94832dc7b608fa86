#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/DamageTrackingDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr int kW = 131, kH = 83;

struct Random {
    std::uint32_t seed;
    std::uint32_t Next() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    }
    float Unit() { return static_cast<float>(Next() % 10000) / 10000.0f; }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Next()); }
};

// One rotated, scaled quad: a card, a glow or a panel.
struct Quad {
    float cx, cy, hw, hh, angle;
    float u0, v0, du, dv;
    Color32 corner[4];
    int texture;  // -1: none
    BlendMode blend;
    bool clipped;
};

struct Scene {
    Color32 clear;
    std::vector<Quad> quads;
};

Quad RandomQuad(Random& r) {
    Quad q{};
    q.cx = r.Unit() * kW;
    q.cy = r.Unit() * kH;
    q.hw = 3 + r.Unit() * 30;
    q.hh = 3 + r.Unit() * 22;
    q.angle = r.Next() % 3 == 0 ? 0.0f : r.Unit() * 6.283f;
    q.u0 = r.Unit() * 0.4f;
    q.v0 = r.Unit() * 0.4f;
    q.du = 0.1f + r.Unit() * 0.6f;
    q.dv = 0.1f + r.Unit() * 0.6f;
    const int tint = static_cast<int>(r.Next() % 3);  // white, uniform, varying
    const Color32 uniform(r.Byte(), r.Byte(), r.Byte(),
                          static_cast<std::uint8_t>(r.Next() % 2 ? 255 : 140));
    for (Color32& c : q.corner) {
        c = tint == 0   ? Color32(255, 255, 255, 255)
            : tint == 1 ? uniform
                        : Color32(r.Byte(), r.Byte(), r.Byte(), r.Byte());
    }
    q.texture = static_cast<int>(r.Next() % 4) - 1;
    const int blend = static_cast<int>(r.Next() % 6);
    q.blend = blend < 4 ? BlendMode::Alpha : blend == 4 ? BlendMode::Additive : BlendMode::Opaque;
    q.clipped = r.Next() % 5 == 0;
    return q;
}

struct Textures {
    Texture opaque{64, 48}, holes{40, 24}, point{16, 16};
    explicit Textures(Random& r) {
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) opaque.SetPixel(x, y, Color32(r.Byte(), r.Byte(), 7, 255));
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 40; ++x)
                holes.SetPixel(x, y,
                               Color32(r.Byte(), 90, r.Byte(), (x / 3 + y / 3) % 4 ? 255 : 0));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                point.SetPixel(x, y, Color32(r.Byte(), r.Byte(), r.Byte(), r.Byte()));
        point.SetFilter(TextureFilter::Point);
    }
    const Texture* Get(int i) const {
        return i == 0 ? &opaque : i == 1 ? &holes : i == 2 ? &point : nullptr;
    }
};

void Draw(RenderDevice& d, const Scene& scene, const Textures& textures) {
    d.Clear(scene.clear);
    for (const Quad& q : scene.quads) {
        const float c = std::cos(q.angle), s = std::sin(q.angle);
        const float corners[4][2] = {{-q.hw, -q.hh}, {q.hw, -q.hh}, {q.hw, q.hh}, {-q.hw, q.hh}};
        const float uvs[4][2] = {
            {q.u0, q.v0}, {q.u0 + q.du, q.v0}, {q.u0 + q.du, q.v0 + q.dv}, {q.u0, q.v0 + q.dv}};
        ScreenVertex v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = {q.cx + corners[k][0] * c - corners[k][1] * s,
                    q.cy + corners[k][0] * s + corners[k][1] * c, q.corner[k], uvs[k][0],
                    uvs[k][1]};
        const int idx[] = {0, 1, 2, 0, 2, 3};
        if (q.clipped) d.SetClip(9, 7, 90, 51);
        ASSERT_TRUE(d.Draw(textures.Get(q.texture), q.blend, v, idx));
        if (q.clipped) d.ResetClip();
    }
}

Scene RandomScene(Random& r, int quads) {
    Scene scene{Color32(20, 90, 40, 255), {}};
    for (int i = 0; i < quads; ++i) scene.quads.push_back(RandomQuad(r));
    return scene;
}

int Differing(const Texture& a, const Texture& b) {
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) n += !(a.GetPixel(x, y) == b.GetPixel(x, y));
    return n;
}

// Every pixel written under a restriction comes out as the whole draw gives,
// and no other pixel is touched: rows and columns cut at odd places through
// bilinear, tinted, translucent, additive and opaque triangles, with the wide
// loops and without.
TEST(SoftwareRaster, RestrictedWritesMatchTheWholeDrawAndTouchNothingElse) {
    Random r{4242};
    const Textures textures(r);
    const DamageTrackingDevice::Rect rects[] = {
        {0, 0, kW, kH},   {13, 9, 58, 40},    {1, 30, 130, 31},   {77, 0, 78, kH},
        {40, 20, 41, 21}, {-20, -20, 30, 25}, {100, 60, 400, 400}};
    for (bool wide : {true, false}) {
        for (int sceneNumber = 0; sceneNumber < 6; ++sceneNumber) {
            const Scene scene = RandomScene(r, 40);
            RenderTarget whole(kW, kH);
            auto& wholeDevice = static_cast<SoftwareRenderDevice&>(whole.Device());
            wholeDevice.AllowWideInstructions(wide);
            Draw(wholeDevice, scene, textures);
            for (const auto& rect : rects) {
                RenderTarget part(kW, kH);
                for (Color32& p : part.Pixels())
                    p = Color32(r.Byte(), r.Byte(), r.Byte(), r.Byte());
                const std::vector<Color32> before(part.Pixels().begin(), part.Pixels().end());
                auto& device = static_cast<SoftwareRenderDevice&>(part.Device());
                device.AllowWideInstructions(wide);
                device.RestrictWrites(rect.x0, rect.y0, rect.x1, rect.y1);
                Draw(device, scene, textures);
                int wrong = 0, touched = 0;
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x) {
                        const bool inside =
                            x >= rect.x0 && x < rect.x1 && y >= rect.y0 && y < rect.y1;
                        const Color32 got = part.GetPixel(x, y);
                        if (inside)
                            wrong += !(got == whole.GetPixel(x, y));
                        else
                            touched += !(got == before[static_cast<std::size_t>(y) * kW + x]);
                    }
                EXPECT_EQ(wrong, 0) << "scene " << sceneNumber << " rect " << rect.x0 << ","
                                    << rect.y0 << " wide " << wide;
                EXPECT_EQ(touched, 0) << "scene " << sceneNumber << " rect " << rect.x0 << ","
                                      << rect.y0 << " wide " << wide;
            }
        }
    }
}

// A run of frames through the tracking device leaves the target as drawing
// each frame whole does: quads moving, recoloured, added and taken away, a
// texture changed in place, the clear colour changed; an unchanged frame
// redraws nothing and a small change a small area.
TEST(DamageTracking, FramesComeOutAsWholeRedrawsAndRedrawOnlyWhatChanged) {
    Random r{99};
    Textures textures(r);
    RenderTarget tracked(kW, kH), fresh(kW, kH);
    auto& inner = static_cast<SoftwareRenderDevice&>(tracked.Device());
    DamageTrackingDevice device(inner, tracked);
    Scene scene = RandomScene(r, 30);
    const long long all = 1LL * kW * kH;
    auto redrawnArea = [&] {
        long long area = 0;
        for (const auto& rect : device.LastRedrawn()) area += rect.Area();
        return area;
    };
    for (int frame = 0; frame < 60; ++frame) {
        const int change = frame % 8;
        if (frame > 0) {
            if (change == 1) scene.quads[r.Next() % scene.quads.size()].cx += 1.5f;
            if (change == 2)
                scene.quads[r.Next() % scene.quads.size()].corner[0] = Color32(9, 9, 200, 200);
            if (change == 3)
                scene.quads.insert(scene.quads.begin() + r.Next() % scene.quads.size(),
                                   RandomQuad(r));
            if (change == 4 && scene.quads.size() > 20)
                scene.quads.erase(scene.quads.begin() + r.Next() % scene.quads.size());
            if (change == 5) {
                textures.holes.SetPixel(static_cast<int>(r.Next() % 40),
                                        static_cast<int>(r.Next() % 24), Color32(255, 0, 0, 255));
                textures.holes.Apply();
            }
            if (change == 6) scene.clear = Color32(r.Byte(), r.Byte(), r.Byte(), 255);
        }
        Draw(device, scene, textures);
        device.Flush();
        Draw(fresh.Device(), scene, textures);
        ASSERT_EQ(Differing(tracked, fresh), 0) << "frame " << frame << " change " << change;
        if (frame == 0 || change == 6) {
            EXPECT_EQ(redrawnArea(), all) << "frame " << frame;
        } else if (change == 0 || change == 7) {
            EXPECT_EQ(redrawnArea(), 0) << "frame " << frame;
        } else if (change == 1) {
            EXPECT_LT(redrawnArea(), all / 2) << "frame " << frame;
        }
    }
}

// A frame that does not begin by replacing every pixel, or that reads its own
// target, is drawn whole: what lies under it would otherwise matter.
TEST(DamageTracking, FramesThatDependOnTheTargetAreDrawnWhole) {
    Random r{7};
    const Textures textures(r);
    RenderTarget tracked(kW, kH);
    auto& inner = static_cast<SoftwareRenderDevice&>(tracked.Device());
    DamageTrackingDevice device(inner, tracked);
    const Scene scene = RandomScene(r, 10);
    Draw(device, scene, textures);
    device.Flush();
    const ScreenVertex v[] = {{0, 0, Color32(255, 255, 255, 90), 0, 0},
                              {20, 0, Color32(255, 255, 255, 90), 1, 0},
                              {0, 20, Color32(255, 255, 255, 90), 0, 1}};
    const int idx[] = {0, 1, 2};
    // No clear first: the translucent triangle blends over the last frame again.
    const Color32 before = tracked.GetPixel(3, 3);
    ASSERT_TRUE(device.Draw(nullptr, BlendMode::Alpha, v, idx));
    device.Flush();
    EXPECT_EQ(device.LastRedrawn().size(), 1u);
    EXPECT_EQ(device.LastRedrawn().front().Area(), 1LL * kW * kH);
    EXPECT_FALSE(tracked.GetPixel(3, 3) == before);
    // Reading the target: drawn whole in order.
    device.Clear(Color32(1, 2, 3, 255));
    ASSERT_TRUE(device.Draw(&tracked, BlendMode::Alpha, v, idx));
    device.Flush();
    EXPECT_EQ(device.LastRedrawn().front().Area(), 1LL * kW * kH);
    // Refused batches are refused here too.
    const int bad[] = {0, 1, 7};
    EXPECT_FALSE(device.Draw(nullptr, BlendMode::Alpha, v, bad));
}

// Cards at rest on the right half, after the felt (the opaque texture over
// the whole target, first), and the glitter last: translucent, moving over
// the felt's texel (10, 10).
Scene StillFeltScene(Random& r) {
    Scene scene = RandomScene(r, 12);
    for (Quad& q : scene.quads) {
        q.cx = 75.0f + std::fmod(q.cx, 50.0f);
        q.hw = std::min(q.hw, 10.0f);
        q.hh = std::min(q.hh, 10.0f);
    }
    Quad felt{};
    felt.cx = kW / 2.0f;
    felt.cy = kH / 2.0f;
    felt.hw = kW / 2.0f + 2;
    felt.hh = kH / 2.0f + 2;
    felt.du = felt.dv = 1.0f;
    for (Color32& c : felt.corner) c = Color32(255, 255, 255, 255);
    felt.texture = 0;
    felt.blend = BlendMode::Opaque;
    scene.quads.insert(scene.quads.begin(), felt);
    Quad glitter = felt;
    glitter.hw = 9;
    glitter.hh = 8;
    glitter.cy = 21;
    glitter.texture = -1;
    glitter.blend = BlendMode::Alpha;
    for (Color32& c : glitter.corner) c = Color32(250, 250, 120, 110);
    scene.quads.push_back(glitter);
    return scene;
}

// Draws that stay the same frame after frame at the start of the frame are
// kept drawn: once they have stood still a few frames, a change after them
// starts from the kept pixels and replays only the later draws (a texel of
// the head's texture changed without telling anyone shows that it is not
// sampled again), and every frame still comes out as a whole redraw, also
// once the head itself changes.
TEST(DamageTracking, AStillHeadOfDrawsIsKeptAndOnlyTheDrawsAfterItAreReplayed) {
    Random r{31};
    Textures textures(r);
    RenderTarget tracked(kW, kH), fresh(kW, kH);
    auto& inner = static_cast<SoftwareRenderDevice&>(tracked.Device());
    DamageTrackingDevice device(inner, tracked);
    Scene scene = StillFeltScene(r);
    const Color32 hidden(255, 0, 255, 255);
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        scene.quads.back().cx = 18.0f + static_cast<float>(frame % 5);
        if (frame == 12) {
            // Changed behind the tracking's back: only a replayed head shows it.
            textures.opaque.SetPixel(10, 10, hidden);
        }
        if (frame == 25) {
            // The head changes: the felt is told, and every pixel follows.
            textures.opaque.SetPixel(30, 30, Color32(0, 0, 0, 255));
            textures.opaque.Apply();
        }
        Draw(device, scene, textures);
        device.Flush();
        Draw(fresh.Device(), scene, textures);
        long long area = 0;
        for (const auto& rect : device.LastRedrawn()) area += rect.Area();
        if (frame > 0 && frame != 25) {
            EXPECT_LT(area, 1LL * kW * kH / 2);
        }
        if (frame > 12 && frame < 25) {
            // The fresh draw samples the changed texel under the glitter; the
            // tracked frame starts there from the felt as it was kept.
            int differing = 0, elsewhere = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    if (tracked.GetPixel(x, y) == fresh.GetPixel(x, y)) continue;
                    ++differing;
                    elsewhere += x < 14 || x > 30 || y < 14 || y > 30;
                }
            EXPECT_GT(differing, 0);
            EXPECT_EQ(elsewhere, 0);
        } else if (frame < 12 || frame >= 25) {
            ASSERT_EQ(Differing(tracked, fresh), 0);
        }
    }
}

// A target that keeps no copies (a headless run's, where memory counts)
// draws the same still head again where a frame changes, whichever of the
// two it was told first: every frame comes out as a fresh draw, a texel
// changed behind the tracking's back included, and still only the changed
// area is redrawn.
TEST(DamageTracking, ATargetKeepingNoCopiesDrawsTheStillHeadAgainWhereTheFrameChanged) {
    for (const bool trackFirst : {true, false}) {
        SCOPED_TRACE(trackFirst ? "tracked, then lean" : "lean, then tracked");
        Random r{31};
        Textures textures(r);
        RenderTarget tracked(kW, kH), fresh(kW, kH);
        if (trackFirst) tracked.TrackFrameChanges();
        tracked.KeepNoRepeatedDraws();
        if (!trackFirst) tracked.TrackFrameChanges();
        Scene scene = StillFeltScene(r);
        for (int frame = 0; frame < 24; ++frame) {
            SCOPED_TRACE(frame);
            scene.quads.back().cx = 18.0f + static_cast<float>(frame % 5);
            if (frame == 12) textures.opaque.SetPixel(10, 10, Color32(255, 0, 255, 255));
            Draw(tracked.Device(), scene, textures);
            tracked.FinishDrawing();
            Draw(fresh.Device(), scene, textures);
            long long area = 0;
            for (const auto& rect : tracked.ChangedAreas()) area += rect.Area();
            if (frame > 0) {
                EXPECT_LT(area, 1LL * kW * kH / 2);
            }
            ASSERT_EQ(Differing(tracked, fresh), 0);
        }
    }
}

// A frame that changes most of the target over a head that held is drawn
// whole, from the kept head as well: the head's draws are not replayed (a
// texel of the felt changed behind the tracking's back stays unseen), and
// every other pixel is the whole redraw's.
TEST(DamageTracking, AMostlyChangedFrameStartsFromTheKeptHeadToo) {
    Random r{47};
    Textures textures(r);
    RenderTarget tracked(kW, kH), fresh(kW, kH);
    auto& inner = static_cast<SoftwareRenderDevice&>(tracked.Device());
    DamageTrackingDevice device(inner, tracked);
    Quad felt{};
    felt.cx = kW / 2.0f;
    felt.cy = kH / 2.0f;
    felt.hw = kW / 2.0f + 2;
    felt.hh = kH / 2.0f + 2;
    felt.du = felt.dv = 1.0f;
    for (Color32& c : felt.corner) c = Color32(255, 255, 255, 255);
    felt.texture = 0;
    felt.blend = BlendMode::Opaque;
    Scene scene{Color32(20, 90, 40, 255), {felt}};
    // A small glitter, last, moving from frame to frame.
    Quad glitter = felt;
    glitter.hw = 6;
    glitter.hh = 5;
    glitter.cy = 60;
    glitter.texture = -1;
    glitter.blend = BlendMode::Alpha;
    for (Color32& c : glitter.corner) c = Color32(250, 250, 120, 110);
    scene.quads.push_back(glitter);
    for (int frame = 0; frame < 8; ++frame) {
        scene.quads.back().cx = 100.0f + static_cast<float>(frame % 3);
        Draw(device, scene, textures);
        device.Flush();
    }
    // Changed behind the tracking's back, then cards fly over most of the
    // table (translucent: the felt shows through).
    textures.opaque.SetPixel(10, 10, Color32(255, 0, 255, 255));
    for (int i = 0; i < 6; ++i) {
        Quad card = glitter;
        card.cx = 12.0f + 22.0f * static_cast<float>(i);
        card.cy = kH / 2.0f;
        card.hw = 11;
        card.hh = kH / 2.0f;
        scene.quads.push_back(card);
    }
    Draw(device, scene, textures);
    device.Flush();
    Draw(fresh.Device(), scene, textures);
    ASSERT_EQ(device.LastRedrawn().size(), 1u);
    EXPECT_EQ(device.LastRedrawn()[0].Area(), 1LL * kW * kH);
    int differing = 0, elsewhere = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (tracked.GetPixel(x, y) == fresh.GetPixel(x, y)) continue;
            ++differing;
            elsewhere += x > 40 || y > 40;
        }
    EXPECT_GT(differing, 0) << "the felt was drawn again";
    EXPECT_EQ(elsewhere, 0);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// The areas a frame reports as changed hold every pixel that changed and
// little else: an unchanged frame and a draw moved by less than a pixel's
// worth report none, a moved quad its old and new places, a resize the
// whole target. The motion beside them says how the changed draws moved.
TEST(DamageTracking, ChangedAreasHoldThePixelsThatChangedAndTheMotionHowTheyMoved) {
    Random r{5};
    const Textures textures(r);
    RenderTarget tracked(kW, kH);
    auto& inner = static_cast<SoftwareRenderDevice&>(tracked.Device());
    DamageTrackingDevice device(inner, tracked);
    Scene scene{Color32(20, 90, 40, 255), {}};
    Quad card{};
    card.cx = 25.2f;
    card.cy = 25.2f;
    card.hw = card.hh = 5;
    card.du = card.dv = 1;
    for (Color32& c : card.corner) c = Color32(240, 240, 240, 255);
    card.texture = -1;
    card.blend = BlendMode::Opaque;
    Quad glow = card;  // a dim glow over the felt, still at first
    glow.cx = 100;
    glow.cy = 60;
    for (Color32& c : glow.corner) c = Color32(250, 220, 90, 60);
    glow.blend = BlendMode::Alpha;
    scene.quads = {card, glow};

    Texture shown(kW, kH);
    const auto frame = [&] {
        shown.Resize(tracked.Width(), tracked.Height());
        std::copy(tracked.Pixels().begin(), tracked.Pixels().end(), shown.Pixels().begin());
        Draw(device, scene, textures);
        device.Flush();
    };
    const auto changedArea = [&] {
        long long area = 0;
        for (const auto& rect : device.LastChanged()) area += rect.Area();
        return area;
    };
    // Every pixel that differs from the frame shown before lies in a
    // reported area.
    const auto unreported = [&] {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (tracked.GetPixel(x, y) == shown.GetPixel(x, y)) continue;
                bool in = false;
                for (const auto& rect : device.LastChanged())
                    in = in || (x >= rect.x0 && x < rect.x1 && y >= rect.y0 && y < rect.y1);
                n += !in;
            }
        return n;
    };

    frame();
    EXPECT_EQ(changedArea(), 1LL * kW * kH);
    EXPECT_TRUE(device.LastMotion().sudden);

    frame();  // unchanged
    EXPECT_EQ(changedArea(), 0);
    EXPECT_TRUE(device.LastRedrawn().empty());

    // Moved by a hundredth of a pixel: redrawn, yet no pixel changed.
    scene.quads[0].cx += 0.01f;
    frame();
    EXPECT_FALSE(device.LastRedrawn().empty());
    EXPECT_EQ(changedArea(), 0);

    // Moved one and a half pixels: its old and new edges, no more.
    scene.quads[0].cx += 1.5f;
    frame();
    EXPECT_EQ(unreported(), 0);
    EXPECT_GT(changedArea(), 0);
    EXPECT_LE(changedArea(), 12 * 12);
    EXPECT_FALSE(device.LastMotion().sudden);
    EXPECT_NEAR(device.LastMotion().pixels, 1.5f, 0.01f);
    EXPECT_EQ(device.LastMotion().colour, 0);

    // Moved across the target: both places are reported, the way between
    // them is not.
    scene.quads[0].cx = 70;
    scene.quads[0].cy = 20;
    frame();
    EXPECT_EQ(unreported(), 0);
    EXPECT_LE(changedArea(), 2 * 13 * 13);
    // It moved farther than it is large: no pace to tell.
    EXPECT_TRUE(device.LastMotion().sudden);

    // The glow brightens a little: a slow colour change.
    for (Color32& c : scene.quads[1].corner) c.a = 70;
    frame();
    EXPECT_EQ(unreported(), 0);
    EXPECT_FALSE(device.LastMotion().sudden);
    EXPECT_EQ(device.LastMotion().colour, 10);
    EXPECT_EQ(device.LastMotion().pixels, 0.0f);

    // A quad added: sudden.
    scene.quads.push_back(card);
    frame();
    EXPECT_EQ(unreported(), 0);
    EXPECT_TRUE(device.LastMotion().sudden);

    // A resize: the whole target, sudden.
    tracked.Resize(kW + 10, kH);
    Draw(device, scene, textures);
    device.Flush();
    EXPECT_EQ(changedArea(), 1LL * (kW + 10) * kH);
    EXPECT_TRUE(device.LastMotion().sudden);
}

}  // namespace
}  // namespace Engine
