/*
 * Steps particle systems by hand and checks how many particles are alive, then what they hand to
 * the renderer. Time moves only through explicit Simulate calls on a headless runtime, so each
 * expected count follows from the summed steps, the emission settings and the lifetime. The later
 * tests build a render frame from the same runtime and read its particle batches, or the
 * statistics of a null device that draws it.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"

namespace wg {
namespace {

// The member initializers depend on each other, so the declaration order must stay runner, rt,
// object, fx. Equal lifetime bounds make every particle of fx die at 0.5 s, which the tests' step
// lengths rely on.
struct ParticleFixture : ::testing::Test {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    GameObject* object = rt.CreateObject("Sparks");
    ParticleSystem* fx = object->AddComponent<ParticleSystem>();
    void SetUp() override {
        fx->lifetime = {0.5f, 0.5f};
        fx->gravity = glm::vec3(0.0f);
    }
};

TEST_F(ParticleFixture, BurstsGoOutAtTheirTimesAndParticlesDieAtTheirLifetime) {
    fx->duration = 1.0f;
    fx->bursts = {{0.3f, 5}, {0.0f, 10}};  // out of order on purpose
    fx->Play();
    EXPECT_EQ(fx->particleCount(), 10) << "the burst at 0 goes out on Play";
    fx->Simulate(0.2f);
    EXPECT_EQ(fx->particleCount(), 10);
    // The clock goes from 0.2 to 0.4 s and passes the burst at 0.3: 10 + 5.
    fx->Simulate(0.2f);
    EXPECT_EQ(fx->particleCount(), 15);
    fx->Simulate(0.2f);  // the first burst is 0.6 s old
    EXPECT_EQ(fx->particleCount(), 5);
    // At 1.1 s the second burst is 0.8 s old and the 1 s cycle is over, so both the particles and
    // the playing state are gone.
    fx->Simulate(0.5f);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying()) << "a cycle that does not loop ends";
    EXPECT_FALSE(fx->isAlive());
}

TEST_F(ParticleFixture, RateEmitsEvenlyWhateverTheFrameLengthAndLoopsRepeatBursts) {
    fx->duration = 1.0f;
    fx->loop = true;
    fx->rateOverTime = 30.0f;
    // Nothing dies or hits the cap during the test, so the live count equals the number emitted.
    fx->lifetime = {100.0f, 100.0f};
    fx->maxParticles = 10000;
    fx->bursts = {{0.0f, 4}};
    fx->Play();
    for (int i = 0; i < 63; ++i) fx->Simulate(1.0f / 60.0f);
    EXPECT_NEAR(fx->particleCount(), 4 + 31 + 4, 1)
        << "1.05 s: the burst, 31 from the rate, the next cycle's burst";
    ParticleSystem* other = rt.CreateObject("Other")->AddComponent<ParticleSystem>();
    other->duration = 1.0f;
    other->loop = true;
    other->rateOverTime = 30.0f;
    other->lifetime = {100.0f, 100.0f};
    other->maxParticles = 10000;
    other->Play();
    other->Simulate(2.5f);  // one long frame spanning cycles
    EXPECT_NEAR(other->particleCount(), 75, 1);
}

TEST_F(ParticleFixture, StopLetsParticlesFinishClearRemovesThemAndTheCapHolds) {
    fx->duration = 5.0f;
    fx->rateOverTime = 100.0f;
    fx->maxParticles = 20;
    fx->Play();
    // 100 a second with a 0.5 s life would keep about 50 alive, well above the cap of 20.
    fx->Simulate(1.0f);
    EXPECT_EQ(fx->particleCount(), 20) << "capped";
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_TRUE(fx->isAlive());
    fx->Simulate(0.1f);
    EXPECT_GT(fx->particleCount(), 0);
    fx->Simulate(1.0f);
    EXPECT_EQ(fx->particleCount(), 0);

    fx->Play();
    fx->Simulate(0.1f);
    fx->Stop(/*clear=*/true);
    EXPECT_EQ(fx->particleCount(), 0);
    fx->Emit(3);
    EXPECT_EQ(fx->particleCount(), 3) << "Emit works while stopped";
    fx->Clear();
    EXPECT_FALSE(fx->isAlive());
}

TEST_F(ParticleFixture, ParticlesStartAtTheEffectAndStayInTheWorldWhenItMoves) {
    fx->emitRadius = 0.0f;
    fx->speed = {0.0f, 0.0f};
    object->transform().SetPosition({10, 1, 0});
    fx->Emit(1);
    object->transform().SetPosition({-10, 1, 0});
    fx->Emit(1);
    fx->Simulate(0.1f);
    RenderFrame frame;
    rt.system<SceneRenderer>().BuildFrame(100, 100, frame);
    // Instance order is not part of the check, hence the min and max below. With no radius or
    // speed, each x is where the object stood at its Emit.
    std::vector<float> xs;
    for (const DrawBatch& b : frame.batches)
        if (b.pass == RenderPass::Particle)
            for (const InstanceData& i : b.instances) xs.push_back(i.model[3].x);
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(std::min(xs[0], xs[1]), -10.0f, 1e-4f);
    EXPECT_NEAR(std::max(xs[0], xs[1]), 10.0f, 1e-4f);
}

TEST_F(ParticleFixture, EveryEffectDrawsInOneCallAndFadesOut) {
    fx->Emit(50);
    for (int i = 0; i < 30; ++i) {
        auto* more = rt.CreateObject("More")->AddComponent<ParticleSystem>();
        more->Emit(20);
    }
    // Only fx is aged, to half its lifetime, so the alpha check below stops at the first 50
    // instances, the number fx emitted.
    fx->Simulate(0.25f);
    RenderFrame frame;
    rt.system<SceneRenderer>().BuildFrame(100, 100, frame);
    NullRenderDevice device;
    device.Draw(frame);
    EXPECT_EQ(device.LastStats().drawCalls, 1);
    EXPECT_EQ(device.LastStats().instances, 50 + 30 * 20);
    for (const DrawBatch& b : frame.batches)
        for (std::size_t i = 0; i < 50 && i < b.instances.size(); ++i)
            EXPECT_LT(b.instances[i].color.w, 1.0f) << "alpha falls with age";
    object->SetActive(false);
    EXPECT_EQ(fx->particleCount(), 0) << "a disabled effect shows nothing when it comes back";
}

}  // namespace
}  // namespace wg
