/*
 * Checks the particle simulation by counting and reading particles, without drawing a picture.
 * Make loads a scene with one system built from JSON fields, and the tests then advance it in
 * frames of an eighth of a second, so that expected counts and ages can be worked out by hand.
 * Loading already runs the frame in which a system wakes, so a count read straight after Make
 * includes what that first frame released.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Core/Time.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An eighth is exact in binary floating point, so sums of frames land exactly on times
        // such as 0.25, 0.5 and 1, where bursts, cycle ends and deaths are expected.
        host->frameSeconds = 0.125;
    }

    /// A new object holding one system with these fields, which stands at the origin.
    Ref<ParticleSystem> Make(std::string_view fields) {
        // A test may make several systems, and the counter keeps their names apart so that Find
        // returns the one just loaded.
        const std::string name = fmt::format("Effect{}", ++_made);
        // Doubled braces are literal ones to fmt. The fields go in as an argument, so their own
        // braces need no doubling.
        LoadScene(fmt::format(R"([{{"name": "{}", "components": {{"ParticleSystem": {}}}}}])", name, fields), name);
        return Find<ParticleSystem>(name);
    }

    /// The particle counts after the frame that it woke in, and after each of the frames that follow.
    std::vector<int> Counts(ParticleSystem& system, int frames) {
        std::vector<int> counts;
        for (int i = 0; i < frames; ++i) {
            // The count is taken before the frame runs, so the first entry belongs to the waking
            // frame and the frame after the last entry goes unread.
            counts.push_back(system.particleCount());
            RunFrames(1);
        }
        return counts;
    }

private:
    int _made = 0;
};

TEST_F(ParticleSystemTest, BurstsAndRatesReleaseTheirCountsOverTime) {
    struct Case {
        std::string_view fields;
        std::vector<int> counts;
        std::string_view why;
    };
    // Entry n is the count after n + 1 frames. In the first case a rate of 8 gives one particle a
    // frame: 5 + 1 = 6 at first, 8 + 1 + 3 = 12 at 0.5 seconds, and 15 + 1 + 5 = 21 when the cycle
    // starts over after one second. In the second, 3 a second is 0.375 a frame: the sum passes 1
    // on the third frame, 2 on the sixth and reaches 3 on the eighth, where the cycle ends.
    const Case cases[] = {
        {R"({"loop": true, "startLifetime": 10, "emission": {"rateOverTime": 8,
             "bursts": [{"time": 0, "count": 5}, {"time": 0.5, "count": 3}]}})",
         {6, 7, 8, 12, 13, 14, 15, 21, 22},
         "a burst at 0 opens each cycle, one at 0.5 comes on the fourth frame"},
        {R"({"startLifetime": 10, "emission": {"rateOverTime": 3}})",
         {0, 0, 1, 1, 1, 2, 2, 3, 3},
         "a rate owes its fractions to the next frame, and stops with the cycle"},
        {R"({"loop": true, "startLifetime": 0.25, "emission": {"rateOverTime": 8}})",
         {1, 2, 2, 2, 2},
         "each lives exactly its lifetime, so the rate times the lifetime are alive"},
        {R"({"duration": 0.5, "startLifetime": 0.25, "emission": {"bursts": [{"time": 0.5, "count": 4}]}})",
         {0, 0, 0, 4, 4, 0, 0},
         "a burst at the very end of a cycle that does not loop"},
        {R"({"startDelay": 0.25, "startLifetime": 10, "emission": {"bursts": [{"time": 0, "count": 5}]}})",
         {0, 5, 5},
         "the delay comes before the cycle"},
        {R"({"maxParticles": 20, "startLifetime": 10, "emission": {"bursts": [{"time": 0, "count": 50}]}})",
         {20, 20},
         "no more than the most that it may hold"},
        {R"({"playOnAwake": false, "emission": {"bursts": [{"time": 0, "count": 5}]}})",
         {0, 0},
         "it waits to be played"},
        {R"({"loop": true, "emission": {"enabled": false, "rateOverTime": 8, "bursts": [{"time": 0, "count": 5}]}})",
         {0, 0},
         "switched-off emission"},
    };
    for (const Case& example : cases) {
        const Ref<ParticleSystem> system = Make(example.fields);
        EXPECT_EQ(Counts(*system, static_cast<int>(example.counts.size())), example.counts) << example.why;
    }
}

TEST_F(ParticleSystemTest, PlayStopClearAndEmitFollowTheSystemAndItsChildren) {
    LoadScene(R"([{"name": "Parent", "components": {"ParticleSystem": {"loop": true, "startLifetime": 10,
        "emission": {"bursts": [{"time": 0, "count": 2}]}}},
        "children": [{"name": "Child", "components": {"ParticleSystem": {"loop": true, "startLifetime": 10,
            "emission": {"bursts": [{"time": 0, "count": 3}]}}}}]}])");
    const Ref<ParticleSystem> parent = Find<ParticleSystem>("Parent");
    const Ref<ParticleSystem> child = Find<ParticleSystem>("Parent/Child");
    RunFrames(1);
    EXPECT_EQ(std::pair(parent->particleCount(), child->particleCount()), std::pair(2, 3));

    // Were Play to restart the cycle, the burst at 0 would come again and the count would be 4.
    parent->Play();
    RunFrames(1);
    EXPECT_EQ(parent->particleCount(), 2) << "a looping system that emits goes on";

    parent->Stop();
    // Sixteen frames are two seconds, long enough for bursts of further cycles to show if either
    // system still emitted, yet far short of the ten-second lifetime.
    RunFrames(16);
    EXPECT_FALSE(child->isEmitting());
    EXPECT_EQ(std::pair(parent->particleCount(), child->particleCount()), std::pair(2, 3)) << "the live ones finish";

    // Limited to the parent, the clearing leaves the child's three particles. Emit then adds four
    // although the parent is stopped.
    parent->Clear(ParticleScope::OnlyThis);
    parent->Emit(4);
    EXPECT_EQ(std::pair(parent->particleCount(), child->particleCount()), std::pair(4, 3));
    parent->Play(ParticleScope::OnlyThis);
    RunFrames(1);
    EXPECT_TRUE(parent->isEmitting());
    // Playing after a stop starts a new cycle, so the burst at 0 adds its 2 to the 4 emitted by
    // hand.
    EXPECT_EQ(parent->particleCount(), 6);
    EXPECT_FALSE(child->isEmitting());

    child->gameObject()->SetActive(false);
    EXPECT_EQ(child->particleCount(), 0) << "disabling clears it";
    child->Emit(3);
    child->Play();
    EXPECT_EQ(child->particleCount(), 0) << "an inactive system ignores both";
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesMoveAgeFadeAndShrink) {
    const Ref<ParticleSystem> system =
        Make(R"({"playOnAwake": false, "startSpeed": 2, "startSize": 0.5, "gravity": [0, -4, 0],
                 "shape": {"direction": 0, "spread": 0}, "colorOverLife": [[0, "#ffffffff"], [1, "#ff000000"]],
                 "sizeOverLife": [[0, 1], [1, 0]], "startColors": ["#00ff00"]})");
    system->Emit(1);
    // Four frames are half a second, which is half of the particle's one-second life.
    RunFrames(4);
    ASSERT_EQ(system->particleCount(), 1);
    const Particle& particle = system->particles()[0];
    EXPECT_FLOAT_EQ(particle.remainingLifetime, 0.5f);
    EXPECT_FLOAT_EQ(particle.velocity.x, 2);
    EXPECT_FLOAT_EQ(particle.velocity.y, -2) << "gravity over half a second";
    EXPECT_FLOAT_EQ(particle.position.x, 1);
    // Only the sign is checked, because the exact fall depends on whether a frame applies gravity
    // before or after it moves the particle.
    EXPECT_LT(particle.position.y, 0);
    const Color color = system->CurrentColor(particle);
    // Halfway between opaque white and transparent red the gradient is (1, 0.5, 0.5, 0.5); times
    // the green start colour that leaves 0.5 in both green and alpha.
    EXPECT_FLOAT_EQ(color.g, 0.5f) << "green start colour times the gradient's halfway white-to-red";
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    // The size curve has fallen from 1 to 0.5 at half life, and 0.5 times the start size of 0.5 is
    // 0.25.
    EXPECT_NEAR(system->CurrentSize(particle), 0.25f, 1e-5f);

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    system->BuildQuads(vertices, indices);
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    // The two triangles share the edge from vertex 0 to vertex 2, so these are opposite corners
    // and their difference in x is the quad's width.
    EXPECT_NEAR(vertices[2].position.x - vertices[0].position.x, system->CurrentSize(particle), 1e-5f);
    EXPECT_EQ(vertices[0].color, color);

    RunFrames(4);
    EXPECT_EQ(system->particleCount(), 0) << "dead after its second";
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheirObjectAndWorldOnesStay) {
    for (const std::string_view space : {"Local", "World"}) {
        const Ref<ParticleSystem> system = Make(fmt::format(
            R"({{"playOnAwake": false, "startSpeed": 0, "simulationSpace": "{}", "startLifetime": 10}})", space));
        system->transform()->position({3, 0, 0});
        system->Emit(1);
        // The object stands at 3 when the particle is born and at 5 when it is read, so the two
        // spaces must give different answers.
        system->transform()->position({5, 0, 0});
        RunFrames(1);
        // Going through simulationToWorld lets one check serve both spaces. The fourth component
        // of 1 makes the matrix apply its translation.
        const Vector3 world = system->simulationToWorld() * Vector4{system->particles()[0].position, 1};
        EXPECT_EQ(world, Vector3(space == "Local" ? 5 : 3, 0, 0)) << space;
    }
}

TEST_F(ParticleSystemTest, DistanceRateCountsTheWayTheObjectMoves) {
    const Ref<ParticleSystem> system =
        Make(R"({"loop": true, "startLifetime": 10, "emission": {"rateOverDistance": 2}})");
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        // Each frame covers 0.75 units, which at 2 a unit owes 1.5 particles. The running totals
        // 1.5, 3, 4.5 and 6 round down to the expected counts.
        system->transform()->position(system->transform()->position() + Vector3{0.75f, 0, 0});
        RunFrames(1);
        counts.push_back(system->particleCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 3, 4, 6})) << "1.5 particles a frame, the halves carried over";
    RunFrames(3);
    EXPECT_EQ(system->particleCount(), 6) << "standing still releases none";
}

TEST_F(ParticleSystemTest, GetAndSetParticlesRoundTrip) {
    const Ref<ParticleSystem> system = Make(R"({"playOnAwake": false, "startLifetime": [1, 2], "startSpeed": [0, 1],
        "startColors": ["#ff0000", "#00ff00", "#0000ff"]})");
    system->Emit(3);
    std::vector<Particle> buffer(5);
    // The return value is how many particles were written: three into a buffer with room for five,
    // and two when the buffer ends there.
    ASSERT_EQ(system->GetParticles(buffer), 3);
    std::vector<Particle> two(2);
    EXPECT_EQ(system->GetParticles(two), 2);
    EXPECT_EQ(two[1].remainingLifetime, buffer[1].remainingLifetime) << "the oldest first";

    // SetParticles receives the whole vector, so the two unfilled entries must be cut off first.
    buffer.resize(3);
    buffer[0].startColor = buffer[0].startColor.WithAlpha(0.25f);
    buffer[1].remainingLifetime = 0;
    buffer[2].position = {7, 8, 0};
    system->SetParticles(buffer);
    ASSERT_EQ(system->particleCount(), 2) << "one written back without life is gone";
    std::vector<Particle> read(2);
    system->GetParticles(read);
    EXPECT_EQ(read[0].startColor, buffer[0].startColor);
    // The survivors keep their order, so the third one written moves up into the place of the dead
    // second.
    EXPECT_EQ(read[1].position, Vector3(7, 8, 0));
    EXPECT_EQ(read[1].remainingLifetime, buffer[2].remainingLifetime);

    RunFrames(1);
    EXPECT_FLOAT_EQ(system->particles()[1].remainingLifetime, buffer[2].remainingLifetime - 0.125f)
        << "set particles live on";
}

TEST_F(ParticleSystemTest, BrokenSettingsAreRefused) {
    struct Case {
        std::string_view fields;
        std::string_view message;
    };
    const Case cases[] = {
        {R"({"startLifetime": 0})", "startLifetime above 0"},
        {R"({"duration": 1, "emission": {"bursts": [{"time": 2}]}})", "within the cycle"},
        {R"({"startSpeed": [2, 1]})", "min not above max"},
        {R"({"startSpeed": [1, 2, 3]})", "[min, max]"},
    };
    for (const Case& broken : cases) {
        try {
            Make(broken.fields);
            // Reached only when the settings were accepted, which is the failure here. The message
            // is compared as well, so that an unrelated exception cannot pass for a refusal.
            ADD_FAILURE() << broken.fields;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(broken.message)) << broken.fields;
        }
    }
}

} // namespace
