/*
 * Emits a burst of suit quads and one glow per call, then moves and fades them frame by frame.
 * EmitSuitParticleCloud takes quads from Fetch and records their path and timing; OnFrame advances
 * those records and hands finished quads to Return, which pools them for the next burst. Fading
 * works through vertex colours, so quads can share their materials.
 */
#include "content/cards/KVTSuitParticleCloud.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Common {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using UI::KVTTweenerBase;

Color KVTSuitParticleCloud::GetColorForSuit(Card::KVTCardSuit suit) {
    return suit == Card::KVTCardSuit::Hearts || suit == Card::KVTCardSuit::Diamonds
               ? RED_GLOW_COLOR
               : BLACK_GLOW_COLOR;
}

std::shared_ptr<Engine::Material> KVTSuitParticleCloud::GetMaterialForSuit(
    Card::KVTCardSuit suit) const {
    // The indices follow the order given for suitMaterials; spades, and any other value, take slot
    // 0.
    switch (suit) {
        case Card::KVTCardSuit::Diamonds:
            return suitMaterials[1];
        case Card::KVTCardSuit::Clubs:
            return suitMaterials[2];
        case Card::KVTCardSuit::Hearts:
            return suitMaterials[3];
        default:
            return suitMaterials[0];
    }
}

// A float represents every integer up to 2^24 exactly, so the random step converts without
// rounding. The result is a plain blend from a to b, which also works when a is the larger.
float KVTSuitParticleCloud::Random(float a, float b) {
    auto& random = GetObject().GetWorld().Random();
    const float u = static_cast<float>(random.Next(1 << 24)) / static_cast<float>(1 << 24);
    return a + (b - a) * u;
}

// A pooled quad comes back with the position, scale, material and colours of its last use, so the
// caller must set them all again. Entries whose object has since been destroyed are discarded on
// the way, and a new child object is made when the pool runs out.
std::pair<Engine::Handle<Engine::Object>, KVTMeshComponents> KVTSuitParticleCloud::Fetch() {
    while (!pool_.empty()) {
        auto item = pool_.back();
        pool_.pop_back();
        if (Engine::Object* o = item.first.Get()) {
            o->SetActive(true);
            if (auto* r = item.second.renderer()) r->SetEnabled(true);
            return item;
        }
    }
    Engine::Object& o = GetObject().GetWorld().CreateObject("particle", GetObject());
    return {Engine::Handle<Engine::Object>(&o), KVTMeshComponents::CreateQuad(o, 1, 1)};
}

// The caller must also remove its own record of the quad; otherwise a quad that Fetch hands out
// again would be driven by two records. Destroyed objects are not pooled.
void KVTSuitParticleCloud::Return(Engine::Handle<Engine::Object> object, KVTMeshComponents quad) {
    if (Engine::Object* o = object.Get()) {
        o->SetActive(false);
        pool_.emplace_back(object, quad);
    }
}

void KVTSuitParticleCloud::SetColour(const KVTMeshComponents& quad, Color colour) {
    if (Engine::Mesh* mesh = quad.mesh())
        mesh->SetColors(std::vector<Color>(static_cast<std::size_t>(mesh->VertexCount()), colour));
}

