#pragma once
// A simple particle emitter: particles are born at a rate and in bursts,
// inside a point, box or circle shape, fly out in a cone around the object's
// up axis, fall under gravity, grow or shrink and fade from a start to an end
// colour over their life, and are drawn as camera-facing quads in the xy plane
// with the renderer's material. It advances on the world's frame clock and
// draws from a generator of its own: seeded game logic that shares the
// world's random source repeats the same whether particles run or not.
//
// Inside a UI canvas the canvas draws the emitter among its graphics, in
// hierarchy order and on the canvas's plane (see Canvas.h); the emitter
// then adds nothing to a draw list itself.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "foundations/util/KVTRandom.h"

namespace Engine {

enum class EmitterShape : std::uint8_t { Point, Box, Circle };

// A value drawn for each particle between two constants; a single number is
// a constant. Read as a number or as [min, max].
struct ParticleRange {
    float min = 0;
    float max = 0;
    constexpr ParticleRange() = default;
    // Implicit: a constant is the range of one value.
    constexpr ParticleRange(float value) : min(value), max(value) {}
    constexpr ParticleRange(float low, float high) : min(low), max(high) {}
    bool operator==(const ParticleRange&) const = default;
};

struct ParticleSettings {
    // Length of one emission cycle in seconds; looping emitters start again.
    float duration = 5;
    bool loop = true;
    // Starts as if it had already run a whole cycle.
    bool prewarm = false;
    bool playOnStart = true;
    float lifetime = 1;
    // Each particle's start speed and size; its size runs from there to the
    // end size over its life.
    ParticleRange speed = 5;
    ParticleRange startSize = 1;
    float endSize = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    // Particles a second, and a burst at the start of each cycle.
    float rate = 10;
    int burst = 0;
    int maxParticles = 1000;
    Vector3 gravity;
    // Scales the gravity (0 turns it off).
    float gravityModifier = 1;
    EmitterShape shape = EmitterShape::Point;
    // Box size, or circle radius in x.
    Vector3 shapeSize{1, 1, 0};
    // Full cone angle in degrees around the object's up axis (360: any way).
    float spread = 30;
    // World space: particles stay where they were born when the emitter moves.
    bool worldSpace = true;
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
};

void ReadValue(const nlohmann::json& j, ParticleRange& out, FieldReadContext& c);
// Reads the settings from an object of named values.
void ReadValue(const nlohmann::json& j, ParticleSettings& out, FieldReadContext& c);

class ParticleEmitter : public Renderer {
public:
    // Data fields: those of Renderer and "settings" (an object with the
    // names of ParticleSettings).
    static void DescribeFields(FieldTable<ParticleEmitter>& t) {
        Renderer::DescribeFields(t.As<Renderer>());
        t.Field("settings", &ParticleEmitter::settings_);
    }

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }

    // Play and Stop reach the emitters below this object too when asked.
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits particles now, whether playing or not.
    void Emit(int count);
    // Advances by `seconds` (what each frame does with the frame's step).
    void Simulate(float seconds);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    // Emitting, or particles still alive (here or below when asked).
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    Bounds WorldBounds() const override;
    bool AddTo(DrawList& list) const override;

    // The live particles as they are drawn: quads in the space `toWorld`
    // maps to world space, with the material they are drawn with. Valid
    // until the next call; empty without particles.
    struct Quads {
        std::span<const Vector3> positions;
        std::span<const Vector2> uvs;
        std::span<const Color> colours;
        std::span<const int> indices;
        Matrix4x4 toWorld;
        const Material* material = nullptr;
    };
    Quads BuildQuads() const;
    // Drawn by `owner` (a canvas above it) while the owner is active and
    // still above it; meanwhile AddTo adds nothing. Null: drawn by itself.
    void SetDrawnBy(const Renderer* owner);
    bool IsDrawnByOwner() const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Spawn(int count);
    float Random01();
    float Draw(const ParticleRange& range);
    template <typename F>
    void ForEach(bool withChildren, F f);

    ParticleSettings settings_;
    // Seeded from this emitter's slot, so runs that build the same scene see
    // the same particles.
    KVT::Common::KVTRandom random_{
        static_cast<std::int32_t>(0x2545F491u ^ (SlotIndex() * 0x9E3779B9u))};
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    mutable std::vector<Vector3> positions_;
    mutable std::vector<Vector2> uvs_;
    mutable std::vector<Color> colours_;
    mutable std::vector<int> indices_;
    Handle<Renderer> drawnBy_;
};

}  // namespace Engine
