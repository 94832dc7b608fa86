/*
 * Makes and keeps at most one tag per card, and draws the tag's art in code. The deck calls its
 * template function the first time a card needs a tag, remembers the result by the card's address
 * and drops all tags before a rebuild. The template builds textures, sprites and materials once
 * and shares them among the tags it makes. A new tag is inactive until ShowLayoff or ShowSwap
 * picks its material and mark.
 */
#include "game/table/RummyDeck.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace Rummy::Table {

namespace {

// The tag and its marks are drawn in the card's layer and order, a little
// nearer than the card's face (less than the next card of a hand or meld),
// so that a card over this one covers its tag as it covers its corner.
void DrawOverCard(Engine::SpriteRenderer* r, const Engine::MeshRenderer* card) {
    if (r == nullptr || card == nullptr) return;
    r->SetSortingLayer(card->SortingLayer());
    r->SetSortingOrder(card->SortingOrder());
}

// Sets both marks on each call, one on and the other off, so a tag can change from lay-off to swap
// without a reset between. Absent parts are skipped, and a null material leaves the background's
// present one.
void Show(RummyCardTagView& tag, const std::shared_ptr<Engine::Material>& material, bool layoff) {
    tag.GetObject().SetActive(true);
    if (auto* background = tag.backgroundView.Get())
        if (material) background->SetSharedMaterial(material);
    if (auto* mark = tag.layoffView.Get()) mark->GetObject().SetActive(layoff);
    if (auto* mark = tag.swapView.Get()) mark->GetObject().SetActive(!layoff);
}

}  // namespace

void RummyCardTagView::ShowLayoff() {
    Show(*this, layoffMaterial, true);
}

void RummyCardTagView::ShowSwap() {
    Show(*this, swapMaterial, false);
}

RummyCardTagView* RummyDeck::GetTagViewForCard(KVTCard& card) {
    if (auto it = tagViewsByCard.find(&card); it != tagViewsByCard.end()) {
        if (RummyCardTagView* tag = it->second.Get()) return tag;
        // The tag behind this entry is gone. The entry has to go as well, since emplace below does
        // not replace the value of a key that is already there.
        tagViewsByCard.erase(it);
    }
    if (!prefabCardDetail) return nullptr;
    RummyCardTagView* tag = prefabCardDetail(card);
    if (tag == nullptr) return nullptr;
    const Engine::MeshRenderer* cardRenderer = card.cardComponents.renderer();
    DrawOverCard(tag->backgroundView.Get(), cardRenderer);
    DrawOverCard(tag->layoffView.Get(), cardRenderer);
    DrawOverCard(tag->swapView.Get(), cardRenderer);
    // Stored only once a tag exists, so a card whose template gave null is tried again on the next
    // call.
    tagViewsByCard.emplace(&card, Engine::Handle<RummyCardTagView>(tag));
    return tag;
}

void RummyDeck::ClearAllTagViews() {
    // Handles whose tag is already gone are skipped; the map is emptied after the loop, as erasing
    // inside it would upset the iteration.
    for (auto& [card, handle] : tagViewsByCard)
        if (RummyCardTagView* tag = handle.Get()) Engine::Destroy(tag->GetObject());
    tagViewsByCard.clear();
}

void RummyDeck::RebuildDeck(std::span<const Suit> suits, std::span<const Rank> ranks) {
    // The map is keyed by card address, so an entry kept past the rebuild could answer for another
    // card at the same address.
    ClearAllTagViews();
    KVTDeck::RebuildDeck(suits, ranks);
}

// --- The tag drawn in code --------------------------------------------------------------------

