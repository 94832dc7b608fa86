// Particle effects scaled together; a scale of zero or below is refused.
#include <gtest/gtest.h>

#include "engine/render/RenderTypes.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/effects/KVTEngineParticleQueue.h"
#include "ui/controls/effects/KVTEngineParticles.h"
#include "ui/controls/effects/ParticleEmitterResize.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

using KVT::Effects::KVTEngineParticleQueue;
using KVT::Effects::KVTEngineParticles;

// Builds one effect whose single child emitter fires a short burst, then scales it, pools copies
// of it and follows those copies until the burst ends. Tests start the emitter by hand on a
// fetched copy and step frames; the queue takes the copy back once its particles are gone. Render
// types have to be registered before anything is copied, or the copies would lack emitters. The
// last test stands apart and checks that an emitter's shape takes its size from a UI rectangle.
struct ParticleFixture : ControlsFixture {
    Engine::Object* effectObject = nullptr;
    KVTEngineParticles* effect = nullptr;
    ParticleFixture() {
        // Copies of the effect carry their emitters only when the type is known.
        Engine::RegisterRenderTypes(world);
        effectObject = &world.CreateObject("Effect");
        effect = &effectObject->Add<KVTEngineParticles>();
        Engine::Object& system = world.CreateObject("Sparks", *effectObject);
        auto& emitter = system.Add<Engine::ParticleEmitter>();
        auto& s = emitter.Settings();
        // Without looping and with a rate of 0, the five burst particles are all there is, so the
        // effect comes to an end: at most 0.1 s of emission plus 0.3 s of life.
        s.loop = false;
        s.duration = 0.1f;
        s.rate = 0;
        s.burst = 5;
        s.lifetime = 0.3f;
        // Copies stay quiet when they are activated, so a test decides when the burst begins.
        s.playOnStart = false;
        effect->managedParticleSystems.push_back(&system);
    }
};

TEST(Particles, ScalesTogetherAndRefusesZeroAndBelow) {
    ParticleFixture fx;
    auto& t = fx.effect->managedParticleSystems[0]->GetTransform();
    EXPECT_TRUE(fx.effect->SetScale(2));
    // The scale is absolute and not multiplied onto the last one: 2 and then 4 gives 4, not 8.
    EXPECT_TRUE(fx.effect->SetScale(4));
    EXPECT_FLOAT_EQ(t.LocalScale().x, 4.0f);
    for (float bad : {0.0f, -1.0f}) {
        EXPECT_FALSE(fx.effect->SetScale(bad));
        EXPECT_FLOAT_EQ(fx.effect->lastScale(), 4.0f);
    }
    EXPECT_TRUE(fx.log.Contains("refused"));
    // The refused values left nothing behind: going from 4 to 1 brings the child back to its
    // original size.
    EXPECT_TRUE(fx.effect->SetScale(1));
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
}

TEST(ParticleQueue, FetchedCopyReturnsByItselfWhenItsBurstEnds) {
    ParticleFixture fx;
    Engine::Object& parent = fx.world.CreateObject("Pool");
    KVTEngineParticleQueue queue(fx.effect, &parent);
    queue.InitializeCacheAndPrewarm(1, &parent);
    // The count is a total to reach, not a number to add, so the pool holds 3 copies and not 4.
    queue.InitializeCacheAndPrewarm(3, &parent);
    EXPECT_EQ(queue.PooledCount(), 3);  // one cached before: exactly two more
    for (Engine::Object& child : parent.Children()) EXPECT_FALSE(child.IsActiveSelf());

    KVTEngineParticles* copy = queue.Fetch();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, fx.effect);
    EXPECT_TRUE(copy->GetObject().IsActiveSelf());
    EXPECT_EQ(queue.PooledCount(), 2);
    // The first child of the copy is its own "Sparks"; playing it leaves the original effect's
    // emitter alone.
    copy->GetObject().Children()[0].Find<Engine::ParticleEmitter>()->Play();
    fx.Step();
    EXPECT_EQ(queue.PooledCount(), 2);  // alive
    fx.Steps(10);
    EXPECT_EQ(queue.PooledCount(), 3);
    EXPECT_FALSE(copy->GetObject().IsActiveSelf());
    EXPECT_EQ(queue.Fetch(), copy);  // the last released comes out first
}

TEST(ParticleQueue, ReparentsWaitingCopiesAndReplacesDestroyedOnes) {
    ParticleFixture fx;
    Engine::Object& first = fx.world.CreateObject("First");
    Engine::Object& second = fx.world.CreateObject("Second");
    KVTEngineParticleQueue queue(fx.effect, &first);
    queue.InitializeCacheAndPrewarm(2, &first);
    queue.SetTransformParent(&second);
    EXPECT_TRUE(first.Children().empty());
    ASSERT_EQ(second.Children().size(), 2u);
    // Copies are handed out from the end, so the second child is the one Fetch would reach first.
    // Destroying it behind the queue's back forces Fetch to pass over a dead entry.
    Engine::DestroyNow(second.Children()[1]);
    KVTEngineParticles* copy = queue.Fetch();  // the destroyed copy was on top
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetObject().IsActiveSelf());
}

TEST(ParticleQueue, ACopyOutWhenItsQueueGoesEndsItsBurstAndStaysWhereItIs) {
    ParticleFixture fx;
    Engine::Object& scene = fx.world.CreateObject("Scene");
    KVTEngineParticles* copy = nullptr;
    {
        KVTEngineParticleQueue queue(fx.effect, &scene);
        // Nothing was prewarmed, so the queue has to make this copy on demand.
        copy = queue.Fetch();
        ASSERT_NE(copy, nullptr);
        copy->GetObject().Children()[0].Find<Engine::ParticleEmitter>()->Play();
        // Runs the burst for one frame, so the copy is alive and out when the scope ends and the
        // queue is destroyed.
        fx.Step();
    }
    fx.Steps(10);  // the burst ends with no queue to return to
    EXPECT_TRUE(copy->GetObject().IsActiveSelf());
    EXPECT_EQ(copy->GetObject().Parent(), &scene);
}

TEST(ParticleEmitterResize, ShapeTakesTheRectangleSize) {
    ControlsFixture fx;
    Engine::Object& o = fx.world.CreateObject("Burst", *fx.canvasObject);
    auto& rect = o.Add<Engine::UI::RectTransform>();
    rect.SetSizeDelta({200, 50});
    auto& emitter = o.Add<Engine::ParticleEmitter>();
    // Adding the resize component to an inactive object leaves time to set `particles`. Activating
    // the object afterwards is what applies the size, with no frame stepped.
    o.SetActive(false);
    auto& resize = o.Add<KVT::Effects::ParticleEmitterResize>();
    resize.particles = &o;
    o.SetActive(true);
    EXPECT_FLOAT_EQ(resize.EmitterSize_X, 200);
    EXPECT_FLOAT_EQ(resize.EmitterSize_Y, 50);
    EXPECT_EQ(emitter.Settings().shapeSize, (Engine::Vector3{200, 50, 0}));
}

}  // namespace
}  // namespace ControlsTest
