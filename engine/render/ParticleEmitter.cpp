/*
 * Simulates an emitter's particles and turns them into quads. Each frame OnFrame passes the
 * clock's step to Simulate, which ages and moves the live particles, removes the expired ones and
 * then emits new ones through Spawn. Two flags hold the state: Stop without clearing drops
 * emitting_ only, and playing_ falls in a later Simulate once no particle is left. AddTo draws
 * what BuildQuads returns, unless an owner set with SetDrawnBy is drawing the emitter.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

// Visits every emitter on the object and below it, depth first; stops when the
// visitor returns true, and says whether it did.
template <typename F>
bool VisitEmitters(const Object& object, F& visit) {
    for (Component& c : object.Components()) {
        if (auto* e = dynamic_cast<ParticleEmitter*>(&c); e && visit(*e)) return true;
    }
    for (Object& child : object.Children()) {
        if (VisitEmitters(child, visit)) return true;
    }
    return false;
}

}  // namespace

void ReadValue(const nlohmann::json& j, ParticleRange& out, FieldReadContext& c) {
    if (j.is_array()) {
        if (j.size() != 2) c.Fail("a number or [min, max] is expected");
        // The ends are stored in the order given, without sorting; Draw interpolates from min
        // towards max either way.
        float* ends[] = {&out.min, &out.max};
        for (std::size_t i = 0; i < 2; ++i) {
            FieldReadContext::Scope scope(c, i);
            ReadValue(j[i], *ends[i], c);
        }
        return;
    }
    float value = 0;
    ReadValue(j, value, c);
    // Uses the implicit constructor, so 3 becomes min 3 and max 3.
    out = value;
}

// Particle settings are read as one object of named values.
void ReadValue(const nlohmann::json& j, ParticleSettings& out, FieldReadContext& c) {
    if (!j.is_object()) c.Fail("an object of particle settings is expected");
    // Only the keys present are read, so settings that are not named keep the value they had in
    // out.
    for (auto& [key, value] : j.items()) {
        FieldReadContext::Scope scope(c, key);
        if (key == "duration")
            ReadValue(value, out.duration, c);
        else if (key == "loop")
            ReadValue(value, out.loop, c);
        else if (key == "prewarm")
            ReadValue(value, out.prewarm, c);
        else if (key == "playOnStart")
            ReadValue(value, out.playOnStart, c);
        else if (key == "lifetime")
            ReadValue(value, out.lifetime, c);
        else if (key == "speed")
            ReadValue(value, out.speed, c);
        else if (key == "startSize")
            ReadValue(value, out.startSize, c);
        else if (key == "endSize")
            ReadValue(value, out.endSize, c);
        else if (key == "startColor")
            ReadValue(value, out.startColor, c);
        else if (key == "endColor")
            ReadValue(value, out.endColor, c);
        else if (key == "rate")
            ReadValue(value, out.rate, c);
        else if (key == "burst")
            ReadValue(value, out.burst, c);
        else if (key == "maxParticles")
            ReadValue(value, out.maxParticles, c);
        else if (key == "gravity")
            ReadValue(value, out.gravity, c);
        else if (key == "gravityModifier")
            ReadValue(value, out.gravityModifier, c);
        else if (key == "shape")
            ReadValue(value, out.shape, c);
        else if (key == "shapeSize")
            ReadValue(value, out.shapeSize, c);
        else if (key == "spread")
            ReadValue(value, out.spread, c);
        else if (key == "worldSpace")
            ReadValue(value, out.worldSpace, c);
        else
            c.Fail("unknown particle setting");
    }
}

// With children, the walk starts at this object and so includes this emitter and any other on the
// same object. The wrapper returns false to keep VisitEmitters from stopping early.
template <typename F>
void ParticleEmitter::ForEach(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    auto visit = [&f](ParticleEmitter& e) {
        f(e);
        return false;
    };
    VisitEmitters(GetObject(), visit);
}

void ParticleEmitter::OnStart() {
    // Play(false), because emitters below have an OnStart and a playOnStart setting of their own.
    if (settings_.playOnStart && !playing_) Play(false);
}

void ParticleEmitter::OnFrame() {
    Simulate(GetWorld().Clock().RealStepF());
}

void ParticleEmitter::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleEmitter& e) {
        // A repeated Play neither restarts the cycle nor fires the burst again. After a Stop,
        // emitting_ is false, so Play begins a new cycle while the old particles live on.
        if (e.playing_ && e.emitting_) return;
        e.playing_ = e.emitting_ = true;
        e.cycleTime_ = 0;
        e.emitDebt_ = 0;
        // The clamp keeps a negative limit from turning into a huge size_t. Above 4096 the vector
        // grows as needed.
        e.particles_.reserve(static_cast<size_t>(std::clamp(e.settings_.maxParticles, 0, 4096)));
        // Comes before the prewarm so that the burst is aged along with the rest.
        if (e.settings_.burst > 0) e.Spawn(e.settings_.burst);
        if (e.settings_.prewarm && e.settings_.loop) {
            // A whole cycle (at most ten seconds of it) in steps of a thirtieth of a second.
            const float step = 1.0f / 30.0f;
            const int steps =
                static_cast<int>(std::clamp(e.settings_.duration, 0.0f, 10.0f) / step);
            for (int i = 0; i < steps; ++i) e.Simulate(step);
        }
    });
}

void ParticleEmitter::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleEmitter& e) {
        e.emitting_ = false;
        if (clear) {
            e.particles_.clear();
            // With no particles left to wait for, playing_ falls at once.
            e.playing_ = false;
        }
    });
}

void ParticleEmitter::Clear(bool withChildren) {
    // The flags stay as they are, so an emitter that is playing goes on emitting.
    ForEach(withChildren, [](ParticleEmitter& e) { e.particles_.clear(); });
}

bool ParticleEmitter::IsAlive(bool withChildren) const {
    if (IsEmitting() || !particles_.empty()) return true;
    if (!withChildren) return false;
    auto alive = [](ParticleEmitter& e) { return e.IsEmitting() || !e.particles_.empty(); };
    return VisitEmitters(GetObject(), alive);
}

float ParticleEmitter::Random01() {
    return static_cast<float>(random_.NextDouble());
}

float ParticleEmitter::Draw(const ParticleRange& range) {
    // Equal ends take no number from the generator, so turning a constant into a range shifts the
    // random values that follow. For 2 to 6, a random 0.25 gives 3.
    return range.min == range.max ? range.min : range.min + (range.max - range.min) * Random01();
}

void ParticleEmitter::Emit(int count) {
    Spawn(count);
}

void ParticleEmitter::Spawn(int count) {
    const Transform& t = GetTransform();
    // With a limit of 1000 and 990 alive, a request for 50 yields 10. If the limit was lowered
    // below the live count, room is negative and the loop does not run.
    const int room = std::max(settings_.maxParticles, 0) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Vector3 local;
        switch (settings_.shape) {
            case EmitterShape::Point:
                break;
            case EmitterShape::Box:
                // shapeSize is the full extent: x = 2 places particles from -1 to 1.
                local = {(Random01() - 0.5f) * settings_.shapeSize.x,
                         (Random01() - 0.5f) * settings_.shapeSize.y,
                         (Random01() - 0.5f) * settings_.shapeSize.z};
                break;
            case EmitterShape::Circle: {
                // Uniform over the disc: the radius goes with the square root.
                const float r = settings_.shapeSize.x * std::sqrt(Random01());
                const float a = Random01() * 2 * Math::Pi;
                local = {r * std::cos(a), r * std::sin(a), 0};
                break;
            }
        }
        // A spread of 30 gives angles from -15 to 15 degrees, and 360 covers the full turn.
        const float half = std::clamp(settings_.spread, 0.0f, 360.0f) * 0.5f * Math::DegToRad;
        const float angle = (Random01() * 2 - 1) * half;
        // Angle 0 points along +y; positive angles lean towards -x.
        const Vector3 dir{-std::sin(angle), std::cos(angle), 0};
        Particle p;
        // The floor keeps the division by lifetime in BuildQuads away from zero.
        p.lifetime = std::max(settings_.lifetime, 1e-3f);
        p.startSize = Draw(settings_.startSize);
        const float speed = Draw(settings_.speed);
        // Position and velocity are stored in the space chosen at birth, while WorldBounds and
        // BuildQuads read the current setting. Changing worldSpace with particles alive therefore
        // makes the old ones be read in the wrong space.
        if (settings_.worldSpace) {
            p.position = t.TransformPoint(local);
            p.velocity = t.TransformDirection(dir) * speed;
        } else {
            p.position = local;
            p.velocity = dir * speed;
        }
        particles_.push_back(p);
    }
}

void ParticleEmitter::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0)) return;
    const Vector3 pull = settings_.gravity * (settings_.gravityModifier * seconds);
    for (Particle& p : particles_) {
        p.age += seconds;
        // Velocity changes before position, so gravity already acts in the same step: with a pull
        // of -10 and a step of 0.1, a resting particle gets velocity -1 and moves by -0.1.
        p.velocity += pull;
        p.position += p.velocity * seconds;
    }
    // Expired particles go before Spawn runs, which frees their room for this step's new ones.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!IsEmitting()) {
        if (particles_.empty()) playing_ = false;
        return;
    }
    cycleTime_ += seconds;
    // Never owe more than the emitter can hold (keeps huge rates finite).
    emitDebt_ = std::min(emitDebt_ + std::max(settings_.rate, 0.0f) * seconds,
                         static_cast<float>(std::max(settings_.maxParticles, 0)));
    // Whole particles are emitted and the fraction carries over. At rate 10 and a step of 0.25,
    // the debt of 2.5 emits 2 and keeps 0.5; the next step owes 3 and emits 3.
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Spawn(due);
    if (cycleTime_ >= settings_.duration) {
        if (settings_.loop) {
            // Keeping the remainder stops cycles from drifting: at duration 5, a time of 5.02
            // becomes 0.02. The floor avoids fmod by zero, which would give NaN.
            cycleTime_ = std::fmod(cycleTime_, std::max(settings_.duration, 1e-3f));
            if (settings_.burst > 0) Spawn(settings_.burst);
        } else {
            // playing_ stays set, so the live particles can finish first.
            emitting_ = false;
        }
    }
}

Bounds ParticleEmitter::WorldBounds() const {
    const Matrix4x4& m = GetTransform().LocalToWorld();
    if (particles_.empty()) return Bounds(GetTransform().Position(), Vector3::Zero());
    auto world = [&](const Particle& p) {
        return settings_.worldSpace ? p.position : m.MultiplyPoint3x4(p.position);
    };
    Bounds b(world(particles_[0]), Vector3::Zero());
    // The box below encloses only particle centres, so it is widened by the largest size. Both
    // start ends count, since a range may be given in either order.
    const float pad =
        std::max({settings_.startSize.min, settings_.startSize.max, settings_.endSize});
    for (const Particle& p : particles_) b.Encapsulate(world(p));
    b.Expand(pad);
    return b;
}

ParticleEmitter::Quads ParticleEmitter::BuildQuads() const {
    // The arrays are members so that their storage is reused from call to call; the returned spans
    // point into them.
    positions_.clear();
    uvs_.clear();
    colours_.clear();
    indices_.clear();
    // Quads in the camera's xy plane around each particle: built in world space
    // (or the emitter's space) and drawn through the matching matrix.
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // h is half the current size: from start 1 to end 3, halfway through life the size is 2
        // and h is 1.
        const float h = (p.startSize + (settings_.endSize - p.startSize) * t) * 0.5f;
        const Color c = Color::Lerp(settings_.startColor, settings_.endColor, t);
        const int base = static_cast<int>(positions_.size());
        positions_.push_back(p.position + Vector3(-h, -h, 0));
        positions_.push_back(p.position + Vector3(-h, h, 0));
        positions_.push_back(p.position + Vector3(h, h, 0));
        positions_.push_back(p.position + Vector3(h, -h, 0));
        uvs_.insert(uvs_.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        colours_.insert(colours_.end(), {c, c, c, c});
        // Offsets the two triangles to this particle's four vertices: the second particle has base
        // 4 and gets 4,5,6 and 4,6,7.
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    Quads q;
    q.positions = positions_;
    q.uvs = uvs_;
    q.colours = colours_;
    q.indices = indices_;
    q.toWorld = settings_.worldSpace ? Matrix4x4::Identity() : GetTransform().LocalToWorld();
    q.material = &MaterialForDrawing();
    return q;
}

void ParticleEmitter::SetDrawnBy(const Renderer* owner) {
    drawnBy_ = Handle<Renderer>(const_cast<Renderer*>(owner));
}

bool ParticleEmitter::IsDrawnByOwner() const {
    const Renderer* owner = drawnBy_.Get();
    if (owner == nullptr || !owner->IsActiveAndEnabled()) return false;
    // The walk starts at the emitter's own object, so an owner there counts too. Moving the
    // emitter out from under its owner makes it draw itself again.
    for (const Object* o = &GetObject(); o; o = o->Parent())
        if (o == &owner->GetObject()) return true;
    return false;
}

bool ParticleEmitter::AddTo(DrawList& list) const {
    if (particles_.empty() || IsDrawnByOwner()) return false;
    const Quads q = BuildQuads();
    return list.AddGeometry(q.positions, q.uvs, q.colours, q.indices, q.toWorld, *q.material,
                            Key());
}

}  // namespace Engine
