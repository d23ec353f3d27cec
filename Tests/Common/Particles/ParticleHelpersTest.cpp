/*
 * Checks the helpers around particle systems: fading, starting and stopping by number, reading and
 * setting emission rates, and returning a pooled effect after its time. Most tests share one
 * system description, pasted into the scene or template JSON, whose three particles neither move
 * nor die during a test. With a fixed frame length, a number of frames stands for an exact time,
 * so the tests step frame by frame and look at opacity, counts and active state in between. The
 * pooled tests add a container with the pool services on top of the same fixture.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Injection/Container.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Support/EngineTest.h"
#include "_KelmaroCommon/Scripts/Collections/ComponentCache.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"
#include "_KelmaroCommon/Scripts/Particles/EmitParticles.h"
#include "_KelmaroCommon/Scripts/Particles/FadeParticles.h"
#include "_KelmaroCommon/Scripts/Particles/ParticleSystemExtension.h"
#include "_KelmaroCommon/Scripts/Particles/ParticleSystemPooled.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"
#include "_KelmaroCommon/Scripts/Pools/ObjectPoolInstaller.h"

using namespace Engine;
using namespace Kelmaro::Common;

namespace {

// Three still particles that live long, born at once; a frame lasts an eighth of a second.
constexpr std::string_view Sparks = R"("ParticleSystem": {"playOnAwake": false, "loop": true, "duration": 10,
    "startLifetime": 100, "startSpeed": 0, "emission": {"bursts": [{"time": 0, "count": 3}]}})";

class ParticleHelpers : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterCommonTypes(types); }

    void SetUp() override {
        EngineTest::SetUp();
        // Eight frames make a second. An eighth is exact in binary, so the opacities that follow
        // from it can be compared with plain equality.
        host->frameSeconds = 0.125;
    }

    // One opacity per particle, in the system's own order, read from the start colour because that
    // is what the fade changes.
    static std::vector<float> Alphas(ParticleSystem& system) {
        std::vector<float> alphas;
        for (const Particle& particle : system.particles()) {
            alphas.push_back(particle.startColor.a);
        }
        return alphas;
    }
};

TEST_F(ParticleHelpers, FadeOutStopsTheSystemAndFadesOneParticleAFrame) {
    // Doubled braces are literal ones to the formatter; the single pair takes the shared system,
    // which lands beside FadeParticles as another component.
    LoadScene(fmt::format(R"([{{"name": "Sparks", "components": {{{},
        "FadeParticles": {{"_fadeTime": 1, "_startDelay": 0.25}}}}}}])",
                          Sparks));
    const Ref<ParticleSystem> sparks = Find<ParticleSystem>("Sparks");
    sparks->Play();
    // The burst needs a frame to be born.
    RunFrames(1);
    ASSERT_EQ(sparks->particleCount(), 3);
    Find<FadeParticles>("Sparks")->FadeOut();
    // Emission stops within the call and does not wait for the start delay.
    EXPECT_FALSE(sparks->isEmitting());

    // Each frame one particle, in turn, takes its present opacity times what is left of the fade; the first turn comes
    // at the fade's start, which leaves it as it is.
    std::vector<std::vector<float>> seen;
    // Sixteen frames are 2 seconds, more than the 0.25 of delay and 1 of fade together.
    for (int frame = 0; frame < 16; ++frame) {
        RunFrames(1);
        const std::vector<float> alphas = Alphas(*sparks);
        // Keeps a state only when it differs from the last one and from the untouched start, so
        // the test does not depend on the exact frame in which the fade begins.
        if (alphas != std::vector<float>{1, 1, 1} && (seen.empty() || seen.back() != alphas)) {
            seen.push_back(alphas);
        }
    }
    // The share left falls by 0.125 a frame while the turns go round. The second particle takes 1
    // * 0.875, then 0.875 * 0.5 = 0.4375, then 0.4375 * 0.125 = 0.0546875. The third gets the turn
    // at which nothing is left and reaches 0, while the other two keep what they had.
    const std::vector<std::vector<float>> expected{
        {1, 0.875f, 1},
        {1, 0.875f, 0.75f},
        {0.625f, 0.875f, 0.75f},
        {0.625f, 0.4375f, 0.75f},
        {0.625f, 0.4375f, 0.28125f},
        {0.15625f, 0.4375f, 0.28125f},
        {0.15625f, 0.0546875f, 0.28125f},
        {0.15625f, 0.0546875f, 0},
    };
    EXPECT_EQ(seen, expected) << "ends once the last particle's turn comes after the fade";
    // Fading changes opacity alone; the particles stay alive.
    EXPECT_EQ(sparks->particleCount(), 3);
}

TEST_F(ParticleHelpers, FadeOutDoesNothingOnAnInactiveObjectOrWithoutFadeTime) {
    LoadScene(fmt::format(R"([{{"name": "Instant", "components": {{{}, "FadeParticles": {{"_fadeTime": 0}}}}}},
        {{"name": "Off", "active": false, "components": {{{}, "FadeParticles": {{}}}}}}])",
                          Sparks, Sparks));
    const Ref<ParticleSystem> instant = Find<ParticleSystem>("Instant");
    instant->Play();
    RunFrames(1);
    // Without a fade time the opacities stay at 1, but the system still stops emitting.
    Find<FadeParticles>("Instant")->FadeOut();
    Find<FadeParticles>("Off")->FadeOut();
    RunFrames(8);
    EXPECT_EQ(Alphas(*instant), (std::vector<float>{1, 1, 1}));
    EXPECT_FALSE(instant->isEmitting());
    // Asking an object that is switched off to fade is ignored without logging an error.
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ParticleHelpers, EmitParticlesStartsAndStopsByNumberAndIgnoresOthers) {
    LoadScene(fmt::format(R"([{{"name": "Sparks", "components": {{{}}},
                                "children": [{{"name": "Embers", "components": {{{}}}}}]}},
        {{"name": "Emitter", "components": {{"EmitParticles": {{"particles": ["#Sparks", null]}}}}}}])",
                          Sparks, Sparks));
    const Ref<Kelmaro::Zudad::EmitParticles> emitter = Find<Kelmaro::Zudad::EmitParticles>("Emitter");
    const Ref<ParticleSystem> sparks = Find<ParticleSystem>("Sparks");
    const Ref<ParticleSystem> embers = Find<ParticleSystem>("Sparks/Embers");
    // The list has two entries, the second of them null. So -1 lies before it, 1 is the empty
    // entry and 2 is just past the end.
    for (const int ignored : {-1, 1, 2}) {
        emitter->Emit(ignored);
        emitter->StopEmit(ignored);
        emitter->HardStopEmit(ignored);
    }
    // A frame runs first, so that a system started by mistake would have had time to show.
    RunFrames(1);
    EXPECT_FALSE(sparks->isPlaying());

    emitter->Emit(0);
    RunFrames(1);
    EXPECT_EQ(sparks->particleCount(), 3);
    // Embers is not in the list; it is reached as a child of the listed system.
    EXPECT_EQ(embers->particleCount(), 3) << "with the systems below it";
    emitter->StopEmit(0);
    RunFrames(1);
    EXPECT_FALSE(sparks->isEmitting());
    EXPECT_EQ(sparks->particleCount(), 3) << "the live ones finish";
    // Started again so that the hard stop has something to end. No frame runs before the checks,
    // so the particles are gone at once, those of the child included.
    emitter->Emit(0);
    emitter->HardStopEmit(0);
    EXPECT_FALSE(sparks->isEmitting());
    EXPECT_EQ(sparks->particleCount(), 0);
    EXPECT_EQ(embers->particleCount(), 0);
    EXPECT_FALSE(embers->isEmitting());
}

TEST_F(ParticleHelpers, EmissionRatesAreTheUpperEndOfTheirRange) {
    LoadScene(R"([{"name": "Smoke", "components": {"ParticleSystem": {"emission": {
        "rateOverTime": 10, "rateOverDistance": [2, 6]}}}}])");
    ParticleSystem& smoke = *Find<ParticleSystem>("Smoke");
    // A single number is a range with equal ends, so 10 reads as 10, while [2, 6] reads as 6.
    EXPECT_FLOAT_EQ(ParticleSystemExtension::GetTimeEmissionRate(smoke), 10);
    EXPECT_FLOAT_EQ(ParticleSystemExtension::GetDistanceEmissionRate(smoke), 6);
    ParticleSystemExtension::SetTimeEmissionRate(smoke, 25);
    // For a true range the setter moves the upper end alone: [2, 6] becomes [2, 4]. Where both
    // ends are equal, as for the rate over time, both move to the new value.
    ParticleSystemExtension::SetDistanceEmissionRate(smoke, 4);
    EXPECT_FLOAT_EQ(smoke.emission.rateOverTime.min, 25) << "a single number stays one";
    EXPECT_FLOAT_EQ(smoke.emission.rateOverTime.max, 25);
    EXPECT_FLOAT_EQ(smoke.emission.rateOverDistance.min, 2);
    EXPECT_FLOAT_EQ(ParticleSystemExtension::GetDistanceEmissionRate(smoke), 4);
    ParticleSystemExtension::EnableEmission(smoke, false);
    EXPECT_FALSE(smoke.emission.enabled);
}

// Adds a template that carries both the particles and the component that gives it back, and the
// pool services to make copies of it.
class PooledParticles : public ParticleHelpers {
protected:
    void SetUp() override {
        ParticleHelpers::SetUp();
        content.Write("Templates/Puff.json", fmt::format(R"({{"name": "Puff", "components": {{{},
            "ParticleSystemPooled": {{}}}}}})",
                                                         Sparks));
        LoadScene(R"([{"name": "Root"},
            {"name": "Installer", "components": {"ObjectPoolInstaller": {"objectPoolRoot": "../Root"}}}])");
        // Both sets of bindings go in before the container starts, and the first service is
        // resolved after that.
        container->Install<ComponentCacheInstaller>();
        Find<ObjectPoolInstaller>("Installer")->InstallBindings(*container);
        container->Start();
        // Held for the whole test, as the pool is looked up by this template object.
        puff = Resources::Load<GameObject>("Templates/Puff.json");
    }

    void TearDown() override {
        // Taken down in the reverse of SetUp: the container first, then the application beneath
        // it.
        container.reset();
        ParticleHelpers::TearDown();
    }

    IObjectPoolService& pools() const { return container->Resolve<IObjectPoolService>(); }

    std::shared_ptr<Container> container = std::make_shared<Container>();
    Ref<GameObject> puff;
};

TEST_F(PooledParticles, APlayedEffectGoesBackToItsPoolAfterItsTime) {
    const Ref<GameObject> copy = pools().Create(puff);
    RunFrames(1);
    // Half a second is four frames: the copy is still active after 1 + 2 of them and goes back on
    // the fourth.
    copy->GetComponent<ParticleSystemPooled>()->Play(0.5f);
    RunFrames(1);
    EXPECT_EQ(copy->GetComponent<ParticleSystem>()->particleCount(), 3);
    RunFrames(2);
    EXPECT_TRUE(copy->activeSelf());
    RunFrames(1);
    EXPECT_FALSE(copy->activeSelf()) << "half a second after it began";

    // Given back early by hand, the copy's next use must not be cut short by the time of the last.
    const Ref<GameObject> again = pools().Create(puff);
    ASSERT_EQ(again, copy);
    again->GetComponent<ParticleSystemPooled>()->Play(0.5f);
    RunFrames(2);
    // Two of the four frames have passed, so 0.25 seconds of this use are still to run when the
    // copy is given back.
    pools().Destroy(again);
    EXPECT_EQ(pools().Create(puff), copy);
    copy->GetComponent<ParticleSystemPooled>()->Play(1);
    // The old time would have run out after two of these frames. The new one lasts eight, so the
    // copy is active after seven and goes back on the next.
    RunFrames(7);
    EXPECT_TRUE(copy->activeSelf());
    RunFrames(1);
    EXPECT_FALSE(copy->activeSelf());
}

} // namespace