int KVTSuitParticleCloud::EmitSuitParticleCloud(Card::KVTCardSuit suit, Vector2 box, float k,
                                                float s) {
    const float hx = box.x / 2, hy = box.y / 2, m = std::max(box.x, box.y);
    // Softens the scale for sizes and counts: s = 2 gives (2 - 1) * 0.7 + 1 = 1.7, while s = 1
    // stays 1.
    const float c = AdjustRatio(s, 1, 0.7f);
    {
        auto [object, quad] = Fetch();
        auto& t = object.Get()->GetTransform();
        t.SetLocalPosition({0, 0, 175});
        // glowScale.y scales both directions, and glowScale.x widens the glow on top of that.
        t.SetLocalScale({box.x * glowScale.x * glowScale.y, box.y * glowScale.y, 1});
        if (auto* r = quad.renderer()) r->SetSharedMaterial(glowMaterial);
        // The fade time is 0.44 * k and is used once for fading in and once for fading out, so
        // with k = 1 the glow lasts 0.88.
        Glow glow{quad, object, GetColorForSuit(suit), k * 1.1f * 0.4f, 0};
        SetColour(quad, Color(glow.colour.r, glow.colour.g, glow.colour.b, 0));
        glows_.push_back(glow);
    }
    const float z0 = GetObject().GetTransform().LocalPosition().z;
    int emitted = 0;
    for (int side = 0; side < static_cast<int>(ParticleCloudSides::Total); ++side) {
        const bool horizontal = side == 0 || side == 2;
        // Bounds are cut to whole numbers after scaling: with c = 1.7 the top and bottom get 5 and
        // 6, the left and right 8 and 10.
        const int lo = static_cast<int>((horizontal ? 3 : 5) * c);
        const int hi = static_cast<int>((horizontal ? 4 : 6) * c);
        const int count = GetObject().GetWorld().Random().Next(lo, hi);
        for (int i = 0; i < count; ++i) {
            // Here z is the quad's edge length, not a depth, and h is half of it. The duration t
            // grows with k, so a larger k means a slower flight.
            const float z = Random(0.15f * m * c, 0.24f * m * c), h = z / 2;
            const float t = Random(0.8f * k, 1.1f * k);
            const float q = Random(0.17f * m * s, 0.24f * m * s);
            // Picks a point along an edge, held in by half a quad so that the icon does not stick
            // out past the corners.
            auto along = [&](bool xAxis) {
                return xAxis ? Random(-hx + h, hx - h) : Random(-hy + h, hy - h);
            };
            Vector3 start, end, control;
            const float r1 = Random(0, 1), r2 = Random(0, 1);
            switch (side) {
                case 0:
                    // Starts flush inside the edge and ends with its centre q outside it. The
                    // control point lies at the same distance outside as the end, so the icon
                    // finishes by drifting along the edge. Its position along the edge spans the
                    // box plus half a quad at either end: with box.x = 100 and z = 20 it runs from
                    // -60 to 60.
                    start = {along(true), hy - h, z0};
                    end = {along(true), hy + q, 0};
                    control = {r1 * (box.x + z) - (hx + h), hy + q, 0};
                    break;
                case 2:
                    start = {along(true), -hy + h, z0};
                    end = {along(true), -hy - q, 0};
                    control = {r1 * (box.x + z) - (hx + h), -hy - q, 0};
                    break;
                case 1:
                    start = {hx - h, along(false), z0};
                    end = {hx + q, along(false), 0};
                    control = {hx + q, (hy + h) - r2 * (box.y + z), 0};
                    break;
                default:
                    start = {-hx + h, along(false), z0};
                    end = {-hx - q, along(false), 0};
                    control = {-hx - q, (hy + h) - r2 * (box.y + z), 0};
                    break;
            }
            auto [object, quad] = Fetch();
            if (auto* r = quad.renderer()) r->SetSharedMaterial(GetMaterialForSuit(suit));
            auto& tr = object.Get()->GetTransform();
            tr.SetLocalPosition(start);
            tr.SetLocalScale({z, z, 1});
            // A recycled quad still has the zero alpha its last fade left behind, so it would be
            // invisible without this.
            SetColour(quad, Color::White());
            particles_.push_back({quad, object, start, control, end, t, 0});
            ++emitted;
        }
    }
    return emitted;
}

void KVTSuitParticleCloud::OnFrame() {
    const float step = GetObject().GetWorld().Clock().RealStepF();
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.elapsed += step;
        // Capped at 1 so that a long frame lands exactly on the end point instead of overshooting.
        const float u = std::min(1.0f, p.elapsed / p.duration);
        // Along the quadratic curve with linear easing, fading in and out.
        const Vector3 pos =
            p.start * ((1 - u) * (1 - u)) + p.control * (2 * (1 - u) * u) + p.end * (u * u);
        if (Engine::Object* o = p.object.Get()) o->GetTransform().SetLocalPosition(pos);
        SetColour(p.quad, Color(1, 1, 1, 1 - KVTTweenerBase::IOSEaseInOut(u)));
        if (u >= 1) {
            // Return has to come before erase, because p refers to the element being erased. The
            // index stays put afterwards, since the next particle slides into this slot.
            Return(p.object, p.quad);
            particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (std::size_t i = 0; i < glows_.size();) {
        Glow& g = glows_[i];
        g.elapsed += step;
        // In over the fade time, then out over the same.
        const float in = std::min(1.0f, g.elapsed / g.fade);
        // Stays 0 until the fade time has passed and reaches 1 at twice that time, which is when
        // the glow is removed.
        const float out = std::clamp((g.elapsed - g.fade) / g.fade, 0.0f, 1.0f);
        // Both branches meet at the full alpha of the glow colour, 0.9, when elapsed equals fade,
        // so there is no jump between them.
        const float alpha = g.colour.a * (g.elapsed < g.fade ? KVTTweenerBase::IOSEaseOut(in)
                                                             : 1 - KVTTweenerBase::IOSEaseOut(out));
        SetColour(g.quad, Color(g.colour.r, g.colour.g, g.colour.b, alpha));
        if (out >= 1) {
            Return(g.object, g.quad);
            glows_.erase(glows_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace KVT::Common
