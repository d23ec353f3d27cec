/*
 * Checks how the camera maps window pixels to world units and how virtual cameras steer it. The
 * first tests resize the window and convert points both ways; the others attach a CameraBrain to
 * the same camera, add virtual cameras and run frames so that the brain can move it.
 */
#include "Engine/Rendering/Viewport.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Tests/Engine/Rendering/RenderingTest.h"

using namespace Engine;

namespace {

class Cameras : public RenderingTest {};

// One window size with a pixel in it and the world point expected there. Pixel y counts upwards
// from the bottom edge.
struct Conversion {
    int width;
    int height;
    Vector2 screen;
    Vector2 world;
};

TEST_F(Cameras, ShowTheWholeDesignAreaOnAnyWindow) {
    // The design area is 5.4 by 9.6 units; a taller window sees more height, a wider one gets bars at the sides.
    const std::vector<Conversion> cases{
        {1080, 1920, {540, 960}, {0, 0}},          {1080, 1920, {1080, 1920}, {2.7f, 4.8f}},
        {540, 960, {0, 0}, {-2.7f, -4.8f}},        {1080, 2340, {0, 0}, {-2.7f, -5.85f}},
        {1080, 2340, {1080, 2340}, {2.7f, 5.85f}}, {1280, 720, {437, 0}, {-2.7f, -4.8f}},
        {1280, 720, {842, 720}, {2.7f, 4.8f}},
    };
    // At 1080 by 2340 a pixel is 5.4 / 1080 = 0.005 units, so half the height is 1170 * 0.005 =
    // 5.85. At 1280 by 720 the picture is 720 * 1080 / 1920 = 405 pixels wide and runs from 437 to
    // 842.
    for (const Conversion& conversion : cases) {
        SCOPED_TRACE(fmt::format("{}x{} at ({}, {})", conversion.width, conversion.height, conversion.screen.x,
                                 conversion.screen.y));
        Resize(conversion.width, conversion.height);
        // The third value is the distance in front of the camera; 10 lands on the plane z = 0, and
        // the way back must return the same 10.
        const Vector3 world = camera->ScreenToWorldPoint({conversion.screen, 10});
        EXPECT_NEAR(world.x, conversion.world.x, 0.001f);
        EXPECT_NEAR(world.y, conversion.world.y, 0.001f);
        EXPECT_NEAR(world.z, 0, 0.0001f);
        const Vector3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, conversion.screen.x, 0.01f);
        EXPECT_NEAR(back.y, conversion.screen.y, 0.01f);
        EXPECT_NEAR(back.z, 10, 0.0001f);
    }
    Resize(1280, 720);
    EXPECT_EQ(Viewport::column(), (Rect{437, 0, 405, 720}));
    // Window pixels per design pixel: 405 / 1080, the same as 720 / 1920.
    EXPECT_FLOAT_EQ(Viewport::density(), 0.375f);
}

TEST_F(Cameras, FollowTheirObject) {
    Resize(1080, 1920);
    camera->transform()->position({1, 2, -10});
    // This is half the visible height, twice the usual 4.8. Half the width is then 9.6 * 1080 /
    // 1920 = 5.4, which puts the right edge at 1 + 5.4.
    camera->orthographicSize = 9.6f;
    const Vector3 world = camera->ScreenToWorldPoint({1080, 960, 0});
    EXPECT_NEAR(world.x, 1 + 5.4f, 0.001f);
    EXPECT_NEAR(world.y, 2, 0.001f);
    EXPECT_EQ(Camera::main(), camera);
    camera->enabled(false);
    EXPECT_FALSE(Camera::main());
}

TEST_F(Cameras, TheVirtualCameraOfHighestPriorityLeads) {
    // Without a blend the camera takes over the leader's values at once, so they can be compared
    // exactly.
    const Ref<CameraBrain> brain =
        camera->gameObject()->AddComponent<CameraBrain>([](CameraBrain& made) { made.blendSeconds = 0; });
    // Position and size both derive from x, so each camera is recognisable by its values: B, with
    // x = 2, gives a size of 3.
    const auto add = [](const std::string& name, float x, int priority) {
        const Ref<GameObject> object = GameObject::Create(name);
        object->transform()->position({x, 0, -10});
        return object->AddComponent<VirtualCamera>([&](VirtualCamera& made) {
            made.priority(priority);
            made.orthographicSize = x + 1;
        });
    };
    const Ref<VirtualCamera> a = add("A", 1, 10);
    const Ref<VirtualCamera> b = add("B", 2, 20);
    RunFrames();
    EXPECT_EQ(brain->activeVirtualCamera(), b);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 2);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3);

    b->priority(5);
    RunFrames();
    EXPECT_EQ(brain->activeVirtualCamera(), a);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 1);

    // Ties with A at 10, and the later arrival wins.
    const Ref<VirtualCamera> c = add("C", 3, 10);
    RunFrames();
    EXPECT_EQ(brain->activeVirtualCamera(), c);
    // Setting the same value again is enough to put A back in front of C. The answer changes
    // without a frame being run.
    a->priority(10);
    EXPECT_EQ(brain->activeVirtualCamera(), a);
    a->enabled(false);
    c->enabled(false);
    EXPECT_EQ(brain->activeVirtualCamera(), b);
}

TEST_F(Cameras, BrainEasesBetweenVirtualCameras) {
    const Ref<CameraBrain> brain =
        camera->gameObject()->AddComponent<CameraBrain>([](CameraBrain& made) { made.blendSeconds = 0.5f; });
    const Ref<GameObject> first = GameObject::Create("First");
    first->AddComponent<VirtualCamera>();
    // The first virtual camera has nothing to blend from, so it takes over directly.
    RunFrames();
    EXPECT_FALSE(brain->isBlending());

    const Ref<GameObject> second = GameObject::Create("Second");
    second->transform()->position({4, 0, 0});
    second->AddComponent<VirtualCamera>();
    RunFrames();
    EXPECT_TRUE(brain->isBlending());
    const float early = camera->transform()->position().x;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 4);
    // Longer than the blend of 0.5 seconds, so the camera must have arrived exactly at 4.
    RunFor(0.6);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 4);
}

} // namespace
