/*
 * Renders particle systems to a picture and samples single points of it, given in world positions,
 * to check place, size, colour, sprite and order. MakeSystem builds a system that releases nothing
 * by itself, so a test decides through Emit or SetParticles which quads exist before Capture draws
 * them. The start speed is zero, which keeps emitted particles where they were born and lets the
 * samples sit close to the edges.
 */
#include "Engine/Particles/ParticleRenderer.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Graphics.h"
#include "Tests/Engine/Rendering/RenderingTest.h"

using namespace Engine;

namespace {

class ParticleDrawing : public RenderingTest {
protected:
    /// A system that stands still and only emits when told, its particles half a unit wide and born on its object.
    Ref<ParticleSystem> MakeSystem(Vector3 position, Color color, SimulationSpace space = SimulationSpace::Local) {
        const Ref<GameObject> object = GameObject::Create("Effect");
        object->transform()->position(position);
        const Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>([&](ParticleSystem& made) {
            made.playOnAwake = false;
            made.startSpeed = 0;
            made.startSize = 0.5f;
            made.startLifetime = 10;
            made.startColors = {color};
            made.simulationSpace = space;
        });
        object->AddComponent<ParticleRenderer>();
        return system;
    }
};

TEST_F(ParticleDrawing, ABurstDrawsOnItsSystemInOneBatch) {
    const Ref<ParticleSystem> system = MakeSystem({1, 1, 0}, Green);
    system->Emit(5);
    auto picture = Capture();
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({1, 1, 0})), Green));
    // The quad spans 0.75 to 1.25 on both axes around (1, 1), so a point at 1.2 and 0.8 is just
    // inside and one at 1.35 is outside.
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({1.2f, 0.8f, 0})), Green)) << "inside the half-unit square";
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({1.35f, 1, 0})), Black)) << "beyond it";
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({0, 0, 0})), Black));
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
    // Five quads of two triangles each are counted, although all five lie on top of each other.
    EXPECT_EQ(Graphics::statistics().triangles, 10);

    // Local particles take the object's scale.
    system->transform()->localScale({2, 2, 1});
    picture = Capture();
    // Doubling the scale moves the quad's right edge from 1.25 to 1.5, past the point sampled at
    // 1.4.
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({1.4f, 1, 0})), Green));

    system->Clear();
    picture = Capture();
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({1, 1, 0})), Black)) << "nothing is left to draw";
    EXPECT_EQ(Graphics::statistics().triangles, 0);
}

TEST_F(ParticleDrawing, LocalParticlesFollowTheObjectAndWorldParticlesStayWhereTheyWereBorn) {
    const Ref<ParticleSystem> local = MakeSystem({-1, 1, 0}, Red);
    const Ref<ParticleSystem> world = MakeSystem({1, 1, 0}, Blue, SimulationSpace::World);
    local->Emit(1);
    world->Emit(1);
    // The objects move only after both particles are born; moving them first would give the same
    // picture in both spaces.
    local->transform()->position({-1, -1, 0});
    world->transform()->position({1, -1, 0});
    const auto picture = Capture();
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-1, -1, 0})), Red));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-1, 1, 0})), Black));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({1, 1, 0})), Blue));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({1, -1, 0})), Black));
}

TEST_F(ParticleDrawing, ColourFollowsAgeAndTheSpriteFillsEachQuad) {
    const Ref<ParticleSystem> aging = MakeSystem({0, 0, 0}, Color::White());
    // Red for the first half of a life, blue for the rest.
    aging->colorOverLife.colorKeys = {{Red, 0}, {Red, 0.5f}, {Blue, 0.55f}, {Blue, 1}};
    // Age is the share of life already spent: with 9 of 10 seconds left it is 0.1, in the red
    // stretch, and with 2 left it is 0.8, past the turn to blue at 0.55.
    Particle young{.position = {-1, 1, 0}, .remainingLifetime = 9, .startLifetime = 10, .startSize = 0.5f};
    Particle old = young;
    old.position = {1, 1, 0};
    old.remainingLifetime = 2;
    const Particle pair[] = {young, old};
    aging->SetParticles(pair);

    const Ref<ParticleSystem> pictured = MakeSystem({0, -1, 0}, Color::White());
    pictured->sprite = halves;
    // One unit wide, the quad spans -0.5 to 0.5, so samples at a quarter to either side fall in
    // the middle of each half of the sprite.
    pictured->startSize = 1;
    pictured->Emit(1);

    const auto picture = Capture();
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-1, 1, 0})), Red));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({1, 1, 0})), Blue));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-0.25f, -1, 0})), Red)) << "the picture's left half";
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({0.25f, -1, 0})), Green)) << "the picture's right half";
}

TEST_F(ParticleDrawing, SortAmongSpritesByOrder) {
    const Ref<ParticleSystem> system = MakeSystem({0, 0, 0}, Blue);
    system->Emit(3);
    AddSprite("Square", {0, 0, 0}, Red);
    const Ref<ParticleRenderer> renderer = system->GetComponent<ParticleRenderer>();
    const struct {
        int particleOrder;
        Color onTop;
    } cases[] = {{1, Blue}, {-1, Red}, {0, Red} /* the later made goes last */};
    for (const auto& order : cases) {
        // Nothing but the order changes between captures, so the colour at the shared centre tells
        // which of the two was drawn last.
        renderer->sortingOrder = order.particleOrder;
        EXPECT_TRUE(IsNear(At(*Capture(), ToScreen({0, 0, 0})), order.onTop)) << "particles at " << order.particleOrder;
    }
}

} // namespace
