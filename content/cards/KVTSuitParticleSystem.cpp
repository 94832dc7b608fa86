/*
 * Plays one burst: Emit starts the particles and sets the background glow growing, then DoUpdate
 * carries bgPercent past 1 and back to 0, repainting the glow mesh at each step. OnStart must run
 * before that, since the glow needs the mesh copy made there; without it the glow steps do nothing
 * and the particles still play. blockingFrameRateLimiter is raised by Emit and drops once
 * particles and glow have both ended, or on Clear.
 */
#include "content/cards/KVTSuitParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleEmitter.h"

namespace KVT::Common {

Engine::ParticleEmitter* KVTSuitParticleSystem::suitParticles() const {
    return GetObject().FindInChildren<Engine::ParticleEmitter>(true);
}

void KVTSuitParticleSystem::OnStart() {
    if (Engine::MeshFilter* filter = bgGlowMesh.Get(); filter && filter->SharedMesh()) {
        // The glow's own instance: its colours change per frame.
        bgMesh = std::make_shared<Engine::Mesh>(*filter->SharedMesh());
        filter->SetSharedMesh(bgMesh);
        // One entry per vertex, because SetBackgroundGlowPercent refills this buffer and hands it
        // whole to the mesh.
        bgColors.assign(static_cast<std::size_t>(bgMesh->VertexCount()), Engine::Color());
        isBgGrowing = false;
        // Only alpha differs from the final colour here, so the blend fades the glow without
        // shifting its hue.
        bgStartColor = bgFinalGlowColor;
        bgStartColor.a = 0;
    }
    Clear();
}

void KVTSuitParticleSystem::Clear() {
    bgPercent = 0;
    isBgGrowing = false;
    SetBackgroundGlowPercent(0);
    if (Engine::ParticleEmitter* p = suitParticles()) p->Clear();
    blockingFrameRateLimiter = false;
}

void KVTSuitParticleSystem::SetScale(float scale, float glowZ) {
    if (std::fabs(scale - lastScale) <= 0.1f) return;
    GetObject().GetTransform().SetLocalScale({scale, scale, scale});
    if (Engine::MeshFilter* filter = bgGlowMesh.Get()) {
        auto& t = filter->GetObject().GetTransform();
        const Engine::Vector3 p = t.Position();
        t.SetPosition({p.x, p.y, glowZ});
    }
    lastScale = scale;
}

void KVTSuitParticleSystem::Emit() {
    Emit(GetObject().GetWorld().Random().Next(particleEmitCountMin, particleEmitCountMax + 1));
}

void KVTSuitParticleSystem::Emit(int count) {
    if (bgMesh) {
        // A finished decay can leave bgPercent a little below 0. A burst during a live glow
        // carries on from the present value.
        bgPercent = std::max(bgPercent, 0.0f);
        isBgGrowing = true;
    }
    if (Engine::ParticleEmitter* p = suitParticles()) p->Emit(count);
    blockingFrameRateLimiter = true;
}

void KVTSuitParticleSystem::DoUpdate(float gameStep, float) {
    if (bgPercent > 0 || isBgGrowing) {
        // bgPercent is not clamped, only the painted value is. With steps of 0.25 and the default
        // rates it goes 0.5, 1.0, 1.5, turns, then 1.25, 1.0, 0.75 and so on to 0.
        bgPercent += gameStep * (isBgGrowing ? bgGrowVal : bgDecayVal);
        SetBackgroundGlowPercent(bgPercent);
        if (bgPercent > 1) isBgGrowing = false;
    }
    if (blockingFrameRateLimiter && !BlockFrameRateLimiter()) blockingFrameRateLimiter = false;
}

void KVTSuitParticleSystem::SetBackgroundGlowPercent(float percent) {
    if (!bgMesh) return;
    const float p = std::clamp(percent, 0.0f, 1.0f);
    const Engine::Color c(bgStartColor.r + (bgFinalGlowColor.r - bgStartColor.r) * p,
                          bgStartColor.g + (bgFinalGlowColor.g - bgStartColor.g) * p,
                          bgStartColor.b + (bgFinalGlowColor.b - bgStartColor.b) * p,
                          bgStartColor.a + (bgFinalGlowColor.a - bgStartColor.a) * p);
    std::fill(bgColors.begin(), bgColors.end(), c);
    bgMesh->SetColors(bgColors);
}

bool KVTSuitParticleSystem::BlockFrameRateLimiter() const {
    const Engine::ParticleEmitter* p = suitParticles();
    return (p && p->IsAlive()) || bgPercent > 0;
}

void KVTSuitParticleSystem::SetParticleColor(Card::KVTCardSuit suit, bool darkModeFaceInUse) {
    Engine::ParticleEmitter* p = suitParticles();
    if (p == nullptr) return;
    const bool red = suit == Card::KVTCardSuit::Hearts || suit == Card::KVTCardSuit::Diamonds;
    p->Settings().startColor = red ? (darkModeFaceInUse ? GOLD_FADE_COLOR : RED_FADE_COLOR)
                                   : (darkModeFaceInUse ? BLUE_FADE_COLOR : BLACK_FADE_COLOR);
}

}  // namespace KVT::Common
