#include "Engine/Content/Resources.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Tests/Engine/Rendering/RenderingTest.h"

using namespace Engine;

namespace {

class Strips : public RenderingTest {};

TEST_F(Strips, TrailsFollowTheirObjectAndFade) {
    const Ref<GameObject> mover = GameObject::Create("Mover");
    mover->transform()->position({-2, 0, 0});
    const Ref<TrailRenderer> trail = mover->AddComponent<TrailRenderer>([](TrailRenderer& made) {
        made.time = 0.5f;
        made.width = 0.3f;
        made.colorGradient.colorKeys = {{{1, 0, 0, 1}, 0}, {{1, 0, 0, 1}, 1}};
    });
    // Two units a second for a third of a second: the trail reaches back from the object to where it was.
    for (int frame = 0; frame < 20; ++frame) {
        mover->transform()->position(mover->transform()->position() + Vector3{2.0f / 60, 0, 0});
        RunFrames();
    }
    const float head = mover->transform()->position().x;
    EXPECT_GT(trail->positionCount(), 5);
    auto picture = Capture();
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({head - 0.1f, 0, 0})), {1, 0, 0, 1}));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-1.85f, 0, 0})), {1, 0, 0, 1}));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({head + 0.3f, 0, 0})), Color::Black()));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-2.3f, 0, 0})), Color::Black()));

    // Standing still, the old points expire.
    RunFor(0.6);
    EXPECT_LE(trail->positionCount(), 1);
    picture = Capture();
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-1.5f, 0, 0})), Color::Black()));

    trail->enabled(false);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(Strips, MeshesDrawTheirTrianglesWithVertexColours) {
    const Ref<Mesh> mesh = Resources::Create<Mesh>();
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    mesh->colors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}};
    mesh->triangles = {0, 1, 2};
    const Ref<GameObject> object = GameObject::Create("Mesh");
    object->transform()->position({1, 0, 0});
    object->AddComponent<MeshFilter>([&](MeshFilter& made) { made.sharedMesh = mesh; });
    object->AddComponent<MeshRenderer>();

    const auto picture = Capture();
    // Only the lower right half is covered; the colour blends from red at the bottom to blue at the top.
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({1.8f, -0.9f, 0})), {1, 0, 0, 1}, 0.1f));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({1.9f, 0.8f, 0})), {0.1f, 0, 0.9f, 1}, 0.1f));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({0.2f, 0.8f, 0})), Color::Black()));
}

} // namespace