namespace {

constexpr int kArt = 64;

// A white disc with a soft edge: the badge, tinted by its material.
std::shared_ptr<Engine::Texture> MakeBadge() {
    auto t = std::make_shared<Engine::Texture>(kArt, kArt, "CardTagBadge");
    const float r = kArt / 2.0f;
    for (int y = 0; y < kArt; ++y)
        for (int x = 0; x < kArt; ++x) {
            // Distance from the pixel's centre (hence the half) to the middle of the texture.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            // With r = 32 the alpha is 31 - d held to 0..1: opaque up to d = 30, half at 30.5 and
            // clear from 31 on, which leaves a thin clear rim inside the texture.
            const float a = std::clamp(r - 1.0f - d, 0.0f, 1.0f);
            t->SetPixel(x, y, Engine::Color32(255, 255, 255, static_cast<std::uint8_t>(a * 255)));
        }
    return t;
}

// White strokes on clear: a plus (lay-off) or two arrows crossing (swap).
std::shared_ptr<Engine::Texture> MakeMark(bool swap) {
    auto t = std::make_shared<Engine::Texture>(kArt, kArt, swap ? "CardTagSwap" : "CardTagLayoff");
    const auto inside = [swap](float x, float y) {
        // At 64 pixels the middle is 32, half is 5.76 and reach is 19.2, so the plus has arms
        // about 11.5 wide and 38.4 long.
        const float c = kArt / 2.0f, half = kArt * 0.09f, reach = kArt * 0.3f;
        const float dx = x - c, dy = y - c;
        if (!swap)
            return (std::abs(dx) <= half && std::abs(dy) <= reach) ||
                   (std::abs(dy) <= half && std::abs(dx) <= reach);
        // Two horizontal shafts, the upper pointing right, the lower left,
        // each with its arrow head.
        const float gap = kArt * 0.13f, shaft = kArt * 0.05f, head = kArt * 0.13f;
        // Side 1 is the arrow whose tip lies at dx = 19.2, on a row 8.32 from the middle; side -1
        // mirrors it both ways.
        for (int side : {1, -1}) {
            const float sy = dy - side * gap;
            const float tip = side * reach;
            // The shaft stops half a head short of the reach, at 15.04, so its square end stays
            // hidden within the head.
            if (std::abs(sy) <= shaft && std::abs(dx) <= reach - head * 0.5f) return true;
            // The head is a triangle: its half-height equals the distance behind the tip, from 0
            // at the tip to 8.32 at its base. A negative distance lies beyond the tip and is
            // outside.
            const float back = side * (tip - dx);  // distance behind the tip
            if (back >= 0 && back <= head && std::abs(sy) <= back) return true;
        }
        return false;
    };
    for (int y = 0; y < kArt; ++y)
        for (int x = 0; x < kArt; ++x) {
            const bool on = inside(x + 0.5f, y + 0.5f);
            t->SetPixel(x, y, Engine::Color32(255, 255, 255, on ? 255 : 0));
        }
    return t;
}

std::shared_ptr<Engine::Material> BadgeMaterial(const char* name, Engine::Color colour,
                                                const std::shared_ptr<Engine::Texture>& badge) {
    auto m = std::make_shared<Engine::Material>("Sprites/Default", name);
    m->SetBlend(Engine::BlendMode::Alpha);
    m->SetMainTexture(badge);
    m->SetMainColor(colour);
    return m;
}

Engine::Vector2 CardQuadSize(const KVT::Common::KVTCard& card) {
    const Engine::MeshFilter* filter = card.cardComponents.filter();
    // Without a mesh the size falls back to 0.67 by 1; with one, each side that is not positive
    // falls back by itself, so the tag never gets a zero size.
    if (filter == nullptr || !filter->SharedMesh()) return {0.67f, 1.0f};
    const Engine::Vector3 s = filter->SharedMesh()->GetBounds().Size();
    return {s.x > 0 ? s.x : 0.67f, s.y > 0 ? s.y : 1.0f};
}

}  // namespace

std::function<RummyCardTagView*(KVT::Common::KVTCard& card)> RummyCardTagArt::MakeTemplate() {
    const auto badge = MakeBadge();
    const auto layoffMark = Engine::Sprite::FromTexture(MakeMark(false), kArt);
    const auto swapMark = Engine::Sprite::FromTexture(MakeMark(true), kArt);
    const auto badgeSprite = Engine::Sprite::FromTexture(badge, kArt);
    const auto layoff =
        BadgeMaterial("CardTagLayoff", Engine::Color(0.16f, 0.62f, 0.27f, 1), badge);
    const auto swap = BadgeMaterial("CardTagSwap", Engine::Color(0.55f, 0.25f, 0.75f, 1), badge);
    // Captures by value, so the function holds its own share of the art and can be used after
    // MakeTemplate has returned.
    return [=](KVT::Common::KVTCard& card) -> RummyCardTagView* {
        Engine::World& world = card.GetWorld();
        Engine::Object& root = world.CreateObject("CardTag", card.GetObject());
        // The badge on the card's left edge under its corner index, where
        // the card shows in a fanned hand (the next card covers its right
        // part), a little nearer the camera than the face.
        const Engine::Vector2 quad = CardQuadSize(card);
        // On a quad of 0.67 by 1 the badge is about 0.19 wide, centred near (-0.22, 0.07): its
        // left edge is just inside the card and its top edge 0.34 below the card's top.
        const float size = quad.x * 0.28f;
        root.GetTransform().SetLocalPosition(
            {-quad.x / 2 + size * 0.6f, quad.y / 2 - quad.y * 0.34f - size * 0.5f, -0.02f});
        auto& tag = root.Add<RummyCardTagView>();
        auto& background = root.Add<Engine::SpriteRenderer>();
        background.SetSprite(badgeSprite);
        background.SetSize({size, size});
        tag.backgroundView = &background;
        tag.layoffMaterial = layoff;
        tag.swapMaterial = swap;
        auto mark = [&](const char* name, const Engine::Sprite& sprite) {
            Engine::Object& o = world.CreateObject(name, root);
            // Relative to the badge, so the marks lie at -0.021 from the card and are drawn in
            // front of the badge, which shares their sorting order.
            o.GetTransform().SetLocalPosition({0, 0, -0.001f});
            auto& r = o.Add<Engine::SpriteRenderer>();
            r.SetSprite(sprite);
            r.SetSize({size * 0.8f, size * 0.8f});
            o.SetActive(false);
            return &r;
        };
        tag.layoffView = mark("LayoffMark", layoffMark);
        tag.swapView = mark("SwapMark", swapMark);
        root.SetActive(false);
        return &tag;
    };
}

}  // namespace Rummy::Table
