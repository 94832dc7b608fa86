/*
 * Keeps a record of the meld bar for each card and writes it into extra UV channels of the card's
 * mesh. DataFor creates the record on first use. WritePosition and WriteColor change the record
 * and upload it, and both the direct setters and the animation steps go through them. Position and
 * colour have separate tweens, and a running one is ended before a new value or animation takes
 * over.
 */
#include "game/table/RummyCardExtensions.h"

#include <algorithm>

#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"
#include "game/base/KVTCard.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace Rummy::Table {

namespace {

// A missing tween and a completed one both count as not running.
bool IsRunning(const std::shared_ptr<KVT::UI::KVTGenericTweener>& tween) {
    return tween && !tween->tweenCompleted();
}

void EndRunning(const std::shared_ptr<KVT::UI::KVTGenericTweener>& tween) {
    if (IsRunning(tween)) tween->EndTween(false, true);
}

float ColourDistance(Engine::Color a, Engine::Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

// The tween callbacks hold this, so they must be stopped before the object goes.
RummyCardExtensions::~RummyCardExtensions() {
    ClearMeldBarExtraData();
}

// The arrays start at zero and get the mesh's vertex count at the time of the first call. Without
// a mesh no record is made and the callers do nothing, so a later call can still succeed.
RummyCardExtraData* RummyCardExtensions::DataFor(KVTCard& card) {
    const auto it = cachedExtraDataTable_.find(&card);
    if (it != cachedExtraDataTable_.end()) return &it->second;
    const Engine::Mesh* mesh = card.cardComponents.mesh();
    if (mesh == nullptr) return nullptr;
    RummyCardExtraData data;
    data.meldBarUVs.assign(static_cast<std::size_t>(mesh->VertexCount()), Engine::Vector3{});
    data.meldBarVertexColors.assign(static_cast<std::size_t>(mesh->VertexCount()),
                                    Engine::Vector4{});
    return &cachedExtraDataTable_.emplace(&card, std::move(data)).first->second;
}

const RummyCardExtraData* RummyCardExtensions::Find(const KVTCard& card) const {
    const auto it = cachedExtraDataTable_.find(&card);
    return it == cachedExtraDataTable_.end() ? nullptr : &it->second;
}

// Channel 1 is shared: x and y hold the coordinates from SetMeldBarUVs, z holds the bar position.
// Only the face vertices, which come first in the mesh, are changed, but the whole array is
// uploaded.
void RummyCardExtensions::WritePosition(KVTCard& card, RummyCardExtraData& data, float position) {
    data.currentMeldBarPosition = std::clamp(position, 0.0f, 1.0f);
    const std::size_t n = std::min<std::size_t>(FACE_VERTEX_COUNT, data.meldBarUVs.size());
    for (std::size_t i = 0; i < n; ++i) data.meldBarUVs[i].z = data.currentMeldBarPosition;
    if (Engine::Mesh* mesh = card.cardComponents.mesh()) mesh->SetUVs(1, data.meldBarUVs);
}

// The colour travels in UV channel 2, with alpha as the fourth component. Unlike the position it
// is stored without clamping.
void RummyCardExtensions::WriteColor(KVTCard& card, RummyCardExtraData& data, Engine::Color c) {
    data.currentMeldBarColor = c;
    const std::size_t n = std::min<std::size_t>(FACE_VERTEX_COUNT, data.meldBarVertexColors.size());
    for (std::size_t i = 0; i < n; ++i)
        data.meldBarVertexColors[i] = Engine::Vector4{c.r, c.g, c.b, c.a};
    if (Engine::Mesh* mesh = card.cardComponents.mesh())
        mesh->SetUVs(2, data.meldBarVertexColors, 4);
}

void RummyCardExtensions::SetMeldBarPosition(KVTCard& card, float position) {
    RummyCardExtraData* data = DataFor(card);
    if (data == nullptr) return;
    // Ended before the write, or the old animation's next step would overwrite the new value.
    EndRunning(data->meldBarPositionTweener);
    WritePosition(card, *data, position);
}

void RummyCardExtensions::SetMeldBarColor(KVTCard& card, Engine::Color colour) {
    RummyCardExtraData* data = DataFor(card);
    if (data == nullptr) return;
    EndRunning(data->meldBarColorTweener);
    WriteColor(card, *data, colour);
}

void RummyCardExtensions::SetMeldBarUVs(KVTCard& card, const Engine::Rect& r) {
    RummyCardExtraData* data = DataFor(card);
    if (data == nullptr || data->meldBarUVs.size() < FACE_VERTEX_COUNT) return;
    // The corners run from minimum x and y up, across and down again, and are assigned to the face
    // vertices in that order.
    const float corners[FACE_VERTEX_COUNT][2] = {
        {r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
    for (int i = 0; i < FACE_VERTEX_COUNT; ++i) {
        // Only x and y change, so the bar position in z survives and a running position animation
        // can go on.
        data->meldBarUVs[static_cast<std::size_t>(i)].x = corners[i][0];
        data->meldBarUVs[static_cast<std::size_t>(i)].y = corners[i][1];
    }
    if (Engine::Mesh* mesh = card.cardComponents.mesh()) mesh->SetUVs(1, data->meldBarUVs);
}

void RummyCardExtensions::AnimatePosition(KVTCard& card, RummyCardExtraData& data, float position,
                                          float duration, TweenEasing easing) {
    // The bar ends where the running animation goes, or where it stands.
    const bool running = IsRunning(data.meldBarPositionTweener);
    // A bar at 0.3 on its way to 1 ignores another request for 1 and keeps its old timing, while a
    // request for 0 replaces the animation.
    if ((running ? data.meldBarPositionTarget : data.currentMeldBarPosition) == position) return;
    EndRunning(data.meldBarPositionTweener);
    data.meldBarPositionTarget = position;
    // Read after the old tween has ended, so the new one starts from whatever value that left.
    const float start = data.currentMeldBarPosition;
    Engine::Handle<KVTCard> handle(&card);
    data.meldBarPositionTweener = std::make_shared<KVT::UI::KVTGenericTweener>(
        [this, handle, start, position](float f, bool) {
            KVTCard* c = handle.Get();
            if (c == nullptr) return;
            // The record is looked up again at each step, since the card or its data may have gone
            // in the meantime.
            const auto it = cachedExtraDataTable_.find(c);
            if (it != cachedExtraDataTable_.end())
                WritePosition(*c, it->second, start + (position - start) * f);
        },
        duration, 0.0f, easing);
    data.meldBarPositionTweener->Start();
}

void RummyCardExtensions::AnimateColor(KVTCard& card, RummyCardExtraData& data,
                                       Engine::Color colour, float duration, TweenEasing easing) {
    const bool running = IsRunning(data.meldBarColorTweener);
    // The distance is squared, so the limit of 1e-10 means colours closer than 0.00001 count as
    // equal.
    if (ColourDistance(running ? data.meldBarColorTarget : data.currentMeldBarColor, colour) <
        1e-10f)
        return;
    EndRunning(data.meldBarColorTweener);
    data.meldBarColorTarget = colour;
    const Engine::Color start = data.currentMeldBarColor;
    Engine::Handle<KVTCard> handle(&card);
    data.meldBarColorTweener = std::make_shared<KVT::UI::KVTGenericTweener>(
        [this, handle, start, colour](float f, bool) {
            KVTCard* c = handle.Get();
            if (c == nullptr) return;
            const auto it = cachedExtraDataTable_.find(c);
            if (it == cachedExtraDataTable_.end()) return;
            // Clamped here because WriteColor does not clamp; for the position, WritePosition
            // limits the result instead.
            const float t = std::clamp(f, 0.0f, 1.0f);
            WriteColor(*c, it->second,
                       Engine::Color(
                           start.r + (colour.r - start.r) * t, start.g + (colour.g - start.g) * t,
                           start.b + (colour.b - start.b) * t, start.a + (colour.a - start.a) * t));
        },
        duration, 0.0f, easing);
    data.meldBarColorTweener->Start();
}

void RummyCardExtensions::AnimateMeldBarToColorAndPosition(KVTCard& card, Engine::Color colour,
                                                           float position, float duration,
                                                           TweenEasing easing) {
    RummyCardExtraData* data = DataFor(card);
    if (data == nullptr) return;
    // Taken before AnimatePosition, which may already change the current position.
    const bool wasHidden = data->currentMeldBarPosition == 0.0f;
    AnimatePosition(card, *data, position, duration, easing);
    // A hidden bar takes the new colour at once, so it appears in that colour rather than blending
    // from the old one. A visible bar on its way to 0 keeps its colour while it leaves; otherwise
    // the colour blends along with the move.
    if (wasHidden) {
        SetMeldBarColor(card, colour);
    } else if (position != 0.0f) {
        AnimateColor(card, *data, colour, duration, easing);
    }
}

// Only the records are dropped: the meshes keep the values uploaded last, and the next call for a
// card starts again from a fresh record.
void RummyCardExtensions::ClearMeldBarExtraData() {
    // Running bar animations stop without calling back into forgotten data.
    for (auto& [card, data] : cachedExtraDataTable_) {
        for (auto* tween : {&data.meldBarPositionTweener, &data.meldBarColorTweener})
            if (*tween && !(*tween)->tweenCompleted()) (*tween)->Remove(false, false);
    }
    cachedExtraDataTable_.clear();
}

}  // namespace Rummy::Table
